// The keyed data table's character lists and the number of characters the
// account may hold.
#include "hero/KeyedDataMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "hero/Hero.h"

namespace {

KEYED_ROLE_INFO Role(DWORD id, DWORD state) {
    KEYED_ROLE_INFO info;
    info.idRole = id;
    info.dwState = state;
    return info;
}

TEST(KeyedDataMgr, ASixthRoleDropsTheOldestAndSortingKeepsEachGroupsOrder) {
    CKeyedDataMgr mgr;
    for (DWORD id = 1; id <= 5; ++id) EXPECT_EQ(mgr.AddRole(Role(id, id % 2)), static_cast<int>(id));
    EXPECT_EQ(mgr.AddRole(Role(6, 0)), 5);
    EXPECT_EQ(nullptr, mgr.FindRole(1));
    mgr.SortRoles();
    std::vector<DWORD> ids;
    for (int i = 0; i < mgr.GetRoleAmount(); ++i) ids.push_back(mgr.GetRoleByIndex(i)->idRole);
    EXPECT_EQ(ids, (std::vector<DWORD>{3, 5, 2, 4, 6}));
    EXPECT_EQ(nullptr, mgr.GetRoleByIndex(5));
    EXPECT_EQ(nullptr, mgr.GetRoleByIndex(-1));
    mgr.DelRole(5);
    mgr.DelRole(99);
    EXPECT_EQ(mgr.GetRoleAmount(), 4);
    EXPECT_EQ(nullptr, mgr.GetDelRoleByIndex(0));
}

TEST(KeyedDataMgr, TheAllowedAmountFollowsTheLevelTiersAndTheVipLevel) {
    const int nLevel = g_objHero.GetLevel();
    const CVipInfo vip = g_objHero.m_infoVip;
    struct Case {
        int level;
        DWORD vipLevel;
        int amount;
    } cases[] = {{49, 0, 0}, {50, 0, 3}, {119, 0, 3}, {120, 0, 4}, {49, 1, 1}, {120, 2, 5}};
    CKeyedDataMgr mgr;
    for (const Case& c : cases) {
        g_objHero.SetLevel(c.level);
        g_objHero.m_infoVip = CVipInfo{c.vipLevel ? 1u : 0u, c.vipLevel};
        EXPECT_EQ(mgr.GetMaxRoleAmount(), c.amount) << c.level << " " << c.vipLevel;
    }
    g_objHero.SetLevel(nLevel);
    g_objHero.m_infoVip = vip;
}

}  // namespace
