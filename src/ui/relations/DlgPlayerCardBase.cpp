/*
 * Gives the person cards their shared close, view and private chat buttons, all working on
 * m_idPlayer or on the name and portrait code a derived card supplies. Showing a card raises it
 * and posts the command that closes the panel slot.
 */
#include "ui/relations/DlgPlayerCardBase.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "role/Dummy.h"
#include "role/PlayerViewDummy.h"

namespace {

constexpr DWORD kCmdClosePanel = 518;

}  // namespace

CDlgPlayerCardBase::CDlgPlayerCardBase(int nTemplateId, CJxBaseWindow* pParent) : CKvDialog(nTemplateId, pParent) {}

void CDlgPlayerCardBase::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgPlayerCardBase::OnClose);
    PushMsgMap(WM_COMMAND, IDC_VIEW, &CDlgPlayerCardBase::OnViewPlayer);
    PushMsgMap(WM_COMMAND, IDC_PRIVATE_CHAT, &CDlgPlayerCardBase::OnPrivateChat);
}

BOOL CDlgPlayerCardBase::OnInitDialog() {
    CKvDialog::OnInitDialog();
    return TRUE;
}

void CDlgPlayerCardBase::OnViewPlayer() {
    if (m_idPlayer == 0) return;
    // The id is noted before the copy is tried, so it is already in place when the server's answer
    // arrives later.
    SetPlayerViewQueryId(m_idPlayer);
    // A person outside the scene comes with the server's player message.
    if (!GetPlayerViewDummy()->CopyPlayer(m_idPlayer, FALSE, 0, 0)) g_objHero.SendAction9837(m_idPlayer);
}

// Needs both a name and a nonzero portrait code; a record that is gone gives null or 0, and the
// click does nothing.
void CDlgPlayerCardBase::OnPrivateChat() {
    const char* pszName = GetPlayerName();
    if (!pszName) return;
    const DWORD dwCode = GetPortraitCode();
    if (dwCode == 0) return;
    g_objHero.ShowPlayerCard(pszName, static_cast<int>(dwCode));
}

LRESULT CDlgPlayerCardBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) {
        BringWindowToTop();
        PostCmd(kCmdClosePanel, 0);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
