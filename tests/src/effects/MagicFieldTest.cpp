// Magic fields: the square an area field covers, the hero's bonus, serials
// and totems, border marks, relations, announcements and removals, the
// listener, the tip box, the notices and the check before a field is raised.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "effects/MagicFieldManager.h"
#include "hero/Hero.h"
#include "map/InteractiveLayer.h"
#include "platform/data/ClientDataRecords.h"
#include "role/GameEffectSet.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "social/SyndicateManager.h"
#include "hero/MagicData.h"
#include "tests/src/effects/EffectsTestKit.h"
#include "tests/src/effects/SkillEffectsTestKit.h"
#include "tests/support/ChatLines.h"

namespace {

constexpr OBJID kHeroId = 1000001;
constexpr int kCentre = 50;

// Type 7: an area field of kind 3 for everyone; 8: wide, syndicate; 9: wide,
// team; 10: area of an unknown kind; 11: wide, group.
const char* const kTypes =
    "Type\tKind\tLook\tRelation\tWide\tVariant\n"
    "7\t3\t7010\t0\t0\t0\n"
    "8\t4\t801\t1\t1\t0\n"
    "9\t5\t901\t3\t1\t0\n"
    "10\t99\t1\t0\t0\t0\n"
    "11\t6\t1101\t2\t1\t0\n"
    "3\t6001\t0\t0\t0\t0\n";
// The tip line of kind 3 holds both separators, a backslash with b and a semicolon, so it comes
// out as three lines in the tip. There is no row for kind 99, which makes type 10 a type record
// without a kind.
const char* const kKinds =
    "Kind\tName\tGroup\tPicture\tTip\tOrder\tText2\tTipLine\n"
    "3\tRing\t0\t\t\t1\tguard\tfirst\\bsecond;third\n"
    "4\tBanner\t0\t\t\t2\tflag\t\n"
    "5\tCircle\t0\t\t\t3\tband\t\n"
    "6\tGroupRing\t0\t\t\t4\tgroup\t\n";
// The words differ from row to row, so a notice that picks the wrong text or swaps its arguments
// shows up in the compared line. The order of arguments varies: 145588 gets the kind's Text2
// before its Name ("guard Ring"), 145589 gets the Name first ("GroupRing group").
const char* const kTexts =
    "145581\t%s no.%d\n"
    "145584\t%d:%d:%d\n"
    "145586\tnot here\n"
    "145587\ttoo many fields\n"
    "145588\t%s raised on %s %s %s at %d,%d for %d min\n"
    "145589\t[%s] %s on %s %s %s %d min\n"
    "145590\t%s ended on %s %s %s\n"
    "145591\t%d %s %s over %s\n"
    "145593\t100%% plain %s\n"
    "145594\tkind %s\n"
    "145603\tno syndicate for %s\n"
    "145605\tno team for %s\n"
    "145606\tthe team\n"
    "145607\t%s for %s on %s %s %s\n"
    "145808\tsyndicate %s\n"
    "145809\tgroup %s\n";

class RecordingListener : public IMagicFieldListener {
public:
    void OnEnter(DWORD idKind, DWORD idField) override { calls.push_back("enter " + Pair(idKind, idField)); }
    BOOL OnLeave(DWORD idKind, DWORD idField) override {
        calls.push_back("leave " + Pair(idKind, idField));
        return TRUE;
    }
    void OnReset() override { calls.push_back("reset"); }
    static std::string Pair(DWORD a, DWORD b) { return std::to_string(a) + " " + std::to_string(b); }
    std::vector<std::string> calls;
};

// Hero, chat lines and data libraries are global, so the constructor puts what these tests depend
// on into a known state, and the destructor takes fields, roles and lines out again.
class MagicFieldTest : public effectskit::EffectsTest {
protected:
    MagicFieldTest() {
        m_folder.Write("data/clientdata/25.tsv", kTypes);
        m_folder.Write("data/clientdata/23.tsv", kKinds);
        m_folder.Write("data/text/fields.txt", kTexts);
        platform::data::ReloadDataLibraries();
        m_pMap->ResetGrid(120, 120);
        if (!m_pMap->GetInteractiveLayer()) m_pMap->AddLayer(new CInteractiveLayer, -1);
        g_objHero.SetID(kHeroId);
        g_objHero.m_Info.posCell = CMyPos{kCentre, kCentre};
        g_objHero.GetTeam().Clear();
        g_objHero.GetSynMgr()->SetSynId(0);
        g_objHero.GetSynInfo().idSyn = 0;
        g_objHero.ClearMagic();
        g_objChatMsgManager.ClearLines(1);
        m_mgr.Reset();
    }
    ~MagicFieldTest() override {
        m_mgr.Reset();
        m_pMap->GetPlayerSet()->DelAllPlayer(0);
        m_pMap->GetPlayerSet()->ProcessDelPlayer();
        g_objChatMsgManager.ClearLines(1);
    }
    static const platform::data::CUseKindInfo* Type(DWORD dwType) { return FindFieldType(dwType); }
    // The defaults make a type 7 field of 90 seconds over the hero's cell, owned by a stranger and
    // not announced, so a test names only what it changes. The result is null when the manager
    // refuses the field.
    CMagicField* Area(DWORD id, int nBonus = 0, int cx = kCentre, int cy = kCentre, DWORD idOwner = 1000500,
                      BOOL bAnnounce = FALSE, DWORD dwType = 7) {
        return m_mgr.AddAreaField(id, nBonus, cx, cy, 4, "Ann", idOwner, 90, 0, "", Type(dwType), bAnnounce);
    }
    // The tests never delete the role themselves: it stays in the player set until it is removed
    // there, and the returned pointer must not be used after that.
    CPlayer* AddRole(OBJID id, int x, int y) {
        CPlayer* p = new CPlayer;
        p->SetID(id);
        p->CreateRoleView(1, 1);
        p->SetLayer(m_pMap->GetInteractiveLayer());
        p->SetCellPos(x, y);
        EXPECT_TRUE(m_pMap->GetPlayerSet()->AddPlayer(p, x, y));
        return p;
    }
    static std::vector<std::string> Lines() { return testkit::ChatLineTexts(); }
    // The lines so far (the notice list keeps only the last few), then none.
    static std::vector<std::string> TakeLines() {
        std::vector<std::string> lines = Lines();
        g_objChatMsgManager.ClearLines(1);
        return lines;
    }

    CMagicFieldManager m_mgr;
};

TEST_F(MagicFieldTest, AnAreaFieldCoversTwentySevenCellsEachWay) {
    CMagicField* pField = Area(1);
    ASSERT_NE(pField, nullptr);
    // The right edge of the rectangle is exclusive: it runs from 23 to 78, while the last cell
    // inside is 77, which makes 55 cells in a row.
    const RECT rc = pField->GetRect();
    EXPECT_EQ(rc.left, kCentre - 27);
    EXPECT_EQ(rc.right, kCentre + 28);
    // The sides are tried at the last cell inside or the first one outside. The corner at -27, 27
    // is inside, so the area is a square and not a circle.
    const struct {
        int dx, dy;
        BOOL bInside;
    } cases[] = {{27, 0, TRUE}, {28, 0, FALSE}, {-27, 27, TRUE}, {-28, 0, FALSE}, {0, -28, FALSE}, {0, 28, FALSE}};
    OBJID id = 1000100;
    for (const auto& c : cases) {
        CPlayer* pRole = AddRole(id++, kCentre + c.dx, kCentre + c.dy);
        EXPECT_EQ(pField->IsAffected(pRole), c.bInside) << c.dx << "," << c.dy;
    }
}

TEST_F(MagicFieldTest, TheHeroTakesTheLargestGainAndTheDeepestLoss) {
    // Gains and losses are taken apart and only the strongest of each counts: 5, 8 and -3 give 8 -
    // 3 = 5, where a plain sum would be 10. A missing gain or loss counts as 0, so a lone -3 stays
    // -3.
    const struct {
        std::vector<int> bonuses;
        int nExpected;
    } cases[] = {{{5, 8, -3}, 5}, {{-3}, -3}, {{0}, 0}, {{-2, -6, 4}, -2}, {{}, 0}};
    for (const auto& c : cases) {
        // Empties the manager before each case, because the ids start from 1 again and a known id
        // would be refused.
        m_mgr.Reset();
        DWORD id = 1;
        for (int nBonus : c.bonuses) ASSERT_NE(Area(id++, nBonus), nullptr);
        EXPECT_EQ(m_mgr.GetHeroBonus(), c.nExpected);
    }
    // A field the hero stands outside gives nothing.
    m_mgr.Reset();
    Area(1, 9, kCentre + 40, kCentre);
    EXPECT_EQ(m_mgr.GetHeroBonus(), 0);
}

TEST_F(MagicFieldTest, AKnownIdOrAMissingRecordAddsAndAnnouncesNothing) {
    ASSERT_NE(Area(1, 0, kCentre, kCentre, 1000500, TRUE), nullptr);
    const size_t nLines = Lines().size();
    ASSERT_EQ(nLines, 1u);
    // This call brings another centre, owner and bonus, so the check of m_nCenterX below shows
    // that the first field was left as it was.
    EXPECT_EQ(Area(1, 7, 10, 10, 1000600, TRUE), nullptr);
    EXPECT_EQ(Area(2, 0, kCentre, kCentre, 1000500, TRUE, 10), nullptr) << "kind 99 is unknown";
    EXPECT_EQ(m_mgr.AddAreaField(3, 0, 1, 1, 0, "", 0, 0, 0, "", nullptr, TRUE), nullptr);
    EXPECT_EQ(m_mgr.GetFieldCount(), 1);
    EXPECT_EQ(m_mgr.FindField(1)->m_nCenterX, kCentre);
    EXPECT_EQ(Lines().size(), nLines);
}

TEST_F(MagicFieldTest, SerialsRunFromTheResetAndNameTheTotem) {
    // This field takes a serial before the reset. The next one is 4001000001 all the same, and the
    // ids 5 and 6 show that serials do not come from the field ids.
    Area(1);
    m_mgr.Reset();
    CMagicField* pFirst = Area(5);
    CMagicField* pSecond = Area(6, 0, kCentre + 60, kCentre);  // far from the hero
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_EQ(pFirst->m_idSerial, 4001000001u);
    EXPECT_EQ(pSecond->m_idSerial, 4001000002u);
    EXPECT_EQ(m_mgr.FindFieldBySerial(4001000002u), pSecond);
    // The frame puts a totem into the player set for a field near enough to the hero; it is a role
    // whose id is the field's serial.
    m_mgr.Process();
    CGamePlayerSet* pSet = m_pMap->GetPlayerSet();
    CPlayer* pTotem = pSet->GetPlayer(4001000001u, FALSE);
    ASSERT_NE(pTotem, nullptr);
    EXPECT_EQ(pTotem->m_Info.nRoleKind, 125);
    CMyPos pos{0, 0};
    pTotem->GetPos(&pos);
    EXPECT_EQ(pos.x, kCentre + 1);
    EXPECT_EQ(pos.y, kCentre);
    EXPECT_EQ(pSet->GetPlayer(4001000002u, FALSE), nullptr) << "the hero is more than 18 cells away";
    // One totem per field, however many frames pass; removal takes it away.
    const int nRoles = pSet->GetPlayerAmount();
    m_mgr.Process();
    EXPECT_EQ(pSet->GetPlayerAmount(), nRoles);
    m_mgr.DelField(5, FALSE);
    pSet->ProcessDelPlayer();
    EXPECT_EQ(pSet->GetPlayer(4001000001u, FALSE), nullptr);
}

TEST_F(MagicFieldTest, TwentyFourBorderMarksInTheirOrder) {
    CMagicField* pField = Area(1);
    ASSERT_NE(pField, nullptr);
    ASSERT_EQ(pField->m_vecRegionEffect.size(), 24u);
    // The checked marks lie on the border, 27 cells from the centre on one axis and 18 on the
    // other. Two marks can share a cell: 0 and 12 both stand at 23, 32, one with Realm08 and the
    // other with Realm03. The index is part of the check, so adding the marks in another order
    // fails here.
    const struct {
        size_t nIndex;
        int dx, dy;
        const char* pszEffect;
    } cases[] = {{0, -27, -18, "Realm08"}, {5, 27, 18, "Realm08"},   {6, -18, -27, "Realm07"},
                 {11, 18, 27, "Realm07"},  {12, -27, -18, "Realm03"}, {15, -18, -27, "Realm04"},
                 {18, 27, -18, "Realm05"}, {20, 27, 18, "Realm05"},   {23, 18, 27, "Realm06"}};
    for (const auto& c : cases) {
        const CMagicRegionEffect& mark = pField->m_vecRegionEffect[c.nIndex];
        EXPECT_EQ(mark.nCellX, kCentre + c.dx) << c.nIndex;
        EXPECT_EQ(mark.nCellY, kCentre + c.dy) << c.nIndex;
        EXPECT_NE(mark.pEffect->Test(c.pszEffect), 0) << c.nIndex;
    }
}

TEST_F(MagicFieldTest, AWideSyndicateFieldReachesMembersAnywhereWithoutMarksOrTotem) {
    CMagicField* pField = m_mgr.AddWideField(1, 3, 0, "Ann", 1000500, 60, 777, "Oak", Type(8), FALSE);
    ASSERT_NE(pField, nullptr);
    EXPECT_TRUE(pField->IsWide());
    EXPECT_TRUE(pField->m_vecRegionEffect.empty());
    // The member stands far from the hero and the outsider right on the hero's cell, so only the
    // syndicate id can decide, not the distance.
    CPlayer* pMember = AddRole(1000100, 2, 110);
    pMember->GetSynMgr()->SetSynId(777);
    CPlayer* pOther = AddRole(1000101, kCentre, kCentre);
    pOther->GetSynMgr()->SetSynId(778);
    const int nRoles = m_pMap->GetPlayerSet()->GetPlayerAmount();
    m_mgr.Process();
    EXPECT_TRUE(pField->IsMember(1000100));
    EXPECT_FALSE(pField->IsMember(1000101));
    EXPECT_NE(pMember->GetBodyEffect().Test("Realm02"), 0) << "a newcomer plays its effect";
    EXPECT_EQ(m_pMap->GetPlayerSet()->GetPlayerAmount(), nRoles) << "no totem";
    // A member that leaves the syndicate stops being one.
    pMember->GetSynMgr()->SetSynId(0);
    m_mgr.Process();
    EXPECT_FALSE(pField->IsMember(1000100));
}

TEST_F(MagicFieldTest, GroupAndTeamRelations) {
    CMagicField* pGroup = m_mgr.AddWideField(1, 0, 0, "Ann", 1000500, 60, 55, "", Type(11), FALSE);
    CPlayer* pRole = AddRole(1000100, 1, 1);
    // The group relation compares the field's id 55 with the id in GetSynInfo, while the syndicate
    // relation in the test above goes by the id set through GetSynMgr. The two are set separately.
    pRole->GetSynInfo().idSyn = 55;
    EXPECT_TRUE(pGroup->IsAffected(pRole));
    pRole->GetSynInfo().idSyn = 56;
    EXPECT_FALSE(pGroup->IsAffected(pRole));
    // A team field of a stranger affects nobody; the hero's own reaches its team.
    CMagicField* pStranger = m_mgr.AddWideField(2, 0, 0, "Ann", 1000500, 60, 0, "", Type(9), FALSE);
    CMagicField* pOwn = m_mgr.AddWideField(3, 0, 0, "Me", kHeroId, 60, 0, "", Type(9), FALSE);
    CTeamMemberInfo mate{};
    mate.idRole = 1000100;
    // Only the other role is added to the team. The hero is reached by its own field without being
    // added here, and role 1000101 is left out.
    g_objHero.GetTeam().AddMember(mate);
    EXPECT_FALSE(pStranger->IsAffected(&g_objHero));
    EXPECT_TRUE(pOwn->IsAffected(&g_objHero));
    EXPECT_TRUE(pOwn->IsAffected(pRole));
    EXPECT_FALSE(pOwn->IsAffected(AddRole(1000101, 1, 2)));
}

TEST_F(MagicFieldTest, AnnouncementsAndRemovals) {
    // The effect Realm01 is played on the owner's role, so that role has to be on the map. Owners
    // 1000501 and 1000502 have no role here, and their fields are announced all the same.
    CPlayer* pOwner = AddRole(1000500, kCentre + 2, kCentre);
    const std::string V = m_pMap->GetName();
    m_mgr.AddAreaField(1, 0, kCentre, kCentre, 0, "Di", 1000500, 60, 0, "", Type(7), TRUE);
    // Only whole minutes are shown: 125 seconds become 2 min.
    m_mgr.AddWideField(2, 0, 0, "Bo", 1000501, 125, 9, "Oak", Type(11), TRUE);
    m_mgr.AddWideField(3, 0, 0, "Cy", 1000502, 60, 9, "", Type(8), TRUE);
    EXPECT_NE(pOwner->GetBodyEffect().Test("Realm01"), 0);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"Di raised on " + V + " guard Ring at 50,50 for 1 min",
                                                     "[group Oak] Bo on " + V + " GroupRing group 2 min",
                                                     "[] Cy on " + V + " Banner flag 1 min"}));
    m_mgr.DelField(2, FALSE);
    m_mgr.DelField(1, TRUE);
    m_mgr.DelField(42, TRUE);  // no such field
    EXPECT_EQ(testkit::ChatLines().back().dwChannel, 2005u);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"Di ended on " + V + " guard Ring"}));
}

TEST_F(MagicFieldTest, TheListenerHearsEveryFrameAndOfEveryRemoval) {
    RecordingListener listener;
    m_mgr.SetListener(&listener);
    Area(1);
    Area(2, 0, kCentre + 40, kCentre);
    for (int i = 0; i < 3; ++i) m_mgr.Process();
    // The hero is inside field 1 and outside field 2. Both states are reported in each frame and
    // not only when they change, so three frames give six calls. The first number is the kind, 3,
    // and not the type, 7.
    const std::vector<std::string> frame = {"enter 3 1", "leave 3 2"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(listener.calls, expected);
    listener.calls.clear();
    m_mgr.DelField(1, FALSE);
    // Field 2 is still there at this point. The reset is reported by a single call, with no leave
    // for that field.
    m_mgr.Reset();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"leave 3 1", "reset"}));
    // The listener lives on the stack of this test, and the fixture's destructor calls Reset,
    // which would report to it after it is gone.
    m_mgr.SetListener(nullptr);
}

TEST_F(MagicFieldTest, TheTipCountsDownAndStopsAtZero) {
    CMagicField* pField = Area(1);  // 90 seconds
    m_mgr.ShowFieldTip(1, 100, 100);
    const std::vector<std::string> expected = {"Ring", "Ann no.4", "0:1:30", "first", "second", "third"};
    EXPECT_EQ(pField->GetTipLines(), expected);
    // The clock passes the field's 90 seconds by 5, and the time left is held at zero instead of
    // turning negative.
    m_clock.Advance(95000);
    pField->BuildTip();
    EXPECT_EQ(pField->GetTipLines()[2], "0:0:0");
    EXPECT_EQ(m_mgr.FindField(1), pField) << "the field stands until the server removes it";
}

TEST_F(MagicFieldTest, TheTipBoxIsSizedByItsLongestLineAndKeptOnScreen) {
    m_folder.Write("ani/Control.Ani", effectskit::AniTitle("DialogNorMsg", 1, "FF30486C", 8, 8));
    CMagicField* pField = Area(1);
    pField->BuildTip();
    pField->AddTipLine(std::string(40, 'x').c_str());
    EXPECT_EQ(pField->GetTipWidth(), 40);
    int w = 0, h = 0;
    pField->GetTipSize(w, h);
    EXPECT_EQ(w, 248);
    // Near the right edge the box ends at the screen's edge.
    BeginFrame();
    // A box of 248 pixels starting at 1000 would run to 1248, so it is moved left to start at 776
    // and end at 1024.
    pField->ShowTip(1000, 300);
    EndFrame();
    const platform::gfx::Surface& s = platform::gfx::ScreenImage();
    // Holds the rightmost pixel that differs from the background colour, searched from 700, left
    // of the expected box. Were nothing drawn, -1 would remain and fail the first check.
    int nRight = -1;
    for (int y = 300; y < 300 + h; ++y)
        for (int x = 700; x < s.width; ++x)
            if (s.At(x, y) != 0xff101828) nRight = std::max(nRight, x);
    EXPECT_GT(nRight, 1024 - 248);
    EXPECT_LT(nRight, 1024);
    SavePicture("field_tip.png");
}

TEST_F(MagicFieldTest, RaisingIsRefusedByPlaceLimitKindAndRelation) {
    EXPECT_FALSE(m_mgr.CanCreateField(nullptr));
    EXPECT_TRUE(m_mgr.CanCreateField(Type(7)));
    Area(1, 0, kCentre, kCentre, kHeroId);
    EXPECT_FALSE(m_mgr.CanCreateField(Type(7)));
    EXPECT_EQ(Lines().back(), "too many fields");
    m_folder.Write("ini/MagicType.ini", effectkit::MagicLine(100, 3, {}));
    g_objMagicData.Load();
    g_objHero.AddMagic(100, 3, 0);
    // The hero keeps the magic it was given, so the table can be emptied again; g_objMagicData is
    // global and would otherwise carry the row into later tests.
    m_folder.Write("ini/MagicType.ini", "");
    g_objMagicData.Load();
    EXPECT_TRUE(m_mgr.CanCreateField(Type(7))) << "the limit is the magic's level";
    EXPECT_FALSE(m_mgr.CanCreateField(Type(10))) << "no kind record";
    g_objChatMsgManager.ClearLines(1);
    EXPECT_FALSE(m_mgr.CanCreateField(Type(8)));
    EXPECT_FALSE(m_mgr.CanCreateField(Type(9)));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"no syndicate for Banner", "no team for Circle"}));
    g_objHero.GetSynMgr()->SetSynId(4);
    EXPECT_TRUE(m_mgr.CanCreateField(Type(8)));
    m_pMap->SetFlag(0x4000000, 0);
    EXPECT_FALSE(m_mgr.CanCreateField(Type(8)));
    EXPECT_EQ(Lines().back(), "not here");
    // The constructor of this fixture does not touch the map's flags, so the test takes its flag
    // back itself.
    m_pMap->SetFlag(0, 0);
}

TEST_F(MagicFieldTest, NoticesNameTheOwnersFields) {
    const std::string V = m_pMap->GetName();
    m_mgr.AddWideField(1, 0, 0, "Bo", 1000501, 60, 9, "Oak", Type(8), FALSE);
    m_mgr.AddWideField(2, 0, 0, "Bo", 1000501, 60, 0, "", Type(9), FALSE);
    Area(3, 0, kCentre, kCentre, 1000501);
    // The second argument is the relation as in the types table: 1 syndicate, 3 team, 0 everyone.
    // The three fields have the same owner, so the relation is what picks the field.
    m_mgr.NoticeRelation(1000501, 1);
    m_mgr.NoticeRelation(1000501, 3);
    m_mgr.NoticeRelation(1000501, 0);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"Bo for Oak on " + V + " flag Banner",
                                                     "Bo for the team on " + V + " band Circle",
                                                     "Ann ended on " + V + " guard Ring"}));
    m_mgr.NoticeConflict(7, 8, 12, "Cy");
    m_mgr.NoticeConflict(7, 99, 12, "Cy");  // unknown type: nothing
    // The value 0 yields text 145593 as it stands, with %% and %s unformatted, while 9 is looked
    // up as a type and gives the name of its kind.
    m_mgr.NoticeKind(0);
    m_mgr.NoticeKind(9);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"12 Cy Banner over Ring", "100%% plain %s", "kind Circle"}));
}

}  // namespace
