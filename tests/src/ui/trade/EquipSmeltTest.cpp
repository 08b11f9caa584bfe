// The smelting window in gem mode (window 26, command 1127) and soul mode
// (window 49, command 1223): what each slot takes and refuses, the request
// and the smith's work, and the soul mode's emptying after its effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RelationKit.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgEquipSmelt.h"
#include "ui/trade/DlgItemBag.h"

namespace equipsmelttest {

using testkit::RelationRoad;

// Equipment of sort 107 at required levels 84 and 85, a coat, two gems (smelt
// levels 38001 and 38999), a stone just outside (39000), and the sample's
// soul stone (client-data kind SoulStone).
constexpr DWORD kBoots = 150004, kHighBoots = 150014, kCoat = 190004;
// kTopGem and kNotGem are neighbouring ids, 738999 and 739000, and pin the upper edge of the gem
// range.
constexpr DWORD kGem = 738001, kTopGem = 738999, kNotGem = 739000, kSoulStone = 2010030;
constexpr OBJID kSmith = 2000001;

// Types that leave ucReqLevel out get level 0, which is enough for the gems and the soul stone.
void Type(DWORD idType, const char* pszName, BYTE ucReqLevel = 0) {
    ItemTypeInfo info;
    info.SetName(pszName);
    info.ucReqLevel = ucReqLevel;
    GetItemTypeData()->SetItemType(idType, info);
}

// Both modes share a single window object, so tests that use both close it before opening it in
// the other mode.
class EquipSmeltTest : public ::testing::Test {
protected:
    EquipSmeltTest() {
        Type(kBoots, "Boots", 84);
        Type(kHighBoots, "High boots", 85);
        // Level 90 is above the 85 that soul mode accepts, so the coat cannot be refused for its
        // level.
        Type(kCoat, "Coat", 90);
        for (DWORD idType : {kGem, kTopGem, kNotGem}) Type(idType, "Gem");
        Type(kSoulStone, "Soul stone");
    }
    ~EquipSmeltTest() override {
        Dlg().Close();
        GetPlayerSet().DelPlayer(kSmith, TRUE, TRUE);
        g_objHero.SetInteractRoleId(0);
        g_objHero.ClearPackages();
        g_bHoldingIcon = 0;
    }
    static CDlgEquipSmelt& Dlg() { return GetDlgEquipSmelt(); }
    // The mode number tells the two commands apart, 3 for 1127 and 4 for 1223, while the panel
    // kind is 30 for both. A failed ASSERT ends this helper, not the test.
    void Open(DWORD dwCmd) {
        road.Post(dwCmd);
        ASSERT_TRUE(Dlg().IsWindowVisible());
        EXPECT_EQ(Dlg().m_nMode, dwCmd == 1127 ? 3 : 4);
        EXPECT_EQ(GetDlgMain().GetPanelKind(2), 30);
        road.Take();
    }
    static CItem* Give(DWORD idItem, DWORD idType, BYTE ucGrade = 0, int nAmount = 100) {
        CItem* pItem = new CItem(idItem, idType);
        EXPECT_TRUE(pItem->Create(idItem, idType));
        pItem->m_dwAmountLimit = 100;
        pItem->SetAmount(nAmount);
        // Soul mode judges equipment by this byte: the tests see 9, 10 and 11 accepted, 8 and 12
        // refused.
        pItem->m_ucAttr[4] = ucGrade;
        return testkit::PutInPackage(pItem);
    }
    // Letting go after every drop matters to later presses as well: a click on a slot takes its
    // content out only when the mouse holds nothing.
    void Drop(const CItem* pItem, int nSlot) {
        ASSERT_TRUE(goodskit::DropFromBag(road.Kit(), *pItem, Dlg(), nSlot));
        road.Post(19, 60);  // a refused item stays on the mouse: let it go
    }
    std::vector<std::vector<uint32_t>> DataArrays(uint8_t ucAction) {
        return goodskit::DataArrays(road.TakeSent(goodskit::kMsgDataArray), ucAction);
    }
    // The pointer is good until DelPlayer removes the smith, so a test that deletes him must fetch
    // a new one.
    CPlayer* SmithInScene() {
        CPlayer* pSmith = road.Kit().AddPlayer(kSmith, "Smith");
        g_objHero.SetInteractRoleId(kSmith);
        return pSmith;
    }
    RelationRoad road;
};

TEST_F(EquipSmeltTest, GemModeTakesGemsOnlyAndSilentlyIgnoresTheRest) {
    Open(1127);
    Drop(Give(9001, kGem), CDlgEquipSmelt::IDC_GEM);
    EXPECT_EQ(Dlg().GetGemId(), 9001u);
    EXPECT_EQ(GetDlgItemBag().GetSelection(1), 9001u);
    // Both refusals that follow are measured against this line, since gem mode is expected to add
    // nothing to the chat.
    const std::string strLine = goodskit::LastLine();
    Drop(Give(9002, kNotGem), CDlgEquipSmelt::IDC_GEM);
    EXPECT_EQ(Dlg().GetGemId(), 9001u) << "a smelt level of 39000 is no gem";
    Drop(Give(9003, kSoulStone), CDlgEquipSmelt::IDC_GEM);
    EXPECT_EQ(Dlg().GetGemId(), 9001u);
    EXPECT_EQ(goodskit::LastLine(), strLine) << "without a word";
    // A second gem replaces the first, whose mark goes.
    Drop(Give(9004, kTopGem), CDlgEquipSmelt::IDC_GEM);
    EXPECT_EQ(Dlg().GetGemId(), 9004u);
    EXPECT_EQ(GetDlgItemBag().GetSelection(1), 9004u);
    // A press with nothing held takes it out.
    road.Click(Dlg(), CDlgEquipSmelt::IDC_GEM);
    EXPECT_EQ(Dlg().GetGemId(), 0u);
    EXPECT_EQ(GetDlgItemBag().GetSelection(1), 0u);
}

TEST_F(EquipSmeltTest, SoulModeNamesEveryRefusalAndKeepsTheSlotAsItWas) {
    Open(1223);
    // Has the lowest accepted byte, 9, and is dropped only after the refusals, when the slot is
    // still empty.
    const CItem* pTaken = Give(9101, kHighBoots, 9);
    const struct {
        const CItem* pItem;
        DWORD idLine;
    } kCases[] = {
        {Give(9102, kBoots, 10), 141422},         // required level 84
        {Give(9103, kHighBoots, 8), 141417},      // third extra byte 8
        {Give(9104, kHighBoots, 12), 141418},     // and 12
        {Give(9105, kHighBoots, 10, 60), 10373},  // damaged
        {Give(9106, kCoat, 10), 141400},
        {Give(9107, kGem), 141416},
    };
    // Each item breaks one rule and otherwise fits, so the line names that rule. The damaged
    // boots, for example, have level 85 and byte 10 but an amount of 60 out of 100.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pItem->GetID());
        Drop(c.pItem, CDlgEquipSmelt::IDC_ITEM);
        EXPECT_EQ(goodskit::LastLine(), GameText(c.idLine));
        EXPECT_EQ(Dlg().GetItemId(), 0u);
    }
    Drop(pTaken, CDlgEquipSmelt::IDC_ITEM);
    EXPECT_EQ(Dlg().GetItemId(), 9101u) << "byte 9 is taken";
    EXPECT_EQ(GetDlgItemBag().GetSelection(0), 9101u);
    // A full slot refuses; the item it holds keeps its id, picture and mark.
    Drop(Give(9108, kHighBoots, 11), CDlgEquipSmelt::IDC_ITEM);
    EXPECT_EQ(goodskit::LastLine(), GameText(141423));
    EXPECT_EQ(Dlg().GetItemId(), 9101u);
    EXPECT_TRUE(Dlg().m_imgItem.HasIcon());
    EXPECT_EQ(GetDlgItemBag().GetSelection(0), 9101u);
    // The slot has to be emptied by hand first, because this mode does not replace equipment.
    road.RightClick(Dlg(), CDlgEquipSmelt::IDC_ITEM);
    EXPECT_EQ(Dlg().GetItemId(), 0u);
    Drop(Give(9109, kHighBoots, 11), CDlgEquipSmelt::IDC_ITEM);
    EXPECT_EQ(Dlg().GetItemId(), 9109u) << "byte 11 is taken";

    Drop(Give(9110, kGem), CDlgEquipSmelt::IDC_GEM);
    EXPECT_EQ(goodskit::LastLine(), GameText(120101)) << "no soul stone";
    Drop(Give(9111, kSoulStone), CDlgEquipSmelt::IDC_GEM);
    EXPECT_EQ(Dlg().GetGemId(), 9111u);
    // Unlike gem mode, where a second gem replaces the first, a second soul stone is refused and
    // the first stays.
    Drop(Give(9112, kSoulStone), CDlgEquipSmelt::IDC_GEM);
    EXPECT_EQ(goodskit::LastLine(), GameText(141425));
    EXPECT_EQ(Dlg().GetGemId(), 9111u);
}

// Follows one request in each mode from the click to the end of the smith's delay. Gem mode gives
// the hero the HeroGem effect and keeps the slots; soul mode shows no such effect and empties
// itself.
TEST_F(EquipSmeltTest, TheRequestSetsTheSmithToWork) {
    const struct {
        DWORD dwOpen;
        DWORD idGemType;
        uint8_t ucAction;
        DWORD dwDelay;
        bool bEmpties;
    } kCases[] = {{1127, kGem, 5, 4000, false}, {1223, kSoulStone, 6, 2000, true}};
    DWORD idNext = 9200;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwOpen);
        CPlayer* pSmith = SmithInScene();
        Open(c.dwOpen);
        // Level 85, byte 10 and a full amount meet the rules of soul mode, so the same equipment
        // serves both rounds.
        const CItem* pItem = Give(++idNext, kHighBoots, 10);
        const CItem* pGem = Give(++idNext, c.idGemType);
        Drop(pItem, CDlgEquipSmelt::IDC_ITEM);
        Drop(pGem, CDlgEquipSmelt::IDC_GEM);
        // Clears earlier messages, so that the list below holds just what the button sent.
        road.TakeSent();
        road.Click(Dlg(), CDlgEquipSmelt::IDC_ACTION);
        EXPECT_EQ(DataArrays(c.ucAction), (std::vector<std::vector<uint32_t>>{{pItem->GetID(), pGem->GetID()}}));
        EXPECT_EQ(GetDlgItemBag().GetSelection(0), 0u) << "the bag marks go";
        EXPECT_EQ(GetDlgItemBag().GetSelection(1), 0u);
        EXPECT_EQ(pSmith->GetQueuedCommandAmount(), 1u) << "action 192 waits";
        EXPECT_EQ(g_objHero.GetBodyEffect().Test("HeroGem") != 0, c.ucAction == 5);
        // (A role of the test scene has no body, so its own frame step stops
        // early: its timers' step is run here.)
        road.Kit().Shell().RunFrames(1, c.dwDelay - 300);
        // The clock stands 300 ms short of the delay, at 3700 of 4000 ms or 1700 of 2000 ms, so
        // the command must still be queued.
        pSmith->ProcessTimers();
        EXPECT_EQ(pSmith->GetQueuedCommandAmount(), 1u);
        // Two frames of 200 ms bring the total to 4100 or 2100 ms, just past the delay, and the
        // queue must now be empty.
        road.Kit().Shell().RunFrames(2, 200);
        pSmith->ProcessTimers();
        EXPECT_EQ(pSmith->GetQueuedCommandAmount(), 0u) << "action 192 runs after its delay";
        EXPECT_EQ(Dlg().GetItemId() == 0, c.bEmpties) << "soul mode empties itself after its effect";
        // The effect of the gem round would otherwise still be on the hero and fail the soul
        // round, which expects none.
        if (g_objHero.GetBodyEffect().Test("HeroGem")) g_objHero.GetBodyEffect().Del("HeroGem");
        Dlg().Close();
        // pSmith dangles from here on; the next round adds a new smith with an empty queue.
        GetPlayerSet().DelPlayer(kSmith, TRUE, TRUE);
        road.Frames();
    }
}

// Leaves one slot empty at a time and checks which line the button gives. The missing soul stone
// uses text 120101, the same line as a wrong material in that slot.
TEST_F(EquipSmeltTest, TheActionNamesTheMissingSlot) {
    Open(1223);
    Drop(Give(9301, kSoulStone), CDlgEquipSmelt::IDC_GEM);
    road.Click(Dlg(), CDlgEquipSmelt::IDC_ACTION);
    EXPECT_EQ(goodskit::LastLine(), GameText(141404));
    // The mouse is empty after Drop, so this press takes the stone out and leaves the opposite
    // slot to be filled.
    road.Click(Dlg(), CDlgEquipSmelt::IDC_GEM);
    Drop(Give(9302, kHighBoots, 10), CDlgEquipSmelt::IDC_ITEM);
    road.Click(Dlg(), CDlgEquipSmelt::IDC_ACTION);
    EXPECT_EQ(goodskit::LastLine(), GameText(120101));
    // Closing comes before the change of mode, so the gem mode check starts from a newly opened
    // window.
    Dlg().Close();
    Open(1127);
    Drop(Give(9303, kHighBoots, 10), CDlgEquipSmelt::IDC_ITEM);
    road.Click(Dlg(), CDlgEquipSmelt::IDC_ACTION);
    EXPECT_EQ(goodskit::LastLine(), GameText(120104));
}

}  // namespace equipsmelttest
