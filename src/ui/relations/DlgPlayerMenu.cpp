#include "ui/relations/DlgPlayerMenu.h"

#include "platform/ui/Messages.h"

namespace {

// The entry buttons in entry-index order.
constexpr int kItemIds[CDlgPlayerMenu::ITEM_AMOUNT] = {5471, 5472, 5473, 5474, 5475, 5476, 1970, 1973, 1192, 1974};

}  // namespace

CDlgPlayerMenu::CDlgPlayerMenu(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgPlayerMenu::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ITEM_AMOUNT; ++i) DDX_Control(pDX, kItemIds[i], m_btnItem[i]);
}

void CDlgPlayerMenu::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < ITEM_AMOUNT; ++i) PushMsgMap(WM_COMMAND, static_cast<UINT>(kItemIds[i]), [this, i] { OnItem(i); });
}

BOOL CDlgPlayerMenu::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton& btn : m_btnItem) AddCtrl(&btn);
    return TRUE;
}

void CDlgPlayerMenu::OnItem(int nIndex) {
    CJxBaseWindow* pParent = GetParentDlg();
    if (!pParent) pParent = GetParentWnd();
    if (pParent) pParent->PostMessageA(WM_MY_MESSAGE, CMD_MENU_ITEM, nIndex);
    ShowWindow(SW_HIDE);
}
