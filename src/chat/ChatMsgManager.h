// The chat lines of the game window, by channel.
#pragma once

#include <initializer_list>
#include <map>
#include <mutex>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "base/GameTextFormat.h"
#include "chat/ChatLine.h"
#include "platform/core/Types.h"


class CChatMsgManager {
public:
    // A system line: 1 when stored or merged, 0 when refused.
    int AddMsg(const char* pszText, int nChannel, unsigned int dwColor, short sFlags, int nExtra, char cSpecial);
    // AddMsg with the numbered game text.
    int AddMsgById(int idText, int nChannel, unsigned int dwColor, short sFlags = 0, int nExtra = 0,
                   char cSpecial = 0);
    // The numbered game text as a red line of the system channel 2005: how
    // the windows tell the player what they refused.
    void AddRefusalById(DWORD idText) { AddMsgById(static_cast<int>(idText), 2005, 0xff0000); }
    // The format through the checked formatter (1024 bytes), then AddMsg in
    // colour 0xff0000; a null format, or a result of 256 bytes or more, gives 0.
    int AddMsgFormat(int nChannel, const char* pszFormat, std::initializer_list<GameTextArg> args = {});
    // A line with a sender, a receiver and a format id: talk received from the
    // server, the hero's own talk and released held lines. 1 when stored,
    // merged, held or handed on.
    int AddTalkMsg(const char* pszSender, const char* pszReceiver, const char* pszFormatId, const char* pszText,
                   unsigned int dwColor, short sFlags, unsigned short usChannel, int nTimeOfDay, char cNoMerge);
    // The chat area's news line: off drops it.
    void SetNewsEnabled(BOOL bShow) { m_bNewsEnabled = bShow ? TRUE : FALSE; }
    BOOL IsNewsEnabled() const { return m_bNewsEnabled; }
    // The chat link the server answered last.
    void SetAnsweredLinkId(DWORD idLink) { m_idAnsweredLink = idLink; }
    DWORD GetAnsweredLinkId() const { return m_idAnsweredLink; }
    // The link lines of the rich-text link parsers by id (the last
    // MAX_LINK_LINES); the latest one added is the one the server answers.
    enum { MAX_LINK_LINES = 50 };
    void AddLinkLine(DWORD idLink, const char* pszText) {
        if (m_vecLinkLine.size() >= MAX_LINK_LINES) m_vecLinkLine.erase(m_vecLinkLine.begin());
        m_vecLinkLine.push_back({idLink, pszText ? pszText : ""});
        m_idLatestLink = idLink;
    }
    DWORD GetLatestLinkId() const { return m_idLatestLink; }
    // Only a line already there takes the text.
    void SetLinkLineText(DWORD idLink, const char* pszText) {
        for (auto& line : m_vecLinkLine)
            if (line.first == idLink) line.second = pszText ? pszText : "";
    }
    const char* GetLinkLineText(DWORD idLink) const {
        for (const auto& line : m_vecLinkLine)
            if (line.first == idLink) return line.second.c_str();
        return nullptr;
    }
    void ClearLinkLines() {
        m_vecLinkLine.clear();
        m_idLatestLink = 0;
    }
    // The channels a talk line may be added on (2000-2014, 2016, 2017,
    // 2023-2025, 2110, 2207); AddTalkMsg refuses the others.
    static BOOL IsTalkChannel(DWORD dwChannel);
    // A line of the leave-message channel from another player becomes a
    // record of the leave-message manager.
    static void KeepLeaveMsg(const char* pszSender, const char* pszWords, const char* pszStamp);
    // The ignore list, oldest first, at most 24 names: a 25th drops the
    // oldest; a listed name adds notice 20001 instead. Entries with a value
    // other than 0 are temporary. IsIgnored is TRUE for a null name.
    enum { MAX_IGNORE_NAMES = 24 };
    void AddIgnoreName(const char* pszName, int nValue);
    void RemoveIgnoreName(int nIndex);
    void RemoveTemporaryIgnoreNames();
    void ClearIgnoreList() { m_vecIgnore.clear(); }
    int GetIgnoreAmount() const { return static_cast<int>(m_vecIgnore.size()); }
    // Whether the lines of channels 2002, 2003, 2004, 2006, 2007, 2009, 2014
    // and 2023 are received (other channels keep nothing), and whether private
    // messages are accepted from anyone.
    void SetChannelData(DWORD dwChannel, int nValue);
    int GetChannelSetting(DWORD dwChannel) const;
    void SetAcceptAllPrivate(int nValue) { m_nAcceptAllPrivate = nValue; }
    int GetAcceptAllPrivate() const { return m_nAcceptAllPrivate; }
    int m_nAcceptAllPrivate = 1;
    std::map<DWORD, int> m_mapChannelSetting;
    const char* GetIgnoreName(int nIndex) const;
    int IsIgnored(const char* pszName) const;
    // The parts of a "|"-separated text (at most four, each at most 255
    // bytes): text 143516 with parts 3, 4, 2 and 1 when the first part reads
    // as a non-zero number, else text 143510 with parts 4, 3 and 2, through
    // the checked formatter. One static buffer (255 bytes) that the next call
    // overwrites; null for a null text.
    static const char* FormatPipeText(const char* pszText);
    // The display switches: SetChannelShow sets those of 2002, 2003 (and
    // 2023), 2004, 2006, 2007 (general and talk), 2009 and 2014;
    // GetChannelShow also reads 2000 and 2001 and answers 1 for the others.
    void SetChannelShow(short sChannel, int nShow);
    int GetChannelShow(short sChannel) const;
    // Private lines are shown while the private switch is on, or from the
    // hero's friends.
    void SetPrivateShow(int nShow) { m_nShowPrivate = nShow; }
    int IsPrivateShown(const char* pszSender) const;
    // The channel's default colour; channels without one leave *pOut as it is.
    void GetChannelColor(short sChannel, unsigned int* pOut);
    void SetChannelColor(short sChannel, unsigned int dwColor);

    // The lists: index channel - 2001 (2000 and 2207 share 6 with 2007, the
    // talk lines of 2006 go to 8, 2023-2025 to 14), oldest first, each
    // bounded by its limit.
    enum { LIST_AMOUNT = 15, RECENT_LINES = 20, RECENT_NOTICES = 3, RECENT_BROADCASTS = 1, CODE_LIST = 10000 };
    static int ListLimit(int nIndex);
    const std::deque<CChatLine*>& GetLineList(int nIndex) const;
    CChatLine* GetNewsLine() const { return m_pNewsLine; }
    const std::deque<CChatLine*>& GetBulletins() const { return m_dqBulletin; }
    // Deletes every line (the notices only with nAll), the bulletins and the
    // news line; empties the views and the recent tables.
    void ClearLines(int nAll);
    // With nKeep 0 the news line goes.
    void ClearNewsLine(int nKeep);

    // The chat window's tab: 2000 all, 2015 mine, 2007 talk, 2005 system, or
    // the tab of one list (2001, 2003, 2004, 2009); setting it scrolls back.
    void SetCurrentChannel(short sTab) {
        m_sCurrentTab = sTab;
        m_nScrollOffset = 0;
    }
    short GetCurrentChannel() const { return m_sCurrentTab; }
    int GetChannelLineCount() const;
    // Row 0 is the newest line of the tab after the scroll offset; null
    // beyond the tab.
    CChatLine* GetVisibleLine(int nRow) const;
    // The visible row count is at most the largest one.
    void SetVisibleLineCount(int nLines) { m_nVisibleLines = nLines < m_nMaxVisibleLines ? nLines : m_nMaxVisibleLines; }
    int GetVisibleLineCount() const { return m_nVisibleLines; }
    void SetMaxVisibleLines(int nLines) { m_nMaxVisibleLines = nLines; }
    // The chat area drawn at its expanded size (command 222).
    void SetExpanded(BOOL bExpanded) { m_bExpanded = bExpanded ? TRUE : FALSE; }
    BOOL IsExpanded() const { return m_bExpanded; }
    int GetMaxVisibleLines() const { return m_nMaxVisibleLines; }
    int m_nScrollOffset = 0;

    // The recent tables: (list index, position) pairs, oldest first.
    struct CRecentTable {
        int nCount = 0;
        int anList[RECENT_LINES] = {};
        int anPos[RECENT_LINES] = {};
    };
    const CRecentTable& GetRecentLines() const { return m_recentLines; }
    const CRecentTable& GetRecentNotices() const { return m_recentNotices; }
    const CRecentTable& GetRecentBroadcasts() const { return m_recentBroadcasts; }
    // Drops the first pair of a full table; with bDecrement the pairs of the
    // list move one place down; then the pair goes last.
    static void PushRecentIndex(CRecentTable& table, int nCapacity, int nList, int nPos, BOOL bDecrement);
    // The line a pair names, or null.
    CChatLine* GetRecentLine(const CRecentTable& table, int nIndex) const;

    // Held private lines (while the hero's hold switch is on), oldest first.
    int GetPendingAmount() const { return static_cast<int>(m_dqPending.size()); }
    // Adds the held line again (no-merge off) and drops it from the held list.
    void ReleasePending(int nIndex);
    // For an empty name: whether the leave-message manager has unread ones.
    int HasPendingFrom(const char* pszName) const;
    int CountPendingFrom(const char* pszName) const;
    void RemovePending(int nIndex);
    void ClearPending();
    const CChatLine* GetPending(int nIndex) const;

    // The hyperlink payloads, the id of a link item being the index.
    const char* GetLinkPayload(int nIndex) const;
    int GetLinkPayloadAmount() const { return static_cast<int>(m_vecLinkPayload.size()); }
    // The link (or name, kind 9) under the mouse this frame.
    const CChatLinkRecord* GetHoveredLink() const { return m_bHoveredLink ? &m_hoveredLink : nullptr; }
    void SetHoveredLink(const CChatLinkRecord* pLink);
    // The chat lines' top offset below the strip above the screen (command 371).
    void SetTopOffset(int nOffset) { m_nTopOffset = nOffset; }
    int GetTopOffset() const { return m_nTopOffset; }
    // Replaces the text of the bulletin of that id, then posts 1227 with 9999.
    void SetBulletinText(int nBulletinId, const char* pszText);
    const char* GetLastBulletinSender() const { return m_strLastBulletinSender.c_str(); }
    int m_nLastBulletinId = 0;

    // The layouts of the notice panel (key 1) and the chat window (key 2):
    // left, top (the window's: the bottom of its newest row), character
    // width, font size and font. SetLayout adds or replaces the key's record
    // and makes the largest visible row count 400 / (font size + 6).
    struct ChatLayout {
        int nLeft = 0;
        int nTop = 0;
        WORD usCharWidth = 8;
        WORD usFontSize = 16;
        short sKey = 0;
        std::string strFont;
    };
    enum { LAYOUT_NOTICE = 1, LAYOUT_WINDOW = 2 };
    void SetLayout(short sKey, const ChatLayout& layout);
    const ChatLayout* FindLayout(short sKey) const;
    // The key's record, or its default.
    ChatLayout GetLayout(short sKey) const;
    // The chat window's left and bottom, and its width.
    void SetWindowPos(POINT ptLeftBottom, int nWidth) {
        m_ptWindow = ptLeftBottom;
        m_nWindowWidth = nWidth;
    }
    POINT GetWindowPos() const { return m_ptWindow; }
    int GetWindowWidth() const { return m_nWindowWidth; }
    // Window bottom - visible rows x (key-2 font size + 6), or x 22 without
    // a key-2 record.
    int GetWindowTop() const;
    void SetPanelTop(int y) { m_nPanelTop = y; }
    void SetBackgroundShown(int nShow) { m_nBackgroundShown = nShow; }
    // The bulletin bar's query button (0), the news bar's copy button (1)
    // and the two chat-admin buttons (2, 3); (-1, -1) when not shown.
    enum { BUTTON_AMOUNT = 4 };
    void SetButtonPos(int nIndex, int x, int y);
    POINT GetButtonPos(int nIndex) const;
    // The newest line that carried a line id: its sender (never null) and the
    // id (0 none); and the line last reported (-1 none).
    void SetPickedLine(const char* pszSender, int idLine) {
        m_strPickedName = pszSender ? pszSender : "";
        m_idPickedLine = idLine;
    }
    const char* GetPickedName() const { return m_strPickedName.c_str(); }
    int GetPickedLineId() const { return m_idPickedLine; }
    void SetReportedLineId(int idLine) { m_idReportedLine = idLine; }
    int GetReportedLineId() const { return m_idReportedLine; }
    // Where the newest broadcast line stands (its effect plays there).
    POINT GetNewestBroadcastPos() const { return m_ptNewestBroadcast; }
    POINT m_ptNewestBroadcast{0, 0};
    std::string m_strPickedName;
    int m_idPickedLine = 0;
    int m_idReportedLine = -1;
    // The partner name under the mouse in the last window pass (16 bytes).
    void SetPartnerName(const char* pszName);
    const char* GetPartnerName() const { return m_szPartnerName; }
    // Rows beyond one per line in the last window pass.
    int GetExtraRows() const { return m_nExtraRows; }
    // The hint text's style from the client set-up record.
    void LoadTextStyle();
    // The name and channel of the channel icon under the mouse.
    void SetHoveredName(const char* pszName, int nChannel);
    const char* GetHoveredName() const { return m_strHoveredName.c_str(); }
    int GetHoveredChannel() const { return m_nHoveredChannel; }
    // The two display settings of game start: the line gap and the margins.
    void SetLineGap(int nGap) { m_nLineGap = nGap; }
    void SetMargins(int nX, int nY) {
        m_nMarginX = nX;
        m_nMarginY = nY;
    }
    int m_nLineGap = 0;
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    // Once a frame: in notice mode the recent notices near the top and the
    // broadcast line in the middle, each for 15 s; otherwise the rows of the
    // current tab in the chat window with its background, the bulletin bar,
    // the news bar and the hint text. Lines queued by worker threads are
    // added first.
    void ShowChatInfo(int nMouseOn, int nNoticeMode);
    // The bulletin bar: TRUE when its line answered a partner name.
    BOOL ShowBulletinBar(int x, int y, int nMouseOn);
    void ShowNewsBar(int x, int y);
    // Any thread: a numbered text line that the GUI thread adds with its next
    // chat step (AddQueuedMsgs) as AddMsgById would.
    void QueueMsgById(DWORD idText, DWORD dwChannel, DWORD dwColor);
    // GUI thread: adds the queued lines in the order queued.
    void AddQueuedMsgs();

    CChatMsgManager();
    ~CChatMsgManager();
    CChatMsgManager(const CChatMsgManager&) = delete;
    CChatMsgManager& operator=(const CChatMsgManager&) = delete;

private:
    DWORD m_idAnsweredLink = 0;
    DWORD m_idLatestLink = 0;
    std::vector<std::pair<DWORD, std::string>> m_vecLinkLine;
    // Steps 7-10 of a new line: into its list, evicting the oldest over the
    // limit, then into the recent table and the views.
    void StoreLine(CChatLine* pLine, int nList);
    void IndexLine(const CChatLine& line, int nList, int nPos, BOOL bEvicted);
    void RenumberViews(int nList);
    // A repeated text flashes the line already shown: 1 when merged.
    int MergeNotice(const char* pszText);
    int MergeVisible(const char* pszText);
    static void Flash(CChatLine& line);
    int IsTalkLineMerged(const char* pszSender, const char* pszReceiver, const char* pszText, int nChannel,
                         BOOL bSuffix);
    // Every stored line but the news and bulletin lines goes into this week's
    // chat history: notices (2005) and broadcasts (2011) as system records.
    static void RecordLine(const CChatLine& line);
    // "SYSTEM" in any letter case begins the name; the hero's name is
    // compared exactly.
    static bool IsSystemName(const std::string& strName);
    static bool IsHeroName(const std::string& strName);
    // The channel colours come from the set-up values on first use.
    void LoadChannelColors();
    BOOL m_bColorsRead = FALSE;
    static void DeleteLine(CChatLine* pLine);
    const std::deque<int>* ViewOfTab(short sTab) const;

    std::deque<CChatLine*> m_dqList[LIST_AMOUNT];
    std::deque<int> m_dqAllView;
    std::deque<int> m_dqMineView;
    std::deque<int> m_dqTalkView;
    std::deque<int> m_dqSystemView;
    CRecentTable m_recentLines;
    CRecentTable m_recentNotices;
    CRecentTable m_recentBroadcasts;
    std::vector<std::string> m_vecLinkPayload;
    std::deque<CChatLine*> m_dqBulletin;
    std::deque<CChatLine*> m_dqPending;
    CChatLine* m_pNewsLine = nullptr;
    std::string m_strLastBulletinSender;
    CChatLinkRecord m_hoveredLink;
    int m_nTopOffset = 0;
    BOOL m_bHoveredLink = FALSE;
    // Colours: talk, syndicate, friend, team, private, action, service, 2006.
    unsigned int m_dwColorTalk = 0, m_dwColorSyndicate = 0, m_dwColorFriend = 0, m_dwColorTeam = 0,
                 m_dwColorPrivate = 0, m_dwColorAction = 0, m_dwColorService = 0, m_dwColor2006 = 0;
    // Display switches.
    int m_nShowTalk = 1, m_nShowSyndicate = 1, m_nShowFriend = 1, m_nShowTeam = 1, m_nShowAction = 1,
        m_nShow2006 = 1, m_nShowService = 1, m_nShowPrivate = 1;
    short m_sCurrentTab = 2000;
    int m_nVisibleLines = 0;
    int m_nMaxVisibleLines = 20;
    struct CIgnoreName {
        std::string strName;
        int nValue;
    };
    std::vector<CIgnoreName> m_vecIgnore;
    struct QueuedMsg {
        DWORD idText;
        DWORD dwChannel;
        DWORD dwColor;
    };
    std::mutex m_mutexQueued;
    std::vector<QueuedMsg> m_vecQueuedMsg;
    BOOL m_bNewsEnabled = TRUE;
    BOOL m_bExpanded = FALSE;

    void ShowNotices();
    void ShowWindowRows(int nMouseOn);
    void ShowBackground(int x, int y, const ChatLayout& layout);
    // A notice or broadcast past its 15 s: its line deleted and its pair
    // removed, the later pairs of its list one place down.
    void ExpireRecent(CRecentTable& table, int nIndex);
    // The screen height, the broadcast place and the news switch are read on
    // first use (the data set is not loaded when the manager is made).
    void ReadDisplaySettings();
    BOOL m_bDisplayRead = FALSE;
    int m_nScreenHeight = 768;
    POINT m_ptBroadcast{100, (768 - 146) / 2};
    int m_nNewsSwitch = 0;
    std::vector<ChatLayout> m_vecLayout;
    POINT m_ptWindow{0, 0};
    int m_nWindowWidth = 0;
    int m_nPanelTop = 0;
    int m_nBackgroundShown = 0;
    POINT m_aButton[BUTTON_AMOUNT] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
    char m_szPartnerName[17] = {};
    int m_nExtraRows = 0;
    BOOL m_bHintStyle = FALSE;
    int m_nHintStyleValue = 0;
    int m_anHintStylePos[2] = {-1, -1};
    std::string m_strHoveredName;
    int m_nHoveredChannel = 0;
};

extern CChatMsgManager g_objChatMsgManager;

CChatMsgManager& GetChatMsgManager();
