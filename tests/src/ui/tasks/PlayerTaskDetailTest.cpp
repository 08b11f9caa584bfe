// A published player task in the game: the server's record (2039) fills the
// detail that command 103 shows; its buttons follow the list's mode (1096,
// 1097, 1099) and accept, submit, cancel or open the item picker, whose OK
// hands the placed item in with a task id of full width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/MsgItem.h"
#include "shell/MyShellDlg.h"
#include "tests/support/HeroPackages.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgItemBag.h"
#include "tests/src/ui/tasks/TaskKit.h"
#include "ui/tasks/DlgPlayerTaskDetail.h"

namespace {

constexpr char kDetailTexts[] =
    "10601\tGrade D\n10603\tGrade B\n10861\tDefeat %s.\n10862\tBring %s: %d (%d, %d).\n10863\tDefeat %s (%d, %d).\n"
    "10615\tnot on yourself\n10621\tno item\n";

// The server's record of a published task (2039): the money at 4, the id at
// 8, the count at 12, the two small numbers at 16 and 17, the kind at 18, the
// grade at 19, then title, description and target.
// Five rewards of 8 bytes follow at 20, the item type first.
std::string PlayerTask(DWORD idTask, BYTE ucKind, BYTE ucGrade, const std::string& strTarget, DWORD dwMoney = 500,
                       DWORD dwCount = 3, std::vector<DWORD> rewards = {}) {
    testkit::PacketWriter w(2039);
    w.U32(dwMoney).U32(idTask).U32(dwCount).U8(7).U8(9).U8(ucKind).U8(ucGrade);
    rewards.resize(5, 0);
    for (DWORD idType : rewards) w.U32(idType).Zeros(4);
    return w.Strings({"Wolf pelts", "The tanner pays well.", strTarget}).Zeros(3).Build();
}

// An item message (1009) the client sent: (id, data, action).
struct ItemAction {
    DWORD id, dwData;
    WORD usAction;
    bool operator==(const ItemAction& o) const { return id == o.id && dwData == o.dwData && usAction == o.usAction; }
};

class PlayerTaskDetailTest : public ::testing::Test {
protected:
    PlayerTaskDetailTest() : kit(DetailSetup()) {
        g_objHero.SetName("Varn");
        kit.Sent();
        taskkit::TakeCommands(kit);
        g_objChatMsgManager.ClearLines(1);
    }
    ~PlayerTaskDetailTest() override {
        Detail().ShowWindow(SW_HIDE);
        GetDlgTaskItemPick().ShowWindow(SW_HIDE);
        g_objChatMsgManager.ClearLines(1);
    }
    static testkit::GalleryKitSetup DetailSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kDetailTexts;
        return setup;
    }
    static CDlgPlayerTaskDetail& Detail() { return GetDlgPlayerTaskDetail(); }
    static std::string Text(CJxDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }
    // The task arrives and the list's mode shows it.
    void Show(const std::string& packet, DWORD dwModeCmd) {
        kit.Receive(packet);
        kit.RunFrames(2);
        kit.Command(dwModeCmd);
        kit.Command(103);
        ASSERT_TRUE(Detail().IsWindowVisible());
        // The list's page query of the mode.
        kit.RunFrames(1);
        kit.Sent(1010);
    }
    std::vector<ItemAction> ItemActions() {
        std::vector<ItemAction> out;
        for (const std::string& packet : kit.Sent(CMsgItem::MSG_TYPE)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            const DWORD id = r.U32();
            const DWORD dwData = r.U32();
            r.Seek(14);
            out.push_back(ItemAction{id, dwData, static_cast<WORD>(r.U16())});
        }
        return out;
    }
    // The actions (1010) sent: (code, data).
    std::vector<std::pair<DWORD, DWORD>> Actions() {
        std::vector<std::pair<DWORD, DWORD>> out;
        for (const std::string& packet : kit.Sent(1010)) {
            testkit::PacketReader r(packet);
            r.Seek(20);
            const DWORD dwData = r.U32();
            out.emplace_back(r.U16(), dwData);
        }
        return out;
    }

    testkit::GalleryKit kit;
};

TEST_F(PlayerTaskDetailTest, TheRecordFillsTheFieldsByKind) {
    struct Case {
        BYTE ucKind;
        const char* pszNeed;
    };
    for (const Case& c : {Case{0, "Defeat Orrel."}, Case{1, "Bring Orrel: 3 (7, 9)."}, Case{2, "Defeat Orrel ("}}) {
        Show(PlayerTask(4711, c.ucKind, 2, "Orrel"), 1097);
        EXPECT_EQ(Text(Detail(), CDlgPlayerTaskDetail::IDC_TITLE), "Wolf pelts");
        EXPECT_EQ(Text(Detail(), CDlgPlayerTaskDetail::IDC_GRADE), "Grade B");
        EXPECT_EQ(Text(Detail(), CDlgPlayerTaskDetail::IDC_TEXT), "The tanner pays well.");
        EXPECT_EQ(Text(Detail(), CDlgPlayerTaskDetail::IDC_MONEY), "500");
        EXPECT_EQ(Text(Detail(), CDlgPlayerTaskDetail::IDC_NEED).rfind(c.pszNeed, 0), 0u) << int{c.ucKind};
        kit.Command(104);
        EXPECT_FALSE(Detail().IsWindowVisible());
    }
}

TEST_F(PlayerTaskDetailTest, TheRewardCellsShowTheRewardTypes) {
    Show(PlayerTask(4711, 1, 0, "Lotus", 0, 3, {1050001, 0, 1090001}), 1097);
    EXPECT_EQ(Detail().GetRewardType(0), 1050001u);
    EXPECT_EQ(Detail().GetRewardType(1), 1090001u) << "empty rewards leave no gap";
    EXPECT_EQ(Detail().GetRewardType(2), 0u);
    Show(PlayerTask(4712, 1, 0, "Lotus"), 1097);
    EXPECT_EQ(Detail().GetRewardType(0), 0u) << "the next task's rewards replace them";
}

TEST_F(PlayerTaskDetailTest, AcceptingRefusesATaskSetOnTheReader) {
    Show(PlayerTask(4711, 0, 0, "Varn"), 1097);
    EXPECT_FALSE(Detail().GetCtrl(CDlgPlayerTaskDetail::IDC_CANCEL_TASK)->IsWindowVisible());
    kit.ClickCtrl(Detail(), CDlgPlayerTaskDetail::IDC_OK);
    EXPECT_EQ(taskkit::SystemLines(), (std::vector<std::string>{"not on yourself"}));
    EXPECT_TRUE(Actions().empty());
    EXPECT_TRUE(Detail().IsWindowVisible()) << "nothing more happens";

    Show(PlayerTask(4712, 0, 0, "Orrel"), 1097);
    kit.ClickCtrl(Detail(), CDlgPlayerTaskDetail::IDC_OK);
    EXPECT_EQ(Actions(), (std::vector<std::pair<DWORD, DWORD>>{{9615, 4712}}));
    EXPECT_FALSE(Detail().IsWindowVisible()) << "command 104";
}

TEST_F(PlayerTaskDetailTest, SubmittingAnItemTaskOpensThePickerWhoseOkHandsTheItemIn) {
    const DWORD idBig = 0x12345678;  // wider than a byte
    Show(PlayerTask(idBig, 1, 0, "Lotus"), 1096);
    EXPECT_TRUE(Detail().GetCtrl(CDlgPlayerTaskDetail::IDC_CANCEL_TASK)->IsWindowVisible());
    kit.ClickCtrl(Detail(), CDlgPlayerTaskDetail::IDC_OK);
    kit.RunFrames(1);
    CDlgTaskItemPick& pick = GetDlgTaskItemPick();
    ASSERT_TRUE(pick.IsWindowVisible());
    EXPECT_EQ(pick.GetTaskId(), idBig);
    kit.ClickCtrl(pick, CDlgTaskItemPick::IDC_OK);
    EXPECT_EQ(taskkit::SystemLines(), (std::vector<std::string>{"no item"}));
    EXPECT_FALSE(pick.IsWindowVisible());
    EXPECT_TRUE(ItemActions().empty());

    // Another kind is submitted at once; cancelling the task returns to the list.
    Show(PlayerTask(4713, 2, 0, "Wolf"), 1096);
    kit.ClickCtrl(Detail(), CDlgPlayerTaskDetail::IDC_OK);
    EXPECT_EQ(ItemActions(), (std::vector<ItemAction>{{4713, 0, 27}}));
    Show(PlayerTask(4714, 2, 0, "Wolf"), 1099);
    kit.ClickCtrl(Detail(), CDlgPlayerTaskDetail::IDC_CANCEL_TASK);
    EXPECT_EQ(Actions(), (std::vector<std::pair<DWORD, DWORD>>{{9617, 4714}, {9610, 0}}))
        << "the list shows again and asks for its page";
}

// The player takes the item from the bag and clicks the slot: the picker
// keeps the item's id (not its type, which the held icon also carries),
// shows its name, and OK hands that item in.
TEST_F(PlayerTaskDetailTest, TheItemHeldFromTheBagGoesIntoTheSlotAndIsHandedIn) {
    CItem* pItem = testkit::PutInPackage(8300011, 1060011);
    kit.AtEnd([] { g_objHero.ClearPackages(); });
    Show(PlayerTask(4715, 1, 0, "Lotus"), 1096);
    kit.ClickCtrl(Detail(), CDlgPlayerTaskDetail::IDC_OK);
    kit.RunFrames(1);
    CDlgTaskItemPick& pick = GetDlgTaskItemPick();
    ASSERT_TRUE(pick.IsWindowVisible());
    kit.ClickCtrl(GetDlgMain(), 1007);
    kit.RunFrames(1);
    kit.ClickCtrlCell(GetDlgItemBag(), 1131, 0);
    kit.RunFrames(1);
    ASSERT_TRUE(g_bHoldingIcon);
    kit.ClickCtrl(pick, CDlgTaskItemPick::IDC_SLOT);
    EXPECT_EQ(pick.GetItemId(), 8300011u);
    EXPECT_EQ(Text(pick, CDlgTaskItemPick::IDC_SLOT), pItem->GetName());
    kit.RunFrames(2);
    kit.Sent();
    kit.ClickCtrl(pick, CDlgTaskItemPick::IDC_OK);
    EXPECT_EQ(ItemActions(), (std::vector<ItemAction>{{4715, 8300011, 27}}));
    EXPECT_FALSE(pick.IsWindowVisible());
    GetDlgItemBag().ShowWindow(SW_HIDE);
}

}  // namespace
