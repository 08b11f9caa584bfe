// The item record message by action: new items for the hero and where they
// go, the fill of the record's values, the level check, the stored-amount
// warnings, invitations, and the other places items are put.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "messages/MsgItemInfo.h"
#include "role/Dummy.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "shell/ItemTip.h"
#include "shell/MyShellDlg.h"
#include "tests/src/messages/ItemTestKit.h"
#include "views/ChatLinkMgr.h"

namespace {

using itemkit::ItemTest;

// Has to match the Invitation row that SetUp writes to 27.tsv, since the tests expect items of
// this type to be read as invitations.
constexpr DWORD kInviteType = 1000007;

// The values of an item record that the tests vary. The defaults describe a new potion for the
// hero's packages: action 1, position 50. dw36, dw40 and dw44 default to their own offsets in the
// packet.
struct InfoFields {
    OBJID idOwner = 0;
    DWORD idItem = 0;
    DWORD idType = itemkit::kPotionType;
    uint16_t usAmount = 3;
    uint16_t usLimit = 9;
    uint8_t ucAction = 1;
    uint8_t ucProperty = 0;
    uint8_t ucPosition = 50;
    uint8_t ucLevel = 0;
    int32_t nValueWord = 0;
    uint32_t dwState = 0;
    uint32_t dw36 = 36, dw40 = 40, dw44 = 44;
    int32_t nSecondsLeft = 0;
    uint32_t dwProgress = 0;
    uint8_t ucStatus = 0;
    uint8_t ucAddMode = 0;
    std::vector<std::string> strings;
};

// Writes the record in the handler's order. Fixed bytes such as 48 to 52, 56, 68 and 74 hold their
// own offsets, which the tests then look for in the item's fields. The string pack starts at
// offset 75 and is absent when there are no strings, so the shortest valid packet is 75 bytes.
std::string InfoPacket(const InfoFields& f) {
    testkit::PacketWriter w(1008);
    w.U32(f.idOwner).U32(f.idItem).U32(f.idType).U16(f.usAmount).U16(f.usLimit).U8(f.ucAction).U8(f.ucProperty)
        .U8(f.ucPosition).U8(1).U8(2).U8(3).U8(4).U8(f.ucLevel).U32(static_cast<uint32_t>(f.nValueWord))
        .U32(f.dwState).U32(f.dw36).U32(f.dw40).U32(f.dw44).U8(48).U8(49).U8(50).U8(51).U8(52).Zeros(3).U32(56)
        .U32(static_cast<uint32_t>(f.nSecondsLeft)).U32(f.dwProgress).U32(68).U8(f.ucStatus).U8(f.ucAddMode).U8(74);
    if (!f.strings.empty()) w.Strings(f.strings);
    return w.Build();
}

class MsgItemInfoTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        m_folder.Write("data/clientdata/27.tsv",
                       "Name\tType\nExpcrystal\t1090001\nDistillate\t1000009\nInvitation\t1000007\n");
        // The rows have to be loaded before a message arrives, as they decide which types are
        // treated as special.
        platform::data::ReloadDataLibraries();
        ItemTypeInfo record;
        record.SetName("invitation");
        // A type without a registered record cannot be created, as UnknownTypeIsLogged shows, so
        // the invitation type is added by hand.
        GetItemTypeData()->SetItemType(kInviteType, record);
        EnterWorld();
    }
    // A record with default values except for the three that decide which item it is and where it
    // goes.
    InfoFields Item(DWORD id, uint8_t ucAction = 1, uint8_t ucPosition = 50) {
        InfoFields f;
        f.idItem = id;
        f.ucAction = ucAction;
        f.ucPosition = ucPosition;
        return f;
    }
};

// Follows one record from the packet into the item's fields, then covers a repeated id, an
// equipment position and positions that do not exist.
TEST_F(MsgItemInfoTest, NewItemsForTheHero) {
    InfoFields f = Item(10);
    f.ucProperty = 64;
    f.nSecondsLeft = 30;
    Run(InfoPacket(f));
    CItem* pItem = g_objHero.FindItem(10, 1);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->GetAmount(), 3);
    EXPECT_EQ(pItem->m_dwAmountLimit, 9u);
    EXPECT_EQ(pItem->m_ucProperty, 64);
    EXPECT_EQ(pItem->m_ucAttr[0], 1);
    EXPECT_EQ(pItem->m_dwData2, 36u);
    EXPECT_EQ(pItem->m_dwData3, 40u);
    EXPECT_EQ(pItem->m_dwData4, 44u);
    // The four bytes at offsets 48 to 51 become the four values, so the last of them is 51.
    EXPECT_EQ(pItem->m_dwValue[3], 51u);
    EXPECT_EQ(pItem->m_ucData10, 52);
    EXPECT_EQ(pItem->m_nData5, 56);
    EXPECT_EQ(pItem->m_dwData6, 68u);
    EXPECT_EQ(pItem->m_nData8, 74);
    EXPECT_EQ(pItem->m_ucPosition, 50);
    EXPECT_EQ(pItem->m_nSecondsLeft, 30);
    // The time left is stored together with a tick, from which the elapsed time can be counted.
    EXPECT_NE(pItem->m_dwLeftTick, 0u);
    EXPECT_EQ(CountCommands(1003), 1u);
    // The same id again: the old item leaves the packages and is released.
    f.usAmount = 5;
    Run(InfoPacket(f));
    CItem* pNew = g_objHero.FindItem(10, 1);
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetAmount(), 5);
    EXPECT_EQ(g_objHero.GetPackageAmount(0), 1);
    // The old item has been released, so only its address is compared here and it is not read. The
    // new item may have been given the same address, hence the second condition.
    EXPECT_FALSE(g_objHero.OwnsItem(pItem) && pItem != pNew);
    // An equipment position.
    Run(InfoPacket(Item(11, 1, 4)));
    ASSERT_NE(g_objHero.GetEquipment(4), nullptr);
    EXPECT_EQ(g_objHero.GetEquipment(4)->GetID(), 11u);
    // Positions outside 1 to 34 and 50 to 53 release the item.
    for (uint8_t ucPosition : {uint8_t{0}, uint8_t{35}, uint8_t{49}, uint8_t{54}, uint8_t{255}}) {
        Run(InfoPacket(Item(12, 1, ucPosition)));
        EXPECT_EQ(g_objHero.FindItem(12, 0), nullptr) << int{ucPosition};
    }
}

// A tip needs three things: tips switched on, the type as the first key of a record, and an item
// that was really placed. The cases leave these out one at a time.
TEST_F(MsgItemInfoTest, AHelpTipRecordOfTheTypeShowsItsTip) {
    // A record whose first key is the potion type; the sword's record has it as its second key.
    m_folder.Write("data/roledata/helptip.tsv", "KeyA\tKeyB\tText\n" + std::to_string(itemkit::kPotionType) +
                                                    "\t0\tpotion\n0\t" + std::to_string(itemkit::kSwordType) +
                                                    "\tsword\n");
    platform::data::ReloadDataLibraries();
    CHero& hero = g_objHero;
    hero.ResetHelpTips();
    // Off: no tip; on: the type's tip, once placed.
    Run(InfoPacket(Item(20)));
    EXPECT_EQ(0, hero.GetTipAmount());
    hero.m_bHelpTipsOn = TRUE;
    // State 0 is the starting point; a shown tip moves it to 1, which is how the later cases can
    // tell that nothing was shown.
    hero.SetHelpTipState(0);
    Run(InfoPacket(Item(21)));
    ASSERT_EQ(1, hero.GetTipAmount());
    EXPECT_STREQ("potion", hero.GetTipText(0, 0));
    EXPECT_EQ(hero.GetHelpTipState(), 1);
    // A record naming the type another way and an item that was not placed show nothing.
    hero.SetHelpTipState(0);
    InfoFields sword = Item(22);
    sword.idType = itemkit::kSwordType;
    Run(InfoPacket(sword));
    // Position 49 releases the item, so its type matches a record but no tip may appear.
    Run(InfoPacket(Item(23, 1, 49)));
    EXPECT_EQ(hero.GetHelpTipState(), 0);
    // The switch and the tips belong to the shared hero, so they are put back for the tests that
    // follow.
    hero.m_bHelpTipsOn = FALSE;
    hero.ResetHelpTips();
}

// The record's value word and values 36, 40 and 44 are the general values G1
// to G4 that the item tooltip reads by the item's kind.
TEST_F(MsgItemInfoTest, TheTooltipShowsTheGeneralValuesTheRecordBrings) {
    constexpr DWORD kChatEffectType = 1000011;
    m_folder.Write("data/text/general.txt",
                   "10120\tGrowth %d\n10118\tLinked %s\n140870\tCrystal %d\n142403\tUntil %d-%d-%d\n");
    // Replaces the table from SetUp, so in this test the chat effect type is known by name and the
    // invitation type is not.
    m_folder.Write("data/clientdata/27.tsv", "Name\tType\nExpcrystal\t1090001\nChatEffect\t1000011\n");
    platform::data::ReloadDataLibraries();
    ItemTypeInfo record;
    record.SetName("chat effect");
    GetItemTypeData()->SetItemType(kChatEffectType, record);
    const struct {
        DWORD idType;
        int32_t nValueWord;
        uint32_t dw36, dw40, dw44;
        std::string line;
    } kCases[] = {
        {itemkit::kSwordType, 0, 200, 0, 0, "Growth 4"},  // G2: (200 / 2) to the third root
        {itemkit::kSwordType, 0, 0, itemkit::kPotionType, 0, "Linked type1000005"},  // G3
        {itemkit::kCrystalType, 5000, 0, 0, 0, "Crystal 5000"},                    // G1
        {kChatEffectType, 0, 0, 0, 20270105, "Until 2027-1-5"},                       // G4
    };
    DWORD idItem = 30;
    for (const auto& c : kCases) {
        // A new id for each case gives a separate item, so no value of the case before can be left
        // in it.
        InfoFields f = Item(++idItem);
        f.idType = c.idType;
        f.nValueWord = c.nValueWord;
        f.dw36 = c.dw36;
        f.dw40 = c.dw40;
        f.dw44 = c.dw44;
        Run(InfoPacket(f));
        const CItem* pItem = g_objHero.FindItem(idItem, 1);
        ASSERT_NE(pItem, nullptr) << c.line;
        ItemTipLines lines;
        BuildItemTipLines(*pItem, 0, FALSE, 0, lines);
        std::vector<std::string> texts(lines.szLine, lines.szLine + lines.nAmount);
        // The tooltip holds other lines too, so the expected one is searched for and not tied to a
        // position.
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), c.line) != texts.end()) << c.line;
    }
    // The tooltip of a sword that brings both, drawn.
    if (const char* out = std::getenv("VARNEL_GROWTHTIP_PNG")) {
        // Runs only when the environment variable gives an output path. It draws one sword with
        // both values and saves the screen as a picture for viewing by eye.
        InfoFields f = Item(++idItem);
        f.idType = itemkit::kSwordType;
        f.dw36 = 200;
        f.dw40 = itemkit::kPotionType;
        Run(InfoPacket(f));
        CMyShellDlg dlg;
        dlg.ShowItemTip(g_objHero.FindItem(idItem, 1), 0, 1, 0, 300, 200);
        CMyBitmap::Flip(nullptr, nullptr, nullptr);
        EXPECT_TRUE(platform::gfx::SavePng(platform::gfx::ScreenImage(), out));
    }
}

// An unknown type leaves no item in any case. Action 1 also logs the type number, while action 2
// does not; the second type differs so that its log line cannot be confused with the first.
TEST_F(MsgItemInfoTest, UnknownTypeIsLogged) {
    InfoFields f = Item(20);
    f.idType = 4242;
    Run(InfoPacket(f));
    EXPECT_EQ(g_objHero.FindItem(20, 0), nullptr);
    EXPECT_TRUE(Logged("ERROR:  itemtype:4242"));
    // Other actions release it quietly.
    f.ucAction = 2;
    f.idType = 4343;
    Run(InfoPacket(f));
    EXPECT_FALSE(Logged("itemtype:4343"));
}

// Levels count as known when the type has an addition for them, here 1 to 3. Level 2 keeps its
// progress of 77. Level 3 is the last one, with nothing to progress towards, so its progress
// becomes 0.
TEST_F(MsgItemInfoTest, LevelCheck) {
    for (int nLevel = 1; nLevel <= 3; ++nLevel) GetItemTypeData()->SetAddition(itemkit::kSwordType, nLevel);
    struct Case {
        uint8_t ucLevel;
        int nLevel, nExp;
    };
    // The order matters: all cases use id 30, and the level 4 case refreshes the item that the
    // level 3 case left behind.
    for (const Case& c : {Case{2, 2, 77}, Case{3, 3, 0}, Case{4, 3, 0}}) {
        InfoFields f = Item(30);
        f.idType = itemkit::kSwordType;
        f.ucLevel = c.ucLevel;
        f.dwProgress = 77;
        if (c.ucLevel == 4) {
            // A refresh keeps the old level when the new one is too high.
            f.ucAction = 3;
        }
        Run(InfoPacket(f));
        CItem* pItem = g_objHero.FindItem(30, 1);
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->GetSmeltLevel(), c.nLevel) << int{c.ucLevel};
        EXPECT_EQ(pItem->GetSmeltExp(), c.nExp) << int{c.ucLevel};
    }
}

// The pairs stand on both sides of each limit: crystals warn from 1000000 on, type 2010030 from
// 100000 on. Add mode 1 silences the warning. The value itself is stored in full whether or not
// there is a warning.
TEST_F(MsgItemInfoTest, StoredAmountWarnings) {
    struct Case {
        DWORD idType;
        int nValue;
        uint8_t ucAddMode;
        bool bWarn;
    };
    const Case cases[] = {
        {itemkit::kCrystalType, 999999, 0, false}, {itemkit::kCrystalType, 1000000, 0, true},
        {2010030, 99999, 0, false}, {2010030, 100000, 0, true}, {2010030, 100000, 1, false},
    };
    ItemTypeInfo record;
    GetItemTypeData()->SetItemType(2010030, record);
    DWORD id = 40;
    for (const Case& c : cases) {
        // Removes the warning of the case before, so each case is compared with its own lines.
        g_objChatMsgManager.ClearLines(1);
        InfoFields f = Item(++id);
        f.idType = c.idType;
        f.nValueWord = c.nValue;
        f.ucAddMode = c.ucAddMode;
        Run(InfoPacket(f));
        ASSERT_NE(g_objHero.FindItem(id, 1), nullptr);
        EXPECT_EQ(g_objHero.FindItem(id, 1)->m_nStoredExp, c.nValue);
        EXPECT_EQ(ChatLines(), c.bWarn ? std::vector<std::string>{"too much"} : std::vector<std::string>{})
            << c.idType << " " << c.nValue;
    }
}

// The second string of the pack holds a number and then words. Without a leading number the item
// is still placed but is not marked as an invitation. A word keeps at most 63 bytes: 63 times "w"
// and an "x" loses the "x".
TEST_F(MsgItemInfoTest, Invitation) {
    const std::string word63(63, 'w');
    struct Case {
        std::string line;
        bool bRead;
        DWORD dwCode;
        std::string first;
    };
    const Case cases[] = {
        {"20240307 alpha beta", true, 20240307, "alpha"},
        {"5 " + word63 + "x second", true, 5, word63},
        {"not a number", false, 0, ""},
    };
    DWORD id = 50;
    for (const Case& c : cases) {
        InfoFields f = Item(++id);
        f.idType = kInviteType;
        // The invitation line has to be the second string; the first one is only there to hold its
        // place.
        f.strings = {"name", c.line};
        Run(InfoPacket(f));
        CItem* pItem = g_objHero.FindItem(id, 1);
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->m_bInvitation != 0, c.bRead) << c.line;
        EXPECT_EQ(pItem->GetInviteCode(), c.dwCode) << c.line;
        EXPECT_EQ(pItem->GetInviteText(0), c.first) << c.line;
    }
}

// The action picks the holder, and each holder has its own command by which the interface learns
// of the change. The record is otherwise the same, so a wrong holder shows up as a missing item or
// a wrong count.
TEST_F(MsgItemInfoTest, OtherPlaces) {
    // Action 4: another player's equipment, position 50 ignored.
    CDummy* pDummy = GetEquipViewDummy();
    InfoFields f = Item(60, 4, 50);
    Run(InfoPacket(f));
    EXPECT_EQ(CountCommands(1074), 0u);
    f.ucPosition = 3;
    Run(InfoPacket(f));
    EXPECT_EQ(CountCommands(1074), 1u);
    // The check for null keeps a missing item a failed comparison instead of a crash.
    EXPECT_EQ(pDummy->GetEquipment(3) ? pDummy->GetEquipment(3)->GetID() : 0u, 60u);
    f.ucPosition = 17;
    Run(InfoPacket(f));
    EXPECT_EQ(CountCommands(1074), 2u) << "a position the preview does not keep releases the item";
    // The dummy is shared, so the item put on it is taken off again before other tests use it.
    pDummy->ReleaseEquipment();
    // Action 2: the trade partner's side.
    f = Item(61, 2);
    f.ucProperty = 64;
    Run(InfoPacket(f));
    EXPECT_NE(g_objHero.FindOtherTradeItem(61), nullptr);
    EXPECT_EQ(CountCommands(1628), 1u);
    // Action 5: the auction item, re-created with a new type.
    Run(InfoPacket(Item(62, 5)));
    ASSERT_NE(g_objHero.GetAuctionItem(), nullptr);
    f = Item(62, 5);
    f.idType = itemkit::kSwordType;
    Run(InfoPacket(f));
    // The id is the same as before, but the type changed, so the item held there had to be
    // replaced and not merely refilled.
    EXPECT_EQ(g_objHero.GetAuctionItem()->GetTypeID(), itemkit::kSwordType);
    EXPECT_EQ(CountCommands(1121), 2u);
    // Action 7: the depot's containers.
    GetHeroDepot()->SetPartner(777, "partner", TRUE, FALSE);
    f = Item(63, 7, 53);
    f.idOwner = 777;
    Run(InfoPacket(f));
    // Sent twice on purpose: the list still holds one item, and the command was posted for the
    // first one alone.
    Run(InfoPacket(f));
    EXPECT_EQ(GetHeroDepot()->GetAmount(CHeroDepot::LIST_B), 1) << "an item already there ends the step";
    EXPECT_EQ(CountCommands(4213), 1u);
    f.ucPosition = 50;
    Run(InfoPacket(f));
    // The same id 63 is already in list B, yet it enters list A, so the check for an item already
    // there looks at the target list alone.
    EXPECT_NE(GetHeroDepot()->FindItemA(63), nullptr);
    EXPECT_EQ(CountCommands(4214), 1u);
    // Action 7 for the keyed-data character: creature items only.
    GetKeyedDataMgr()->SetViewedId(888);
    f = Item(64, 7);
    f.idOwner = 888;
    f.idType = itemkit::kCreatureType;
    f.strings = {"Kitty"};
    Run(InfoPacket(f));
    ASSERT_NE(g_objHero.FindViewedBstItem(64), nullptr);
    EXPECT_STREQ(g_objHero.FindViewedBstItem(64)->GetName(), "Kitty");
    // Ends the viewing, so that later records are not matched against this character.
    GetKeyedDataMgr()->SetViewedId(0);
    // Action 8: the hatching item takes only the name.
    f = Item(65, 8);
    f.idType = itemkit::kCreatureType;
    f.strings = {"Egg"};
    Run(InfoPacket(f));
    ASSERT_NE(g_objHero.GetHatchItem(), nullptr);
    EXPECT_STREQ(g_objHero.GetHatchItem()->GetName(), "Egg");
    // The record carries an amount of 3, so 0 shows that its values were not copied.
    EXPECT_EQ(g_objHero.GetHatchItem()->GetAmount(), 0);
    // Action 9: the chat link; action 10: the binding list.
    Run(InfoPacket(Item(66, 9)));
    ASSERT_NE(GetChatLinkMgr()->GetLinkObject(), nullptr);
    EXPECT_EQ(GetChatLinkMgr()->GetLinkObject()->GetID(), 66u);
    // Lets go of the linked item, which would otherwise stay with the shared manager after the
    // test.
    GetChatLinkMgr()->Reset();
    Run(InfoPacket(Item(67, 10)));
    EXPECT_NE(GetEquipBindManager()->FindHeldItem(67), nullptr);
    EXPECT_EQ(g_objHero.FindItem(67, 0), nullptr);
}

// Action 3 changes the existing item and keeps its address, unlike action 1, which replaces it.
// Pointers held elsewhere therefore stay valid over a refresh.
TEST_F(MsgItemInfoTest, RefreshAndLevelUpdate) {
    Run(InfoPacket(Item(70)));
    CItem* pItem = g_objHero.FindItem(70, 1);
    ASSERT_NE(pItem, nullptr);
    // Placing the item already posted command 1003, so the record is emptied to count what the
    // refresh posts.
    ClearCommands();
    InfoFields f = Item(70, 3);
    f.usAmount = 8;
    f.nSecondsLeft = -1;
    Run(InfoPacket(f));
    EXPECT_EQ(g_objHero.FindItem(70, 1), pItem) << "refreshed in place";
    EXPECT_EQ(pItem->GetAmount(), 8);
    EXPECT_EQ(CountCommands(3900), 1u);
    EXPECT_EQ(CountCommands(1003), 1u);
    // Nothing has changed since the last refresh, so the notice about the run-out time must not be
    // given again.
    Run(InfoPacket(f));
    EXPECT_EQ(CountCommands(3900), 1u) << "the same negative time is told once";
    // A refresh of an unknown id does nothing.
    ClearCommands();
    Run(InfoPacket(Item(71, 6)));
    EXPECT_TRUE(CommandIds().empty());
    // Level update.
    GetItemTypeData()->SetAddition(itemkit::kPotionType, 1);
    f = Item(70, 11);
    f.ucLevel = 1;
    Run(InfoPacket(f));
    EXPECT_EQ(pItem->GetSmeltLevel(), 1);
    // The level is kept in two places, the smelt level and the fifth attribute byte, and the
    // update has to change both.
    EXPECT_EQ(pItem->m_ucAttr[4], 1);
    EXPECT_EQ(CountCommands(3622), 1u);
}

// Sends the record cut off at each length from the bare 4-byte header to one byte short of whole.
// These runs have no expectations of their own; the point is that the handler gets through them
// without reading past the end.
TEST_F(MsgItemInfoTest, ShortPacketsAndBadStringPacks) {
    const std::string whole = InfoPacket(Item(80));
    for (size_t n = 4; n < whole.size(); ++n) {
        std::string packet = whole.substr(0, n);
        // The first byte is the low byte of the size. It is set to the cut length so that the size
        // check does not turn the packet away before the fields are read. The whole packet is
        // under 256 bytes, so one byte is enough.
        packet[0] = static_cast<char>(n);
        Run(packet);
    }
    // A pack whose count claims more strings than it carries.
    InfoFields f = Item(81);
    f.idType = kInviteType;
    // The pack claims 255 strings and a first one of 5 bytes, but only "ab" follows. The literal
    // is in two parts because "\x05ab" would be read as one hex number.
    std::string packet = InfoPacket(f) + std::string("\xff\x05" "ab", 4);
    packet[0] = static_cast<char>(packet.size());
    Run(packet);
    CItem* pItem = g_objHero.FindItem(81, 1);
    ASSERT_NE(pItem, nullptr);
    // The bad pack costs the item its invitation text but not its place: the fixed part of the
    // record was complete.
    EXPECT_FALSE(pItem->m_bInvitation);
}

}  // namespace
