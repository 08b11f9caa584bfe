// The countdown prompt as the player meets it: the main window's family-rank
// button opens it with the hero's request, it counts 30 seconds down, and
// every way it closes sends string action 289 with the answer and the
// request id once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgCountdownPrompt.h"

namespace {

// Follows the countdown prompt from the request stored in the hero to the packets that answer it.
// The fixture stores a request, a test opens the prompt by the button or with the milliseconds
// already gone, then advances the clock and runs a frame to bring the count up to date. Answers()
// turns the packets sent since the last look into id and text pairs, so each comparison also
// proves how many answers went out.
struct Answer {
    DWORD idRequest;
    std::string strAnswer;
    bool operator==(const Answer& o) const { return idRequest == o.idRequest && strAnswer == o.strAnswer; }
};

class CountdownPromptTest : public ::testing::Test {
protected:
    CountdownPromptTest() {
        // Hiding an open prompt sends an answer, so this comes before the new request is stored
        // and before the sent packets are discarded below.
        Prompt().ShowWindow(SW_HIDE);
        g_objHero.m_objCountdownRequest = CHero::CCountdownRequest{4242, 7, "Rook"};
        kit.Sent();
    }
    ~CountdownPromptTest() override {
        Prompt().ShowWindow(SW_HIDE);
        g_objHero.m_objCountdownRequest = CHero::CCountdownRequest{};
    }
    CDlgCountdownPrompt& Prompt() { return GetDlgCountdownPrompt(); }
    // The answers sent (string action 289: its text and its data).
    std::vector<Answer> Answers() {
        std::vector<Answer> out;
        for (const std::string& p : kit.Sent(1015)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            Answer a{r.U32(), ""};
            // The request id stands before the action number, so it is read first even for packets
            // that are then skipped. After the action, a byte above 0 says that a text follows,
            // and the next byte is its length.
            if (r.U16() != 289) continue;
            if (r.U8() > 0) a.strAnswer = r.Bytes(r.U8());
            out.push_back(a);
        }
        return out;
    }
    std::string Count() { return Prompt().m_staCount.GetText(); }

    testkit::GalleryKit kit;
};

TEST_F(CountdownPromptTest, TheFamilyRankButtonOpensItAndAcceptAnswersOne) {
    kit.Command(3412);
    // The button's click as the framework hands it to the main window.
    ::SendMessageA(g_pShellDlg->GetSafeHwnd(), WM_COMMAND, 1628, 0);
    ASSERT_TRUE(Prompt().IsWindowVisible());
    EXPECT_EQ(Prompt().m_staText.GetText(), "Rook challenges you for place 7 of the family ranking.");
    EXPECT_EQ(Prompt().m_staLabel.GetText(), "Time left:");
    EXPECT_EQ(Prompt().GetRequestId(), 4242u);
    kit.RunFrames(1);
    EXPECT_EQ(Count(), "30 s");
    kit.Shell().Clock().Advance(1000);
    kit.RunFrames(1);
    EXPECT_EQ(Count(), "29 s");
    EXPECT_TRUE(Answers().empty());
    kit.ClickCtrl(Prompt(), CDlgCountdownPrompt::IDC_ACCEPT);
    EXPECT_FALSE(Prompt().IsWindowVisible());
    // Accepting also hides the window, and hiding alone answers "0": a single "1" shows that the
    // hide adds no second answer.
    EXPECT_EQ(Answers(), (std::vector<Answer>{{4242, "1"}}));
}

TEST_F(CountdownPromptTest, EveryOtherWayOutAnswersZero) {
    struct Case {
        const char* pszWay;
        DWORD dwElapsed;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"refuse", 0, [this] { kit.ClickCtrl(Prompt(), CDlgCountdownPrompt::IDC_REFUSE); }},
        {"another hide", 0, [this] { Prompt().ShowWindow(SW_HIDE); }},
        {"the countdown runs out", 12000,
         [this] {
             // 12 s were gone at opening, and 17 more make 29 of the 30.
             kit.Shell().Clock().Advance(17000);
             kit.RunFrames(1);
             ASSERT_TRUE(Prompt().IsWindowVisible()) << "1 s is left";
             EXPECT_EQ(Count(), "1 s");
             kit.Shell().Clock().Advance(1000);
             kit.RunFrames(1);
         }},
        {"opened 30 s late", 30000, [this] { kit.RunFrames(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWay);
        Prompt().Open(c.dwElapsed);
        // Holds even for the case opened 30 s late: Open() shows the prompt, and the next frame
        // finds the time used up and closes it.
        ASSERT_TRUE(Prompt().IsWindowVisible());
        c.close();
        EXPECT_FALSE(Prompt().IsWindowVisible());
        EXPECT_EQ(Answers(), (std::vector<Answer>{{4242, "0"}}));
    }
}

TEST_F(CountdownPromptTest, OpeningItAgainRestartsTheCountdownForTheNewRequest) {
    Prompt().Open(20000);
    kit.RunFrames(1);
    EXPECT_EQ(Count(), "10 s");
    // Changed while the prompt is open; the second Open() must take up the new id along with the
    // new elapsed time, 30 less 5 giving 25 s.
    g_objHero.m_objCountdownRequest.idRequest = 5151;
    Prompt().Open(5000);
    kit.RunFrames(1);
    EXPECT_EQ(Count(), "25 s");
    EXPECT_TRUE(Answers().empty()) << "still open: nothing answered";
    kit.ClickCtrl(Prompt(), CDlgCountdownPrompt::IDC_ACCEPT);
    EXPECT_EQ(Answers(), (std::vector<Answer>{{5151, "1"}}));
}

}  // namespace
