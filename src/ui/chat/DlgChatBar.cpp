#include "ui/chat/DlgChatBar.h"

#include "base/SharedHelpers.h"

void CDlgChatBar::SetCopiedLink(DWORD dwValueA, DWORD dwValueB, const char* pszText) {
    m_copied = ItemLink{dwValueA, dwValueB, pszText ? pszText : ""};
    m_bHasLink = TRUE;
}

void CDlgChatBar::InsertItemLink(DWORD dwValueA, DWORD dwValueB, const char* pszText) {
    m_vecInserted.push_back(ItemLink{dwValueA, dwValueB, pszText ? pszText : ""});
}

BOOL CDlgChatBar::AddTalkTarget(int nNumber, const char* pszName) {
    if (m_vecTalkTarget.size() >= MAX_TALK_TARGETS) return FALSE;
    TalkTarget target;
    target.nNumber = nNumber;
    char szName[16] = {};
    if (pszName) CopyDBCSString(szName, pszName, 15);
    target.strName = szName;
    m_vecTalkTarget.push_back(target);
    return TRUE;
}

void CDlgChatBar::Reset() {
    m_bInputFocused = FALSE;
    m_bHasLink = FALSE;
    m_copied = ItemLink{0, 0, ""};
    m_vecInserted.clear();
    m_strTarget.clear();
    m_nTargetKey = 0;
    m_nChannel = 0;
    m_strInput.clear();
    m_vecHistoryCycle.clear();
    m_vecChannelCycle.clear();
}

