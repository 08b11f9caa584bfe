// The castle manager's data: the index checks and their logs, the capacity
// by castle level, the state tests, the owner name, the object ids by kind,
// the object keys, the request list, the view mode, the castle level's way to
// the battle power and the plain castle requests.
#include <gtest/gtest.h>

#include <string>

#include "map/GameMap.h"
#include "social/CastleManager.h"
#include "tests/src/social/CastleTestKit.h"
#include "views/BattlePowerManager.h"

namespace {

using castlekit::CastleTest;
using castlekit::SentCastle;

// Checks the castle manager mostly as a store of indexed values, ids, keys and requests, and then
// the places where it acts on others. Setting the castle level can change the battle power,
// setting the view mode changes the map's scale, and removing requests posts commands. The send
// methods are checked through the packets they produce. Each test has a fresh manager, but the map
// and the battle power manager are shared, so tests that alter those put them back.
class CastleManagerTest : public CastleTest {
protected:
    CCastleManager m_castle;
};

TEST_F(CastleManagerTest, CastleDataIndexesAndLogs) {
    // Index 12 is the last one accepted; 13 and -1 are logged and change nothing.
    m_castle.SetCastleData(12, 7);
    EXPECT_EQ(m_castle.GetCastleData(12), 7u);
    EXPECT_EQ(CountLogged("SetCastleData Error!"), 0u);
    m_castle.SetCastleData(13, 5);
    EXPECT_EQ(CountLogged("SetCastleData Error!"), 1u) << "index 13";
    m_castle.SetCastleData(-1, 5);
    EXPECT_EQ(CountLogged("SetCastleData Error!"), 2u) << "index -1";
    EXPECT_EQ(m_castle.GetCastleData(13), 0u);
    EXPECT_EQ(m_castle.GetCastleData(-1), 0u);
    for (int i = 0; i < CCastleManager::CASTLE_DATA; ++i)
        EXPECT_EQ(m_castle.GetCastleData(i), i == 12 ? 7u : 0u) << "nothing changed at " << i;
    EXPECT_EQ(m_castle.GetCastleText(0)[0], '\0') << "nor the text";
    // This must be checked before the text is read at index 1, because that read logs the same
    // message. Data read out of range just gives 0.
    EXPECT_FALSE(Logged("GetCastleData Error!")) << "reading out of range is silent";
    m_castle.SetCastleText(1, "x");
    EXPECT_EQ(CountLogged("SetCastleData Error!"), 3u) << "a text index other than 0";
    // Unlike the data getter, the text getter answers null for a bad index, so a caller has to
    // test the result.
    EXPECT_EQ(m_castle.GetCastleText(1), nullptr);
    EXPECT_TRUE(Logged("GetCastleData Error!"));
    m_castle.SetCastleText(0, "Keep");
    EXPECT_STREQ(m_castle.GetCastleText(0), "Keep");
}

TEST_F(CastleManagerTest, CapacityByCastleLevel) {
    const struct {
        DWORD dwLevel;
        int nCapacity;
    } cases[] = {{0, 50}, {1, 50}, {2, 80}, {3, 100}, {4, 120}, {5, 150}, {6, 180}, {7, 200}, {10, 200}, {11, 50}};
    for (const auto& c : cases) {
        // The level is the value at index 3. Levels 7 to 10 share the capacity of 200, while 0 and
        // anything above 10, such as 11, fall back to 50.
        m_castle.SetCastleData(3, c.dwLevel);
        EXPECT_EQ(m_castle.GetLevelCapacity(), c.nCapacity) << c.dwLevel;
    }
}

TEST_F(CastleManagerTest, KindsStateOwnerAndSwitch) {
    EXPECT_EQ(CCastleManager::GetBuildingKind(99999), 9);
    // The kind changes at 100000: ids from there on give 6, whatever digits follow.
    EXPECT_EQ(CCastleManager::GetBuildingKind(100000), 6);
    EXPECT_EQ(CCastleManager::GetBuildingKind(123456), 6);
    EXPECT_TRUE(m_castle.IsCastleState0());
    m_castle.SetCastleState(1);
    EXPECT_TRUE(m_castle.IsCastleState1());
    EXPECT_FALSE(m_castle.IsCastleState0());
    // Set before the long name so that a copy running past the name would show up as a changed
    // switch.
    m_castle.SetDisplaySwitch(1);
    m_castle.SetOwnerName("AVeryLongOwnerNameIndeed");
    EXPECT_STREQ(m_castle.GetOwnerName(), "AVeryLongOwnerN") << "at most 15 bytes";
    // A null name is ignored and the earlier one stays.
    m_castle.SetOwnerName(nullptr);
    EXPECT_STREQ(m_castle.GetOwnerName(), "AVeryLongOwnerN");
    EXPECT_EQ(m_castle.GetDisplaySwitch(), 1) << "the owner name leaves the switch";
}

TEST_F(CastleManagerTest, ObjectIdsByKindAndKeys) {
    // Each kind counts up from its own base: kind 0 gives 4000020000 and then 4000020001, and kind
    // 5 starts 50000 higher. Kind 6 has a separate base, and 7 is out of range, which gives 0 and
    // a log line. The ids exceed the signed 32-bit range, so they must stay unsigned.
    EXPECT_EQ(m_castle.GetId(0), 4000020000u);
    EXPECT_EQ(m_castle.GetId(0), 4000020001u);
    EXPECT_EQ(m_castle.GetId(5), 4000070000u);
    EXPECT_EQ(m_castle.GetId(6), 4000000002u);
    EXPECT_EQ(m_castle.GetId(7), 0u);
    EXPECT_TRUE(Logged("GetId Index Error!"));
    m_castle.SetKeyOfRole(4000020000u, 77);
    // Two roles may hold one key. The way from role to key stays exact, but the way back can name
    // just one of them.
    m_castle.SetKeyOfRole(4000020001u, 77);
    DWORD dwKey = 0;
    OBJID idRole = 0;
    EXPECT_TRUE(m_castle.GetKeyOfRole(4000020001u, dwKey));
    EXPECT_EQ(dwKey, 77u);
    EXPECT_FALSE(m_castle.GetKeyOfRole(5, dwKey));
    EXPECT_TRUE(m_castle.GetRoleOfKey(77, idRole));
    EXPECT_EQ(idRole, 4000020000u) << "the first role of the key";
    EXPECT_FALSE(m_castle.GetRoleOfKey(78, idRole));
}

TEST_F(CastleManagerTest, RequestsGoByKindMaskLastFirst) {
    m_castle.AddRequest(2, 10);
    m_castle.AddRequest(4, 11);
    m_castle.AddRequest(1, 12);
    m_castle.AddRequest(6, 13);
    // The argument is a bit mask: kinds 2, 4 and 6 each share a bit with 6, while 1 & 6 is 0, so
    // that request stays.
    m_castle.RemoveRequests(6);
    EXPECT_EQ(m_castle.GetRequestAmount(), 1) << "kind 1 stays";
    std::vector<DWORD> posted;
    // Command and data are packed into one number to compare both along with their order. Data 11
    // with command 1851 gives 1851 * 100 + 11 = 185111, and it comes before 185310 because the
    // later request is handled first.
    for (const auto& c : Commands())
        if (c.dwCmd == 1853 || c.dwCmd == 1851) posted.push_back(c.dwCmd * 100 + c.dwData);
    EXPECT_EQ(posted, (std::vector<DWORD>{185111, 185310})) << "kind 6 posts nothing";
}

TEST_F(CastleManagerTest, InitClearsEffectsSelectionEchoSwitchAndOwner) {
    m_castle.SetOwnerName("Lord");
    m_castle.SetDisplaySwitch(1);
    m_castle.SetSelectedId(5);
    m_castle.SetSelectedValue(6);
    m_castle.StartEffect(2, 0);
    // Makes sure an effect is really running, so the 0 after Init proves that Init cleared it.
    ASSERT_EQ(m_castle.GetEffectFlags(), 2);
    m_castle.Init();
    EXPECT_EQ(m_castle.GetEffectFlags(), 0);
    EXPECT_EQ(m_castle.GetSelectedId(), 0u);
    EXPECT_EQ(m_castle.GetDisplaySwitch(), 0);
    EXPECT_STREQ(m_castle.GetOwnerName(), "");
    EXPECT_FALSE(m_castle.IsEchoPending());
    EXPECT_EQ(m_castle.GetSelectedValue(), 6u) << "not one of Init's fields";
}

TEST_F(CastleManagerTest, TheCastleLevelReachesTheBattlePowerInState0) {
    CBattlePowerManager* pPower = GetBattlePowerManager();
    const struct {
        int nState, nIndex;
        DWORD dwValue;
        int nPower;
    } cases[] = {{0, 3, 7, 7}, {1, 3, 8, 0}, {2, 3, 8, 0}, {0, 4, 9, 0}, {0, 13, 9, 0}};
    for (const auto& c : cases) {
        // Reset for each row, or the 7 of the first row would still stand when the others expect
        // 0. Only index 3 in state 0 passes the level on.
        pPower->SetCastlePower(0);
        m_castle.SetCastleState(c.nState);
        m_castle.SetCastleData(c.nIndex, c.dwValue);
        EXPECT_EQ(pPower->GetCastlePower(), c.nPower) << c.nState << " " << c.nIndex;
    }
    pPower->SetCastlePower(0);
}

TEST_F(CastleManagerTest, TheViewModeSetsTheCastleMapsScale) {
    CGameMap* pMap = GetGameMap();
    // The map's flag is set for the length of the test and cleared at its end, since the map is
    // shared.
    pMap->SetFlag(1u << 22, 0);
    EXPECT_EQ(m_castle.GetViewMode(), 1);
    m_castle.SetViewMode(0);
    EXPECT_EQ(m_castle.GetViewMode(), 0);
    EXPECT_EQ(pMap->GetBaseScale(), 76);
    m_castle.SetViewMode(3);
    EXPECT_EQ(m_castle.GetViewMode(), 3);
    EXPECT_EQ(pMap->GetBaseScale(), 96);
    // Mode 0 is chosen first so that the return to 1 is visibly the work of Reset.
    m_castle.SetViewMode(0);
    m_castle.Reset();
    EXPECT_EQ(m_castle.GetViewMode(), 1) << "a reset gives mode 1 back";
    pMap->SetFlag(0, 0);
}

TEST_F(CastleManagerTest, AResetForgetsTheKeysOfTheOldRoles) {
    const OBJID idOld = m_castle.GetId(0);
    m_castle.SetKeyOfRole(idOld, 77);
    m_castle.Reset();
    DWORD dwKey = 0;
    OBJID idRole = 0;
    EXPECT_FALSE(m_castle.GetKeyOfRole(idOld, dwKey));
    EXPECT_FALSE(m_castle.GetRoleOfKey(77, idRole));
    // Reset also restarts the id count, so a new object gets the old number. A key kept from
    // before would then be taken for the new object's.
    EXPECT_EQ(m_castle.GetId(0), idOld) << "the new object of the same id has no key yet";
    EXPECT_EQ(m_castle.GetRecordAmount(), 0);
    EXPECT_EQ(m_castle.GetRecordByIndex(0), nullptr);
    EXPECT_EQ(m_castle.FindRecord(0), nullptr);
}

TEST_F(CastleManagerTest, PlainRequestsCarryTheCastleIdOrTheType) {
    // The value at index 0 is the castle id, which is why 77 appears in several of the expected
    // packets.
    m_castle.SetCastleData(0, 77);
    // Empties the record of sent packets, so each row below finds exactly one.
    SentCastles();
    const struct {
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*send)(CCastleManager&);
        SentCastle expected;
    } cases[] = {
        // action, x, y, 16-bit value; data word, id, value
        {[](CCastleManager& c) { c.SendCastleAction41(20011); }, {41, 1, 0, 0, 20011, herokit::kHeroId, 77}},
        {[](CCastleManager& c) { c.SendCastleAction42(1001); }, {42, 0, 0, 0, 1001, herokit::kHeroId, 77}},
        {[](CCastleManager& c) { c.SendCastleAction15(5); }, {15, 0, 0, 0, 0, 0, 5}},
        {[](CCastleManager& c) { c.SendCastleAction27(6); }, {27, 0, 0, 0, 0, 0, 6}},
        {[](CCastleManager& c) { c.SendCastleAction25(); }, {25, 0, 0, 0, 0, 0, 77}},
        {[](CCastleManager& c) { c.SendCastleAction28(); }, {28, 0, 0, 0, 0, 0, 0}},
        {[](CCastleManager& c) { c.SendCastleAction29(); }, {29, 0, 0, 0, 0, 0, 0}},
        {[](CCastleManager& c) { c.SendCastleAction29Id(); }, {29, 0, 0, 0, 0, 0, 77}},
        {[](CCastleManager& c) { c.SendWalkRequest(CMyPos{50, 12}); }, {40, 0, 0, 0, 77, 0, 50 | 12u << 16}},
    };
    for (const auto& c : cases) {
        c.send(m_castle);
        // The walk request packs its cell into one value, x in the low 16 bits and y above: 50 |
        // 12 << 16 is 786482. It carries the castle id in the data word instead.
        const std::vector<SentCastle> sent = SentCastles();
        ASSERT_EQ(sent.size(), 1u) << c.expected.action;
        const SentCastle& s = sent[0];
        EXPECT_EQ(s.action, c.expected.action);
        EXPECT_EQ(s.x, c.expected.x) << c.expected.action;
        EXPECT_EQ(s.first, c.expected.first) << c.expected.action;
        EXPECT_EQ(s.id, c.expected.id) << c.expected.action;
        EXPECT_EQ(s.value, c.expected.value) << c.expected.action;
    }
}

TEST_F(CastleManagerTest, NameQueriesNeedAText) {
    m_castle.SetCastleData(0, 77);
    m_castle.SendNameQuery146(nullptr);
    m_castle.SendNameQuery146("");
    m_castle.SendNameQuery143(nullptr);
    m_castle.SendNameQuery143("");
    // Checked before the valid queries go out, so it proves that null and empty texts send
    // nothing.
    EXPECT_TRUE(SentOfType(1015).empty());
    m_castle.SendNameQuery143("Keep");
    m_castle.SendNameQuery146("Lord");
    const std::vector<std::string> sent = SentOfType(1015);
    ASSERT_EQ(sent.size(), 2u);
    const struct {
        uint16_t action;
        uint32_t data;
    } expected[] = {{143, 77}, {146, 0}};
    for (size_t i = 0; i < 2; ++i) {
        testkit::PacketReader r(sent[i]);
        // Past the 4-byte header come the 32-bit data word and then the 16-bit action. Query 143
        // carries the castle id 77 there, query 146 carries 0.
        r.Seek(4);
        EXPECT_EQ(r.U32(), expected[i].data);
        EXPECT_EQ(r.U16(), expected[i].action);
    }
}

}  // namespace
