// The view of another player's equipment as the player meets it: the hero
// inspects a player in the scene (the preview copies the player and asks the
// server), the server's item records of the player's equipment open and
// refresh the view, and its buttons and its spirit view act on the player.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "hero/LuckTerraMgr.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/Dummy.h"
#include "shell/MyShellDlg.h"
#include "tests/support/DialogKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/character/DlgViewEquip.h"
#include "views/BattlePowerManager.h"

namespace view_equip_test {

// Opening the view takes two steps: Inspect copies a scene player into the preview dummy, then
// Wears delivers item records, and the first record that arrives shows the view. The tests then
// read the result back from the view's control texts, font colours and effects, or from the
// packets the client sent. The preview dummy, the battle power manager and the area manager are
// global and outlive a test, so values set there stay until the fixture clears them. Inspect has
// to come before Wears, since the records are addressed to the player it set up.
constexpr OBJID kViewedId = 1000901;
// The positions of the twelve slots.
constexpr int kPositions[] = {1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 14, 15};

class ViewEquipTest : public ::testing::Test {
protected:
    // Reading the sent packets also empties the record, so this drops whatever the kit's start-up
    // sent.
    ViewEquipTest() { kit.Sent(); }
    // The view is hidden first, while the data it shows is still in place; then the global state
    // the tests touch goes back to empty. A value left here, such as an other player's battle
    // power, would carry over into the next test.
    ~ViewEquipTest() override {
        View().ShowWindow(SW_HIDE);
        GetEquipViewDummy()->ReleaseEquipment();
        GetEquipViewDummy()->SetOwnerName("");
        GetBattlePowerManager()->SetOtherBattleValue(0);
        GetBattlePowerManager()->SetOtherPower(0);
        GetLuckTerraMgr()->Reset();
    }
    static CDlgViewEquip& View() { return GetDlgViewEquip(); }
    static CJxCtrl* Ctrl(int nId) { return View().GetCtrl(nId); }
    static std::string Text(int nId) { return Ctrl(nId)->GetWindowTextString(); }

    // The player stands in the scene; the hero's click in the inspect mode
    // copies it into the preview, which asks the server for its equipment.
    void Inspect(int nProfession = 10) {
        // The player is created once per test and reused, so a test can call Inspect repeatedly
        // with other professions on the same object.
        if (!m_pViewed) {
            m_pViewed = kit.AddPlayer(kViewedId, "Lantern");
            m_pViewed->m_Info.nRoleKind = 11;
        }
        m_pViewed->SetProfession(nProfession);
        kit.Command(109);
        ASSERT_TRUE(GetEquipViewDummy()->CopyPlayer(kViewedId, FALSE, 0, 0));
        kit.Command(109);
    }
    // The server's record of one item the viewed player wears.
    void Wears(int nPosition, DWORD idType) {
        // A blank type record is added only when the client's table lacks the type, so an existing
        // record is not overwritten.
        if (!GetItemTypeData()->GetItemType(idType)) GetItemTypeData()->SetItemType(idType, ItemTypeInfo{});
        testkit::PacketWriter w(1008);
        // The item id is derived from the position, so position 3 gives item 900003, and sending
        // the same position again reuses that id. The position byte itself follows these fields.
        w.U32(kViewedId).U32(static_cast<uint32_t>(900000 + nPosition)).U32(idType).U16(1).U16(1).U8(4).U8(0);
        w.U8(static_cast<uint8_t>(nPosition)).Zeros(52);
        kit.Receive(w.Build());
        kit.RunFrames(1);
    }
    // Every slot filled with types of a last digit, but the skipped position.
    void WearsAll(int nLastDigit, int nSkipped = 0) {
        // Position 9 with last digit 4 gives type 130000 + 90 + 4 = 130094. The default skip of 0
        // matches no position, so the whole set is worn.
        for (int nPosition : kPositions)
            if (nPosition != nSkipped) Wears(nPosition, static_cast<DWORD>(130000 + nPosition * 10 + nLastDigit));
    }
    bool HasEffect(const char* pszName) { return HasWindowEffect(Ctrl(CDlgViewEquip::IDC_BACK), pszName); }

    testkit::GalleryKit kit;
    // Not deleted by the fixture. A test that removes the player from the scene must set this to
    // null, or the next Inspect would use a dead pointer.
    CPlayer* m_pViewed = nullptr;
};

TEST_F(ViewEquipTest, OnlyTypesEndingInFourCompleteTheSetAndTheProfessionNamesTheMark) {
    struct Case {
        int nProfession, nLastDigit, nSkipped;
        const char* pszEffect;  // null: no mark
    };
    // The first three cases wear a full set ending in 4 and differ only in profession. The last
    // two keep profession 10 and break the set, once by the last digit and once by leaving
    // position 9 empty.
    const Case cases[] = {
        {10, 4, 0, "MasterWork01"}, {40, 4, 0, "MasterWork02"}, {50, 4, 0, "MasterWork03"},
        {10, 5, 0, nullptr},        {10, 4, 9, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "profession " << c.nProfession << " digit " << c.nLastDigit << " skipped "
                                        << c.nSkipped);
        // Empties the slots between cases. Otherwise position 9, skipped in the last case, could
        // still hold type 130095 from the case before.
        GetEquipViewDummy()->ReleaseEquipment();
        Inspect(c.nProfession);
        WearsAll(c.nLastDigit, c.nSkipped);
        ASSERT_TRUE(View().IsWindowVisible());
        // Checking the three names together also catches a wrong or second mark. The null test
        // comes first because a std::string must not be built from a null pointer.
        for (const char* pszName : {"MasterWork01", "MasterWork02", "MasterWork03"})
            EXPECT_EQ(HasEffect(pszName), c.pszEffect && std::string(c.pszEffect) == pszName) << pszName;
        EXPECT_EQ(Text(CDlgViewEquip::IDC_NAME), "Lantern");
        View().ShowWindow(SW_HIDE);
    }
}

TEST_F(ViewEquipTest, TheBattlePowerLineIsColouredAgainstTheHeros) {
    // Read at run time, so the three cases sit exactly at, one above and one below the hero's
    // power, whatever the sample hero has.
    const int nHero = GetBattlePowerManager()->GetTotalPower();
    const struct {
        int nViewed;
        DWORD dwColour;
    } cases[] = {{nHero, 0xFFFFFF}, {nHero + 1, 0xFF0000}, {nHero - 1, 0x00FF00}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nViewed);
        // The value must be in the manager before the item record arrives, because the record is
        // what makes the view fill its power line.
        GetBattlePowerManager()->SetOtherBattleValue(static_cast<DWORD>(c.nViewed));
        Inspect();
        Wears(1, 130014);
        EXPECT_EQ(View().GetBattlePower(), c.nViewed);
        EXPECT_EQ(Text(CDlgViewEquip::IDC_POWER), std::string(GameText(140610)) + std::to_string(c.nViewed));
        EXPECT_EQ(Ctrl(CDlgViewEquip::IDC_POWER)->GetFontColor(), c.dwColour);
    }
    char szLine[256];
    FormatGameText(szLine, sizeof szLine, GameText(140700), {"Lantern"});
    EXPECT_EQ(testkit::ChatLineTexts().back(), szLine);
    View().ShowWindow(SW_HIDE);
    EXPECT_EQ(View().GetBattlePower(), 0) << "hiding forgets the power";
    EXPECT_EQ(GetEquipViewDummy()->GetCopiedId(), g_objHero.GetRoleId()) << "the preview is the hero again";
}

TEST_F(ViewEquipTest, APlayerNeitherInTheSceneNorKeptRefreshesOnlySlotsNameAndContactButton) {
    Inspect();
    kit.RunFrames(1);
    // The player walks out of sight before its equipment arrives.
    GetGameMap()->GetPlayerSet()->DelPlayer(kViewedId, TRUE, TRUE);
    // The deletion above ended the player's life, so the pointer is dropped with it.
    m_pViewed = nullptr;
    // Counted after the inspection, so the comparison at the end covers just the opening of the
    // view.
    const size_t nLines = testkit::ChatLineTexts().size();
    // A value other than zero is put in place on purpose: the power of 0 and the empty line below
    // then show that it was ignored, not that there was nothing to show.
    GetBattlePowerManager()->SetOtherBattleValue(777);
    Wears(3, 130034);
    ASSERT_TRUE(View().IsWindowVisible());
    EXPECT_EQ(Text(CDlgViewEquip::IDC_NAME), "Lantern");
    EXPECT_TRUE(Ctrl(CDlgViewEquip::IDC_ADD_CONTACT)->IsWindowVisible());
    EXPECT_EQ(Text(CDlgViewEquip::IDC_POWER), "") << "no battle power line";
    EXPECT_EQ(View().GetBattlePower(), 0);
    EXPECT_EQ(testkit::ChatLineTexts().size(), nLines) << "no chat line";
}

TEST_F(ViewEquipTest, TheOwnerLineTakesTheServersNameAndItsColour) {
    Inspect();
    Wears(1, 130014);
    // The name arrives as a string message with action 256, separately from the item records, and
    // changes a view that is already open.
    kit.Receive(testkit::PacketWriter(1015).U32(1).U16(256).Strings({"Bellfounder"}).Build());
    kit.RunFrames(2);
    char szLine[256];
    FormatGameText(szLine, sizeof szLine, GameText(240215), {"Bellfounder"});
    EXPECT_EQ(Text(CDlgViewEquip::IDC_OWNER), szLine);
    // The colour is checked on the name line, whereas the server's text goes to the owner line.
    EXPECT_EQ(Ctrl(CDlgViewEquip::IDC_NAME)->GetFontColor(), 0xFF9900u) << "text 240216 read as hexadecimal";
}

// The stage name under the insignia is the name of the first stage of the
// viewed player's cultivation level for its profession; a player whose
// record is missing gets an empty line, never the last player's name.
TEST_F(ViewEquipTest, TheStageNameIsTheFirstStageOfThePlayersCultivationLevel) {
    // Level 2 has stages 0 and 1, but level 3 starts at stage 1. A player of level 3 must
    // therefore get an empty line and not "Star Seed".
    const std::string kTable =
        "Profession\tLevel\tStage\tName\n20\t2\t0\tJade Core\n20\t2\t1\tJade Core\n20\t3\t1\tStar Seed\n";
    const struct {
        const char* pszCase;
        int nProfession, nLevel;
        bool bTable;  // false: the client folder has no cultivation table
    } kMissing[] = {
        {"a level without records", 20, 7, true},
        {"a level whose records start past stage 0", 20, 3, true},
        {"a profession without records", 30, 2, true},
        {"a negative level", 20, -1, true},
        {"no table at all", 20, 2, false},
    };
    for (const auto& c : kMissing) {
        SCOPED_TRACE(c.pszCase);
        // The table is written and reloaded in each round, so a case does not depend on what the
        // one before left in the folder.
        kit.Shell().Folder().Write("data/clientdata/xiuzhen.tsv", kTable);
        platform::data::ReloadDataLibraries();
        Inspect(20);
        // The level has to be set after Inspect, which creates the player on its first call, and
        // before Wears, which fills the stage line.
        m_pViewed->SetXiuZhenLevel(2);
        Wears(1, 130014);
        ASSERT_TRUE(View().IsWindowVisible());
        // A valid name is shown first in each round, so a name left standing would be caught by
        // the empty-line check further down.
        EXPECT_EQ(Text(CDlgViewEquip::IDC_STAGE), "Jade Core");
        View().ShowWindow(SW_HIDE);

        if (!c.bTable) {
            kit.Shell().Folder().Remove("data/clientdata/xiuzhen.tsv");
            platform::data::ReloadDataLibraries();
        }
        Inspect(c.nProfession);
        m_pViewed->SetXiuZhenLevel(c.nLevel);
        Wears(1, 130014);
        ASSERT_TRUE(View().IsWindowVisible());
        EXPECT_EQ(Text(CDlgViewEquip::IDC_STAGE), "");
        // The getter reports a missing record as null, and the view has to turn that into an empty
        // text.
        EXPECT_EQ(m_pViewed->GetXiuZhenName(), nullptr);
        View().ShowWindow(SW_HIDE);
    }
    m_pViewed->SetXiuZhenLevel(0);
}

TEST_F(ViewEquipTest, TheCreaturesCheckAsksForTheViewedCreaturesAndApplySendsTheName) {
    Inspect();
    Wears(1, 130014);
    kit.Sent();
    testkit::NewCommands commands(kit);
    commands();
    kit.ClickCtrl(View(), CDlgViewEquip::IDC_CREATURES);
    kit.RunFrames(1);
    ASSERT_EQ(Ctrl(CDlgViewEquip::IDC_CREATURES)->GetCheckValue(), 1);
    const std::vector<std::string> actions = kit.Sent(1010);
    ASSERT_EQ(actions.size(), 1u);
    testkit::PacketReader a(actions[0]);
    // In this action message the target id is at byte 20 and the action code follows at byte 24.
    a.Seek(20);
    EXPECT_EQ(a.U32(), kViewedId);
    EXPECT_EQ(a.U16(), 9743u);
    EXPECT_TRUE(kit.GotCommand(81));

    // The spirit view with an area of the player's: its apply button sends the name.
    LuckTerraInfo area;
    area.idArea = 55;
    area.bValid = 1;
    // Both the target and its link are given the area before the spirit view opens, so that the
    // apply button is there to press.
    GetLuckTerraMgr()->SetTarget(area);
    GetLuckTerraMgr()->SetTargetLink(area);
    // The creature window the check opened lies over the view: the player closes it first.
    EXPECT_TRUE(GetDlgBestionMain().IsWindowVisible());
    // A click lands on whatever window is topmost at that point, so both buttons are uncovered
    // before either is pressed.
    testkit::CloseWindowsOver(View(), CDlgViewEquip::IDC_SPIRIT);
    testkit::CloseWindowsOver(View(), CDlgViewEquip::IDC_APPLY);
    kit.ClickCtrl(View(), CDlgViewEquip::IDC_SPIRIT);
    kit.RunFrames(1);
    ASSERT_TRUE(View().IsSpiritMode());
    ASSERT_TRUE(Ctrl(CDlgViewEquip::IDC_APPLY)->IsWindowVisible());
    kit.Sent();
    kit.ClickCtrl(View(), CDlgViewEquip::IDC_APPLY);
    kit.RunFrames(1);
    const std::vector<std::string> applies = kit.Sent(2518);
    ASSERT_EQ(applies.size(), 1u);
    testkit::PacketReader r(applies[0]);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 4u) << "the apply request";
    r.Seek(12);
    EXPECT_EQ(r.U32(), g_objHero.GetID());
    // Searched for anywhere in the packet, so its exact place is not tested.
    EXPECT_NE(applies[0].find("Lantern"), std::string::npos);
}

TEST_F(ViewEquipTest, TheSpiritViewsSpeedAddsTheBonusTruncatedTowardZero) {
    Inspect();
    Wears(1, 130014);
    kit.ClickCtrl(View(), CDlgViewEquip::IDC_SPIRIT);
    LuckTerraInfo area;
    area.idArea = 55;
    area.bValid = 1;
    area.strText1 = "Hollow";
    area.strText2 = "Cedar";
    area.nPosX = 12;
    area.nPosY = 34;
    GetLuckTerraMgr()->SetTarget(area);
    GetLuckTerraMgr()->SetTargetLink(area);
    // The expected speeds of 11 and 9 fit a base of 10. The bonus of 1.5 or -1.5 is cut to 1 or -1
    // before it is added; cutting the sum 8.5 instead would give 8.
    for (int nBonus : {15, -15}) {
        SCOPED_TRACE(nBonus);
        GetLuckTerraMgr()->SetBonusPercent(nBonus);
        // The bonus is changed directly in the manager, so the view is told to rebuild its line.
        View().RefreshSpiritView();
        char szLine[1024];
        FormatGameText(szLine, sizeof szLine, GameText(300306),
                       {"Lantern", "Cedar", 12, 34, "Hollow", nBonus > 0 ? 11 : 9});
        EXPECT_EQ(Text(CDlgViewEquip::IDC_AREA_LINE), szLine);
    }
    EXPECT_TRUE(Ctrl(CDlgViewEquip::IDC_SPIRIT_EFFECT)->TestFgEffect("lucky_terra"));
    EXPECT_FALSE(Ctrl(1438)->IsWindowVisible()) << "the slots belong to the person view";
    View().ShowWindow(SW_HIDE);
    EXPECT_FALSE(View().IsSpiritMode()) << "hiding returns to the person view";
}

}  // namespace view_equip_test
