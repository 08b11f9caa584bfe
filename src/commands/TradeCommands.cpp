// The main window's commands of a trade with another player: the trade
// opens (the other windows make room for the trade window), the partner's
// offers and agreement arrive, the trade ends, and the window's questions;
// the main bar's button of a closed window is let up; an item is added to
// the trade by its command.
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/MyDialog.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "role/GamePlayerSet.h"
#include "social/FriendInfo.h"
#include "map/GameMap.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgTrade.h"
#include "ui/trade/DlgEcoTimeBuy.h"
#include "ui/trade/TradeDialogs.h"

namespace {

// The kind that marks panel slot 0 of the main window as taken by the trade. OnTradeOpened writes
// it, and OnTradeWindowHidden clears the slot only while it still holds this value.
constexpr int kTradeWindowKind = 22;
constexpr int kKeptWindow = 141;
constexpr DWORD kShowDelayMs = 100;
constexpr DWORD kBagDelayMs = 1000;
// The limit is tested before the item is added: with 47 items in the trade a 48th is taken, with
// 48 the next is refused.
constexpr int kMaxTradeItems = 48;
constexpr DWORD kStarsRefused = 20;
// The partner level asked for when the level data give no other; see the star test in
// OnAddTradeItem.
constexpr int kStarPetPartnerLevel = 70;

void ChatLine(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xFF0000); }

// A queued showing of the windows, `dwDelay` ms ahead.
void QueueShow(DWORD dwDelay, std::initializer_list<CKvDialog*> dialogs) {
    // One command carries the whole list, so its windows share a single delay. It is pushed last,
    // once each window has been added to it.
    WindowCmd* pCmd = CKvDialog::CreateCmd(WINDOW_CMD_SHOW, dwDelay);
    for (CKvDialog* pDlg : dialogs) CKvDialog::AddCmdWindow(pCmd, pDlg);
    CKvDialog::PushCmd(pCmd);
}

// The two window classes keep separate lists. OnTradeOpened hides both, so both have to be
// restored together.
void RestoreWindows() {
    CMyDialog::RestoreAllWindow();
    CKvDialog::RestoreAllWindow();
}

// False also while there is no map, so callers need no test of their own.
BOOL OnCastleMap() {
    CGameMap* pMap = GetGameMap();
    return pMap && pMap->IsCastleMap();
}

// The partner list and the castle buttons make room for the trade window.
void MakeRoomForTrade(CMyShellDlg& dlg) {
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    // A reference into the main window, not a local copy: the answer must outlive this call, since
    // GiveRoomBack reads it when the trade ends. Each opening overwrites it, also with false when
    // there is no partner list.
    BOOL& bChaterWasOpen = GetDlgMain().m_bChaterWasOpen;
    bChaterWasOpen = pChater && pChater->Slot16() == 0;
    if (bChaterWasOpen) pChater->OnClick();
    if (OnCastleMap() && dlg.AreWarButtonsEnabled()) dlg.ToggleWarButtons();
}

// ... and come back as they were when the trade ends.
void GiveRoomBack(CMyShellDlg& dlg) {
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    // GiveRoomBack can run twice for one trade, directly and again through command 191 with 198.
    // OnClick is therefore called only while Slot16 still differs from the 0 seen at the opening;
    // a click on the remembered flag alone could undo the first one.
    if (GetDlgMain().m_bChaterWasOpen && pChater && pChater->Slot16() != 0) pChater->OnClick();
    if (OnCastleMap() && !dlg.AreWarButtonsEnabled()) dlg.ToggleWarButtons();
}

void OnTradeOpened(CMyShellDlg& dlg, DWORD) {
    MakeRoomForTrade(dlg);
    // The window to be kept is named to both classes before either one hides its windows.
    CMyDialog::AddKeepWindow(kKeptWindow);
    CKvDialog::AddKeepWindow(kKeptWindow);
    CMyDialog::HideAllWindow();
    CKvDialog::HideAllWindow();
    CDlgMain& dlgMain = GetDlgMain();
    dlgMain.ClosePanel(0);
    dlgMain.ClosePanel(1);
    dlgMain.ClosePanel(2);
    GetDlgConfirm().ShowWindow(SW_HIDE);
    GetDlgEcoTimeBuy().ShowWindow(SW_HIDE);
    // Set after ClosePanel(0), so that the slot is emptied of its former window before the trade
    // takes it.
    dlgMain.SetPanelKind(0, kTradeWindowKind);
    GetDlgBestionMain().SetTradeMarks(TRUE);
    if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery()) pChater->OnTradeStart();
    // The trade window gets a command of its own, queued ahead of the one that shows the creature
    // window and the bag together, with the same 100 ms delay.
    QueueShow(kShowDelayMs, {&GetDlgTrade()});
    QueueShow(kShowDelayMs, {&GetDlgBestionMain(), &GetDlgItemBag()});
}

void OnTradeCompleted(CMyShellDlg& dlg, DWORD) {
    GiveRoomBack(dlg);
    dlg.PlayUISound(10010);
    // Must come before the window is hidden: OnTradeWindowHidden reads this mark to decide whether
    // the bag stays open, then clears it.
    GetDlgTrade().SetKeepBag(TRUE);
    GetDlgTrade().ShowWindow(SW_HIDE);
    // Command 191 with 198 reaches OnWindowClosed, which lets up the main bar's button 1010.
    PostCmd(191, 198);
    RestoreWindows();
    QueueShow(kBagDelayMs, {&GetDlgItemBag()});
}

// 310: an item added to the trade by id, refused in this order; the
// refusals marked refresh the items afterwards.
void OnAddTradeItem(CMyShellDlg&, DWORD idItem) {
    // The tests run from the hero's own state to the item and then to the partner, and the first
    // that fails ends the call. The item is added only after the last one, so a refusal leaves the
    // trade's items as they were.
    CHero& hero = g_objHero;
    if (!GetDlgTrade().IsWindowVisible() || hero.GetMyTradeItemAmount() >= kMaxTradeItems) return;
    CItem* pItem = hero.FindItem(idItem, false);
    if (!pItem) return;
    auto refresh = [] { cmdreply::PostToSelf(1003, 0); };
    DWORD idText = 0;
    if (!pItem->CheckAllowed(&idText)) return cmdreply::PostToSelf(1197, idText);
    if (hero.IsAccountLocked()) return cmdreply::PostToSelf(3204, 0);
    if (pItem->m_dwBound != 0) {
        ShowMsgBox(pItem->GetFlagText(5));
        return refresh();
    }
    const OBJID idPartner = hero.GetTrade().idPartner;
    const CFriendInfo* pFriend = hero.GetFriend(idPartner, 1);
    // An item in use by a pet passes only for a partner with a friend record whose grade is 0 or
    // less; without a record it is refused.
    if (hero.IsPetItemInUse(pItem) && (!pFriend || pFriend->partnerGrade > 0)) {
        GetDlgConfirm().ShowByType(446, GameText(127316), 0, 0, 0, 0);
        return refresh();
    }
    if (pItem->TestMonopoly(1) || pItem->TestMonopoly(32)) {
        ChatLine(10673);
        return refresh();
    }
    // Looked up once, because a relation with the partner lifts two refusals below: the one for
    // the attribute flag 8 and the one for stars.
    const bool bRelation = hero.IsRelationRecord(idPartner) != FALSE;
    const CItemBestionAttr* pAttr = pItem->GetBestionAttr();
    if (pAttr && (pAttr->ucF18 & 8) && !bRelation) return ShowMsgBox(GameText(160241));
    if (hero.FindPetId(pItem->GetID())) {
        ChatLine(110018);
        return refresh();
    }
    if (pItem->GetRestrictionValue() > 0) return cmdreply::PostToSelf(1197, 143200);
    // Integer division drops the last digit of the position code: 37 is posted as 3.
    if (const CCounsellorRecord* pCounsellor = GetCounsellorManager()->FindCounsellorByItem(pItem->GetID()))
        return cmdreply::PostToSelf(645, static_cast<DWORD>(pCounsellor->nPosCode / 10));
    CGameMap* pMap = GetGameMap();
    CPlayer* pPartner = pMap && idPartner ? pMap->GetPlayerSet()->GetPlayer(idPartner, FALSE) : nullptr;
    // Without a map, a partner id or the partner's player object the level cannot be tested, so
    // the trade is cancelled instead of the item being let through. The open mark is dropped only
    // if the cancelling left the status at 0.
    if (!pPartner) {
        hero.CancelTrade();
        if (hero.GetTradeStatus() == 0) hero.SetTradeOpen(FALSE);
        return;
    }
    // Holds the fallback before the lookup, which writes its result into the same variable.
    int nLevelLimit = kStarPetPartnerLevel;
    GetLevelData().GetLevel("ROLE", "CanGive20StarPetTo_MinLevel", &nLevelLimit);
    // Whole thousands count as stars: 19999 gives 19 and passes, 20000 gives 20 and is tested
    // further. With the limit at 70, a partner of level 69 without a relation is refused and one
    // of level 70 is not. An item without attributes counts as 0 stars.
    const DWORD dwStars = pAttr ? pAttr->dwF5 / 1000 : 0;
    if (dwStars >= kStarsRefused && pPartner->GetLevel() < nLevelLimit && !bRelation) {
        char szText[128] = "";
        FormatGameText(szText, sizeof szText, GameText(160514), {static_cast<unsigned>(dwStars)});
        return ShowMsgBox(szText);
    }
    hero.AddTradeItem(pItem);
}

// 191: the main bar's button of the window that closed is let up; the trade
// window's (198) gives the room back and brings the other windows back.
void OnWindowClosed(CMyShellDlg& dlg, DWORD dwWindow) {
    // Pairs of window and button numbers. Two windows may share a button, as 117 and 123 do with
    // 1012, and a window not listed changes nothing.
    const struct {
        DWORD dwWindow;
        int nButton;
    } kButtons[] = {{117, 1012}, {123, 1012}, {192, 1005}, {193, 1007}, {195, 1009}, {196, 1024}, {197, 1026},
                    {198, 1010}, {199, 1011}, {200, 1027}, {737, 1027}, {201, 1008}, {829, 1022}};
    for (const auto& entry : kButtons) {
        if (entry.dwWindow != dwWindow) continue;
        // For 198 the room is given back before the button is let up and the windows restored
        // after it, even when the button is not found.
        if (dwWindow == 198) GiveRoomBack(dlg);
        if (CKvHoverButton* pButton = GetDlgMain().GetMainButton(entry.nButton)) pButton->SetChecked(FALSE);
        if (dwWindow == 198) RestoreWindows();
        return;
    }
}

// Unlike OnTradeCompleted this sets no keep mark, so the bag is not asked to stay when the trade
// window is hidden. The chat line appears only if the hero still has a trade status.
void OnTradeFailed(CMyShellDlg& dlg, DWORD) {
    GiveRoomBack(dlg);
    dlg.PlayUISound(10009);
    if (g_objHero.GetTradeStatus()) ChatLine(10109);
    GetDlgTrade().ShowWindow(SW_HIDE);
    PostCmd(191, 198);
    if (GetDlgItemBag().IsWindowVisible()) GetDlgItemBag().Refresh();
    RestoreWindows();
}

void OnPartnerAmount(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0)
        GetDlgTrade().ShowOtherMoney();
    else
        GetDlgTrade().ShowOtherStones();
}

void OnPartnerItems(CMyShellDlg&, DWORD) { GetDlgTrade().RefreshOtherGrid(); }
void OnOwnItems(CMyShellDlg&, DWORD) { GetDlgTrade().OnMyItemsChanged(); }

void OnPartnerAgreed(CMyShellDlg&, DWORD) {
    ChatLine(10108);
    GetDlgTrade().OnOtherAgreed();
}

// 1219: the server refused the money offer (0) or answered action 16 (1).
void OnOfferRefused(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) GetDlgTrade().OnMoneyRefused();
    GetDlgConfirm().ShowByType(61, nullptr, static_cast<int>(dwData), 0, 0, 0);
}

void OnAgreementWithdrawn(CMyShellDlg&, DWORD) {
    CHero& hero = g_objHero;
    // Items on either side choose text 143304; a trade holding none, whatever money is offered,
    // gets 143306.
    const bool bItems = hero.GetMyTradeItemAmount() > 0 || hero.GetOtherTradeItemAmount() > 0;
    GetDlgConfirm().ShowByType(312, GameText(bItems ? 143304 : 143306), 0, 0, 0, 0);
    GetDlgTrade().OnAgreeWithdrawn();
}

void OnAgreeRequested(CMyShellDlg&, DWORD dwData) {
    // A late request is dropped: the trade must still have a status and its window must be
    // showing.
    if (dwData != 0 && g_objHero.GetTradeStatus() && GetDlgTrade().IsWindowVisible()) GetDlgTrade().Agree();
}

// 35: the agree button's warning (1 to 3) and its answers (-1 leaves the trade).
void OnTradeQuestion(CMyShellDlg&, DWORD dwData) {
    const int nStep = static_cast<int>(dwData);
    if (nStep >= 1 && nStep <= 3) {
        // Steps 1 to 3 select texts 140502 to 140504, so step 2 shows 140503. The answers return
        // to this same command; -2 matches neither branch and leaves the trade as it is.
        ShowConfirmBox(35, GameText(static_cast<DWORD>(140501 + nStep)), -1, 35, -2);
    } else if (nStep == -1 && GetDlgTrade().IsWindowVisible()) {
        // A question left over from a trade that has ended leaves nothing.
        GetDlgTrade().CloseTrade();
    }
}

// 33: the trade window was hidden.
// 32: the trade request of the hero's partner is answered.
void OnTradeAsked(CMyShellDlg&, DWORD) {
    // While a trade window is showing, the request is left unanswered here.
    if (!GetDlgTrade().IsWindowVisible()) g_objHero.AcceptTrade();
}

void OnTradeWindowHidden(CMyShellDlg&, DWORD) {
    CDlgMain& dlgMain = GetDlgMain();
    // Another window may have taken slot 0 by now; its kind must not be wiped.
    if (dlgMain.GetPanelKind(0) == kTradeWindowKind) dlgMain.SetPanelKind(0, -1);
    CDlgTrade& trade = GetDlgTrade();
    CDlgItemBag& bag = GetDlgItemBag();
    if (trade.GetKeepBag()) {
        // The mark serves for one hiding only. Left set, it would keep the bag open after the next
        // trade too.
        trade.SetKeepBag(FALSE);
        if (!bag.IsWindowVisible()) bag.ShowWindow(SW_SHOW);
    } else {
        bag.ShowWindow(SW_HIDE);
    }
    GetDlgBestionMain().ShowWindow(SW_HIDE);
    GetDlgBestionMain().SetTradeMarks(FALSE);
}

void OnFriendListsChanged(CMyShellDlg&, DWORD) {
    if (GetDlgTrade().IsWindowVisible()) GetDlgTrade().RefreshRelationButtons();
}

}  // namespace

// A command is known by its stage and number together, so a new body must be set under the stage
// that delivers it.
void RegisterTradeCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_WINDOWPROC, 1005, OnTradeOpened);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1006, OnTradeCompleted);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1007, OnTradeFailed);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1008, OnPartnerAmount);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1010, OnPartnerItems);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1012, OnOwnItems);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1013, OnPartnerAgreed);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1219, OnOfferRefused);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1629, OnAgreementWithdrawn);
    table.SetBody(CMD_STAGE_DISPATCH2, 3945, OnFriendListsChanged);
    table.SetBody(CMD_STAGE_MYMESSAGE, 32, OnTradeAsked);
    table.SetBody(CMD_STAGE_MYMESSAGE, 33, OnTradeWindowHidden);
    table.SetBody(CMD_STAGE_MYMESSAGE, 35, OnTradeQuestion);
    table.SetBody(CMD_STAGE_MYMESSAGE, 191, OnWindowClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 310, OnAddTradeItem);
    table.SetBody(CMD_STAGE_MYMESSAGE, 408, OnAgreeRequested);
}
