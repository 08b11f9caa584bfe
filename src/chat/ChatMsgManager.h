// The chat lines of the game window, by channel.
#pragma once

#include <initializer_list>
#include <mutex>
#include <set>
#include <string>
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
    const char* GetIgnoreName(int nIndex) const;
    int IsIgnored(const char* pszName) const;
    // The chat settings' switch of the channel (2000 and 2007, 2001, 2002,
    // 2003 and 2023, 2004, 2006, 2009, 2014); other channels are always shown.
    BOOL IsChannelShown(DWORD dwChannel) const;
    void SetChannelShown(DWORD dwChannel, BOOL bShown);
    // Incoming private messages waiting to be opened: their number, and
    // opening one (it leaves the queue).
    int GetQueuedCount() const { return static_cast<int>(m_vecQueued.size()); }
    void QueuePrivate(const char* pszSender) { m_vecQueued.push_back(pszSender ? pszSender : ""); }
    void OpenQueued(int nIndex) {
        if (nIndex < 0 || nIndex >= GetQueuedCount()) return;
        m_strLastOpened = m_vecQueued[static_cast<size_t>(nIndex)];
        m_vecQueued.erase(m_vecQueued.begin() + nIndex);
    }
    std::vector<std::string> m_vecQueued;
    std::string m_strLastOpened;
    // Private lines: from everybody, or from friends only.
    enum { PRIVATE_FROM_ALL = 0, PRIVATE_FROM_FRIENDS = 1 };
    void SetPrivateMode(int nMode) { m_nPrivateMode = nMode; }
    BOOL AcceptPrivate(const char* pszSender) const;
    // The parts of a "|"-separated text (at most four, each at most 255
    // bytes): text 143516 with parts 3, 4, 2 and 1 when the first part reads
    // as a non-zero number, else text 143510 with parts 4, 3 and 2, through
    // the checked formatter. One static buffer (255 bytes) that the next call
    // overwrites; null for a null text.
    static const char* FormatPipeText(const char* pszText);
    // Lines shown in every channel slot, at most MAX_SHOW_LINES.
    enum { MAX_SHOW_LINES = 15 };
    void SetShowLines(int nLines);
    int GetShowLines() const { return m_nShowLines; }
    const std::vector<CChatLine>& GetLines() const { return m_vecLine; }
    void Clear() { m_vecLine.clear(); }
    // The reset of a return to the login screen: flag 1 empties the channels.
    void Reset(int nFlag) {
        if (nFlag == 1) Clear();
    }
    void ClearQueued() { m_vecQueued.clear(); }

    // The chat areas on the game screen (kind 2 the main lines, 1 the
    // second area): origin, line height and height; set at game start.
    struct CChatArea {
        int nX = 0;
        int nY = 0;
        int nLineHeight = 0;
        int nHeight = 0;
    };
    void SetChatArea(int nKind, int nX, int nY, int nLineHeight, int nHeight);
    const CChatArea* GetChatArea(int nKind) const;
    // The chat strip's place and width, and the font of the areas.
    void SetChatStrip(int nX, int nY, int nWidth) {
        m_ptStrip = POINT{nX, nY};
        m_nStripWidth = nWidth;
    }
    POINT m_ptStrip{0, 0};
    int m_nStripWidth = 0;
    void SetAreaFont(const char* pszName) { m_strAreaFont = pszName ? pszName : ""; }
    std::string m_strAreaFont;
    // The two display settings of game start: the line gap and the margins.
    void SetLineGap(int nGap) { m_nLineGap = nGap; }
    void SetMargins(int nX, int nY) {
        m_nMarginX = nX;
        m_nMarginY = nY;
    }
    int m_nLineGap = 0;
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    // The chat information panel, each drawn frame; lines queued by worker
    // threads are added first.
    void ShowChatInfo(int nA, int nB) {
        (void)nA;
        (void)nB;
        AddQueuedMsgs();
        ++m_nChatInfoShows;
    }
    // Any thread: a numbered text line that the GUI thread adds with its next
    // chat step (AddQueuedMsgs) as AddMsgById would.
    void QueueMsgById(DWORD idText, DWORD dwChannel, DWORD dwColor);
    // GUI thread: adds the queued lines in the order queued.
    void AddQueuedMsgs();
    int m_nChatInfoShows = 0;

private:
    // The lines kept: the oldest go first.
    enum { MAX_KEPT_LINES = 2000 };
    void TrimLines();
    // The settings' switch that governs a channel, or 0 for a channel always shown.
    static DWORD SwitchOf(DWORD dwChannel);
    std::vector<CChatLine> m_vecLine;
    int m_nShowLines = MAX_SHOW_LINES;
    struct CIgnoreName {
        std::string strName;
        int nValue;
    };
    std::vector<CIgnoreName> m_vecIgnore;
    std::set<DWORD> m_setHidden;
    int m_nPrivateMode = PRIVATE_FROM_ALL;
    enum { CHAT_AREA_KINDS = 3 };
    CChatArea m_aArea[CHAT_AREA_KINDS];
    struct QueuedMsg {
        DWORD idText;
        DWORD dwChannel;
        DWORD dwColor;
    };
    std::mutex m_mutexQueued;
    std::vector<QueuedMsg> m_vecQueuedMsg;
    BOOL m_bNewsEnabled = TRUE;
};

extern CChatMsgManager g_objChatMsgManager;

CChatMsgManager& GetChatMsgManager();
