// The role's stored words and time marks, placed effects and stuck arrows.
#include <gtest/gtest.h>

#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/RoleView.h"
#include "role/Role.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

class RoleStoredWordsTest : public rolekit::RoleTest {};

TEST_F(RoleStoredWordsTest, WordsAndMarks) {
    CRole role;
    // The value is split at the thousands: 12345 / 1000 = 12 for index 0 and the remainder 345 for
    // index 1.
    role.SetSplitTime(12345);
    EXPECT_EQ(role.GetSplitTime(0), 12u);
    EXPECT_EQ(role.GetSplitTime(1), 345u);
    role.SetTraitValue(4);
    role.SetTraitValue2(5);
    // The two traits have separate setters but share one getter, which picks by index.
    EXPECT_EQ(role.GetTraitValue(0), 4);
    EXPECT_EQ(role.GetTraitValue(1), 5);
    role.SetSpeedBonus(7);
    role.SetSlowValue(8);
    role.SetRiderSpeed(9);
    EXPECT_EQ(role.GetSpeedBonus(), 7);
    EXPECT_EQ(role.GetSlowValue(), 8);
    EXPECT_EQ(role.GetRiderSpeed(), 9);
    EXPECT_FALSE(role.HasMark());
    role.m_Info.nMarkWord = 3;
    EXPECT_TRUE(role.HasMark());
    m_clock.Advance(250);
    role.StampActionTime();
    EXPECT_EQ(role.GetLastActionTime(), m_clock.Now());
    role.AddPendingRecord();
    role.AddPendingRecord();
    EXPECT_EQ(role.GetPendingRecordAmount(), 2);
    // Destroy also empties the count of pending records, so a role used again starts from 0.
    role.Destroy();
    EXPECT_EQ(role.GetPendingRecordAmount(), 0);
}

TEST_F(RoleStoredWordsTest, FreezeSwitches) {
    CRole role;
    role.SetFreeze(1, TRUE);
    EXPECT_TRUE(role.m_Info.bFrozen);
    role.SetFreeze(2, TRUE);
    EXPECT_TRUE(role.GetFreeze2());
    role.SetFreeze(1, FALSE);
    EXPECT_FALSE(role.m_Info.bFrozen);
    // An unknown switch number is ignored; the second switch, set above, stays on.
    role.SetFreeze(3, TRUE);  // no such switch
    EXPECT_TRUE(role.GetFreeze2());
}

TEST_F(RoleStoredWordsTest, PlacedEffectReplacesOnlyWhenAsked) {
    CRole role;
    // A null name is refused with 0 before anything is placed.
    EXPECT_EQ(role.ShowRoleEffectAt(nullptr, CMyPos{1, 2}, TRUE), 0);
    role.ShowRoleEffectAt("spark", CMyPos{4, -6}, FALSE);
    EXPECT_TRUE(role.m_objEffect.Test("spark"));
    // With TRUE the running effect of the same name is replaced, and the name must still be found
    // afterwards.
    role.ShowRoleEffectAt("spark", CMyPos{0, 0}, TRUE);
    EXPECT_TRUE(role.m_objEffect.Test("spark"));
}

TEST_F(RoleStoredWordsTest, RoleViewsOfKindOneBindTheArrowsPart) {
    CRole role;
    role.CreateRoleView(1, 1);
    EXPECT_EQ(role.m_objArrow.GetObject(), role.m_pArrowEffect);
    // The second argument is the kind. Building a view of another kind has to undo the binding of
    // the earlier one, or m_objArrow would still point at the arrow effect.
    role.CreateRoleView(1, 3);
    EXPECT_EQ(role.m_objArrow.GetObject(), nullptr);
}

}  // namespace
