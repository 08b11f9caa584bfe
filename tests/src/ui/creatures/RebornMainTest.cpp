// The rebirth window with its slots and payment panel, opened by the
// server's window request: candidates, deputies through the plan, the
// transform request, its effects and the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "creatures/RebornBestionItem.h"
#include "hero/BestionRebornSelect.h"
#include "hero/Hero.h"
#include "platform/data/ClientDataRecords.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/RebornCreatures.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"

namespace reborn_main_test {

using testkit::RebornCreature;

// Drives the rebirth window as a player and the server would, and checks it through its getters,
// the recorded commands and the packets sent. Creatures go into the hero's package first, then
// command 1199 opens the window, a main is selected and deputies are tried against it. The window,
// the hero and the deputy plan are global objects that outlive a test, so the fixture puts them
// back afterwards. Deputies live both in the slots and in the plan, and many checks compare the
// two. Calling the command recorder or the packet list without using the result drops earlier
// traffic, so the next call covers one action.
bool Has(const std::vector<std::pair<DWORD, DWORD>>& got, DWORD dwCmd, DWORD dwData) {
    return std::find(got.begin(), got.end(), std::make_pair(dwCmd, dwData)) != got.end();
}

class RebornMainTest : public ::testing::Test {
protected:
    // The recorder is built on the kit, so the kit has to exist first. The hero's level and the
    // score tables are global, so they are set here and not inherited from the test that ran
    // before.
    RebornMainTest() : commands(kit) {
        g_objHero.SetLevel(50);
        GetRebornBestionItem()->UnloadScoreTables();
    }
    // Runs while the kit member is still alive, which the drag cleanup needs. The window is hidden
    // before the plan and the package it shows are emptied. A test that adds a flag or a status to
    // the hero has to remove it itself, since nothing here does.
    ~RebornMainTest() override {
        Main().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        GetBestionRebornSelect()->Reset();
        kit.Shell().Dlg().GetDragMgr().CancelDrag();
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
        g_objHero.SetInteractRoleId(0);
    }
    static CDlgBestionRebornMain& Main() { return GetDlgBestionRebornMain(); }
    // The window opened on a main of a score and one deputy that improves it.
    void OpenWithMainAndDeputy(DWORD idMain, DWORD idDeputy, int nMainGrade = 0) {
        // Both creatures must be in the package before the window opens and the main must be
        // selected before the deputy is tried, because a deputy is judged against the chosen main.
        // The grade given here is the old score that the settlement later shows.
        RebornCreature main{idMain};
        main.nGrade = nMainGrade;
        testkit::PutRebornCreature(main);
        RebornCreature deputy{idDeputy};
        // High enough for the deputy to go straight into the slot: a value of 5 is refused as
        // useless in a later test.
        deputy.dwA0 = 40;
        testkit::PutRebornCreature(deputy);
        Open();
        Main().SelectMain(idMain);
        Main().TryAddDeputy(0, idDeputy);
    }
    static CDlgRebornDeputySlot& Deputies() { return Main().m_dlgDeputySlot; }
    // Asks for the window with data 3 and runs one frame. It asserts nothing itself, so a test
    // that depends on visibility checks it afterwards.
    void Open() {
        kit.Command(1199, 3);
        kit.RunFrames(1);
    }
    // A creature carried from the candidate list (or another panel).
    void Carry(DWORD idItem, int nPanel = 237) {
        // Starts the drag directly instead of pressing on a list entry. The panel number is what
        // the slots judge the origin by: 237 is accepted, while 63 is turned away.
        kit.Shell().Dlg().GetDragMgr().StartDrag(1, DragInfo{nPanel, static_cast<int>(idItem), 4, 0, 0, 0});
    }
    // Turns each sent 2036 packet whose byte at offset 4 is 242 into its list of words from offset
    // 8. For hero role 4242, main 1101 and deputy 1102 the result is {4242, 1101, 1102}, the zero
    // words of the unused places being cut off. Without a zero word the erase gets an empty range
    // and changes nothing.
    std::vector<std::vector<DWORD>> SentTransforms() {
        std::vector<std::vector<DWORD>> out;
        for (const std::string& p : kit.Sent(2036)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            if (r.U8() != 242) continue;
            r.Seek(8);
            std::vector<DWORD> words;
            while (r.Left() >= 4) words.push_back(r.U32());
            // The request's words end at the first empty one.
            words.erase(std::find(words.begin(), words.end(), 0u), words.end());
            out.push_back(words);
        }
        return out;
    }
    // Must stay declared above the recorder: members are initialised in declaration order, and the
    // recorder takes the kit in its constructor.
    testkit::GalleryKit kit;
    testkit::NewCommands commands;
};

TEST_F(RebornMainTest, TheServersRequestOpensItOnItsSlotsWithTheFirstStepsTip) {
    testkit::PutRebornCreature(RebornCreature{501});
    // The second pass sets flag 26 on the hero, and the tip for the first step must then stay away
    // although the rest of the window looks the same.
    for (bool bTenStars : {false, true}) {
        SCOPED_TRACE(bTenStars);
        // Without this the second pass would find the window still open from the first and prove
        // nothing about opening it.
        Main().ShowWindow(SW_HIDE);
        if (bTenStars) g_objHero.AddFlag(26);
        Open();
        ASSERT_TRUE(Main().IsWindowVisible());
        EXPECT_EQ(GetDlgMain().GetPanelKind(0), 94);
        EXPECT_EQ(Main().GetMode(), 0);
        EXPECT_EQ(Main().m_dlgMainSlot.GetMainId(), 0u);
        EXPECT_TRUE(Main().m_dlgPay.IsWindowVisible());
        EXPECT_FALSE(Main().m_dlgPay.TransformButton().IsWindowVisible());
        ASSERT_EQ(Main().IsTransformTipShown(), !bTenStars);
        if (bTenStars) continue;
        CTipBox& tip = Main().TransformTip();
        ASSERT_EQ(tip.GetSectionAmount(), 1);
        RECT rc{};
        Main().m_dlgPay.TipLabel().GetWindowRect(&rc);
        // With a single section the tip starts at the label's left edge. The centring checked in
        // the next test applies to a tip of several sections.
        EXPECT_EQ(tip.m_nPosX, rc.left);
        EXPECT_EQ(tip.m_nPosY, rc.top);
        const auto& lines = tip.GetSection(0).vecText;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].strText, GameText(170143));
        EXPECT_EQ(lines[1].strText, GameText(170144));
    }
    // The hero is global and the fixture leaves flags alone, so the flag would otherwise suppress
    // the tip in later tests.
    g_objHero.DelFlag(26);
}

TEST_F(RebornMainTest, TheTransformTipStandsFromThePaymentLabelsTopCentredOnIt) {
    OpenWithMainAndDeputy(831, 832);
    kit.RunFrames(1);
    ASSERT_TRUE(Main().IsTransformTipShown());
    RECT rc{};
    Main().m_dlgPay.TipLabel().GetWindowRect(&rc);
    CTipBox& tip = Main().TransformTip();
    ASSERT_GE(tip.GetSectionAmount(), 2);
    int nColumns = 0;
    // Stops before the last section, which does not count towards the width of the columns.
    for (int i = 0; i + 1 < tip.GetSectionAmount(); ++i) {
        int w = 0, h = 0;
        tip.GetSectionSize(i, w, h);
        nColumns += w;
    }
    EXPECT_EQ(tip.m_nPosY, rc.top);
    // For a label 200 wide and columns of 120 together the tip starts 40 right of the label's left
    // edge. Columns wider than the label give a negative offset, so the tip then sticks out on
    // both sides.
    EXPECT_EQ(tip.m_nPosX, rc.left + (rc.right - rc.left - nColumns) / 2);
}

TEST_F(RebornMainTest, MainCandidatesSortByScoreThenTypeThenLevelAndKeepRefusedOnes) {
    // (id, type, score, level)
    const struct {
        DWORD idItem, idType;
        int nGrade;
        DWORD dwLevel;
    } kCreatures[] = {{601, testkit::kRebornTwoType, 500, 40}, {602, testkit::kRebornFourType, 500, 40},
                      {603, testkit::kRebornFourType, 500, 45}, {604, testkit::kRebornTwoType, 900, 20},
                      {605, testkit::kRebornFourType, 100, 40}};
    for (const auto& c : kCreatures) {
        RebornCreature rc{c.idItem, c.idType};
        rc.nGrade = c.nGrade;
        rc.dwRebirth = c.dwLevel;
        testkit::PutRebornCreature(rc);
    }
    Open();
    std::vector<DWORD> order;
    for (int i = 0; i < Main().GetMainCandidateAmount(); ++i) order.push_back(Main().GetMainCandidate(i)->idItem);
    // 604 leads with score 900 and 605 closes with 100. The three with 500 are split by type,
    // which puts 601 last of them, and then by level, 603 with 45 before 602 with 40.
    EXPECT_EQ(order, (std::vector<DWORD>{604, 603, 602, 601, 605}));
    EXPECT_EQ(Main().FindMainCandidate(604)->dwFlags, static_cast<DWORD>(CRebornBestionItem::CHECK_MAIN_LEVEL))
        << "level 20 is below the main's 30, and it stays listed";
    Main().SetSortMode(1);
    order.clear();
    for (int i = 0; i < Main().GetMainCandidateAmount(); ++i) order.push_back(Main().GetMainCandidate(i)->idItem);
    // Sort mode 1 puts the type first and the score second: 605 with score 100 now stands before
    // 604 with 900. The level still decides between 603 and 602.
    EXPECT_EQ(order, (std::vector<DWORD>{603, 602, 605, 604, 601}));
    // Five candidates take the indices 0 to 4, so 5 is the first one past the end and gives null
    // instead of a bad entry.
    EXPECT_EQ(Main().GetMainCandidate(5), nullptr);
}

TEST_F(RebornMainTest, DeputyCandidatesLeaveOutOtherKindsAndPutPreviewsFirst) {
    testkit::PutRebornCreature(RebornCreature{701});
    RebornCreature better{702};
    better.dwA0 = 30;
    testkit::PutRebornCreature(better);
    RebornCreature low{703};
    low.dwRebirth = 10;  // below the deputies' 20: flag 2, still with a preview
    testkit::PutRebornCreature(low);
    testkit::PutRebornCreature(RebornCreature{704, testkit::kRebornOtherKindType});
    Open();
    Main().SelectMain(701);
    ASSERT_EQ(Main().m_dlgMainSlot.GetMainId(), 701u);
    // Four creatures are in the package: the selected main itself and the one of another kind drop
    // out, which leaves 702 and 703. The one below the level is flagged but still listed.
    ASSERT_EQ(Main().GetDeputyCandidateAmount(), 2);
    EXPECT_EQ(Main().FindDeputyCandidate(704), nullptr) << "another kind is never listed";
    EXPECT_EQ(Main().GetDeputyCandidate(0)->idItem, 702u);
    EXPECT_EQ(Main().GetDeputyCandidate(0)->dwFlags, 0u);
    ASSERT_NE(Main().GetDeputyCandidate(0)->pBestionPreview, nullptr);
    EXPECT_EQ(Main().GetDeputyCandidate(1)->idItem, 703u);
    EXPECT_EQ(Main().GetDeputyCandidate(1)->dwFlags, static_cast<DWORD>(CRebornBestionItem::CHECK_DEPUTY_LEVEL));
    EXPECT_NE(Main().GetDeputyCandidate(1)->pBestionPreview, nullptr) << "top flag 2 keeps a preview";
}

TEST_F(RebornMainTest, SlotsShowTheMainsRoomForDeputies) {
    testkit::PutRebornCreature(RebornCreature{801});
    testkit::PutRebornCreature(RebornCreature{802, testkit::kRebornTwoType});
    for (DWORD id : {803u, 804u, 805u}) {
        RebornCreature c{id};
        c.dwA0 = 20 + id;
        testkit::PutRebornCreature(c);
    }
    Open();
    EXPECT_EQ(Deputies().FindFreeSlot(), -1) << "no main";
    EXPECT_EQ(Deputies().Base().GetFrame(), 1);
    EXPECT_EQ(Deputies().GetLogic(), 0);

    Main().SelectMain(802);  // two deputies
    EXPECT_EQ(Deputies().GetLogic(), 1);
    // The number in the effect's name is the room left: two for a main of two deputies with none
    // placed. Further down a main of four with one deputy placed gives 3.
    EXPECT_TRUE(Deputies().Free().TestFgEffect("bstmag_2"));
    EXPECT_TRUE(Deputies().Free().GetPlayer().GetPieces().empty()) << "no count without a deputy";
    EXPECT_EQ(Deputies().Base().GetFrame(), 0);

    // Clears the selection before the other main is chosen, so the second half starts from empty
    // slots.
    Main().SelectMain(0);
    Main().SelectMain(801);  // four deputies
    Main().TryAddDeputy(0, 803);
    ASSERT_EQ(Deputies().GetDeputyId(0), 803u);
    EXPECT_EQ(Deputies().GetLogic(), 2);
    EXPECT_TRUE(Deputies().Free().TestFgEffect("bstmag_3"));
    Main().TryAddDeputy(1, 804);
    EXPECT_EQ(Deputies().FindFreeSlot(), 2);
    EXPECT_EQ(Deputies().GetFigureLook(0), 11u) << "the look of type 10700011";
}

TEST_F(RebornMainTest, TheFirstSlotShowsItsDeputysStarsAndEmptySlotsTheStarsTheRuleNames) {
    RebornCreature main{821};
    main.nGrade = 4500;
    testkit::PutRebornCreature(main);
    for (DWORD id : {822u, 823u}) {
        RebornCreature c{id};
        c.dwA0 = 40;
        c.nGrade = 3200;
        testkit::PutRebornCreature(c);
    }
    Open();
    CDlgRebornDeputySlot& slots = Deputies();
    EXPECT_FALSE(slots.RuleStars().IsWindowVisible()) << "no main, no rule";
    EXPECT_FALSE(slots.FirstStars().IsWindowVisible());
    EXPECT_TRUE(slots.GetCtrl(CDlgRebornDeputySlot::IDC_CAPTION)->IsWindowVisible());

    Main().SelectMain(821);
    const platform::data::CRebirthRuleInfo* pRow = GetRebornBestionItem()->GetRow(821);
    ASSERT_NE(pRow, nullptr);
    EXPECT_TRUE(slots.RuleStars().IsWindowVisible());
    // The expected text is computed from the rule row, so it follows the data. The integer
    // division drops the remainder: a score of 3500 would read as "3*".
    EXPECT_EQ(slots.RuleStars().GetPlayer().GetText(), std::to_string(pRow->nScore1 / 1000) + "*");

    // A deputy in the second slot only: the rule's stars go, no first mark.
    Main().TryAddDeputy(1, 822);
    ASSERT_EQ(slots.GetDeputyId(1), 822u);
    // A deputy in any slot would be enough to hide the rule's stars, but the first mark belongs to
    // slot 0 and stays empty while just slot 1 is filled.
    EXPECT_FALSE(slots.RuleStars().IsWindowVisible());
    EXPECT_FALSE(slots.FirstStars().IsWindowVisible());
    EXPECT_FALSE(slots.FirstCaption().IsWindowVisible());
    EXPECT_TRUE(slots.FirstStars().GetPlayer().GetText().empty());

    Main().TryAddDeputy(0, 823);
    ASSERT_EQ(slots.GetDeputyId(0), 823u);
    const CRebornRecord* pFirst = GetRebornBestionItem()->GetRecord(823);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_TRUE(slots.FirstStars().IsWindowVisible());
    EXPECT_TRUE(slots.FirstCaption().IsWindowVisible());
    EXPECT_EQ(slots.FirstStars().GetPlayer().GetText(), "S" + std::to_string(pFirst->GetStar()) + "*");
}

TEST_F(RebornMainTest, OnlyCreaturesCarriedFromTheRebirthPanelsDropOnTheSlots) {
    testkit::PutRebornCreature(RebornCreature{811});
    RebornCreature deputy{812};
    deputy.dwA0 = 40;
    testkit::PutRebornCreature(deputy);
    Open();
    Carry(811, 63);
    kit.ClickCtrl(Main().m_dlgMainSlot, CDlgRebornMainSlot::IDC_FIGURE);
    EXPECT_EQ(Main().m_dlgMainSlot.GetMainId(), 0u) << "a creature of the creature panel";
    Carry(811);
    kit.ClickCtrl(Main().m_dlgMainSlot, CDlgRebornMainSlot::IDC_FIGURE);
    ASSERT_EQ(Main().m_dlgMainSlot.GetMainId(), 811u);
    EXPECT_FALSE(kit.Shell().Dlg().GetDragMgr().IsDragging());
    Carry(812);
    kit.ClickCtrl(Deputies(), CDlgRebornDeputySlot::kFigureIds[2]);
    EXPECT_EQ(Deputies().GetDeputyId(2), 812u);
    // The slot index and the plan index differ: the deputy sits in slot 2 but is entry 0 of the
    // plan, which has no gaps for empty slots.
    EXPECT_EQ(GetBestionRebornSelect()->GetDeputy(0), 812u);
    // A double click on the main figure clears the main and every deputy.
    const RECT rc = [&] {
        RECT r{};
        Main().m_dlgMainSlot.Figure().GetWindowRect(&r);
        return r;
    }();
    kit.Shell().DoubleClickAsApplication((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    kit.RunFrames(1);
    EXPECT_EQ(Main().m_dlgMainSlot.GetMainId(), 0u);
    EXPECT_EQ(Deputies().GetDeputyCount(), 0u);
    EXPECT_EQ(GetBestionRebornSelect()->GetDeputyAmount(), 0);
}

TEST_F(RebornMainTest, AHighScoredDeputyIsAskedForAndAUselessOneRefused) {
    testkit::PutRebornCreature(RebornCreature{901});
    RebornCreature high{902};
    // This growth is what makes the window ask before it takes the deputy. The other creature
    // differs by its low dwA0 and is refused outright, without a question.
    high.dwGrowth = 12000;
    high.dwA0 = 30;
    testkit::PutRebornCreature(high);
    RebornCreature useless{903};
    useless.dwA0 = 5;
    testkit::PutRebornCreature(useless);
    Open();
    Main().SelectMain(901);
    commands();
    Main().TryAddDeputy(1, 903);
    EXPECT_TRUE(Has(commands(), 1197, 230315));
    EXPECT_EQ(Deputies().GetDeputyCount(), 0u);

    Main().TryAddDeputy(1, 902);
    kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), GameText(240275));
    // The box carries the creature's id and the slot index, so the answer can finish the placement
    // that was started before the question.
    EXPECT_EQ(testkit::BoxInt("targetIDCFM"), 902);
    EXPECT_EQ(testkit::BoxInt("DATA_INDEX_1CMF_NO_LOGIC"), 1);
    EXPECT_EQ(testkit::BoxInt("EventIdOkCFM"), Main().GetConfirmEventId());
    EXPECT_EQ(Deputies().GetDeputyCount(), 0u) << "nothing before the answer";
    testkit::Box().OnOk();
    kit.RunFrames(2);
    EXPECT_EQ(Deputies().GetDeputyId(1), 902u);
    EXPECT_EQ(GetBestionRebornSelect()->GetDeputyAmount(), 1);
}

TEST_F(RebornMainTest, ThePlanAndTheSlotsAlwaysHoldTheSameDeputies) {
    testkit::PutRebornCreature(RebornCreature{1001});
    for (DWORD id : {1002u, 1003u}) {
        RebornCreature c{id};
        c.dwA0 = 20 + id % 10;
        testkit::PutRebornCreature(c);
    }
    Open();
    Main().SelectMain(1001);
    Main().TryAddDeputy(0, 1002);
    Main().TryAddDeputy(0, 1003);  // dropped over the first
    EXPECT_EQ(Deputies().GetDeputyId(0), 1003u);
    ASSERT_EQ(GetBestionRebornSelect()->GetDeputyAmount(), 1) << "the replaced deputy left the plan";
    EXPECT_EQ(GetBestionRebornSelect()->GetDeputy(0), 1003u);

    // A confirmed deputy that the combined check refuses (the same creature
    // in a second slot) leaves the plan too.
    GetBestionRebornSelect()->PushDeputy(1002);
    Main().SetDeputy(1, 1003);
    EXPECT_EQ(Deputies().GetDeputyId(1), 0u);
    Main().SetDeputy(2, 1002);
    EXPECT_EQ(Deputies().GetDeputyId(2), 1002u);
    std::vector<DWORD> plan;
    for (int i = 0; i < GetBestionRebornSelect()->GetDeputyAmount(); ++i) plan.push_back(GetBestionRebornSelect()->GetDeputy(i));
    // The order inside the plan is not what is tested, so it is sorted away before comparing.
    std::sort(plan.begin(), plan.end());
    EXPECT_EQ(plan, (std::vector<DWORD>{1002, 1003}));
}

TEST_F(RebornMainTest, TransformSendsTheRequestPlaysBothEffectsAndShowsTheSettlement) {
    g_objHero.SetInteractRoleId(4242);
    OpenWithMainAndDeputy(1101, 1102, 900);
    ASSERT_TRUE(Main().m_dlgPay.TransformButton().IsWindowVisible());
    kit.Sent();
    kit.ClickCtrl(Main().m_dlgPay, CDlgRebornPay::IDC_TRANSFORM);
    EXPECT_EQ(SentTransforms(), (std::vector<std::vector<DWORD>>{{4242, 1101, 1102}}));
    EXPECT_TRUE(Main().IsWaitingResult());
    EXPECT_TRUE(Deputies().IsEffectPlaying());
    EXPECT_FALSE(Main().m_dlgPay.IsWindowVisible());
    // Outside refreshes wait for the answer.
    Deputies().SetDeputy(3, 1102);
    kit.Command(1003, 1);
    kit.Command(1026, 0);
    EXPECT_EQ(Deputies().GetDeputyId(3), 1102u) << "no refresh took the slots back";
    Deputies().SetDeputy(3, 0);
    // The deputies' effect ends: the main's plays, the slots empty.
    for (int i = 0; i < 200 && Deputies().IsEffectPlaying(); ++i) kit.Shell().RunFrames(1, 50);
    kit.RunFrames(1);
    EXPECT_TRUE(Main().m_dlgMainSlot.IsEffectPlaying());
    EXPECT_EQ(Deputies().GetDeputyCount(), 0u);
    commands();
    // The server's answer comes while the main's effect is still running. Its text appears at
    // once, but the change to mode 2 and the settlement wait until the effect has finished.
    kit.Command(3746, 0);
    EXPECT_TRUE(Has(commands(), 1197, 240278));
    EXPECT_EQ(Main().GetMode(), 0) << "the main's effect still plays";
    for (int i = 0; i < 200 && Main().GetMode() != 2; ++i) kit.Shell().RunFrames(1, 50);
    EXPECT_EQ(Main().GetMode(), 2);
    EXPECT_TRUE(Main().m_dlgSettle.IsWindowVisible());
    EXPECT_EQ(Main().m_dlgSettle.GetOldScore(), 900u);
    EXPECT_FALSE(Main().IsWaitingResult());
}

TEST_F(RebornMainTest, Status65RefusesTheTransform) {
    OpenWithMainAndDeputy(1201, 1202);
    g_objHero.AddStatus(StatusMask(65));
    commands();
    kit.Sent();
    kit.ClickCtrl(Main().m_dlgPay, CDlgRebornPay::IDC_TRANSFORM);
    EXPECT_TRUE(Has(commands(), 1197, 240284));
    EXPECT_TRUE(SentTransforms().empty());
    // Removed by hand because the status sits on the global hero and would block the transforms of
    // later tests.
    g_objHero.ClearStatus(StatusMask(65));
}

TEST_F(RebornMainTest, AStarRisePlaysTheStarFormsOfBothEffectsUntilTheyHaveRun) {
    Open();
    // Plays the effects directly on the two panels, so no creatures, request or answer are needed.
    // TRUE picks the star forms, and FALSE further down picks the common one.
    Deputies().PlayTransformEffect(TRUE);
    EXPECT_TRUE(Deputies().Base().TestFgEffect("alterassacq"));
    EXPECT_FALSE(Deputies().Base().TestFgEffect("comalterass"));
    CDlgRebornMainSlot& slot = Main().m_dlgMainSlot;
    slot.PlayTransformEffect(TRUE);
    EXPECT_TRUE(slot.Base().TestFgEffect("altermainacq"));
    EXPECT_TRUE(slot.Base().TestFgEffect("lettskyrok"));
    EXPECT_TRUE(slot.IsEffectPlaying());
    for (int i = 0; i < 200 && (slot.IsEffectPlaying() || Deputies().IsEffectPlaying()); ++i) kit.Shell().RunFrames(1, 50);
    EXPECT_FALSE(slot.IsEffectPlaying());
    EXPECT_FALSE(Deputies().IsEffectPlaying());
    slot.PlayTransformEffect(FALSE);
    EXPECT_TRUE(slot.Base().TestFgEffect("comaltermain"));
    Main().ShowWindow(SW_HIDE);
    EXPECT_FALSE(slot.IsEffectPlaying()) << "hiding the window stops the main's effects";
}

TEST_F(RebornMainTest, APressOnTheFigureWithARecordGoneSendsNothing) {
    OpenWithMainAndDeputy(1301, 1302);
    ASSERT_TRUE(Main().m_dlgPay.TransformButton().IsWindowVisible());
    // Empties the package behind the window's back, so the button is still shown while the records
    // of main and deputy are gone. The press must neither send a request nor start waiting for an
    // answer.
    g_objHero.GetPackage(1)->Clear(TRUE);
    kit.Sent();
    kit.ClickCtrl(Main().m_dlgPay, CDlgRebornPay::IDC_TRANSFORM);
    EXPECT_TRUE(SentTransforms().empty());
    EXPECT_FALSE(Main().IsWaitingResult());
}

}  // namespace reborn_main_test
