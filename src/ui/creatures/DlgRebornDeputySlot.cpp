/*
 * Holds the item ids of up to four deputies chosen for a rebirth and draws what follows from them:
 * figures, star marks, the score gain and the free places. Mouse input does not write to the slots
 * directly; drops and double clicks become TryAddDeputy requests to the rebirth window, and
 * SetDeputy is the way an id gets in. SetDeputy updates one slot's figure only, so Refresh has to
 * run for the marks, gain and free count to follow. Show drives the rest on each call: effects,
 * turning figures and the hover rings.
 */
#include "ui/creatures/DlgRebornDeputySlot.h"

#include <cstdio>
#include <initializer_list>

#include "creatures/RebornBestionItem.h"
#include "platform/data/ClientDataRecords.h"
#include "hero/BestionRebornSelect.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/RebornTips.h"

namespace reborn_deputy_slot {

// The gain text and both star marks take their animations from this one set; only the names
// differ.
constexpr int kGainSet = 81200;
constexpr int kFreeSet = 81201;
constexpr const char* kPlain = "comalterass";
constexpr const char* kStarRise = "alterassacq";
constexpr DWORD kHintText = 170197;
// Must equal CDlgRebornEchelon::DRAG_PANEL, the source id that the card strip registers with the
// drag manager, or drops from it are ignored.
constexpr int kDragEchelon = 236;
constexpr int kDragList = 237;
constexpr WORD kNotifyDoubleClick = 5;

}  // namespace reborn_deputy_slot

namespace rds = reborn_deputy_slot;


void CDlgRebornDeputySlot::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BASE, m_imgBase);
    DDX_Control(pDX, IDC_FIRST_STARS, m_aniFirstStars);
    DDX_Control(pDX, IDC_FIRST_CAPTION, m_imgFirstCaption);
    DDX_Control(pDX, IDC_RULE_STARS, m_aniRuleStars);
    DDX_Control(pDX, IDC_CAPTION, m_imgCaption);
    for (int i = SLOTS; i-- > 0;) DDX_Control(pDX, kRingIds[i], m_slot[i].imgRing);
    DDX_Control(pDX, IDC_FREE, m_aniFree);
    DDX_Control(pDX, IDC_GAIN, m_aniGain);
    for (int i = SLOTS; i-- > 0;) DDX_Control(pDX, kFigureIds[i], m_slot[i].imgFigure);
}

BOOL CDlgRebornDeputySlot::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgBase, 1);
    for (DeputySlot& slot : m_slot) {
        AddCtrl(&slot.imgFigure, 1);
        AddCtrl(&slot.imgRing, 1);
        // Ring visibility doubles as hover state: UpdateHover switches it and ShowFlyTip reads it
        // to choose the tip.
        slot.imgRing.ShowWindow(SW_HIDE);
    }
    AddCtrl(&m_aniGain, 1);
    AddCtrl(&m_aniFree, 1);
    // The star marks lie over the slots and leave the mouse to the figures.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgCaption, &m_aniRuleStars, &m_imgFirstCaption,
                                                       &m_aniFirstStars})
        AddCtrl(p, FALSE);
    return TRUE;
}

// The low word of wParam names the figure and the high word the notification: 4994 with code 5
// empties slot 1, with code 0 it drops the carried creature there. The message still goes on to
// the base dialog afterwards.
LRESULT CDlgRebornDeputySlot::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        for (int i = 0; i < SLOTS; ++i) {
            if (LOWORD(wParam) != kFigureIds[i]) continue;
            if (HIWORD(wParam) == rds::kNotifyDoubleClick)
                RemoveDeputy(i);
            else if (HIWORD(wParam) == 0)
                DropOnSlot(i);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// An index outside 0 to 3 is ignored and an id of 0 empties the slot. An id without a rebirth
// record is reset to 0 by UpdateSlot, so GetDeputyId may return 0 straight after this call.
void CDlgRebornDeputySlot::SetDeputy(int nIndex, DWORD idItem) {
    if (nIndex < 0 || nIndex >= SLOTS) return;
    m_slot[nIndex].idItem = idItem;
    UpdateSlot(nIndex);
}

DWORD CDlgRebornDeputySlot::GetDeputyId(int nIndex) const {
    return nIndex >= 0 && nIndex < SLOTS ? m_slot[nIndex].idItem : 0;
}

DWORD CDlgRebornDeputySlot::GetDeputyCount() const {
    DWORD n = 0;
    for (const DeputySlot& slot : m_slot) n += slot.idItem != 0 ? 1 : 0;
    return n;
}

// Without a record for the main there is no place for deputies, whatever the select object's
// maximum says.
int CDlgRebornDeputySlot::MaxDeputies() const {
    const DWORD idMain = GetDlgBestionRebornMain().m_dlgMainSlot.GetMainId();
    if (!GetRebornBestionItem()->GetRecord(idMain)) return 0;
    return static_cast<int>(GetBestionRebornSelect()->GetMaxDeputy());
}

int CDlgRebornDeputySlot::FindFreeSlot() const {
    const int nMax = static_cast<WORD>(MaxDeputies());
    if (nMax == 0) return -1;
    int nFirstFree = -1;
    // Walking down makes the last hit the lowest empty slot. With slots 0 and 2 filled and a
    // maximum of 4, it notes 3, then 1, and returns 1; with a maximum of 2 the result is -1
    // although two slots are empty.
    for (int i = SLOTS; i-- > 0;)
        if (m_slot[i].idItem == 0) nFirstFree = i;
    return static_cast<int>(GetDeputyCount()) < nMax ? nFirstFree : -1;
}

// The state is kept as well as applied, because UpdateFreeCount replaces it only while it is below
// 3.
void CDlgRebornDeputySlot::SetLogic(int nState) {
    m_nLogic = nState;
    ChgGuiLogic(nState);
}

void CDlgRebornDeputySlot::ShowInner(int nShow) {
    m_aniGain.ShowWindow(nShow ? SW_SHOW : SW_HIDE);
    m_aniFree.ShowWindow(nShow ? SW_SHOW : SW_HIDE);
}

void CDlgRebornDeputySlot::UpdateSlot(int nIndex) {
    DeputySlot& slot = m_slot[nIndex];
    // An emptied slot keeps its old look and loaded figure; Show skips it by testing idItem, so
    // nothing stale is drawn.
    if (slot.idItem == 0) return;
    if (CRebornRecord* pRecord = GetRebornBestionItem()->GetRecord(slot.idItem)) {
        slot.idLook = pRecord->GetKind();
        slot.objFigure.LoadSimpleRole(slot.idLook);
    } else {
        slot.idItem = 0;
    }
}

// The slots come first because UpdateSlot may zero an id that has no record, and the marks, gain
// and free count all depend on which slots are filled. The base takes frame 1 when no further
// deputy can be added, which includes having no valid main.
void CDlgRebornDeputySlot::Refresh() {
    for (int i = 0; i < SLOTS; ++i) UpdateSlot(i);
    UpdateStarMarks();
    UpdateGain();
    UpdateFreeCount();
    m_imgBase.SetFrame(FindFreeSlot() == -1 ? 1 : 0);
}

void CDlgRebornDeputySlot::UpdateStarMarks() {
    CRebornBestionItem* pTable = GetRebornBestionItem();
    char szText[32];
    // The first slot's deputy: its star count and caption.
    m_aniFirstStars.ClearAni();
    const CRebornRecord* pFirst = m_slot[0].idItem ? pTable->GetRecord(m_slot[0].idItem) : nullptr;
    if (pFirst) {
        m_aniFirstStars.SetAniIndex(rds::kGainSet);
        std::snprintf(szText, sizeof szText, "S%u*", static_cast<unsigned>(static_cast<WORD>(pFirst->GetStar())));
        m_aniFirstStars.SetAniName(szText);
    }
    m_imgCaption.ShowWindow(SW_SHOW);
    m_imgFirstCaption.ShowWindow(pFirst ? SW_SHOW : SW_HIDE);
    m_aniFirstStars.ShowWindow(pFirst ? SW_SHOW : SW_HIDE);
    // With every slot empty: the stars the main's rule row names.
    m_aniRuleStars.ClearAni();
    m_aniRuleStars.ShowWindow(SW_HIDE);
    const DWORD idMain = GetDlgBestionRebornMain().m_dlgMainSlot.GetMainId();
    const platform::data::CRebirthRuleInfo* pRow = idMain ? pTable->GetRow(idMain) : nullptr;
    // Both conditions leave the rule stars cleared and hidden, as set just above.
    if (GetDeputyCount() != 0 || !pRow) return;
    m_aniRuleStars.SetAniIndex(rds::kGainSet);
    // Whole thousands only: a score of 3500 gives "3*".
    std::snprintf(szText, sizeof szText, "%d*", pRow->nScore1 / 1000);
    m_aniRuleStars.SetAniName(szText);
    m_aniRuleStars.ShowWindow(SW_SHOW);
}

void CDlgRebornDeputySlot::UpdateGain() {
    m_aniGain.ClearAni();
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    const DWORD idMain = main.m_dlgMainSlot.GetMainId();
    if (!GetRebornBestionItem()->GetRecord(idMain)) return;
    m_aniGain.SetAniIndex(rds::kGainSet);
    if (GetDeputyCount() == 0) {
        m_aniGain.SetAniName("P");
        return;
    }
    // The gain is the preview's score less that of the main reborn alone, computed here with four
    // empty deputy places. A preview of 5200 against 5000 alone shows "s+200". The preview comes
    // from the rebirth window, so it has to be current before this runs.
    const DWORD ids[1 + SLOTS] = {idMain, 0, 0, 0, 0};
    CRebornRecord alone;
    GetRebornBestionItem()->ComputeResult(ids, &alone);
    char szText[32];
    std::snprintf(szText, sizeof szText, "s+%d", main.GetPreview()->GetScore(FALSE) - alone.GetScore(FALSE));
    m_aniGain.SetAniName(szText);
}

void CDlgRebornDeputySlot::UpdateFreeCount() {
    const int nMax = MaxDeputies();
    // Two places select state 1, four select state 2, and other maximums, including 0 without a
    // main, select state 0.
    const int nState = nMax == 2 ? 1 : nMax == 4 ? 2 : 0;
    m_aniFree.DeleteFgEffect(nullptr);
    m_aniFree.ClearAni();
    const int nFilled = static_cast<int>(GetDeputyCount());
    // With a maximum of 4 and one deputy, "bstmag_3" plays and the number 3 is shown. With no
    // deputy the effect plays without a number; with all places filled both stay cleared.
    if (nFilled < nMax) {
        const int nFree = nMax - nFilled;
        char szText[32];
        std::snprintf(szText, sizeof szText, "bstmag_%d", nFree);
        m_aniFree.AddFgEffect(szText, FALSE, TRUE);
        if (nFilled > 0) {
            m_aniFree.SetAniIndex(rds::kFreeSet);
            std::snprintf(szText, sizeof szText, "%d", nFree);
            m_aniFree.SetAniName(szText);
        }
    }
    // A state of 3 or more, set from outside through SetLogic, survives a refresh.
    if (m_nLogic < 3) SetLogic(nState);
}

void CDlgRebornDeputySlot::PlayTransformEffect(BOOL bStarRise) {
    m_objEffects.Play(m_imgBase, bStarRise ? rds::kStarRise : rds::kPlain);
}

// Either effect may have been started on the base, so both names are asked for.
BOOL CDlgRebornDeputySlot::IsEffectPlaying() const {
    return m_objEffects.IsPlaying(m_imgBase, rds::kPlain) || m_objEffects.IsPlaying(m_imgBase, rds::kStarRise);
}

void CDlgRebornDeputySlot::OnPress() {
    if (!IsWindowVisible()) return;
    for (int i = 0; i < SLOTS; ++i)
        if (m_slot[i].imgFigure.IsMouseIntersect()) DropOnSlot(i);
}

void CDlgRebornDeputySlot::OnDoubleClick() {
    if (!IsWindowVisible()) return;
    // Id 0 asks the rebirth window to empty the slot; empty slots are passed over.
    for (int i = 0; i < SLOTS; ++i)
        if (m_slot[i].imgFigure.IsMouseIntersect() && m_slot[i].idItem != 0)
            GetDlgBestionRebornMain().TryAddDeputy(i, 0);
}

void CDlgRebornDeputySlot::DropOnSlot(int nIndex) {
    if (!g_pShellDlg) return;
    CDragMgr& drag = g_pShellDlg->GetDragMgr();
    if (!drag.IsDragging()) return;
    const int nSource = drag.GetSourceId();
    // A creature carried from a source other than the two candidate panels is not taken, and its
    // drag is left running.
    if (nSource != rds::kDragEchelon && nSource != rds::kDragList && drag.GetItemId() != 0) return;
    // Read before the drag is cancelled, so the id does not depend on what CancelDrag leaves
    // behind.
    const DWORD idCarried = drag.GetItemId();
    drag.CancelDrag();
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    DWORD ids[1 + SLOTS] = {main.m_dlgMainSlot.GetMainId()};
    // Builds the line-up as it would be after the drop, main first. With main 10 and slots 21, 22,
    // 0, 0, dropping 30 on slot 1 gives 10, 21, 30, 0, 0. Only a check result of 0 passes it on;
    // otherwise the slots stay as they were.
    for (int i = 0; i < SLOTS; ++i) ids[1 + i] = i == nIndex ? idCarried : m_slot[i].idItem;
    if (GetRebornBestionItem()->CheckRebirth(ids) == 0) main.TryAddDeputy(nIndex, idCarried);
}

void CDlgRebornDeputySlot::RemoveDeputy(int nIndex) { GetDlgBestionRebornMain().TryAddDeputy(nIndex, 0); }

// Rings are switched only when their state changes, while the tip is asked for on each call with
// the pointer over a filled slot.
void CDlgRebornDeputySlot::UpdateHover() {
    for (DeputySlot& slot : m_slot) {
        if (IsWindowVisible() && slot.idItem != 0 && slot.imgFigure.IsMouseIntersect()) {
            if (!slot.imgRing.IsWindowVisible()) slot.imgRing.ShowWindow(SW_SHOW);
            ShowFlyTip();
        } else if (slot.imgRing.IsWindowVisible()) {
            slot.imgRing.ShowWindow(SW_HIDE);
        }
    }
}

void CDlgRebornDeputySlot::ShowFlyTip() {
    for (DeputySlot& slot : m_slot) {
        // A visible ring under the pointer wins and gives the creature's full tip; the figure
        // alone gives the short hint. The first slot hit ends the search.
        if (slot.imgRing.IsWindowVisible() && slot.imgRing.IsMouseIntersect()) {
            if (CRebornRecord* pRecord = GetRebornBestionItem()->GetRecord(slot.idItem))
                ShowRebornPetTip(m_objPetTip, *pRecord, slot.imgFigure, 100);
            return;
        }
        if (slot.imgFigure.IsMouseIntersect()) {
            if (slot.idItem != 0) ShowRebornCursorTip(m_objTip, *this, rds::kHintText);
            return;
        }
    }
}

BOOL CDlgRebornDeputySlot::Show() {
    m_objEffects.Step();
    const BOOL bShown = CKvDialog::Show();
    if (IsWindowVisible()) {
        for (DeputySlot& slot : m_slot) {
            if (slot.idItem == 0) continue;
            RECT rc{};
            slot.imgFigure.GetWindowRect(&rc);
            const POINT pt = RebornFigurePoint(rc);
            // Figures are drawn after the base dialog so that they lie over it, and a visible ring
            // is drawn again so that it lies over its figure.
            slot.objFigure.Show(pt.x, pt.y, 130, -5, 0, 1);
            if (slot.imgRing.IsWindowVisible()) slot.imgRing.Show();
        }
    }
    // Figures of filled slots keep advancing even while the window is hidden.
    for (DeputySlot& slot : m_slot)
        if (slot.idItem != 0) slot.objFigure.Process();
    UpdateHover();
    return bShown;
}
