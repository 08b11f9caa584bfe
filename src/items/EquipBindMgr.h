// The equipment binding manager.
#pragma once

class CEquipBindMgr {
public:
    // Asks the server for the bound equipment (string action 235).
    void SendListQuery();
};

CEquipBindMgr* GetEquipBindMgr();
