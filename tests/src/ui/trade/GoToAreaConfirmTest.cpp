// The area travel confirm of the deity selection screen: it names the area,
// answers the screen with its window message and always hides; the screen
// sends the chosen deity on OK and steps back on cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgNumenSelect.h"

namespace {

// Many requests share this message type, so the code 9872 is needed to pick out the carry request.
constexpr uint16_t kMsgAction = 1010;
constexpr uint16_t kActionNumenCarry = 9872;

class GoToAreaConfirmTest : public ::testing::Test {
protected:
    // Clears the carried flag first, because OK sends nothing once the deity has been carried.
    // Each wait gives up after 200 frames without an error, so a stuck screen shows up in the
    // checks of the test itself.
    void SetUp() override {
        g_objHero.DelFlag(CDlgNumenSelect::ROLE_FLAG_CARRIED);
        // The screen after its intro, zoomed to the deity of row 7.
        Screen().Open();
        for (int i = 0; i < 200 && !Screen().IsOpen(); ++i) m_kit.RunFrames(1);
        Screen().ChooseRegion(7);
        for (int i = 0; i < 200 && Screen().GetState() != CDlgNumenSelect::STATE_CHOSEN; ++i) m_kit.RunFrames(1);
        // Drops what the opening sent, so the tests read their own messages only.
        m_kit.Sent();
    }
    void TearDown() override {
        Confirm().ShowWindow(SW_HIDE);
        Screen().Close();
        m_kit.RunFrames(1);
        g_objHero.DelFlag(CDlgNumenSelect::ROLE_FLAG_CARRIED);
    }
    static CDlgNumenSelect& Screen() { return GetDlgNumenSelect(); }
    // The box is a member of the screen, not a window with its own accessor.
    static CDlgGoToAreaConfirm& Confirm() { return GetDlgNumenSelect().m_dlgGoToAreaConfirm; }
    std::vector<std::string> CarryActions() {
        std::vector<std::string> out;
        for (const std::string& packet : m_kit.Sent(kMsgAction)) {
            testkit::PacketReader r(packet);
            // The action code is the 16-bit value at offset 24 of the message.
            r.Seek(24);
            if (r.U16() == kActionNumenCarry) out.push_back(packet);
        }
        return out;
    }

    testkit::GalleryKit m_kit;
};

TEST_F(GoToAreaConfirmTest, OkSendsTheChosenDeityOnceAndHidesBoth) {
    EXPECT_TRUE(Confirm().IsWindowVisible()) << "the chosen deity asks";
    // SetUp has already brought the box up, so it is hidden first; otherwise the check on a null
    // name would see the old box.
    Confirm().ShowWindow(SW_HIDE);
    Confirm().Open(nullptr);
    EXPECT_FALSE(Confirm().IsWindowVisible()) << "no name, no box";
    Confirm().Open("Cinder Vale");
    // A second Open on a visible box replaces the name, and one press must still send one request.
    Confirm().Open("Starfall Ridge");
    ASSERT_TRUE(Confirm().IsWindowVisible());
    EXPECT_EQ(Confirm().GetCtrl(3477)->GetWindowTextString(), "Starfall Ridge");
    EXPECT_EQ(Confirm().GetCtrl(3613)->GetWindowTextString(), "Go to this area to see the deity?");
    m_kit.ClickCtrl(Confirm(), 1114);
    // The press reaches the screen as a window message, so a frame is run before the results are
    // read.
    m_kit.RunFrames(1);
    EXPECT_FALSE(Confirm().IsWindowVisible());
    EXPECT_FALSE(Screen().IsOpen());
    std::vector<std::string> sent = CarryActions();
    // ASSERT guards the access to sent[0] below.
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 1u);
    EXPECT_EQ(r.U32(), 1u);
    // The deity id lies at offset 20, just before the action code.
    r.Seek(20);
    EXPECT_EQ(r.U32(), 6008u) << "the deity id of row 7";
    // Once carried, a second OK sends nothing.
    Screen().Open();
    // OK closed the screen, so it is brought back to the same state. The carried flag is
    // deliberately not cleared here, since its effect is what the last check tests.
    for (int i = 0; i < 200 && !Screen().IsOpen(); ++i) m_kit.RunFrames(1);
    Screen().ChooseRegion(7);
    for (int i = 0; i < 200 && Screen().GetState() != CDlgNumenSelect::STATE_CHOSEN; ++i) m_kit.RunFrames(1);
    Confirm().Open("Starfall Ridge");
    m_kit.ClickCtrl(Confirm(), 1114);
    m_kit.RunFrames(1);
    EXPECT_TRUE(CarryActions().empty());
}

TEST_F(GoToAreaConfirmTest, CancelStepsTheScreenBackAndSendsNothing) {
    Confirm().Open("Starfall Ridge");
    m_kit.ClickCtrl(Confirm(), 1258);
    // A single frame is enough to hide the box and catches the screen while it is still leaving.
    m_kit.RunFrames(1);
    EXPECT_FALSE(Confirm().IsWindowVisible());
    EXPECT_TRUE(Screen().IsOpen());
    EXPECT_EQ(Screen().GetState(), CDlgNumenSelect::STATE_LEAVING) << "the screen returns to the carousel";
    EXPECT_EQ(Screen().GetChosenId(), 0u);
    EXPECT_TRUE(CarryActions().empty());
}

}  // namespace
