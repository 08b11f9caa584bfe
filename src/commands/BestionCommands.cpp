// The main window's creature commands: the item picked up in operate mode 21
// applied to a creature (80); the face, data and revival windows (152 to
// 155); the creature bar's slots (157, 173, 174); the release (158); the
// current creature used (159); creatures out of the stores (160, 161); the
// evolution window (175); renaming (176); forgetting a skill (182, 183); the
// calcine and rebuild requests (187, 188); a creature given to or exchanged
// with a team member (206, 209); and the experience crystal's answer (211).
#include "base/BaseFunc.h"
#include "base/LevelData.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "creatures/Pet.h"
#include "gui/KvGrid.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgShopOwnership.h"
#include "ui/main/DlgMain.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/relations/DlgGroup.h"
#include "ui/trade/DlgTrade.h"
#include "base/SharedHelpers.h"
#include "views/BattlePowerManager.h"

namespace {

// In this mode dlg.m_idUseItem names the item being applied. 80 and 209 apply or hand over that
// item only in this mode, and 206 refuses to act while it is on.
constexpr int kModeUseItem = 21;
constexpr DWORD kRegionCreatureGround = 128;
constexpr DWORD kCmdAffinityQuestion = 228, kCmdAccountLocked = 3204;
constexpr int kCmdLockAgain = 323, kCmdLockFirst = 322;
constexpr DWORD kConfirmFeedCrystal = 100032;
constexpr BYTE kFlagLocked = 2;
constexpr int kHighlightSplit = 12;

// The default is loaded before the lookup, so it is what comes back whenever GetLevel leaves
// nLevel untouched.
int RoleLevel(const char* pszSection, const char* pszKey, int nDefault) {
    int nLevel = nDefault;
    GetLevelData().GetLevel(pszSection, pszKey, &nLevel);
    return nLevel;
}

// The creature cannot be handled now (busy or dead) or has no life left.
bool CreatureUnavailable(const CItem& creature) {
    const CItemBestionAttr* pAttr = creature.GetBestionAttr();
    // A creature without an attribute record is judged by m_nData1 alone; the pointer test comes
    // first so that dwF21 is read only from a record that exists.
    return (pAttr && pAttr->dwF21 != 0) || creature.m_nData1 == 0;
}

// A missing attribute record gives 0, so ApplyCreatureLock takes such a creature for unlocked.
BYTE CreatureFlags(const CItem& creature) {
    const CItemBestionAttr* pAttr = creature.GetBestionAttr();
    return pAttr ? pAttr->ucF18 : 0;
}

// The held icon is let go; one lifted from the bag goes back to its cell.
void ReleaseHeld(CMyShellDlg& dlg) {
    // The flag is cleared before the grid is looked at, so an icon from any grid is let go, while
    // only one from the bag has a cell restored here.
    g_bHoldingIcon = 0;
    if (dlg.GetHeld().dwGridCode != GRID_ITEM_BAG) return;
    if (CKvGrid* pBag = dlg.GetGridOfCode(GRID_ITEM_BAG)) pBag->RestoreDragCell();
}

// The refusal frees the icon but does not call SetOperateMode; a caller that wants the mode ended
// has to do that itself.
void RefuseWithName(CMyShellDlg& dlg, DWORD idText, const CItem& creature) {
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, idText, {creature.GetName()});
    cmdreply::SystemText(szText);
    ReleaseHeld(dlg);
}

// Nothing is used up here: the checks pass the ids and the grade to the reshape window, and
// command 228 asks the question. Each refusal returns before SetOperateMode(0), so the use mode is
// not ended by it.
void GiveAffinityMedicine(CMyShellDlg& dlg, const CItem& medicine, CPlayer& creature, const CItem* pCreatureItem) {
    if (!g_objHero.GetPetById(creature.GetRoleId())) return cmdreply::SystemLine(127018);
    if (!pCreatureItem || CreatureUnavailable(*pCreatureItem)) return cmdreply::SystemLine(127019);
    // Level 1 and below pass, level 2 is already refused; grade 5 is refused by the next test.
    if (pCreatureItem->m_nCreatureLevel > 1) return cmdreply::SystemLine(127020);
    if (pCreatureItem->m_ucGrade == 5) return cmdreply::SystemLine(127021);
    // The target is set before the command is posted, so the window already holds it when the
    // question is handled.
    GetDlgBestionAffinityReshape().SetTarget(medicine.GetID(), creature.GetRoleId(), pCreatureItem->m_ucGrade);
    cmdreply::PostToSelf(kCmdAffinityQuestion, 1);
    dlg.SetOperateMode(0);
}

// This only checks and asks. The feeding is done by OnCrystalAnswer, which finds the crystal and
// the creature through the two pending ids stored on the hero.
void FeedExpCrystal(CMyShellDlg& dlg, const CItem& crystal, CPlayer& creature, const CItem* pCreatureItem) {
    if (!pCreatureItem) return;
    const CItem& ci = *pCreatureItem;
    // Without a map the answer is false, the same as standing outside the region.
    const bool bCreatureGround = [] {
        CGameMap* pMap = GetGameMap();
        return pMap && pMap->TestRegionType(g_objHero.GetPosX(), g_objHero.GetPosY(), kRegionCreatureGround);
    }();
    // A creature not found by its item id has to be called out first, which is allowed only on the
    // creature ground; one that is found skips the ground test. The call comes before the level
    // checks, so a refusal further down does not take it back.
    if (!g_objHero.GetPetByItemId(ci.GetID())) {
        if (!bCreatureGround) {
            cmdreply::SystemLine(110000);
            return ReleaseHeld(dlg);
        }
        g_objHero.CallOutPetChecked(ci.GetID());
    }
    if (g_objHero.GetLevel() < RoleLevel("ROLE", "FeedExpcrystal_MinLevel", 20)) {
        cmdreply::SystemLine(140864);
        return ReleaseHeld(dlg);
    }
    // The limit itself is refused. With the default of 3 and a hero of level 50, a creature of
    // level 53 is turned away and one of 52 goes on.
    if (ci.m_nCreatureLevel - g_objHero.GetLevel() >= RoleLevel("PET", "HigherThanHero_MinLevel", 3))
        return RefuseWithName(dlg, 140868, ci);
    if (CreatureUnavailable(ci)) return RefuseWithName(dlg, 140865, ci);
    // This id and the creature's role id below belong together: the answer carries neither, so
    // both have to stay unchanged until 211 is handled.
    g_objHero.m_idPendingCrystal = crystal.GetID();
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 260056, {crystal.GetName()});
    cmdreply::ShowKindBox(szText, kConfirmFeedCrystal);
    g_objHero.m_idPendingCrystalCreature = creature.GetRoleId();
    dlg.SetOperateMode(0);
}

// The lock is not applied here. The creature has to be available, found as the hero's pet and
// found as a role, in that order, and the first test that fails picks the text shown.
void ApplyCreatureLock(CMyShellDlg& dlg, const CItem& lock, const CItem* pCreatureItem) {
    if (!pCreatureItem) return dlg.SetOperateMode(0);
    const CItem& ci = *pCreatureItem;
    if (CreatureUnavailable(ci)) return RefuseWithName(dlg, 160142, ci);
    if (!g_objHero.GetPetByItemId(ci.GetID())) return RefuseWithName(dlg, 160143, ci);
    if (!g_objHero.FindPetRoleByItemId(ci.GetID(), 0)) return RefuseWithName(dlg, 160144, ci);
    char szName[256] = "";
    SafeStrCopy(szName, sizeof szName, ci.GetName());
    const bool bLocked = (CreatureFlags(ci) & kFlagLocked) != 0;
    // The account lock matters only for a creature that already carries the flag; an unlocked
    // creature gets the confirm box whatever the account's state.
    if (bLocked && g_objHero.IsAccountLocked()) {
        PostCmd(kCmdAccountLocked, 1);
    } else {
        char szText[256] = "";
        // The text and the command below turn on the same flag and must stay in step: 160145 with
        // 323 for a locked creature, 160146 with 322 for an unlocked one.
        cmdreply::Format(szText, sizeof szText, bLocked ? 160145 : 160146, {szName});
        CMyData data;
        cmdreply::AddHighlightedName(data, szName, kHighlightSplit);
        FillConfirmBox(data, bLocked ? kCmdLockAgain : kCmdLockFirst, szText, static_cast<int>(ci.GetID()));
    }
    // The box carries only the creature's item id, so the lock's own id is kept in the main
    // window. It is stored on both branches, the account question included.
    GetDlgBestionMain().m_idLockItem = lock.GetID();
    dlg.SetOperateMode(0);
}

// 80: the item picked up in operate mode 21 given to the hero's creature
// carried by the item c.
void OnItemOnCreature(CMyShellDlg& dlg, DWORD idCreatureItem) {
    CPlayer* pCreature = g_objHero.FindPetRoleByItemId(idCreatureItem, 0);
    if (!pCreature) return dlg.SetOperateMode(0);
    // Outside the use mode nothing is applied: the command at most queries the creature's power,
    // when the shop ownership window is visible, and then resets the mode.
    if (dlg.GetOperateMode() != kModeUseItem) {
        if (GetDlgShopOwnership().IsWindowVisible()) GetBattlePowerManager()->QueryOtherPower(idCreatureItem);
        return dlg.SetOperateMode(0);
    }
    CItem* pItem = g_objHero.FindItem(dlg.m_idUseItem, false);
    if (!pItem) return;
    // A role that is not a CPet leaves pCreatureItem null, and the helpers treat that differently:
    // the medicine reports 127019, the crystal does nothing and the lock just ends the mode.
    const CPet* pPet = dynamic_cast<const CPet*>(pCreature);
    const CItem* pCreatureItem = pPet ? g_objHero.FindItem(pPet->GetItemId(), false) : nullptr;
    // The kinds are tested in order and the first match takes the item. The medicine, crystal and
    // lock helpers decide themselves whether the mode ends, so they are returned from directly.
    if (pItem->IsMedicaAttribute()) return GiveAffinityMedicine(dlg, *pItem, *pCreature, pCreatureItem);
    if (pItem->IsExpCrystal()) return FeedExpCrystal(dlg, *pItem, *pCreature, pCreatureItem);
    if (pItem->IsMedicaEletric() || pItem->IsMedicaBstRelive()) {
        // Both ids are stored before the call so that they are already set while UseItemOnCreature
        // runs.
        dlg.m_idCreatureUse = pCreature->GetRoleId();
        dlg.m_idCreatureUseItem = pItem->GetID();
        dlg.UseItemOnCreature(pItem, pCreature);
        return dlg.SetOperateMode(0);
    }
    if (pItem->IsBstLock()) return ApplyCreatureLock(dlg, *pItem, pCreatureItem);
    // An item that adds rebirth times is used only when the creature's own item was found; other
    // kinds go through without it. The mode ends in both cases.
    if (!pItem->IsAddBstRebornTimes() || pCreatureItem) g_objHero.UseItem(pItem->GetID(), pCreature->GetRoleId());
    dlg.SetOperateMode(0);
}

void OnCreatureFace(CMyShellDlg&, DWORD idRole) {
    if (!GetDlgStoreCheckIn().IsWindowVisible()) GetDlgMain().OpenBestionFace(static_cast<int>(idRole), 40);
}
void OnCreatureData(CMyShellDlg&, DWORD idRole) {
    if (!GetDlgBestionData().IsWindowVisible()) GetDlgMain().OpenBestionData(static_cast<int>(idRole), FALSE);
}
// 154 and 155 share one window and differ only in the mode, so a request for either mode is
// dropped while the window is visible.
void OpenRevive(int nMode) {
    if (!GetDlgBestionRevive().IsWindowVisible()) GetDlgMain().OpenBestionRevive(nMode);
}
void OnCreatureIntensify(CMyShellDlg&, DWORD) { OpenRevive(1); }
void OnCreatureRevive(CMyShellDlg&, DWORD) { OpenRevive(0); }
void OnBarAddBestion(CMyShellDlg&, DWORD idItem) { GetDlgBestionBar().AddBestion(idItem); }
void OnBarCallOut(CMyShellDlg&, DWORD idItem) {
    CDlgBestionBar& bar = GetDlgBestionBar();
    bar.CallOutBestion(idItem);
    bar.AddCallOut(idItem);
}
void OnBarRemoveCallOut(CMyShellDlg&, DWORD idItem) { GetDlgBestionBar().RemoveCallOut(idItem); }

constexpr int kPackageCreatures = 1, kPackageStore2 = 2;
constexpr int kConfirmTypeRelease = 72;

// The current creature is the main window's selected index looked up in package 1. The result can
// be null, and both callers test it.
CItem* CurrentCreatureItem() { return g_objHero.GetPackageItem(GetDlgBestionMain().m_nSelIndex, kPackageCreatures); }

// 158: index + 1 asks; -1 releases the current creature as its kind allows;
// -2 opens the star release window.
void OnCreatureRelease(CMyShellDlg&, DWORD dwData) {
    // The cast brings back the negative values: 0xFFFFFFFF becomes -1 and 0xFFFFFFFE becomes -2. A
    // value of 0 matches no branch and does nothing.
    const int nData = static_cast<int>(dwData);
    if (nData > 0) {
        // The index travels one higher so that the first creature does not arrive as 0: data 3
        // asks about index 2.
        CItem* pItem = g_objHero.GetPackageItem(nData - 1, kPackageCreatures);
        if (!pItem) return;
        CMyData data;
        data["szTextEXCFM"].SetString(pItem->GetName());
        cmdreply::PostConfirmRequest(data, "", 100013);
        return;
    }
    // Both negative values work on the main window's selection, since the command carries no index
    // with them.
    const int nIndex = GetDlgBestionMain().m_nSelIndex;
    if (nData == -1) {
        CDlgConfirm& box = GetDlgConfirm();
        // Only a confirm box of the release type is hidden; a box open for another question stays.
        if (box.IsWindowVisible() && box.GetConfirmType() == kConfirmTypeRelease) box.ShowWindow(SW_HIDE);
        CItem* pItem = CurrentCreatureItem();
        if (!pItem) return;
        // A creature in use is stopped before its grade is looked at, whatever that grade is.
        if (g_objHero.IsPetItemInUse(pItem)) {
            char szText[256] = "";
            SafeStrCopy(szText, sizeof szText, GameText(127314));
            return cmdreply::ShowTypedBox(446, szText);
        }
        const int nKind = pItem->m_ucGrade;
        // The grade is read by its decimal digits, and the tens digit goes first. 21 is refused
        // here although it ends in 1, while 1, 11 and 31 get the confirm box and 12 opens the
        // discard window.
        if (nKind / 10 == 2) return cmdreply::PostToSelf(1197, 220196);
        if (nKind % 10 == 1) {
            CMyData data;
            data["targetIDCFM"].SetInt(nIndex);
            return cmdreply::PostConfirmRequest(data, GameText(220197), 100078);
        }
        // The plain and the star discard windows replace each other: each branch puts the other
        // window away before showing its own.
        cmdreply::HideIfShown(GetDlgStarBestionDiscard(0));
        GetDlgBestionDiscard().ShowWindow(SW_SHOW);
        GetDlgBestionDiscard().Open(nIndex);
        return;
    }
    if (nData == -2) {
        CDlgBestionDiscard& plain = GetDlgBestionDiscard();
        if (plain.IsWindowEnabled()) plain.ShowWindow(SW_HIDE);
        GetDlgStarBestionDiscard(0).ShowWindow(SW_SHOW);
        GetDlgStarBestionDiscard(0).Open(nIndex, CDlgStarBestionDiscard::MODE_DISCARD);
    }
}

// 159 with 0: the current creature is used (a creature package to act on).
void OnUseCurrentCreature(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0 || g_objHero.GetPackageAmount(kPackageCreatures) == 0) return;
    if (g_objHero.TestStatusBit(65)) return cmdreply::SystemLine(10694);
    if (CItem* pItem = CurrentCreatureItem()) g_objHero.UseItem(pItem->GetID(), 0);
}

// Fullness is measured on package 2, not on package 1, from which CurrentCreatureItem reads. Both
// store commands ask this before they move anything.
bool CreaturePackageFull() {
    return g_objHero.GetPackageAmount(kPackageStore2) >= CHero::GetPackageCapacity(kPackageStore2);
}

// 160: a creature of the first store, open as one of the creature stores, into the package.
void OnFirstStoreCreature(CMyShellDlg&, DWORD dwIndex) {
    CItem* pItem = g_objHero.GetStorageItemByIndex(static_cast<int>(dwIndex), -1);
    if (!pItem || pItem->GetUseClass() != 2) return;
    const DWORD dwStore = g_objHero.GetStorageCapacity();
    // The capacity decides whether the open store counts as a creature store. A store of any other
    // size makes the command end silently, so a new size has to be added here.
    if (dwStore != 40 && dwStore != 80 && dwStore != 70 && dwStore != 120) return;
    if (CreaturePackageFull()) return cmdreply::SystemLine(10699);
    g_objHero.MoveStoreItemToPackage(pItem->GetID(), -1, 0);
}

// Unlike 160 this needs no capacity test, and the creature leaves by the second store's own
// check-out call.
void OnSecondStoreCreature(CMyShellDlg&, DWORD dwIndex) {
    CItem* pItem = g_objHero.GetStore2ItemByIndex(static_cast<int>(dwIndex));
    if (!pItem || pItem->GetUseClass() != 2) return;
    if (CreaturePackageFull()) return cmdreply::SystemLine(10699);
    g_objHero.CheckOutOwnStoreItem(pItem->GetID());
}

void OnEvolveWindow(CMyShellDlg&, DWORD idItem) {
    // The window is opened first so that PlaceBestion acts on an open window.
    GetDlgMain().OpenBestionEvolve(1, 0);
    GetDlgBestionEvolve().PlaceBestion(idItem);
}

// 176: 1 reports the current creature's name; an item id renames that
// creature and 0 or below the current one, with the confirm box's text.
void OnCreatureRename(CMyShellDlg&, DWORD dwData) {
    char szName[260] = "";
    SafeStrCopy(szName, sizeof szName, GetDlgConfirm().GetInputText());
    const int nData = static_cast<int>(dwData);
    // 1 is taken by the report, so an item id is recognised only from 2 up. Data 5000 renames item
    // 5000, while 0 and -1 both pass 0, which stands for the selected creature.
    if (nData == 1)
        GetDlgBestionMain().ShowRenameNotice();
    else
        GetDlgBestionMain().RenameSelected(szName, nData > 1 ? dwData : 0);
    // The event is raised on both paths, the report as well as the renaming.
    GetBeginnerTaskManager().OnEvent(1006, 0);
}

void OnForgetSkill(CMyShellDlg&, DWORD) { GetDlgBestionSkill().ForgetSkill(); }
void OnClearSkillSelection(CMyShellDlg&, DWORD) { GetDlgBestionSkill().CancelForget(); }

void OnCalcine(CMyShellDlg&, DWORD) {
    // The request is sent before either window is hidden, so hiding them cannot affect what is
    // sent; OnRebuild keeps the same order.
    GetDlgBestionCalcine().SendCalcine();
    GetDlgBestionMain().ShowWindow(SW_HIDE);
    GetDlgBestionCalcine().ShowWindow(SW_HIDE);
}
void OnRebuild(CMyShellDlg&, DWORD) {
    GetDlgBestionRebuild().SendChoice();
    GetDlgBestionMain().ShowWindow(SW_HIDE);
    GetDlgBestionRebuild().ShowWindow(SW_HIDE);
}

// 206: the team member's exchange offer answered (1 accepts, 2 refuses).
void OnExchangeAnswer(CMyShellDlg& dlg, DWORD dwData) {
    // 209 uses the same flag for the hero's own offer in the use mode, so the mode tells the two
    // apart. Without that test an answer could be given while the hero is still choosing a member.
    if (!dlg.m_bPendingExchange || dlg.GetOperateMode() == kModeUseItem) return;
    if (dwData == 1) {
        // On acceptance the trade, the top window and panels 0 to 3 are closed before the answer
        // is sent.
        if (GetDlgTrade().IsWindowVisible()) GetDlgTrade().CloseTrade();
        dlg.CloseTopWindow(0, 1);
        CDlgMain& panel = GetDlgMain();
        for (int nSlot = 0; nSlot <= 3; ++nSlot) panel.ClosePanel(nSlot);
        g_objHero.SendRelayAction(1);
    } else if (dwData == 2) {
        g_objHero.SendRelayAction(0);
    }
    // Once the first test is passed the offer is over: a value other than 1 or 2 sends nothing but
    // still clears the flag, so a second answer is ignored.
    dlg.m_bPendingExchange = FALSE;
}

// 209: the held creature item given to the member under the mouse, or
// offered in exchange; a gift ends the use mode, so no offer follows it.
void OnGiveToMember(CMyShellDlg& dlg, DWORD) {
    // The member is read once, so the gift and the offer below look at the same one even if the
    // mouse moves on.
    const OBJID idMember = GetDlgGroup().GetHoverMemberId();
    if (dlg.m_bPendingGive && dlg.GetOperateMode() == kModeUseItem) {
        if (idMember == 0) {
            cmdreply::SystemLine(140750);
        } else if (CItem* pItem = g_objHero.FindItem(dlg.m_idUseItem, false)) {
            g_objHero.SendAction9749(idMember, pItem->GetID());
            dlg.SetOperateMode(0);
            dlg.m_bPendingGive = FALSE;
        }
    }
    if (!dlg.m_bPendingExchange || dlg.GetOperateMode() != kModeUseItem) return;
    if (idMember == 0) return cmdreply::SystemLine(140750);
    if (!g_objHero.GetTeamMember(idMember)) return cmdreply::SystemLine(140751);
    if (CItem* pItem = g_objHero.FindItem(dlg.m_idUseItem, false)) {
        g_objHero.SendAction9747(idMember, pItem->GetID());
        dlg.SetOperateMode(0);
        dlg.m_bPendingGive = FALSE;
    }
}

// 211: 1 feeds in mode 1; 2 asks again when the creature would rise too far
// above the hero, else feeds in mode 2; 3 feeds in mode 2 at once.
void OnCrystalAnswer(CMyShellDlg&, DWORD dwData) {
    CHero& hero = g_objHero;
    // The creature may no longer be found. Only answer 2 needs the object, to read its level; 1
    // and 3 send the stored ids alone.
    CPet* pCreature = dynamic_cast<CPet*>(hero.GetPetById(hero.m_idPendingCrystalCreature));
    const OBJID idCreature = hero.m_idPendingCrystalCreature;
    if (dwData == 1) {
        hero.FeedCrystal(1, hero.m_idPendingCrystal, idCreature);
    } else if (dwData == 2) {
        CItem* pItem = pCreature ? hero.FindItem(pCreature->GetItemId(), false) : nullptr;
        if (!pItem) return;
        // Only the low 16 bits of the stored value count as the rise. With a rise of 8, a creature
        // of level 55 reaches 63; for a hero of level 50 and the default of 10 the limit is 60, so
        // the box asks. A rise of 4 gives 59 and feeds at once.
        const int nRise = static_cast<int>(hero.m_dwPendingCrystalLevel & 0xFFFF) + pItem->m_nCreatureLevel;
        if (nRise >= hero.GetLevel() + RoleLevel("ROLE", "HeroLowerThanPet_MaxLevel", 10)) {
            char szText[255] = "";
            cmdreply::Format(szText, sizeof szText, 140872, {pItem->GetName()});
            CMyData data;
            // Target 3 matches the branch that feeds without this test, which keeps a confirmed
            // feeding from asking again.
            data["targetIDCFM"].SetInt(3);
            cmdreply::PostConfirmRequest(data, szText, 100082);
            return;
        }
        hero.FeedCrystal(2, hero.m_idPendingCrystal, idCreature);
    } else if (dwData == 3) {
        hero.FeedCrystal(2, hero.m_idPendingCrystal, idCreature);
    }
}

void OnCrystalBox(CMyShellDlg&, DWORD dwData) {
    // Values above 0 show the message; 0 and negative ones clear the crystal window instead.
    if (static_cast<int>(dwData) > 0) return cmdreply::ShowTypedBox(51, GameText(140856));
    GetDlgExpCrystal().Clear();
}

// 215: above 0 asks (text 141109 for 2), else the held item is used on the hero.
void OnExpBallQuestion(CMyShellDlg& dlg, DWORD dwData) {
    const int nData = static_cast<int>(dwData);
    if (nData > 0) {
        char szText[255] = "";
        SafeStrCopy(szText, sizeof szText, GameText(nData == 2 ? 141109 : 141108));
        // The box is tied to the same command with the value negated, so its answer falls through
        // to the use below: a question asked with 2 comes back as -2, which is not above 0.
        return ShowConfirmBox(215, szText, -nData);
    }
    // The item is looked up only now, so m_idUseItem has to keep its value while the question is
    // open. Data 0 comes here without asking.
    g_objHero.UseItem(dlg.m_idUseItem, 0);
}

void OnAlbum(CMyShellDlg&, DWORD) {
    CDlgBestionAlbum& album = GetDlgBestionAlbum();
    // An album already shown is left alone, so it is not opened again and the panel kind is not
    // set twice; OnBook does the same with its own kind.
    if (album.IsWindowVisible()) return;
    album.Open();
    GetDlgMain().SetPanelKind(2, 117);
}

void OnBook(CMyShellDlg&, DWORD) {
    CDlgBestionBook& book = GetDlgBestionBook();
    if (book.IsWindowVisible()) return;
    book.Open();
    GetDlgMain().SetPanelKind(2, 123);
}

void OnEndSelectMode(CMyShellDlg&, DWORD) { GetDlgBestionMain().SetDepositMarks(FALSE); }

}  // namespace

// The bodies have internal linkage, so this table is what makes them reachable from outside: one
// without a row is never run by its command. All rows go under the same stage, and the loop covers
// the whole array, so a new command needs only a row.
void RegisterBestionCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {80, OnItemOnCreature},        {152, OnCreatureFace},        {153, OnCreatureData},
        {154, OnCreatureIntensify},    {155, OnCreatureRevive},      {157, OnBarAddBestion},
        {158, OnCreatureRelease},      {159, OnUseCurrentCreature},  {160, OnFirstStoreCreature},
        {161, OnSecondStoreCreature},  {173, OnBarCallOut},          {174, OnBarRemoveCallOut},
        {175, OnEvolveWindow},         {176, OnCreatureRename},      {182, OnForgetSkill},
        {183, OnClearSkillSelection},  {187, OnCalcine},             {188, OnRebuild},
        {206, OnExchangeAnswer},       {209, OnGiveToMember},        {211, OnCrystalAnswer},
        {212, OnCrystalBox},           {215, OnExpBallQuestion},     {294, OnAlbum},
        {295, OnBook},                 {309, OnEndSelectMode},
    };
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}
