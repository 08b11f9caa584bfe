/*
 * Runs the nobility donation window: it binds the controls, writes the six rank lines once at
 * start and routes clicks to m_area, the donation area type that the ranking window uses as well.
 * The amount field, the rank buttons and the hint belong to this dialog and are handed to m_area
 * in the constructor. A rank click that m_area accepts leads to RefreshHint, which has m_area
 * write the hint again. The close buttons and OnRanking only hide the window; the hide message
 * then makes WindowProc post command 606.
 */
#include "ui/relations/DlgNobleDonate.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Messages.h"
#include "social/NobilityManager.h"
#include "ui/relations/RelationCardFields.h"

namespace {

// The places of each rank (-1: as many as donate enough) and the column value.
struct RankRow {
    int nPlaces;
    DWORD idName;
    int nColumn;
};
constexpr RankRow kRankRows[noble::RANKS] = {{3, 161007, 6},  {12, 161008, 5}, {35, 161009, 4},
                                             {-1, 161010, 3}, {-1, 161011, 2}, {-1, 161012, 1}};

}  // namespace

const int CDlgNobleDonate::s_aRankButton[noble::RANKS] = {3049, 1143, 1144, 1145, 1146, 1147};
const int CDlgNobleDonate::s_aRankLine[noble::RANKS] = {3050, 3056, 3057, 3058, 3059, 3060};

// Members are initialised in the order of their declaration, so m_apRank has to stay declared
// before m_area: the pointers must be in place when m_area receives the array.
CDlgNobleDonate::CDlgNobleDonate()
    : CKvDialog(IDD),
      m_apRank{&m_chkRank[0], &m_chkRank[1], &m_chkRank[2], &m_chkRank[3], &m_chkRank[4], &m_chkRank[5]},
      m_area(m_edtAmount, m_apRank, m_staHint) {}

void CDlgNobleDonate::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtAmount.PreSetParam(0, 0, 0xffffff);
}

void CDlgNobleDonate::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    const struct {
        int nId;
        CJxCtrl* pCtrl;
    } kBound[] = {
        {IDC_AMOUNT, &m_edtAmount},   {IDC_DONATE, &m_btnDonate}, {IDC_RANKING, &m_btnRanking},
        {IDC_CLOSE, &m_btnClose},     {IDC_CLOSE2, &m_btnClose2}, {IDC_HELP, &m_btnHelp},
        {IDC_CHAT_EFFECT, &m_btnChatEffect}, {IDC_HINT, &m_staHint}, {IDC_TIP, &m_staTip},
    };
    for (const auto& b : kBound) DDX_Control(pDX, b.nId, *b.pCtrl);
    for (int i = 0; i < noble::RANKS; ++i) {
        DDX_Control(pDX, s_aRankButton[i], m_chkRank[i]);
        DDX_Control(pDX, s_aRankLine[i], m_staRankLine[i]);
    }
}

void CDlgNobleDonate::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_DONATE, [this] { m_area.Donate(0); });
    PushMsgMap(WM_COMMAND, IDC_RANKING, &CDlgNobleDonate::OnRanking);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_CHAT_EFFECT, [this] { m_area.CollectChatEffect(FALSE); });
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | IDC_AMOUNT, [this] { m_area.OnAmountChanged(); });
    // The index is captured by value, so each handler keeps its own rank after the loop has ended.
    for (int i = 0; i < noble::RANKS; ++i)
        PushMsgMap(WM_COMMAND, s_aRankButton[i], [this, i] {
            if (m_area.OnRankButton(i)) RefreshHint();
        });
}

BOOL CDlgNobleDonate::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_edtAmount, &m_btnDonate, &m_btnRanking, &m_btnClose,
                                                          &m_btnClose2, &m_btnHelp, &m_btnChatEffect})
        AddCtrl(pCtrl, TRUE);
    for (CKvCheck& button : m_chkRank) AddCtrl(&button, TRUE);
    AddTextCtrl(*this, m_staHint);
    AddTextCtrl(*this, m_staTip);
    m_edtAmount.SetLimitText(13);
    m_edtAmount.SetWindowTextA("0");
    for (int i = 0; i < noble::RANKS; ++i) {
        AddTextCtrl(*this, m_staRankLine[i]);
        const RankRow& row = kRankRows[i];
        char szPlaces[16];
        std::snprintf(szPlaces, sizeof szPlaces, "%d", row.nPlaces);
        char szLine[128];
        // The first row puts 3 in 6 columns, a blank filling 8, the rank name in 20 and the value
        // 6 in 6 more, 40 in all. A row with -1 places shows game text 161013 and not the number.
        FormatGameText(szLine, sizeof szLine, "%6s%8s%-20s%6d",
                       {row.nPlaces < 0 ? GameText(161013) : szPlaces, " ", GameText(row.idName), row.nColumn});
        m_staRankLine[i].SetWindowTextA(szLine);
    }
    m_area.SetupRankButtons();
    return TRUE;
}

BOOL CDlgNobleDonate::IsEditFocused() { return IsWindowVisible() && m_edtAmount.IsFocus(); }

LRESULT CDlgNobleDonate::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam == 0) PostCmd(606, 0);
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// A hidden window only gets its hint written; a visible one first drops the old hint and the
// remembered donation. WriteHint has to come last, since the clearing above it would wipe its
// text.
void CDlgNobleDonate::RefreshHint() {
    if (IsWindowVisible()) {
        m_btnRanking.ShowWindow(SW_HIDE);
        m_staHint.SetWindowTextA("");
        m_area.ForgetDonation();
        m_area.ShowRankButtons(TRUE);
    }
    m_area.WriteHint();
}

// Page 0 is queried and command 501 posted before the window hides, so 501 is posted ahead of the
// 606 that hiding causes.
void CDlgNobleDonate::OnRanking() {
    GetNobilityManager()->QueryRankList(0);
    PostCmd(501, 0);
    ShowWindow(SW_HIDE);
}
