// The small commands below 50 posted to the sample client as its windows post
// them: the asking shops' price question, the role tip, the repair mode, the
// message record, the panel slots and the team and trade requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "items/ShopList.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/ShopKit.h"
#include "ui/chat/DlgMessageRecord.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/character/DlgSystemMenu.h"

namespace {

// Runs small commands on a sample client and checks the windows, boxes, chat lines, panel slots
// and packets right after the call. The exception is the OK button of the price box, whose
// follow-up command gets two frames first. For that box the fixture's helper registers an item
// type, opens a shop under this id that sells just that item, and makes the shop the hero's
// interaction partner. The hero, the shop list and the dialogs are global, so the destructor
// resets those the tests leave changed.
constexpr DWORD kAskingShop = 1997;

class LowCommandsTest : public ::testing::Test {
protected:
    ~LowCommandsTest() override {
        testkit::CloseBox();
        g_objHero.SetInteractRoleId(0);
        g_objHero.m_nToggleState = 0;
        g_objHero.m_ucSex = 0;
        g_objShopList.Close();
        GetDlgMessageRecord().ShowWindow(SW_HIDE);
    }
    // A goods of an asking shop: its type, price and body type.
    void OpenAskingShop(DWORD idType, DWORD dwPrice, BYTE ucBody) {
        ItemTypeInfo info;
        info.SetName("lantern");
        info.dwPrice = dwPrice;
        info.ucReqSex = ucBody;
        GetItemTypeData()->SetItemType(idType, info);
        ASSERT_TRUE(testkit::OpenShop(kit.Shell().Folder(), kAskingShop, 0, {{idType, dwPrice}}));
        g_objHero.SetInteractRoleId(kAskingShop);
    }
    // The initialiser has to be one expression, so a lambda called on the spot fills the setup. In
    // text 127217 the first %s takes the price and the second the item's name.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "127217\tbuy for %s: %s?\n10065\tpick what to repair\n";
        return setup;
    }()};
};

TEST_F(LowCommandsTest, TheAskingShopsShowTheirPriceAndBuyOnOk) {
    // With the toggle at 1 the box asks for 70 percent: 1000 becomes 700. The large price shows
    // the rounding: 2415919104 / 10 is 241591910, and times 7 gives 1691143370, where exact 70
    // percent would be 1691143372.8. Multiplying first would not fit 32 bits. The last row's body
    // type 2 does not match the hero's 1, so nothing is asked.
    const struct {
        DWORD idType;
        DWORD dwPrice;
        int nToggle;
        BYTE ucBody;
        const char* pszText;  // empty: nothing asked
    } kCases[] = {
        {1100001, 1000, 1, 1, "buy for 700: lantern?"},
        {1100002, 1000, 0, 1, "buy for 1,000: lantern?"},
        {1100003, 2415919104u, 1, 1, "buy for 1,691,143,370: lantern?"},
        {1100004, 1000, 1, 2, ""},
    };
    g_objHero.m_ucSex = 1;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.idType);
        testkit::CloseBox();
        OpenAskingShop(c.idType, c.dwPrice, c.ucBody);
        g_objHero.m_nToggleState = c.nToggle;
        kit.Command(22, c.idType);
        EXPECT_EQ(testkit::BoxShown(), c.pszText[0] != '\0');
        if (!testkit::BoxShown()) continue;
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
        // Cleared before OK is pressed, so the 516 found below comes from the button and not from
        // opening the box.
        kit.ClearCommands();
        testkit::Box().OnOk();
        kit.RunFrames(2);
        EXPECT_TRUE(kit.GotCommand(516, c.idType));
    }
}

TEST_F(LowCommandsTest, TheRoleTipKeepsItsRoleAndTellsWhenItChanged) {
    CMyShellDlg& dlg = kit.Shell().Dlg();
    // In the rows with 0xFF in the top byte the lower 24 bits are the role, and the lowest byte
    // doubles as the sub-kind: 0xFF012345 gives role 0x012345 and sub-kind 0x45. With 0x00000003
    // the top byte is 0, so the sub-kind becomes 3 and the role stays.
    const struct {
        DWORD dwData;
        OBJID idTarget;
        BOOL bNew;
        BYTE ucSubKind;
    } kSteps[] = {
        {0xFF012345, 0x012345, TRUE, 0x45},
        {0xFF012345, 0x012345, FALSE, 0x45},
        {0x00000003, 0x012345, FALSE, 3},  // no role: the last one stays
        {0xFF000102, 0x000102, TRUE, 2},
    };
    dlg.m_idInfoTipTarget = 0;
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.dwData);
        // 99 is a marker: a changed role sets the first timer to 0, while an unchanged one must
        // leave the marker in place.
        dlg.m_dwInfoTipTimer[0] = dlg.m_dwInfoTipTimer[1] = 99;
        kit.Command(14, s.dwData);
        EXPECT_TRUE(dlg.m_bShowInfoTip);
        EXPECT_EQ(dlg.m_nInfoTipKind, 14);
        EXPECT_EQ(dlg.m_idInfoTipTarget, s.idTarget);
        EXPECT_EQ(dlg.m_bInfoTipNew, s.bNew);
        EXPECT_EQ(dlg.m_ucHintIndex, s.ucSubKind);
        EXPECT_EQ(dlg.m_dwInfoTipTimer[0], s.bNew ? 0u : 99u);
    }
    kit.Command(12);
    EXPECT_FALSE(dlg.m_bShowInfoTip);
}

TEST_F(LowCommandsTest, TheRepairModeTogglesThroughTheMainBarButton) {
    CMyShellDlg& dlg = kit.Shell().Dlg();
    dlg.SetOperateMode(0);
    g_objChatMsgManager.ClearLines(1);
    kit.Command(31);
    EXPECT_EQ(dlg.GetOperateMode(), 14);
    const testkit::ChatLineView lines = testkit::ChatLines();
    // back() below needs at least one line, so the test stops here when none came.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().strText, "pick what to repair");
    kit.ClearCommands();
    kit.Command(31);
    EXPECT_EQ(dlg.GetOperateMode(), 0);
    EXPECT_TRUE(kit.GotCommand(191, 198));
}

TEST_F(LowCommandsTest, TheMessageRecordTogglesAndOpensOnItsChannel) {
    CDlgMessageRecord& record = GetDlgMessageRecord();
    GetDlgSystemMenu().ShowWindow(SW_SHOW);
    const struct {
        DWORD dwChannel;
        int nCategory;
    } kCases[] = {{2001, CDlgMessageRecord::CATEGORY_PERSON}, {2110, CDlgMessageRecord::CATEGORY_PERSON},
                  {5, CDlgMessageRecord::CATEGORY_NORMAL}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwChannel);
        // The command is a toggle, so each row has to start from a hidden window.
        record.ShowWindow(SW_HIDE);
        kit.Command(37, c.dwChannel);
        EXPECT_TRUE(record.IsWindowVisible());
        EXPECT_FALSE(GetDlgSystemMenu().IsWindowVisible());
        EXPECT_EQ(record.GetCategory(), c.nCategory) << "2001 and 2110 open on the store's person";
        // A second one only closes it.
        kit.Command(37, c.dwChannel);
        EXPECT_FALSE(record.IsWindowVisible());
    }
    record.ShowWindow(SW_SHOW);
    kit.Command(38);
    EXPECT_FALSE(record.IsWindowVisible());
}

TEST_F(LowCommandsTest, TheClosedNeighboursClearTheirSlots) {
    CDlgMain& dlgMain = GetDlgMain();
    const struct {
        DWORD dwCmd;
        int nSlot;
    } kCases[] = {{40, 2}, {41, 0}, {84, 2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCmd);
        // 7 merely fills the slot, so that the -1 read afterwards shows the command emptied it.
        dlgMain.SetPanelKind(c.nSlot, 7);
        GetDlgItemBag().ShowWindow(SW_SHOW);
        kit.Command(c.dwCmd);
        EXPECT_EQ(dlgMain.GetPanelKind(c.nSlot), -1);
        // The bag goes with the slot-2 neighbour.
        EXPECT_EQ(GetDlgItemBag().IsWindowVisible() != 0, c.nSlot == 0);
    }
}

TEST_F(LowCommandsTest, TheCreatureWindowOpensOnItsFirstPageInSlotOne) {
    CDlgBestionMain& pets = GetDlgBestionMain();
    pets.ShowWindow(SW_HIDE);
    kit.Command(81);
    EXPECT_TRUE(pets.IsWindowVisible());
    EXPECT_EQ(pets.GetSource(), 1);
    EXPECT_EQ(GetDlgMain().GetPanelKind(1), 63);
    pets.ShowWindow(SW_HIDE);
}

TEST_F(LowCommandsTest, TheTeamListRequestAndTheTradeAnswerAreSent) {
    kit.Sent();
    kit.Command(46, 10);
    std::vector<std::string> sent = kit.Sent(1119);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // The word at offset 4 ends at 6, so the second Seek skips two bytes to reach the hero's id at
    // 8.
    r.Seek(4);
    EXPECT_EQ(r.U16(), 1u);
    r.Seek(8);
    EXPECT_EQ(r.U32(), testkit::GalleryKit::HERO_ID);
    // Without a team the hero joins the pending invitation's team.
    kit.Command(46, 0);
    EXPECT_EQ(kit.Sent(1023).size(), 1u);
    kit.Command(32);
    EXPECT_EQ(kit.Sent(1056).size(), 1u);
}

}  // namespace
