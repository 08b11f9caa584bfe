// The rebirth-count claim window, opened from the tutor experience window's
// claim button (command 618): pages of the creature bag, the claims sent and
// the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "social/Tutor.h"
#include "tests/support/DialogControls.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/RelationDialogs.h"

namespace rebirth_claim_test {

using Dlg = CDlgRebirthCountClaim;
// The fixture gives its creatures this type, and the head picture test expects it back as the
// second icon value of each row.
constexpr DWORD kType = 10700013;

// One action 102 of message 1032, as Claims() reads it: the count at offset 8, the value at 12 and
// the item id at 24.
struct Claim {
    DWORD dwValue, idItem, dwCount;
};

// Each test fills creature bag 1, sets the claimable counts, opens the window by command and
// clicks its controls through the kit. It then reads the controls' text, the chat lines or the
// messages sent. The window, the hero and the tutor values are shared by all tests in the process,
// so what one test leaves in them would reach the next.
class RebirthCountClaimTest : public ::testing::Test {
protected:
    RebirthCountClaimTest() { kit.DeclineStartOffer(); }
    // Undoes the shared state while the kit member is still alive, since members are destroyed
    // after this body. GetPackage(1) may give null, hence the check before clearing.
    ~RebirthCountClaimTest() override {
        Window().ShowWindow(SW_HIDE);
        GetTutor()->SetTutorExpInfo(0, 0, 0);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static Dlg& Window() { return GetDlgRebirthCountClaim(); }
    static bool Shown(int nId) { return testkit::CtrlShown(Window(), nId); }
    static std::string Text(int nId) { return testkit::CtrlText(Window(), nId); }
    // Counts rows by their head pictures, so a row counts as shown when its head is visible,
    // whatever its other controls do.
    static int ShownRows() {
        int n = 0;
        for (int id : Dlg::kHeadId) n += Shown(id) ? 1 : 0;
        return n;
    }
    // A creature of the bag with the counts it took and its rebirth value,
    // its cap that many above it.
    static CItem* Creature(DWORD idItem, int nToday = 0, int nRoom = 10, DWORD dwState = 0) {
        char szName[16];
        // The name keeps the last two digits of the id: 750 becomes Fox50, the name the cap
        // refusal must quote.
        std::snprintf(szName, sizeof szName, "Fox%u", idItem % 100);
        CItem* pItem = testkit::PutBestion(idItem, kType);
        pItem->SetName(szName);
        // The base cap is read first and the 20 of ATTR_41 comes on top of it. With nRoom 4 the
        // creature stands at nBase + 16, four below its cap of nBase + 20; with nRoom 0 it is
        // exactly at the cap.
        const int nBase = bestion::MaxRebirths(*pItem);
        pItem->SetBstAttr(bestion::ATTR_41, 20);
        pItem->SetBstAttr(bestion::ATTR_REBIRTH, static_cast<unsigned>(nBase + 20 - nRoom));
        pItem->GetPetInfo()->nRebornToday = nToday;
        // Zero leaves the creature free to take counts; the tests use 1 and 7 for a blocked one.
        pItem->GetPetInfo()->dwDead = dwState;
        return pItem;
    }
    // Hundredths of a count, as the tutor system keeps them.
    static void Claimable(int nHundredths) { GetTutor()->SetTutorExpInfo(0, 0, nHundredths); }
    void Open() {
        kit.Command(618, 0);
        kit.RunFrames(1);
        // A failed ASSERT leaves Open() but not the test that called it, so the later checks of
        // that test still run.
        ASSERT_TRUE(Window().IsWindowVisible());
        // Takes away what opening the window sent, so that a following Claims() sees just the
        // messages of the clicks.
        kit.Sent();
    }
    // The claims sent since the last look, each followed by its action 107.
    std::vector<Claim> Claims() {
        std::vector<Claim> out;
        std::vector<int> actions;
        for (const std::string& p : kit.Sent(1032)) {
            testkit::PacketReader r(p);
            r.Seek(22);
            const int nAction = r.U16();
            actions.push_back(nAction);
            // A 107 is noted in the action list but makes no Claim; its place in the order is
            // checked after the loop.
            if (nAction != 102) continue;
            r.Seek(8);
            const uint32_t dwCount = r.U32();
            const uint32_t dwValue = r.U32();
            r.Seek(24);
            // Braces evaluate their values from left to right, and dwCount was read before the
            // seek, so the id is the one read from offset 24.
            out.push_back({dwValue, r.U32(), dwCount});
        }
        std::vector<int> expected;
        // One claim must give 102, 107 and two must give 102, 107, 102, 107. With no claim the
        // list is empty, so a stray 107 fails as well.
        for (size_t i = 0; i < out.size(); ++i) expected.insert(expected.end(), {102, 107});
        EXPECT_EQ(actions, expected);
        return out;
    }
    testkit::GalleryKit kit;
};

TEST_F(RebirthCountClaimTest, TheClaimButtonOpensItBesideTheTutorWindowOnTheFirstPage) {
    // Seven creatures at five a page make two pages, which gives the next button somewhere to go.
    for (DWORD i = 0; i < 7; ++i) Creature(700 + i);
    // 1250 hundredths are 12.5 counts, and the window shows the whole part, 12.
    Claimable(1250);
    CDlgTutorExp& tutor = GetDlgTutorExp(1);
    // The tutor window has to be visible and measured before the command, because the claim window
    // takes its place from it.
    tutor.ShowWindow(SW_SHOW);
    RECT rcTutor{};
    tutor.GetWindowRect(&rcTutor);
    Open();
    // The fixture's destructor does not hide the tutor window, so the test does it here.
    tutor.ShowWindow(SW_HIDE);
    RECT rc{};
    Window().GetWindowRect(&rc);
    EXPECT_EQ(rc.left, rcTutor.right + 20);
    EXPECT_EQ(rc.top, rcTutor.top);
    EXPECT_EQ(GetDlgMain().GetPanelKind(1), 206);
    EXPECT_EQ(Text(Dlg::IDC_COUNT), "Counts to hand out: 12");
    EXPECT_EQ(Text(Dlg::IDC_TITLE), "Rebirth counts");
    EXPECT_EQ(Text(Dlg::kQualityCapId[0]), "Quality");
    kit.ClickCtrl(Window(), Dlg::IDC_NEXT);
    EXPECT_EQ(Window().GetPage(), 1);
    // Shown again: page 0; a second 618 only refreshes.
    Window().ShowWindow(SW_HIDE);
    // The window was left on page 1, so page 0 here shows that showing it again resets the page.
    Open();
    EXPECT_EQ(Window().GetPage(), 0);
    EXPECT_EQ(Text(Dlg::IDC_PAGE), "1/2");
}

TEST_F(RebirthCountClaimTest, PagesFollowTheCreatureBag) {
    const struct {
        int nCreatures;
        int nPage;  // the page turned to before looking
        const char* pszPage;
        int nRows;
        bool bPrev, bNext;
    } kCases[] = {
        {0, 0, "1/1", 0, false, false},
        {5, 0, "1/1", 5, false, false},
        {6, 0, "1/2", 5, false, true},
        {6, 1, "2/2", 1, true, false},
    };
    // Five creatures still fit one page and the sixth starts a second. An empty bag counts as one
    // page without rows, so the text never reads 1/0.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nCreatures * 10 + c.nPage);
        for (int i = 0; i < c.nCreatures; ++i) Creature(710 + static_cast<DWORD>(i));
        Open();
        for (int p = 0; p < c.nPage; ++p) kit.ClickCtrl(Window(), Dlg::IDC_NEXT);
        EXPECT_EQ(Text(Dlg::IDC_PAGE), c.pszPage);
        EXPECT_EQ(ShownRows(), c.nRows);
        EXPECT_EQ(Shown(Dlg::IDC_PREV), c.bPrev);
        EXPECT_EQ(Shown(Dlg::IDC_NEXT), c.bNext);
        // Hiding makes the next Open() start on the first page, and clearing the bag lets the next
        // case use the same ids again.
        Window().ShowWindow(SW_HIDE);
        g_objHero.GetPackage(1)->Clear(TRUE);
    }
}

TEST_F(RebirthCountClaimTest, APageBeyondTheBagCountsAsTheLastAndLeadsBack) {
    for (DWORD i = 0; i < 11; ++i) Creature(720 + i);
    Open();
    kit.ClickCtrl(Window(), Dlg::IDC_NEXT);
    kit.ClickCtrl(Window(), Dlg::IDC_NEXT);
    ASSERT_EQ(Text(Dlg::IDC_PAGE), "3/3");
    // Eleven creatures fill three pages; taking away five leaves six, which is two pages, while
    // the window still stands on the third.
    for (DWORD i = 0; i < 5; ++i) g_objHero.GetPackage(1)->DelItem(720 + i, TRUE);
    Window().Refresh();
    // The refresh does not turn the page: the text still reads 3/3 over no rows, and the previous
    // button leads to 2/2 with the sixth creature.
    EXPECT_EQ(Text(Dlg::IDC_PAGE), "3/3");
    EXPECT_EQ(ShownRows(), 0);
    EXPECT_TRUE(Shown(Dlg::IDC_PREV));
    EXPECT_FALSE(Shown(Dlg::IDC_NEXT));
    kit.ClickCtrl(Window(), Dlg::IDC_PREV);
    EXPECT_EQ(Text(Dlg::IDC_PAGE), "2/2");
    EXPECT_EQ(ShownRows(), 1);
}

TEST_F(RebirthCountClaimTest, ARowShowsQualityRebirthValueAndCountsLeftToday) {
    // The daily limit is 30, so 12 taken leave 18. The second creature has taken 31, which must
    // show as 0 and not as -1.
    CItem* pPlain = Creature(730, 12, 4);
    CItem* pStar = Creature(731, 31);
    pStar->SetBstAttr(bestion::ATTR_STAR, 3000);
    pStar->GetPetInfo()->nGrade = 3000;
    Open();
    char szRebirth[32];
    // MaxRebirths() leaves out the 20 of ATTR_41, so the test adds it to get the cap the row
    // shows.
    std::snprintf(szRebirth, sizeof szRebirth, "%d/%d", bestion::Rebirths(*pPlain), bestion::MaxRebirths(*pPlain) + 20);
    EXPECT_EQ(Text(Dlg::kRebirthId[0]), szRebirth);
    EXPECT_EQ(Text(Dlg::kTodayId[0]), "18");
    EXPECT_EQ(Text(Dlg::kTodayId[1]), "0");
    EXPECT_EQ(Text(Dlg::kQualityId[1]), std::string(pStar->GetTypeDesc()));
    EXPECT_STREQ(Window().GetCtrl(Dlg::kBackId[0])->GetBackGroundAni(), "newptmb");
    EXPECT_STREQ(Window().GetCtrl(Dlg::kBackId[1])->GetBackGroundAni(), "xjbianban");
    EXPECT_EQ(Window().GetCtrl(Dlg::kQualityId[1])->GetFontColor(), 0xFFFFFFu);
    EXPECT_EQ(Window().GetCtrl(Dlg::kQualityId[0])->GetFontColor(), 0xFF9600u);
    EXPECT_STREQ(Window().GetCtrl(Dlg::kOneId[0])->GetBackGroundAni(), "newliqu");
}

TEST_F(RebirthCountClaimTest, TheMostAClaimGivesIsTheSmallestRoomLeft) {
    const struct {
        int nToday, nRoom, nHundredths;
        int nCtrl;  // the row's button pressed
        DWORD dwSent;
    } kCases[] = {
        {28, 10, 500, 1, 2},   // today's counts run out first
        {0, 3, 1000, 1, 3},    // the cap comes first
        {0, 10, 450, 1, 4},    // the claimable count, whole counts only
        {28, 10, 500, 0, 1},   // claim one
    };
    // The most button gives the smallest of three numbers. For 28 taken, room 10 and 500
    // hundredths these are 2, 10 and 5, so 2 is sent; for 450 hundredths they are 30, 10 and 4, so
    // 4 is sent.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nToday * 100 + c.nRoom);
        // This creature fills row 0, so a press on row 1 shows that a button claims for its own
        // row and not for the first.
        Creature(740);
        Creature(741, c.nToday, c.nRoom);
        Claimable(c.nHundredths);
        Open();
        kit.ClickCtrl(Window(), c.nCtrl == 1 ? Dlg::kMostId[1] : Dlg::kOneId[1]);
        const std::vector<Claim> claims = Claims();
        // An ASSERT, because the next lines index the first claim.
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0].dwValue, 1u);
        EXPECT_EQ(claims[0].idItem, 741u);
        EXPECT_EQ(claims[0].dwCount, c.dwSent);
        EXPECT_EQ(Window().GetSelRow(), 1);
        Window().ShowWindow(SW_HIDE);
        g_objHero.GetPackage(1)->Clear(TRUE);
    }
}

TEST_F(RebirthCountClaimTest, RefusedClaimsSayWhyAndSendNothing) {
    const struct {
        int nToday, nRoom, nHundredths;
        DWORD dwState;
        const char* pszLine;
    } kCases[] = {
        {0, 10, 500, 7, "This creature cannot take rebirth counts now."},
        {30, 10, 500, 0, "This creature has taken all its counts for today."},
        {0, 0, 500, 0, "Fox50 has reached its rebirth cap."},
        {0, 10, 99, 0, "You have no rebirth counts to hand out."},
    };
    // Each case blocks one thing and leaves the others open, so the line shown can be traced to
    // one reason. 99 hundredths are less than one whole count and so count as none.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszLine);
        Creature(750, c.nToday, c.nRoom, c.dwState);
        Claimable(c.nHundredths);
        Open();
        // A filler line goes in first, so the last chat line can match only if the click added
        // one.
        g_objChatMsgManager.AddMsg("-", 2005, 0xFFFFFF, 0, 0, 0);
        kit.ClickCtrl(Window(), c.nHundredths == 99 ? Dlg::kMostId[0] : Dlg::kOneId[0]);
        const testkit::ChatLineView lines = testkit::ChatLines();
        EXPECT_EQ(lines.back().strText, c.pszLine);
        EXPECT_EQ(lines.back().dwColor & 0xFFFFFF, 0xFF0000u);
        // The most button is pressed as well before the messages are looked at, so neither button
        // may send a refused claim.
        kit.ClickCtrl(Window(), Dlg::kMostId[0]);
        EXPECT_TRUE(Claims().empty());
        if (c.nHundredths == 99) {
            EXPECT_EQ(Text(Dlg::IDC_COUNT), "Counts to hand out: 0");
        }
        // A blocked creature has grey buttons but still shows its full 30 counts for today.
        if (c.dwState != 0) {
            EXPECT_STREQ(Window().GetCtrl(Dlg::kOneId[0])->GetBackGroundAni(), "newliqu_gray");
            EXPECT_STREQ(Window().GetCtrl(Dlg::kMostId[0])->GetBackGroundAni(), "newmax_gray");
            EXPECT_EQ(Text(Dlg::kTodayId[0]), "30");
        }
        Window().ShowWindow(SW_HIDE);
        g_objHero.GetPackage(1)->Clear(TRUE);
    }
}

TEST_F(RebirthCountClaimTest, TheServersAnswerRefreshesAndMarksTheClaimedRow) {
    for (DWORD i = 0; i < 8; ++i) Creature(760 + i);
    Claimable(900);
    Open();
    kit.ClickCtrl(Window(), Dlg::IDC_NEXT);
    // The second page holds 765, 766 and 767, so the third row is creature 767.
    kit.ClickCtrl(Window(), Dlg::kOneId[2]);
    ASSERT_EQ(Claims().size(), 1u);
    // The new value is put into the bag by hand, and command 1885 then has to make the window read
    // it again.
    g_objHero.FindItem(767, true)->SetBstAttr(bestion::ATTR_REBIRTH, 3);
    kit.Command(1885, 0);
    // The effect name ends in the row number counted from one: petadd023 for row 2, petadd022 for
    // row 1, which must stay unmarked.
    EXPECT_TRUE(Window().GetCtrl(Dlg::kHeadId[2])->TestFgEffect("petadd023"));
    EXPECT_FALSE(Window().GetCtrl(Dlg::kHeadId[1])->TestFgEffect("petadd022"));
    EXPECT_EQ(Text(Dlg::kRebirthId[2]).substr(0, 2), "3/");
    // The hover tip of a head picture names its creature.
    kit.MoveToCtrl(Window(), Dlg::kHeadId[1]);
    EXPECT_EQ(Window().GetHoverItemId(), 766u);
}

TEST_F(RebirthCountClaimTest, AHeadShowsItsCreatureAndTellsTheMainWindowWhenThePointerIsOnIt) {
    Creature(770);
    Creature(771, 0, 10, 1);  // blocked: its icon is not lit
    Open();
    for (int r : {0, 1}) {
        const CKvImage* pHead = dynamic_cast<const CKvImage*>(Window().GetCtrl(Dlg::kHeadId[r]));
        ASSERT_NE(pHead, nullptr);
        // Both rows must pass, so a blocked creature keeps the same icon kind and type as a free
        // one.
        EXPECT_EQ(pHead->GetIconKind(), 9) << "the creature icon of row " << r;
        EXPECT_EQ(pHead->GetIconData2(), kType);
        EXPECT_EQ(pHead->GetKindValue(), Dlg::KIND_VALUE);
    }
    testkit::NewCommands commands(kit);
    // Drops the commands so far, so that the check below sees those of the pointer move.
    commands();
    kit.MoveToCtrl(Window(), Dlg::kHeadId[0]);
    // Comparing the whole list also fails if command 11 comes twice.
    EXPECT_EQ(commands.DataOf(11), (std::vector<DWORD>{static_cast<DWORD>(Dlg::KIND_VALUE)}));
}

}  // namespace rebirth_claim_test
