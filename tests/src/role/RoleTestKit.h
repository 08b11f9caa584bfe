// A map of free cells, a layer that holds roles, the virtual clock and an
// empty client folder whose data libraries are loaded afresh.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "platform/data/DataLibraries.h"
#include "platform/scene3d/RoleView.h"
#include "role/Role.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace rolekit {

// A body that records what the drawing hands it and draws nothing.
class FakeRoleView : public IRoleView {
public:
    // Does nothing because the fixtures hold the view as a member; deleting it here would free
    // memory that was never allocated by itself.
    void Release() override {}
    // Indexes outside 0 to 127 are dropped here and read as 0 below, so a stray index cannot write
    // past the array.
    void SetVariable(int n, int v) override {
        if (n >= 0 && n < 128) vars[n] = v;
    }
    int GetVariable(int n) override { return n >= 0 && n < 128 ? vars[n] : 0; }
    // The answer serves as the frame count of the action; a test sets frames to 0 to play a body
    // that does not know it.
    int SetAction(int nAction, int, int, int, int, int, int) override {
        lastAction = nAction;
        return frames;
    }
    // The count tells a test whether the body was reached at all, even when nothing is painted.
    void SetPos(int x, int y, float, int nAngle, float fScale) override {
        ++posCalls;
        posX = x;
        posY = y;
        angle = nAngle;
        scale = fScale;
    }
    // Of the light's values only the mode and the first of the last three floats are kept, which
    // is enough to check the grey level.
    void SetLight(int nMode, float, float, float, float, float r, float, float) override {
        lightMode = nMode;
        grey = r;
    }
    void SetColor(float a, float, float, float) override { alpha = a; }
    BOOL Draw(int, int) override {
        ++draws;
        return TRUE;
    }
    BOOL DrawWithMatrix(int, int, const D3DXMATRIX*) override {
        ++matrixDraws;
        return TRUE;
    }
    int GetLinkMode() override { return 1; }
    void LinkTo(IRoleView*) override {}
    BOOL GetPartMatrix(const char*, const char*, D3DXMATRIX*) override { return TRUE; }
    // Part and name form one key, such as "2:spark". Adding it twice raises partAdds to 2 but
    // leaves one entry, so a single delete removes it.
    void AddPartEffect(int nPart, const char* psz) override {
        ++partAdds;
        partEffects.insert(std::to_string(nPart) + ":" + psz);
    }
    void DelPartEffect(int nPart, const char* psz) override { partEffects.erase(std::to_string(nPart) + ":" + psz); }
    BOOL HasPartEffect(int nPart, const char* psz) override {
        return partEffects.count(std::to_string(nPart) + ":" + psz) ? TRUE : FALSE;
    }
    void AddEffect(int, const char*) override {}
    void DelEffect(int, const char*) override {}
    void ShowPart(int, BOOL) override {}
    void StopMotion() override {}
    void Slot02(int) override {}
    BOOL Slot09(int, int, int, int) override { return hit; }
    IRoleViewChild* Slot13() override { return nullptr; }
    void Slot14(int, const char*) override {}
    void Slot19(int, int) override {}
    void Slot20(int a, int) override { lastSwitch = a; }
    void Slot21(platform::data::CDataTexture* p, platform::data::CDataTexture* q, int) override {
        ++textureCalls;
        first = p;
        second = q;
    }
    DWORD Slot22(const char*, DWORD) override { return textureId; }
    void Slot23(int, int) override {}
    void Slot26(BOOL) override {}

    int vars[128] = {0};
    int frames = 12;
    int lastAction = 0, posCalls = 0, posX = 0, posY = 0, angle = 0, draws = 0, matrixDraws = 0;
    // The -1 here and in alpha and grey below means "never set", which a test can tell from a real
    // 0.
    int lightMode = -1, lastSwitch = 0, textureCalls = 0;
    float scale = 0, alpha = -1, grey = -1;
    DWORD textureId = 0;
    BOOL hit = FALSE;
    int partAdds = 0;
    std::set<std::string> partEffects;
    platform::data::CDataTexture* first = nullptr;
    platform::data::CDataTexture* second = nullptr;
};


// Base of the fixtures that need a role on a map. Each test gets its own folder, clock, map and
// layer, while the data libraries and the role data cache are shared by the process and so are
// refreshed at both ends.
class RoleTest : public ::testing::Test {
protected:
    RoleTest() : m_clock(1000) {
        // The members are already built at this point, so the client folder exists before the
        // libraries are loaded. The role cache is flushed after the reload, as it could still hold
        // rows of the old data.
        platform::data::ReloadDataLibraries();
        CRole::FlushRoleDataCache();
        m_map.ResetGrid(40, 40);
        m_layer.SetMap(&m_map);
    }
    // Runs after the destructor of the derived fixture and before the members are destroyed, so
    // the folder, map and layer still exist.
    ~RoleTest() override {
        platform::data::ReloadDataLibraries();
        CRole::FlushRoleDataCache();
    }

    // Writes data files into the client folder and reloads the libraries.
    void WriteData(const std::string& relative, const std::string& text) {
        // The reload covers the whole folder, so files put there earlier with m_folder.Write are
        // picked up as well.
        m_folder.Write(relative, text);
        platform::data::ReloadDataLibraries();
        CRole::FlushRoleDataCache();
    }
    // Places the role on the map at a cell.
    void Place(CRole& role, int x, int y) {
        // The layer goes first: the role finds its map through it, and SetCellPos on a role
        // without a layer returns 0.
        role.SetLayer(&m_layer);
        role.SetCellPos(x, y);
    }
    CMyPos WorldOf(int x, int y) const {
        CMyPos pos{0, 0};
        m_map.Cell2World(x, y, &pos.x, &pos.y);
        return pos;
    }

    // Members are destroyed from the bottom up: the layer goes before the map it points to, and
    // roles held by a derived fixture go before both.
    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock;
    CGameMap m_map;
    MapLayer m_layer;
};

}  // namespace rolekit
