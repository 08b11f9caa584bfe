// The held item used at a cell with its confirm requests, experience balls,
// the item bar's counts, the web page popup, and offering items to a trade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ScrambledFile.h"
#include "creatures/Pet.h"
#include "gui/KvGrid.h"
#include "items/Item.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/shell/ShellInputKit.h"
#include "tests/support/ScrambledData.h"
#include "tests/support/HeroPackages.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/DlgWebPopup.h"
#include "creatures/CounsellorManager.h"
#include "creatures/XiuzhenManager.h"
#include "role/GameUIImpl.h"

namespace {

// Puts an item on the cursor and lets the main window use it at a cell or drop it on the trade
// grid. The usual path is Item to create it, HoldBag or HoldCreature to fill the held record, then
// UseHeldItemAt or DropHeld. The outcome shows in the confirm requests, the message box, the item
// packets sent, the posted commands and the hero's list of offered items. Experience balls and the
// web popup are called directly. The hero is shared by all tests, so SetUp and TearDown reset the
// trade, the partner and the lock.
constexpr OBJID kPartner = 1000900;

class ShellItemActionsTest : public shellinput::ShellInputTest {
protected:
    void SetUp() override {
        ShellInputTest::SetUp();
        m_folder.Write("data/text/items.txt",
                       "10372\tuse this valuable item?\n161431\tnot in this state\n160515\ttoo high for them\n"
                       "160514\t%d stars are too many\n161428\tnot while special\n10671\tuntradable\n"
                       "10673\tcreature untradable\n110018\tcreature is out\n160241\trestricted partner\n");
        // The base SetUp loaded the libraries before this file was written, so they are loaded
        // again.
        platform::data::ReloadDataLibraries();
        m_bag.PreSetParam(10, 4, 21);
        // The window is handed a pointer to a member of this fixture, registered under the code 21
        // that the grid itself was given.
        m_dlg.SetGridOfCode(21, &m_bag);
        ClearSent();
        g_objHero.GetTrade().vecOwnItem.clear();
        g_objHero.m_nTradeCancels = 0;
        // The trade partner is known by this id alone. A role with the same id is on the map only
        // after Partner has been called.
        g_objHero.SetInteractRoleId(kPartner);
        // Requests still waiting in the message queue would count as results of the first use, so
        // both kinds are taken off.
        TakeConfirms();
        TakeMsgBox();
    }
    void TearDown() override {
        // m_bag is a member of the derived class and is destroyed before m_dlg, so the window must
        // let go of it first.
        m_dlg.SetGridOfCode(21, nullptr);
        g_objHero.GetTrade().vecOwnItem.clear();
        g_objHero.ClearPackages();
        g_objHero.ClearFriendLists();
        g_objHero.m_nAccountLock = 0;
        g_objHero.SetInteractRoleId(0);
        // Undoes the staff mark that one test puts in the name.
        g_objHero.SetName("Hero");
        ShellInputTest::TearDown();
    }
    CItem* Item(DWORD id, DWORD idType, int nPackage = 0) {
        // Package 0 is the bag. The creature tests pass package 1.
        return testkit::PutInPackage(id, idType, nPackage);
    }
    // The item's place in the bag (offered items leave it); -1 when gone.
    static int BagIndex(const CItem* pItem) {
        for (int i = 0; i < g_objHero.GetPackageAmount(0); ++i)
            if (g_objHero.GetPackageItem(i, 0) == pItem) return i;
        return -1;
    }
    // Holds a bag item as the pick-up leaves it.
    void HoldBag(CItem* pItem, int nIndex = 0) {
        // The held record names the item by id, with the bag index beside it. The index defaults
        // to 0, so a test whose item lies elsewhere can pass BagIndex.
        g_bHoldingIcon = 1;
        m_dlg.GetHeld().dwGridCode = GRID_ITEM_BAG;
        m_dlg.GetHeld().dwKey = pItem->GetID();
        m_dlg.GetHeld().dwDragState = static_cast<DWORD>(nIndex);
    }
    void HoldCreature(CItem* pItem) {
        // Creatures are held from grid 63, and the drag index is left as it was.
        g_bHoldingIcon = 1;
        m_dlg.GetHeld().dwGridCode = 63;
        m_dlg.GetHeld().dwKey = pItem->GetID();
    }
    CPlayer* Partner(int nLevel) {
        // The role is handed to the map's player set and is not deleted here. The base TearDown
        // empties that set.
        CPlayer* pRole = new CPlayer;
        pRole->SetID(kPartner);
        GetGameMap()->GetPlayerSet()->AddPlayer(pRole, 12, 12);
        pRole->SetLayer(GetGameMap()->GetInteractiveLayer());
        pRole->CRole::SetCellPos(12, 12);
        pRole->SetLevel(nLevel);
        return pRole;
    }
    // A case of its own: nothing offered yet, no message box, the partner of
    // a level and (only when asked) the hero's friend.
    void NewOffer(CPlayer& partner, int nPartnerLevel, bool bFriend) {
        g_objHero.GetTrade().vecOwnItem.clear();
        // The list is emptied first, so a friend added for an earlier case does not excuse a later
        // one.
        g_objHero.ClearFriendLists();
        if (bFriend) Friend(0);
        TakeMsgBox();
        partner.SetLevel(nPartnerLevel);
    }
    void Friend(int nState) {
        CFriendInfo* pInfo = CFriendInfo::Create(kPartner, "Partner", 0, 0);
        // The grade is set before the record goes into the hero's list.
        pInfo->partnerGrade = nState;
        g_objHero.AddFriendRecord(pInfo, 1);
    }
    size_t Offered() { return g_objHero.GetTrade().vecOwnItem.size(); }
    std::string LastMsgBox() { return TakeMsgBox(); }

    CKvGrid m_bag;
    std::vector<std::unique_ptr<CItem>> m_items;
};

TEST_F(ShellItemActionsTest, AccountLockPutsTheItemBackWithoutAConfirm) {
    CItem* pItem = Item(5001, 7000000);
    HoldBag(pItem);
    // The lock stops the use before any confirm is asked. Command 3204 is posted instead, and the
    // item and the cell (7, 8) are kept as the pending use.
    g_objHero.m_nAccountLock = 1;
    m_dlg.UseHeldItemAt(7, 8);
    EXPECT_EQ(g_bHoldingIcon, 0);
    EXPECT_TRUE(TakeConfirms().empty());
    EXPECT_EQ(CountCommands(3204), 1u);
    EXPECT_EQ(m_dlg.m_idPendingUseItem, 5001u);
    EXPECT_EQ(m_dlg.m_ptPendingUse.x, 7);
    EXPECT_TRUE(ItemsSent().empty());
}

TEST_F(ShellItemActionsTest, ConfirmsByKind) {
    const struct {
        const char* pszCase;
        DWORD idType;
        // Read as bits: 2 alone asks with 100022 and 1 alone with 100023.
        BYTE ucMonopoly;
        // A flag of 1 together with monopoly 3 asks with 100024, and so does a flag of 4 on an
        // item without monopoly.
        DWORD dwFlags;
        // For equipment a value here gives the message box and no confirm. The last equipment row
        // shows that this comes before the question for a valuable item.
        DWORD dwLock;
        DWORD dwKind;        // the confirm request (0 none)
        const char* pszBox;  // the message box instead, or ""
        bool bUsed;
    } kCases[] = {
        {"plain item", 7000000, 0, 0, 0, 0, "", true},
        {"valuable by monopoly", 7000000, 2, 0, 0, 100022, "", false},
        {"valuable with status", 7000000, 3, 1, 0, 100024, "", false},
        {"monopoly bit 1", 7000000, 1, 0, 0, 100023, "", false},
        {"equipment in state 2", 190000, 0, 0, 1, 0, "not in this state", false},
        {"valuable equipment in state 4", 190000, 2, 0, 7, 0, "not in this state", false},
        {"status flags", 7000000, 0, 4, 0, 100024, "", false},
    };
    // Raised before use, so the first item is 6001. As every case has its own id, a pending id
    // left by an earlier case cannot match.
    DWORD id = 6000;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        ClearSent();
        TakeMsgBox();
        CItem* pItem = Item(++id, c.idType);
        pItem->m_ucMonopoly = c.ucMonopoly;
        pItem->m_dwFlags = c.dwFlags;
        pItem->m_dwLock = c.dwLock;
        HoldBag(pItem);
        m_dlg.UseHeldItemAt(3, 4);
        const auto confirms = TakeConfirms();
        if (c.dwKind) {
            ASSERT_EQ(confirms.size(), 1u);
            EXPECT_EQ(confirms[0].dwKind, c.dwKind);
            EXPECT_EQ(confirms[0].nTarget, static_cast<int>(id));
            EXPECT_EQ(confirms[0].nOkCmd, 1003);
            // The wording is compared for this kind alone, since its text is the one SetUp
            // supplies.
            if (c.dwKind == 100022) {
                EXPECT_EQ(confirms[0].strText, "use this valuable item?");
            }
            EXPECT_EQ(m_dlg.m_idPendingUseItem, id);
        } else {
            EXPECT_TRUE(confirms.empty());
        }
        EXPECT_EQ(LastMsgBox(), c.pszBox);
        // A plain item is dropped on the hero's cell towards (3, 4).
        const std::vector<ItemSent> kDrop{{3, id, 9 * 65536 + 9, 0}};
        // The hero stands on (10, 10), and one step towards (3, 4) lowers both coordinates to 9.
        // The packet carries them packed in one number, 9 * 65536 + 9 = 589833.
        EXPECT_EQ(ItemsSent(), c.bUsed ? kDrop : std::vector<ItemSent>{});
        // Every path but the account lock releases the hold.
        EXPECT_EQ(g_bHoldingIcon, 0);
    }
}

TEST_F(ShellItemActionsTest, ExperienceBalls) {
    // No kind is set on this ball, so it is used at once and the packet has 0 as its target.
    Item(7001, 1000001);
    m_dlg.UseExpBall(7001);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 7001, 0, 0}}));
    // A ball for creatures waits for one to be chosen.
    CItem* pBall = Item(7002, 1000001);
    pBall->m_usKind = 16;
    // Nothing is sent yet. The window goes into mode 21 and keeps ball 7002 in mind for the choice
    // that follows.
    m_dlg.UseExpBall(7002);
    EXPECT_EQ(m_dlg.GetOperateMode(), 21);
    EXPECT_TRUE(ItemsSent().empty());
    auto pet = std::make_unique<CPet>();
    pet->SetID(2000000005u);
    pet->SetItemId(800);
    g_objHero.AddPetRole(pet.get(), 0);
    // The creature is both attached to the hero and listed as active before it is chosen.
    g_objHero.m_vecActivePet.push_back(pet->GetRoleId());
    // The creature is chosen by its item id, 800, but the packet names it by its role id.
    m_dlg.UseExpBallOnPet(800);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 7002, 0, pet->GetRoleId()}}));
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);
    // The creature is owned by this test's unique_ptr, so the hero has to drop the pointer before
    // the test ends.
    g_objHero.RemovePetRole(pet->GetRoleId());
    g_objHero.m_vecActivePet.clear();
}

TEST_F(ShellItemActionsTest, TheWebPopupsFlagsKeepItToTheIndexedAddress) {
    m_folder.Write("res/215.dlg", "DIALOG 215 0 0 344 401\nCTRL 1221 button 8 8 20 20 \"X\"\nEND\n");
    // The low byte set: the address given is not used, and index -1 has none.
    m_dlg.OpenWebPopup(-1, 0x101, "http://example.test/page");
    CDlgWebPopup& popup = GetDlgWebPopup();
    EXPECT_FALSE(popup.IsWindowVisible());
    // 0x101 has a low byte of 1 and 0x100 a low byte of 0. With the low byte clear the address
    // given is opened, even at index -1.
    m_dlg.OpenWebPopup(-1, 0x100, "http://example.test/page");
    EXPECT_TRUE(popup.IsWindowVisible());
    EXPECT_EQ(popup.GetPage(), "http://example.test/page");
    popup.ShowWindow(0);
}

TEST_F(ShellItemActionsTest, TradeOfferLimitAndLevels) {
    // 48 offered: the drop is ignored and the hold stays; 47: handled.
    CItem* pItem = Item(8001, 7000000);
    // The limit looks at the length of the list, so the same item can fill all 48 places.
    for (int i = 0; i < 48; ++i) g_objHero.GetTrade().vecOwnItem.push_back(pItem);
    HoldBag(pItem);
    m_dlg.DropHeld(GRID_TRADE);
    EXPECT_EQ(g_bHoldingIcon, 1);
    EXPECT_EQ(Offered(), 48u);
    // Down to 47, so the next drop fills the last place. The hold from the first attempt is still
    // there and need not be set again.
    g_objHero.GetTrade().vecOwnItem.pop_back();
    // No partner role is on the map yet. A plain item is offered all the same, unlike the
    // equipment at the end of this test.
    m_dlg.DropHeld(GRID_TRADE);
    EXPECT_EQ(g_bHoldingIcon, 0);
    EXPECT_EQ(Offered(), 48u);
    ASSERT_FALSE(m_dlg.m_vecItemSound.empty());
    EXPECT_EQ(m_dlg.m_vecItemSound.back().first, 6);
    g_objHero.GetTrade().vecOwnItem.clear();

    // Equipment requiring the partner's level + 30.
    const struct {
        // For a partner of 69 the bound is 69 + 30 = 99: a required level of 99 is refused and 98
        // passes. At partner level 70 the bound would be 100, yet 100 passes, so the check no
        // longer applies there. A friend is let off as well.
        int nReqLevel, nPartnerLevel;
        bool bFriend, bOffered;
    } kCases[] = {
        {99, 69, false, false}, {98, 69, false, true}, {100, 70, false, true}, {99, 69, true, true},
    };
    CPlayer* pPartner = Partner(69);
    DWORD id = 8100;
    for (const auto& c : kCases) {
        NewOffer(*pPartner, c.nPartnerLevel, c.bFriend);
        CItem* pEquip = Item(++id, 190000);
        pEquip->m_ucReqLevel = static_cast<BYTE>(c.nReqLevel);
        // Refused equipment stays in the bag, so the place of the next piece has to be looked up.
        HoldBag(pEquip, BagIndex(pEquip));
        m_dlg.DropHeld(GRID_TRADE);
        EXPECT_EQ(Offered(), c.bOffered ? 1u : 0u) << c.nReqLevel << " " << c.nPartnerLevel;
        EXPECT_EQ(LastMsgBox(), c.bOffered ? "" : "too high for them");
    }
    // Without the partner in view the trade is cancelled.
    GetGameMap()->GetPlayerSet()->DelAllPlayer(0);
    g_objHero.GetTrade().vecOwnItem.clear();
    CItem* pEquip = Item(8200, 190000);
    HoldBag(pEquip, BagIndex(pEquip));
    m_dlg.DropHeld(GRID_TRADE);
    EXPECT_EQ(Offered(), 0u);
    // The counter was set to 0 in SetUp, so the refusals for level above did not cancel the trade.
    EXPECT_EQ(g_objHero.m_nTradeCancels, 1);
}

TEST_F(ShellItemActionsTest, StaffMarkOffersEquipmentInAState) {
    Partner(50);
    CItem* pEquip = Item(8300, 190000);
    // The partner is in view and no required level is set, so the state is what stops the offer.
    pEquip->m_dwLock = 1;
    HoldBag(pEquip);
    m_dlg.DropHeld(GRID_TRADE);
    EXPECT_EQ(Offered(), 0u);
    EXPECT_EQ(LastMsgBox(), "not while special");
    // The item keeps its state. The mark in the hero's name alone turns the refusal into an offer.
    g_objHero.SetName("Hero[PM]");
    HoldBag(pEquip);
    m_dlg.DropHeld(GRID_TRADE);
    EXPECT_EQ(Offered(), 1u);
}

TEST_F(ShellItemActionsTest, CreaturesOfTwentyStars) {
    const struct {
        // Stars are stored times 1000, so 20000 is 20 stars and 19999 falls just short. From 20
        // stars on, a partner below level 70 is refused unless they are a friend.
        DWORD dwStar;
        int nPartnerLevel;
        bool bFriend, bOffered;
    } kCases[] = {
        {20000, 69, false, false}, {20000, 70, false, true}, {20000, 69, true, true}, {19999, 69, false, true},
    };
    CPlayer* pPartner = Partner(69);
    DWORD id = 9000;
    for (const auto& c : kCases) {
        NewOffer(*pPartner, c.nPartnerLevel, c.bFriend);
        CItem* pCreature = Item(++id, 10700000, 1);
        CItemBestionAttr attr;
        attr.dwF5 = c.dwStar;
        // The attributes go onto the item before it is held and dropped, because the drop judges
        // the stars.
        pCreature->SetBestionAttr(attr);
        HoldCreature(pCreature);
        m_dlg.DropHeld(GRID_TRADE);
        EXPECT_EQ(Offered(), c.bOffered ? 1u : 0u) << c.dwStar << " " << c.nPartnerLevel;
        EXPECT_EQ(LastMsgBox(), c.bOffered ? "" : "20 stars are too many");
    }
    // The limit comes from the level data file.
    m_folder.Write("ini/LevelData.dat",
                   testkit::Scramble("[Info]\nInfoAmount=1\n[ROLE]\nCanGive20StarPetTo_MinLevel=60\n", GetScrambleSeed()));
    g_objHero.GetTrade().vecOwnItem.clear();
    g_objHero.ClearFriendLists();
    // Level 65 lies between the 60 from the file and the 70 that held in the cases above, so the
    // offer of 25 stars shows that the file's value is used.
    pPartner->SetLevel(65);
    CItem* pCreature = Item(9100, 10700000, 1);
    CItemBestionAttr attr;
    attr.dwF5 = 25000;
    pCreature->SetBestionAttr(attr);
    HoldCreature(pCreature);
    m_dlg.DropHeld(GRID_TRADE);
    EXPECT_EQ(Offered(), 1u);
}

TEST_F(ShellItemActionsTest, CreatureRefusals) {
    Partner(80);
    CItem* pOut = Item(9200, 10700000, 1);
    // The creature is marked as out by its item id. The refusal comes as a chat line, not as a
    // message box.
    g_objHero.AddAttachedPet(9200);
    HoldCreature(pOut);
    m_dlg.DropHeld(GRID_TRADE);
    EXPECT_EQ(CountChat("creature is out"), 1u);
    EXPECT_EQ(Offered(), 0u);
    CItem* pUntradable = Item(9201, 10700000, 1);
    // A monopoly value of 32 makes the creature untradable, again told in the chat.
    pUntradable->m_ucMonopoly = 32;
    HoldCreature(pUntradable);
    m_dlg.DropHeld(GRID_TRADE);
    EXPECT_EQ(CountChat("creature untradable"), 1u);
    CItem* pRestricted = Item(9202, 10700000, 1);
    pRestricted->m_nRestriction = 1;
    HoldCreature(pRestricted);
    m_dlg.DropHeld(GRID_TRADE);
    // The list is not cleared between the three creatures, so 0 here covers all of them.
    EXPECT_EQ(Offered(), 0u);
    bool bBox = false;
    // Other commands may have been posted too, so the loop looks for one with both this number and
    // this data.
    for (const auto& c : Commands()) bBox = bBox || (c.dwCmd == 1197 && c.dwData == 143200);
    EXPECT_TRUE(bBox);
}

TEST_F(ShellItemActionsTest, TheOpenCultivationViewTakesOnlyItemsWithoutItsMark) {
    CItem* pItem = Item(6201, 7000000);
    g_objHero.m_bXiuzhenOpen = TRUE;
    HoldBag(pItem);
    // With the view open, an item without the mark leads to notice 62 in place of a use.
    m_dlg.UseHeldItemAt(3, 4);
    EXPECT_EQ(CountNotices(62), 1u) << "the cultivation window opens";
    EXPECT_TRUE(ItemsSent().empty());
    // A marked item is used as with the view closed.
    pItem->m_ucXiuzhenValid = 1;
    HoldBag(pItem);
    m_dlg.UseHeldItemAt(3, 4);
    // The count is still 1 from the first item, so the marked one raised no further notice.
    EXPECT_EQ(CountNotices(62), 1u);
    EXPECT_EQ(ItemsSent().size(), 1u);
    // The flag sits on the shared hero, and this fixture's TearDown does not reset it.
    g_objHero.m_bXiuzhenOpen = FALSE;
}

TEST_F(ShellItemActionsTest, ALockedItemGetsAMessageBoxAndALinkedTypeAConfirm) {
    m_folder.Write("data/text/locked.txt", "127638\tthis item is locked\n");
    platform::data::ReloadDataLibraries();
    // The interface keeps the item locked: a message box, no use, the hold ends.
    CItem* pLocked = Item(6101, 7000000);
    // This lock is kept by the interface under the item's id. It is not the m_dwLock field that
    // the equipment cases set.
    GetGameUIImpl()->SetItemLocked(6101, TRUE);
    HoldBag(pLocked);
    m_dlg.UseHeldItemAt(3, 4);
    EXPECT_EQ(LastMsgBox(), "this item is locked");
    EXPECT_TRUE(TakeConfirms().empty());
    EXPECT_TRUE(ItemsSent().empty());
    EXPECT_EQ(g_bHoldingIcon, 0);
    // Once the lock is lifted, the same item goes through the normal drop towards (3, 4), so
    // nothing else had stopped it.
    GetGameUIImpl()->SetItemLocked(6101, FALSE);
    HoldBag(pLocked);
    m_dlg.UseHeldItemAt(3, 4);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{3, 6101, 9 * 65536 + 9, 0}}));

    // Equipment of use class 0 with a linked type (value G3) asks first.
    CItem* pLinked = Item(6102, 190000);
    pLinked->m_dwData3 = 190010;
    // The second item put in the bag, hence index 1.
    HoldBag(pLinked, 1);
    m_dlg.UseHeldItemAt(3, 4);
    const auto confirms = TakeConfirms();
    ASSERT_EQ(confirms.size(), 1u);
    // The same kind of confirm as for a valuable item, although no monopoly value is set here.
    EXPECT_EQ(confirms[0].dwKind, 100022u);
    EXPECT_EQ(confirms[0].nTarget, 6102);
    EXPECT_TRUE(ItemsSent().empty());
}

TEST_F(ShellItemActionsTest, ACounselledCreatureNamesItsCounsellor) {
    Partner(80);
    CItem* pCreature = Item(9300, 10700000, 1);
    CCounsellorRecord counsellor;
    // The record is tied to the creature by its item id, which must equal the id given to Item
    // above.
    counsellor.idItem = 9300;
    counsellor.nPosCode = 57;
    counsellor.strName = "adviser";
    GetCounsellorManager()->AddCounsellor(counsellor);
    HoldCreature(pCreature);
    m_dlg.DropHeld(GRID_TRADE);
    EXPECT_EQ(Offered(), 0u);
    EXPECT_EQ(g_bHoldingIcon, 0);
    bool bRank = false;
    // The refusal posts command 645, with data 5 for position code 57.
    for (const auto& c : Commands()) bRank = bRank || (c.dwCmd == 645 && c.dwData == 5);
    EXPECT_TRUE(bRank);
    // The manager is shared, so the record is removed before the next drop and does not reach
    // other tests.
    GetCounsellorManager()->Reset();
    EXPECT_EQ(GetCounsellorManager()->FindCounsellorByItem(9300), nullptr);
    CItem* pFree = Item(9301, 10700000, 1);
    // A creature of the same type without a counsellor is offered to the same partner, so the
    // record was the reason for the refusal.
    HoldCreature(pFree);
    m_dlg.DropHeld(GRID_TRADE);
    EXPECT_EQ(Offered(), 1u);
}

}  // namespace
