/*
 * Fills the list of titles the hero owns, shows the description of a clicked row and sends the
 * server the wish to wear that title or none. Refresh rebuilds the rows from the hero's title list
 * and stores each entry's index as the row's item data. A list message in WindowProc leads to
 * OnRowClicked, which turns that index back into an entry and keeps its type and level. The change
 * button reads the kept type later, so a row has to be clicked first. The up and down buttons move
 * the slider by a page.
 */
#include "ui/character/DlgTitle.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/gui/GuiMessages.h"
#include "views/TitleList.h"
#include "views/TitleManager.h"

namespace title_window {

constexpr DWORD kTextCurrentLabel = 170115, kTextOwnedLabel = 170116;
constexpr DWORD kCmdTitleChanged = 1027;
constexpr int kSliderWidth = 16;

// The worn title's text, empty while no title is shown.
const char* CurrentTitleText() {
    const CTitleList& list = g_objHero.m_objTitleList;
    return list.IsShown() ? list.GetShownText() : "";
}

}  // namespace title_window

namespace tw = title_window;

void CDlgTitle::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CAPTION, m_staCaption);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CURRENT_LABEL, m_staCurrentLabel);
    DDX_Control(pDX, IDC_CURRENT, m_staCurrent);
    DDX_Control(pDX, IDC_OWNED_LABEL, m_staOwnedLabel);
    DDX_Control(pDX, IDC_LIST, m_lstTitle);
    DDX_Control(pDX, IDC_SLIDER, m_sldTitle);
    DDX_Control(pDX, IDC_UP, m_btnUp);
    DDX_Control(pDX, IDC_DOWN, m_btnDown);
    DDX_Control(pDX, IDC_DESCRIPTION, m_staDescription);
    DDX_Control(pDX, IDC_CHANGE, m_btnChange);
    DDX_Control(pDX, IDC_HIDE, m_btnHide);
}

void CDlgTitle::PreSetParam() {
    CKvDialog::PreSetParam();
    // The slider runs from 0 (top) to 100 (bottom), the range the up and down buttons step in.
    m_sldTitle.PreSetParam(SLIDER_MAX, 1);
    // The list scrolls by its slider; the up and down buttons are the window's own.
    m_lstTitle.PreSetParam(1, nullptr, nullptr, 0, 1, &m_sldTitle);
}

void CDlgTitle::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CHANGE, &CDlgTitle::OnBtnChange);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HIDE, &CDlgTitle::OnBtnHide);
    PushMsgMap(WM_COMMAND, IDC_UP, &CDlgTitle::OnBtnUp);
    PushMsgMap(WM_COMMAND, IDC_DOWN, &CDlgTitle::OnBtnDown);
}

BOOL CDlgTitle::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // Type 0 means that no title has been clicked; OnBtnChange sends no title request while it is
    // 0.
    m_nSelType = 0;
    m_nSelLevel = 0;
    for (CKvStatic* pSta : {&m_staCaption, &m_staCurrentLabel, &m_staCurrent, &m_staOwnedLabel, &m_staDescription})
        AddCtrl(pSta, FALSE);
    for (CKvButton* pBtn : {&m_btnHelp, &m_btnClose, &m_btnUp, &m_btnDown, &m_btnChange, &m_btnHide}) AddCtrl(pBtn, TRUE);
    AddCtrl(&m_lstTitle, TRUE);
    AddCtrl(&m_sldTitle, TRUE);
    m_staCurrentLabel.SetWindowTextA(GameText(tw::kTextCurrentLabel));
    m_staCurrent.SetWindowTextA(tw::CurrentTitleText());
    m_staOwnedLabel.SetWindowTextA(GameText(tw::kTextOwnedLabel));
    m_staDescription.SetWindowTextA("");
    m_lstTitle.SetListLine(1);
    m_lstTitle.SetParentCob(this);
    // The link runs both ways: PreSetParam gave the list its slider, and here the slider gets the
    // list as its owner.
    m_sldTitle.SetOwner(&m_lstTitle);
    m_sldTitle.SetSliderWidth(tw::kSliderWidth);
    // The template's caption only names the slider.
    m_sldTitle.SetWindowTextA("");
    Refresh();
    return TRUE;
}

void CDlgTitle::Refresh() {
    // Old rows have to go first, since their item data are indices that fit only the entries they
    // were built from.
    m_lstTitle.ResetContent();
    m_staDescription.SetWindowTextA("");
    // The slider starts hidden and comes back with the first listed row, so an empty list shows
    // none.
    m_sldTitle.ShowWindow(SW_HIDE);
    const CTitleList& titles = g_objHero.m_objTitleList;
    const auto& entries = titles.GetEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        // A title of level 0 is owned but not listed.
        if (entries[i].dwKind == 0) continue;
        const int nRow = m_lstTitle.AddString(titles.GetTitleText(entries[i].idTitle, static_cast<int>(entries[i].dwKind)));
        // Skipped entries make row numbers and entry indices differ: with entries of level 0, 2
        // and 1, the two rows carry the indices 1 and 2.
        m_lstTitle.SetItemData(nRow, static_cast<DWORD>(i));
        if (!m_sldTitle.IsWindowVisible()) m_sldTitle.ShowWindow(SW_SHOW);
    }
    m_staCurrent.SetWindowTextA(tw::CurrentTitleText());
}

void CDlgTitle::OnRowClicked(int nRow) {
    const DWORD dwIndex = m_lstTitle.GetItemData(nRow);
    const auto& entries = g_objHero.m_objTitleList.GetEntries();
    // The entries may have changed since the rows were built, so the index is checked against the
    // list as it is now.
    if (dwIndex == static_cast<DWORD>(-1) || dwIndex >= entries.size()) return;
    const CTitleList::Entry& entry = entries[dwIndex];
    if (entry.dwKind == 0) return;
    const TitleRecord* pRecord =
        GetTitleManager()->GetTitleRecord(static_cast<int>(entry.idTitle), static_cast<int>(entry.dwKind));
    // Without a record the earlier choice and its description both stay, so the two still belong
    // together.
    if (!pRecord) return;
    m_staDescription.SetWindowTextA(pRecord->strIntro.c_str());
    m_nSelType = entry.idTitle;
    m_nSelLevel = entry.dwKind;
}

void CDlgTitle::OnBtnChange() {
    // The server code is looked up by the type alone; the kept level is not part of the request.
    if (m_nSelType != 0) SendShowTitle(static_cast<int>(GetServerTitleCode(m_nSelType)));
    PostCmd(tw::kCmdTitleChanged, 0);
}

void CDlgTitle::OnBtnHide() {
    SendShowTitle(0);
    // Hidden at once; the texts change with the next refresh.
    g_objHero.m_objTitleList.SetCurrentTitle(0, 0);
}

void CDlgTitle::Scroll(int nDirection) {
    int nValue = m_sldTitle.GetSliderValue();
    RECT rc{};
    m_lstTitle.GetWindowRect(&rc);
    const int nFontHeight = m_lstTitle.GetTextHeight();
    // A list lower than one line still shows a line a page.
    const int nLines = nFontHeight > 0 ? std::max((rc.bottom - rc.top) / nFontHeight, 1) : 1;
    const int nRows = m_lstTitle.GetCount();
    // Rounded up so that a partly filled last page counts: 25 rows at 10 lines a page make 3
    // pages, and a press then moves the slider by 100 / 3 = 33.
    const int nPages = (nRows + nLines - 1) / nLines;
    // An empty list has no pages; the test keeps the division from a zero divisor.
    if (nPages != 0) nValue += nDirection * (SLIDER_MAX / nPages);
    // With steps of 33, three presses down from 0 reach 99 and a fourth gives 132, which is held
    // at 100.
    nValue = std::min(std::max(nValue, 0), static_cast<int>(SLIDER_MAX));
    m_sldTitle.SetSliderValue(nValue, 1);
}

LRESULT CDlgTitle::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The chosen row comes in lParam; the message still goes on to the base class afterwards.
    if (message == GUI_MSG_LIST_CHOSEN) OnRowClicked(static_cast<int>(lParam));
    return CKvDialog::WindowProc(message, wParam, lParam);
}
