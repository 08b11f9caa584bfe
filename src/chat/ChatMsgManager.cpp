/*
 * Keeps the chat lines in bounded lists per channel and lets the chat window read them by tab. A
 * new system line is checked, merged with a shown line of the same text if there is one, otherwise
 * coloured, recorded and stored. The lists own the lines. The recent tables and tab views hold
 * only list and position numbers, so evicting a line from a list must also renumber them. Channel
 * switches, colours, the ignore list and a queue filled by other threads stand beside this path.
 */
#include "chat/ChatMsgManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <new>
#include <strings.h>

#include "base/GameSetUp.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "chat/ChatRecordStore.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"

namespace {
constexpr int kNewsChannel = 2018;
constexpr int kNoticeChannel = 2005;
constexpr int kBroadcastChannel = 2011;
// The notice channel's list index: 2005 - 2001 = 4.
constexpr int kNoticeList = 4;
// Indexed by channel - 2001. Index 4 (notices) holds 3 lines and index 10 (broadcasts) holds 1,
// the same as the capacities of their recent tables. Every limit must stay below CODE_LIST, or a
// position would run into the next list's codes.
constexpr int kListLimit[CChatMsgManager::LIST_AMOUNT] = {128, 16, 128, 128, 3, 16, 128, 16,
                                                          128, 16, 1,   16, 16,  20,  128};

}  // namespace

// AddMsg calls this only after merging has failed, so a repeat that merely flashes an old line
// adds no second record.
void CChatMsgManager::RecordLine(const CChatLine& line) {
    ChatRecord record;
    record.nTime = static_cast<int>(platform::clock::Now());
    record.nChannel = static_cast<int>(line.dwChannel);
    record.strSender = line.strSender;
    record.strReceiver = line.strReceiver;
    record.strMsg = line.strText;
    const BOOL bSystem = line.dwChannel == kNoticeChannel || line.dwChannel == kBroadcastChannel;
    GetChatRecordStore()->AddRecord(&record, bSystem, 0);
}

// Only the first six characters count: "System01" passes, "SYS" does not.
bool CChatMsgManager::IsSystemName(const std::string& strName) {
    return strncasecmp(strName.c_str(), "SYSTEM", 6) == 0;
}

// An empty name never matches, even while the hero's own name is still empty.
bool CChatMsgManager::IsHeroName(const std::string& strName) {
    return !strName.empty() && strName == g_objHero.GetName();
}

CChatMsgManager::CChatMsgManager() = default;

CChatMsgManager::~CChatMsgManager() {
    ClearLines(1);
    ClearIgnoreList();
    ClearPending();
}

int CChatMsgManager::ListLimit(int nIndex) { return nIndex >= 0 && nIndex < LIST_AMOUNT ? kListLimit[nIndex] : 0; }

// An index outside the lists gives a shared empty list, so callers can pass tab - 2001 unchecked
// and simply find no lines.
const std::deque<CChatLine*>& CChatMsgManager::GetLineList(int nIndex) const {
    static const std::deque<CChatLine*> s_dqNone;
    return nIndex >= 0 && nIndex < LIST_AMOUNT ? m_dqList[nIndex] : s_dqNone;
}

// Null is allowed, since delete ignores it; AddMsg relies on that when there is no news line yet.
void CChatMsgManager::DeleteLine(CChatLine* pLine) {
    try {
        delete pLine;
    } catch (...) {
    }
}

// Restarting the creation tick makes the old line count as new for whatever measures its age.
void CChatMsgManager::Flash(CChatLine& line) {
    line.usFlags |= CHAT_FLAG_FLASH;
    line.dwCreateTick = timeGetTime();
}

// Searches from the newest pair back. GetRecentLine gives null for a pair whose line has gone,
// hence the check.
int CChatMsgManager::MergeNotice(const char* pszText) {
    for (int i = m_recentNotices.nCount - 1; i >= 0; --i) {
        CChatLine* pLine = GetRecentLine(m_recentNotices, i);
        if (pLine && pLine->dwChannel == kNoticeChannel && pLine->strText == pszText) {
            Flash(*pLine);
            return 1;
        }
    }
    return 0;
}

// Compares the text alone, whatever the channel, and only with the rows the current tab shows at
// its scroll offset. A repeat that is scrolled away or belongs to another tab is therefore stored
// as a new line.
int CChatMsgManager::MergeVisible(const char* pszText) {
    for (int nRow = 0; nRow < m_nVisibleLines; ++nRow) {
        CChatLine* pLine = GetVisibleLine(nRow);
        if (pLine && pLine->strText == pszText) {
            Flash(*pLine);
            return 1;
        }
    }
    return 0;
}

int CChatMsgManager::AddMsg(const char* pszText, int nChannel, unsigned int dwColor, short sFlags, int nExtra,
                            char cSpecial) {
    // The longest text accepted is 255 bytes; a longer one is refused, not cut.
    if (!pszText || std::strlen(pszText) >= 256) return 0;
    if (nChannel != kNewsChannel && (nChannel < 2000 || nChannel > 2014)) return 0;
    if (nChannel == 2013 && !g_objHero.TestStatusBit(66)) return 0;
    if (nChannel == kNoticeChannel) {
        IClientDataMgr* pData = QueryClientDataMgr();
        platform::data::IClientDataTable44* pTable = pData ? pData->GetTable44() : nullptr;
        // The command is posted before the merge test, so a repeated notice that only flashes
        // still posts it.
        const DWORD idNotice = pTable ? pTable->FindByText(pszText) : 0;
        if (idNotice != 0) PostCmd1126(idNotice, 0);
        if (MergeNotice(pszText)) return 1;
    } else if (nChannel != kBroadcastChannel && MergeVisible(pszText)) {
        return 1;
    }
    CChatLine* pLine = new (std::nothrow) CChatLine;
    if (!pLine) return 0;
    pLine->strText = pszText;
    pLine->SetSender("SYSTEM");
    pLine->SetReceiver(GameText(100026));
    // Starts as the caller's colour because GetChannelColor leaves the value alone for channels
    // without a default, such as 2005.
    unsigned int dwLineColor = dwColor;
    GetChannelColor(static_cast<short>(nChannel), &dwLineColor);
    if (nChannel == kBroadcastChannel || (sFlags & CHAT_FLAG_OWN_COLOR)) dwLineColor = dwColor;
    if (nChannel == 2000 && cSpecial) {
        // Read as a hexadecimal number. Text that yields no number gives 0, which selects the
        // fixed colour below. This choice comes last, so it also wins over CHAT_FLAG_OWN_COLOR.
        dwLineColor = static_cast<unsigned int>(std::strtoul(GameText(161059), nullptr, 16));
        if (dwLineColor == 0) dwLineColor = 0xC69608;
    }
    pLine->dwColor = dwLineColor;
    pLine->usFlags = static_cast<WORD>(sFlags);
    pLine->dwChannel = static_cast<DWORD>(nChannel);
    pLine->nExtra = nExtra;
    pLine->nTimeOfDay = GetTimeHourMin();
    pLine->dwCreateTick = timeGetTime();
    pLine->cSpecial = cSpecial;
    // The single news line must leave here: its index would be 2018 - 2001 = 17, beyond the 15
    // lists. It is owned by m_pNewsLine and is neither recorded nor put in a view.
    if (nChannel == kNewsChannel) {
        DeleteLine(m_pNewsLine);
        m_pNewsLine = pLine;
        return 1;
    }
    RecordLine(*pLine);
    // The list takes ownership of the line. Channel 2000 would give index -1, so it shares list 6
    // with 2007; 2014 gives 13.
    StoreLine(pLine, nChannel == 2000 ? 6 : nChannel - 2001);
    return 1;
}

void CChatMsgManager::StoreLine(CChatLine* pLine, int nList) {
    std::deque<CChatLine*>& list = m_dqList[nList];
    list.push_back(pLine);
    // With a limit of 16, the 17th line makes the size 17, the front line is deleted, and the new
    // line ends up at position 15. As every limit is at least 1, the new line itself is never the
    // one evicted.
    const BOOL bEvicted = static_cast<int>(list.size()) > kListLimit[nList];
    if (bEvicted) {
        DeleteLine(list.front());
        list.pop_front();
    }
    IndexLine(*pLine, nList, static_cast<int>(list.size()) - 1, bEvicted);
}

// Notices and broadcasts go only into their own recent tables and return early, so no tab view
// ever holds them.
void CChatMsgManager::IndexLine(const CChatLine& line, int nList, int nPos, BOOL bEvicted) {
    if (line.dwChannel == kNoticeChannel) {
        PushRecentIndex(m_recentNotices, RECENT_NOTICES, nList, nPos, bEvicted);
        return;
    }
    if (line.dwChannel == kBroadcastChannel) {
        PushRecentIndex(m_recentBroadcasts, RECENT_BROADCASTS, nList, nPos, bEvicted);
        return;
    }
    PushRecentIndex(m_recentLines, RECENT_LINES, nList, nPos, bEvicted);
    // Must run before the new code is added: the new position already counts the eviction and
    // would otherwise be lowered a second time.
    if (bEvicted) RenumberViews(nList);
    // List 6, position 12 becomes 60012; GetVisibleLine takes it apart again by division and
    // remainder.
    const int nCode = nList * CODE_LIST + nPos;
    m_dqAllView.push_back(nCode);
    const bool bSystem = IsSystemName(line.strSender);
    // Player talk on 2007 goes to the talk view; channel 2000 and SYSTEM lines on 2007 go to the
    // system view. Lines of other channels reach neither.
    if (line.dwChannel == 2000 || line.dwChannel == 2007) {
        if (!bSystem && line.dwChannel == 2007)
            m_dqTalkView.push_back(nCode);
        else
            m_dqSystemView.push_back(nCode);
    }
    // A SYSTEM line addressed to the hero stays out of this view; a player's line to the hero goes
    // in.
    if (IsHeroName(line.strSender) || (!bSystem && IsHeroName(line.strReceiver))) m_dqMineView.push_back(nCode);
}

void CChatMsgManager::RenumberViews(int nList) {
    // The evicted line was at position 0, so its code is the bare list base.
    const int nEvicted = nList * CODE_LIST;
    for (std::deque<int>* pView : {&m_dqAllView, &m_dqMineView, &m_dqTalkView, &m_dqSystemView}) {
        // Removal has to come before the shift. For list 6, 60000 is dropped and 60001 then
        // becomes 60000; shifting first would turn 60000 into 59999, a code of list 5.
        pView->erase(std::remove(pView->begin(), pView->end(), nEvicted), pView->end());
        for (int& nCode : *pView)
            if (nCode / CODE_LIST == nList) --nCode;
    }
}

// nCapacity must not exceed RECENT_LINES, the size of the arrays. With three notices at positions
// 0, 1, 2 and a fourth arriving, the first pair is dropped, the others become 0 and 1, and the new
// one is added at 2.
void CChatMsgManager::PushRecentIndex(CRecentTable& table, int nCapacity, int nList, int nPos, BOOL bDecrement) {
    if (table.nCount >= nCapacity) {
        for (int i = 1; i < table.nCount; ++i) {
            table.anList[i - 1] = table.anList[i];
            table.anPos[i - 1] = table.anPos[i];
        }
        table.nCount = nCapacity - 1;
    }
    // Done before the new pair is added, as nPos is already correct. A position may fall below 0
    // when a list shorter than the table evicts its line; GetRecentLine answers null for such a
    // pair.
    if (bDecrement)
        for (int i = 0; i < table.nCount; ++i)
            if (table.anList[i] == nList) --table.anPos[i];
    table.anList[table.nCount] = nList;
    table.anPos[table.nCount] = nPos;
    ++table.nCount;
}

CChatLine* CChatMsgManager::GetRecentLine(const CRecentTable& table, int nIndex) const {
    if (nIndex < 0 || nIndex >= table.nCount) return nullptr;
    const std::deque<CChatLine*>& list = GetLineList(table.anList[nIndex]);
    const int nPos = table.anPos[nIndex];
    return nPos >= 0 && nPos < static_cast<int>(list.size()) ? list[static_cast<size_t>(nPos)] : nullptr;
}

// Null means that the tab shows one list directly. Tab 2005 shows the system view, not the notice
// list.
const std::deque<int>* CChatMsgManager::ViewOfTab(short sTab) const {
    switch (sTab) {
    case 2001:
    case 2003:
    case 2004:
    case 2009: return nullptr;
    case 2005: return &m_dqSystemView;
    case 2007: return &m_dqTalkView;
    case 2015: return &m_dqMineView;
    default: return &m_dqAllView;
    }
}

int CChatMsgManager::GetChannelLineCount() const {
    switch (m_sCurrentTab) {
    case 2000: return static_cast<int>(m_dqAllView.size());
    case 2015: return static_cast<int>(m_dqMineView.size());
    case 2007: return static_cast<int>(m_dqTalkView.size());
    case 2005: return static_cast<int>(m_dqSystemView.size());
    default: return static_cast<int>(GetLineList(m_sCurrentTab - 2001).size());
    }
}

CChatLine* CChatMsgManager::GetVisibleLine(int nRow) const {
    const std::deque<int>* pView = ViewOfTab(m_sCurrentTab);
    if (!pView) {
        const std::deque<CChatLine*>& list = GetLineList(m_sCurrentTab - 2001);
        const int nPos = static_cast<int>(list.size()) - 1 - m_nScrollOffset - nRow;
        return nPos >= 0 && nPos < static_cast<int>(list.size()) ? list[static_cast<size_t>(nPos)] : nullptr;
    }
    // Counts back from the newest entry: with 30 codes and a scroll offset of 5, row 0 is entry 24
    // and row 24 is entry 0. Rows beyond that give null.
    const int nPos = static_cast<int>(pView->size()) - 1 - m_nScrollOffset - nRow;
    if (nPos < 0 || nPos >= static_cast<int>(pView->size())) return nullptr;
    const int nCode = (*pView)[static_cast<size_t>(nPos)];
    const std::deque<CChatLine*>& list = GetLineList(nCode / CODE_LIST);
    const int nLinePos = nCode % CODE_LIST;
    return nLinePos >= 0 && nLinePos < static_cast<int>(list.size()) ? list[static_cast<size_t>(nLinePos)] : nullptr;
}

void CChatMsgManager::ClearLines(int nAll) {
    for (int i = 0; i < LIST_AMOUNT; ++i) {
        // The kept notices stay at the same positions, which is why their recent table is also
        // emptied only with nAll.
        if (i == kNoticeList && !nAll) continue;
        for (CChatLine* pLine : m_dqList[i]) DeleteLine(pLine);
        m_dqList[i].clear();
    }
    for (CChatLine* pLine : m_dqBulletin) DeleteLine(pLine);
    m_dqBulletin.clear();
    // The codes point into the lists just emptied, so the views have to go with them.
    m_dqAllView.clear();
    m_dqMineView.clear();
    m_dqTalkView.clear();
    m_dqSystemView.clear();
    m_nScrollOffset = 0;
    m_recentLines.nCount = 0;
    m_recentBroadcasts.nCount = 0;
    if (nAll) m_recentNotices.nCount = 0;
    ClearNewsLine(0);
}

void CChatMsgManager::ClearNewsLine(int nKeep) {
    if (nKeep) return;
    DeleteLine(m_pNewsLine);
    // Clearing the pointer keeps the next news line or the destructor from deleting the same line
    // twice.
    m_pNewsLine = nullptr;
}

void CChatMsgManager::SetChannelShow(short sChannel, int nShow) {
    switch (sChannel) {
    case 2002: m_nShowAction = nShow; break;
    case 2003:
    case 2023: m_nShowTeam = nShow; break;
    case 2004: m_nShowSyndicate = nShow; break;
    case 2006: m_nShow2006 = nShow; break;
    case 2007: m_nShowTalk = nShow; break;
    case 2009: m_nShowFriend = nShow; break;
    case 2014: m_nShowService = nShow; break;
    default: break;
    }
}

int CChatMsgManager::GetChannelShow(short sChannel) const {
    switch (sChannel) {
    case 2000:
    case 2007: return m_nShowTalk;
    case 2001: return m_nShowPrivate;
    case 2002: return m_nShowAction;
    case 2003:
    case 2023: return m_nShowTeam;
    case 2004: return m_nShowSyndicate;
    case 2006: return m_nShow2006;
    case 2009: return m_nShowFriend;
    case 2014: return m_nShowService;
    default: return 1;
    }
}

int CChatMsgManager::IsPrivateShown(const char* pszSender) const {
    // A null sender cannot be a friend, so it passes only while the switch is on.
    return m_nShowPrivate || (pszSender && g_objHero.GetFriendByName(pszSender, 0));
}

void CChatMsgManager::LoadChannelColors() {
    if (m_bColorsRead) return;
    // Set before the set-up is fetched, so loading is tried once. The colour of 2006 has no set-up
    // value and stays 0 until SetChannelColor gives one.
    m_bColorsRead = TRUE;
    CGameSetUp* pSetUp = GetGameSetUp();
    if (!pSetUp) return;
    m_dwColorTalk = pSetUp->GetChannelColor("ChannelTalk");
    m_dwColorSyndicate = pSetUp->GetChannelColor("ChannelSyndicate");
    m_dwColorFriend = pSetUp->GetChannelColor("ChannelFriend");
    m_dwColorTeam = pSetUp->GetChannelColor("ChannelTeam");
    m_dwColorPrivate = pSetUp->GetChannelColor("ChannelPrivate");
    m_dwColorAction = pSetUp->GetChannelColor("ChannelAction");
    m_dwColorService = pSetUp->GetChannelColor("ChannelServe");
}

void CChatMsgManager::GetChannelColor(short sChannel, unsigned int* pOut) {
    if (!pOut) return;
    LoadChannelColors();
    switch (sChannel) {
    case 2000:
    case 2014: *pOut = m_dwColorService; break;
    case 2001: *pOut = m_dwColorPrivate; break;
    case 2002: *pOut = m_dwColorAction; break;
    case 2003:
    case 2023:
    case 2024:
    case 2025: *pOut = m_dwColorTeam; break;
    case 2004: *pOut = m_dwColorSyndicate; break;
    case 2006: *pOut = m_dwColor2006; break;
    case 2007:
    case 2013:
    case 2207: *pOut = m_dwColorTalk; break;
    case 2009: *pOut = m_dwColorFriend; break;
    default: break;
    }
}

void CChatMsgManager::SetChannelColor(short sChannel, unsigned int dwColor) {
    // Loads first, because a later first load would overwrite the colour set here.
    LoadChannelColors();
    switch (sChannel) {
    case 2000:
    case 2007:
    case 2013: m_dwColorTalk = dwColor; break;
    case 2001: m_dwColorPrivate = dwColor; break;
    case 2002: m_dwColorAction = dwColor; break;
    case 2003:
    case 2023: m_dwColorTeam = dwColor; break;
    case 2004: m_dwColorSyndicate = dwColor; break;
    case 2006: m_dwColor2006 = dwColor; break;
    case 2009: m_dwColorFriend = dwColor; break;
    case 2014: m_dwColorService = dwColor; break;
    default: break;
    }
}

void CChatMsgManager::QueueMsgById(DWORD idText, DWORD dwChannel, DWORD dwColor) {
    std::lock_guard<std::mutex> lock(m_mutexQueued);
    m_vecQueuedMsg.push_back({idText, dwChannel, dwColor});
}

void CChatMsgManager::AddQueuedMsgs() {
    std::vector<QueuedMsg> vecMsg;
    {
        std::lock_guard<std::mutex> lock(m_mutexQueued);
        // Swapping under the lock and adding after it keeps other threads from waiting while lines
        // are built, and lets a call made from AddMsg queue another line without locking the mutex
        // twice. Lines queued meanwhile wait for the next call.
        vecMsg.swap(m_vecQueuedMsg);
    }
    for (const QueuedMsg& msg : vecMsg) AddMsgById(msg.idText, msg.dwChannel, msg.dwColor, 0, 0, 0);
}

int CChatMsgManager::AddMsgById(int idText, int nChannel, unsigned int dwColor, short sFlags, int nExtra,
                                char cSpecial) {
    // Id 0 means no text and is refused before any lookup.
    if (idText == 0)
        return 0;
    return AddMsg(GameText(static_cast<DWORD>(idText)), nChannel, dwColor, sFlags, nExtra, cSpecial);
}

int CChatMsgManager::AddMsgFormat(int nChannel, const char* pszFormat, std::initializer_list<GameTextArg> args) {
    if (!pszFormat) return 0;
    char szText[1024];
    if (!FormatGameText(szText, sizeof szText, pszFormat, args)) return 0;
    return AddMsg(szText, nChannel, 0xff0000, 0, 0, 0);
}

// As a global it is built before main, in no fixed order against globals of other source files.
// The constructor therefore only sets defaults, and the colours wait for first use.
CChatMsgManager g_objChatMsgManager;

CChatMsgManager& GetChatMsgManager() { return g_objChatMsgManager; }

void CChatMsgManager::SetChannelData(DWORD dwChannel, int nValue) {
    switch (dwChannel) {
    case 2002: case 2003: case 2004: case 2006: case 2007: case 2009: case 2014: case 2023:
        m_mapChannelSetting[dwChannel] = nValue;
        break;
    default: break;
    }
}

int CChatMsgManager::GetChannelSetting(DWORD dwChannel) const {
    auto it = m_mapChannelSetting.find(dwChannel);
    // A channel never set counts as on, while a stored 0 is returned as 0.
    return it == m_mapChannelSetting.end() ? 1 : it->second;
}

void CChatMsgManager::AddIgnoreName(const char* pszName, int nValue) {
    constexpr DWORD kTextAlreadyIgnored = 20001;
    if (!pszName || !pszName[0]) return;
    for (const CIgnoreName& entry : m_vecIgnore) {
        // The comparison is exact, including letter case. A listed name keeps its old value, so
        // adding it again does not turn a temporary entry into a lasting one.
        if (entry.strName != pszName) continue;
        AddMsgById(kTextAlreadyIgnored, 2005, 0xff0000);
        return;
    }
    m_vecIgnore.push_back(CIgnoreName{pszName, nValue});
    if (m_vecIgnore.size() > MAX_IGNORE_NAMES) m_vecIgnore.erase(m_vecIgnore.begin());
}

void CChatMsgManager::RemoveIgnoreName(int nIndex) {
    if (nIndex >= 0 && nIndex < GetIgnoreAmount()) m_vecIgnore.erase(m_vecIgnore.begin() + nIndex);
}

void CChatMsgManager::RemoveTemporaryIgnoreNames() {
    // Keeps the order of the remaining names, so the front is still the oldest; indexes taken
    // earlier may no longer fit.
    m_vecIgnore.erase(std::remove_if(m_vecIgnore.begin(), m_vecIgnore.end(),
                                     [](const CIgnoreName& e) { return e.nValue != 0; }),
                      m_vecIgnore.end());
}

// The pointer belongs to the entry and must not be kept across a change of the list.
const char* CChatMsgManager::GetIgnoreName(int nIndex) const {
    return nIndex >= 0 && nIndex < GetIgnoreAmount() ? m_vecIgnore[static_cast<size_t>(nIndex)].strName.c_str()
                                                     : nullptr;
}

int CChatMsgManager::IsIgnored(const char* pszName) const {
    if (!pszName) return 1;
    for (const CIgnoreName& entry : m_vecIgnore)
        if (entry.strName == pszName) return 1;
    return 0;
}

const char* CChatMsgManager::FormatPipeText(const char* pszText) {
    static char s_szText[256];
    if (!pszText) return nullptr;
    s_szText[0] = 0;
    // Split at '|' outside GBK characters (a trail byte may be 0x7C), at
    // most three times; the last part is the rest.
    std::vector<std::string> parts(1);
    for (const char* p = pszText; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        std::string& part = parts.back();
        if (c >= 0x81 && c <= 0xFE && p[1]) {
            // A pair that would pass 255 bytes is dropped whole, never halved, and its trail byte
            // is skipped either way so that it is not read as a separator.
            if (part.size() + 2 <= 255) part.append(p, 2);
            ++p;
        } else if (*p == '|' && parts.size() < 4) {
            // Growing the vector may move the parts, so the reference taken above must not be used
            // after this.
            parts.emplace_back();
        } else if (part.size() < 255) {
            part += *p;
        }
    }
    // Missing parts become empty, so all four can be read below. "3|a|b|c|d" splits into "3", "a",
    // "b" and "c|d"; the 3 selects text 143516 with "b", "c|d", "a" and "3". An empty or
    // non-numeric first part reads as 0 and selects the other text.
    parts.resize(4);
    if (std::atoi(parts[0].c_str()) != 0)
        FormatGameText(s_szText, sizeof s_szText, GameText(143516),
                       {parts[2].c_str(), parts[3].c_str(), parts[1].c_str(), parts[0].c_str()});
    else
        FormatGameText(s_szText, sizeof s_szText, GameText(143510), {parts[3].c_str(), parts[2].c_str(), parts[1].c_str()});
    return s_szText;
}

