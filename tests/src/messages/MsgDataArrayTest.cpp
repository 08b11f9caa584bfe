// The data-array message: its builders, the bounded record, the guarded
// dispatch and the received actions of the hero's records, items and
// creatures, and of players, flowers, mounts, mentors and organisations.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/CrashReport.h"
#include "creatures/Pet.h"
#include "creatures/PetHandbook.h"
#include "creatures/PetTotemManager.h"
#include "hero/MagicData.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "messages/MsgDataArray.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "social/CorpsManager.h"
#include "social/NobilityManager.h"
#include "social/SyndicateManager.h"
#include "tests/src/messages/WorldTestKit.h"
#include "views/BattlePowerManager.h"
#include "views/CorpsWarManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/HeroPackages.h"
#include "ui/relations/DlgRoseRank.h"

namespace {

constexpr OBJID kDataRoleId = 1000888;
constexpr OBJID kDataOtherId = 1000999;
// Kept apart from kDataPetItem because the talent message names the creature by its item, while
// the hero records the creature's own id.
constexpr OBJID kDataPetId = 2000000123;
constexpr DWORD kDataPetItem = 5550001;

// A data-array message with the amount byte as given and the values after it.
std::string DataArray(BYTE ucAction, BYTE ucAmount, std::initializer_list<DWORD> values) {
    // The amount and the values are independent, so a test can promise more or fewer values than
    // it sends. After the 4-byte header come the action at 4, the amount at 5, a reserved word at
    // 6 and the values from 8. Amount 255 with one value gives a 12-byte message.
    testkit::PacketWriter w(2036);
    w.U8(ucAction).U8(ucAmount).U16(0);
    for (DWORD dw : values) w.U32(dw);
    return w.Build();
}
// The same with as many values as the amount says.
std::string DataValues(BYTE ucAction, std::initializer_list<DWORD> values) {
    // The amount is one byte, so the list must stay below 256 values for the two to agree.
    return DataArray(ucAction, static_cast<BYTE>(values.size()), values);
}
// Byte values from offset 8.
std::string DataBytes(BYTE ucAction, BYTE ucAmount, const std::string& bytes) {
    // For actions that read single bytes. The amount is again free of the length, so either can be
    // the shorter one.
    return testkit::PacketWriter(2036).U8(ucAction).U8(ucAmount).U16(0).Bytes(bytes).Build();
}

// Passes the size explicitly, because the packet holds zero bytes that would end a plain C string
// early.
testkit::PacketReader DataArrayPacket(const CMsgDataArray& msg) {
    return testkit::PacketReader(std::string(msg.GetBuf(), msg.GetSize()));
}

// The size is 12 + 4 × count: 12 for none, 16 for one, 20 for two and 1,024 for 253. A count that
// would go past the packet, a negative count or missing values make Create fail.
TEST(MsgDataArrayBuild, SizesValuesAndRefusals) {
    CMsgDataArray msg;
    // A null pointer is allowed with count 0, as there is nothing to copy. With count 2 it is
    // refused, as the last check of this test shows.
    ASSERT_TRUE(msg.Create(9, 0, nullptr));
    EXPECT_EQ(msg.GetSize(), 12);
    EXPECT_EQ(msg.GetType(), 2036);

    const DWORD values[2] = {0x11223344, 7};
    ASSERT_TRUE(msg.Create(210, 2, values));
    EXPECT_EQ(msg.GetSize(), 20);
    testkit::PacketReader r = DataArrayPacket(msg);
    // Skips the size and the type, which were checked through the message's own methods.
    r.Seek(4);
    EXPECT_EQ(r.U8(), 210);
    EXPECT_EQ(r.U8(), 2);
    EXPECT_EQ(r.U16(), 0) << "the reserved word";
    EXPECT_EQ(r.U32(), 0x11223344u);
    EXPECT_EQ(r.U32(), 7u);
    EXPECT_EQ(r.U32(), 0u) << "the four bytes the size counts past the values";

    // The short form is not an empty message: it writes one value of 0 with amount 1, hence 16
    // bytes.
    ASSERT_TRUE(msg.Create(217));
    EXPECT_EQ(msg.GetSize(), 16);
    r = DataArrayPacket(msg);
    r.Seek(5);
    EXPECT_EQ(r.U8(), 1);
    r.Seek(8);
    EXPECT_EQ(r.U32(), 0u);

    // 253 values fill the 1,024-byte packet; one more would overrun it.
    std::vector<DWORD> many(300, 5);
    ASSERT_TRUE(msg.Create(1, 253, many.data()));
    EXPECT_EQ(msg.GetSize(), 1024);
    for (int nCount : {254, 255, 300, -1}) {
        // A new object for each count: a reused one would still show the size of the last
        // successful Create, and "nothing written" could not be told.
        CMsgDataArray fresh;
        EXPECT_FALSE(fresh.Create(1, nCount, many.data())) << nCount;
        EXPECT_EQ(fresh.GetSize(), 0) << nCount << ": nothing written";
    }
    CMsgDataArray fresh;
    EXPECT_FALSE(fresh.Create(1, 2, nullptr));
}

TEST(MsgDataArrayBuild, ReceiveCheckAcceptsAnyAmount) {
    CMsgDataArray msg;
    // Amount 200 with one value passes, so the receive check does not compare the amount with the
    // size. Handlers must therefore bound their own reading. A different message type is still
    // refused.
    const std::string packet = DataArray(0, 200, {1});
    EXPECT_TRUE(msg.Create(packet.data(), static_cast<unsigned short>(packet.size())));
    const std::string other = testkit::PacketWriter(2035).U32(0).Build();
    EXPECT_FALSE(msg.Create(other.data(), static_cast<unsigned short>(other.size())));
}

// Walks all 256 byte values of the table, so an action that is added, lost or switches its guard
// changes a count or a flag here.
TEST(MsgDataArrayDispatch, GuardedAndUnguardedEntries) {
    // A fault in one of these handlers is not caught at the dispatch but passes to the caller.
    // Moving an action between the two groups means changing this list too.
    const std::vector<int> unguarded = {70, 72, 74, 79, 90, 91, 92, 93, 94, 206, 240, 241, 242};
    int nEntries = 0;
    for (int nAction = 0; nAction < 256; ++nAction) {
        const CMsgDataArray::Entry* pEntry = CMsgDataArray::FindEntry(nAction);
        if (!pEntry) continue;
        ++nEntries;
        // The entry found must carry the code that was asked for, which catches a table whose rows
        // and lookup have drifted apart.
        EXPECT_EQ(pEntry->nAction, nAction);
        const bool bUnguarded = std::find(unguarded.begin(), unguarded.end(), nAction) != unguarded.end();
        EXPECT_EQ(pEntry->bGuarded, !bUnguarded) << nAction;
    }
    EXPECT_EQ(nEntries, 60);
    // The lookup takes an int, so -1 and 256 check both ends outside the byte range. The others
    // are byte values without an entry.
    for (int nAction : {3, 5, 96, 222, 251, 255, -1, 256}) EXPECT_EQ(CMsgDataArray::FindEntry(nAction), nullptr) << nAction;
    // These names end up in the fault log, so the exact spelling matters, odd as some are.
    EXPECT_STREQ(CMsgDataArray::FindEntry(0)->pszName, "_DATAARRAY_ACTION_MEDAL");
    EXPECT_STREQ(CMsgDataArray::FindEntry(203)->pszName, "_DATAATTAY_TOTEM_REG_BESTION");
    EXPECT_STREQ(CMsgDataArray::FindEntry(224)->pszName, "_DATAARRAY_CheckOutAllCard");
}

class MsgDataArrayTest : public worldkit::WorldTest {
protected:
    // The order counts: the data files come before the reload that reads them, and the map is
    // entered before a role is placed on it. Commands and chat lines are dropped at the end, so
    // each test starts with empty lists.
    void SetUp() override {
        WorldTest::SetUp();
        ResetCrashReportCounters();
        m_folder.Write("data/text/dataarray.txt",
                       "240097\t%s of %s quality\n240098\tupgrade failed\n10130\tfine\n10131\trare\n10132\tepic\n"
                       "10133\tlegend\n280074\t%s became %s at %d\n142600\tflowers for %s\n142427\t%s guards %s\n"
                       "142428\t%s guards\n127213\tfirst %s of %s by %s\n190008\tabove %s of %s by %s\n"
                       "127214\tabove %s of %s\n190009\tup %s of %s at %d by %s\n127212\tstay %s of %s at %d by %s\n"
                       "161213\tshare %d\n142419\tdefence ends\n142420\tmagic ends\n142421\t%s shares\n142422\t%s mshares\n");
        // The one mount record has key 5. MountOfTheHero relies on type 15 finding nothing.
        m_folder.Write("data/roledata/121.tsv", "Mount\tLevel\tLook\tSpeed\n5\t7\t900\t120\n");
        // The two grade rows put the wanted effect on different sides of the semicolon: kind 2
        // takes the left part and kind 3 the right. The row of key 77 is the flower title used by
        // the players' test.
        m_folder.Write("data/roledata/57.tsv", "Key\tKind\tText\n305001\t2\tgradeA;unused\n305001\t3\tunused;gradeB\n"
                                               "77\t0\tRoseTitle\n");
        m_folder.Write("data/roledata/sound.tsv", "Sound\tFile\n10347\tsound/ride.wav\n");
        // Seventy characters, longer than the bank name may be, so that the cut to 63 shows.
        m_folder.Write("data/roledataex/19.tsv", "Key\tText\n3\t" + std::string(70, 'b') + "\n");
        // Rank 4 is the only one with a name. The donation test uses rank 9 for the missing one.
        m_folder.Write("data/roledataex/03.tsv", "Rank\tName\n4\tDuke\n");
        platform::data::ReloadDataLibraries();
        // The callback captures the fixture, so it must not outlive it. TearDown takes it out
        // again before anything else.
        platform::data::SetSoundPlayer([this](const platform::data::CSoundRequest& r) { m_sounds.push_back(r.file); });
        Run(Action(worldkit::kHeroId, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 0));
        Sent();
        m_pRole = AddRole(kDataRoleId, 11, 12);
        ASSERT_NE(nullptr, m_pRole);
        m_pRole->SetName("Other");
        // One record is refilled for three types. The attribute is set just before the last, so 9
        // belongs to "Bow" alone, and the upgrade line "Blade became Bow at 9" shows that the
        // number comes from the new type.
        ItemTypeInfo type;
        type.SetName("Blade");
        GetItemTypeData()->SetItemType(4100011, type);
        type.SetName("Staff");
        GetItemTypeData()->SetItemType(4100020, type);
        type.SetName("Bow");
        type.ucAttrib = 9;
        GetItemTypeData()->SetItemType(4100032, type);
        Commands();
        m_commands.clear();
        g_objChatMsgManager.ClearLines(1);
    }
    // Removes what SetUp put into global objects and waits for pending crash reports before the
    // base fixture takes the world down.
    void TearDown() override {
        platform::data::SetSoundPlayer(nullptr);
        GetItemTypeData()->Clear();
        WaitForCrashReports();
        WorldTest::TearDown();
    }
    // Copies the texts of the current chat lines in order, so that a whole list can be compared
    // and an extra line fails the test.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const CChatLine& line : testkit::ChatLines()) out.push_back(line.strText);
        return out;
    }
    // Fetches pending commands before emptying the list, or they would turn up in the next check.
    // Game state, the log and the outgoing messages are left alone, so values set by earlier steps
    // of a test remain.
    void Clear() {
        Commands();
        m_commands.clear();
        g_objChatMsgManager.ClearLines(1);
        m_sounds.clear();
    }
    CPlayer* m_pRole = nullptr;
    std::vector<std::string> m_sounds;
};

// Sends well-formed values with a role that is in view, so that a code could act on them if it did
// anything. Commands, chat lines, outgoing messages and the whole log must stay as they were.
TEST_F(MsgDataArrayTest, UnusedCodesChangeNothingAndLogNothing) {
    const std::string before = Log();
    for (BYTE ucAction : {3, 5, 7, 96, 98, 222, 225, 234, 251, 255}) {
        Run(DataValues(ucAction, {kDataRoleId, 1, 2, 3, 4, 5}));
        EXPECT_TRUE(Commands().empty()) << int(ucAction);
        EXPECT_TRUE(Lines().empty()) << int(ucAction);
        EXPECT_TRUE(Sent().empty()) << int(ucAction);
    }
    EXPECT_EQ(Log(), before);
}

TEST_F(MsgDataArrayTest, AFaultInAGuardedHandlerIsLoggedWithTheActionsName) {
    // A copy of the table's entry: replacing its handler leaves the real table alone, while the
    // name and the guard flag stay those of the action.
    CMsgDataArray::Entry entry = *CMsgDataArray::FindEntry(_DATAARRAY_ACTION_MEDAL);
    entry.pHandler = [](const CMsgDataArray::Record&) { throw std::runtime_error("fault"); };
    CMsgDataArray::Record rec{};
    EXPECT_NO_THROW(CMsgDataArray::RunEntry(entry, rec));
    EXPECT_TRUE(Logged("{_DATAARRAY_ACTION_MEDAL} crash! ")) << Log();
    EXPECT_TRUE(Logged("CATCH(...): *** src/messages/MsgDataArray.cpp "));

    // Throws the other kind of fault. The runtime_error above is logged by the catch-all branch as
    // "CATCH(...)", while thrown EXCEPTION_POINTERS reach their own branch and are logged as
    // "CATCH". The record and context are static because the pointers are read after the handler
    // has been left.
    entry.pHandler = [](const CMsgDataArray::Record&) {
        static EXCEPTION_RECORD record{11, nullptr};
        static CONTEXT context{};
        throw EXCEPTION_POINTERS{&record, &context};
    };
    CMsgDataArray::RunEntry(entry, rec);
    EXPECT_TRUE(Logged("{_DATAARRAY_ACTION_MEDAL} crash! ***\n"));
    EXPECT_TRUE(Logged("CATCH: *** src/messages/MsgDataArray.cpp "));

    // An unguarded action leaves the fault to the pump's guard.
    CMsgDataArray::Entry bare = *CMsgDataArray::FindEntry(_DATAARRAY_HERO_COLORS);
    bare.pHandler = [](const CMsgDataArray::Record&) { throw std::runtime_error("fault"); };
    EXPECT_THROW(CMsgDataArray::RunEntry(bare, rec), std::runtime_error);
}

TEST_F(MsgDataArrayTest, CountedReadingsStopAtTheSize) {
    // Medals: amount 255 in a 20-byte message gives the 12 bytes it holds.
    const int nMedals = g_objHero.GetByteListCountB();
    // The message holds 4 + 4 + 12 = 20 bytes, so the promised 255 are cut to 12. The first two
    // bytes are both 0x60 and count once, which leaves 11 new entries, with 0x6a at offset 10 as
    // the last.
    Run(DataBytes(_DATAARRAY_ACTION_MEDAL, 255, "\x60\x60\x61\x62\x63\x64\x65\x66\x67\x68\x69\x6a"));
    ASSERT_EQ(g_objHero.GetByteListCountB(), nMedals + 11);
    EXPECT_EQ(g_objHero.GetByteListItemB(nMedals + 10), 0x6au);
    const int nTitles = g_objHero.GetByteListCountA();
    // The opposite limit: three bytes are present but the amount says two. Those are 0x70 twice,
    // so a single title is added and 0x71 is not read.
    Run(DataBytes(_DATAARRAY_ACTION_HONORTITLE, 2, "\x70\x70\x71"));
    EXPECT_EQ(g_objHero.GetByteListCountA(), nTitles + 1) << "the amount stops before the third byte";

    // The static object still holds a long message's bytes; a short one reads 0 beyond its size.
    Run(DataValues(_DATAARRAY_REBUILD_CONDITION, {1, 2, 3, 4, 5}));
    EXPECT_EQ(g_objHero.GetRebuildCondition(4), 5u);
    // Promises five values and sends two. Positions 2 to 4 held 3, 4 and 5 a moment ago and must
    // now read 0, neither the old message's values nor the hero's old record.
    Run(DataArray(_DATAARRAY_REBUILD_CONDITION, 5, {9, 8}));
    EXPECT_EQ(g_objHero.GetRebuildCondition(0), 9u);
    EXPECT_EQ(g_objHero.GetRebuildCondition(1), 8u);
    EXPECT_EQ(g_objHero.GetRebuildCondition(2), 0u);
    EXPECT_EQ(g_objHero.GetRebuildCondition(4), 0u);

    // Combined roles: the amount promises 255 values, three lie inside.
    Run(DataArray(_DATAARRAY_COMBINE_ROLE, 255, {kDataRoleId, 0, 7}));
    EXPECT_EQ(m_pRole->GetCombineMembers(), std::vector<OBJID>{7});
    EXPECT_EQ(g_objHero.GetAliasOwner(7), kDataRoleId);
}

// Runs the hero's actions one after another on the same hero. Posted commands add up until Clear,
// so a list expected after several messages covers all of them since the last Clear.
TEST_F(MsgDataArrayTest, HeroRecordsTable) {
    // 0: medals once each.
    const int nMedals = g_objHero.GetByteListCountB();
    // The length is given to the string explicitly. Of the three bytes 0x35 comes twice and is
    // stored once, which makes two new medals.
    Run(DataBytes(_DATAARRAY_ACTION_MEDAL, 3, std::string("\x35\x35\x37", 3)));
    ASSERT_EQ(g_objHero.GetByteListCountB(), nMedals + 2);
    EXPECT_EQ(g_objHero.GetByteListItemB(nMedals), 0x35u);
    EXPECT_EQ(g_objHero.GetByteListItemB(nMedals + 1), 0x37u);

    // 2: the failure text, the empty line of an unknown quality digit, the quality line.
    Run(DataValues(_DATAARRAY_ACTION_UPGRADE_QUALITY, {0}));
    Run(DataValues(_DATAARRAY_ACTION_UPGRADE_QUALITY, {4100020}));
    Run(DataValues(_DATAARRAY_ACTION_UPGRADE_QUALITY, {4100032}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"upgrade failed", "", "Bow of rare quality"}));
    EXPECT_EQ(CommandData(3708), (std::vector<DWORD>{0, 4100020, 4100032}));
    Clear();

    // 4: mode 0, mode 1 with an unknown type, mode 1 with both types, mode 2.
    Run(DataValues(_DATAARRAY_ACTION_UPGRADE_EQUIPLEVEL, {0, 4100011, 4100032}));
    Run(DataValues(_DATAARRAY_ACTION_UPGRADE_EQUIPLEVEL, {1, 4100011, 999}));
    // An upgrade line needs both item types. With 999 unknown there is no line, though the
    // commands checked below are still posted.
    EXPECT_TRUE(Lines().empty());
    Run(DataValues(_DATAARRAY_ACTION_UPGRADE_EQUIPLEVEL, {1, 4100011, 4100032}));
    Run(DataValues(_DATAARRAY_ACTION_UPGRADE_EQUIPLEVEL, {2, 4100011, 4100032}));
    EXPECT_EQ(Lines(), std::vector<std::string>{"Blade became Bow at 9"});
    EXPECT_EQ(CommandData(3810), std::vector<DWORD>{1});
    EXPECT_EQ(CommandData(3811), (std::vector<DWORD>{0, 0}));
    // Four messages but three commands: one 3810 and two 3811, counted since the Clear above.
    ASSERT_EQ(Commands().size(), 3u) << "mode 2 does nothing";
    Clear();

    // 70: three packed words into three creature slots; 1173.
    Run(DataValues(_DATAARRAY_HERO_COLORS, {0x112233, 0, 0xaabbcc}));
    BYTE a = 0, b = 0, c = 0;
    g_objHero.GetPetSlot(0, a, b, c);
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({0x11, 0x33, 0x22}));
    g_objHero.GetPetSlot(2, a, b, c);
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({0xaa, 0xcc, 0xbb}));
    EXPECT_EQ(CommandData(1173), std::vector<DWORD>{0});

    // 72 and 74: 16-bit values.
    Run(DataValues(_DATAARRAY_HERO_SHORT_VALUE, {0x12345678}));
    EXPECT_EQ(g_objHero.GetShortValue(), 0x5678);
    Run(DataValues(_DATAARRAY_HERO_SHORT_TABLE, {0x10001, 2, 3, 4, 5, 6, 0xffff7}));
    EXPECT_EQ(g_objHero.GetShortTable(0), 1);
    EXPECT_EQ(g_objHero.GetShortTable(6), 0xfff7);

    // 75: two fixed rows, a further row only with amount 7.
    Run(DataValues(_DATAARRAY_HUNGGAME_BALANCE, {40, 3, 20, 10}));
    EXPECT_EQ(g_objHero.GetHuntGameKey(), 40u);
    ASSERT_NE(g_objHero.FindOfflineTraining(40, 0, 0), nullptr);
    EXPECT_EQ(g_objHero.FindOfflineTraining(40, 0, 0)->fValue, 10.0f);
    EXPECT_EQ(g_objHero.FindOfflineTraining(40, 0, 2)->fValue, 20.0f);
    EXPECT_EQ(g_objHero.FindOfflineTraining(40, 0, 2)->dwData, 3u);
    // The amount is 5, yet seven values are sent and the further row 77, 8, 30 is kept, since all
    // of it lies inside the message. The next message promises seven and sends six, and its row is
    // dropped.
    Run(DataArray(_DATAARRAY_HUNGGAME_BALANCE, 5, {41, 3, 20, 10, 77, 8, 30}));
    EXPECT_NE(g_objHero.FindOfflineTraining(41, 77, 1), nullptr) << "the row's values lie inside";
    Run(DataArray(_DATAARRAY_HUNGGAME_BALANCE, 7, {42, 3, 20, 10, 77, 8}));
    EXPECT_EQ(g_objHero.FindOfflineTraining(42, 77, 1), nullptr) << "its third value lies beyond the size";
    Run(DataValues(_DATAARRAY_HUNGGAME_BALANCE, {43, 3, 20, 10, 77, 8, 30}));
    ASSERT_NE(g_objHero.FindOfflineTraining(43, 77, 1), nullptr);
    EXPECT_EQ(g_objHero.FindOfflineTraining(43, 77, 1)->fValue, 30.0f);
    EXPECT_EQ(g_objHero.FindOfflineTraining(43, 77, 1)->dwData, 8u);
    // Four messages, four posts: a message whose further row was dropped still announces its fixed
    // rows.
    EXPECT_EQ(CommandData(1214).size(), 4u);

    // 78 and 79: bonus points and the extra word.
    Run(DataValues(_DATAARRAY_BONUSPOINT_BST_PRE, {1, 2, 3, 4}));
    EXPECT_EQ(g_objHero.GetCheckPoint(2), 3u);
    EXPECT_EQ(g_objHero.GetCheckPointExtra(), 4u);
    Run(DataValues(_DATAARRAY_BONUSPOINT_BST_PRE_FIRST, {9, 8}));
    EXPECT_EQ(g_objHero.GetCheckPoint(0), 9u);
    EXPECT_EQ(g_objHero.GetCheckPointExtra(), 8u);
    EXPECT_EQ(CommandData(1226), (std::vector<DWORD>{1, 1}));

    // 90 and 94: handbook pages from the mask.
    Run(DataValues(_DATAARRAY_PET_HANDBOOK_PAGE0, {1, 2}));
    EXPECT_EQ(GetPetHandbook()->GetPage(0), (std::vector<DWORD>{41000, 41330}));
    Run(DataValues(_DATAARRAY_PET_HANDBOOK_PAGE4, {2, 0}));
    EXPECT_EQ(GetPetHandbook()->GetPage(4), std::vector<DWORD>{45010});

    // 95: the star monster with the receipt time.
    Run(DataValues(_DATAARRAY_USER_STAR_MONSTER_SET, {5, 3, 8}));
    EXPECT_EQ(g_objHero.GetStarMonster().idMonster, 5u);
    EXPECT_EQ(g_objHero.GetStarMonster().dwStart, timeGetTime());
    EXPECT_EQ(g_objHero.GetStarMonster().dwDuration, 3000u);

    // 100: the last two words swapped; 1409 by the first word.
    Clear();
    // Values 5 and 6 at the end are stored as 6 and 5. A first word of 1 posts 1409 with 2, and a
    // first word of 0 posts it with 1.
    Run(DataValues(_DATAARRAY_VENDOR_BEG_SELL_CONFIRM, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(g_objHero.GetSaleRecord()[4], 6u);
    EXPECT_EQ(g_objHero.GetSaleRecord()[5], 5u);
    Run(DataValues(_DATAARRAY_VENDOR_BEG_SELL_CONFIRM, {0, 2, 3, 4, 5, 6}));
    EXPECT_EQ(CommandData(1409), (std::vector<DWORD>{2, 1}));

    // 104: the bank name keeps 63 characters; an unknown name changes nothing.
    Run(DataValues(_DATAARRAY_QUERYBUSINESS_BANKINFO, {1, 2, 3, 4, 3}));
    EXPECT_EQ(std::string(g_objHero.GetBankName()), std::string(63, 'b'));
    EXPECT_EQ(g_objHero.GetBankValue(3), 4u);
    Run(DataValues(_DATAARRAY_QUERYBUSINESS_BANKINFO, {9, 9, 9, 9, 4}));
    EXPECT_EQ(g_objHero.GetBankValue(0), 1u);
    EXPECT_EQ(CommandData(1601).size(), 1u);

    // 206, 240, 241, 242: posted values.
    Clear();
    // The first two actions hand their value on inside the command. The two mentor amounts are
    // stored on the hero instead, and their commands carry 0, so a receiver has to read the hero.
    Run(DataValues(_DATAARRAY_NOTIFY_1811, {7}));
    Run(DataValues(_DATAARRAY_ITEM_CONFIRM_LIST, {8}));
    Run(DataValues(_DATAARRAY_MENTOR_AMOUNT_A, {11}));
    Run(DataValues(_DATAARRAY_MENTOR_AMOUNT_B, {12}));
    EXPECT_EQ(CommandData(1811), std::vector<DWORD>{7});
    EXPECT_EQ(CommandData(3746), std::vector<DWORD>{8});
    EXPECT_EQ(CommandData(4207), std::vector<DWORD>{0});
    EXPECT_EQ(CommandData(4208), std::vector<DWORD>{0});
    EXPECT_EQ(g_objHero.GetMentorAmountA(), 11u);
    EXPECT_EQ(g_objHero.GetMentorAmountB(), 12u);
}

// Follows a sale from the offer to its failure, then the list of unlocked equipment. The sale is
// kept on the item itself, so the items must be in the hero's package before the messages arrive.
TEST_F(MsgDataArrayTest, VendorSalesAndUnlockedEquipment) {
    ItemTypeInfo type;
    type.SetName("Egg");
    GetItemTypeData()->SetItemType(10700010, type);
    CItem& item = *testkit::PutInPackage(new CItem);
    ASSERT_TRUE(item.Create(880001, 10700010));
    CItem& flagged = *testkit::PutInPackage(new CItem);
    ASSERT_TRUE(flagged.Create(880002, 10700010));
    // Set after Create so that this second item differs from the first in its flags alone.
    flagged.m_dwFlags = 4;
    Clear();
    // 97: an item with a status flag posts nothing; the sale record keeps the receipt time.
    Run(DataValues(_DATAARRAY_VENDOR_SELL_CONFIRM, {1, 2, 880002, 4, 5, 6}));
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(flagged.GetSaleOffer(), nullptr);
    // The third word names the item. In the stored offer its place is taken by the receipt time,
    // while the other five words stay as sent.
    Run(DataValues(_DATAARRAY_VENDOR_SELL_CONFIRM, {1, 2, 880001, 4, 5, 6}));
    ASSERT_NE(item.GetSaleOffer(), nullptr);
    EXPECT_EQ(std::vector<DWORD>(item.GetSaleOffer(), item.GetSaleOffer() + 6),
              (std::vector<DWORD>{1, 2, timeGetTime(), 4, 5, 6}));
    // An item that the hero does not hold still posts both commands, with its id in 1252. Only the
    // item that was found and carries a flag held them back.
    Run(DataValues(_DATAARRAY_VENDOR_SELL_CONFIRM, {1, 2, 999, 4, 5, 6}));
    EXPECT_EQ(CommandData(1003), (std::vector<DWORD>{1, 1}));
    EXPECT_EQ(CommandData(1252), (std::vector<DWORD>{880001, 999}));
    // 105: only the sale of the same first word is dropped.
    Run(DataValues(_DATAARRAY_VENDOR_TRADE_FAIL, {9, 0, 880001}));
    EXPECT_NE(item.GetSaleOffer(), nullptr);
    Run(DataValues(_DATAARRAY_VENDOR_TRADE_FAIL, {1, 0, 880001}));
    EXPECT_EQ(item.GetSaleOffer(), nullptr);
    // From here on the two item references must not be used, as the packages that held the items
    // are emptied.
    g_objHero.ClearPackages();

    // 228: the list is not emptied, so each message posts every id again.
    std::vector<DWORD> expected = GetEquipBindManager()->GetPending();
    expected.push_back(71);
    std::vector<DWORD> posts = expected;
    Run(DataValues(_DATAARRAY_EQUIPMENT_UNLOCK_END, {71}));
    expected.push_back(72);
    posts.insert(posts.end(), expected.begin(), expected.end());
    Run(DataValues(_DATAARRAY_EQUIPMENT_UNLOCK_END, {72}));
    EXPECT_EQ(CommandData(1914), posts);
    EXPECT_EQ(GetEquipBindManager()->GetPending(), expected);
}

// Each action here looks something up first (a creature, a region, a role or a record), and most
// steps also send a key that must not match.
TEST_F(MsgDataArrayTest, CreaturesMapAndKeyedRecords) {
    // 226: the guide level drops, the portal control record is kept.
    GetGuideManager()->SetMapChanging(3);
    Run(DataValues(_DATAARRAY_PortalControlData, {1, 2, 3, 4}));
    EXPECT_EQ(GetGuideManager()->IsMapChanging(), 0);
    const platform::data::CPortalControlInfo* pPortal = QueryClientDataMgr()->GetTable37()->GetCurrent();
    ASSERT_NE(pPortal, nullptr);
    EXPECT_EQ(pPortal->idKey, 1u);
    // The first word is the key and the values follow it, so index 2 is the fourth word.
    EXPECT_EQ(pPortal->dwValue[2], 4u);
    EXPECT_EQ(CommandData(1471), std::vector<DWORD>{0});

    // 227: the hero's creature out of its item gets the talent mark and the effect.
    CPet* pPet = new CPet;
    pPet->SetID(kDataPetId);
    pPet->SetItemId(kDataPetItem);
    // The creature has to stand on the map and be the hero's own before the talent message can
    // find it by its item id.
    ASSERT_TRUE(GetGameMap()->GetPlayerSet()->AddPlayer(pPet, 12, 12));
    g_objHero.AddPetRole(pPet, 0);
    Run(DataValues(_DATAARRAY_BESTION_TALENT, {kDataPetItem, kDataOtherId, 6, 1}));
    EXPECT_TRUE(CommandData(1207).empty()) << "another owner";
    Run(DataValues(_DATAARRAY_BESTION_TALENT, {kDataPetItem + 1, worldkit::kHeroId, 6, 1}));
    EXPECT_TRUE(CommandData(1207).empty()) << "a creature that is not out";
    // The item and the owner both match this time. The talent is taken from the low 16 bits, so
    // 0x10006 means 6, which the checks below use.
    Run(DataValues(_DATAARRAY_BESTION_TALENT, {kDataPetItem, worldkit::kHeroId, 0x10006, 1}));
    EXPECT_EQ(g_objHero.GetLastTimedPet(), kDataPetId);
    EXPECT_EQ(pPet->GetTalentUseTime(6), timeGetTime());
    EXPECT_TRUE(pPet->IsKindFlagged(6));
    EXPECT_TRUE(pPet->GetBodyEffect().Test("talentsucceed2"));
    EXPECT_EQ(CommandData(1207), std::vector<DWORD>{1});
    // Takes the creature out of the hero's list again, since the hero is global and would keep it
    // beyond this test.
    g_objHero.ForgetPetRole(pPet);

    // 229: an amount below 2 and a region the map does not hold change nothing.
    Run(DataArray(_DATAARRAY_REGION_STAGE_INFO, 1, {5, 2}));
    Run(DataValues(_DATAARRAY_REGION_STAGE_INFO, {424242, 2}));
    EXPECT_TRUE(GetGameMap()->m_mapRegionStage.empty());

    // 230: the XP-soul amount of a role in view, the hero included.
    Run(DataValues(_DATAARRAY_EvocatorXpSoulAmount, {kDataRoleId, 33}));
    Run(DataValues(_DATAARRAY_EvocatorXpSoulAmount, {worldkit::kHeroId, 44}));
    EXPECT_EQ(m_pRole->GetEvocatorXpSoul(), 33u);
    EXPECT_EQ(g_objHero.GetEvocatorXpSoul(), 44u);

    // 235 and 236: the keyed records.
    KEYED_ROLE_INFO info;
    info.idRole = 77;
    info.dwState = 1;
    // The keyed records are kept in a manager outside the fixture, so they are cleared before the
    // test role goes in and again at the end.
    GetKeyedDataMgr()->ClearRoles();
    GetKeyedDataMgr()->AddRole(info);
    Clear();
    // The role already has state 1, so nothing is posted. Only a real change, to 0 in the next
    // message, posts 3723 and then 3730 with the role's id.
    Run(DataValues(_DATAARRAY_SUB_USER_ONLINE_STATUS, {77, 1}));
    EXPECT_EQ(GetKeyedDataMgr()->FindRole(77)->dwState, 1u);
    EXPECT_TRUE(Commands().empty());
    Run(DataValues(_DATAARRAY_SUB_USER_ONLINE_STATUS, {77, 0}));
    EXPECT_EQ(GetKeyedDataMgr()->FindRole(77)->dwState, 0u);
    EXPECT_EQ(CommandData(3723), std::vector<DWORD>{0});
    EXPECT_EQ(CommandData(3730), std::vector<DWORD>{77});
    Run(DataValues(_DATAARRAY_SUB_USER_LEVEL, {77, 90}));
    EXPECT_EQ(GetKeyedDataMgr()->FindRole(77)->dwLevel, 90u);
    GetKeyedDataMgr()->ClearRoles();
}

// Deals with other players and with organisations. Many results sit in global managers that last
// beyond the test, so some checks measure a difference and some settings are put back.
TEST_F(MsgDataArrayTest, PlayersAndOrganisationsTable) {
    // 71: another player's battle power and look.
    Run(DataValues(_DATAARRAY_OTHERPLAYER_BATTLE, {0, 100, 2, 3, 400, 5, 1230045, 7, 8, 1}));
    EXPECT_EQ(GetBattlePowerManager()->GetOtherBattleValue(), 100);
    EXPECT_EQ(GetBattlePowerManager()->GetOtherPower(), 400);
    EXPECT_EQ(g_objHero.GetOtherRoleValue(2), 5u);
    EXPECT_EQ(g_objHero.GetOtherRoleLook(), 45u);
    EXPECT_EQ(g_objHero.GetOtherRoleFace(), 123u);
    EXPECT_EQ(GetMagicData()->GetOtherValue(), 8u);
    EXPECT_TRUE(GetMagicData()->GetOtherFlag());

    // 107 between two players of whom the receiver is not in view: nothing.
    Clear();
    Run(DataValues(_DATAARRAY_RECEIVEFLOWER_INFO, {kDataRoleId, kDataOtherId, 0, 1, 2, 0}));
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(m_sounds.empty());
    EXPECT_FALSE(m_pRole->GetBodyEffect().Test("flower2"));
    // To the hero without a flower item, second pair: 1233 with the giver, the count's increase.
    Run(DataValues(_DATAARRAY_RECEIVEFLOWER_INFO, {kDataRoleId, worldkit::kHeroId, 1, 6, 5, 0}));
    EXPECT_EQ(CommandData(1233), std::vector<DWORD>{kDataRoleId});
    EXPECT_EQ(g_objHero.GetLastFlowerKind(), 0);
    EXPECT_EQ(g_objHero.GetFlowerGiftMark(), 1);
    DWORD d1 = 0, c1 = 0, d2 = 0, c2 = 0;
    g_objHero.GetFlowerInfo(d1, c1, d2, c2);
    EXPECT_EQ(d2, 6u);
    EXPECT_EQ(c2, 5u);
    // The total rises from 5 to 8, so 3 is added to the same giver's count. One entry with 8 shows
    // that the giver was found again and not listed twice.
    Run(DataValues(_DATAARRAY_RECEIVEFLOWER_INFO, {kDataRoleId, worldkit::kHeroId, 1, 6, 8, 0}));
    ASSERT_EQ(g_objHero.GetFlowerGivers().size(), 1u);
    EXPECT_EQ(g_objHero.GetFlowerGivers()[0].nCountB, 8);
    // A giver's count is held at the largest int, not wrapped negative.
    Run(DataValues(_DATAARRAY_RECEIVEFLOWER_INFO, {kDataRoleId, worldkit::kHeroId, 1, 6, 0x7FFFFFFFu, 0}));
    EXPECT_EQ(g_objHero.GetFlowerGivers()[0].nCountB, INT_MAX);
    // The total grows by 10 over the previous message, which would take the giver's count past the
    // largest int. It stays at INT_MAX.
    Run(DataValues(_DATAARRAY_RECEIVEFLOWER_INFO, {kDataRoleId, worldkit::kHeroId, 1, 6, 0x80000009u, 0}));
    EXPECT_EQ(g_objHero.GetFlowerGivers()[0].nCountB, INT_MAX);
    // From the hero: the effect, the sound and the line with the receiver's name.
    Run(DataValues(_DATAARRAY_RECEIVEFLOWER_INFO, {worldkit::kHeroId, kDataRoleId, 0, 1, 1, 0}));
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("flower1"));
    EXPECT_EQ(m_sounds, std::vector<std::string>{"Sound/flower1.wav"});
    // Exactly one line since the last Clear, so the gifts made to the hero wrote none.
    EXPECT_EQ(Lines(), std::vector<std::string>{"flowers for Other"});

    // 108 and 109: the flower ranks of a player with a rank object, none without.
    Run(DataValues(_DATAARRAY_FLOWER_SORT_QUERY, {kDataRoleId, 0x101, 2, 3, 4}));
    m_pRole->SetFlowerRank(std::make_unique<CFlowerRank>());
    m_pRole->GetFlowerRank()->SetTitle(77);
    Run(DataValues(_DATAARRAY_FLOWER_SORT_QUERY, {kDataRoleId, 0x101, 2, 3, 4}));
    // The first A rank keeps 1 of 0x101. The words after the role are the A ranks followed by the
    // B ranks, so the last one, 4, is B's second.
    EXPECT_EQ(m_pRole->GetFlowerRank()->GetRankA(0), 1);
    EXPECT_EQ(m_pRole->GetFlowerRank()->GetRankB(1), 4);
    EXPECT_STREQ(m_pRole->GetFlowerTitleText(), "RoseTitle");
    // The second word, 1, selects the B ranks, so 9 replaces the first of them while the A rank
    // stays 1.
    Run(DataValues(_DATAARRAY_FLOWER_SORT, {kDataRoleId, 1, 9, 10}));
    EXPECT_EQ(m_pRole->GetFlowerRank()->GetRankB(0), 9);
    EXPECT_EQ(m_pRole->GetFlowerRank()->GetRankA(0), 1);
    // The hero holds its ranks from the start: the rose window reads the red
    // and white ranks that 108 and 109 bring for the hero.
    Run(DataValues(_DATAARRAY_FLOWER_SORT_QUERY, {worldkit::kHeroId, 57, 0, 12, 0}));
    int nRed = 0, nWhite = 0;
    ASSERT_TRUE(CDlgRoseRank::GetHeroRanks(nRed, nWhite));
    EXPECT_EQ(nRed, 57);
    EXPECT_EQ(nWhite, 12);
    Run(DataValues(_DATAARRAY_FLOWER_SORT, {worldkit::kHeroId, 1, 30, 0}));
    ASSERT_TRUE(CDlgRoseRank::GetHeroRanks(nRed, nWhite));
    EXPECT_EQ(nWhite, 30);

    // 199 and 202 stay inert while the tutor panel and the player information are off.
    Clear();
    Run(DataValues(_DATAARRAY_TUTOR_SHARE_BATTLE, {1, 2}));
    Run(DataValues(_DATAARRAY_TEAM_FAMILY_SHARE_BATTLE, {1, 2}));
    EXPECT_TRUE(Commands().empty());

    // 201: both roles in view, with the effect; the second one gone; the
    // first one gone (the hero is not looked for).
    CPlayer* pThird = AddRole(kDataOtherId, 12, 13);
    ASSERT_NE(pThird, nullptr);
    pThird->SetName("Third");
    // The first role guards the second. Flag 2 puts the effect on the guarded role, and the line
    // carries both names.
    Run(DataValues(_DATAARRAY_DEF_SHARE_PROTECTED, {kDataRoleId, kDataOtherId, 2}));
    // With no role 4242 in view, the shorter text is used and names the guard alone. The next
    // message, with the hero as the guard, writes no line, so four messages give three lines.
    Run(DataValues(_DATAARRAY_DEF_SHARE_PROTECTED, {kDataRoleId, 4242, 3}));
    Run(DataValues(_DATAARRAY_DEF_SHARE_PROTECTED, {worldkit::kHeroId, kDataRoleId, 3}));
    Run(DataValues(_DATAARRAY_DEF_SHARE_PROTECTED, {kDataOtherId, kDataRoleId, 0}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Other guards Third", "Other guards", "Third guards Other"}));
    EXPECT_TRUE(pThird->GetBodyEffect().Test("defshare"));
    EXPECT_FALSE(m_pRole->GetBodyEffect().Test("defshare")) << "flags 0 add no effect";

    // 203: a failure and a success record.
    Clear();
    // The second word tells failure from success. Failure leaves 4 and 6 in the first two values
    // and posts 1422 with 4; success swaps the last two words to 7 and 6 and posts it with 3.
    Run(DataValues(_DATAATTAY_TOTEM_REG_BESTION, {5, 0, 6, 7}));
    EXPECT_EQ(GetPetTotemManager()->GetTotemInfoValues()[0], 4u);
    EXPECT_EQ(GetPetTotemManager()->GetTotemInfoValues()[1], 6u);
    Run(DataValues(_DATAATTAY_TOTEM_REG_BESTION, {5, 1, 6, 7}));
    EXPECT_EQ(GetPetTotemManager()->GetTotemInfoValues()[1], 7u);
    EXPECT_EQ(GetPetTotemManager()->GetTotemInfoValues()[2], 6u);
    EXPECT_EQ(CommandData(1422), (std::vector<DWORD>{4, 3}));

    // 205 and 212.
    g_objHero.GetSynMgr()->SetSynId(31);
    Run(DataValues(_DATAATTAY_TOTEM_BATTLE_SYNCHRO, {31, 50}));
    Run(DataValues(_DATAATTAY_TOTEM_BATTLE_SYNCHRO, {32, 60}));
    EXPECT_EQ(GetPetTotemManager()->GetTotemLevel(), 50);
    EXPECT_EQ(GetPetTotemManager()->GetPowerLevel(), 60);
    Run(DataValues(_DATAARRAY_SYN_TOTEM_INFO, {1, 2, 3}));
    EXPECT_EQ(GetCorpsManager()->GetTotemState(), 1);
    EXPECT_EQ(GetCorpsManager()->GetTotemValue(), 2);
    EXPECT_TRUE(GetCorpsManager()->GetTotemFlag());

    // 207: the family record.
    Run(DataValues(_DATAATTAY_FAMILY_MAPID_SYNCHRO, {4, 5, 6}));
    EXPECT_EQ(g_objHero.GetFamily().idFamilyMap, 5u);
    EXPECT_EQ(CommandData(1403), std::vector<DWORD>{0});

    // 210: another syndicate's tables leave the hero's own untouched.
    Run(DataValues(_DATAARRAY_LOWEST_PROFFER, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 31}));
    ASSERT_EQ(g_objHero.GetSynMgr()->GetRankPosts(0).size(), 4u);
    Run(DataValues(_DATAARRAY_LOWEST_PROFFER, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 99}));
    EXPECT_EQ(g_objHero.GetSynMgr()->GetRankPosts(0)[0].dwKey, 890u);
    EXPECT_EQ(g_objHero.GetSynMgr()->GetRankPosts(0)[0].dwValue, 1u);
    EXPECT_EQ(g_objHero.GetSynMgr()->GetKindPosts(0)[6].dwKey, 8u);
    EXPECT_EQ(g_objHero.GetSynMgr()->GetKindPosts(0)[6].dwValue, 11u);
    EXPECT_EQ(g_objHero.GetSynMgr()->GetRankPosts(1)[3].dwValue, 24u);
    // Leaves the hero without a syndicate again, as the hero is shared with other tests.
    g_objHero.GetSynMgr()->SetSynId(0);

    // 215 and 216: 64-bit entries and totals.
    Run(DataValues(_DATAARRAY_DONATION_MARKET, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(GetNobilityManager()->GetDonationValue(0), 8589934593ull);
    EXPECT_EQ(GetNobilityManager()->GetDonationValue(5), 7ull << 32);
    // The total only grows and may not start at 0, so the check uses the increase. Two prizes of
    // 0xffffffff exceed 32 bits, which a narrower sum would lose.
    const UI64 u64Total = GetCorpsWarManager()->GetTotal1();
    Run(DataValues(_DATAARRAY_GAIN_BITE_PRIZE, {0xffffffff, 3}));
    Run(DataValues(_DATAARRAY_GAIN_BITE_PRIZE, {0xffffffff, 3}));
    EXPECT_EQ(GetCorpsWarManager()->GetTotal1(), u64Total + 2 * 0xffffffffull);

    // 217: two friends from values 0..3, value 4 the total, sign-extended.
    g_objHero.ClearFriendLists();
    g_objHero.AddFriendRecord(CFriendInfo::Create(11, "a", 0, 0), 0);
    g_objHero.AddFriendRecord(CFriendInfo::Create(12, "b", 0, 0), 0);
    Clear();
    // Friends come as pairs of id and amount, with the total as the fifth value. The amounts are
    // signed: 0xfffffffe is read as -2, not as a large positive number.
    Run(DataValues(_DATAARRAY_QUERY_FRIEND_SHARE_EXP, {11, 100, 12, 0xfffffffe, 0xffffffff}));
    EXPECT_EQ(g_objHero.GetFriend(11, 0)->i64ShareExp, 100);
    EXPECT_EQ(g_objHero.GetFriend(12, 0)->i64ShareExp, -2);
    EXPECT_EQ(static_cast<long long>(GetGameUI()->GetValuePair()), -1);
    EXPECT_EQ(CommandData(1639), std::vector<DWORD>{0});
    g_objHero.ClearFriendLists();

    // 218: the team settings.
    Clear();
    // One message posts several commands. The seven 1179 values are compared as a list, so their
    // order, with 71 at the end, is part of the check.
    Run(DataValues(_DATAARRAY_QUERY_OTHER_TEAM_INFO, {0, 5, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(CommandData(1464), std::vector<DWORD>{5});
    EXPECT_EQ(CommandData(1179), (std::vector<DWORD>{11, 41, 51, 61, 81, 91, 71}));

    // 220 and 221: signed 16-bit values.
    testkit::PacketWriter sort(2036);
    // Written by hand because DataValues would send 32-bit words. The 16-bit values are three
    // thresholds, the rank and the server's power: 500, -10, 100, 3 and -1.
    sort.U8(_DATAARRAY_SUPERIOR_SORT).U8(0).U16(0).U16(500).U16(0xfff6).U16(100).U16(3).U16(0xffff);
    Run(sort.Build());
    // A reference and not a copy, so that the check after the broadcast below sees the first
    // threshold changed from 500 to -2.
    const std::vector<CBattlePowerManager::CThreshold>& bounds = GetBattlePowerManager()->GetThresholds();
    ASSERT_EQ(bounds.size(), 3u);
    EXPECT_EQ(bounds[1].nPower, -10);
    EXPECT_EQ(GetBattlePowerManager()->GetServerPower(), -1);
    EXPECT_EQ(GetBattlePowerManager()->GetRank(), 3);
    EXPECT_EQ(GetBattlePowerManager()->GetRankBand(), 49);
    testkit::PacketWriter broadcast(2036);
    broadcast.U8(_DATAARRAY_SUPERIOR_SORT_BROADCHAST).U8(0).U16(0).U16(0xfffe).U16(0);
    Run(broadcast.Build());
    EXPECT_EQ(bounds[0].nPower, -2);
    EXPECT_EQ(GetBattlePowerManager()->GetRankBand(), 9);
    EXPECT_EQ(CommandData(1644).size(), 2u);

    // 224.
    Run(DataValues(_DATAARRAY_CheckOutAllCard, {6}));
    DWORD t1 = 0, t2 = 0, t3 = 0;
    GetGameUI()->GetValueTriple(t1, t2, t3);
    EXPECT_EQ(std::vector<DWORD>({t1, t2, t3}), std::vector<DWORD>({1, 6, 0}));
    EXPECT_EQ(CommandData(1896), std::vector<DWORD>{0});

    // 250: nothing with amount 1; member 0 is skipped.
    Run(DataArray(_DATAARRAY_COMBINE_ROLE, 1, {kDataRoleId, 5}));
    EXPECT_TRUE(m_pRole->GetCombineMembers().empty());
    Run(DataValues(_DATAARRAY_COMBINE_ROLE, {kDataRoleId, 0, 7}));
    EXPECT_EQ(m_pRole->GetCombineMembers(), std::vector<OBJID>{7});
    // A new list replaces the old one, so 7 loses its owner and 8 gains it. Without that removal a
    // former member would still lead to this role.
    Run(DataValues(_DATAARRAY_COMBINE_ROLE, {kDataRoleId, 8}));
    EXPECT_EQ(g_objHero.GetAliasOwner(7), 0u) << "the earlier members leave the map";
    EXPECT_EQ(g_objHero.GetAliasOwner(8), kDataRoleId);
}

// Sends the same mount to the hero and to another role. Effects on the body come for both, but the
// command 1131 is posted for the hero alone.
TEST_F(MsgDataArrayTest, MountOfTheHero) {
    Run(DataValues(_DATAATTAY_USER_MOUNT, {worldkit::kHeroId, 15, 2, 7, 0, 5}));
    EXPECT_TRUE(Commands().empty()) << "no mount record for type 15";
    // After the role come the type 5, the word posted with 1131, the look 7, the grade flag and
    // the grade. With the flag at 0 the grade is stored but its effects are not shown.
    Run(DataValues(_DATAATTAY_USER_MOUNT, {worldkit::kHeroId, 5, 2, 7, 0, 5}));
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("rideup"));
    EXPECT_EQ(CommandData(1131), std::vector<DWORD>{2});
    EXPECT_EQ(m_sounds, std::vector<std::string>{"sound/ride.wav"});
    EXPECT_EQ(g_objHero.m_mount.idMountType, 5u);
    EXPECT_EQ(g_objHero.m_mount.nMountKind, 5);
    EXPECT_EQ(g_objHero.m_mount.nMountLook, 7);
    EXPECT_EQ(g_objHero.m_mount.nMountGrade, 5);
    EXPECT_FALSE(g_objHero.GetBodyEffect().Test("gradeA"));

    // Another role with the grade flag: the grade's two effects.
    Clear();
    // Differs from the hero's message in the role and in the grade flag, now 1, which adds the two
    // effects taken from the grade rows of SetUp.
    Run(DataValues(_DATAATTAY_USER_MOUNT, {kDataRoleId, 5, 2, 7, 1, 5}));
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(m_pRole->GetBodyEffect().Test("rideup"));
    EXPECT_TRUE(m_pRole->GetBodyEffect().Test("gradeA"));
    EXPECT_TRUE(m_pRole->GetBodyEffect().Test("gradeB"));
}

// Checks which of the four donation texts is chosen. Position 0 is the first one and position 60
// the one above the list. At 20 the previous position decides: coming from 30 it is a rise, coming
// from 10 it is not.
TEST_F(MsgDataArrayTest, DonationTextsAndTheMissingName) {
    struct Case {
        int nPosition;
        int nRank;
        int nPrevious;
        const char* pszText;
    };
    // Each text has its own leading word, so a wrong choice shows at once. Rank 0 uses the text
    // without a name, while rank 9 keeps the name's place and leaves it empty.
    const Case cases[] = {
        {0, 4, 0, "first 1,234,567 of 10,000,000 by Duke"},
        {60, 4, 0, "above 1,234,567 of 10,000,000 by Duke"},
        {60, 0, 0, "above 1,234,567 of 10,000,000"},
        {20, 4, 30, "up 1,234,567 of 10,000,000 at 20 by Duke"},
        {20, 4, 10, "stay 1,234,567 of 10,000,000 at 20 by Duke"},
        // A rank without a name record gives the empty name.
        {0, 9, 0, "first 1,234,567 of 10,000,000 by "},
    };
    for (const Case& c : cases) {
        CNobilityManager* pNobility = GetNobilityManager();
        // Two calls are needed because the manager takes the previous position from the record it
        // held before. The first call therefore sets nPrevious, and the second brings the present
        // position and rank.
        pNobility->SetNobilityInfo({0, c.nPrevious, 0});
        pNobility->SetNobilityInfo({10000000, c.nPosition, c.nRank});
        Clear();
        Run(DataValues(_DATAARRAY_NOBILITY_RANK_DONATION, {1234567}));
        EXPECT_STREQ(g_objHero.GetWorkName(), c.pszText) << c.nPosition << " " << c.nRank;
        EXPECT_EQ(CommandData(1086), std::vector<DWORD>{0});
    }
}

// Sends every action in the table messages whose amount and length disagree, to show that each
// handler stops at the bytes it was given.
TEST_F(MsgDataArrayTest, EveryActionTakesShortAndOverlongAmounts) {
    for (int nAction = 0; nAction < 256; ++nAction) {
        if (!CMsgDataArray::FindEntry(nAction)) continue;
        const BYTE ucAction = static_cast<BYTE>(nAction);
        // Five shapes in turn: no values at all, 255 promised with one sent, one promised with
        // thirteen sent, 255 promised with fourteen sent, and a message that ends after the action
        // byte, without even an amount. The ids are real roles, so handlers get past their
        // lookups.
        Run(DataArray(ucAction, 0, {}));
        Run(DataArray(ucAction, 255, {kDataRoleId}));
        Run(DataArray(ucAction, 1, {worldkit::kHeroId, worldkit::kHeroId, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        Run(DataArray(ucAction, 255, {worldkit::kHeroId, kDataRoleId, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        Run(testkit::PacketWriter(2036).U8(ucAction).Build());
    }
    // The guarded dispatch catches a fault and only logs it, so the loop alone would pass.
    // Searching the log is what makes such a fault fail the test.
    EXPECT_FALSE(Logged("crash!"));
}

}  // namespace
