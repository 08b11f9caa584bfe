// The booth target list: the server's places (message 2062) in pages of
// ten that wrap both ways, the status text by kind and flag, the layout
// numbers' defaults, and a press on a row that walks the hero there.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "role/GameUI.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/trade/DlgBoothTargetList.h"

namespace {

constexpr uint16_t kMsgBoothTargets = 2062;

// Message 2062: places (id, kind) set with flag 1 (mode 1) or 0 (mode 0);
// mode 2 removes the places of flag 1.
std::string Targets(uint16_t usMode, const std::vector<std::pair<uint32_t, uint8_t>>& entries) {
    testkit::PacketWriter w(kMsgBoothTargets);
    w.U16(usMode).U16(static_cast<uint16_t>(entries.size())).Zeros(4);
    for (const auto& e : entries) w.U32(e.first).U8(e.second).Zeros(3);
    return w.Build();
}

// The row height's text holds no height above 0.
testkit::GalleryKitSetup ListSetup() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "290209\t0\n";
    return setup;
}

class BoothTargetListTest : public ::testing::Test {
protected:
    void TearDown() override {
        List().ShowWindow(SW_HIDE);
        m_kit.Receive(Targets(1, {}));
        m_kit.Receive(Targets(2, {}));
        m_kit.RunFrames(1);
    }
    CDlgBoothTargetList& List() { return GetDlgBoothTargetList(); }
    std::string PageText() { return List().GetCtrl(CDlgBoothTargetList::IDC_PAGE)->GetWindowTextString(); }
    void Receive(const std::string& packet) {
        m_kit.Receive(packet);
        m_kit.RunFrames(1);
    }
    std::vector<DWORD> RowIds() {
        std::vector<DWORD> out;
        for (const CDlgBoothTargetList::Row& row : List().GetRows()) out.push_back(row.entry.dwKey);
        return out;
    }

    testkit::GalleryKit m_kit{ListSetup()};
};

TEST_F(BoothTargetListTest, PlacesFillPagesOfTenThatWrapBothWays) {
    // The sample's places are ids 1 to 5; the others take no row but count.
    std::vector<std::pair<uint32_t, uint8_t>> entries;
    for (uint32_t id = 1; id <= 25; ++id) entries.emplace_back(id <= 5 ? id : 100 + id, 1);
    std::swap(entries[2], entries[12]);  // place 3 moves to page 2
    Receive(Targets(1, entries));
    m_kit.Command(527);
    ASSERT_TRUE(List().IsWindowVisible());
    EXPECT_EQ(PageText(), " 1 / 3");
    EXPECT_EQ(RowIds(), (std::vector<DWORD>{1, 2, 4, 5}));
    m_kit.ClickCtrl(List(), CDlgBoothTargetList::IDC_PREVIOUS);
    EXPECT_EQ(PageText(), " 3 / 3");
    EXPECT_TRUE(RowIds().empty());
    m_kit.ClickCtrl(List(), CDlgBoothTargetList::IDC_NEXT);
    EXPECT_EQ(PageText(), " 1 / 3");
    m_kit.ClickCtrl(List(), CDlgBoothTargetList::IDC_NEXT);
    EXPECT_EQ(PageText(), " 2 / 3");
    EXPECT_EQ(RowIds(), (std::vector<DWORD>{3}));
    // Showing again starts at page 1; 527 hides and shows it.
    m_kit.Command(527);
    EXPECT_FALSE(List().IsWindowVisible());
    m_kit.Command(527);
    EXPECT_EQ(PageText(), " 1 / 3");
}

TEST_F(BoothTargetListTest, ClearingThePlacesLeavesAnEmptyFirstPage) {
    Receive(Targets(1, {{1, 1}, {2, 2}, {3, 3}}));
    m_kit.Command(527);
    EXPECT_EQ(RowIds(), (std::vector<DWORD>{1, 2, 3}));
    Receive(Targets(2, {}));
    EXPECT_EQ(PageText(), " 1 / 1");
    EXPECT_TRUE(RowIds().empty());
    // A hidden list is rebuilt when it shows.
    m_kit.Command(527);
    Receive(Targets(0, {{4, 1}}));
    EXPECT_TRUE(List().GetRows().empty());
    m_kit.Command(527);
    EXPECT_EQ(RowIds(), (std::vector<DWORD>{4}));
}

TEST_F(BoothTargetListTest, TheStatusFollowsKindFlagAndTheHerosSyndicatePost) {
    const struct {
        DWORD dwKind, dwFlag;
        int nRank;
        DWORD idText;
    } kCases[] = {
        {1, 1, 0, 143483},    {1, 0, 0, 143486},    {2, 1, 0, 143487}, {2, 0, 0, 143487},
        {3, 1, 1000, 143488}, {3, 1, 900, 143483},  {3, 0, 1000, 143488}, {7, 1, 0, 143486},
    };
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    const int nRank = syn.GetRank();
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.dwKind << " flag " << c.dwFlag << " rank " << c.nRank);
        syn.SetRank(c.nRank);
        EXPECT_EQ(CDlgBoothTargetList::StatusText(c.dwKind, c.dwFlag), c.idText);
    }
    syn.SetRank(nRank);
}

TEST_F(BoothTargetListTest, APressOnARowWalksToItsPlace) {
    Receive(Targets(1, {{1, 1}, {2, 1}}));
    m_kit.Command(527);
    RECT rcAnchor{};
    List().GetCtrl(CDlgBoothTargetList::IDC_ANCHOR)->GetWindowRect(&rcAnchor);
    // Rows are 30 pixels high when the layout text holds 0: the second row.
    const int x = rcAnchor.left + 20, y = rcAnchor.top + 30 + 15;
    m_kit.ClearCommands();
    m_kit.Shell().MoveGui(x, y);
    m_kit.Shell().PressGui(x, y);
    m_kit.RunFrames(3);
    EXPECT_TRUE(m_kit.GotCommand(CDlgBoothTargetList::CMD_WALK, CDlgBoothTargetList::WALK_DATA));
    EXPECT_STREQ(List().GetChosenName(), "Riverside Stalls");
    EXPECT_EQ(List().GetChosenX(), 60);
    EXPECT_EQ(List().GetChosenY(), 22);
    m_kit.Shell().ReleaseGui(x, y);
    // The walk hides the list: no booth panel is open.
    EXPECT_FALSE(List().IsWindowVisible());
}

}  // namespace
