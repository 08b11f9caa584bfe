// The hero's frame step: the player's role machine wrapped in the hero-only
// steps in their fixed order.
#include "base/CrashGuard.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "social/SocialManagers.h"
#include "creatures/PetTotemManager.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "platform/core/Clock.h"
#include "role/GameUI.h"
#include "social/GuideManager.h"
#include "views/BattlePowerManager.h"
#include "views/CorpsWarManager.h"
#include "views/DungeonInviteMgr.h"
#include "views/MissionManager.h"
#include "views/MonsterFace.h"
#include "views/QuizManager.h"

namespace {

// Both waits are compared with a plain greater-than, so they fire from 50000 ms and 3000 ms on.
constexpr DWORD kHeroReviveWaitMs = 49999;
constexpr DWORD kHeroGhostWaitMs = 2999;
constexpr DWORD kHeroManaCheckMs = 3000;
constexpr DWORD kHeroReviveMapFlag = 0x1000;

// The blocking flag of the previous frame: -1 before the first frame; kept
// across logins.
int g_nHeroLastBlocking = -1;

// The shown value's step towards the real one.
DWORD HeroShownStep(DWORD dwShown, DWORD dwReal, DWORD dwMax) {
    // One step is an eightieth of the maximum, at least 1. With a maximum of 8000 the step is 100:
    // a shown 500 rises to 600 towards 1000, and a shown 950 goes straight to 1000.
    const DWORD dwStep = dwMax < 80 ? 1 : dwMax / 80;
    if (dwShown < dwReal) return dwReal - dwShown < dwStep ? dwReal : dwShown + dwStep;
    // A loss is shown at once; only a gain is stepped.
    return dwReal;
}

}  // namespace

void CHero::Process(int nParam) {
    DEBUG_TRY
        GetPetTotemManager()->ProcessQueues();
        ProcessAutoMana(FALSE);
        ProcessPetSkills();
        ProcessPetTarget();
        // Taken before the role's own step, so that step sees this frame's energy state.
        m_bEnergyEmpty = GetUsableEnergy() == 0;

        CPlayer::Process(nParam);

        m_objTeam.Process();
        ExpireInvited();
        ProcessFriendInfoQuery();
        ProcessContactInfoQuery();
        CheckRelationDetails();
        ProcessAutoInvite();
        ProcessAutoJoinTeam();
        ProcessMagicBusy();
        ProcessDeathTimers();
        ProcessKoEffects();
        CheckMapExit();
        FollowMouse();
        ProcessMagicEnable();
        UpdateStateCancelOffer();
        ProcessRiseStar();
        ProcessTrigger();
        ProcessEventMark();
        ProcessTimedItems();
        GetCastleManager()->ProcessEffects();
        m_nBattlePower = GetBattlePowerManager()->GetTotalPower();
        GetBattlePowerManager()->NotifyPower(m_nBattlePower);
        ShowPowerChange();
        ProcessTips();
        SendSynAttrQuery();
        ProcessAutoMount();
        ProcessBgMusic();
        GetGameUI()->Process();
        GetGuideManager()->Process();
        GetMonsterFace()->Process();
        GetMissionManager()->Process();
        GetCorpsWarManager()->Process();
        GetQuizManager()->Process();
        GetDungeonInviteMgr()->Process();
        m_objCasino.CheckTable();

        // The server hears when the blocking flag clears and nothing is pending.
        if (g_nHeroLastBlocking < 0) g_nHeroLastBlocking = m_bBlocking ? 1 : 0;
        // While blocking, or with nothing to report, the flag is just copied. After blocking ends
        // it stays 1 until both queues are empty, so the message is tried again each frame and
        // then sent once.
        if (g_nHeroLastBlocking == 0 || m_bBlocking) {
            g_nHeroLastBlocking = m_bBlocking ? 1 : 0;
        } else if (m_listDelayed.empty() && m_deqCmd.empty()) {
            CMsgAction msg;
            if (msg.Create(GetID(), actionReleaseBlock)) msg.Send();
            g_nHeroLastBlocking = 0;
        }

        ProcessShownValues();
        ProcessReleaseWait();
        ProcessMagicTarget();
    DEBUG_CATCH("CHero::Process")
}

void CHero::ProcessShownValues() {
    m_dwShownLife = HeroShownStep(m_dwShownLife, GetLife(), GetMaxLife());
    m_dwShownMana = HeroShownStep(m_dwShownMana, GetMana(), GetMaxMana());
}

void CHero::ProcessDeathTimers() {
    const DWORD dwNow = timeGetTime();
    // A time of zero means the timer is not running. The unsigned difference stays right when the
    // clock wraps.
    if (TestStatusBit(66) && m_dwDeathTime != 0 && dwNow - m_dwDeathTime > kHeroReviveWaitMs) {
        CGameMap* pMap = GetMap() ? GetMap() : GetGameMap();
        if (pMap->TestFlag(kHeroReviveMapFlag, 0)) {
            CMsgAction msg;
            if (msg.Create(GetID(), actionRevive)) msg.Send();
            // Cleared only on a map with the flag; elsewhere the test repeats each frame.
            m_dwDeathTime = 0;
        }
    }
    if (TestStatusBit(65) && m_dwDeadTime != 0 && dwNow - m_dwDeadTime > kHeroGhostWaitMs) {
        // Cleared first, so the message and the command go out once for each death.
        m_dwDeadTime = 0;
        CMsgAction msg;
        if (msg.Create(GetID(), actionGhost)) msg.Send();
        PostCmd(3623, 0);
    }
}

// A forced call skips the timing and mana tests and goes straight to the search for a wafer.
void CHero::ProcessAutoMana(BOOL bForce) {
    if (!bForce) {
        const DWORD dwNow = timeGetTime();
        // The signed difference keeps the order of the two times right across a clock wrap.
        if (static_cast<int>(dwNow - m_dwNextManaCheck) < 0) return;
        m_dwNextManaCheck = dwNow + kHeroManaCheckMs;
        const DWORD dwMana = GetMana();
        // Mana that changed since the last check only restarts the comparison. An item is used
        // when two checks in a row find the same amount and it is at most half: 500 of 1000
        // qualifies, 501 does not.
        if (dwMana != m_dwLastCheckedMana) {
            m_dwLastCheckedMana = dwMana;
            return;
        }
        if (dwMana > GetMaxMana() / 2) return;
    }
    for (int i = 0; i < GetPackageAmount(0); ++i) {
        CItem* pItem = GetPackageItem(i, 0);
        if (pItem && pItem->IsMagicWafer() && pItem->GetAmount() > 0) {
            UseItem(pItem->GetID(), 0);
            // One item for each call; the next must wait for a later check.
            return;
        }
    }
}

void CHero::ExpireInvited() {
    const DWORD dwNow = timeGetTime();
    // Only the front is tested, so the loop relies on entries being queued in order of expiry and
    // stops at the first that is still running.
    while (!m_dequeInvited.empty() && static_cast<int>(dwNow - m_dequeInvited.front().dwExpire) >= 0)
        m_dequeInvited.pop_front();
}
