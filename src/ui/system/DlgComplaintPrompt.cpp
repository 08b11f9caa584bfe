/*
 * Turns the prompt queue's shown record into one line of text. Refresh reads the record, picks the
 * game text by kind, type and item category, and fills in the values that text takes. The buttons
 * only post commands, so moving on to the next record and refreshing the text are left to whoever
 * handles them.
 */
#include "ui/system/DlgComplaintPrompt.h"

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "items/ItemTypeData.h"
#include "items/PromptQueue.h"
#include "shell/MyShellApp.h"

namespace {

// Items of this category have notices of their own.
constexpr DWORD kSpecialCategory = 108;

// The remainder drops any digits above the eighth, and the division leaves the category: 310800005
// becomes 10800005 and then 108.
DWORD CategoryOf(DWORD idItemType) { return idItemType % 100000000 / 100000; }

}  // namespace

DWORD CDlgComplaintPrompt::NoticeTextOf(int nKind, int nType, DWORD idItemType) {
    // The category matters for type 2 alone; the other types have one text per kind. Refresh
    // treats a result of 0 as nothing to show.
    const bool bSpecial = CategoryOf(idItemType) == kSpecialCategory;
    if (nKind == 0) {
        switch (nType) {
        case 1: return 161344;
        case 2: return bSpecial ? 161359 : 161343;
        case 3: return 161346;
        case 4: return 161345;
        default: return 0;
        }
    }
    if (nKind == 1) {
        switch (nType) {
        case 1: return 161309;
        case 2: return bSpecial ? 161363 : 161306;
        case 3: return 161307;
        case 4: return 161308;
        default: return 0;
        }
    }
    return 0;
}

void CDlgComplaintPrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIP, m_staTip);
    DDX_Control(pDX, IDC_COMPLAIN, m_btnComplain);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgComplaintPrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_COMPLAIN, [] { PostCmd(CMD_COMPLAIN, 0); });
    // Closing does not hide the window here; it asks for the next notice.
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [] { PostCmd(CMD_NEXT, 0); });
}

BOOL CDlgComplaintPrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTip, FALSE);
    AddCtrl(&m_btnComplain, TRUE);
    AddCtrl(&m_btnClose, TRUE);
    m_staTip.SetFontSize(7, 14);
    return TRUE;
}

void CDlgComplaintPrompt::Refresh() {
    // The line is emptied first, so each early return below leaves an empty notice and not the one
    // of the record before.
    m_staTip.SetWindowTextA("");
    int nKind = 0, nType = 0, nId = 0, nNumber = 0;
    GetPromptQueue()->GetShownPrompt(nKind, nType, nId, nNumber);
    const DWORD idItemType = static_cast<DWORD>(nId);
    // Types 1 and 2 name an item type: its name goes into the notice.
    ItemTypeInfo info;
    const bool bAmount = nType == 3 || nType == 4;
    // Types 3 and 4 carry an amount in nId and skip the lookup. For any other type an unknown item
    // type ends here with no notice.
    if (!bAmount && !GetItemTypeData()->GetItemType(idItemType, info)) return;
    const DWORD idText = NoticeTextOf(nKind, nType, idItemType);
    if (!idText) return;
    char szText[256] = "";
    // The arguments must fit the chosen text: nId and nNumber for types 3 and 4, the number alone
    // for kind 0, and item name and number for kind 1.
    if (bAmount)
        FormatGameText(szText, sizeof szText, GameText(idText), {nId, nNumber});
    else if (nKind == 0)
        FormatGameText(szText, sizeof szText, GameText(idText), {nNumber});
    else
        FormatGameText(szText, sizeof szText, GameText(idText), {static_cast<const char*>(info.szName), nNumber});
    m_staTip.SetWindowTextA(FormatText(szText, 0));
}
