// The chat bar of the game screen (dialog 145): the input line, the private
// target, the channel button with its selector and the small buttons around
// them. It turns a typed line into talk on one of eight channels after the
// client's checks (flood gap, lengths, reserved faces, bans), hands slash
// lines of game masters to the main window, keeps the last sent lines and a
// ring of the last ten private targets, and takes faces and links from other
// windows.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "ui/chat/DlgChatChannelSel.h"

class CRole;

class CDlgChatBar : public CKvDialog {
public:
    enum { IDD = 145 };
    enum {
        IDC_INPUT = 1089, IDC_TARGET = 1093, IDC_SEND = 1091, IDC_CHANNEL = 1094, IDC_TARGET_LIST = 1102,
        IDC_ADD_TARGET = 1664, IDC_CLEAR = 1096, IDC_EMOTION = 1103, IDC_HELP = 1098, IDC_VIPSHOP = 1100,
        IDC_ASSIST = 3237, IDC_VIEW_EQUIP = 3236, IDC_MYCHAT = 1099, IDC_RECORDS = 1092, IDC_NEARBY = 1095,
        IDC_EXPERIENCE = 5287
    };
    // The bar's channels: public, private, friends, team, GM, instance
    // mission, syndicate and the paid world broadcast.
    enum {
        CHANNEL_PUBLIC = 5001, CHANNEL_PRIVATE = 5002, CHANNEL_FRIEND = 5003, CHANNEL_TEAM = 5004,
        CHANNEL_GM = 5005, CHANNEL_INSTANCE = 5006, CHANNEL_SYNDICATE = 5007, CHANNEL_WORLD = 5008
    };
    // The way of a cycle: back (the previous) or forward (the next).
    enum { CYCLE_BACK = 6, CYCLE_FORWARD = 7 };
    enum { MAX_TALK_TARGETS = 10, MAX_HISTORY = 20, TARGET_NAME_BYTES = 15 };
    enum { MIN_SEND_GAP_MS = 501, LINK_LINE_LIMIT = 206, WORLD_LINE_LIMIT = 80, WORLD_MIN_MONEY = 5 };

    CDlgChatBar();

    // --- the send path ---------------------------------------------------
    void SendLine();
    // A given text sent as if typed into the input and sent; an empty one
    // closes the input as an empty line does.
    void SendText(const char* pszText);
    // The channel and the skin of the channel button; the world channel puts
    // its prompt into the input, selected, to be replaced by typing.
    void SetChannel(int nChannel);
    int GetChannel() const { return m_nChannel; }
    // The talk channel the bar's channel speaks on.
    int GetTalkChannel() const;
    static int TalkChannelOf(int nChannel);
    // FALSE for an empty name or the hero's own; a channel of 5001 or more
    // switches the bar to it (5000 keeps the channel).
    BOOL SetTarget(const char* pszName, int nChannel);
    void SetTargetText(const char* pszName);
    void SetTargetFromRole(CRole* pRole);
    const std::string& GetTarget() const { return m_edtTarget.GetWindowTextString(); }

    // --- recent targets, channels and history ----------------------------
    void AddRecentTarget();
    // Deletes the drop-down's row taken from command 156.
    void RemoveRecentTarget();
    void ToggleTargetList();
    void CycleRecentTarget(int nWay);
    void CycleChannel(int nWay);
    // 6 newer, 7 older.
    void BrowseHistory(int nWay);
    const std::vector<std::string>& GetHistory() const { return m_vecHistory; }
    int GetBrowseIndex() const { return m_nBrowse; }

    // The recent private-chat targets, oldest first: the bar channel used
    // with each and its name (at most 15 bytes); the chat record keeps them.
    struct TalkTarget {
        int nNumber = CHANNEL_PUBLIC;
        std::string strName;
    };
    // A restored target; FALSE once the ring is full. The name also goes to
    // the drop-down.
    BOOL AddTalkTarget(int nNumber, const char* pszName);
    const std::vector<TalkTarget>& GetTalkTargets() const { return m_vecTalkTarget; }
    int GetTargetCursor() const { return m_nTargetCursor; }

    // --- faces and links -------------------------------------------------
    void InsertFace(int nFace);
    BOOL InsertLinkText(const char* pszText);
    void SetLinkText(const char* pszText) {
        if (pszText) m_strLinkText = pszText;
    }
    std::string GetLinkText() const { return m_strLinkText; }
    // The item link copied last (text, kind and id written by the main
    // window), and its insertion into the input with its link record.
    struct ItemLink {
        DWORD dwValueA;
        DWORD dwValueB;
        std::string strText;
    };
    const ItemLink* GetCopiedLink() const { return m_strLinkText.empty() ? nullptr : &m_copied; }
    void SetCopiedLink(DWORD dwKind, DWORD dwId, const char* pszText);
    BOOL InsertItemLink(DWORD dwKind, DWORD dwId, const char* pszText);
    int GetLinkCount() const { return m_nLinkCount; }

    // --- the input and the rest ------------------------------------------
    BOOL IsInputFocused() const { return m_bInputFocused; }
    // TRUE gives the input the keyboard focus.
    void SetInputFocused(BOOL bFocused);
    void SetInputText(const char* pszText) { m_edtInput.SetWindowTextA(pszText ? pszText : ""); }
    const std::string& GetInputText() const { return m_edtInput.GetWindowTextString(); }
    void ClearInput() { m_edtInput.SetWindowTextA(""); }
    // The bar folded away: the chat window draws no lines.
    BOOL IsCollapsed() const { return m_bCollapsed; }
    void SetCollapsed(BOOL bCollapsed) { m_bCollapsed = bCollapsed; }
    BOOL IsMyChatOn() const { return m_bMyChat; }
    void UpdateVipButton();
    void SetExperienceText(const char* pszText);
    const std::string& GetExperienceText() const { return m_strExperience; }
    // The prepared line of the world channel.
    const std::string& GetBroadcastText() const { return m_strBroadcast; }
    // Back to a fresh bar (tests and a new game).
    void Reset();

    // Whether a line holds a reserved face code ("#" and two digits).
    static BOOL ContainsReservedFace(const char* pszLine);
    // The decorated line of an active speech decoration; see the send path.
    static int DecorateChatLine(const char* pszSource, char* pszDest, int nSize);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CDlgChatChannelSel m_dlgChannelSel;
    CKvEdit m_edtInput, m_edtTarget;
    CKvButton m_btnSend, m_btnChannel, m_btnTargetList, m_btnAddTarget, m_btnClear, m_btnEmotion, m_btnHelp,
        m_btnVipShop, m_btnAssist, m_btnViewEquip, m_btnMyChat, m_btnRecords, m_btnNearby;
    CKvStatic m_staExperience;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnHideAll() override {}
    void SaveShowState() override {}
    void RestoreShowState() override {}

private:
    void OnChannelButton();
    void OnClear();
    void OnMyChat();
    void OnNearby();
    void OnHelpButton();
    void OnListChosen(int nRow);
    void OnInputChanged();
    void WatchKeywords();
    void LayoutTargetList();
    void CloseTargetListWhenAway();
    void ShowHelpBlink();
    void ShowWorldHint();
    // Talks the line on the bar's channel; FALSE when nothing went out.
    void TalkOnChannel(const char* pszLine, const std::string& strName);
    void AddToHistory(const std::string& strLine);
    void ResetLinks();
    // The keyboard focus back to the main window.
    void ReturnFocus();

    int m_nChannel = CHANNEL_PUBLIC;
    std::vector<TalkTarget> m_vecTalkTarget;
    int m_nTargetCursor = 0;
    int m_nListIndex = 0;
    BOOL m_bInputFocused = FALSE;
    BOOL m_bCollapsed = FALSE;
    BOOL m_bMyChat = FALSE;
    std::vector<std::string> m_vecHistory;
    int m_nBrowse = 0;
    DWORD m_dwLastSend = 0;
    std::string m_strLastTarget;
    std::string m_strBroadcast;
    std::string m_strLinkText;
    ItemLink m_copied{0, 0, ""};
    int m_nLinkCount = 0;
    BOOL m_bLinkInserted = FALSE;
    // The keyword watch.
    BOOL m_bWatchArmed = FALSE;
    int m_nWatchPrevCount = 0, m_nWatchCount = 0, m_nWatchPrevLength = 0, m_nWatchLength = 0;
    DWORD m_dwHelpBlinkStart = 0;
    int m_nVipMode = 1;
    std::string m_strExperience;
};

CDlgChatBar& GetDlgChatBar();
