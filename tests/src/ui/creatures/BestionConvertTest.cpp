// The bestion conversion dialog: which bestions it takes and why it refuses
// the others, the comparison rows, the confirmation and the end of the
// conversion, driven through the main window's commands and clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "creatures/BestionConvertData.h"
#include "creatures/Pet.h"
#include "creatures/RebornBestionItem.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RebornCreatures.h"
#include "ui/creatures/CreatureDialogs.h"

namespace bestion_convert_test {

// The package kind the bestions are put in and cleared from; PutBestion and GetPackage have to be
// given the same number.
constexpr int kBestions = 1;

// The dialog, the hero, the score tables and the held-icon flag are global and live past a test.
// The constructor brings them to a known start with the dialog shown, and the destructor puts them
// back so that the next test does not inherit a bestion or a pet.
class BestionConvertTest : public ::testing::Test {
protected:
    // The score ranges of the two counterparts: life (triple 0) 40..60
    // against 80..120 and the first attack growth (triple 3) 1000..2000
    // against 2000..4000; every other range is as wide in both.
    BestionConvertTest() {
        // Empty braces leave a range at its default, and both records leave the same ones empty,
        // so just life and the first attack growth can change in a conversion.
        kit.Shell().Folder().Write("ini/BestionScoreInfo.ini",
                                   "[10701234]\n" + testkit::InfoLine({{40, 60, 1}, {}, {}, {1000, 2000, 1}}, 0) +
                                       "[10711234]\n" + testkit::InfoLine({{80, 120, 1}, {}, {}, {2000, 4000, 1}}, 0));
        // Tables loaded earlier would hide the file just written; dropping them makes the next
        // lookup read it.
        GetRebornBestionItem()->UnloadScoreTables();
        kit.Command(4265);
        // Showing the dialog posts commands of its own, 650 with 0 among them, and those must not
        // satisfy a later GotCommand.
        kit.ClearCommands();
    }
    // The tables are dropped here too, since they hold this fixture's two records and another test
    // may bring its own file.
    ~BestionConvertTest() override {
        GetRebornBestionItem()->UnloadScoreTables();
        Convert().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        g_objHero.m_vecAttachedPet.clear();
        g_objHero.ClearActivePets();
        g_objHero.ClearPets(0);
        // A test such as the one on counterpart types puts no bestion in the package, hence the
        // check for null.
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBestions)) pPackage->Clear(TRUE);
    }
    static CDlgBestionConvert& Convert() { return GetDlgBestionConvert(); }
    // The item is returned so that a test can set further attributes, such as 29 for the initial
    // life, before the drop computes the comparison from them.
    static CItem* Bestion(DWORD idItem, DWORD idType, const char* pszName = "Tide Crab") {
        CItem* pItem = testkit::PutBestion(idItem, idType, pszName, kBestions);
        pItem->SetName(pszName);
        pItem->SetBstAttr(6, 100);
        pItem->SetBstAttr(10, 30);
        return pItem;
    }
    // With no chat line the result is an empty string, so a comparison fails plainly where back()
    // on an empty vector would be undefined.
    std::string LastLine() {
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        return lines.empty() ? "" : lines.back();
    }
    // Takes the row's index in ROW_IDS, not a control id.
    std::string Row(int nRow) { return Convert().GetCtrl(CDlgBestionConvert::ROW_IDS[nRow])->GetWindowTextString(); }
    // The bestion offered by the pick-up and dropped on the portrait.
    void Drop(DWORD idItem) {
        // The portrait takes the candidate only while the held-icon flag is set, so both are in
        // place before the click. The flag stays set afterwards; the destructor clears it.
        Convert().SetCandidate(idItem);
        g_bHoldingIcon = 1;
        kit.ClickCtrl(Convert(), CDlgBestionConvert::IDC_PORTRAIT);
        kit.RunFrames(1);
    }

    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so both bodies can use it.
    testkit::GalleryKit kit;
};

// The counterpart lies 10000 away and keeps the last four digits: 10701234 gives 10711234 and the
// other way round. Types of the groups 1072 and 1080, and 0, have none and give 0.
TEST_F(BestionConvertTest, CounterpartTypesSwapTheirGroup) {
    struct Case {
        DWORD type, target;
    };
    for (const Case& c : {Case{10701234, 10711234}, Case{10711234, 10701234}, Case{10700000, 10710000},
                          Case{10721234, 0}, Case{10801234, 0}, Case{0, 0}})
        EXPECT_EQ(CBestionConvertData::GetTargetType(c.type), c.target) << c.type;
}

TEST_F(BestionConvertTest, RefusalsAreToldInTheChat) {
    struct Case {
        DWORD type;
        bool dead;
        unsigned origin;
        bool attached;
        DWORD refusal;  // 0: taken
    };
    // Origins 21 and 11 are refused with the same text as a type without a counterpart, while 0
    // and 12 pass.
    const Case kCases[] = {
        {10701234, false, 0, false, 0},        {10711234, false, 0, false, 0},
        {10721234, false, 0, false, 300405},   {10701234, true, 0, false, 300404},
        {10721234, true, 0, false, 300404},    // dead comes first
        {10701234, false, 21, false, 300405},  {10701234, false, 11, false, 300405},
        {10701234, false, 12, false, 0},       {10701234, false, 0, true, 340189},
    };
    // The number is raised before use, so the cases run with ids 501 to 509 and no case meets the
    // id of an earlier one.
    DWORD idItem = 500;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.type << " dead " << c.dead << " origin " << c.origin);
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBestions)) pPackage->Clear(TRUE);
        CItem* pItem = Bestion(++idItem, c.type);
        pItem->GetPetInfo()->dwDead = c.dead ? 1 : 0;
        // Attribute 45 is where the origin is read from.
        pItem->SetBstAttr(45, c.origin);
        if (c.attached) g_objHero.m_vecAttachedPet.push_back(idItem);
        kit.RunFrames(1);  // each case's line a tick of its own
        // Counted before the call, because a bestion that is taken must add no line, and the last
        // line may still be the refusal of an earlier case.
        const size_t nLines = testkit::ChatLineTexts().size();
        // CanConvert writes the refusal itself, so this one call gives both the answer and the
        // line checked below.
        EXPECT_EQ(Convert().CanConvert(idItem) != FALSE, c.refusal == 0);
        if (c.refusal != 0)
            EXPECT_EQ(LastLine(), GameText(c.refusal));
        else
            EXPECT_EQ(testkit::ChatLineTexts().size(), nLines);
        g_objHero.m_vecAttachedPet.clear();
    }
    EXPECT_FALSE(Convert().CanConvert(999)) << "an item the hero does not have";
}

TEST_F(BestionConvertTest, ADroppedBestionFillsNamesAndRows) {
    // The new name comes from the item type data of the target type, so the counterpart has to be
    // known before the drop.
    ItemTypeInfo counterpart{};
    counterpart.SetName("Ember Vixen");
    GetItemTypeData()->SetItemType(10711234, counterpart);
    CItem* pItem = Bestion(601, 10701234, "Ember Fox");
    pItem->SetBstAttr(26, 1234);
    Drop(601);
    EXPECT_EQ(Convert().GetBestion(), 601u);
    EXPECT_EQ(Convert().GetCtrl(CDlgBestionConvert::IDC_NAME)->GetWindowTextString(), "Ember Fox");
    EXPECT_EQ(Convert().GetCtrl(CDlgBestionConvert::IDC_NEW_NAME)->GetWindowTextString(), "Ember Vixen");
    EXPECT_TRUE(Convert().GetCtrl(CDlgBestionConvert::IDC_ARROW)->IsWindowVisible());
    EXPECT_EQ(Row(1), GameText(300436));
    // Command 912 carries the id of the bestion placed; emptying the dialog posts it with 0.
    EXPECT_TRUE(kit.GotCommand(912, 601));
    EXPECT_TRUE(kit.GotCommand(19, 60));

    // Rows against a record that differs: changed texts with both values,
    // the attack row unchanged while its numbers stay.
    BestionConvertRecord record = GetBestionConvertData().GetRecord();
    // The record is a local copy, so these edits reach FillRows without changing the one the data
    // object holds.
    record.nInitLife = 75;
    // Growths are kept in thousandths: 1500 is shown as 1.5 and the 250 below as 0.25.
    record.nGrowth31 = 1500;
    record.nAgilityGrowth = 250;
    pItem->SetBstAttr(29, 60);
    Convert().FillRows(*pItem, record);
    char szExpected[256] = "";
    FormatGameText(szExpected, sizeof szExpected, GameText(300419), {60, 75});
    EXPECT_EQ(Row(0), szExpected);
    EXPECT_EQ(Row(1), GameText(300436));
    // The bestion's own two growths come first and the converted two after them, so the changed
    // 1.5 is the third value.
    FormatGameText(szExpected, sizeof szExpected, GameText(300426), {0.0, 0.0, 1.5, 0.0});
    EXPECT_EQ(Row(7), szExpected);
    FormatGameText(szExpected, sizeof szExpected, GameText(300430), {0.0, 0.25});
    EXPECT_EQ(Row(11), szExpected);
    EXPECT_EQ(Row(2), GameText(300437));
}

// The converted values are the bestion's own moved into the counterpart's
// score ranges: life 50 of 40..60 becomes 100 of 80..120, the growth 1.5 of
// 1..2 becomes 3 of 2..4; values whose ranges are as wide stay.
TEST_F(BestionConvertTest, TheRowsShowTheValuesMovedIntoTheCounterpartsRanges) {
    CItem* pItem = Bestion(611, 10701234, "Ember Fox");
    // 50 lies halfway between 40 and 60, and 100 halfway between 80 and 120. The growth of 1500 is
    // likewise the middle of 1000 to 2000 and becomes 3000, shown as 3.0.
    pItem->SetBstAttr(29, 50);
    pItem->SetBstAttr(31, 1500);
    pItem->SetBstAttr(26, 1234);
    Drop(611);
    ASSERT_EQ(Convert().GetBestion(), 611u);
    char szExpected[256] = "";
    FormatGameText(szExpected, sizeof szExpected, GameText(300419), {50, 100});
    EXPECT_EQ(Row(0), szExpected);
    EXPECT_EQ(Row(1), GameText(300436)) << "the attack's ranges are as wide";
    FormatGameText(szExpected, sizeof szExpected, GameText(300426), {1.5, 0.0, 3.0, 0.0});
    EXPECT_EQ(Row(7), szExpected);
    EXPECT_EQ(GetBestionConvertData().GetRecord().idType, 10711234u);
    // Without the counterpart's score record nothing is compared.
    kit.Shell().Folder().Write("ini/BestionScoreInfo.ini", "[10701234]\n" + testkit::InfoLine({}, 0));
    // Rewriting the file is not enough while its old records are loaded.
    GetRebornBestionItem()->UnloadScoreTables();
    // Compute reports the lack of a counterpart record with a null pointer, which a caller has to
    // check before using the result.
    EXPECT_EQ(GetBestionConvertData().Compute(pItem), nullptr);
}

TEST_F(BestionConvertTest, ABestionOutInTheWorldOrNothingHeldIsNotPlaced) {
    Bestion(701, 10701234, "Reed Heron");
    CPet* pPet = new CPet;
    // The role id is 2000000000 plus the item id; SetItemId ties the role back to the bestion in
    // the package.
    pPet->SetID(2000000701u);
    pPet->SetItemId(701);
    pPet->SetName("Reed Heron");
    g_objHero.AddPetRole(pPet, 0);
    g_objHero.AddActivePet(2000000701u);
    Drop(701);
    char szExpected[128] = "";
    FormatGameText(szExpected, sizeof szExpected, GameText(300432), {"Reed Heron"});
    EXPECT_EQ(LastLine(), szExpected);
    EXPECT_EQ(Convert().GetBestion(), 0u);
    EXPECT_FALSE(kit.GotCommand(19, 60));
    // With the role gone, being out in the world can no longer be what stops the second press.
    g_objHero.ClearActivePets();
    g_objHero.ClearPets(0);
    // Nothing on the mouse: the press does nothing.
    Convert().SetCandidate(701);
    // The candidate is set as before, so the cleared flag alone makes the difference.
    g_bHoldingIcon = 0;
    kit.ClickCtrl(Convert(), CDlgBestionConvert::IDC_PORTRAIT);
    EXPECT_EQ(Convert().GetBestion(), 0u);
}

TEST_F(BestionConvertTest, ConfirmAsksAndItsOkPostsTheConversion) {
    // This bestion is of the group 1071, so the conversion is asked for in the other direction
    // here.
    Bestion(801, 10711234, "Mist Moth");
    Drop(801);
    ASSERT_EQ(Convert().GetBestion(), 801u);
    kit.ClickCtrl(Convert(), CDlgBestionConvert::IDC_CONFIRM);
    kit.RunFrames(2);
    char szExpected[128] = "";
    FormatGameText(szExpected, sizeof szExpected, GameText(300406), {"Mist Moth"});
    EXPECT_STREQ(Convert().GetConfirmText(), szExpected);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), szExpected);
    // Emptied after the box is up, so that 4263 can only come from the press on its OK button.
    kit.ClearCommands();
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(4263, 801));
}

TEST_F(BestionConvertTest, TheServersAnswerPlaysTheEffectAndCloses) {
    testkit::KnowItemType(10711234, "Iron Boar");  // the type it converts to
    Bestion(901, 10701234, "Stone Boar");
    Drop(901);
    // Command 4264 stands for the server's answer; the chat line it brings names the bestion by
    // its old name.
    kit.Command(4264);
    char szExpected[128] = "";
    FormatGameText(szExpected, sizeof szExpected, GameText(300431), {"Stone Boar"});
    EXPECT_EQ(LastLine(), szExpected);
    // The limit of 200 frames turns an effect that does not end into a failed check instead of a
    // test that hangs.
    for (int i = 0; i < 200 && Convert().IsWindowVisible(); ++i) kit.RunFrames(1);
    EXPECT_FALSE(Convert().IsWindowVisible()) << "the dialog closes when the effect ends";
    kit.RunFrames(1);
    EXPECT_EQ(Convert().GetBestion(), 0u);
    EXPECT_TRUE(kit.GotCommand(912, 0));
}

TEST_F(BestionConvertTest, HidingEmptiesTheDialog) {
    Bestion(951, 10701234);
    Drop(951);
    ASSERT_EQ(Convert().GetBestion(), 951u);
    // The drop posted commands as well; they are cleared so that the ones checked below come from
    // the hiding.
    kit.ClearCommands();
    kit.ClickCtrl(Convert(), CDlgBestionConvert::IDC_CANCEL);
    kit.RunFrames(1);
    EXPECT_FALSE(Convert().IsWindowVisible());
    EXPECT_EQ(Convert().GetBestion(), 0u);
    EXPECT_TRUE(kit.GotCommand(912, 0));
    // Shown again it starts empty and says so.
    kit.ClearCommands();
    kit.Command(4265);
    EXPECT_TRUE(kit.GotCommand(650, 0));
    EXPECT_EQ(Convert().GetCtrl(CDlgBestionConvert::IDC_NAME)->GetWindowTextString(), "");
    EXPECT_FALSE(Convert().GetCtrl(CDlgBestionConvert::IDC_ARROW)->IsWindowVisible());
}

}  // namespace bestion_convert_test
