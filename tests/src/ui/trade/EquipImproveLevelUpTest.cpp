// The quality improvement (window 23, command 1124) and level-up (window 25,
// command 1126) windows: the equipment and material slots with their
// refusals, the preview of the item to come, the request at the smith and
// the answers, after whose effect the window empties itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RelationKit.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgEquipImprove.h"
#include "ui/trade/DlgEquipLevelUp.h"
#include "ui/trade/DlgItemBag.h"

namespace equipimprovetest {

using testkit::RelationRoad;

// Equipment of sort 107 (type id % 1000000 / 10000 = 15): quality 4 with
// quality 5 and the next level above it, quality 0 and 5, a quality 4 with
// no type above it; a coat (sort 110); the sample's dragon pearl and the two
// level-up materials (client-data kinds ShootingStar and DragonHeart).
constexpr DWORD kGood = 150004, kTop = 150005, kPlain = 150000, kLast = 150024, kCoat = 190004;
// kStone is the material that both windows turn away. kHeart and kStar differ in their last digit,
// 1 and 0, which the level-up test uses to form two different item ids.
constexpr DWORD kPearl = 1090101, kStar = 2010000, kHeart = 2010001, kStone = 2010005;
constexpr OBJID kSmith = 2000001;

// Writes into the shared item type table, which the fixture does not clear again. Apart from the
// name, the entry keeps the defaults of ItemTypeInfo.
void Type(DWORD idType, const char* pszName) {
    ItemTypeInfo info;
    info.SetName(pszName);
    GetItemTypeData()->SetItemType(idType, info);
}

// Both windows are driven through their common base class, so one set of helpers serves the
// quality and the level-up cases.
class EquipImproveTest : public ::testing::Test {
protected:
    EquipImproveTest() {
        // The next quality is the type id plus 1 and the next level the id plus 10: 150004 leads
        // to 150005 and 150014. kPlain + 1 and kCoat + 1 are registered so that a missing next
        // type cannot be what refuses those two. For kLast neither 150025 nor 150034 is registered
        // here.
        for (DWORD idType : {kGood, kTop, kPlain, kPlain + 1, kLast, kCoat, kCoat + 1, kGood + 10})
            Type(idType, idType == kGood ? "Guard boots" : idType == kTop ? "Fine boots" : "Boots");
        Type(kPearl, "Dragon pearl");
        Type(kStar, "Shooting star");
        Type(kHeart, "Dragon heart");
        Type(kStone, "Stone");
    }
    // The windows, the player set and the hero are reached through globals and outlive the
    // fixture, so what a test left in them has to go before the next one starts.
    ~EquipImproveTest() override {
        GetDlgEquipImprove().Close();
        GetDlgEquipLevelUp().Close();
        testkit::CloseBox();
        GetPlayerSet().DelPlayer(kSmith, TRUE, TRUE);
        g_objHero.SetInteractRoleId(0);
        g_objHero.ClearPackages();
        // An icon still held on the mouse would turn the first press of the next test into a drop.
        g_bHoldingIcon = 0;
    }
    // Any command other than 1124 yields the level-up window, so pass 1124 or 1126. The visibility
    // check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    CDlgEquipCraftBase& Open(DWORD dwCmd) {
        road.Post(dwCmd);
        road.Take();
        CDlgEquipCraftBase& dlg = dwCmd == 1124 ? static_cast<CDlgEquipCraftBase&>(GetDlgEquipImprove())
                                                : static_cast<CDlgEquipCraftBase&>(GetDlgEquipLevelUp());
        EXPECT_TRUE(dlg.IsWindowVisible());
        return dlg;
    }
    // A whole item (amount at its limit of 100) unless a smaller amount is given.
    static CItem* Give(DWORD idItem, DWORD idType, int nAmount = 100) {
        // With the limit at 100, the default amount makes a whole item, and an amount of 50 makes
        // the damaged one that both windows refuse.
        CItem* pItem = new CItem(idItem, idType);
        EXPECT_TRUE(pItem->Create(idItem, idType));
        pItem->m_dwAmountLimit = 100;
        pItem->SetAmount(nAmount);
        return testkit::PutInPackage(pItem);
    }
    // Success means that the bag showed the item and the clicks were made, not that the slot took
    // it; callers check the slot themselves. A failed ASSERT leaves this helper only, and the
    // calling test runs on.
    void Drop(const CItem* pItem, CJxDialog& dlg, int nSlot) {
        ASSERT_TRUE(goodskit::DropFromBag(road.Kit(), *pItem, dlg, nSlot));
    }
    // Builds an expected tip that carries arguments, such as text 280063 with the name "Boots"
    // that kLast was given.
    static std::string Formatted(DWORD idText, std::initializer_list<GameTextArg> args) {
        char szText[512];
        FormatGameText(szText, sizeof szText, GameText(idText), args);
        return szText;
    }
    // Keeps the messages whose action byte equals ucAction and returns two values of each. A
    // request sent under another action therefore shows up as an empty list.
    std::vector<std::vector<uint32_t>> DataArrays(uint8_t ucAction) {
        return goodskit::DataArrays(road.TakeSent(goodskit::kMsgDataArray), ucAction);
    }
    // The request needs the role the hero interacts with; the last test leaves this call out and
    // gets a refusal instead of a message.
    void SmithInScene() {
        road.Kit().AddPlayer(kSmith, "Smith");
        g_objHero.SetInteractRoleId(kSmith);
    }
    // Frames of 100 ms until the window has emptied itself, at most five seconds.
    int FramesUntilEmpty(CDlgEquipCraftBase& dlg) {
        // Returns 0 when no effect was pending. A result of 50 can also mean that the limit was
        // reached, so callers check IsEffectPending afterwards.
        int n = 0;
        while (dlg.IsEffectPending() && n < 50) {
            road.Kit().Shell().RunFrames(1, 100);
            ++n;
        }
        return n;
    }
    // As a member it is built before the constructor body runs and destroyed after the destructor
    // body, so the cleanup above can still rely on it.
    RelationRoad road;
};

// Each case first fills the slot with a good item and then drops the one to be refused on top.
// That shows whether a refusal empties the slot or leaves it alone: quality 0 is the one case that
// keeps item 8001.
TEST_F(EquipImproveTest, TheEquipmentSlotsTakeWholeEquipmentWithATypeAbove) {
    CItem* pBound = Give(8005, kGood);
    // The good item and this one share type kGood and a full amount, so the property is the only
    // difference that can cause the refusal.
    pBound->SetProperty(1);
    const CItem* pAccepted = Give(8001, kGood);
    const struct {
        DWORD dwOpen;
        const CItem* pItem;
        std::string strTip;
        bool bChat;
        DWORD idKept;  // what the slot holds afterwards
    } kCases[] = {
        {1124, Give(8002, kTop), GameText(240106), true, 0},
        {1124, Give(8003, kPlain), GameText(240093), false, 8001},  // quality 0: the slot stays as it was
        {1124, Give(8004, kGood, 50), GameText(240103), true, 0},
        {1124, pBound, GameText(240104), true, 0},
        {1124, Give(8006, kCoat), GameText(240105), true, 0},
        {1124, Give(8007, kLast), GameText(240107), true, 0},
        {1124, Give(8008, kPearl), GameText(240093), true, 0},
        {1126, Give(8009, kGood, 50), GameText(280062), false, 0},
        {1126, pBound, GameText(280061), false, 0},
        {1126, Give(8010, kLast), Formatted(280063, {"Boots"}), false, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pItem->GetID());
        CDlgEquipCraftBase& dlg = Open(c.dwOpen);
        Drop(pAccepted, dlg, CDlgEquipCraftBase::IDC_ITEM);
        ASSERT_EQ(dlg.GetItemId(), 8001u);
        EXPECT_EQ(dlg.GetTip(), GameText(c.dwOpen == 1124 ? 240094 : 280064));
        EXPECT_EQ(GetDlgItemBag().GetSelection(0), 8001u);
        // Taken after the good drop and before the refused one, so a case without a chat line can
        // prove that the newest line did not change.
        const std::string strLine = goodskit::LastLine();
        Drop(c.pItem, dlg, CDlgEquipCraftBase::IDC_ITEM);
        EXPECT_EQ(dlg.GetTip(), c.strTip);
        EXPECT_EQ(goodskit::LastLine(), c.bChat ? c.strTip : strLine) << "a chat line only where the quality window gives one";
        EXPECT_EQ(dlg.GetItemId(), c.idKept);
        // The bag's mark has to follow the slot: 0 once the slot is emptied, 8001 where the item
        // stays.
        EXPECT_EQ(GetDlgItemBag().GetSelection(0), c.idKept);
        dlg.Close();
        road.Post(19, 60);  // the mouse lets go of what a refusal left held
    }
}

// Here the material goes in before the equipment, the reverse of the other tests, so the preview
// has to appear on the equipment drop.
TEST_F(EquipImproveTest, TheQualityWindowTakesADragonPearlAndForgetsARefusedOne) {
    CDlgEquipCraftBase& dlg = Open(1124);
    const CItem* pBoots = Give(8101, kGood);
    const CItem* pStone = Give(8102, kStone);
    const CItem* pPearl = Give(8103, kPearl);
    Drop(pStone, dlg, CDlgEquipCraftBase::IDC_MATERIAL);
    EXPECT_EQ(goodskit::LastLine(), GameText(140807));
    EXPECT_EQ(dlg.GetTip(), GameText(140807));
    // A confirmation cannot place the refused stone.
    road.Post(842, static_cast<DWORD>(-1));
    EXPECT_EQ(dlg.GetMaterialId(), 0u);
    // The pending id is checked along with the slot, because a stone left there would still be
    // waiting after the refusal.
    EXPECT_EQ(dlg.GetPendingMaterial(), 0u);

    Drop(pPearl, dlg, CDlgEquipCraftBase::IDC_MATERIAL);
    EXPECT_EQ(dlg.GetMaterialId(), 8103u);
    EXPECT_EQ(dlg.GetTip(), GameText(240096)) << "the equipment is missing";
    EXPECT_EQ(GetDlgItemBag().GetSelection(1), 8103u);
    Drop(pBoots, dlg, CDlgEquipCraftBase::IDC_ITEM);
    EXPECT_EQ(dlg.GetTip(), GameText(240108));
    // ASSERT stops the test here on a null preview, since the next line dereferences it.
    ASSERT_NE(dlg.GetPreviewItem(), nullptr);
    EXPECT_EQ(dlg.GetPreviewItem()->GetTypeID(), kTop) << "the next quality";

    road.RightClick(dlg, CDlgEquipCraftBase::IDC_MATERIAL);
    EXPECT_EQ(dlg.GetMaterialId(), 0u);
    // The preview needs both slots filled, so taking out the material removes it although the
    // equipment stays.
    EXPECT_EQ(dlg.GetPreviewItem(), nullptr);
    EXPECT_EQ(dlg.GetTip(), GameText(240094)) << "the equipment stays";
}

TEST_F(EquipImproveTest, TheLevelUpWindowTakesItsTwoMaterials) {
    CDlgEquipCraftBase& dlg = Open(1126);
    const CItem* pBoots = Give(8201, kGood);
    Drop(pBoots, dlg, CDlgEquipCraftBase::IDC_ITEM);
    // The equipment is already in place, so the refusal can only concern the stone.
    Drop(Give(8202, kStone), dlg, CDlgEquipCraftBase::IDC_MATERIAL);
    EXPECT_EQ(dlg.GetTip(), GameText(280066));
    EXPECT_EQ(dlg.GetPendingMaterial(), 0u);
    EXPECT_EQ(dlg.GetMaterialId(), 0u);
    for (DWORD idType : {kHeart, kStar}) {
        SCOPED_TRACE(idType);
        // The ids become 8204 for the heart and 8203 for the star, clear of the stone's 8202. The
        // star is dropped while the heart is still in the slot, so the second round also covers
        // replacing a material.
        const CItem* pMaterial = Give(8203 + idType % 10, idType);
        Drop(pMaterial, dlg, CDlgEquipCraftBase::IDC_MATERIAL);
        EXPECT_EQ(dlg.GetMaterialId(), pMaterial->GetID());
        EXPECT_EQ(dlg.GetTip(), GameText(280069));
        ASSERT_NE(dlg.GetPreviewItem(), nullptr);
        EXPECT_EQ(dlg.GetPreviewItem()->GetTypeID(), kGood + 10) << "the next level";
    }
    road.RightClick(dlg, CDlgEquipCraftBase::IDC_MATERIAL);
    // The same tip as with equipment alone, as the first test sees it for this window.
    EXPECT_EQ(dlg.GetTip(), GameText(280064));
}

// Runs the whole cycle for each window and outcome: fill both slots, press the button, read the
// request, post the answer, then let frames pass until the window is empty.
TEST_F(EquipImproveTest, TheAnswerPlaysAndTheWindowEmptiesAfterTheEffect) {
    SmithInScene();
    const struct {
        DWORD dwOpen;
        DWORD idMaterialType;
        uint8_t ucAction;
        DWORD dwAnswer, dwAnswerData;
        DWORD idTip;
        std::string strChat;
    } kCases[] = {
        {1124, kPearl, 2, 3708, 1, 240099, ""},
        {1124, kPearl, 2, 3708, 0, 240100, ""},
        {1126, kStar, 4, 3811, 0, 280073, ""},
        {1126, kHeart, 4, 3810, 1, 280071, GameText(280072)},
    };
    // Ids run from 8301 to 8308 without repeating, because the test does not take the items of
    // earlier cases out of the package.
    DWORD idNext = 8300;
    for (const auto& c : kCases) {
        // Joins answer and data into one number, so the two 3708 cases read 37081 and 37080 in a
        // failure report.
        SCOPED_TRACE(c.dwAnswer * 10 + c.dwAnswerData);
        CDlgEquipCraftBase& dlg = Open(c.dwOpen);
        const CItem* pBoots = Give(++idNext, kGood);
        const CItem* pMaterial = Give(++idNext, c.idMaterialType);
        Drop(pBoots, dlg, CDlgEquipCraftBase::IDC_ITEM);
        Drop(pMaterial, dlg, CDlgEquipCraftBase::IDC_MATERIAL);
        // Discards what opening and dropping may have sent, so the next check sees the result of
        // the click alone.
        road.TakeSent();
        road.Click(dlg, CDlgEquipCraftBase::IDC_ACTION);
        // Comparing the whole list also fails on a second request, and the order matters:
        // equipment first, material second.
        EXPECT_EQ(DataArrays(c.ucAction), (std::vector<std::vector<uint32_t>>{{pBoots->GetID(), pMaterial->GetID()}}));
        EXPECT_TRUE(dlg.IsEffectPending());
        EXPECT_EQ(GetDlgItemBag().GetSelection(0), 0u) << "both bag marks go";
        EXPECT_EQ(GetDlgItemBag().GetSelection(1), 0u);
        EXPECT_EQ(dlg.GetTip(), "");
        EXPECT_EQ(dlg.GetItemId(), pBoots->GetID()) << "the slots keep their items while the effect plays";
        // The answer comes while the effect is still pending. It changes the tip, but the slots
        // are emptied by the frames that follow.
        road.Post(c.dwAnswer, c.dwAnswerData);
        EXPECT_EQ(dlg.GetTip(), GameText(c.idTip));
        // An empty strChat means that the chat is not checked, not that no line may appear.
        if (!c.strChat.empty()) {
            EXPECT_EQ(goodskit::LastLine(), c.strChat);
        }
        // More than zero frames shows that the answer alone did not empty the window; the next
        // check rules out that the loop merely hit its limit.
        EXPECT_GT(FramesUntilEmpty(dlg), 0);
        EXPECT_FALSE(dlg.IsEffectPending());
        EXPECT_EQ(dlg.GetItemId(), 0u);
        EXPECT_EQ(dlg.GetMaterialId(), 0u);
        dlg.Close();
        road.Frames();
    }
}

// A beginner task's action 3016 presses the quality window's action button
// for the player: nothing while the window is hidden, the request once it
// shows with both slots filled.
TEST_F(EquipImproveTest, TheBeginnerActionPressesTheQualityButtonWhileTheWindowShows) {
    // The smith is present from the start, so the hidden window is what keeps the first run from
    // sending anything.
    SmithInScene();
    CBeginnerTaskManager& tasks = GetBeginnerTaskManager();
    // Step 0 is the action and step 1 is where the task comes to rest, which runAction reads as
    // m_nCurStep 1.
    testkit::WriteBeginnerTasks({{{"Task", "9961"}}},
                                {{9961, {{"Type", "13"}, {"Params", "3016"}}}, {9961, {{"Type", "3"}}}});
    // Reset comes first so that the same task can be started a second time. The ASSERTs inside
    // leave the lambda, not the test.
    const auto runAction = [&] {
        tasks.Reset();
        ASSERT_TRUE(tasks.StartTask(9961, TRUE));
        tasks.Process();
        ASSERT_NE(tasks.FindTask(9961), nullptr);
        EXPECT_EQ(tasks.FindTask(9961)->m_nCurStep, 1) << "the action goes on";
    };
    road.TakeSent();
    runAction();
    EXPECT_TRUE(road.TakeSent(goodskit::kMsgDataArray).empty()) << "hidden";
    CDlgEquipCraftBase& dlg = Open(1124);
    const CItem* pBoots = Give(8501, kGood);
    const CItem* pPearl = Give(8502, kPearl);
    Drop(pBoots, dlg, CDlgEquipCraftBase::IDC_ITEM);
    Drop(pPearl, dlg, CDlgEquipCraftBase::IDC_MATERIAL);
    road.TakeSent();
    runAction();
    EXPECT_EQ(DataArrays(2), (std::vector<std::vector<uint32_t>>{{pBoots->GetID(), pPearl->GetID()}}));
    EXPECT_TRUE(dlg.IsEffectPending());
    // The task manager is shared, so the task is not left running for later tests.
    tasks.Reset();
}

TEST_F(EquipImproveTest, WithoutTheSmithNothingIsSent) {
    for (DWORD dwOpen : {1124u, 1126u}) {
        SCOPED_TRACE(dwOpen);
        CDlgEquipCraftBase& dlg = Open(dwOpen);
        Drop(Give(8401 + dwOpen, kGood), dlg, CDlgEquipCraftBase::IDC_ITEM);
        // Adding the command keeps the ids apart: 9525 and 9535 for 1124, 9527 and 9537 for 1126.
        Drop(Give(8411 + dwOpen, dwOpen == 1124 ? kPearl : kStar), dlg, CDlgEquipCraftBase::IDC_MATERIAL);
        road.TakeSent();
        road.Click(dlg, CDlgEquipCraftBase::IDC_ACTION);
        EXPECT_EQ(goodskit::LastLine(), GameText(240102));
        // The window hides itself on this refusal, so the loop needs no Close before the next
        // round.
        EXPECT_FALSE(dlg.IsWindowVisible());
        EXPECT_TRUE(road.TakeSent(goodskit::kMsgDataArray).empty());
    }
}

}  // namespace equipimprovetest
