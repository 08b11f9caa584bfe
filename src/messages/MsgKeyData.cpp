/*
 * Builds the 56-byte request with an action and one value, and feeds received 44-byte character
 * records into the keyed data manager. Process reads the action first, turns each record into a
 * role or a deleted role, and posts the two list refreshes after the loop, once the manager holds
 * every record of the message. Without a manager it leaves before anything is stored or posted.
 */
#include "messages/MsgKeyData.h"

#include "base/PostCmd.h"
#include "hero/KeyedDataMgr.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace {

constexpr DWORD kCmdAltCharRefresh = 3723;
constexpr DWORD kCmdDeletedRolesRefresh = 3724;
constexpr DWORD kCmdRoleRestored = 3726;
constexpr DWORD kCmdTableValue = 3729;
constexpr unsigned kKeyNameSize = 16;

// The fields of a 44-byte record at nAt.
KEYED_ROLE_INFO KeyRoleAt(const CMsgReader& reader, unsigned nAt) {
    KEYED_ROLE_INFO info;
    info.idRole = reader.U32(nAt);
    info.strName = reader.Text(nAt + 4, kKeyNameSize);
    info.dwKind = reader.U8(nAt + 20);
    info.dwLevel = reader.U32(nAt + 24);
    info.dwState = reader.U8(nAt + 28);
    info.ucMark = reader.U8(nAt + 41);
    return info;
}

// Shares the offsets of id, name, kind, level and mark with KeyRoleAt, but takes the fields at 32
// and 36 and leaves out the state byte at 28.
KEYED_DELROLE_INFO KeyDelRoleAt(const CMsgReader& reader, unsigned nAt) {
    KEYED_DELROLE_INFO info;
    info.idRole = reader.U32(nAt);
    info.strName = reader.Text(nAt + 4, kKeyNameSize);
    info.dwKind = reader.U8(nAt + 20);
    info.dwLevel = reader.U32(nAt + 24);
    info.dwProfession = reader.U32(nAt + 32);
    info.dwTime = reader.U32(nAt + 36);
    info.ucMark = reader.U8(nAt + 41);
    return info;
}

}  // namespace

BOOL CMsgKeyData::Create(WORD usAction, DWORD dwData) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, usAction);
    msgbuild::PutDword(m_bufMsg + 8, 0);
    msgbuild::PutDword(m_bufMsg + 12, dwData);
    return TRUE;
}

void CMsgKeyData::Process(void*) {
    const CMsgReader reader(*this);
    const WORD usAction = reader.U16(4);
    CKeyedDataMgr* pMgr = GetKeyedDataMgr();
    if (!pMgr) return;
    if (usAction == ACTION_VALUE) {
        // The value answer must announce exactly one record; any other count changes nothing and
        // posts nothing.
        if (reader.U32(8) != 1) return;
        pMgr->SetTableValue(reader.U32(RECORD_OFFSET));
        PostCmd(kCmdTableValue, 0);
        return;
    }
    // Other actions have to leave here: the switch would skip their records, but both refreshes
    // after the loop would still be posted.
    if (usAction != ACTION_LIST && usAction != ACTION_ADD && usAction != ACTION_DELETED && usAction != ACTION_RESTORE)
        return;
    // Only the records that lie wholly inside the message.
    const unsigned nAmount = reader.Count(reader.U32(8), RECORD_OFFSET, RECORD_SIZE, MAX_RECORDS);
    for (unsigned i = 0; i < nAmount; ++i) {
        // The third record (i = 2) starts at 12 + 2 * 44 = 100; with the limit of 23 records the
        // last one ends at 1024.
        const unsigned nAt = RECORD_OFFSET + i * RECORD_SIZE;
        switch (usAction) {
        case ACTION_LIST:
            if (reader.U8(nAt + 40) != 0) {
                pMgr->AddDelRole(KeyDelRoleAt(reader, nAt));
            } else {
                pMgr->AddRole(KeyRoleAt(reader, nAt));
            }
            break;
        case ACTION_ADD: pMgr->AddRole(KeyRoleAt(reader, nAt)); break;
        // A move between lists: the whole record goes to the deleted list, then its id, the first
        // field, takes the role out of the other one.
        case ACTION_DELETED:
            pMgr->AddDelRole(KeyDelRoleAt(reader, nAt));
            pMgr->DelRole(reader.U32(nAt));
            break;
        // The reverse move, with one command per record so that each restored id is announced.
        case ACTION_RESTORE:
            pMgr->AddRole(KeyRoleAt(reader, nAt));
            pMgr->DelDeletedRole(reader.U32(nAt));
            PostCmd(kCmdRoleRestored, reader.U32(nAt));
            break;
        default:
            break;
        }
    }
    // An added batch is also left unsorted; only the list action sorts.
    if (usAction == ACTION_ADD) return;
    if (usAction == ACTION_LIST) pMgr->SortRoles();
    PostCmd(kCmdAltCharRefresh, 0);
    PostCmd(kCmdDeletedRolesRefresh, 0);
}
