// The companion spirit: level and experience messages, equipment positions,
// the experience ratio and the follow target by the owner's profession.
#include <gtest/gtest.h>

#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "role/GamePlayerSet.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "role/HolySpirit.h"
#include "tests/src/role/RoleTestKit.h"
#include "tests/support/LevelTable.h"

namespace {

class HolySpiritTest : public rolekit::RoleTest {
protected:
    HolySpiritTest() {
        platform::ui::Reset();
        m_hwnd = platform::ui::CreateWindowHandle([this](HWND, UINT message, WPARAM, LPARAM) {
            m_vecMsg.push_back(message);
            return LRESULT{0};
        });
        g_hwnd = m_hwnd;
        m_pSpirit = new CHolySpirit;
    }
    ~HolySpiritTest() override {
        m_pSpirit->Release();
        g_hwnd = nullptr;
        platform::ui::Reset();
    }
    int Count(UINT message) const {
        int n = 0;
        for (UINT m : m_vecMsg) n += m == message;
        return n;
    }

    HWND m_hwnd = nullptr;
    std::vector<UINT> m_vecMsg;
    CHolySpirit* m_pSpirit = nullptr;
};

TEST_F(HolySpiritTest, UnchangedLevelOrExperienceSendsNothing) {
    m_pSpirit->SetLevel(3);
    m_pSpirit->SetExp(500);
    EXPECT_EQ(Count(2025), 1);
    EXPECT_EQ(Count(2026), 1);
    m_pSpirit->SetLevel(3);
    m_pSpirit->SetExp(500);
    EXPECT_EQ(Count(2025), 1);
    EXPECT_EQ(Count(2026), 1);
    EXPECT_EQ(m_pSpirit->GetLevel(), 3);
    EXPECT_EQ(m_pSpirit->GetExp(), 500);
}

TEST_F(HolySpiritTest, MaxManaStaysOutOfTheTable) {
    m_pSpirit->SetMaxMana(70);
    EXPECT_EQ(m_pSpirit->GetSpiritMaxMana(), 70u);
    EXPECT_EQ(m_pSpirit->GetData(7), 0u);
}

TEST_F(HolySpiritTest, EquipmentOnlyAtIndexesOneToFourteen) {
    EXPECT_EQ(m_pSpirit->GetEquipment(0), nullptr);
    EXPECT_EQ(m_pSpirit->GetEquipment(15), nullptr);
    EXPECT_EQ(m_pSpirit->GetEquipment(-1), nullptr);
}

TEST_F(HolySpiritTest, ExperienceRatio) {
    m_pSpirit->SetLevel(4);
    m_pSpirit->SetExp(3);
    EXPECT_DOUBLE_EQ(m_pSpirit->GetExpRatio(), 0.0);  // no need
    testkit::WriteLevelTable(m_folder, {{8, 4, 1}});
    EXPECT_DOUBLE_EQ(m_pSpirit->GetExpRatio(), 3.0);  // divided by 1
    testkit::WriteLevelTable(m_folder, {{8, 4, 6}});
    EXPECT_DOUBLE_EQ(m_pSpirit->GetExpRatio(), 0.5);
}

TEST_F(HolySpiritTest, FollowTargetByTheOwnersProfession) {
    const struct {
        int profession;
        int dx, dy;
    } cases[] = {{50, 0, 0}, {10, 0, -4}, {30, 0, -4}, {20, -4, 4}, {40, -4, 4}};
    for (const auto& c : cases) {
        CPlayer* pOwner = new CPlayer;
        pOwner->SetID(1000400);
        Place(*pOwner, 20, 20);
        pOwner->SetDir(0);
        pOwner->SetProfession(c.profession);
        ASSERT_TRUE(GetGameMap()->GetPlayerSet()->AddPlayer(pOwner, 20, 20));
        CHolySpirit* pSpirit = new CHolySpirit;
        pSpirit->SetOwner(1000400);
        pSpirit->UpdateFollowTarget();
        EXPECT_EQ(pSpirit->GetFollowTarget().x, 20 + c.dx) << c.profession;
        EXPECT_EQ(pSpirit->GetFollowTarget().y, 20 + c.dy) << c.profession;
        pSpirit->Release();
        GetGameMap()->GetPlayerSet()->DelAllPlayer(0);
    }
}

TEST_F(HolySpiritTest, MissingOwnerPostsItsIdAndStays) {
    m_pSpirit->SetOwner(1000999);
    Place(*m_pSpirit, 5, 5);
    m_pSpirit->UpdateFollowTarget();
    platform::ui::Pump();
    EXPECT_EQ(Count(WM_MY_MESSAGE), 1);
    EXPECT_EQ(m_pSpirit->m_Info.posCell.x, 5);
}

TEST_F(HolySpiritTest, HeroMakesOneSpiritFromTheHeap) {
    const DWORD dwBefore = GetRoleHeapCount();
    CPlayer* p = g_objHero.GetHolySpirit();
    ASSERT_NE(p, nullptr);
    EXPECT_NE(dynamic_cast<CHolySpirit*>(p), nullptr);
    EXPECT_TRUE(IsValidRolePtr(p));
    EXPECT_EQ(g_objHero.GetHolySpirit(), p);
    EXPECT_LE(GetRoleHeapCount(), dwBefore + 1);
    g_objHero.DestroyHolySpirit();
}

}  // namespace

namespace {

class HolySpiritSumTest : public rolekit::RoleTest {
protected:
    ~HolySpiritSumTest() override {
        for (CItem* pItem : m_vecItem) g_objHero.ReleaseItem(pItem);
        GetItemTypeData()->Clear();
    }
    // An item worn at a spirit position (20..33).
    CItem* Wear(int nPosition, DWORD idType, short sDodge, short sDefence, WORD usMagicAttack, WORD usMagicDefence,
                BYTE ucAddition) {
        CItem* pItem = new CItem(static_cast<DWORD>(900 + nPosition), idType);
        pItem->m_sDodge = sDodge;
        pItem->GetInfo().sBase17 = sDefence;
        pItem->GetInfo().usBase30 = usMagicAttack;
        pItem->GetInfo().usBase31 = usMagicDefence;
        pItem->m_ucAdditionLevel = ucAddition;
        g_objHero.SetEquipment(nPosition + 1, pItem);
        m_vecItem.push_back(pItem);
        return pItem;
    }
    std::vector<CItem*> m_vecItem;
};

TEST_F(HolySpiritSumTest, PanelValuesSumTheSpiritEquipmentWithAdditionBonuses) {
    CHolySpirit* pSpirit = new CHolySpirit;
    int add[9] = {};
    for (int i = 0; i < 9; ++i) add[i] = (i + 1) * 10;  // defence 40, magic attack 50, magic defence 70
    GetItemTypeData()->SetAddition(135010, 2, add);
    Wear(20, 135013, 5, 7, 11, 13, 2);   // its type rounds down to 135010
    Wear(33, 136000, -20, -3, 1, 2, 0);  // no record for level 0
    Wear(19, 137000, 100, 100, 100, 100, 0);  // not a spirit position
    pSpirit->SetDodgeBase(12);
    EXPECT_EQ(pSpirit->GetDodge(), 0);  // 12 + 5 - 20 is negative
    pSpirit->SetDodgeBase(30);
    EXPECT_EQ(pSpirit->GetDodge(), 15);
    EXPECT_EQ(pSpirit->GetDefence(), 7 + 40 - 3);
    EXPECT_EQ(pSpirit->GetMagicAttack(), 11 + 50 + 1);
    EXPECT_EQ(pSpirit->GetMagicDefence(), 13 + 70 + 2);
    pSpirit->Release();
}

}  // namespace
