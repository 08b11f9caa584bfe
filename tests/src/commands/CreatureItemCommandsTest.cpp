// The creature orders between 311 and 643 posted to the sample client as the
// creature windows and the confirm box post them: batch hatching asks with
// its counts and submits, the counsellors are appointed and dismissed after
// their questions, the creature bar toggles with the castle bar, the star
// query sends the kind of its mode, binding and unbinding ask in their order
// and the feeding offers lead to the creature window's operation.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/organisation/DlgCastlePlacement.h"

namespace {

// Each test puts creatures into the hero's packages, sends a command and checks the box it raises,
// then answers OK and checks the message that goes out. Hero, counsellor manager and dialogs are
// shared globals, so the destructor puts back what the tests change. The kit is a member and is
// built before the constructor's body runs, which is why the body can already drain it.
class CreatureItemCommandsTest : public ::testing::Test {
protected:
    CreatureItemCommandsTest() {
        g_objHero.ClearPackages();
        g_objChatMsgManager.ClearLines(1);
        // Drops whatever starting the client sent, so the first check in a test sees the test's
        // own messages.
        kit.Sent();
    }
    ~CreatureItemCommandsTest() override {
        testkit::CloseBox();
        CHero& hero = g_objHero;
        hero.ClearPackages();
        hero.SetHatchFreeRight(0);
        hero.m_nAccountLock = 0;
        GetDlgBatchHatch().m_idMainBestion = 0;
        GetCounsellorManager()->ClearCreatures();
        GetCounsellorManager()->ClearCounsellors();
        GetDlgBestionSelect().ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
    }
    // Whether an identification went out since the last call (1117 action 11 first).
    bool IdentifySent() {
        // Taking the messages empties their list, so each call answers for the time since the last
        // one. The tests also call this just to discard older messages.
        const auto sent = kit.Sent(1117);
        return !sent.empty() && static_cast<unsigned char>(sent.front()[12]) == 11;
    }
    std::string LastLine() {
        // Gives an empty string when the chat has no line, so a test can expect silence by
        // comparing with "".
        const auto lines = testkit::ChatLines();
        return lines.empty() ? "" : lines.back().strText;
    }
    void AnswerOk() {
        // A failed ASSERT returns from this helper alone; the calling test runs on to its own
        // checks.
        ASSERT_TRUE(testkit::BoxShown());
        testkit::Box().OnOk();
        // The OK posts a command instead of acting at once, and the frames let it be handled.
        kit.RunFrames(2);
    }
    // The counsellor requests (1040) sent since the last call: (action, first word, second word).
    std::vector<std::tuple<int, DWORD, DWORD>> CounsellorRequests() {
        std::vector<std::tuple<int, DWORD, DWORD>> out;
        for (const std::string& p : kit.Sent(1040)) {
            testkit::PacketReader r(p);
            // Seek takes an offset from the start of the packet: the action is the 16-bit word at
            // 8, the first value is at 12 and the second follows it at 16.
            r.Seek(8);
            const int nAction = r.U16();
            r.Seek(12);
            // Read into a variable first, because the order in which a call's arguments are
            // evaluated is not fixed and two reads in one call could swap the values.
            const DWORD dwFirst = r.U32();
            out.emplace_back(nAction, dwFirst, r.U32());
        }
        return out;
    }
    // Each text is a line of number, tab and sentence. The expected box messages in the tests are
    // these sentences with their %d and %s filled in.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "127286\thatch %d eggs at %d each?\n127281\thatch this many eggs?\n129998\thatch %d with the bonus?\n"
                         "129241\thatch %d?\n129239\t%d eggs hatched\n127282\tbuy %d eggs?\n"
                         "127414\tmove %s from %s to %s?\n127415\t%s replaces %s %s?\n127416\tappoint %s as %s?\n"
                         "127423\tdismiss %s from %s?\n160141\tquery the stars?\n160308\tunbind it?\n"
                         "127482\tbreak the binding of %s?\n160309\t%s is held by a binding\n";
        return setup;
    }()};
};

// Follows one hatching from question to message: the command asks, nothing is sent while the box
// is open, and its OK sends the identification. After that the answer form of 347 is sent directly
// to check the chat line, and last the case without a main creature.
TEST_F(CreatureItemCommandsTest, BatchHatchingAsksWithItsCountsAndItsAnswerSubmits) {
    CHero& hero = g_objHero;
    CDlgBatchHatch& hatch = GetDlgBatchHatch();
    // The creature must be in the package and also named as the window's main one, or the command
    // takes the refusal path tested at the end.
    testkit::PutBestion(7501, 10700013, "Main", 1);
    hatch.m_idMainBestion = 7501;
    // For 558 the second number is half the count rounded up, so 3 gives 2 and 4 gives 2, while 5
    // falls back to the text without numbers. 347 picks its question by the free hatch right: 1
    // asks with the bonus, 0 without.
    const struct {
        const char* pszCase;
        DWORD idCmd, dwData;
        int nPackageState;
        const char* pszAsked;
        int nOkData;
    } kCases[] = {
        {"three eggs, half rounded up", 558, 3, 0, "hatch 3 eggs at 2 each?", 0},
        {"four eggs", 558, 4, 0, "hatch 4 eggs at 2 each?", 0},
        {"five eggs ask without numbers", 558, 5, 0, "hatch this many eggs?", 0},
        {"the package grants one", 347, 3, 1, "hatch 3 with the bonus?", 3 << 16},
        {"without the bonus", 347, 2, 0, "hatch 2?", 2 << 16},
        {"bought eggs", 559, 7, 0, "buy 7 eggs?", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        testkit::CloseBox();
        // Called to drop earlier identifications, such as the one sent by the previous row's
        // answer.
        IdentifySent();
        // Set anew for each row, since the right decides which question 347 asks.
        hero.SetHatchFreeRight(c.nPackageState);
        kit.Command(c.idCmd, c.dwData);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), c.pszAsked);
        EXPECT_FALSE(IdentifySent()) << "nothing sent before the answer";
        kit.ClearCommands();
        testkit::Box().OnOk();
        kit.RunFrames(2);
        EXPECT_TRUE(IdentifySent()) << "the answer sends the identification";
    }

    // The answer's count shows less the granted egg; none left shows nothing.
    const struct {
        DWORD dwData;
        const char* pszLine;
    } kAnswers[] = {{3u << 16, "2 eggs hatched"}, {1u << 16, ""}};
    hero.SetHatchFreeRight(1);
    for (const auto& a : kAnswers) {
        // Without this the second row would find the first row's line and not the expected empty
        // string.
        g_objChatMsgManager.ClearLines(1);
        IdentifySent();
        kit.Command(347, a.dwData);
        EXPECT_EQ(LastLine(), a.pszLine);
        EXPECT_TRUE(IdentifySent());
    }

    // Without a main creature the window says so instead.
    hatch.m_idMainBestion = 0;
    kit.ClearCommands();
    kit.Command(558, 0);
    // The refusal is posted to the main window as a command with a text number, so a frame has to
    // run before it can be seen.
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1197, 161482));
}

// Goes through the three questions in turn: appointing to a free post, replacing its holder, and
// dismissing. The state builds up, as Brindle stays the candidate while Ashcoat is set as holder
// halfway.
TEST_F(CreatureItemCommandsTest, ACounsellorIsAppointedAndDismissedAfterItsQuestion) {
    CCounsellorManager* pManager = GetCounsellorManager();
    CDlgCandidate& candidate = GetDlgCandidate();
    CCounsellorRecord free;
    free.idItem = 7601;
    free.strName = "Brindle";
    pManager->AddCreature(free);
    // The post chosen here comes back as the last value of the request, after the creature's id.
    candidate.SetPost(2);

    kit.Command(637, 0);
    ASSERT_TRUE(testkit::BoxShown());
    // Just the start is compared, because the post's name comes from outside the texts given to
    // the kit.
    EXPECT_EQ(testkit::BoxMessage().rfind("appoint Brindle as ", 0), 0u) << testkit::BoxMessage();
    EXPECT_TRUE(CounsellorRequests().empty());
    kit.ClearCommands();
    testkit::Box().OnOk();
    kit.RunFrames(2);
    // The box's OK posts 637 again, with 1000 in place of 0. The 0 form asks and the 1000 form
    // sends the request.
    EXPECT_TRUE(kit.GotCommand(637, 1000));
    // Action 2 carries the creature 7601 and the post 2.
    EXPECT_EQ(CounsellorRequests(), (std::vector<std::tuple<int, DWORD, DWORD>>{{2, 7601u, 2u}}));
    testkit::CloseBox();

    CCounsellorRecord holder;
    holder.idItem = 7602;
    // With this position code the manager finds the holder under post 2, the candidate's post.
    // That turns the plain question into the one about replacing.
    holder.nPosCode = 21;
    holder.strName = "Ashcoat";
    pManager->SetCounsellor(holder);
    kit.Command(637, 0);
    // The message runs new creature, post, old creature. The post's name in the middle is not
    // fixed here, so the start and the holder's name are checked separately.
    EXPECT_EQ(testkit::BoxMessage().rfind("Brindle replaces ", 0), 0u) << testkit::BoxMessage();
    EXPECT_NE(testkit::BoxMessage().find("Ashcoat"), std::string::npos);
    testkit::CloseBox();

    kit.Command(638, 2);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage().rfind("dismiss Ashcoat from ", 0), 0u) << testkit::BoxMessage();
    AnswerOk();
    // Dismissal is action 3 with the holder's id; the second value stays 0, as no post is sent.
    EXPECT_EQ(CounsellorRequests(), (std::vector<std::tuple<int, DWORD, DWORD>>{{3, 7602u, 0u}}));
    kit.Command(638, 5);
    EXPECT_TRUE(CounsellorRequests().empty()) << "no counsellor in that slot";
}

// The two bars are never visible together. The starting state is forced first, because the command
// flips what it finds, and the second toggle has to lead back to it along with the button's
// picture.
TEST_F(CreatureItemCommandsTest, TheBarToggleTwiceRestoresBothBarsAndTheMiniMapsButton) {
    CDlgBestionBar& bar = GetDlgBestionBar();
    bar.ShowWindow(SW_SHOW);
    GetDlgCastlePlacement().ShowWindow(SW_HIDE);
    kit.Command(583, 0);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_TRUE(GetDlgCastlePlacement().IsWindowVisible());
    EXPECT_STREQ(GetDlgMiniMap().m_btnPlace.GetBackGroundAni(), "alc_pet");
    kit.Command(583, 0);
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_FALSE(GetDlgCastlePlacement().IsWindowVisible());
    EXPECT_STREQ(GetDlgMiniMap().m_btnPlace.GetBackGroundAni(), "alc_thing");
}

// The data of 330 selects the step: 0 asks and 2 sends the query. The window's creature and mode
// are set directly, so no list has to be opened.
TEST_F(CreatureItemCommandsTest, TheStarQueryAsksAndSendsTheKindOfItsList) {
    testkit::PutBestion(7701, 1070100, "Plain", 1);
    CDlgBestionStarQuery& query = GetDlgBestionStarQuery();
    query.m_idItem = 7701;
    kit.Command(330, 0);
    EXPECT_EQ(testkit::BoxMessage(), "query the stars?");
    testkit::CloseBox();
    // The kind sent is neither the mode itself nor a fixed step from it: mode 1 sends 2, 3 sends
    // 1, 4 sends 3 and 5 sends 4.
    const struct {
        int nMode;
        DWORD dwKind;
    } kCases[] = {{1, 2}, {3, 1}, {4, 3}, {5, 4}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nMode);
        query.m_nKind = c.nMode;
        kit.Command(330, 2);
        const auto sent = kit.Sent(1010);
        // Exactly one message per command; the fatal check also guards the access to sent[0].
        ASSERT_EQ(sent.size(), 1u);
        testkit::PacketReader r(sent[0]);
        r.Seek(4);
        EXPECT_EQ(r.U32(), c.dwKind);
        r.Seek(24);
        EXPECT_EQ(r.U16(), 9754);
    }
    // With no creature chosen the command must stay silent. The loop has already drained its own
    // messages, so an empty list here proves it.
    query.m_idItem = 0;
    kit.Command(330, 1);
    EXPECT_TRUE(kit.Sent(1010).empty()) << "no creature queried";
}

// Checks which condition wins when several hold, then the message that breaks a binding, and
// finally that releasing refuses the same creature.
TEST_F(CreatureItemCommandsTest, UnbindingAsksInItsOrderAndABoundCreatureBreaksItsBinding) {
    CHero& hero = g_objHero;
    CItem* pItem = testkit::PutBestion(7801, 10700200, "Oakhide", 1);
    pItem->SetBestionAttr(CItemBestionAttr{});
    // The binding is looked at before the account lock: the last row has both and still gets the
    // binding's question, without the unlock command. The lock matters once there is no binding,
    // and then 3204 is posted besides the box.
    const struct {
        const char* pszCase;
        DWORD dwBinding;
        int nLock;
        const char* pszAsked;
        bool bUnlock;
    } kCases[] = {
        {"no binding", 0, 0, "unbind it?", false},
        {"locked account", 0, 1, "Your account is locked.", true},
        {"bound", 9, 1, "break the binding of Oakhide?", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        testkit::CloseBox();
        // The commands are cleared for each row, since a 3204 from the locked row would otherwise
        // be found in the bound one.
        kit.ClearCommands();
        pItem->GetBestionAttr()->dwBinding = c.dwBinding;
        hero.m_nAccountLock = c.nLock;
        kit.Command(616, 7801);
        kit.RunFrames(1);
        EXPECT_EQ(testkit::BoxShown() ? testkit::BoxMessage() : "", c.pszAsked ? c.pszAsked : "");
        EXPECT_EQ(kit.GotCommand(3204, 0), c.bUnlock);
    }
    // The OK of a bound creature's question sends its own unbinding once it
    // carries the bound flag as well.
    kit.Sent();
    // The box of the last row is still open, with binding 9 on the creature. Its OK is accepted,
    // but nothing is sent while the flag bit is not set.
    AnswerOk();
    EXPECT_TRUE(kit.Sent(1009).empty()) << "the bound flag is missing";
    // Sets the one bit and leaves the others as they are. With the binding value and this flag
    // together, 642 sends its message.
    pItem->GetBestionAttr()->ucF18 |= 8;
    kit.Command(642, 7801);
    const auto sent = kit.Sent(1009);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // The action is the 16-bit word at offset 14 of a 1009 message.
    r.Seek(14);
    EXPECT_EQ(r.U16(), 119);

    // 403 refuses a creature a binding holds.
    GetDlgMain().OpenBestionSelect(CDlgBestionSelect::MODE_RELEASE);
    // The fixture emptied the packages, so 7801 is the creature under the first head. The check
    // after the click makes sure of it before 403 acts on the selection.
    kit.ClickCtrl(GetDlgBestionSelect(), CDlgBestionSelect::kHeadId[0]);
    ASSERT_EQ(GetDlgBestionSelect().GetSelected(), 7801u);
    testkit::CloseBox();
    kit.Command(403, 0);
    EXPECT_EQ(testkit::BoxMessage(), "Oakhide is held by a binding");
}

// The six commands all need a creature item, a pet role linked to it and the creature window set
// to feed it. The question's target tells which operation the answer leads to, and the call-out
// message shows that the feeding really began.
TEST_F(CreatureItemCommandsTest, AFeedingOfferComesBackAsTheCreatureWindowsOperation) {
    testkit::PutBestion(7901, 1070100, "Plain", 1);
    CPet* pRole = CreatePet(2000407901u, 70020, 7901);
    // The link between the role and the item is this id; the item is in the package under the same
    // number.
    pRole->SetItemId(7901);
    g_objHero.AddPetRole(pRole, 0);
    CDlgBestionMain& pets = GetDlgBestionMain();
    pets.m_idFeedBestion = 7901;
    const struct {
        DWORD idCmd;
        int nTarget;
    } kCases[] = {{314, 0}, {315, 1}, {449, 2}, {317, 0}, {318, 1}, {450, 2}};
    // Each answer feeds the bestion, which is called out first (1009 action
    // 31) when it is not out.
    const auto callOuts = [this] {
        int n = 0;
        for (const std::string& packet : kit.Sent(1009)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            const uint32_t id = r.U32();
            r.Seek(14);
            // The message type is shared by many actions, so both the creature's id at offset 4
            // and the action at offset 14 must match before it counts.
            if (id == 7901 && r.U16() == 31) ++n;
        }
        return n;
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.idCmd);
        testkit::CloseBox();
        kit.Command(c.idCmd, 7901);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxInt("targetIDCFM"), c.nTarget);
        // Drops what asking the question sent, so the count covers the answer alone.
        kit.Sent();
        AnswerOk();
        EXPECT_EQ(callOuts(), 1);
    }
    kit.Sent();
    // The counterpart to the loop: this command calls no creature out, even with the feeding set
    // up.
    kit.Command(316, 3);
    EXPECT_EQ(callOuts(), 0);
    pets.m_idFeedBestion = 0;
    pets.ShowWindow(SW_HIDE);
    // The role is taken off the hero before it is released, so the hero's list does not keep a
    // pointer to it.
    g_objHero.RemovePetRole(pRole->GetRoleId());
    pRole->Release();
}

}  // namespace
