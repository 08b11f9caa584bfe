// The hero's attribute totals: bases alone, the equipment with its addition
// records (level 0 included, value 8 only with a level), the rounding of
// totals 3 and 4, negative sums and the creatures' magic bonus.
#include <gtest/gtest.h>

#include "creatures/Pet.h"
#include "hero/MagicData.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "role/RoleStatus.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;

// Works on the global hero, which outlives each test, so the bases and the equipment slots are put
// back on both sides of a test. The tests read the totals straight from the slots and from the
// item type table that they fill by hand.
class HeroTotalsTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        for (int i = 1; i <= 5; ++i) g_objHero.SetAttribBase(i, 0);
    }
    void TearDown() override {
        for (int i = 1; i <= 5; ++i) g_objHero.SetAttribBase(i, 0);
        // Clears the raw slot pointers before the base fixture is torn down, so no slot keeps an
        // item of this test.
        for (int nPosition = 0; nPosition < _MAX_EQUIPMENT; ++nPosition) g_objHero.m_pEquipment[nPosition] = nullptr;
        GetItemTypeData()->Clear();
        HeroTest::TearDown();
    }
    // Puts a new item straight into a slot, without the hero's own way of equipping. The id comes
    // from the position, so items in different slots never share one; a second call for a slot
    // replaces its item.
    CItem* Worn(int nPosition, DWORD idType, BYTE ucAddition) {
        CItem* pItem = NewItem(9000 + nPosition, idType);
        pItem->m_ucAdditionLevel = ucAddition;
        g_objHero.m_pEquipment[nPosition] = pItem;
        return pItem;
    }
};

TEST_F(HeroTotalsTest, WithoutEquipmentEveryTotalIsItsBase) {
    CHero& hero = g_objHero;
    const int bases[5] = {10, -7, 12, 3, 40};
    // Attribute numbers start at 1, the array at 0.
    for (int i = 0; i < 5; ++i) hero.SetAttribBase(i + 1, bases[i]);
    EXPECT_EQ(hero.GetAttribTotal1(), 10);
    EXPECT_EQ(hero.GetAttribTotal2(), -7) << "total 2 may be negative";
    EXPECT_EQ(hero.GetAttribTotal3(), 12);
    EXPECT_EQ(hero.GetAttribTotal4(), 3);
    EXPECT_EQ(hero.GetAttribTotal5(), 40);
    EXPECT_FLOAT_EQ(hero.GetPetMagicBonus(), 0.0f);
}

TEST_F(HeroTotalsTest, EquipmentAddsItsValuesAndItsAdditionRecord) {
    CHero& hero = g_objHero;
    int add[9] = {};
    for (int k = 0; k < 9; ++k) add[k] = (k + 1) * 100;  // addition value k = 100 k
    // Levels 0 and 2 get the same values, so a difference between the two items below comes from
    // the level and not from the record.
    GetItemTypeData()->SetAddition(1300000, 0, add);
    GetItemTypeData()->SetAddition(1300000, 2, add);
    // Level 0: the record of level 0 counts, but not addition value 8.
    CItem* pPlain = Worn(1, 1300003, 0);  // the record of 1300000
    pPlain->GetInfo().usBase15 = 5;
    pPlain->GetInfo().sBase17 = -3;
    pPlain->GetInfo().usBase30 = 7;
    pPlain->GetInfo().usBase31 = 9;
    pPlain->m_dwItemValue5 = 5;
    // 5 from the item and 200 from addition value 2 of the level 0 record.
    EXPECT_EQ(hero.GetAttribTotal1(), 205);
    // -3 + 400: this sum takes addition value 4.
    EXPECT_FLOAT_EQ(hero.GetEquipSum2(), 397.0f);
    EXPECT_EQ(hero.GetAttribTotal2(), 397);
    // 7 + 500, from addition value 5.
    EXPECT_EQ(hero.GetAttribTotal3(), 507);
    // 9 + 700, from addition value 7.
    EXPECT_FLOAT_EQ(hero.GetEquipSum4(), 709.0f);
    EXPECT_EQ(hero.GetAttribTotal4(), 709);
    EXPECT_EQ(hero.GetAttribTotal5(), 5) << "item value 5 without addition value 8";
    CItem* pAdded = Worn(33, 1300000, 2);
    pAdded->m_dwItemValue5 = 1;
    // Both items are worn: 5 from the plain one, 1 from this one, and 800 because its level is 2.
    // The plain item still adds no 800.
    EXPECT_EQ(hero.GetAttribTotal5(), 5 + 1 + 800);
    // An item type without a record adds its own values only.
    hero.m_pEquipment[33] = nullptr;
    Worn(2, 5550000, 4)->GetInfo().usBase15 = 1;
    EXPECT_EQ(hero.GetAttribTotal1(), 206);
}

TEST_F(HeroTotalsTest, NegativeSumsOfTotals135GiveZero) {
    CHero& hero = g_objHero;
    hero.SetAttribBase(1, -50);
    hero.SetAttribBase(3, -50);
    hero.SetAttribBase(5, -50);
    // Total 1 is -50 + 10 = -40 and becomes 0. Cutting the base to 0 before adding would leave 10,
    // so this shows that the limit works on the finished sum.
    Worn(1, 5550000, 0)->GetInfo().usBase15 = 10;
    EXPECT_EQ(hero.GetAttribTotal1(), 0);
    EXPECT_EQ(hero.GetAttribTotal3(), 0);
    EXPECT_EQ(hero.GetAttribTotal5(), 0);
}

TEST_F(HeroTotalsTest, CalledOutCreaturesLendTheirKind120Magics) {
    CHero& hero = g_objHero;
    // Builds one line of 61 columns, counted from 1. Zero fills the columns that do not matter
    // here, while the text columns need a word or NULL to keep the later ones in place.
    auto row = [](DWORD type, DWORD level, int kind, int col14) {
        std::string line;
        for (int col = 1; col <= 61; ++col) {
            std::string tok = "0";
            if (col == 1) tok = std::to_string(type);
            if (col == 3) tok = "Skill";
            if (col == 8) tok = std::to_string(level);
            if (col == 14) tok = std::to_string(col14);
            if (col == 21) tok = std::to_string(kind);
            if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47) || col == 53) tok = "NULL";
            line += (col > 1 ? " " : "") + tok;
        }
        return line + "\n";
    };
    m_folder.Write("ini/MagicType.ini", row(8800, 1, 0, 0));
    // Type 8800 has kind 0 in the first file and kind 120 here, so the 42 below needs the record
    // of this file. 8802 has another kind, and its 99 must stay out.
    m_folder.Write("ini/MagicTypeBst.ini", row(8800, 1, 120, 30) + row(8801, 2, 120, 12) + row(8802, 1, 7, 99));
    g_objMagicData.Load();
    CPet* pPet = new CPet;
    pPet->SetID(2000000901u);
    pPet->SetPetMagic(8800, 1, 0);
    pPet->SetPetMagic(8801, 2, 0);
    pPet->SetPetMagic(8802, 1, 0);
    hero.AddPetRole(pPet, 0);
    EXPECT_FLOAT_EQ(hero.GetPetMagicBonus(), 0.0f) << "status bit 19 off";
    SetStatusBit(19, true);
    // 30 + 12 from the two magics of kind 120.
    EXPECT_FLOAT_EQ(hero.GetPetMagicBonus(), 42.0f);
    hero.SetAttribBase(2, 1);
    // The base 1 and the bonus 42: total 2 includes what the creatures lend.
    EXPECT_EQ(hero.GetAttribTotal2(), 43);
    pPet->AddStatus(StatusMask(65));
    EXPECT_FLOAT_EQ(hero.GetPetMagicBonus(), 0.0f) << "a dead creature lends nothing";
    // The hero lets go of the creature before it is released, while its id can still be read.
    hero.RemovePetRole(pPet->GetID());
    pPet->Release();
}

}  // namespace
