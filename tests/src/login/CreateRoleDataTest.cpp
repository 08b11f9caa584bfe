#include "login/CreateRoleData.h"

#include <gtest/gtest.h>

namespace {

TEST(CreateRoleDataTest, FactionsByIndexAndReset) {
    CCreateRoleData data;
    const int expected[] = {0, 10, 20, 30, 40, 0};
    for (int i = -1; i <= 4; ++i) {
        data.SetFaction(i);
        EXPECT_EQ(expected[i + 1], data.GetFaction()) << i;
    }
    data.SetFaction(2);
    data.SetHead(12);
    data.SetRoleName("hero");
    data.SetPetName(nullptr);
    EXPECT_STREQ("", data.GetPetName());
    data.Reset();
    EXPECT_EQ(0, data.GetFaction());
    EXPECT_EQ(0, data.GetHead());
    EXPECT_STREQ("", data.GetRoleName());
    EXPECT_EQ(150, data.GetRoleZoom());
    EXPECT_EQ(GetCreateRoleData(), GetCreateRoleData());
}

}  // namespace
