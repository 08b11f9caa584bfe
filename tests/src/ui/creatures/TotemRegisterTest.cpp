// The totem registration window opened by command 1421: it checks the hero's
// level and the creature, waits for it to be called out, registers it or
// offers its withdrawal; the secret book's pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "social/SyndicateManager.h"
#include "tests/support/DialogControls.h"
#include "tests/support/BestionRoles.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/DlgTotemRegister.h"

namespace totem_register_test {

using Reg = CDlgTotemRegister;
// One id serves all tests: Creature puts the item into the bag under it, and CallOut ties a
// called-out role to the same id.
constexpr DWORD kItem = 8301;

// Tests put a creature into package 1, open the window through command 1421 and read the result
// from the window's state, the posted commands or the sent packets. The dialogs and the hero are
// shared globals, so the destructor hides the windows, releases the roles and empties the package.
class TotemRegisterTest : public ::testing::Test {
protected:
    TotemRegisterTest() : commands(kit) {
        kit.DeclineStartOffer();
        // Above the required level 70, so the level check passes unless a test lowers it.
        g_objHero.SetLevel(75);
    }
    ~TotemRegisterTest() override {
        Dlg().ShowWindow(SW_HIDE);
        GetDlgTotemSecretBook().ShowWindow(SW_HIDE);
        GetDlgTotemAutoRegister().ShowWindow(SW_HIDE);
        roles.Release();
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static Reg& Dlg() { return GetDlgTotemRegister(); }
    static bool Shown(CJxDialog& dlg, int nId) { return testkit::CtrlShown(dlg, nId); }
    static std::string Text(CJxDialog& dlg, int nId) { return dlg.GetCtrl(nId)->GetWindowTextString(); }
    // Empties the package first, so kItem exists once however often a test calls this. A pointer
    // from an earlier call must not be used after the next one.
    CItem* Creature(int nGrade, DWORD dwTotem = 0) {
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
        CItem* pItem = testkit::PutBestion(kItem, 10700013, "Ember Fox");
        pItem->SetGrade(nGrade);
        if (pItem->GetPetInfo()) pItem->GetPetInfo()->dwTotem = dwTotem;
        return pItem;
    }
    // Takes all commands gathered since the last read, so a second call does not see the same
    // batch again. A bare commands() before a click discards older ones for the same reason.
    bool Posted(DWORD dwCmd, DWORD dwData) {
        const auto got = commands();
        return std::find(got.begin(), got.end(), std::make_pair(dwCmd, dwData)) != got.end();
    }
    // The data-array actions sent since the last call (action, first value).
    std::vector<std::pair<uint32_t, uint32_t>> DataArrays() {
        // The action is the byte at offset 4 and the first value the 32-bit word at offset 8.
        // Reading drains the packets, so an empty result means none were sent since the last read.
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const std::string& p : kit.Sent(2036)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            const uint32_t uAction = r.U8();
            r.Seek(8);
            out.emplace_back(uAction, r.U32());
        }
        return out;
    }
    // The kit must stay declared before commands, which is constructed from it; members are built
    // in order of declaration.
    testkit::GalleryKit kit;
    testkit::NewCommands commands;
    testkit::BestionRoles roles;
};

TEST_F(TotemRegisterTest, OnlyAFiveStarCreatureOfALevel70HeroIsTaken) {
    kit.Command(1421, 0);
    ASSERT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(Dlg().GetState(), 1);
    kit.RunFrames(1);
    EXPECT_TRUE(Shown(Dlg(), Reg::IDC_INSTRUCTION));
    EXPECT_TRUE(Shown(Dlg(), Reg::IDC_REFUSE_EMPTY));

    // The accepted case has to stay last: it moves the window to state 2, while the refusals
    // expect it still in state 1. The limit is inclusive, as 4999 is refused and 5000 taken.
    const struct {
        const char* pszCase;
        int nHeroLevel;
        int nGrade;
        DWORD dwTotem;
        DWORD idRefusal;  // chat text; 0 taken
    } kCases[] = {{"a low star value", 75, 4999, 0, 129312},
                  {"a registered creature", 75, 6000, 7, 129311},
                  {"exactly 5000", 75, 5000, 0, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        g_objHero.SetLevel(c.nHeroLevel);
        Creature(c.nGrade, c.dwTotem);
        // The creature is called out again for each case, so it can be taken at once and the state
        // can be checked without running frames.
        roles.Release();
        roles.CallOut(9301, kItem);
        const size_t nLines = testkit::ChatLineTexts().size();
        kit.Command(1421, kItem);
        if (c.idRefusal) {
            ASSERT_EQ(testkit::ChatLineTexts().size(), nLines + 1);
            EXPECT_EQ(testkit::ChatLineTexts().back(), GameText(c.idRefusal));
            EXPECT_EQ(Dlg().GetState(), 1) << "the window keeps its content";
        } else {
            EXPECT_EQ(Dlg().GetState(), 2);
            EXPECT_EQ(Text(Dlg(), Reg::IDC_STARS), "Star value 5000");
            EXPECT_EQ(Text(Dlg(), Reg::IDC_NAME), "Ember Fox");
        }
    }
    // Below level 70 the hero is told and nothing is taken.
    Dlg().Reset();
    g_objHero.SetLevel(69);
    commands();
    kit.Command(1421, kItem);
    EXPECT_TRUE(Posted(1086, 0));
    // The creature taken in the last case was dropped by the Reset above, so zero here shows that
    // the command took none.
    EXPECT_EQ(Dlg().GetCreature(), 0u);
}

TEST_F(TotemRegisterTest, ACreatureNotOutIsTakenOnceItIsOutAndConfirmedIsRegistered) {
    Creature(5200);
    kit.Command(1421, 0);
    kit.Command(1421, kItem);
    EXPECT_EQ(Dlg().GetState(), 1) << "waiting for the creature to come out";
    // Frames alone must not take the creature while it is not out.
    kit.RunFrames(12);
    EXPECT_EQ(Dlg().GetState(), 1);
    roles.CallOut(9302, kItem);
    // The command is not repeated: the window remembers the requested creature and finds it called
    // out while frames run.
    kit.RunFrames(12);
    ASSERT_EQ(Dlg().GetState(), 2);
    kit.Sent();
    kit.ClickCtrl(Dlg(), Reg::IDC_CONFIRM);
    EXPECT_EQ(DataArrays(), (std::vector<std::pair<uint32_t, uint32_t>>{{203, kItem}}));
    EXPECT_FALSE(Shown(Dlg(), Reg::IDC_CONFIRM));

    // The server's answer (1422) shows it.
    const DWORD adwAnswer[3] = {3, 12, 4500};
    // Hands the answer straight to the manager instead of through a packet. The second and third
    // values return in the text as place 12 and battle power 4500.
    GetPetTotemManager()->SetTotemInfo(adwAnswer);
    kit.RunFrames(2);
    EXPECT_EQ(Dlg().GetState(), 3);
    EXPECT_EQ(Text(Dlg(), Reg::IDC_ANSWER), "Ember Fox is registered.\nPlace 12, battle power 4500.");
}

TEST_F(TotemRegisterTest, ARegisteredCreatureOffersItsWithdrawalAndACarriedCreatureIsDroppedOutside) {
    Creature(6000);
    roles.CallOut(9303, kItem);
    kit.Command(1421, 0);
    kit.Command(1421, kItem);
    ASSERT_EQ(Dlg().GetState(), 2);
    // The totem value is set only after the creature was taken, because a creature that already
    // has one is refused by command 1421.
    g_objHero.FindItem(kItem, true)->GetPetInfo()->dwTotem = 9;
    Dlg().SetState(5);
    kit.RunFrames(1);
    EXPECT_EQ(Text(Dlg(), Reg::IDC_REGISTERED), GameText(129321));
    kit.Sent();
    commands();
    kit.ClickCtrl(Dlg(), Reg::IDC_CONFIRM);
    EXPECT_TRUE(Posted(1423, kItem)) << "confirming state 5 asks first";
    EXPECT_TRUE(DataArrays().empty()) << "and registers nothing";

    // A click outside the controls while carrying a creature drops it.
    Dlg().SetDragFlag(TRUE);
    RECT rc{};
    Dlg().GetWindowRect(&rc);
    // The point lies inside the window but on none of its controls; a press on a control would not
    // test the drop.
    kit.Shell().PressScreen(rc.left + 120, rc.top + 150);
    kit.Shell().ReleaseScreen(rc.left + 120, rc.top + 150);
    EXPECT_TRUE(Posted(19, 149));
}

TEST_F(TotemRegisterTest, TheSecretBookShowsItsThreePagesAndTogglesOnCommand540) {
    CDlgTotemSecretBook& book = GetDlgTotemSecretBook();
    const struct {
        DWORD dwKind;
        const char* pszTitle;
        bool bSecond, bHelp;
    } kPages[] = {{0, "The totem hall", true, true}, {1, "Syndicate city", false, false}, {2, "Totem battles", false, false}};
    // The second command of each round leaves the book hidden, which the next round needs: on a
    // visible book its first command would hide it instead of showing the page.
    for (const auto& p : kPages) {
        SCOPED_TRACE(p.dwKind);
        kit.Command(540, p.dwKind);
        ASSERT_TRUE(book.IsWindowVisible());
        EXPECT_EQ(Text(book, CDlgTotemSecretBook::IDC_TITLE), p.pszTitle);
        EXPECT_EQ(!Text(book, CDlgTotemSecretBook::IDC_SECOND).empty(), p.bSecond);
        EXPECT_EQ(Shown(book, CDlgTotemSecretBook::IDC_HELP), p.bHelp);
        kit.Command(540, p.dwKind);
        EXPECT_FALSE(book.IsWindowVisible()) << "shown: the command hides it";
    }
}

TEST_F(TotemRegisterTest, ThePromptNamesTheCreatureAndTheRequesterUnlessTheHeroLeadsOrSharesItsRank) {
    Creature(6200);
    CDlgTotemAutoRegister& prompt = GetDlgTotemAutoRegister();
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    // The hero's rank decides the wording. Ranks 1000 and 990 get the short question though 890
    // asked, and 610 gets it when the requester is 610 too. Only 610 asked by 890 sees the
    // requester's rank name.
    const struct {
        int nHeroRank, nRequester;
        std::string strText;
    } kCases[] = {
        {1000, 890, "Register Ember Fox (star value 6200) in the totem?"},
        {990, 890, "Register Ember Fox (star value 6200) in the totem?"},
        {610, 610, "Register Ember Fox (star value 6200) in the totem?"},
        {610, 890,
         std::string("Ember Fox (star value 6200) is asked for the totem by the ") + QueryRankName(890, 0) +
             ". Register it?"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.strText + " " + std::to_string(c.nHeroRank));
        syn.SetRank(c.nHeroRank);
        CTotemOffer offer;
        offer.idItem = kItem;
        offer.dwValue = 6200;
        // The high half is filled to prove that it is masked off: 890 is 0x037A, the word becomes
        // 0x0005037A, and its low 16 bits give 890 again.
        offer.dwPercent = static_cast<DWORD>(c.nRequester) | 0x00050000;  // the rank is the low 16 bits
        GetPetTotemManager()->SetCurrentOfferForTest(offer);
        kit.Command(1433, 0);
        ASSERT_TRUE(prompt.IsWindowVisible());
        EXPECT_EQ(Text(prompt, CDlgTotemAutoRegister::IDC_TEXT), c.strText);
        EXPECT_EQ(prompt.GetCreature(), kItem);
        prompt.ShowWindow(SW_HIDE);
        EXPECT_EQ(prompt.GetCreature(), 0u) << "hiding forgets the creature";
    }

    // Agreeing opens the registration with the creature; cancelling clears the page word.
    kit.Command(1433, 0);
    // The offer of the last case is still current, so the command above shows the prompt again
    // without a new one.
    commands();
    kit.ClickCtrl(prompt, CDlgTotemAutoRegister::IDC_AGREE);
    EXPECT_TRUE(Posted(1421, kItem));
    EXPECT_FALSE(prompt.IsWindowVisible());
    Dlg().ShowWindow(SW_HIDE);
    // A nonzero page makes the reset to 0 by Cancel visible.
    GetPetTotemManager()->SetPage(1);
    kit.Command(1433, 0);
    kit.ClickCtrl(prompt, CDlgTotemAutoRegister::IDC_CANCEL);
    EXPECT_EQ(GetPetTotemManager()->GetPage(), 0);
    EXPECT_FALSE(prompt.IsWindowVisible());

    // A creature the hero no longer holds: an empty prompt whose agreement only hides it.
    if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    // The offer still names kItem, but the bag no longer holds it, so the prompt finds no creature
    // to describe.
    kit.Command(1433, 0);
    EXPECT_EQ(Text(prompt, CDlgTotemAutoRegister::IDC_TEXT), "");
    commands();
    kit.ClickCtrl(prompt, CDlgTotemAutoRegister::IDC_AGREE);
    // Compares the command alone, so a 1421 with any data would fail, which Posted could not
    // check.
    for (const auto& got : commands()) EXPECT_NE(got.first, 1421u);
    EXPECT_FALSE(prompt.IsWindowVisible());
    // The fixture's destructor does not touch the rank or the current offer, so the test resets
    // both itself.
    syn.SetRank(0);
    GetPetTotemManager()->SetCurrentOfferForTest(CTotemOffer());
}

}  // namespace totem_register_test
