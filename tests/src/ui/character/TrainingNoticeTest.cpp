// The training notices as the server raises them: string action 497 shows
// the damage notice, 498 the sandbag notice; each hides 3000 ms after its
// last update and draws its numbers as digits centred on their rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/AniPainterRecorder.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgTrainingNotice.h"

namespace {

std::string StringAction(uint16_t usAction, const std::string& strText) {
    return testkit::PacketWriter(1015).U32(0).U16(usAction).Strings({strText}).Build();
}

// The x of the digits drawn on a row's top plus the offset.
std::vector<int> DigitsAt(CDlgTrainingNotice& dlg, int nRowId, int nOffsetY) {
    testkit::AniPainterRecorder painter;
    dlg.Show();
    RECT rcRow{};
    dlg.Line(nRowId)->GetWindowRect(&rcRow);
    std::vector<int> out;
    for (const auto& draw : painter.Draws())
        if (draw.y == rcRow.top + nOffsetY) out.push_back(draw.x);
    return out;
}

TEST(TrainingNoticeTest, AHitShowsTheDamageNoticeAndASecondOneRestartsItsTime) {
    testkit::GalleryKit kit;
    CDlgDamageNotice& dlg = GetDlgDamageNotice();
    kit.Receive(StringAction(497, "Dummy 35 120"));
    kit.RunFrames(2);
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.Line(CDlgDamageNotice::IDC_NAME)->GetWindowTextString(), "You hit Dummy");
    EXPECT_EQ(dlg.Line(CDlgDamageNotice::IDC_HURT)->GetWindowTextString(), "Damage dealt:");
    EXPECT_EQ(dlg.Line(CDlgDamageNotice::IDC_EXP)->GetWindowTextString(), "Experience gained:");
    EXPECT_EQ(dlg.GetHurt(), 35);
    EXPECT_EQ(dlg.GetExp(), 120);
    // The sample lays the digits out 130 right of the row, centred in 120, 12 a
    // digit, 1 below the row's top.
    RECT rcRow{};
    dlg.Line(CDlgDamageNotice::IDC_HURT)->GetWindowRect(&rcRow);
    const int x0 = rcRow.left + 130 + (120 - 2 * 12) / 2;
    EXPECT_EQ(DigitsAt(dlg, CDlgDamageNotice::IDC_HURT, 1), (std::vector<int>{x0, x0 + 12}));

    // 2000 ms later a second hit: its numbers, and 3000 ms from now on.
    kit.Shell().RunFrames(100, 20);
    ASSERT_TRUE(dlg.IsWindowVisible());
    kit.Receive(StringAction(497, "Dummy -12 7"));
    kit.RunFrames(1);
    EXPECT_EQ(dlg.GetHurt(), -12);
    const DWORD dwShown = dlg.GetShowTime();
    // -12 is centred as three characters; its sign is not drawn.
    const int x1 = rcRow.left + 130 + (120 - 3 * 12) / 2;
    EXPECT_EQ(DigitsAt(dlg, CDlgDamageNotice::IDC_HURT, 1), (std::vector<int>{x1, x1 + 12}));
    kit.Shell().RunFrames(140, 20);
    EXPECT_TRUE(dlg.IsWindowVisible()) << "2800 ms after the second hit";
    kit.Shell().RunFrames(12, 20);
    EXPECT_FALSE(dlg.IsWindowVisible()) << "over 3000 ms after the second hit";
    EXPECT_GT(timeGetTime(), dwShown + 3000);
    EXPECT_EQ(dlg.GetShowTime(), 0u);
}

TEST(TrainingNoticeTest, ABrokenSandbagShowsItsNoticeAndZeroLayoutTextsTakeTheDefaults) {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "290441\t0\n290442\t0\n290443\t0\n290444\t0\n";
    testkit::GalleryKit kit(setup);
    CDlgSandbagNotice& dlg = GetDlgSandbagNotice();
    kit.Receive(StringAction(498, "Sandbag 1234"));
    kit.RunFrames(2);
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.Line(CDlgSandbagNotice::IDC_NAME)->GetWindowTextString(), "You broke Sandbag");
    EXPECT_EQ(dlg.Line(CDlgSandbagNotice::IDC_EXP)->GetWindowTextString(), "Experience gained:");
    // 60 right of the row, centred in 120, 16 a digit.
    RECT rcRow{};
    dlg.Line(CDlgSandbagNotice::IDC_EXP)->GetWindowRect(&rcRow);
    const int x0 = rcRow.left + 60 + (120 - 4 * 16) / 2;
    EXPECT_EQ(DigitsAt(dlg, CDlgSandbagNotice::IDC_EXP, 0), (std::vector<int>{x0, x0 + 16, x0 + 32, x0 + 48}));
    // An empty name leaves the first line empty.
    dlg.SetData("", 5);
    dlg.OnEvent(CDlgSandbagNotice::EVENT);
    EXPECT_EQ(dlg.Line(CDlgSandbagNotice::IDC_NAME)->GetWindowTextString(), "");
    EXPECT_STREQ(dlg.GetName(), "");
    dlg.ShowWindow(SW_HIDE);
}

}  // namespace
