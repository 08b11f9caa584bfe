/*
 * Asks whether a creature should start its guided evolution now or later, and each of the three
 * buttons hides the prompt. SetValue has to run before the player answers, because the evolve
 * button sends whatever id is stored then. The id outlives the prompt, so the later command posts
 * without one.
 */
#include "ui/character/DlgGuideEvolvePrompt.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "messages/MsgItem.h"

namespace {

constexpr DWORD kEvolveTextQuestion = 290183;
constexpr WORD kEvolveItemAction = 28;
constexpr DWORD kEvolveCmdLater = 3942;

}  // namespace

void CDlgGuideEvolvePrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EVOLVE, m_btnEvolve);
    DDX_Control(pDX, IDC_LATER, m_btnLater);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_QUESTION, m_staQuestion);
}

void CDlgGuideEvolvePrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_EVOLVE, &CDlgGuideEvolvePrompt::OnBtnEvolve);
    PushMsgMap(WM_COMMAND, IDC_LATER, [this] {
        PostCmd(kEvolveCmdLater, 0);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgGuideEvolvePrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : {static_cast<CJxCtrl*>(&m_btnEvolve), static_cast<CJxCtrl*>(&m_btnLater),
                       static_cast<CJxCtrl*>(&m_btnClose), static_cast<CJxCtrl*>(&m_staQuestion)})
        AddCtrl(p, TRUE);
    m_staQuestion.SetWindowTextA(GameText(kEvolveTextQuestion));
    return TRUE;
}

// Create must succeed before the message is sent; the prompt hides either way, so a failed Create
// ends without a second try.
void CDlgGuideEvolvePrompt::OnBtnEvolve() {
    CMsgItem msg;
    if (msg.Create(static_cast<OBJID>(m_idItem), DWORD{1}, kEvolveItemAction)) msg.Send();
    ShowWindow(SW_HIDE);
}
