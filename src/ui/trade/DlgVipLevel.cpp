/*
 * Wires the window's controls and turns a level number into the title text, which stays as it is
 * until SetLevel is called again.
 */
#include "ui/trade/DlgVipLevel.h"

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"

namespace {

constexpr DWORD kVipLevelTextBase = 128199;
constexpr DWORD kVipWindowCmd = 519;

}  // namespace

CDlgVipLevel::CDlgVipLevel(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgVipLevel::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_H, m_btnH);
}

void CDlgVipLevel::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [] { PostCmd(kVipWindowCmd, 1); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgVipLevel::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle, FALSE);
    for (CKvButton* pButton : {&m_btnOk, &m_btnClose, &m_btnH}) AddCtrl(pButton);
    return TRUE;
}

// The level is added to the base id, so level 3 shows text 128202. The level is used as it comes,
// so a text has to exist at the resulting id for each level passed in.
void CDlgVipLevel::SetLevel(int nLevel) {
    char szText[256];
    SafeStrCopy(szText, sizeof szText, GameText(kVipLevelTextBase + static_cast<DWORD>(nLevel)));
    m_staTitle.SetWindowTextA(szText);
}
