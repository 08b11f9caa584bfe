// The hero's chat friend, recent partner and nearby name lists, and the chat
// report of a player.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/ChatRecordStore.h"
#include "chat/GameUtilMgr.h"
#include "hero/Hero.h"
#include "messages/MsgServerTime.h"
#include "messages/MsgStringAction.h"

namespace {

constexpr size_t kChatFriendLimit = 50;
constexpr size_t kRecentPartnerLimit = 20;
constexpr DWORD kCmdNameListChanged = 1018;
constexpr DWORD kFriendListChanged = 10;
constexpr DWORD kRecentListChanged = 20;
constexpr DWORD kCmdReportChat = 3100;
constexpr DWORD kTextNoReportOfGm = 200164;
constexpr int kStringActionReportName = 30;
constexpr int kReportDays = 7;

// A null name becomes an empty entry. The lists search with the copied szName, so a name that had
// to be cut is compared in its stored form.
CHero::CChatName MakeChatName(const char* pszName) {
    CHero::CChatName entry;
    SafeStrCopy(entry.szName, sizeof entry.szName, pszName ? pszName : "");
    return entry;
}

auto FindName(std::deque<CHero::CChatName>& dq, const char* pszName) {
    return std::find_if(dq.begin(), dq.end(),
                        [pszName](const CHero::CChatName& e) { return std::strcmp(e.szName, pszName) == 0; });
}

// Gives null for an index out of range. The pointer leads into the deque's own entry, so it must
// not be kept after that entry is removed.
const char* NameAt(const std::deque<CHero::CChatName>& dq, int nIndex) {
    return nIndex >= 0 && nIndex < static_cast<int>(dq.size()) ? dq[static_cast<size_t>(nIndex)].szName : nullptr;
}

}  // namespace

// Adds a name at the front. While loading, the repeat check, limit, duplicate search and change
// command are all skipped, so the caller answers for the list's content, and the name loaded last
// ends up first.
void CHero::AddChatFriend(const char* pszName, BOOL bLoading) {
    if (!pszName) return;
    const CChatName entry = MakeChatName(pszName);
    if (!bLoading) {
        if (m_strLastChatFriend == entry.szName) return;
        m_strLastChatFriend = entry.szName;
        if (m_dqChatFriend.size() >= kChatFriendLimit) m_dqChatFriend.pop_back();
        // A known friend keeps its place in the list, whereas AddRecentPartner moves a known name
        // to the front.
        if (FindName(m_dqChatFriend, entry.szName) != m_dqChatFriend.end()) {
            PostCmd(kCmdNameListChanged, kFriendListChanged);
            return;
        }
    }
    m_dqChatFriend.push_front(entry);
    if (!bLoading) PostCmd(kCmdNameListChanged, kFriendListChanged);
}

const char* CHero::GetChatFriend(int nIndex) const { return NameAt(m_dqChatFriend, nIndex); }

const CHero::CChatName* CHero::FindChatFriend(const char* pszName) {
    if (!pszName) return nullptr;
    auto it = FindName(m_dqChatFriend, pszName);
    return it == m_dqChatFriend.end() ? nullptr : &*it;
}

void CHero::RemoveChatFriend(const char* pszName) {
    if (!pszName || !pszName[0]) return;
    auto it = FindName(m_dqChatFriend, pszName);
    if (it != m_dqChatFriend.end()) m_dqChatFriend.erase(it);
}

void CHero::AddRecentPartner(const char* pszName, BOOL bLoading) {
    if (!pszName) return;
    const CChatName entry = MakeChatName(pszName);
    if (!bLoading) {
        if (m_dqRecentPartner.size() >= kRecentPartnerLimit) m_dqRecentPartner.pop_back();
        auto it = FindName(m_dqRecentPartner, entry.szName);
        if (it != m_dqRecentPartner.end()) {
            // Erased and pushed again, so the list stays ordered by latest contact and holds the
            // name once.
            m_dqRecentPartner.erase(it);
            m_dqRecentPartner.push_front(entry);
            PostCmd(kCmdNameListChanged, kRecentListChanged);
            return;
        }
    }
    m_dqRecentPartner.push_front(entry);
    if (!bLoading) PostCmd(kCmdNameListChanged, kRecentListChanged);
}

const char* CHero::GetRecentPartner(int nIndex) const { return NameAt(m_dqRecentPartner, nIndex); }

void CHero::AddNearbyName(const char* pszName) {
    if (!pszName || !pszName[0]) return;
    // Neither a limit nor a duplicate search applies here; index 0 is the name added last.
    m_dqNearbyName.push_front(MakeChatName(pszName));
}

const char* CHero::GetNearbyName(int nIndex) const { return NameAt(m_dqNearbyName, nIndex); }

BOOL CHero::SendNameAction(const char* pszText) {
    char szName[16] = "";
    int nValue = 0;
    // Splits a text such as "Anna 7" into name and value, and both must be read or nothing is
    // sent. The width 15 leaves room for the terminator in szName.
    if (!pszText || std::sscanf(pszText, "%15s %d", szName, &nValue) != 2) return FALSE;
    CMsgStringAction msg;
    return msg.Create(kStringActionReportName, szName, nValue) && msg.Send();
}

// Refuses GM and PM names, then counts the player's stored chat records since the report time. The
// name goes out only when there are some, but the command is posted with the count either way, so
// 0 is reported too.
int CHero::ReportChatPlayer(const char* pszName) {
    if (!pszName) return 0;
    if (CGameUtilMgr::IsGmOrPm(pszName)) {
        g_objChatMsgManager.AddMsgById(kTextNoReportOfGm, 2005, 0xff0000);
        return 0;
    }
    const int nCount =
        GetChatRecordStore()->CountSenderSince(pszName, static_cast<int>(CMsgServerTime::GetReportTime()));
    if (nCount > 0) {
        char szText[128];
        // Built in the name and number form that SendNameAction takes apart again.
        std::snprintf(szText, sizeof szText, "%s %d", pszName, kReportDays);
        SendNameAction(szText);
    }
    return PostCmd(kCmdReportChat, static_cast<DWORD>(nCount));
}
