/*
 * Keeps a list of leave messages that are counted, fetched and removed by sender name, optionally
 * narrowed to a sender kind, and sends new ones through the hero's Talk. The list holds a
 * reference to each message given to Add and gives it up with Release on removal or Clear, so
 * pointers from the getters should not outlive those calls. For writing, the hero's relation lists
 * decide whether a name may be written to, whether it is online and which class it has. One name
 * and text pair can be stored in between with SetPendingPair.
 */
#include "social/LeaveMsgManager.h"

#include <algorithm>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/LevelData.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/LeaveMsg.h"

namespace {

constexpr DWORD kLeaveMsgChannel = 2110;
constexpr DWORD kLeaveMsgColor = 0xFFFFFF00;
constexpr int kDefaultMinLevel = 50;

// The same range GetRelationClass returns for a non-empty name; its 0 for no name is refused here.
bool IsClass(int nClass) { return nClass >= 1 && nClass <= 4; }

// Compares the whole name, case included. pszName must not be null; the callers test that first.
bool IsFrom(CLeaveMsg* pMsg, const char* pszName) { return std::strcmp(pMsg->GetSender(), pszName) == 0; }

}  // namespace

int CLeaveMsgManager::GetAmountByName(const char* pszName) const {
    if (!pszName) return 0;
    int n = 0;
    for (CLeaveMsg* pMsg : m_setMsg) n += IsFrom(pMsg, pszName);
    return n;
}

int CLeaveMsgManager::GetAmountByNameClass(const char* pszName, int nClass) const {
    if (!pszName || !IsClass(nClass)) return 0;
    int n = 0;
    for (CLeaveMsg* pMsg : m_setMsg) n += IsFrom(pMsg, pszName) && pMsg->GetSenderKind() == nClass;
    return n;
}

CLeaveMsg* CLeaveMsgManager::GetByName(const char* pszName, int n) const {
    if (!pszName || n < 0) return nullptr;
    // n goes down only on a match, because && stops earlier otherwise. With senders A, B, A and n
    // = 1, the first A lowers n to 0, B is passed over and the third message is returned.
    for (CLeaveMsg* pMsg : m_setMsg)
        if (IsFrom(pMsg, pszName) && n-- == 0) return pMsg;
    return nullptr;
}

CLeaveMsg* CLeaveMsgManager::GetByNameClass(const char* pszName, int n, int nClass) const {
    if (!pszName || n < 0 || !IsClass(nClass)) return nullptr;
    for (CLeaveMsg* pMsg : m_setMsg)
        if (IsFrom(pMsg, pszName) && pMsg->GetSenderKind() == nClass && n-- == 0) return pMsg;
    return nullptr;
}

void CLeaveMsgManager::RemoveAllByName(const char* pszName) {
    if (!pszName) return;
    // Runs from the back, so an erase shifts only entries already visited. The test precedes the
    // decrement, which ends the unsigned index cleanly at 0 and skips an empty list.
    for (size_t i = m_setMsg.size(); i-- > 0;) {
        CLeaveMsg* pMsg = m_setMsg[i];
        if (!IsFrom(pMsg, pszName)) continue;
        // Taken out of the list before Release, so the list does not hold a pointer to a message
        // that may be gone.
        m_setMsg.erase(m_setMsg.begin() + static_cast<long>(i));
        pMsg->Release();
    }
}

// n counts only this sender's messages, so after a removal the later ones move down by one.
// Returns the number removed, 0 or 1.
int CLeaveMsgManager::RemoveByName(const char* pszName, int n) {
    CLeaveMsg* pMsg = GetByName(pszName, n);
    if (!pMsg) return 0;
    m_setMsg.erase(std::find(m_setMsg.begin(), m_setMsg.end(), pMsg));
    pMsg->Release();
    return 1;
}

// A kind outside 1 to 4 removes nothing; it does not widen the call to all kinds.
void CLeaveMsgManager::RemoveAllByNameClass(const char* pszName, int nClass) {
    if (!pszName || !IsClass(nClass)) return;
    for (size_t i = m_setMsg.size(); i-- > 0;) {
        CLeaveMsg* pMsg = m_setMsg[i];
        if (!IsFrom(pMsg, pszName) || pMsg->GetSenderKind() != nClass) continue;
        m_setMsg.erase(m_setMsg.begin() + static_cast<long>(i));
        pMsg->Release();
    }
}

int CLeaveMsgManager::RemoveByNameClass(const char* pszName, int n, int nClass) {
    CLeaveMsg* pMsg = GetByNameClass(pszName, n, nClass);
    if (!pMsg) return 0;
    m_setMsg.erase(std::find(m_setMsg.begin(), m_setMsg.end(), pMsg));
    pMsg->Release();
    return 1;
}

BOOL CLeaveMsgManager::HasClass(int nClass) const {
    if (!IsClass(nClass)) return FALSE;
    for (CLeaveMsg* pMsg : m_setMsg)
        if (pMsg->GetSenderKind() == nClass) return TRUE;
    return FALSE;
}

// Takes over the caller's reference: none is added here, yet removal releases one.
void CLeaveMsgManager::Add(CLeaveMsg* pMsg) {
    if (pMsg) m_setMsg.push_back(pMsg);
}

void CLeaveMsgManager::Clear() {
    std::vector<CLeaveMsg*> vecMsg;
    // Swapped out first, so the list is already empty while the messages are being released.
    vecMsg.swap(m_setMsg);
    for (CLeaveMsg* pMsg : vecMsg) pMsg->Release();
}

// Anyone found in the hero's relation lists passes at any level; others depend on the hero's
// level.
BOOL CLeaveMsgManager::CanLeaveMessage(const char* pszName) const {
    if (!pszName) return FALSE;
    const CHero& hero = g_objHero;
    if (hero.GetFriendByName(pszName, 0) || hero.GetFriendByName(pszName, 1) || hero.GetContactByName(pszName) ||
        hero.GetRelationRecordByName(pszName))
        return TRUE;
    // The starting value handed to GetLevel. If it stays 50, a hero of level 49 is refused and one
    // of level 50 passes.
    int nMinLevel = kDefaultMinLevel;
    GetLevelData().GetLevel("ROLE", "LeaveMessage_NoFriend_MinLevel", &nMinLevel);
    // Compared as unsigned: a negative minimum becomes a huge number that no ordinary level
    // reaches.
    return static_cast<unsigned>(hero.GetLevel()) >= static_cast<unsigned>(nMinLevel) ? TRUE : FALSE;
}

// The first list that knows the name decides, even if it says offline; later lists are then not
// asked.
BOOL CLeaveMsgManager::IsOnline(const char* pszName) const {
    const CHero& hero = g_objHero;
    if (const CFriendInfo* pInfo = hero.GetFriendByName(pszName, 0)) return pInfo->online != 0;
    if (const CFriendInfo* pInfo = hero.GetFriendByName(pszName, 1)) return pInfo->online != 0;
    if (const CContactInfo* pInfo = hero.GetContactByName(pszName)) return pInfo->online != 0;
    if (const CFriendInfo* pInfo = hero.GetRelationRecordByName(pszName)) return pInfo->online != 0;
    return FALSE;
}

// Relation records are not consulted, so a name known only there gets 4, like a stranger.
int CLeaveMsgManager::GetRelationClass(const char* pszName) const {
    if (!pszName || !pszName[0]) return 0;
    const CHero& hero = g_objHero;
    if (hero.GetFriendByName(pszName, 0)) return 1;
    if (hero.GetFriendByName(pszName, 1)) return 2;
    if (hero.GetContactByName(pszName)) return 3;
    return 4;
}

// Name and text are replaced together or not at all, so the stored pair always belongs together.
void CLeaveMsgManager::SetPendingPair(const char* pszName, const char* pszText) {
    if (!pszName || !pszName[0] || !pszText || !pszText[0]) return;
    m_strPendingName = pszName;
    m_strPendingText = pszText;
}

// Either half can be skipped with a null buffer or a size of 0. Reading leaves the pair stored.
int CLeaveMsgManager::GetPendingPair(char* pszName, int nNameSize, char* pszText, int nTextSize) const {
    if (pszName && nNameSize > 0) SafeStrCopy(pszName, nNameSize, m_strPendingName.c_str());
    if (pszText && nTextSize > 0) SafeStrCopy(pszText, nTextSize, m_strPendingText.c_str());
    return 0;
}

void CLeaveMsgManager::SendToFriend(OBJID id, const char* pszText, int nKind) {
    if (!pszText) return;
    CHero& hero = g_objHero;
    const CFriendInfo* pInfo = hero.GetFriend(id, nKind);
    // Falls back to the other friend kind: 1 tries 0, any other value tries 1.
    if (!pInfo) pInfo = hero.GetFriend(id, nKind == 1 ? 0 : 1);
    // Only a friend marked offline gets the message; an unknown id sends nothing.
    if (!pInfo || pInfo->online != 0) return;
    hero.Talk(pInfo->name, pszText, nullptr, kLeaveMsgColor, kLeaveMsgChannel, 0);
}

// Checks neither relation nor online state, so a caller that cares asks CanLeaveMessage or
// IsOnline first.
void CLeaveMsgManager::SendByName(const char* pszName, const char* pszText) {
    if (!pszName || !pszText) return;
    g_objHero.Talk(pszName, pszText, nullptr, kLeaveMsgColor, kLeaveMsgChannel, 0);
}

void CLeaveMsgManager::PostLeaveMsgData(const char* pszText) {
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetString(pszText ? pszText : "");
    PostCmdData(4008, data);
}

void CLeaveMsgManager::OpenLeaveMsg(const char* pszName) {
    if (pszName && pszName[0] != '\0') PostCmdName(694, pszName);
}

CLeaveMsgManager* GetLeaveMsgManager() {
    static CLeaveMsgManager s_manager;
    return &s_manager;
}
