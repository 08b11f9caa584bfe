// The hall of celebrities as its commands open it: the details request of a
// ranked place (3408), the challenge rules, the refresh at most every 20 s,
// and the statue results one by one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "platform/scene3d/RoleView.h"
#include "role/Dummy.h"
#include "social/SocialManagers.h"
#include "tests/support/GalleryKit.h"
#include "shell/MyShellDlg.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgCelebChallenge.h"
#include "views/BattlePowerManager.h"
#include "views/HallOfFame.h"

namespace celebrity_test {

// Feeds the celebrity windows with commands, mouse input and hand-built server packets, then
// checks their controls, the preview figure and the requests that go out. The window takes its
// content from the rank manager's shown record, which a test fills either with an 1144 packet or
// directly through SetCelebrity. Requests are split by packet type: Take keeps the ones not asked
// for yet, and StringActions and CastleActions decode types 1015 and 1032 into pairs. The
// managers, the windows and the hero are shared between tests, so the destructor resets them. The
// challenger role is not part of that reset; tests that receive an 1144 packet clear it
// themselves.
constexpr DWORD kCelebId = 77;
constexpr OBJID kCelebRole = 1000901;

class CelebrityTest : public ::testing::Test {
protected:
    CelebrityTest() {
        kit.DeclineStartOffer();
        kit.RunFrames(1);
        kit.Sent();
    }
    ~CelebrityTest() override {
        GetDlgCelebChallenge().ShowWindow(SW_HIDE);
        GetDlgCelebStatueResult().ShowWindow(SW_HIDE);
        GetFamilyRankManager()->SetShownRecord({});
        GetHallOfFame()->Reset();
        g_objHero.m_nBattlePower = 0;
    }
    // Writes the shown record straight into the rank manager, without a server packet and so
    // without describing a challenger's look. A window shows it once command 3404 follows.
    static void SetCelebrity(int nPower, int nRank, OBJID idRole = kCelebRole) {
        CFamilyRankManager::CShownRecord record;
        record.dwFirst = kCelebId;
        record.idRole = idRole;
        std::strcpy(record.szName, "Brannoc");
        record.nRank = nRank;
        record.nBattlePower = nPower;
        record.nLevel = 80;
        GetFamilyRankManager()->SetShownRecord(record);
    }
    // The packets of one type sent so far; the others wait for their take.
    std::vector<std::string> Take(uint16_t usType) {
        // Sent() hands over packets of all types at once, so taking 1015 directly from it would
        // lose a 1032 sent in the same frame. Everything therefore joins the pending list first;
        // the wanted type leaves it in sending order and the rest stays for a later call.
        for (const std::string& packet : kit.Sent()) m_vecPending.push_back(packet);
        std::vector<std::string> out, kept;
        for (const std::string& packet : m_vecPending)
            (testkit::PacketReader(packet).Type() == usType ? out : kept).push_back(packet);
        m_vecPending = kept;
        return out;
    }
    // The string actions sent: (action, data).
    std::vector<std::pair<uint32_t, uint32_t>> StringActions() {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const std::string& packet : Take(1015)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            // The data comes before the action in the packet but second in the pair. It is read
            // into a local first because the order in which call arguments are evaluated is not
            // fixed.
            const uint32_t dwData = r.U32();
            out.emplace_back(r.U16(), dwData);
        }
        return out;
    }
    std::vector<std::pair<uint32_t, uint32_t>> CastleActions() {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const std::string& packet : Take(1032)) {
            testkit::PacketReader r(packet);
            r.Seek(22);
            // Here the action, at offset 22, comes before its data, so the action is the value
            // that has to be read ahead of the call.
            const uint32_t usAction = r.U16();
            out.emplace_back(usAction, r.U32());
        }
        return out;
    }
    // The server's challenger: look 503 with face 123, hair 5, right weapon
    // 410, one creature of type 300101 named "Ember".
    void ReceiveChallenger() {
        testkit::PacketWriter w(1144);
        // 1230503 packs face and look: 123 * 10000 + 503. The level is 82, and the hair follows as
        // a separate 16-bit 5.
        w.U32(kCelebId).U32(kCelebRole).Text("Brannoc", 16).U32(1230503).U16(82).U16(20).U16(5).U32(0).U32(410);
        // Nine numbers, 500 to 508; the first four turn up in the window as life 500/501 and mana
        // 502/503.
        for (int i = 0; i < 9; ++i) w.U32(500 + i);
        // The 4 becomes the record's rank.
        w.U32(12345).U16(4).U16(1);
        w.U32(300101).U32(0).Text("Ember", 16).U32(4250);
        // Writes 11, 22 and so on up to 88, all different, so that a value read from the wrong
        // place shows up in a check.
        for (int i = 0; i < 8; ++i) w.U32(static_cast<uint32_t>(11 * (i + 1)));
        w.U32(0);
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    // An item the celebrity wears, as the rank manager's item record brings it.
    void Wears(OBJID idOwner, int nPosition, DWORD idType) {
        // Adds a blank type only when the table has none, so that existing item data is not
        // overwritten.
        if (!GetItemTypeData()->GetItemType(idType)) GetItemTypeData()->SetItemType(idType, ItemTypeInfo{});
        kit.Receive(testkit::PacketWriter(1048)
                        .U32(0)
                        .U32(idOwner)
                        .U32(idType)
                        .U16(1)
                        .U16(1)
                        .U8(static_cast<uint8_t>(nPosition))
                        .Zeros(19)
                        .Build());
        kit.RunFrames(1);
    }
    // The preview figure was drawn at the point the window gives it.
    static bool FigureDrawnNear(int x, int y) {
        // Probes a grid of points 4 pixels apart, 40 to either side, 120 above and 20 below the
        // given point: 36 rows of 21, or 756 points. One hit is enough, so the test does not
        // depend on the figure's exact outline. Without a role view the answer is false.
        IRoleView* pView = CFamilyRankManager::GetPreview()->GetBody().m_pIRoleView;
        if (!pView) return false;
        for (int dy = -120; dy <= 20; dy += 4)
            for (int dx = -40; dx <= 40; dx += 4)
                if (pView->Slot09(x + dx, y + dy, x + dx, y + dy)) return true;
        return false;
    }
    testkit::GalleryKit kit;
    // Packets already drawn from the kit but not yet claimed by type.
    std::vector<std::string> m_vecPending;
};

// The figure is the challenger the server described: its look, then the
// items the rank manager's records put on it, one icon each.
TEST_F(CelebrityTest, TheFigureWearsTheChallengersLookAndTheIconsShowItsEquipment) {
    kit.Command(3408, kCelebId);
    // Opening the place sends its own 1032 request, action 51. It is dropped here so that the
    // check below sees only the action 54 that follows the challenger's arrival.
    Take(1032);
    ReceiveChallenger();
    CDlgCelebChallenge& dlg = GetDlgCelebChallenge();
    ASSERT_TRUE(dlg.IsWindowVisible());
    ASSERT_TRUE(dlg.HasFigure());
    CDummy* pPreview = CFamilyRankManager::GetPreview();
    EXPECT_EQ(pPreview->GetCopiedId(), kCelebRole);
    EXPECT_EQ(pPreview->GetBody().m_Info.usLook, 503);
    EXPECT_EQ(pPreview->GetBody().m_Info.usFace, 123);
    EXPECT_EQ(pPreview->GetBody().m_Info.usHair, 5);
    EXPECT_EQ(pPreview->GetBody().m_Info.idRWeapon, 410u);
    EXPECT_STREQ(pPreview->GetName(), "Brannoc");
    RECT rc{};
    dlg.GetWindowRect(&rc);
    // The figure's offsets are relative to the window, so the window's screen position is added.
    EXPECT_TRUE(FigureDrawnNear(rc.left + CDlgCelebChallenge::FIGURE_X, rc.top + CDlgCelebChallenge::FIGURE_Y));
    EXPECT_TRUE(Take(1010).empty()) << "the celebrity's look is not asked for as an inspection";
    EXPECT_EQ(CastleActions(), (std::vector<std::pair<uint32_t, uint32_t>>{{54, kCelebId}}));

    Wears(kCelebRole, 1, 113010);
    Wears(kCelebRole, 4, 410020);
    Wears(1000777, 2, 120010);  // another player's necklace
    const struct {
        int nCtrl;
        DWORD idType;  // 0: empty
    } icons[] = {{3283, 113010}, {3284, 0}, {3285, 0}, {3286, 0}, {3287, 0}, {3288, 410020}};
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.nCtrl);
        auto* pImg = static_cast<CKvImage*>(dlg.GetCtrl(icon.nCtrl));
        ASSERT_NE(pImg, nullptr);
        EXPECT_EQ(pImg->HasIcon() != 0, icon.idType != 0);
        if (icon.idType) {
            EXPECT_EQ(pImg->GetIconData2(), icon.idType);
        }
    }
    // The destructor does not clear the challenger role, so it would otherwise remain for the next
    // test.
    GetFamilyRankManager()->SetChallengerRole(nullptr);
}

// A shown record whose role neither the scene nor the challenge keeps: no
// figure, no stale texts, a line in the log.
TEST_F(CelebrityTest, ACelebrityWhoseRoleIsGoneShowsNothingAndIsLogged) {
    // Fills the window first, so that the empty texts below prove that old content was cleared and
    // not merely never set.
    ReceiveChallenger();
    ASSERT_TRUE(GetDlgCelebChallenge().HasFigure());
    GetFamilyRankManager()->SetChallengerRole(nullptr);
    // The record names role 1000902, while the challenger just dropped was 1000901, so the lookup
    // has nothing to find.
    SetCelebrity(100, 2, 1000902);
    kit.Command(3404);
    kit.RunFrames(1);
    CDlgCelebChallenge& dlg = GetDlgCelebChallenge();
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_FALSE(dlg.HasFigure());
    EXPECT_EQ(dlg.GetCtrl(CDlgCelebChallenge::IDC_NAME)->GetWindowTextString(), "");
    EXPECT_EQ(dlg.GetCtrl(CDlgCelebChallenge::IDC_LIFE)->GetWindowTextString(), "");
    EXPECT_FALSE(static_cast<CKvImage*>(dlg.GetCtrl(CDlgCelebChallenge::IDC_CREATURE_FIRST))->HasIcon());
    EXPECT_NE(kit.Shell().Log().find("no role 1000902 to preview for celebrity 77"), std::string::npos)
        << kit.Shell().Log();
}

// Over a creature the main window draws its tooltip; away from it, not.
TEST_F(CelebrityTest, HoveringACreatureAsksForItsTooltip) {
    ReceiveChallenger();
    CDlgCelebChallenge& dlg = GetDlgCelebChallenge();
    ASSERT_TRUE(dlg.HasFigure());
    auto* pCreature = static_cast<CKvImage*>(dlg.GetCtrl(CDlgCelebChallenge::IDC_CREATURE_FIRST));
    ASSERT_TRUE(pCreature->HasIcon());
    EXPECT_EQ(pCreature->GetIconData2(), 300101u);
    const CFamilyRankManager::CShownRecord* pShown = GetFamilyRankManager()->GetShownRecord();
    ASSERT_NE(pShown, nullptr);
    EXPECT_STREQ(pShown->aCreature[0].szName, "Ember");
    EXPECT_EQ(pShown->aCreature[0].nValue, 4250);
    // The eighth number sent for the creature, 11 * 8.
    EXPECT_EQ(pShown->aCreature[0].anValue[7], 88);
    kit.MoveToCtrl(dlg, CDlgCelebChallenge::IDC_CREATURE_FIRST);
    // The hover state is checked only after a frame has run on the new mouse position.
    kit.RunFrames(1);
    EXPECT_EQ(dlg.GetTipCreature(), 0);
    EXPECT_TRUE(g_pShellDlg->IsCelebOverlayOn());
    // The challenger brought a single creature, so the second slot is empty: the index goes from 0
    // to -1 and the overlay must switch off again.
    kit.MoveToCtrl(dlg, CDlgCelebChallenge::IDC_CREATURE_FIRST + 1);  // no creature there
    kit.RunFrames(1);
    EXPECT_EQ(dlg.GetTipCreature(), -1);
    EXPECT_FALSE(g_pShellDlg->IsCelebOverlayOn());
    GetFamilyRankManager()->SetChallengerRole(nullptr);
}

TEST_F(CelebrityTest, APlaceOpensWithItsDetailsAndFreshDataAtMostEveryTwentySeconds) {
    kit.Command(3408, kCelebId);
    ASSERT_TRUE(GetDlgCelebChallenge().IsWindowVisible());
    // One opening sends two requests: the details of place 77 as a 1032, and the refresh, action
    // 290, as a 1015. Only the refresh is checked against the time limit.
    EXPECT_EQ(CastleActions(), (std::vector<std::pair<uint32_t, uint32_t>>{{51, kCelebId}}));
    EXPECT_EQ(StringActions(), (std::vector<std::pair<uint32_t, uint32_t>>{{290, 0}}));
    kit.Command(3408, kCelebId);
    EXPECT_TRUE(StringActions().empty()) << "opened again within 20 s";
    // Moves the kit's clock one millisecond past 20 s, so the test does not have to wait.
    kit.Shell().Clock().Advance(20001);
    kit.Command(3408, kCelebId);
    EXPECT_EQ(StringActions(), (std::vector<std::pair<uint32_t, uint32_t>>{{290, 0}}));
}

// The server's challenge information (1144) is the celebrity the window
// fills itself from on 3404.
TEST_F(CelebrityTest, TheServersChallengeInformationFillsTheWindow) {
    testkit::PacketWriter w(1144);
    w.U32(kCelebId).U32(kCelebRole).Text("Brannoc", 16).U32(1230503).U16(82).U16(20).U16(5).U32(0).U32(410);
    for (int i = 0; i < 9; ++i) w.U32(500 + i);
    // The creature's type is followed by 60 zero bytes, the rest of its record as
    // ReceiveChallenger writes it: 4 + 16 + 4 + 32 + 4.
    w.U32(12345).U16(4).U16(1).U32(300101).Bytes(std::string(60, '\0'));
    kit.Receive(w.Build());
    kit.RunFrames(2);
    CDlgCelebChallenge& dlg = GetDlgCelebChallenge();
    ASSERT_TRUE(dlg.IsWindowVisible());
    const auto Text = [&](int nId) { return dlg.GetCtrl(nId)->GetWindowTextString(); };
    EXPECT_EQ(Text(CDlgCelebChallenge::IDC_NAME), "Brannoc");
    EXPECT_EQ(Text(CDlgCelebChallenge::IDC_LEVEL), "82");
    EXPECT_EQ(Text(CDlgCelebChallenge::IDC_LIFE), "500/501");
    EXPECT_EQ(Text(CDlgCelebChallenge::IDC_MANA), "502/503");
    ASSERT_NE(GetFamilyRankManager()->GetShownRecord(), nullptr);
    EXPECT_EQ(GetFamilyRankManager()->GetShownRecord()->nRank, 4);
    EXPECT_EQ(GetFamilyRankManager()->GetShownRecord()->aCreature[0].idType, 300101u);
    GetFamilyRankManager()->SetChallengerRole(nullptr);
}

// Each row sets up one relation between hero and celebrity, presses the challenge button and
// expects either the challenge, action 287, or one command in its place. The celebrity's rank is 4
// throughout, and a smaller number is a higher place: a hero ranked 9 challenges at once, while
// one ranked 1 gets 3413. The rows with -100 keep the battle-power limit out of play.
TEST_F(CelebrityTest, AChallengeNeedsBattlePowerWithinFiftyAndTheRankRuleAsks) {
    const struct {
        const char* pszCase;
        int nAbove;  // the celebrity's battle power above the hero's
        int nHeroRank;
        OBJID idRole;
        DWORD dwCmd;  // 0: the challenge is sent
    } rows[] = {
        // The message box of the refusal stays up: that row comes last.
        {"49 above, hero unranked", 49, -1, kCelebRole, 0},
        {"hero ranked below the target", -100, 9, kCelebRole, 0},
        {"hero ranked above the target", -100, 1, kCelebRole, 3413},
        {"the hero's own place", -100, 4, 0, 3411},
        {"50 above", 50, -1, kCelebRole, 1197},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // The hero's power is the battle-power manager's total, taken every frame.
        const int nHeroPower = GetBattlePowerManager()->GetTotalPower();
        GetHallOfFame()->m_nHeroRank = row.nHeroRank;
        // An id of 0 in the table stands for the hero's own. The power is relative to the hero's
        // current total: with a total of 200, the celebrity gets 249 in the first row, which
        // passes, and 250 in the last, which is refused.
        SetCelebrity(nHeroPower + row.nAbove, 4, row.idRole == 0 ? g_objHero.GetID() : row.idRole);
        kit.Command(3408, kCelebId);
        kit.Command(3404);
        // Opening the window may itself send a 1015 refresh, which must not be mistaken for the
        // challenge.
        Take(1015);
        // Forgets the commands used to open the window, so that GotCommand answers for the click
        // alone.
        kit.ClearCommands();
        kit.ClickCtrl(GetDlgCelebChallenge(), CDlgCelebChallenge::IDC_APPLY);
        kit.RunFrames(1);
        const auto sent = StringActions();
        if (row.dwCmd == 0) {
            EXPECT_EQ(sent, (std::vector<std::pair<uint32_t, uint32_t>>{{287, kCelebId}}));
        } else {
            EXPECT_TRUE(sent.empty());
            // The refusal for power, 1197, carries 220211 as its parameter; the other two carry 0.
            EXPECT_TRUE(kit.GotCommand(row.dwCmd, row.dwCmd == 1197 ? 220211 : 0));
        }
        // The window closes whether or not the challenge went out.
        EXPECT_FALSE(GetDlgCelebChallenge().IsWindowVisible());
    }
}

// Places are stored from 0 and shown from 1, with -1 for no place. For kind 1, an old place of 5
// against a new 7 reads as place 6 taken, equal places as a place kept, and an old 6 against a new
// 2 as no improvement. For kind 3, 2 against 4 means the other took place 5 and the hero fell from
// place 3.
TEST_F(CelebrityTest, EachResultKindHasItsTextAndStatueOffer) {
    const struct {
        int nKind, nOld, nNew;
        std::string strText;
        bool bStatue;
    } rows[] = {
        {0, 0, 0, "A plain notice", false},
        {1, 5, 7, "You took place 6 from Brannoc! Place 6 is yours now.", true},
        {1, 2, -1, "You took place 3 from Brannoc! Place 3 is yours now.", true},
        {1, 3, 3, "You keep place 4, Brannoc.", true},
        {1, 6, 2, "The challenge is won, but your place did not improve.", false},
        {1, -1, -1, "The challenge is won; no place changed hands.", false},
        {3, 2, 2, "Brannoc challenged you and you kept your place.", false},
        {3, 2, 4, "Brannoc took place 5; you fell from place 3.", false},
        {3, -1, 4, "Brannoc challenged for a place.", false},
        {4, 0, 0, "The statue is ready.", false},
    };
    // The window opens as the result queue opens it, then shows each kind.
    CChallengeEvent first{4, 0, 0, ""};
    // Command 3407 shows a queued result, so one is pushed before the window is opened.
    GetHallOfFame()->Push(&first);
    kit.Command(3407);
    CDlgCelebStatueResult& dlg = GetDlgCelebStatueResult();
    ASSERT_NE(dlg.GetCtrl(CDlgCelebStatueResult::IDC_TEXT), nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strText);
        // Calls the window directly, past the queue. For kind 0 the last argument is the whole
        // text; for the others it is passed as the name.
        dlg.ShowResult(row.nKind, row.nOld, row.nNew, row.nKind == 0 ? "A plain notice" : "Brannoc");
        EXPECT_EQ(dlg.GetCtrl(CDlgCelebStatueResult::IDC_TEXT)->GetWindowTextString(), row.strText);
        EXPECT_TRUE(dlg.GetCtrl(CDlgCelebStatueResult::IDC_TEXT)->IsWindowVisible());
        EXPECT_EQ(dlg.IsStatueAllowed() != FALSE, row.bStatue);
    }
    // Kind 2 stands outside the table because the rows expect a visible text.
    dlg.ShowResult(2, 1, 1, "Brannoc");
    EXPECT_FALSE(dlg.GetCtrl(CDlgCelebStatueResult::IDC_TEXT)->IsWindowVisible()) << "a lost challenge hides the text";
    dlg.ShowWindow(SW_HIDE);
}

TEST_F(CelebrityTest, OkShowsTheNextQueuedResultOrHidesAndAlwaysReportsIt) {
    CChallengeEvent event{4, 0, 0, ""};
    GetHallOfFame()->Push(&event);
    // Two entries are needed to see both outcomes of OK: the first click moves on to the second
    // result, the second click finds the queue empty and hides the window.
    GetHallOfFame()->Push(&event);
    kit.Command(3407);
    CDlgCelebStatueResult& dlg = GetDlgCelebStatueResult();
    ASSERT_TRUE(dlg.IsWindowVisible());
    kit.ClickCtrl(dlg, CDlgCelebStatueResult::IDC_OK);
    kit.RunFrames(1);
    EXPECT_TRUE(dlg.IsWindowVisible()) << "the second result";
    kit.ClickCtrl(dlg, CDlgCelebStatueResult::IDC_OK);
    kit.RunFrames(1);
    EXPECT_FALSE(dlg.IsWindowVisible()) << "none is left";
    // One report per click, so the last one, which closes the window, counts too.
    EXPECT_EQ(CastleActions(), (std::vector<std::pair<uint32_t, uint32_t>>{{52, 0}, {52, 0}}));
}

}  // namespace celebrity_test
