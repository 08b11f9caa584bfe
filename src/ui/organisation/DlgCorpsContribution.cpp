/*
 * Explains the eight kinds of corps contribution, one at a time. One table ties each button to its
 * text, and both the control binding and the click handlers run over it, so a button's place in
 * the table decides its kind. A click calls ShowKind, which replaces the text and remembers the
 * kind.
 */
#include "ui/organisation/DlgCorpsContribution.h"

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "shell/MyShellApp.h"

namespace {

// The buttons and explanation texts of the kinds 1 to 8.
constexpr struct {
    int nCtrlId;
    DWORD idText;
} kContributionKinds[CDlgCorpsContribution::KIND_LAST] = {
    {CDlgCorpsContribution::IDC_TOTAL, 160349},      {CDlgCorpsContribution::IDC_FINANCE, 160350},
    {CDlgCorpsContribution::IDC_EDUCATION, 160352},  {CDlgCorpsContribution::IDC_MERIT, 160351},
    {CDlgCorpsContribution::IDC_CREATURE, 160454},   {CDlgCorpsContribution::IDC_MAGIC_STONE, 190003},
    {CDlgCorpsContribution::IDC_RED_ROSE, 127229},   {CDlgCorpsContribution::IDC_WHITE_ROSE, 127230},
};

}  // namespace

void CDlgCorpsContribution::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    for (int i = 0; i < KIND_LAST; ++i) DDX_Control(pDX, kContributionKinds[i].nCtrlId, m_btnKind[i]);
}

void CDlgCorpsContribution::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    // Table places count from 0 and kinds from 1, hence i + 1: the first button shows kind 1.
    for (int i = 0; i < KIND_LAST; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(kContributionKinds[i].nCtrlId), [this, i] { ShowKind(i + 1); });
}

BOOL CDlgCorpsContribution::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle);
    AddCtrl(&m_staText);
    for (CKvButton* pBtn : {&m_btnClose, &m_btnHelp}) AddCtrl(pBtn);
    for (CKvButton& btn : m_btnKind) AddCtrl(&btn);
    m_staText.SetWindowTextA(nullptr);
    m_staText.SetFontSize(7, 14);
    return TRUE;
}

void CDlgCorpsContribution::ShowKind(int nKind) {
    // Must come before the table access, since nKind - 1 is the index: kind 8 reads place 7, while
    // 0 or 9 would fall outside.
    if (nKind < KIND_FIRST || nKind > KIND_LAST) return;
    m_staText.SetWindowTextA(nullptr);
    char szText[2048];
    // The text is copied so that FormatText works on a local buffer and not on the one GameText
    // returned.
    SafeStrCopy(szText, sizeof szText, GameText(kContributionKinds[nKind - 1].idText));
    m_staText.SetWindowTextA(FormatText(szText, 0));
    m_nShownKind = nKind;
}
