// The slot-machine records: one per slot-machine role (a non-player role of
// kind 140), shown only while the role is in the scene, and the slot-machine
// requests (message 2200).
#pragma once

#include <map>
#include <memory>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class RoleRecord {
public:
    // The values as the machine's messages keep them.
    enum { SLOT_COINS = 0, SLOT_JACKPOT = 1, SLOT_WON = 2, SLOT_BET_CLASS = 3, SLOT_RATE = 4, SLOT_BET = 5 };
    virtual ~RoleRecord() = default;
    int nValue[6] = {};
    BYTE ucFlag = 0;
    BYTE ucDigit[3] = {};  // hundreds, tens, units
};

class CRoleRecordMap {
public:
    // Null while no role of the id is in the current map's role set, even
    // when a record exists.
    RoleRecord* GetRecord(OBJID idRole) const;
    // 0 while the role is not in the role set; else 1, with an empty record
    // made unless one exists.
    int AddRecord(OBJID idRole);
    OBJID GetCurrentId() const { return m_idCurrent; }
    void SetCurrentId(OBJID idRole) { m_idCurrent = idRole; }
    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
    // Every record and value gone (tests).
    void Clear() {
        m_mapRecord.clear();
        m_idCurrent = 0;
        m_nMode = 0;
    }

    // The requests: 0 without sending while the role they name (the current
    // one for 3 to 6) is not in the role set, else 1 once sent.
    int StartSlot(OBJID idRole, DWORD dwValue);
    int LeaveSlot(OBJID idRole);
    int SendSlot3(DWORD dwValue);
    int SendSlot4();
    // A value of 0 is not sent.
    int SendSlot5(DWORD dwValue);
    int SendSlot6(DWORD dwValue);
    int QuerySlot(OBJID idRole);

private:
    int Send(int nAction, OBJID idRole, DWORD dwValue24);

    std::map<OBJID, std::unique_ptr<RoleRecord>> m_mapRecord;
    OBJID m_idCurrent = 0;
    int m_nMode = 0;
};

CRoleRecordMap* GetRoleRecordMap();
