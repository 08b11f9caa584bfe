// The travel prompts that answer another player's invitation and the
// beginner teleport offers, through the data commands, clicks and the bytes
// the client sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "map/GameMap.h"
#include "platform/gui/JxCtrl.h"
#include "social/InvitationList.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/tasks/TravelPrompts.h"

namespace {

// Opens the invitation prompt, the invitation notice and the two teleport offers, then answers
// them by a click or by letting the virtual clock run out. What is checked is the trace each
// answer leaves: a packet to the server, a posted command, an entry in the pending list, or
// nothing. The invitation list, the map id and the dialogs outlive a single test, so the fixture
// clears the list, restores the map and hides the two invitation windows. A dialog has to be
// opened before it is clicked, and a time-out is looked for after a frame has run.
constexpr DWORD kInviter = 1000931;

class TravelPromptsTest : public ::testing::Test {
protected:
    TravelPromptsTest() {
        GetInvitationList()->ClearPending();
        m_idMap = GetGameMap() ? GetGameMap()->GetID() : 0;
        // Pumping first and then discarding the packets and commands keeps whatever the start-up
        // left behind out of the first check.
        kit.Shell().Pump();
        kit.Sent();
        m_commands();
    }
    ~TravelPromptsTest() override {
        GetInvitationList()->ClearPending();
        // SetMap changes the id of the shared map object, so the id saved by the constructor goes
        // back here; otherwise a barred map would still be set for later tests.
        if (GetGameMap()) GetGameMap()->SetID(m_idMap);
        GetDlgGoNowPrompt().ShowWindow(SW_HIDE);
        GetDlgGoNowNotice().ShowWindow(SW_HIDE);
    }
    bool Posted(DWORD dwCmd, DWORD dwData) {
        bool bFound = false;
        // Goes through the whole batch of new commands, so the one looked for may stand anywhere
        // among others.
        for (const auto& c : m_commands()) bFound = bFound || (c.first == dwCmd && c.second == dwData);
        return bFound;
    }
    // The (action, id at offset 8) of each invitation answer sent.
    std::vector<std::pair<int, DWORD>> Answers() {
        std::vector<std::pair<int, DWORD>> out;
        for (const std::string& packet : kit.Sent(2231)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            const int nAction = r.U8();
            // The action is a single byte at offset 4, so the reader jumps over bytes 5 to 7 to
            // reach the id.
            r.Seek(8);
            out.emplace_back(nAction, r.U32());
        }
        return out;
    }
    void SetMap(OBJID idMap) { GetGameMap()->SetID(idMap); }
    testkit::GalleryKit kit;
    // Built from kit, so it must stay declared after it: members are constructed in the order of
    // declaration.
    testkit::NewCommands m_commands{kit};
    OBJID m_idMap = 0;
};

TEST_F(TravelPromptsTest, AnUnansweredPromptIsKeptAsPendingAlsoAcrossTheTickWrap) {
    CDlgGoNowPrompt& dlg = GetDlgGoNowPrompt();
    // The second start lies 5000 ms before the 32-bit tick count wraps: 4294962295 + 20000 ends at
    // tick 14999. A plain comparison of the end with the current tick would close that prompt at
    // once.
    for (DWORD dwStart : {1000u, 0xFFFFFFFFu - 5000u}) {
        SCOPED_TRACE(dwStart);
        // The round before leaves its own entry, and the check below expects exactly one.
        GetInvitationList()->ClearPending();
        // If the clock is already past the wanted start it stays where it is, so it is never asked
        // to go back.
        kit.Shell().Clock().AdvanceTo(dwStart < kit.Shell().Clock().Now() ? kit.Shell().Clock().Now() : dwStart);
        dlg.Open(kInviter, "Orla", FALSE, 20000);
        EXPECT_EQ(dlg.m_staText.GetWindowTextString(), "Orla invites you to join them. Go there now?");
        kit.RunFrames(1);
        EXPECT_TRUE(dlg.IsWindowVisible());
        // (a frame moves the clock on by a little itself)
        kit.Shell().Clock().Advance(19000);
        kit.RunFrames(1);
        EXPECT_TRUE(dlg.IsWindowVisible());
        kit.Shell().Clock().Advance(1000);
        kit.RunFrames(1);
        EXPECT_FALSE(dlg.IsWindowVisible());
        ASSERT_EQ(GetInvitationList()->GetPendingAmount(), 1);
        const CInvitationList::Pending* pPending = GetInvitationList()->GetPending(0);
        EXPECT_EQ(pPending->idInviter, kInviter);
        EXPECT_EQ(pPending->strInviter, "Orla");
        EXPECT_EQ(pPending->bNeedPrepare, 0);
        EXPECT_TRUE(Posted(852, 1));
    }
}

TEST_F(TravelPromptsTest, ASecondInvitationPutsTheFirstOff) {
    CDlgGoNowPrompt& dlg = GetDlgGoNowPrompt();
    dlg.Open(kInviter, "Orla", TRUE, 20000);
    EXPECT_EQ(dlg.m_staText.GetWindowTextString(), "Orla invites you to travel to them. Go there now?");
    // Opening over an unanswered prompt moves the first invitation to the pending list together
    // with its script flag: TRUE for Orla comes back as bNeedPrepare 1.
    dlg.Open(kInviter + 1, "Fenn", FALSE, 20000);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetInviter(), kInviter + 1);
    ASSERT_EQ(GetInvitationList()->GetPendingAmount(), 1);
    EXPECT_EQ(GetInvitationList()->GetPending(0)->idInviter, kInviter);
    EXPECT_EQ(GetInvitationList()->GetPending(0)->bNeedPrepare, 1);
}

TEST_F(TravelPromptsTest, GoNowAcceptsCancelRefusesAndABarredMapKeepsThePrompt) {
    CDlgGoNowPrompt& dlg = GetDlgGoNowPrompt();
    dlg.Open(kInviter, "Orla", FALSE, 20000);
    kit.ClickCtrl(dlg, CDlgGoNowPrompt::IDC_GO);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(Answers(), (std::vector<std::pair<int, DWORD>>{{122, kInviter}}));

    dlg.Open(kInviter, "Orla", FALSE, 20000);
    kit.ClickCtrl(dlg, CDlgGoNowPrompt::IDC_CANCEL);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // Just the refusal is expected here, because reading the answers after the first click already
    // took the 122 away.
    EXPECT_EQ(Answers(), (std::vector<std::pair<int, DWORD>>{{123, kInviter}}));

    // On either map the Go button posts command 1197 with 220305 instead of answering, and the
    // prompt stays open so that the player can still choose.
    for (OBJID idMap : {60000u, 8800u}) {
        SetMap(idMap);
        dlg.Open(kInviter, "Orla", FALSE, 20000);
        kit.ClickCtrl(dlg, CDlgGoNowPrompt::IDC_GO);
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_TRUE(Posted(1197, 220305));
        EXPECT_TRUE(Answers().empty());
        testkit::CloseBox();
        dlg.ShowWindow(SW_HIDE);
    }
}

TEST_F(TravelPromptsTest, GoNowByScriptRunsTheTravelTriggerAndAnswersWhenNoScriptRan) {
    CDlgGoNowPrompt& dlg = GetDlgGoNowPrompt();
    // The server's data command 4017: text, inviter id and the script flag.
    dlg.Open(kInviter, "Orla", TRUE, 20000);
    // Remembers how many messages had arrived before the click, so the search below looks at new
    // ones alone.
    const size_t nSeen = kit.Shell().Dlg().received.size();
    kit.ClickCtrl(dlg, CDlgGoNowPrompt::IDC_GO);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(GetInvitationList()->GetGoingFlag());
    EXPECT_EQ(GetInvitationList()->GetGoingTarget(), kInviter);
    EXPECT_TRUE(Answers().empty()) << "the script goes instead of the answer";
    // The message with 1203 is posted, not sent directly, so it arrives once the queue is pumped.
    kit.Shell().Pump();
    bool bAnswered = false;
    const auto& received = kit.Shell().Dlg().received;
    for (size_t i = nSeen; i < received.size(); ++i)
        bAnswered = bAnswered || (received[i].message == WM_MY_COMMAND2 && received[i].wParam == 1203);
    EXPECT_TRUE(bAnswered);
    // The going flag lives in the shared invitation list and the fixture does not reset it, so it
    // is put back by hand.
    GetInvitationList()->SetGoingFlag(0);
}

TEST_F(TravelPromptsTest, TheNoticeDropsItsInvitationOnTimeOutAndClosesOnABarredMap) {
    CDlgGoNowNotice& dlg = GetDlgGoNowNotice();
    dlg.Open(kInviter, "Orla", 20000);
    EXPECT_EQ(dlg.m_staText.GetWindowTextString(), "Orla invites you to travel to them. Go there now?");
    kit.Shell().Clock().Advance(20000);
    kit.RunFrames(1);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // Unlike the prompt, which files an unanswered invitation as pending, the notice leaves no
    // entry when its time is up.
    EXPECT_EQ(GetInvitationList()->GetPendingAmount(), 0);

    SetMap(60000);
    dlg.Open(kInviter, "Orla", 20000);
    kit.ClickCtrl(dlg, CDlgGoNowNotice::IDC_GO);
    // Here a barred map closes the window, where the prompt would stay open; the data of the
    // posted command differs too, 220205 against 220305.
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(Posted(1197, 220205));
    EXPECT_TRUE(Answers().empty());
}

TEST_F(TravelPromptsTest, TheTaskTeleportOfferSendsTheTeleportAnswer) {
    // Data 0 with command 4105 opens this offer; the kinds used in the fly task test open the
    // other dialog through the same command.
    kit.Command(4105, 0);
    CDlgTaskTeleport& offer = GetDlgTaskTeleport();
    ASSERT_TRUE(offer.IsWindowVisible());
    EXPECT_FALSE(offer.m_btnOk.IsWindowVisible());
    EXPECT_EQ(offer.m_staText.GetWindowTextString(), "Your task waits far away. Teleport there at once?");
    kit.ClickCtrl(offer, CDlgTaskTeleport::IDC_TELEPORT);
    EXPECT_FALSE(offer.IsWindowVisible());
    // The whole packet is compared, so the bytes left at zero count as well. Byte 0 holds the size
    // 16, bytes 2 and 3 hold 2242 low byte first (C2 08), byte 4 the action 2, and the task id
    // starts at offset 8.
    std::string strWanted(16, '\0');
    strWanted[0] = 16;
    strWanted[2] = static_cast<char>(2242 & 0xFF);
    strWanted[3] = static_cast<char>(2242 >> 8);
    strWanted[4] = 2;
    const DWORD idTask = 20164;
    std::memcpy(&strWanted[8], &idTask, 4);
    EXPECT_EQ(kit.Sent(2242), std::vector<std::string>{strWanted});
    kit.Command(4105, 0);
    kit.ClickCtrl(offer, CDlgTaskTeleport::IDC_REFUSE);
    EXPECT_FALSE(offer.IsWindowVisible());
    EXPECT_TRUE(kit.Sent(2242).empty());
}

TEST_F(TravelPromptsTest, TheFlyTaskPromptShowsItsKind) {
    CDlgFlyTaskTeleport& dlg = GetDlgFlyTaskTeleport();
    const struct {
        DWORD dwKind;
        const char* pszText;
        bool teleport, cut;
        const char *pszTitle, *pszIcon;
    } kCases[] = {
        {20164, "Teleport straight to the place of your task.", true, false, "Fly_TaskTitle", "Fly_TaskIco"},
        {20165, "Switch the screen to see where your task leads.", false, true, "Fly_CutScreenTitle", "Fly_CutScreenIco"},
        // Another kind: both buttons, the text and pictures of the kind before.
        {7, "Switch the screen to see where your task leads.", true, true, "Fly_CutScreenTitle", "Fly_CutScreenIco"},
    };
    // The order of the rows matters: kind 7 has no text or pictures of its own and is expected to
    // show those left by 20165.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwKind);
        // Hidden first, so that finding it visible proves that this command opened it.
        dlg.ShowWindow(SW_HIDE);
        kit.Command(4105, c.dwKind);
        ASSERT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.GetKind(), static_cast<int>(c.dwKind));
        EXPECT_EQ(dlg.m_staText.GetWindowTextString(), c.pszText);
        EXPECT_EQ(dlg.m_btnTeleport.IsWindowVisible() != FALSE, c.teleport);
        EXPECT_EQ(dlg.m_btnCut.IsWindowVisible() != FALSE, c.cut);
        EXPECT_EQ(std::string(dlg.m_btnTitle.GetBackGroundAni()), c.pszTitle);
        EXPECT_EQ(std::string(dlg.m_btnIcon.GetBackGroundAni()), c.pszIcon);
    }
    kit.ClickCtrl(dlg, CDlgFlyTaskTeleport::IDC_CLOSE);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

}  // namespace
