// The role status messages: the hero's statuses only grow and keep their
// timers, values and slots; other roles take the whole set; timed status
// lists are read within the message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ServerClock.h"
#include "creatures/Pet.h"
#include "hero/MagicData.h"
#include "effects/ImgNumCounter.h"
#include "messages/MsgRoleStatus.h"
#include "messages/MsgRoleStatus2517.h"
#include "platform/ui/Window.h"
#include "role/RoleStatus.h"
#include "tests/src/messages/InteractTestKit.h"
#include "views/BattlePowerManager.h"

namespace {

using namespace interactkit;

// A status set as words 0 to 3.
struct Words {
    // Status bit n lies in word n / 32 at position n % 32: bit 64 is value 1 of w2.
    DWORD w0 = 0, w1 = 0, w2 = 0, w3 = 0;
};

// Builds message 1127, 40 bytes long: id at 4, time at 8, the mask at 12 to 27 with words 2 and 3
// ahead of 0 and 1, then extra at 28, value at 32 and transform at 36.
std::string Status(OBJID id, const Words& m, DWORD time = 0, DWORD extra = 0, DWORD value = 0, DWORD transform = 0) {
    return testkit::PacketWriter(1127).U32(id).U32(time).U32(m.w2).U32(m.w3).U32(m.w0).U32(m.w1).U32(extra)
        .U32(value).U32(transform).Build();
}

// One record of message 2517, 24 bytes on the wire: the mask in the same swapped word order as in
// 1127, then the duration and the value.
struct TimedStatus {
    Words mask;
    DWORD dwDuration;
    DWORD dwValue;
};
// The count is passed apart from the records, so a test can announce more or fewer than the packet
// holds.
std::string TimedList(OBJID id, int count, const std::vector<TimedStatus>& records) {
    testkit::PacketWriter w(2517);
    w.U32(id).U32(static_cast<uint32_t>(count));
    for (const TimedStatus& r : records)
        w.U32(r.mask.w2).U32(r.mask.w3).U32(r.mask.w0).U32(r.mask.w1).U32(r.dwDuration).U32(r.dwValue);
    return w.Build();
}

// Gives a set with a single nonzero word; an index other than 0, 1 or 2 lands in word 3.
Words Word(int nWord, DWORD dwValue) {
    Words m;
    (nWord == 0 ? m.w0 : nWord == 1 ? m.w1 : nWord == 2 ? m.w2 : m.w3) = dwValue;
    return m;
}
CStatusSet Set(const Words& m) { return CStatusSet{{m.w0, m.w1, m.w2, m.w3}}; }
CStatusSet SetOf(const CRole& role) {
    CStatusSet set{};
    role.GetStatusSet(set);
    return set;
}
bool Same(const CStatusSet& a, const CStatusSet& b) {
    for (int i = 0; i < 4; ++i)
        if (a.dwData[i] != b.dwData[i]) return false;
    return true;
}

// The hero, the battle-power manager and the number counter outlive a single test, so they are
// cleared both before and after it. The base fixture is set up first and torn down last, around
// these resets.
class MsgRoleStatusTest : public InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        g_objHero.ClearStatusValues();
        GetBattlePowerManager()->Reset();
        GetStatusNumCounter()->Clear();
    }
    void TearDown() override {
        g_objHero.ClearStatusValues();
        GetBattlePowerManager()->Reset();
        GetStatusNumCounter()->Clear();
        InteractTest::TearDown();
    }
};

TEST_F(MsgRoleStatusTest, TheHerosStatusesOnlyGrowAndOtherRolesTakeTheWholeSet) {
    Run(Status(kHeroId, Word(0, 0x10)));
    Run(Status(kHeroId, Word(2, 0x1)));
    // The second message carried nothing in word 0, yet 0x10 from the first one is still there:
    // the masks are joined, not replaced.
    EXPECT_TRUE(Same(SetOf(g_objHero), Set(Words{0x10, 0, 0x1, 0})));
    // A mask of 0 clears nothing of the hero.
    Run(Status(kHeroId, Words{}));
    EXPECT_TRUE(Same(SetOf(g_objHero), Set(Words{0x10, 0, 0x1, 0})));

    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    Run(Status(kPlayerId, Words{0x1, 0x2, 0x4, 0x8}));
    EXPECT_TRUE(Same(SetOf(*pRole), Set(Words{0x1, 0x2, 0x4, 0x8})));
    Run(Status(kPlayerId, Word(1, 0x20)));
    // Only the newest mask is left; the bits of words 0, 2 and 3 from the message before are gone.
    EXPECT_TRUE(Same(SetOf(*pRole), Set(Word(1, 0x20))));
    Run(Status(kPlayerId, Words{}));
    EXPECT_TRUE(Same(SetOf(*pRole), CStatusSet{}));
    // An unknown role changes nothing.
    Run(Status(kOtherPlayerId, Words{0x1, 0, 0, 0}));
    EXPECT_TRUE(Same(SetOf(g_objHero), Set(Words{0x10, 0, 0x1, 0})));
}

TEST_F(MsgRoleStatusTest, TheFirstHalfOnTheWireIsTheUpperStatusBits) {
    // Bytes 12..19 carry bits 64 to 127, bytes 20..27 bits 0 to 63.
    Run(testkit::PacketWriter(1127).U32(kHeroId).U32(0).U32(0x1).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).Build());
    // The first mask word on the wire is w2, so its lowest bit is status 2 * 32 = 64.
    EXPECT_TRUE(g_objHero.TestStatusBit(64));
    EXPECT_FALSE(g_objHero.TestStatusBit(0));
    Run(testkit::PacketWriter(1127).U32(kHeroId).U32(0).U32(0).U32(0).U32(0x1).U32(0).U32(0).U32(0).U32(0).Build());
    EXPECT_TRUE(g_objHero.TestStatusBit(0));
}

TEST_F(MsgRoleStatusTest, TimersOfTheHerosStatuses) {
    // The expiry times below are compared exactly, which needs timeGetTime to stand still between
    // this line and the messages.
    const DWORD dwNow = timeGetTime();
    Run(Status(kHeroId, Word(2, 0x10), 30, 0, 77));
    const CPlayer::CStatusInfo* pTimer = g_objHero.FindStatusInfo(Set(Word(2, 0x10)));
    ASSERT_NE(pTimer, nullptr);
    // The time field is a duration in seconds here: 30 becomes 30000 ms on top of the current
    // time.
    EXPECT_EQ(pTimer->dwExpire, dwNow + 30000);
    EXPECT_EQ(pTimer->dwValue, 77u);
    EXPECT_EQ(pTimer->strText, "");
    // Word 0 value 0x400000 keeps the raw time as its expiry.
    Run(Status(kHeroId, Word(0, 0x400000), 12345, 0, 5));
    pTimer = g_objHero.FindStatusInfo(Set(Word(0, 0x400000)));
    ASSERT_NE(pTimer, nullptr);
    EXPECT_EQ(pTimer->dwExpire, 12345u);
    // The two timer statuses keep no record but the hero's timers.
    Run(Status(kHeroId, Word(0, 0x20000000), 4, 0, 8));
    EXPECT_EQ(g_objHero.FindStatusInfo(Set(Word(0, 0x20000000))), nullptr);
    EXPECT_EQ(g_objHero.GetStatusTimerA().dwExpire, dwNow + 4000);
    EXPECT_EQ(g_objHero.GetStatusTimerA().dwValue, 8u);
    Run(Status(kHeroId, Word(0, 0x8000000), 6, 0, 9));
    EXPECT_EQ(g_objHero.FindStatusInfo(Set(Word(0, 0x8000000))), nullptr);
    EXPECT_EQ(g_objHero.GetStatusTimerB().dwExpire, dwNow + 6000);
    EXPECT_EQ(g_objHero.GetStatusTimerB().dwValue, 9u);
    // The battle-power timer.
    Run(Status(kHeroId, Word(3, 0x800000), 20));
    // The manager reports a length in milliseconds, not a moment: 20 seconds give 20000.
    EXPECT_EQ(GetBattlePowerManager()->GetTimerLength(), 20000u);
    EXPECT_TRUE(GetBattlePowerManager()->IsTimerRunning());
}

TEST_F(MsgRoleStatusTest, APetMagicStatusNamesThePet) {
    CPet* pPet = new CPet;
    pPet->SetID(kPetId);
    pPet->SetName("Fang");
    // A magic-type line of 61 columns: type 4203, level 0.
    std::string line = "4203";
    // Column 1 is the type already in the line; columns 2 to 61 are filled with 0 except column 3,
    // the name.
    for (int n = 2; n <= 61; ++n) line += n == 3 ? " Bite" : " 0";
    m_folder.Write("ini/MagicType.ini", line + "\n");
    g_objMagicData.Load();
    // The pet must have the magic and be among the hero's pets before the message arrives, since
    // the timer's text is looked up from them.
    pPet->SetMagic(4203, 0, 0);
    ASSERT_TRUE(pPet->HasMagic(4203));
    ASSERT_TRUE(GetGameMap()->GetPlayerSet()->AddPlayer(pPet, 11, 11));
    g_objHero.AddPetRole(pPet, 0);
    // The extra field packs type * 100 + level, here 420302. The pet's magic is of level 0 and
    // still matches, so the type alone decides.
    Run(Status(kHeroId, Word(1, 0x400000), 10, 4203 * 100 + 2));
    const CPlayer::CStatusInfo* pTimer = g_objHero.FindStatusInfo(Set(Word(1, 0x400000)));
    ASSERT_NE(pTimer, nullptr);
    EXPECT_EQ(pTimer->strText, "Fang");
    // No pet has type 9999, so the repeated status overwrites "Fang" with an empty text rather
    // than keeping it.
    Run(Status(kHeroId, Word(1, 0x400000), 10, 9999 * 100 + 2));
    EXPECT_EQ(g_objHero.FindStatusInfo(Set(Word(1, 0x400000)))->strText, "");
}

TEST_F(MsgRoleStatusTest, WordZeroValue0x2000000SendsTheMainWindow2029) {
    std::vector<UINT> received;
    // Counts just message 2029 with both parameters zero, so other traffic to the window cannot
    // disturb the total.
    HWND hwnd = platform::ui::CreateWindowHandle([&received](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == 2029 && wParam == 0 && lParam == 0) received.push_back(message);
        return LRESULT{0};
    });
    HWND hwndOld = g_hwnd;
    // The global main window is replaced only while the message runs and put back before the test
    // window is destroyed, so it does not keep a dead handle.
    g_hwnd = hwnd;
    Run(Status(kHeroId, Word(0, 0x2000000), 0, 314));
    g_hwnd = hwndOld;
    DestroyWindow(hwnd);
    // Sent, not posted: it arrived before the message's processing ended.
    // Twice: the hero's own reaction to status bit 25 being set sends it as
    // well, before the message's step.
    EXPECT_EQ(received.size(), 2u);
    // 0x2000000 is bit 25, which is also the slot's index; the slot's value comes from the extra
    // field, not from the value field.
    EXPECT_EQ(g_objHero.GetStatusSlot(25).dwValue, 314u);
}

TEST_F(MsgRoleStatusTest, TheCountdownOfWordThreeValue1024) {
    // For this status the time field is a moment on the server's clock, not a duration: the
    // counter shows what is left, 40 seconds.
    const DWORD dwServer = GetServerTime();
    Run(Status(kHeroId, Word(3, 1024), dwServer + 40));
    EXPECT_TRUE(GetStatusNumCounter()->IsRunning());
    EXPECT_EQ(GetStatusNumCounter()->GetNumber(), 40);
    EXPECT_EQ(CountCommands(1609), 1u);
    // A time in the past starts no countdown.
    GetStatusNumCounter()->Clear();
    ClearPosted();
    Run(Status(kHeroId, Word(3, 1024), dwServer - 5));
    EXPECT_FALSE(GetStatusNumCounter()->IsRunning());
    EXPECT_EQ(CountCommands(1609), 0u);
    // Nor while the hero has word 2 value 2 or 4.
    for (DWORD dwBlock : {DWORD{2}, DWORD{4}}) {
        // The blocking bits are put straight into word 2 of the hero, so the countdown message
        // itself stays the same as the one that started it above.
        g_objHero.SetStatus(0, 0, dwBlock, 0);
        Run(Status(kHeroId, Word(3, 1024), dwServer + 40));
        EXPECT_FALSE(GetStatusNumCounter()->IsRunning()) << dwBlock;
    }
}

TEST_F(MsgRoleStatusTest, TheValuesAndSlotsOfTheHerosStatuses) {
    struct Case {
        const char* name;
        Words mask;
        DWORD dwExtra;
        DWORD dwValue;
        DWORD dwTime;
    };
    CHero& hero = g_objHero;
    // Three bits of word 0 fill the first three values, but not in bit order: 0x100000 goes to
    // index 0, 0x40000 to 1 and 0x800000 to 2.
    Run(Status(kHeroId, Word(0, 0x100000), 0, 0, 11));
    EXPECT_EQ(hero.m_objStatusValues.dwValue[0], 11u);
    Run(Status(kHeroId, Word(0, 0x40000), 0, 0, 12));
    EXPECT_EQ(hero.m_objStatusValues.dwValue[1], 12u);
    Run(Status(kHeroId, Word(0, 0x800000), 0, 0, 13));
    EXPECT_EQ(hero.m_objStatusValues.dwValue[2], 13u);
    // Slots are indexed by status bit: value 8 of word 1 is bit 3, so slot 32 + 3 = 35. The time
    // is stored as sent, without conversion to milliseconds.
    Run(Status(kHeroId, Word(1, 8), 70, 0, 14));
    EXPECT_EQ(hero.GetStatusSlot(32 + 3).dwValue, 14u);
    EXPECT_EQ(hero.GetStatusSlot(32 + 3).dwTime, 70u);
    // The value packs a magic type and its level as type * 100 + level: 4305 splits into 43 and 5.
    Run(Status(kHeroId, Word(3, 64), 0, 0, 4305));
    EXPECT_EQ(hero.m_objStatusValues.idMagicType, 43u);
    EXPECT_EQ(hero.m_objStatusValues.dwMagicLevel, 5u);
    Run(Status(kHeroId, Word(1, 16), 0, 0, 15));
    EXPECT_EQ(hero.GetStatusValue(4), 15u);
    Run(Status(kHeroId, Word(1, 0x200000), 0, 0, 16));
    EXPECT_EQ(hero.GetStatusValue(5), 16u);
    // Both arrays run in step, slot index beside mask: 0x1000 is bit 12 of word 1 and belongs to
    // slot 44. Keep their order matched when adding a pair.
    const int nSlots[] = {32 + 2, 32 + 12, 32 + 17, 32 + 19};
    const DWORD dwSlots[] = {4, 0x1000, 0x20000, 0x80000};
    for (int i = 0; i < 4; ++i) {
        Run(Status(kHeroId, Word(1, dwSlots[i]), 0, 0, 100 + i));
        EXPECT_EQ(hero.GetStatusSlot(nSlots[i]).dwValue, 100u + i) << dwSlots[i];
    }
    Run(Status(kHeroId, Word(1, 0x800000), 0, 0, 17));
    EXPECT_EQ(hero.GetStatusValue(6), 17u);
    // This value is taken from the extra field, the value field being 0, and keeps two digits:
    // 4242 is stored as 42.
    Run(Status(kHeroId, Word(0, 0x40000000), 0, 4242, 0));
    EXPECT_EQ(hero.GetStatusValue(7), 42u);
    // Only the time is sent here, and it too reaches the slot unconverted.
    Run(Status(kHeroId, Word(1, 64), 90, 0, 0));
    EXPECT_EQ(hero.GetStatusSlot(32 + 6).dwTime, 90u);
    Run(Status(kHeroId, Word(1, 0x2000000), 0, 0, 18));
    EXPECT_EQ(hero.GetStatusSlot(32 + 25).dwValue, 18u);
    Run(Status(kHeroId, Word(1, 0x4000), 0, 0, 19));
    EXPECT_EQ(hero.m_objStatusValues.idEffect, 19u);
}

TEST_F(MsgRoleStatusTest, TheStatusTransformation) {
    m_folder.Write("data/roledata/10.tsv",
                   "Type\tKind\tName\tActionSpeed\tTransformA\tTransformB\n777\t1\tBear\t150\t3\t4\n");
    platform::data::ReloadDataLibraries();
    // Role data looked up earlier may be cached, so the cache is flushed after the reload;
    // otherwise the new row 777 could go unseen.
    CRole::FlushRoleDataCache();
    CHero& hero = g_objHero;
    // The extra field names the role type, 777, whose row supplies the action speed 150 and the
    // first two transform values; the third, 55, comes from the message itself.
    Run(Status(kHeroId, Word(3, 0x1000000), 0, 777, 0, 55));
    EXPECT_TRUE(hero.m_objStatusValues.bTransformed);
    EXPECT_EQ(hero.m_Info.nActionSpeed, 150);
    EXPECT_EQ(hero.m_objStatusValues.nTransformA, 3);
    EXPECT_EQ(hero.m_objStatusValues.nTransformB, 4);
    EXPECT_EQ(hero.GetTransformValueC(), 55u);
    // Without a role-type record only the flag and the third value change.
    hero.ClearStatusValues();
    Run(Status(kHeroId, Word(3, 0x1000000), 0, 778, 0, 56));
    EXPECT_TRUE(hero.m_objStatusValues.bTransformed);
    EXPECT_EQ(hero.m_objStatusValues.nTransformA, 0);
    EXPECT_EQ(hero.GetTransformValueC(), 56u);
}

TEST_F(MsgRoleStatusTest, TimedStatusListsOfRolesInView) {
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    // A status set beforehand shows that a timed list adds to what the role has: 0x1 and 0x100000
    // give 0x100001. Message 1127 would have replaced it.
    pRole->SetStatus(0x1, 0, 0, 0);
    const DWORD dwNow = timeGetTime();
    Run(TimedList(kPlayerId, 2, {{Word(0, 0x100000), 10, 21}, {Word(3, 64), 20, 4307}}));
    EXPECT_TRUE(Same(SetOf(*pRole), Set(Words{0x100001, 0, 0, 64})));
    EXPECT_EQ(pRole->m_objStatusValues.dwValue[0], 21u);
    EXPECT_EQ(pRole->m_objStatusValues.idMagicType, 43u);
    // The record's value 4307 is split as in message 1127: type 43, level 7.
    EXPECT_EQ(pRole->m_objStatusValues.dwMagicLevel, 7u);
    const CPlayer::CStatusInfo* pTimer = pRole->FindStatusInfo(Set(Word(3, 64)));
    ASSERT_NE(pTimer, nullptr);
    EXPECT_EQ(pTimer->dwExpire, dwNow + 20000);
    EXPECT_EQ(pTimer->dwValue, 4307u);
    Run(TimedList(kPlayerId, 3,
                  {{Word(0, 0x40000), 1, 22}, {Word(0, 0x800000), 1, 23}, {Word(1, 0x4000), 1, 24}}));
    EXPECT_EQ(pRole->m_objStatusValues.dwValue[1], 22u);
    EXPECT_EQ(pRole->m_objStatusValues.dwValue[2], 23u);
    EXPECT_EQ(pRole->m_objStatusValues.idEffect, 24u);
}

TEST_F(MsgRoleStatusTest, TimedStatusListsAreReadWithinTheMessage) {
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    // A count of 40 with two records reads the two.
    Run(TimedList(kPlayerId, 40, {{Word(0, 0x2), 1, 0}, {Word(0, 0x4), 1, 0}}));
    // 0x2 and 0x4 join to 0x6; the 38 announced records that do not exist add nothing.
    EXPECT_TRUE(Same(SetOf(*pRole), Set(Word(0, 0x6))));
    // A count of 0 or less changes nothing.
    for (int nCount : {0, -1}) {
        Run(TimedList(kPlayerId, nCount, {{Word(0, 0x8), 1, 0}}));
        EXPECT_TRUE(Same(SetOf(*pRole), Set(Word(0, 0x6)))) << nCount;
    }
    // The hero's own id does not find the hero.
    Run(TimedList(kHeroId, 1, {{Word(0, 0x8), 1, 0}}));
    EXPECT_FALSE(g_objHero.TestStatusBit(3));
    // Short packets and counts larger than the packet: what lies outside
    // reads as zeros.
    auto cut = [](std::string packet, size_t nSize) {
        // Shortens the packet and writes the new length, low byte first, into its size word, so
        // the message is consistent and merely too short for its fields.
        packet.resize(nSize);
        packet[0] = static_cast<char>(nSize & 0xFF);
        packet[1] = static_cast<char>(nSize >> 8);
        return packet;
    };
    const std::string list = TimedList(kPlayerId, 1000, {{Word(0, 0x10), 1, 0}});
    // The only record fills bytes 12 to 35. Even a cut to 35 bytes, with word 0 of the mask
    // complete, adds nothing: a record counts only when it is whole.
    for (size_t nSize = 4; nSize < list.size(); ++nSize) Run(cut(list, nSize));
    EXPECT_TRUE(Same(SetOf(*pRole), Set(Word(0, 0x6))));
    Run(list);
    // The uncut list still announces 1000 records but holds one: 0x6 and 0x10 make 0x16.
    EXPECT_TRUE(Same(SetOf(*pRole), Set(Word(0, 0x16))));
    const std::string status = Status(kPlayerId, Word(0, 0x20));
    // Every cut that still finds the role replaces its whole set, so the last one, at 39 bytes,
    // decides the result and 0x16 is gone.
    for (size_t nSize = 4; nSize < status.size(); ++nSize) Run(cut(status, nSize));
    // The mask lies before offset 28: a cut after it still carries it.
    EXPECT_TRUE(Same(SetOf(*pRole), Set(Word(0, 0x20))));
}

}  // namespace
