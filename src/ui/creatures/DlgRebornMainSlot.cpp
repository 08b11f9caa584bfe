/*
 * Keeps the id of the main creature, with 0 for an empty slot, and draws it as an animated figure
 * with star and score pictures. A drop or a double click does not change the slot directly but
 * asks the rebirth window through SelectMain. SetMain stores the new id, rebuilds the pictures
 * with Refresh and starts the idle timer and bubble. Show steps the effects, draws the figure and
 * bubble, and then settles the hover ring and tip.
 */
#include "ui/creatures/DlgRebornMainSlot.h"

#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "creatures/RebornBestionItem.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/RebornTips.h"

namespace reborn_main_slot {

constexpr int kPictureSet = 81100;
constexpr DWORD kIdleMs = 5000;
constexpr DWORD kBubbleMs = 6000;
constexpr const char* kCloud = "altercloud";
constexpr const char* kPlain = "comaltermain";
constexpr const char* kStarRise = "altermainacq";
constexpr const char* kStarRiseAfter = "lettskyrok";
constexpr DWORD kHintText = 170197;
// These must match the panel numbers under which the card strip and the list start their drags,
// 237 being CDlgRebornList::DRAG_PANEL; otherwise OnBtnMain ignores their drops.
constexpr int kDragEchelon = 236;
constexpr int kDragList = 237;

}  // namespace reborn_main_slot

namespace rms = reborn_main_slot;

void CDlgRebornMainSlot::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FIGURE, m_btnFigure);
    DDX_Control(pDX, IDC_STAR, m_aniStar);
    DDX_Control(pDX, IDC_SCORE, m_aniScore);
    DDX_Control(pDX, IDC_BASE, m_imgBase);
    DDX_Control(pDX, IDC_RING, m_imgRing);
    DDX_Control(pDX, IDC_FRAME, m_imgFrame);
    DDX_Control(pDX, IDC_FRAME2, m_imgFrame2);
    DDX_Control(pDX, IDC_TIMES, m_staTimes);
}

void CDlgRebornMainSlot::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_FIGURE, &CDlgRebornMainSlot::OnBtnMain);
    PushMsgMap(WM_COMMAND, CMD_CLEAR, [] { GetDlgBestionRebornMain().SelectMain(0); });
}

BOOL CDlgRebornMainSlot::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgFrame, &m_imgFrame2, &m_imgBase, &m_btnFigure, &m_imgRing,
                                                       &m_aniStar, &m_aniScore, &m_staTimes})
        AddCtrl(p, 1);
    m_imgRing.ShowWindow(SW_HIDE);
    Refresh();
    return TRUE;
}

void CDlgRebornMainSlot::SetMain(DWORD idItem) {
    m_idMain = idItem;
    Refresh();
    StartIdle();
}

// An id without a record is drawn like an empty slot. The figure and m_idLook then keep the look
// loaded last.
void CDlgRebornMainSlot::Refresh() {
    CRebornRecord* pRecord = m_idMain != 0 ? GetRebornBestionItem()->GetRecord(m_idMain) : nullptr;
    if (pRecord) {
        m_idLook = pRecord->GetKind();
        m_objFigure.LoadSimpleRole(m_idLook);
    }
    char szName[32] = "P";
    m_aniStar.ClearAni();
    m_aniStar.SetAniIndex(rms::kPictureSet);
    // Picture names are built from the numbers: a star value of 350 gives S350* and a score of
    // 1200 gives s1200. Without a record the star picture is P and the score picture gets no name.
    if (pRecord) std::snprintf(szName, sizeof szName, "S%d*", static_cast<int>(static_cast<WORD>(pRecord->GetStar())));
    m_aniStar.SetAniName(szName);
    m_aniScore.ClearAni();
    m_aniScore.SetAniIndex(rms::kPictureSet);
    if (pRecord) {
        std::snprintf(szName, sizeof szName, "s%d", pRecord->GetScore(FALSE));
        m_aniScore.SetAniName(szName);
    } else {
        m_staTimes.SetWindowTextA("");
    }
    m_imgFrame2.ShowWindow(pRecord ? SW_SHOW : SW_HIDE);
}

void CDlgRebornMainSlot::StartIdle() {
    // The timer is not killed here for an empty slot; OnTimer does that on its next tick.
    if (m_idMain == 0) {
        m_btnFigure.DeleteFgEffect(rms::kCloud);
        return;
    }
    // Without the client data or its text, the bubble gets an empty string.
    const platform::data::IClientDataTable12* pTable =
        QueryClientDataMgr() ? QueryClientDataMgr()->GetTable12() : nullptr;
    const char* pszText = pTable ? pTable->GetText(0) : nullptr;
    m_objBubble.SetText(pszText ? pszText : "", rms::kBubbleMs, 1.0f);
    AddWindowEffect(&m_btnFigure, rms::kCloud, 0, false);
    SetTimer(TIMER_IDLE, rms::kIdleMs);
}

void CDlgRebornMainSlot::StopIdle() {
    m_btnFigure.DeleteFgEffect(rms::kCloud);
    KillTimer(TIMER_IDLE);
}

void CDlgRebornMainSlot::OnTimer(UINT_PTR id) {
    if (id == TIMER_IDLE) {
        if (m_idMain == 0) {
            KillTimer(TIMER_IDLE);
            return;
        }
        // 9 is both the key looked up and the action used when there is no role data.
        IRoleData* pData = RoleDataQuery();
        m_objFigure.SetAction(pData ? pData->QueryInfo125(9) : 9, 7);
        return;
    }
    CKvDialog::OnTimer(id);
}

void CDlgRebornMainSlot::PlayTransformEffect(BOOL bStarRise) {
    if (!bStarRise) {
        m_objEffects.Play(m_imgBase, rms::kPlain);
        return;
    }
    m_objEffects.Play(m_imgBase, rms::kStarRise);
    m_objEffects.Play(m_imgBase, rms::kStarRiseAfter);
}

// Asks for each name that PlayTransformEffect can start, so an effect added there must be added
// here too or it goes unnoticed.
BOOL CDlgRebornMainSlot::IsEffectPlaying() const {
    for (const char* pszName : {rms::kPlain, rms::kStarRise, rms::kStarRiseAfter})
        if (m_objEffects.IsPlaying(m_imgBase, pszName)) return TRUE;
    return FALSE;
}

void CDlgRebornMainSlot::StopEffect() { m_objEffects.Stop(m_imgBase); }

void CDlgRebornMainSlot::UpdateHoverRing() {
    if (IsWindowVisible() && m_idMain != 0 && m_btnFigure.IsMouseIntersect()) {
        // The ring is shown before ShowFlyTip runs, because that method tests its visibility when
        // choosing between the creature tip and the hint.
        if (!m_imgRing.IsWindowVisible()) m_imgRing.ShowWindow(SW_SHOW);
        ShowFlyTip();
    } else if (m_imgRing.IsWindowVisible()) {
        m_imgRing.ShowWindow(SW_HIDE);
    }
}

void CDlgRebornMainSlot::ShowFlyTip() {
    if (m_idMain == 0) return;
    CRebornRecord* pRecord = GetRebornBestionItem()->GetRecord(m_idMain);
    if (pRecord && m_imgRing.IsWindowVisible() && m_imgRing.IsMouseIntersect()) {
        ShowRebornPetTip(m_objPetTip, *pRecord, m_btnFigure, 100);
        return;
    }
    if (m_btnFigure.IsMouseIntersect()) ShowRebornCursorTip(m_objTip, *this, rms::kHintText);
}

void CDlgRebornMainSlot::OnPress() {
    if (IsWindowVisible() && m_btnFigure.IsMouseIntersect()) OnBtnMain();
}

void CDlgRebornMainSlot::OnDoubleClick() {
    if (IsWindowVisible() && m_btnFigure.IsMouseIntersect()) GetDlgBestionRebornMain().SelectMain(0);
}

// Reached from the figure's own command and from OnPress, so one click may arrive twice; a
// finished drop cancels the drag, and the second call then finds nothing carried. A creature that
// fails CheckMain stays carried.
void CDlgRebornMainSlot::OnBtnMain() {
    if (!g_pShellDlg) return;
    CDragMgr& drag = g_pShellDlg->GetDragMgr();
    if (!drag.IsDragging()) return;
    if (drag.GetSourceId() != rms::kDragEchelon && drag.GetSourceId() != rms::kDragList) return;
    CRebornBestionItem* pTable = GetRebornBestionItem();
    const DWORD idItem = drag.GetItemId();
    CRebornRecord* pRecord = pTable->GetRecord(idItem);
    if (!pRecord || pTable->CheckMain(pRecord) != 0) return;
    GetDlgBestionRebornMain().SelectMain(idItem);
    drag.CancelDrag();
}

BOOL CDlgRebornMainSlot::Show() {
    m_objEffects.Step();
    const BOOL bShown = CKvDialog::Show();
    if (IsWindowVisible() && m_idMain != 0) {
        RECT rc{};
        m_btnFigure.GetWindowRect(&rc);
        const POINT pt = RebornFigurePoint(rc);
        m_objFigure.Show(pt.x, pt.y, 130, -5, 0, 1);
        // The bubble opens to the right, over the slot rather than beside it.
        m_objBubble.Show(rc.left, rc.top, 2, 1);
    }
    // Process runs even while the slot is hidden or empty; only the drawing above depends on that.
    m_objFigure.Process();
    UpdateHoverRing();
    return bShown;
}
