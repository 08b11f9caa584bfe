/*
 * Drives two small dialogs about a castle plot, one for looking at it and one for its figures and
 * for giving it up. Each Open first checks that a plot record is known, then shows the window and
 * fills its texts from the nobility manager. Button presses either call that manager directly or
 * post a command for other code to carry out, and then hide the dialog.
 */
#include "ui/organisation/DlgCastlePlot.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "social/NobilityManager.h"
#include "ui/organisation/CastleWindowKit.h"

namespace {

constexpr DWORD kCmdMainCastleNotice = 569, kCmdGiveUpPlot = 570, kCmdInvestment = 571;
constexpr DWORD kTextNotYourPlot = 141805;

// Both land records come with the land message: the first says whether a
// plot is known. The first keeps the plot's name, description, owner and
// whether it may be entered; the second its owner and six figures.
const CNobilityManager::CLandRecordA* PlotRecord() { return GetNobilityManager()->GetLandRecordA(); }

}  // namespace

void CDlgCastlePlotInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_LINE1, m_staLine1);
    DDX_Control(pDX, IDC_LINE2, m_staLine2);
    DDX_Control(pDX, IDC_LINE3, m_staLine3);
    DDX_Control(pDX, IDC_ENTER, m_btnEnter);
    DDX_Control(pDX, IDC_MAIN_CASTLE, m_btnMainCastle);
    DDX_Control(pDX, IDC_MANAGE, m_btnManage);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

BOOL CDlgCastlePlotInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staLine1, &m_staLine2, &m_staLine3, &m_btnEnter,
                                                      &m_btnMainCastle, &m_btnManage, &m_btnCancel})
        AddCtrl(p);
    m_staTitle.SetWindowTextA(GameText(121022));
    m_staLine2.SetWindowTextA(GameText(121002));
    return TRUE;
}

void CDlgCastlePlotInfo::MessageMap() {
    CKvDialog::MessageMap();
    // The request goes out and the dialog closes at once, without waiting for an answer.
    PushMsgMap(WM_COMMAND, IDC_ENTER, [this] {
        GetNobilityManager()->SendCastleAction18();
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_MAIN_CASTLE, [this] {
        GetNobilityManager()->SendCastleAction17();
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_MANAGE, [this] {
        GetNobilityManager()->OpenLandDialog();
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}

void CDlgCastlePlotInfo::Open() {
    const CNobilityManager::CLandRecordA* pPlot = PlotRecord();
    // With no plot known the dialog stays as it is, neither shown nor changed.
    if (!pPlot) return;
    ShowWindow(SW_SHOW);
    // The dialog is reused, so the optional parts are hidden each time before the branches below
    // choose; otherwise those of the last plot could remain.
    m_staLine3.ShowWindow(SW_HIDE);
    m_btnEnter.ShowWindow(SW_HIDE);
    m_btnMainCastle.ShowWindow(SW_HIDE);
    BringWindowToTop();
    const bool bEnterable = pPlot->nValue != 0;
    if (pPlot->dwValue == g_objHero.GetID() && !bEnterable) {
        m_btnMainCastle.ShowWindow(SW_SHOW);
    } else if (bEnterable) {
        m_staLine3.ShowWindow(SW_SHOW);
        m_btnEnter.ShowWindow(SW_SHOW);
    }
    m_staLine1.SetWindowTextA(castlewnd::Text(121001, {pPlot->szName}).c_str());
    m_staLine3.SetWindowTextA(castlewnd::Text(121003, {pPlot->szSecondName}).c_str());
}

void CDlgCastlePlotTakeover::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_FIGURES, m_staFigures);
    DDX_Control(pDX, IDC_LINE2, m_staLine2);
    DDX_Control(pDX, IDC_LINE3, m_staLine3);
    DDX_Control(pDX, IDC_GIVE_UP, m_btnGiveUp);
    DDX_Control(pDX, IDC_INVEST, m_btnInvest);
    DDX_Control(pDX, IDC_MAIN_CASTLE, m_btnMainCastle);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

BOOL CDlgCastlePlotTakeover::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staFigures, &m_staLine2, &m_staLine3,
                                                      &m_btnGiveUp, &m_btnInvest, &m_btnMainCastle, &m_btnCancel})
        AddCtrl(p);
    m_staTitle.SetWindowTextA(GameText(121023));
    m_staLine2.SetWindowTextA(GameText(121006));
    m_staLine3.SetWindowTextA(GameText(121007));
    return TRUE;
}

void CDlgCastlePlotTakeover::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_GIVE_UP, &CDlgCastlePlotTakeover::OnGiveUp);
    PushMsgMap(WM_COMMAND, IDC_MAIN_CASTLE, [this] {
        // Without a plot record the press does nothing and the dialog stays open.
        if (!PlotRecord()) return;
        PostCmd(kCmdMainCastleNotice, 0);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_INVEST, [this] {
        PostCmd(kCmdInvestment, 0);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}

void CDlgCastlePlotTakeover::Open() {
    // The first record only tells whether a plot is known; the texts come from the second.
    if (!PlotRecord()) return;
    const CNobilityManager::CLandRecordB& land = GetNobilityManager()->GetLandRecordB();
    ShowWindow(SW_SHOW);
    BringWindowToTop();
    const DWORD* v = land.dwValue;
    // The name and the six figures are passed in this order, so text 121005 must take its seven
    // arguments the same way.
    m_staFigures.SetWindowTextA(castlewnd::Text(121005, {land.szName, v[0], v[1], v[2], v[3], v[4], v[5]}).c_str());
}

void CDlgCastlePlotTakeover::OnGiveUp() {
    if (!PlotRecord()) return;
    // Ownership is tested at the press, against the second record. Anyone else gets a system line
    // and the dialog stays open.
    if (GetNobilityManager()->GetLandRecordB().idOwner != g_objHero.GetID()) {
        castlewnd::SystemLine(kTextNotYourPlot);
        return;
    }
    // Nothing is given up here: the command is only posted, and the plot records stay unchanged.
    PostCmd(kCmdGiveUpPlot, 0);
    ShowWindow(SW_HIDE);
}
