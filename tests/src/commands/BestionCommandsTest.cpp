// The item held in operate mode 21 given to the hero's creature as the world
// click posts it (command 80): the medicines, crystals, locks and the other
// items, each with its refusals.
#include <gtest/gtest.h>

#include <string>

#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

// Gives the creature commands to a sample client and checks what each leaves behind: a chat line,
// a question box, a posted command, a sent message or the operate mode. Creature puts a creature
// item in package 1 and its role on the map, Held puts a second item in package 0 and sets mode
// 21, and command 80 brings the two together. The OK of a question posts a further command, which
// shows up once frames have run. The hero, the map and the dialogs are shared by the tests, so the
// fixture and DropCreature undo what was set up.
constexpr DWORD kCreatureItem = 7001, kUseItem = 7002;
constexpr OBJID kCreatureRole = 2000000101u;

class BestionCommandsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the client of the kit is already up when the
    // hero is emptied. Level 40 is the hero's level unless a test sets another.
    BestionCommandsTest() {
        g_objHero.ClearPackages();
        g_objChatMsgManager.ClearLines(1);
        g_objHero.SetLevel(40);
    }
    // The kit is destroyed only after this body, so its shell can still be used here. The pending
    // crystal ids live in the shared hero and would otherwise reach the next test.
    ~BestionCommandsTest() override {
        testkit::CloseBox();
        DropCreature();
        g_objHero.m_nAccountLock = 0;
        g_objHero.m_idPendingCrystal = 0;
        g_objHero.m_idPendingCrystalCreature = 0;
        kit.Shell().Dlg().SetOperateMode(0);
    }
    // The creature item in the creature package and its creature out in the world.
    CItem& Creature(const char* pszName, int nLevel = 1, BYTE ucFlags = 0) {
        CItem* pItem = new CItem(kCreatureItem, 1070001);
        pItem->SetName(pszName);
        pItem->m_nCreatureLevel = nLevel;
        // The creature's life: at 0 the lock command refuses it as busy.
        pItem->m_nData1 = 100;
        CItemBestionAttr attr;
        attr.ucF18 = ucFlags;
        pItem->SetBestionAttr(attr);
        testkit::PutInPackage(pItem, 1);
        m_pPet = new CPet;
        m_pPet->SetID(kCreatureRole);
        m_pPet->SetItemId(kCreatureItem);
        // From here the map's set owns the creature; m_pPet only points to it and must be cleared
        // when the set deletes it.
        GetGameMap()->GetPlayerSet()->AddPlayer(m_pPet, 22, 20);
        g_objHero.AddPetRole(m_pPet, 0);
        // Being called out is a list of its own, apart from the hero's creature roles: a test can
        // clear it and leave the creature on the map.
        g_objHero.m_vecActivePet.push_back(kCreatureRole);
        return *pItem;
    }
    // The creature and every item gone again (the map's set deletes the creature).
    void DropCreature() {
        g_objHero.ClearPackages();
        g_objHero.FillPetItemsInUse();
        g_objHero.m_vecActivePet.clear();
        // Runs after each case and again from the destructor, so a creature that is already gone
        // must be skipped here.
        if (!m_pPet) return;
        g_objHero.RemovePetRole(kCreatureRole);
        GetGameMap()->GetPlayerSet()->DelPlayer(kCreatureRole, TRUE, TRUE);
        m_pPet = nullptr;
    }
    // The item of a kind picked up for a creature (operate mode 21).
    CItem& Held(const char* pszKind, const char* pszName = "tonic") {
        // The id is the same on each call, so a test that holds an item for several cases has to
        // drop the packages between them.
        CItem* pItem = new CItem(kUseItem, 1000010);
        pItem->SetKindName(pszKind);
        pItem->SetName(pszName);
        testkit::PutInPackage(pItem, 0);
        CMyShellDlg& dlg = kit.Shell().Dlg();
        dlg.m_idUseItem = kUseItem;
        dlg.SetOperateMode(21);
        return *pItem;
    }
    std::string LastLine() const {
        const testkit::ChatLineView lines = testkit::ChatLines();
        // No line gives an empty text, so after ClearLines a test can compare with "" to show that
        // nothing was said.
        return lines.empty() ? std::string() : lines.back().strText;
    }
    int Mode() { return kit.Shell().Dlg().GetOperateMode(); }
    CPet* m_pPet = nullptr;
    // Each entry is a text id, a tab and the text. The tests compare with these short texts, where
    // %s takes the name of the creature or of the item.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts =
            "127020\ttoo grown\n127021\talready reshaped\n140864\thero too young\n140868\t%s is above you\n"
            "140865\t%s cannot eat\n110000\tcall it out first\n260056\tfeed %s?\n160145\tunlock %s?\n"
            "160146\tlock %s?\n160142\t%s is busy\n127314\tin use\n10699\tthe package is full\n"
            "10724\t%s is now named\n10802\tbad name\n140872\t%s would pass you\n140750\tno member there\n141109\tball for the creature?\n141108\tball for you?\n";
        return setup;
    }()};
};

TEST_F(BestionCommandsTest, WithoutTheCreatureOrOutsideTheUseModeOnlyTheModeEnds) {
    Held("Expball");
    kit.Command(80, kCreatureItem);
    EXPECT_EQ(Mode(), 0) << "no creature of that item";
    Creature("Rufus");
    // Creature and item are both there now, so only the mode differs from a valid use: mode 5 ends
    // as well, and no message 1009 goes out.
    kit.Shell().Dlg().SetOperateMode(5);
    kit.Sent();
    kit.Command(80, kCreatureItem);
    EXPECT_EQ(Mode(), 0);
    EXPECT_TRUE(kit.Sent(1009).empty());
}

TEST_F(BestionCommandsTest, TheAffinityMedicineChecksTheCreatureBeforeTheReshapeQuestion) {
    const struct {
        int nLevel;
        BYTE ucKind;
        const char* pszLine;  // empty: the reshape goes on
    } kCases[] = {{2, 0, "too grown"}, {1, 5, "already reshaped"}, {1, 3, ""}};
    // The level is checked as well as the kind: level 2 is refused even with kind 0, and at level
    // 1 kind 5 is refused while kind 3 goes on and arrives in the reshape window as affinity 3.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nLevel * 10 + c.ucKind);
        CItem& creature = Creature("Rufus", c.nLevel);
        creature.m_ucGrade = c.ucKind;
        Held("MedicaAttribute");
        g_objChatMsgManager.ClearLines(1);
        kit.ClearCommands();
        // The window is shared and would still hold the target of an earlier reshape, so it is
        // emptied before the command.
        GetDlgBestionAffinityReshape().SetTarget(0, 0, 0);
        kit.Command(80, kCreatureItem);
        if (c.pszLine[0]) {
            EXPECT_EQ(LastLine(), c.pszLine);
            EXPECT_EQ(Mode(), 21) << "a refusal keeps the item held";
        } else {
            EXPECT_EQ(GetDlgBestionAffinityReshape().m_idItem, kUseItem);
            EXPECT_EQ(GetDlgBestionAffinityReshape().m_idRole, kCreatureRole);
            EXPECT_EQ(GetDlgBestionAffinityReshape().m_nAffinity, 3);
            EXPECT_TRUE(kit.GotCommand(228, 1));
            EXPECT_EQ(Mode(), 0);
        }
        DropCreature();
    }
}

TEST_F(BestionCommandsTest, TheExpCrystalAsksOnlyForACreatureThatMayEatIt) {
    const struct {
        int nHeroLevel;
        int nCreatureLevel;
        bool bActive;
        const char* pszLine;  // empty: the question
    } kCases[] = {
        {40, 10, false, "call it out first"},  // outside the creature ground it is not called out
        {19, 10, true, "hero too young"},
        {40, 43, true, "Rufus is above you"},
        {40, 42, true, ""},
    };
    // With the hero at level 40 a creature of level 42 may still eat and one of 43 may not, so it
    // may be two levels ahead. The other two refusals use a creature of level 10, which that limit
    // would let through.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nCreatureLevel);
        Creature("Rufus", c.nCreatureLevel);
        // The creature stays on the map and among the hero's roles; it only no longer counts as
        // called out.
        if (!c.bActive) g_objHero.m_vecActivePet.clear();
        g_objHero.SetLevel(c.nHeroLevel);
        Held("Expcrystal", "crystal");
        g_objChatMsgManager.ClearLines(1);
        testkit::CloseBox();
        kit.Command(80, kCreatureItem);
        if (c.pszLine[0]) {
            EXPECT_EQ(LastLine(), c.pszLine);
            EXPECT_FALSE(testkit::BoxShown());
            EXPECT_EQ(g_bHoldingIcon, 0);
        } else {
            ASSERT_TRUE(testkit::BoxShown());
            EXPECT_EQ(testkit::BoxMessage(), "feed crystal?");
            // The question keeps both ids in the hero, since its answer, command 211, brings only
            // a number.
            EXPECT_EQ(g_objHero.m_idPendingCrystal, kUseItem);
            EXPECT_EQ(g_objHero.m_idPendingCrystalCreature, kCreatureRole);
            EXPECT_EQ(Mode(), 0);
        }
        DropCreature();
    }
}

TEST_F(BestionCommandsTest, TheLockAsksWithTheNameInRedCutAfterTwelveBytesOnACharacterEdge) {
    const struct {
        const char* pszName;
        BYTE ucFlags;
        const char* pszFirst;
        const char* pszSecond;  // empty: one part
        int nOkCmd;
    } kCases[] = {
        {"Rufusthebold", 0, "Rufusthebold", "", 322},
        {"Rufusthebolds", 0, "Rufusthebold", "s", 322},
        {"Rufusthebol\xB0\xA1", 2, "Rufusthebol", "\xB0\xA1", 323},  // the pair at bytes 11 and 12 stays whole
    };
    // "Rufusthebold" has exactly 12 bytes and stays one part; a 13th byte goes into the second. In
    // the last name a cut after 12 bytes would split the double-byte pair, so it falls after 11.
    // Flag 2 marks a locked creature, which turns the question into unlock and the OK command from
    // 322 into 323.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        Creature(c.pszName, 1, c.ucFlags);
        Held("BstLock");
        testkit::CloseBox();
        kit.Command(80, kCreatureItem);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), std::string(c.ucFlags ? "unlock " : "lock ") + c.pszName + "?");
        const int nParts = c.pszSecond[0] ? 2 : 1;
        EXPECT_EQ(testkit::BoxInt("SSpecTextNumCFM"), nParts);
        EXPECT_EQ(testkit::BoxArrayText("SSpecTextCFM", 0), c.pszFirst);
        EXPECT_EQ(testkit::BoxArrayText("SSpecTextCFM", 1), c.pszSecond);
        // The OK command carries only the creature's item id, so the lock item has to be
        // remembered in the panel.
        EXPECT_EQ(GetDlgBestionMain().m_idLockItem, kUseItem);
        EXPECT_EQ(Mode(), 0);
        kit.ClearCommands();
        testkit::Box().OnOk();
        kit.RunFrames(2);
        EXPECT_TRUE(kit.GotCommand(static_cast<DWORD>(c.nOkCmd), kCreatureItem));
        DropCreature();
    }
}

TEST_F(BestionCommandsTest, ALockedCreatureOfALockedAccountAsksForThePasswordAndABusyOneRefuses) {
    Creature("Rufus", 1, 2);
    Held("BstLock");
    g_objHero.m_nAccountLock = 1;
    kit.ClearCommands();
    kit.Command(80, kCreatureItem);
    // The creature is locked (flag 2) and so is the account: command 3204 is posted in place of
    // the unlock question, but the lock item is remembered all the same.
    EXPECT_TRUE(kit.GotCommand(3204, 1));
    EXPECT_EQ(testkit::BoxMessage().find("unlock"), std::string::npos) << "no lock question";
    EXPECT_EQ(GetDlgBestionMain().m_idLockItem, kUseItem);

    testkit::CloseBox();
    g_objHero.m_nAccountLock = 0;
    g_objHero.FindItem(kCreatureItem, false)->m_nData1 = 0;  // no life left
    // Command 80 does its work only in mode 21, so the mode is set again before the second try.
    // The creature is still locked, which shows that the refusal comes before the unlock question.
    kit.Shell().Dlg().SetOperateMode(21);
    kit.Command(80, kCreatureItem);
    EXPECT_EQ(LastLine(), "Rufus is busy");
    EXPECT_FALSE(testkit::BoxShown());
}

TEST_F(BestionCommandsTest, AnyOtherItemIsUsedOnTheCreature) {
    Creature("Rufus");
    Held("Expball");
    // Takes away what was sent during the setup, so that the count below is this command's alone.
    kit.Sent();
    kit.Command(80, kCreatureItem);
    EXPECT_EQ(kit.Sent(1009).size(), 1u);
    EXPECT_EQ(Mode(), 0);
}

// The release of the creature at package index 0 as its kind byte allows.
TEST_F(BestionCommandsTest, TheReleaseAsksAsTheCreaturesKindAllows) {
    CItem& creature = Creature("Rufus");
    // The release goes by the selected place in the package and not by an item id, so the
    // selection must point at the creature.
    GetDlgBestionMain().m_nSelIndex = 0;
    kit.Command(158, 1);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxText("szTextEXCFM"), "Rufus");
    const struct {
        BYTE ucKind;
        bool bInUse;
        DWORD dwPosted;  // the message box command, 0 none
        int nKindAsked;  // 0: the release window opens
    } kCases[] = {{21, false, 1197, 0}, {11, false, 0, 100078}, {3, false, 0, 0}, {3, true, 0, -1}};
    // The sign of nKindAsked picks the checks: above 0 a question box with target 0, below 0 the
    // typed box 446. At 0 the release window opens with index 0, unless a command is posted
    // instead, as for kind 21.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.ucKind * 10 + c.bInUse);
        creature.m_ucGrade = c.ucKind;
        // The creature is made once for all the cases and nothing in the loop takes this back, so
        // the case in use has to stay the last.
        if (c.bInUse) g_objHero.FillPetItemsInUse();
        testkit::CloseBox();
        GetDlgBestionDiscard().ShowWindow(SW_HIDE);
        // With the window hidden and its index at -1, a window left open by an earlier case cannot
        // pass for this one's.
        GetDlgBestionDiscard().m_nIndex = -1;
        kit.ClearCommands();
        kit.Command(158, static_cast<DWORD>(-1));
        if (c.dwPosted) {
            EXPECT_TRUE(kit.GotCommand(c.dwPosted, 220196));
        }
        if (c.nKindAsked > 0) {
            EXPECT_TRUE(testkit::BoxShown());
            EXPECT_EQ(testkit::BoxInt("targetIDCFM"), 0);
        }
        if (c.nKindAsked < 0) {
            EXPECT_TRUE(testkit::BoxShown());
            EXPECT_EQ(testkit::Box().GetConfirmType(), 446) << "the typed box of a creature in use";
        }
        const bool bWindow = !c.dwPosted && c.nKindAsked == 0;
        EXPECT_EQ(GetDlgBestionDiscard().IsWindowVisible() != FALSE, bWindow);
        EXPECT_EQ(GetDlgBestionDiscard().m_nIndex, bWindow ? 0 : -1);
    }
    GetDlgBestionDiscard().ShowWindow(SW_HIDE);
    GetDlgBestionMain().m_nSelIndex = -1;
}

TEST_F(BestionCommandsTest, ACreatureLeavesTheFirstStoreOnlyFromACreatureStore) {
    const struct {
        DWORD dwStore;
        bool bFull;
        bool bSent;
    } kCases[] = {{60, false, false}, {40, true, false}, {40, false, true}, {120, false, true}};
    // A store of 60 places does nothing and says nothing, while 40 and 120 count as creature
    // stores. With 40 the item is asked for only if package 2 has room; otherwise the line about
    // the full package appears.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwStore);
        g_objHero.ClearStorage();
        // The second case fills package 2 to its capacity, so without this the third would find no
        // room either.
        g_objHero.ClearPackages();
        g_objHero.AddStorageItem(new CItem(7300, 10800001), 0);
        if (c.bFull)
            for (int i = 0; i < CHero::GetPackageCapacity(2); ++i) testkit::PutInPackage(7400 + i, 10800002, 2);
        g_objHero.SetStorageCapacity(c.dwStore);
        g_objChatMsgManager.ClearLines(1);
        kit.Sent();
        kit.Command(160, 0);
        EXPECT_EQ(!kit.Sent().empty(), c.bSent);
        EXPECT_EQ(LastLine(), c.bFull ? "the package is full" : "");
    }
    g_objHero.ClearStorage();
    g_objHero.SetStorageCapacity(0);
}

TEST_F(BestionCommandsTest, RenamingChecksTheTextAndTellsTheTutorial) {
    CItem& creature = Creature("Rufus");
    GetDlgBestionMain().m_nSelIndex = 0;
    const struct {
        DWORD dwData;
        const char* pszName;
        bool bSent;
        const char* pszLine;
    } kCases[] = {
        {1, "Brutus", false, "Rufus is now named"},
        {kCreatureItem, "Brutus", true, ""},
        {kCreatureItem, "Bru\x80tus", false, "bad name"},
        {0, "Brutus", true, ""},
    };
    // Data 1 reports a rename that is done: the line takes the creature's own name, still "Rufus",
    // and not the typed "Brutus". Data 0 or the item id sends the typed name as message 1015,
    // unless the text is refused, as with the byte 0x80 in it.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwData);
        GetDlgConfirm().SetInputText(c.pszName);
        g_objChatMsgManager.ClearLines(1);
        // A new task for each case lets the event count as one step each time, even when the name
        // is refused.
        const testkit::WaitingTask task = testkit::WaitingTask::ForEvent(1006);
        kit.Sent();
        kit.Command(176, c.dwData);
        EXPECT_EQ(kit.Sent(1015).size(), c.bSent ? 1u : 0u);
        EXPECT_EQ(LastLine(), c.pszLine);
        EXPECT_EQ(task.Advanced(), 1) << "event 1006 reached the running task";
    }
    GetBeginnerTaskManager().Reset();
    (void)creature;
    GetDlgConfirm().SetInputText("");
    GetDlgBestionMain().m_nSelIndex = -1;
}

TEST_F(BestionCommandsTest, TheCrystalAnswerAsksAgainWhenTheCreatureWouldPassTheHeroByTheLimit) {
    g_objHero.SetLevel(40);
    const struct {
        DWORD dwAnswer;
        int nCreatureLevel;
        bool bAsks;
    } kCases[] = {{2, 50, true}, {2, 49, false}, {1, 60, false}, {3, 60, false}};
    // Only answer 2 looks at the levels: with the hero at 40 a creature of 50 brings the second
    // question and one of 49 does not, so the limit is ten levels. Answers 1 and 3 send message
    // 1009 at once, even at level 60.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwAnswer * 100 + c.nCreatureLevel);
        Creature("Rufus", c.nCreatureLevel);
        // Set by hand as the crystal question leaves them; no crystal is put in the package, so
        // the answer works from these two ids.
        g_objHero.m_idPendingCrystal = kUseItem;
        g_objHero.m_idPendingCrystalCreature = kCreatureRole;
        testkit::CloseBox();
        kit.Sent();
        kit.Command(211, c.dwAnswer);
        EXPECT_EQ(testkit::BoxShown(), c.bAsks);
        if (c.bAsks) {
            EXPECT_EQ(testkit::BoxMessage(), "Rufus would pass you");
        }
        EXPECT_EQ(kit.Sent(1009).size(), c.bAsks ? 0u : 1u);
        DropCreature();
    }
}

TEST_F(BestionCommandsTest, AGiftOrExchangeWithoutAMemberUnderTheMouseIsRefused) {
    CMyShellDlg& dlg = kit.Shell().Dlg();
    Held("Expball");
    dlg.m_bPendingGive = TRUE;
    kit.Command(209);
    EXPECT_EQ(LastLine(), "no member there");
    // The refusal leaves both the item in hand and the pending gift, so the player can still pick
    // a member.
    EXPECT_EQ(Mode(), 21);
    EXPECT_TRUE(dlg.m_bPendingGive);
    // Cleared by hand, so that only the exchange is pending in the second half.
    dlg.m_bPendingGive = FALSE;

    dlg.m_bPendingExchange = TRUE;
    kit.Command(206, 1);
    EXPECT_TRUE(dlg.m_bPendingExchange) << "no answer while the item is still held";
    dlg.SetOperateMode(0);
    kit.Command(206, 3);
    EXPECT_FALSE(dlg.m_bPendingExchange);
}

TEST_F(BestionCommandsTest, TheExpBallQuestionAsksByDataAndItsAnswerUsesTheHeldItem) {
    const struct {
        DWORD dwData;
        const char* pszText;
    } kCases[] = {{2, "ball for the creature?"}, {1, "ball for you?"}, {7, "ball for you?"}};
    // Only 2 asks about the creature; 1 and an unknown number like 7 ask about the hero. The OK
    // posts the same command with the number negated, so 2 comes back as -2.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwData);
        testkit::CloseBox();
        kit.Command(215, c.dwData);
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
        kit.ClearCommands();
        testkit::Box().OnOk();
        kit.RunFrames(2);
        EXPECT_TRUE(kit.GotCommand(215, static_cast<DWORD>(-static_cast<int>(c.dwData))));
    }
    Held("Expball");
    // The answers given in the loop ran without a held item; whatever they sent must not count
    // below.
    kit.Sent();
    kit.Command(215, static_cast<DWORD>(-2));
    EXPECT_EQ(kit.Sent(1009).size(), 1u);
}

TEST_F(BestionCommandsTest, TheCreaturePanelLeavesItsPickingModeOnly) {
    CDlgBestionMain& panel = GetDlgBestionMain();
    panel.SetDepositMarks(TRUE);
    EXPECT_EQ(panel.GetMarkKind(), CDlgBestionMain::MARK_DEPOSIT);
    // The command ends the deposit marks and no other kind, so the trade marks set next survive it
    // and have to be taken off by the test itself.
    kit.Command(309);
    EXPECT_EQ(panel.GetMarkKind(), CDlgBestionMain::MARK_NONE);
    panel.SetTradeMarks(TRUE);
    kit.Command(309);
    EXPECT_EQ(panel.GetMarkKind(), CDlgBestionMain::MARK_TRADE) << "another mode stays";
    panel.SetTradeMarks(FALSE);
}

}  // namespace
