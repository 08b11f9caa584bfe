/*
 * Keeps the account's active and deleted characters in two short lists and sends the requests that
 * concern them. The lists are searched by character id, and lookups return pointers into them or
 * null. A character's dwState drives the rest: it orders the active list, counts the characters in
 * play and picks the idle ones for the start queue. The senders build a message and send it only
 * if the build succeeded, so FALSE covers both failures.
 */
#include "hero/KeyedDataMgr.h"

#include <algorithm>
#include <cstdio>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgConnect.h"
#include "messages/MsgDataArray.h"
#include "messages/MsgKeyData.h"
#include "messages/MsgKeyDataQuery.h"
#include "messages/MsgStringAction.h"
#include "network/Network.h"
#include "network/ServerLogin.h"
#include "shell/ClientState.h"

namespace {

constexpr int kKeyedFirstTierLevel = 50;
constexpr int kKeyedSecondTierLevel = 120;
constexpr DWORD kCmdKeyedLevel = 3723;

}  // namespace

// Ids are not checked for duplicates. A second entry with the same id stays hidden behind the
// first, since FindRole, DelRole and the setters stop at the first match.
int CKeyedDataMgr::AddRole(const KEYED_ROLE_INFO& info) {
    while (m_dqRole.size() >= MAX_ROLE_AMOUNT) m_dqRole.pop_front();
    m_dqRole.push_back(info);
    return GetRoleAmount();
}

void CKeyedDataMgr::DelRole(DWORD idRole) {
    auto it = std::find_if(m_dqRole.begin(), m_dqRole.end(), [idRole](const KEYED_ROLE_INFO& r) { return r.idRole == idRole; });
    if (it != m_dqRole.end()) m_dqRole.erase(it);
}

// States 0, 1, 2, 1 become 1, 1, 0, 2. Records move between slots, so an index or pointer taken
// before the call may afterwards mean another character.
void CKeyedDataMgr::SortRoles() {
    std::stable_partition(m_dqRole.begin(), m_dqRole.end(), [](const KEYED_ROLE_INFO& r) { return r.dwState == 1; });
}

int CKeyedDataMgr::GetMaxRoleAmount() const {
    const int nLevel = g_objHero.GetLevel();
    int nAmount = 0;
    if (nLevel >= kKeyedSecondTierLevel) {
        nAmount = 4;
    } else if (nLevel >= kKeyedFirstTierLevel) {
        nAmount = 3;
    }
    // The VIP place comes on top of the level's: level 120 with VIP gives 5, which is
    // MAX_ROLE_AMOUNT, and a VIP below level 50 gets 1.
    if (g_objHero.GetVipInfo().dwLevel > 0) ++nAmount;
    return nAmount;
}

// The pointer leads into the deque; do not keep it across a removal or a sort.
const KEYED_ROLE_INFO* CKeyedDataMgr::GetRoleByIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetRoleAmount()) return nullptr;
    return &m_dqRole[static_cast<size_t>(nIndex)];
}

const KEYED_ROLE_INFO* CKeyedDataMgr::FindRole(DWORD idRole) const {
    for (const KEYED_ROLE_INFO& r : m_dqRole)
        if (r.idRole == idRole) return &r;
    return nullptr;
}

void CKeyedDataMgr::SetRoleState(DWORD idRole, DWORD dwState) {
    for (KEYED_ROLE_INFO& r : m_dqRole)
        if (r.idRole == idRole) {
            r.dwState = dwState;
            break;
        }
    SortRoles();
}

void CKeyedDataMgr::SetRoleLevel(DWORD idRole, DWORD dwLevel) {
    for (KEYED_ROLE_INFO& r : m_dqRole)
        if (r.idRole == idRole) {
            r.dwLevel = dwLevel;
            break;
        }
    // Posted even when no character had the id.
    PostCmd(kCmdKeyedLevel, 0);
}

const KEYED_DELROLE_INFO* CKeyedDataMgr::GetDelRoleByIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetDelRoleAmount()) return nullptr;
    return &m_dqDelRole[static_cast<size_t>(nIndex)];
}

void CKeyedDataMgr::AddDelRole(const KEYED_DELROLE_INFO& info) {
    while (m_dqDelRole.size() >= MAX_ROLE_AMOUNT) m_dqDelRole.pop_front();
    m_dqDelRole.push_back(info);
}

void CKeyedDataMgr::DelDeletedRole(DWORD idRole) {
    auto it = std::find_if(m_dqDelRole.begin(), m_dqDelRole.end(),
                           [idRole](const KEYED_DELROLE_INFO& r) { return r.idRole == idRole; });
    if (it != m_dqDelRole.end()) m_dqDelRole.erase(it);
}

BOOL CKeyedDataMgr::RestoreRole(DWORD idRole) {
    CMsgKeyData msg;
    if (!msg.Create(CMsgKeyData::ACTION_RESTORE, idRole)) return FALSE;
    return msg.Send();
}

CKeyedDataMgr* GetKeyedDataMgr() {
    // Allocated once and not deleted here, so the manager stays usable until the process ends.
    static CKeyedDataMgr* s_pMgr = new CKeyedDataMgr;
    return s_pMgr;
}

BOOL CKeyedDataMgr::SendConnect(DWORD idAccount, DWORD dwValue3, DWORD idRole, BYTE ucFlag, int nVersion,
                                DWORD dwSession) {
    char szVersion[16];
    std::snprintf(szVersion, sizeof szVersion, "%d", nVersion);
    CMsgConnect msg;
    const BOOL bSent = msg.Create(idAccount, dwSession, szVersion, dwValue3, idRole, ucFlag) && msg.Send();
    // The account and connect values leave no copy behind.
    if (bSent) g_objNetwork.Flush();
    // The wipe covers the whole buffer and also runs after a failed build or send. It has to
    // follow the send, which reads these bytes.
    WipeBytes(const_cast<char*>(msg.GetBuf()), CNetMsg::MSG_BUF_SIZE);
    if (!bSent) return FALSE;
    // Set only after a successful send, so a failed login leaves the status as it was.
    g_nStatus = _STATUS_LOGIN;
    return TRUE;
}

BOOL CKeyedDataMgr::QueryRoles() {
    CMsgKeyData msg;
    return msg.Create(CMsgKeyData::ACTION_LIST, 0) && msg.Send();
}

BOOL CKeyedDataMgr::SelectRole(DWORD idRole) {
    CMsgKeyDataQuery msg;
    const BOOL bSent = msg.Create(g_idAccount, idRole) && msg.Send();
    g_objNetwork.Flush();
    WipeBytes(const_cast<char*>(msg.GetBuf()), CNetMsg::MSG_BUF_SIZE);
    return bSent;
}

int CKeyedDataMgr::GetPlayingAmount() const {
    return static_cast<int>(std::count_if(m_dqRole.begin(), m_dqRole.end(), [](const KEYED_ROLE_INFO& r) { return r.dwState == 1; }));
}

const KEYED_ROLE_INFO* CKeyedDataMgr::FindIdleRole() const {
    for (const KEYED_ROLE_INFO& r : m_dqRole)
        if (r.dwState == 0) return &r;
    return nullptr;
}

// The queue is a snapshot of ids: later state changes do not alter it. Call this before
// MarkIdleStarting, which moves state 0 to 2 and would leave nothing to queue.
void CKeyedDataMgr::PrepareStartQueue() {
    m_dqStartId.clear();
    for (const KEYED_ROLE_INFO& r : m_dqRole)
        if (r.dwState == 0) m_dqStartId.push_back(r.idRole);
}

// The 0 for an empty queue ends a caller's loop, so a character id of 0 cannot be told from the
// end.
DWORD CKeyedDataMgr::PopStartId() {
    if (m_dqStartId.empty()) return 0;
    const DWORD id = m_dqStartId.front();
    m_dqStartId.pop_front();
    return id;
}

// State 2 takes these characters out of FindIdleRole and out of the next PrepareStartQueue, so
// they are not started twice.
void CKeyedDataMgr::MarkIdleStarting() {
    for (KEYED_ROLE_INFO& r : m_dqRole)
        if (r.dwState == 0) r.dwState = 2;
}

BOOL CKeyedDataMgr::SendDataArray234(DWORD dwValue) {
    CMsgDataArray msg;
    return msg.Create(234, 1, &dwValue) && msg.Send();
}

static BOOL SendChoice(int nAction, DWORD dwData) {
    CMsgStringAction msg;
    return msg.Create(nAction, "", static_cast<int>(dwData)) && msg.Send();
}

BOOL CKeyedDataMgr::SendChoice259(DWORD idChoice) {
    // Raised before the packet goes out, so the flag is already set when the answer is handled.
    m_bChoiceAwaited = TRUE;
    return SendChoice(259, idChoice);
}
BOOL CKeyedDataMgr::SendChoice258(DWORD idChoice) { return SendChoice(258, idChoice); }
BOOL CKeyedDataMgr::SendListQuery(DWORD dwValue) { return SendChoice(257, dwValue); }
BOOL CKeyedDataMgr::SendChoice286() { return SendChoice(286, 0); }
