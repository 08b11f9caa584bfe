// The received interactions that are not attacks: kills with their death
// presentation, counters and notices, the hero's death countdown, the
// marriage proposal and its answer, soul and return effects, a floating
// number and the linked role.
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "effects/ImgNumCounter.h"
#include "effects/MagicEffect.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgActionGuard.h"
#include "messages/MsgInteractKit.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "social/RequestMgr.h"
#include "views/CorpsWarManager.h"
#include "views/MonsterFace.h"
#include "views/PkGame.h"

using namespace msginteract;

namespace {

constexpr DWORD kKillChatChannel = 2005;
constexpr DWORD kKillNoticeChannel = 2007;
constexpr DWORD kKillChatColour = 0xff0000;
// The same number as kDieCommand, but unrelated: this is a kind of request, the other a role
// command.
constexpr int kCourtRequestKind = 11;
constexpr int kDieCommand = 11;
constexpr int kSoulEffectKind = 99;
// An exclusive limit: 19 effects are shown, 20 is refused.
constexpr int kMaxSoulEffects = 20;
// The total over all monster kinds is kept in the same table as the counts per kind, under this
// key.
constexpr DWORD kMonsterFaceTotalKey = 999999;

// Status word 2 values 32 and 64: the PK-named states.
bool KillHasPkStatus(const CPlayer* p) { return p->TestStatusBit(69) || p->TestStatusBit(70); }

// The name fills the place in the text, and the finished line is bounded by the 512-byte buffer.
void KillChatLine(DWORD idText, const char* pszArg, DWORD dwChannel) {
    char szLine[512] = "";
    FormatGameText(szLine, sizeof szLine, GameText(idText), {pszArg});
    g_objChatMsgManager.AddMsg(szLine, dwChannel, kKillChatColour, 0, 0, 0);
}

// The killer: the sender, or the owner of a sender creature.
CPlayer* KillKiller(CPlayer* pSender) {
    // A creature whose owner cannot be found stands as the killer itself.
    if (IsCreatureRole(pSender) && pSender->m_Info.idOwner != 0)
        if (CPlayer* pOwner = FindRole(pSender->m_Info.idOwner)) return pOwner;
    return pSender;
}

// Shows the death of a target, which must not be null, while the sender may be. A creature is
// marked dead at once, a player gets the die command straight away, and the remaining roles have
// it queued until the blow lands.
void KillTargetPresentation(Context& ctx) {
    CPlayer* pTarget = ctx.pTarget;
    CPlayer* pSender = ctx.pSender;
    const CMsgInteract::Record& rec = ctx.rec;
    if (IsCreatureRole(pTarget)) {
        pTarget->SetCreatureDead();
        pTarget->ShowDeathEffect();
        if (IsHeroCreature(pTarget)) {
            // The time is kept in the hero's record of this pet, so it outlasts the role on the
            // map.
            g_objHero.GetPetCombatRecord(pTarget->m_Info.id).dwDeathTime = timeGetTime();
            PostCmd1126(114, 0);
        }
    }
    if (IsMonsterRole(pTarget) && pTarget->m_Info.nRoleKind == 200) pTarget->SetViewPart(_VAR_PART51, 0);
    if (IsPlayerRole(pTarget)) {
        pTarget->SetDeadFlag();
        CommandInfo cmd = MakeCommand(kDieCommand);
        // The victim turns towards the sender; with no sender it falls in the direction it already
        // has.
        cmd.nDir = pSender ? pTarget->GetDirToRole(pSender) : pTarget->GetDir();
        cmd.nData = static_cast<int>(rec.dwData & 0xFFFF);
        pTarget->SetCommand(&cmd, 0);
        return;
    }
    pTarget->SayEventLine(2);
    // Creatures were marked dead above and need no die command.
    if (IsCreatureRole(pTarget)) return;
    pTarget->SyncPos(TRUE);
    // Commands still waiting are dropped before the death is queued, so that none of them is
    // played by a dead role.
    pTarget->DropDelayedCommands();
    IRoleData* pData = RoleDataQuery();
    const platform::data::CWeaponActionInfo* pAction =
        pData && pSender ? pData->QueryInfo38(pSender->GetWeaponActionKey()) : nullptr;
    const platform::data::CWeaponEffectInfo* pNames =
        pData && pSender ? pData->QueryInfo39(pSender->GetWeaponEffectKey()) : nullptr;
    // The sender's weapon decides how long the blow takes; without a sender or a record the
    // default delay stands in.
    const int nDelay = pAction ? pAction->nKillDelay : kDefaultHurtDelay;
    CommandInfo cmd = MakeCommand(kDieCommand);
    cmd.nDir = pSender ? pTarget->GetDirToRole(pSender) : pTarget->GetDir();
    // The death is due at an absolute time: a delay of 300 queues it 300 ms from now.
    pTarget->QueueHurt(cmd, timeGetTime() + static_cast<DWORD>(nDelay), pNames ? pNames->strMissEffect1.c_str() : "",
                       pNames ? pNames->strMissEffect2.c_str() : "");
}

// Counts a monster killed by the hero or his creature: for the KO event, per face kind, in the
// total and, while status bit 58 is on, in the kill counter.
void KillCountMonster(CPlayer* pTarget) {
    CHero& hero = g_objHero;
    hero.AddKo();  // counts only while the KO event runs
    const platform::data::CMonsterTypeInfo* pType = TypeRecord(pTarget);
    if (!pTarget->IsMonsterKind() && pType) {
        CMonsterFace* pFace = GetMonsterFace();
        const DWORD idKey = static_cast<DWORD>(pType->nFaceKind);
        const int nCount = pFace->GetFaceValue(idKey, 0);
        // A negative value counts as no kill so far: -1 becomes 1, while 4 becomes 5. Only this
        // first kill posts the command for role kind 201.
        if (nCount < 0) {
            pFace->SetFaceValue(idKey, 1);
            if (pTarget->m_Info.nRoleKind == 201) PostCmd(3930, 0);
        } else {
            pFace->SetFaceValue(idKey, nCount + 1);
        }
        const int nTotal = pFace->GetFaceValue(kMonsterFaceTotalKey, 0);
        pFace->SetFaceValue(kMonsterFaceTotalKey, nTotal < 0 ? 1 : nTotal + 1);
        // The count is read back after the update, so the kill count gets the new number.
        pFace->SetKillCount(idKey, pFace->GetFaceValue(idKey, 0), 0);
    }
    // This does not depend on the type record or on the monster kind above.
    if (hero.TestStatusBit(58)) {
        hero.StepKillCounter();
        PostCmd(4031, 37);
    }
}

// True when the role is the id or a creature owned by it.
bool KillIsOrOwnedBy(OBJID idRole, OBJID idKilled) {
    // Id 0 means no target, and must not match anything.
    if (idRole == 0) return false;
    if (idRole == idKilled) return true;
    // A creature of the killed role matches too, so an attack on its pet also ends.
    const CPlayer* pRole = FindRole(idRole);
    return pRole && IsCreatureRole(pRole) && pRole->m_Info.idOwner == idKilled;
}

// Runs a kill in a fixed order: life to 0, notices, presentation, then what counts for the hero's
// side. The first steps work without a sender; everything after the pet lookup needs one.
void InteractKilled(Context& ctx) {
    CHero& hero = g_objHero;
    CPlayer* pTarget = ctx.pTarget;
    if (!pTarget) return;
    const CMsgInteract::Record& rec = ctx.rec;
    pTarget->SetLife(0);
    // The owner is credited for his creature, so a player killing through a pet raises the same
    // notice as one killing by hand.
    CMsgInteract::NotifyPkKill(ctx.pSender ? KillKiller(ctx.pSender) : nullptr, pTarget);
    if (IsHeroRole(pTarget)) {
        // The hero is put on the cell from the message before the commands tell others of his
        // death.
        hero.SetPos(rec.usPosX, rec.usPosY);
        PostCmd(1050, 0);
        PostCmd(3608, 0);
        CGameMap* pMap = GetGameMap();
        // Map flag 0x1000 suppresses the death line; with no map it is shown.
        if (!(pMap && (pMap->GetFlag() & 0x1000))) CMsgInteract::ShowDeathNotice(ctx.pSender);
    }
    KillTargetPresentation(ctx);
    // The general notice needs a known sender and leaves out the hero's own creatures. On a
    // notice-free map it is skipped, but the rest of the kill still runs.
    if ((IsPlayerRole(pTarget) || IsCreatureRole(pTarget)) && !IsHeroCreature(pTarget) && ctx.pSender) {
        CGameMap* pMap = GetGameMap();
        if (!(pMap && hero.IsNoticeFreeMap(pMap->GetID())))
            KillChatLine(100123, pTarget->GetName(), kKillNoticeChannel);
    }
    // A sender not found as a role may still be one of the hero's pets. It is accepted only if it
    // is a CPet whose item id the hero holds; otherwise the kill ends here, uncounted.
    if (!ctx.pSender) {
        CPlayer* pPet = hero.FindPetRole(rec.idSender, 0);
        const CPet* pCreature = dynamic_cast<const CPet*>(pPet);
        if (!pCreature || !hero.FindPetId(pCreature->GetItemId())) return;
        ctx.pSender = pPet;
    }
    // Worked out after the lookup above, so a kill by a pet found there counts for the hero too.
    const bool bByHeroSide = IsHeroRole(ctx.pSender) || IsHeroCreature(ctx.pSender);
    if (bByHeroSide && IsMonsterRole(pTarget)) KillCountMonster(pTarget);
    if (IsCreatureRole(pTarget)) pTarget->m_objEffect.Add("baby_d2");
    if (bByHeroSide && (IsPlayerRole(pTarget) || IsCreatureRole(pTarget))) {
        const OBJID idKilled = pTarget->m_Info.id;
        // Attacks on the dead role or its creature are called off, first the pet's and then the
        // hero's own.
        if (KillIsOrOwnedBy(hero.GetPetAttackTarget(), idKilled)) hero.SetPetTarget(0);
        if (KillIsOrOwnedBy(hero.m_idAttackTarget, idKilled)) hero.SetAttackTarget(0);
        hero.ForgetTarget(idKilled);
        if (IsHeroRole(ctx.pSender) && IsPlayerRole(pTarget)) {
            CPkGame* pGame = GetPkGame();
            // Only the hero's own kills of players score, not those of his creatures, and only
            // while the low byte of the game state is not 0.
            if ((pGame->GetState() & 0xFF) != 0) pGame->AddKill();
        }
    }
}

void InteractSoulEffect(Context& ctx) {
    CPlayer* pSender = ctx.pSender;
    if (!IsCreatureRole(pSender)) return;
    // The low half is the number of effects, the high half the soul value: 0x00320003 means 3
    // effects and a soul of 50.
    const DWORD dwCount = ctx.rec.dwData & 0xFFFF;
    // Refused before the pet's record is changed, so a bad count leaves no trace but the log line.
    if (dwCount >= kMaxSoulEffects) {
        LogMsg("ERROR::Soul Data Error");
        return;
    }
    if (IsHeroCreature(pSender)) {
        CHero::CPetCombatRecord& record = g_objHero.GetPetCombatRecord(pSender->m_Info.id);
        record.dwSoul = ctx.rec.dwData >> 16;
        // A dead pet still has its soul stored and counted, but no command is posted for it.
        if (pSender->GetLife() > 0) PostCmd(1130, pSender->m_Info.id);
        ++record.nSoulCount;
    }
    CGameMap* pMap = GetGameMap();
    // Each effect gets its own index, 0 to 2 for a count of 3. Without a map none is made, though
    // the record above is already updated.
    for (DWORD i = 0; i < dwCount && pMap; ++i)
        pMap->AddDeferred(CMagicEffect::CreateNew(ctx.rec.idTarget, ctx.rec.idSender, 0, 0, kSoulEffectKind,
                                                     static_cast<int>(i)));
}

void InteractDeathCountdown(Context& ctx) {
    CHero& hero = g_objHero;
    // The countdown concerns only the hero; for another target nothing happens.
    if (!IsHeroRole(ctx.pTarget)) return;
    hero.SetLife(0);
    hero.SetPos(ctx.rec.usPosX, ctx.rec.usPosY);
    hero.SetDeadState(TRUE);
    hero.m_dwDeathTime = timeGetTime();
    CGameMap* pMap = GetGameMap();
    // The long wait needs a war flag of 0 and a map flag with a bit at 7 or above: 128 gives 90
    // seconds, 64 gives 20. A missing map gives 20.
    const bool bLongWait = GetCorpsWarManager()->GetWarFlag() == 0 && pMap && (pMap->GetFlag() >> 7) != 0;
    const int nSeconds = bLongWait ? 90 : 20;
    CImgNumCounter* pCounter = GetReviveNumCounter();
    pCounter->SetNumber(nSeconds, -1, 1000, 0);
    // The counter is placed from the lower right corner: on a screen of 1024 by 768 it stands at
    // 944, 638.
    pCounter->SetPos(CMyBitmap::GetScreenWidth() - 80, CMyBitmap::GetScreenHeight() - 130);
    g_objChatMsgManager.AddMsgFormat(kKillChatChannel, GameText(100036), {nSeconds});
    PostCmd(1053, 0);
}

}  // namespace

// Posts at most one notice. The hero killing a player of kind 11 gives 120 or 121. The hero being
// killed gives 122 or 123 for such a player, 124 or 125 for a monster. The even number is used
// when the victim has a PK status.
void CMsgInteract::NotifyPkKill(CPlayer* pKiller, CPlayer* pTarget) {
    if (!pKiller || !pTarget) return;
    if (IsHeroRole(pKiller) && IsPlayerRole(pTarget) && pTarget->m_Info.nRoleKind == 11) {
        PostCmd1126(KillHasPkStatus(pTarget) ? 120 : 121, 0);
        return;
    }
    if (!IsHeroRole(pTarget)) return;
    const bool bMonster = IsMonsterRole(pKiller);
    const bool bPlayer = IsPlayerRole(pKiller) && pKiller->m_Info.nRoleKind == 11;
    // From here on the victim is the hero, so it is his status that counts, not the killer's.
    if (KillHasPkStatus(pTarget)) {
        if (bMonster) PostCmd1126(124, 0);
        else if (bPlayer) PostCmd1126(122, 0);
    } else {
        if (bMonster) PostCmd1126(125, 0);
        else if (bPlayer) PostCmd1126(123, 0);
    }
}

void CMsgInteract::ShowDeathNotice(CPlayer* pKiller) {
    if (!pKiller) return;
    if (IsMonsterRole(pKiller)) {
        KillChatLine(300376, pKiller->GetName(), kKillChatChannel);
    } else if (IsPlayerRole(pKiller) && pKiller->m_Info.nRoleKind == 11) {
        KillChatLine(300377, pKiller->GetName(), kKillChatChannel);
    } else if (IsCreatureRole(pKiller)) {
        // The sender comes here as it is, not replaced by its owner as for NotifyPkKill, so the
        // owner is looked up here. If he is not found, no line appears.
        if (CPlayer* pOwner = FindRole(pKiller->m_Info.idOwner)) KillChatLine(300377, pOwner->GetName(), kKillChatChannel);
    }
}

// Chooses the handling by action; unknown actions are ignored. Either role in the context can be
// null, so each case tests what it uses. The code given to MSG_ACTION_CATCH repeats the case label
// and must be kept equal to it.
void msginteract::ProcessOtherAction(Context& ctx) {
    CHero& hero = g_objHero;
    const CMsgInteract::Record& rec = ctx.rec;
    CPlayer* pSender = ctx.pSender;
    CPlayer* pTarget = ctx.pTarget;
    switch (rec.usAction) {
    case INTERACT_KILLED:
        MSG_ACTION_TRY
            InteractKilled(ctx);
        MSG_ACTION_CATCH(INTERACT_KILLED)
        break;
    // The request is filed under the sender's id, and the command goes out only when AddRequest
    // returns 0.
    case INTERACT_COURT:
        MSG_ACTION_TRY
            if (pSender && GetRequestMgr()->AddRequest(rec.idSender, kCourtRequestKind) == 0)
                PostCmd(1068, rec.idSender);
        MSG_ACTION_CATCH(INTERACT_COURT)
        break;
    // A moving hero is not interrupted for the motion.
    case INTERACT_CASTMOTION:
        MSG_ACTION_TRY
            if (IsHeroRole(pSender) && !hero.IsMoving()) hero.SendActionCommand(hero.GetRoleData(8), -1, 0, 0);
        MSG_ACTION_CATCH(INTERACT_CASTMOTION)
        break;
    case INTERACT_SPECIALTARGET:
        MSG_ACTION_TRY
            if (pSender) {
                const int nDir = pTarget ? hero.GetDirToRole(pTarget) : -1;
                pSender->SendActionCommand(pSender->GetRoleData(166), nDir, 0, 0);
                pSender->MarkFightTime();
            }
        MSG_ACTION_CATCH(INTERACT_SPECIALTARGET)
        break;
    case INTERACT_SOULEFFECT:
        MSG_ACTION_TRY
            InteractSoulEffect(ctx);
        MSG_ACTION_CATCH(INTERACT_SOULEFFECT)
        break;
    // A single effect of the soul kind with index 0; unlike the soul effect it touches no pet
    // record, and the command follows only for the hero.
    case INTERACT_RETURNEFFECT:
        MSG_ACTION_TRY
            if (CGameMap* pMap = GetGameMap())
                pMap->AddDeferred(CMagicEffect::CreateNew(rec.idTarget, rec.idSender, 0, 0, kSoulEffectKind, 0));
            if (IsHeroRole(pSender)) PostCmd(1483, 0);
        MSG_ACTION_CATCH(INTERACT_RETURNEFFECT)
        break;
    // The request is removed by the target's id, under the same kind the proposal was filed with.
    case INTERACT_COURTACCEPT:
        MSG_ACTION_TRY
            GetRequestMgr()->RemoveRequest(rec.idTarget, kCourtRequestKind);
        MSG_ACTION_CATCH(INTERACT_COURTACCEPT)
        break;
    case INTERACT_DEATHCOUNTDOWN:
        MSG_ACTION_TRY
            InteractDeathCountdown(ctx);
        MSG_ACTION_CATCH(INTERACT_DEATHCOUNTDOWN)
        break;
    // Undoes the dead state set by the countdown; life and position are not changed here.
    case INTERACT_DEATHEND:
        MSG_ACTION_TRY
            if (IsHeroRole(pTarget)) hero.SetDeadState(FALSE);
        MSG_ACTION_CATCH(INTERACT_DEATHEND)
        break;
    // All 32 bits are read as one signed number, so 0xFFFFFFFF floats as -1.
    case INTERACT_FLOATNUMBER:
        MSG_ACTION_TRY
            if (pTarget) Float(*pTarget, static_cast<int>(rec.dwData), kColourYellow, kFloatDelay, 1);
        MSG_ACTION_CATCH(INTERACT_FLOATNUMBER)
        break;
    case INTERACT_LINKROLE:
        MSG_ACTION_TRY
            if (pSender) pSender->SetLinkedRoleId(rec.idTarget);
        MSG_ACTION_CATCH(INTERACT_LINKROLE)
        break;
    default:
        break;
    }
}
