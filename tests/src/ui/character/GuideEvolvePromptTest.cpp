// The guided evolution prompt as the player meets it: a creature reaching
// its evolve stars posts 3941 and the prompt shows; "evolve now" sends the
// item action for the last creature, "later" leaves the reminder on the
// main panel's creature button, close does neither.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/JxBaseWindow.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgGuideEvolvePrompt.h"
#include "ui/main/DlgMain.h"

namespace {

class GuideEvolvePromptTest : public ::testing::Test {
protected:
    ~GuideEvolvePromptTest() override { GetDlgMain().HidePetBadge(); }
    CDlgGuideEvolvePrompt& Prompt() { return GetDlgGuideEvolvePrompt(); }
    bool Reminded() { return GetDlgMain().GetMainButton(1009)->TestFgEffect("gem94"); }
    void TwoCreaturesReachTheirStars() {
        kit.Command(3941, 760001);
        kit.Command(3941, 760002);
        kit.RunFrames(1);
    }
    testkit::GalleryKit kit;
};

TEST_F(GuideEvolvePromptTest, EvolveNowSendsTheItemActionForTheLastCreature) {
    TwoCreaturesReachTheirStars();
    ASSERT_TRUE(Prompt().IsWindowVisible());
    EXPECT_EQ(Prompt().GetValue(), 760002u);
    kit.Sent();
    kit.ClickCtrl(Prompt(), CDlgGuideEvolvePrompt::IDC_EVOLVE);
    EXPECT_FALSE(Prompt().IsWindowVisible());
    const std::vector<std::string> sent = kit.Sent(1009);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 760002u) << "the creature item";
    EXPECT_EQ(r.U32(), 1u);
    r.Seek(14);
    EXPECT_EQ(r.U16(), 28u) << "the item action";
    EXPECT_FALSE(Reminded());
    EXPECT_EQ(Prompt().GetValue(), 760002u) << "kept after hiding";
}

TEST_F(GuideEvolvePromptTest, LaterLeavesTheReminderAndCloseDoesNothing) {
    TwoCreaturesReachTheirStars();
    kit.Sent();
    kit.ClickCtrl(Prompt(), CDlgGuideEvolvePrompt::IDC_CLOSE);
    kit.RunFrames(1);
    EXPECT_FALSE(Prompt().IsWindowVisible());
    EXPECT_TRUE(kit.Sent(1009).empty());
    EXPECT_FALSE(Reminded());

    TwoCreaturesReachTheirStars();
    kit.ClickCtrl(Prompt(), CDlgGuideEvolvePrompt::IDC_LATER);
    kit.RunFrames(1);
    EXPECT_FALSE(Prompt().IsWindowVisible());
    EXPECT_TRUE(kit.Sent(1009).empty());
    EXPECT_TRUE(Reminded()) << "command 3942 puts the reminder on the creature button";
}

}  // namespace
