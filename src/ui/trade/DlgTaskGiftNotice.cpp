/*
 * Shows a fixed notice whose title and lines are written once in OnInitDialog; OK only hides it.
 */
#include "ui/trade/DlgTaskGiftNotice.h"

#include "base/GameTextFormat.h"

namespace {

// Paired by index with kLineText: entry 0 joins control 2283 to text 230477. Both arrays take
// their size from LINES, so raising it without new entries would leave zero ids at the end.
constexpr int kLineCtrl[CDlgTaskGiftNotice::LINES] = {2283, 2284, 2285, 2286, 2287};
constexpr DWORD kLineText[CDlgTaskGiftNotice::LINES] = {230477, 230478, 230479, 230480, 230481};

}  // namespace

void CDlgTaskGiftNotice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 2039, m_staTitle);
    for (int i = 0; i < LINES; ++i) DDX_Control(pDX, kLineCtrl[i], m_staLine[i]);
    DDX_Control(pDX, 5288, m_imgPicture);
    DDX_Control(pDX, 2234, m_btnOk);
}

void CDlgTaskGiftNotice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 2234, &CDlgTaskGiftNotice::OnOk);
}

BOOL CDlgTaskGiftNotice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(230482));
    AddCtrl(&m_staTitle);
    for (int i = 0; i < LINES; ++i) {
        m_staLine[i].SetWindowTextA(GameText(kLineText[i]));
        AddCtrl(&m_staLine[i]);
    }
    AddCtrl(&m_imgPicture);
    AddCtrl(&m_btnOk);
    return TRUE;
}
