#include "ui/creatures/DlgBestionFeed.h"

#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/BestionValues.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace bestion_feed {

constexpr DWORD kCmdDrop = 19, kDropEnd = 60;
constexpr DWORD kTextResult = 240263;
constexpr int kEventCreaturePut = 1306;
constexpr DWORD kTutorialTask = 21;

}  // namespace bestion_feed

namespace bfd = bestion_feed;

void CDlgBestionFeed::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MODEL, m_staModel);
    DDX_Control(pDX, IDC_PILL, m_imgPill);
    DDX_Control(pDX, IDC_RESULT, m_staResult);
    DDX_Control(pDX, IDC_FEED, m_btnFeed);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgBestionFeed::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgPill.SetIconStyle(nullptr, 1, -1, nullptr);
}

void CDlgBestionFeed::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_FEED, &CDlgBestionFeed::OnBtnFeed);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBestionFeed::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staModel, &m_imgPill, &m_staResult, &m_btnFeed, &m_btnCancel})
        AddCtrl(p, 1);
    return TRUE;
}

LRESULT CDlgBestionFeed::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && !wParam) {
        m_objPreview.ResetLook();
        m_idBestion = 0;
        m_idPill = 0;
        m_staResult.SetWindowTextA("");
        if (m_bTutorial) {
            GetBeginnerTaskManager().AbortTaskById(bfd::kTutorialTask, TRUE);
            m_bTutorial = FALSE;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgBestionFeed::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && IsCursorInWindow(&m_staModel)) OnDropBestion();
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBestionFeed::SetPill(DWORD idItem) {
    m_imgPill.SetIcon(nullptr, idItem, 0, 1, 0);
    m_idPill = idItem;
    UpdateText();
}

void CDlgBestionFeed::OnDropBestion() {
    if (m_idHeldBestion == 0 || !g_objHero.FindItem(m_idHeldBestion, true)) return;
    if (!GetDistil()->CheckItem(m_idHeldBestion)) return;
    m_idBestion = m_idHeldBestion;
    m_idHeldBestion = 0;
    PostCmd(bfd::kCmdDrop, bfd::kDropEnd);
    UpdateText();
    GetBeginnerTaskManager().OnEvent(bfd::kEventCreaturePut, 0);
}

void CDlgBestionFeed::UpdateText() {
    const CItem* pCreature = m_idBestion ? g_objHero.FindItem(m_idBestion, true) : nullptr;
    if (!pCreature) return;
    const CItem* pPill = GetDistil()->FindDistillateById(m_idPill);
    const int nPoints = (pPill ? pPill->m_nDistilPoints : 0) + bestion::ExtValue(*pCreature, bestion::ATTR_TRANSFORM);
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(bfd::kTextResult), {nPoints});
    m_staResult.SetWindowTextA(szText);
}

void CDlgBestionFeed::OnBtnFeed() {
    if (GetDistil()->DistillWith(m_idBestion, m_idPill)) m_bTutorial = FALSE;
    ShowWindow(SW_HIDE);
}

BOOL CDlgBestionFeed::Show() {
    CJxDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    if (const CItem* pCreature = m_idBestion ? g_objHero.FindItem(m_idBestion, true) : nullptr) {
        RECT rc;
        m_staModel.GetWindowRect(&rc);
        m_objPreview.SetPetLook(
            DSimpleRole{static_cast<int>(pCreature->GetTypeID() % 100000), rc.left, rc.top, 0, 0, 0, 1.0f});
    }
    return TRUE;
}
