/*
 * Builds and applies the per-role record message. Process reads the fixed fields, looks up the
 * record under the key at 12 and changes its values according to the action byte at 4, then posts
 * a command telling what changed. The role at 8 serves to tell whether the hero is meant, while
 * the key picks the record. Action 1 makes a key current, actions 2 to 6 work on the current key,
 * and action 7 may update another one.
 */
#include "messages/MsgPlayerRecord.h"

#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/RoleRecordMap.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace {

constexpr DWORD kCmdRecordStarted = 3014;
constexpr DWORD kCmdRecordChanged = 3015;

// Keeps the last three decimal digits, highest first: 1234 is stored as 2, 3, 4 and 7 as 0, 0, 7.
void SetDigits(RoleRecord& record, int nValue) {
    record.ucDigit[0] = static_cast<BYTE>((nValue / 100) % 10);
    record.ucDigit[1] = static_cast<BYTE>((nValue / 10) % 10);
    record.ucDigit[2] = static_cast<BYTE>(nValue % 10);
}

// The record of a role in the scene, made on first use; null while the role
// is out of view.
RoleRecord* SceneRecord(CRoleRecordMap& map, OBJID idRole) {
    return map.AddRecord(idRole) ? map.GetRecord(idRole) : nullptr;
}

}  // namespace

BOOL CMsgPlayerRecord::Create(int nAction, OBJID idRole, OBJID idKey, DWORD dwValue3, DWORD dwValue4,
                              DWORD dwValue5) {
    // Clearing first leaves the unwritten bytes 5 to 7 and 16 to 23 as 0.
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(nAction);
    msgbuild::PutDword(m_bufMsg + 8, idRole);
    msgbuild::PutDword(m_bufMsg + 12, idKey);
    msgbuild::PutDword(m_bufMsg + 24, dwValue3);
    msgbuild::PutDword(m_bufMsg + 28, dwValue4);
    msgbuild::PutDword(m_bufMsg + 32, dwValue5);
    return TRUE;
}

void CMsgPlayerRecord::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const BYTE ucAction = reader.U8(4);
    const OBJID idRole = reader.U32(8);
    const OBJID idKey = reader.U32(12);
    const int nValue16 = reader.I32(16), nValue20 = reader.I32(20), nValue24 = reader.I32(24);
    const int nValue28 = reader.I32(28), nValue32 = reader.I32(32);
    const bool bHero = idRole != 0 && idRole == g_objHero.GetID();
    CRoleRecordMap* pMap = GetRoleRecordMap();
    const bool bCurrent = idKey == pMap->GetCurrentId();
    // Stopping is handled before the shared lookup, so the current id is cleared and the change
    // posted even when the record can't be had.
    if (ucAction == 2) {
        if (!bHero || !bCurrent) return;
        pMap->SetCurrentId(0);
        if (RoleRecord* pRecord = SceneRecord(*pMap, idKey)) pRecord->nValue[2] = 0;
        PostCmd(kCmdRecordChanged, 1);
        if (nValue28 == 1) PostCmd1126(39, 0);
        return;
    }
    if (ucAction < 1 || ucAction > 7) return;
    if (ucAction == 1 && !bHero) return;
    RoleRecord* pRecord = SceneRecord(*pMap, idKey);
    if (!pRecord) {
        PostCmd(kCmdRecordChanged, 0);
        return;
    }
    // Checked after the lookup, so a missing record posts 0 even for a key that isn't current.
    if (ucAction >= 3 && ucAction <= 6 && !bCurrent) return;
    int* v = pRecord->nValue;
    switch (ucAction) {
        case 1:
            if (nValue24 == 0 || nValue24 == 1) pMap->SetMode(nValue24);
            pMap->SetCurrentId(idKey);
            v[1] = nValue20;
            v[4] = nValue16 == 0 ? 1 : nValue16;
            v[2] = 0;
            PostCmd(kCmdRecordStarted, idKey);
            break;
        case 3:
            if (bHero) pMap->SetMode(0);
            pRecord->ucFlag = 1;
            v[0] = nValue28;
            PostCmd(kCmdRecordChanged, 2);
            break;
        case 4:
            v[0] = 0;
            v[2] = 0;
            PostCmd(kCmdRecordChanged, 3);
            break;
        case 5:
            SetDigits(*pRecord, nValue24);
            PostCmd(kCmdRecordChanged, 4);
            break;
        case 6: {
            SetDigits(*pRecord, nValue28);
            // Taken before v[2] is overwritten, since it is the rise over the last value; a fall
            // counts as 0. With v[0] 500, v[2] 100, nValue32 150 and nValue24 200, v[0] becomes
            // 500 + 50 - 20 = 530.
            const int nGain = nValue32 - v[2];
            v[0] += (nGain > 0 ? nGain : 0) - nValue24 / 10;
            v[2] = nValue32;
            v[3] = nValue24;
            v[1] = nValue20;
            PostCmd(kCmdRecordChanged, 5);
            break;
        }
        case 7:
            v[1] = nValue20;
            v[0] = nValue24;
            v[2] = nValue28;
            pRecord->ucFlag = idRole != 0 ? 1 : 0;
            // The record is updated for any key, but the change is posted just for the current
            // one.
            if (bCurrent) PostCmd(kCmdRecordChanged, 6);
            break;
        default: break;
    }
}
