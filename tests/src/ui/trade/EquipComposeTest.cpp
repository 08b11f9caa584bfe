// The equipment upgrade as the server opens it (window 24, command 1125):
// items dropped from the bag onto its two slots with their refusals, the
// experience line and bars, the precious material's question, the smith it
// needs, the pour of the material's worth a tenth a tick, and the new grade
// shown once both the pour and the server's update are done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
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
#include "ui/trade/CraftHelpers.h"
#include "ui/trade/DlgEquipCompose.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgShopGuide.h"

namespace equipcomposetest {

using testkit::RelationRoad;

// Gradeable equipment of one family (type id / 1000 = 450) up to grade 12,
// one of the same family up to grade 3, a quality-5 one, another family, a
// type that cannot be graded and the universal material.
constexpr DWORD kSword = 450010, kLowSword = 450030, kFineSword = 450025, kAxe = 451010, kCloth = 720010;
constexpr DWORD kUniversal = 2010020;
// The role id used both for the player put into the scene and for the one the hero interacts with;
// the two must match for the upgrade to find its smith.
constexpr OBJID kSmith = 2000001;

// Registers a type with an addition for each grade from 1 to usMax. With usMax 0 the loop adds
// none, which is what makes the cloth ungradeable.
void Type(DWORD idType, const char* pszName, WORD usMax) {
    ItemTypeInfo info;
    info.SetName(pszName);
    info.usMaxAddition = usMax;
    GetItemTypeData()->SetItemType(idType, info);
    for (int i = 1; i <= usMax; ++i) GetItemTypeData()->SetAddition(idType, i);
}

class EquipComposeTest : public ::testing::Test {
protected:
    // The item types have to be known before Give creates items of them.
    EquipComposeTest() {
        Type(kSword, "Sword", 12);
        Type(kLowSword, "Short sword", 3);
        Type(kFineSword, "Fine sword", 12);
        Type(kAxe, "Axe", 12);
        Type(kCloth, "Cloth", 0);
        Type(kUniversal, "Smelt ball", 12);
    }
    // The window, the player set and the packages are global. The window closes first, while the
    // items it refers to still exist; the packages are emptied after it, and the mouse is left
    // holding nothing.
    ~EquipComposeTest() override {
        Dlg().Close();
        testkit::CloseBox();
        GetPlayerSet().DelPlayer(kSmith, TRUE, TRUE);
        g_objHero.SetInteractRoleId(0);
        g_objHero.ClearPackages();
        g_bHoldingIcon = 0;
    }
    static CDlgEquipCompose& Dlg() { return GetDlgEquipCompose(); }
    // The server asks for window 24.
    void Open() {
        // An assertion in a helper ends only the helper, so the test body would go on after a
        // failed opening.
        road.Post(1125);
        ASSERT_TRUE(Dlg().IsWindowVisible());
        road.Take();
    }
    // Creates an item at the given grade and experience and puts it in the bag. The amount of 100
    // matters: an item with amount 0 is refused as worn.
    static CItem* Give(DWORD idItem, DWORD idType, int nGrade, int nExp) {
        CItem* pItem = new CItem(idItem, idType);
        EXPECT_TRUE(pItem->Create(idItem, idType));
        EXPECT_TRUE(pItem->SetSmelt(nGrade, nExp));
        pItem->SetAmount(100);
        return testkit::PutInPackage(pItem);
    }
    // The bag item taken up and put down on a slot of the window.
    void Drop(const CItem* pItem, int nSlot) {
        // Goes through the bag and the mouse like a player, so the refusals and the release of the
        // held icon are exercised too.
        ASSERT_TRUE(goodskit::DropFromBag(road.Kit(), *pItem, Dlg(), nSlot));
    }
    std::string Text(int nCtrl) { return Dlg().GetCtrl(nCtrl)->GetWindowTextString(); }
    static std::string Formatted(DWORD idText, std::initializer_list<GameTextArg> args) {
        char szText[512];
        FormatGameText(szText, sizeof szText, GameText(idText), args);
        return szText;
    }
    // The data-array requests of action 3: (item, material) pairs.
    std::vector<std::vector<uint32_t>> Upgrades() {
        // Taking the packets also empties them, so a second call sees only upgrades sent since the
        // first.
        return goodskit::DataArrays(road.TakeSent(goodskit::kMsgDataArray), 3);
    }
    // Both steps are needed: the smith must stand in the scene and be the role the hero is dealing
    // with.
    void SmithInScene() {
        road.Kit().AddPlayer(kSmith, "Smith");
        g_objHero.SetInteractRoleId(kSmith);
    }
    // 100 ms ticks until the pour ends; how many it took.
    int PourTicks() {
        // The limit of 100 ticks keeps a pour that never ends from hanging the test; the count or
        // the IsPouring check then fails instead.
        int n = 0;
        while (Dlg().IsPouring() && n < 100) {
            road.Kit().Shell().RunFrames(1, 100);
            ++n;
        }
        return n;
    }
    RelationRoad road;
};

TEST_F(EquipComposeTest, OpensBesideTheBagAndTheShopGuide) {
    // Hidden first, so that seeing it afterwards proves the upgrade window brought it up.
    GetDlgItemBag().ShowWindow(SW_HIDE);
    Open();
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 247);
    EXPECT_TRUE(GetDlgItemBag().IsWindowVisible());
    EXPECT_TRUE(GetDlgShopGuide().IsWindowVisible());
    EXPECT_FALSE(Dlg().m_btnAction.IsWindowEnabled());
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_INFO), GameText(260089)) << "the tip without an item";
    road.Click(Dlg(), CDlgEquipCompose::IDC_CANCEL);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_FALSE(GetDlgShopGuide().IsWindowVisible());
    EXPECT_TRUE(road.Kit().GotCommand(40, 0));
}

TEST_F(EquipComposeTest, AMaterialShowsTheExperienceLineAndMarksTheBag) {
    Open();
    // Grade 0 needs 20 experience, so 15 of it is the 75 percent checked below.
    const CItem* pSword = Give(7001, kSword, 0, 15);
    // A grade 1 item with no experience is worth the 20 it took to reach that grade.
    const CItem* pMaterial = Give(7002, kSword, 1, 0);
    Drop(pSword, CDlgEquipCompose::IDC_ITEM);
    EXPECT_EQ(Dlg().GetItemId(), 7001u);
    EXPECT_EQ(GetDlgItemBag().GetSelection(0), 7001u);
    EXPECT_EQ(GetDlgItemBag().GetFilterItem(), 7001u);
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_LEFT_LABEL), "+0");
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_RIGHT_LABEL), "+1");
    EXPECT_EQ(Dlg().GetGainText(), "(+0)");
    EXPECT_EQ(Dlg().GetCurrentPercent(), 75);
    // An item alone is not enough; the button wakes only when the material is in as well.
    EXPECT_FALSE(Dlg().m_btnAction.IsWindowEnabled());

    Drop(pMaterial, CDlgEquipCompose::IDC_MATERIAL);
    EXPECT_EQ(Dlg().GetMaterialId(), 7002u);
    EXPECT_EQ(GetDlgItemBag().GetSelection(1), 7002u);
    // The stored 15 stays as it is and the material's 20 is shown beside it, since nothing has
    // been poured yet.
    EXPECT_EQ(Dlg().GetExpText(), "15");
    EXPECT_EQ(Dlg().GetGainText(), "(+20)");
    EXPECT_EQ(Dlg().GetNeedText(), "/20");
    EXPECT_EQ(Dlg().GetPreviewPercent(), 100) << "min(1, 35 / 20)";
    EXPECT_TRUE(Dlg().m_btnAction.IsWindowEnabled());
    // 35 of grade 0 reaches grade 1 with 15 of 40 (37.5 %); the item stands at 75 %.
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_INFO), Formatted(260095, {20, 0, 75, 0, 1, 37, 5}));

    // A right click takes the material out again, and the bag mark goes.
    road.RightClick(Dlg(), CDlgEquipCompose::IDC_MATERIAL);
    EXPECT_EQ(Dlg().GetMaterialId(), 0u);
    EXPECT_EQ(GetDlgItemBag().GetSelection(1), 0u);
    EXPECT_FALSE(Dlg().m_btnAction.IsWindowEnabled());
    // Closing resets the window, and with it the mark on the bag; the frame afterwards shows that
    // no old experience text is drawn again.
    Dlg().Close();
    road.Frames();
    EXPECT_EQ(GetDlgItemBag().GetSelection(0), 0u);
    EXPECT_EQ(Dlg().GetExpText(), "") << "nothing is drawn after a reset";
}

TEST_F(EquipComposeTest, TheItemSlotRefusesWhatCannotBeUpgraded) {
    Open();
    // Each of the four items breaks exactly one rule: a type without grades, a set property, an
    // amount of 0, and a grade that already equals its type's maximum of 3.
    CItem* pCloth = Give(7101, kCloth, 0, 0);
    CItem* pBound = Give(7102, kSword, 0, 0);
    pBound->SetProperty(1);
    CItem* pWorn = Give(7103, kSword, 0, 0);
    pWorn->SetAmount(0);
    CItem* pTop = Give(7104, kLowSword, 3, 0);
    const struct {
        const CItem* pItem;
        std::string strLine;
    } kCases[] = {
        {pCloth, GameText(260080)},
        {pBound, GameText(260082)},
        {pWorn, GameText(260083)},
        {pTop, Formatted(260084, {3})},
    };
    const CItem* pGood = Give(7105, kSword, 0, 0);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pItem->GetID());
        // The good item goes in again before every refusal. Without it the empty slot checked
        // below could be left over from the case before.
        Drop(pGood, CDlgEquipCompose::IDC_ITEM);
        ASSERT_EQ(Dlg().GetItemId(), 7105u) << goodskit::LastLine() << " held " << g_bHoldingIcon;
        Drop(c.pItem, CDlgEquipCompose::IDC_ITEM);
        // Two things must happen together: the reason appears in the chat and the slot ends up
        // empty, rather than returning to the good item.
        EXPECT_EQ(goodskit::LastLine(), c.strLine);
        EXPECT_EQ(Dlg().GetItemId(), 0u) << "the item that sat there is dropped";
        EXPECT_EQ(GetDlgItemBag().GetSelection(0), 0u);
        EXPECT_EQ(g_bHoldingIcon, 0) << "the mouse lets go";
    }
}

TEST_F(EquipComposeTest, TheMaterialSlotRefusesMaterialsThatDoNotFit) {
    Open();
    // Dropped before any item is set, so even a fitting material is refused.
    const CItem* pMaterial = Give(7201, kSword, 1, 0);
    Drop(pMaterial, CDlgEquipCompose::IDC_MATERIAL);
    EXPECT_EQ(goodskit::LastLine(), GameText(260085)) << "no item yet";

    const CItem* pSword = Give(7202, kSword, 0, 0);
    // Type 451010 belongs to family 451 and the sword to 450. Its grade 3 gives it worth, so only
    // the family can be the reason.
    const CItem* pAxe = Give(7203, kAxe, 3, 0);
    // The right family, but grade 0 without experience has nothing to give.
    const CItem* pFresh = Give(7204, kSword, 0, 0);
    const CItem* pBall = Give(7206, kUniversal, 1, 0);
    CItem* pBound = Give(7207, kSword, 1, 0);
    pBound->SetProperty(1);
    Drop(pSword, CDlgEquipCompose::IDC_ITEM);
    const struct {
        const CItem* pMaterial;
        DWORD idLine;
    } kCases[] = {{pBound, 260082}, {pAxe, 260088}, {pFresh, 260091}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pMaterial->GetID());
        Drop(c.pMaterial, CDlgEquipCompose::IDC_MATERIAL);
        EXPECT_EQ(goodskit::LastLine(), GameText(c.idLine));
        EXPECT_EQ(Dlg().GetMaterialId(), 0u);
        EXPECT_EQ(g_bHoldingIcon, 0) << "the mouse lets go";
    }
    // The universal material fits any item.
    Drop(pBall, CDlgEquipCompose::IDC_MATERIAL);
    // The ball's type lies outside the sword's family, so it is exempt from the family rule that
    // just refused the axe.
    EXPECT_EQ(Dlg().GetMaterialId(), 7206u);
    // A second material gives the first one's mark back; refused, the slot stays empty.
    Drop(pAxe, CDlgEquipCompose::IDC_MATERIAL);
    // The first material leaves the slot before the second is examined, so a refusal does not
    // bring the ball back.
    EXPECT_EQ(Dlg().GetMaterialId(), 0u);
    EXPECT_EQ(GetDlgItemBag().GetSelection(1), 0u);

    // A short sword of grade 2 with 100 experience may reach the value of
    // its maximum grade 3 plus one, 540: 60 + 100 + 180 (grade 3) stays
    // below it, 60 + 100 + 540 (grade 4) does not.
    const CItem* pShort = Give(7208, kLowSword, 2, 100);
    // Type 450010 and the short sword's 450030 share the family 450, so only the limit on worth
    // decides between these two: 700 in all is refused and 340 is taken.
    const CItem* pGrade4 = Give(7209, kSword, 4, 0);
    const CItem* pGrade3 = Give(7211, kSword, 3, 0);
    Drop(pShort, CDlgEquipCompose::IDC_ITEM);
    Drop(pGrade4, CDlgEquipCompose::IDC_MATERIAL);
    EXPECT_EQ(goodskit::LastLine(), GameText(260092));
    EXPECT_EQ(Dlg().GetMaterialId(), 0u);
    Drop(pGrade3, CDlgEquipCompose::IDC_MATERIAL);
    EXPECT_EQ(Dlg().GetMaterialId(), 7211u);

    // The universal material as the item takes only universal material.
    const CItem* pBallItem = Give(7210, kUniversal, 0, 0);
    Drop(pBallItem, CDlgEquipCompose::IDC_ITEM);
    Drop(pMaterial, CDlgEquipCompose::IDC_MATERIAL);
    // The exemption works one way: the ball fits a sword, but a sword does not fit the ball.
    EXPECT_EQ(goodskit::LastLine(), Formatted(260086, {"Smelt ball", "Smelt ball"}));
    EXPECT_EQ(Dlg().GetMaterialId(), 0u);
}

TEST_F(EquipComposeTest, APreciousMaterialWaitsForThePlayersWord) {
    Open();
    const CItem* pSword = Give(7301, kSword, 0, 0);
    const CItem* pFine = Give(7302, kFineSword, 1, 0);
    CItem* pSocketed = Give(7303, kSword, 1, 0);
    // Two filled attributes make the count of 2 in the expected question.
    pSocketed->m_ucAttr[0] = 1;
    pSocketed->m_ucAttr[1] = 2;
    Drop(pSword, CDlgEquipCompose::IDC_ITEM);
    const struct {
        const CItem* pMaterial;
        std::string strQuestion;
    } kCases[] = {
        {pFine, Formatted(230146, {"Fine sword"})},
        {pSocketed, Formatted(230147, {"Sword", 2})},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pMaterial->GetID());
        // Empties the questions left by the case before, so exactly one must be found below.
        road.TakeQuestions();
        Drop(c.pMaterial, CDlgEquipCompose::IDC_MATERIAL);
        EXPECT_EQ(Dlg().GetMaterialId(), 0u) << "the slot stays empty while the question is open";
        // While the question is open the material is only remembered as pending; its bag mark and
        // its place in the slot come with the answer.
        EXPECT_EQ(Dlg().GetPendingMaterial(), c.pMaterial->GetID());
        EXPECT_EQ(g_bHoldingIcon, 0);
        road.Frames();
        const auto questions = road.TakeQuestions();
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].dwKind, 100001u);
        EXPECT_EQ(questions[0].strText, c.strQuestion);
        // The box carries command 844 for its OK, and answering is what moves the pending material
        // into the slot.
        EXPECT_EQ(questions[0].nOkCmd, 844);
        road.AnswerOk();
        road.Frames();
        EXPECT_EQ(Dlg().GetMaterialId(), c.pMaterial->GetID());
        EXPECT_EQ(GetDlgItemBag().GetSelection(1), c.pMaterial->GetID());
        // Empties the slot so that the next case starts without a material.
        road.RightClick(Dlg(), CDlgEquipCompose::IDC_MATERIAL);
    }
}

TEST_F(EquipComposeTest, AMaterialThatIsNoLongerPreciousAsksNothing) {
    Open();
    Drop(Give(7311, kSword, 0, 0), CDlgEquipCompose::IDC_ITEM);
    CItem* pSocketed = Give(7312, kSword, 1, 0);
    // One filled attribute is already enough to raise the question.
    pSocketed->m_ucAttr[0] = 3;
    Drop(pSocketed, CDlgEquipCompose::IDC_MATERIAL);
    road.Frames();
    ASSERT_EQ(road.TakeQuestions().size(), 1u);
    // Closes the box without an answer, so the material is still pending when 843 asks about it
    // again.
    testkit::CloseBox();
    // Its gem went before the question was answered: asked again, nothing shows.
    pSocketed->m_ucAttr[0] = 0;
    // Command 843 looks at the material afresh instead of trusting the first check. With the
    // attribute back at 0 there is nothing to ask, and the slot stays empty.
    road.Post(843);
    road.Frames();
    EXPECT_TRUE(road.TakeQuestions().empty());
    EXPECT_EQ(Dlg().GetMaterialId(), 0u);
}

// No smith is put into the scene here. Item and material are both in place, so the button works,
// but pressing it only writes the line, closes the window and sends no upgrade.
TEST_F(EquipComposeTest, WithoutTheSmithTheWindowCloses) {
    Open();
    Drop(Give(7401, kSword, 0, 0), CDlgEquipCompose::IDC_ITEM);
    Drop(Give(7402, kSword, 1, 0), CDlgEquipCompose::IDC_MATERIAL);
    road.TakeSent();
    road.Click(Dlg(), CDlgEquipCompose::IDC_ACTION);
    EXPECT_EQ(goodskit::LastLine(), GameText(240102));
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_TRUE(Upgrades().empty());
}

TEST_F(EquipComposeTest, AnItemWithoutMaterialGetsABlinkingWarning) {
    Open();
    SmithInScene();
    Drop(Give(7501, kSword, 0, 0), CDlgEquipCompose::IDC_ITEM);
    // Without a material the button is disabled, so it is switched on by hand to reach the check
    // behind it.
    Dlg().m_btnAction.EnableWindow(TRUE);  // as the beginner guidance may press it
    Dlg().SendMessageA(WM_COMMAND, CDlgEquipCompose::IDC_ACTION, 0);
    EXPECT_EQ(goodskit::LastLine(), GameText(160046));
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_TIP), GameText(160046));
    CJxCtrl& line = *Dlg().GetCtrl(CDlgEquipCompose::IDC_TIP);
    // At 150 ms the blink has moved one step on, which is why the colour must match that time and
    // differ from the one at 0.
    road.Kit().Shell().RunFrames(1, 150);
    const DWORD dwBlink = line.GetFontColor();
    EXPECT_EQ(dwBlink, craft::CWarningLine::BlinkColour(150)) << "the colour moves on every 100 ms";
    EXPECT_NE(dwBlink, craft::CWarningLine::BlinkColour(0));
    // The line passes through three states: blinking, then a steady colour by 3150 ms, and empty
    // by 10150 ms.
    road.Kit().Shell().RunFrames(1, 3000);
    EXPECT_EQ(line.GetFontColor(), 0xFFFF00u) << "then the steady colour of text 240092";
    road.Kit().Shell().RunFrames(1, 7000);
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_TIP), "") << "cleared after text 240091's time";
}

// The material is worth 20, so a tick pours 2. Starting from 15, two ticks give 17 and 19. The
// third adds only the 1 missing to 20, leaving 15, which takes seven ticks of 2 and one of 1. That
// makes 3 and 8, eleven in all.
TEST_F(EquipComposeTest, TheUpgradePoursTheMaterialATenthATick) {
    Open();
    SmithInScene();
    CItem* pSword = Give(7601, kSword, 0, 15);
    Drop(pSword, CDlgEquipCompose::IDC_ITEM);
    Drop(Give(7602, kSword, 1, 0), CDlgEquipCompose::IDC_MATERIAL);
    road.TakeSent();
    road.Click(Dlg(), CDlgEquipCompose::IDC_ACTION);
    // The request leaves on the click as an item and material pair; the pour that follows is shown
    // without waiting for the answer.
    EXPECT_EQ(Upgrades(), (std::vector<std::vector<uint32_t>>{{7601, 7602}}));
    ASSERT_TRUE(Dlg().IsPouring());
    EXPECT_FALSE(Dlg().m_btnAction.IsWindowEnabled());
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_INFO), GameText(260096));
    CPlayer* pSmith = GetPlayerSet().GetPlayer(kSmith, FALSE);
    ASSERT_NE(pSmith, nullptr);
    // The smith's action is queued with a delay, so it is still waiting at this point.
    EXPECT_EQ(pSmith->GetQueuedCommandAmount(), 1u) << "action 192 waits two seconds";
    EXPECT_EQ(GetDlgItemBag().GetSelection(1), 0u) << "the material's mark goes at once";

    // Two ticks of 2 (17, 19), the third crosses into grade 1 with 15 left.
    road.Kit().Shell().RunFrames(1, 100);
    road.Kit().Shell().RunFrames(1, 100);
    // 15 plus twice 2 is 19, and the 4 poured leave 16 of the 20 to gain.
    EXPECT_EQ(Dlg().GetExpText(), "19");
    EXPECT_EQ(Dlg().GetGainText(), "(+16)");
    road.Kit().Shell().RunFrames(1, 100);
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_LEFT_LABEL), "+1");
    // Crossing the grade starts the experience again at 0 and changes the need from 20 to 40.
    EXPECT_EQ(Dlg().GetExpText(), "0");
    EXPECT_EQ(Dlg().GetGainText(), "(+15)");
    EXPECT_EQ(Dlg().GetNeedText(), "/40");
    EXPECT_EQ(Dlg().GetCurrentPercent(), 0);
    EXPECT_EQ(PourTicks(), 8) << "eleven ticks in all, the last one adds 1";
    EXPECT_EQ(Dlg().GetExpText(), "15");
    EXPECT_EQ(Dlg().GetGainText(), "(+0)");
    EXPECT_EQ(Dlg().GetMaterialId(), 0u);
    // The preview still tells the whole step as planned before the pour: 20 gained, from grade 0
    // at 75.0 percent to grade 1 at 37.5.
    EXPECT_EQ(Dlg().GetPreviewLine(), Formatted(230148, {20, 0, 75, 0, 1, 37, 5}));
    EXPECT_EQ(goodskit::LastLine(), Dlg().GetPreviewLine()) << "the preview goes to the chat";
    // The item is not updated yet: the finish tip reads the grade it has.
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_INFO), Formatted(260097, {20, 0, 75, 0}));

    // The server's update comes after the pour: the window shows the new grade.
    pSword->SetSmelt(1, 15);
    road.Post(3622);
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_LEFT_LABEL), "+1");
    EXPECT_EQ(Dlg().GetExpText(), "15");
    EXPECT_EQ(Dlg().GetNeedText(), "/40");
    // 15 of 40 is 37.5 percent, and the whole number drops the half; the info text gives it as a
    // separate 5.
    EXPECT_EQ(Dlg().GetCurrentPercent(), 37);
    // Text 280215's time later the tip tells the item's state again.
    road.Kit().Shell().RunFrames(1, 3000);
    road.Frames();
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_INFO), Formatted(260094, {"Sword", "", 1, 37, 5}));
}

TEST_F(EquipComposeTest, AnUpdateDuringThePourShowsOnceThePourEnds) {
    Open();
    SmithInScene();
    // Grade 11 is one below the sword's maximum of 12, so this pour ends at the top.
    CItem* pSword = Give(7701, kSword, 11, 0);
    Drop(pSword, CDlgEquipCompose::IDC_ITEM);
    Drop(Give(7702, kSword, 11, 0), CDlgEquipCompose::IDC_MATERIAL);
    road.Click(Dlg(), CDlgEquipCompose::IDC_ACTION);
    ASSERT_TRUE(Dlg().IsPouring());
    // 72000 of grade 11 fills it (twelve ticks of 7200 crossing the grade).
    pSword->SetSmelt(12, 0);
    // The update arrives while the pour runs, the reverse of the test above. It has to be held
    // back until the pour ends, or the label would jump ahead of the bar.
    road.Post(3622);
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_LEFT_LABEL), "+11") << "the pour still shows its own grade";
    // Slots ignore clicks while the material pours.
    road.RightClick(Dlg(), CDlgEquipCompose::IDC_ITEM);
    // Outside a pour a right click takes the content of a slot out; here the item must stay, since
    // the pour is still showing it.
    EXPECT_EQ(Dlg().GetItemId(), 7701u);
    PourTicks();
    EXPECT_FALSE(Dlg().IsPouring());
    // The held update is shown as soon as the last tick is done, with no second command needed.
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_LEFT_LABEL), "+12");
    EXPECT_EQ(Text(CDlgEquipCompose::IDC_INFO), Formatted(260099, {72000, 12})) << "the top grade's text wins";
}

}  // namespace equipcomposetest
