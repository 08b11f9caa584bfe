// The binding and unbinding clicks on bag equipment and their answers, the
// character window's equipment page beside the bag, the card-history tip,
// the donation's gold question, the VIP shop's pick mode and the paired
// action turned into a match, driven the way the player reaches them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/GameUtilMgr.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "messages/MsgCombat.h"
#include "messages/MsgItem.h"
#include "role/RoleStatus.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RelationKit.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgSellItems.h"

namespace equipbindtest {

// Type 111003 is an equipment (sort 101); 720010 is none.
constexpr DWORD kSwordType = 111003, kClothType = 720010, kBinderType = 720011, kReleaserType = 720012;
// These are ids of single items in the package, while the constants above are item types. The
// commands and boxes carry the item id, so the tests look for kSword and not for kSwordType.
constexpr DWORD kSword = 910001, kBinder = 910003, kReleaser = 910004;

// One entry per line: the id, a tab, the text. The tests compare boxes and chat lines with these
// texts word for word, so a change here needs the same change in the expectations. In 190013 the
// gold comes first as a number and the amount second as text already grouped by commas, giving "2
// gold for 3,001?".
testkit::GalleryKitSetup BindTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts =
        "161419\tCannot be bound.\n161420\tAlready bound.\n161421\tBind the locked piece?\n"
        "161422\tBind it?\n161423\tNot equipment.\n161443\tNot equipment to unbind.\n161444\tStill locked.\n"
        "161445\tNot bound.\n161446\tUnbind %s?\n161453\tCannot be unbound.\n"
        "190013\t%d gold for %s?\n161466\tClose the window first.\n142241\tNot now.\n142265\tPick an item.\n"
        "142259\tThe match begins.\n161556\tOne card\n161557\tTwo cards\n161558\tMany cards\n";
    return setup;
}

// Each test gets its own kit, but the hero, the item types and the windows are globals that
// outlive it. What a test changes there is put back by the destructor or by the test itself.
class EquipBindVipCommandsTest : public ::testing::Test {
protected:
    // The texts go in while the kit is built, before any command can ask for one. The name "Sword"
    // is what later fills the %s of "Unbind %s?".
    EquipBindVipCommandsTest() : kit(BindTexts()) {
        Type(kSwordType, "Sword");
        Type(kClothType, "Cloth");
    }
    // The body runs before the kit member is destroyed, so the shell dialog can still be reached
    // to end the pick mode.
    ~EquipBindVipCommandsTest() override {
        testkit::CloseBox();
        g_objHero.ClearPackages();
        g_objHero.m_nAccountLock = 0;
        kit.Shell().Dlg().m_nOperateMode = 0;
        GetDlgItemBag().ShowWindow(SW_HIDE);
    }
    static void Type(DWORD idType, const char* pszName) {
        // An existing type is copied first so that only its name changes. An unknown type starts
        // from a zeroed record.
        ItemTypeInfo info = GetItemTypeData()->GetItemType(idType) ? *GetItemTypeData()->GetItemType(idType)
                                                                   : ItemTypeInfo{};
        info.SetName(pszName);
        GetItemTypeData()->SetItemType(idType, info);
    }
    // The two frames let the command and what it sets off run before the caller checks anything.
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    }
    // The player clicks the item's cell in the bag while the mode is on.
    void ClickInBag(DWORD idItem, int nMode) {
        CDlgItemBag& bag = GetDlgItemBag();
        bag.ShowWindow(SW_SHOW);
        // The items were put straight into the package, so the grid has to be refilled before its
        // cells are searched.
        bag.Refresh();
        int nCell = -1;
        for (int i = 0; i < CDlgItemBag::CELLS; ++i)
            if (bag.Grid().IsGridUsed(i) && bag.Grid().GetCellKey(i) == idItem) nCell = i;
        // A failed assertion leaves only this helper, and the calling test carries on with its
        // next line. The -1 marks an item that no cell shows.
        ASSERT_GE(nCell, 0);
        // The mode is set last, right before the click, because it decides how the bag treats that
        // click: 33 binds, 34 unbinds.
        kit.Shell().Dlg().m_nOperateMode = nMode;
        kit.ClickCtrlCell(bag, bag.Grid().GetCtrlID(), nCell);
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
};

TEST_F(EquipBindVipCommandsTest, ABagClickInTheBindingModesAnswersByTheItemsPropertyAndState) {
    // Each row is one click. A lock of 0 is unbound, 1 is bound, and the large value counts as
    // locked; that value is above 2147483647, so it must stay unsigned. Property 64 refuses both
    // actions. Rows where two refusals apply fix which one is answered: lock 1 with property 64
    // gives "Cannot be bound." in mode 33, and lock 0 with property 64 gives "Not bound." in mode
    // 34.
    const struct {
        int nMode;
        DWORD idType, dwLock;
        BYTE ucProperty;
        const char* pszText;
        bool bAsks;  // OK binds (679) or unbinds (685)
    } kCases[] = {
        {33, kClothType, 0, 0, "Not equipment.", false},
        {33, kSwordType, 1, 64, "Cannot be bound.", false},  // the property first, whatever the state
        {33, kSwordType, 0, 64, "Cannot be bound.", false},
        {33, kSwordType, 1, 0, "Already bound.", false},
        {33, kSwordType, 0, 0, "Bind it?", true},
        {33, kSwordType, 2612310000u, 0, "Bind the locked piece?", true},
        {34, kClothType, 1, 0, "Not equipment to unbind.", false},
        {34, kSwordType, 0, 64, "Not bound.", false},  // the state first, then the property
        {34, kSwordType, 2612310000u, 0, "Still locked.", false},
        {34, kSwordType, 1, 64, "Cannot be unbound.", false},
        {34, kSwordType, 1, 0, "Unbind Sword?", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszText);
        // Without closing the old box, the answer of the previous row could pass for this one. The
        // package is emptied too, since every row uses the same item id.
        testkit::CloseBox();
        g_objHero.ClearPackages();
        CItem* pItem = testkit::PutInPackage(kSword, c.idType);
        pItem->m_dwLock = c.dwLock;
        pItem->m_ucProperty = c.ucProperty;
        ClickInBag(kSword, c.nMode);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
        if (!c.bAsks) continue;
        // Commands recorded up to the click are dropped, so the one found below comes from
        // pressing OK. Its data is the item's id.
        kit.ClearCommands();
        kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
        kit.RunFrames(1);
        EXPECT_TRUE(kit.GotCommand(c.nMode == 33 ? 679 : 685, kSword));
    }
}

TEST_F(EquipBindVipCommandsTest, AnUnbindingClickUnderAnAccountLockAsksForTheLockInstead) {
    CItem* pItem = testkit::PutInPackage(kSword, kSwordType);
    pItem->m_dwLock = 1;
    // The lock sits on the global hero, and the destructor sets it back to 0 for the tests that
    // follow.
    g_objHero.m_nAccountLock = 2;
    kit.ClearCommands();
    ClickInBag(kSword, 34);
    // This would also hold with no box at all, so the command 3204 below is the positive sign that
    // the lock was asked for.
    EXPECT_NE(testkit::BoxMessage(), "Unbind Sword?");
    EXPECT_TRUE(kit.GotCommand(3204, 0));
}

TEST_F(EquipBindVipCommandsTest, TheAnsweredRequestGoesOutWithTheToolTheHeroCarriesAndTheModeEnds) {
    testkit::PutInPackage(kSword, kSwordType);
    testkit::RecordingShellDlg& dlg = kit.Shell().Dlg();
    const struct {
        DWORD dwCmd;
        DWORD idTool, idToolType;
        const char* pszKind;
        WORD usAction;
    } kCases[] = {{679, kBinder, kBinderType, "EquipBinder", 120}, {685, kReleaser, kReleaserType, "EquipReleaseBind", 121}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCmd);
        // The mode is switched on by hand for both commands, so the 0 expected below shows that
        // the command ended it, even though nothing was sent.
        dlg.m_nOperateMode = 33;
        // Reading the sent messages also removes them, so this call with its result unused empties
        // the record.
        kit.Sent();
        Post(c.dwCmd, kSword);
        EXPECT_TRUE(kit.Sent(CMsgItem::MSG_TYPE).empty()) << "no tool";
        EXPECT_EQ(dlg.m_nOperateMode, 0);
        // The package is not emptied between rounds. In the second round the binder is still there
        // while 685 finds no tool, which shows that a binder does not serve for unbinding.
        testkit::PutInPackage(c.idTool, c.idToolType)->SetKindName(c.pszKind);
        // 910001 + 99 is 910100, an id the hero does not carry. The tool is present by now, so the
        // missing equipment alone stops the message.
        Post(c.dwCmd, kSword + 99);
        EXPECT_TRUE(kit.Sent(CMsgItem::MSG_TYPE).empty()) << "no such equipment";
        Post(c.dwCmd, kSword);
        const std::vector<std::string> sent = kit.Sent(CMsgItem::MSG_TYPE);
        ASSERT_EQ(sent.size(), 1u);
        // The numbers are byte offsets into the message: the equipment at 4, the tool at 8 and the
        // action word at 14, which is 120 for binding and 121 for unbinding.
        EXPECT_EQ(testkit::Dword(sent[0], 4), kSword);
        EXPECT_EQ(testkit::Dword(sent[0], 8), c.idTool);
        EXPECT_EQ(testkit::Word(sent[0], 14), c.usAction);
    }
}

TEST_F(EquipBindVipCommandsTest, TheEquipmentPageOpensBesideTheBagAndReplacesAnotherPage) {
    CDlgRoleFrame& frame = GetDlgRoleFrame();
    frame.ShowWindow(SW_HIDE);
    GetDlgItemBag().ShowWindow(SW_HIDE);
    // The sell window is opened so that the command has something to put away, while the two
    // windows it should show start hidden.
    GetDlgSellItems().ShowWindow(SW_SHOW);
    Post(649);
    EXPECT_TRUE(frame.IsWindowVisible());
    EXPECT_TRUE(GetDlgItemBag().IsWindowVisible());
    EXPECT_FALSE(GetDlgSellItems().IsWindowVisible());
    EXPECT_EQ(frame.GetPage(), CDlgRoleFrame::PAGE_EQUIP);
    EXPECT_EQ(GetDlgMain().GetPanelKind(1), 4);

    // In the second half the window is already open on another page, so 649 has to switch the
    // page. The sub-windows and both check buttons must follow it.
    frame.OpenAttributePage();
    kit.RunFrames(2);
    ASSERT_EQ(frame.GetPage(), CDlgRoleFrame::PAGE_ATTRIBUTE);
    Post(649);
    EXPECT_EQ(frame.GetPage(), CDlgRoleFrame::PAGE_EQUIP);
    EXPECT_TRUE(frame.m_dlgRoleEquip.IsWindowVisible());
    EXPECT_FALSE(frame.m_dlgRoleDetail.IsWindowVisible());
    EXPECT_EQ(frame.m_chkEquip.GetCheckValue(), 1);
    EXPECT_EQ(frame.m_chkAttribute.GetCheckValue(), 0);
    // The destructor hides only the bag, so the character window is hidden here.
    frame.ShowWindow(SW_HIDE);
}

TEST_F(EquipBindVipCommandsTest, TheDonationGoldIsTheAmountInThreeThousandsRoundedUp) {
    // The rows sit around the rounding step: 3000 is exactly 1, 3001 already costs 2, and 9000000
    // / 3000 is exactly 3000. The box keeps the same number under targetIDCFM as it shows in its
    // text.
    const struct {
        DWORD dwAmount;
        int nGold;
        const char* pszText;
    } kCases[] = {{3000, 1, "1 gold for 3,000?"}, {3001, 2, "2 gold for 3,001?"}, {9000000, 3000, "3000 gold for 9,000,000?"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwAmount);
        testkit::CloseBox();
        Post(714, c.dwAmount);
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
        EXPECT_EQ(testkit::BoxInt("targetIDCFM"), c.nGold);
    }
}

TEST_F(EquipBindVipCommandsTest, TheVipShopModeStartsOnlyWhenNothingForbidsIt) {
    testkit::RecordingShellDlg& dlg = kit.Shell().Dlg();
    dlg.m_nOperateMode = 0;
    g_objHero.AddStatus(StatusMask(65));
    Post(726);
    EXPECT_EQ(dlg.m_nOperateMode, 0);
    EXPECT_EQ(testkit::ChatLineTexts().back(), "Not now.");
    // Only the status changes between the two posts, so it alone accounts for the mode staying 0
    // first and becoming 24 after.
    g_objHero.ClearStatus(StatusMask(65));
    Post(726);
    EXPECT_EQ(dlg.m_nOperateMode, 24);
    EXPECT_EQ(testkit::ChatLineTexts().back(), "Pick an item.");
}

TEST_F(EquipBindVipCommandsTest, TheCardButtonsTipCountsTheKeptCards) {
    CMyButton* pButton = kit.Shell().Dlg().GetCtrlButton(1196);
    ASSERT_NE(pButton, nullptr);
    CGameUtilMgr* pCards = GetGameUtilMgr();
    // The card list is global, so it is emptied before counting and again at the end.
    pCards->ClearCards();
    // One card is added per entry, and 687 then brings the tip up to date. Three and four cards
    // share the last text.
    const char* const kTips[] = {"One card", "Two cards", "Many cards", "Many cards"};
    for (const char* pszTip : kTips) {
        SCOPED_TRACE(pszTip);
        pCards->AddCard(CCardRecord{});
        Post(687);
        EXPECT_EQ(pButton->GetTipText(), pszTip);
    }
    pCards->ClearCards();
}

TEST_F(EquipBindVipCommandsTest, APairedActionGivesWayToAMatchWithTheRole) {
    // Messages sent during the setup are dropped, so exactly one combat message can be expected
    // below.
    kit.Sent();
    Post(808, 4242);
    EXPECT_EQ(testkit::ChatLineTexts().back(), "The match begins.");
    const std::vector<std::string> sent = kit.Sent(CMsgCombat::MSG_TYPE);
    ASSERT_EQ(sent.size(), 1u);
    // The role given as the command's data comes back at byte 8, and the word at byte 12 is 1.
    EXPECT_EQ(testkit::Dword(sent[0], 8), 4242u);
    EXPECT_EQ(testkit::Word(sent[0], 12), 1);
}

}  // namespace equipbindtest
