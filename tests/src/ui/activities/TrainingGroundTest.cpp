// The training ground in the game: the member list shows the hero first and
// ten rows a page from the server's roster, pages through the server and
// teleports to a member or asks first; the condition lines tell by kind
// whether the hero meets them, and the condition window pages its lines.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "base/ServerClock.h"
#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/ShopKit.h"
#include "ui/activities/DlgTrainingGround.h"
#include "views/TrainingGroundMgr.h"

namespace {

using testkit::PacketReader;
using testkit::PacketWriter;

// Each row is a text number, a tab and the text. Some texts are put into others: "min %d" with 5
// becomes "min 5", which fills the second %s of "defeat %s %s: %d" and gives "defeat Forest Wolf
// min 5: 5".
constexpr char kGroundTexts[] =
    "127712\tpower %d\n127713\ttotal %d\n127490\tjoined %s%s: %d\n127491\tdefeat %s %s: %d\n127493\t%d of %d: %d\n"
    "127494\t%d in %d: %d\n"
    "127495\t%s (%d) x%d: %d\n127497\t%s [%s|%s] %d\n127500\tmin %d\n127501\tmax %d\n127508\t2\n127506\t\n"
    "127507\tasks\n";

// Portal keys: 51 two conditions (the middle one empty), 52 one of no known
// kind, 53 one condition.
constexpr char kPortalConditions[] =
    "Key\tKind1\tParam1\tKind2\tParam2\tKind3\tParam3\n"
    "51\t4\t3,10\t0\t\t2\t400002,5\n"
    "52\t9\t1,1\t0\t\t0\t\n"
    "53\t0\t\t5\t1,2\t0\t\n";

// The server's portal control record: a key and the hero's three values.
std::string PortalControl(DWORD idKey, DWORD dw1, DWORD dw2, DWORD dw3) {
    // The three values stand in the order of the table's Kind columns, so dw1 belongs to Kind1
    // even when another column of the key is empty.
    return PacketWriter(2036).U8(226).U8(4).U16(0).U32(idKey).U32(dw1).U32(dw2).U32(dw3).Build();
}

// The data comes before the action in the packet, and SentActions() reads the client's own 1015
// packets in the same order.
std::string StringAction(uint16_t usAction, uint32_t dwData, const std::vector<std::string>& strings = {}) {
    return PacketWriter(1015).U32(dwData).U16(usAction).Strings(strings).Build();
}

// Feeds the member list and the condition window with server packets and reads the results from
// their controls. The roster, the dialogs and the hero's name are shared by all tests, so the
// destructor clears them.
class TrainingGroundTest : public ::testing::Test {
protected:
    // The kit needs its texts and table when it is built, so they come in through the initializer.
    // The body then names the hero, whose name the list shows in its first row, and takes the
    // packets sent so far.
    TrainingGroundTest() : kit(GroundSetup()), commands(kit) {
        kit.DeclineStartOffer();
        g_objHero.SetName("Varn");
        kit.Sent();
    }
    ~TrainingGroundTest() override {
        Members().ShowWindow(SW_HIDE);
        Info().ShowWindow(SW_HIDE);
        GetTrainingGroundMgr()->ClearMembers();
        GetTrainingGroundMgr()->Reset();
        g_objHero.SetName("");
    }
    // Static because it runs in the initializer list, before the fixture's members exist.
    static testkit::GalleryKitSetup GroundSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kGroundTexts;
        setup.prepare = [](testkit::ClientFolder& folder) {
            folder.Write("data/clientdata/37.tsv", kPortalConditions);
        };
        return setup;
    }
    static CDlgTrainingMembers& Members() { return GetDlgTrainingMembers(); }
    static CDlgPagedInfo& Info() { return GetDlgPagedInfo(); }
    // The control must exist in the dialog, as the pointer is used unchecked.
    std::string Text(CJxDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }
    bool Visible(CJxDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }
    // The hero in the training ground and the server's roster of a total.
    void EnterWithRoster(int nTotal, int nOnPage) {
        kit.Receive(StringAction(246, 0));
        std::vector<std::string> lines;
        for (int i = 0; i < nOnPage; ++i)
            lines.push_back(std::to_string(2000 + i) + " " + std::to_string(100 * (i + 1)) + " Mate" + std::to_string(i) +
                            " 10020001");
        kit.Receive(StringAction(242, static_cast<uint32_t>(nTotal), lines));
        kit.RunFrames(2);
    }
    // The 1015 actions the client sent, with their data.
    std::vector<std::pair<int, DWORD>> SentActions() {
        // Each packet is handed over once, so a call also clears the way for the next check.
        std::vector<std::pair<int, DWORD>> out;
        for (const std::string& packet : kit.Sent(1015)) {
            PacketReader r(packet);
            r.Seek(4);
            // Read into a local first: the data precedes the action in the packet, and C++ does
            // not fix the order in which the arguments of one call are evaluated.
            const DWORD dwData = r.U32();
            out.emplace_back(r.U16(), dwData);
        }
        return out;
    }

    // The kit must stay declared before the command collector, because members are built in this
    // order and the collector is given the kit.
    testkit::GalleryKit kit;
    testkit::NewCommands commands;
};

TEST_F(TrainingGroundTest, FifteenPlayersGiveTwoPagesWithTheHeroFirst) {
    // Fifteen players at ten rows a page make two pages. The hero takes row 0 of the first, which
    // leaves rows 1 to 9 for Mate0 to Mate8; Mate8 has a power of 100 * 9 = 900.
    EnterWithRoster(15, 14);
    ASSERT_TRUE(Members().IsWindowVisible()) << "1485 shows the list in the training ground";
    EXPECT_EQ(Text(Members(), CDlgTrainingMembers::IDC_PAGE), "1/2");
    EXPECT_EQ(Text(Members(), CDlgTrainingMembers::IDC_TOTAL), "total 15");
    const int nName0 = CDlgTrainingMembers::CtrlId(0, CDlgTrainingMembers::COL_NAME);
    EXPECT_EQ(Text(Members(), nName0), "Varn");
    EXPECT_EQ(Members().GetCtrl(nName0)->GetFontColor(), 0x00ff00u) << "the hero's row is green";
    // The hero can neither view nor teleport to himself, so his row lacks both buttons.
    EXPECT_FALSE(Visible(Members(), CDlgTrainingMembers::CtrlId(0, CDlgTrainingMembers::COL_VIEW)));
    EXPECT_FALSE(Visible(Members(), CDlgTrainingMembers::CtrlId(0, CDlgTrainingMembers::COL_TELEPORT)));
    EXPECT_EQ(Text(Members(), CDlgTrainingMembers::CtrlId(1, CDlgTrainingMembers::COL_NAME)), "Mate0");
    EXPECT_EQ(Text(Members(), CDlgTrainingMembers::CtrlId(9, CDlgTrainingMembers::COL_NAME)), "Mate8");
    EXPECT_EQ(Text(Members(), CDlgTrainingMembers::CtrlId(9, CDlgTrainingMembers::COL_POWER)), "power 900");
    EXPECT_TRUE(Visible(Members(), CDlgTrainingMembers::CtrlId(9, CDlgTrainingMembers::COL_TELEPORT)));
    // These two pin exact control ids, so a change in how row and column map to an id shows up
    // here.
    EXPECT_EQ(CDlgTrainingMembers::CtrlId(8, CDlgTrainingMembers::COL_PORTRAIT), 3285);
    EXPECT_EQ(CDlgTrainingMembers::CtrlId(7, CDlgTrainingMembers::COL_TELEPORT), 3274);

    // Paging asks the server for the page (1-based) and the answer refreshes.
    kit.ClickCtrl(Members(), CDlgTrainingMembers::IDC_PREV);
    // Also shows that taking in the roster made the client send no 1015 of its own.
    EXPECT_TRUE(SentActions().empty()) << "no page before the first";
    kit.ClickCtrl(Members(), CDlgTrainingMembers::IDC_NEXT);
    EXPECT_EQ(SentActions(), (std::vector<std::pair<int, DWORD>>{{242, 2}}));
    // The helper numbers its members from 0 each time, so Mate0 now heads the second page. Five
    // lines fill rows 0 to 4, and row 5 must be hidden although the first page used it.
    EnterWithRoster(15, 5);
    EXPECT_EQ(Text(Members(), CDlgTrainingMembers::IDC_PAGE), "2/2");
    EXPECT_EQ(Text(Members(), CDlgTrainingMembers::CtrlId(0, CDlgTrainingMembers::COL_NAME)), "Mate0")
        << "later pages have no hero row";
    EXPECT_FALSE(Visible(Members(), CDlgTrainingMembers::CtrlId(5, CDlgTrainingMembers::COL_NAME)));
    kit.ClickCtrl(Members(), CDlgTrainingMembers::IDC_NEXT);
    EXPECT_TRUE(SentActions().empty()) << "no page past the last";

    // Leaving the training ground hides the list.
    kit.Receive(StringAction(247, 0));
    kit.RunFrames(2);
    EXPECT_FALSE(Members().IsWindowVisible());
}

TEST_F(TrainingGroundTest, TeleportGoesAtOnceOrAsksFirst) {
    EnterWithRoster(3, 2);
    // Row 0 is the hero, so row 2 is the second member, whose id is 2001.
    kit.ClickCtrl(Members(), CDlgTrainingMembers::CtrlId(2, CDlgTrainingMembers::COL_TELEPORT));
    EXPECT_EQ(SentActions(), (std::vector<std::pair<int, DWORD>>{{244, 2001}}));
    // With a value set in the manager the same button no longer sends the teleport; it raises
    // command 699 with the member's id.
    GetTrainingGroundMgr()->SetValue(5);
    // Drops the commands gathered so far, so the loop below sees only those of the click.
    commands();
    kit.ClickCtrl(Members(), CDlgTrainingMembers::CtrlId(1, CDlgTrainingMembers::COL_TELEPORT));
    EXPECT_TRUE(SentActions().empty());
    bool bAsked = false;
    for (const auto& cmd : commands()) bAsked = bAsked || (cmd.first == 699 && cmd.second == 2000);
    EXPECT_TRUE(bAsked);
}

TEST_F(TrainingGroundTest, ARowPressedIsSelectedAndTheHerosNameIsNotPicked) {
    EnterWithRoster(3, 2);
    kit.ClickCtrl(Members(), CDlgTrainingMembers::CtrlId(1, CDlgTrainingMembers::COL_BACK));
    EXPECT_EQ(Members().GetSelectedRow(), 1);
    // The selected row turns white while the others keep their usual colour.
    EXPECT_EQ(Members().GetCtrl(CDlgTrainingMembers::CtrlId(1, CDlgTrainingMembers::COL_NAME))->GetFontColor(), 0xffffffu);
    EXPECT_EQ(Members().GetCtrl(CDlgTrainingMembers::CtrlId(2, CDlgTrainingMembers::COL_NAME))->GetFontColor(), 0xc69608u);
    commands();
    // The hero's own name must raise no command 697. Of the two picks only Mate1 counts, and that
    // name is the one kept.
    Members().PickName("Varn");
    Members().PickName("Mate1");
    int nPicks = 0;
    for (const auto& cmd : commands()) nPicks += cmd.first == 697;
    EXPECT_EQ(nPicks, 1);
    EXPECT_STREQ(Members().GetPickedName(), "Mate1");
    Members().ShowWindow(SW_HIDE);
    // Hiding the list drops the selection; -1 means no row.
    EXPECT_EQ(Members().GetSelectedRow(), -1);
}

TEST_F(TrainingGroundTest, ConditionLinesByKind) {
    // Gives the item a name, which the lines of kinds 6 and 8 print.
    testkit::PutItemType(1050001, "Iron sword", 100);
    const std::tm* pNow = GetServerTm();
    ASSERT_NE(pNow, nullptr);
    // The date as a yymmdd number: tm_year counts from 1900 and tm_mon from 0, so 5 March 2024
    // gives 24 * 10000 + 3 * 100 + 5 = 240305.
    const int nToday = (pNow->tm_year - 100) * 10000 + (pNow->tm_mon + 1) * 100 + pNow->tm_mday;
    // For kind 1 the value is a joining date, so today counts as 0 days: enough without a minimum,
    // too few for 3. A bound of 0 is left out of the text, hence "joined : 0" and "[|]". Kind 4
    // needs 10 and has 9; kind 8 has 6, above its maximum of 5. An unknown id, missing parameters
    // or an unknown kind give no line.
    const struct {
        int nKind;
        const char* pszParam;
        int nValue;
        bool bLine;
        bool bMet;
        const char* pszLine;
    } rows[] = {
        {1, "0,0", nToday, true, true, "joined : 0"},
        {1, "3,0", nToday, true, false, "joined min 3: 0"},
        {2, "400002,5", 5, true, true, "defeat Forest Wolf min 5: 5"},
        {2, "999999,5", 5, false, false, ""},
        {4, "3,10", 9, true, false, "3 of 10: 9"},
        {6, "1050001,2,4", 4, true, true, "Iron sword (2) x4: 4"},
        {8, "1050001,0,0", 0, true, true, "Iron sword [|] 0"},
        {8, "1050001,2,5", 6, true, false, "Iron sword [min 2|max 5] 6"},
        {8, "1050001", 1, false, false, ""},
        {5, "7", 1, false, false, ""},
        {0, "1,1", 1, false, false, ""},
        {9, "1,1", 1, false, false, ""},
        {-1, "1,1", 1, false, false, ""},
    };
    for (const auto& row : rows) {
        std::string strLine;
        // Starts nonzero, so the rows that expect an unmet condition pass only if the function
        // really writes the flag.
        BYTE ucMet = 7;
        const BOOL bLine = CDlgPagedInfo::FormatCondition(row.nKind, row.pszParam, row.nValue, strLine, ucMet);
        EXPECT_EQ(bLine != FALSE, row.bLine) << row.nKind << " " << row.pszParam;
        // Without a line, neither the text nor the flag is checked.
        if (!row.bLine) continue;
        EXPECT_EQ(ucMet != 0, row.bMet) << row.nKind << " " << row.pszParam;
        EXPECT_EQ(strLine, row.pszLine);
    }
}

TEST_F(TrainingGroundTest, TheConditionWindowPagesItsLines) {
    // The window is shared, so lines left from earlier use would upset the counts below.
    Info().ClearLines();
    Info().AddLine("first", 1);
    Info().AddLine("second", 0);
    Info().AddLine("third", 1);
    Info().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    // The header "asks" and three lines, two to a page.
    EXPECT_EQ(Info().BuildDrawnLines().size(), 4u);
    // The header takes a place like any line: four drawn lines at two a page make two pages. The
    // page index counts from 0, the shown text from 1.
    EXPECT_EQ(Info().GetLastPage(), 1);
    EXPECT_EQ(Text(Info(), CDlgPagedInfo::IDC_PAGE), "1/2");
    EXPECT_FALSE(Visible(Info(), CDlgPagedInfo::IDC_PREV));
    ASSERT_TRUE(Visible(Info(), CDlgPagedInfo::IDC_NEXT));
    kit.ClickCtrl(Info(), CDlgPagedInfo::IDC_NEXT);
    EXPECT_EQ(Text(Info(), CDlgPagedInfo::IDC_PAGE), "2/2");
    EXPECT_FALSE(Visible(Info(), CDlgPagedInfo::IDC_NEXT));
    EXPECT_TRUE(Visible(Info(), CDlgPagedInfo::IDC_PREV));
    kit.ClickCtrl(Info(), CDlgPagedInfo::IDC_OK);
    EXPECT_FALSE(Info().IsWindowVisible());
    EXPECT_TRUE(Info().GetLines().empty()) << "hiding clears the lines";
}

TEST_F(TrainingGroundTest, APortalRecordListsTheKeysConditions) {
    // The values pair with the key's columns: 9 goes to kind 4, which needs 10 and is not met, and
    // 7 to kind 2 in the third column, which needs 5 and is met. The empty middle condition does
    // not shift them.
    kit.Receive(PortalControl(51, 9, 0, 7));
    kit.RunFrames(1);
    ASSERT_TRUE(Info().IsWindowVisible());
    const std::vector<CDlgPagedInfo::Line>& lines = Info().GetLines();
    ASSERT_EQ(lines.size(), 2u) << "a condition of kind 0 makes no line";
    EXPECT_EQ(lines[0].strText, "3 of 10: 9");
    EXPECT_EQ(lines[0].ucMet, 0);
    EXPECT_EQ(lines[1].strText, "defeat Forest Wolf min 5: 7");
    EXPECT_EQ(lines[1].ucMet, 1);
    // Two conditions and the header are three drawn lines, so a second page is needed.
    EXPECT_EQ(Text(Info(), CDlgPagedInfo::IDC_PAGE), "1/2");
    kit.ClickCtrl(Info(), CDlgPagedInfo::IDC_NEXT);
    EXPECT_EQ(Text(Info(), CDlgPagedInfo::IDC_PAGE), "2/2");

    // A new record while the window is open starts its pages again.
    kit.Receive(PortalControl(53, 0, 4, 0));
    kit.RunFrames(1);
    ASSERT_EQ(Info().GetLines().size(), 1u);
    EXPECT_EQ(Info().GetLines()[0].strText, "1 in 2: 4");
    EXPECT_EQ(Info().GetPage(), 0);
    EXPECT_EQ(Text(Info(), CDlgPagedInfo::IDC_PAGE), "1/1");
    EXPECT_FALSE(Visible(Info(), CDlgPagedInfo::IDC_NEXT));

    // Keys that make no line, or are not in the table, open nothing.
    kit.ClickCtrl(Info(), CDlgPagedInfo::IDC_OK);
    // Key 52 has a condition, but of a kind that makes no line, and key 99 has no row. The window
    // was closed just before, so a record that wrongly opened it would be noticed.
    for (DWORD idKey : {52u, 99u}) {
        kit.Receive(PortalControl(idKey, 1, 1, 1));
        kit.RunFrames(1);
        EXPECT_FALSE(Info().IsWindowVisible()) << idKey;
    }
}

}  // namespace
