// The mini-map and the big map: the picture and its part, the marks and their
// order, the non-player character table and the walk to a character.
#include "views/Radar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/SharedHelpers.h"
#include "effects/MagicFieldManager.h"
#include "messages/MsgTeam.h"
#include "platform/data/ClientDataRecords.h"
#include "platform/data/DataAni.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "role/GameUI.h"
#include "social/Tutor.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/AniPainterRecorder.h"
#include "views/CorpsWarManager.h"
#include "views/MissionManager.h"

namespace {

using namespace interactkit;
using platform::data::CAniFrame;
using platform::data::CFrameDraw;

constexpr DWORD kMapDoc = testkit::kSampleMapDoc;
constexpr OBJID kFriendId = kPlayerId;
constexpr OBJID kOtherId = kOtherPlayerId;

// Three picture frames: 64 x 64 (smaller than the view), 512 x 512 and
// 400 x 300; one frame for every mark, two for the team member, eight for
// the hero; a picture with two frames; an area picture.
std::string MiniMapAni() {
    std::string s;
    // Adds one ani section: the title, the number of frames and a line per frame. The count has to
    // agree with the list, since the radar refuses a map picture by its number of frames.
    auto pic = [&](const std::string& title, const std::vector<std::string>& frames) {
        s += "[" + title + "]\nFrames=" + std::to_string(frames.size()) + "\n";
        for (size_t i = 0; i < frames.size(); ++i) s += "Frame" + std::to_string(i) + "=" + frames[i] + "\n";
    };
    pic(std::to_string(kMapDoc), {"#FF102030 64x64", "#FF203040 512x512", "#FF304050 400x300"});
    pic("Area03", {"#FF000001 64x64", "#FF000002 64x64", "#FF000003 64x64"});
    pic("2002", {"#FF000004 64x64", "#FF000005 64x64"});
    const char* marks[] = {"Npc", "TransPoint", "Mate", "Teacher", "Disciple", "Friend", "TeamLeader", "Enemy",
                           "commander", "cominarms", "Fieldcenter", "kill3", "Castle", "Elder"};
    // The colour counts up from mark to mark, so no two of these marks look the same. The titles
    // are the names under which the radar looks for its marks.
    unsigned colour = 0x10;
    for (const char* mark : marks) {
        char frame[32];
        std::snprintf(frame, sizeof frame, "#FF%06X 10x10", colour++);
        pic(mark, {frame});
    }
    pic("TeamMember", {"#FFAA0000 8x8", "#FFBB0000 8x8"});
    std::vector<std::string> dirs;
    // The frame number is the hero's direction, 0 to 7.
    for (int i = 0; i < 8; ++i) dirs.push_back("#FFFFFF0" + std::to_string(i) + " 8x8");
    pic("Hero", dirs);
    return s;
}

// Draws go to a recorder instead of the screen, and the tests ask which frame was drawn where.
// Much of what the radar marks lives in shared objects (hero, tutor, war, missions, team records,
// map), so SetUp clears them before a test adds its own.
class RadarTest : public InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("ani/MiniMap.ani", MiniMapAni());
        m_folder.Write("ani/control.ani", "[MiniMapBg]\nFrame0=#FF000000 140x140\n");
        // Texts 240081 and 240082 give the 200 x 150 view of size mode 1, 161178 to 161180 the
        // label formats, and 161181 the label colour as a hexadecimal number.
        m_folder.Write("data/text/radar.txt",
                       "240068\tkill\n161178\tTeacher %s\n161179\tDisciple %s\n161180\tat %d,%d\n161181\tff00\n"
                       "240081\t200\n240082\t150\n");
        m_folder.Write("data/clientdata/57.tsv", "Number\tText\n340020\t20\n340021\t24\n");
        m_folder.Write("data/clientdata/83.tsv", "Map\tCellX\tCellY\tText\n" + std::to_string(kMapDoc) +
                                                     "\t10\t12\tCastle\n2002\t10\t12\tCastle\n");
        // The files above have to be in place before this reload, or the radar would work with the
        // data loaded earlier.
        platform::data::ReloadDataLibraries();
        m_radar.LoadIni();
        CHero& hero = g_objHero;
        hero.ClearFriendLists();
        hero.ClearTeam();
        hero.ClearRelationRecords();
        hero.m_szMateName[0] = '\0';
        hero.ClearAutoRunTarget();
        GetTutor()->ClearMembers();
        GetCorpsWarManager()->Reset();
        GetMissionManager()->Reset();
        CMsgTeam::GetPosRecords().clear();
        GetGameMap()->SetTeamMark(0, 0, 0);
        GetGameMap()->SetFlag(0, 0);
        // The view is centred on cell (10, 12), and the mouse is put in the screen's corner, away
        // from the marks, so that no label is queued unless a test moves it.
        CenterScreenOn(10, 12);
        SetMousePos(0, 0, FALSE);
    }
    void TearDown() override {
        GetTutor()->ClearMembers();
        g_objHero.ClearFriendLists();
        g_objHero.ClearTeam();
        g_objHero.ClearRelationRecords();
        // The character table is left empty, so that a later LoadIni does not pick up records from
        // this test.
        m_folder.Write("ini/Radar.ini", "");
        InteractTest::TearDown();
    }

    // Moves the map's view so that the cell lies under the screen centre.
    static void CenterScreenOn(int nCellX, int nCellY) {
        // SetViewPos takes the upper left corner of the view, so half a screen is taken off the
        // cell's world position on both axes.
        int wx = 0, wy = 0;
        GetGameMap()->Cell2World(nCellX, nCellY, &wx, &wy);
        GetGameMap()->SetViewPos(wx - CMyBitmap::GetScreenWidth() / 2, wy - CMyBitmap::GetScreenHeight() / 2);
    }
    static platform::data::IDataAni* Ani(const char* pszTitle) {
        return GameDataSetQuery()->GetDataAni("ani/MiniMap.ani", pszTitle, 1, 30000);
    }
    // The result is the frame object itself. Draws are matched by comparing these pointers, so the
    // tests rely on the data set giving them the same object that the radar drew.
    static const CAniFrame* Frame(const char* pszTitle, int nFrame = 0) {
        platform::data::IDataAni* pAni = Ani(pszTitle);
        return pAni ? static_cast<const CAniFrame*>(pAni->GetFrame(nFrame)) : nullptr;
    }
    std::vector<CFrameDraw> DrawsOf(const char* pszTitle, int nFrame = 0) const {
        return m_painter.DrawsOf(Frame(pszTitle, nFrame));
    }
    // Where the mini-map drawn at (x, y) puts the mark of a cell.
    CMyPos MiniMarkPos(int x, int y, int nCellX, int nCellY, bool bPlus = false) const {
        // The cell goes to world, then to background coordinates, is scaled to the picture and
        // moved by the drawing position less the origin, with 8 off for the mark. The 4.0 that
        // some marks add goes in before the cut to whole pixels, otherwise the result could differ
        // by one. The transform takes no map or position, so call this after the Show it is meant
        // for.
        CMyPos origin{};
        float sx = 0, sy = 0;
        m_radar.GetMiniMapTransform(origin, sx, sy);
        int wx = 0, wy = 0, bx = 0, by = 0;
        GetGameMap()->Cell2World(nCellX, nCellY, &wx, &wy);
        GetGameMap()->World2Bg(wx, wy, &bx, &by);
        const float plus = bPlus ? 4.0f : 0.0f;
        return CMyPos{static_cast<int>(bx * sx + static_cast<float>(x - 8 - origin.x) + plus),
                      static_cast<int>(by * sy + static_cast<float>(y - 8 - origin.y) + plus)};
    }
    CMyPos BigMarkPos(int x, int y, int nCellX, int nCellY, bool bPlus = false) const {
        // The same steps as MiniMarkPos with the big map's own origin and scales, so it belongs
        // after a ShowBigMap.
        CMyPos origin{};
        float sx = 0, sy = 0;
        m_radar.GetBigMapTransform(origin, sx, sy);
        int wx = 0, wy = 0, bx = 0, by = 0;
        GetGameMap()->Cell2World(nCellX, nCellY, &wx, &wy);
        GetGameMap()->World2Bg(wx, wy, &bx, &by);
        const float plus = bPlus ? 4.0f : 0.0f;
        return CMyPos{static_cast<int>(bx * sx + static_cast<float>(x - 8 - origin.x) + plus),
                      static_cast<int>(by * sy + static_cast<float>(y - 8 - origin.y) + plus)};
    }
    static CFriendInfo* Friend(OBJID id, const char* pszName) { return CFriendInfo::Create(id, pszName, 0, 0); }
    // With bShown FALSE the member is in the team but its position counts as unknown, and the cell
    // given here draws no mark.
    static CTeamMemberInfo Member(OBJID id, int x, int y, BOOL bShown) {
        CTeamMemberInfo info{};
        info.idRole = id;
        info.nPosX = x;
        info.nPosY = y;
        info.bPosKnown = bShown;
        return info;
    }

    CRadar m_radar;
    // Dropped by the picture test, which draws for real.
    std::unique_ptr<testkit::AniPainterRecorder> m_pPainter = std::make_unique<testkit::AniPainterRecorder>();
    // Bound to the recorder that m_pPainter owns, so it must be declared after it. Once a test
    // resets m_pPainter, this reference is dead and DrawsOf may not be called.
    testkit::AniPainterRecorder& m_painter = *m_pPainter;
};

TEST_F(RadarTest, TheMapCodeNamesThePictureAndABadPictureDrawsNothing) {
    // The code 0x00030000 has 3 in its upper 16 bits and nothing below, and that selects the area
    // picture. A plain number such as 2002 is itself the title.
    m_radar.Show(100, 50, 0x00030000, 0);
    EXPECT_EQ(1u, DrawsOf("Area03").size()) << "area 3 is the picture Area03";
    // Without clearing, the draws of Area03 would still be recorded and the emptiness check below
    // would fail.
    m_painter.Clear();
    m_radar.Show(100, 50, 2002, 0);
    EXPECT_TRUE(m_painter.Draws().empty()) << "a picture of two frames draws nothing, not even the background";
    m_radar.Show(100, 50, 4242, 0);
    EXPECT_TRUE(m_painter.Draws().empty()) << "no picture";
}

TEST_F(RadarTest, ASmallPictureIsCentredAndALargeOneClampedAtItsEdges) {
    m_radar.Show(100, 50, kMapDoc, 0);
    std::vector<CFrameDraw> draws = DrawsOf(std::to_string(kMapDoc).c_str(), 0);
    ASSERT_EQ(1u, draws.size());
    // The view is 128 pixels wide and the picture 64, so it starts 64 - 32 = 32 pixels in: at 132,
    // 82 for a map drawn at 100, 50.
    EXPECT_EQ(100 + 64 - 32, draws[0].x);
    EXPECT_EQ(50 + 64 - 32, draws[0].y);
    EXPECT_EQ(64, draws[0].source.right - draws[0].source.left);
    CMyPos origin{};
    float sx = 0, sy = 0;
    m_radar.GetMiniMapTransform(origin, sx, sy);
    // The part starts at 0, less the offset of 32. As the origin is subtracted for a mark, -32
    // moves the marks right and down along with the centred picture.
    EXPECT_EQ(-32, origin.x) << "the part's corner less the centring offset";
    EXPECT_EQ(-32, origin.y);

    // Far beyond either edge, the 128-pixel part stops at 0 or at 512 - 128 = 384. The picture
    // then fills the view and is drawn at 100 with no offset.
    struct Case {
        int nViewX, nViewY;
        LONG nLeft, nTop;
    } cases[] = {{-1000000, -1000000, 0, 0}, {1000000, 1000000, 512 - 128, 512 - 128}};
    for (const Case& c : cases) {
        GetGameMap()->SetViewPos(c.nViewX, c.nViewY);
        m_painter.Clear();
        m_radar.Show(100, 50, kMapDoc, 1);
        draws = DrawsOf(std::to_string(kMapDoc).c_str(), 1);
        ASSERT_EQ(1u, draws.size());
        EXPECT_EQ(100, draws[0].x);
        EXPECT_EQ(c.nLeft, draws[0].source.left);
        EXPECT_EQ(c.nTop, draws[0].source.top);
        EXPECT_EQ(128, draws[0].source.bottom - draws[0].source.top);
    }
}

TEST_F(RadarTest, AFriendInTheTeamIsMarkedOnceAsAFriend) {
    AddViewed(kFriendId, 12, 12);
    AddViewed(kOtherId, 8, 13);
    CHero& hero = g_objHero;
    // The first member added counts as the leader, which here is the friend as well. The friend's
    // mark is drawn before the team's, and a role already marked is passed over, so no leader mark
    // appears.
    hero.AddFriendRecord(Friend(kFriendId, "Pal"), 0);
    hero.AddTeamMember(Member(kFriendId, 12, 12, TRUE));
    hero.AddTeamMember(Member(kOtherId, 8, 13, TRUE));
    m_radar.Show(100, 50, kMapDoc, 0);
    const std::vector<CFrameDraw> friends = DrawsOf("Friend");
    ASSERT_EQ(1u, friends.size());
    const CMyPos pos = MiniMarkPos(100, 50, 12, 12);
    EXPECT_EQ(pos.x, friends[0].x);
    EXPECT_EQ(pos.y, friends[0].y);
    EXPECT_TRUE(DrawsOf("TeamLeader").empty()) << "the leader is the friend, already marked";
    EXPECT_EQ(1u, DrawsOf("TeamMember").size()) << "the other member";
}

TEST_F(RadarTest, TheMateTutorRelationsAndEnemiesAreMarkedWhereTheyStand) {
    AddViewed(kFriendId, 12, 12)->SetName("Spouse");
    AddViewed(kOtherId, 8, 13);
    CHero& hero = g_objHero;
    // The mate is recognised by name: the hero's mate name has to equal that of the role in view.
    std::snprintf(hero.m_szMateName, sizeof hero.m_szMateName, "Spouse");
    CRoleListInfo teacher;
    // No role 777 is in the player set; its mark comes from the cell and view status in the list
    // record alone. Record 778 is the same apart from its id and its view status of 0, which keeps
    // it off the map.
    teacher.idRole = 777;
    teacher.ucViewFlag = 1;
    teacher.usViewStatus = 1;
    teacher.dwKind = CRoleListInfo::KIND_TUTOR;
    teacher.nCellX = 11;
    teacher.nCellY = 11;
    GetTutor()->AddMember(new CRoleListInfo(teacher));
    CRoleListInfo* pAway = new CRoleListInfo(teacher);
    pAway->idRole = 778;
    pAway->usViewStatus = 0;  // not in view
    GetTutor()->AddMember(pAway);
    hero.AddMentorRelation(CMentorInfo::Create(kOtherId, "Rival", 0, 0));
    // The mate is put among the enemies as well, to show that a role marked once is not marked
    // again under another title.
    hero.AddMentorRelation(CMentorInfo::Create(kFriendId, "Spouse", 0, 0));
    m_radar.Show(100, 50, kMapDoc, 0);
    EXPECT_EQ(1u, DrawsOf("Mate").size());
    EXPECT_EQ(1u, DrawsOf("Teacher").size()) << "the relation out of view is not marked";
    ASSERT_EQ(1u, DrawsOf("Enemy").size()) << "the mate is drawn already";
    EXPECT_EQ(MiniMarkPos(100, 50, 8, 13).x, DrawsOf("Enemy")[0].x);
    // IsDrawn remembers the ids marked during the last pass; this is what keeps a role from
    // getting a second mark.
    EXPECT_TRUE(m_radar.IsDrawn(777));
    EXPECT_FALSE(m_radar.IsDrawn(778));
}

TEST_F(RadarTest, TheTeamMarkBlinksForThreeSeconds) {
    CHero& hero = g_objHero;
    // The member's own position is unknown, so any TeamMember frame found below comes from the
    // team mark.
    hero.AddTeamMember(Member(kOtherId, 0, 0, FALSE));
    GetGameMap()->SetTeamMark(11, 12, timeGetTime());
    // Frame 1 while the elapsed time mod 100 is below 20; nothing after 3000 ms.
    struct Case {
        DWORD dwElapsed;
        size_t nFrame0, nFrame1;
    } cases[] = {{10, 0, 1}, {50, 1, 0}, {2990, 1, 0}, {3000, 0, 1}, {3001, 0, 0}};
    const DWORD dwStart = timeGetTime();
    for (const Case& c : cases) {
        // Moves the clock to an absolute distance from the start, for example by 40 ms from 10 to
        // 50. The cases must therefore be listed in rising order.
        m_clock.Advance(dwStart + c.dwElapsed - timeGetTime());
        m_painter.Clear();
        m_radar.Show(100, 50, kMapDoc, 0);
        EXPECT_EQ(c.nFrame0, DrawsOf("TeamMember", 0).size()) << c.dwElapsed;
        EXPECT_EQ(c.nFrame1, DrawsOf("TeamMember", 1).size()) << c.dwElapsed;
    }
}

TEST_F(RadarTest, TheHeroStaysEightPixelsInsideTheViewWithItsFacingAsTheFrame) {
    g_objHero.SetDir(3);
    // The hero's place inside the view is held between 0 and 128 - 8 = 120. With 8 taken off for
    // the mark, x is 92 at the low end and 100 - 8 + 120 = 212 at the high end; y is 42 and 162.
    struct Case {
        int nViewX, nViewY, nX, nY;
    } cases[] = {{1000000, 1000000, 100 - 8, 50 - 8}, {-1000000, -1000000, 100 - 8 + 128 - 8, 50 - 8 + 128 - 8}};
    for (const Case& c : cases) {
        GetGameMap()->SetViewPos(c.nViewX, c.nViewY);
        m_painter.Clear();
        m_radar.Show(100, 50, kMapDoc, 1);
        const std::vector<CFrameDraw> draws = DrawsOf("Hero", 3);
        ASSERT_EQ(1u, draws.size());
        EXPECT_EQ(c.nX, draws[0].x);
        EXPECT_EQ(c.nY, draws[0].y);
    }
}

TEST_F(RadarTest, ComradesAreMarkedOnlyWhileTheWarRunsOnAWarMap) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    // The hero's own record is in the list too but gets no comrade mark, so the running war shows
    // one mark and not two.
    const CCorpsWarManager::CMarkRecord comrade{kOtherId, 0, 11, 11}, own{kHeroId, 0, 10, 10};
    pWar->AddMark(&comrade);
    pWar->AddMark(&own);
    struct Case {
        int nState;
        DWORD dwFlag;
        size_t nMarks;
    } cases[] = {{0, 0x80, 1}, {1, 0x80, 0}, {-1, 0x80, 0}, {0, 0x40, 0}};
    for (const Case& c : cases) {
        // Reset returns the war to its state before the start but keeps the marks: the first case
        // still finds the comrade added above the loop. Starting gives state 0 and ending gives
        // state 1.
        pWar->Reset();  // -1
        if (c.nState >= 0) pWar->OnWarStart();
        if (c.nState == 1) pWar->OnWarEnd();
        GetGameMap()->SetFlag(c.dwFlag, 0);
        m_painter.Clear();
        m_radar.Show(100, 50, kMapDoc, 0);
        EXPECT_EQ(c.nMarks, DrawsOf("cominarms").size()) << c.nState << " " << c.dwFlag;
    }
}

TEST_F(RadarTest, MarksComeInTheirOrderWithTheCommanderAndMissionMarks) {
    AddViewed(kOtherId, 9, 12);
    AddViewed(kFriendId, 11, 13);
    GetMissionManager()->SetMarkRole(kOtherId, 0, 0, nullptr);
    // The level picks the title: 25 kills give level 3 and so the mark "kill3". Role 4242 is not
    // in the player set, so its level draws nothing.
    GetMissionManager()->SetKillLevel(kFriendId, 25);  // level 3
    GetMissionManager()->SetKillLevel(4242, 10);       // not in the set
    m_folder.Write("data/clientdata/23.tsv", "Kind\tName\tGroup\tPicture\tTip\tOrder\tText2\tTipLine\n"
                                             "3\tRing\t0\t\t\t1\t\t\n");
    platform::data::ReloadClientData();
    const platform::data::CUseKindInfo type{7, 3, 0, 0, 0, 0};
    CMagicFieldManager* pFields = GetGameUI()->GetMagicFieldManager();
    pFields->Reset();
    ASSERT_NE(pFields->AddAreaField(5, 0, 10, 11, 0, "", 0, 0, 0, "", &type, FALSE), nullptr);
    // The fields are the action, the cell, the map and one more value. Both records stand on this
    // map, and they differ in the action alone.
    CMsgTeam::GetPosRecords().push_back({12, 9, 9, GetGameMap()->GetID(), 1});
    CMsgTeam::GetPosRecords().push_back({11, 9, 9, GetGameMap()->GetID(), 1});
    m_radar.Show(100, 50, kMapDoc, 0);
    // The field manager is shared, so it is emptied before the first ASSERT, which could leave the
    // test early and pass the field on to the next one.
    pFields->Reset();
    const auto& frames = m_painter.Frames();
    // Gives the place of a frame's first draw, or -1 if it was not drawn. Because -1 is below any
    // real place, a missing mark would pass as "earlier"; the ASSERT_NE lines rule that out.
    auto at = [&](const char* pszTitle, int nFrame = 0) {
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i] == Frame(pszTitle, nFrame)) return static_cast<int>(i);
        return -1;
    };
    ASSERT_NE(-1, at("Fieldcenter"));
    EXPECT_EQ(1u, DrawsOf("TransPoint").size()) << "team records of action 12 and 13 only";
    ASSERT_NE(-1, at("commander"));
    ASSERT_NE(-1, at("kill3"));
    EXPECT_LT(at("Fieldcenter"), at("TransPoint"));
    EXPECT_LT(at("TransPoint"), at("commander"));
    EXPECT_LT(at("commander"), at("Hero"));
    EXPECT_LT(at("Hero"), at("kill3"));
    const CMyPos pos = MiniMarkPos(100, 50, 9, 9, true);
    EXPECT_EQ(pos.x, DrawsOf("TransPoint")[0].x) << "team records add 4.0";
}

TEST_F(RadarTest, TheIniTableSkipsShortLinesAndNpcMarksAreDrawnAtTheirSize) {
    const std::string doc = std::to_string(kMapDoc);
    // A line holds map, cell x, cell y, kind, id and name. The second one has no name and is
    // skipped without using up an index, so Gate is record 1. The record of kind 5 is kept in the
    // table but gets neither an Npc nor a TransPoint mark, while Gate, of kind 2, is drawn as a
    // TransPoint.
    m_folder.Write("ini/Radar.ini", doc + " 11 12 1 4100 Elder\n" + doc + " 30 30 1 4200\n" + doc +
                                        " 9 12 2 4300 Gate\n4242 10 12 1 4400 Away\n" + doc + " 12 12 5 4500 Odd\n");
    m_radar.LoadIni();
    ASSERT_EQ(4, m_radar.GetNpcAmount()) << "the five-field line is skipped";
    EXPECT_STREQ("Gate", m_radar.GetNpcRecord(1)->szName);
    EXPECT_EQ(nullptr, m_radar.GetNpcRecord(4));
    m_radar.Show(100, 50, kMapDoc, 0);
    const std::vector<CFrameDraw> npcs = DrawsOf("Npc");
    ASSERT_EQ(1u, npcs.size()) << "one record of kind 1 on this map";
    // The drawn size comes from the client data, 20 x 24, while the source stays the mark's own 10
    // x 10, so the mark is stretched.
    EXPECT_EQ(20, npcs[0].width) << "texts 340020 and 340021";
    EXPECT_EQ(24, npcs[0].height);
    EXPECT_EQ(10, npcs[0].source.right - npcs[0].source.left) << "the mark's own size";
    EXPECT_EQ(MiniMarkPos(100, 50, 11, 12, true).x, npcs[0].x);
    EXPECT_EQ(1u, DrawsOf("TransPoint").size());

    // The big map uses a record's own mark when it has one.
    m_painter.Clear();
    // The ani has a picture titled "Elder", the record's name, so the big map prefers it to the
    // common Npc mark. A width of 0 means that no stretching is asked for.
    m_radar.ShowBigMap(13, 10, kMapDoc, 380, 280);
    EXPECT_EQ(1u, DrawsOf("Elder").size());
    EXPECT_TRUE(DrawsOf("Npc").empty());
    EXPECT_EQ(0, DrawsOf("Elder")[0].width) << "at the normal size";
}

TEST_F(RadarTest, TheNearestNpcBecomesTheTargetAndTheWalkEndsInTalking) {
    const std::string doc = std::to_string(kMapDoc);
    m_folder.Write("ini/Radar.ini", doc + " 12 12 1 4100 East\n" + doc + " 8 12 1 4200 West\n" + doc +
                                        " 30 30 1 4300 Far\n4242 10 12 1 4400 Elsewhere\n");
    m_radar.LoadIni();
    // East and West are both two cells away, so the order in the table decides. The record of map
    // 4242 stands on this very cell and would win with distance 0 if other maps counted.
    EXPECT_TRUE(m_radar.FindNearestNpc(10, 12, 4));
    EXPECT_EQ(4100u, m_radar.GetTargetNpc()) << "two at the same distance: the earlier";
    EXPECT_TRUE(m_radar.FindNearestNpc(9, 12, 4));
    EXPECT_EQ(4200u, m_radar.GetTargetNpc());
    // No record of this map lies within 3 cells of (20, 20). The failed search also clears the
    // target set by the call before.
    EXPECT_FALSE(m_radar.FindNearestNpc(20, 20, 3));
    EXPECT_EQ(0u, m_radar.GetTargetNpc());

    CHero& hero = g_objHero;
    AddViewed(4300, 30, 30);
    // The distance is the larger of the two axis differences. From (22, 22) to (30, 30) it is 8
    // and within the limit, though the straight line is over 11; from (21, 22) it is 9 and nobody
    // is spoken to.
    struct Case {
        int nHeroX, nHeroY;
        bool bTalks;
    } cases[] = {{22, 22, true}, {21, 22, false}, {38, 38, true}};
    for (const Case& c : cases) {
        // Takes away the packets sent so far, so that a talk from the case before is not counted
        // for this one.
        Sent();
        // The qualified call runs the position setter of CRole itself and bypasses any override in
        // CHero.
        hero.CRole::SetCellPos(c.nHeroX, c.nHeroY);
        EXPECT_TRUE(m_radar.SetTargetNpc(4300));
        m_radar.CheckTargetReached(8);
        EXPECT_EQ(0u, m_radar.GetTargetNpc()) << "cleared either way";
        bool bTalked = false;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            r.Seek(4);
            // The id is read at offset 4, and that happens only when the type matches, since the
            // && stops before the read for other packets.
            bTalked = bTalked || (r.Type() == 2031 && r.U32() == 4300);
        }
        EXPECT_EQ(c.bTalks, bTalked) << c.nHeroX;
    }
    m_radar.SetTargetNpc(4400);  // a record of another map
    // The target's record belongs to another map, so the check neither talks nor clears it. It
    // stays until Reset, which drops the target and leaves the table alone.
    m_radar.CheckTargetReached(8);
    EXPECT_EQ(4400u, m_radar.GetTargetNpc());
    m_radar.Reset();
    EXPECT_EQ(0u, m_radar.GetTargetNpc());
    EXPECT_EQ(4, m_radar.GetNpcAmount()) << "the table stays";
}

TEST_F(RadarTest, TheBigMapQueuesTutorLabelsUnderTheMouseAndDrawsAreaMarks) {
    CRoleListInfo* pDisciple = new CRoleListInfo;
    pDisciple->idRole = 779;
    pDisciple->ucViewFlag = 1;
    pDisciple->usViewStatus = 2;
    pDisciple->dwKind = CRoleListInfo::KIND_APPRENTICE;
    std::snprintf(pDisciple->szName, sizeof pDisciple->szName, "Kid");
    pDisciple->nCellX = 11;
    pDisciple->nCellY = 12;
    GetTutor()->AddMember(pDisciple);
    m_radar.ShowBigMap(13, 10, kMapDoc, 380, 280);
    ASSERT_EQ(1u, DrawsOf("Disciple").size());
    EXPECT_TRUE(m_radar.GetLabels().empty()) << "the mouse is far";
    EXPECT_EQ(1u, DrawsOf("Castle").size()) << "the area mark of this map";
    EXPECT_EQ(BigMarkPos(13, 10, 10, 12, true).x, DrawsOf("Castle")[0].x);

    const CMyPos pos = BigMarkPos(13, 10, 11, 12);
    // Ten pixels off on both axes still counts as over the mark; the last part of the test shows
    // that 11 does not.
    SetMousePos(pos.x + 10, pos.y - 10, FALSE);
    m_radar.ShowBigMap(13, 10, kMapDoc, 380, 280);
    // A copy of the queue: ShowLabels empties the radar's own list further down.
    const std::vector<RadarLabel> labels = m_radar.GetLabels();
    ASSERT_EQ(2u, labels.size());
    const int nFont = CMyBitmap::GetFontSize();
    EXPECT_EQ("Disciple Kid", labels[0].strText);
    EXPECT_EQ("at 11,12", labels[1].strText);
    EXPECT_EQ(pos.x + 10 - 50, labels[0].nX);
    // The first line sits three font heights above the mouse and the second one and a half below
    // the first. With a font of 12 that is 36 pixels up, then 18 down.
    EXPECT_EQ(pos.y - 10 - 3 * nFont, labels[0].nY);
    EXPECT_EQ(labels[0].nY + 3 * nFont / 2, labels[1].nY);
    EXPECT_EQ(0xff00u, labels[0].dwColor);
    m_radar.ShowLabels();
    EXPECT_TRUE(m_radar.GetLabels().empty());

    SetMousePos(pos.x + 11, pos.y, FALSE);
    m_radar.ShowBigMap(13, 10, kMapDoc, 380, 280);
    EXPECT_TRUE(m_radar.GetLabels().empty()) << "11 pixels off";
}

TEST_F(RadarTest, TheViewSizeModeAndTheAutoRunMark) {
    // Mode 1 takes its size from the texts, mode 0 is the fixed 128. Both borders are outside:
    // with a width of 200, x may run from 1 to 199.
    m_radar.SetViewSizeMode(1);
    EXPECT_EQ(200, m_radar.GetViewWidth());
    EXPECT_EQ(150, m_radar.GetViewHeight());
    EXPECT_TRUE(m_radar.IsInView(199, 100, 0, 0));
    EXPECT_FALSE(m_radar.IsInView(200, 100, 0, 0));
    EXPECT_FALSE(m_radar.IsInView(0, 100, 0, 0));
    m_radar.SetViewSizeMode(0);
    EXPECT_EQ(128, m_radar.GetViewWidth());

    g_objHero.SetAutoRunTarget(1, 11, 13);
    // Drawing the big map is what works out the mark's place, so GetAutoRunMarkPos is asked after
    // it.
    m_radar.ShowBigMap(13, 10, kMapDoc, 380, 280);
    int x = 0, y = 0;
    m_radar.GetAutoRunMarkPos(x, y);
    const CMyPos pos = BigMarkPos(13, 10, 11, 13);
    EXPECT_EQ(pos.x, x);
    EXPECT_EQ(pos.y, y);
    EXPECT_TRUE(m_radar.GetAutoRunEffect(TRUE).Test("autorun2"));
    EXPECT_FALSE(m_radar.GetAutoRunEffect(FALSE).Test("autorun2"));
}

TEST_F(RadarTest, PictureOfTheMiniMapAndTheBigMap) {
    // Removing the recorder lets the draws reach the real screen image. From here on m_painter
    // refers to a destroyed object and must not be used.
    m_pPainter.reset();
    AddViewed(kFriendId, 12, 12);
    AddViewed(kOtherId, 8, 13);
    CHero& hero = g_objHero;
    hero.AddFriendRecord(Friend(kFriendId, "Pal"), 0);
    hero.AddTeamMember(Member(kOtherId, 8, 13, TRUE));
    hero.AddTeamMember(Member(kHeroId, 10, 12, TRUE));
    const std::string doc = std::to_string(kMapDoc);
    m_folder.Write("ini/Radar.ini", doc + " 11 10 1 4100 Elder\n" + doc + " 13 12 2 4300 Gate\n");
    m_radar.LoadIni();
    CMyBitmap::Begin3D();
    // The buffer starts black, so a point that nothing has painted reads 0xff000000.
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    m_radar.Show(40, 40, kMapDoc, 1);
    m_radar.ShowBigMap(300, 40, kMapDoc, 520, 332);
    CMyBitmap::End3D();
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    EXPECT_EQ(0xff203040u, screen.At(40 + 64, 40 + 64)) << "the mini-map's picture frame 1";
    EXPECT_EQ(0xff000000u, screen.At(40 + 135, 40 + 64)) << "the background's last column is black, then nothing";
    // The 400 x 300 picture in a view of 520 x 332 leaves margins of 60 and 16 pixels; the point
    // tested lies 10 pixels inside its corner.
    EXPECT_EQ(0xff304050u, screen.At(300 + 60 + 10, 40 + 16 + 10)) << "frame 2 centred in the big view";
    ASSERT_TRUE(platform::gfx::SavePng(screen, m_folder.HostPath("radar.png")));
    // If the variable is set, the same picture is also saved at the path it holds; otherwise it
    // stays in the test's folder.
    if (const char* out = std::getenv("VARNEL_RADAR_PNG")) {
        EXPECT_TRUE(platform::gfx::SavePng(screen, out));
    }
}

}  // namespace
