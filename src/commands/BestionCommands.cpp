// The main window's creature commands: the item picked up in operate mode 21
// applied to a creature (80).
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
#include "ui/trade/DlgShopOwnership.h"
#include "views/BattlePowerManager.h"

namespace {

constexpr int kModeUseItem = 21;
constexpr DWORD kRegionCreatureGround = 128;
constexpr DWORD kCmdAffinityQuestion = 228, kCmdAccountLocked = 3204;
constexpr int kCmdLockAgain = 323, kCmdLockFirst = 322;
constexpr DWORD kConfirmFeedCrystal = 100032;
constexpr BYTE kFlagLocked = 2;
constexpr int kHighlightSplit = 12;

int RoleLevel(const char* pszSection, const char* pszKey, int nDefault) {
    int nLevel = nDefault;
    GetLevelData().GetLevel(pszSection, pszKey, &nLevel);
    return nLevel;
}

// The creature cannot be handled now (busy or dead) or has no life left.
bool CreatureUnavailable(const CItem& creature) {
    const CItemBestionAttr* pAttr = creature.GetBestionAttr();
    return (pAttr && pAttr->dwF21 != 0) || creature.m_nData1 == 0;
}

BYTE CreatureFlags(const CItem& creature) {
    const CItemBestionAttr* pAttr = creature.GetBestionAttr();
    return pAttr ? pAttr->ucF18 : 0;
}

// The held icon is let go; one lifted from the bag goes back to its cell.
void ReleaseHeld(CMyShellDlg& dlg) {
    g_bHoldingIcon = 0;
    if (dlg.GetHeld().dwGridCode != GRID_ITEM_BAG) return;
    if (CKvGrid* pBag = dlg.GetGridOfCode(GRID_ITEM_BAG)) pBag->RestoreDragCell();
}

void RefuseWithName(CMyShellDlg& dlg, DWORD idText, const CItem& creature) {
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, idText, {creature.GetName()});
    cmdreply::SystemText(szText);
    ReleaseHeld(dlg);
}

void GiveAffinityMedicine(CMyShellDlg& dlg, const CItem& medicine, CPlayer& creature, const CItem* pCreatureItem) {
    if (!g_objHero.GetPetById(creature.GetRoleId())) return cmdreply::SystemLine(127018);
    if (!pCreatureItem || CreatureUnavailable(*pCreatureItem)) return cmdreply::SystemLine(127019);
    if (pCreatureItem->m_nCreatureLevel > 1) return cmdreply::SystemLine(127020);
    if (pCreatureItem->m_ucGrade == 5) return cmdreply::SystemLine(127021);
    GetDlgBestionAffinityReshape().SetTarget(medicine.GetID(), creature.GetRoleId(), pCreatureItem->m_ucGrade);
    cmdreply::PostToSelf(kCmdAffinityQuestion, 1);
    dlg.SetOperateMode(0);
}

void FeedExpCrystal(CMyShellDlg& dlg, const CItem& crystal, CPlayer& creature, const CItem* pCreatureItem) {
    if (!pCreatureItem) return;
    const CItem& ci = *pCreatureItem;
    const bool bCreatureGround = [] {
        CGameMap* pMap = GetGameMap();
        return pMap && pMap->TestRegionType(g_objHero.GetPosX(), g_objHero.GetPosY(), kRegionCreatureGround);
    }();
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
    if (ci.m_nCreatureLevel - g_objHero.GetLevel() >= RoleLevel("PET", "HigherThanHero_MinLevel", 3))
        return RefuseWithName(dlg, 140868, ci);
    if (CreatureUnavailable(ci)) return RefuseWithName(dlg, 140865, ci);
    g_objHero.m_idPendingCrystal = crystal.GetID();
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 260056, {crystal.GetName()});
    cmdreply::ShowKindBox(szText, kConfirmFeedCrystal);
    g_objHero.m_idPendingCrystalCreature = creature.GetRoleId();
    dlg.SetOperateMode(0);
}

void ApplyCreatureLock(CMyShellDlg& dlg, const CItem& lock, const CItem* pCreatureItem) {
    if (!pCreatureItem) return dlg.SetOperateMode(0);
    const CItem& ci = *pCreatureItem;
    if (CreatureUnavailable(ci)) return RefuseWithName(dlg, 160142, ci);
    if (!g_objHero.GetPetByItemId(ci.GetID())) return RefuseWithName(dlg, 160143, ci);
    if (!g_objHero.FindPetRoleByItemId(ci.GetID(), 0)) return RefuseWithName(dlg, 160144, ci);
    char szName[256] = "";
    SafeStrCopy(szName, sizeof szName, ci.GetName());
    const bool bLocked = (CreatureFlags(ci) & kFlagLocked) != 0;
    if (bLocked && g_objHero.IsAccountLocked()) {
        PostCmd(kCmdAccountLocked, 1);
    } else {
        char szText[256] = "";
        cmdreply::Format(szText, sizeof szText, bLocked ? 160145 : 160146, {szName});
        CMyData data;
        cmdreply::AddHighlightedName(data, szName, kHighlightSplit);
        FillConfirmBox(data, bLocked ? kCmdLockAgain : kCmdLockFirst, szText, static_cast<int>(ci.GetID()));
    }
    GetDlgBestionMain().m_idLockItem = lock.GetID();
    dlg.SetOperateMode(0);
}

// 80: the item picked up in operate mode 21 given to the hero's creature
// carried by the item c.
void OnItemOnCreature(CMyShellDlg& dlg, DWORD idCreatureItem) {
    CPlayer* pCreature = g_objHero.FindPetRoleByItemId(idCreatureItem, 0);
    if (!pCreature) return dlg.SetOperateMode(0);
    if (dlg.GetOperateMode() != kModeUseItem) {
        if (GetDlgShopOwnership().IsWindowVisible()) GetBattlePowerManager()->QueryOtherPower(idCreatureItem);
        return dlg.SetOperateMode(0);
    }
    CItem* pItem = g_objHero.FindItem(dlg.m_idUseItem, false);
    if (!pItem) return;
    const CPet* pPet = dynamic_cast<const CPet*>(pCreature);
    const CItem* pCreatureItem = pPet ? g_objHero.FindItem(pPet->GetItemId(), false) : nullptr;
    if (pItem->IsMedicaAttribute()) return GiveAffinityMedicine(dlg, *pItem, *pCreature, pCreatureItem);
    if (pItem->IsExpCrystal()) return FeedExpCrystal(dlg, *pItem, *pCreature, pCreatureItem);
    if (pItem->IsMedicaEletric() || pItem->IsMedicaBstRelive()) {
        dlg.m_idCreatureUse = pCreature->GetRoleId();
        dlg.m_idCreatureUseItem = pItem->GetID();
        dlg.UseItemOnCreature(pItem, pCreature);
        return dlg.SetOperateMode(0);
    }
    if (pItem->IsBstLock()) return ApplyCreatureLock(dlg, *pItem, pCreatureItem);
    if (!pItem->IsAddBstRebornTimes() || pCreatureItem) g_objHero.UseItem(pItem->GetID(), pCreature->GetRoleId());
    dlg.SetOperateMode(0);
}

}  // namespace

void RegisterBestionCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {80, OnItemOnCreature},
    };
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}
