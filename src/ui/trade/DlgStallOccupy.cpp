#include "ui/trade/DlgStallOccupy.h"

#include "base/GameTextFormat.h"
#include "platform/ui/MessageBox.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "ui/trade/AmountEdit.h"
#include "ui/trade/GoodsHelpers.h"
#include "ui/trade/StallSiteText.h"

namespace {

constexpr DWORD kOccupyTextTitle = 141760, kOccupyTextOwner = 141761, kOccupyTextPrice = 141763, kOccupyTextNotLeader = 141797;
constexpr int kOccupyLineIds[6] = {2283, 2284, 2285, 2286, 2287, 2288};
// The fixed lines: 2284, 2286, 2287 and 2288.
constexpr struct {
    // An index into m_staLine, not a control id: 1 is control 2284. Indexes 0 and 2 belong to
    // Refresh, which would overwrite a fixed text put there.
    int nLine;
    DWORD idText;
} kOccupyFixed[] = {{1, 141762}, {3, 141764}, {4, 141765}, {5, 141766}};
constexpr DWORD kOccupyCmdTakeover = 248;

}  // namespace

CDlgStallOccupy::CDlgStallOccupy(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgStallOccupy::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 2229, m_staTitle);
    for (int i = 0; i < 6; ++i) DDX_Control(pDX, kOccupyLineIds[i], m_staLine[i]);
    DDX_Control(pDX, BTN_CORPS, m_btnCorps);
    DDX_Control(pDX, BTN_PERSONAL, m_btnPersonal);
    DDX_Control(pDX, 1258, m_btnCancel);
    DDX_Control(pDX, 2295, m_btnClose);
    DDX_Control(pDX, 2299, m_btnHelp);
}

void CDlgStallOccupy::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, BTN_CORPS, &CDlgStallOccupy::OnCorps);
    PushMsgMap(WM_COMMAND, BTN_PERSONAL, &CDlgStallOccupy::OnPersonal);
    PushMsgMap(WM_COMMAND, 1258, &CDlgStallOccupy::OnHide);
    PushMsgMap(WM_COMMAND, 2295, &CDlgStallOccupy::OnHide);
    PushMsgMap(WM_COMMAND, IDCANCEL, &CDlgStallOccupy::OnEscape);
}

BOOL CDlgStallOccupy::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(kOccupyTextTitle));
    for (const auto& fixed : kOccupyFixed) m_staLine[fixed.nLine].SetWindowTextA(GameText(fixed.idText));
    AddCtrl(&m_staTitle);
    for (CKvStatic& line : m_staLine) AddCtrl(&line);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnCorps, &m_btnPersonal, &m_btnCancel, &m_btnClose,
                                                         &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

void CDlgStallOccupy::Refresh() {
    ShowWindow(SW_SHOW);
    const CStallSiteRecord& site = g_objHero.m_stallSite;
    char szLine[256] = "";
    // For a site without an owner szLine stays empty, and writing it below wipes the name left by
    // an earlier site.
    if (site.szOwnerName[0] != '\0') FormatGameText(szLine, sizeof szLine, GameText(kOccupyTextOwner), {site.szOwnerName});
    m_staLine[0].SetWindowTextA(szLine);
    FormatGameText(szLine, sizeof szLine, GameText(kOccupyTextPrice), {GroupedUnsigned(site.u64Takeover).c_str()});
    m_staLine[2].SetWindowTextA(szLine);
}

void CDlgStallOccupy::OnCorps() {
    // A hero who is not the leader gets the red line and keeps the dialog open, so the personal
    // takeover can still be chosen.
    if (!stallsite::HeroLeadsSyndicate()) {
        RedLine(kOccupyTextNotLeader);
        return;
    }
    PostCmd(kOccupyCmdTakeover, 1);
    ShowWindow(SW_HIDE);
}

void CDlgStallOccupy::OnPersonal() {
    // The data tells the two takeovers apart: 2 is personal, 1 in OnCorps is for the corps.
    PostCmd(kOccupyCmdTakeover, 2);
    ShowWindow(SW_HIDE);
}
