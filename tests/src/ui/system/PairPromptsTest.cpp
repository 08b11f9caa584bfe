// The paired action's windows as the server drives them: the invitation that
// asks the hero (or is taken at once in the scripted mode), the hero's
// refusal reasons in their order, the answers sent back, and the end button
// of an action under way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/system/DlgEndAction.h"
#include "ui/system/DlgThreeLinePrompt.h"

namespace {

using testkit::PacketReader;
using testkit::PacketWriter;

constexpr OBJID kInviterId = 1000901;
// The kind picks the texts of an invitation or a refusal: a changed hero gets 220135 for kind 1,
// 220136 for 2 and 220137 for 4. Invite sends it as the byte after the action.
constexpr int kKindRide = 1, kKindDance = 2, kKindEmbrace = 4;

// The two ids are the embrace's counterparts of 220135 and 220145, which the ride shows. With
// "null" as their text the embrace is still refused, but no message box may follow, which the
// refusal table checks with a box id of 0.
testkit::GalleryKitSetup PairTexts() {
    testkit::GalleryKitSetup setup;
    // The embrace's reasons read "null": refused without a word.
    setup.strTexts = "220137\tnull\n220147\tnull\n";
    return setup;
}

// The pair manager and the hero are globals that outlive a test, so both SetUp and TearDown put
// them back. A test plays the server with Invite or kit.Command, lets frames run, then looks at
// the windows, the commands raised and the packets sent.
class PairPromptsTest : public ::testing::Test {
protected:
    PairPromptsTest() : kit(PairTexts()) {}
    void SetUp() override {
        GetPairActionManager()->Reset();
        g_objHero.m_Info.nSex = 1;
        // Called for its side effect: reading the sent packets takes them away, so the first
        // SentPairActions of a test sees none from the start-up.
        kit.Sent();
        kit.ClearCommands();
    }
    void TearDown() override {
        GetPairActionManager()->Reset();
        // This also runs after a failed ASSERT has left the test early. Status bits and flags are
        // not taken back here, so a test that sets one must clear it itself, before any ASSERT
        // that could skip the clearing.
        g_objHero.m_Info.nSex = 0;
        g_objHero.m_bBlocking = FALSE;
    }
    void AddInviter() { kit.AddPlayer(kInviterId, "Lin")->m_Info.nSex = 2; }
    // The server's invitation from the inviter (action 0), in a mode.
    void Invite(int nKind, int nMode = 0) {
        PacketWriter w(2100);
        // After the packet's four header bytes the two ids fill offsets 4 to 11, so the action
        // lands at 12, the kind at 13 and the mode at 14. The hero's own id goes second, as the
        // one who is asked.
        w.U32(kInviterId).U32(g_objHero.GetID()).U8(0).U8(static_cast<uint8_t>(nKind)).U8(static_cast<uint8_t>(nMode));
        w.U8(0).U32(0).U32(0).U32(0xFFFFFFFF);
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    // The actions of the pair messages the client sent.
    std::vector<int> SentPairActions() {
        // Each call returns just the actions sent since the previous read, because kit.Sent takes
        // the packets out. The loops and the end button test rely on this when they expect exactly
        // one action.
        std::vector<int> out;
        for (const std::string& p : kit.Sent(2100)) {
            PacketReader r(p);
            // Offset 12 is the action byte, the same place where Invite writes its 0.
            r.Seek(12);
            out.push_back(r.U8());
        }
        return out;
    }
    CDlgThreeLinePrompt& Prompt() { return GetDlgThreeLinePrompt(); }

    testkit::GalleryKit kit;
};

TEST_F(PairPromptsTest, TheInvitationNamesTheInviterAndItsKindAndSendsTheAnswer) {
    AddInviter();
    struct Case {
        const char* pszButton;
        int nCtrl;
        int nAction;  // 2 accepts, 1 refuses
    };
    for (const Case& c : {Case{"ok", CDlgThreeLinePrompt::IDC_OK, 2}, Case{"cancel", CDlgThreeLinePrompt::IDC_CANCEL, 1}}) {
        SCOPED_TRACE(c.pszButton);
        Invite(kKindDance);
        ASSERT_TRUE(Prompt().IsWindowVisible());
        EXPECT_EQ(Prompt().m_staWho.GetWindowTextString(), "Lin invites you to");
        EXPECT_EQ(Prompt().m_staKind.GetWindowTextString(), GameText(230140));
        EXPECT_EQ(Prompt().m_staQuestion.GetWindowTextString(), GameText(120024));
        EXPECT_EQ(Prompt().GetKind(), kKindDance);
        kit.ClickCtrl(Prompt(), c.nCtrl);
        kit.RunFrames(2);
        EXPECT_FALSE(Prompt().IsWindowVisible());
        EXPECT_EQ(SentPairActions(), std::vector<int>{c.nAction});
        // The answered pair is dropped here so that the second round's invitation starts from an
        // empty pair block, as the first did.
        GetPairActionManager()->Reset();
    }
}

TEST_F(PairPromptsTest, AnInviterGoneFromTheSceneHidesTheQuestionAndTheScriptedModeAcceptsAtOnce) {
    // The order matters: this invitation has to arrive before AddInviter, while no player carries
    // the id.
    Invite(kKindRide);
    EXPECT_FALSE(Prompt().IsWindowVisible()) << "nobody of that id stands here";
    EXPECT_TRUE(SentPairActions().empty());

    AddInviter();
    Invite(kKindRide, 1);
    EXPECT_FALSE(Prompt().IsWindowVisible());
    EXPECT_EQ(SentPairActions(), std::vector<int>{2}) << "the scripted mode answers without asking";

    // A hero already bound to a pair (flag 3) is not asked at all.
    GetPairActionManager()->Reset();
    // The flag is set after the reset, so it is the one thing that can keep the question away, and
    // it is removed again before the checks because the next invitation must open the window.
    g_objHero.AddFlag(3);
    Invite(kKindRide);
    g_objHero.DelFlag(3);
    EXPECT_FALSE(Prompt().IsWindowVisible());
    EXPECT_TRUE(SentPairActions().empty());

    // Another value of 1969 closes an open question.
    Invite(kKindRide);
    ASSERT_TRUE(Prompt().IsWindowVisible());
    kit.Command(1969, 0);
    EXPECT_FALSE(Prompt().IsWindowVisible());
}

TEST_F(PairPromptsTest, TheHeroIsRefusedForTheFirstReasonThatHoldsWithItsText) {
    struct Case {
        const char* pszWhy;
        int nStatus;     // a status bit set, or -1
        int nKind;
        DWORD dwBox;     // the message box text posted, 0 for none
        DWORD dwRedLine; // a red chat line, 0 for none
    };
    // Each row sets a single status bit, so the refusal can come from that bit alone. A row with
    // both texts 0 expects a refusal without a box or a red line; "in a script" is such a case for
    // the ride as well.
    const Case kCases[] = {
        {"changed", 65, kKindRide, 220135, 0},
        {"changed too", 66, kKindDance, 220136, 0},
        {"changed, the text reads null", 65, kKindEmbrace, 0, 0},
        {"a place that forbids it", 118, kKindRide, 220145, 0},
        {"the place forbids it, null", 118, kKindEmbrace, 0, 0},
        {"flying", 87, kKindDance, 220096, 0},
        {"a status of its own", 126, kKindRide, 161772, 0},
        {"in a script", 97, kKindRide, 0, 0},
        {"stunned", 39, kKindRide, 0, 230302},
        {"bound", 31, kKindRide, 290217, 0},
        {"sealed", 40, kKindRide, 300327, 0},
        {"unable to act", 120, kKindRide, 290451, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        g_objHero.AddStatus(StatusMask(c.nStatus));
        g_objChatMsgManager.ClearLines(1);
        kit.ClearCommands();
        // CanAccept is static and needs no open invitation. Its message box is posted, so a frame
        // has to run before command 1197 shows up in the kit's log.
        EXPECT_FALSE(CDlgThreeLinePrompt::CanAccept(c.nKind));
        kit.RunFrames(1);
        // The bit goes before the checks, so a failed expectation cannot carry it into the next
        // row.
        g_objHero.ClearStatus(StatusMask(c.nStatus));
        // First whether any box came at all, then which one: a silent row fails on a box with any
        // text, not just on a known one.
        EXPECT_EQ(kit.GotCommand(1197), c.dwBox != 0);
        if (c.dwBox) {
            EXPECT_TRUE(kit.GotCommand(1197, c.dwBox));
        }
        size_t nRed = 0;
        // A row without a red line still looks for 230302, the one red text in the table, so a
        // stunned message that appears for the wrong status is counted and fails the 0.
        for (const CChatLine& line : testkit::ChatLines())
            nRed += line.dwChannel == 2005 && line.strText == GameText(c.dwRedLine ? c.dwRedLine : 230302);
        EXPECT_EQ(nRed, c.dwRedLine ? 1u : 0u);
    }

    // The order: changed comes before bound, the hero's own block before flying.
    g_objHero.AddStatus(StatusMask(31));
    g_objHero.AddStatus(StatusMask(65));
    kit.ClearCommands();
    EXPECT_FALSE(CDlgThreeLinePrompt::CanAccept(kKindRide));
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1197, 220135));
    EXPECT_FALSE(kit.GotCommand(1197, 290217));
    g_objHero.ClearStatus(StatusMask(65));
    g_objHero.ClearStatus(StatusMask(31));

    g_objHero.m_bBlocking = TRUE;
    g_objHero.AddStatus(StatusMask(87));
    kit.ClearCommands();
    EXPECT_FALSE(CDlgThreeLinePrompt::CanAccept(kKindDance));
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1197, 220151));
    EXPECT_FALSE(kit.GotCommand(1197, 220096));
    g_objHero.ClearStatus(StatusMask(87));
    g_objHero.m_bBlocking = FALSE;

    // A pair under way names its own kind, whatever is asked.
    g_objHero.m_Info.nSex = 2;
    *GetPairActionManager()->GetPairBlock() = {kInviterId, g_objHero.GetID(), 2, 2, kKindDance};
    kit.ClearCommands();
    EXPECT_FALSE(CDlgThreeLinePrompt::CanAccept(kKindRide));
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1197, 220141));
    GetPairActionManager()->Reset();

    // With all bits cleared and the pair reset the hero may accept and no box comes, which shows
    // that the refusals above came from the conditions set and not from the fixture.
    kit.ClearCommands();
    EXPECT_TRUE(CDlgThreeLinePrompt::CanAccept(kKindRide));
    kit.RunFrames(1);
    EXPECT_FALSE(kit.GotCommand(1197));
}

TEST_F(PairPromptsTest, OkOfARefusedHeroClosesTheQuestionWithoutAnAnswer) {
    AddInviter();
    Invite(kKindRide);
    ASSERT_TRUE(Prompt().IsWindowVisible());
    // The bit is set once the question is already open, so the invitation itself passes and the
    // refusal has to come from the check made again on OK.
    g_objHero.AddStatus(StatusMask(31));
    kit.ClearCommands();
    kit.ClickCtrl(Prompt(), CDlgThreeLinePrompt::IDC_OK);
    kit.RunFrames(2);
    g_objHero.ClearStatus(StatusMask(31));
    EXPECT_FALSE(Prompt().IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(1197, 290217));
    EXPECT_FALSE(kit.GotCommand(806));
    EXPECT_TRUE(SentPairActions().empty());
}

TEST_F(PairPromptsTest, TheEndButtonShowsWhileThePairActsAndEndsOrCancelsIt) {
    CDlgEndAction& end = GetDlgEndAction();
    AddInviter();
    Invite(kKindRide);
    ASSERT_TRUE(Prompt().IsWindowVisible());
    // Command 1971 carries the state of the button: 1 shows it and closes an open question, 0
    // hides it.
    kit.Command(1971, 1);
    EXPECT_TRUE(end.IsWindowVisible());
    EXPECT_FALSE(Prompt().IsWindowVisible()) << "the action under way replaces the question";

    kit.ClearCommands();
    kit.ClickCtrl(end, CDlgEndAction::IDC_END);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1510, static_cast<DWORD>(-1)));

    kit.Command(1971, 0);
    EXPECT_FALSE(end.IsWindowVisible());

    // 809 hides the button and calls the pair off with the server.
    *GetPairActionManager()->GetPairBlock() = {g_objHero.GetID(), kInviterId, 3, 1, kKindRide};
    kit.Command(1971, 1);
    // Drops the packets sent so far, so the final check sees what command 809 alone sends: one
    // pair message with action 5.
    kit.Sent();
    kit.Command(809);
    EXPECT_FALSE(end.IsWindowVisible());
    EXPECT_EQ(SentPairActions(), std::vector<int>{5});
}

}  // namespace
