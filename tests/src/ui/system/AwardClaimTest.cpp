// The award claim as the player uses it: opened by its command beside the
// creature panel, a held item dropped on the model area and checked against
// the creature class, the hero's creatures out and the masked types of
// "ini/AwardMask.ini", the model turned while a button is held, and the claim.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/GameTextFormat.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/SystemDialogs.h"

namespace {

using testkit::PacketReader;

constexpr DWORD kMaskedType = 10700099;

testkit::GalleryKitSetup AwardSetup(const char* pszMask) {
    testkit::GalleryKitSetup setup;
    setup.prepare = [pszMask](testkit::ClientFolder& folder) {
        if (pszMask)
            folder.Write("ini/AwardMask.ini", pszMask);
        else
            folder.Remove("ini/AwardMask.ini");
    };
    return setup;
}

class AwardClaimTest : public ::testing::Test {
protected:
    explicit AwardClaimTest(const char* pszMask = "10700088 the first\nnot a number\n10700099\n") : kit(AwardSetup(pszMask)) {}
    void SetUp() override {
        kit.Sent();
        kit.ClearCommands();
    }
    void TearDown() override {
        Claim().ShowWindow(SW_HIDE);
        g_objHero.ClearPets(0);
        g_bHoldingIcon = 0;
    }
    static CDlgAwardClaim& Claim() { return GetDlgAwardClaim(); }
    // A creature item in the bag, and its creature out in the world when asked.
    static void Creature(DWORD idItem, DWORD idType, const char* pszName, bool bOut = true) {
        testkit::PutBestion(idItem, idType, pszName)->SetName(pszName);
        if (!bOut) return;
        CPet* pPet = new CPet;
        pPet->SetID(2000000000u + idItem);
        pPet->SetItemId(idItem);
        pPet->SetName(pszName);
        g_objHero.AddPetRole(pPet, 0);
    }
    void Open() {
        kit.Command(1235);
        kit.RunFrames(1);
    }
    // The item held on the mouse let go over the model area.
    void Drop(DWORD idItem) {
        g_bHoldingIcon = 1;
        kit.Shell().Dlg().m_objHeld.dwKey = idItem;
        kit.ClickCtrl(Claim(), CDlgAwardClaim::IDC_MODEL);
        kit.RunFrames(1);
    }
    std::string LastLine() {
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        return lines.empty() ? "" : lines.back();
    }

    testkit::GalleryKit kit;
};

class AwardClaimWithoutMaskTest : public AwardClaimTest {
protected:
    AwardClaimWithoutMaskTest() : AwardClaimTest(nullptr) {}
};

TEST_F(AwardClaimTest, TheMaskFileGivesOneTypeALineAndSkipsLinesThatAreNoNumber) {
    EXPECT_EQ(Claim().GetMaskedTypes(), (std::set<DWORD>{10700088, kMaskedType}));
}

TEST_F(AwardClaimWithoutMaskTest, AMissingMaskFileMasksNothingAndSaysSo) {
    EXPECT_TRUE(Claim().GetMaskedTypes().empty());
    EXPECT_NE(kit.Shell().Log().find("Can't Open ini/AwardMask.ini"), std::string::npos);
}

TEST_F(AwardClaimTest, ItOpensBesideTheCreaturePanelAndTakesOnlyAnUnmaskedCreatureItemOut) {
    Open();
    ASSERT_TRUE(Claim().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 118);
    EXPECT_EQ(Claim().m_staTitle.GetWindowTextString(), GameText(110047));
    Creature(501, 10812345, "Iron Crab");             // not of the creature class
    Creature(502, 10700020, "Ash Owl", false);        // not out in the world
    Creature(503, kMaskedType, "Moon Hare");          // masked
    Creature(504, 10712345, "Reed Heron");
    char szMasked[512] = "";
    FormatGameText(szMasked, sizeof szMasked, GameText(110046), {"Moon Hare"});
    const struct {
        DWORD idItem;
        std::string strLine;
    } kRefused[] = {{501, GameText(110045)}, {502, GameText(110045)}, {999, GameText(110045)}, {503, szMasked}};
    for (const auto& r : kRefused) {
        SCOPED_TRACE(r.idItem);
        kit.RunFrames(1);  // each refusal a line of its own
        Drop(r.idItem);
        EXPECT_EQ(LastLine(), r.strLine);
        EXPECT_FALSE(Claim().IsChosen());
    }
    Drop(504);
    ASSERT_TRUE(Claim().IsChosen());
    EXPECT_EQ(g_bHoldingIcon, 0) << "the drop ends the hold";
    EXPECT_EQ(Claim().m_staName.GetWindowTextString(), "Reed Heron");
    char szLine[256] = "";
    FormatGameText(szLine, sizeof szLine, GameText(110051), {"Reed Heron"});
    EXPECT_EQ(Claim().m_staNameLine.GetWindowTextString(), szLine);
    FormatGameText(szLine, sizeof szLine, GameText(110052), {"Reed Heron"});
    EXPECT_EQ(Claim().m_staTypeLine.GetWindowTextString(), szLine);
    kit.RunFrames(1);
    EXPECT_EQ(Claim().GetPreview().GetNumber(), 12345);
    // A second item changes nothing while one is chosen.
    Creature(505, 10700030, "Sand Fox");
    Drop(505);
    EXPECT_EQ(Claim().GetChosenItem(), 504u);
    EXPECT_EQ(Claim().m_staName.GetWindowTextString(), "Reed Heron");
}

TEST_F(AwardClaimTest, HoldingATurnButtonTurnsTheModelTenDegreesAFrame) {
    Creature(601, 10700010, "Tide Crab");
    Open();
    Drop(601);
    ASSERT_TRUE(Claim().IsChosen());
    kit.PressCtrl(Claim(), CDlgAwardClaim::IDC_TURN_DOWN);
    ASSERT_EQ(Claim().GetAngle(), 0);
    kit.RunFrames(37);
    EXPECT_EQ(Claim().GetAngle(), -10) << "37 x -10 = -370, remainder -10";
    kit.ReleaseCtrl(Claim(), CDlgAwardClaim::IDC_TURN_DOWN);
    kit.RunFrames(5);
    EXPECT_EQ(Claim().GetAngle(), -10) << "let go, it stops";
    kit.PressCtrl(Claim(), CDlgAwardClaim::IDC_TURN_UP);
    kit.RunFrames(3);
    kit.ReleaseCtrl(Claim(), CDlgAwardClaim::IDC_TURN_UP);
    EXPECT_EQ(Claim().GetAngle(), 20);
    // Shown again, the choice and the angle start over.
    Claim().ShowWindow(SW_HIDE);
    Open();
    EXPECT_FALSE(Claim().IsChosen());
    EXPECT_EQ(Claim().GetAngle(), 0);
    EXPECT_EQ(Claim().m_staName.GetWindowTextString(), "");
}

TEST_F(AwardClaimTest, OkWithNothingChosenSaysSoAndOkWithAnItemClaimsIt) {
    Creature(701, 10700010, "Tide Crab");
    Open();
    kit.ClearCommands();
    kit.ClickCtrl(Claim(), CDlgAwardClaim::IDC_OK);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1197, 110053));
    EXPECT_TRUE(Claim().IsWindowVisible());
    EXPECT_TRUE(kit.Sent(1010).empty());
    GetDlgConfirm().ShowWindow(SW_HIDE);
    Drop(701);
    ASSERT_TRUE(Claim().IsChosen());
    // The item gone after it was chosen: nothing drawn, the claim still names it.
    g_objHero.ClearPets(0);
    kit.RunFrames(1);
    kit.Sent();
    kit.ClickCtrl(Claim(), CDlgAwardClaim::IDC_OK);
    kit.RunFrames(1);
    EXPECT_FALSE(Claim().IsWindowVisible());
    const std::vector<std::string> sent = kit.Sent(1010);
    ASSERT_EQ(sent.size(), 1u);
    PacketReader r(sent[0]);
    r.Seek(8);
    EXPECT_EQ(r.U32(), 701u);
    r.Seek(24);
    EXPECT_EQ(r.U16(), 9827u);
}

}  // namespace
