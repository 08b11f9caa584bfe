// A map of free cells, a layer that holds roles, the virtual clock and an
// empty client folder whose data libraries are loaded afresh.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "platform/data/DataLibraries.h"
#include "role/Role.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace rolekit {

class RoleTest : public ::testing::Test {
protected:
    RoleTest() : m_clock(1000) {
        platform::data::ReloadDataLibraries();
        CRole::FlushRoleDataCache();
        m_map.ResetGrid(40, 40);
        m_layer.SetMap(&m_map);
    }
    ~RoleTest() override {
        platform::data::ReloadDataLibraries();
        CRole::FlushRoleDataCache();
    }

    // Writes data files into the client folder and reloads the libraries.
    void WriteData(const std::string& relative, const std::string& text) {
        m_folder.Write(relative, text);
        platform::data::ReloadDataLibraries();
        CRole::FlushRoleDataCache();
    }
    // Places the role on the map at a cell.
    void Place(CRole& role, int x, int y) {
        role.SetLayer(&m_layer);
        role.SetCellPos(x, y);
    }
    CMyPos WorldOf(int x, int y) const {
        CMyPos pos{0, 0};
        m_map.Cell2World(x, y, &pos.x, &pos.y);
        return pos;
    }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock;
    CGameMap m_map;
    MapLayer m_layer;
};

}  // namespace rolekit
