// The item-with-amount prompt and the split prompt, reached as the server and
// the player reach them: window number 21 (command 1119) and a shift-click on
// a stack of the bag (command 4118).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/data/DataLibraries.h"
#include "role/GameUIImpl.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgItemAmount.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgItemSplit.h"

namespace {

using namespace goodskit;

// Both prompts are worked through the kit's shell by commands and clicks, and judged by three
// outlets: the packets sent, the window messages posted to the main dialog, and the last chat
// line. The dialogs, the hero and the chat are globals that outlive a test, so a test must not
// count on finding them fresh.
class ItemPromptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        // The amount prompt writes this role id as the first field of its request, which the
        // nine-digit test reads back.
        g_objHero.SetInteractRoleId(kKeeper);
    }
    CItem* Put(DWORD idItem, DWORD idType) { return testkit::PutInPackage(idItem, idType); }
    CDlgItemAmount& Prompt() { return GetDlgItemAmount(); }
    CDlgItemSplit& Split() { return GetDlgItemSplit(); }
    // Window number 21 opens the prompt with the bag beside it.
    void OpenPrompt() {
        m_kit.Command(1119);
        // A fatal assertion in a helper leaves only the helper, so the calling test would still
        // run on after a failure here.
        ASSERT_TRUE(Prompt().IsWindowVisible());
        ASSERT_TRUE(GetDlgItemBag().IsWindowVisible());
    }
    // The player lifts the bag's first item and presses it into the picture.
    void DropFirstItem() {
        // Cell 0 is taken blindly, so the item under test has to be the first one in the bag.
        m_kit.ClickCtrlCell(GetDlgItemBag(), 1131, 0);
        m_kit.ClickCtrl(Prompt(), 1609);
    }
    std::vector<DWORD> Commands() { return m_kit.Shell().Dlg().Commands(); }
    // Picks out of all received window messages those numbered 1124 whose wParam is the command,
    // and returns their lParams in order of arrival. It reads from the last clearing of the list
    // onwards, so a test that counts posts clears the list first.
    std::vector<DWORD> Posted(DWORD dwCmd) {
        std::vector<DWORD> out;
        for (const testkit::WindowMessage& m : m_kit.Shell().Dlg().ProgramMessages())
            if (m.message == 1124 && m.wParam == dwCmd) out.push_back(static_cast<DWORD>(m.lParam));
        return out;
    }

    testkit::GalleryKit m_kit;
};

// Each row gives a new item one reason to be refused and expects either one posted command with
// its data or, where the command is 0, the chat line.
TEST_F(ItemPromptsTest, PlacingAnItemRunsItsChecksInOrder) {
    const DWORD kType = 1050001;
    struct Row {
        const char* pszCheck;
        // This is a plain function pointer, so the lambdas in the table can capture nothing. They
        // get the item as a parameter and reach everything else through globals.
        void (*setUp)(CItem&);
        DWORD dwCmd;  // 0: a chat line instead
        DWORD dwData;
    };
    const Row kRows[] = {
        {"counsellor", [](CItem& item) {
             CCounsellorRecord record;
             record.nPosCode = 25;
             // The record is tied to the item by its id, so the item must already exist when the
             // row is set up.
             record.idItem = item.GetID();
             GetCounsellorManager()->AddCounsellor(record);
         }, 645, 2},
        {"account lock", [](CItem&) { g_objHero.m_nAccountLock = 2; }, 3204, 0},
        {"lock word", [](CItem& item) { item.m_dwBound = 1; }, 3002, 9001},
        {"bound item", [](CItem& item) { item.m_ucBindState = 20; }, 1197, 310069},
        {"kept item", [](CItem& item) { item.m_ucBindState = 1; }, 1197, 220195},
        {"creature item in use", [](CItem& item) { g_objHero.m_idPetItemInUse[0] = item.GetID(); }, 1197, 127315},
        {"monopoly bit 1", [](CItem& item) { item.m_ucMonopoly = 1; }, 0, 10672},
        {"type flag bit 8", [](CItem& item) { item.GetInfo().ucValue3 = 8; }, 370, 0},
        {"type restriction", [](CItem& item) { item.GetInfo().usValue12 = 1; }, 1197, 143202},
        {"property 64", [](CItem& item) { item.m_ucProperty = 64; }, 1197, 127246},
        {"locked equipment", [](CItem& item) { item.m_dwLock = 1; }, 1197, 161432},
        {"protected item", [](CItem& item) { static_cast<CGameUI*>(GetGameUI())->SetItemLocked(item.GetID(), TRUE); },
         1197, 127637},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszCheck);
        // The label doubles as a key here: only the row with exactly this text gets type 111001.
        // Rewording it in the table alone would put that row on kType.
        CItem* pItem = Put(9001, std::string(row.pszCheck) == "locked equipment" ? 111001 : kType);
        row.setUp(*pItem);
        OpenPrompt();
        m_kit.Command(1003);
        // What opening the prompt and command 1003 caused is thrown away, so the posts checked
        // below come from the drop alone.
        m_kit.Shell().Dlg().received.clear();
        GetChatMsgManager().ClearLines(1);
        DropFirstItem();
        if (row.dwCmd) {
            // The whole list is compared, so the command must be posted exactly once and with this
            // data; a second post fails the row as well.
            EXPECT_EQ(Posted(row.dwCmd), std::vector<DWORD>{row.dwData});
        } else {
            EXPECT_EQ(LastLine(), "This item cannot be handed over.");
        }
        EXPECT_FALSE(Prompt().GetCtrl(1609) && static_cast<CKvImage*>(Prompt().GetCtrl(1609))->HasIcon());
        // Whatever the check decided, the carried item goes back.
        const std::vector<DWORD> back = Posted(19);
        // Command 19 may be posted more than once with other data, so the value 60 is searched for
        // rather than the list compared.
        EXPECT_NE(std::find(back.begin(), back.end(), 60u), back.end());
        EXPECT_FALSE(Posted(1003).empty());
        // The next row starts from a bag without this item and no box open.
        Prompt().ShowWindow(SW_HIDE);
        GetDlgConfirm().ShowWindow(SW_HIDE);
        // Rows also set things outside the item: the counsellor list, the account lock, the
        // creature item in use and the lock kept by item id. Every row uses id 9001 again, so an
        // entry left behind would catch the next row's item and trip the wrong check.
        GetCounsellorManager()->ClearCounsellors();
        g_objHero.m_nAccountLock = 0;
        g_objHero.m_idPetItemInUse[0] = 0;
        static_cast<CGameUI*>(GetGameUI())->SetItemLocked(9001, FALSE);
        g_objHero.DelPackageItem(9001, true);
        m_kit.Command(1003);
    }
}

TEST_F(ItemPromptsTest, TheAmountKeepsNineDigitsAndMustReachOneHundred) {
    Put(9001, 1050001);
    OpenPrompt();
    DropFirstItem();
    ASSERT_TRUE(static_cast<CKvImage*>(Prompt().GetCtrl(1609))->HasIcon());
    // Ten digits go in and the first nine stay: 1234567890 becomes 123456789, shown in groups of
    // three.
    Prompt().GetCtrl(1093)->SetWindowTextA("1234567890");
    EXPECT_EQ(Prompt().GetCtrl(1093)->GetWindowTextString(), "123,456,789");
    // 99 is one below the least amount. The refusal sends nothing and leaves the prompt open, so
    // 100 can be tried in the same showing.
    Prompt().GetCtrl(1093)->SetWindowTextA("99");
    m_kit.ClickCtrl(Prompt(), 1610);
    EXPECT_EQ(LastLine(), "The amount must be at least 100.");
    EXPECT_TRUE(m_kit.Sent(kMsgItem2043).empty());
    EXPECT_TRUE(Prompt().IsWindowVisible());
    Prompt().GetCtrl(1093)->SetWindowTextA("100");
    m_kit.ClickCtrl(Prompt(), 1610);
    const std::vector<std::string> sent = m_kit.Sent(kMsgItem2043);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // After the first four bytes come four 32-bit fields: the role, the item, a zero and the
    // amount as a plain number.
    r.Seek(4);
    EXPECT_EQ(r.U32(), kKeeper);
    EXPECT_EQ(r.U32(), 9001u);
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_EQ(r.U32(), 100u);
    EXPECT_FALSE(Prompt().IsWindowVisible());
}

// The warning depends on five times the amount being less than the item's listed worth of 5000.
// For 999 that is 4995, so it warns; for 1000 it is exactly 5000, so it does not.
TEST_F(ItemPromptsTest, AValuableItemForLittleWarnsOnceAShowing) {
    m_kit.Shell().Folder().Write("data/roledataex/32.tsv", "Key\tValue\n1050001\t5000\n");
    // The libraries are read again because the table was written after the kit had been set up.
    platform::data::ReloadDataLibraries();
    Put(9001, 1050001);
    // The second round shows that a new showing warns afresh. The same item can be dropped again,
    // since sending the request does not take it out of the bag.
    for (int nShowing = 0; nShowing < 2; ++nShowing) {
        SCOPED_TRACE(nShowing);
        OpenPrompt();
        DropFirstItem();
        Prompt().GetCtrl(1093)->SetWindowTextA("999");
        m_kit.Shell().Dlg().received.clear();
        m_kit.ClickCtrl(Prompt(), 1610);
        EXPECT_EQ(Posted(412).size(), 1u);
        EXPECT_TRUE(m_kit.Sent(kMsgItem2043).empty());
        // The warning's box is closed; the second OK goes on.
        ASSERT_TRUE(testkit::BoxShown());
        testkit::CloseBox();
        m_kit.ClickCtrl(Prompt(), 1610);
        // The list was not cleared between the two presses, so a count still at one means that the
        // second OK posted no further warning.
        EXPECT_EQ(Posted(412).size(), 1u);
        EXPECT_EQ(m_kit.Sent(kMsgItem2043).size(), 1u);
    }
    // Worth no more than five times the amount: no warning.
    OpenPrompt();
    DropFirstItem();
    Prompt().GetCtrl(1093)->SetWindowTextA("1000");
    m_kit.Shell().Dlg().received.clear();
    m_kit.ClickCtrl(Prompt(), 1610);
    EXPECT_TRUE(Posted(412).empty());
    EXPECT_EQ(m_kit.Sent(kMsgItem2043).size(), 1u);
}

TEST_F(ItemPromptsTest, ASplitShowsWhatStaysAndSendsOnlyAPartOfTheStack) {
    CItem* pStack = Put(9002, 1050001);
    // Twenty pieces with the count starting at 1 leave 19, which is the text expected when the
    // window opens.
    pStack->SetAmount(20);
    pStack->m_dwAmountLimit = 99;
    m_kit.ClickCtrl(GetDlgMain(), 1007);
    m_kit.ShiftClickCtrlCell(GetDlgItemBag(), 1131, 0);
    ASSERT_TRUE(Split().IsWindowVisible());
    EXPECT_EQ(Split().GetCtrl(1036)->GetWindowTextString(), "Left on the stack: 19");
    // The count is already at its lowest, so this press must leave it at 1.
    m_kit.ClickCtrl(Split(), 1463);
    EXPECT_EQ(Split().GetCount(), 1);
    // 25 is more than the stack holds, so the edit is cut back to 20 and nothing is left over.
    Split().GetCtrl(2502)->SetWindowTextA("25");
    EXPECT_EQ(Split().GetCtrl(2502)->GetWindowTextString(), "20");
    EXPECT_EQ(Split().GetCtrl(1036)->GetWindowTextString(), "Left on the stack: 0");
    m_kit.ClickCtrl(Split(), 1115);
    EXPECT_EQ(Split().GetCount(), 20);
    // The whole stack is no split.
    m_kit.ClickCtrl(Split(), 1114);
    EXPECT_TRUE(m_kit.Sent(kMsgItem).empty());
    EXPECT_FALSE(Split().IsWindowVisible());
    // Seven of them are.
    m_kit.ShiftClickCtrlCell(GetDlgItemBag(), 1131, 0);
    Split().GetCtrl(2502)->SetWindowTextA("7");
    m_kit.ClickCtrl(Split(), 1114);
    const std::vector<std::string> sent = m_kit.Sent(kMsgItem);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // The stack's id comes first, then the number of pieces to take off it.
    r.Seek(4);
    EXPECT_EQ(r.U32(), 9002u);
    EXPECT_EQ(r.U32(), 7u);
    r.Seek(14);
    EXPECT_EQ(r.U16(), 7);
}

TEST_F(ItemPromptsTest, ASplitIsRefusedForAFullBagAndOpensOnlyForStacks) {
    CItem* pSingle = Put(9003, 1050001);
    // With room for a single piece the item is no stack, so command 4118 must not open the window.
    pSingle->m_dwAmountLimit = 1;
    m_kit.Command(4118, 9003);
    EXPECT_FALSE(Split().IsWindowVisible());
    CItem* pStack = Put(9004, 1050002);
    pStack->SetAmount(5);
    pStack->m_dwAmountLimit = 10;
    // The loop fills the bag to its capacity, counting the two items already in it, and i keeps
    // the ids apart.
    for (int i = 0; CHero::GetPackageCapacity(0) > g_objHero.GetPackageAmount(0); ++i) Put(9100 + i, 1090002);
    m_kit.Command(4118, 9004);
    // A full bag does not stop the window from opening; the refusal comes only when the split is
    // confirmed.
    ASSERT_TRUE(Split().IsWindowVisible());
    Split().GetCtrl(2502)->SetWindowTextA("2");
    m_kit.ClickCtrl(Split(), 1114);
    EXPECT_EQ(LastLine(), "Your bag has no free cell.");
    EXPECT_TRUE(m_kit.Sent(kMsgItem).empty());
}

}  // namespace
