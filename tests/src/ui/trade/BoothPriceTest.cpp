// The price prompt of an item put on sale in the hero's booth: the two
// boxes that exclude each other, the colour of a typed price, the cap, the
// worth warning, and the priced item going to the server as a booth offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgItem.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/trade/DlgBoothPrice.h"

namespace {

using namespace goodskit;

// The id, not the type: the prompt is opened with it and the server request must name it again.
constexpr DWORD kPricedItem = 9101;
constexpr int kPriceOk = 2189;

// A test opens the prompt, types into one of its boxes and presses OK. The outcome is then read in
// two places: the commands posted to the main window, and the item requests sent to the server.
class BoothPriceTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        g_objHero.ClearPackages();
        // The prompt gets only an id, so the item has to be in the package before Open is called.
        testkit::PutInPackage(kPricedItem, 1050001);
    }
    void TearDown() override { Prompt().ShowWindow(SW_HIDE); }
    CDlgBoothPrice& Prompt() { return GetDlgBoothPrice(); }
    // The main window opens the prompt for the chosen item.
    void Open() {
        Prompt().Open(kPricedItem);
        m_kit.RunFrames(1);
        ASSERT_TRUE(Prompt().IsWindowVisible());
        // Earlier item messages and window messages are both dropped, so later checks count only
        // what follows the opening.
        m_kit.Sent(kMsgItem);
        m_kit.Shell().Dlg().received.clear();
    }
    std::string Box(int nBox) { return Prompt().GetCtrl(nBox)->GetWindowTextString(); }
    void TypeInto(int nBox, const std::string& text) { m_kit.TypeInto(Prompt(), nBox, text); }
    // Picks the program messages numbered 1124 whose wParam is the command and returns their
    // lParam values, which for CMD_PRICE is the price. An empty result means the command was not
    // posted.
    std::vector<DWORD> Posted(DWORD dwCmd) {
        std::vector<DWORD> out;
        for (const testkit::WindowMessage& m : m_kit.Shell().Dlg().ProgramMessages())
            if (m.message == 1124 && m.wParam == dwCmd) out.push_back(static_cast<DWORD>(m.lParam));
        return out;
    }

    testkit::GalleryKit m_kit;
};

// The cap itself is allowed, in gold and stones alike: 2,000,000,000 is the highest price taken
// and one more is refused. An accepted price closes the prompt, a refused one leaves it open for a
// correction.
TEST_F(BoothPriceTest, APriceUpToTheCapGoesToTheBoothAndOneAboveIsRefused) {
    struct Case {
        const char* pszName;
        int nBox;
        const char* pszTyped;
        bool bPosted;
        WORD usAction;
    } kCases[] = {
        {"gold at the cap", CDlgBoothPrice::GOLD_EDIT, "2000000000", true, ITEMACT_BOOTH_ADD},
        {"gold above the cap", CDlgBoothPrice::GOLD_EDIT, "2000000001", false, 0},
        {"magic stones", CDlgBoothPrice::STONE_EDIT, "350", true, ITEMACT_BOOTH_ADD_STONE},
        {"magic stones above the cap", CDlgBoothPrice::STONE_EDIT, "2000000001", false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        // Opened anew for each case, since an accepted price has closed it, and this also drops
        // the messages of the case before.
        Open();
        TypeInto(c.nBox, c.pszTyped);
        m_kit.ClickCtrl(Prompt(), kPriceOk);
        // Read before the branch, because both outcomes check it: refused prices must send
        // nothing.
        const std::vector<ItemRequest> sent = ItemRequests(SentSoon(m_kit, kMsgItem));
        if (!c.bPosted) {
            EXPECT_TRUE(Posted(CDlgBoothPrice::CMD_PRICE).empty());
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(LastLine(), "You cannot move more than 2,000,000,000 at once.");
            EXPECT_TRUE(Prompt().IsWindowVisible());
            continue;
        }
        const DWORD dwPrice = static_cast<DWORD>(std::stoul(c.pszTyped));
        // The same price travels twice: first as a command to the main window, then as the value
        // of the server request.
        EXPECT_EQ(Posted(CDlgBoothPrice::CMD_PRICE), std::vector<DWORD>{dwPrice});
        EXPECT_FALSE(Prompt().IsWindowVisible());
        // The currency can still be asked after the prompt has closed. It decides between the gold
        // and the stone action checked below.
        EXPECT_EQ(Prompt().IsMagicStonePrice(), c.nBox == CDlgBoothPrice::STONE_EDIT);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].dwId, kPricedItem);
        EXPECT_EQ(sent[0].dwValue, dwPrice);
        EXPECT_EQ(sent[0].usAction, c.usAction);
    }
}

TEST_F(BoothPriceTest, TypingIntoOneBoxZeroesTheOtherAndColoursThePrice) {
    Open();
    TypeInto(CDlgBoothPrice::GOLD_EDIT, "1500");
    EXPECT_EQ(Box(CDlgBoothPrice::GOLD_EDIT), "1,500");
    TypeInto(CDlgBoothPrice::STONE_EDIT, "05");
    EXPECT_EQ(Box(CDlgBoothPrice::STONE_EDIT), "5") << "no leading zero";
    EXPECT_EQ(Box(CDlgBoothPrice::GOLD_EDIT), "0");
    // Each entry but the first is the lowest price of its band, so moving a limit up by one breaks
    // a case.
    const struct {
        const char* pszTyped;
        DWORD dwColour;
    } kColours[] = {{"100", 0xFFFFFF}, {"101", 0x00F0FF}, {"1001", 0xFFCC00}, {"10001", 0xFF2626}};
    for (const auto& c : kColours) {
        SCOPED_TRACE(c.pszTyped);
        // The previous price is taken out first; otherwise the new digits would join the old ones.
        Prompt().GetCtrl(CDlgBoothPrice::STONE_EDIT)->SetWindowTextA("");
        TypeInto(CDlgBoothPrice::STONE_EDIT, c.pszTyped);
        EXPECT_EQ(Prompt().GetCtrl(CDlgBoothPrice::STONE_EDIT)->GetFontColor(), c.dwColour);
    }
    // Showing it again starts from gold with both boxes at "0".
    Prompt().ShowWindow(SW_HIDE);
    // Hiding comes before this Open, because the reset happens when the prompt is shown again.
    Open();
    EXPECT_EQ(Box(CDlgBoothPrice::GOLD_EDIT), "0");
    EXPECT_EQ(Box(CDlgBoothPrice::STONE_EDIT), "0");
}

TEST_F(BoothPriceTest, AValuableItemForLittleIsWarnedOfAtEveryOk) {
    // A worth of 5000 puts the limit at 1000, so 999 is warned of and 1000 passes.
    m_kit.Shell().Folder().Write("data/roledataex/32.tsv", "Key\tValue\n1050001\t5000\n");
    platform::data::ReloadDataLibraries();
    Open();
    TypeInto(CDlgBoothPrice::GOLD_EDIT, "999");
    // Two presses show that repeating OK is not a consent here: the warning comes back and the
    // price is still not posted.
    for (int nPress = 0; nPress < 2; ++nPress) {
        SCOPED_TRACE(nPress);
        // Cleared for each press, so the count of one belongs to this press alone.
        m_kit.Shell().Dlg().received.clear();
        m_kit.ClickCtrl(Prompt(), kPriceOk);
        EXPECT_EQ(Posted(CDlgBoothPrice::CMD_WORTH_WARNING).size(), 1u);
        EXPECT_TRUE(Posted(CDlgBoothPrice::CMD_PRICE).empty());
        EXPECT_TRUE(Prompt().IsWindowVisible());
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), "This price is far below the item's worth. Raise it to sell the item.");
        testkit::CloseBox();
    }
    // A fifth of the worth is enough.
    Prompt().GetCtrl(CDlgBoothPrice::GOLD_EDIT)->SetWindowTextA("");
    TypeInto(CDlgBoothPrice::GOLD_EDIT, "1000");
    m_kit.Shell().Dlg().received.clear();
    m_kit.ClickCtrl(Prompt(), kPriceOk);
    EXPECT_TRUE(Posted(CDlgBoothPrice::CMD_WORTH_WARNING).empty());
    EXPECT_EQ(Posted(CDlgBoothPrice::CMD_PRICE), std::vector<DWORD>{1000});
    // Leaves only the header, so the item has no worth row when later tests run.
    m_kit.Shell().Folder().Write("data/roledataex/32.tsv", "Key\tValue\n");
    platform::data::ReloadDataLibraries();
}

TEST_F(BoothPriceTest, TheCommandsShowThePromptAndRefuseItemsThatMayNotBeSold) {
    // The command's data decides: 1 shows the prompt, 0 hides it.
    m_kit.Command(628, 1);
    EXPECT_TRUE(Prompt().IsWindowVisible());
    m_kit.Command(628, 0);
    EXPECT_FALSE(Prompt().IsWindowVisible());
    Open();
    // Bound only after the prompt is open, so the refusal has to come after OK and not at the
    // opening.
    g_objHero.FindItem(kPricedItem, false)->m_dwBound = 1;
    TypeInto(CDlgBoothPrice::GOLD_EDIT, "500");
    m_kit.ClickCtrl(Prompt(), kPriceOk);
    // The prompt still posts the price of a bound item; what is held back is the request to the
    // server.
    EXPECT_EQ(Posted(CDlgBoothPrice::CMD_PRICE), std::vector<DWORD>{500});
    EXPECT_TRUE(SentSoon(m_kit, kMsgItem).empty()) << "a bound item stays out of the booth";
}

}  // namespace
