// What a left click on a role does: the operate mode's request to a player
// and, in the normal mode, the action of a non-player role's kind.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatClick.h"
#include "chat/ChatMsgManager.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "hero/MagicData.h"
#include "items/BoothAssets.h"
#include "items/Item.h"
#include "items/RoleRecordMap.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "role/Dummy.h"
#include "role/Player.h"
#include "role/RoleId.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "social/NobilityManager.h"
#include "social/RelationRequestHelper.h"
#include "social/SocialManagers.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "ui/trade/DlgShopPurchase.h"
#include "ui/trade/DlgShopOwnership.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "views/CorpsWarManager.h"

namespace {

constexpr DWORD kRoleChannelSystem = 2005;
constexpr DWORD kRoleColorRed = 0xff0000;

void ShowRoleRefusal(DWORD idText) { g_objChatMsgManager.AddMsgById(idText, kRoleChannelSystem, kRoleColorRed, 0, 0, 0); }

// A numbered text formatted with the checked formatter, as a red chat line.
void ShowRoleText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[512];
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    g_objChatMsgManager.AddMsg(szText, kRoleChannelSystem, kRoleColorRed, 0, 0, 0);
}

// Besides player ids, a role marked as owned counts as a player, so the modes accept it as a
// target. A null role gives false.
bool IsModePlayer(const CPlayer* pRole) { return pRole && (IsPlayerId(pRole->GetRoleId()) || pRole->m_Info.bOwned); }

// Withdraws the hero's own refusal of the target and shows 170053 (the
// target's name and the kind's text) when the target refused the hero today.
BOOL IsRequestRefused(CPlayer* pRole, int nKind, DWORD idKindText) {
    CRelationRequestHelper* pHelper = GetRelationRequestHelper();
    // Runs before the test below, so the hero's own refusal is gone even when the target's refusal
    // then stops the request.
    pHelper->ForgetRefusal(pRole->GetRoleId(), nKind);
    if (!pHelper->WasRefusedBy(pRole->GetRoleId(), nKind)) return FALSE;
    char szText[512];
    FormatGameText(szText, sizeof szText, GameText(170053), {pRole->GetName(), GameText(idKindText)});
    ShowMsgBox(szText);
    return TRUE;
}

// A target busy with another request gives 100066.
BOOL IsTargetBusy(const CPlayer* pRole) {
    if (!pRole->m_bRequestBusy) return FALSE;
    ShowRoleRefusal(100066);
    return TRUE;
}

// The hero's apprentice level limit: text 161244 as a number, 50 when it is none.
int ApprenticeLevelLimit() {
    const char* pszText = GameText(161244);
    char* pEnd = nullptr;
    const long nValue = std::strtol(pszText, &pEnd, 10);
    // strtol leaves pEnd at the start when it finds no number. Accepted values run from 1 to
    // 100000: "60" gives 60, while "abc", "0" and "100001" all give 50.
    if (pEnd == pszText || nValue <= 0 || nValue > 100000) return 50;
    return static_cast<int>(nValue);
}

// The level difference text 161173 shows for a level.
int ApprenticeLevelGap(int nLevel) {
    // Both bounds belong to the next step: level 89 gives 30, level 90 gives 20 and level 100
    // gives 10.
    if (nLevel < 90) return 30;
    if (nLevel < 100) return 20;
    return 10;
}

// Zero stands for no syndicate, whether the role, its syndicate manager or the id itself is
// missing.
DWORD SynIdOf(CPlayer* pRole) {
    CSyndicateManager* pSyn = pRole ? pRole->GetSynMgr() : nullptr;
    return pSyn ? pSyn->GetSynId() : 0;
}

// Team and combat requests go to the target's team leader when it has one, otherwise to the target
// itself.
OBJID LeaderOrSelf(const CPlayer* pRole) { return pRole->m_idTeamLeader != 0 ? pRole->m_idTeamLeader : pRole->GetRoleId(); }

}  // namespace

// Returns TRUE on every path, including those where the click does nothing. Ctrl, Shift and a
// plain click part ways after the common checks: Ctrl attacks with fewer tests, Shift jumps to the
// role's cell, and a plain click selects the role and then passes every remaining test before
// attacking.
BOOL CMyShellDlg::ClickRoleDefault(CPlayer* pRole, UINT nFlags) {
    CHero& hero = g_objHero;
    const OBJID idRole = pRole->GetRoleId();
    const bool bPlayer = IsModePlayer(pRole);
    if (pRole->m_Info.nRoleKind == 500) return TRUE;
    if (hero.m_bWalkLock && hero.CheckActionLock(0)) return TRUE;
    CGameMap* pMap = GetGameMap();
    // With the walk switch on, the hero walks to the role's cell only when selecting the role
    // fails. Modes 3 and 47 also arrive in this method but skip this branch, because the test
    // requires mode 0.
    if (m_nOperateMode == 0 && pMap->IsWalkSwitchOn()) {
        if (hero.GetMotion() == 21) ShowRoleRefusal(61168);
        if (hero.GetTargetSelector().Select(idRole, TRUE)) return TRUE;
        hero.GoTo(pRole->GetPosX(), pRole->GetPosY(), 0);
        return TRUE;
    }
    if (IsMonsterId(idRole) && hero.GetHolySpiritType() == 1) {
        ShowRoleRefusal(300204);
        return TRUE;
    }
    // The PK value and protection refusals of an attack.
    auto refusedAttack = [&]() {
        // With a PK value of 1000 or more, a player or creature without status bits 4 and 6 gives
        // 146090; at 999 it passes. A player with bit 4 is refused at any PK value with 310051,
        // but a creature with bit 4 may be attacked.
        const bool bProtectable = bPlayer || IsCreatureId(idRole);
        if (hero.m_nPkValue >= 1000 && bProtectable && !pRole->TestStatusBit(4) && !pRole->TestStatusBit(6)) {
            ShowRoleRefusal(146090);
            return true;
        }
        if (bPlayer && pRole->TestStatusBit(4)) {
            ShowRoleRefusal(310051);
            return true;
        }
        return false;
    };
    auto attack = [&](int nMode) {
        // The nobility skill takes precedence over everything else in this lambda, including the
        // XP cell and the normal attack.
        if (hero.m_bNobilityStatus && hero.m_idNobilitySkill != 0) {
            hero.UseMagic(hero.m_idNobilitySkill, idRole, 0, 0, 0, 0, 0);
            return;
        }
        // The skill waiting in the XP cell is cast on the chosen role.
        if (nMode == 47 && GetDlgMain().m_bRestoreQuickSlot) {
            // Only the Ctrl path passes the real operate mode in; the plain click passes 0, so it
            // cannot reach this branch.
            GetDlgMain().UseXpSkill(idRole);
            return;
        }
        // Profession 30 attacks on the click itself; the others attack only if the role is the one
        // the target selector holds.
        if (hero.GetProfession() == 30 || hero.GetTargetSelectorId() == idRole) hero.FollowAttack(pRole, 1, TRUE, TRUE);
    };
    // 8 is MK_CONTROL. This path skips the item pick, the PK mode test, status bit 33 and the
    // corps war test, but keeps the PK value and protection refusals.
    if (nFlags & 8) {
        CBeginnerTaskManager& tasks = GetBeginnerTaskManager();
        if (tasks.IsSpecialTask()) hero.MoveGuideMarker(idRole);
        hero.GetTargetSelector().Select(idRole, TRUE);
        if (refusedAttack()) return TRUE;
        attack(m_nOperateMode);
        return TRUE;
    }
    // 4 is MK_SHIFT. The jump returns before the selection below, so the current target does not
    // change.
    if (nFlags & 4) {
        hero.JumpTo(pRole->GetPosX(), pRole->GetPosY());
        return TRUE;
    }
    hero.GetTargetSelector().Select(idRole, TRUE);
    // An item under the mouse wins over the role, unless an icon is already held.
    if (!g_bHoldingIcon && PickItemUnderMouse()) return TRUE;
    // The role has already been selected by now; the tests from here on stop only the attack.
    if (g_nPkMode == 1 && bPlayer && !hero.IsPkAllowedMap()) return TRUE;
    if (pRole->TestStatusBit(33)) return TRUE;
    if (refusedAttack()) return TRUE;
    // On maps with flag 0x80, kinds 11 and 141 can be attacked only while the war flag is not 0.
    if ((pMap->GetFlag() & 0x80) && (pRole->m_Info.nRoleKind == 11 || pRole->m_Info.nRoleKind == 141) &&
        GetCorpsWarManager()->GetWarFlag() == 0)
        return TRUE;
    attack(0);
    return TRUE;
}

// Each operate mode turns the click into one request. FALSE means the mode did not take this role
// or has no case here. The non-player tests that return FALSE come before SetOperateMode(0), so
// the mode stays on for another pick; once a valid target is chosen, most modes are cleared before
// the later refusals and so last for one click.
BOOL CMyShellDlg::ClickRoleInMode(CPlayer* pRole, UINT nFlags, int, int) {
    CHero& hero = g_objHero;
    const OBJID idRole = pRole->GetRoleId();
    const bool bPlayer = IsModePlayer(pRole);
    CDlgMain& dlgMain = GetDlgMain();
    switch (m_nOperateMode) {
    case 0:
    case 3:
    case 47: return ClickRoleDefault(pRole, nFlags);
    case 2:
        if (!bPlayer) return FALSE;
        hero.Divorce(pRole);
        SetOperateMode(0);
        return TRUE;
    case 4:
        // Unlike most modes, this one is cleared before the player test, so a click on a
        // non-player also ends it, with a text.
        SetOperateMode(0);
        if (!bPlayer) {
            ShowRoleRefusal(260002);
            return TRUE;
        }
        if (hero.CheckBusyWithText(0)) {
            ShowRoleRefusal(61090);
            return TRUE;
        }
        // A team member skips this call altogether, which also means the hero's own refusal of
        // that member is not withdrawn.
        if (!hero.GetTeamMember(idRole) && IsRequestRefused(pRole, 6, 170059)) return TRUE;
        // No message fills the known names, so in play the request goes out.
        if (hero.IsKnownName(pRole->GetName())) {
            ShowConfirmBox(1001, pRole->GetName(), static_cast<int>(idRole));
            return TRUE;
        }
        hero.ApplyAddFriend(idRole, 0);
        return TRUE;
    case 5:
        if (!bPlayer) return FALSE;
        hero.DelFriend(idRole, 0);
        SetOperateMode(0);
        return TRUE;
    case 6:
    case 7: {
        if (!bPlayer) return FALSE;
        // The action is worked out before the reset, because SetOperateMode(0) overwrites the mode
        // it depends on.
        const int nAction = m_nOperateMode == 6 ? 1 : 4;
        SetOperateMode(0);
        if (IsTargetBusy(pRole)) return TRUE;
        hero.SendTeamMsg(nAction, LeaderOrSelf(pRole));
        return TRUE;
    }
    case 8: {
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        if (IsTargetBusy(pRole)) return TRUE;
        CSyndicateManager* pTargetSyn = pRole->GetSynMgr();
        if (!pTargetSyn || pTargetSyn->GetSynId() == 0) {
            ShowRoleRefusal(160284);
            return TRUE;
        }
        // Joining needs a target of rank 880 or higher in its syndicate: 880 passes, 879 gives
        // 160285.
        if (pTargetSyn->GetRank() < 880) {
            ShowRoleRefusal(160285);
            return TRUE;
        }
        if (IsRequestRefused(pRole, 1, 170054)) return TRUE;
        ShowRoleText(160286, {pRole->GetName(), pTargetSyn->GetSynName()});
        if (CSyndicateManager* pSyn = hero.GetSynMgr()) pSyn->ApplyJoin(idRole);
        dlgMain.OnBtnSyn();
        return TRUE;
    }
    case 9:
    case 29: {
        if (!bPlayer) return FALSE;
        // Saved before the reset because the last step still has to tell mode 9 from mode 29.
        const int nMode = m_nOperateMode;
        SetOperateMode(0);
        if (IsTargetBusy(pRole)) return TRUE;
        const DWORD idOwn = SynIdOf(&hero);
        const DWORD idTarget = SynIdOf(pRole);
        if (idTarget != 0) {
            // A target that already has a syndicate cannot be invited; the text depends on whether
            // it is the hero's own. The zero test above keeps two roles without a syndicate from
            // counting as members of the same one.
            ShowRoleRefusal(idTarget == idOwn ? 160281 : 160282);
            return TRUE;
        }
        if (IsRequestRefused(pRole, 2, 170055)) return TRUE;
        CSyndicateManager* pSyn = hero.GetSynMgr();
        if (pSyn) pSyn->InviteJoin(idRole);
        ShowRoleText(160297, {pRole->GetName(), pSyn ? pSyn->GetSynName() : ""});
        // Mode 29 runs the same tests and sends the same invitation, but leaves out this panel
        // step.
        if (nMode == 9) dlgMain.OnBtnSyn();
        return TRUE;
    }
    case 14:
        // Creatures are let through only to get a fitting text: the hero's own pet gives 290228
        // and other creatures give 142249. The trade itself needs a player.
        if (!bPlayer && !IsCreatureId(idRole)) return FALSE;
        SetOperateMode(0);
        if (IsCreatureId(idRole) && hero.GetPetOwner(idRole) == hero.GetRoleId()) {
            ShowRoleRefusal(290228);
            return TRUE;
        }
        if (!bPlayer) {
            ShowRoleRefusal(142249);
            return TRUE;
        }
        if (hero.CheckBusyWithText(0)) {
            ShowRoleRefusal(10713);
            return TRUE;
        }
        if (IsRequestRefused(pRole, 5, 170058)) return TRUE;
        // A target played in another client window on this machine gets command 4211 with its id
        // instead of the usual trade request.
        if (IsChildClientRole(idRole)) {
            PostCmd(4211, idRole);
            return TRUE;
        }
        hero.ApplyTrade(pRole);
        return TRUE;
    case 16:
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        if (pRole->m_Info.nSex == hero.m_Info.nSex) {
            ShowRoleRefusal(230189);
            return TRUE;
        }
        if (IsRequestRefused(pRole, 11, 170061)) return TRUE;
        hero.Court(pRole);
        return TRUE;
    case 18:
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        // Neither the busy test nor the refusal test applies here; the three calls all work from
        // the target's id.
        GetEquipViewDummy()->CopyPlayer(idRole, FALSE, 0, 0);
        GetMagicData()->QueryPlayerMagic(idRole);
        GetMagicData()->QueryPlayerMagicEx(idRole);
        return TRUE;
    case 19:
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        // Equal levels pass; only a hero below the target's level is refused.
        if (hero.GetLevel() < pRole->GetLevel()) {
            ShowRoleRefusal(161172);
            return TRUE;
        }
        if (IsRequestRefused(pRole, 9, 170063)) return TRUE;
        GetTutor()->SendAction9600(idRole);
        return TRUE;
    case 20: {
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        if (hero.GetLevel() < ApprenticeLevelLimit()) {
            PostCmd(3908, 290025);
            return TRUE;
        }
        const int nGap = ApprenticeLevelGap(hero.GetLevel());
        // A hero of level 95 has a gap of 20: a target of level 75 passes because 95 - 75 = 20,
        // while level 76 is refused with the gap shown in the text.
        if (hero.GetLevel() - pRole->GetLevel() < nGap) {
            ShowRoleText(161173, {nGap});
            PostCmd(3910, 290026);
            return TRUE;
        }
        if (IsRequestRefused(pRole, 10, 170064)) return TRUE;
        GetTutor()->SendAction9599(idRole);
        return TRUE;
    }
    case 21:
        // The only mode here besides 0, 3 and 47 that hands over the role with no player test, so
        // UseItemOnRole has to deal with every kind of role. The mode is not reset here either.
        UseItemOnRole(pRole);
        return TRUE;
    case 22: {
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        CSyndicateManager* pSyn = hero.GetSynMgr();
        // Five allied syndicates are the limit: with 4 the request may go on, with 5 it stops at
        // 160256.
        if (pSyn && pSyn->GetAllyAmount() >= 5) {
            ShowRoleRefusal(160256);
            return TRUE;
        }
        CSyndicateManager* pTargetSyn = pRole->GetSynMgr();
        if (pSyn && pTargetSyn && pSyn->IsAllySyn(pTargetSyn->GetSynId())) {
            ShowRoleRefusal(160257);
            return TRUE;
        }
        if (pRole->m_bRequestBusy) {
            ShowRoleRefusal(160258);
            return TRUE;
        }
        // Only a target of rank exactly 1000 in its syndicate can receive the request.
        if (!pTargetSyn || pTargetSyn->GetRank() != 1000) {
            ShowRoleRefusal(160259);
            return TRUE;
        }
        const DWORD dwNow = timeGetTime();
        // The wait is read from a text and compared with timeGetTime values, so it is in
        // milliseconds; a text without a number gives 0 and no wait. The unsigned difference stays
        // right when the timer wraps: from 0xFFFFFF00 to 0x100 is 512 ms.
        const DWORD dwCoolDown = static_cast<DWORD>(std::strtoul(GameText(160303), nullptr, 10));
        if (m_dwLastAllyRequest != 0 && dwNow - m_dwLastAllyRequest < dwCoolDown) {
            ShowRoleRefusal(160304);
            return TRUE;
        }
        // Zero in m_dwLastAllyRequest means no request yet, so a clock value of 0 is stored as 1.
        m_dwLastAllyRequest = dwNow == 0 ? 1 : dwNow;
        if (pSyn) pSyn->SendSynAction21(idRole);
        ShowRoleRefusal(160295);
        dlgMain.m_nSynPage = 2;
        return TRUE;
    }
    case 23: {
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        if (hero.m_Info.nSex != 1 || pRole->m_Info.nSex != 2) {
            ShowRoleRefusal(141908);
            return TRUE;
        }
        // Only a held icon can supply the flower, looked up by its key. If the item is found, the
        // player is first asked with both names in the text, and the box carries the target's id;
        // otherwise the request goes out at once.
        CItem* pFlower = g_bHoldingIcon ? hero.FindItem(m_objHeld.dwKey, 1) : nullptr;
        if (pFlower) {
            char szText[512];
            FormatGameText(szText, sizeof szText, GameText(142231), {pFlower->GetName(), pRole->GetName()});
            ShowConfirmBox(265, szText, static_cast<int>(idRole));
        } else {
            hero.FlowerRequest(idRole);
        }
        return TRUE;
    }
    case 24: {
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        CPairActionManager* pPair = GetPairActionManager();
        // The order decides the outcome: a team member is refused first, then an existing
        // challenge partner, then the pair manager may take the challenge over, and only what is
        // left becomes a combat request.
        if (hero.GetTeamMember(idRole)) {
            ShowRoleRefusal(290236);
        } else if (pPair->HasChallengePartner(idRole)) {
            PostCmd(1197, 220155);
        } else if (pPair->AllowsChallenge()) {
            PostCmd(1511, idRole);
        } else {
            ShowRoleRefusal(142259);
            hero.RequestCombat(LeaderOrSelf(pRole));
        }
        // Posted after all four outcomes, refusals included.
        PostCmd(191, 271);
        return TRUE;
    }
    case 25:
    case 26: {
        if (!bPlayer) return FALSE;
        const int nMode = m_nOperateMode;
        SetOperateMode(0);
        if (IsTargetBusy(pRole)) return TRUE;
        if (nMode == 25) {
            // Mode 25 needs a target with family rank 0, while mode 26 needs one with rank exactly
            // 100. Each has its own refusal kind and sends its own action, 2 or 4.
            if (pRole->m_nFamilyRank != 0) {
                ShowRoleRefusal(129058);
                return TRUE;
            }
            if (IsRequestRefused(pRole, 3, 170056)) return TRUE;
            hero.SendFamilyMsg(2, idRole);
        } else {
            if (pRole->m_nFamilyRank != 100) {
                ShowRoleRefusal(129057);
                return TRUE;
            }
            if (IsRequestRefused(pRole, 4, 170057)) return TRUE;
            hero.SendFamilyMsg(4, idRole);
        }
        return TRUE;
    }
    case 27: {
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        CSyndicateManager* pTargetSyn = pRole->GetSynMgr();
        if (!pTargetSyn || pTargetSyn->GetSynId() == 0) {
            ShowRoleRefusal(160263);
            return TRUE;
        }
        // The target's id is known to be nonzero here, so a hero without a syndicate, whose id
        // reads 0, cannot match by accident.
        if (pTargetSyn->GetSynId() == SynIdOf(&hero)) {
            ShowRoleRefusal(160264);
            return TRUE;
        }
        char szText[512];
        FormatGameText(szText, sizeof szText, GameText(160266), {pTargetSyn->GetSynName()});
        // Nothing is sent yet: the box only asks, and takes the target's id along for the answer.
        ShowConfirmBox(388, szText, static_cast<int>(idRole));
        return TRUE;
    }
    case 28:
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        if (hero.CheckBusyWithText(0)) {
            ShowRoleRefusal(61090);
            return TRUE;
        }
        if (IsRequestRefused(pRole, 7, 170062)) return TRUE;
        // Uses the same call as mode 4 but passes 1, and tests refusal kind 7 instead of 6.
        hero.ApplyAddFriend(idRole, 1);
        return TRUE;
    case 30:
    case 31:
        if (!bPlayer) return FALSE;
        // CanBeTeacher makes its own level, status and syndicate tests and shows their texts. The
        // mode is not reset here, whatever the result.
        CanBeTeacher(pRole, m_nOperateMode);
        return TRUE;
    case 32:
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        if (IsRequestRefused(pRole, 8, 170060)) return TRUE;
        hero.AddContactPerson(pRole->GetName());
        return TRUE;
    case 35:
    case 36:
        if (!bPlayer) {
            // The mode stays on after this message, so the player can click another role.
            ShowMsgBox(GameText(200165));
            return TRUE;
        }
        GetChatClickState().strReportName = pRole->GetName();
        SetOperateMode(0);
        return TRUE;
    case 37: case 38: case 39: case 40: case 41: {
        if (!bPlayer) return FALSE;
        static const int kPairKinds[5] = {4, 2, 5, 6, 1};
        // The index must be taken before the reset: mode 39 gives index 2 and kind 5, but after
        // SetOperateMode(0) the index would be -37.
        const int nKind = kPairKinds[m_nOperateMode - 37];
        SetOperateMode(0);
        if (pRole->m_bRequestBusy) {
            PostCmd(1197, 220324);
            return TRUE;
        }
        char szText[256] = "";
        // szText starts empty, so a failed invitation that writes no reason shows no box.
        if (!GetPairActionManager()->Invite(nKind, pRole, szText, sizeof szText) && szText[0]) ShowMsgBox(szText);
        return TRUE;
    }
    case 43:
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        hero.SendFriendQuery(pRole->GetName());
        return TRUE;
    case 45:
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        // Only the hero's own refusal is withdrawn; modes 45 and 46 do not ask whether the target
        // refused the hero.
        GetRelationRequestHelper()->ForgetRefusal(idRole, 16);
        GetMagicData()->QueryByName(pRole->GetName());
        return TRUE;
    case 46:
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        // Tested before ForgetRefusal, so reaching the limit leaves the hero's refusal in place.
        if (GetMagicData()->IsQueryLimitReached()) {
            ShowMsgBox(GameText(300300));
            return TRUE;
        }
        GetRelationRequestHelper()->ForgetRefusal(idRole, 15);
        GetMagicData()->QueryByNameEx(pRole->GetName());
        return TRUE;
    default:
        return FALSE;
    }
}

void CMyShellDlg::TalkToRole(CPlayer* pRole) {
    CHero& hero = g_objHero;
    CDlgMain& dlgMain = GetDlgMain();
    // Talking again to the current partner keeps its panels open; a different partner closes
    // panels 0 to 2 and the side panels first.
    if (hero.GetInteractRoleId() != pRole->GetRoleId()) {
        for (int i = 0; i < 3; ++i) dlgMain.ClosePanel(i);
        dlgMain.HideSidePanels();
    }
    HideTalkWindows();
    // The talk makes the character the hero's interaction partner, whose
    // services (its shop, its depot) the talk's answers then open.
    if (!GetDlgNpcTalk().IsWindowVisible()) hero.ActivateNpc(pRole->GetRoleId(), 0);
}

// Kinds without a case do nothing. The kind alone picks the action, so each case makes its own
// tests of level, syndicate or open windows.
void CMyShellDlg::ClickRoleByKind(CPlayer* pRole) {
    CHero& hero = g_objHero;
    const OBJID idRole = pRole->GetRoleId();
    switch (pRole->m_Info.nRoleKind) {
    case 1: case 2: case 3: case 4: case 6: case 7: case 15: case 27: case 29: case 30: case 100: case 123:
    case 126: case 200:
        TalkToRole(pRole);
        break;
    case 32:
        // This kind bypasses TalkToRole, so panels opened for another partner are not closed; it
        // hides just the evolution panel and the talk windows.
        GetDlgMain().HideEvolutionPanel();
        HideTalkWindows();
        if (!GetDlgNpcTalk().IsWindowVisible()) hero.TalkToNpc(idRole, 0);
        break;
    case 47:
    case 48:
        TalkToRole(pRole);
        // Set explicitly because TalkToRole skips ActivateNpc while a talk window is still
        // visible; the partner is then this role in both cases.
        hero.SetInteractRoleId(idRole);
        GetNobilityManager()->Refresh();
        break;
    case 5: hero.TalkToNpc(idRole, 0); break;
    case 9: ShowRoleRefusal(10352); break;
    case 22: ShowRoleRefusal(10354); break;
    case 10: case 26: case 124: case 125: {
        CSyndicateManager* pSyn = hero.GetSynMgr();
        if (!pSyn || pSyn->GetSynId() == 0) break;
        // The hero's own side talks, except in mode 42, where the click does nothing. The other
        // side is attacked only while the war flag is 0; with any other value nothing happens. A
        // hero without a syndicate never gets this far.
        if (GetCorpsWarManager()->IsOwnSide(pRole->m_Info.nRoleKind, pRole->GetName())) {
            if (m_nOperateMode == 42) break;
            TalkToRole(pRole);
        } else if (GetCorpsWarManager()->GetWarFlag() == 0) {
            hero.FollowAttack(pRole, 1, TRUE, TRUE);
        }
        break;
    }
    case 14:
    case 34: {
        CDlgMain& dlgMain = GetDlgMain();
        const bool bStallSite = pRole->m_Info.nRoleKind == 34;
        // The hero's own booth opens for its owner, and another booth opens for buying. The latter
        // is refused during an open trade or when that same booth is already on show.
        if (idRole == hero.m_idOwnBooth) {
            hero.OpenInvestSessionWith(idRole);
            dlgMain.ShowShopPanel(TRUE);
            if (bStallSite) GetDlgShopOwnership().ShowFull();
        } else if (hero.GetTrade().bOpen ||
                   (GetDlgShopPurchase().IsWindowVisible() && GetBoothAssets()->GetId() == idRole)) {
            ShowRoleRefusal(10398);
        } else {
            GetBoothAssets()->Open(idRole);
            dlgMain.ShowShopPanel(FALSE);
            if (bStallSite) GetDlgShopPurchase().ShowFull();
        }
        // All three branches end with no interaction partner, so a character talked to earlier
        // does not stay the partner.
        hero.SetInteractRoleId(0);
        break;
    }
    case 16:
    case 33: TalkToRole(pRole); break;
    case 19: TalkToRole(pRole); break;
    case 21:
        // The hero has to match or exceed the role's level to attack it.
        if (hero.GetLevel() >= pRole->GetLevel())
            hero.FollowAttack(pRole, 1, TRUE, TRUE);
        else
            ShowRoleRefusal(64002);
        break;
    case 24: hero.FollowAttack(pRole, 1, TRUE, TRUE); break;
    case 31: hero.StoneRequest(idRole); break;
    case 39:
    case 40: {
        CGameMap* pMap = GetGameMap();
        const int nDir = pMap->GetDirection(pRole->GetPosX(), pRole->GetPosY(), hero.GetPosX(), hero.GetPosY());
        // Turns one step on from the direction computed between the two positions and keeps the
        // result in 0 to 7: 7 becomes 0. Adding 8 before the second remainder covers negative
        // values: -3 gives -2, then 6.
        const int nTurn = ((nDir + 1) % 8 + 8) % 8;
        pRole->SetDir(nTurn);
        HideTalkWindows();
        CCastleManager* pCastle = GetCastleManager();
        // The target is set before the castle information is shown.
        pCastle->SetTargetId(idRole);
        pCastle->ShowCastleInfo(1);
        break;
    }
    case 111: hero.SendFamilyMsg(25, idRole); break;
    case 121:
        if (!GetDlgNpcTalk().IsWindowVisible()) hero.TalkToNpc(idRole, 0);
        break;
    case 140: GetRoleRecordMap()->StartSlot(idRole, 0); break;
    default: break;
    }
}

// A role played by another client window of this same machine.
BOOL CMyShellDlg::IsChildClientRole(OBJID idRole) {
    // Compares the role id with every account entry of the process manager, skipping null entries.
    // Without a manager, or for id 0, the answer is FALSE, so an entry whose role id is still 0
    // cannot match.
    const CMProcessManager* pManager = CMProcessManager::Instance();
    if (pManager == nullptr || idRole == 0) return FALSE;
    for (int i = 0; i < pManager->GetAccountCount(); ++i) {
        const MP_CLIENT_ENTRY* pEntry = pManager->GetAccount(i);
        if (pEntry != nullptr && pEntry->idRole == idRole) return TRUE;
    }
    return FALSE;
}
