/*
 * Keeps the player's choice in two places that must agree: the slots shown on screen and the plan
 * from GetBestionRebornSelect. A change goes to the plan first, then to a slot, and ends in
 * Refresh, which recomputes the preview and both candidate lists before the visible sub-windows
 * redraw from them. StartTransform freezes the choice and starts the effects. From then on Show
 * polls CheckResult, which opens the settlement once the effects have ended and SetResultArrived
 * has been called.
 */
#include "ui/creatures/DlgBestionRebornMain.h"

#include <algorithm>
#include <initializer_list>
#include <new>
#include <string>

#include "base/GameTextFormat.h"
#include "base/DebugLog.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "creatures/RebornBestionItem.h"
#include "hero/BestionRebornSelect.h"
#include "hero/Hero.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "ui/system/ConfirmHandler.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace reborn_main {

constexpr DWORD kCmdShowText = 1197;
constexpr DWORD kTextConfirmHigh = 240275;
constexpr DWORD kTextNoGain = 230315;
// StartTransform completes this beginner task; hiding the window aborts it.
constexpr int kTutorialTask = 10;
constexpr DWORD kTipBack = 0x80000000;
constexpr const char* kTipPicture = "AttributeM_BtipBG";
constexpr DWORD kWhite = 0xffffff;
constexpr DWORD kFooterColour = 0xCDBE52;
constexpr int kTipSize = 14;
// With this hero flag set, the hint shown while no main is chosen stays away.
constexpr int kHeroFlagTenStars = 26;

CRebornBestionItem& Table() { return *GetRebornBestionItem(); }

}  // namespace reborn_main

namespace rm = reborn_main;

// Second half of the question TryAddDeputy asks: the id and the slot index come back under the
// keys it wrote. The deputy goes into the plan first, because SetDeputy only runs the combined
// check and takes it out again on refusal.
void CRebornMainConfirm::OnConfirmOk(CMyData* pData) {
    if (!pData) return;
    const DWORD idTarget = static_cast<DWORD>(ConfirmInt(*pData, "targetIDCFM"));
    const int nIndex = ConfirmInt(*pData, "DATA_INDEX_1CMF_NO_LOGIC");
    GetBestionRebornSelect()->PushDeputy(idTarget);
    m_owner.SetDeputy(nIndex, idTarget);
}

// The listener only stores the reference, so it can be given the window while that is still being
// built.
CDlgBestionRebornMain::CDlgBestionRebornMain() : CKvDialog(IDD), m_objConfirmListener(*this) {}

void CDlgBestionRebornMain::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_TAB_ATTRIB, m_btnTabAttrib);
    DDX_Control(pDX, IDC_TAB_LUCK, m_btnTabLuck);
    DDX_Control(pDX, IDC_TAB_CARD, m_btnTabCard);
}

void CDlgBestionRebornMain::MessageMap() {
    CKvDialog::MessageMap();
    // Closing only hides the window; the stopping of the effect and of the tutorial task hangs on
    // WM_SHOWWINDOW, so it also runs when the window is hidden in another way.
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBestionRebornMain::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_btnTabAttrib, &m_btnTabLuck, &m_btnTabCard,
                                                       &m_btnHelp, &m_btnClose})
        AddCtrl(p, 1);
    return TRUE;
}

LRESULT CDlgBestionRebornMain::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // SelectMain already refreshes, but still in the mode left from the last showing. The
            // second Refresh is needed after SetMode, so that the windows which have just become
            // visible are filled.
            SelectMain(0);
            SetMode(MODE_SLOTS);
            Refresh();
        } else {
            m_dlgMainSlot.StopEffect();
            GetBeginnerTaskManager().AbortTaskById(rm::kTutorialTask, TRUE);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgBestionRebornMain::PreTranslateMessage(MSG* pMsg) {
    // The sub-windows over the slots pass presses on to them.
    if (m_dlgPay.IsWindowVisible()) m_dlgPay.PreTranslateMessage(pMsg);
    // The list and the echelon can end the message here, unlike the payment panel, whose result is
    // ignored.
    if (m_dlgList.IsWindowVisible() && m_dlgList.PreTranslateMessage(pMsg)) return TRUE;
    if (m_dlgEchelon.IsWindowVisible() && m_dlgEchelon.PreTranslateMessage(pMsg)) return TRUE;
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Index 0 is the main and 1 + i is deputy slot i, with 0 for an empty place. CheckRebirth and
// ComputeResult take the ids in this order.
RebornIds CDlgBestionRebornMain::Ids() const {
    RebornIds ids{m_dlgMainSlot.GetMainId()};
    for (int i = 0; i < CDlgRebornDeputySlot::SLOTS; ++i) ids[1 + i] = m_dlgDeputySlot.GetDeputyId(i);
    return ids;
}

void CDlgBestionRebornMain::SelectMain(DWORD idItem) {
    SetMain(idItem);
    // SetMain returns before its Refresh when the plan refuses the creature, so the payment panel
    // is refreshed here in either case.
    m_dlgPay.Refresh();
}

// The plan is asked first, and a non-zero answer leaves the slots, the pages and the mode as they
// were. An id of 0 empties the plan and all slots.
void CDlgBestionRebornMain::SetMain(DWORD idItem) {
    CBestionRebornSelect* pPlan = GetBestionRebornSelect();
    if (idItem == 0)
        pPlan->Reset();
    else if (pPlan->SetMainItem(idItem) != 0)
        return;
    // Hidden only for the change: the Refresh below shows it again through ApplyMode if the slots
    // mode is on and no main effect plays.
    m_dlgPay.ShowWindow(SW_HIDE);
    m_dlgMainSlot.SetMain(idItem);
    if (idItem == 0)
        for (int i = 0; i < CDlgRebornDeputySlot::SLOTS; ++i) m_dlgDeputySlot.SetDeputy(i, 0);
    m_dlgList.SetPage(0);
    m_dlgEchelon.SetPage(0);
    Refresh();
}

// Puts a creature into a slot, or empties the slot for id 0, as far as the plan agrees. Nothing
// happens, not even a removal, unless the main slot holds a creature with a record.
void CDlgBestionRebornMain::TryAddDeputy(int nIndex, DWORD idItem) {
    if (!rm::Table().GetRecord(m_dlgMainSlot.GetMainId())) return;
    CBestionRebornSelect* pPlan = GetBestionRebornSelect();
    if (idItem == 0) {
        // The plan is told first, since PutDeputy overwrites the id that is read from the slot
        // here.
        pPlan->RemoveDeputy(m_dlgDeputySlot.GetDeputyId(nIndex));
        PutDeputy(nIndex, 0);
        return;
    }
    // A creature put over another takes its place in the plan too.
    const DWORD idReplaced = m_dlgDeputySlot.GetDeputyId(nIndex);
    switch (pPlan->AddDeputy(idItem)) {
    case 0:
        if (idReplaced != 0 && idReplaced != idItem) pPlan->RemoveDeputy(idReplaced);
        PutDeputy(nIndex, idItem);
        return;
    // The slot stays unchanged until the player answers. The id and the slot index travel with the
    // question, and their keys must match those OnConfirmOk reads.
    case 11: {
        CMyData data;
        data["strTextCFM"].SetString(GameText(rm::kTextConfirmHigh));
        data["EventIdOkCFM"].SetInt(m_objConfirmListener.GetEventId());
        data["targetIDCFM"].SetInt(static_cast<int>(idItem));
        data["DATA_INDEX_1CMF_NO_LOGIC"].SetInt(nIndex);
        data["subconfirmTypeCFM"].SetInt(CONFIRM_KIND);
        PostCmdData1128(data, CONFIRM_KIND);
        return;
    }
    case 12: PostCmd(rm::kCmdShowText, rm::kTextNoGain); return;
    default: return;
    }
}

// Puts in a deputy that is already in the plan, after checking the whole set of main and deputies;
// id 0 empties the slot instead. The slot changes only when CheckRebirth returns no flag.
void CDlgBestionRebornMain::SetDeputy(int nIndex, DWORD idItem) {
    CBestionRebornSelect* pPlan = GetBestionRebornSelect();
    if (idItem != 0) {
        RebornIds ids = Ids();
        // The plan and the slots hold the same deputies: one the combined
        // check refuses leaves the plan again, unless a slot shows it.
        auto refuse = [&] {
            // The search starts after the main, so only deputy slots count as showing the
            // creature.
            if (std::find(ids.begin() + 1, ids.end(), idItem) == ids.end()) pPlan->RemoveDeputy(idItem);
        };
        if (nIndex < 0 || nIndex >= CDlgRebornDeputySlot::SLOTS) {
            refuse();
            return;
        }
        const RebornIds before = ids;
        // Slot 1, for example, is ids[2], because the main takes ids[0].
        ids[1 + nIndex] = idItem;
        if (rm::Table().CheckRebirth(ids.data()) != 0) {
            // Must be restored before refuse, which looks the creature up in ids. With the trial
            // id still there it would always be found and would never leave the plan.
            ids = before;
            refuse();
            return;
        }
        const DWORD idReplaced = m_dlgDeputySlot.GetDeputyId(nIndex);
        // The old deputy leaves the plan only now, after the check has passed, so a refusal keeps
        // both it and its slot.
        if (idReplaced != 0 && idReplaced != idItem) pPlan->RemoveDeputy(idReplaced);
    } else {
        pPlan->RemoveDeputy(m_dlgDeputySlot.GetDeputyId(nIndex));
    }
    PutDeputy(nIndex, idItem);
}

// Last step of every deputy change. The slot is written before the count is read, so the new
// deputy counts: with a limit of 2, the second one closes the list and brings the slots back.
void CDlgBestionRebornMain::PutDeputy(int nIndex, DWORD idItem) {
    m_dlgDeputySlot.SetDeputy(nIndex, idItem);
    if (m_nMode == MODE_LIST) {
        // Without a main record the limit is 0, which any count reaches, so the list closes.
        const int nMax = rm::Table().GetRecord(m_dlgMainSlot.GetMainId())
                             ? static_cast<int>(GetBestionRebornSelect()->GetMaxDeputy())
                             : 0;
        if (static_cast<int>(m_dlgDeputySlot.GetDeputyCount()) >= nMax) SetMode(MODE_SLOTS);
    }
    Refresh();
}

// Changes only what is visible; the preview and the candidates are rebuilt by Refresh, which
// applies the mode again.
void CDlgBestionRebornMain::SetMode(int nMode) {
    m_nMode = nMode;
    ApplyMode();
}

void CDlgBestionRebornMain::SetSortMode(int nSortMode) {
    // Any value but 1 falls back to 0, the order by score.
    m_nSortMode = nSortMode == 1 ? 1 : 0;
    Refresh();
}

void CDlgBestionRebornMain::ApplyMode() {
    const BOOL bMain = m_dlgMainSlot.GetMainId() != 0;
    auto show = [](CJxBaseWindow& wnd, BOOL bShow) {
        // Windows already in the wanted state are left alone, since every Refresh comes through
        // here. The comparison needs bShow to be exactly TRUE or FALSE, not just non-zero.
        if (wnd.IsWindowVisible() != bShow) wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    };
    switch (m_nMode) {
    case MODE_SLOTS: {
        show(m_dlgMainSlot, TRUE);
        show(m_dlgDeputySlot, TRUE);
        show(m_dlgList, FALSE);
        show(m_dlgSettle, FALSE);
        m_dlgMainSlot.ChgGuiLogic(0);
        m_dlgDeputySlot.SetLogic(0);
        // The payment panel and the echelon give way while the main slot's effect plays and return
        // with the first ApplyMode after it.
        const BOOL bCalm = !m_dlgMainSlot.IsEffectPlaying();
        show(m_dlgPay, bCalm);
        show(m_dlgEchelon, bCalm);
        m_dlgDeputySlot.ShowInner(bCalm ? 5 : 0);
        if (m_dlgEchelon.GetMode() != (bMain ? 1 : 0)) m_dlgEchelon.SetMode(bMain ? 1 : 0);
        break;
    }
    case MODE_LIST:
        show(m_dlgEchelon, FALSE);
        show(m_dlgSettle, FALSE);
        show(m_dlgPay, FALSE);
        show(m_dlgList, TRUE);
        // One list serves both choices: without a main it stands beside the main slot, with one
        // beside the deputy slots.
        show(m_dlgMainSlot, !bMain);
        show(m_dlgDeputySlot, bMain);
        if (bMain)
            m_dlgDeputySlot.SetLogic(3);
        else
            m_dlgMainSlot.ChgGuiLogic(1);
        if (m_dlgList.GetMode() != (bMain ? 1 : 0)) m_dlgList.SetMode(bMain ? 1 : 0);
        break;
    case MODE_SETTLE:
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_dlgMainSlot, &m_dlgDeputySlot, &m_dlgEchelon,
                                                                      &m_dlgList, &m_dlgPay})
            show(*p, FALSE);
        show(m_dlgSettle, TRUE);
        break;
    default: break;
    }
}

void CDlgBestionRebornMain::CalcPreview() {
    const RebornIds ids = Ids();
    rm::Table().ComputeResult(ids.data(), &m_objPreview);
}

// Lists every package creature that has a record, including those CheckMain flags; the flags are
// kept with the entry.
void CDlgBestionRebornMain::BuildMainCandidates() {
    CRebornBestionItem& table = rm::Table();
    m_vecMainCandidate.clear();
    for (int i = 0; i < table.GetBagAmount(); ++i)
        if (CRebornRecord* pRecord = table.GetRecordByIndex(i))
            m_vecMainCandidate.push_back(RebornMainCandidate{pRecord->GetItemId(), table.CheckMain(pRecord)});
    // Type goes before score only in sort mode 1. Take type 5 with score 100 and type 7 with score
    // 80: mode 0 puts the first ahead, mode 1 the second. Remaining ties go to the higher level,
    // then to the lower flags.
    const BOOL bByType = m_nSortMode == 1;
    std::stable_sort(m_vecMainCandidate.begin(), m_vecMainCandidate.end(),
                     [&](const RebornMainCandidate& a, const RebornMainCandidate& b) {
                         CRebornRecord* pA = table.GetRecord(a.idItem);
                         CRebornRecord* pB = table.GetRecord(b.idItem);
                         // Entries without a record go last, and two of them count as equal, as
                         // the sort needs a consistent order.
                         if (!pA || !pB) return pA && !pB;
                         const int nScoreA = pA->GetScore(FALSE), nScoreB = pB->GetScore(FALSE);
                         const DWORD idTypeA = pA->GetTypeId(), idTypeB = pB->GetTypeId();
                         if (bByType && idTypeA != idTypeB) return idTypeA > idTypeB;
                         if (nScoreA != nScoreB) return nScoreA > nScoreB;
                         if (idTypeA != idTypeB) return idTypeA > idTypeB;
                         if (pA->GetLevel() != pB->GetLevel()) return pA->GetLevel() > pB->GetLevel();
                         return a.dwFlags < b.dwFlags;
                     });
}

// Tries each remaining creature in one empty slot together with the current choice, and keeps the
// check's flags and, where allowed, the resulting record. Without a main record or an empty slot
// the list stays empty.
void CDlgBestionRebornMain::BuildDeputyCandidates() {
    CRebornBestionItem& table = rm::Table();
    m_vecDeputyCandidate.clear();
    RebornIds ids = Ids();
    if (!table.GetRecord(ids[0])) return;
    int nTarget = -1;
    // The loop runs to the end, so the last empty slot wins: with slots 0 and 2 empty, nTarget is
    // 3.
    for (int i = 0; i < CDlgRebornDeputySlot::SLOTS; ++i)
        if (ids[1 + i] == 0) nTarget = 1 + i;
    if (nTarget < 0) return;
    for (int i = 0; i < table.GetBagAmount(); ++i) {
        CRebornRecord* pRecord = table.GetRecordByIndex(i);
        if (!pRecord) continue;
        const DWORD idItem = pRecord->GetItemId();
        // Skips the main and the deputies already chosen.
        if (std::find(ids.begin(), ids.end(), idItem) != ids.end()) continue;
        ids[nTarget] = idItem;
        RebornCandidateInfo info;
        info.idItem = idItem;
        info.dwFlags = table.CheckRebirth(ids.data());
        // Taken out again at once, so that ids holds just the real choice whichever way this round
        // ends.
        ids[nTarget] = 0;
        // Creatures that fail the group check are left out altogether; those with other flags stay
        // in the list.
        if (info.dwFlags & CRebornBestionItem::CHECK_GROUP) continue;
        const DWORD dwTop = CRebornBestionItem::HighestPowerOfTwo(info.dwFlags);
        if (dwTop == 0 || dwTop == 2) {
            // A failed allocation gives null instead of throwing. The creature is then still
            // listed, only without a preview, which the sort below allows for.
            info.pBestionPreview.reset(new (std::nothrow) CRebornRecord);
            ids[nTarget] = idItem;
            if (info.pBestionPreview)
                table.ComputeResult(ids.data(), info.pBestionPreview.get());
            else
                LogMsgText("★ASSERT(infoCandidate.pBestionPreview) in %d line of %s★", __LINE__, __FILE__);
            ids[nTarget] = 0;
        }
        m_vecDeputyCandidate.push_back(std::move(info));
    }
    // Lower flags come first, then entries with a preview, then the higher preview score. An entry
    // with flags 0 and score 50 therefore stands before one with flags 2 and score 90.
    std::stable_sort(m_vecDeputyCandidate.begin(), m_vecDeputyCandidate.end(),
                     [](const RebornCandidateInfo& a, const RebornCandidateInfo& b) {
                         if (a.dwFlags != b.dwFlags) return a.dwFlags < b.dwFlags;
                         if (!a.pBestionPreview != !b.pBestionPreview) return a.pBestionPreview != nullptr;
                         // Two entries without a preview are equal; this also keeps the next line
                         // from following a null pointer.
                         if (!a.pBestionPreview) return false;
                         return a.pBestionPreview->GetScore(FALSE) > b.pBestionPreview->GetScore(FALSE);
                     });
}

// The order matters: the preview and the lists come first because the sub-windows draw from them,
// and ApplyMode comes before the visibility tests so that a window it has just shown is refreshed
// too.
void CDlgBestionRebornMain::Refresh() {
    CalcPreview();
    BuildMainCandidates();
    BuildDeputyCandidates();
    ApplyMode();
    if (m_dlgMainSlot.IsWindowVisible()) m_dlgMainSlot.Refresh();
    if (m_dlgDeputySlot.IsWindowVisible()) m_dlgDeputySlot.Refresh();
    if (m_dlgEchelon.IsWindowVisible()) m_dlgEchelon.Rebuild();
    if (m_dlgList.IsWindowVisible()) m_dlgList.Refresh();
    if (m_dlgSettle.IsWindowVisible()) m_dlgSettle.Refresh();
    m_dlgPay.Refresh();
}

// Holds back while a result is awaited. A Refresh during the deputies' effect could bring back the
// panels StartTransform hid, as ApplyMode looks only at the main slot's effect.
void CDlgBestionRebornMain::RefreshIfIdle() {
    if (IsWindowVisible() && !m_bWaitResult) Refresh();
}

// Null outside the list. The pointer holds only until the next Refresh, which rebuilds the vector;
// the same goes for the other candidate lookups.
const RebornMainCandidate* CDlgBestionRebornMain::GetMainCandidate(int i) const {
    return i >= 0 && i < GetMainCandidateAmount() ? &m_vecMainCandidate[static_cast<size_t>(i)] : nullptr;
}

// When the creature is not found, the result is null and *pIndex keeps its old value.
const RebornMainCandidate* CDlgBestionRebornMain::FindMainCandidate(DWORD idItem, int* pIndex) const {
    for (size_t i = 0; i < m_vecMainCandidate.size(); ++i) {
        if (m_vecMainCandidate[i].idItem != idItem) continue;
        if (pIndex) *pIndex = static_cast<int>(i);
        return &m_vecMainCandidate[i];
    }
    return nullptr;
}

const RebornCandidateInfo* CDlgBestionRebornMain::GetDeputyCandidate(int i) const {
    return i >= 0 && i < GetDeputyCandidateAmount() ? &m_vecDeputyCandidate[static_cast<size_t>(i)] : nullptr;
}

const RebornCandidateInfo* CDlgBestionRebornMain::FindDeputyCandidate(DWORD idItem) const {
    for (const RebornCandidateInfo& info : m_vecDeputyCandidate)
        if (info.idItem == idItem) return &info;
    return nullptr;
}

// Computes into a record of its own, so m_objPreview stays untouched. A main without a record
// gives FALSE.
BOOL CDlgBestionRebornMain::CheckStarRise(const RebornIds& ids) {
    CRebornRecord* pMain = rm::Table().GetRecord(ids[0]);
    CRebornRecord after;
    rm::Table().ComputeResult(ids.data(), &after);
    return pMain && static_cast<WORD>(pMain->GetStar()) < static_cast<WORD>(after.GetStar());
}

DWORD CDlgBestionRebornMain::StartTransform() {
    m_dlgPay.ShowWindow(SW_HIDE);
    m_dlgEchelon.ShowWindow(SW_HIDE);
    const RebornIds ids = Ids();
    // The slots are checked once more as they stand now. With any flag set, no effect starts and
    // no result is awaited.
    const DWORD dwFlags = rm::Table().CheckRebirth(ids.data());
    if (dwFlags != 0) return dwFlags;
    // Has to be worked out now: CheckResult empties the deputy slots before it passes this value
    // to the main slot's effect.
    m_bStarRise = CheckStarRise(ids);
    m_bEffectPlaying = TRUE;
    m_dlgDeputySlot.PlayTransformEffect(m_bStarRise);
    m_dlgMainSlot.StopIdle();
    // Keeps the main's record for the settlement, where CheckResult sets it against the live one.
    GetRebornHolder()->LoadHolder(ids[0]);
    m_bWaitResult = TRUE;
    GetBeginnerTaskManager().CompleteTaskById(rm::kTutorialTask);
    return 0;
}

// Polled from Show, and moves the transformation on in two stages: when the deputies' effect ends,
// their slots are emptied and the main's effect starts; when that has ended too and the answer is
// there, the settlement opens.
void CDlgBestionRebornMain::CheckResult() {
    if (m_bEffectPlaying && !m_dlgDeputySlot.IsEffectPlaying()) {
        m_bEffectPlaying = FALSE;
        m_dlgMainSlot.PlayTransformEffect(m_bStarRise);
        for (int i = 0; i < CDlgRebornDeputySlot::SLOTS; ++i) m_dlgDeputySlot.SetDeputy(i, 0);
    }
    // The answer may come before or after the effects end; m_bResultArrived holds it until both
    // are over.
    if (!m_bResultArrived || m_bEffectPlaying || m_dlgMainSlot.IsEffectPlaying()) return;
    m_bResultArrived = FALSE;
    m_bWaitResult = FALSE;
    // The id comes from the kept record, not from the main slot, which is emptied whenever the
    // window is shown again.
    CRebornHolder* pKept = GetRebornHolder();
    CRebornRecord* pLive = rm::Table().GetRecord(pKept->GetItemId());
    if (!pLive) return;
    SetMode(MODE_SETTLE);
    m_dlgSettle.SetRecords(pKept, pLive);
    m_dlgSettle.SetScores(static_cast<DWORD>(pKept->GetGrade()), static_cast<DWORD>(pLive->GetScore(TRUE)));
}

BOOL CDlgBestionRebornMain::Show() {
    // A hidden window keeps an answer for when it is shown again.
    if (IsWindowVisible()) CheckResult();
    CKvDialog::Show();
    // Cleared on every pass and set again only by DrawTransformTip, so the flag speaks for the
    // current pass alone.
    m_bTipShown = FALSE;
    if (m_dlgPay.IsWindowVisible() && m_dlgPay.TipLabel().IsWindowVisible()) DrawTransformTip();
    return TRUE;
}

// Builds one of two tips over the payment panel's label: a hint while no main is chosen, or else
// the gain the deputies bring. The box is cleared first, so an early return leaves no old sections
// behind.
void CDlgBestionRebornMain::DrawTransformTip() {
    CJxBaseWindow& label = m_dlgPay.TipLabel();
    RECT rc{};
    label.GetWindowRect(&rc);
    const DWORD idMain = m_dlgMainSlot.GetMainId();
    m_objTip.Clear();
    m_objTip.m_strBgTitle = rm::kTipPicture;
    if (idMain == 0) {
        if (g_objHero.TestFlag(rm::kHeroFlagTenStars)) return;
        m_objTip.AddSection(CMyPos{0, 0}, rm::kTipBack, rc.right - rc.left, 0, 1);
        m_objTip.AddRichText(GameText(170143), rm::kWhite, 0, rm::kTipSize);
        m_objTip.AddRichText(GameText(170144), rm::kWhite, 0, rm::kTipSize);
        m_objTip.m_nPosX = rc.left;
        m_objTip.m_nPosY = rc.top;
        m_objTip.Layout(FALSE);
        m_bTipShown = TRUE;
        return;
    }
    // Without deputies there is nothing to compare, and a preview that belongs to another creature
    // than the main in the slot is not used.
    if (m_dlgDeputySlot.GetDeputyCount() == 0 || m_objPreview.GetItemId() != idMain) return;
    // The comparison starts from the main computed with no deputies, not from its present record.
    // Both sides thus come from ComputeResult, and the difference is what the deputies add.
    const DWORD alone[5] = {idMain, 0, 0, 0, 0};
    CRebornRecord before;
    rm::Table().ComputeResult(alone, &before);
    // Only the values that rise: with every unchanged one listed the tip
    // covered the payment panel and its transform button.
    BuildRebornCompareTip(&before, &m_objPreview, &m_objTip, FALSE, 12, 0, 0, 0, 0, 0);
    if (m_objTip.GetSectionAmount() == 0) return;
    int nWidth = 0, nHeight = 0;
    m_objTip.GetSectionSize(0, nWidth, nHeight);
    const char* pszFooter = GameText(170146);
    const int nFooter = CMyBitmap::CalcuTextExtent(pszFooter, nullptr, rm::kTipSize).iWidth;
    int nColumns = 0;
    // The tallest column gives the height at which the footer starts, and the next loop adds up
    // the widths. Both must run before the footer's own section is added, or it would be counted
    // as a column.
    for (int i = 0; i < m_objTip.GetSectionAmount(); ++i) {
        int w = 0, h = 0;
        m_objTip.GetSectionSize(i, w, h);
        nColumns = std::max(nColumns, h);
    }
    int nTotal = 0;
    for (int i = 0; i < m_objTip.GetSectionAmount(); ++i) {
        int w = 0, h = 0;
        m_objTip.GetSectionSize(i, w, h);
        nTotal += w;
    }
    // The footer's panel spans the columns, so the tip is one solid box; its
    // text stays centred in the first column's width.
    m_objTip.AddSection(CMyPos{0, nColumns}, rm::kTipBack, std::max(nTotal, nFooter + 2 * m_objTip.m_nMargin), 0, 1);
    // With columns 80, 120 and 40 wide and a footer text of 60, the footer panel is 240 wide,
    // provided text and margins fit, and the indent is (80 - 60) / 2 = 10. A text wider than the
    // first column starts at 0.
    m_objTip.m_nIndent = std::max(0, (nWidth - nFooter) / 2);
    m_objTip.AddText(pszFooter, rm::kFooterColour, 0, rm::kTipSize, FALSE);
    m_objTip.m_nIndent = 0;
    // From the label's top edge, centred on it: the label is the preview
    // area of the payment panel.
    m_objTip.m_nPosX = rc.left + ((rc.right - rc.left) - nTotal) / 2;
    m_objTip.m_nPosY = rc.top;
    m_objTip.Layout(FALSE);
    m_bTipShown = TRUE;
}

namespace reborn_compare {

// The three lists run in parallel: line n of each belongs to the same row, so a row must add to
// all of them or to none.
struct CompareColumns {
    std::vector<std::string> name, value, rise;
};

// Adds one row if the value rises, or in any case with bAll. nRise is the score gained and is
// passed separately, since it need not equal the difference of the values. With bGrowth the values
// count in thousandths: 1500 and 1750 are formatted as 1.5 and 1.75, with a difference of 0.25.
void AddCompareRow(CompareColumns& cols, BOOL bAll, DWORD idName, int nBefore, int nAfter, int nRise, bool bGrowth) {
    char szText[256] = "";
    if (nBefore < nAfter) {
        if (bGrowth)
            std::snprintf(szText, sizeof szText, GameText(170182), nBefore * 0.001, nAfter * 0.001,
                          (nAfter - nBefore) * 0.001);
        else
            FormatGameText(szText, sizeof szText, GameText(170176), {nBefore, nAfter, nAfter - nBefore});
        cols.value.push_back(szText);
        FormatGameText(szText, sizeof szText, GameText(170177), {nRise});
        cols.rise.push_back(szText);
    } else if (bAll) {
        cols.value.push_back(GameText(170178));
        FormatGameText(szText, sizeof szText, GameText(170179), {0});
        cols.rise.push_back(szText);
    } else {
        // Leaves before anything is added, so the columns stay the same length.
        return;
    }
    cols.name.push_back(GameText(idName));
}

}  // namespace reborn_compare

namespace rcmp = reborn_compare;

void BuildRebornCompareTip(CRebornRecord* pBefore, CRebornRecord* pAfter, CTipBox* pTip, BOOL bAll, BYTE ucFontSize,
                           BYTE ucLayoutA, WORD usLayoutB, WORD usX1, WORD usX2, WORD usX3) {
    if (!pBefore || !pAfter || !pTip) return;
    rcmp::CompareColumns cols;
    const int nRebornBefore = static_cast<int>(pBefore->GetTalentValue());
    const int nRebornAfter = static_cast<int>(pAfter->GetTalentValue());
    // For this row the rise is simply the difference of the values; the rows below take theirs
    // from separate grades or scores.
    rcmp::AddCompareRow(cols, bAll, 170175, nRebornBefore, nRebornAfter, nRebornAfter - nRebornBefore, false);
    rcmp::AddCompareRow(cols, bAll, 170180, static_cast<int>(pBefore->GetSecondLevel()),
                  static_cast<int>(pAfter->GetSecondLevel()), pAfter->GetTransformGrade() - pBefore->GetTransformGrade(),
                  false);
    rcmp::AddCompareRow(cols, bAll, 170181, pBefore->GetA(8), pAfter->GetA(8), pAfter->GetScoreA(8) - pBefore->GetScoreA(8),
                  false);
    // The name texts have consecutive ids, so i = 3 uses 290256. The eight growth rows below go on
    // from 290261 in the same way.
    for (int i = 0; i < 8; ++i)
        rcmp::AddCompareRow(cols, bAll, 290253 + static_cast<DWORD>(i), pBefore->GetA(i), pAfter->GetA(i),
                      pAfter->GetScoreA(i) - pBefore->GetScoreA(i), false);
    for (int i = 0; i < 8; ++i)
        rcmp::AddCompareRow(cols, bAll, 290261 + static_cast<DWORD>(i), pBefore->GetB(i), pAfter->GetB(i),
                      pAfter->GetScoreB(i) - pBefore->GetScoreB(i), true);
    // Layout values of 0 keep the box's own.
    if (ucLayoutA) pTip->m_nLineGap = ucLayoutA;
    if (usLayoutB) pTip->m_nMargin = usLayoutB;
    if (usX1) pTip->m_nIndent = usX1;
    int x = usX1;
    // A non-zero usX is the column's position; 0 places it right after the section before. With
    // all three at 0 in an empty box and widths of 80 and 120, the columns start at 0, 80 and 200.
    // x is captured by reference to carry the position from one call to the next.
    auto addColumn = [&](const std::vector<std::string>& lines, WORD usX) {
        if (pTip->GetSectionAmount() > 0) {
            int w = 0, h = 0;
            pTip->GetSectionSize(pTip->GetSectionAmount() - 1, w, h);
            x = usX != 0 ? usX : x + w;
        }
        pTip->AddSection(CMyPos{x, 0}, 0x80000000, 0, 0, 1);
        // Every column opens with the same blank line, so the rows of all three stay level.
        pTip->AddText("   ", 0xffffff, 0, 14, FALSE);
        for (const std::string& line : lines) pTip->AddText(line.c_str(), 0xffffff, 0, ucFontSize, FALSE);
    };
    addColumn(cols.name, usX1);
    addColumn(cols.value, usX2);
    addColumn(cols.rise, usX3);
}
