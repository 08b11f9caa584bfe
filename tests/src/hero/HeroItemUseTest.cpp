// The hero's item use, drop, pick-up and purchase requests: the message each
// sends, and the refusal each check answers instead.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "items/ShopList.h"
#include "map/InteractiveLayer.h"
#include "messages/MsgItem.h"
#include "social/GuideManager.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/ShopKit.h"
#include "tests/support/HeroPurse.h"

namespace {

using herokit::HeroTest;

// The roles under these ids are built alike by AddRole, so it is the id that makes one a player
// and the other a monster: in the target table 1000900 passes with bit 1 and 400100 with bit 2.
constexpr OBJID kPlayer = 1000900;
constexpr OBJID kMonster = 400100;

// The hero, the map, the guide manager and the open shop are globals that outlive a test, so SetUp
// puts them in a known state and TearDown takes back what the tests change. The record helpers
// differ: Lines and ItemsSent hand over what came since their last call, while Posted leaves the
// commands in place until ForgetCommands.
class HeroItemUseTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The texts are written before the reload, which is what brings them into the library. The
        // tests compare chat lines with these short words, and the %s of 120127 takes the item's
        // name.
        m_folder.Write("data/text/use.txt",
                       "100044\tno such item\n300324\tnot while bound\n290217\tnot while changing\n"
                       "120127\t%s waits for life\n127011\tno return now\n260128\tno return here\n"
                       "100060\tnot on that one\n100048\tnot beside that weapon\n300285\tspirit too low\n"
                       "100146\tno dropping here\n100190\tkey too low\n100192\tno room to place\n"
                       "170101\tno stones\n100191\tno placing here\n10698\tcreature bag full\n");
        platform::data::ReloadDataLibraries();
        CGameMap* pMap = GetGameMap();
        // Setting the size also frees blocked cells. The drop tests count on that when they call
        // it again after blocking the hero's surroundings.
        pMap->SetMapSize(64, 64);
        pMap->SetFlag(0, 0);
        g_objHero.SetLayer(pMap->GetInteractiveLayer());
        // The qualified call runs CRole's own version even if CHero overrides it. The cells
        // expected in the tests are counted from this (10, 10).
        g_objHero.CRole::SetCellPos(10, 10);
        g_objHero.SetLevel(60);
        // Last, so that nothing sent during the set-up is counted as a test's own request.
        ClearSent();
    }
    // The hero's lock, spirit type and exp-ball target each change what a later request does, so a
    // value left behind would alter the next test. The base fixture's own TearDown runs after
    // these.
    void TearDown() override {
        CHero& hero = g_objHero;
        hero.ClearPackages();
        hero.m_nAccountLock = 0;
        hero.SetHolySpiritType(0);
        hero.SetExpBallTarget(0);
        hero.m_dwPendingLife = 0;
        GetGuideManager()->SetMapChanging(0);
        GetGameMap()->SetMapSize(64, 64);
        GetGameMap()->ClearMapItems();
        GetGameMap()->GetPlayerSet()->DelAllPlayer(0);
        g_objShopList.Close();
        HeroTest::TearDown();
    }
    // Package 0 is the main package and 1 the one for creatures.
    CItem* Item(DWORD id, DWORD idType, int nPackage = 0) { return testkit::PutInPackage(id, idType, nPackage); }
    // Reading also empties the list, so a result holds just the lines since the last call, in
    // order. A test can therefore collect several refusals and compare them at once, and a silent
    // refusal shows as a line that is not there.
    std::vector<std::string> Lines() {
        std::vector<std::string> out = testkit::ChatLineTexts();
        g_objChatMsgManager.ClearLines(1);
        return out;
    }
    // Gives the data of the recorded commands with this number, oldest first, without removing
    // them. Two calls around a second post give {a} and then {a, b}, unless ForgetCommands ran
    // between them.
    std::vector<DWORD> Posted(DWORD dwCmd) {
        std::vector<DWORD> out;
        for (const auto& c : Commands())
            if (c.dwCmd == dwCmd) out.push_back(c.dwData);
        return out;
    }
    void ForgetCommands() { m_commands.clear(); }
    // The new role is handed to the map's player set and not deleted here; TearDown empties that
    // set. The pointer is good for changing the role until then.
    CPlayer* AddRole(OBJID id, int x, int y) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        GetGameMap()->GetPlayerSet()->AddPlayer(pRole, x, y);
        return pRole;
    }
};

// UseItem answers 0 for a refusal and non-zero once the request is out. The first three refusals
// are read together, so the order of their texts ties each to its cause: item 99 is in no package,
// then status 40, then status 31.
TEST_F(HeroItemUseTest, TheHerosStatesRefuseFirst) {
    CHero& hero = g_objHero;
    Item(10, 1000001);
    CItem* pKind = Item(11, 723000);
    EXPECT_EQ(hero.UseItem(99, 0), 0);
    SetStatusBit(40, true);
    EXPECT_EQ(hero.UseItem(10, 0), 0);
    SetStatusBit(40, false);
    SetStatusBit(31, true);
    EXPECT_EQ(hero.UseItem(10, 0), 0);
    SetStatusBit(31, false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"no such item", "not while bound", "not while changing"}));
    // Dead, only rebirth items may be used; an exp-ball kind says why not.
    SetStatusBit(65, true);
    EXPECT_EQ(hero.UseItem(10, 0), 0);
    EXPECT_TRUE(Lines().empty());
    // The name is set because the refusal text is filled with it. Item 10, which is no exp-ball
    // kind, was refused just before without a line.
    pKind->SetName("Pearl");
    EXPECT_EQ(hero.UseItem(11, 0), 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Pearl waits for life"});
    SetStatusBit(65, false);
    // Other items but potions wait while the guide waits for the map change.
    GetGuideManager()->SetMapChanging(1);
    EXPECT_EQ(hero.UseItem(10, 0), 0);
    CItem* pPotion = Item(12, 1000002);
    // The type's life becomes the hero's pending life when the request goes out: 300 here,
    // together with a restore tick that is no longer 0.
    pPotion->GetInfo().dwLife = 300;
    EXPECT_NE(hero.UseItem(12, 0), 0);
    GetGuideManager()->SetMapChanging(0);
    // The four values are the action (4 for use), the item, the data and the target. The refused
    // item 10 left nothing, so the potion stands alone.
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 12, 0, 0}}));
    EXPECT_EQ(hero.m_dwPendingLife, 300u);
    EXPECT_NE(hero.m_dwLifeRestoreTick, 0u);
    // Role flag 7 and status 74 hold the other items too.
    for (int nCase = 0; nCase < 2; ++nCase) {
        if (nCase == 0) hero.AddFlag(7);
        else SetStatusBit(74, true);
        EXPECT_EQ(hero.UseItem(10, 0), 0) << nCase;
        // Both are taken back whatever the case, so in round 1 status 74 alone holds the item.
        hero.DelFlag(7);
        SetStatusBit(74, false);
    }
    EXPECT_TRUE(ItemsSent().empty());
}

// Each scroll has its own obstacle: status 96 stops 1020020 with a text, status 28 stops 1020010
// without one, and the map flag stops 1020010 with another text. Three refusals thus leave two
// lines.
TEST_F(HeroItemUseTest, ReturnScrollsWaitForTheirPlace) {
    CHero& hero = g_objHero;
    Item(20, 1020010);
    Item(21, 1020020);
    Item(22, 1020040);
    SetStatusBit(96, true);
    EXPECT_EQ(hero.UseItem(21, 0), 0);
    SetStatusBit(96, false);
    SetStatusBit(28, true);
    EXPECT_EQ(hero.UseItem(20, 0), 0) << "silent";
    SetStatusBit(28, false);
    // The map's flags come in two values. This one is in the second, while the flags against
    // placing and dropping are in the first.
    GetGameMap()->SetFlag(0, 0x200);
    EXPECT_EQ(hero.UseItem(20, 0), 0);
    GetGameMap()->SetFlag(0, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"no return now", "no return here"}));
    EXPECT_TRUE(Posted(3608).empty());
    // Sent, the hero stands for the first and third scroll only.
    hero.m_Info.cmdProc = MakeCommand(_COMMAND_WALK);
    EXPECT_NE(hero.UseItem(22, 0), 0);
    EXPECT_EQ(hero.m_Info.cmdProc.iType, _COMMAND_WALK);
    EXPECT_NE(hero.UseItem(20, 0), 0);
    EXPECT_EQ(hero.m_Info.cmdProc.iType, _COMMAND_STAND);
    // Both scrolls that went out posted this command. The refused ones had posted none, as the
    // earlier check for an empty list shows.
    EXPECT_EQ(Posted(3608), (std::vector<DWORD>{0, 0}));
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 22, 0, 0}, {4, 20, 0, 0}}));
}

// For equipment the data of the request is the position it goes to: 1 for sort 101, 5 for sort 106
// and 15 or 6 for sort 111. Sort 106 also depends on what is held at position 4.
TEST_F(HeroItemUseTest, EquipmentGoesToItsPositionAndTimedItemsMustHaveTimeLeft) {
    CHero& hero = g_objHero;
    Item(30, 111005);                 // sort 101
    Item(31, 900001);                 // sort 106
    CItem* pRing = Item(32, 170001);  // sort 111
    EXPECT_NE(hero.UseItem(30, 0), 0);
    EXPECT_EQ(hero.UseItem(31, 0), 0) << "no weapon: silent";
    EXPECT_TRUE(Lines().empty());
    CItem* pWeapon = new CItem(39, 310001);
    hero.SetEquipment(4, pWeapon);
    // The next step is only meaningful with a weapon that is not of sort 105, so the test stops
    // here if the type gives another sort than 5.
    ASSERT_EQ(pWeapon->GetSort(), 5);
    EXPECT_NE(hero.UseItem(31, 0), 0) << "a weapon not of sort 105";
    // With position 15 taken, the ring must go to 6, which is the data expected below.
    hero.SetEquipment(15, new CItem(38, 170002));
    EXPECT_NE(hero.UseItem(32, 0), 0) << "the free one of 15 and 6";
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 30, 1, 0}, {4, 31, 5, 0}, {4, 32, 6, 0}}));
    // The spirit's form of the request, and the unlock prompt for equipment.
    hero.SetHolySpiritType(1);
    EXPECT_NE(hero.UseItem(30, 0), 0);
    // Only the action changes, from 4 to 123; item and position are those of the first request.
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{123, 30, 1, 0}}));
    hero.SetHolySpiritType(0);
    hero.m_nAccountLock = 1;
    EXPECT_EQ(hero.UseItem(30, 0), 0);
    // The locked hero sends no request. The command with data 0 goes out in its place and brings
    // up the prompt.
    EXPECT_EQ(Posted(2002), std::vector<DWORD>{0});
    hero.m_nAccountLock = 0;
    // A timed item whose time is over, or ran out, is not used.
    pRing->m_nData8 = 1;
    pRing->SetSecondsLeft(0);
    EXPECT_EQ(hero.UseItem(32, 0), 0);
    pRing->SetSecondsLeft(-5);
    EXPECT_EQ(hero.UseItem(32, 0), 0);
    EXPECT_EQ(Posted(3901), std::vector<DWORD>{32});
    EXPECT_EQ(Posted(3902), std::vector<DWORD>{32});
    pRing->SetSecondsLeft(30);
    EXPECT_NE(hero.UseItem(32, 0), 0);
    // Column 5 asks for a spirit of that level.
    pRing->GetInfo().ucReqSpiritLevel = 3;
    hero.GetHolySpirit()->SetLevel(2);
    EXPECT_EQ(hero.UseItem(32, 0), 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"spirit too low"});
    hero.GetHolySpirit()->SetLevel(3);
    EXPECT_NE(hero.UseItem(32, 0), 0);
    // One request with 30 seconds left and one with the spirit at level 3. The three refusals
    // since the last reading added nothing.
    EXPECT_EQ(ItemsSent().size(), 2u);
}

// A ball's stored experience decides its way. Below 100000 it leaves as a use request, and from
// 100000 on it opens a window instead, provided the hero's level allows it.
TEST_F(HeroItemUseTest, ExperienceBalls) {
    CHero& hero = g_objHero;
    CItem* pBall = Item(40, 1000010);
    pBall->SetKindName("Expball");
    // One short of full, so the ball is still sent, with the target handed to UseItem.
    pBall->m_nStoredExp = 99999;
    hero.SetExpBallTarget(1);
    EXPECT_NE(hero.UseItem(40, 2000000001u), 0);
    // Data 12, the target as second value and the request flag at 20.
    const std::vector<std::string> sent = SentOfType(1009);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(20);
    EXPECT_EQ(r.U16(), 1u);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 40, 12, 2000000001u}}));
    hero.SetExpBallTarget(0);
    // A full ball: below the least level (50 without the key) it is refused.
    pBall->m_nStoredExp = 100000;
    hero.SetLevel(49);
    EXPECT_EQ(hero.UseItem(40, 0), 0);
    // At level 49 the hero gets this command with the number of a text instead of a window. One
    // level more and the same amount is accepted below.
    EXPECT_EQ(Posted(1197), std::vector<DWORD>{142264});
    hero.SetLevel(50);
    ForgetCommands();
    // All three types stand in the Expball row and two of them in a second row as well, which
    // settles the window: 1000041 opens kind 0, 1000042 kind 1, and 1000043 kind 2 with its own
    // mode.
    m_folder.Write("data/clientdata/27.tsv", "Name\tType\nExpball\t1000041;1000042;1000043\n"
                                             "SpecialExpball\t1000042\nVirtualMTExpball\t1000043\n");
    platform::data::ReloadDataLibraries();
    const struct {
        DWORD idType;
        DWORD dwKind, dwMode;
    } kCases[] = {{1000041, 0, 0x10001}, {1000042, 1, 0x10001}, {1000043, 2, 0x10000}};
    DWORD id = 40;
    for (const auto& c : kCases) {
        // The ids run from 41 to 43, apart from ball 40 above, so the id posted with 1324 tells
        // which ball reached the window.
        CItem* pFull = Item(++id, c.idType);
        pFull->m_nStoredExp = 100000;
        EXPECT_NE(hero.UseItem(id, 0), 0) << c.idType;
        EXPECT_EQ(Posted(1323), std::vector<DWORD>{c.dwKind}) << c.idType;
        EXPECT_EQ(Posted(1202), std::vector<DWORD>{c.dwMode}) << c.idType;
        EXPECT_EQ(Posted(1324), std::vector<DWORD>{id}) << "the ball goes to the opened window";
        // Without this the second round would find the kinds {0, 1} where it expects {1}.
        ForgetCommands();
    }
    // A full ball sends no item message from here: the commands to the window are all it causes.
    EXPECT_TRUE(ItemsSent().empty());
    // The exp-ball kinds send data 0.
    Item(50, 810010);
    // The target 7 still travels along; what differs from the ball above is the data, 0 instead of
    // 12.
    EXPECT_NE(hero.UseItem(50, 7), 0);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 50, 0, 7}}));
}

TEST_F(HeroItemUseTest, ConsumablesCheckTheirTargetBits) {
    CHero& hero = g_objHero;
    // Both roles have to be in the map's player set, because a target with bits to check is looked
    // up there: 123456 is refused as absent, while 55555 passes since its item has no bits.
    CPlayer* pPlayer = AddRole(kPlayer, 12, 12);
    CPlayer* pMonster = AddRole(kMonster, 13, 13);
    (void)pPlayer;
    // usBits goes into the item's usTarget and idTarget to UseItem, where 0 means the hero itself.
    // The bits add up: 32 admits strangers but still needs 1 for a player or 2 for a monster, so
    // 32 alone refuses the player and 32 | 1 lets the request out.
    const struct {
        WORD usBits;
        OBJID idTarget;
        bool bSent;
    } kCases[] = {
        {0, 55555, true},          // no bits: anything
        {512, 0, false},           // never
        {16, 0, true},             // the hero itself
        {16, kPlayer, false},      // not the hero's
        {32, kPlayer | 0, false},  // a player needs bit 1
        {32 | 1, kPlayer, true},
        {32, 0, false},            // the hero is no stranger
        {1, 123456, false},        // not in the scene
        {2, kMonster, true},
        {1, kMonster, false},      // monsters need bit 2
        {64 | 2, kMonster, false}, // the monster is alive
    };
    DWORD id = 60;
    for (const auto& c : kCases) {
        CItem* pItem = Item(++id, 1000001);
        pItem->GetInfo().usTarget = c.usBits;
        const int nResult = hero.UseItem(id, c.idTarget);
        EXPECT_EQ(nResult != 0, c.bSent) << c.usBits << " on " << c.idTarget;
        // ItemsSent hands over and empties, so each row counts its own request. A refused row must
        // leave none and exactly one line.
        EXPECT_EQ(ItemsSent().size(), c.bSent ? 1u : 0u) << c.usBits << " on " << c.idTarget;
        const std::vector<std::string> kRefused{"not on that one"};
        EXPECT_EQ(Lines(), c.bSent ? std::vector<std::string>{} : kRefused) << c.usBits << " on " << c.idTarget;
    }
    // A dead monster takes a bit-64 item.
    pMonster->AddStatus(StatusMask(65));
    CItem* pItem = Item(80, 1000001);
    pItem->GetInfo().usTarget = 64 | 2;
    EXPECT_NE(hero.UseItem(80, kMonster), 0);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 80, 0, kMonster}}));
}

// The checks are met one at a time, each obstacle being removed before the next is set up: the
// key, the hero's action, the map's flag and then the cells.
TEST_F(HeroItemUseTest, PlacingAnObjectNeedsTheKeyAndThreeFreeCells) {
    CHero& hero = g_objHero;
    CItem* pTent = Item(90, 600013);
    ASSERT_EQ(pTent->GetSort(), 2);
    // The hero stands already, so that the answer about the key is not hidden by the silent
    // refusal of a moving hero.
    hero.m_Info.nAction = hero.GetRoleData(8);
    EXPECT_EQ(hero.UseItem(90, 0), 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"key too low"});
    hero.SetRoleDataKey(3, FALSE);
    // Only a standing hero places it, and only where the map allows placing.
    hero.m_Info.nAction = hero.GetRoleData(8) + 12345;
    EXPECT_EQ(hero.UseItem(90, 0), 0);
    EXPECT_TRUE(Lines().empty());
    hero.m_Info.nAction = hero.GetRoleData(95);
    GetGameMap()->SetFlag(0x10000, 0);
    EXPECT_EQ(hero.UseItem(90, 0), 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"no placing here"});
    GetGameMap()->SetFlag(0, 0);
    hero.SetDir(5);
    // Facing direction 5 the cells behind and in front are (9, 11) and (11, 9).
    GetGameMap()->SetCellBlock(9, 11, 1);
    EXPECT_EQ(hero.UseItem(90, 0), 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"no room to place"});
    GetGameMap()->SetCellBlock(9, 11, 0);
    EXPECT_NE(hero.UseItem(90, 0), 0);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 90, 9, 0}}));
}

// Each request as it leaves: the 22-byte item message with its action at 14
// and, for the use forms, the request flag at 20; or the refusal instead.
TEST_F(HeroItemUseTest, RequestsSendTheirItemMessageOrTheirRefusal) {
    CHero& hero = g_objHero;
    // Each request prepares its items and the hero itself, as the loop empties the packages
    // between rows. Its result must be non-zero exactly when nAction is not -1, and posts lists
    // only the commands 1197 and 2002.
    const struct {
        const char* pszCase;
        std::function<int(CHero&)> request;
        int nAction;   // -1: nothing is sent
        WORD usFlag;   // offset 20
        std::vector<std::string> lines;
        std::vector<std::pair<DWORD, DWORD>> posts;
    } kCases[] = {
        {"a creature item with 12 in the creature package",
         [](CHero& h) {
             // Twelve creatures fill their package, so the purchase is refused before anything is
             // sent. The next row shows a type that is still bought with 40 items in the main
             // package.
             for (DWORD i = 0; i < 12; ++i) testkit::PutInPackage(300 + i, 10710420, 1);
             return h.BuyItem(10710420);
         },
         -1, 0, {"creature bag full"}, {}},
        {"type 300073 with a full main package",
         [](CHero& h) {
             for (DWORD i = 0; i < 40; ++i) testkit::PutInPackage(400 + i, 1000001, 0);
             return h.BuyItem(300073);
         },
         ITEMACT_BUY, 0, {}, {}},
        {"sort 106 beside an empty position 4",
         [](CHero& h) {
             testkit::PutInPackage(500, 900001);
             // The loop does not reset this state, so it holds for the later rows as well and is
             // put back after the loop.
             h.m_Info.nActionState = 3;
             // Both ways to the position are tried in one row, and the sum carries both results: a
             // single success would show in it and in the messages.
             return h.EquipItem(5, 500) + h.UseItem(500, 0);
         },
         -1, 0, {}, {}},
        {"sort 106 beside a weapon not of sort 105",
         [](CHero& h) {
             testkit::PutInPackage(501, 900001);
             h.SetEquipment(4, new CItem(502, 410020));
             return h.UseItem(501, 0);
         },
         ITEMACT_USE, 1, {}, {}},
        {"a drop with every cell around the hero blocked",
         [](CHero& h) {
             testkit::PutInPackage(510, 1000001);
             // Blocks the eight neighbours and leaves out the hero's own cell. The loop frees them
             // again by setting the map size.
             for (int dx = -1; dx <= 1; ++dx)
                 for (int dy = -1; dy <= 1; ++dy)
                     if (dx || dy) GetGameMap()->SetCellBlock(10 + dx, 10 + dy, 1);
             return h.DropItem(510, 20, 10);
         },
         -1, 0, {}, {}},
        {"a full exp ball at level 49 without the key",
         [](CHero& h) {
             CItem* pBall = testkit::PutInPackage(520, 1000010);
             pBall->SetKindName("Expball");
             pBall->m_nStoredExp = 100000;
             h.SetLevel(49);
             return h.UseItem(520, 0);
         },
         -1, 0, {}, {{1197, 142264}}},
        {"an exp ball not yet full",
         [](CHero& h) {
             CItem* pBall = testkit::PutInPackage(521, 1000010);
             pBall->SetKindName("Expball");
             // Well below 100000, so the ball leaves as an ordinary use request.
             pBall->m_nStoredExp = 5000;
             return h.UseItem(521, 0);
         },
         ITEMACT_USE, 1, {}, {}},
        {"splitting 5 of 5",
         [](CHero& h) {
             // Taking the whole stack would leave 0 behind. The refusal is silent.
             testkit::PutInPackage(530, 1000001)->SetAmount(5);
             return h.SplitItem(530, 5);
         },
         -1, 0, {}, {}},
        {"equipment while the lock state is 1",
         [](CHero& h) {
             testkit::PutInPackage(540, 111005);
             h.m_nAccountLock = 1;
             return h.UseItem(540, 0);
         },
         -1, 0, {}, {{2002, 0}}},
        {"a drop while the lock state is 1",
         [](CHero& h) {
             testkit::PutInPackage(541, 1000001);
             h.m_nAccountLock = 1;
             return h.DropItem(541, 20, 10);
         },
         -1, 0, {}, {{2002, 0}}},
        {"equipment while free", [](CHero& h) {
             testkit::PutInPackage(550, 111005);
             return h.UseItem(550, 0);
         },
         ITEMACT_USE, 1, {}, {}},
    };
    for (const auto& c : kCases) {
        hero.ClearPackages();
        hero.m_nAccountLock = 0;
        hero.SetLevel(60);
        // Frees the cells that an earlier row blocked.
        GetGameMap()->SetMapSize(64, 64);
        ClearSent();
        Lines();
        ForgetCommands();
        // Set only around the request, because an exp ball is used with this target in place. The
        // other rows are not affected by it.
        hero.SetExpBallTarget(1);
        const int nResult = c.request(hero);
        hero.SetExpBallTarget(0);
        // The messages are copied before the record is emptied, so the checks below can read them
        // while the next row starts with none.
        const std::vector<std::string> sent = SentOfType(1009);
        m_received.clear();
        EXPECT_EQ(nResult != 0, c.nAction >= 0) << c.pszCase;
        // Stops the test when the count is wrong, as reading the first message of an empty list
        // would be undefined.
        ASSERT_EQ(sent.size(), c.nAction >= 0 ? 1u : 0u) << c.pszCase;
        if (c.nAction >= 0) {
            testkit::PacketReader r(sent[0]);
            EXPECT_EQ(r.Size(), 22u) << c.pszCase;
            r.Seek(14);
            EXPECT_EQ(r.U16(), c.nAction) << c.pszCase;
            r.Seek(20);
            EXPECT_EQ(r.U16(), c.usFlag) << c.pszCase;
        }
        EXPECT_EQ(Lines(), c.lines) << c.pszCase;
        std::vector<std::pair<DWORD, DWORD>> posts;
        // Other commands are left out on purpose of the comparison: a row names just the prompts
        // it is about.
        for (const auto& cmd : Commands())
            if (cmd.dwCmd == 1197 || cmd.dwCmd == 2002) posts.emplace_back(cmd.dwCmd, cmd.dwData);
        EXPECT_EQ(posts, c.posts) << c.pszCase;
    }
    hero.m_Info.nActionState = 0;
}

TEST_F(HeroItemUseTest, ADropTakesTheCellTowardsThePointElseAFreeNeighbour) {
    CHero& hero = g_objHero;
    CGameMap* pMap = GetGameMap();
    Item(100, 1000001);
    EXPECT_NE(hero.DropItem(100, 20, 10), 0);
    // The data packs the cell as x * 65536 + y. The point (20, 10) lies in the direction of
    // growing x, so the drop goes one step that way to (11, 10), which is 720906.
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{3, 100, 11 * 65536 + 10, 0}}));
    EXPECT_EQ(Posted(1313), std::vector<DWORD>{100});
    // Blocked there: the neighbours in their order, skipping a map item.
    pMap->SetCellBlock(11, 10, 1);
    // An unblocked cell with an item on it does not count as free. With (11, 10) blocked and (11,
    // 11) occupied, the choice falls on (9, 9), packed as 589833.
    pMap->AddMapItem(555, 1000001, 0, 11, 11, 0, 0);
    EXPECT_NE(hero.DropItem(100, 20, 10), 0);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{3, 100, 9 * 65536 + 9, 0}}));
    // Every cell blocked: nothing.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) pMap->SetCellBlock(10 + dx, 10 + dy, 1);
    EXPECT_EQ(hero.DropItem(100, 20, 10), 0);
    EXPECT_TRUE(ItemsSent().empty());
    // The screen point goes through the map's cell of that point.
    pMap->SetMapSize(64, 64);
    pMap->ClearMapItems();
    int nX = 0, nY = 0;
    // The screen point is computed from cell (10, 20), so the other overload has to find its way
    // back to that cell. The step then goes to (10, 11), with growing y.
    pMap->Cell2Screen(10, 20, &nX, &nY);
    EXPECT_NE(hero.DropItem(100, POINT{nX, nY}), 0);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{3, 100, 10 * 65536 + 11, 0}}));
}

TEST_F(HeroItemUseTest, DropRefusals) {
    CHero& hero = g_objHero;
    CItem* pBest = Item(110, 111005);
    // Each of the three items carries one obstacle: the compare value, the item's lock and the
    // creature's grade. The posted text numbers follow the order of the three drops.
    pBest->SetCompareValue(9);
    CItem* pLocked = Item(111, 111015);
    pLocked->m_dwLock = 1;
    ItemTypeInfo info;
    info.SetName("cub");
    GetItemTypeData()->SetItemType(10710420, info);
    CItem* pCreature = new CItem;
    ASSERT_TRUE(pCreature->Create(112, 10710420));
    // The grade below is written through this pointer, so the test ends here if the creature has
    // no such record.
    ASSERT_NE(pCreature->GetPetInfo(), nullptr);
    pCreature->GetPetInfo()->nGrade = 20000;
    testkit::PutInPackage(pCreature, 1);
    Item(113, 1000001);
    EXPECT_EQ(hero.DropItem(110, 20, 10), 0);
    EXPECT_EQ(hero.DropItem(111, 20, 10), 0);
    EXPECT_EQ(hero.DropItem(112, 20, 10), 0);
    EXPECT_EQ(Posted(1197), (std::vector<DWORD>{127638, 161431, 160516}));
    // An item whose time is over skips those checks.
    pBest->SetSecondsLeft(-1);
    EXPECT_NE(hero.DropItem(110, 20, 10), 0);
    GetGameMap()->SetFlag(0x400, 0);
    EXPECT_EQ(hero.DropItem(113, 20, 10), 0);
    GetGameMap()->SetFlag(0, 0);
    EXPECT_EQ(hero.DropItem(114, 20, 10), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"no dropping here", "no such item"}));
    hero.m_nAccountLock = 1;
    EXPECT_EQ(hero.DropItem(113, 20, 10), 0);
    EXPECT_EQ(Posted(2002), std::vector<DWORD>{0});
    // Seven drops were tried, and only the one of the expired item left a message.
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{3, 110, 11 * 65536 + 10, 0}}));
    // The type table is shared between tests, so the entry added here must not stay.
    GetItemTypeData()->Clear();
}

// A pick-up is checked by the hero's command: it holds the item's id and cell for the hero to act
// on.
TEST_F(HeroItemUseTest, APickUpSendsTheHeroToTheItem) {
    CHero& hero = g_objHero;
    EXPECT_EQ(hero.PickUpItem(0, 12, 12), 0);
    SetStatusBit(97, true);
    EXPECT_EQ(hero.PickUpItem(777, 12, 12), 0) << "the hero cannot act";
    SetStatusBit(97, false);
    CPairActionManager* pPair = GetPairActionManager();
    // A pair action in this state also refuses the pick-up, but posts a command with data 1. Both
    // values go back to 0 before the successful try.
    pPair->GetPairBlock()->nSide = 1;
    pPair->GetPairBlock()->nState = 2;
    EXPECT_EQ(hero.PickUpItem(777, 12, 12), 0);
    EXPECT_EQ(Posted(1970), std::vector<DWORD>{1});
    pPair->GetPairBlock()->nSide = 0;
    pPair->GetPairBlock()->nState = 0;
    // The refusals must not have set the command already, or the check after the successful call
    // would prove nothing.
    EXPECT_NE(hero.m_Info.cmdProc.iType, _COMMAND_PICKUP);
    EXPECT_NE(hero.PickUpItem(777, 12, 12), 0);
    const CommandInfo& cmd = hero.m_Info.cmdProc;
    EXPECT_EQ(cmd.iType, _COMMAND_PICKUP);
    EXPECT_EQ(cmd.idTarget, 777u);
    EXPECT_EQ(cmd.posTarget.x, 12);
    EXPECT_EQ(cmd.posTarget.y, 12);
}

TEST_F(HeroItemUseTest, AMemoryStoneAsksForItsTeleport) {
    // The request leaves as an action message with the stone's value 5040, so it is read through
    // ActionsSent and not ItemsSent.
    EXPECT_NE(g_objHero.UseMemoryStone(5040), 0);
    EXPECT_EQ(ActionsSent(), (std::vector<std::pair<int, DWORD>>{{9766, 5040}}));
}

TEST_F(HeroItemUseTest, BuyingAnAmountByShop) {
    CHero& hero = g_objHero;
    // Shop 44 has to be open first, since a shop id of 0 stands for the open shop.
    ASSERT_TRUE(testkit::OpenShop(m_folder, 44, 1, {}));
    // Amount at 16, then the special-shop byte and the mode.
    auto tail = [](DWORD dwAmount, DWORD dwSpecial, DWORD dwMode) { return dwAmount | dwSpecial << 16 | dwMode << 24; };
    // The shop id decides how the message is filled: 99999 leaves as shop 0 with the special byte
    // set, 30152 turns mode 1 into mode 2, and 0 becomes the open shop 44.
    EXPECT_NE(hero.BuyItemEx(1000001, 3, 99999, 1), 0);
    EXPECT_NE(hero.BuyItemEx(1000001, 4, 30152, 1), 0);
    EXPECT_NE(hero.BuyItemEx(1000001, 5, 0, 1), 0);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{1, 0, 1000001, tail(3, 1, 1)},
                                                   {1, 30152, 1000001, tail(4, 0, 2)},
                                                   {1, 44, 1000001, tail(5, 0, 1)}}));
    // The open shop: the unlock prompt for a shop of kind bit 4, the second
    // currency for mode 2.
    hero.m_nAccountLock = 1;
    g_objShopList.SetType(4);
    EXPECT_EQ(hero.BuyItemEx(1000001, 1, 0, 1), 0);
    EXPECT_NE(hero.BuyItemEx(1000001, 1, 30152, 1), 0) << "another shop sells while locked";
    EXPECT_EQ(Posted(2002), std::vector<DWORD>{0});
    hero.m_nAccountLock = 0;
    // With the lock off and an empty purse, the refusal now comes from the missing stones and
    // brings a line instead of the prompt.
    EXPECT_EQ(hero.BuyItemEx(1000001, 1, 0, 2), 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"no stones"});
    // Mode 2 pays with magic stones: gold and tokens do not stand in for them.
    testkit::SetHeroPurse(5000, 0, 500);
    EXPECT_EQ(hero.BuyItemEx(1000001, 1, 0, 2), 0);
    // The second amount is the magic stones, and a single one is enough for this purchase.
    testkit::SetHeroPurse(0, 1, 0);
    EXPECT_NE(hero.BuyItemEx(1000001, 1, 0, 2), 0);
    testkit::SetHeroPurse(0, 0, 0);
    // Cultivation open: mode 2 buys nothing anywhere and the cultivation
    // dialog opens instead (notice 62).
    hero.m_bXiuzhenOpen = TRUE;
    EXPECT_EQ(hero.BuyItemEx(1000001, 1, 99999, 2), 0);
    EXPECT_EQ(CountNotices(62), 1u);
    hero.m_bXiuzhenOpen = FALSE;
    // With the flag off, opening is refused. The count of notices runs on from before, so 1 means
    // that no further notice came.
    EXPECT_EQ(hero.OpenXiuzhen(), 0);
    EXPECT_EQ(CountNotices(62), 1u);
    EXPECT_EQ(ItemsSent().size(), 2u) << "the locked shop's other seller and the stone purchase";
}

}  // namespace
