// The server's answers, begins and ends of a paired action: placing and
// linking the two roles, playing their motions and releasing them.
#include <cstring>
#include <utility>

#include "base/FunctionHideMgr.h"
#include "base/PostCmd.h"
#include "creatures/PairActionHelpers.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "role/GamePlayerSet.h"
#include "ui/tasks/AutoPathManager.h"

using namespace pairact;

namespace {

const platform::data::CPairStyleInfo* FindStyle(DWORD dwStyle) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable58* pTable = pData ? pData->GetTable58() : nullptr;
    return pTable ? pTable->Find(dwStyle) : nullptr;
}

// A command of the type with the motion and the role's own direction.
void GiveMotion(CPlayer& role, int nType, int nMotion) {
    CommandInfo cmd = MakeCommand(nType);
    cmd.nData = nMotion;
    // Copied now, so turn the role before giving it a motion.
    cmd.nDir = role.GetDir();
    role.SetCommand(&cmd, 0);
}

// Queued commands dropped, then a stand command.
void StandStill(CPlayer& role) {
    role.FlushCommands();
    CommandInfo stand = MakeCommand(2);
    role.SetCommand(&stand, 0);
}

// Queued commands dropped, then the role's stand motion (role attribute 8).
void StopWithStandMotion(CPlayer& role) {
    role.FlushCommands();
    CommandInfo cmd = MakeCommand(7);
    cmd.nData = role.GetRoleData(8);
    role.SetCommand(&cmd, 0);
}

// A role (the hero included) put on the cell at once.
void PlaceAt(CPlayer& role, int nX, int nY) {
    if (&role == &g_objHero)
        g_objHero.JumpToCell(nX, nY, 0);
    else
        role.SetCellPos(nX, nY);
}

void DismountHero() {
    if (g_objHero.IsRiding()) g_objHero.Dismount();
}

// The kind's pair motions of the first role with the second: 0 begins, 1 goes on.
void PlayPairAnimation(CPlayer& a, CPlayer& b, int nKind, int nFlag) {
    // Kinds 2, 6 and 10 play nothing here; their motions come from the style table through
    // GiveMotion.
    if (nKind == 1)
        a.HoldPairAction(&b, nFlag);
    else if (nKind == 4)
        a.StartPairActionWithEffects(&b, nFlag);
    else if (nKind == 5)
        a.StartPairAction(&b, nFlag);
}

}  // namespace

// Picks a cell near the partner and sends the hero walking. Kinds without a placement mode return
// TRUE with no walk. Kinds 4 and 5 search from the partner's front and turn it to the cell; kinds
// 2, 6 and 10 start six directions on and leave it as it stands.
BOOL CPairActionManager::WalkToPlacement(int nKind, CPlayer& partner) {
    const KindRow* pRow = FindKind(nKind);
    if (!pRow || pRow->nPlaceMode == 0) return TRUE;
    CMyPos pos{0, 0};
    if (nKind == 1) {
        // Kind 1 aims two cells ahead of the partner: at (100, 100) facing 6, with offset (1, 0),
        // that is (102, 100).
        const int d = ((partner.GetDir() % 8) + 8) % 8;
        pos = CMyPos{partner.m_Info.posCell.x + 2 * kOffsets[d][0], partner.m_Info.posCell.y + 2 * kOffsets[d][1]};
    } else if (!FindFreeCellFacing(&partner, &pos, nKind == 4 || nKind == 5 ? 0 : 6)) {
        PostCmd(1197, 161724);
        return FALSE;
    }
    // Walked by name "" without offset; the placement mode comes back with 1507 on arrival.
    return GetAutoPathManager()->MoveTo(pos.x, pos.y, "", 0, pRow->nPlaceMode, 0) != CAutoPathManager::MOVE_AT_TARGET;
}

// Handles the reply to an invitation: side 1 means the hero invited, side 2 that it was invited.
// After an acceptance sex 2 is put on the server's cell, if one came, and sex 1 walks to its place
// near it. With the partner not in the scene nothing happens, not even a notice.
void CPairActionManager::OnAnswer(int nSide, int nKind, int bRefused, OBJID idPartner, int nPosX, int nPosY) {
    CPlayer* pPartner = SceneRole(idPartner);
    if (!pPartner) return;
    CHero& hero = g_objHero;
    if (IGameDataSet* pDataSet = GameDataSetQuery()) pDataSet->Slot28(100);
    const KindRow* pRow = FindKind(nKind);
    if (!bRefused && ShowsNotices()) PostCmd1126(pRow ? static_cast<WPARAM>(pRow->nNotice) : 0, 0);
    const int nSex = SexOf(hero);
    const bool bHeroSex2 = nSex == 2;
    // The role of sex 2 goes to the server's cell at once.
    auto placeSex2 = [&]() {
        if (nPosX == 0 || nPosY == 0) return;
        CPlayer& role = bHeroSex2 ? static_cast<CPlayer&>(hero) : *pPartner;
        // Stopped before the jump, so that a walk still queued doesn't lead the role off the new
        // cell.
        StopWithStandMotion(role);
        PlaceAt(role, nPosX, nPosY);
    };
    if (nSide == 1 && !bRefused) {
        PostCmd(1972, 0);
        AddNamedEffect(hero, GetKindTextId(220105, nKind));
        AddNamedEffect(hero, GetKindTextId(220110, nKind));
        AddNamedEffect(*pPartner, GetKindTextId(220115, nKind));
        if (hero.TestStatusBit(87)) hero.SendAction9632();
        if (nKind == 1) {
            if (nSex == 1 && !hero.IsRiding()) return;
            SetHeroHeld(1);
        } else if (nKind == 4 || nKind == 5) {
            DismountHero();
            SetHeroHeld(1);
        } else if (nKind == 2 || nKind == 6 || nKind == 10) {
            DismountHero();
        }
        // Has to come before WalkToPlacement: for a hero of sex 1 this moves the partner, whose
        // cell the walk is measured from.
        placeSex2();
        if (nSex == 1) {
            if (!WalkToPlacement(nKind, *pPartner)) return;
            m_block = CPairBlock{hero.GetID(), pPartner->GetID(), 2, 1, nKind};
            if (!ShowsNotices()) return;
            if (nKind == 1 || nKind == 2 || nKind == 6 || nKind == 10)
                ChatLine(120037, {hero.GetName(), pPartner->GetName()});
            else if (nKind == 4)
                ChatLine(120021, {pPartner->GetName()});
            else if (nKind == 5)
                ChatLine(230144, {pPartner->GetName()});
        } else {
            m_block.nState = 2;
            SetHeroHeld(1);
            if (!ShowsNotices()) return;
            if (nKind == 1 || nKind == 6)
                ChatLine(120037, {pPartner->GetName(), hero.GetName()});
            else if (nKind == 4)
                ChatLine(120022, {pPartner->GetName()});
            else if (nKind == 5)
                ChatLine(220058, {pPartner->GetName()});
        }
        PostCmd(1971, 1);
    } else if (nSide == 1) {
        AddNamedEffect(hero, 161723);
        if (!ShowsNotices()) return;
        // Rows with refusal notice 0 (kinds 7 to 10) and unknown kinds use the general text, which
        // names the kind.
        if (pRow && pRow->nRefusalNotice != 0) {
            ChatLine(pRow->idRefusal, {pPartner->GetName()});
            PostCmd1126(static_cast<WPARAM>(pRow->nRefusalNotice), 0);
        } else {
            ChatLine(161779, {pPartner->GetName(), GetKindName(nKind)});
        }
    } else if (nSide == 2 && !bRefused) {
        PostCmd(1972, 0);
        if (hero.TestStatusBit(87)) hero.SendAction9632();
        if (!(nSex == 1 && nKind == 1)) DismountHero();
        // The same effects as in the inviter's branch: 220110 + offset for the inviter, 220115 +
        // offset for the invited.
        AddNamedEffect(hero, GetKindTextId(220115, nKind));
        AddNamedEffect(*pPartner, GetKindTextId(220110, nKind));
        placeSex2();
        if (nKind != 2 && nKind != 6) SetHeroHeld(1);
        if (!bHeroSex2) {
            if (!WalkToPlacement(nKind, *pPartner)) return;
            m_block.nState = 2;
            if (!ShowsNotices()) return;
            if (nKind == 4)
                ChatLine(120021, {pPartner->GetName()});
            else if (nKind == 1)
                ChatLine(120037, {hero.GetName(), pPartner->GetName()});
            PostCmd(1971, 1);
        } else if (ShowsNotices()) {
            if (nKind == 4)
                ChatLine(120022, {pPartner->GetName()});
            else if (nKind == 1)
                ChatLine(120037, {pPartner->GetName(), hero.GetName()});
        }
    }
}

// Links the two roles, the hero's pair or one of other players. The roles are first sorted so that
// A is sex 1, because the later steps make A the carrier and B the carried. Links, block and style
// follow, then direction and motion by kind, with the motions begun in phase 3 and continued in
// others.
void CPairActionManager::OnBegin(OBJID idA, OBJID idB, int nKind, int nPhase, DWORD dwStyle, int nDir) {
    CPlayer* pA = SceneRole(idA);
    CPlayer* pB = SceneRole(idB);
    if (!pA || !pB) return;
    CHero& hero = g_objHero;
    AddNamedEffect(*pA, GetKindTextId(230157, nKind));
    AddNamedEffect(*pB, GetKindTextId(230163, nKind));
    // From here on A is the role of sex 1.
    const bool bHeroIn = pA == &hero || pB == &hero;
    const int nSex = SexOf(hero);
    if (bHeroIn) {
        // Makes the role of sex 1 the first. If the hero has sex 2, invited and has id 1000002,
        // the ids (1000002, 1000001) are stored as first 1000001 and second 1000002. The test
        // reads the old side, so it must precede the assignment below.
        if ((m_block.nSide == 1 && nSex == 2) || (m_block.nSide == 2 && nSex == 1)) {
            m_block.idFirst = idB;
            m_block.idSecond = idA;
            std::swap(pA, pB);
        }
        // From now on the side tells the hero's sex, not who invited: 1 for sex 1 as first, 2 for
        // sex 2 as second. IsPartner and GetPartnerId keep working, because the ids were exchanged
        // along with it.
        m_block.nSide = nSex == 1 ? 1 : 2;
    } else if (SexOf(*pA) == 2) {
        std::swap(pA, pB);
    }
    if (nPhase == 4) {
        if (nKind == 1) {
            Face(*pA, nDir);
            Face(*pB, nDir);
        } else if (nKind == 4 || nKind == 5) {
            Face(*pA, nDir + 4);
            Face(*pB, nDir);
        }
    }
    // Both ends are linked, since OnEnd releases each role by its own pInteractRole and
    // MarkCandidates skips a role that has one.
    pA->pInteractRole = pB;
    pA->m_Info.nLinkKind = _LINK_CARRIER;
    pA->m_Info.nLinkPose = nKind;
    pB->pInteractRole = pA;
    pB->m_Info.nLinkKind = _LINK_CARRIED;
    pB->m_Info.nLinkPose = nKind;
    if (bHeroIn) {
        m_block.nState = 3;
        if (ShowsNotices()) PostCmd(1971, 1);
        if (pB == &hero) GetFunctionHideMgr()->SetHideOthers(0);
        if (hero.TestStatusBit(87)) {
            StandStill(hero);
            hero.SendAction9632();
        }
    }
    // Stored on the roles because StartAnimation gets no style and reads it back from its first
    // role.
    pA->SetPairStyle(dwStyle);
    pB->SetPairStyle(dwStyle);
    const int nFlag = nPhase == 3 ? 0 : 1;
    if (nKind == 1) {
        // Without a direction the carried role takes the carrier's; kinds 2, 6 and 10 below do it
        // the other way round.
        if (nDir == -1) {
            Face(*pB, pA->GetDir());
        } else {
            Face(*pA, nDir);
            Face(*pB, nDir);
        }
        PlayPairAnimation(*pA, *pB, 1, nFlag);
    } else if (nKind == 2 || nKind == 6 || nKind == 10) {
        pA->SetViewPart(_VAR_LINKPOSE, nKind);
        pB->SetViewPart(_VAR_LINKPOSE, nKind);
        if (nDir == -1) {
            Face(*pA, pB->GetDir());
        } else {
            Face(*pA, nDir);
            Face(*pB, nDir);
        }
        // The pair shares one cell in these kinds, so a carried hero goes to the carrier's.
        if (pB == &hero) hero.JumpToCell(pA->m_Info.posCell.x, pA->m_Info.posCell.y, 0);
        // The opening motion is given in phase 3 alone, after the turns, because GiveMotion copies
        // the direction. The style's second motion follows in StartAnimation.
        if (nPhase == 3) {
            if (const platform::data::CPairStyleInfo* pStyle = FindStyle(dwStyle)) {
                GiveMotion(*pA, 37, static_cast<int>(pStyle->idMotion1));
                GiveMotion(*pB, 37, static_cast<int>(pStyle->idMotion1));
            }
        }
    } else if (nKind == 4 || nKind == 5) {
        // Without a direction A turns towards B, and B stays as it is. Otherwise they take
        // opposite directions: 6 gives B 6 and A 10 % 8 = 2.
        if (nDir == -1) {
            Face(*pA, pA->GetDirToRole(pB));
        } else {
            Face(*pA, nDir + 4);
            Face(*pB, nDir);
        }
        PlayPairAnimation(*pA, *pB, nKind, nFlag);
    }
}

// Plays the main motion once: m_bStarted blocks a repeat until OnEnd or Reset clears it. A missing
// role returns before the flag is set, so a later call can still play. The roles aren't sorted by
// sex here, so their order is up to the caller.
void CPairActionManager::StartAnimation(OBJID idA, OBJID idB, int nKind) {
    if (m_bStarted) return;
    CPlayer* pA = SceneRole(idA);
    CPlayer* pB = SceneRole(idB);
    if (!pA || !pB) return;
    m_bAnimPlayed = TRUE;
    const bool bHeroIn = pA == &g_objHero || pB == &g_objHero;
    if (nKind == 1 || nKind == 4) {
        if (bHeroIn) {
            SetHeroHeld(1);
            SetAnimPlayed(TRUE);
        }
        PlayPairAnimation(*pA, *pB, nKind, 0);
    } else if (nKind == 5) {
        PlayPairAnimation(*pA, *pB, 5, 0);
    } else if (nKind == 2 || nKind == 6 || nKind == 10) {
        if (const platform::data::CPairStyleInfo* pStyle = FindStyle(pA->GetPairStyle())) {
            GiveMotion(*pA, _COMMAND_EMOTION, static_cast<int>(pStyle->idMotion2));
            GiveMotion(*pB, _COMMAND_EMOTION, static_cast<int>(pStyle->idMotion2));
        }
        m_nStartedKind = nKind;
    }
    m_bStarted = TRUE;
}

// Ends an invitation or a linked pair. In state 1 nothing is linked yet, so it returns without
// looking the roles up, which works even when the other player has left the scene. Otherwise it
// turns the roles and applies stored cells before it breaks the links.
void CPairActionManager::OnEnd(OBJID idA, OBJID idB, int nKind, int nDir) {
    CHero& hero = g_objHero;
    if ((idA == 0 || idB == 0) && (m_block.nSide == 1 || m_block.nSide == 2)) {
        idA = m_block.idFirst;
        idB = m_block.idSecond;
    }
    const OBJID idHero = hero.GetID();
    if (m_block.nState == 1) {
        if ((idB == idHero && idA == m_idInviter) || idA == idHero) {
            if (ShowsNotices()) ChatLine(GetKindTextId(220120, nKind), {});
            m_block = CPairBlock{};
            PostCmd(1969, 0);
        }
        return;
    }
    CPlayer* pA = SceneRole(idA);
    CPlayer* pB = SceneRole(idB);
    if (!pA || !pB) return;
    DelNamedEffect(*pA, GetKindTextId(230157, nKind));
    DelNamedEffect(*pB, GetKindTextId(230163, nKind));
    const bool bHeroIn = idA == idHero || idB == idHero;
    if (bHeroIn) {
        // The hero may still be on its walk to the partner; left running, the path would carry on
        // after the pair is gone.
        if (idA == idHero && m_block.nState == 2 && GetAutoPathManager()->IsSearching()) GetAutoPathManager()->Stop();
        if (idB == idHero && idA == m_idInviter) PostCmd(1969, 0);
        // A pair that never performed has no closing direction; -1 makes Face leave both roles
        // alone.
        if (m_block.nState == 1 || m_block.nState == 2) nDir = -1;
        if (ShowsNotices()) PostCmd(1971, 0);
    }
    const bool bLinkedA = pA->pInteractRole != nullptr, bLinkedB = pB->pInteractRole != nullptr;
    if (bLinkedA || bLinkedB) {
        if (nKind == 1 || nKind == 2 || nKind == 6) {
            Face(*pA, nDir);
            Face(*pB, nDir);
            if (nKind == 2) {
                GiveMotion(*pA, 7, pA->GetRoleData(8));
                GiveMotion(*pB, 7, pB->GetRoleData(8));
            }
        } else if (nKind == 4 || nKind == 5) {
            if (nKind == 4)
                for (const char* pszEffect : {"buss_jwks", "buss_jwcx", "buss_jwjs"}) pA->GetBodyEffect().Del(pszEffect);
            pA->DropForeignCompanions();
            pB->DropForeignCompanions();
            Face(*pA, nDir);
            // Needs the test: -1 + 4 = 3 would pass Face as a real direction.
            if (nDir != -1) Face(*pB, nDir + 4);
        }
    }
    if (bHeroIn) SetHeroHeld(0);
    for (CPlayer* pRole : {pA, pB}) {
        // Cells from SetRoleCell serve once: they are erased even when a zero coordinate keeps
        // them from being used, so that a later end doesn't find an old one.
        auto it = m_mapRoleCell.find(pRole->GetID());
        if (it == m_mapRoleCell.end()) continue;
        if (it->second.x != 0 && it->second.y != 0) PlaceAt(*pRole, it->second.x, it->second.y);
        m_mapRoleCell.erase(it);
    }
    if (bHeroIn && ShowsNotices()) ChatLine(GetKindTextId(220120, nKind), {});
    for (CPlayer* pRole : {pA, pB}) {
        if (!pRole->pInteractRole) continue;
        StandStill(*pRole);
        pRole->pInteractRole = nullptr;
        pRole->m_Info.nLinkKind = _LINK_NONE;
        pRole->m_Info.nLinkPose = 0;
        pRole->SetViewPart(_VAR_LINKPOSE, 0);
        if (pRole == pB) pRole->SetMountEx(0, 0);
    }
    // An end between two other players matches neither id and leaves the hero's pair in place.
    if (idA == m_block.idFirst || idB == m_block.idSecond) m_block = CPairBlock{};
    m_bStarted = FALSE;
}
