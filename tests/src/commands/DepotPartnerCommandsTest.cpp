// The exchange partner's prompts of the second dispatcher, sent to the
// sample client's main window as the exchange messages post them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "role/RoleStatus.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "views/HeroDepot.h"

namespace {

// One text is used inside another: prompt 2 fills the %s of 127977 with 300034, which gives
// "Partner: busy". The others take the partner's name.
testkit::GalleryKitSetup PartnerTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts =
        "300033\tThe partner left.\n300030\tTrade with %s?\n300150\t%s went away.\n300152\t%s is full.\n"
        "300170\t%s said no.\n127977\tPartner: %s\n300034\tbusy\n";
    return setup;
}

// Every test starts with Wren as the partner, and the destructor clears the partner and the trade
// status from the global hero. The kit must stay declared before dlg, because members are built in
// that order and dlg refers to the kit's shell.
class DepotPartnerCommandsTest : public ::testing::Test {
protected:
    DepotPartnerCommandsTest() : kit(PartnerTexts()), dlg(kit.Shell().Dlg()) {
        g_objHero.GetDepot().SetPartner(2000000555u, "Wren", TRUE, FALSE);
    }
    ~DepotPartnerCommandsTest() override {
        testkit::CloseBox();
        g_objHero.ClearStatus(StatusMask(65));
        g_objHero.GetDepot().SetPartner(0, "", FALSE, FALSE);
    }
    // Returns the commands that handling dwCmd posts, as pairs of command and data in order. Older
    // messages are pumped away first. SendMessage runs the handler before it returns, so the box
    // state noted right after it shows whether the box came at once. The record is then cleared,
    // so the final pump collects just what was posted.
    std::vector<std::pair<DWORD, DWORD>> Send(DWORD dwCmd, DWORD dwData) {
        testkit::CloseBox();
        kit.Shell().Pump();
        dlg.received.clear();
        dlg.SendMessage(WM_MY_MESSAGE, dwCmd, dwData);
        m_bBoxAtOnce = testkit::BoxShown();
        dlg.received.clear();
        kit.Shell().Pump();
        std::vector<std::pair<DWORD, DWORD>> posted;
        for (const auto& m : dlg.received)
            if (m.message == WM_MY_MESSAGE) posted.emplace_back(static_cast<DWORD>(m.wParam), static_cast<DWORD>(m.lParam));
        dlg.received.clear();
        return posted;
    }
    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
    bool m_bBoxAtOnce = false;
};

TEST_F(DepotPartnerCommandsTest, EachPromptNamesThePartnerInItsText) {
    const struct {
        DWORD dwData;
        const char* pszText;
    } kCases[] = {{1, "The partner left."}, {2, "Partner: busy"}, {6, "Trade with Wren?"},
                  {9, "Wren is full."},     {13, "Wren said no."}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwData);
        Send(4212, c.dwData);
        EXPECT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
    }
    // Values on either side of the known prompts, 0 and 14, must raise nothing. Send closes the
    // last box first, so none is left over.
    for (DWORD dwData : {0u, 14u}) {
        Send(4212, dwData);
        EXPECT_FALSE(testkit::BoxShown()) << dwData;
    }
    // 7 tells that the partner went away and forgets it.
    Send(4212, 7);
    EXPECT_EQ(testkit::BoxMessage(), "Wren went away.");
    EXPECT_EQ(g_objHero.GetDepot().GetPartnerId(), 0u);
}

// With the trade status set, the prompt that would ask "Trade with Wren?" turns into a posted
// command with a text number. It is looked for among the posted messages, and no box may be open
// right after the send.
TEST_F(DepotPartnerCommandsTest, AHeroInATradeGetsOnlyTheMessageBox) {
    g_objHero.AddStatus(StatusMask(65));
    const auto posted = Send(4212, 6);
    EXPECT_FALSE(m_bBoxAtOnce) << "no partner box";
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.front(), std::make_pair(1197u, 300032u));
}

}  // namespace
