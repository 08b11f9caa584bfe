// The hero's casts: the ordered checks before a magic may go out, the target
// rule and the PK sides, the walk into range with the pending cast, and the
// send step (the scrambled magic attack or the combination skill).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "messages/MsgInteract.h"
#include "messages/MsgStringAction.h"
#include "network/MsgScramble.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "social/GuideManager.h"
#include "social/NobilityManager.h"
#include "views/CorpsWarManager.h"
#include "views/ServerDelayProbe.h"

BOOL HeroHoldsWeaponType(DWORD dwWeaponType);
BOOL HeroHoldsTwinWeapons();

namespace {

constexpr DWORD kCastChannel = 2005;
constexpr DWORD kCastColour = 0xff0000;
constexpr WORD kCastMagicAttack = 21;
constexpr int kActionTurnLinked = 9807;
constexpr int kStringActionMagic136 = 136;
constexpr int kStringActionMagic440 = 440;

// The entry point a cast came through: UseMagic, UseMagicEx or UseMagicAt, in that order.
// CheckCastState picks its status tests by it, and SendMagic picks the deferral call and the last
// message field by it.
enum { kFormRole = 0, kFormCell = 1, kFormAt = 2 };

// A numbered text formatted with its values as a system line.
void CastLine(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szLine[256];
    // A format that fails adds no line at all, while the caller still refuses the cast.
    if (FormatGameText(szLine, sizeof szLine, GameText(idText), args))
        g_objChatMsgManager.AddMsg(szLine, kCastChannel, kCastColour, 0, 0, 0);
}

// bOwned overrides the id range in these three tests: an owned role with a monster or creature id
// counts as a player in the target rules below.
bool IsMonsterRole(const CPlayer& role) { return IsMonsterId(role.GetRoleId()) && !role.m_Info.bOwned; }
bool IsPlayerRole(const CPlayer& role) { return IsPlayerId(role.GetRoleId()) || role.m_Info.bOwned; }
bool IsCreatureRole(const CPlayer& role) { return IsCreatureId(role.GetRoleId()) && !role.m_Info.bOwned; }

// Gives null for id 0, without a map and without a player set, as well as for an id GetPlayer does
// not find, so callers have to test the result.
CPlayer* FindRole(OBJID id) {
    CGameMap* pMap = g_objHero.GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && id != 0 ? pSet->GetPlayer(id, TRUE) : nullptr;
}

// The text of 100028 in a name outside the player-like ids (not flagged).
bool HasGuardedName(CPlayer& role) {
    if (IsPlayerLikeId(role.GetRoleId()) || role.m_Info.bOwned) return false;
    // The empty test matters because strstr finds an empty mark in every name, which would make
    // every role that gets here guarded.
    const char* pszMark = GameText(100028);
    return pszMark && *pszMark && std::strstr(role.GetName(), pszMark) != nullptr;
}

// The cool-down refusal of the hero or the sender creature: text 310071
// with the minutes, the seconds and the name.
bool CastCoolingDown(CHero& hero, const CMagic& magic, OBJID idSender) {
    const DWORD dwNow = timeGetTime();
    DWORD dwSeconds = 0;
    bool bCooling = hero.IsInCoolDown(magic.GetType(), dwNow, &dwSeconds) != FALSE;
    // The sender is asked only when the hero's own clock is free. A sender that is not found, or
    // is not a CPet, leaves the hero's answer standing.
    if (!bCooling && idSender != 0)
        if (CPet* pPet = dynamic_cast<CPet*>(hero.FindPetRoleByItemId(idSender, 0)))
            bCooling = pPet->IsCooling(magic.GetType(), dwNow, &dwSeconds) != FALSE;
    if (bCooling)
        CastLine(310071, {static_cast<int>(dwSeconds / 60), static_cast<int>(dwSeconds % 60), magic.GetName()});
    return bCooling;
}

// The magic (or its alias) a cast at a role may use; null, with the refusal
// shown, while the hero is busy casting, without the magic, for sub-sort 14
// on a map that bars it, or while status 57 blocks the magic.
CMagic* RoleCastMagic(CHero& hero, DWORD idMagicType, CGameMap* pMap) {
    // The comma form used through these casts shows the refusal first and then returns the value
    // after the comma.
    if (hero.IsMagicBusy()) return CHero::ShowRefusal(100055), nullptr;
    // SendMagic later takes the id to send from the record found here, while the id comparisons in
    // the callers keep using the id that was asked for.
    CMagic* pMagic = hero.GetMagicWithAlias(idMagicType);
    if (!pMagic) return CHero::ShowRefusal(100056), nullptr;
    if (pMagic->m_infoMagicType.dwSubSort == 14 && pMap && (pMap->GetFlag() & 0x20000)) {
        CastLine(141911, {pMagic->GetName()});
        if (IRoleData* pData = RoleDataQuery()) pData->PlaySound("Sound/error.wav");
        return nullptr;
    }
    if (hero.TestStatusBit(57) && IsBlockedInStatus57(idMagicType)) return CHero::ShowRefusal(310223), nullptr;
    return pMagic;
}

}  // namespace

// The first gate of all three cast entries; TRUE lets the cast go on to the checks of its own
// form. The order decides which refusal the player sees when several states apply, and a number of
// the tests refuse without any text.
BOOL CHero::CheckCastState(int nForm, DWORD idMagicType, OBJID idTarget) {
    if (TestStatusBit(120)) return ShowRefusal(290448), FALSE;
    CGameMap* pMap = g_objHero.GetMap();
    if (pMap && (pMap->GetFlag() & 0x80) && idMagicType == 2008) return FALSE;
    if (nForm == kFormAt && (TestStatusBit(4) || TestStatusBit(23))) return ShowRefusal(290336), FALSE;
    // Status 3 stops role and cell casts but not the kFormAt cast tested above. m_bTransformCast
    // lifts all three statuses for these two forms, and has no effect on the kFormAt test.
    if (nForm != kFormAt && (TestStatusBit(3) || TestStatusBit(4) || TestStatusBit(23)) && !m_bTransformCast)
        return ShowRefusal(300448), FALSE;
    if (!CheckActStatus()) return FALSE;
    if (TestStatusBit(31)) return ShowRefusal(290217), FALSE;
    if (TestStatusBit(40)) return ShowRefusal(300327), FALSE;
    if (GetPairActionManager()->IsHeld()) {
        PostCmd(1970, 1);
        return FALSE;
    }
    if (IsStatus14Set()) return FALSE;
    if (CheckConfirmEvent(230180)) return FALSE;
    // The cell form is stopped by m_bCastBlock before the sort 255 test, so it ends silently. The
    // role form is tested after it and may show 290432 first. A kFormAt cast does not look at
    // m_bCastBlock.
    if (nForm == kFormCell && m_bCastBlock) return FALSE;
    if (nForm != kFormAt) {
        const CMagic* pMagic = GetMagic(idMagicType);
        const CPlayer* pTarget = FindRole(idTarget);
        // Sort 255 needs a target that is found and is an unowned monster; a missing target is
        // refused in the same way as a wrong one.
        if (pMagic && pMagic->IsSort(255) && !(pTarget && IsMonsterRole(*pTarget))) return ShowRefusal(290432), FALSE;
        if (nForm == kFormRole && m_bCastBlock) return FALSE;
    }
    if (CheckScriptRunning(0) || CheckActionLock(0) || idMagicType >= 30000) return FALSE;
    if (TestStatusBit(74) || GetGuideManager()->IsMapChanging() != 0 || TestStatusBit(10) || TestFlag(7) ||
        TestStatusBit(97))
        return FALSE;
    if (CheckFlying()) return FALSE;
    // With status 126 set, magic 1013 alone gets past this line, so the status 126 branches in the
    // cast methods are reached with that id.
    if (TestStatusBit(126) && idMagicType != 1013) return ShowRefusal(161071), FALSE;
    // While m_nSpecialMode is set, cell casts are out and the other two forms need a magic of sort
    // 65 that the hero has under exactly this id.
    if (m_nSpecialMode != 0) {
        if (nForm == kFormCell) return FALSE;
        const CMagic* pMagic = GetMagic(idMagicType);
        if (!pMagic || !pMagic->IsSort(65)) return FALSE;
    }
    return TRUE;
}

// Answers by the current g_nPkMode whether a role counts as the hero's own side.
// CheckMagicTargetRule uses it for flag 0x400, and IsOnOtherSide is built on its negation, so a
// change to a mode here moves both sides.
BOOL CHero::IsOnHeroSide(CPlayer* pRole) {
    if (!pRole) return FALSE;
    // An owned role stands for its owner: with idOwner 500 the id compared is 500, with idOwner 0
    // it is the role's own id. A team member's pet therefore counts as team in mode 2.
    auto ownerOf = [](CPlayer* p) { return p->m_Info.idOwner != 0 ? p->m_Info.idOwner : p->GetID(); };
    switch (g_nPkMode) {
    case 0: return pRole->IsOwnedByHero() || FindPetRole(pRole->GetID(), 0) != nullptr;
    case 1: return !IsMonsterRole(*pRole);
    case 2: return ownerOf(pRole) == GetID() || GetTeamMember(ownerOf(pRole)) != nullptr;
    case 3: return !pRole->TestStatusBit(68) && !pRole->TestStatusBit(70) && !IsMonsterRole(*pRole);
    case 4: {
        const OBJID idSyn = GetSynLink().idSyn;
        // Without an idSyn of his own the hero has no side in mode 4. Leaving this out would let 0
        // match the 0 of other roles that have none.
        if (idSyn == 0) return FALSE;
        CPlayer* pOwner = pRole->m_Info.idOwner != 0 ? FindRole(pRole->m_Info.idOwner) : pRole;
        // The hero's own pets are accepted before the owner's idSyn is compared, so they pass even
        // if the owner lookup found nothing. Another owner who is not found means FALSE.
        if (pRole->m_Info.idOwner == GetID()) return TRUE;
        return pOwner && pOwner->GetSynLink().idSyn == idSyn;
    }
    default: return FALSE;
    }
}

// The opposite of IsOnHeroSide for modes 0 to 4. Outside that range both methods answer FALSE, so
// a magic that demands either side finds no target there, except the hero himself through flag 1.
BOOL CHero::IsOnOtherSide(CPlayer* pRole) {
    if (!pRole || g_nPkMode < 0 || g_nPkMode > 4) return FALSE;
    if (g_nPkMode == 4 && GetSynLink().idSyn == 0) return TRUE;
    return !IsOnHeroSide(pRole);
}

// Tests a target against the magic's target flags, each set bit adding a condition. pWrongSide may
// be null; it is set TRUE only when a side flag caused the refusal, which lets UseMagic choose a
// more exact text.
BOOL CHero::CheckMagicTargetRule(OBJID idTarget, DWORD dwFlags, int bPass, BOOL* pWrongSide) {
    if (pWrongSide) *pWrongSide = FALSE;
    CPlayer* pTarget = idTarget == GetID() ? this : FindRole(idTarget);
    if (!pTarget) return FALSE;
    const bool bSelf = pTarget == this;
    // Without any flags, every role found other than the hero is accepted, unless bPass is 1,
    // which refuses them all.
    if (dwFlags == 0) return !bSelf && bPass != 1;
    // Flag 1 accepts the hero at once, before the side and kind tests. Other roles still go
    // through them: with flags 0x81 the hero passes here and an unowned monster falls at 0x80.
    if (dwFlags & 1) {
        if (bSelf) return TRUE;
    }
    if (((dwFlags & 0x400) && !IsOnHeroSide(pTarget)) || ((dwFlags & 0x800) && !IsOnOtherSide(pTarget))) {
        if (pWrongSide) *pWrongSide = TRUE;
        return FALSE;
    }
    if ((dwFlags & 2) && !bSelf) return FALSE;
    // Flag 0x10 wants a target with status 65 and without status 67; either one wrong refuses it.
    if ((dwFlags & 0x10) && !(pTarget->TestStatusBit(65) && !pTarget->TestStatusBit(67))) return FALSE;
    if ((dwFlags & 0x40) && IsPlayerRole(*pTarget)) return FALSE;
    if ((dwFlags & 0x80) && IsMonsterRole(*pTarget)) return FALSE;
    if ((dwFlags & 0x100) && IsCreatureRole(*pTarget)) return FALSE;
    if ((dwFlags & 0x200) && pTarget->IsMonsterKind()) return FALSE;
    // Flags 4 and 8 are not looked at in this method; the cast methods test them on their own.
    return TRUE;
}

// The cast's target-protection check is the mate rule of the lookups.
BOOL CHero::CheckTargetProtection(CPlayer* pTarget) { return CheckMateTarget(pTarget); }

// Lets either the hero or one of the roles linked to him turn to the cell, drawn at random. Magic
// 7017 turns the hero regardless of links.
void CHero::TurnToCast(DWORD idMagicType, int nPosX, int nPosY) {
    const int nLinked = GetLinkedAmount();
    if (nLinked == 0 || idMagicType == 7017) {
        FaceCell(nPosX, nPosY);
        return;
    }
    // Draw 0 means the hero and draw r means linked index r - 1, so with two linked roles 1 and 2
    // stand for indexes 0 and 1.
    const int r = RandomInt(nLinked + 1, TRUE);
    if (r == 0) {
        FaceCell(nPosX, nPosY);
        return;
    }
    CPlayer* pLinked = FindRole(GetLinkedRoleIdAt(r - 1));
    // A linked role that is not found ends the step with nobody turned.
    if (!pLinked) return;
    const int nDir = pLinked->GetDirTo(nPosX, nPosY);
    pLinked->SetDir(nDir);
    // The hero's turn goes through FaceCell; a linked role's turn is set locally and then reported
    // here with its own cell and id, under the hero's id as the first field.
    CMsgAction msg;
    const CMyPos pos = pLinked->m_Info.posCell;
    if (msg.Create(GetID(), pos.x, pos.y, nDir, kActionTurnLinked, pLinked->GetID())) msg.Send();
}

// Starts the walk for a cast stored in m_dataMagicTarget. The caller fills that data first,
// because flag 24 tells ProcessMagicTarget that it is ready to be read.
void CHero::WalkToCast(int nPosX, int nPosY) {
    if (TestStatusBit(57)) return;
    AddFlag(24);
    GoTo(nPosX, nPosY);
    // Set a second time so that the flag stands when this returns, whatever GoTo did to it.
    AddFlag(24);
}

// Casts at a role. The return is SendMagic's result, and 0 does not mean that nothing happened:
// magic 1051 sets a command, sort 22 plays an action, sort 67 may send a message, and a target out
// of range starts a walk, all returning 0.
int CHero::UseMagic(DWORD idMagicType, OBJID idTarget, int bForce, int nCombineIndex, int bPass, OBJID idSender,
                    int bQuiet) {
    // The call log of the quick-bar and right-button tests: the latest 64.
    if (m_vecMagicRequest.size() >= 64) m_vecMagicRequest.erase(m_vecMagicRequest.begin());
    // Written before any check, so refused casts are logged too. The leading 1 marks this method
    // and 2 marks UseMagicEx; UseMagicAt writes no entry.
    m_vecMagicRequest.push_back({1, idMagicType, idTarget, 0, 0, bForce, static_cast<DWORD>(nCombineIndex), idSender,
                                 bQuiet});
    if (!CheckCastState(kFormRole, idMagicType, idTarget)) return 0;
    CGameMap* pMap = g_objHero.GetMap();
    const DWORD dwNow = timeGetTime();
    auto quietPost = [&](DWORD idType) {
        // bQuiet holds back command 4303 and nothing else; the refusal texts are still shown.
        if (!bQuiet) PostCmd(4303, idType);
    };

    // Magic 1051 leaves the common path here: it is not sent by SendMagic but handed on as a
    // command of type 24, after its own shorter set of checks.
    if (idMagicType == 1051) {
        if (m_Info.cmdProc.iType == 24) return 0;
        CMagic* p1051 = GetMagic(1051);
        if (!p1051) return ShowRefusal(100056), 0;
        // At most one try a second: after a try at 5000 one at 5999 is dropped and one at 6000
        // goes on. The unsigned difference stays right when the clock wraps. The time is stored
        // before the target checks, so a try they refuse also counts.
        if (dwNow - m_dwMagic1051Time < 1000) return 0;
        m_dwMagic1051Time = dwNow;
        CPlayer* pTarget = pMap && pMap->GetPlayerSet() ? pMap->GetPlayerSet()->GetPlayer(idTarget, FALSE) : nullptr;
        if (!pTarget) return 0;
        const bool bOffensive = p1051->GetOffensive() != 0;
        if (pMap && !pMap->NotRegion8() && bOffensive && IsPlayerRole(*pTarget)) return ShowRefusal(100157), 0;
        if (bOffensive) {
            if (!CanAttack(pTarget, TRUE)) return 0;
            // Spares players who share the hero's idSyn, and the non-zero test keeps two roles
            // without one from matching. bForce, a special map or a war flag other than 0 lifts
            // the protection.
            if (IsPlayerRole(*pTarget) && GetSynLink().idSyn != 0 && pTarget->GetSynLink().idSyn == GetSynLink().idSyn &&
                !bForce && !(pMap && IsSpecialMapA(pMap->GetID())) && GetCorpsWarManager()->GetWarFlag() == 0)
                return ShowRefusal(100126), 0;
            if (!CheckTargetProtection(pTarget)) return 0;
        }
        if (pTarget->m_Info.nActionState == 2) return 0;
        // A guarded role can be hit only by a forced cast in PK mode 0; force alone is not enough.
        if (HasGuardedName(*pTarget) && !(bForce && g_nPkMode == 0)) return ShowRefusal(100029), 0;
        const DWORD dwWeapon = p1051->m_infoMagicType.dwWeaponType;
        if (dwWeapon != 0 && !HeroHoldsWeaponType(dwWeapon)) return ShowRefusal(230179), 0;
        CommandInfo cmd{};
        cmd.iType = 24;
        cmd.idTarget = idTarget;
        SetCommand(&cmd, 0);
        return 0;
    }
    if (idMagicType == 1115 && !HeroHoldsTwinWeapons()) return ShowRefusal(100117), 0;
    CMagic* pMagic = RoleCastMagic(*this, idMagicType, pMap);
    if (!pMagic) return 0;
    const MagicTypeRecord& r = pMagic->m_infoMagicType;
    if (r.dwSort == 256) {
        if (pMap && !pMap->NotFlag48()) return ShowRefusal(290457), 0;
        if (TestStatusBit(102)) return ShowRefusal(290503), 0;
    }
    // CheckCastState has already refused statuses 4 and 23 unless m_bTransformCast is set, so this
    // stops magics with flag 4 that got through that way. Magic 7019 is exempt.
    if ((r.dwTargetFlags & 4) && idMagicType != 7019) {
        if (TestStatusBit(23)) return ShowRefusal(310258), 0;
        if (TestStatusBit(4)) return ShowRefusal(310259), 0;
    }
    if (pMagic->TestUseFlags(8) && GetCounsellorManager()->GetPositionText(10, nullptr) != 3) return ShowRefusal(127681), 0;
    if (pMagic->TestUseFlags(16) && GetCounsellorManager()->GetPositionText(11, nullptr) != 3) return ShowRefusal(161468), 0;
    if (r.dwTargetFlags & 8) return 0;
    if (r.dwKind == 1 && !TestStatusBit(102)) return 0;

    BOOL bWrongSide = FALSE;
    if (!CheckMagicTargetRule(idTarget, r.dwTargetFlags, bPass, &bWrongSide)) {
        CPlayer* pTarget = FindRole(idTarget);
        // Only a refusal by side gets the finer texts: a monster or the hero's own pet, then a
        // magic with type mask 1, then the rest. Other failures share the text with the magic's
        // name.
        if (pTarget && bWrongSide) {
            if (IsMonsterRole(*pTarget) || FindPetRole(pTarget->GetID(), 0))
                ShowRefusal(310076);
            else if (r.dwTypeMask == 1)
                CastLine(310027, {pMagic->GetName()});
            else
                ShowRefusal(310077);
        } else {
            CastLine(310027, {pMagic->GetName()});
        }
        quietPost(idMagicType);
        return 0;
    }
    if (CastCoolingDown(*this, *pMagic, idSender)) return 0;
    // The lock includes its last millisecond: begun at 10000 with a lock time of 3000, the magic
    // is refused at 13000 and allowed at 13001.
    if (r.dwSort == 6 && r.dwSubSort == 153 && pMagic->m_dwLockBegin + pMagic->GetLockTime() >= dwNow)
        return ShowRefusal(GetToggleState() ? 127001 : 127002), 0;
    // Kind 3 drops the need for three team members, but not the need to be the leader, which is
    // refused without text.
    if (r.dwSort == 29) {
        if (r.dwKind != 3 && GetTeamMemberAmount() < 3) return ShowRefusal(100171), 0;
        if (!IsTeamLeader()) return 0;
    }
    if (r.dwSort == 67) {
        if (m_nSpecialMode != 0 || GetPathStepsLeft() > 0 || m_Info.cmdProc.iType == 23) return 0;
        if (m_bTransformFlagA || m_bTransformFlagB) return ShowRefusal(121024), 0;
        if (pMap && !pMap->NotFlag21AndNotRegion()) return ShowRefusal(121015), 0;
        // Outside status 126 a sort 67 cast ends here: the string action goes out and the nobility
        // manager keeps the magic id, with no attack message and no busy time.
        if (!TestStatusBit(126)) {
            CMsgStringAction msg;
            if (msg.Create(kStringActionMagic136, "", static_cast<int>(idMagicType))) msg.Send();
            GetNobilityManager()->SetMagicType(idMagicType);
            return 0;
        }
        if (idTarget == GetID()) return 0;
    }
    if (TestStatusBit(126)) {
        if (r.bBarredInStatus126) return 0;
        const CPlayer::CStatusInfo* pInfo = FindStatusInfo(StatusMask(126));
        // Refuses the cast in the last 3 seconds of status 126: expiry 12000 at time 9500 leaves
        // 2500. The signed cast makes a time already past negative, so it is refused as well.
        if (pInfo && static_cast<int>(pInfo->dwExpire - dwNow) < 3000) return 0;
    }
    CPlayer* pTarget = pMap && pMap->GetPlayerSet() ? pMap->GetPlayerSet()->GetPlayer(idTarget, TRUE) : nullptr;
    if (!pTarget) {
        if (r.dwSort == 67 && !TestStatusBit(126))
            pTarget = this;
        else
            return 0;
    }
    if (pTarget->TestStatusBit(58) && r.dwSort == 254) return ShowRefusal(290423), 0;
    if (r.dwSort == 254 && (std::strstr(pTarget->GetName(), "[GM]") || std::strstr(pTarget->GetName(), "[PM]")))
        return ShowRefusal(290422), 0;
    // Sort 2, and sort 7 when not offensive, can go to a player role or to the hero; other targets
    // end the cast silently.
    if ((r.dwSort == 2 || (r.dwSort == 7 && r.dwOffensive == 0)) && !IsPlayerRole(*pTarget) && pTarget != this)
        return 0;
    const CMyPos posTarget = pTarget->m_Info.posCell;
    // The turn comes before the remaining checks, so a cast refused further down may already have
    // turned the hero or a linked role.
    TurnToCast(idMagicType, posTarget.x, posTarget.y);
    if (pMap && !pMap->NotRegion8() && r.dwOffensive && IsPlayerRole(*pTarget)) return ShowRefusal(100157), 0;
    if (pMap && pMap->IsRegion128OrFlag() && r.bMapKindAllowed == 0) return 0;
    if (pTarget->TestStatusBit(106)) return 0;
    if (r.dwSort == 255 && pTarget->TestStatusBit(59)) return ShowRefusal(290431), 0;
    // Sort 22 just plays its sender action, and only with both hands empty; it does not reach
    // SendMagic.
    if (r.dwSort == 22) {
        if (GetLWeapon() == 0 && GetRWeapon() == 0)
            DoAction(static_cast<int>(r.dwSenderAction), nullptr);
        else
            ShowRefusal(100030);
        return 0;
    }
    if (r.dwWeaponType != 0 && !HeroHoldsWeaponType(r.dwWeaponType)) return ShowRefusal(230179), 0;
    // Stamped ahead of the cost checks, so a sort 19 cast refused for lack of mana still moves
    // this time.
    if (r.dwSort == 19) m_dwSort19CastTime = dwNow;
    // The three costs are compared and not deducted here. An exact amount is enough: 30 mana pays
    // for a magic that uses 30. Magic 1013 skips the dwNeedPoints test.
    if (GetMana() < r.dwUseMp) return ShowRefusal(100057), 0;
    if (static_cast<DWORD>(GetXpPoints()) < r.dwUseEnergy) return ShowRefusal(100166), 0;
    if (idMagicType != 1013 && static_cast<DWORD>(GetUsableEnergy()) < r.dwNeedPoints) return ShowRefusal(100118), 0;
    if (!pMagic->m_bEnabled && r.dwSort != 74) return ShowRefusal(100055), 0;
    if (r.dwOffensive && !CheckTargetProtection(pTarget)) return 0;

    // The target again in any state; the hero itself for self magics.
    CPlayer* pAny = idTarget == GetID() ? this : FindRole(idTarget);
    if (!pAny) {
        if (((r.dwTargetFlags & 3) || r.dwSort == 29) && idTarget == GetID()) {
            pAny = this;
        } else {
            CastLine(310027, {pMagic->GetName()});
            quietPost(idMagicType);
            return 0;
        }
    }
    if (HasGuardedName(*pAny) && !(bForce && g_nPkMode == 0)) return ShowRefusal(100029), 0;
    // For magic 7040 each branch names its own reason. idText serves as a mark that a line was
    // shown, so the shared end can post the command and stop.
    if (idMagicType == 7040 && pAny != this) {
        DWORD idText = 0;
        if ((r.dwTargetFlags & 0x400) && !IsOnHeroSide(pAny)) {
            CastLine(290214, {pMagic->GetName()});
            idText = 1;
        } else if (pAny->TestStatusBit(65)) {
            CastLine(290215, {pAny->GetName()});
            idText = 1;
        } else if (pAny->TestStatusBit(35)) {
            CastLine(290216, {pAny->GetName()});
            idText = 1;
        }
        if (idText) {
            quietPost(7040);
            return 0;
        }
    }
    if (pAny->TestStatusBit(33)) {
        const char* pszType = GameText(290230);
        char* pEnd = nullptr;
        const long nType = pszType ? std::strtol(pszType, &pEnd, 10) : 0;
        // The magic blocked by status 33 is read from a game text. A text starting with 7050
        // blocks 7050; if the text is missing or has no leading number, pEnd has not moved and
        // 7044 is used.
        const DWORD idBlocked = pszType && pEnd != pszType ? static_cast<DWORD>(nType) : 7044;
        if (idMagicType == idBlocked) return ShowRefusal(290224), 0;
    }
    if (pAny != this && pAny->IsOwnedByHero()) {
        ShowRefusal(290227);
        quietPost(idMagicType);
        return 0;
    }
    if ((r.dwTargetFlags & 0x400) && pAny->m_idLegion != 0 && GetEnemy(pAny->m_idLegion))
        return ShowRefusal(290226), 0;
    if (pAny->IsMonsterKind() && !(bForce && g_nPkMode == 0)) return ShowRefusal(100029), 0;
    // The same idSyn protection as for magic 1051, here also letting the hero target himself and
    // posting command 4303 on refusal.
    if (r.dwOffensive && IsPlayerRole(*pAny) && pAny != this && GetSynLink().idSyn != 0 &&
        pAny->GetSynLink().idSyn == GetSynLink().idSyn && !bForce && !(pMap && IsSpecialMapA(pMap->GetID())) &&
        GetCorpsWarManager()->GetWarFlag() == 0) {
        ShowRefusal(100126);
        quietPost(idMagicType);
        return 0;
    }
    // Offensive magics of these sorts skip CanAttack. The checks before this point still apply to
    // them.
    static const DWORD s_exemptSorts[] = {37, 70, 75, 76, 120, 141, 233, 236};
    bool bExempt = false;
    for (DWORD dw : s_exemptSorts) bExempt = bExempt || r.dwSort == dw;
    if (r.dwOffensive && !bExempt && pAny != this && !(bForce && g_nPkMode == 0) && !CanAttack(pAny, TRUE)) {
        quietPost(idMagicType);
        return 0;
    }
    const CMyPos posHero = m_Info.posCell;
    const CMyPos posAny = pAny->m_Info.posCell;
    // The range is a square measured on each axis: with distance 5 an offset of 5 and 5 is in
    // reach, and 6 and 0 is not. Sort 254 has no range limit.
    if (r.dwSort != 254 && (std::abs(posAny.x - posHero.x) > static_cast<int>(r.dwDistance) ||
                            std::abs(posAny.y - posHero.y) > static_cast<int>(r.dwDistance))) {
        // Stores the cast for ProcessMagicTarget, which reads it by the same key names, so a key
        // renamed here has to be renamed there. bRang 0 brings it back through UseMagic, 1 through
        // UseMagicEx.
        CMyData& data = m_dataMagicTarget;
        data.Init();
        data["MagicType"].SetInt(static_cast<int>(idMagicType));
        data["bRang"].SetInt(0);
        data["PlayerID"].SetInt(static_cast<int>(idTarget));
        data["bForce"].SetInt(bForce);
        data["CombineIndex"].SetInt(nCombineIndex);
        data["bPass"].SetInt(bPass);
        data["DisLen"].SetInt(static_cast<int>(r.dwDistance));
        data["PosTargetX"].SetInt(posAny.x);
        data["PosTargetY"].SetInt(posAny.y);
        data["idSender"].SetInt(static_cast<int>(idSender));
        WalkToCast(posAny.x, posAny.y);
        ShowRefusal(100058);
        return 0;
    }
    // These sorts send the target's cell; the others send the hero's own cell along with the
    // target id.
    const bool bTargetCell = r.dwSort == 1 || r.dwSort == 6 || r.dwSort == 33;
    // The lock begins after every check above has passed, so a refused try does not extend it.
    if (r.dwSort == 6 && r.dwSubSort == 153) pMagic->m_dwLockBegin = dwNow;
    if (idMagicType != 1015 && idMagicType != 1020) Stand();
    return SendMagic(kFormRole, pMagic, pAny->GetID(), bTargetCell ? posAny.x : posHero.x,
                     bTargetCell ? posAny.y : posHero.y, bForce, nCombineIndex, bPass, idSender, bQuiet);
}

// Casts at a cell. idPlayer is carried along without the target rule of UseMagic. Unlike there,
// starting the walk returns 1, as does magic 6000; refusals and a failed or deferred send return
// 0.
int CHero::UseMagicEx(DWORD idMagicType, int nPosX, int nPosY, int nCombineIndex, OBJID idPlayer, OBJID idSender) {
    if (m_vecMagicRequest.size() >= 64) m_vecMagicRequest.erase(m_vecMagicRequest.begin());
    m_vecMagicRequest.push_back({2, idMagicType, idPlayer, nPosX, nPosY, 0, static_cast<DWORD>(nCombineIndex),
                                 idSender, 0});
    if (!CheckCastState(kFormCell, idMagicType, idPlayer)) return 0;
    CGameMap* pMap = g_objHero.GetMap();
    TurnToCast(idMagicType, nPosX, nPosY);
    if (idMagicType == 1115 && !HeroHoldsTwinWeapons()) return ShowRefusal(100117), 0;
    if (m_bMagicBusy) return ShowRefusal(100055), 0;
    // Looked up by the exact id, without the alias that the other two entries accept.
    CMagic* pMagic = GetMagic(idMagicType);
    if (!pMagic) return ShowRefusal(100056), 0;
    const MagicTypeRecord& r = pMagic->m_infoMagicType;
    if (TestStatusBit(57) && IsBlockedInStatus57(idMagicType)) return ShowRefusal(310223), 0;
    if (r.dwSort == 256) {
        if (pMap && !pMap->NotFlag48()) return ShowRefusal(290457), 0;
        if (TestStatusBit(102)) return ShowRefusal(290503), 0;
    }
    if ((r.dwTargetFlags & 4) && idMagicType != 7019) {
        if (TestStatusBit(23)) return ShowRefusal(310258), 0;
        if (TestStatusBit(4)) return ShowRefusal(310259), 0;
    }
    // A cell cast has no single target to judge, so offensive magics are refused in this region
    // whoever stands there.
    if (pMap && !pMap->NotRegion8() && r.dwOffensive) return ShowRefusal(100157), 0;
    if (CastCoolingDown(*this, *pMagic, idSender)) return 0;
    if (r.dwSubSort == 14 && pMap && (pMap->GetFlag() & 0x20000)) {
        CastLine(141911, {pMagic->GetName()});
        if (IRoleData* pData = RoleDataQuery()) pData->PlaySound("Sound/error.wav");
        return 0;
    }
    if (r.dwTargetFlags & 8) return 0;
    if (r.dwKind == 1 && !TestStatusBit(102)) return 0;
    if (pMap && pMap->IsRegion128OrFlag() && r.bMapKindAllowed == 0) return 0;
    if (r.dwSort == 29) {
        if (r.dwKind != 3 && GetTeamMemberAmount() < 3) return ShowRefusal(100171), 0;
        if (!IsTeamLeader()) return 0;
    }
    if (pMap && pMap->IsRegion128OrFlag() && r.dwOffensive) return 0;
    if (GetMana() < r.dwUseMp) return ShowRefusal(100057), 0;
    if (static_cast<DWORD>(GetXpPoints()) < r.dwUseEnergy) return ShowRefusal(100166), 0;
    if (r.dwSort == 19) m_dwSort19CastTime = timeGetTime();
    if (static_cast<DWORD>(GetUsableEnergy()) < r.dwNeedPoints) return ShowRefusal(100118), 0;
    const CMyPos posHero = m_Info.posCell;
    if (r.dwSort != 254 && (std::abs(nPosX - posHero.x) > static_cast<int>(r.dwDistance) ||
                            std::abs(nPosY - posHero.y) > static_cast<int>(r.dwDistance))) {
        // These two sorts are refused when out of range instead of walking closer, so no pending
        // cast is stored for them.
        if (r.dwSort == 244 || r.dwSort == 245) return ShowRefusal(127102), 0;
        CMyData& data = m_dataMagicTarget;
        data.Init();
        data["MagicType"].SetInt(static_cast<int>(idMagicType));
        data["bRang"].SetInt(1);
        data["PlayerID"].SetInt(static_cast<int>(idPlayer));
        data["PosTargetX"].SetInt(nPosX);
        data["PosTargetY"].SetInt(nPosY);
        data["CombineIndex"].SetInt(nCombineIndex);
        data["DisLen"].SetInt(static_cast<int>(r.dwDistance));
        data["idSender"].SetInt(static_cast<int>(idSender));
        WalkToCast(nPosX, nPosY);
        ShowRefusal(100058);
        return 1;
    }
    if (!pMagic->m_bEnabled && r.dwSort != 74) return ShowRefusal(100055), 0;
    if (r.dwWeaponType != 0 && !HeroHoldsWeaponType(r.dwWeaponType)) return ShowRefusal(230179), 0;
    if (idMagicType == 6000) {
        CMsgStringAction msg;
        if (msg.Create(kStringActionMagic440, nullptr, static_cast<int>(idMagicType))) msg.Send();
        return 1;
    }
    if (r.dwSort == 244 || r.dwSort == 245) {
        const CellInfo* pCell = pMap ? pMap->GetCell(nPosX, nPosY) : nullptr;
        // Without a map pCell is null, and the short circuit keeps GetMask from being called on a
        // null map.
        if (!pCell || pMap->GetMask(nPosX, nPosY) == 1) return ShowRefusal(127101), 0;
    }
    // Sort 151 names the hero as target, whatever idPlayer says.
    const OBJID idTarget = r.dwSort == 151 ? GetID() : idPlayer;
    if (!SendMagic(kFormCell, pMagic, idTarget, nPosX, nPosY, 0, nCombineIndex, 0, idSender, 0)) return 0;
    // With linked roles TurnToCast has already decided who turns, so the hero is turned again only
    // without links or for magic 7017.
    if (GetLinkedAmount() == 0 || idMagicType == 7017) FaceCell(nPosX, nPosY);
    Stand();
    return 1;
}

// Casts from the hero's own cell, with no range test, target rule, walk or log entry. idTarget
// need not be found: the role is used only for the region test, and the id is sent as given.
int CHero::UseMagicAt(DWORD idMagicType, OBJID idTarget) {
    if (!CheckCastState(kFormAt, idMagicType, idTarget)) return 0;
    CGameMap* pMap = g_objHero.GetMap();
    CMagic* pMagic = RoleCastMagic(*this, idMagicType, pMap);
    if (!pMagic) return 0;
    const MagicTypeRecord& r = pMagic->m_infoMagicType;
    if (r.dwSort == 256 && pMap && !pMap->NotFlag48()) return ShowRefusal(290457), 0;
    if (pMagic->TestUseFlags(8) && GetCounsellorManager()->GetPositionText(10, nullptr) != 3) return ShowRefusal(127681), 0;
    if (pMagic->TestUseFlags(16) && GetCounsellorManager()->GetPositionText(11, nullptr) != 3) return ShowRefusal(161468), 0;
    if (r.dwTargetFlags & 8) return 0;
    if (r.dwKind == 1 && !TestStatusBit(102)) return 0;
    if (CastCoolingDown(*this, *pMagic, 0)) return 0;
    const DWORD dwNow = timeGetTime();
    if (TestStatusBit(126)) {
        if (r.bBarredInStatus126) return 0;
        const CPlayer::CStatusInfo* pInfo = FindStatusInfo(StatusMask(126));
        if (pInfo && static_cast<int>(pInfo->dwExpire - dwNow) < 3000) return 0;
    }
    CPlayer* pTarget = FindRole(idTarget);
    if (pMap && !pMap->NotRegion8() && r.dwOffensive && pTarget && IsPlayerRole(*pTarget))
        return ShowRefusal(100157), 0;
    if (pMap && pMap->IsRegion128OrFlag() && r.bMapKindAllowed == 0) return 0;
    if (r.dwWeaponType != 0 && !HeroHoldsWeaponType(r.dwWeaponType)) return ShowRefusal(230179), 0;
    if (r.dwSort == 19) m_dwSort19CastTime = dwNow;
    if (GetMana() < r.dwUseMp) return ShowRefusal(100057), 0;
    if (static_cast<DWORD>(GetXpPoints()) < r.dwUseEnergy) return ShowRefusal(100166), 0;
    if (idMagicType != 1013 && static_cast<DWORD>(GetUsableEnergy()) < r.dwNeedPoints) return ShowRefusal(100118), 0;
    if (!pMagic->m_bEnabled && r.dwSort != 74) return ShowRefusal(100055), 0;
    if (idMagicType != 1015 && idMagicType != 1020) Stand();
    const CMyPos posHero = m_Info.posCell;
    return SendMagic(kFormAt, pMagic, idTarget, posHero.x, posHero.y, 0, 0, 0, 0, 0) ? 1 : 0;
}

// The last step for all three entries, which must have done their checks first. Returns 1 when the
// cast went out, and 0 when it was put off or could not be built.
int CHero::SendMagic(int nForm, CMagic* pMagic, OBJID idTarget, int nPosX, int nPosY, int bForce, int nCombineIndex,
                     int bPass, OBJID idSender, int bQuiet) {
    const MagicTypeRecord& r = pMagic->m_infoMagicType;
    const DWORD idType = r.idMagicType;
    OBJID idUser = GetID();
    // With a sender the cool-down is recorded here, before the deferral test, and the message goes
    // out under the sender's id instead of the hero's.
    if (idSender != 0) {
        SetCoolDownTime(idType, r.dwCoolDown);
        idUser = idSender;
    }
    // During a deferring action the full set of arguments is handed to the delay probe and nothing
    // is sent. The form picks the call, so a cell cast keeps its position and the others their
    // target.
    if (IsInDeferringAction()) {
        CDeferredMagicUse& deferred = GetServerDelayProbe()->GetDeferredMagicUse();
        const int nType = static_cast<int>(idType);
        if (nForm == kFormCell)
            deferred.SetUseMagicEx(nType, nPosX, nPosY, nCombineIndex, static_cast<int>(idTarget),
                                   static_cast<int>(idSender));
        else if (nForm == kFormAt)
            deferred.SetUseMagic(nType, static_cast<int>(idTarget), 0, 0, 0, 0, 0);
        else
            deferred.SetUseMagic(nType, static_cast<int>(idTarget), bForce, nCombineIndex, bPass,
                                 static_cast<int>(idSender), bQuiet);
        ShowRefusal(146044);
        return 0;
    }
    if (nCombineIndex > 0) {
        // nCombineIndex counts from 1, so 1 means skill slot 0; 0 or less takes the plain magic
        // branch.
        if (!GetCombineSkill(nCombineIndex - 1)) return 0;
        if (!SendCombieMagic(nCombineIndex, idUser, idTarget, nPosX, nPosY)) return 0;
    } else {
        m_dwMagicAttackTime = timeGetTime();
        // The scrambles all take the same idUser that Create puts in the message. If the user id
        // is changed, it has to change for all of them together.
        DWORD idWireTarget = ScrambleTargetId(idUser, idTarget);
        const WORD usX = ScramblePosX(idUser, static_cast<WORD>(nPosX));
        const WORD usY = ScramblePosY(idUser, static_cast<WORD>(nPosY));
        const WORD usType = ScrambleMagicType(idUser, static_cast<WORD>(idType));
        CMsgInteract msg;
        if (!msg.Create(kCastMagicAttack, idUser, idWireTarget, usX, usY, usType, static_cast<WORD>(r.dwLevel),
                        nForm == kFormCell ? 0 : static_cast<int>(idTarget)))
            return 0;
        msg.Send();
    }
    if (r.szSenderEffect[0]) GetBodyEffect().Add(r.szSenderEffect);
    // Reached by both ways of sending, while the failures above return without making the hero
    // busy. The three times add up, so 500, 200 and 300 give 1000.
    StartMagicBusy(r.dwIntervalMin + r.dwDelay2 + r.dwDelay);
    return 1;
}

// Meant to be called repeatedly: until the hero is in range it returns with flag 24 still set, so
// a later call tries again.
void CHero::ProcessMagicTarget() {
    if (!TestFlag(24)) return;
    auto value = [this](const char* pszName) {
        CMyData& child = m_dataMagicTarget[pszName];
        // A key that was not stored as an integer, such as bForce after a cell cast, reads as 0.
        return child.GetType() == CMyData::TYPE_INT ? child.GetInt() : 0;
    };
    const int nX = value("PosTargetX");
    const int nY = value("PosTargetY");
    const int nDistance = value("DisLen");
    const CMyPos pos = m_Info.posCell;
    // Measured to the cell stored when the walk began, not to where the target is now. If the
    // target has moved, UseMagic measures again and may start another walk.
    if (std::abs(pos.x - nX) > nDistance || std::abs(pos.y - nY) > nDistance) return;
    // Cleared before the replay because the cast may itself call WalkToCast and set the flag
    // again; clearing it afterwards would lose that new pending cast.
    DelFlag(24);
    const DWORD idType = static_cast<DWORD>(value("MagicType"));
    if (value("bRang") == 1)
        UseMagicEx(idType, nX, nY, value("CombineIndex"), static_cast<OBJID>(value("PlayerID")), 0);
    else
        UseMagic(idType, static_cast<OBJID>(value("PlayerID")), value("bForce"), value("CombineIndex"),
                 value("bPass"), 0, 0);
}
