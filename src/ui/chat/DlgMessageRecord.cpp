/*
 * Shows stored chat records page by page, by channel, by person or as system messages. Each choice
 * sets the category, channel or person and the page number, then calls LoadPage, which asks the
 * store for the records. FillPage turns them into wrapped lines and, in the normal category, into
 * clickable name areas. Show draws those lines from m_nFirstLine on, which the slider moves, and a
 * click on a name switches to that person's records. The selection must be set before LoadPage
 * runs, since the query, the text format and the choice of pane depend on it.
 */
#include "ui/chat/DlgMessageRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "base/GameTextFormat.h"
#include "chat/ChatText.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "ui/system/ConfirmRequests.h"
#include "views/ChatLinkMgr.h"

namespace {

constexpr DWORD kRecordTextNormal = 240030;
constexpr DWORD kRecordTextSystem = 240031;
constexpr DWORD kRecordTextTime = 240032;
constexpr DWORD kRecordTextFontSize = 240033;
constexpr DWORD kRecordTextColours[3] = {240034, 240035, 240038};  // text, name, underline
constexpr DWORD kRecordTextSystemName = 100020;
constexpr DWORD kRecordTextHiddenName = 100026;
constexpr DWORD kRecordTextConfirmDelete = 3400154;
// The channel filter of each page button; -1: the button only selects itself.
constexpr int kRecordPageChannel[CDlgMessageRecord::CHANNEL_PAGES] = {0, 1, 2007, 2001, 2004, 2006, 2009, 2003, -1,
                                                                      2017, 2110};

struct RecordChannelRow {
    int nChannel;
    DWORD idText;
};
// Searched from the top by RecordChannelName. Channels 2000 and 2007 share text 100012 and so show
// the same name; a channel without a row, such as 2017, gets the general text 100006.
constexpr RecordChannelRow kRecordChannelNames[] = {
    {2000, 100012}, {2007, 100012}, {2001, 100008}, {2002, 100007}, {2003, 100009}, {2004, 100010}, {2006, 100011},
    {2008, 100013}, {2009, 100014}, {2010, 100005}, {2011, 100015}, {2013, 100016}, {2014, 100157}, {2110, 100119}};
constexpr DWORD kRecordTextOtherChannel = 100006;

const char* RecordChannelName(int nChannel) {
    for (const RecordChannelRow& row : kRecordChannelNames)
        if (row.nChannel == nChannel) return GameText(row.idText);
    return GameText(kRecordTextOtherChannel);
}

// The game text is read as a hexadecimal number, so "ff8000" gives 0xff8000; a text that does not
// start with one gives the default. The value carries no opacity, which Show adds as 0xff000000
// when drawing.
DWORD RecordColour(DWORD idText, DWORD dwDefault) {
    unsigned int dwColour = 0;
    return std::sscanf(GameText(idText), "%x", &dwColour) == 1 ? dwColour : dwDefault;
}

std::string RecordTime(int nTime) {
    const time_t t = static_cast<time_t>(nTime);
    struct tm local {};
    localtime_r(&t, &local);
    char szTime[64] = "";
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections: a tm_mon of 11 is
    // passed as 12. The time is in the local zone and leaves out the seconds.
    FormatGameText(szTime, sizeof szTime, GameText(kRecordTextTime),
                   {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min});
    return szTime;
}

bool IsSystemName(const std::string& strName) {
    // Two spellings stand for the system: the fixed word and the game text. Both are tested so
    // that neither becomes a clickable name or a row in the names list.
    return strName == "SYSTEM" || strName == GameText(kRecordTextSystemName);
}

}  // namespace

// Runs parallel to kRecordPageChannel: the same index means the same button. Index 2 is button
// 2026 with channel 2007, and index 8 is button 3268 with -1. An entry added or moved in one table
// needs the same change in the other.
const int CDlgMessageRecord::CHANNEL_BUTTON_IDS[CHANNEL_PAGES] = {1187, 3261, 2026, 1191, 3250, 3038,
                                                                   1189, 1190, 3268, 3269, 3270};

CDlgMessageRecord& GetDlgMessageRecord() {
    static CDlgMessageRecord* s_pDlg = new CDlgMessageRecord;  // lives until the process ends
    return *s_pDlg;
}

// --- set-up ---------------------------------------------------------------------------------

void CDlgMessageRecord::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_NORMAL, m_btnNormal);
    DDX_Control(pDX, IDC_SYSTEM, m_btnSystem);
    DDX_Control(pDX, IDC_PERSON, m_btnPerson);
    for (int i = 0; i < CHANNEL_PAGES; ++i) DDX_Control(pDX, CHANNEL_BUTTON_IDS[i], m_btnChannel[i]);
    DDX_Control(pDX, IDC_NAMES, m_lstNames);
    DDX_Control(pDX, IDC_NORMAL_PANE, m_edtNormalPane);
    DDX_Control(pDX, IDC_OTHER_PANE, m_edtOtherPane);
    DDX_Control(pDX, IDC_NORMAL_NEWER, m_btnNormalNewer);
    DDX_Control(pDX, IDC_NORMAL_OLDER, m_btnNormalOlder);
    DDX_Control(pDX, IDC_OTHER_NEWER, m_btnOtherNewer);
    DDX_Control(pDX, IDC_OTHER_OLDER, m_btnOtherOlder);
    DDX_Control(pDX, IDC_RECORDING, m_btnRecording);
    DDX_Control(pDX, IDC_DELETE, m_btnDelete);
    DDX_Control(pDX, IDC_DELETE_ALL, m_btnDeleteAll);
    DDX_Control(pDX, IDC_NORMAL_SLIDER, m_sldNormal);
    DDX_Control(pDX, IDC_OTHER_SLIDER, m_sldOther);
    DDX_Control(pDX, IDC_NAMES_SLIDER, m_sldNames);
}

void CDlgMessageRecord::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CJxSlider* pSlider : {&m_sldNormal, &m_sldOther, &m_sldNames}) {
        pSlider->PreSetParam(SLIDER_RANGE, 1);
        pSlider->SetSliderWidth(SLIDER_THUMB);
    }
    m_lstNames.PreSetParam(m_lstNames.GetListType(), nullptr, nullptr, 0, 0, &m_sldNames);
    // The two pane sliders report to this window, whose WindowProc turns their value into a first
    // line. The names slider is handed to the list above instead.
    m_sldNormal.SetOwner(this);
    m_sldOther.SetOwner(this);
}

void CDlgMessageRecord::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_NORMAL, [this] { SelectCategory(CATEGORY_NORMAL); });
    PushMsgMap(WM_COMMAND, IDC_SYSTEM, [this] { SelectCategory(CATEGORY_SYSTEM); });
    PushMsgMap(WM_COMMAND, IDC_PERSON, [this] { SelectCategory(CATEGORY_PERSON); });
    for (int i = 0; i < CHANNEL_PAGES; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(CHANNEL_BUTTON_IDS[i]), [this, i] { SelectChannelPage(i); });
    // Page 0 holds the newest records, so "newer" steps down and "older" steps up. Both button
    // pairs share Turn because only one pane is in use at a time.
    for (int nId : {IDC_NORMAL_NEWER, IDC_OTHER_NEWER})
        PushMsgMap(WM_COMMAND, static_cast<UINT>(nId), [this] { Turn(-1); });
    for (int nId : {IDC_NORMAL_OLDER, IDC_OTHER_OLDER})
        PushMsgMap(WM_COMMAND, static_cast<UINT>(nId), [this] { Turn(1); });
    // This only asks; the deletion itself is in DeleteToday.
    PushMsgMap(WM_COMMAND, IDC_DELETE, [] {
        ShowConfirmBoxEx(GameText(kRecordTextConfirmDelete), CONFIRM_DELETE_TODAY);
    });
    PushMsgMap(WM_COMMAND, IDC_DELETE_ALL, &CDlgMessageRecord::DeleteAll);
    PushMsgMap(WM_COMMAND, IDC_RECORDING, [this] {
        // A checked button sends FALSE to the store and an unchecked one TRUE.
        if (IChatRecordStore* pStore = GetChatRecordStore())
            pStore->SetRecording(m_btnRecording.GetCheckValue() ? FALSE : TRUE, 0);
    });
}

BOOL CDlgMessageRecord::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_edtNormalPane, &m_edtOtherPane, &m_lstNames, &m_btnClose, &m_btnHelp, &m_btnNormal, &m_btnSystem,
             &m_btnPerson, &m_btnNormalNewer, &m_btnNormalOlder, &m_btnOtherNewer, &m_btnOtherOlder,
             &m_btnRecording, &m_btnDelete, &m_btnDeleteAll, &m_sldNormal, &m_sldOther, &m_sldNames})
        AddCtrl(pCtrl);
    for (CKvButton& btn : m_btnChannel) {
        btn.SetAdjustStatus(TRUE);
        AddCtrl(&btn);
    }
    m_btnRecording.SetAdjustStatus(TRUE);
    // The panes are drawn by the window: their edits only give the place.
    for (CKvEdit* pPane : {&m_edtNormalPane, &m_edtOtherPane}) {
        pPane->EnableWindow(FALSE);
        pPane->SetWindowTextA("");
    }
    m_lstNames.SetParentCob(this);
    m_nFontSize = std::atoi(GameText(kRecordTextFontSize));
    // atoi gives 0 for a text that is not a number. The size has to stay above zero because
    // FillPage and LinesPerView divide by it.
    if (m_nFontSize <= 0) m_nFontSize = 14;
    m_dwTextColour = RecordColour(kRecordTextColours[0], 0xffffff);
    m_dwNameColour = RecordColour(kRecordTextColours[1], 0xffff00);
    m_dwLineColour = RecordColour(kRecordTextColours[2], 0xffff00);
    return TRUE;
}

// --- what a page holds ----------------------------------------------------------------------

std::string CDlgMessageRecord::FormatName(const std::string& strName) {
    // A player's name is bracketed, "Hero" becoming "[Hero]", while the system's stays bare.
    // FillPage searches the finished lines for this bracketed form and Show draws it again, so a
    // change here has to be made in both.
    if (IsSystemName(strName)) return GameText(kRecordTextSystemName);
    return "[" + strName + "]";
}

// The format follows the current category, not the record: a system line takes message and time,
// any other takes channel, sender, receiver, message and time, in that order.
std::string CDlgMessageRecord::RecordText(const ChatRecord& record) const {
    char szText[512] = "";
    const std::string strTime = RecordTime(record.nTime);
    if (m_nCategory == CATEGORY_SYSTEM) {
        FormatGameText(szText, sizeof szText, GameText(kRecordTextSystem), {record.strMsg.c_str(), strTime.c_str()});
    } else {
        const std::string strSender = FormatName(record.strSender);
        const std::string strReceiver = FormatName(record.strReceiver);
        FormatGameText(szText, sizeof szText, GameText(kRecordTextNormal),
                       {RecordChannelName(record.nChannel), strSender.c_str(), strReceiver.c_str(),
                        record.strMsg.c_str(), strTime.c_str()});
    }
    // Links in the line are shown by their names.
    return GetChatLinkMgr()->LinkTextToPlain(szText);
}

void CDlgMessageRecord::LoadPage() {
    // Both sliders return to the start because FillPage also sets the first line back to 0.
    m_sldNormal.SetSliderValue(0, FALSE);
    m_sldOther.SetSliderValue(0, FALSE);
    IChatRecordStore* pStore = GetChatRecordStore();
    const ChatRecordList* pRecords = nullptr;
    const int nAsked = PAGE_RECORDS + 1;  // the 21st tells that an older page exists
    // Page 2 starts at offset 40 and asks for 21 records; 20 are shown and the last one only
    // proves that page 3 has something.
    const int nOffset = m_nPage * PAGE_RECORDS;
    // Channels 0 and 1 are not sent to GetChannelPage: 0 asks for the normal page and 1 for the
    // hero's own records through the person query. Without a store pRecords stays null, and
    // FillPage then empties the view.
    if (pStore) {
        const std::string strHero = g_objHero.GetName();
        if (m_nCategory == CATEGORY_SYSTEM)
            pRecords = pStore->GetSystemPage(nAsked, nOffset);
        else if (m_nCategory == CATEGORY_PERSON)
            pRecords = pStore->GetPersonPage(m_strPerson, m_strPerson, nAsked, nOffset);
        else if (m_nChannel == 0)
            pRecords = pStore->GetNormalPage(nAsked, nOffset);
        else if (m_nChannel == 1)
            pRecords = pStore->GetPersonPage(strHero, strHero, nAsked, nOffset);
        else
            pRecords = pStore->GetChannelPage(m_nChannel, nAsked, nOffset);
    }
    FillPage(pRecords);
}

void CDlgMessageRecord::FillPage(const ChatRecordList* pRecords) {
    // Cleared before the null test below, so a failed query leaves an empty pane instead of the
    // previous page.
    m_vecTexts.clear();
    m_vecLines.clear();
    m_vecRegions.clear();
    m_nFirstLine = 0;
    const int nFound = pRecords ? static_cast<int>(pRecords->size()) : 0;
    const bool bNormal = m_nCategory == CATEGORY_NORMAL;
    (bNormal ? m_btnNormalNewer : m_btnOtherNewer).ShowWindow(m_nPage > 0 ? SW_SHOW : SW_HIDE);
    (bNormal ? m_btnNormalOlder : m_btnOtherOlder).ShowWindow(nFound > PAGE_RECORDS ? SW_SHOW : SW_HIDE);
    if (!pRecords) return;
    RECT rcPane{0, 0, 0, 0};
    ActivePane().GetWindowRect(&rcPane);
    // A pane 420 wide with font size 14 gives 30 for the line splitter. The lower bound of 1
    // covers a pane narrower than one character.
    const int nChars = std::max(1, static_cast<int>((rcPane.right - rcPane.left) / m_nFontSize));
    int nShown = 0;
    for (const ChatRecord& record : *pRecords) {
        // Stops after 20 records, so the extra one that made the "older" button appear is not
        // drawn.
        if (nShown++ >= PAGE_RECORDS) break;
        m_vecTexts.push_back(RecordText(record));
        std::vector<std::string> lines;
        SplitTextByWidth(m_vecTexts.back().c_str(), nChars, lines);
        for (const std::string& strLine : lines) {
            if (bNormal) {
                // The bracketed names answer clicks: their place in the pane.
                for (const std::string& strName : {record.strSender, record.strReceiver}) {
                    // The system's name is never bracketed, and neither an empty name nor the
                    // hidden-name text leads to a person whose records could be opened.
                    if (IsSystemName(strName) || strName.empty() || strName == GameText(kRecordTextHiddenName))
                        continue;
                    // The search covers one wrapped line at a time, so a name split over two lines
                    // gets no area and stays plain text.
                    const size_t nAt = strLine.find("[" + strName + "]");
                    if (nAt == std::string::npos) continue;
                    // The line is appended only after this loop, so the current size is the index
                    // it is about to get.
                    const int nLine = static_cast<int>(m_vecLines.size());
                    // Each byte counts as half the font size in width. With size 14, "[Hero]"
                    // found at byte 4 runs from 4 * 14 / 2 = 28 over 6 * 14 / 2 = 42 to 70. The
                    // area is measured from the top of the page, not of the view; Show and
                    // PreTranslateMessage allow for scrolling themselves.
                    const int nLeft = static_cast<int>(nAt) * m_nFontSize / 2;
                    const int nWidth = static_cast<int>(strName.size() + 2) * m_nFontSize / 2;
                    m_vecRegions.push_back({RECT{nLeft, nLine * m_nFontSize, nLeft + nWidth, (nLine + 1) * m_nFontSize},
                                            strName});
                }
            }
            m_vecLines.push_back(strLine);
        }
    }
}

void CDlgMessageRecord::FillNames() {
    std::list<std::string> names;
    if (IChatRecordStore* pStore = GetChatRecordStore()) pStore->GetNameLists(names);
    // unique drops only neighbouring duplicates, so the sort has to come first: "b, a, b" becomes
    // "a, b, b" and then "a, b".
    names.sort();
    names.unique();
    const std::string strHero = g_objHero.GetName();
    m_vecNames.clear();
    for (const std::string& strName : names) {
        if (strName.empty() || IsSystemName(strName) || strName == GameText(kRecordTextHiddenName) || strName == strHero)
            continue;
        m_vecNames.push_back(strName);
    }
    // The rows are added in the order of m_vecNames, because OnPersonPicked uses the row number as
    // an index into it. Both must be refilled together.
    m_lstNames.ResetContent();
    for (const std::string& strName : m_vecNames) m_lstNames.AddString(strName.c_str());
}

// --- choosing what to show ------------------------------------------------------------------

void CDlgMessageRecord::SelectCategory(int nCategory) {
    // Set before anything is loaded, since LoadPage, RecordText and FillPage all read it.
    m_nCategory = nCategory;
    const bool bNormal = nCategory == CATEGORY_NORMAL;
    for (CKvButton& btn : m_btnChannel) btn.ShowWindow(bNormal ? SW_SHOW : SW_HIDE);
    m_edtNormalPane.ShowWindow(bNormal ? SW_SHOW : SW_HIDE);
    m_edtOtherPane.ShowWindow(bNormal ? SW_HIDE : SW_SHOW);
    m_sldNormal.ShowWindow(bNormal ? SW_SHOW : SW_HIDE);
    m_sldOther.ShowWindow(bNormal ? SW_HIDE : SW_SHOW);
    m_sldNames.ShowWindow(nCategory == CATEGORY_PERSON ? SW_SHOW : SW_HIDE);
    m_lstNames.ShowWindow(nCategory == CATEGORY_PERSON ? SW_SHOW : SW_HIDE);
    // FillPage updates only the button pair of the current category, so all four are hidden first;
    // otherwise the other pair would stay on view.
    for (CKvButton* pBtn : {&m_btnNormalNewer, &m_btnNormalOlder, &m_btnOtherNewer, &m_btnOtherOlder})
        pBtn->ShowWindow(SW_HIDE);
    // The normal category starts over at the first channel button, which also sets page 0 and
    // loads.
    if (bNormal) return SelectChannelPage(0);
    m_nPage = 0;
    if (nCategory == CATEGORY_PERSON) {
        FillNames();
        if (!m_strPerson.empty()) LoadPage();
        return;
    }
    LoadPage();
}

void CDlgMessageRecord::SelectChannelPage(int nIndex) {
    if (nIndex < 0 || nIndex >= CHANNEL_PAGES) return;
    for (int i = 0; i < CHANNEL_PAGES; ++i) m_btnChannel[i].SetChecked(i == nIndex ? 1 : 0);
    // By now the button is marked, but the channel, the page number and the records on view stay
    // as they were.
    if (kRecordPageChannel[nIndex] < 0) return;
    m_nChannel = kRecordPageChannel[nIndex];
    m_nPage = 0;
    LoadPage();
}

void CDlgMessageRecord::ShowPerson(const char* pszName) {
    // The name goes in first because SelectCategory already loads the person's page when the name
    // is not empty. For a null or empty name it loads nothing, and the LoadPage at the end is the
    // one that runs.
    m_strPerson = pszName ? pszName : "";
    SelectCategory(CATEGORY_PERSON);
    m_nPage = 0;
    LoadPage();
}

void CDlgMessageRecord::OnPersonPicked(int nIndex) {
    // Guards the lookup against a row number outside the names last filled in.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecNames.size())) return;
    m_strPerson = m_vecNames[static_cast<size_t>(nIndex)];
    m_nPage = 0;
    LoadPage();
}

void CDlgMessageRecord::Turn(int nStep) {
    // Only the lower end is checked: a step of -1 from page 0 does nothing. The upper end is kept
    // by FillPage, which hides the "older" button when no further record came back.
    if (m_nPage + nStep < 0) return;
    m_nPage += nStep;
    LoadPage();
}

// --- deleting -------------------------------------------------------------------------------

void CDlgMessageRecord::DeleteToday() {
    // An answer to the confirmation that arrives after the window was hidden deletes nothing.
    if (!IsWindowVisible()) return;
    const time_t now = static_cast<time_t>(platform::clock::Now());
    struct tm midnight {};
    localtime_r(&now, &midnight);
    // Turns the present moment into the start of the local day, so 15:42:10 becomes 00:00:00 of
    // the same date, and mktime converts that back to seconds for the store.
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    if (IChatRecordStore* pStore = GetChatRecordStore()) pStore->DeleteByTime(static_cast<int>(mktime(&midnight)));
    // The page on view may no longer exist after a deletion, so the view returns to the first one.
    m_nPage = 0;
    LoadPage();
}

void CDlgMessageRecord::DeleteAll() {
    if (IChatRecordStore* pStore = GetChatRecordStore()) {
        if (m_nCategory == CATEGORY_SYSTEM)
            pStore->DeleteRecords(TRUE, "", 0);
        else
            pStore->DeleteRecords(FALSE, g_objHero.GetName(), m_nChannel);
    }
    m_nPage = 0;
    LoadPage();
}

// --- the frame and the mouse ----------------------------------------------------------------

int CDlgMessageRecord::LinesPerView() {
    RECT rcPane{0, 0, 0, 0};
    ActivePane().GetWindowRect(&rcPane);
    // Counts whole lines only: a pane 150 high holds 10 lines of size 14. At least 1 is returned,
    // even for a pane lower than a line.
    return std::max(1, static_cast<int>((rcPane.bottom - rcPane.top) / m_nFontSize));
}

BOOL CDlgMessageRecord::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!IsWindowVisible()) return bShown;
    RECT rcPane{0, 0, 0, 0};
    ActivePane().GetWindowRect(&rcPane);
    const int nLinesPerView = LinesPerView();
    // Ends at the foot of the pane or at the last line, whichever comes first. It runs after the
    // base class, so the text lies over the controls.
    for (int i = 0; i < nLinesPerView && m_nFirstLine + i < static_cast<int>(m_vecLines.size()); ++i)
        CMyBitmap::ShowString(rcPane.left, rcPane.top + i * m_nFontSize, 0xff000000 | m_dwTextColour,
                              m_vecLines[static_cast<size_t>(m_nFirstLine + i)].c_str(), nullptr, m_nFontSize);
    // FillPage records name areas only in the normal category, so the others have nothing more to
    // draw.
    if (m_nCategory != CATEGORY_NORMAL) return bShown;
    for (const NameRegion& region : m_vecRegions) {
        // Moves the area from page to screen: with size 14 and two lines scrolled past, an area at
        // 42 is drawn 42 - 28 = 14 below the pane's top. Names not wholly inside the pane are left
        // out.
        const int y = rcPane.top + static_cast<int>(region.rc.top) - m_nFirstLine * m_nFontSize;
        if (y < rcPane.top || y + m_nFontSize > rcPane.bottom) continue;
        const std::string strShown = "[" + region.strName + "]";
        // Drawn over the same name in the plain line, so its position has to match the text
        // beneath; the underline runs along the area's lowest pixel row.
        CMyBitmap::ShowString(rcPane.left + region.rc.left, y, 0xff000000 | m_dwNameColour, strShown.c_str(), nullptr,
                              m_nFontSize);
        CMyBitmap::ShowLine(rcPane.left + region.rc.left, y + m_nFontSize - 1, rcPane.left + region.rc.right,
                            y + m_nFontSize - 1, 0xff000000 | m_dwLineColour);
    }
    return bShown;
}

LRESULT CDlgMessageRecord::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // Each opening reads the names anew and starts in the normal category, whatever was on
        // view before.
        FillNames();
        SelectCategory(CATEGORY_NORMAL);
    } else if (message == WM_VSCROLL && wParam >= GUI_SLIDER_DRAG && wParam <= GUI_SLIDER_SET) {
        // The active pane's bar: its value over the range is the share of
        // the page's lines scrolled past.
        // At the bar's end the page's last lines fill the pane, not nothing.
        const int nLines = static_cast<int>(m_vecLines.size());
        m_nFirstLine = std::min(ActiveSlider().GetSliderValue() * nLines / SLIDER_RANGE,
                                std::max(0, nLines - LinesPerView()));
        return 0;
    } else if (message == GUI_MSG_LIST_CHOSEN && static_cast<int>(lParam) != -1) {
        OnPersonPicked(static_cast<int>(lParam));
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgMessageRecord::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONUP && m_nCategory == CATEGORY_NORMAL && IsWindowVisible()) {
        POINT pt{0, 0};
        GetCursorPos(&pt);
        RECT rcPane{0, 0, 0, 0};
        m_edtNormalPane.GetWindowRect(&rcPane);
        // A click outside the pane is left to the base class, as is one inside it that meets no
        // name.
        if (!platform::gui::RectContains(rcPane, pt)) return CKvDialog::PreTranslateMessage(pMsg);
        // Adds the lines scrolled past to get the place on the page: a click 20 below the pane's
        // top with 3 lines of size 14 passed lies at 62, in the fifth line (56 to 70).
        const POINT rel{pt.x - rcPane.left, pt.y - rcPane.top + m_nFirstLine * m_nFontSize};
        for (const NameRegion& region : m_vecRegions) {
            if (!platform::gui::RectContains(region.rc, rel)) continue;
            // ShowPerson reloads the page, and FillPage then clears m_vecRegions, to which region
            // refers. Hence the copy, and the return straight after the call instead of another
            // turn of the loop.
            const std::string strName = region.strName;
            ShowPerson(strName.c_str());
            return TRUE;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}
