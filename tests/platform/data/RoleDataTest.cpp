/*
 * Checks the role queries and their extended set against tables under data/roledata and
 * data/roledataex. A case writes the tables, reloads, then asks by id, name, index or key pair and
 * also asks for something absent. What a miss gives depends on the query: null, zero, false, empty
 * text or the key itself, so callers cannot treat all queries alike. Picture queries go through an
 * index file to the animations of the game data set, and sound queries end in a player callback
 * that a case installs.
 */
#include "platform/data/RoleData.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/GameDataSet.h"
#include "tests/platform/data/DataTestKit.h"
#include "tests/support/Gbk.h"

namespace platform::data {
namespace {

class RoleDataTest : public ::testing::Test {
protected:
    // The sound cases install a player that holds a reference to a local vector. Unsetting it here
    // keeps a later case from calling into a vector that is gone, even when an ASSERT has ended
    // the case early.
    ~RoleDataTest() override { SetSoundPlayer(nullptr); }
    datatest::DataFolder folder;
    datatest::LogCapture log;
    IRoleData* role = RoleDataQuery();
    IRoleDataEx* roleEx = RoleDataQueryEx();
};

TEST_F(RoleDataTest, MonsterTypesByIdAndByName) {
    folder.Write("data/roledata/10.tsv",
                 std::string("Type\tKind\tName\tHeightPercent\tEffect\tSound\tActionSpeed\n"
                             "400100\t500\t") + u8"狼" + "\t120\tNULL\tsound/wolf.wav\t80\n");
    folder.Reload();
    const CMonsterTypeInfo* wolf = role->QueryInfo10(400100);
    ASSERT_NE(nullptr, wolf);
    EXPECT_EQ(500, wolf->nKind);
    EXPECT_EQ(120, wolf->nHeightPercent);
    // The word NULL in a cell is ordinary text and is handed on as such.
    EXPECT_EQ("NULL", wolf->strEffect);
    EXPECT_EQ(80, wolf->nActionSpeed);
    EXPECT_EQ("C0 C7", testkit::Hex(wolf->strName));
    // Names are compared as GBK bytes, so the caller passes C0 C7 and not the UTF-8 form that
    // stands in the file.
    const CMonsterTypeInfo* byName = role->QueryInfo11("\xC0\xC7");
    ASSERT_NE(nullptr, byName);
    EXPECT_EQ(400100u, byName->idType);
    EXPECT_EQ(nullptr, role->QueryInfo10(400101));
    EXPECT_EQ(nullptr, role->QueryInfo11(nullptr));
}

TEST_F(RoleDataTest, RoutePointsNameAPlaceOnTheMapOrOnlyTheMapItLiesOn) {
    // Map is the map the question is asked on, and PlaceMap the one the place lies on. They agree
    // for the first row, which therefore succeeds, and differ for the second, which gives only the
    // other map's id.
    folder.Write("data/roledataex/routeplace.tsv",
                 "Map\tName\tText\tCellX\tCellY\tPlaceMap\n"
                 "1001\tElder Maro\tElder Maro by the pond\t12\t15\t1001\n"
                 "1001\tFerry master\tFerry master\t40\t22\t1002\n");
    folder.Reload();
    // Eight bytes hold seven characters and the terminator, so "Elder Maro" is cut to "Elder M".
    char szText[8] = "";
    int nX = 0, nY = 0;
    // The 9 shows that the map id is written even when the query fails: 1002 for a place on
    // another map, 0 for one that is not known.
    DWORD idMap = 9;
    ASSERT_TRUE(roleEx->QueryRoutePoint(1001, "Elder Maro", szText, sizeof szText, nX, nY, idMap));
    EXPECT_STREQ("Elder M", szText) << "cut to the buffer";
    EXPECT_EQ(12, nX);
    EXPECT_EQ(15, nY);
    EXPECT_EQ(1001u, idMap);
    EXPECT_FALSE(roleEx->QueryRoutePoint(1001, "Ferry master", szText, sizeof szText, nX, nY, idMap));
    EXPECT_EQ(1002u, idMap) << "the map the place lies on";
    EXPECT_FALSE(roleEx->QueryRoutePoint(1002, "Elder Maro", szText, sizeof szText, nX, nY, idMap));
    EXPECT_EQ(0u, idMap);
    EXPECT_FALSE(roleEx->QueryRoutePoint(1001, nullptr, szText, sizeof szText, nX, nY, idMap));
}

TEST_F(RoleDataTest, PlacesByIdWithTheirMapAndCell) {
    folder.Write("data/roledataex/place.tsv", "Place\tName\tMap\tCellX\tCellY\n3\tWell\t1000\t30\t24\n"
                                              "4\tMill\t1091\t7\t8\n");
    folder.Reload();
    const CPlaceInfo* mill = roleEx->QueryPlace(4);
    ASSERT_NE(nullptr, mill);
    EXPECT_EQ("Mill", mill->strName);
    EXPECT_EQ(1091u, mill->idMap);
    EXPECT_EQ(7, mill->nCellX);
    EXPECT_EQ(8, mill->nCellY);
    EXPECT_EQ(nullptr, roleEx->QueryPlace(5));
}

TEST_F(RoleDataTest, TextListsByKeyAndKind) {
    // The two rows share a key, and only the kind tells them apart, so both have to match.
    folder.Write("data/roledata/57.tsv", "Key\tKind\tText\n301002\t4\ta;b;c;d;e;star\n301002\t2\tmount_fx\n");
    folder.Reload();
    const CTextListInfo* rank = role->QueryInfo57(301002, 4);
    ASSERT_NE(nullptr, rank);
    ASSERT_EQ(6u, rank->vecText.size());
    EXPECT_EQ("star", rank->vecText[5]);
    ASSERT_NE(nullptr, role->QueryInfo57(301002, 2));
    EXPECT_EQ(nullptr, role->QueryInfo57(301002, 3));
}

TEST_F(RoleDataTest, ChatFaceReservationsByIndexAndTheirCount) {
    // The table has not been written yet, so the count is 0 and there is no record to give.
    EXPECT_EQ(0, role->QueryInfo59());
    EXPECT_EQ(nullptr, role->QueryInfo58(0));
    folder.Write("data/roledata/58.tsv", "Text\nchat05\nmount_fx\nchat12vip\n");
    folder.Reload();
    ASSERT_EQ(3, role->QueryInfo59());
    ASSERT_NE(nullptr, role->QueryInfo58(0));
    EXPECT_EQ("chat05", role->QueryInfo58(0)->strText);
    // Indexes follow the rows of the file from 0, so the last of three is 2.
    EXPECT_EQ("chat12vip", role->QueryInfo58(2)->strText);
    EXPECT_EQ(nullptr, role->QueryInfo58(3));
    EXPECT_EQ(nullptr, role->QueryInfo58(-1));
}

TEST_F(RoleDataTest, IconsByIndexAndByKeyPair) {
    folder.Write("data/roledata/88.tsv",
                 "Picture\tKind\tTitle\tValueFormat\tOrder\tKey1\tKey2\tDescription\n"
                 "Icon_Poison\t1\tPoison\t%d left\t5\t0x20\t0\tHurts over time\\nslowly\n"
                 "Icon_Fly\t2\tFlying\t\t1\t0\t0x1\t\n");
    folder.Reload();
    ASSERT_EQ(2, role->QueryInfo87());
    const CIconInfo* poison = role->QueryInfo88(0);
    ASSERT_NE(nullptr, poison);
    EXPECT_EQ("Icon_Poison", poison->strPicture);
    // Key cells may be hexadecimal: 0x20 is 32, and the lookup by key pair below uses that value.
    EXPECT_EQ(32, poison->nKey1);
    // The description is a list with one element. The escaped line break stays inside that element
    // and does not start a second one.
    ASSERT_EQ(1u, poison->vecDescription.size());
    EXPECT_EQ("Hurts over time\nslowly", poison->vecDescription[0]);
    // Looking up by index and by key pair must lead to the same record, not to two copies.
    EXPECT_EQ(poison, role->QueryInfo89(32, 0));
    EXPECT_EQ(role->QueryInfo88(1), role->QueryInfo89(0, 1));
    // Each row has one key of 0, but none has both, so a match on half the pair is not enough.
    EXPECT_EQ(nullptr, role->QueryInfo89(0, 0));
    EXPECT_EQ(nullptr, role->QueryInfo88(2));
}

TEST_F(RoleDataTest, PicturesComeThroughTheAnimationIndex) {
    // A query name and a mode select the animation file and a title pattern, in which {1} and {2}
    // stand for the query's first and second arguments. QueryAni69(3, 12, 1) thus takes the row
    // with mode 1 and looks for the section face3_12 in ani/Face.ani.
    folder.Write("data/roledata/aniref.tsv",
                 "Query\tMode\tFile\tTitle\n"
                 "QueryAni68\t0\tani/ItemIcon.ani\t{1}\n"
                 "QueryAni69\t1\tani/Face.ani\tface{1}_{2}\n"
                 "QueryInfo86\t0\tani/Status.ani\t{1}\n"
                 "QueryInfo79\t0\tani/Emote.ani\t{1}\n");
    folder.Write("ani/ItemIcon.ani", "[1050001]\nFrame0=#FFFFFFFF 64x64\n");
    folder.Write("ani/Face.ani", "[face3_12]\nFrame0=#FFFFFFFF 128x128\n");
    folder.Write("ani/Status.ani", "[Icon_Poison]\nFrame0=#FF00FF00 32x32\n");
    folder.Write("ani/Emote.ani", "[Smile]\nFrames=2\nFrame0=#FF000000 20x20\nFrame1=#FF000000 20x20\n");
    folder.Write("data/roledata/78.tsv", "Name\tTitle\nsmile\tSmile\nsad\tSad\n");
    folder.Reload();
    IDataAni* icon = role->QueryAni68(1050001, 0);
    ASSERT_NE(nullptr, icon);
    // The role data hands out the data set's own animation, so pictures reached either way are the
    // same object.
    EXPECT_EQ(icon, GameDataSetQuery()->GetDataAni("ani/itemicon.ani", "1050001", 1, 30000));
    EXPECT_EQ(nullptr, role->QueryAni68(1050002, 0));
    EXPECT_EQ(nullptr, role->QueryAni68(1050001, 1));  // no entry for mode 1
    ASSERT_NE(nullptr, role->QueryAni69(3, 12, 1));
    EXPECT_EQ(128, role->QueryAni69(3, 12, 1)->GetFrame(0)->GetWidth());
    EXPECT_NE(nullptr, role->QueryInfo86("Icon_Poison", 0));
    EXPECT_EQ(nullptr, role->QueryInfo86(nullptr, 0));
    // This is the number of rows in 78.tsv. QueryInfo79 takes a row index, puts that row's title
    // into the pattern and so finds [Smile] for index 0.
    EXPECT_EQ(2, role->QueryInfo78());
    ASSERT_NE(nullptr, role->QueryInfo79(0, 0));
    EXPECT_EQ(2, role->QueryInfo79(0, 0)->GetFrameAmount());
    EXPECT_EQ(nullptr, role->QueryInfo79(1, 0));  // "Sad" has no animation
    EXPECT_EQ(nullptr, role->QueryInfo79(2, 0));
    // The name comes from the table alone, so row 1 answers "sad" although it has no animation.
    EXPECT_STREQ("sad", role->QueryInfo81(1));
    EXPECT_EQ(nullptr, role->QueryInfo81(-1));
}

TEST_F(RoleDataTest, SoundsByNameAndByNumber) {
    folder.Write("data/roledata/sound.tsv", "Sound\tFile\n10347\tsound/10347.wav\n");
    folder.Reload();
    std::vector<CSoundRequest> played;
    SetSoundPlayer([&](const CSoundRequest& r) { played.push_back(r); });
    // A path goes to the player as it stands, while the bare number below is first turned into a
    // file through sound.tsv.
    EXPECT_TRUE(role->PlaySound("Sound/flower1.wav"));
    EXPECT_TRUE(role->PlaySound("10347"));
    // The table has no row for this number, so nothing is played, the answer is false and the
    // number is logged.
    EXPECT_FALSE(role->PlaySound("10348"));
    EXPECT_FALSE(role->PlaySound(nullptr));
    EXPECT_TRUE(role->PlaySound3D("sound/role_lev_up.wav", 100, 200, 0, 3000, 0, 100));
    // Of the five calls only three reach the player; the unknown number and the null name stop
    // before it.
    ASSERT_EQ(3u, played.size());
    EXPECT_EQ("Sound/flower1.wav", played[0].file);
    EXPECT_FALSE(played[0].positional);
    EXPECT_EQ("sound/10347.wav", played[1].file);
    EXPECT_TRUE(played[2].positional);
    EXPECT_EQ(200, played[2].y);
    EXPECT_EQ(3000, played[2].range);
    EXPECT_EQ(1, log.Count("10348"));
}

TEST_F(RoleDataTest, SoundSwitchesSilenceEffectsAndKeepTheirState) {
    std::vector<CSoundRequest> played;
    SetSoundPlayer([&](const CSoundRequest& r) { played.push_back(r); });
    EXPECT_TRUE(role->IsEffectSoundOn());
    EXPECT_TRUE(role->IsMessageToneOn());
    EXPECT_TRUE(role->IsEnvSoundOn());
    // These three setters turn off the effect sounds, the message tone and the environment sound.
    // Their state is not read from a table.
    role->SetInfo103(FALSE);
    role->SetInfo111(FALSE);
    role->SetInfo112(FALSE);
    // The volume is held between 0 and 100: 140 is stored as 100, and -3 further down as 0.
    role->SetInfo113(140);
    EXPECT_FALSE(role->PlaySound("sound/a.wav"));
    EXPECT_FALSE(role->PlaySound3D("sound/a.wav", 0, 0, 0, 100, 0, 100));
    EXPECT_FALSE(role->PlaySoundEx("sound/a.wav", 0, 0));
    // A plain file (the message tone's) is the caller's to gate.
    EXPECT_TRUE(role->PlaySoundFile("Sound/NewMessage.wav"));
    // Three calls were refused while the switches were off, so the one sound that was played is
    // the plain file.
    EXPECT_EQ(1u, played.size());
    EXPECT_FALSE(role->IsEffectSoundOn());
    EXPECT_FALSE(role->IsMessageToneOn());
    EXPECT_FALSE(role->IsEnvSoundOn());
    EXPECT_EQ(100, role->GetEnvSoundVolume());
    role->SetInfo113(-3);
    EXPECT_EQ(0, role->GetEnvSoundVolume());
    // The switches are put back because the role data is not created anew here, and this case
    // itself expects them to be on when it starts.
    role->SetInfo103(TRUE);
    role->SetInfo111(TRUE);
    role->SetInfo112(TRUE);
    role->SetInfo113(100);
    EXPECT_TRUE(role->PlaySound("sound/a.wav"));
}

TEST_F(RoleDataTest, ActionIndexesDefaultToThemselves) {
    folder.Write("data/roledata/125.tsv", "Key\tValue\n8\t100\n");
    folder.Write("data/roledata/126.tsv", "Key\tValue\n8\t200\n");
    folder.Reload();
    EXPECT_EQ(100, role->QueryInfo125(8));
    // Key 8 gives 100 in one table and 200 in the other, so the two must not be mixed up.
    EXPECT_EQ(200, role->QueryInfo126(8));
    // A key without a row answers itself, so 9 gives 9 and not 0.
    EXPECT_EQ(9, role->QueryInfo125(9));
}

TEST_F(RoleDataTest, NumbersAndFlagsAnswerZeroWhenAbsent) {
    folder.Write("data/roledata/06.tsv", "Look\tShadow\n1\t1\n2\t0\n");
    folder.Write("data/roledata/07.tsv", "Key\tDuration\n1000000001\t66\n");
    folder.Write("data/roledata/124.tsv", "Key\tRange\n700\t0;50;3;51;100;4\n");
    folder.Reload();
    EXPECT_TRUE(role->QueryInfo06(1));
    EXPECT_FALSE(role->QueryInfo06(2));
    // A row with 0 and a missing row both read as false, so the caller cannot tell them apart.
    EXPECT_FALSE(role->QueryInfo06(3));
    EXPECT_EQ(66, role->QueryInfo07(1000000001LL));
    EXPECT_EQ(0, role->QueryInfo07(5));
    ASSERT_NE(nullptr, role->QueryInfo124(700));
    // The cell comes back as one flat list of six numbers, with no grouping.
    EXPECT_EQ(6u, role->QueryInfo124(700)->vecRange.size());
    // No file was written for this query or the next: a number then reads as 0 and a record as
    // null.
    EXPECT_EQ(0, role->QueryInfo123(1));
    EXPECT_EQ(nullptr, role->QueryInfo61(1));
}

TEST_F(RoleDataTest, TipsArePagesSeparatedByEmptyLines) {
    // The comment line starts no page, the two empty lines in a row make one break and not an
    // empty page, and the carriage return at the end is dropped. Two pages of two and one lines
    // remain.
    folder.Write("data/roledata/tips.txt", "# tips\nfirst a\nfirst b\n\n\nsecond a\r\n");
    folder.Reload();
    ASSERT_EQ(2, role->GetTipPageCount());
    EXPECT_EQ(2, role->GetTipLineCount(0));
    EXPECT_EQ(1, role->GetTipLineCount(1));
    EXPECT_EQ(0, role->GetTipLineCount(2));
    EXPECT_STREQ("first b", role->GetTipLine(0, 1));
    EXPECT_STREQ("second a", role->GetTipLine(1, 0));
    EXPECT_EQ(nullptr, role->GetTipLine(1, 1));
    EXPECT_EQ(nullptr, role->GetTipLine(-1, 0));
    EXPECT_EQ(3, role->GetTipAmount());
    // GetTip counts through all pages: first a is 0, first b is 1 and second a is 2.
    EXPECT_STREQ("second a", role->GetTip(2));
    EXPECT_EQ(nullptr, role->GetTip(3));
}

TEST_F(RoleDataTest, RecordsStayValidAcrossReload) {
    folder.Write("data/roledata/10.tsv", "Type\tName\n1\told\n");
    folder.Reload();
    const CMonsterTypeInfo* kept = role->QueryInfo10(1);
    ASSERT_NE(nullptr, kept);
    folder.Write("data/roledata/10.tsv", "Type\tName\n1\tnew\n");
    // The role data's own Reload() is used here, and it is enough to pick up the new file. The
    // record fetched before must keep its old name.
    EXPECT_TRUE(role->Reload());
    EXPECT_EQ("old", kept->strName);
    EXPECT_EQ("new", role->QueryInfo10(1)->strName);
}

TEST_F(RoleDataTest, CodesGiveSettingsAndBoundedAddresses) {
    folder.Write("data/roledataex/code.tsv",
                 std::string("Code\tValue\tText\n10004\t1\t\n20010\t0\thttp://example.test/a\n30000\t0\t") +
                     u8"中中" + "\n");
    folder.Reload();
    int value = -1;
    EXPECT_TRUE(roleEx->QueryInfo37("10004", value));
    EXPECT_EQ(1, value);
    EXPECT_FALSE(roleEx->QueryInfo37("10005", value));
    // The variable held 1 from the call before, so a miss really writes 0, and a caller who
    // ignores the result does not go on with the old value.
    EXPECT_EQ(0, value);
    EXPECT_EQ(1, roleEx->QueryInfo37("10004"));
    // This form has only its return value, so a missing code and a stored 0 look the same.
    EXPECT_EQ(0, roleEx->QueryInfo37(nullptr));
    char buf[256];
    EXPECT_TRUE(roleEx->QueryInfo38("20010", buf, sizeof buf));
    EXPECT_STREQ("http://example.test/a", buf);
    // The cut text still counts as success: seven characters fit before the terminator.
    char small[8];
    EXPECT_TRUE(roleEx->QueryInfo38("20010", small, sizeof small));
    EXPECT_STREQ("http://", small);
    // Four bytes leave room for three after the terminator, which is one two-byte character and
    // half of the next. The half is dropped, leaving two bytes.
    char three[4];
    EXPECT_TRUE(roleEx->QueryInfo38("30000", three, sizeof three));
    EXPECT_EQ("D6 D0", testkit::Hex(three));  // never half a character
    EXPECT_FALSE(roleEx->QueryInfo38("20011", buf, sizeof buf));
    // A miss empties the buffer, which still held the address from the first call.
    EXPECT_STREQ("", buf);
}

TEST_F(RoleDataTest, ExtendedLookups) {
    folder.Write("data/roledataex/03.tsv", "Rank\tName\tLevel\tEffect1\tEffect2\n3\tduke\t7\tfx1\tfx2\n");
    folder.Write("data/roledataex/21.tsv", "Key\tValue\n11\t695\n");
    folder.Write("data/roledataex/27.tsv", "Code\tNumber\tText\n5\t0\t%s says %s\n");
    folder.Write("data/roledataex/33.tsv", "Type\tSocket1\tSocket2\tAddition\tValue\n480001\t1\t2\t3\t77\n");
    folder.Write("data/roledataex/petlook.tsv", "Look\tScale\tOffsetX\tOffsetY\n2010\t80\t-4\t6\n");
    folder.Write("data/roledataex/36.tsv", "Name\tUrl\nNews\thttp://example.test/news\n");
    folder.Write("data/roledataex/06.tsv", "Flag\n1\n");
    folder.Write("data/roledataex/code.tsv", "Code\tValue\tText\nNewsShowInterval\t5000\t\nNewsSites\t0\ta.test;b.test\n");
    folder.Reload();
    ASSERT_NE(nullptr, roleEx->QueryInfo03(3));
    EXPECT_EQ(7, roleEx->QueryInfo03(3)->nLevel);
    EXPECT_EQ(nullptr, roleEx->QueryInfo03(4));
    EXPECT_EQ(695, roleEx->QueryInfo21(11));
    EXPECT_EQ(0, roleEx->QueryInfo21(12));
    // The text is returned as a format with its %s marks untouched; filling them in is left to the
    // caller.
    EXPECT_STREQ("%s says %s", roleEx->QueryInfo27(5, 0));
    EXPECT_EQ(nullptr, roleEx->QueryInfo27(5, 1));
    EXPECT_EQ(77, roleEx->QueryInfo33(480001, 1, 2, 3));
    // Type, both sockets and the addition must all match: with 4 in place of 3 the answer is 0.
    EXPECT_EQ(0, roleEx->QueryInfo33(480001, 1, 2, 4));
    int scale = 0, x = 0, y = 0;
    EXPECT_TRUE(roleEx->GetPetLookOffset(2010, scale, x, y));
    EXPECT_EQ(80, scale);
    EXPECT_EQ(-4, x);
    EXPECT_FALSE(roleEx->GetPetLookOffset(2011, scale, x, y));
    // On a miss the scale becomes 100 and the offset 0, replacing the 80 and -4 left by the call
    // above.
    EXPECT_EQ(100, scale);
    EXPECT_EQ(0, x);
    // One record is put together from two files: the channels come from 36.tsv, the interval and
    // the site list from the rows NewsShowInterval and NewsSites in code.tsv.
    const CNewsInfo* news = roleEx->QueryInfo36();
    ASSERT_NE(nullptr, news);
    EXPECT_EQ(5000, news->nShowInterval);
    ASSERT_EQ(1u, news->vecChannel.size());
    EXPECT_EQ("http://example.test/news", news->vecChannel[0].strUrl);
    EXPECT_EQ((TextList{"a.test", "b.test"}), news->vecSite);
    COnceFlagInfo* flag = roleEx->QueryInfo06();
    ASSERT_NE(nullptr, flag);
    EXPECT_EQ(1u, flag->dwFlag);
    // The record is not const. The caller clears the flag in place, and the next query has to show
    // the change, so both calls must reach the same record.
    flag->dwFlag = 0;
    EXPECT_EQ(0u, roleEx->QueryInfo06()->dwFlag);
}

TEST_F(RoleDataTest, DestinationsOfAMapAndOfASubMenuInFileOrder) {
    // Longer than the name field of CDestinationInfo, so that the cut is put to the test.
    const std::string longName(300, 'n');
    folder.Write("data/roledataex/22.tsv", "Map\tName\tTip\tSubMenu\tCellX\tCellY\n"
                                           "1001\tGate\tnorth\\bgate\t7\t10\t11\n"
                                           "1002\tElsewhere\t\t-1\t1\t1\n"
                                           "1001\t" + longName + "\t\t-1\t12\t13\n");
    folder.Write("data/roledataex/23.tsv", "Key\tName\tTip\tSubMenu\tCellX\tCellY\n7\tInner\t\t-1\t30\t31\n");
    folder.Reload();
    // The list starts with three entries so that the result has to replace them and not be added
    // to them.
    std::vector<CDestinationInfo> list(3);
    roleEx->QueryInfo22(1001, list);
    // The row for map 1002 stands between the two for 1001 and is left out without disturbing
    // their order.
    ASSERT_EQ(2u, list.size());
    EXPECT_STREQ("Gate", list[0].szName);
    EXPECT_STREQ("north\\bgate", list[0].szTip) << "the line mark stays for the panel to split";
    EXPECT_EQ(7, list[0].nSubMenu);
    EXPECT_EQ(10, list[0].nCellX);
    EXPECT_EQ(11, list[0].nCellY);
    EXPECT_EQ(254u, std::strlen(list[1].szName)) << "a name is cut to its 255-byte field";
    EXPECT_EQ(12, list[1].nCellX);
    // 7 is the sub menu that Gate named above; here it is the key into 23.tsv.
    roleEx->QueryInfo23(7, list);
    ASSERT_EQ(1u, list.size());
    EXPECT_STREQ("Inner", list[0].szName);
    roleEx->QueryInfo23(8, list);
    // A key without rows clears the list, which still held Inner.
    EXPECT_TRUE(list.empty());
    roleEx->QueryInfo22(4242, list);
    EXPECT_TRUE(list.empty());
}

TEST_F(RoleDataTest, TheCreatureWindowsLookUpLabelsPricesCardsProfilesPlacesSpeechesAndPillars) {
    folder.Write("data/roledata/60.tsv", "Label\tKind\tText\n27001040\tWolf\tGrey wolf\n");
    folder.Write("data/roledata/118.tsv", "Key\tValue\n10770013\t120\n");
    folder.Write("data/roledataex/idcards.tsv", "Number\n100001\n4000000000\n");
    folder.Write("data/roledataex/13.tsv", "Type\tKind\tWord\n1070010\t0\t1;-1;7\n");
    folder.Write("data/roledataex/28.tsv", "Kind\tValue\tWidth\tHeight\tOffsetX\tOffsetY\n3\t100\t90\t120\t4\t-10\n");
    folder.Write("data/roledataex/30.tsv", "Flag\tLevel\tText\n1\t10\tweaker\n0\t10\tstronger\n");
    folder.Write("data/roledataex/totempillar.tsv",
                 "TypeKey\tPillar\tName\tKey\tFacing\tHoverWidth\tHoverHeight\tModelX\tModelY\tStarHeight\n"
                 "warrior\t101\tFirst\t7001\t2\t60\t120\t0\t-20\t140\n"
                 "mage\t201\tOther\t8001\t0\t0\t0\t0\t0\t0\n"
                 "warrior\t102\tSecond\t7002\t1\t50\t110\t3\t-5\t130\n");
    folder.Reload();
    EXPECT_EQ(0, log.Count(""));

    const CLabelInfo* label = role->QueryInfo60(27001040);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("Wolf", label->strKind);
    EXPECT_EQ("Grey wolf", label->strText);
    EXPECT_EQ(nullptr, role->QueryInfo60(27001041));
    EXPECT_EQ(120, role->QueryInfo118(10770013));
    EXPECT_EQ(0, role->QueryInfo118(10770014));

    ASSERT_EQ(2, roleEx->QueryInfo08());
    // The number is above 2147483647, so it would turn negative if it were read as a signed 32-bit
    // value.
    EXPECT_EQ(4000000000u, roleEx->QueryInfo09(1));
    EXPECT_EQ(0u, roleEx->QueryInfo09(2));
    EXPECT_EQ(0u, roleEx->QueryInfo09(-1));

    const CCompareProfileInfo* profile = roleEx->QueryInfo13(1070010, 0);
    ASSERT_NE(nullptr, profile);
    // Word 0 is the type itself, and the cells of the Word column follow from 1. With "1;-1;7",
    // word 2 is -1 and word 3 is 7, and past the end the answer is 0.
    EXPECT_EQ(1070010, profile->Word(0));
    EXPECT_EQ(-1, profile->Word(2));
    EXPECT_EQ(7, profile->Word(3));
    EXPECT_EQ(0, profile->Word(4));
    EXPECT_EQ(nullptr, roleEx->QueryInfo13(1070010, 1));

    int v = 9, w = 9, h = 9, x = 9, y = 9;
    EXPECT_TRUE(roleEx->QueryInfo28(3, v, w, h, x, y));
    EXPECT_EQ(100, v);
    EXPECT_EQ(-10, y);
    EXPECT_FALSE(roleEx->QueryInfo28(4, v, w, h, x, y));
    // A miss clears the outputs, which still held 100 and -10 from the hit above.
    EXPECT_EQ(0, v + w + h + x + y);

    ASSERT_NE(nullptr, roleEx->QueryInfo30(1, 10));
    EXPECT_EQ("weaker", roleEx->QueryInfo30(1, 10)->strText);
    // The flag and the level have to match together; there is no falling back to the nearest
    // level.
    EXPECT_EQ(nullptr, roleEx->QueryInfo30(1, 11));

    // Pillars count per type key in file order; a pillar id finds its layout.
    EXPECT_EQ(2, roleEx->QueryInfo65("warrior"));
    EXPECT_EQ(0, roleEx->QueryInfo65(nullptr));
    EXPECT_STREQ("Second", roleEx->QueryInfo67("warrior", 1));
    EXPECT_STREQ("", roleEx->QueryInfo67("warrior", 2));
    // The index counts only the rows of the type asked for: 102 is the third row of the file but
    // index 1 for warrior, because the mage row between them is skipped.
    EXPECT_EQ(102u, roleEx->QueryInfo68("warrior", 1));
    EXPECT_EQ(0u, roleEx->QueryInfo68("special", 0));
    // The caller supplies six numbers, from the facing at index 0 to the star height at index 5.
    // The 9s show that a hit fills them, and after the miss below index 5 is 0 again.
    int layout[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_TRUE(roleEx->QueryInfo69(102, layout));
    EXPECT_EQ(1, layout[0]);
    EXPECT_EQ(130, layout[5]);
    EXPECT_FALSE(roleEx->QueryInfo69(103, layout));
    EXPECT_EQ(0, layout[5]);
    EXPECT_EQ(7002, roleEx->QueryInfo70(102));
    EXPECT_EQ(0, roleEx->QueryInfo70(103));
}

}  // namespace
}  // namespace platform::data
