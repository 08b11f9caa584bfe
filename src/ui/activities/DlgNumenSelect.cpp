#include "ui/activities/DlgNumenSelect.h"

#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "platform/gfx/MyBitmap.h"
#include "role/ScreenEffectManager.h"

void CDlgNumenSelect::SendChoice() {
    if (m_idDeity == 0 || g_objHero.TestFlag(ROLE_FLAG_CARRIED)) return;
    g_objHero.AddFlag(ROLE_FLAG_CARRIED);
    CMsgAction msg;
    if (msg.CreateValued(1, 1, m_idDeity, actionNumenCarry)) msg.Send();
    if (CScreenEffectManager* pScreen = GetScreenEffectManager())
        pScreen->AddEffectAt(CMyBitmap::GetScreenWidth() / 2, CMyBitmap::GetScreenHeight() / 2, "numen_carr1", TRUE);
}

LRESULT CDlgNumenSelect::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CDlgGoToAreaConfirm::MSG_ANSWER) {
        if (wParam == CDlgGoToAreaConfirm::ANSWER_GO) {
            SendChoice();
            ShowWindow(SW_HIDE);
        } else if (wParam == CDlgGoToAreaConfirm::ANSWER_STAY) {
            Back();
        }
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
