// The post holders list: the rows the server's holder answer (or the
// confidant list) fills, each keeping its holder, the icons, the dismiss
// button and note, what a dismissal asks of the main window, and the
// commands that refill it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "social/SyndicateManager.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/src/ui/organisation/CorpsFixture.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgCorpsPost.h"
#include "ui/organisation/DlgPostHolderList.h"
#include "ui/organisation/DlgSyndicate.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace postholderlisttest {

using testkit::PacketReader;
using testkit::PacketWriter;

// Goes both to the base fixture and into the first field of each holder record, so the records
// belong to the fixture's syndicate.
constexpr DWORD kSynId = 900007;
// Id of the first holder in an answer. ReceiveHolders counts up from it and starts again with each
// call, so row n holds kFirst + n.
constexpr DWORD kFirst = 1000701;

// The parts of a holder record that differ between tests. A nobility of 0 means none, and the row
// then gets no icon.
struct Holder {
    const char* pszName;
    int nLevel;
    int nNobility;
};

// Feeds the list through received packets and commands and reads it back through its controls, so
// the tests cover the way from the answer to the row. The helpers run a frame after a packet or
// click so that what it set off is done before the checks.
class PostHolderListTest : public corpskit::CorpsPostsTest {
protected:
    PostHolderListTest() : CorpsPostsTest(kSynId) {}
    // The kept member and the page's pending request live in the global syndicate window. A
    // dismissal sets them, and they would reach the next test if they were not cleared here.
    void TearDown() override {
        CorpsPostsTest::TearDown();
        GetDlgSyndicate().m_idKeptMember = 0;
        GetDlgSyndicate().m_dlgCorpsPost.SetPendingRequest(0, 0);
    }
    static CDlgPostHolderList& List() { return GetDlgPostHolderList(); }
    // The leader asks for a post's holders the way the appointment window's
    // detail button does, and the server answers (string action 231).
    void ReceiveHolders(int nRank, const std::vector<Holder>& holders) {
        IGameUI* pUI = GetGameUI();
        pUI->SetRetainerOwner(static_cast<DWORD>(nRank));
        // This sends a real request before the answer is fed in. Tests that look at sent packets
        // therefore call kit.Sent() afterwards to drop it.
        pUI->RequestRetainers(static_cast<WORD>(nRank));
        std::vector<std::string> records;
        DWORD id = kFirst;
        for (const Holder& h : holders) {
            // snprintf cuts a longer record off at this size, and the fields at the end, the
            // nobility among them, would be lost first.
            char sz[160];
            // Ann with level 45 and nobility 7 at rank 880 gives "900007 Ann 880 45 1000701 ... 0
            // 0 0 7". The fields are separated by spaces, so a name must not contain one.
            std::snprintf(sz, sizeof sz, "%u %s %d %d %u %s %u %u %d %d", kSynId, h.pszName, nRank, h.nLevel, id++,
                          "...", 0u, 0u, 0, h.nNobility);
            records.emplace_back(sz);
        }
        // In packet 1015 the 32-bit data starts at byte 4 and the 16-bit action at byte 8,
        // followed by the strings. The readers in the tests below seek to these offsets.
        kit.Receive(PacketWriter(1015)
                        .U32(static_cast<uint32_t>(records.size()))
                        .U16(231)
                        .Strings(records)
                        .Build());
        // An answer with records leads to command 1910, which opens the list, so a frame is run
        // before the window is looked at.
        kit.RunFrames(1);
    }
    // The confidant list (string action 115: "id name value" after the hero's id).
    void ReceiveConfidants(const std::vector<std::string>& entries) {
        // The hero's id comes first among the strings and is not an entry; the confidants follow
        // it.
        std::vector<std::string> strings{std::to_string(testkit::GalleryKit::HERO_ID)};
        strings.insert(strings.end(), entries.begin(), entries.end());
        kit.Receive(PacketWriter(1015).U32(0).U16(115).Strings(strings).Build());
        kit.RunFrames(1);
    }
    // Null when the control is missing or is no list. RowTexts and ClickRow check for that, while
    // tests that use Rows() directly count on the list being there.
    CJxList* Rows() { return dynamic_cast<CJxList*>(List().GetCtrl(CDlgPostHolderList::IDC_LIST)); }
    // Gives an empty vector both for a list without rows and for a missing one, so tests check the
    // window as well.
    std::vector<std::string> RowTexts() {
        std::vector<std::string> out;
        for (int i = 0; Rows() && i < Rows()->GetCount(); ++i) out.emplace_back(Rows()->GetText(i));
        return out;
    }
    // Clicks the middle of the row's rectangle, so the selection goes through the mouse handling
    // as a player's would. A failed ASSERT ends this helper and not the calling test.
    void ClickRow(int nRow) {
        RECT rc{};
        ASSERT_TRUE(Rows() && Rows()->GetItemRect(nRow, &rc)) << nRow;
        kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
        kit.RunFrames(1);
    }
    void ClickDismiss() {
        kit.ClickCtrl(List(), CDlgPostHolderList::IDC_DISMISS);
        kit.RunFrames(1);
    }
    bool Shown(int nCtrl) { return corpskit::CtrlShown(List(), nCtrl); }
    std::string Text(int nCtrl) { return corpskit::CtrlText(List(), nCtrl); }
    // The icon controls have consecutive ids, one for each row. The index must name an existing
    // icon, as the result of the cast is dereferenced at once.
    CKvImage& Icon(int i) { return *dynamic_cast<CKvImage*>(List().GetCtrl(CDlgPostHolderList::IDC_ICON_FIRST + i)); }
};

TEST_F(PostHolderListTest, TheServersHoldersFillRowsThatKeepTheirHolderWithIconsAndANote) {
    ReceiveHolders(880, {{"Ann", 45, 7}, {"Brand", 61, 0}, {"Cole", 38, 3}});
    ASSERT_TRUE(List().IsWindowVisible()) << "the answer opens the list";
    EXPECT_EQ(880, List().GetRank());
    EXPECT_FALSE(List().IsConfidantMode());
    EXPECT_EQ(Format(161385, {"Special elder"}), Text(CDlgPostHolderList::IDC_TITLE));
    // The title keeps its words in one column.
    const std::string strTitle = "Special-elder";
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{Format(300140, {strTitle.c_str(), "Ann", 45}),
                                                    Format(300140, {strTitle.c_str(), "Brand", 61}),
                                                    Format(300140, {strTitle.c_str(), "Cole", 38})}));
    // The row's item data is the holder's id, here 1000701 to 1000703. A dismissal finds its
    // target by it and not by the text.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(kFirst + static_cast<DWORD>(i), Rows()->GetItemData(i)) << i;
    EXPECT_TRUE(Icon(0).HasIcon()) << "a holder of a nobility rank";
    EXPECT_FALSE(Icon(1).HasIcon()) << "no nobility rank";
    EXPECT_TRUE(Icon(2).HasIcon());
    EXPECT_FALSE(Icon(3).HasIcon());
    EXPECT_EQ(GameText(161386), Text(CDlgPostHolderList::IDC_DISMISS_NOTE));
    EXPECT_FALSE(Shown(CDlgPostHolderList::IDC_DISMISS)) << "until a row is chosen";
    EXPECT_FALSE(Shown(CDlgPostHolderList::IDC_RETURN));
    ClickRow(1);
    EXPECT_TRUE(Shown(CDlgPostHolderList::IDC_DISMISS));
    EXPECT_EQ(1, List().GetSelectedRow());

    // A post without holders shows neither note nor button; icons are cleared.
    ReceiveHolders(840, {});
    // An answer without records opens nothing, so command 495 with the rank as its data is what
    // brings the list to 840.
    kit.Command(495, 840);
    kit.RunFrames(1);
    EXPECT_EQ(840, List().GetRank());
    EXPECT_TRUE(RowTexts().empty());
    EXPECT_EQ("", Text(CDlgPostHolderList::IDC_DISMISS_NOTE));
    EXPECT_FALSE(Shown(CDlgPostHolderList::IDC_DISMISS));
    // This icon still belonged to Ann's nobility 7 from the list before, so it has to be cleared
    // and not merely left alone.
    EXPECT_FALSE(Icon(0).HasIcon());
}

TEST_F(PostHolderListTest, TheConfidantsLeaveOutTheHerosAssistantAndTheirDismissalIsAsked) {
    // Brand is the linked name, so he is left out of the rows although the server's list contains
    // him.
    Syn().SetLinkedName("Brand");
    ReceiveConfidants({"1000801 Ann 12", "1000802 Brand 30", "1000803 Cole 7"});
    // Rank 603 switches the list to the confidants, which come from the stored list received above
    // and not from a holder answer.
    kit.Command(495, 603);
    kit.RunFrames(1);
    ASSERT_TRUE(List().IsWindowVisible());
    EXPECT_TRUE(List().IsConfidantMode());
    const char* pszTitle = QueryRankName(603, 0);
    // Fatal because the name goes on into Format and a vector of expected rows.
    ASSERT_NE(nullptr, pszTitle);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{Format(300140, {pszTitle, "Ann", 12}),
                                                    Format(300140, {pszTitle, "Cole", 7})}));
    // Cole is third in the received list but in row 1 here, as Brand was skipped. The id has to
    // travel with the row; taking it by position would dismiss Brand.
    EXPECT_EQ(1000803u, Rows()->GetItemData(1));
    ClickRow(1);
    ClickDismiss();
    EXPECT_EQ(1000803u, List().GetSelectedId());
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(Format(160555, {"Cole", pszTitle}), testkit::BoxMessage());
    // The box holds the command its OK will post. The test sends that command itself below instead
    // of clicking the box.
    EXPECT_EQ(497, testkit::BoxInt("PostCmdOkIdCFM"));
    // The player agrees: the confidant is dismissed and the list goes.
    kit.Sent();
    kit.Command(497, 0);
    const auto sent = kit.Sent(1107);
    ASSERT_EQ(1u, sent.size());
    PacketReader r(sent[0]);
    // Passes over the packet's first four bytes; the action 140 and the confidant's id follow.
    r.Seek(4);
    EXPECT_EQ(140u, r.U32());
    EXPECT_EQ(1000803u, r.U32());
    EXPECT_FALSE(List().IsWindowVisible());
}

// The rank decides the way a dismissal takes: 980 hands a pending request to the post page, 990
// brings up a question first, and 610 posts neither command.
TEST_F(PostHolderListTest, DismissingASpecialHolderHandsTheRequestToThePostPageAndADeputyIsAskedAbout) {
    ReceiveHolders(980, {{"Ann", 45, 0}, {"Brand", 61, 0}});
    ClickRow(1);
    kit.ClearCommands();
    kit.Sent();
    ClickDismiss();
    EXPECT_EQ(CDlgPostHolderList::REQUEST_REMOVE, List().GetPendingKind());
    // Row 1 is the second holder, so the id is 1000701 + 1 = 1000702.
    EXPECT_EQ(kFirst + 1, List().GetPendingId());
    EXPECT_TRUE(kit.GotCommand(672, 2));
    CDlgCorpsPost& page = GetDlgSyndicate().m_dlgCorpsPost;
    EXPECT_EQ(CDlgPostHolderList::REQUEST_REMOVE, page.GetPendingKind());
    EXPECT_EQ(kFirst + 1, page.GetPendingMemberId());
    // Other 1015 packets may go out as well, so just those with action 109 and this holder's id
    // are counted, and exactly one is expected.
    int nQueries = 0;
    for (const std::string& p : kit.Sent(1015)) {
        PacketReader r(p);
        r.Seek(4);
        const DWORD dwData = r.U32();
        if (r.U16() == 109 && dwData == kFirst + 1) ++nQueries;
    }
    EXPECT_EQ(1, nQueries) << "the holder is asked about";

    // A deputy from the holders alone: the question names it.
    ReceiveHolders(990, {{"Dara", 70, 0}});
    ClickRow(0);
    kit.ClearCommands();
    ClickDismiss();
    EXPECT_EQ("Dara", List().GetPendingName());
    // The data of 672 tells the two posts apart: 1 for the deputy here, 2 for the special holder
    // above.
    EXPECT_TRUE(kit.GotCommand(672, 1));
    EXPECT_TRUE(kit.GotCommand(399, 1));
    // Ids start again at kFirst with every answer, so Dara, alone in hers, has that id. It is kept
    // in the syndicate window while the question is open.
    EXPECT_EQ(kFirst, GetDlgSyndicate().GetKeptMemberId());
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_NE(std::string::npos, testkit::BoxMessage().find("Dara"));
    testkit::CloseBox();

    // Any other post is not dismissed here.
    ReceiveHolders(610, {{"Eli", 20, 0}});
    ClickRow(0);
    kit.ClearCommands();
    ClickDismiss();
    EXPECT_FALSE(kit.GotCommand(672));
    EXPECT_FALSE(kit.GotCommand(399));
}

TEST_F(PostHolderListTest, TheRefillCommandsKeepTheShownRankAndAskAgainExceptForConfidants) {
    ReceiveHolders(880, {{"Ann", 45, 0}});
    ASSERT_TRUE(List().IsWindowVisible());
    // Drops the request ReceiveHolders made itself; it would otherwise pass for the one 1613 has
    // to send.
    kit.Sent();
    // 1613: the holders asked for again and the rows refilled.
    kit.Command(1613, 0);
    bool bAsked = false;
    for (const std::string& p : kit.Sent(1015)) {
        PacketReader r(p);
        r.Seek(8);
        if (r.U16() == 231) bAsked = true;
    }
    EXPECT_TRUE(bAsked);
    EXPECT_TRUE(RowTexts().empty()) << "the rows wait for the answer";
    ReceiveHolders(880, {{"Ann", 46, 0}, {"Brand", 61, 0}});
    EXPECT_EQ(2u, RowTexts().size());

    // 1827 (a confidant list arrived) refills the shown rank.
    kit.Command(1827, 0);
    EXPECT_EQ(880, List().GetRank());
    // No new answer came in between, so the two rows must be rebuilt from the holders already
    // stored.
    EXPECT_EQ(2u, RowTexts().size());

    // The confidants are not asked for by 1613.
    ReceiveConfidants({"1000801 Ann 12"});
    kit.Command(495, 603);
    // Set by hand so that 1613 finds the confidants' rank as the owner, the case in which it must
    // not ask.
    GetGameUI()->SetRetainerOwner(603);
    kit.Sent();
    kit.Command(1613, 0);
    for (const std::string& p : kit.Sent(1015)) {
        PacketReader r(p);
        r.Seek(8);
        // Checked packet by packet, so other 1015 actions are allowed and sending none passes too.
        EXPECT_NE(231, r.U16());
    }
    EXPECT_EQ(603, List().GetRank());
    // The row is still there: unlike a holder list, the confidants are refilled from what is
    // stored and do not wait for an answer.
    EXPECT_EQ(1u, RowTexts().size());
}

// The last holder leaves: the post refresh asks again and empties the rows at
// once, so the answer without records (which opens nothing) leaves no stale row.
TEST_F(PostHolderListTest, TheLastHolderLeavingLeavesTheShownListEmpty) {
    ReceiveHolders(880, {{"Ann", 45, 7}});
    ASSERT_EQ(1u, RowTexts().size());
    kit.Command(1613, 0);
    // The first answer opened the list, so its commands are dropped before the check that the
    // empty answer posts no 1910.
    kit.ClearCommands();
    // Sent by hand and not through ReceiveHolders, which would make a request of its own and hide
    // whether 1613 alone is enough.
    kit.Receive(PacketWriter(1015).U32(0).U16(231).Strings({}).Build());
    kit.RunFrames(1);
    EXPECT_FALSE(kit.GotCommand(1910)) << "no record to open the list with";
    ASSERT_TRUE(List().IsWindowVisible());
    EXPECT_EQ(880, List().GetRank());
    EXPECT_TRUE(RowTexts().empty());
    EXPECT_FALSE(Icon(0).HasIcon());
    EXPECT_EQ("", Text(CDlgPostHolderList::IDC_DISMISS_NOTE));
    EXPECT_FALSE(Shown(CDlgPostHolderList::IDC_DISMISS));
}

}  // namespace postholderlisttest
