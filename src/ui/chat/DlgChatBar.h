// The chat bar of the game screen. So far: whether its input has the focus,
// the item link last copied into it and the insertion of that link.
#pragma once

#include "gui/KvDialog.h"
#include <string>
#include <vector>

#include "platform/core/Types.h"

// The channel selector of the chat bar, dialog 174: registered with the GUI
// manager right after the bar.
class CDlgChatChannelSel : public CKvDialog {
public:
    enum { IDD = 174 };
    CDlgChatChannelSel() : CKvDialog(IDD) {}
};

class CDlgChatBar : public CKvDialog {
public:
    enum { IDD = 145 };
    CDlgChatBar() : CKvDialog(IDD) {}
    // The bar's extra button hides only at level 39 or less in an "English" client.
    void UpdateLevelButton() { ++m_nLevelButtonUpdates; }
    int m_nLevelButtonUpdates = 0;
    struct ItemLink {
        DWORD dwValueA;
        DWORD dwValueB;
        std::string strText;
    };

    BOOL IsInputFocused() const { return m_bInputFocused; }
    // The bar folded away: the chat window draws no lines.
    BOOL IsCollapsed() const { return m_bCollapsed; }
    void SetCollapsed(BOOL bCollapsed) { m_bCollapsed = bCollapsed; }
    void SetInputFocused(BOOL bFocused) { m_bInputFocused = bFocused; }
    // The item link copied last; null when none.
    const ItemLink* GetCopiedLink() const { return m_bHasLink ? &m_copied : nullptr; }
    void SetCopiedLink(DWORD dwValueA, DWORD dwValueB, const char* pszText);
    // Puts a copied item link into the input.
    void InsertItemLink(DWORD dwValueA, DWORD dwValueB, const char* pszText);
    const std::vector<ItemLink>& GetInsertedLinks() const { return m_vecInserted; }
    void Reset();
    // The private target name with its channel key, and the bar's channel.
    void SetTarget(const char* pszName, int nChannelKey) {
        m_strTarget = pszName ? pszName : "";
        m_nTargetKey = nChannelKey;
    }
    const std::string& GetTarget() const { return m_strTarget; }
    int GetTargetKey() const { return m_nTargetKey; }
    void SetChannel(int nChannel) { m_nChannel = nChannel; }
    int GetChannel() const { return m_nChannel; }
    // 6 the previous, 7 the next of the last sent lines (history) or of the
    // chat channels (channel); the calls are kept.
    void CycleHistory(int nWay) { m_vecHistoryCycle.push_back(nWay); }
    void CycleChannel(int nWay) { m_vecChannelCycle.push_back(nWay); }
    std::vector<int> m_vecHistoryCycle;
    std::vector<int> m_vecChannelCycle;
    // The typed text of the input.
    void SetInputText(const char* pszText) { m_strInput = pszText ? pszText : ""; }
    const std::string& GetInputText() const { return m_strInput; }
    void ClearInput() { m_strInput.clear(); }
    // The experience field: the hero's progress to the next level.
    void SetExpText(const char* pszText) { m_strExp = pszText ? pszText : ""; }
    const std::string& GetExpText() const { return m_strExp; }
    // Enter: an input without the focus takes it; the line itself goes out
    // with the bar's own send.
    void SendInput() {
        if (!m_bInputFocused) m_bInputFocused = TRUE;
    }

    // The recent private-chat targets (at most ten): the number kept with
    // each and its name (at most 15 bytes); the list window lists them.
    enum { MAX_TALK_TARGETS = 10 };
    struct TalkTarget {
        int nNumber = 0;
        std::string strName;
    };
    // FALSE once the list is full.
    BOOL AddTalkTarget(int nNumber, const char* pszName);
    const std::vector<TalkTarget>& GetTalkTargets() const { return m_vecTalkTarget; }
    void ClearTalkTargets() { m_vecTalkTarget.clear(); }
    std::vector<TalkTarget> m_vecTalkTarget;

    CDlgChatChannelSel m_dlgChannelSel;

private:
    BOOL m_bInputFocused = FALSE;
    BOOL m_bCollapsed = FALSE;
    BOOL m_bHasLink = FALSE;
    ItemLink m_copied{0, 0, ""};
    std::vector<ItemLink> m_vecInserted;
    std::string m_strTarget;
    int m_nTargetKey = 0;
    int m_nChannel = 0;
    std::string m_strInput;
    std::string m_strExp;
};

CDlgChatBar& GetDlgChatBar();
