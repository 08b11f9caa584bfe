// CPlayer::Show and the overhead items: who is drawn under the hide switches,
// when names and life bars show, hover boxes, status effects; name lines,
// stars, shadows and life bars.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "base/FunctionHideMgr.h"
#include "base/SharedHelpers.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "role/Player.h"
#include "social/GuideManager.h"
#include "social/SyndicateManager.h"
#include "tests/src/role/RoleTestKit.h"
#include "views/ScreenView.h"

namespace {

// Sets up a 1024 x 768 frame with cell (20, 20) in the middle, all players visible and the mouse
// in the corner, away from the roles. Tests give each role a FakeRoleView, which counts draws and
// can claim to be under the mouse, and then look at those counts, at the queued texts or at the
// pixels.
class PlayerShowTest : public rolekit::RoleTest {
protected:
    PlayerShowTest() {
        CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0);
        CMyPos centre = WorldOf(20, 20);
        m_map.UpdateView(CMyPos{centre.x - 512, centre.y - 384}, FALSE, FALSE);
        GetFunctionHideMgr()->SetHideOthers(0);
        m_idOldHero = g_objHero.GetRoleId();
        g_objHero.SetID(1000000);
        SetMousePos(0, 0, FALSE);
    }
    ~PlayerShowTest() override {
        // The fake views are locals of the test body and are gone by the time this destructor
        // runs. The pointer is cleared first so that Release does not reach a dead view; the hero
        // needs the same before Destroy.
        for (CPlayer* p : m_roles) {
            p->m_pIRoleView = nullptr;
            p->Release();
        }
        g_objHero.m_pIRoleView = nullptr;
        g_objHero.Destroy();
        g_objHero.SetID(m_idOldHero);
        g_objHero.ClearTeam();
        // These switches are global and decide who is drawn, so one left on would hide the roles
        // of later tests.
        CFunctionHideMgr* pHide = GetFunctionHideMgr();
        pHide->Reset();
        pHide->SetPlayersOnly(0);
        pHide->SetHideAll(0);
        pHide->SetHideNonPlayers(0);
        // The guide tests switch single flags off with 0, so every bit is switched on again here.
        GetGuideManager()->SetFlags(~0u, 1);
        GetGameUI()->SetPlayerOnlyMode(0);
        g_objScreenView.GetInfoViewList().Clear();
    }

    // The view stays the caller's, and the role is kept in m_roles for the destructor. A creature
    // id makes a CPet, so such a result may be cast to it.
    CPlayer* Make(OBJID id, int x, int y, rolekit::FakeRoleView* pView) {
        CPlayer* p = IsCreatureId(id) ? new CPet : new CPlayer;
        p->SetID(id);
        p->SetName("Someone");
        Place(*p, x, y);
        p->m_pIRoleView = pView;
        m_roles.push_back(p);
        return p;
    }

    // Draws one role on a black buffer, so each pixel found afterwards comes from this call. The
    // screen view is not shown here, which leaves the texts in its queue for Queued and QueuedText
    // to read.
    void Frame(CPlayer& p) {
        CMyBitmap::Begin3D();
        CMyBitmap::ClearBuffer(1, 1, 0xFF000000);
        p.Show(0);
        CMyBitmap::End3D();
    }

    int Queued() const { return g_objScreenView.GetInfoViewList().GetAmount(); }
    // Null when the entry is not a text. Most tests read entries in pairs, because a text is
    // queued as its shadow first and then the text itself: 0 and 1 are the first line, 2 and 3 the
    // second.
    const CStringInfoView* QueuedText(int n) const {
        return dynamic_cast<const CStringInfoView*>(g_objScreenView.GetInfoViewList().GetView(n));
    }

    std::vector<CPlayer*> m_roles;
    OBJID m_idOldHero = 0;
};

// The hero is drawn whatever hides the others.
struct HideCase {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the list capture nothing.
    void (*set)();
    DWORD dwOtherFlags;  // display flags of the other player
};
// Printed by name: the padding bytes of the case are never read.
void PrintTo(const HideCase& c, std::ostream* os) { *os << c.name; }

class HeroHideTest : public PlayerShowTest, public ::testing::WithParamInterface<HideCase> {};

// Runs once for each switch. The hero is drawn first under the same switch, which shows that the
// count of 0 for the other player comes from the hiding and not from a frame that draws nobody.
TEST_P(HeroHideTest, HeroIsDrawnAndAnotherIsNot) {
    GetParam().set();
    rolekit::FakeRoleView heroView, otherView;
    g_objHero.m_pIRoleView = &heroView;
    Place(g_objHero, 20, 20);
    Frame(g_objHero);
    EXPECT_EQ(heroView.draws, 1);
    CPlayer* pOther = Make(1000005, 21, 20, &otherView);
    pOther->AddDisplayFlags(GetParam().dwOtherFlags);
    Frame(*pOther);
    EXPECT_EQ(otherView.draws, 0);
}

// Each case turns on a single switch. Only the players-only case also gives the other player a
// display flag, since that switch alone is not what the case is about. The last lambda names the
// tests after the cases, so the names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Switches, HeroHideTest,
    ::testing::Values(HideCase{"Mask4", [] { GetFunctionHideMgr()->SetDisplayMask(4); }, 0},
                      HideCase{"HideAll", [] { GetFunctionHideMgr()->SetHideAll(1); }, 0},
                      HideCase{"HideOthers", [] { GetFunctionHideMgr()->SetHideOthers(1); }, 0},
                      HideCase{"PlayersOnlyWithRelationBit1", [] { GetFunctionHideMgr()->SetPlayersOnly(1); }, 1},
                      HideCase{"GuideSearch4", [] { GetGuideManager()->SetFlags(4, 0); }, 0},
                      HideCase{"GuideSearch8", [] { GetGuideManager()->SetFlags(8, 0); }, 0}),
    [](const ::testing::TestParamInfo<HideCase>& info) { return std::string(info.param.name); });

// The monster goes through the same frame as the hero and must not be drawn, though no hide switch
// is set.
TEST_F(PlayerShowTest, PlayerOnlyModeHidesMonstersNotTheHero) {
    GetGameUI()->SetPlayerOnlyMode(1);
    rolekit::FakeRoleView heroView, monsterView;
    g_objHero.m_pIRoleView = &heroView;
    Place(g_objHero, 20, 20);
    Frame(g_objHero);
    EXPECT_EQ(heroView.draws, 1);
    CPlayer* pMonster = Make(400010, 21, 20, &monsterView);
    Frame(*pMonster);
    EXPECT_EQ(monsterView.draws, 0);
}

// The pet has no hiding status itself. It follows its owner, whose status 23 hides it from the
// hero, until status 4 on the hero makes such roles visible to it.
TEST_F(PlayerShowTest, CreatureOfAHiddenOwnerIsHiddenUnlessTheHeroIsToo) {
    rolekit::FakeRoleView ownerView, petView;
    CPlayer* pOwner = Make(1000007, 18, 18, &ownerView);
    pOwner->AddStatus(StatusMask(23));
    CPlayer* pPet = Make(2000000011u, 19, 18, &petView);
    // The link needs both the owner's id and the switch, and the owner must be in the player set
    // for the id to lead anywhere.
    pPet->m_Info.idOwner = 1000007;
    pPet->m_Info.nOwnerSwitch = 1;
    ASSERT_NE(m_map.GetPlayerSet(), nullptr);
    m_map.GetPlayerSet()->AddPlayer(pOwner, 18, 18);
    m_map.GetPlayerSet()->AddPlayer(pPet, 19, 18);
    Frame(*pPet);
    EXPECT_EQ(petView.draws, 0);
    g_objHero.AddStatus(StatusMask(4));
    Frame(*pPet);
    EXPECT_EQ(petView.draws, 1);
    g_objHero.ClearStatus(StatusMask(4));
    // The set has dealt with both roles, so m_roles is emptied, or the fixture's destructor would
    // release them a second time.
    m_map.GetPlayerSet()->DelAllPlayer(0);
    m_roles.clear();
}

// Three steps: a monster away from the mouse queues nothing, the same monster under it does, and a
// role of kind 16 does so without any hit.
TEST_F(PlayerShowTest, NamesWithoutShowAllInfoOnlyUnderTheMouse) {
    rolekit::FakeRoleView view, boothView;
    CPlayer* p = Make(400050, 20, 20, &view);
    Frame(*p);
    EXPECT_EQ(Queued(), 0);
    view.hit = TRUE;
    // The hover info is for roles already on screen, so the flag is set together with the hit.
    p->m_Info.bShown = TRUE;
    Frame(*p);
    EXPECT_GT(Queued(), 0);  // the extra info under the mouse
    // Cleared so that the last count can only come from the booth.
    g_objScreenView.GetInfoViewList().Clear();
    CPlayer* pBooth = Make(1000009, 22, 20, &boothView);
    pBooth->m_Info.nRoleKind = 16;
    Frame(*pBooth);
    EXPECT_GT(Queued(), 0);
}

// The player has life but not display kind 220, so it has no bar of its own. Joining the hero's
// team is the only change between the two frames, and it brings the yellow fill.
TEST_F(PlayerShowTest, TeamMembersGetLifeBarsWhereOthersDoNot) {
    rolekit::FakeRoleView view;
    CPlayer* p = Make(1000012, 20, 20, &view);
    p->SetMaxLife(100);
    p->SetLife(50);
    auto yellow = [] {
        int n = 0;
        for (uint32_t px : platform::gfx::BackBuffer().pixels) n += (px & 0xFFFFFF) == 0xFFFF00u;
        return n;
    };
    Frame(*p);
    EXPECT_EQ(yellow(), 0);
    g_objHero.AddTeamMember(CTeamMemberInfo{1000012, 100, 50});
    Frame(*p);
    EXPECT_GT(yellow(), 0);
}

TEST_F(PlayerShowTest, MonsterBoxNearTheTopOpensBelowThePointer) {
    m_folder.Write("data/text/box.txt", "170138\tlevel %d\n");
    m_folder.Write("ani/control.ani", "[DialogNorMsg]\nFrame0=#FFA08040 8x8\n");
    // The two files were written after the libraries had been loaded, so they must be read again
    // before the box can use them.
    platform::data::ReloadDataLibraries();
    rolekit::FakeRoleView view;
    view.hit = TRUE;
    CPlayer* p = Make(400020, 20, 20, &view);
    p->m_Info.bShown = TRUE;
    p->SetMonsterInfo(200, 3);
    // The first row from the top with a pixel in the colour of DialogNorMsg, or -1 when no box was
    // drawn.
    auto boxTop = [] {
        const platform::gfx::Surface& s = platform::gfx::BackBuffer();
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                if ((s.pixels[static_cast<size_t>(y * s.width + x)] & 0xFFFFFF) == 0xA08040u) return y;
        return -1;
    };
    // The box is asked 20 pixels above the pointer and goes above that point
    // (one line of font size 12: 26 pixels higher) ...
    SetMousePos(300, 100, FALSE);
    Frame(*p);
    // The pointer is at 100: 20 up gives 80, and 26 more for the one line gives 54.
    EXPECT_EQ(boxTop(), 54);
    // ... and near the top 20 below the pointer, where it opens downwards.
    SetMousePos(300, 20, FALSE);
    Frame(*p);
    EXPECT_EQ(boxTop(), 68);
    EXPECT_EQ(view.GetVariable(_VAR_PART51), 0);  // no life
}

TEST_F(PlayerShowTest, Status23BodyEffectsAreAddedOnce) {
    // Another role in status 23 is hidden from a hero without it: the hero's own.
    rolekit::FakeRoleView view;
    g_objHero.m_pIRoleView = &view;
    Place(g_objHero, 20, 20);
    g_objHero.AddStatus(StatusMask(23));
    // Drawn twice on purpose. With one body effect and one foot effect the count must be 2; adding
    // them again in each frame would make it 4.
    Frame(g_objHero);
    Frame(g_objHero);
    g_objHero.ClearStatus(StatusMask(23));
    EXPECT_EQ(view.partAdds, 2);
    EXPECT_TRUE(view.HasPartEffect(3, "body_air_cyc"));
    EXPECT_TRUE(view.HasPartEffect(3, "foot_cloud_cyc"));
}

// The end time itself still belongs to the ban: at +100 the effect stays, and it goes in the first
// frame later than that, at +101.
TEST_F(PlayerShowTest, TeamForbidGoesInTheFrameAfterItsEnd) {
    rolekit::FakeRoleView view;
    CPlayer* p = Make(1000014, 20, 20, &view);
    p->GetBodyEffect().Add("TeamForbid");
    p->SetTeamForbidEnd(timeGetTime() + 100);
    m_clock.Advance(100);
    Frame(*p);
    EXPECT_TRUE(p->GetBodyEffect().Test("TeamForbid"));
    m_clock.Advance(1);
    Frame(*p);
    EXPECT_FALSE(p->GetBodyEffect().Test("TeamForbid"));
}

// Overhead items.

TEST_F(PlayerShowTest, KindThirtyOneHasNoNameLine) {
    rolekit::FakeRoleView view;
    CPlayer* p = Make(1000015, 20, 20, &view);
    p->m_Info.nRoleKind = 31;
    // -255 is the leftmost x the line may start at. It lies far off screen, so here and in the
    // tests below it puts no limit on the centred text.
    p->ShowName(-255);
    EXPECT_EQ(Queued(), 0);
}

// The number goes up in steps of five levels at first: 6 to 10 give 1, 11 gives 2, 26 gives 5.
// From 30 to 39 it stays at 6. From 40 on the name carries the full ten, so 55 gives bststar50,
// and nothing goes beyond bststar70.
TEST(PlayerStars, EffectByLevel) {
    const struct {
        int level;
        const char* effect;
    } cases[] = {{5, "PetStar"},    {6, "PetStar1"},   {10, "PetStar1"},  {11, "PetStar2"},  {26, "PetStar5"},
                 {30, "PetStar6"},  {39, "PetStar6"},  {40, "bststar40"}, {55, "bststar50"}, {69, "bststar60"},
                 {70, "bststar70"}, {99, "bststar70"}};
    for (const auto& c : cases) {
        char sz[32];
        EXPECT_STREQ(GetPetStarEffect(c.level, sz, sizeof sz), c.effect) << c.level;
    }
}

// The shadow is normally black, which could not be seen behind a nearly black text. Grey is used
// only when all three channels are below 0x20; the single bright channel of 0x10ff10 is enough for
// black again.
TEST(PlayerOverheadShadow, GreyUnderNearBlack) {
    EXPECT_EQ(GetTextShadowColor(0x101010), 0xaaaaaau);
    EXPECT_EQ(GetTextShadowColor(0x1f1f1f), 0xaaaaaau);
    EXPECT_EQ(GetTextShadowColor(0x202020), 0u);
    EXPECT_EQ(GetTextShadowColor(0x10ff10), 0u);
}

TEST_F(PlayerShowTest, NameLeftOfTheMinimumStartsThere) {
    rolekit::FakeRoleView view;
    CPlayer* p = Make(1000016, 20, 20, &view);
    // The role stands near x = 512, so its centred name would begin well left of 900 and is moved
    // there. The shadow lies one pixel further right.
    p->ShowName(900);
    ASSERT_GE(Queued(), 2);
    EXPECT_EQ(QueuedText(0)->m_nX, 901);  // the shadow
    EXPECT_EQ(QueuedText(1)->m_nX, 900);
    EXPECT_STREQ(QueuedText(1)->m_szText, "Someone");
}

// Counted from the end of the queue, because the name is the last line added and its shadow comes
// just before it.
TEST_F(PlayerShowTest, NameOfAMonsterTakesTheLevelColour) {
    rolekit::FakeRoleView view;
    CPlayer* p = Make(400030, 20, 20, &view);
    p->SetLevel(90);  // far above the hero: black, with a grey shadow
    p->ShowName(-255);
    ASSERT_GE(Queued(), 2);
    EXPECT_EQ(QueuedText(Queued() - 2)->m_dwColor, 0xaaaaaau);
    EXPECT_EQ(QueuedText(Queued() - 1)->m_dwColor, 0u);
}

// One life value out of 25000, the colour expected for it, and how many of the 50 columns are
// filled in each of the three bars, lowest bar first.
struct BarCase {
    DWORD life;
    DWORD colour;
    int fill[3];
};

class MultiBarTest : public PlayerShowTest, public ::testing::WithParamInterface<BarCase> {};

// Kind 10 splits the life over several bars of 10000 points each, so 25000 needs three. The test
// works out where each bar lies from the overhead point and the font size, then counts filled
// pixels along one row of it.
TEST_P(MultiBarTest, BarsColoursAndFills) {
    rolekit::FakeRoleView view;
    CPlayer* p = Make(1000017, 20, 20, &view);
    p->m_Info.nRoleKind = 10;
    p->SetMaxLife(25000);
    p->SetLife(GetParam().life);
    CMyBitmap::Begin3D();
    CMyBitmap::ClearBuffer(1, 1, 0xFF000000);
    p->ShowLife();
    CMyBitmap::End3D();
    const CMyPos pos = p->GetOverheadPoint();
    const int F = CMyBitmap::GetFontSize();
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    for (int i = 0; i < 3; ++i) {
        // The bars are stacked upwards, 8 pixels apart, so bar 2 lies 16 pixels above bar 0.
        const int y = pos.y - 3 * F - 120 - 8 * i + 1;
        int fill = 0;
        for (int x = pos.x - 25; x < pos.x + 25; ++x)
            fill += (s.pixels[static_cast<size_t>(y * s.width + x)] & 0xFFFFFF) == GetParam().colour;
        EXPECT_EQ(fill, GetParam().fill[i]) << "bar " << i;
    }
    // No fourth bar.
    const int y4 = pos.y - 3 * F - 120 - 24 + 1;
    // y4 is where a bar with i = 3 would lie, 3 * 8 = 24 pixels above the first. The black of
    // ClearBuffer must still be there.
    EXPECT_EQ(s.pixels[static_cast<size_t>(y4 * s.width + pos.x)] & 0xFFFFFF, 0u);
}

// Life 12500 fills the first bar and a quarter of the second: 2500 * 50 / 10000 = 12.5, cut to 12.
// Full life leaves 5000 for the third bar, or 25 columns. 12500 and 12501 fill the same columns
// but stand on either side of half life, where the colour changes from red to green.
INSTANTIATE_TEST_SUITE_P(Lives, MultiBarTest,
                         ::testing::Values(BarCase{12500, 0xff0000, {50, 12, 0}}, BarCase{12501, 0x00ff00, {50, 12, 0}},
                                           BarCase{1, 0xffff00, {0, 0, 0}}, BarCase{25000, 0x00ff00, {50, 50, 25}}));

// Life above the maximum (the maximum not yet raised) fills the bar, and
// nothing beyond its frame.
TEST_F(PlayerShowTest, LifeAboveTheMaximumStaysInsideItsFrame) {
    WriteData("data/text/lifebar.txt", "220010\t" + std::to_string(m_map.GetDocID()) + "\n");
    rolekit::FakeRoleView view;
    CPlayer* p = Make(1000019, 20, 20, &view);
    p->SetMaxLife(100);
    // Three times the maximum. Drawn without a limit, the fill would be 150 pixels wide instead of
    // the 50 its frame holds.
    p->SetLife(300);
    CMyBitmap::Begin3D();
    CMyBitmap::ClearBuffer(1, 1, 0xFF000000);
    p->ShowLife();
    CMyBitmap::End3D();
    const CMyPos pos = p->GetOverheadPoint();
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    int nInside = 0, nOutside = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if ((s.pixels[static_cast<size_t>(y * s.width + x)] & 0xFFFFFF) == 0xffff00)
                (x >= pos.x - 25 && x < pos.x + 25 ? nInside : nOutside) += 1;
    // Needed beside the next check, which would also pass if no bar were drawn at all.
    EXPECT_GT(nInside, 0);
    EXPECT_EQ(nOutside, 0);
}

// With a maximum of 0 there is no share to work out, so nothing is drawn, and the whole buffer has
// to stay black.
TEST_F(PlayerShowTest, NoBarWithoutMaximumLife) {
    rolekit::FakeRoleView view;
    CPlayer* p = Make(400040, 20, 20, &view);
    p->SetLife(10);
    p->SetMaxLife(0);
    CMyBitmap::Begin3D();
    CMyBitmap::ClearBuffer(1, 1, 0xFF000000);
    p->ShowLife();
    CMyBitmap::End3D();
    for (uint32_t px : platform::gfx::BackBuffer().pixels)
        ASSERT_EQ(px & 0xFFFFFF, 0u);
}

TEST_F(PlayerShowTest, WithoutAHeroSyndicateLinesAreWhiteOrTheWarColour) {
    rolekit::FakeRoleView view;
    CPlayer* p = Make(1000018, 20, 20, &view);
    p->GetSynMgr()->SetSynId(9);
    GetPlayerSet().AddSynInfo(9, 0, "", "", 2);
    GetPlayerSet().SetSynNames(9, "Oaks", "");
    // The costume text takes the place of the syndicate name, so "Oaks" must not appear.
    p->SetCostumeTexts(TRUE, 1, "", "Masked", "");
    p->ShowSyndicate(-255);
    ASSERT_GE(Queued(), 2);
    EXPECT_EQ(QueuedText(1)->m_dwColor, 0xffffffu);
    EXPECT_STREQ(QueuedText(1)->m_szText, "Masked");
    g_objScreenView.GetInfoViewList().Clear();
    // Only the war switch changes between the two calls; it turns the white line into 0xfc00ff.
    p->GetSynMgr()->SetWarSwitch(1);
    p->ShowSyndicate(-255);
    ASSERT_GE(Queued(), 2);
    EXPECT_EQ(QueuedText(1)->m_dwColor, 0xfc00ffu);
}

// The rank title after the syndicate name is read again every frame: a new
// rank, or a syndicate of another type, shows at the next frame.
TEST_F(PlayerShowTest, SyndicateLineFollowsTheRankAndTheTypeBetweenFrames) {
    // Rank 890 appears under both type3 and type14 with different titles, so a change of type
    // alone must change the line.
    m_folder.Write("data/roledataex/20.tsv",
                   "Section\tKey\tText\ntype3\t990\tSecond leader\ntype3\t890\tElder\n"
                   "type14\t890\tWarden\n");
    platform::data::ReloadDataLibraries();
    rolekit::FakeRoleView view;
    CPlayer* p = Make(1000019, 20, 20, &view);
    p->GetSynMgr()->SetSynId(9);
    GetPlayerSet().AddSynInfo(9, 0, "", "", 2);
    GetPlayerSet().SetSynNames(9, "Oaks", "");
    p->GetSynMgr()->SetSynType(3, FALSE);
    // Empties the queue, shows the line once and joins the texts in order. Each one appears twice,
    // as shadow and as text, hence "Oaks|Oaks|".
    const auto lineTexts = [&] {
        g_objScreenView.GetInfoViewList().Clear();
        p->ShowSyndicate(-255);
        std::string strTexts;
        for (int i = 0; i < Queued(); ++i)
            if (const CStringInfoView* pText = QueuedText(i)) strTexts += std::string(pText->m_szText) + "|";
        return strTexts;
    };
    p->GetSynMgr()->SetRank(990);
    EXPECT_EQ(lineTexts(), "Oaks|Oaks|Second leader|Second leader|");
    // The rank stands one space after the name, not against it.
    EXPECT_EQ(QueuedText(3)->m_nX - QueuedText(1)->m_nX, 5 * (CMyBitmap::GetFontSize() / 2));
    p->GetSynMgr()->SetRank(890);
    EXPECT_EQ(lineTexts(), "Oaks|Oaks|Elder|Elder|");
    // The rank is still 890. Only the type changed, so the title must be looked up again by both
    // values.
    p->GetSynMgr()->SetSynType(14, FALSE);
    EXPECT_EQ(lineTexts(), "Oaks|Oaks|Warden|Warden|") << "a type of two digits names its own section";
    // The table is cut down to its header and loaded again, so that these titles do not stay in
    // the libraries for later tests.
    p->GetSynMgr()->SetSynType(0, FALSE);
    m_folder.Write("data/roledataex/20.tsv", "Section\tKey\tText\n");
    platform::data::ReloadDataLibraries();
}

}  // namespace

namespace {

// A creature without an owner takes the creature lines: its star text above the
// name, then the name one font size lower; with an owner it takes the player lines.
TEST_F(PlayerShowTest, CreatureWithoutAnOwnerShowsItsStarAboveItsName) {
    m_folder.Write("data/text/star.txt", "110016\t%d star\n");
    platform::data::ReloadDataLibraries();
    rolekit::FakeRoleView view;
    CPet* pPet = static_cast<CPet*>(Make(2000000007u, 20, 20, &view));
    // Level 12 goes into the "%d star" format written above and gives "12 star".
    pPet->SetStarLevel(12);
    pPet->ShowName(-255);
    // Two lines, star and name, each with its shadow. Entries 1 and 3 are therefore the texts
    // themselves, and their distance is the line height.
    ASSERT_EQ(Queued(), 4);
    EXPECT_STREQ(QueuedText(0)->m_szText, "12 star");
    EXPECT_STREQ(QueuedText(1)->m_szText, "12 star");
    EXPECT_STREQ(QueuedText(3)->m_szText, "Someone");
    const int F = CMyBitmap::GetFontSize();
    EXPECT_EQ(QueuedText(3)->m_nY - QueuedText(1)->m_nY, F + 1);

    g_objScreenView.GetInfoViewList().Clear();
    // The owner id alone moves the creature to the player lines. No player with this id has to
    // exist for that, and the star text must be gone from every queued entry.
    pPet->m_Info.idOwner = 1000003;
    pPet->ShowName(-255);
    for (int i = 0; i < Queued(); ++i)
        EXPECT_STRNE(QueuedText(i)->m_szText, "12 star");
}

}  // namespace
