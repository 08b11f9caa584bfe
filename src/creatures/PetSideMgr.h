// The creature-side manager: pairings of creatures and their owners.
#pragma once

class IPetSideMgr {
public:
    virtual ~IPetSideMgr() = default;
    // Per-frame step.
    virtual void Process() = 0;
};

// The lazy singleton.
IPetSideMgr* GetPetSideMgr();
