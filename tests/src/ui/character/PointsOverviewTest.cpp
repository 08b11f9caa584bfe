// The points overview as the castle scene opens it (command 538): the
// counters the server sent for the hero (message 2056), the total held at
// the end of int, and the detail buttons asking by the mode they opened in.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgPointsOverview.h"

namespace {

// The hero's counters (kinds 2 to 8) as message 2056 brings them.
std::string HeroCounters(const std::vector<std::pair<int, uint32_t>>& values) {
    testkit::PacketWriter w(2056);
    // The count must equal the number of records that follow, each 8 bytes: kind, a zero word,
    // value.
    w.U32(testkit::GalleryKit::HERO_ID).U32(static_cast<uint32_t>(values.size()));
    for (const auto& v : values) w.U16(static_cast<uint16_t>(v.first)).U16(0).U32(v.second);
    return w.Build();
}

class PointsOverviewTest : public ::testing::Test {
protected:
    ~PointsOverviewTest() override {
        // The hero outlives the test, so the counters received here are zeroed for the next one.
        for (DWORD& dw : g_objHero.GetSynMgr()->m_dwKindValue[0]) dw = 0;
    }
    CDlgPointsOverview& Dlg() { return GetDlgPointsOverview(); }
    std::string Text(int nId) { return Dlg().Sta(nId)->GetWindowTextString(); }
    testkit::GalleryKit kit;
};

TEST_F(PointsOverviewTest, TheCountersShowLineByLineAndTheTotalStopsAtTheEndOfInt) {
    // The seven values add up to 4000000045, which still fits an unsigned 32-bit number but
    // exceeds 2147483647, the largest int, so the total must be capped there.
    kit.Receive(HeroCounters({{2, 2000000000u}, {3, 2000000000u}, {4, 7}, {5, 8}, {6, 9}, {7, 10}, {8, 11}}));
    kit.RunFrames(1);
    kit.Command(538, 0);
    kit.RunFrames(1);
    ASSERT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 182);
    // Control ids do not follow the kinds' order: 2518 shows kind 3 and 2517 kind 4, while 2515
    // holds the total.
    const struct {
        int nValue;
        const char* pszText;
    } kValues[] = {{2515, "2147483647"}, {2516, "2000000000"}, {2518, "2000000000"}, {2517, "7"},
                   {2519, "8"},          {2530, "9"},          {2526, "10"},         {2527, "11"}};
    for (const auto& v : kValues) EXPECT_EQ(Text(v.nValue), v.pszText) << v.nValue;
    EXPECT_EQ(Text(2506), "Total points");
    // The command again hides it.
    kit.Command(538, 0);
    EXPECT_FALSE(Dlg().IsWindowVisible());
}

TEST_F(PointsOverviewTest, TheDetailButtonsAskByTheModeAndAnotherModeOnlyHides) {
    kit.Command(538, 0);
    // Drops whatever opening the window sent, so the next read holds only the click's messages.
    kit.Sent();
    kit.ClickCtrl(Dlg(), 2521);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_EQ(Dlg().GetDetailKind(), 5);
    std::vector<std::string> sent = kit.Sent(1015);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // Skips the four header bytes; the reads then run on through offsets 4, 6 and 8, the last
    // being the action.
    r.Seek(4);
    EXPECT_EQ(r.U16(), 5u) << "the kind";
    EXPECT_EQ(r.U16(), 0u);
    EXPECT_EQ(r.U16(), 106u) << "string action 106";

    // Mode 1 asks for the castle scene's organisation.
    g_objHero.GetSynMgr()->SetSceneOrgId(4321);
    kit.Command(538, 1);
    kit.Sent();
    kit.ClickCtrl(Dlg(), 2532);
    // Read without a type filter, because the order of the two different messages is part of the
    // check.
    sent = kit.Sent();
    ASSERT_EQ(sent.size(), 2u);
    testkit::PacketReader array(sent[0]);
    array.Seek(2);
    EXPECT_EQ(array.U16(), 2036u) << "the organisation's data array first";
    testkit::PacketReader detail(sent[1]);
    // The message type is at offset 2 and the kind follows at 4; the action at 8 needs a jump over
    // the word between.
    detail.Seek(2);
    EXPECT_EQ(detail.U16(), 1015u);
    EXPECT_EQ(detail.U16(), 6u) << "the kind";
    detail.Seek(8);
    EXPECT_EQ(detail.U16(), 111u) << "string action 111";
    EXPECT_NE(sent[1].find("4321"), std::string::npos) << "the organisation id as the text";

    // The organisation id is still set here, so the silence comes from the mode and not from a
    // missing id.
    kit.Command(538, 2);
    kit.Sent();
    kit.ClickCtrl(Dlg(), 2510);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_TRUE(kit.Sent().empty()) << "mode 2 sends nothing";
    g_objHero.GetSynMgr()->SetSceneOrgId(0);
}

}  // namespace
