// The counsellor window and its candidates, opened through the main window's
// commands and the counsellor message, with the requests read back from the
// loopback server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/GameTextFormat.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"
#include "tests/support/DialogControls.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"

namespace counsellor_test {

using Commands = std::vector<std::pair<DWORD, DWORD>>;

// The part of a record that the tests vary; CounsellorPacket fills in the rest. nPosCode holds the
// post in its tens, so 31 means post 3, 12 means post 1 and 0 means no post.
struct Candidate {
    DWORD idItem;
    DWORD nPosCode;
    DWORD nStar;
    const char* pszName;
};

// The counsellor message with a list of 44-byte records.
std::string CounsellorPacket(DWORD dwPost, WORD usAction, const std::vector<Candidate>& vecRecords) {
    testkit::PacketWriter w(1040);
    // The post lies at offset 4, the action at 8 and the record count at 10. The records start at
    // 12.
    w.U32(dwPost).U16(usAction).U16(static_cast<uint16_t>(vecRecords.size()));
    for (const Candidate& c : vecRecords) {
        // Six 32-bit values, two bytes, 16 bytes of name and 2 of padding make 24 + 2 + 16 + 2 =
        // 44. The client steps through the list by this size, so a field added here without one
        // removed shifts the following records.
        w.U32(c.idItem).U32(10700013).U32(g_objHero.GetID()).U32(c.nPosCode).U32(c.nStar).U32(0);
        w.U8(45).U8(1).Text(c.pszName, 16).Zeros(2);
    }
    return w.Build();
}

// What the tests read from a request: for action 1 the two values are post and page, for action 2
// the creature's item id and the post.
struct Query {
    WORD usAction;
    DWORD dwFirst;
    DWORD dwSecond;
};
std::vector<Query> Queries(testkit::GalleryKit& kit) {
    std::vector<Query> out;
    // Reading the sent packets also takes them, so a test empties the list with kit.Sent() first
    // and then sees the requests of the next step alone.
    for (const std::string& p : kit.Sent(1040)) {
        testkit::PacketReader r(p);
        // Action at 8, then over the two bytes of the count to the values at 12 and 16.
        r.Seek(8);
        Query q{};
        q.usAction = r.U16();
        r.Seek(12);
        q.dwFirst = r.U32();
        q.dwSecond = r.U32();
        out.push_back(q);
    }
    return out;
}

class CounsellorTest : public ::testing::Test {
protected:
    // Level 75 and a role data key give the hero what the posts ask for, so the tests start with
    // open, vacant posts. Tests about locked posts lower the level again.
    CounsellorTest() : commands(kit) {
        kit.DeclineStartOffer();
        g_objHero.SetLevel(75);
        g_objHero.SetRoleDataKey(1, FALSE);
    }
    // Windows, confirmation box, manager and hero are shared between tests, so whatever a test
    // left in them is cleared here, also after a failed assertion.
    ~CounsellorTest() override {
        Candidates().ShowWindow(SW_HIDE);
        Window().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        GetCounsellorManager()->ClearCounsellors();
        GetCounsellorManager()->ClearCreatures();
        g_objHero.SetRoleDataKey(0, FALSE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static CDlgCounsellor& Window() { return GetDlgCounsellor(); }
    static CDlgCandidate& Candidates() { return GetDlgCandidate(); }
    static bool Shown(CJxDialog& dlg, int nId) { return testkit::CtrlShown(dlg, nId); }
    static std::string Text(CJxDialog& dlg, int nId) { return testkit::CtrlText(dlg, nId); }
    // Builds a holder for a post as the manager keeps it. The position code is the post times ten,
    // which puts post 1 at 10. The type goes to nValue2, the grade to ucFlag and the star value to
    // nValue.
    static CCounsellorRecord Holder(DWORD idItem, int nPost, DWORD idType, BYTE ucGrade, DWORD nStar) {
        CCounsellorRecord record;
        record.idItem = idItem;
        record.nPosCode = static_cast<DWORD>(nPost * 10);
        record.nValue2 = idType;
        record.ucFlag = ucGrade;
        record.nValue = nStar;
        record.ucLevel = 40;
        record.strName = "Ashcoat";
        return record;
    }
    // Goes through the main window's command 1467. A failed ASSERT leaves this helper but not the
    // calling test, which then goes on with a hidden window.
    void Open() {
        kit.Command(1467, 0);
        ASSERT_TRUE(Window().IsWindowVisible());
    }
    // A candidate answer for the post, as the server sends it.
    void Answer(DWORD dwPost, const std::vector<Candidate>& vecRecords) {
        kit.Receive(CounsellorPacket(dwPost, 1, vecRecords));
        // The frames let the windows take in the answer before the test reads their controls.
        kit.RunFrames(2);
    }
    // Must stay declared before commands: members are built in order of declaration, and commands
    // is built from kit.
    testkit::GalleryKit kit;
    testkit::NewCommands commands;
};

TEST_F(CounsellorTest, TheBeginnerTipShowsBelowLevelTwentyAndPostsTenAndElevenNever) {
    for (int nLevel : {19, 20}) {
        SCOPED_TRACE(nLevel);
        g_objHero.SetLevel(nLevel);
        // Hiding first makes the second round a real opening, so the tip is decided again for
        // level 20.
        Window().ShowWindow(SW_HIDE);
        Open();
        EXPECT_EQ(Shown(Window(), CDlgCounsellor::IDC_TIP), nLevel < 20);
        // The text is there at both levels; just the visibility depends on the level.
        EXPECT_EQ(Text(Window(), CDlgCounsellor::IDC_TIP), GameText(127660));
        EXPECT_EQ(Window().GetPostCount(), 9);
        // The control arrays count from 0, so 9 and 10 are posts ten and eleven. They have
        // controls in the template but lie beyond the post count of 9 and stay hidden.
        for (int i : {9, 10}) {
            EXPECT_FALSE(Shown(Window(), CDlgCounsellor::kFrameId[i]));
            EXPECT_FALSE(Shown(Window(), CDlgCounsellor::kHeadId[i]));
            EXPECT_FALSE(Shown(Window(), CDlgCounsellor::kSetId[i]));
        }
        EXPECT_TRUE(Shown(Window(), CDlgCounsellor::kFrameId[0]));
    }
}

TEST_F(CounsellorTest, AppointingSelectsThePostAsksForCandidatesAndTheSameButtonCancels) {
    Open();
    ASSERT_EQ(Window().GetPostState(3), 2) << "vacant at level 75 with a profession";
    // Posts count from 1 and the arrays from 0, so index 2 is the button of post 3.
    const int nSetId = CDlgCounsellor::kSetId[2];
    ASSERT_TRUE(Shown(Window(), nSetId));
    // Both calls throw away what opening the window caused, so the checks below see the click
    // alone.
    commands();
    kit.Sent();
    kit.ClickCtrl(Window(), nSetId);
    Commands got = commands();
    // The old selection is dropped with -1 before the new post is announced. The search demands
    // the two commands side by side and in this order, with others allowed around them.
    const Commands kSelect{{639, static_cast<DWORD>(-1)}, {639, 3}};
    EXPECT_TRUE(std::search(got.begin(), got.end(), kSelect.begin(), kSelect.end()) != got.end());
    const std::vector<Query> sent = Queries(kit);
    ASSERT_EQ(sent.size(), 1u);
    // Action 1 asks for candidates, here for post 3 and page 1.
    EXPECT_EQ(sent[0].usAction, 1);
    EXPECT_EQ(sent[0].dwFirst, 3u);
    EXPECT_EQ(sent[0].dwSecond, 1u);
    EXPECT_EQ(Window().GetSelPost(), 3);
    EXPECT_STREQ(Window().GetCtrl(nSetId)->GetBackGroundAni(), "counsellor-cancel");
    EXPECT_TRUE(Window().GetCtrl(CDlgCounsellor::kFrameId[2])->TestFgEffect("petpanel"));

    // Another post moves the selection and its mark.
    const int nOtherId = CDlgCounsellor::kSetId[0];
    ASSERT_TRUE(Shown(Window(), nOtherId));
    kit.ClickCtrl(Window(), nOtherId);
    EXPECT_EQ(Window().GetSelPost(), 1);
    // The button of the post left behind gets its first skin back and its frame loses the effect,
    // so no two posts look selected.
    EXPECT_STREQ(Window().GetCtrl(nSetId)->GetBackGroundAni(), "counsellor-appoint");
    EXPECT_FALSE(Window().GetCtrl(CDlgCounsellor::kFrameId[2])->TestFgEffect("petpanel"));
    EXPECT_TRUE(Window().GetCtrl(CDlgCounsellor::kFrameId[0])->TestFgEffect("petpanel"));

    // The selected post's button again cancels: both skins back, the candidates close.
    commands();
    kit.Sent();
    kit.ClickCtrl(Window(), nOtherId);
    got = commands();
    // Command 1468 with -3 is what closes the candidates. Cancelling is settled in the client, so
    // no request goes out.
    EXPECT_NE(std::find(got.begin(), got.end(), std::make_pair(1468u, static_cast<DWORD>(-3))), got.end());
    EXPECT_TRUE(Queries(kit).empty());
    EXPECT_EQ(Window().GetSelPost(), 0);
    EXPECT_STREQ(Window().GetCtrl(nOtherId)->GetBackGroundAni(), "counsellor-appoint");
    // The change button is hidden on a vacant post, yet its skin is put back too. Otherwise it
    // could show the cancel skin once the post is held.
    EXPECT_STREQ(Window().GetCtrl(CDlgCounsellor::kChangeId[0])->GetBackGroundAni(), "counsellor-change");
}

// With grade 1 a value of 2500 gives whole stars, 2500 / 1000 = 2, and the mark. A value of 35
// takes its text from the role data. The third holder, of another type and grade 0, shows text
// 140001 although its value is 2500 as well.
TEST_F(CounsellorTest, AHolderShowsItsStarTextByValueTypeAndGrade) {
    IRoleData* pRole = RoleDataQuery();
    // Without role data, or without a text for 35, the expected star part is empty and the line
    // ends after "Lv 40 ".
    const char* pszStar35 = pRole ? pRole->QueryInfo61(35) : nullptr;
    const struct {
        DWORD idType;
        BYTE ucGrade;
        DWORD nStar;
        std::string strStar;
        bool bMark;
    } kCases[] = {
        {10700013, 1, 2500, "2★", true},
        {10700013, 1, 35, pszStar35 ? pszStar35 : "", false},
        {10700010, 0, 2500, GameText(140001), false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nStar);
        GetCounsellorManager()->ClearCounsellors();
        GetCounsellorManager()->SetCounsellor(Holder(9101, 1, c.idType, c.ucGrade, c.nStar));
        // The holder was replaced while the window may still be open from the last case, so it is
        // closed and opened to be filled again.
        Window().ShowWindow(SW_HIDE);
        Open();
        // State 3 is a held post. It offers change and remove in place of the appoint button.
        ASSERT_EQ(Window().GetPostState(1), 3);
        EXPECT_EQ(Text(Window(), CDlgCounsellor::kLevelId[0]), "Lv 40 " + c.strStar);
        EXPECT_EQ(Window().HasStarMark(1), c.bMark);
        EXPECT_EQ(Text(Window(), CDlgCounsellor::kNameId[0]), "Ashcoat");
        EXPECT_TRUE(Shown(Window(), CDlgCounsellor::kChangeId[0]));
        EXPECT_TRUE(Shown(Window(), CDlgCounsellor::kRemoveId[0]));
        EXPECT_FALSE(Shown(Window(), CDlgCounsellor::kSetId[0]));
    }
    kit.RunFrames(2);
}

TEST_F(CounsellorTest, TheHeadOfALockedPostDrawsNoPanel) {
    g_objHero.SetLevel(15);
    Open();
    // State 0 is a locked post; level 15 is too low for post 9.
    ASSERT_EQ(Window().GetPostState(9), 0);
    kit.MoveToCtrl(Window(), CDlgCounsellor::kHeadId[8]);
    kit.RunFrames(2);
    // GetTipPost returns the post whose panel is drawn, and 0 stands for none.
    EXPECT_EQ(Window().GetTipPost(), 0);
    GetCounsellorManager()->SetCounsellor(Holder(9101, 1, 10700013, 1, 2500));
    // The holder arrived after the window was opened. Command 1467 with 1 makes the open window
    // take it in, without which post 1 would still count as vacant.
    kit.Command(1467, 1);
    kit.MoveToCtrl(Window(), CDlgCounsellor::kHeadId[0]);
    kit.RunFrames(2);
    EXPECT_EQ(Window().GetTipPost(), 1);
}

// The three records cover the three cases of a position code: 31 is the post being filled and gets
// no button, 12 is another post and 0 is none, and both of these can be appointed. Rows 3 and 4
// have no record and show no button.
TEST_F(CounsellorTest, CandidatesListTheServersAnswerWithButtonsOnlyForOtherPosts) {
    Open();
    kit.ClickCtrl(Window(), CDlgCounsellor::kSetId[2]);
    Answer(3, {{7001, 31, 150, "Brindle"}, {7002, 12, 20, "Reedling"}, {7003, 0, 40, "Moss"}});
    ASSERT_TRUE(Candidates().IsWindowVisible());
    EXPECT_EQ(Candidates().GetPost(), 3);
    EXPECT_EQ(Text(Candidates(), CDlgCandidate::IDC_PAGE), "Page 1");
    EXPECT_EQ(Text(Candidates(), CDlgCandidate::kNameId[0]), "Brindle");
    EXPECT_FALSE(Shown(Candidates(), CDlgCandidate::kAppointId[0])) << "it holds this very post";
    EXPECT_TRUE(Shown(Candidates(), CDlgCandidate::kAppointId[1]));
    EXPECT_TRUE(Shown(Candidates(), CDlgCandidate::kAppointId[2]));
    EXPECT_FALSE(Shown(Candidates(), CDlgCandidate::kAppointId[3]));
    EXPECT_FALSE(Shown(Candidates(), CDlgCandidate::kAppointId[4]));
    const std::string strHeld = Text(Candidates(), CDlgCandidate::kPostId[1]);
    // rfind with position 0 tests for a prefix. The part between the brackets is left open, as it
    // is not what this test is about.
    EXPECT_EQ(strHeld.rfind("Scholar(", 0), 0u) << strHeld;
    EXPECT_EQ(strHeld.back(), ')');
    EXPECT_EQ(Text(Candidates(), CDlgCandidate::kPostId[2]), GameText(127390));
    EXPECT_EQ(Candidates().GetRowPost(1), 1);
    // A star value of 100 or more: the golden frame and colour.
    auto* pFrame = static_cast<CKvImage*>(Candidates().GetCtrl(CDlgCandidate::kFrameId[0]));
    EXPECT_STREQ(pFrame->GetTitle(), "counsellor-huangjindialog");
    // The mask strips the top byte, so the colour is compared without its alpha.
    EXPECT_EQ(Candidates().GetCtrl(CDlgCandidate::kGradeId[0])->GetFontColor(), 0xFF0030FFu & 0xFFFFFF);
    auto* pPlain = static_cast<CKvImage*>(Candidates().GetCtrl(CDlgCandidate::kFrameId[1]));
    EXPECT_STREQ(pPlain->GetTitle(), "Petcommon");
    kit.RunFrames(2);
}

TEST_F(CounsellorTest, ALockedCreatureIsRefusedWithoutARequest) {
    // The candidate is recognised as locked through the hero's own item, so an item with the same
    // id 7002 has to lie in the bag. Property 64 is the lock.
    CItem* pItem = testkit::PutBestion(7002, 10700013, "Reedling");
    pItem->SetProperty(64);
    Open();
    kit.ClickCtrl(Window(), CDlgCounsellor::kSetId[2]);
    Answer(3, {{7002, 0, 20, "Reedling"}});
    commands();
    kit.Sent();
    kit.ClickCtrl(Candidates(), CDlgCandidate::kAppointId[0]);
    kit.RunFrames(2);
    const Commands got = commands();
    EXPECT_NE(std::find(got.begin(), got.end(), std::make_pair(1197u, 127461u)), got.end());
    // 637 is the command that asks for confirmation. It must not appear, because the refusal comes
    // before the question.
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const auto& c) { return c.first == 637; }), 0);
    // The same text is both posted with 1197 and shown in the box.
    EXPECT_EQ(testkit::BoxMessage(), GameText(127461));
    EXPECT_TRUE(kit.Sent(1040).empty());
}

TEST_F(CounsellorTest, AnEmptyAnswerOnALaterPageStepsBackAndShowsThePreviousRows) {
    Open();
    kit.ClickCtrl(Window(), CDlgCounsellor::kSetId[2]);
    Answer(3, {{7001, 0, 20, "Brindle"}});
    // Turning the page sends a request with the new number at once. Page 2 is answered inside the
    // loop; the request for page 3 stays open for the empty answer below.
    for (int nPage : {2, 3}) {
        kit.Sent();
        kit.ClickCtrl(Candidates(), CDlgCandidate::IDC_NEXT);
        const std::vector<Query> sent = Queries(kit);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].dwFirst, 3u);
        EXPECT_EQ(sent[0].dwSecond, static_cast<DWORD>(nPage));
        if (nPage == 2) Answer(3, {{7004, 0, 20, "Thistle"}});
    }
    // No records on page 3 means the list ended on page 2, so the window goes back there and its
    // page text follows.
    Answer(3, {});
    EXPECT_EQ(Candidates().GetPage(), 2);
    EXPECT_EQ(Text(Candidates(), CDlgCandidate::IDC_PAGE), "Page 2");
    // Going back below the first page is ignored.
    kit.ClickCtrl(Candidates(), CDlgCandidate::IDC_PREV);
    // Drops the request of the step from page 2 to page 1, so that the last check sees the second
    // click alone.
    kit.Sent();
    kit.ClickCtrl(Candidates(), CDlgCandidate::IDC_PREV);
    EXPECT_EQ(Candidates().GetPage(), 1);
    EXPECT_TRUE(kit.Sent(1040).empty());
}

// The question names the creature of the row that asked; a row clicked while
// it is open does not change whom the answer appoints.
TEST_F(CounsellorTest, TheConfirmationAppointsTheRowThatAskedNotALaterOne) {
    Open();
    kit.ClickCtrl(Window(), CDlgCounsellor::kSetId[2]);
    Answer(3, {{7001, 0, 20, "Brindle"}, {7002, 0, 20, "Reedling"}});
    kit.ClickCtrl(Candidates(), CDlgCandidate::kAppointId[0]);
    kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_NE(testkit::BoxMessage().find("Brindle"), std::string::npos) << testkit::BoxMessage();
    // The selected item follows the clicks, so it cannot serve as the memory of what the open box
    // asked about. The next lines move it to 7002 to prove that.
    EXPECT_EQ(Candidates().GetSelItem(), 7001u);
    // The second row's button under the box's question (its own question is not taken in yet).
    kit.ClickCtrl(Candidates(), CDlgCandidate::kAppointId[1]);
    EXPECT_EQ(Candidates().GetSelItem(), 7002u);
    // Delivers the second row's question while the first one is still open. It must not replace
    // the creature the box stands for.
    kit.Command(637, 0);
    kit.Sent();
    testkit::Box().OnOk();
    kit.RunFrames(2);
    const std::vector<Query> sent = Queries(kit);
    ASSERT_EQ(sent.size(), 1u);
    // Action 2 appoints. The creature is 7001 from the question, not the selected 7002, and the
    // post is 3.
    EXPECT_EQ(sent[0].usAction, 2);
    EXPECT_EQ(sent[0].dwFirst, 7001u);
    EXPECT_EQ(sent[0].dwSecond, 3u);
}

// Closing the candidates ends the whole choice: the post is no longer selected and the manager's
// list of creatures is emptied, so a later opening does not start with old rows.
TEST_F(CounsellorTest, HidingTheCandidatesClearsTheSelectionInTheCounsellorWindow) {
    Open();
    kit.ClickCtrl(Window(), CDlgCounsellor::kSetId[2]);
    Answer(3, {{7001, 0, 20, "Brindle"}});
    ASSERT_EQ(Window().GetSelPost(), 3);
    kit.ClickCtrl(Candidates(), CDlgCandidate::IDC_CLOSE);
    // The windows tell each other by commands, which need a few frames to arrive.
    kit.RunFrames(3);
    EXPECT_FALSE(Candidates().IsWindowVisible());
    EXPECT_EQ(Window().GetSelPost(), 0);
    EXPECT_FALSE(Window().IsSelected(3));
    EXPECT_EQ(GetCounsellorManager()->GetCreatureAmount(), 0);
}

TEST_F(CounsellorTest, AShortOrOddAnswerLeavesRowsEmptyWithoutReadingPastIt) {
    Open();
    kit.ClickCtrl(Window(), CDlgCounsellor::kSetId[2]);
    // Three records announced, one and a half sent; the name runs to the end of its field.
    std::string packet = CounsellorPacket(3, 1, {{7001, 0, 20, "BrindleBrindleBr"}, {7002, 0, 20, "Reedling"}});
    // Cutting 20 bytes leaves 24 of the second record's 44: its six numbers are there, its level,
    // grade and name are gone.
    packet.resize(packet.size() - 20);
    // The low byte of the record count, at offset 10, now claims one record more than was ever
    // written.
    packet[10] = 3;
    // The length in the header has to match the shortened packet, so that the message is delivered
    // and the record list is what falls short. One byte is enough, as the size stays below 128.
    packet[0] = static_cast<char>(packet.size());
    kit.Receive(packet);
    kit.RunFrames(2);
    ASSERT_TRUE(Candidates().IsWindowVisible());
    // Sixteen characters fill the field and leave no room for a closing zero, so the reader has to
    // stop at the field's end by itself.
    EXPECT_EQ(Text(Candidates(), CDlgCandidate::kNameId[0]), "BrindleBrindleBr");
    // A record that is not complete counts as missing, even though its id did arrive.
    EXPECT_EQ(Text(Candidates(), CDlgCandidate::kNameId[1]), "");
    // A post outside 1 to 9: its rows say so with the invalid post's text.
    Answer(12, {{7001, 0, 20, "Brindle"}});
    EXPECT_EQ(Text(Candidates(), CDlgCandidate::kEffectId[0]).find(GameText(127390)) != std::string::npos, true);
}

}  // namespace counsellor_test
