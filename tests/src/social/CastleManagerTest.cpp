// The castle manager's data: the index checks and their logs, the capacity
// by castle level, the state tests, the owner name, the object ids by kind,
// the object keys and the request list.
#include <gtest/gtest.h>

#include <string>

#include "social/SocialManagers.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;

class CastleManagerTest : public HeroTest {
protected:
    CCastleManager m_castle;
};

TEST_F(CastleManagerTest, CastleDataIndexesAndLogs) {
    m_castle.SetCastleData(12, 7);
    EXPECT_EQ(m_castle.GetCastleData(12), 7u);
    m_castle.SetCastleData(13, 5);
    m_castle.SetCastleData(-1, 5);
    EXPECT_EQ(m_castle.GetCastleData(13), 0u);
    EXPECT_EQ(m_castle.GetCastleData(-1), 0u);
    EXPECT_EQ(m_castle.GetCastleData(0), 0u) << "nothing changed";
    EXPECT_TRUE(Logged("SetCastleData Error!"));
    EXPECT_FALSE(Logged("GetCastleData Error!")) << "reading out of range is silent";
    m_castle.SetCastleText(1, "x");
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
        m_castle.SetCastleData(3, c.dwLevel);
        EXPECT_EQ(m_castle.GetLevelCapacity(), c.nCapacity) << c.dwLevel;
    }
}

TEST_F(CastleManagerTest, KindsStateOwnerAndSwitch) {
    EXPECT_EQ(CCastleManager::GetBuildingKind(99999), 9);
    EXPECT_EQ(CCastleManager::GetBuildingKind(100000), 6);
    EXPECT_EQ(CCastleManager::GetBuildingKind(123456), 6);
    EXPECT_TRUE(m_castle.IsCastleState0());
    m_castle.SetCastleState(1);
    EXPECT_TRUE(m_castle.IsCastleState1());
    EXPECT_FALSE(m_castle.IsCastleState0());
    m_castle.SetDisplaySwitch(1);
    m_castle.SetOwnerName("AVeryLongOwnerNameIndeed");
    EXPECT_STREQ(m_castle.GetOwnerName(), "AVeryLongOwnerN") << "at most 15 bytes";
    m_castle.SetOwnerName(nullptr);
    EXPECT_STREQ(m_castle.GetOwnerName(), "AVeryLongOwnerN");
    EXPECT_EQ(m_castle.GetDisplaySwitch(), 1) << "the owner name leaves the switch";
}

TEST_F(CastleManagerTest, ObjectIdsByKindAndKeys) {
    EXPECT_EQ(m_castle.GetId(0), 4000020000u);
    EXPECT_EQ(m_castle.GetId(0), 4000020001u);
    EXPECT_EQ(m_castle.GetId(5), 4000070000u);
    EXPECT_EQ(m_castle.GetId(6), 4000000002u);
    EXPECT_EQ(m_castle.GetId(7), 0u);
    EXPECT_TRUE(Logged("GetId Index Error!"));
    m_castle.SetKeyOfRole(4000020000u, 77);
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
    m_castle.RemoveRequests(6);
    EXPECT_EQ(m_castle.GetRequestAmount(), 1) << "kind 1 stays";
    std::vector<DWORD> posted;
    for (const auto& c : Commands())
        if (c.dwCmd == 1853 || c.dwCmd == 1851) posted.push_back(c.dwCmd * 100 + c.dwData);
    EXPECT_EQ(posted, (std::vector<DWORD>{185111, 185310})) << "kind 6 posts nothing";
}

}  // namespace
