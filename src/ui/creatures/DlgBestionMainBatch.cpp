// The bestion main window's two multi-step actions: evolving every eligible
// called-out bestion one after the other, and feeding a bestion. Both need
// the bestion out while the request goes, so they poll on window timers
// until the server has called it out or evolved it.
#include <algorithm>
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "role/GameEffectSet.h"
#include "role/GameUI.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgBestionMain.h"
#include "views/OnlineTimeReminder.h"

namespace bv = bestion;

namespace bestion_batch {

// Runs two flows, each spread over several calls and linked by member fields. In the batch,
// StartEvolveAll collects candidates and CallOutForBatch brings out the one at m_nBatchIndex;
// OnBatchTimer requests its evolution, StepBatch waits for the new type id and moves on, and
// FinishBatch brings the earlier bestions back. In feeding, FeedBestion picks the food, keeps it
// in m_idFeedItem next to m_idFeedBestion and posts an offer; FeedAction then sends the feed
// through SendFeed or leaves it to the feed timer.
constexpr DWORD kRegionBestionGround = 128;
constexpr DWORD kTextFirstStars = 290180, kTextSecondStars = 290181, kTextTooFew = 160114, kTextPlayTime = 160883,
                kTextLevelCap = 200224, kTextNotAlive = 160154, kTextNoSpecialBall = 160125,
                kTextFeedNotAlive = 140405, kTextHeroTooLow = 140864, kTextSealed = 140865, kTextTooHigh = 140868;
constexpr DWORD kCmdEvolveAsk = 296, kCmdPlayTime = 1859, kCmdMsgBox = 1197, kCmdBallOffer = 314,
                kCmdCrystalOffer = 315, kCmdBallGiftOffer = 317, kCmdCrystalGiftOffer = 318, kCmdFeedNotice = 320,
                kCmdPaidFeed = 438, kCmdSpecialBallOffer = 449, kCmdSpecialGiftOffer = 450, kCmdFeedBall = 334;
constexpr UINT kTimerStep = 1, kTimerEvolve = 2, kTimerRejoin = 3, kTimerPause = 4, kTimerFeed = 5, kTimerMs = 100;
// Both delays are checked on 100 ms timer ticks, so the action falls on the first tick past the
// delay, not exactly on it.
constexpr DWORD kEvolveDelayMs = 1501, kPauseMs = 3001;
constexpr int kMaxCrystals = 5, kCrystalValue = 200, kBallValue = 999999, kPaidFeedValue = 3000;
constexpr int kChannelSystem = 2005;
constexpr DWORD kRed = 0xFF0000;

int WholeStars(const CItem& item) {
    const int nStar = bv::StarScore(item);
    return nStar >= 1000 ? nStar / 1000 : 0;
}
int NeededStars(DWORD idText, int nDefault) {
    // A text without a positive number falls back to the caller's default, so such a text cannot
    // bring the star need down to 0.
    const int n = GameTextNumber(idText);
    return n > 0 ? n : nDefault;
}
BOOL Sealed(const CItem& item) { return item.GetPetInfo() && item.GetPetInfo()->dwSealed != 0; }
BOOL NotAlive(const CItem& item) { return Sealed(item) || bv::Life(item) == 0; }
// The online-time reminder's last level stops feeding.
BOOL PlayTimeStops() {
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    // With no reminder, a disabled one or a level other than 2, feeding goes on. At level 2 the
    // notice is posted here, so callers simply return.
    if (!pReminder || !pReminder->IsEnabled() || pReminder->GetPlayTimeLevel() != 2) return FALSE;
    PostCmd(kCmdPlayTime, kTextPlayTime);
    return TRUE;
}
void Line(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kChannelSystem, kRed); }
void NamedLine(DWORD idText, const CItem& item) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), {item.GetName()});
    g_objChatMsgManager.AddMsg(szText, kChannelSystem, kRed, 0, 0, 0);
}
BOOL CanPayFeed() {
    CHero& hero = g_objHero;
    // A VIP level above 0 is tried against the lower sum first and, failing that, still against
    // 500; without one, 500 is needed.
    return (hero.GetVipInfo().dwLevel > 0 && hero.CheckMoney(19, TRUE)) || hero.CheckMoney(500, TRUE);
}
DWORD PetLevelCap() {
    IGameUI* pUi = GetGameUI();
    return pUi ? pUi->GetPetLevelCap() : 0;
}
BOOL AtLevelCap(const CItem& item) {
    const DWORD dwCap = PetLevelCap();
    // A cap of 0, which is also the answer without a game UI, means no limit. With a cap of 130,
    // level 129 is below it and 130 counts as capped.
    return dwCap != 0 && static_cast<DWORD>(bv::Level(item)) >= dwCap;
}
// The first (or, for a gift, the last) item of the main package that fits.
template <class Fits>
const CItem* FirstItem(Fits fits) {
    // Empty slots are stepped over, so a null item does not end the search.
    for (int i = 0; i < g_objHero.GetPackageAmount(0); ++i)
        if (const CItem* pItem = g_objHero.GetPackageItem(i, 0); pItem && fits(*pItem)) return pItem;
    return nullptr;
}
template <class Fits>
const CItem* LastItem(Fits fits) {
    for (int i = g_objHero.GetPackageAmount(0) - 1; i >= 0; --i)
        if (const CItem* pItem = g_objHero.GetPackageItem(i, 0); pItem && fits(*pItem)) return pItem;
    return nullptr;
}

}  // namespace bestion_batch

namespace bb = bestion_batch;

BOOL CDlgBestionMain::InBestionGround() {
    const CGameMap* pMap = GetGameMap();
    return pMap && pMap->TestRegionType(g_objHero.GetPosX(), g_objHero.GetPosY(), bb::kRegionBestionGround);
}

int CDlgBestionMain::EvolveKindOf(const CItem& item) {
    const int nStars = bb::WholeStars(item);
    // The last digit of the type id gives the stage. With the default needs, a score of 35400 is
    // 35 stars: kind 1 at stage 0, kind 2 at stage 1. A score of 9999 is 9 stars and gives 0, as
    // do the other stages.
    const DWORD dwStage = item.GetTypeID() % 10;
    if (dwStage == 0 && nStars >= bb::NeededStars(bb::kTextFirstStars, 10)) return 1;
    if (dwStage == 1 && nStars >= bb::NeededStars(bb::kTextSecondStars, 35)) return 2;
    return 0;
}

void CDlgBestionMain::CollectEvolveCandidates() {
    m_vecEvolve1.clear();
    m_vecEvolve2.clear();
    // The walk ends at the first null from GetPetAt. Item ids are stored, not pointers, so later
    // steps look each item up again and notice when it is gone.
    for (int i = 0; CPet* pPet = g_objHero.GetPetAt(i, 0); ++i) {
        const CItem* pItem = g_objHero.FindItem(pPet->GetItemId(), true);
        const int nKind = pItem ? EvolveKindOf(*pItem) : 0;
        if (nKind == 1)
            m_vecEvolve1.push_back(pPet->GetItemId());
        else if (nKind == 2)
            m_vecEvolve2.push_back(pPet->GetItemId());
    }
}

BOOL CDlgBestionMain::CollectSecondEvolveCandidates() {
    CollectEvolveCandidates();
    return m_vecEvolve2.size() >= 2;
}

void CDlgBestionMain::UpdateEvolveAllButton() {
    // A running batch works through its own lists; refilling them would
    // move its place.
    if (m_bBatchRunning || !InBestionGround()) return;
    CollectEvolveCandidates();
    // Hidden first, so falling through both tests leaves the button hidden. Kind 1 wins when both
    // lists hold two, and m_ucEvolveKind must match the picture shown, as it later picks both the
    // list and the evolve request.
    m_btnEvolveAll.ShowWindow(SW_HIDE);
    if (m_vecEvolve1.size() >= 2) {
        m_ucEvolveKind = 1;
        m_btnEvolveAll.SetBackGroundAni("PetEvoAll");
        m_btnEvolveAll.ShowWindow(SW_SHOW);
    } else if (m_vecEvolve2.size() >= 2) {
        m_ucEvolveKind = 2;
        m_btnEvolveAll.SetBackGroundAni("PetEvo2All");
        m_btnEvolveAll.ShowWindow(SW_SHOW);
    }
}

void CDlgBestionMain::OnBtnEvolveAll() {
    if (g_objHero.OpenXiuzhen()) return;
    // The window stays hidden while the player is asked and the batch runs. StartEvolveAll shows
    // it again when it refuses, and FinishBatch does so when called with TRUE.
    ShowWindow(SW_HIDE);
    m_btnEvolveAll.ShowWindow(SW_HIDE);
    PostCmd(bb::kCmdEvolveAsk, m_ucEvolveKind);
}

// --- the evolve-all batch --------------------------------------------------------------------

const std::vector<DWORD>& CDlgBestionMain::BatchCandidates() const {
    return m_ucEvolveKind == 2 ? m_vecEvolve2 : m_vecEvolve1;
}

DWORD CDlgBestionMain::CurrentCandidate() const {
    const std::vector<DWORD>& list = BatchCandidates();
    // An index outside the list gives 0, which is treated as no candidate: StepBatch then finishes
    // the batch and CallOutForBatch finds nothing that fits.
    return m_nBatchIndex >= 0 && m_nBatchIndex < static_cast<int>(list.size()) ? list[static_cast<size_t>(m_nBatchIndex)] : 0;
}

void CDlgBestionMain::StartEvolveAll() {
    // Collected again, because the bestions may have changed since the button was shown. The kind
    // stays as chosen then, so if its list has shrunk below two the batch is refused even when the
    // other list has enough.
    CollectEvolveCandidates();

    if (BatchCandidates().size() < 2) {
        bb::Line(bb::kTextTooFew);
        m_btnEvolveAll.ShowWindow(SW_HIDE);
        ShowWindow(SW_SHOW);
        return;
    }
    CHero& hero = g_objHero;
    hero.RecallAllPets();
    hero.NoteJoined();
    // These are set before the first call, because CallOutForBatch clears m_bBatchCalled when the
    // candidate does not fit. Setting the flag afterwards would leave StepBatch waiting for an
    // evolution that was not requested.
    m_bBatchRunning = TRUE;
    m_bBatchCalled = 1;
    m_nBatchIndex = 0;
    CallOutForBatch(CurrentCandidate());
    SetTimer(bb::kTimerStep, bb::kTimerMs);
}

// Room under the summon limit: the first summoned bestion is recalled, else
// the first carried one parted; FALSE when there is nothing to put away.
BOOL CDlgBestionMain::MakeRoomToCallOut() {
    CHero& hero = g_objHero;
    // Active and joined bestions share one limit: with a limit of 3, counts of 2 and 0 leave room,
    // 2 and 1 do not.
    if (static_cast<int>(hero.m_vecActivePet.size()) + hero.GetPetIdAmount() < hero.GetPetLimit()) return TRUE;
    if (CPet* pOut = dynamic_cast<CPet*>(hero.GetPet(0))) {
        hero.RecallPet(pOut->GetItemId());
        return TRUE;
    }
    if (CPet* pFirst = hero.GetPetAt(0, 0)) {
        hero.SendPetAction36(pFirst->GetItemId());
        return TRUE;
    }
    return FALSE;
}

int CDlgBestionMain::CallOutForBatch(DWORD idItem) {
    CHero& hero = g_objHero;
    const CItem* pItem = idItem ? hero.FindItem(idItem, true) : nullptr;
    CPlayer* pRole = idItem ? hero.FindPetRoleByItemId(idItem, 0) : nullptr;
    // Tested without a message to the player. Intimacy must be at least 50 and the level below the
    // hero's plus 10, so a hero at 50 takes 59 but not 60. A required profession of 0 fits any
    // hero, and kind 2 also wants a nonzero Identity.
    const bool bFits = pItem && pRole && bv::Intimacy(*pItem) > 49 && bv::Level(*pItem) < hero.GetLevel() + 10 &&
                       hero.GetLevel() >= pItem->m_ucReqLevel &&
                       (pItem->m_ucReqProfession == 0 || pItem->m_ucReqProfession == hero.GetProfession()) &&
                       !pRole->TestStatusBit65() && (m_ucEvolveKind != 2 || bv::Identity(*pItem) != 0);
    if (!bFits) {
        // Clearing the flag makes the next StepBatch pass over this candidate instead of waiting
        // for it.
        m_bBatchCalled = 0;
        return 0;
    }
    if (!MakeRoomToCallOut()) return 1;
    hero.CallOutPet(idItem, FALSE);
    // The evolution is not requested here: this timer holds the request back until the delay is
    // over and the bestion is out.
    SetTimer(bb::kTimerEvolve, bb::kTimerMs);
    m_dwCallTime = timeGetTime();
    return 1;
}

BOOL CDlgBestionMain::HasEvolved(const CItem& item) const {
    const DWORD dwStage = item.GetTypeID() % 10;
    // Kind 1 is done when the stage digit is 1, kind 2 when it is 2, 5 or 8. For kind 2 an id
    // ending in 5 counts as evolved, while one ending in 1 is still waiting.
    return m_ucEvolveKind == 2 ? (dwStage == 2 || dwStage == 5 || dwStage == 8) : dwStage == 1;
}

void CDlgBestionMain::StepBatch() {
    const DWORD idItem = CurrentCandidate();
    const CItem* pItem = idItem ? g_objHero.FindItem(idItem, true) : nullptr;
    // A candidate that went away (sold, discarded, traded) ends the batch the
    // one way, with the stashed and joined bestions restored.
    if (!pItem) return FinishBatch(TRUE);
    const int nAmount = static_cast<int>(BatchCandidates().size());
    if (m_bBatchCalled) {
        // The changed type id is the sign that the evolution went through, so each tick returns
        // here until it shows. The step timer keeps running during the pause, when the next
        // candidate fails this test in the same way.
        if (!HasEvolved(*pItem)) return;
        if (CPlayer* pRole = g_objHero.FindPetRoleByItemId(idItem, 0)) pRole->GetBodyEffect().Add("PetEvo");
        m_dwStepTime = timeGetTime();
        // The index moves on before the pause, so the pause timer finds the next candidate through
        // CurrentCandidate(). After the last one there is no pause and the batch ends at once.
        if (++m_nBatchIndex < nAmount)
            SetTimer(bb::kTimerPause, bb::kTimerMs);
        else
            FinishBatch(TRUE);
        return;
    }
    // The candidate did not fit and is passed over. The flag is raised before the next call
    // because that call may clear it again, so a run of unfit candidates is worked off at one per
    // tick.
    m_bBatchCalled = 1;
    if (++m_nBatchIndex < nAmount)
        CallOutForBatch(CurrentCandidate());
    else
        FinishBatch(TRUE);
}

void CDlgBestionMain::FinishBatch(BOOL bShow) {
    // The timers stop first, so no later tick steps or evolves for a batch that is over. Clearing
    // m_bBatchRunning lets UpdateEvolveAllButton refill the lists again.
    for (UINT id : {bb::kTimerStep, bb::kTimerEvolve, bb::kTimerPause}) KillTimer(id);
    m_bBatchRunning = FALSE;
    CHero& hero = g_objHero;
    // The batch's own bestions are put away before the remembered ones are called out, as they
    // would otherwise take up room under the summon limit.
    for (DWORD idItem : BatchCandidates())
        if (hero.GetPetByItemId(idItem)) hero.RecallPet(idItem);
    hero.CallOutRememberedPets();
    hero.CallOutRememberedAttached();
    // Reattaching waits for a later tick, after the call-outs above; that timer stops itself after
    // one run.
    SetTimer(bb::kTimerRejoin, bb::kTimerMs);
    if (bShow) ShowWindow(SW_SHOW);
}

// --- feeding ------------------------------------------------------------------------------

void CDlgBestionMain::FeedFromRow(int nRow) {
    if (bb::PlayTimeStops()) return;
    if (g_objHero.OpenXiuzhen()) return;
    // The former target is dropped, so a click on an empty row leaves no bestion that a later
    // FeedAction could feed.
    m_idFeedBestion = 0;
    if (const CItem* pItem = RowPackageItem(nRow)) FeedBestion(*pItem);
}

void CDlgBestionMain::FeedBestion(const CItem& item) {
    if (bb::PlayTimeStops()) return;
    if (CDistil* pDistil = GetDistil(); pDistil && pDistil->CheckItemTime(item.GetID())) return;
    if (bb::AtLevelCap(item)) return (void)PostCmd(bb::kCmdMsgBox, bb::kTextLevelCap);
    if (bb::NotAlive(item)) return bb::Line(bb::kTextNotAlive);
    CHero& hero = g_objHero;
    // Set before the level test further down, because CheckFeedLevel finds the bestion through
    // this field.
    m_idFeedBestion = item.GetID();
    const DWORD idBestion = item.GetID();
    // Each path in this branch returns, so a bestion with 5 crystals or more does not reach the
    // ordinary food or the paid feed below.
    if (bv::Crystals(item) >= bb::kMaxCrystals) {
        // Only special balls feed a bestion full of crystals.
        if (const CItem* pBall = bb::FirstItem([](const CItem& i) { return i.IsSpecialExpBall() && i.m_nStoredExp > bb::kBallValue; })) {
            m_idFeedItem = pBall->GetID();
            return (void)PostCmd(bb::kCmdSpecialBallOffer, idBestion);
        }
        if (const CItem* pGift = bb::LastItem([](const CItem& i) { return i.IsSpecialExpBallGift() != FALSE; })) {
            m_idFeedItem = pGift->GetID();
            return (void)PostCmd(bb::kCmdSpecialGiftOffer, idBestion);
        }
        return bb::Line(bb::kTextNoSpecialBall);
    }
    // Called for its message: CheckFeedLevel repeats this level test, so its answer is FALSE here
    // and can be dropped. With a hero at 50, a bestion at 52 goes on and one at 53 stops.
    if (bv::Level(item) >= hero.GetLevel() + 3) {
        CheckFeedLevel();
        return;
    }
    // From here the order is the preference: crystal, crystal gift, ball, ball gift, money. A
    // crystal must hold exactly 200, while a ball must hold more than 999999, so 1000000 is the
    // least that fits.
    if (const CItem* pCrystal = bb::FirstItem([](const CItem& i) { return i.IsExpCrystal() && i.m_nStoredExp == bb::kCrystalValue; })) {
        m_idFeedItem = pCrystal->GetID();
        return (void)PostCmd(bb::kCmdCrystalOffer, idBestion);
    }
    if (const CItem* pGift = bb::LastItem([](const CItem& i) { return i.IsExpCrystalGift() != FALSE; })) {
        m_idFeedItem = pGift->GetID();
        return (void)PostCmd(bb::kCmdCrystalGiftOffer, idBestion);
    }
    if (const CItem* pBall = bb::FirstItem([](const CItem& i) { return i.IsExpBall() && !i.IsSpecialExpBall() && i.m_nStoredExp > bb::kBallValue; })) {
        m_idFeedItem = pBall->GetID();
        return (void)PostCmd(bb::kCmdBallOffer, idBestion);
    }
    if (const CItem* pGift = bb::LastItem([](const CItem& i) { return i.IsExpBallGift() != FALSE; })) {
        m_idFeedItem = pGift->GetID();
        return (void)PostCmd(bb::kCmdBallGiftOffer, idBestion);
    }
    if (bb::CanPayFeed()) {
        // 6 is the kind under which SendFeed feeds by money, so no food item is picked on this
        // path.
        m_nFeedConfirmKind = 6;
        return (void)PostCmd(bb::kCmdPaidFeed, idBestion);
    }
    PostCmd(bb::kCmdFeedNotice, 1);
}

BOOL CDlgBestionMain::CheckFeedLevel() {
    CHero& hero = g_objHero;
    // 20 applies unless the level data gives another minimum; a hero exactly at the minimum may
    // feed.
    int nMinLevel = 20;
    GetLevelData().GetLevel("ROLE", "FeedExpcrystal_MinLevel", &nMinLevel);
    if (hero.GetLevel() < nMinLevel) {
        bb::Line(bb::kTextHeroTooLow);
        return FALSE;
    }
    const CItem* pItem = m_idFeedBestion ? hero.FindItem(m_idFeedBestion, true) : nullptr;
    if (!pItem) return FALSE;
    if (bb::AtLevelCap(*pItem)) {
        bb::Line(bb::kTextLevelCap);
        return FALSE;
    }
    if (bv::Level(*pItem) >= hero.GetLevel() + 3) {
        bb::NamedLine(bb::kTextTooHigh, *pItem);
        return FALSE;
    }
    if (bb::NotAlive(*pItem)) {
        bb::NamedLine(bb::kTextSealed, *pItem);
        return FALSE;
    }
    return TRUE;
}

// The fed bestion out: outside the bestion ground it is called out and the
// feed goes at once; inside, it is parted if joined, called out with room
// made, and the feed waits for it (FALSE).
BOOL CDlgBestionMain::EnsureCalledOut() {
    CHero& hero = g_objHero;
    const DWORD idItem = m_idFeedBestion;
    if (idItem == 0 || !hero.FindItem(idItem, true)) return FALSE;
    if (hero.GetPetByItemId(idItem)) return TRUE;
    if (!InBestionGround()) {
        hero.CallOutPet(idItem, FALSE);
        return TRUE;
    }
    if (hero.FindPetId(idItem)) hero.SendPetAction36(idItem);
    MakeRoomToCallOut();
    hero.CallOutPet(idItem, FALSE);
    return FALSE;
}

void CDlgBestionMain::FeedAction(int nKind) {
    if (!IsWindowVisible()) ShowWindow(SW_SHOW);
    // Drops a feed that is still waiting, so a new request replaces it; the feed timer sends
    // nothing while this is 0.
    m_nPendingFeed = 0;
    if (!EnsureCalledOut()) {
        // EnsureCalledOut also answers FALSE when no bestion is set, so the wait needs both the
        // bestion ground and a nonzero id.
        if (InBestionGround() && m_idFeedBestion != 0) {
            m_nPendingFeed = nKind;
            SetTimer(bb::kTimerFeed, bb::kTimerMs);
        }
        return;
    }
    SendFeed(nKind);
}

BOOL CDlgBestionMain::SendFeed(int nKind) {
    CHero& hero = g_objHero;
    const CItem* pItem = m_idFeedBestion ? hero.FindItem(m_idFeedBestion, true) : nullptr;
    if (!pItem) return FALSE;
    // Kinds 1, 3, 7 and 8 are ball feeds and go without the level test. Kinds 2, 4 and 6 are
    // crystal, crystal gift and money, and must pass CheckFeedLevel at the moment of sending,
    // since the levels may have changed after the offer.
    const bool bBall = nKind == 1 || nKind == 3 || nKind == 7 || nKind == 8;
    if (bBall && bb::Sealed(*pItem) && bv::Life(*pItem) == 0) {
        bb::Line(bb::kTextFeedNotAlive);
        return FALSE;
    }
    if ((nKind == 2 || nKind == 4 || nKind == 6) && !CheckFeedLevel()) return FALSE;
    // The requests below address the bestion's role, not its item, so without a role nothing is
    // sent.
    CPlayer* pRole = hero.FindPetRoleByItemId(m_idFeedBestion, 0);
    if (!pRole) return FALSE;
    const OBJID idRole = pRole->GetID();
    if (bBall) PostCmd(bb::kCmdFeedBall, m_idFeedBestion);
    if (nKind == 2 || nKind == 4 || nKind == 6) {
        hero.m_idPendingCrystal = m_idFeedItem;
        hero.m_idPendingCrystalCreature = idRole;
    }
    switch (nKind) {
    case 1:
    case 7: hero.SendCreatureItemAction(idRole, m_idFeedItem, 1, "1", FALSE); break;
    case 2: hero.FeedCrystal(1, m_idFeedItem, idRole); break;
    // Ball gifts and crystal gifts share one request; they differ in the tests above.
    case 3:
    case 4:
    case 8: hero.FeedGiftItem(idRole, m_idFeedItem); break;
    case 6: hero.FeedByMoney(idRole, bb::kPaidFeedValue); break;
    default: break;
    }
    return TRUE;
}

// --- the timers -----------------------------------------------------------------------------

BOOL CDlgBestionMain::OnBatchTimer(UINT_PTR id) {
    CHero& hero = g_objHero;
    const DWORD dwNow = timeGetTime();
    switch (id) {
    case bb::kTimerStep: StepBatch(); return TRUE;
    case bb::kTimerEvolve: {
        const DWORD idItem = CurrentCandidate();
        // The unsigned difference stays right when timeGetTime wraps around: a call at 0xFFFFFF00
        // and a tick at 0x00000500 give 0x600, which is 1536 ms and past the delay. Until the
        // bestion is also out, the timer keeps ticking.
        if (dwNow - m_dwCallTime < bb::kEvolveDelayMs || !hero.GetPetByItemId(idItem)) return TRUE;
        hero.RequestEvolve(idItem, m_ucEvolveKind);
        // Stopped after one request, so the evolution is not asked for again on each tick; from
        // here StepBatch watches for the result.
        KillTimer(id);
        return TRUE;
    }
    case bb::kTimerRejoin:
        hero.ReattachRememberedPets();
        KillTimer(id);
        return TRUE;
    case bb::kTimerPause:
        if (dwNow - m_dwStepTime < bb::kPauseMs) return TRUE;
        KillTimer(id);
        CallOutForBatch(CurrentCandidate());
        return TRUE;
    case bb::kTimerFeed:
        // Ticks pass unused until the bestion is out. The timer is stopped before sending, so one
        // request gives one feed.
        if (m_nPendingFeed == 0 || !hero.GetPetByItemId(m_idFeedBestion)) return TRUE;
        KillTimer(id);
        SendFeed(m_nPendingFeed);
        m_nPendingFeed = 0;
        return TRUE;
    // FALSE tells the caller that the id belongs to none of these timers.
    default: return FALSE;
    }
}
