// The main window's commands of the hero's own booth: the price prompt shown
// or hidden (628), its worth warning (412) and the priced item put on sale
// (92); the booth target list toggled (527) and refreshed (1638); and the
// luck-area notice (3762).
#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "items/BoothBusiness.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgBoothPrice.h"
#include "ui/trade/DlgBoothTargetList.h"
#include "ui/trade/DlgLuckAreaNotice.h"

namespace {

constexpr int kDefaultCreatureSaleLevel = 10;
constexpr DWORD kTextYoungCreature = 141613, kTextBound = 160242, kTextInUse = 127317, kTextLowPrice = 143302;
constexpr int kBoxInUse = 446, kBoxLowPrice = 312;

// 628: the price prompt on (data not 0) or off.
void OnShowBoothPrice(CMyShellDlg&, DWORD dwShow) { GetDlgBoothPrice().ShowWindow(dwShow ? SW_SHOW : SW_HIDE); }

// 412: a price far below the item's worth asks before it is kept.
void OnLowPriceWarning(CMyShellDlg&, DWORD) { cmdreply::ShowTypedBox(kBoxLowPrice, GameText(kTextLowPrice)); }

// 92: the priced item goes on sale unless it may not be sold.
void OnBoothPrice(CMyShellDlg&, DWORD dwPrice) {
    const CDlgBoothPrice& prompt = GetDlgBoothPrice();
    CHero& hero = g_objHero;
    CItem* pItem = hero.FindItem(prompt.GetItemId(), false);
    if (!pItem) return;
    int nLeast = kDefaultCreatureSaleLevel;
    GetLevelData().GetLevel("PET", "GetFromSystemCanTrade_MinLevel", &nLeast);
    if (pItem->m_ucBindState / 10 % 10 == 2 && pItem->m_usLevel < nLeast) {
        PostCmd(1197, kTextYoungCreature);
    } else if (pItem->m_dwBound != 0) {
        ShowMsgBox(GameText(kTextBound));
    } else if (hero.IsPetItemInUse(pItem)) {
        cmdreply::ShowTypedBox(kBoxInUse, GameText(kTextInUse));
    } else {
        GetBoothBusiness()->AddItem(pItem->GetID(), dwPrice, TRUE, prompt.IsMagicStonePrice());
    }
}

// 527: the booth target list on or off.
void OnToggleBoothTargets(CMyShellDlg&, DWORD) { GetDlgMain().ToggleBoothTargetList(); }

// 1638: the bridge's booth places changed.
void OnBoothTargetsChanged(CMyShellDlg&, DWORD) {
    CDlgBoothTargetList& list = GetDlgBoothTargetList();
    if (list.IsWindowVisible()) list.Refresh();
}

// 3762: the luck-area notice.
void OnLuckAreaNotice(CMyShellDlg&, DWORD) { GetDlgLuckAreaNotice().ShowWindow(SW_SHOW); }

}  // namespace

void RegisterBoothCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgBoothPrice::CMD_PRICE, OnBoothPrice);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgBoothPrice::CMD_WORTH_WARNING, OnLowPriceWarning);
    table.SetBody(CMD_STAGE_MYMESSAGE, 628, OnShowBoothPrice);
    table.SetBody(CMD_STAGE_DISPATCH2, CDlgLuckAreaNotice::CMD_SHOW, OnLuckAreaNotice);
    table.SetBody(CMD_STAGE_MYMESSAGE, 527, OnToggleBoothTargets);
    table.SetBody(CMD_STAGE_MYMESSAGE, 1638, OnBoothTargetsChanged);
}
