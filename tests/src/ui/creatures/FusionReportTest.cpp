// The fusion report: its closing paths back to the rebirth window, what
// hiding forgets, the lines each mode draws and the level its verdict names.
#include <gtest/gtest.h>

#include <string>

#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/TextTrace.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/CreatureDialogs.h"

namespace fusion_report_test {

using Report = CDlgBestionFusionSuccess;
constexpr DWORD kType = 10700013;
// The last two digits become the card numbers in Fused: 7701 gives card 1 and 7702 card 2.
constexpr DWORD kMain = 7701, kSecond = 7702;

// Drives the report window with hand-made reports and creatures. Fused supplies creatures of the
// bag, Result a report about kMain, and Open shows it; what the window draws is worked out from
// both. The windows and the hero's bag and storage are global, so the destructor clears them all.
class FusionReportTest : public ::testing::Test {
protected:
    FusionReportTest() { kit.DeclineStartOffer(); }
    ~FusionReportTest() override {
        // An empty report goes in before the hide, because hiding acts on the current result: it
        // can clear a creature's gains or ask for a store again.
        Window().SetReport(CFusionReport{});
        Window().ShowWindow(SW_HIDE);
        GetDlgBestionRebornMain().ShowWindow(SW_HIDE);
        g_objHero.ClearStorage(0);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static Report& Window() { return GetDlgBestionFusionSuccess(); }
    // A creature of the creature bag with a score, a card and its gains.
    static CItem* Fused(DWORD idItem, const char* pszName, std::initializer_list<WORD> gains = {}) {
        CItem* pItem = testkit::PutBestion(idItem, kType, pszName);
        pItem->SetName(pszName);
        CCreatureRecord record{};
        // The score of 42000 is set against the previous 41000 in Result, which gives the rise of
        // 1000 the verdicts name.
        record.dwKey1 = 42000;
        record.dwKey2 = idItem % 100;
        int i = 0;
        // Gains fill the record by position, life, attack, then defence, and those not given stay
        // 0 from the empty record. The list must not be longer than usGain.
        for (WORD usGain : gains) record.usGain[i++] = usGain;
        pItem->SetCreatureRecord(record);
        return pItem;
    }
    // The report is set before the window appears, and commands are cleared last, so the tests see
    // only what happens after opening.
    void Open(const CFusionReport& report) {
        Window().SetReport(report);
        Window().ShowWindow(SW_SHOW);
        kit.ClearCommands();
    }
    static CFusionReport Result(int nMode, BOOL bDetails) {
        CFusionReport report;
        report.nMode = nMode;
        report.idMain = kMain;
        report.bHasResult = TRUE;
        report.bDetails = bDetails;
        report.dwPrevScore = 41000;
        // The level the verdict names for a creature of the bag, as in "can reach level 55".
        report.dwPackageLevel = 55;
        return report;
    }
    testkit::GalleryKit kit;
};

TEST_F(FusionReportTest, EveryCloseReturnsToTheRebirthWindowAndForgetsTheResult) {
    const struct {
        const char* pszHow;
        int nCtrl;  // 0: the Esc command
        bool bClearsGains;
    } kCases[] = {{"close", Report::IDC_CLOSE, true}, {"clear and close", Report::IDC_CLEAR_CLOSE, true},
                  {"Esc", 0, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszHow);
        // Empties the bag so each round has one creature with id kMain and with its gains still
        // unspent; the round before has cleared the old one's.
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
        CItem* pItem = Fused(kMain, "Ember", {150, 20});
        CFusionReport report = Result(4, FALSE);
        report.idSecond = kSecond;
        Fused(kSecond, "Reed");
        Open(report);
        kit.RunFrames(1);
        if (c.nCtrl)
            kit.ClickCtrl(Window(), c.nCtrl);
        else
            Window().SendMessageA(WM_COMMAND, IDCANCEL, 0);
        kit.RunFrames(1);
        EXPECT_FALSE(Window().IsWindowVisible());
        EXPECT_TRUE(kit.GotCommand(1199, 8));
        EXPECT_TRUE(GetDlgBestionRebornMain().IsWindowVisible());
        EXPECT_FALSE(Window().GetReport().bHasResult);
        EXPECT_EQ(pItem->GetCreatureRecord()->usGain[0], 0) << "the package creature's gains are cleared";
        EXPECT_FALSE(kit.GotCommand(357)) << "only a stored creature asks for its store again";
        // Hidden again, so that the next way of closing must open it by itself.
        GetDlgBestionRebornMain().ShowWindow(SW_HIDE);
    }
}

TEST_F(FusionReportTest, OkIsSwallowedAndAStoredCreatureKeepsItsGainsButAsksForItsStore) {
    // MakeBestion only creates the creature; it is put into storage 0 below and never into the
    // bag, which is the difference this test is about.
    CItem* pItem = testkit::MakeBestion(kMain, kType, "Ember");
    CCreatureRecord record{};
    record.usGain[0] = 150;
    pItem->SetCreatureRecord(record);
    g_objHero.AddStorageItem(pItem, 0);
    CFusionReport report = Result(0, FALSE);
    report.bInStorage = TRUE;
    report.dwStoredLevel = 90;
    Open(report);
    // The Enter key reaches a dialog as IDOK, so this guards against closing the report by a stray
    // key.
    Window().SendMessageA(WM_COMMAND, IDOK, 0);
    kit.RunFrames(1);
    EXPECT_TRUE(Window().IsWindowVisible()) << "OK does nothing";
    EXPECT_FALSE(kit.GotCommand(1199));

    // Hiding without a close button still forgets the result and asks for store 0 again through
    // command 357, but posts no 1199, which belongs to the closing commands.
    Window().ShowWindow(SW_HIDE);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(357, 0));
    EXPECT_FALSE(kit.GotCommand(1199)) << "a plain hide does not open the rebirth window";
    EXPECT_EQ(Window().GetReport().dwStoredLevel, 0u);
    EXPECT_EQ(pItem->GetCreatureRecord()->usGain[0], 150) << "only a package creature's gains are cleared";
}

TEST_F(FusionReportTest, DetailsListTheOptionAndTheRisenGainsThenTheVerdictByTheAllowance) {
    // Mode 1: the first gain in hundredths, the others in thousandths; a
    // zero gain is left out.
    Fused(kMain, "Ember", {150, 0, 25});
    CFusionReport report = Result(1, TRUE);
    report.ucOptions = 1;
    report.dwOptionValue = 3;
    report.dwAllowanceRef = 0;
    // The allowance comes from the role data and counts as 0 when there is none, so the expected
    // verdict is worked out below instead of being fixed.
    const int nBase = RoleDataQueryEx() ? RoleDataQueryEx()->QueryInfo04(kType) : 0;
    Open(report);
    testkit::TextTrace trace;
    kit.RunFrames(1);
    // Expected from {150, 0, 25}: 150 / 100 is 1.50 for life, 25 / 1000 is 0.025 for defence, and
    // attack with 0 gets no line.
    EXPECT_TRUE(trace.Has("Fusion bonus: 3"));
    EXPECT_TRUE(trace.Has("Growth of life +1.50"));
    EXPECT_TRUE(trace.Has("Growth of defence +0.025"));
    EXPECT_FALSE(trace.Has("Growth of attack +0.000"));
    // With a reference of 0 there is allowance left only if the base is above 0.
    const bool bAllowanceLeft = 0 < nBase;
    EXPECT_TRUE(trace.Has(bAllowanceLeft ? "Star score rose by 1000." : "Score +1000; allowance spent."));
    EXPECT_TRUE(trace.Has("Ember can reach level 55."));
    // Makes sure there is exactly one match before the first entries are taken below.
    ASSERT_EQ(trace.Find("Fusion bonus: 3").size(), 1u);
    const testkit::DrawnText option = trace.Find("Fusion bonus: 3")[0];
    const testkit::DrawnText life = trace.Find("Growth of life +1.50")[0];
    const testkit::DrawnText defence = trace.Find("Growth of defence +0.025")[0];
    // The mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(option.dwColor & 0xFFFFFFu, 0xC69608u);
    EXPECT_LT(option.y, life.y);
    EXPECT_LT(life.y, defence.y) << "one line each, in order";

    // A reference at the whole allowance fails the test.
    report.dwAllowanceRef = static_cast<DWORD>(nBase > 0 ? nBase : 0);
    Window().SetReport(report);
    // Forgets the text of the earlier frame; otherwise a line drawn there could satisfy the check
    // below.
    trace.Clear();
    kit.RunFrames(1);
    EXPECT_TRUE(trace.Has("Score +1000; allowance spent."));
}

// Mode 0 uses two lines for a gain, the label and the rise below it, where mode 1 uses one. Here
// 40 / 1000 gives 0.040 for attack, and life with 0 is left out.
TEST_F(FusionReportTest, ModeZeroDrawsEachGainOverItsRiseAndWithoutDetailsOnlyTheVerdict) {
    Fused(kMain, "Ember", {0, 40});
    Open(Result(0, TRUE));
    testkit::TextTrace trace;
    kit.RunFrames(1);
    ASSERT_TRUE(trace.Has("Initial attack"));
    ASSERT_TRUE(trace.Has("   rose by 0.040"));
    EXPECT_LT(trace.Find("Initial attack")[0].y, trace.Find("   rose by 0.040")[0].y);
    EXPECT_FALSE(trace.Has("Initial life"));

    Window().SetReport(Result(0, FALSE));
    trace.Clear();
    kit.RunFrames(1);
    EXPECT_FALSE(trace.Has("Initial attack")) << "the gains need the details";
    // The verdict and the level line as one text, wrapped at 28 bytes.
    std::string joined;
    // Wrapping can cut a phrase in two, so the pieces are picked by the verdict's colour and
    // joined in drawing order before searching.
    for (const testkit::DrawnText& t : trace.Texts())
        if ((t.dwColor & 0xFFFFFFu) == 0xC69608u) joined += t.text;
    EXPECT_NE(joined.find("The fusion took"), std::string::npos);
    EXPECT_NE(joined.find("level 55."), std::string::npos);
}

TEST_F(FusionReportTest, TheTwoFusedCreaturesShowOnlyWhileBothAreInTheBag) {
    Fused(kMain, "Ember");
    // Made from the defaults and not by Result, as no result is needed to list the pair. The
    // second creature is not in the bag yet, so the heading must be missing while the clear button
    // is already there.
    CFusionReport report;
    report.nMode = 4;
    report.idMain = kMain;
    report.idSecond = kSecond;
    Open(report);
    testkit::TextTrace trace;
    kit.RunFrames(1);
    EXPECT_FALSE(trace.Has("These two were fused:"));
    EXPECT_TRUE(Window().GetCtrl(Report::IDC_CLEAR_CLOSE)->IsWindowVisible());

    Fused(kSecond, "Reed");
    trace.Clear();
    kit.RunFrames(1);
    EXPECT_TRUE(trace.Has("These two were fused:"));
    ASSERT_TRUE(trace.Has("Ember (card 1)"));
    ASSERT_TRUE(trace.Has("Reed (card 2)"));
    // The second creature is drawn 50 below the first.
    EXPECT_EQ(trace.Find("Reed (card 2)")[0].y - trace.Find("Ember (card 1)")[0].y, 50);
}

TEST_F(FusionReportTest, TheVerdictLevelOfAStoredCreatureIsAtLeastEightyOrItsCap) {
    CItem* pItem = testkit::MakeBestion(kMain, kType, "Ember");
    CCreatureRecord record{};
    pItem->SetCreatureRecord(record);
    g_objHero.AddStorageItem(pItem, 0);
    const struct {
        DWORD dwStored, dwCap;
        // A stored level of 80 or more stands as it is, so 80 with a cap of 9500000 stays 80.
        // Below that, the cap divided by 100000 counts if it is over 80: 9500000 gives 95, while
        // 7900000 gives 79 and is raised to 80.
        int nLevel;
    } kCases[] = {{85, 0, 85}, {60, 0, 80}, {60, 7900000, 80}, {60, 9500000, 95}, {80, 9500000, 80}};
    for (const auto& c : kCases) {
        // Packs both inputs into one number for the failure message: stored 60 with cap 7900000
        // reads 60079.
        SCOPED_TRACE(c.dwStored * 1000 + c.dwCap / 100000);
        // Writes into the item's own record, so one creature serves all the cases.
        pItem->GetCreatureRecord()->dwLevelCap = c.dwCap;
        CFusionReport report = Result(0, FALSE);
        report.bInStorage = TRUE;
        report.dwStoredLevel = c.dwStored;
        Window().SetReport(report);
        EXPECT_EQ(Window().VerdictLevel(*pItem), c.nLevel);
    }
    // A creature of the bag that is not called out: the package level only.
    CItem* pBag = Fused(kSecond, "Reed");
    Window().SetReport(Result(0, FALSE));
    EXPECT_EQ(Window().VerdictLevel(*pBag), 55);
}

}  // namespace fusion_report_test
