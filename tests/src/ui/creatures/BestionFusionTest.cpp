// The bestion fusion window: its kind buttons, the bestions dropped on its
// heads the way the player drops them (picked up in the bestion window, the
// head clicked), the checks of each kind, the warnings and the requests sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/DialogKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionFusion.h"
#include "ui/creatures/DlgBestionMain.h"

namespace fusion_test {

// The package kind of the bestions; grass and luck items lie in kind 0.
constexpr int kBestions = 1;
constexpr DWORD kType = 10700011;  // species digits 1, stage 1

// The tests fill this by position, as in {101, 80, 3000} for id, level and stars, and leave the
// rest at its default. A new field belongs at the end, or the values of the existing lists would
// shift.
struct Bestion {
    DWORD id;
    int level = 80;
    int stars = 0;
    int luck = 80;
    DWORD type = kType;
    bool out = true;
    int intimacy = 100;
    int affinity = 1;
};

// A fusion request as sent: the action and the three fields.
struct Request {
    // The fields are named after their byte offsets in the packet, because their meaning changes
    // with the action.
    uint16_t action;
    uint32_t at4, at8, at20;
    // Whole vectors of requests are compared in one EXPECT_EQ, so a surplus request fails as
    // surely as a wrong one.
    bool operator==(const Request& o) const {
        return action == o.action && at4 == o.at4 && at8 == o.at8 && at20 == o.at20;
    }
};
// Prints a request in the order in which the tests write it, for the message of a failed
// comparison.
std::ostream& operator<<(std::ostream& os, const Request& r) {
    return os << "{" << r.action << ", " << r.at4 << ", " << r.at8 << ", " << r.at20 << "}";
}

// The role id of a bestion in these tests, such as 2000000101 for item 101. Fusion requests carry
// role ids where the package works with item ids.
OBJID RoleOf(DWORD idItem) { return 2000000000u + idItem; }

// The fixture plays both sides: it drops bestions as the player does, and it brings the called-out
// roles and the requirement record as the server does. A test gives the bestions, opens a kind,
// drops the main and then the second, and reads the commands or the requests.
class BestionFusionTest : public ::testing::Test {
protected:
    BestionFusionTest() {
        // The kind buttons need hero level 61 and the identity card kind needs 67, so 80 opens
        // them for the tests that set no level.
        g_objHero.SetLevel(80);
        g_objHero.SetUserAttrib(39, 3);
        kit.Sent();
    }
    // The hero outlives the test, so the requirement values and the interacting role are reset
    // along with the bestions; the role id would otherwise turn up as the first field of a later
    // request.
    ~BestionFusionTest() override {
        Fusion().ShowWindow(SW_HIDE);
        g_objHero.ClearActivePets();
        g_objHero.ClearPets(0);
        for (int nKind : {0, kBestions})
            if (CItemPackage* pPackage = g_objHero.GetPackage(nKind)) pPackage->Clear(TRUE);
        for (int i = 0; i < CHero::REBUILD_CONDITIONS; ++i) g_objHero.SetRebuildCondition(i, 0);
        g_objHero.SetInteractRoleId(0);
    }
    static CDlgBestionFusion& Fusion() { return GetDlgBestionFusion(); }

    // The casts are needed because a braced list does not allow an int to be narrowed to unsigned.
    // Attributes 6 and 7 are the same for each bestion; the others come from the struct.
    CItem* Give(const Bestion& b) {
        CItem* pItem = testkit::PutBestion(b.id, b.type, "Ember Fox", kBestions,
                                           {{6, 500},
                                            {7, 1000},
                                            {8, static_cast<unsigned>(b.intimacy)},
                                            {10, static_cast<unsigned>(b.level)},
                                            {12, static_cast<unsigned>(b.affinity)},
                                            {13, static_cast<unsigned>(b.luck)},
                                            {25, static_cast<unsigned>(b.stars)}});
        // With out set to false the bestion is in the package without a role, the state before a
        // call-out.
        if (b.out) CallOut(b.id);
        return pItem;
    }
    // The bestion's role appears in the world, as the server's answer to a call-out.
    void CallOut(DWORD idItem) {
        // A bestion counts as out when its role exists and is in the active list, so both are
        // added.
        CPet* pPet = new CPet;
        pPet->SetID(RoleOf(idItem));
        pPet->SetItemId(idItem);
        g_objHero.AddPetRole(pPet, 0);
        g_objHero.AddActivePet(RoleOf(idItem));
    }
    // Opens the window in a kind, as its kind button does.
    void Open(int nKind) {
        // The window is shown before the kind is chosen, as a player would have it in front of him
        // when pressing the button.
        Fusion().ShowWindow(SW_SHOW);
        Fusion().OnBtnKind(nKind);
        kit.RunFrames(1);
    }
    // Picks the bestion up in the bestion window and drops it on a head.
    void Drop(DWORD idItem, int nHead) {
        // The bestion window picks up by place in the package. When the id is not found the
        // earlier selection stays, so a test has to give the bestion first.
        for (int i = 0; i < g_objHero.GetPackageAmount(kBestions); ++i)
            if (g_objHero.GetPackageItem(i, kBestions)->GetID() == idItem) GetDlgBestionMain().m_nSelIndex = i;
        kit.Command(18, 63);
        // A confirm still open over the head is answered (closed) first.
        testkit::CloseWindowsOver(Fusion(), nHead);
        // The click lands on the head only if no other window covers it, which is why the covering
        // ones are closed before.
        kit.ClickCtrl(Fusion(), nHead);
        kit.RunFrames(1);
    }
    // A bag item held on the mouse dropped on a luck compose frame.
    void DropCompose(DWORD idItem, int nFrame) {
        // An item of use class 1 is a bestion and has to be picked up in the bestion window; other
        // items are held from the bag by their key. The null check comes first, so an unknown id
        // falls through to the second way.
        if (g_objHero.FindItem(idItem, 1) && g_objHero.FindItem(idItem, 1)->GetUseClass() == 1) {
            Drop(idItem, nFrame);
            return;
        }
        g_bHoldingIcon = 1;
        // The held key tells the window which item the icon on the mouse stands for.
        kit.Shell().Dlg().m_objHeld.dwKey = idItem;
        kit.ClickCtrl(Fusion(), nFrame);
        kit.RunFrames(1);
    }
    std::string LastLine() {
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        return lines.empty() ? "" : lines.back();
    }
    static std::string Text(DWORD id) { return GameText(id); }
    // Fills the number into the text, for refusals that name the required value.
    static std::string Text(DWORD id, int nValue) {
        char sz[256] = "";
        FormatGameText(sz, sizeof sz, GameText(id), {nValue});
        return sz;
    }
    // Waits up to 30 frames for the first fusion request and returns those of that frame. A test
    // that expects nothing runs through the 30 frames before it gets its empty list.
    std::vector<Request> Requests() {
        std::vector<Request> out;
        for (int i = 0; i < 30 && out.empty(); ++i) {
            kit.RunFrames(1);
            for (const std::string& packet : kit.Sent(1010)) {
                testkit::PacketReader r(packet);
                r.Seek(4);
                Request q{};
                q.at4 = r.U32();
                q.at8 = r.U32();
                // Reading the second field ends at byte 12; the third is at 20 and the action
                // follows it directly at 24.
                r.Seek(20);
                q.at20 = r.U32();
                q.action = r.U16();
                // Packets with the same number but an action outside 9740 to 9770 are passed over.
                if (q.action >= 9740 && q.action <= 9770) out.push_back(q);
            }
        }
        return out;
    }
    // The requirement record of the server, as its answer fills it.
    void Requirement(int nLevel, int nStars, int nIntimacy, int nAffinity) {
        // The order is the index order of the hero's conditions: level, stars, intimacy, affinity.
        // The fifth value is the same in all tests.
        const int an[5] = {nLevel, nStars, nIntimacy, nAffinity, 7};
        for (int i = 0; i < 5; ++i) g_objHero.SetRebuildCondition(i, static_cast<DWORD>(an[i]));
        // The values are in the hero before the command tells the window that the record has come,
        // since the secondary is checked against them.
        kit.Command(1210, 0);
    }

    testkit::GalleryKit kit;
    // Members are initialised in the order of their declaration, so this has to stay below kit,
    // which it refers to. Calling it returns the new commands, and a call whose result is dropped
    // serves to forget the earlier ones.
    testkit::NewCommands commands{kit};
};

// The bestion window the fusion opens to pick from covers most of the
// screen: it opens beneath the fusion window, whose heads take the drops.
TEST_F(BestionFusionTest, TheBestionWindowItOpensLiesBeneathIt) {
    // Both windows are hidden first, so that the order checked below comes from this opening and
    // not from an earlier test.
    GetDlgBestionMain().ShowWindow(SW_HIDE);
    Fusion().ShowWindow(SW_HIDE);
    Open(0);
    kit.RunFrames(1);
    ASSERT_TRUE(GetDlgBestionMain().IsWindowVisible()) << "command 553 opens it";
    EXPECT_TRUE(testkit::IsStackedAbove(Fusion(), GetDlgBestionMain()));
    // A result of 0 means that nothing had to be closed over the head, so a drop reaches it
    // directly.
    EXPECT_EQ(testkit::CloseWindowsOver(Fusion(), CDlgBestionFusion::IDC_MAIN_HEAD), 0);
}

TEST_F(BestionFusionTest, KindButtonsFollowTheHeroLevel) {
    struct Case {
        int level;
        bool shown;
        const char* picture;  // of the identity card button
        int kindAfterClick;
    };
    // 60 and 61 are the two sides of the level that shows the buttons, 66 and 67 those of the
    // level that opens the identity card kind.
    for (const Case& c : {Case{60, false, nullptr, 0}, Case{61, true, "figure4", 0}, Case{66, true, "figure4", 0},
                          Case{67, true, "figure", 4}}) {
        SCOPED_TRACE(testing::Message() << "hero level " << c.level);
        g_objHero.SetLevel(c.level);
        Open(0);
        // Starts at 1 because button 0 is not tied to the level.
        for (int i = 1; i < CDlgBestionFusion::KIND_BUTTONS; ++i)
            EXPECT_EQ(Fusion().KindButton(i).IsWindowVisible() != FALSE, c.shown);
        if (c.shown) {
            // Below level 67 the identity card button is shown with another picture and a click on
            // it leaves the kind at 0. Button 5 leads to kind 4, so the index of a button is not
            // its kind.
            EXPECT_STREQ(Fusion().KindButton(5).GetBackGroundAni(), c.picture);
            kit.ClickCtrl(Fusion(), CDlgBestionFusion::IDC_KIND_IDENTITY);
            EXPECT_EQ(Fusion().GetKind(), c.kindAfterClick);
        }
        kit.ClickCtrl(Fusion(), CDlgBestionFusion::IDC_KIND_MAIN);  // kind 0 works at any level
        EXPECT_EQ(Fusion().GetKind(), 0);
    }
}

TEST_F(BestionFusionTest, ShowingAgainKeepsTheKindAndForgetsThePair) {
    Give({101, 80, 3000});
    Give({102, 80, 1000});
    Open(1);
    Drop(101, CDlgBestionFusion::IDC_MAIN_HEAD);
    Drop(102, CDlgBestionFusion::IDC_SECOND_HEAD);
    ASSERT_EQ(Fusion().GetSecondId(), 102u);
    EXPECT_TRUE(Fusion().HasStarWarning() || commands().size() > 0);
    Fusion().ShowWindow(SW_HIDE);
    // The record arrives while the window is hidden; showing it must forget that too, or a
    // secondary could be checked against the requirement of another main.
    Fusion().OnRequirement();
    Fusion().ShowWindow(SW_SHOW);
    EXPECT_EQ(Fusion().GetKind(), 1);
    EXPECT_EQ(Fusion().GetMainId(), 0u);
    EXPECT_EQ(Fusion().GetSecondId(), 0u);
    EXPECT_FALSE(Fusion().HasRequirement());
    EXPECT_FALSE(Fusion().HasStarWarning());
}

TEST_F(BestionFusionTest, MainBestionOfKindZeroNeedsTheLevelOfItsStars) {
    struct Case {
        int stars, level;
        DWORD refusal;  // 0: taken
    };
    // The pairs mark the steps: up to 4999 the level must be 40, from 5000 on 50 and from 10000 on
    // 70. A main of 9999 at level 50 is still taken, one of 10000 at 69 is not.
    const Case cases[] = {{4999, 39, 140006}, {4999, 40, 0}, {5000, 49, 161364}, {5000, 50, 0},
                          {9999, 50, 0},      {10000, 69, 140045}, {10000, 70, 0}};
    DWORD id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stars << " stars at level " << c.level);
        Give({++id, c.level, c.stars, 80});
        // Choosing the kind again empties the heads, so a refused case finds 0 and not the bestion
        // taken in the case before.
        Open(0);
        Drop(id, CDlgBestionFusion::IDC_MAIN_HEAD);
        EXPECT_EQ(Fusion().GetMainId(), c.refusal ? 0u : id);
        if (c.refusal) {
            EXPECT_EQ(LastLine(), Text(c.refusal));
        }
    }
    // Taken and out: the requirement query goes out with the main's role.
    EXPECT_EQ(Requests().back(), (Request{9756, RoleOf(id), static_cast<uint32_t>(g_objHero.GetID()), 0}));
}

TEST_F(BestionFusionTest, SpecialSpeciesPostTheirTypeAndAreNotTaken) {
    for (DWORD type : {10700071u, 10700861u}) {
        SCOPED_TRACE(type);
        // The last three digits of the type serve as the item id, 71 and 861, which keeps the two
        // bestions apart.
        const DWORD id = type % 1000;
        Give({id, 80, 0, 80, type});
        Open(0);
        commands();
        Drop(id, CDlgBestionFusion::IDC_MAIN_HEAD);
        EXPECT_EQ(Fusion().GetMainId(), 0u);
        bool bPosted = false;
        // The drop may post other commands as well, so the list is searched for the pair of 597
        // and the type.
        for (const auto& cmd : commands()) bPosted |= cmd.first == 597 && cmd.second == type;
        EXPECT_TRUE(bPosted);
    }
}

TEST_F(BestionFusionTest, KindZeroSecondaryWaitsForTheRequirementAndIsCheckedAgainstIt) {
    Give({101, 80, 6000});
    // Level 60, 1500 stars, intimacy 90 and affinity 2 are the values the requirements below are
    // set against.
    Give({102, 60, 1500, 80, kType, true, 90, 2});
    Open(0);
    Drop(101, CDlgBestionFusion::IDC_MAIN_HEAD);
    const size_t nLines = testkit::ChatLineTexts().size();
    // The main is in place but the server's record has not come yet, so there is nothing to check
    // the secondary against.
    Drop(102, CDlgBestionFusion::IDC_SECOND_HEAD);
    EXPECT_EQ(Fusion().GetSecondId(), 0u);
    EXPECT_EQ(testkit::ChatLineTexts().size(), nLines) << "ignored without a line before the record";

    struct Case {
        int level, stars, intimacy, affinity;
        std::string refusal;  // empty: taken
    };
    // The first three requirements are one above what the bestion has, 61 against 60, 91 against
    // 90 and 1501 against 1500, and the text names the required number. For affinity, 3 is refused
    // while 5 and 2 are taken.
    const Case cases[] = {
        {61, 0, 0, 0, Text(140050, 61)}, {0, 0, 91, 0, Text(140051, 91)}, {0, 1501, 0, 0, Text(140052, 1501)},
        {0, 0, 0, 3, Text(140053)},      {0, 0, 0, 5, ""},                {0, 0, 0, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.stars << " " << c.intimacy << " " << c.affinity);
        // The main stays from case to case; the second head is emptied so that the drop is judged
        // anew by the record of this case.
        Fusion().ClearSecond();
        Requirement(c.level, c.stars, c.intimacy, c.affinity);
        Drop(102, CDlgBestionFusion::IDC_SECOND_HEAD);
        EXPECT_EQ(Fusion().GetSecondId(), c.refusal.empty() ? 102u : 0u);
        if (!c.refusal.empty()) {
            EXPECT_EQ(LastLine(), c.refusal);
        }
    }
}

TEST_F(BestionFusionTest, StarWarningInKindZeroComparesWithTheRequiredStars) {
    Give({101, 80, 9000});
    struct Case {
        DWORD id;
        int stars;
        bool warned;
    };
    Open(0);
    Drop(101, CDlgBestionFusion::IDC_MAIN_HEAD);
    Requirement(0, 1000, 0, 0);
    // With 1000 stars required the warning comes at 1500 and not at 1499.
    for (const Case& c : {Case{102, 1500, true}, Case{103, 1499, false}}) {
        SCOPED_TRACE(c.stars);
        Give({c.id, 80, c.stars});
        Fusion().ClearSecond();
        // Forgets the commands of earlier steps, so that a warning found below belongs to this
        // drop.
        commands();
        Drop(c.id, CDlgBestionFusion::IDC_SECOND_HEAD);
        ASSERT_EQ(Fusion().GetSecondId(), c.id);
        bool bWarned = false;
        // The warning is command 202 with 1; the answer to it comes as 203.
        for (const auto& cmd : commands()) bWarned |= cmd.first == 202 && cmd.second == 1;
        EXPECT_EQ(bWarned, c.warned);
    }
    // Without a requirement of stars a score of 99 is never warned.
    Requirement(0, 0, 0, 0);
    Give({104, 80, 99});
    Fusion().ClearSecond();
    commands();
    Drop(104, CDlgBestionFusion::IDC_SECOND_HEAD);
    // Any 202 counts here, whatever its value.
    for (const auto& cmd : commands()) EXPECT_FALSE(cmd.first == 202);
}

TEST_F(BestionFusionTest, ASecondaryWithMoreStarsAsksForTheStarConfirm) {
    // The secondary has more stars than the main, 60 against 50, which is what makes the window
    // ask.
    Give({101, 80, 50});
    Give({102, 80, 60});
    for (int nKind : {1, 4}) {
        SCOPED_TRACE(nKind);
        Open(nKind);
        if (nKind == 4) {
            // Set before the drops, because the checks of a kind run when a bestion is dropped.
            g_objHero.FindItem(101, true)->SetBstAttr(23, 7);
            g_objHero.FindItem(102, true)->SetBstAttr(23, 8);
        }
        Drop(101, CDlgBestionFusion::IDC_MAIN_HEAD);
        commands();
        Drop(102, CDlgBestionFusion::IDC_SECOND_HEAD);
        ASSERT_EQ(Fusion().GetSecondId(), 102u);
        // The confirm names the secondary by its package place plus one.
        DWORD dwPlace = 0;
        // The search starts from 0, which no place can give since the first one counts as 1; a
        // bestion that is not found would therefore not match by chance.
        for (int i = 0; i < g_objHero.GetPackageAmount(kBestions); ++i)
            if (g_objHero.GetPackageItem(i, kBestions)->GetID() == 102) dwPlace = static_cast<DWORD>(i + 1);
        bool bAsked = false;
        for (const auto& cmd : commands()) bAsked |= cmd.first == 254 && cmd.second == dwPlace;
        EXPECT_EQ(bAsked, nKind != 4);
        // In kind 4 no question is asked and the pair counts as confirmed at once; in kind 1 it
        // stays unconfirmed until the answer.
        EXPECT_EQ(Fusion().m_bConfirmed != FALSE, nKind == 4);
    }
    // Kind 1 again: cancelling the confirm forgets the secondary, confirming allows OK.
    Open(1);
    Drop(101, CDlgBestionFusion::IDC_MAIN_HEAD);
    Drop(102, CDlgBestionFusion::IDC_SECOND_HEAD);
    EXPECT_TRUE(GetDlgStarBestionDiscard(2).IsWindowVisible());
    // Command 254 goes both ways: with a place it asks, with -1 it cancels and with -2 it
    // confirms. The casts wrap these to the top of the DWORD range, far from any place.
    kit.Command(254, static_cast<DWORD>(-1));
    EXPECT_EQ(Fusion().GetSecondId(), 0u);
    Drop(102, CDlgBestionFusion::IDC_SECOND_HEAD);
    // The second drop is needed because the cancel emptied the head.
    kit.Command(254, static_cast<DWORD>(-2));
    EXPECT_TRUE(Fusion().m_bConfirmed);
    kit.Sent();
    // The confirm's answer came as its command: the box closes as its button would close it.
    testkit::CloseWindowsOver(Fusion(), CDlgBestionFusion::IDC_OK);
    kit.ClickCtrl(Fusion(), CDlgBestionFusion::IDC_OK);
    // The first field is 0 because this test sets no interacting role; kind 1 is sent without one
    // all the same.
    EXPECT_EQ(Requests(), (std::vector<Request>{{9745, 0, RoleOf(101), RoleOf(102)}}));
    EXPECT_FALSE(Fusion().IsWindowVisible());
}

TEST_F(BestionFusionTest, EachKindSendsItsActionWithTheRoles) {
    g_objHero.SetInteractRoleId(555);
    // Indexed by the kind, so kind 0 sends 9742 and kind 4 sends 9762.
    const uint16_t kActions[] = {9742, 9745, 9746, 9761, 9762};
    for (int nKind = 0; nKind <= 4; ++nKind) {
        SCOPED_TRACE(nKind);
        Give({101, 80, 3000, 60});
        // The luck of 90 against 60 is for kind 3, which refuses a secondary of equal luck.
        Give({102, 80, 2000, 90});
        for (int i = 0; i < 2; ++i) g_objHero.GetPackageItem(i, kBestions)->SetBstAttr(23, 5);
        // Place 1 is bestion 102, the second one put into the package. Kind 2 refuses a secondary
        // without a higher initial value, so it gets a higher initial life.
        g_objHero.GetPackageItem(1, kBestions)->SetBstAttr(29, 50);  // a higher initial life
        Open(nKind);
        Drop(101, CDlgBestionFusion::IDC_MAIN_HEAD);
        // Kind 0 ignores a secondary until the requirement is there; zeros ask for nothing.
        if (nKind == 0) Requirement(0, 0, 0, 0);
        Drop(102, CDlgBestionFusion::IDC_SECOND_HEAD);
        // The value 1 answers the question that 202 asked with 1.
        kit.Command(203, 1);  // the star warning answered
        ASSERT_TRUE(Fusion().m_bConfirmed);
        kit.Sent();
        kit.ClickCtrl(Fusion(), CDlgBestionFusion::IDC_OK);
        EXPECT_EQ(Requests(), (std::vector<Request>{{kActions[nKind], 555, RoleOf(101), RoleOf(102)}}));
        // The next kind gives bestions with the same ids 101 and 102, so roles and items of this
        // one must be gone.
        g_objHero.ClearActivePets();
        g_objHero.ClearPets(0);
        g_objHero.GetPackage(kBestions)->Clear(TRUE);
    }
    // No main role: nothing goes out.
    EXPECT_EQ(g_objHero.SendFusionAction(0, RoleOf(102), 1), 0);
    // A main role of 0 makes the call return 0, with or without a second one.
    EXPECT_EQ(g_objHero.SendFusionAction(0, 0, 6), 0);
}

TEST_F(BestionFusionTest, KindRulesForTheSecondary) {
    struct Case {
        int kind;
        Bestion main, second;
        DWORD refusal;
    };
    // Both keep the final digit of kType and differ from it in the species digits, 46 and 2
    // instead of 1.
    const DWORD kClass46 = 10700461, kOther = 10700021;
    // A case is built to break one rule: the secondary of level 30 has the higher luck of 99, for
    // instance, so the refusal for equal luck cannot be what stops it.
    const Case cases[] = {
        {3, {101, 80, 0, 90}, {102, 80, 0, 90}, 140079},           // equal luck
        {3, {101, 80, 0, 90}, {102, 30, 0, 99}, 140078},           // secondary too low
        {2, {101, 80, 0}, {102, 80, 0}, 140044},                   // no higher initial value
        {2, {101, 80, 0, 80, kClass46}, {102, 80, 0, 80, kClass46}, 129356},
        {1, {101, 80, 0}, {102, 80, 0, 80, kOther}, 140009},       // another species
        {1, {101, 80, 0}, {102, 39, 0}, 140034},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " refusal " << c.refusal);
        Give(c.main);
        Give(c.second);
        Open(c.kind);
        Drop(c.main.id, CDlgBestionFusion::IDC_MAIN_HEAD);
        // Stops the test if the main was not taken, since the refusal would then not be about the
        // secondary.
        ASSERT_EQ(Fusion().GetMainId(), c.main.id);
        Drop(c.second.id, CDlgBestionFusion::IDC_SECOND_HEAD);
        EXPECT_EQ(Fusion().GetSecondId(), 0u);
        EXPECT_EQ(LastLine(), Text(c.refusal));
        g_objHero.ClearActivePets();
        g_objHero.ClearPets(0);
        g_objHero.GetPackage(kBestions)->Clear(TRUE);
    }
}

TEST_F(BestionFusionTest, GrassInTheBagIsNamedBeforeTheFusion) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> bag;  // (kind, type name) in bag order
        DWORD question;                                        // 0: sent at once
        const char* named;
    };
    // Luck grass is named before curse grass even though it lies behind it in the bag, and of two
    // curse grasses the last one is named. The question is 101 for luck and 103 for curse.
    const Case cases[] = {
        {{}, 0, ""},
        {{{"RebuildCurseGrass", "Curse Grass A"}, {"RebuildLuckGrass", "Luck Grass"}}, 101, "Luck Grass"},
        {{{"RebuildCurseGrass", "Curse Grass A"}, {"RebuildCurseGrass", "Curse Grass B"}}, 103, "Curse Grass B"},
    };
    DWORD idGrass = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Give({101, 80, 100});
        // The secondary has fewer stars than the main, so no star question comes between the drop
        // and the OK button.
        Give({102, 80, 0});
        for (const auto& grass : c.bag) {
            ++idGrass;
            // The type is made from the id, 7200901 for the first, so that each grass has a type
            // and with it a name of its own.
            testkit::PutBestion(idGrass, 7200000 + idGrass, grass.second, 0)->SetKindName(grass.first);
        }
        Open(0);
        Drop(101, CDlgBestionFusion::IDC_MAIN_HEAD);
        Requirement(0, 0, 0, 0);
        Drop(102, CDlgBestionFusion::IDC_SECOND_HEAD);
        // OK goes on to the grass only for a confirmed pair, so a failure here would make the rest
        // meaningless.
        ASSERT_TRUE(Fusion().m_bConfirmed);
        kit.Sent();
        commands();
        kit.ClickCtrl(Fusion(), CDlgBestionFusion::IDC_OK);
        if (c.question == 0) {
            EXPECT_EQ(Requests().size(), 1u);
            EXPECT_FALSE(Fusion().IsWindowVisible());
        } else {
            bool bAsked = false;
            for (const auto& cmd : commands()) bAsked |= cmd.first == 202 && cmd.second == c.question;
            EXPECT_TRUE(bAsked);
            EXPECT_EQ(Fusion().GetGrassName(), c.named);
            EXPECT_TRUE(Fusion().IsWindowVisible());
            // Cancelling closes the window and nothing is sent.
            kit.Command(203, static_cast<DWORD>(-static_cast<int>(c.question)));
            // The cancel was sent as 203 with the negative of the question, -101 or -103 turned
            // into a DWORD.
            EXPECT_FALSE(Fusion().IsWindowVisible());
            EXPECT_TRUE(Requests().empty());
        }
        g_objHero.ClearActivePets();
        g_objHero.ClearPets(0);
        // The grass is in package 0 and would be found again by the next case if it stayed there.
        for (int nKind : {0, kBestions}) g_objHero.GetPackage(nKind)->Clear(TRUE);
    }
}

TEST_F(BestionFusionTest, LuckComposeChecksTheBestionAndTheItem) {
    g_objHero.SetInteractRoleId(777);
    struct Case {
        int luck, level;
        DWORD refusal;
    };
    DWORD id = 300;
    // The edges of the luck are 70 and 119, both taken, with 69 and 120 refused. The last case has
    // a luck that fits and fails by its level of 69.
    for (const Case& c : {Case{69, 80, 140080}, Case{70, 80, 0}, Case{119, 80, 0}, Case{120, 80, 140092},
                          Case{90, 69, 140083}}) {
        SCOPED_TRACE(testing::Message() << "luck " << c.luck << " level " << c.level);
        Give({++id, c.level, 0, c.luck});
        // Kind 7 is the luck compose, with its own head and item frame.
        Open(7);
        DropCompose(id, CDlgBestionFusion::IDC_COMPOSE_HEAD);
        EXPECT_EQ(Fusion().GetComposeMainId(), c.refusal ? 0u : id);
        if (c.refusal) {
            EXPECT_EQ(LastLine(), Text(c.refusal));
        }
    }
    // A bestion not yet out is called out and not taken; taken once its role is there.
    Give({400, 80, 0, 90, kType, false});
    Open(7);
    kit.Sent();
    DropCompose(400, CDlgBestionFusion::IDC_COMPOSE_HEAD);
    EXPECT_EQ(Fusion().GetComposeMainId(), 0u);
    // The role comes as it would after the call-out; the bestion has to be dropped again, as the
    // first drop was not remembered.
    CallOut(400);
    DropCompose(400, CDlgBestionFusion::IDC_COMPOSE_HEAD);
    EXPECT_EQ(Fusion().GetComposeMainId(), 400u);
}

TEST_F(BestionFusionTest, LuckComposeItemsDependOnTheBestionsLuck) {
    struct Case {
        int luck;
        const char* kind;
        DWORD refusal;
    };
    // 109 and 110 are the two sides of the change from one item to the other. At 69 both are
    // refused with the same text, and an item of another kind has a text of its own.
    const Case cases[] = {{109, "ShootingStar", 0}, {109, "DragonHeart", 140088}, {110, "DragonHeart", 0},
                          {110, "ShootingStar", 140086}, {69, "ShootingStar", 140087}, {69, "DragonHeart", 140087},
                          {90, "Expball", 140089}};
    // The names of these two items appear in the lines expected for 140086 and 140088.
    testkit::PutBestion(950, 1037179, "Shooting Star", 0);
    testkit::PutBestion(951, 1037170, "Dragon Heart", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "luck " << c.luck << " " << c.kind);
        CItem* pBestion = Give({101, 80, 0, c.luck});
        testkit::PutBestion(960, 7300001, "Luck Item", 0)->SetKindName(c.kind);
        Open(7);
        DropCompose(101, CDlgBestionFusion::IDC_COMPOSE_HEAD);
        // A luck of 69 is refused for the bestion itself: set it after the drop.
        if (Fusion().GetComposeMainId() == 0) {
            // Lent a luck of 90 to get past the check of the head, then given its own again. The
            // item frame reads the luck at the moment of its drop, so it sees 69.
            pBestion->SetBstAttr(13, 90);
            DropCompose(101, CDlgBestionFusion::IDC_COMPOSE_HEAD);
            pBestion->SetBstAttr(13, static_cast<unsigned>(c.luck));
        }
        ASSERT_EQ(Fusion().GetComposeMainId(), 101u);
        DropCompose(960, CDlgBestionFusion::IDC_COMPOSE_ITEM);
        EXPECT_EQ(Fusion().GetComposeItemId(), c.refusal ? 0u : 960u);
        std::string strExpected = c.refusal ? Text(c.refusal) : "";
        // These two texts have item names filled in, so the plain game text would not match the
        // chat.
        if (c.refusal == 140086) strExpected = "Luck above 109: use Shooting Star.";
        if (c.refusal == 140088) strExpected = "Luck below 110: use Dragon Heart.";
        if (c.refusal) {
            EXPECT_EQ(LastLine(), strExpected);
        }
        g_objHero.ClearActivePets();
        g_objHero.ClearPets(0);
        g_objHero.GetPackage(kBestions)->Clear(TRUE);
        // Just the item under test is removed; the two named ones put in before the loop are still
        // needed by the next case.
        g_objHero.GetPackage(0)->DelItem(960, TRUE);
    }
}

TEST_F(BestionFusionTest, LuckComposeOkSendsOnlyWithAnInteractingRole) {
    Give({101, 80, 0, 90});
    testkit::PutBestion(960, 7300001, "Luck Item", 0)->SetKindName("ShootingStar");
    Open(7);
    // With both frames empty the bestion is asked for first and the item after it.
    kit.ClickCtrl(Fusion(), CDlgBestionFusion::IDC_OK);
    EXPECT_EQ(LastLine(), Text(160753));
    DropCompose(101, CDlgBestionFusion::IDC_COMPOSE_HEAD);
    kit.ClickCtrl(Fusion(), CDlgBestionFusion::IDC_OK);
    EXPECT_EQ(LastLine(), Text(160755));
    DropCompose(960, CDlgBestionFusion::IDC_COMPOSE_ITEM);
    ASSERT_EQ(Fusion().GetComposeItemId(), 960u);
    kit.Sent();
    kit.ClickCtrl(Fusion(), CDlgBestionFusion::IDC_OK);
    EXPECT_TRUE(Fusion().IsWindowVisible()) << "no role to name: kept open";
    EXPECT_TRUE(Requests().empty());
    // Nothing else changes between the two presses, so the interacting role decides whether the
    // request goes out and the window closes.
    g_objHero.SetInteractRoleId(777);
    kit.ClickCtrl(Fusion(), CDlgBestionFusion::IDC_OK);
    // Unlike the fusions this request names the bestion by its item id, 101, and not by its role;
    // the luck item follows as the third field.
    EXPECT_EQ(Requests(), (std::vector<Request>{{9760, 777, 101, 960}}));
    EXPECT_FALSE(Fusion().IsWindowVisible());
}

}  // namespace fusion_test
