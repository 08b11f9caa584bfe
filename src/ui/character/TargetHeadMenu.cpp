// The player menu's choices as the target head carries them out: each one
// checks the hero, the target and what else is under way first, and a
// refusal tells the player in the system chat, a confirm box or a posted
// command without sending anything.
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "hero/LuckTerraMgr.h"
#include "map/GameMap.h"
#include "role/HolySpirit.h"
#include "role/RoleId.h"
#include "shell/MProcessManager.h"
#include "social/FriendInfo.h"
#include "social/RelationRequestHelper.h"
#include "social/SyndicateManager.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/character/DlgHeads.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgTrade.h"
#include "views/HeroDepot.h"
#include "views/HolySpiritMgr.h"

namespace {

constexpr DWORD kMenuTextBlocked = 170053;
constexpr int kMenuConfirmBlocked = 999999;
constexpr int kMenuStatusDead = 65, kMenuStatusReviving = 66, kMenuStatusSparring = 68, kMenuStatusBusy = 118;
// The chat bar keeps its channel and is told to take the name.
constexpr int kMenuWhisperChannel = 5000, kMenuWhisperTake = 5002;
constexpr DWORD kMenuCmdAccountLocked = 3204, kMenuCmdDepotBusy = 4212, kMenuDataDepotBusy = 13, kMenuCmdOwnClient = 4211;
constexpr DWORD kMenuCmdSparDone = 191, kMenuDataSparDone = 271, kMenuCmdFamilyFull = 1086, kMenuCmdPairNotice = 1197;
constexpr DWORD kMenuCmdPairRunning = 1511;
constexpr int kMenuUiCommandSpar = 1300;
// These are bit masks: the map's is tested with & against the map flag, the region's is handed to
// TestRegionType for one cell.
constexpr DWORD kMenuRegionNoSpar = 0x80000, kMenuMapNoSyndicate = 0x80;
constexpr int kMenuFamilyLeader = 100, kMenuFamilyGuest = 50, kMenuFamilyLimit = 6;
constexpr int kMenuSynRecruitRank = 880;
constexpr int kMenuRoleIdSpirit = 8;

// The id the requests name: the owner's when the role stands for another player.
OBJID MenuRequestId(const CPlayer& role) { return role.GetOwnerId() ? role.GetOwnerId() : role.GetRoleId(); }

// The kinds are shared with PassesRepeatCheck: 1 asks to join a syndicate, 2 invites into one, 3
// asks to join a family, 4 invites into one and 5 is a trade. Without a helper this does nothing.
void MenuClearMark(const CPlayer& role, int nKind) {
    if (CRelationRequestHelper* pHelper = GetRelationRequestHelper()) pHelper->OwnedCache().ClearMark(role.GetRoleId(), nKind);
}

// Returns nothing, so that a void menu function can report a refusal and leave in one return
// statement.
void MenuChatText(DWORD idText) { g_objChatMsgManager.AddRefusalById(idText); }

// A numbered text with the names as a red system line.
void MenuChatFormat(DWORD idText, std::initializer_list<GameTextArg> args) {
    char sz[256];
    // A text that fails to format is dropped instead of showing a half-filled buffer.
    if (FormatGameText(sz, sizeof sz, GameText(idText), args)) g_objChatMsgManager.AddMsg(sz, 2005, 0xFF0000, 0, 0, 0);
}

BOOL MenuHeroIsDead() { return g_objHero.TestStatusBit(kMenuStatusDead); }

// Without a map nothing is forbidden.
BOOL MenuMapForbidsSyndicates() {
    CGameMap* pMap = GetGameMap();
    return pMap && (pMap->GetFlag() & kMenuMapNoSyndicate) != 0;
}

}  // namespace

// Hands the choice to its function, which does its own checks; nothing is tested here but the team
// leadership. The role must be valid for the whole call, as it is passed on by reference.
void CDlgTargetHead::RunMenuItem(int nType, CPlayer& role) {
    switch (nType) {
    case MENU_VIEW_EQUIP: ViewEquipment(role); break;
    case MENU_TRADE: Trade(role); break;
    case MENU_WHISPER:
        // The name is set before the message is posted, because the chat bar handles the message
        // later and must find the target already there.
        GetDlgChatBar().SetTarget(role.GetName(), kMenuWhisperChannel);
        GetDlgChatBar().PostMessageA(WM_MY_MESSAGE, kMenuWhisperChannel, kMenuWhisperTake);
        break;
    case MENU_SPAR: Spar(role); break;
    case MENU_FRIEND: AddFriend(role); break;
    case MENU_TEAM:
        // The same menu entry works in two directions: a team leader invites, while a hero who
        // does not lead asks to join.
        if (g_objHero.IsTeamLeader())
            InviteToTeam(role);
        else
            ApplyToTeam(role);
        break;
    case MENU_SYNDICATE: InviteToSyndicate(role); break;
    case MENU_FAMILY: InviteToFamily(role); break;
    case MENU_CANCEL: Hide(FALSE); break;
    default: break;  // following has no action of its own
    }
}

// TRUE means the request may go out, also when there is no helper to ask. On FALSE the player has
// already seen the box, so the caller just stops. The kind and its text must be passed as a pair;
// the callers use 170053 plus the kind, so a trade, kind 5, comes with 170058.
BOOL CDlgTargetHead::PassesRepeatCheck(CPlayer& role, int nKind, DWORD idKindText) {
    CRelationRequestHelper* pHelper = GetRelationRequestHelper();
    if (!pHelper || !pHelper->OwnedCache().IsBlocked(role.GetRoleId(), nKind)) return TRUE;
    char sz[512];
    FormatGameText(sz, sizeof sz, GameText(kMenuTextBlocked), {GameText(idKindText), role.GetName()});
    GetDlgConfirm().ShowByType(kMenuConfirmBlocked, sz, 0, 0, 0, 0);
    return FALSE;
}

// The figure is copied for any role. The spirit page and the luck-area queries then depend on
// separate tests, so either can happen without the other.
void CDlgTargetHead::ViewEquipment(CPlayer& role) {
    const OBJID id = role.GetRoleId();
    if (CDummy* pDummy = GetEquipViewDummy()) pDummy->CopyPlayer(id, FALSE, 0, 0);
    // Another player's companion spirit opens the view on its spirit page.
    if (GetRoleIdType(id) == kMenuRoleIdSpirit) {
        const CHolySpirit* pSpirit = g_objHolySpiritMgr.FindSpiritById(id);
        // A spirit that is not found, or one that belongs to the hero, leaves the page request as
        // it was.
        if (pSpirit && pSpirit->GetSpiritOwner() != g_objHero.GetID()) GetDlgViewEquip().m_bSpiritPageRequested = TRUE;
    }
    if (IsPlayerTarget(role)) {
        CLuckTerraMgr* pLuck = GetLuckTerraMgr();
        pLuck->QueryRecord(id);
        pLuck->QueryLinkRecord(FALSE, id);
    }
}

// The checks run from the hero's own state to the target's and end with the repeat check; the
// first that fails ends the choice, so ApplyTrade is reached after all of them have passed. Some
// leave silently, such as an open trade window, others with a text or a command.
void CDlgTargetHead::Trade(CPlayer& role) {
    if (GetDlgTrade().IsWindowVisible()) return;
    if (g_objHero.OpenXiuzhen()) return;
    if (g_objHero.IsAccountLocked()) {
        PostCmd(kMenuCmdAccountLocked, 0);
        return;
    }
    if (CHeroDepot* pDepot = GetHeroDepot(); pDepot && pDepot->GetFlag()) {
        PostCmd(kMenuCmdDepotBusy, kMenuDataDepotBusy);
        return;
    }
    if (g_objHero.TestStatusBit(kMenuStatusBusy)) return MenuChatText(142258);
    if (GetDlgMain().IsModalShown()) return MenuChatText(161466);
    if (!GetDlgMain().PassesShiftGuard()) return;
    if (MenuHeroIsDead()) return MenuChatText(10712);
    if (!IsPlayerTarget(role)) return;
    // Cleared once the hero's side has passed but before the target is tested, so the mark is gone
    // even if the target turns out dead or busy.
    MenuClearMark(role, 5);
    if (role.TestStatusBit(kMenuStatusDead)) return MenuChatText(10713);
    if (role.TestStatusBit(kMenuStatusBusy)) return MenuChatText(142249);
    if (role.IsOwnedByHero()) return MenuChatText(290228);
    // One of this machine's own clients: the client switch takes it.
    if (CMProcessManager::Instance()->FindById(role.GetRoleId())) {
        PostCmd(kMenuCmdOwnClient, role.GetRoleId());
        return;
    }
    if (PassesRepeatCheck(role, 5, 170058)) g_objHero.ApplyTrade(&role);
}

// The tests down to the status checks leave at once. The refusals about the target further down
// sit in an if chain and mostly run on to the closing command, so turning them into returns would
// change what is posted.
void CDlgTargetHead::Spar(CPlayer& role) {
    if (g_objHero.CheckConfirmEvent(230180) || g_objHero.m_bAccountRestricted) return;
    if (GetDlgMain().IsModalShown()) return MenuChatText(161466);
    if (MenuHeroIsDead()) return MenuChatText(142241);
    CMyPos posCell{0, 0};
    g_objHero.GetPos(&posCell);
    // The hero's own cell decides, not the target's; without a map the test is skipped.
    if (CGameMap* pMap = GetGameMap(); pMap && pMap->TestRegionType(posCell.x, posCell.y, kMenuRegionNoSpar))
        return MenuChatText(142240);
    if (g_objHero.TestStatusBit(kMenuStatusSparring)) return MenuChatText(142242);
    if (g_objHero.TestStatusBit(kMenuStatusBusy)) return MenuChatText(142255);
    // A role that is no player target, or an event the beginner task manager answers with a
    // nonzero value, skips the whole chain and goes straight to the closing command.
    if (IsPlayerTarget(role) && !GetBeginnerTaskManager().OnEvent(kMenuUiCommandSpar, 0)) {
        CPairActionManager* pPairs = GetPairActionManager();
        if (role.GetOwnerId() == g_objHero.GetRoleId()) {
            MenuChatText(290236);
        } else if (role.TestStatusBit(kMenuStatusDead)) {
            MenuChatText(142247);
        } else if (role.TestStatusBit(kMenuStatusSparring)) {
            MenuChatText(142248);
        } else if (role.TestStatusBit(kMenuStatusBusy)) {
            MenuChatText(142251);
        } else if (const int nPair = static_cast<int>(role.GetPairWord())) {
            // The target is in a paired action: its notice, and nothing else.
            PostCmd(kMenuCmdPairNotice, static_cast<DWORD>(CPairActionManager::GetKindTextId(220155, nPair)));
            return;
        } else if (pPairs->IsHeld()) {
            PostCmd(kMenuCmdPairRunning, role.GetRoleId());
        } else {
            // The text is shown first and the request follows. MenuRequestId names the owner when
            // the role has one, so that a companion's owner is asked.
            MenuChatText(142259);
            g_objHero.RequestCombat(MenuRequestId(role));
        }
    }
    // Reached after a sent request and after most refusals in the chain; the paired action's
    // notice and the returns at the top skip it.
    PostCmd(kMenuCmdSparDone, kMenuDataSparDone);
}

// Known relations are added by id. For anyone else a query goes out with the name instead, so a
// role needs no relation record to be asked.
void CDlgTargetHead::AddFriend(CPlayer& role) {
    const OBJID id = role.GetRoleId();
    // The enemy list is the relation list the enemies page shows.
    if (g_objHero.GetMentorRelation(id)) return MenuChatFormat(300240, {role.GetName()});
    if (g_objHero.IsRelationRecord(id))
        g_objHero.ApplyAddFriend(id, 0);
    else
        g_objHero.SendFriendQuery(role.GetName());
}

void CDlgTargetHead::InviteToTeam(CPlayer& role) {
    if (g_objHero.CheckConfirmEvent(230180) || g_objHero.m_bAccountRestricted) return;
    CPairActionManager* pPair = GetPairActionManager();
    // A waiting pair action answers with two commands and sends no invitation; a busy one ends the
    // choice silently.
    if (pPair->IsWaiting(0)) {
        PostCmd(1970, 0);
        PostCmd(1972, 0);
        return;
    }
    if (pPair->IsBusy(TRUE, 0)) return;
    if (pPair->GetValue() != 0) return MenuChatText(230178);
    // The order matters if OpenXiuzhen has effects: with a script running it is not called at all.
    if (g_objHero.CheckScriptRunning(0) || g_objHero.OpenXiuzhen()) return;
    // The hero is tested for reviving, status 66, while the target below is tested for being dead,
    // status 65.
    if (g_objHero.TestStatusBit(kMenuStatusReviving)) return MenuChatText(10706);
    if (g_objHero.IsTeamLocked()) return MenuChatText(100112);
    if (!IsPlayerTarget(role)) return;
    if (role.TestStatusBit(kMenuStatusDead)) return MenuChatText(100066);
    g_objHero.InviteTeamMember(MenuRequestId(role));
}

void CDlgTargetHead::ApplyToTeam(CPlayer& role) {
    if (g_objHero.OpenXiuzhen()) return;
    // Unlike the other refusals here, this one also hides the target head.
    if (MenuHeroIsDead()) {
        MenuChatText(10705);
        Hide(FALSE);
        return;
    }
    if (!IsPlayerTarget(role)) return;
    if (role.TestStatusBit(kMenuStatusDead)) return MenuChatText(100066);
    g_objHero.ApplyJoinTeam(MenuRequestId(role));
}

// Rank decides the direction: with 880 or more the hero invites, otherwise the hero may apply to a
// target of such a rank. A hero who qualifies does not reach the second half, as each path of the
// first ends in a return.
void CDlgTargetHead::InviteToSyndicate(CPlayer& role) {
    if (MenuMapForbidsSyndicates()) return MenuChatText(161342);
    CSyndicateManager* pOwn = g_objHero.GetSynMgr();
    CSyndicateManager* pTheirs = role.GetSynMgr();
    if (!pOwn || !pTheirs) return;
    if (pOwn->GetRank() >= kMenuSynRecruitRank) {
        if (!IsPlayerTarget(role)) return;
        MenuClearMark(role, 2);
        if (role.TestStatusBit(kMenuStatusDead)) return MenuChatText(100066);
        // A target already in a syndicate is refused with one of two texts: 160281 when it is the
        // hero's own, 160282 when it is another.
        if (pTheirs->GetSynId() != 0) return MenuChatText(pTheirs->GetSynId() == pOwn->GetSynId() ? 160281 : 160282);
        if (!PassesRepeatCheck(role, 2, 170055)) return;
        pOwn->InviteJoin(role.GetRoleId());
        MenuChatFormat(160297, {role.GetName(), pOwn->GetSynName()});
        return;
    }
    // A recruiter of a syndicate may be asked to take the hero in.
    if (pTheirs->GetRank() < kMenuSynRecruitRank || pOwn->GetSynId() != 0) return;
    if (g_objHero.OpenXiuzhen() || !IsPlayerTarget(role)) return;
    MenuClearMark(role, 1);
    if (role.TestStatusBit(kMenuStatusDead)) return MenuChatText(100066);
    if (pTheirs->GetSynId() == 0) return MenuChatText(160284);
    if (!PassesRepeatCheck(role, 1, 170054)) return;
    MenuChatFormat(160286, {role.GetName(), pTheirs->GetSynName()});
    pOwn->ApplyJoin(role.GetRoleId());
}

// The role's GetSynInfo is read as family data here: idSyn is compared with the hero's idFamily
// and nRank with the family ranks 100 and 50. An id of 0 stands for no family on both sides.
void CDlgTargetHead::InviteToFamily(CPlayer& role) {
    const CSynLink& theirs = role.GetSynInfo();
    if (g_objHero.GetFamily().idFamily == 0) {
        // Without a family the hero may ask a family's leader to join.
        if (theirs.idSyn == 0 || theirs.nRank != kMenuFamilyLeader || g_objHero.OpenXiuzhen() || !IsPlayerTarget(role)) return;
        MenuClearMark(role, 3);
        if (role.TestStatusBit(kMenuStatusDead)) return MenuChatText(100066);
        if (PassesRepeatCheck(role, 3, 170056)) g_objHero.FamilyRequest2(role.GetRoleId());
        return;
    }
    if (g_objHero.GetFamilyRank() != kMenuFamilyLeader) return;
    // Guests do not count towards the limit: 8 members with 2 guests leave 6 and the family is
    // full, while 3 guests leave 5 and the invitation goes on.
    if (g_objHero.GetFamilyMemberAmount() - g_objHero.CountFamilyRank(kMenuFamilyGuest) >= kMenuFamilyLimit) {
        g_objHero.FormatName(GameText(129208));
        PostCmd(kMenuCmdFamilyFull, 0);
        return;
    }
    if (!IsPlayerTarget(role)) return;
    MenuClearMark(role, 4);
    if (role.TestStatusBit(kMenuStatusDead)) return MenuChatText(100066);
    // A guest of the hero's own family and any target with a rank other than guest are refused. A
    // guest of another family passes and can still be invited.
    if (theirs.idSyn != 0) {
        if (theirs.idSyn == g_objHero.GetFamily().idFamily && theirs.nRank == kMenuFamilyGuest) return MenuChatText(129207);
        if (theirs.nRank != kMenuFamilyGuest) return MenuChatText(129057);
    }
    // The request carries the role's own id, not the owner's as the team and spar requests do.
    if (PassesRepeatCheck(role, 4, 170057)) g_objHero.FamilyInvite(role.GetRoleId());
}
