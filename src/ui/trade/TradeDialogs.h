// The trade and shop windows the main panel holds before their own windows are
// built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include "gui/KvDialog.h"

// The buy material, dialog 724.
class CDlgBuyMaterial : public CKvDialog {
public:
    enum { IDD = 724 };
    CDlgBuyMaterial() : CKvDialog(IDD) {}
};

// The item bag ex, dialog 703 (item bags).
class CDlgItemBagEx : public CKvDialog {
public:
    enum { IDD = 703 };
    CDlgItemBagEx() : CKvDialog(IDD) {}
};

// The item amount, dialog 350 (amount and split prompts).
class CDlgItemAmount : public CKvDialog {
public:
    enum { IDD = 350 };
    CDlgItemAmount() : CKvDialog(IDD) {}
};

// The item split, dialog 1601 (amount and split prompts).
class CDlgItemSplit : public CKvDialog {
public:
    enum { IDD = 1601 };
    CDlgItemSplit() : CKvDialog(IDD) {}
};

// The date picker, dialog 784 (depot and date picker).
class CDlgDatePicker : public CKvDialog {
public:
    enum { IDD = 784 };
    CDlgDatePicker() : CKvDialog(IDD) {}
};

// The depot, dialog 161 (depot and date picker).
class CDlgDepot : public CKvDialog {
public:
    enum { IDD = 161 };
    CDlgDepot() : CKvDialog(IDD) {}
};

// The depot money, dialog 713 (storage view and transfers).
class CDlgDepotMoney : public CKvDialog {
public:
    enum { IDD = 713 };
    CDlgDepotMoney() : CKvDialog(IDD) {}
};

// The storage menu, dialog 792 (storage view and transfers).
class CDlgStorageMenu : public CKvDialog {
public:
    enum { IDD = 792 };
    CDlgStorageMenu() : CKvDialog(IDD) {}
};

// The trade money, dialog 800 (storage view and transfers).
class CDlgTradeMoney : public CKvDialog {
public:
    enum { IDD = 800 };
    CDlgTradeMoney() : CKvDialog(IDD) {}
};

// The booth target list, dialog 606 (booth target list).
class CDlgBoothTargetList : public CKvDialog {
public:
    enum { IDD = 606 };
    CDlgBoothTargetList() : CKvDialog(IDD) {}
};

// The billboard list, dialog 461 (billboards).
class CDlgBillboardList : public CKvDialog {
public:
    enum { IDD = 461 };
    CDlgBillboardList() : CKvDialog(IDD) {}
};

// The billboard publish, dialog 460 (billboards).
class CDlgBillboardPublish : public CKvDialog {
public:
    enum { IDD = 460 };
    CDlgBillboardPublish() : CKvDialog(IDD) {}
};

// The auction bid, dialog 346 (auction warehouse and bid).
class CDlgAuctionBid : public CKvDialog {
public:
    enum { IDD = 346 };
    CDlgAuctionBid() : CKvDialog(IDD) {}
};

// The auction depot, dialog 349 (auction warehouse and bid).
class CDlgAuctionDepot : public CKvDialog {
public:
    enum { IDD = 349 };
    CDlgAuctionDepot() : CKvDialog(IDD) {}
};

// The booth sales record, dialog 597 (booth sales record).
class CDlgBoothSalesRecord : public CKvDialog {
public:
    enum { IDD = 597 };
    CDlgBoothSalesRecord() : CKvDialog(IDD) {}
};

// The syn announcement, dialog 618 (syndicate announcement board).
class CDlgSynAnnouncement : public CKvDialog {
public:
    enum { IDD = 618 };
    CDlgSynAnnouncement() : CKvDialog(IDD) {}
};

// The shop ownership, dialog 233 (booth ownership and purchase panels).
class CDlgShopOwnership : public CKvDialog {
public:
    enum { IDD = 233 };
    CDlgShopOwnership() : CKvDialog(IDD) {}
};

// The shop purchase, dialog 234 (booth ownership and purchase panels).
class CDlgShopPurchase : public CKvDialog {
public:
    enum { IDD = 234 };
    CDlgShopPurchase() : CKvDialog(IDD) {}
};

// The depot pay choice, dialog 454 (stall site occupation, investment and deposits).
class CDlgDepotPayChoice : public CKvDialog {
public:
    enum { IDD = 454 };
    CDlgDepotPayChoice() : CKvDialog(IDD) {}
};

// The invest deposit, dialog 453 (stall site occupation, investment and deposits).
class CDlgInvestDeposit : public CKvDialog {
public:
    enum { IDD = 453 };
    CDlgInvestDeposit() : CKvDialog(IDD) {}
};

// The magic stone deduct, dialog 452 (stall site occupation, investment and deposits).
class CDlgMagicStoneDeduct : public CKvDialog {
public:
    enum { IDD = 452 };
    CDlgMagicStoneDeduct() : CKvDialog(IDD) {}
};

// The stall invest, dialog 455 (stall site occupation, investment and deposits).
class CDlgStallInvest : public CKvDialog {
public:
    enum { IDD = 455 };
    CDlgStallInvest() : CKvDialog(IDD) {}
};

// The stall occupy, dialog 451 (stall site occupation, investment and deposits).
class CDlgStallOccupy : public CKvDialog {
public:
    enum { IDD = 451 };
    CDlgStallOccupy() : CKvDialog(IDD) {}
};

// The sell items, dialog 152 (nPC shop window).
class CDlgSellItems : public CKvDialog {
public:
    enum { IDD = 152 };
    CDlgSellItems() : CKvDialog(IDD) {}
};

// The detained redeem, dialog 699 (detained and seized items).
class CDlgDetainedRedeem : public CKvDialog {
public:
    enum { IDD = 699 };
    CDlgDetainedRedeem() : CKvDialog(IDD) {}
};

// The seized claim, dialog 702 (detained and seized items).
class CDlgSeizedClaim : public CKvDialog {
public:
    enum { IDD = 702 };
    CDlgSeizedClaim() : CKvDialog(IDD) {}
};

// The seized redeem, dialog 701 (detained and seized items).
class CDlgSeizedRedeem : public CKvDialog {
public:
    enum { IDD = 701 };
    CDlgSeizedRedeem() : CKvDialog(IDD) {}
};

// The item mall, dialog 480 (item mall).
class CDlgItemMall : public CKvDialog {
public:
    enum { IDD = 480 };
    CDlgItemMall() : CKvDialog(IDD) {}
};

// The shop guide, dialog 726 (shop purchase confirm and shop guide).
class CDlgShopGuide : public CKvDialog {
public:
    enum { IDD = 726 };
    CDlgShopGuide() : CKvDialog(IDD) {}
};

// The vip shop, dialog 695 (vIP shop).
class CDlgVipShop : public CKvDialog {
public:
    enum { IDD = 695 };
    CDlgVipShop() : CKvDialog(IDD) {}
};

// The intro accept skip, dialog 1235 (task gift notice and introduction prompt).
class CDlgIntroAcceptSkip : public CKvDialog {
public:
    enum { IDD = 1235 };
    CDlgIntroAcceptSkip() : CKvDialog(IDD) {}
};

// The task gift notice, dialog 1234 (task gift notice and introduction prompt).
class CDlgTaskGiftNotice : public CKvDialog {
public:
    enum { IDD = 1234 };
    CDlgTaskGiftNotice() : CKvDialog(IDD) {}
};

// The vip, dialog 476 (vIP services window and VIP level window).
class CDlgVip : public CKvDialog {
public:
    enum { IDD = 476 };
    CDlgVip() : CKvDialog(IDD) {}
};

// The vip level, dialog 600 (vIP services window and VIP level window).
class CDlgVipLevel : public CKvDialog {
public:
    enum { IDD = 600 };
    CDlgVipLevel() : CKvDialog(IDD) {}
};

// The vip award, dialog 700 (vIP award wheel).
class CDlgVipAward : public CKvDialog {
public:
    enum { IDD = 700 };
    CDlgVipAward() : CKvDialog(IDD) {}
};

// The vip bar page, dialog 1413 (vIP function bar).
class CDlgVipBarPage : public CKvDialog {
public:
    enum { IDD = 1413 };
    CDlgVipBarPage() : CKvDialog(IDD) {}
};

// The eco time buy, dialog 439 (offline training time window).
class CDlgEcoTimeBuy : public CKvDialog {
public:
    enum { IDD = 439 };
    CDlgEcoTimeBuy() : CKvDialog(IDD) {}
};

// The buy upgrade offer, dialog 511 (buy or upgrade offer).
class CDlgBuyUpgradeOffer : public CKvDialog {
public:
    enum { IDD = 511 };
    CDlgBuyUpgradeOffer() : CKvDialog(IDD) {}
};

// The item confirm, dialog 284 (item confirm and tip prompts).
class CDlgItemConfirm : public CKvDialog {
public:
    enum { IDD = 284 };
    CDlgItemConfirm() : CKvDialog(IDD) {}
};

// The tip confirm close, dialog 639 (item confirm and tip prompts).
class CDlgTipConfirmClose : public CKvDialog {
public:
    enum { IDD = 639 };
    CDlgTipConfirmClose() : CKvDialog(IDD) {}
};

// The equip compose, dialog 729 (equipment upgrade window).
class CDlgEquipCompose : public CKvDialog {
public:
    enum { IDD = 729 };
    CDlgEquipCompose() : CKvDialog(IDD) {}
};

// The equip improve, dialog 730 (quality improvement and level-up windows).
class CDlgEquipImprove : public CKvDialog {
public:
    enum { IDD = 730 };
    CDlgEquipImprove() : CKvDialog(IDD) {}
};

// The equip level up, dialog 706 (quality improvement and level-up windows).
class CDlgEquipLevelUp : public CKvDialog {
public:
    enum { IDD = 706 };
    CDlgEquipLevelUp() : CKvDialog(IDD) {}
};

// The bindable equip list, dialog 1605 (equipment binding lists).
class CDlgBindableEquipList : public CKvDialog {
public:
    enum { IDD = 1605 };
    CDlgBindableEquipList() : CKvDialog(IDD) {}
};

// The equip bind list, dialog 679 (equipment binding lists).
class CDlgEquipBindList : public CKvDialog {
public:
    enum { IDD = 679 };
    CDlgEquipBindList() : CKvDialog(IDD) {}
};

// The unbinding equip list, dialog 1606 (equipment binding lists).
class CDlgUnbindingEquipList : public CKvDialog {
public:
    enum { IDD = 1606 };
    CDlgUnbindingEquipList() : CKvDialog(IDD) {}
};

// The special repair, dialog 408 (special repair window).
class CDlgSpecialRepair : public CKvDialog {
public:
    enum { IDD = 408 };
    CDlgSpecialRepair() : CKvDialog(IDD) {}
};

// The equip smelt, dialog 211 (smelting window).
class CDlgEquipSmelt : public CKvDialog {
public:
    enum { IDD = 211 };
    CDlgEquipSmelt() : CKvDialog(IDD) {}
};

// The gem inlay, dialog 375 (gem inlay and soul-stone inlay windows).
class CDlgGemInlay : public CKvDialog {
public:
    enum { IDD = 375 };
    CDlgGemInlay() : CKvDialog(IDD) {}
};

// The soul stone inlay, dialog 229 (gem inlay and soul-stone inlay windows).
class CDlgSoulStoneInlay : public CKvDialog {
public:
    enum { IDD = 229 };
    CDlgSoulStoneInlay() : CKvDialog(IDD) {}
};

// The alchemy refine, dialog 727 (alchemy refine window).
class CDlgAlchemyRefine : public CKvDialog {
public:
    enum { IDD = 727 };
    CDlgAlchemyRefine() : CKvDialog(IDD) {}
};

// The luck area notice, dialog 1305 (token card and luck-area notices).
class CDlgLuckAreaNotice : public CKvDialog {
public:
    enum { IDD = 1305 };
    CDlgLuckAreaNotice() : CKvDialog(IDD) {}
};

// The token card, dialog 1529 (token card and luck-area notices).
class CDlgTokenCard : public CKvDialog {
public:
    enum { IDD = 1529 };
    CDlgTokenCard() : CKvDialog(IDD) {}
};

// The buy request info, dialog 462 (purchase request detail).
class CDlgBuyRequestInfo : public CKvDialog {
public:
    enum { IDD = 462 };
    CDlgBuyRequestInfo() : CKvDialog(IDD) {}
};

// The bestion buy kind, dialog 474 (creature purchase-request publishing).
class CDlgBestionBuyKind : public CKvDialog {
public:
    enum { IDD = 474 };
    CDlgBestionBuyKind() : CKvDialog(IDD) {}
};

// The popup of the creature purchase-request publishing window, dialog 799.
class CDlgBlankPopup : public CKvDialog {
public:
    enum { IDD = 799 };
    CDlgBlankPopup() : CKvDialog(IDD) {}
};

// The bestion buy publish, dialog 473 (creature purchase-request publishing).
class CDlgBestionBuyPublish : public CKvDialog {
public:
    enum { IDD = 473 };
    CDlgBestionBuyPublish() : CKvDialog(IDD) {}
    CDlgBlankPopup m_dlgBlankPopup;
};

// The lost item depot, dialog 662 (lost-items warehouse).
class CDlgLostItemDepot : public CKvDialog {
public:
    enum { IDD = 662 };
    CDlgLostItemDepot() : CKvDialog(IDD) {}
};

// The buy request edit, dialog 472 (purchase request edit and cancel).
class CDlgBuyRequestEdit : public CKvDialog {
public:
    enum { IDD = 472 };
    CDlgBuyRequestEdit() : CKvDialog(IDD) {}
};

CDlgBuyMaterial& GetDlgBuyMaterial();
CDlgItemBagEx& GetDlgItemBagEx();
CDlgItemAmount& GetDlgItemAmount();
CDlgItemSplit& GetDlgItemSplit();
CDlgDatePicker& GetDlgDatePicker();
CDlgDepot& GetDlgDepot();
CDlgDepotMoney& GetDlgDepotMoney();
// Instance 1 to 2; any other number gives the first.
CDlgStorageMenu& GetDlgStorageMenu(int nInstance);
CDlgTradeMoney& GetDlgTradeMoney();
CDlgBoothTargetList& GetDlgBoothTargetList();
CDlgBillboardList& GetDlgBillboardList();
CDlgBillboardPublish& GetDlgBillboardPublish();
CDlgAuctionBid& GetDlgAuctionBid();
CDlgAuctionDepot& GetDlgAuctionDepot();
CDlgBoothSalesRecord& GetDlgBoothSalesRecord();
CDlgSynAnnouncement& GetDlgSynAnnouncement();
CDlgShopOwnership& GetDlgShopOwnership();
CDlgShopPurchase& GetDlgShopPurchase();
CDlgDepotPayChoice& GetDlgDepotPayChoice();
CDlgInvestDeposit& GetDlgInvestDeposit();
CDlgMagicStoneDeduct& GetDlgMagicStoneDeduct();
CDlgStallInvest& GetDlgStallInvest();
CDlgStallOccupy& GetDlgStallOccupy();
CDlgSellItems& GetDlgSellItems();
CDlgDetainedRedeem& GetDlgDetainedRedeem();
CDlgSeizedClaim& GetDlgSeizedClaim();
CDlgSeizedRedeem& GetDlgSeizedRedeem();
CDlgItemMall& GetDlgItemMall();
CDlgShopGuide& GetDlgShopGuide();
CDlgVipShop& GetDlgVipShop();
CDlgIntroAcceptSkip& GetDlgIntroAcceptSkip();
CDlgTaskGiftNotice& GetDlgTaskGiftNotice();
CDlgVip& GetDlgVip();
CDlgVipLevel& GetDlgVipLevel();
CDlgVipAward& GetDlgVipAward();
CDlgVipBarPage& GetDlgVipBarPage();
CDlgEcoTimeBuy& GetDlgEcoTimeBuy();
CDlgBuyUpgradeOffer& GetDlgBuyUpgradeOffer();
CDlgItemConfirm& GetDlgItemConfirm();
CDlgTipConfirmClose& GetDlgTipConfirmClose();
CDlgEquipCompose& GetDlgEquipCompose();
CDlgEquipImprove& GetDlgEquipImprove();
CDlgEquipLevelUp& GetDlgEquipLevelUp();
CDlgBindableEquipList& GetDlgBindableEquipList();
CDlgEquipBindList& GetDlgEquipBindList();
CDlgUnbindingEquipList& GetDlgUnbindingEquipList();
CDlgSpecialRepair& GetDlgSpecialRepair();
CDlgEquipSmelt& GetDlgEquipSmelt();
CDlgGemInlay& GetDlgGemInlay();
CDlgSoulStoneInlay& GetDlgSoulStoneInlay();
CDlgAlchemyRefine& GetDlgAlchemyRefine();
CDlgLuckAreaNotice& GetDlgLuckAreaNotice();
CDlgTokenCard& GetDlgTokenCard();
// Instance 1 to 2; any other number gives the first.
CDlgBuyRequestInfo& GetDlgBuyRequestInfo(int nInstance);
CDlgBestionBuyKind& GetDlgBestionBuyKind();
CDlgBestionBuyPublish& GetDlgBestionBuyPublish();
CDlgLostItemDepot& GetDlgLostItemDepot();
CDlgBuyRequestEdit& GetDlgBuyRequestEdit();
