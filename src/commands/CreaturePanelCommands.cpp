// The creature panels the message handler opens: the creature window on a
// creature (207), the affinity reshape question and window (228), the talent
// strip placed beside a bar slot (230) or shown again (234), the creature
// book's level-up effects of an item (289), of a studied entry (290) and of
// a seminar item (291), the seminar item used on a creature type (292), the
// current creature's effect on its list cell (225), the evolve-all question
// (296) and start (297), the talent table (300), the creature notices (320,
// 324, 325, 368, 370, 378), the creature window shown (326), the creature
// market's menu (337), the book closed (380), the totem
// register shown (511) and the counsellor windows put away (640).
#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "shell/MyShellDlg.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "creatures/PetHandbook.h"
#include "gui/KvImage.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgItemMall.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kCmdAffinityReshape = 228;
constexpr DWORD kTextAffinityReshape = 127022;

void OnCreatureWindowFor(CMyShellDlg&, DWORD idItem) { GetDlgMain().ShowBestionMainMode2(idItem); }

// 228: 1 asks, in a larger text, whether to reshape; its OK opens the window.
void OnAffinityReshape(CMyShellDlg&, DWORD dwData) {
    if (dwData != 1) return GetDlgMain().OpenAffinityReshape();
    char szText[512] = "";
    SafeStrCopy(szText, sizeof szText, GameText(kTextAffinityReshape));
    CMyData data;
    data["STextFontSizeCFM"].SetInt(17);
    data["STextWidthCFM"].SetInt(20);
    FillConfirmBox(data, kCmdAffinityReshape, szText, 0, 0, 0, 0);
}

void OnPlaceTalentStrip(CMyShellDlg&, DWORD dwHandle) {
    CDlgMain::TalentCooldownPlace place{};
    if (!CDlgMain::TakeTalentCooldownPlace(dwHandle, &place)) return;
    GetDlgMain().PlaceTalentCooldown(new CDlgMain::TalentCooldownPlace(place));
}

// 234: the strip shows again for its own creature, or for any with 0.
void OnShowTalentStrip(CMyShellDlg&, DWORD idCreature) {
    CDlgTalentCooldown& strip = GetDlgTalentCooldown();
    if (idCreature == 0 || idCreature == strip.GetBestion()) strip.ShowWindow(SW_SHOW);
}

constexpr int kModeSeminarUse = 21;
constexpr DWORD kCmdBookEntryStudy = 290;
constexpr DWORD kTextBookItemMissing = 127580;

// An item of a kind in the hero's packages (null for none).
CItem* FindHeldItemOfKind(const char* pszKind) { return g_objHero.FindItem(g_objHero.FindItemOfKind(pszKind), true); }

// 289: the shown book plays the level-up effect of the item's entry.
void OnBookItemLevelUp(CMyShellDlg&, DWORD idItem) {
    const CItem* pItem = g_objHero.FindItem(idItem, false);
    if (!pItem) return cmdreply::SystemLine(kTextBookItemMissing);
    CDlgBestionBook& book = GetDlgBestionBook();
    if (book.IsWindowVisible()) book.PlayUpgradeEffect(static_cast<int>((pItem->GetTypeID() % 100 + 1071000) * 10), 1);
}

// 292: the seminar item held over a creature type asks to study it; the OK
// comes back as 290 with the type.
void OnSeminarOnType(CMyShellDlg& dlg, DWORD idType) {
    if (dlg.GetOperateMode() != kModeSeminarUse) return;
    const CItem* pSeminar = FindHeldItemOfKind("PlantBstSminar");
    if (!pSeminar) return;
    dlg.SetOperateMode(0);
    const char* pszType = GetItemTypeData()->GetTypeName(idType);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 142304, {pSeminar->GetName(), pszType ? pszType : ""});
    ShowConfirmBox(kCmdBookEntryStudy, szText, static_cast<int>(idType));
}

// 290: a studied entry (its kind) plays its effect once the hero holds a
// seminar item and the entry's level reached 70.
void OnBookEntryLevelUp(CMyShellDlg&, DWORD dwKind) {
    if (!FindHeldItemOfKind("PlantBstSminar")) return;
    const CPetHandbook::CSkillRecord* pEntry = GetPetHandbook()->FindSkill(dwKind);
    CDlgBestionBook& book = GetDlgBestionBook();
    if (pEntry && pEntry->dwValue >= 70 && book.IsWindowVisible()) return book.PlayUpgradeEffect(static_cast<int>(dwKind), 0);
    if (!pEntry || pEntry->dwValue < 70) cmdreply::SystemLine(142306);
}

// 291: a seminar item plays the effect of the creature it studied.
void OnBookSeminarLevelUp(CMyShellDlg&, DWORD idItem) {
    const CItem* pItem = g_objHero.FindItem(idItem, false);
    if (!pItem) return cmdreply::SystemLine(kTextBookItemMissing);
    CDlgBestionBook& book = GetDlgBestionBook();
    if (book.IsWindowVisible()) book.PlayUpgradeEffect(static_cast<int>((pItem->m_nStoredExp + 1070500) * 10), 1);
}

// 225: the current creature of a package kind shows its type's effect on its
// list cell (cell index mod 4).
void OnCreatureCellEffect(CMyShellDlg&, DWORD dwKind) {
    CDlgBestionMain& pets = GetDlgBestionMain();
    const int nIndex = pets.m_nSelIndex;
    const CItem* pItem = nIndex >= 0 ? g_objHero.GetItem(nIndex, static_cast<int>(dwKind)) : nullptr;
    if (!pItem) return;
    IRoleData* pData = RoleDataQuery();
    const platform::data::CTextListInfo* pRecord = pData ? pData->QueryInfo57(pItem->GetTypeID(), 0) : nullptr;
    if (!pRecord || pRecord->vecText.empty()) return;
    AddWindowEffect(&pets.ListCell(nIndex % 4), pRecord->vecText.front().c_str(), 1, true);
}

// 296: 1 asks whether every called-out creature evolves; 2 asks for the
// second evolution once two creatures may take it.
void OnEvolveAllQuestion(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) return ShowConfirmBox(297, GameText(160052), 0);
    if (dwData != 2) return;
    CDlgBestionMain& pets = GetDlgBestionMain();
    if (!pets.CollectSecondEvolveCandidates()) {
        cmdreply::SystemLine(160114);
        pets.ShowWindow(SW_SHOW);
        return;
    }
    bool bFeeding = false;
    for (DWORD idItem : pets.GetSecondEvolveCandidates()) {
        const CItem* pItem = g_objHero.FindItem(idItem, false);
        const ItemPetInfo* pInfo = pItem ? pItem->GetPetInfo() : nullptr;
        if (pInfo && pInfo->dwFeedEnd != 0) bFeeding = true;
    }
    CMyData data;
    if (bFeeding) data["targetIDCFM"].SetInt(1);
    else data["confirmTypeCFM"].SetInt(1);
    cmdreply::PostConfirmRequest(data, GameText(bFeeding ? 160054 : 160053), 100035);
}

// 297: the evolution of every candidate starts where creatures may evolve.
void OnEvolveAllStart(CMyShellDlg&, DWORD) {
    CGameMap* pMap = GetGameMap();
    if (pMap && pMap->TestRegionType(g_objHero.GetPosX(), g_objHero.GetPosY(), 128)) GetDlgBestionMain().StartEvolveAll();
}

void OnTalentTable(CMyShellDlg&, DWORD dwPage) { GetDlgMain().OpenTalentTable(static_cast<int>(dwPage)); }

void OnCreatureNoticeBox(CMyShellDlg&, DWORD dwData) { ShowMsgBox(GameText(dwData == 0 ? 160139 : 160140)); }

// 324, 325: an information box about an item, its name in red; its OK posts
// nothing.
void NoticeAboutItem(DWORD idItem, DWORD idText) {
    const CItem* pItem = g_objHero.FindItem(idItem, false);
    if (!pItem) return;
    char szName[64] = "";
    SafeStrCopy(szName, sizeof szName, pItem->GetName());
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, idText, {szName});
    CMyData data;
    cmdreply::AddHighlightedName(data, szName);
    FillConfirmBox(data, 0, szText, 0, 0, 0, 0);
}
void OnLockedCreatureNotice(CMyShellDlg&, DWORD idItem) { NoticeAboutItem(idItem, 160147); }
void OnContractCreatureNotice(CMyShellDlg&, DWORD idItem) { NoticeAboutItem(idItem, 160148); }

void OnShowCreatureWindow(CMyShellDlg&, DWORD) { cmdreply::ShowIfHidden(GetDlgBestionMain()); }

void OnCreatureMarketMenu(CMyShellDlg&, DWORD) {
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(1);
    cmdreply::HideIfShown(GetDlgItemMall());
    main.SetPanelKind(2, 143);
    GetDlgBestionMarketMenu().ShowWindow(SW_SHOW);
}

// 368, 370 and 378: a message box of the creature's state.
template <DWORD idText>
void OnCreatureStateBox(CMyShellDlg&, DWORD) {
    ShowMsgBox(GameText(idText));
}

void OnCloseBook(CMyShellDlg&, DWORD) {
    CDlgBestionBook& book = GetDlgBestionBook();
    if (book.GetSafeHwnd() && book.IsWindowVisible()) book.Close();
}

void OnShowTotemRegister(CMyShellDlg&, DWORD) { GetDlgTotemRegister().ShowWindow(SW_SHOW); }

void OnCounsellorWindowsAway(CMyShellDlg&, DWORD dwData) {
    if (static_cast<int>(dwData) != -1) return;
    cmdreply::HideIfShown(GetDlgCounsellor());
    cmdreply::HideIfShown(GetDlgCandidate());
}

}  // namespace

void RegisterCreaturePanelCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {207, OnCreatureWindowFor}, {228, OnAffinityReshape}, {230, OnPlaceTalentStrip},
        {234, OnShowTalentStrip},   {289, OnBookItemLevelUp}, {292, OnSeminarOnType},
        {225, OnCreatureCellEffect}, {290, OnBookEntryLevelUp}, {291, OnBookSeminarLevelUp},
        {296, OnEvolveAllQuestion}, {297, OnEvolveAllStart},
        {300, OnTalentTable},       {320, OnCreatureNoticeBox}, {324, OnLockedCreatureNotice},
        {325, OnContractCreatureNotice}, {326, OnShowCreatureWindow}, {337, OnCreatureMarketMenu},
        {368, OnCreatureStateBox<160244>}, {370, OnCreatureStateBox<160245>},
        {378, OnCreatureStateBox<160246>}, {380, OnCloseBook},
        {511, OnShowTotemRegister}, {640, OnCounsellorWindowsAway},
    };
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}
