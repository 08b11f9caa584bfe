// The chat lines drawn outside any dialog, once a frame: the notices and the
// broadcast line (notice mode), and the chat window's rows with its
// background, the bulletin bar, the news bar and the hint text.
#include <algorithm>
#include <cstdlib>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "social/NobilityManager.h"

namespace {

constexpr DWORD kShownMs = 15000;
constexpr int kNoticeWidth = 810;
constexpr const char* kBarControlAni = "ani//control.ani";

platform::data::IDataAni* BarAni(const char* pszFile, const char* pszTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni(pszFile, pszTitle, 1, 30000) : nullptr;
}

void ShowBarPicture(const char* pszTitle, int nFrame, int x, int y) {
    if (platform::data::IDataAni* pAni = BarAni(kBarControlAni, pszTitle)) pAni->Show(nFrame, x, y, 0, 0);
}

}  // namespace

// Replaces the record of the same key or appends one; the key argument wins over the one inside
// layout. The line limit follows the layout set last, whichever its key: font size 16 gives 400 /
// 22 = 18 lines.
void CChatMsgManager::SetLayout(short sKey, const ChatLayout& layout) {
    ChatLayout record = layout;
    record.sKey = sKey;
    auto it = std::find_if(m_vecLayout.begin(), m_vecLayout.end(), [sKey](const ChatLayout& r) { return r.sKey == sKey; });
    if (it != m_vecLayout.end())
        *it = record;
    else
        m_vecLayout.push_back(record);
    m_nMaxVisibleLines = 400 / (record.usFontSize + 6);
}

const CChatMsgManager::ChatLayout* CChatMsgManager::FindLayout(short sKey) const {
    for (const ChatLayout& layout : m_vecLayout)
        if (layout.sKey == sKey) return &layout;
    return nullptr;
}

// Hands back a copy. For a key without a record it fills in a fixed left and top and leaves the
// sizes as ChatLayout starts them.
CChatMsgManager::ChatLayout CChatMsgManager::GetLayout(short sKey) const {
    if (const ChatLayout* pLayout = FindLayout(sKey)) return *pLayout;
    ChatLayout layout;
    layout.nLeft = sKey == LAYOUT_NOTICE ? 2 : 5;
    layout.nTop = sKey == LAYOUT_NOTICE ? 160 : 620;
    layout.sKey = sKey;
    layout.strFont = GameText(10049);
    return layout;
}

// The window grows upwards from m_ptWindow: at y 620 with 10 lines of font size 16 the top is 620
// - 10 * 22 = 400. The fallback of 22 matches that font size.
int CChatMsgManager::GetWindowTop() const {
    const ChatLayout* pLayout = FindLayout(LAYOUT_WINDOW);
    const int nRow = pLayout ? pLayout->usFontSize + 6 : 22;
    return m_ptWindow.y - m_nVisibleLines * nRow;
}

void CChatMsgManager::SetButtonPos(int nIndex, int x, int y) {
    if (nIndex >= 0 && nIndex < BUTTON_AMOUNT) m_aButton[nIndex] = POINT{x, y};
}

POINT CChatMsgManager::GetButtonPos(int nIndex) const {
    return nIndex >= 0 && nIndex < BUTTON_AMOUNT ? m_aButton[nIndex] : POINT{0, 0};
}

void CChatMsgManager::SetPartnerName(const char* pszName) {
    SafeStrCopy(m_szPartnerName, sizeof m_szPartnerName, pszName ? pszName : "");
}

void CChatMsgManager::SetHoveredName(const char* pszName, int nChannel) {
    char szName[256];
    SafeStrCopy(szName, sizeof szName, pszName ? pszName : "");
    m_strHoveredName = szName;
    m_nHoveredChannel = nChannel;
}

void CChatMsgManager::LoadTextStyle() {
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::CSetupTable* pTable = pClient ? pClient->QuerySetupData() : nullptr;
    const platform::data::CSetupInfo* pSetup = pTable ? pTable->GetCurrent() : nullptr;
    m_bHintStyle = pSetup && pSetup->dwWord0 != 0;
    m_nHintStyleValue = pSetup ? static_cast<int>(pSetup->dwWord9) : 0;
    m_anHintStylePos[0] = m_anHintStylePos[1] = -1;
}

void CChatMsgManager::ReadDisplaySettings() {
    m_bDisplayRead = TRUE;
    m_nScreenHeight = CMyBitmap::GetScreenHeight();
    // On a screen 768 high this gives y (768 - 146) / 2 = 311, and the broadcasts stack upwards
    // from there.
    m_ptBroadcast = POINT{100, (m_nScreenHeight - 146) / 2};
    IRoleDataEx* pData = RoleDataQueryEx();
    m_nNewsSwitch = pData ? pData->QueryInfo37("10000") : 0;
}

// Deletes the line in its list and closes the gap in the table. Later entries of the same list
// move down with the deque: after position 3 is removed, an entry for position 5 becomes 4. A
// position outside its list deletes no line, but the entry still goes.
void CChatMsgManager::ExpireRecent(CRecentTable& table, int nIndex) {
    const int nList = table.anList[nIndex], nPos = table.anPos[nIndex];
    if (nList >= 0 && nList < LIST_AMOUNT && nPos >= 0 && nPos < static_cast<int>(m_dqList[nList].size())) {
        DeleteLine(m_dqList[nList][static_cast<size_t>(nPos)]);
        m_dqList[nList].erase(m_dqList[nList].begin() + nPos);
    }
    for (int i = nIndex + 1; i < table.nCount; ++i) {
        table.anList[i - 1] = table.anList[i];
        table.anPos[i - 1] = table.anPos[i];
        if (table.anList[i - 1] == nList && table.anPos[i - 1] > nPos) --table.anPos[i - 1];
    }
    --table.nCount;
}

// Notices stack downwards from the panel, broadcasts upwards from m_ptBroadcast, so y moves after
// drawing in the first loop and before it in the second. The row heights differ too: fs + 5
// against fs + 2.
void CChatMsgManager::ShowNotices() {
    const ChatLayout layout = GetLayout(LAYOUT_NOTICE);
    const int cw = layout.usCharWidth, fs = layout.usFontSize;
    const DWORD dwNow = timeGetTime();
    int x = layout.nLeft, y = m_nPanelTop + 95;
    for (int i = 0; i < m_recentNotices.nCount; ++i) {
        CChatLine* pLine = GetRecentLine(m_recentNotices, i);
        if (!pLine) continue;
        if (pLine->dwCreateTick + kShownMs < dwNow) {
            // ExpireRecent shifts the entries the loop is counting, so the loop ends here. At most
            // one line per stack expires in a call, and the lines after it wait for the next one.
            ExpireRecent(m_recentNotices, i);
            break;
        }
        const int nRows = pLine->CountRows(x, kNoticeWidth, cw, fs);
        pLine->Show(x, y, 0, kNoticeWidth, cw, fs, layout.strFont.c_str());
        y += (fs + 5) * nRows;
    }
    const int nScreenWidth = CMyBitmap::GetScreenWidth();
    x = m_ptBroadcast.x;
    y = m_ptBroadcast.y;
    for (int i = m_recentBroadcasts.nCount - 1; i >= 0; --i) {
        CChatLine* pLine = GetRecentLine(m_recentBroadcasts, i);
        if (!pLine) continue;
        if (pLine->dwCreateTick + kShownMs < dwNow) {
            ExpireRecent(m_recentBroadcasts, i);
            break;
        }
        const int nRows = pLine->CountRows(x, nScreenWidth, cw, fs);
        y -= nRows * (fs + 2);
        pLine->Show(x, y, 0, nScreenWidth, cw, fs, layout.strFont.c_str());
    }
}

// Frame 2 is the top, frame 0 the bottom and frame 1 the middle, which is left out if the other
// two meet. With y 620 and 10 lines of font size 16 the box runs from 620 - 220 - 18 = 382 to 652,
// or to the screen's end if that comes first.
void CChatMsgManager::ShowBackground(int x, int y, const ChatLayout& layout) {
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "Chat_ChatInfoBG", 1, 30000) : nullptr;
    if (!pAni) return;
    const int nRows = m_nVisibleLines * (layout.usFontSize + 6);
    const int nTop = y - nRows - 18;
    const int nBottom = std::min(nTop + nRows + 50, m_nScreenHeight);
    int w = 0, nTopH = 0, nBottomH = 0;
    pAni->GetSize(2, w, nTopH);
    pAni->GetSize(0, w, nBottomH);
    nTopH = std::min(nTopH, nBottom - nTop);
    pAni->ShowEx(2, x, nTop, nullptr, m_nWindowWidth, nTopH, 0, 0);
    // In a short box the bottom part gives way to the top one, so it does not start inside it.
    const int nBottomTop = std::max(nTop + nTopH, nBottom - nBottomH);
    pAni->ShowEx(0, x, nBottomTop, nullptr, m_nWindowWidth, nBottom - nBottomTop, 0, 0);
    if (nBottomTop > nTop + nTopH)
        pAni->ShowEx(1, x, nTop + nTopH, nullptr, m_nWindowWidth, nBottomTop - nTop - nTopH, 0, 0);
}

// Lines go upwards from the layout's top value, and a line whose rows do not all fit ends the loop
// undrawn: with 5 visible rows and lines of 2 rows each, two are drawn. The partner name ends as
// the last non-empty one that a line or the bulletin returns, or empty.
void CChatMsgManager::ShowWindowRows(int nMouseOn) {
    const ChatLayout layout = GetLayout(LAYOUT_WINDOW);
    const int cw = layout.usCharWidth, fs = layout.usFontSize;
    const int x = layout.nLeft;
    int y = layout.nTop;
    if (m_nBackgroundShown) ShowBackground(x, y, layout);
    m_nExtraRows = 0;
    int nUsed = 0;
    BOOL bFound = FALSE;
    for (int i = 0; i < m_recentLines.nCount; ++i) {
        CChatLine* pLine = GetVisibleLine(i);
        if (!pLine) continue;
        // On tab 2015 lines are shown whatever GetChannelShow says of their channel.
        if (!GetChannelShow(static_cast<short>(pLine->dwChannel)) && m_sCurrentTab != 2015) continue;
        const int nRows = pLine->CountRows(x, m_nWindowWidth, cw, fs);
        m_nExtraRows += nRows - 1;
        nUsed += nRows;
        if (nUsed > m_nVisibleLines) break;
        y -= (fs + 6) * nRows;
        const char* pszName = pLine->Show(x, y, nMouseOn, m_nWindowWidth, cw, fs, layout.strFont.c_str());
        if (pszName && *pszName) {
            SetPartnerName(pszName);
            bFound = TRUE;
        }
    }
    const int nWindowTop = GetWindowTop();
    // The bars stack above the window: with its top at 400 and font size 16, the hint text is at
    // 377, the bulletin bar at 356 and the news bar at 334.
    if (ShowBulletinBar(x + 28, nWindowTop - 2 * fs - 12, nMouseOn)) bFound = TRUE;
    ShowNewsBar(x + 28, nWindowTop - 3 * fs - 18);
    if (nMouseOn)
        CMyBitmap::ShowString(x + 28, nWindowTop - fs - 7, 0xFF000000, GameText(300243), layout.strFont.c_str(), fs,
                              m_nHintStyleValue, m_bHintStyle ? _TEXT_STYLE_SHADOW : _TEXT_STYLE_NORMAL, 0xff000000);
    if (!bFound) SetPartnerName("");
}

BOOL CChatMsgManager::ShowBulletinBar(int x, int y, int nMouseOn) {
    IGameUI* pGameUI = GetGameUI();
    const DWORD dwRights = pGameUI ? pGameUI->GetMode() : 0;
    const bool bReplace = (dwRights & 16) != 0, bImpeach = (dwRights & 4) != 0;
    // Both places are cleared on each call, so a right that has been lost leaves no old button
    // place behind.
    SetButtonPos(2, -1, -1);
    SetButtonPos(3, -1, -1);
    if (bReplace && bImpeach) {
        SetButtonPos(2, x, y - 23);
        SetButtonPos(3, x, y - 46);
    } else if (bReplace) {
        SetButtonPos(2, x, y - 23);
    } else if (bImpeach) {
        SetButtonPos(3, x, y - 23);
    }
    if (bReplace) ShowBarPicture("ChatAdmin-Replace", 0, 0, m_aButton[2].y);
    if (bImpeach) ShowBarPicture("chatsystem-ImpeachBtn", 0, 0, m_aButton[3].y);
    // The shift read from the text comes after the two buttons above are placed, so it moves the
    // bulletin line and button 0 but not them.
    y += std::atoi(GameText(300387));
    SetButtonPos(0, x, y);
    CNobilityManager* pNobility = GetNobilityManager();
    if (pNobility && pNobility->IsChatHidden()) return FALSE;
    BOOL bFound = FALSE;
    if (!m_dqBulletin.empty()) {
        const char* pszName =
            m_dqBulletin.front()->Show(x, y, nMouseOn, m_nWindowWidth, 8, 16, CChatLine::GetFixedFont());
        if (pszName && *pszName) {
            SetPartnerName(pszName);
            bFound = TRUE;
        }
    }
    ShowBarPicture("ad_query", 0, 0, y);
    return bFound;
}

void CChatMsgManager::ShowNewsBar(int x, int y) {
    if (!m_nNewsSwitch) return;
    SetButtonPos(1, x, y);
    if (m_pNewsLine) m_pNewsLine->Show(x, y, 0, m_nWindowWidth, 8, 16, CChatLine::GetFixedFont());
    ShowBarPicture("ad_query", 0, 0, y - 2);
    ShowBarPicture("News_CopyBtn", 0, 25, y - 2);
}

// Queued messages are added first so that they can show in this same frame. The settings have to
// be read before drawing, as the background's lower limit and the broadcast place come from the
// screen height.
void CChatMsgManager::ShowChatInfo(int nMouseOn, int nNoticeMode) {
    AddQueuedMsgs();
    if (!m_bDisplayRead) ReadDisplaySettings();
    if (nNoticeMode)
        ShowNotices();
    else
        ShowWindowRows(nMouseOn);
}
