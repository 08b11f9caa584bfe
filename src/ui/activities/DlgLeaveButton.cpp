/*
 * Offers a way out of a wedding ceremony. ShowForMap decides whether the button is visible; a
 * click posts a confirmation request carrying the event id of the nested listener, and nothing is
 * left until that listener's OnConfirmOk runs, hides the button and tells the wedding manager.
 */
#include "ui/activities/DlgLeaveButton.h"

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "views/WeddingMgr.h"

namespace {

constexpr DWORD kConfirmKindLeave = 100001;
constexpr int kConfirmTypeLeave = 2;
// Texts of the question: the couple's and a guest's, while the ceremony runs and after.
constexpr DWORD kTextCoupleActive = 230251;
constexpr DWORD kTextCouple = 230250;
constexpr DWORD kTextGuestActive = 230249;
constexpr DWORD kTextGuest = 230248;

// Either partner counts as the couple, whoever sent the proposal. A guest gets 230249 while the
// ceremony is active and 230248 otherwise.
DWORD LeaveText(const CWeddingMgr& wedding) {
    const BOOL bCouple = wedding.IsHeroSender() || wedding.IsHeroTarget();
    if (bCouple) return wedding.IsActive() ? kTextCoupleActive : kTextCouple;
    return wedding.IsActive() ? kTextGuestActive : kTextGuest;
}

}  // namespace

CDlgLeaveButton::CDlgLeaveButton(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent), m_evtLeave(this) {}

void CDlgLeaveButton::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LEAVE, m_btnLeave);
}

void CDlgLeaveButton::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_LEAVE, &CDlgLeaveButton::OnLeave);
}

BOOL CDlgLeaveButton::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnLeave, 1);
    return TRUE;
}

void CDlgLeaveButton::OnLeave() {
    const CWeddingMgr* pWedding = GetWeddingMgr();
    if (!pWedding) return;
    CMyData data;
    // The id ties the answer to m_evtLeave, the listener that acts on OK.
    data["EventIdOkCFM"].SetInt(m_evtLeave.GetEventId());
    data["confirmTypeCFM"].SetInt(kConfirmTypeLeave);
    data["strTextCFM"].SetString(GameText(LeaveText(*pWedding)));
    PostCmdData1128(data, kConfirmKindLeave);
}

void CDlgLeaveButton::ShowForMap(OBJID idMap) {
    const CWeddingMgr* pWedding = GetWeddingMgr();
    // Without a wedding manager the button is hidden too.
    ShowWindow(pWedding && pWedding->IsCeremonyMap(idMap) ? SW_SHOW : SW_HIDE);
}

void CDlgLeaveButton::CLeaveEvent::OnConfirmOk(CMyData* /*pData*/) {
    m_pDlg->ShowWindow(SW_HIDE);
    // The answer arrives later than the question, so the manager is fetched and tested again.
    if (CWeddingMgr* pWedding = GetWeddingMgr()) pWedding->OnLeaveConfirmed();
}

