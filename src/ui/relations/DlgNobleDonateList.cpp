/*
 * Shows the nobility ranking page by page and lets a hero of sufficient level donate from the same
 * window. The page buttons only send a query; the page number moves when FillList is called for a
 * page that has records, and Show derives the page text and the Prev button from it. Open shows
 * the window and then calls RefreshHint, which resets the donation area through RefreshArea and
 * writes the hero's own line. The show message clears the rows, so FillList has to run after it.
 * Donating, rank clicks and the hint text are left to m_area.
 */
#include "ui/relations/DlgNobleDonateList.h"

#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Messages.h"
#include "social/NobilityManager.h"
#include "ui/relations/RelationCardFields.h"

namespace {

CNobilityManager& Nobility() { return *GetNobilityManager(); }

// The pages of the ranking, at least one.
int PageCount() {
    // The total is used as a number of pages, not of donors. Zero becomes 1, so an empty ranking
    // reads 1/1 and not 1/0.
    const int nPages = static_cast<int>(Nobility().GetRankTotal());
    return nPages > 0 ? nPages : 1;
}

// The total comes as two 32-bit halves, the low one first. Widening to UI64 has to come before the
// shift, because shifting a 32-bit value by 32 is undefined. Halves of 5 and 1 give 4294967296 + 5
// = 4294967301.
I64 RecordTotal(const CNobilityManager::CRankRecord& record) {
    return static_cast<I64>(static_cast<UI64>(record.dwValue[1]) << 32 | record.dwValue[0]);
}

}  // namespace

const int CDlgNobleDonateList::s_aPicture[ROWS] = {3050, 3063, 3064, 3065, 3055, 3056, 3057, 3058, 3059, 3060};
// The third button is 2508 and not 1144 as in the donation window, because 1144 is IDC_CHAT_EFFECT
// in this dialog.
const int CDlgNobleDonateList::s_aRankButton[noble::RANKS] = {3049, 1143, 2508, 1145, 1146, 1147};

// m_area is given the pointer array, so m_apRank has to stay declared before it.
CDlgNobleDonateList::CDlgNobleDonateList()
    : CKvDialog(IDD),
      m_apRank{&m_chkRank[0], &m_chkRank[1], &m_chkRank[2], &m_chkRank[3], &m_chkRank[4], &m_chkRank[5]},
      m_area(m_edtAmount, m_apRank, m_staHint) {}

void CDlgNobleDonateList::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtAmount.PreSetParam(0, 0, 0xffffff);
}

void CDlgNobleDonateList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        // The row texts have consecutive ids, the last being 1457 + 9 = 1466. The picture ids have
        // gaps and need their table.
        DDX_Control(pDX, IDC_ROW + i, m_staRow[i]);
        DDX_Control(pDX, s_aPicture[i], m_imgRow[i]);
    }
    const struct {
        int nId;
        CJxCtrl* pCtrl;
    } kBound[] = {
        {IDC_OWN, &m_staOwn},       {IDC_OWN_PICTURE, &m_imgOwn}, {IDC_PAGE, &m_staPage},
        {IDC_PREV, &m_btnPrev},     {IDC_NEXT, &m_btnNext},       {IDC_CLOSE, &m_btnClose},
        {IDC_CLOSE2, &m_btnClose2}, {IDC_CLOSE3, &m_btnClose3},   {IDC_HELP, &m_btnHelp},
        {IDC_NOTE, &m_staNote},     {IDC_HINT, &m_staHint},       {IDC_AMOUNT, &m_edtAmount},
        {IDC_DONATE, &m_btnDonate}, {IDC_CHAT_EFFECT, &m_btnChatEffect},
    };
    for (const auto& b : kBound) DDX_Control(pDX, b.nId, *b.pCtrl);
    for (int i = 0; i < noble::RANKS; ++i) DDX_Control(pDX, s_aRankButton[i], m_chkRank[i]);
}

void CDlgNobleDonateList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgNobleDonateList::OnPrevPage);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgNobleDonateList::OnNextPage);
    for (int nId : {IDC_CLOSE, IDC_CLOSE2, IDC_CLOSE3}) PushMsgMap(WM_COMMAND, nId, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_DONATE, [this] { m_area.Donate(1); });
    PushMsgMap(WM_COMMAND, IDC_CHAT_EFFECT, [this] { m_area.CollectChatEffect(TRUE); });
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | IDC_AMOUNT, [this] { m_area.OnAmountChanged(); });
    for (int i = 0; i < noble::RANKS; ++i)
        PushMsgMap(WM_COMMAND, s_aRankButton[i], [this, i] {
            if (m_area.OnRankButton(i)) RefreshHint();
        });
}

BOOL CDlgNobleDonateList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROWS; ++i) {
        AddTextCtrl(*this, m_staRow[i]);
        AddCtrl(&m_imgRow[i], TRUE);
    }
    for (CKvStatic* pSta : {&m_staOwn, &m_staPage, &m_staNote, &m_staHint}) AddTextCtrl(*this, *pSta);
    for (CJxCtrl* pCtrl :
         std::initializer_list<CJxCtrl*>{&m_imgOwn, &m_btnPrev, &m_btnNext, &m_btnClose, &m_btnClose2, &m_btnClose3,
                                         &m_btnHelp, &m_btnDonate, &m_btnChatEffect, &m_edtAmount})
        AddCtrl(pCtrl, TRUE);
    for (CKvCheck& button : m_chkRank) AddCtrl(&button, TRUE);
    m_btnPrev.SetTipShow(GameText(127218));
    m_btnNext.SetTipShow(GameText(127219));
    m_staNote.SetWindowTextA(GameText(190007));
    // The game text is read as hex digits, so FF8000 would give 0xFF8000. strtoul returns 0 for a
    // text without such digits, and white is used then; a text of 0 ends up white too.
    const DWORD dwOwnColor = std::strtoul(GameText(161006), nullptr, 16);
    m_staOwn.SetFontColor(dwOwnColor != 0 ? dwOwnColor : 0xffffff);
    m_edtAmount.SetLimitText(13);
    if (CanDonate())
        m_area.SetupRankButtons();
    else
        m_area.ShowRankButtons(FALSE);
    m_nPage = 0;
    // RefreshArea places the window by this rectangle, so it is taken once here, before that
    // method can move anything.
    GetWindowRect(&m_rcWindow);
    m_btnClose2.ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CDlgNobleDonateList::CanDonate() const { return g_objHero.GetLevel() >= MIN_DONOR_LEVEL; }

BOOL CDlgNobleDonateList::IsEditFocused() { return IsWindowVisible() && m_edtAmount.IsFocus(); }

LRESULT CDlgNobleDonateList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) ClearRows();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgNobleDonateList::ClearRows() {
    for (int i = 0; i < ROWS; ++i) {
        m_staRow[i].SetWindowTextA("");
        m_staRow[i].SetFontColor(ROW_COLOR);
        m_imgRow[i].SetIcon("", 0, 0, 0, 0);
    }
}

// The rows are cleared before the check, so an empty page leaves a blank list while m_nPage keeps
// its old value. A null record, or one whose rank is not found, leaves its own row blank, and the
// records after it still go to their own rows.
void CDlgNobleDonateList::FillList(int nPage) {
    ClearRows();
    CNobilityManager& mgr = Nobility();
    if (mgr.GetRankAmount() == 0) return;
    m_nPage = nPage;
    for (int i = 0; i < ROWS && i < mgr.GetRankAmount(); ++i) {
        const CNobilityManager::CRankRecord* pRecord = mgr.GetRankRecord(i);
        const platform::data::CNobilityInfo* pRank = pRecord ? FindNobilityRecord(pRecord->usValue) : nullptr;
        if (!pRank) continue;
        char szLine[128];
        FormatGameText(szLine, sizeof szLine, "%-22d%-16s%16s",
                       {pRecord->nPosition, pRecord->szName, noble::Thousands(RecordTotal(*pRecord)).c_str()});
        m_staRow[i].SetWindowTextA(szLine);
        if (std::strcmp(pRecord->szName, g_objHero.GetName()) == 0) m_staRow[i].SetFontColor(0xFF0000);
        m_imgRow[i].SetIcon(pRank->strInsignia.c_str(), 0, 0, 0, 0);
    }
}

BOOL CDlgNobleDonateList::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!IsWindowVisible()) return bShown;
    for (CKvStatic& row : m_staRow) row.ShowWindow(SW_SHOW);
    // Next is shown on the last page as well, because OnNextPage returns to the first page from
    // there.
    m_btnNext.ShowWindow(SW_SHOW);
    m_btnHelp.ShowWindow(SW_SHOW);
    char szPage[32];
    // Pages count from 0 inside and from 1 on screen: m_nPage 0 of three pages reads 1/3.
    FormatGameText(szPage, sizeof szPage, "%d/%d", {m_nPage + 1, PageCount()});
    m_staPage.SetWindowTextA(szPage);
    m_btnPrev.ShowWindow(m_nPage > 0 ? SW_SHOW : SW_HIDE);
    if (m_staNote.IsMouseIntersect()) {
        RECT rc{0, 0, 0, 0};
        m_staNote.GetWindowRect(&rc);
        ShowNormalMsgBox(GameText(161019), rc.left, rc.top, 20, 0xffffff, 0);
    }
    return bShown;
}

void CDlgNobleDonateList::OnPrevPage() {
    if (m_nPage > 0) Nobility().QueryRankList(static_cast<DWORD>(m_nPage - 1));
}

// With three pages, page 0 asks for 1, page 1 for 2, and page 2 for 0 again. With a single page no
// query is sent. m_nPage is not touched here, so a second click before FillList runs asks for the
// same page.
void CDlgNobleDonateList::OnNextPage() {
    if (m_nPage + 1 < PageCount())
        Nobility().QueryRankList(static_cast<DWORD>(m_nPage + 1));
    else if (m_nPage > 0)
        Nobility().QueryRankList(0);
}

void CDlgNobleDonateList::RefreshArea() {
    m_edtAmount.SetWindowTextA("0");
    m_staHint.SetWindowTextA("");
    m_staOwn.SetWindowTextA("");
    m_area.ForgetDonation();
    const BOOL bDonor = CanDonate();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_edtAmount, &m_btnDonate, &m_btnChatEffect})
        pCtrl->ShowWindow(bDonor ? SW_SHOW : SW_HIDE);
    m_area.ShowRankButtons(bDonor);
    // The 20 is added to the rectangle saved at start and not to the present position, so repeated
    // calls do not push the window further down.
    if (!bDonor)
        MoveWindow(m_rcWindow.left, m_rcWindow.top + 20, m_rcWindow.right - m_rcWindow.left,
                   m_rcWindow.bottom - m_rcWindow.top);
}

// RefreshArea empties the own line first, so the line stays blank when there is no nobility info.
// Place 0 shows game text 161018 in place of a number. A rank of 0 or less, or one without a
// record, takes its picture from game text 161044. The hint comes last because RefreshArea clears
// it, and only a hero who can donate gets one.
void CDlgNobleDonateList::RefreshHint() {
    RefreshArea();
    const CNobilityManager::CNobilityInfo* pInfo = Nobility().GetNobilityInfo();
    if (!pInfo) return;
    char szPlace[16];
    FormatGameText(szPlace, sizeof szPlace, "%d", {pInfo->nPosition});
    char szLine[128];
    FormatGameText(szLine, sizeof szLine, "%-22s%-16s%16s",
                   {pInfo->nPosition != 0 ? szPlace : GameText(161018), g_objHero.GetName(),
                    noble::Thousands(static_cast<I64>(pInfo->u64Donation)).c_str()});
    m_staOwn.SetWindowTextA(szLine);
    const platform::data::CNobilityInfo* pRank = pInfo->nRank > 0 ? FindNobilityRecord(pInfo->nRank) : nullptr;
    m_imgOwn.SetIcon(pRank ? pRank->strInsignia.c_str() : GameText(161044), 0, 0, 0, 0);
    if (CanDonate()) m_area.WriteHint();
}

void CDlgNobleDonateList::Open() {
    ShowWindow(SW_SHOW);
    RefreshHint();
}
