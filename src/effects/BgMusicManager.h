// The music of the map the hero stands in. This form keeps its switch and
// the map whose settings were loaded; it plays nothing yet.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CBgMusicManager {
public:
    // A map has been entered: its settings are read for the current map.
    void Load();
    void Process() {}
    // Music on or off; off stops the three channels at once.
    void Enable(int bEnable) { m_bEnable = bEnable ? 1 : 0; }
    int IsEnabled() const { return m_bEnable; }
    // The map record whose settings the last Load read (0 before any).
    OBJID GetLoadedMap() const { return m_idLoadedMap; }
    int GetLoadAmount() const { return m_nLoads; }
    void Reset() { m_idLoadedMap = 0; }

private:
    int m_bEnable = 1;
    OBJID m_idLoadedMap = 0;
    int m_nLoads = 0;
};
