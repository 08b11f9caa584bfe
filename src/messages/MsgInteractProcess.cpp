// The received interactions: the sender and target look-up, the combat
// notice, the attacks (melee, magic, knock-back, ranged) and the dispatch of
// the other actions (MsgInteractActions.cpp).
#include "base/Assert.h"
#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "effects/MagicEffect.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgAction.h"
#include "messages/MsgActionGuard.h"
#include "messages/MsgInteract.h"
#include "messages/MsgInteractKit.h"
#include "role/GamePlayerSet.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "ui/tasks/AutoPathManager.h"

namespace msginteract {

// Resolves the two ids of a received record into roles, keeps them in one Context, and lets the
// handler of the action change those roles: attack targets, fight time, motions, floating numbers
// and life. Process fills the Context before a handler runs, and either role may still be null
// there, so handlers must allow for it. The hero's own attack can already have been played when
// its record arrives; the attack-shown flag tells the melee and ranged handlers, which then clear
// it instead of starting the motion again. The predicates at the top decide who reacts, who is
// retargeted and who loses life.
bool IsPlayerRole(const CPlayer* p) { return p && (IsPlayerId(p->m_Info.id) || p->m_Info.bOwned); }
// bOwned outranks the id: an owned role with a creature id fails here and passes IsPlayerRole. The
// monster and non-player tests exclude owned roles in the same way.
bool IsCreatureRole(const CPlayer* p) { return p && IsCreatureId(p->m_Info.id) && !p->m_Info.bOwned; }
bool IsMonsterRole(const CPlayer* p) { return p && IsMonsterId(p->m_Info.id) && !p->m_Info.bOwned; }
bool IsNonPlayerRole(const CPlayer* p) {
    // Both bounds are outside the class: 999999 and 4001000000 pass, 1000000 and 4000999999 fail.
    return p && (p->m_Info.id < 1000000u || p->m_Info.id > 4000999999u) && !p->m_Info.bOwned;
}
bool IsHeroRole(const CPlayer* p) { return p && p == &g_objHero; }
// Null gives false, so a negated test such as !IsHeroCreature(pTarget) holds for a missing target
// as well; several callers set the pets' target on that basis.
bool IsHeroCreature(const CPlayer* p) { return p && p != &g_objHero && p->IsCreature(); }

const platform::data::CMonsterTypeInfo* TypeRecord(const CPlayer* p) {
    IRoleData* pData = RoleDataQuery();
    // Null covers three cases alike: no role, no role data, no row for the type. Callers test the
    // result before reading it.
    return p && pData ? pData->QueryInfo10(p->m_Info.idType) : nullptr;
}

CPlayer* FindRole(OBJID id) {
    if (id == 0) return nullptr;
    // Most roles are in the current map: its set first.
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (CPlayer* pRole = pSet ? pSet->GetPlayer(id, TRUE) : nullptr) return pRole;
    // Reached when there is no current map or player set, or when the set does not hold the id.
    return GetGameMapManager()->FindRoleInAllMaps(id, TRUE);
}

int ClassValue(const CPlayer* p) {
    // 0 stands for no role; it matches neither of the classes 10 and 30 that the combo tests look
    // for.
    if (!p) return 0;
    return p->GetProfession();
}

bool HeroChainsCombos() {
    const int nClass = ClassValue(&g_objHero);
    // Needs a pet target, at least one pet and class 10 or 30 together. The attack motion uses it
    // both to send the pets in and to take the hero's stored combo step instead of a random one.
    return g_objHero.GetPetAttackTarget() != 0 && g_objHero.GetPetAmount() >= 1 && (nClass == 10 || nClass == 30);
}

void PlayMotion(CPlayer& role, int nMotion, const CPlayer* pTowards) {
    // -1 is passed as the direction when there is no role to face.
    const int nDir = pTowards ? role.GetDirToRole(const_cast<CPlayer*>(pTowards)) : -1;
    role.SendActionCommand(nMotion, nDir, 0, 0);
}

void Float(CPlayer& role, int nValue, DWORD dwColour, int nDelay, int nKind) {
    role.AddFloatingStr(nValue, static_cast<int>(dwColour), nDelay, kFloatRise, nKind, 0);
}

void ShowOnceText(CPlayer* pTarget, DWORD dwDamage, const platform::data::CMonsterTypeInfo* pType) {
    // The mark on the role is what limits the text to one showing: it is set after the first and
    // tested here. A hit of 0 neither shows the text nor uses up the mark.
    if (!pTarget || dwDamage == 0 || pTarget->IsMarkShown()) return;
    if (!pType || pType->nKind != 240) return;
    Float(*pTarget, 10, kColourYellow, kFloatDelay, 8);
    pTarget->SetMarkShown();
}

// A non-player role loses life whenever it is hit. A player role does so only while it is the
// hero's selected target and was found by its own id, not through the paired roles.
BOOL LosesLifeFromHit(const CPlayer* pTarget, bool bLinked) {
    if (IsNonPlayerRole(pTarget)) return TRUE;
    return IsPlayerRole(pTarget) && g_objHero.GetSelectedTarget() == pTarget->m_Info.id && !bLinked;
}

void TakeAttackTargets(Context& ctx) {
    CPlayer* pTarget = ctx.pTarget;
    if (!pTarget) return;
    if (IsHeroRole(pTarget)) {
        g_objHero.SetAttackTarget(ctx.rec.idSender);
        return;
    }
    // The hero has returned above, so the event line is for other targets.
    pTarget->SayEventLine(1);
    const OBJID idOwnTarget = pTarget->m_idAttackTarget;
    // A pet already fighting another role keeps that target: with own target 5 and sender 7 it
    // stays on 5, while with 0 or 7 it takes 7.
    if (!(IsHeroCreature(pTarget) && idOwnTarget != 0 && idOwnTarget != ctx.rec.idSender))
        pTarget->SetAttackTarget(ctx.rec.idSender);
}

CMagicEffect* FlyingEffect(OBJID idSource, OBJID idTarget, DWORD dwValue, int nDamage) {
    CMagicEffect* pEffect = CMagicEffect::CreateNew(idSource, idTarget, dwValue, 0, 0, 0);
    // The damage travels in the target record, so a ranged attack passes its value here instead of
    // floating a number at launch.
    if (pEffect) pEffect->AddTarget(idTarget, nDamage, 0, 0, -1);
    return pEffect;
}

}  // namespace msginteract

using namespace msginteract;

namespace {

// Magic types that raise no combat notice and do not mark the fight time of sender or target.
bool InteractIsQuietMagic(WORD usType) {
    switch (usType) {
    case 7001: case 7002: case 7003: case 7007: case 7017: case 7019: case 7076: return true;
    default: return false;
    }
}

void InteractQueryRole(OBJID idRole) {
    CHero& hero = g_objHero;
    CMsgAction msg;
    // Sent only when Create succeeds; otherwise the role simply stays unknown.
    if (msg.Create(hero.GetID(), hero.GetPosX(), hero.GetPosY(), hero.GetDir(), actionQueryPlayer, idRole)) msg.Send();
}

void InteractCombatNotice(const Context& ctx) {
    const CMsgInteract::Record& rec = ctx.rec;
    // Lets through melee and magic that is not quiet; knock-back, ranged and the other actions
    // give no notice.
    if (rec.usAction != INTERACT_MELEEATTACK &&
        !(rec.usAction == INTERACT_MAGICATTACK && !InteractIsQuietMagic(rec.usMagicType())))
        return;
    const MagicTypeRecord* pMagic = g_objMagicData.FindMagicType(rec.usMagicType(), rec.usLevel());
    // A known magic with dwOffensive 0 is dropped. When no record is found the notice goes on.
    if (pMagic && pMagic->dwOffensive == 0) return;
    CPlayer* pSender = ctx.pSender;
    CPlayer* pTarget = ctx.pTarget;
    if (!pSender || !pTarget) return;
    // A player or creature role that is not a hero creature. Both branches below need one on the
    // other side, so a hit by a plain monster posts nothing.
    auto fighter = [](CPlayer* p) { return (IsPlayerRole(p) || IsCreatureRole(p)) && !IsHeroCreature(p); };
    // The parameter tells the direction: 0 when the hero attacks, 1 when the hero or its creature
    // is attacked. The hero acting on itself posts neither.
    if (IsHeroRole(pSender) && fighter(pTarget) && !IsHeroRole(pTarget))
        PostCmd(3806, 0);
    else if ((IsHeroRole(pTarget) || IsHeroCreature(pTarget)) && fighter(pSender) && !IsHeroRole(pSender))
        PostCmd(3806, 1);
}

// The attack motion of the sender of a melee or ranged attack.
void InteractAttackMotion(Context& ctx) {
    CHero& hero = g_objHero;
    CPlayer* pSender = ctx.pSender;
    CPlayer* pTarget = ctx.pTarget;
    if (IsHeroRole(pSender)) {
        // The motion has already been played for this attack, so the record uses up the flag,
        // restarts the combo at step 0 and, if combos are chained, sends the pets in.
        if (hero.IsAttackShown()) {
            hero.SetAttackShown(FALSE);
            hero.SetComboStep(0);
            if (HeroChainsCombos()) {
                const OBJID idPetTarget = hero.GetPetAttackTarget();
                // A pet attacks only if its id still resolves to this same object and status bit
                // 66 is clear.
                for (CPlayer* pPet : hero.GetPetRoles())
                    if (FindRole(pPet->m_Info.id) == pPet && !pPet->TestStatusBit(66)) pPet->PetAttack(idPetTarget);
            }
            return;
        }
        const bool bBusy = hero.IsMoving() || hero.IsInAttackMotion();
        int nStep = RandomInt(3, FALSE);
        // The stored step replaces the random one. It advances only when the motion will really
        // play, so a record arriving while the hero is busy does not skip a step.
        if (HeroChainsCombos()) {
            nStep = hero.GetComboStep();
            if (!bBusy) hero.AdvanceComboStep();
        }
        const int nMotion = hero.GetAttackMotion(nStep);
        if (bBusy) return;
        if (hero.TestFlag(34)) hero.DelFlag(34);
        // The position is synchronised before the motion starts. The hero does this each time;
        // other roles below do it only when flag 34 was set.
        hero.SyncPos(TRUE);
        PlayMotion(hero, nMotion, pTarget);
        return;
    }
    if (!pSender) return;
    pSender->SayEventLine(0);
    int nStep = RandomInt(3, FALSE);
    if (IsHeroCreature(pSender)) {
        // A busy pet returns before its combo step is read or advanced.
        if (pSender->IsMoving() || pSender->IsInAttackMotion()) return;
        const int nClass = ClassValue(&hero);
        // The pet follows its own combo only while it fights the hero's pet target. InteractMelee
        // notes the target before calling here, so this compares the target of the present record.
        if (pSender->GetNotedTarget() != 0 && pSender->GetNotedTarget() == hero.GetPetAttackTarget() &&
            (nClass == 10 || nClass == 30)) {
            nStep = pSender->GetComboStep();
            pSender->AdvanceComboStep();
        }
    }
    const int nMotion = pSender->GetAttackMotion(nStep);
    if (pSender->TestFlag(34)) {
        pSender->DelFlag(34);
        pSender->SyncPos(TRUE);
    }
    PlayMotion(*pSender, nMotion, pTarget);
}

// Returns false when Process ends here (an effect already shown).
bool InteractEffectFlags(Context& ctx) {
    CPlayer* pTarget = ctx.pTarget;
    if (!pTarget) return true;
    const char* pszEffect = nullptr;
    // Bit 1 wins over bit 4: flags of 5 give "defshareget", not "harm1".
    if (ctx.rec.dwEffectFlags & 1)
        pszEffect = "defshareget";
    else if (ctx.rec.dwEffectFlags & 4)
        pszEffect = "harm1";
    if (!pszEffect) return true;
    // False makes Process skip InteractMeleeAfter, so a target still showing the effect gets no
    // second one and no hit effect either.
    if (pTarget->m_objEffect.Test(pszEffect)) return false;
    pTarget->m_objEffect.Add(pszEffect);
    return true;
}

void InteractMeleeHero(Context& ctx, DWORD dwDamage, int nDir) {
    CHero& hero = g_objHero;
    CPlayer* pSender = ctx.pSender;
    CAutoPathManager* pPath = GetAutoPathManager();
    // An attack by a player role stops the automatic path; one by a monster does not.
    if (IsPlayerRole(pSender)) pPath->Interrupt();
    hero.MarkFightTime();
    // When this is false neither the number nor the reaction is shown. During a path search, hits
    // from monsters are passed over so that they do not disturb it.
    const bool bReacts = !hero.IsMoving() && !hero.IsInAttackMotion() && !hero.IsReactionBlocked() &&
                         (!pPath->IsSearching() || !IsMonsterRole(pSender));
    if (bReacts) {
        if (dwDamage > 0) {
            Float(hero, static_cast<int>(dwDamage), kColourRed, kFloatDelay, ctx.nFloatKind);
            // Flag 4 keeps the number but leaves out the hit motion.
            if (!(ctx.rec.dwEffectFlags & 4)) hero.PlayHitReaction(nDir);
        } else {
            Float(hero, 0, kColourYellow, kFloatDelay, ctx.nFloatKind);
            hero.PlayMissReaction(nDir);
        }
    }
    if (pSender && pSender->TestStatusBit(104)) hero.m_objEffect.Add("Xattack05");
}

void InteractMeleeOther(Context& ctx, DWORD dwDamage, int nDir) {
    CPlayer* pSender = ctx.pSender;
    CPlayer* pTarget = ctx.pTarget;
    const OBJID idSender = ctx.rec.idSender;
    const bool bHit = dwDamage > 0;
    // Same rule as in TakeAttackTargets, which has already run: a pet busy with another role plays
    // no hurt motion, though its number and life loss still follow.
    const bool bQueue = !(IsHeroCreature(pTarget) && pTarget->m_idAttackTarget != 0 &&
                          pTarget->m_idAttackTarget != idSender);
    const platform::data::CMonsterTypeInfo* pType = TypeRecord(pTarget);
    ShowOnceText(pTarget, dwDamage, pType);
    pTarget->MarkFightTime();
    IRoleData* pData = RoleDataQuery();
    const platform::data::CWeaponActionInfo* pAction =
        pData && pSender ? pData->QueryInfo38(pSender->GetWeaponActionKey()) : nullptr;
    const platform::data::CWeaponEffectInfo* pNames =
        pData && pSender ? pData->QueryInfo39(pSender->GetWeaponEffectKey()) : nullptr;
    // One delay serves both the queued hurt and the floating number, so they appear together.
    // Without a weapon action row it is 200.
    const int nDelay = pAction ? (bHit ? pAction->nHurtDelay : pAction->nMissDelay) : kDefaultHurtDelay;
    if (bQueue) {
        CommandInfo cmd = MakeCommand(_COMMAND_ACTION);
        // Role data 98 gives the hit motion and 97 the miss motion.
        cmd.nData = pTarget->GetRoleData(bHit ? 98 : 97);
        cmd.nDir = nDir;
        const std::string strName1 = pNames ? (bHit ? pNames->strHitEffect1 : pNames->strMissEffect1) : "";
        const std::string strName2 = pNames ? (bHit ? pNames->strHitEffect2 : pNames->strMissEffect2) : "";
        // The time is absolute: with a delay of 200 the hurt is due 200 ms after the present
        // timeGetTime value.
        pTarget->QueueHurt(cmd, timeGetTime() + static_cast<DWORD>(nDelay), strName1.c_str(), strName2.c_str());
    }
    const DWORD dwColour = pTarget->IsMonsterKind() ? kColourBlue : kColourYellow;
    // Against kinds 240 and 250, a team member's damage and target are also stored on the sender,
    // and the number goes through AddFloatingStr2 with kind 9 instead of the usual float.
    if (pType && (pType->nKind == 240 || pType->nKind == 250) && pSender &&
        g_objHero.GetTeamMember(idSender) != nullptr) {
        pSender->SetLastDamage(static_cast<int>(dwDamage));
        pSender->SetLastTarget(pTarget->m_Info.id);
        pTarget->AddFloatingStr2(static_cast<int>(dwDamage), static_cast<int>(dwColour), nDelay, kFloatRise, 9, 0);
    } else {
        Float(*pTarget, static_cast<int>(dwDamage), dwColour, nDelay, ctx.nFloatKind);
    }
    if (bHit && LosesLifeFromHit(pTarget, ctx.bTargetLinked)) pTarget->LoseLife(dwDamage);
    if (pSender && pSender->TestStatusBit(104)) pTarget->m_objEffect.Add("Xattack05");
}

// Returns false when Process ends.
bool InteractMelee(Context& ctx) {
    CHero& hero = g_objHero;
    CPlayer* pSender = ctx.pSender;
    CPlayer* pTarget = ctx.pTarget;
    const DWORD dwDamage = ctx.rec.dwData;
    // Runs first because the hurt queue later reads the target's own attack target.
    TakeAttackTargets(ctx);
    if (IsHeroRole(pSender)) {
        if (hero.GetPanelValue() != 0) PostCmd(4145, 0);
        if (!IsHeroCreature(pTarget)) hero.SetPetTarget(ctx.rec.idTarget);
        // The target has no life left, so the pet target set just above is cleared again; this
        // block must stay after that call.
        if (pTarget && IsNonPlayerRole(pTarget) && pTarget->GetLife() == 0) {
            hero.SetPetTarget(0);
            hero.SetAttackTarget(0);
            hero.SendActionCommand(hero.GetRoleData(8), -1, 0, 0);
        }
    }
    if (IsHeroCreature(pSender) && !IsHeroCreature(pTarget)) {
        // Must come before InteractAttackMotion, which compares the noted target with the hero's
        // pet target to choose the combo step.
        pSender->NoteTarget(ctx.rec.idTarget);
        if (pTarget && IsNonPlayerRole(pTarget) && pTarget->GetLife() == 0) {
            pSender->SetAttackTarget(0);
            pSender->ClearNotedTarget();
        }
    }
    if (pSender) pSender->MarkFightTime();
    InteractAttackMotion(ctx);
    if (pTarget) {
        int nDir = pTarget->GetDir();
        // The target turns to the sender, except for role kind 141 or a missing sender, where its
        // present direction is kept.
        if (pTarget->m_Info.nRoleKind != 141 && pSender) nDir = pTarget->GetDirToRole(pSender);
        if (IsHeroRole(pTarget))
            InteractMeleeHero(ctx, dwDamage, nDir);
        else
            InteractMeleeOther(ctx, dwDamage, nDir);
    }
    return InteractEffectFlags(ctx);
}

void InteractMeleeAfter(Context& ctx) {
    CPlayer* pSender = ctx.pSender;
    CPlayer* pTarget = ctx.pTarget;
    if (!pSender || !pTarget) return;
    const DWORD dwDamage = ctx.rec.dwData;
    // Monsters and creatures take the hit effect from their type record, and a miss shows none.
    if ((IsMonsterRole(pSender) || IsCreatureRole(pSender)) && dwDamage > 0) {
        const platform::data::CMonsterTypeInfo* pType = TypeRecord(pSender);
        if (!pType) return;
        pTarget->ShowRoleEffect(pType->strHitEffect.c_str());
    }
    // For player senders the effect depends on the class, and shows only with float kind 1, the
    // kind Process got from GetHitTextKind.
    if (ctx.nFloatKind == 1 && dwDamage >= 1 && IsPlayerRole(pSender)) {
        IClientDataMgr* pData = QueryClientDataMgr();
        const platform::data::CHitEffectInfo* pHit =
            pData ? pData->GetTable05()->Find(static_cast<DWORD>(ClassValue(pSender))) : nullptr;
        if (pHit) pTarget->ShowRoleEffect(pHit->strEffect.c_str());
    }
}

void InteractMagicAttack(Context& ctx) {
    CHero& hero = g_objHero;
    const CMsgInteract::Record& rec = ctx.rec;
    const MagicTypeRecord* pMagic = g_objMagicData.FindMagicType(rec.usMagicType(), rec.usLevel());
    if (!pMagic) return;
    CPlayer* pSender = ctx.pSender;
    // If the sender has a linked role that can be found, the magic is played by that role, which
    // can lead a cast by the hero into the branch for others.
    if (pSender && pSender->GetLinkedRoleId() != 0)
        if (CPlayer* pLinked = FindRole(pSender->GetLinkedRoleId())) pSender = pLinked;
    if (!pSender) return;
    CPlayer* pTarget = ctx.pTarget;
    const bool bQuiet = InteractIsQuietMagic(rec.usMagicType());
    if (!IsHeroRole(pSender)) {
        CommandInfo cmd = MakeCommand(6);
        cmd.nData = hero.GetRoleData(8);
        CGameMap* pMap = GetGameMap();
        CMyPos posFrom{0, 0};
        pSender->GetPos(posFrom);
        // The record's cell is the aim for magic without a target role; a target's own position
        // replaces it below.
        CMyPos posTo{rec.usPosX, rec.usPosY};
        if (pTarget) {
            if (!bQuiet) {
                ShowOnceText(pTarget, 1, TypeRecord(pTarget));
                pSender->MarkFightTime();
                pTarget->MarkFightTime();
            }
            pTarget->GetPos(posTo);
        } else if (!bQuiet) {
            pSender->MarkFightTime();
        }
        const int nMapDir = pMap ? pMap->GetDirection(posFrom.x, posFrom.y, posTo.x, posTo.y) : 0;
        cmd.nDir = (nMapDir + 1) % 7;
        // Player roles stop here: their fight time and the one-time text are already done, but
        // they get no command or sender effect from this handler.
        if (IsPlayerRole(pSender)) return;
        pSender->SayEventLine(3);
        pSender->SetCommand(&cmd, 0);
        if (pMagic->szSenderEffect[0]) pSender->m_objEffect.Add(pMagic->szSenderEffect);
        return;
    }
    CPlayer* pLinked = FindRole(hero.GetLinkedRoleId());
    if (!bQuiet) {
        ShowOnceText(pTarget, 1, TypeRecord(pTarget));
        (pLinked ? pLinked : static_cast<CPlayer*>(&hero))->MarkFightTime();
    }
    // The busy time is the sum of the three values: 500, 300 and 200 would give 1000. It is left
    // alone when a linked role casts for the hero.
    if (!pLinked) hero.m_dwMagicBusyTime = pMagic->dwDelay + pMagic->dwDelay2 + pMagic->dwIntervalMin;
}

void InteractKnockBackHero(Context& ctx, DWORD dwDamage, int nPush) {
    CHero& hero = g_objHero;
    const CMsgInteract::Record& rec = ctx.rec;
    // nPush is a direction from 0 to 7, or -1 for a hit without a push, so it is tested before it
    // indexes the delta tables.
    if (nPush >= 0) {
        CMyPos posHero{0, 0};
        hero.GetPos(posHero);
        // A hero already on the expected cell is pushed here; otherwise the
        // server is asked for its cell.
        if (posHero.x == rec.usPosX && posHero.y == rec.usPosY) {
            if (!hero.IsMoving()) hero.SyncPos(TRUE);
            hero.SendActionCommand(hero.GetRoleData(129), nPush, 0, 0);
            const CMyPos posServer = hero.GetServerPos();
            // The server position moves one cell along with the push, so that it agrees with where
            // the motion ends.
            hero.SetServerPos(posServer.x + _DELTA_X[nPush], posServer.y + _DELTA_Y[nPush], 0);
        } else {
            CMsgAction msg;
            if (msg.Create(hero.GetID(), 0, 0, hero.GetDir(), actionSynchro, static_cast<WORD>(posHero.x),
                           static_cast<WORD>(posHero.y)))
                msg.Send();
            else
                LogMsg("★IF_SUC(%s)★ failed in %s, %d",
                       "msg.Create(g_objHero.GetID(), 0, 0, g_objHero.GetDir(), actionSynchro, posHero.x, posHero.y)",
                       MY_SOURCE_FILE, 431);
        }
    } else if (!hero.IsMoving()) {
        hero.SyncPos(TRUE);
        PlayMotion(hero, hero.GetRoleData(98), ctx.pSender);
    }
    // Shown for a push, a position request and a plain hit alike; the caller has already returned
    // on zero damage.
    Float(hero, static_cast<int>(dwDamage), kColourRed, kFloatDelay, 1);
}

void InteractKnockBack(Context& ctx) {
    CHero& hero = g_objHero;
    const CMsgInteract::Record& rec = ctx.rec;
    // dwData is packed: damage in the low 24 bits, direction in the next 4, mode in the top 4.
    // 0x13000064 gives damage 100, direction 3, mode 1.
    const DWORD dwDamage = rec.dwData & 0xFFFFFF;
    // The remainder turns 15 into 0, so it pushes in direction 0, while 8 to 14 become -1 below
    // and mean no push.
    const int nDirIndex = static_cast<int>(((rec.dwData >> 24) & 0xF) % 15);
    const int nPush = nDirIndex < 8 ? nDirIndex : -1;
    const DWORD dwMode = rec.dwData >> 28;
    CPlayer* pSender = ctx.pSender;
    CPlayer* pTarget = ctx.pTarget;
    TakeAttackTargets(ctx);
    if (IsHeroRole(pSender) && !IsHeroRole(pTarget) && !IsHeroCreature(pTarget))
        hero.SetPetTarget(rec.idTarget);
    if (IsHeroRole(pSender)) {
        hero.SetServerPos(rec.usPosX, rec.usPosY, 0);
    } else if (pSender) {
        if (nPush >= 0) {
            pSender->SendActionCommand(pSender->GetRoleData(128), nPush, dwMode == 0 ? 1 : 0, 0);
            // The record holds the cell where the sender ends, so its start is one step back: for
            // x 100 and a delta of 1 it is placed at 99, unless it already stands there.
            const int nX = rec.usPosX - _DELTA_X[nPush];
            const int nY = rec.usPosY - _DELTA_Y[nPush];
            if (pSender->GetPosX() != nX || pSender->GetPosY() != nY) pSender->SetPos(nX, nY);
        } else {
            pSender->SetPos(rec.usPosX, rec.usPosY);
        }
    }
    // Without damage the target is neither pushed nor hit; the sender's move above still counts.
    if (!pTarget || dwDamage == 0) return;
    if (IsHeroRole(pTarget)) {
        InteractKnockBackHero(ctx, dwDamage, nPush);
        return;
    }
    if (nPush >= 0)
        pTarget->SendActionCommand(pTarget->GetRoleData(129), nPush, 0, 0);
    else
        pTarget->PlayHitReaction(pSender ? pTarget->GetDirToRole(pSender) : -1);
    if (LosesLifeFromHit(pTarget, ctx.bTargetLinked)) pTarget->LoseLife(dwDamage);
    Float(*pTarget, static_cast<int>(dwDamage), kColourYellow, kFloatDelay, 1);
}

void InteractRanged(Context& ctx) {
    CHero& hero = g_objHero;
    const CMsgInteract::Record& rec = ctx.rec;
    CPlayer* pSender = ctx.pSender;
    CPlayer* pTarget = ctx.pTarget;
    const DWORD dwDamage = rec.dwData;
    TakeAttackTargets(ctx);
    if ((IsHeroRole(pSender) || IsHeroCreature(pSender)) && !IsHeroCreature(pTarget))
        hero.SetPetTarget(rec.idTarget);
    CGameMap* pMap = GetGameMap();
    if (IsHeroRole(pSender)) {
        // First showing of the hero's shot: the motion and the flying effect start here, and
        // number, reaction and life loss are left out of this path.
        if (!hero.IsAttackShown()) {
            PlayMotion(hero, hero.GetRoleData(118) + RandomInt(3, FALSE), pTarget);
            if (pMap) pMap->AddDeferred(FlyingEffect(hero.GetID(), rec.idTarget, hero.m_dwRangedAttack,
                                                        static_cast<int>(dwDamage)));
            return;
        }
        // The shot was already played, so this record shows its result at once. Clearing the flag
        // lets the next record start a new shot.
        hero.SetAttackShown(FALSE);
        if (!pTarget) return;
        const int nDir = pTarget->GetDirToRole(&hero);
        if (dwDamage != 0) {
            // A target in the middle of its own attack is not interrupted, but the number still
            // appears.
            if (!pTarget->IsInAttackMotion()) pTarget->PlayHitReaction(nDir);
            Float(*pTarget, static_cast<int>(dwDamage), IsHeroRole(pTarget) ? kColourRed : kColourYellow, kFloatDelay,
                  1);
            if (LosesLifeFromHit(pTarget, ctx.bTargetLinked)) pTarget->LoseLife(dwDamage);
        } else {
            Float(*pTarget, 0, kColourYellow, kFloatDelay, 1);
            if (IsPlayerRole(pTarget)) pTarget->PlayMissReaction(nDir);
        }
        return;
    }
    if (!pSender) return;
    // A standing sender is synchronised before it shoots; one still moving is left on its way.
    if (!pSender->IsMoving()) pSender->SyncPos(TRUE);
    PlayMotion(*pSender, pSender->GetAttackMotion(RandomInt(3, FALSE)), pTarget);
    if (pMap)
        pMap->AddDeferred(
            FlyingEffect(pSender->m_Info.id, rec.idTarget, pSender->m_dwRangedAttack, static_cast<int>(dwDamage)));
}

}  // namespace

void CMsgInteract::Process(void* /*pInfo*/) {
    Context ctx{};
    ctx.rec = GetRecord();
    ctx.nFloatKind = 1;
    const Record& rec = ctx.rec;
    ctx.pSender = FindRole(rec.idSender);
    // The role is asked for, but this record is not held back: the handlers run now with a null
    // sender.
    if (!ctx.pSender && rec.idSender != 0) InteractQueryRole(rec.idSender);
    ctx.pTarget = FindRole(rec.idTarget);
    // A target not found by its id may be paired with another role, which then stands in for it;
    // bTargetLinked later keeps a paired player role from losing life. Killed records skip this
    // step.
    if (!ctx.pTarget && rec.usAction != INTERACT_KILLED && rec.idTarget != 0) {
        if (const OBJID idLinked = g_objHero.GetLinkedRoleId(rec.idTarget)) {
            ctx.pTarget = FindRole(idLinked);
            ctx.bTargetLinked = ctx.pTarget != nullptr;
        }
        // The id may belong to a pet on the hero's list that has no role to be found. The hero
        // then takes the sender as attack target, while pTarget stays null.
        if (!ctx.pTarget && g_objHero.GetPetAmount() > 0)
            for (CPlayer* pPet : g_objHero.GetPetRoles())
                if (pPet->m_Info.id == rec.idTarget) {
                    g_objHero.SetAttackTarget(rec.idSender);
                    break;
                }
    }
    InteractCombatNotice(ctx);
    switch (rec.usAction) {
    case INTERACT_MELEEATTACK: {
        bool bGoOn = true;
        // The float kind is settled before InteractMelee, since the number shown there and the hit
        // effect afterwards both depend on it. With either role missing it stays 1.
        MSG_ACTION_TRY
            if (ctx.pSender && ctx.pTarget) ctx.nFloatKind = ctx.pTarget->GetHitTextKind(ctx.pSender, 0, nullptr);
            bGoOn = InteractMelee(ctx);
            if (bGoOn) InteractMeleeAfter(ctx);
        MSG_ACTION_CATCH(INTERACT_MELEEATTACK)
        break;
    }
    case INTERACT_MAGICATTACK:
        MSG_ACTION_TRY
            InteractMagicAttack(ctx);
        MSG_ACTION_CATCH(INTERACT_MAGICATTACK)
        break;
    case INTERACT_KNOCKBACK:
        MSG_ACTION_TRY
            InteractKnockBack(ctx);
        MSG_ACTION_CATCH(INTERACT_KNOCKBACK)
        break;
    case INTERACT_RANGEDATTACK:
        MSG_ACTION_TRY
            InteractRanged(ctx);
        MSG_ACTION_CATCH(INTERACT_RANGEDATTACK)
        break;
    default:
        ProcessOtherAction(ctx);
        break;
    }
}
