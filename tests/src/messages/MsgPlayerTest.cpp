// Roles entering view (1014): who is refused, creation and replacement,
// companions, the look code, show modes and bad packets.
#include <gtest/gtest.h>

#include <string>

#include "messages/MsgPlayer.h"
#include "role/Dummy.h"
#include "role/PlayerViewDummy.h"
#include "social/ChallengeRepresentManager.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

// Builds 1014 packets from a struct of adjustable fields, runs them through the message handler
// and inspects the role that turns up in the current map's player set. SetUp enters the sample map
// first, because the set belongs to the map. The id range matters: ids from a million up stand for
// players here, those around 400000 for monsters, and very low ones are made anew instead of
// refreshed. Preview roles are held by CMsgPlayer outside the set. Tests that need role data write
// the tables and reload them before sending.
constexpr OBJID kPlayerHeroId = worldkit::kHeroId;
constexpr OBJID kPlayerRoleId = 1000500;

// The fields of a 1014 that the tests vary; the rest stays 0.
struct PlayerPacket {
    OBJID idRole = kPlayerRoleId;
    OBJID idOwner = 0;
    // A look of 0 is refused, so the default has to be non-zero for a plain packet to be accepted.
    DWORD dwLook = 1003;
    DWORD dwStatus2 = 0;
    DWORD dwStatus0 = 0;
    DWORD idSyndicate = 0;
    DWORD dwLife = 0;
    DWORD dwArmet = 0;
    WORD x = 12, y = 13;
    WORD hair = 0;
    BYTE dir = 3;
    DWORD dwAction = 0;
    BYTE level = 0;
    DWORD idMonsterType = 0;
    BYTE showMode = 0;
    DWORD dwFlags = 0;
    WORD usActionKind = 0;
    WORD usSynData = 0;
    // With 0 the role goes to the map in use; the id of a map that is not loaded gets an ordinary
    // role refused.
    DWORD idMap = 0;
    BYTE showArmor = 0;
    std::string name = "Walker";

    // The order of the writes is the packet's layout, and the zeros hold the places of untested
    // fields. Adding, dropping or resizing one shifts everything after it. Nothing is aligned: dir
    // is a single byte at 60, so dwAction starts at 61. The string pack begins at 109.
    std::string Build() const {
        testkit::PacketWriter w(1014);
        w.U32(idRole).U32(idOwner).U32(dwLook).U32(dwStatus2).U32(0).U32(dwStatus0).U32(0).U32(idSyndicate);
        w.U32(0).U32(0).U32(dwLife).U32(dwArmet);                            // 36..51
        w.U16(x).U16(y).U16(hair).U16(0).U8(dir).U32(dwAction);              // 52..64
        w.U8(level).U8(0);                                                   // 65, 66
        w.U32(idMonsterType);                                                // 67..70 (70 is the nobility byte)
        w.U8(showMode).U8(0).U8(0).Zeros(4).U8(0).U32(0).U32(dwFlags);       // 71..86
        w.U16(usActionKind).U16(usSynData).U16(0).U32(0).U8(showArmor).U8(0).U8(0);         // 87..99
        w.U32(idMap).U8(0).U32(0);                                           // 100..108
        w.Strings({name});
        return w.Build();
    }
};

class MsgPlayerTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Run(Action(kPlayerHeroId, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 0));
        // Throws away what entering the map sent, so that a later Sent() returns the test's own
        // messages.
        Sent();
    }
    void TearDown() override {
        // The preview role is static to CMsgPlayer and not part of the player set, so it is
        // released separately.
        CMsgPlayer::ReleasePreviewRole();
        GetChallengeRepresentManager().Reset();
        WorldTest::TearDown();
    }
    static CGamePlayerSet& Set() { return *GetGameMap()->GetPlayerSet(); }
    static CPlayer* Role(OBJID id = kPlayerRoleId) { return Set().GetPlayer(id, FALSE); }
};

TEST_F(MsgPlayerTest, APlayerEntersTheSetWithItsNameKindAndCell) {
    PlayerPacket p;
    p.level = 42;
    Run(p.Build());
    CPlayer* pRole = Role();
    ASSERT_NE(nullptr, pRole);
    EXPECT_STREQ(pRole->GetName(), "Walker");
    EXPECT_EQ(pRole->m_Info.nRoleKind, 11);
    EXPECT_EQ(pRole->GetPosX(), 12);
    EXPECT_EQ(pRole->GetPosY(), 13);
    EXPECT_EQ(pRole->GetDir(), 3);
    EXPECT_EQ(pRole->GetLevel(), 42);
    EXPECT_EQ(Set().GetPlayerAmount(), 1);
    // The same message again refreshes the role in place.
    p.x = 14;
    p.name = "Walker2";
    Run(p.Build());
    // The address is the same: a refresh updates the existing object, so a pointer taken earlier
    // still works for an id in this range.
    EXPECT_EQ(Role(), pRole);
    EXPECT_STREQ(pRole->GetName(), "Walker2");
    EXPECT_EQ(pRole->GetPosX(), 14);
    EXPECT_EQ(Set().GetPlayerAmount(), 1);
}

TEST_F(MsgPlayerTest, AWatchedNameIsReportedWhenItsPlayerComes) {
    g_objHero.SetWatchedName(CHero::WATCHED_NAME1, "Walker");
    g_objHero.SetWatchedName(CHero::WATCHED_NAME2, "Runner");
    struct Case {
        OBJID id;
        const char* name;
        int action;  // 0: nothing sent
    };
    // The first watched name is reported with action 13 and the second with 14; a name that is not
    // watched sends nothing.
    const Case cases[] = {{kPlayerRoleId, "Walker", 13}, {kPlayerRoleId + 1, "Runner", 14}, {kPlayerRoleId + 2, "Other", 0}};
    for (const Case& c : cases) {
        PlayerPacket p;
        p.idRole = c.id;
        p.name = c.name;
        Run(p.Build());
        const auto sent = Sent();
        if (c.action == 0) {
            EXPECT_TRUE(sent.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.name;
        testkit::PacketReader r(sent[0]);
        EXPECT_EQ(r.Type(), 1015);
        r.Seek(8);
        EXPECT_EQ(r.U16(), c.action);
        r.Seek(4);
        EXPECT_EQ(r.U32(), 0u);
    }
    // A refresh of a known role says nothing again.
    PlayerPacket again;
    again.name = "Walker";
    Run(again.Build());
    EXPECT_TRUE(Sent().empty());
    g_objHero.SetWatchedName(CHero::WATCHED_NAME1, "");
    g_objHero.SetWatchedName(CHero::WATCHED_NAME2, "");
}

TEST_F(MsgPlayerTest, RefusedMessagesChangeNothing) {
    struct Case {
        const char* name;
        PlayerPacket packet;
    };
    PlayerPacket hero, look0, id0, otherMap;
    hero.idRole = kPlayerHeroId;
    look0.dwLook = 0;
    id0.idRole = 0;
    otherMap.idMap = 4321;
    const Case cases[] = {{"hero", hero}, {"look 0", look0}, {"id 0", id0}, {"map not loaded", otherMap}};
    for (const Case& c : cases) {
        Run(c.packet.Build());
        EXPECT_EQ(Set().GetPlayerAmount(), 0) << c.name;
    }
    EXPECT_EQ(nullptr, CMsgPlayer::GetPreviewRole());
    // A low-id role whose number follows the statue challenge index.
    GetChallengeRepresentManager().SetChallengeIndex(6);
    PlayerPacket statue;
    statue.idRole = 12;
    // The challenge index is 6, so status word 7 (6 + 1) is refused for this low id, while 8 is
    // let in.
    statue.dwStatus0 = 7;
    Run(statue.Build());
    EXPECT_EQ(Set().GetPlayerAmount(), 0);
    statue.dwStatus0 = 8;
    Run(statue.Build());
    EXPECT_EQ(Set().GetPlayerAmount(), 1);
}

TEST_F(MsgPlayerTest, NoRoleEntersAMapMadeFromRecord1010) {
    m_folder.Write("ini/GameMap.ini", testkit::SampleMapFiles()["ini/GameMap.ini"] +
                                          "[Map1010]\nFile=map/map/special.DMap\nName=Hall\nSnow=0\nRoleScale=100\n");
    // Map records are cached, so the cache is dropped to make the record added above visible.
    ClearMapInfoCache();
    Run(Action(kPlayerHeroId, actionEnterMap, 1010, 3, 3, 0));
    ASSERT_EQ(GetGameMap()->GetDocID(), 1010u);
    // The same default packet is accepted on the sample map, so the refusal comes from the map and
    // not from the packet.
    Run(PlayerPacket{}.Build());
    EXPECT_EQ(Set().GetPlayerAmount(), 0);
}

TEST_F(MsgPlayerTest, ALowIdRoleIsMadeAnewOthersAreRefreshed) {
    PlayerPacket low;
    low.idRole = 77;
    Run(low.Build());
    CPlayer* pOld = Role(77);
    ASSERT_NE(nullptr, pOld);
    EXPECT_EQ(pOld->m_Info.nRoleKind, 100);
    pOld->m_nLastDir = 99;  // a value the message never sets so
    // Attribute 24 is the marker: a role made anew has lost it and reads 0, a refreshed one still
    // has 1234. Comparing addresses would prove little, because a new object can land where the
    // old one was.
    pOld->SetUserAttrib(24, 1234);
    Run(low.Build());
    CPlayer* pNew = Role(77);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(pNew->GetUserAttrib(24), 0u);
    EXPECT_EQ(Set().GetPlayerAmount(), 1);

    Run(PlayerPacket{}.Build());
    Role()->SetUserAttrib(24, 1234);
    Run(PlayerPacket{}.Build());
    EXPECT_EQ(Role()->GetUserAttrib(24), 1234u);
}

TEST_F(MsgPlayerTest, ACompanionBeforeItsOwnerIsLinkedWhenTheOwnerComes) {
    PlayerPacket companion;
    companion.idRole = 1000600;
    companion.idOwner = kPlayerRoleId;
    companion.name = "Pal";
    Run(companion.Build());
    CPlayer* pCompanion = Role(1000600);
    ASSERT_NE(nullptr, pCompanion);
    // The owner is not in the set yet, so the companion is kept but stays unlinked. When the owner
    // arrives, the owner id that the companion brought along ties the two together.
    EXPECT_FALSE(pCompanion->m_Info.bOwned);
    Run(PlayerPacket{}.Build());
    CPlayer* pOwner = Role();
    ASSERT_NE(nullptr, pOwner);
    EXPECT_TRUE(pCompanion->m_Info.bOwned);
    ASSERT_EQ(pOwner->GetCompanionCount(), 1);
    EXPECT_EQ(pOwner->GetCompanion(0), pCompanion);
    // A companion after its owner is linked at once.
    companion.idRole = 1000601;
    Run(companion.Build());
    ASSERT_NE(nullptr, Role(1000601));
    EXPECT_TRUE(Role(1000601)->m_Info.bOwned);
    EXPECT_EQ(pOwner->GetCompanionCount(), 2);
}

TEST_F(MsgPlayerTest, TheLookCodeGivesBodyFaceSexAndTransformation) {
    m_folder.Write("data/roledata/12.tsv", "Transform\tLook\tValue\tSpeed\n3\t250\t9\t100\n");
    platform::data::ReloadDataLibraries();
    PlayerPacket p;
    // The code splits by decimal places: 3021015 / 1000000 = 3 is the transformation, 21015 /
    // 10000 = 2 the face, and the last four digits, 1015, the look. The sex, 5, matches the last
    // digit.
    p.dwLook = 3021015;
    Run(p.Build());
    CPlayer* pRole = Role();
    ASSERT_NE(nullptr, pRole);
    EXPECT_EQ(pRole->m_Info.usLook, 1015);
    EXPECT_EQ(pRole->m_Info.usFace, 2);
    EXPECT_EQ(pRole->m_Info.nSex, 5);
    EXPECT_EQ(pRole->m_Info.idTransform, 3);
    // A look without a transformation clears it.
    p.dwLook = 21015;
    Run(p.Build());
    EXPECT_EQ(pRole->m_Info.idTransform, 0);
}

TEST_F(MsgPlayerTest, ShowModesPreviewOrKeepTheRoleOutOfTheSet) {
    PlayerPacket p;
    p.showMode = 1;
    p.idMap = 4321;  // not loaded: the current map's set serves the preview
    Run(p.Build());
    EXPECT_EQ(Set().GetPlayerAmount(), 0);
    CPlayer* pPreview = CMsgPlayer::GetPreviewRole();
    ASSERT_NE(nullptr, pPreview);
    EXPECT_EQ(pPreview->GetID(), kPlayerRoleId);
    p.idRole = kPlayerRoleId + 1;
    // A second preview takes the place of the first, so one preview role is held at a time.
    Run(p.Build());
    ASSERT_NE(nullptr, CMsgPlayer::GetPreviewRole());
    EXPECT_EQ(CMsgPlayer::GetPreviewRole()->GetID(), kPlayerRoleId + 1);
    for (BYTE mode : {BYTE{2}, BYTE{3}}) {
        p.showMode = mode;
        // Back to map 0, so that modes 2 and 3 are judged by themselves and not turned away for
        // the unloaded map.
        p.idMap = 0;
        Run(p.Build());
        EXPECT_EQ(Set().GetPlayerAmount(), 0) << int(mode);
    }
    EXPECT_EQ(CMsgPlayer::GetPreviewRole()->GetID(), kPlayerRoleId + 1);
}

TEST_F(MsgPlayerTest, MonstersTakeTheirRecordAndStandingAction) {
    m_folder.Write("data/roledata/10.tsv", "Type\tKind\tName\tActionSpeed\tMaxLife\n400002\t1\tWolf\t100\t180\n");
    platform::data::ReloadDataLibraries();
    PlayerPacket p;
    p.idRole = 400123;
    p.dwLook = 1010;
    p.idMonsterType = 400002;
    // A monster's level comes from the armet field. The level byte stays 0 in this packet, so the
    // 7 checked below has to come from here.
    p.dwArmet = 7;
    p.dwLife = 150;
    p.usActionKind = 210;
    Run(p.Build());
    CPlayer* pRole = Role(400123);
    ASSERT_NE(nullptr, pRole);
    EXPECT_EQ(pRole->m_Info.nRoleKind, 11);
    EXPECT_EQ(pRole->GetLevel(), 7);
    EXPECT_EQ(pRole->GetLife(), 150u);
    EXPECT_EQ(pRole->m_Info.idType, 400002u);
    EXPECT_EQ(pRole->GetMaxLife(), 180u);
    // A special figure.
    p.idRole = 400124;
    p.dwFlags = 0x40000;
    Run(p.Build());
    ASSERT_NE(nullptr, Role(400124));
    EXPECT_EQ(Role(400124)->m_Info.nRoleKind, 141);
    // A low-range figure of grade 90: kind 9 and its life in hundreds.
    p.idRole = 100123;
    p.dwFlags = 0;
    p.dwStatus2 = 12;
    p.usSynData = 90;
    Run(p.Build());
    ASSERT_NE(nullptr, Role(100123));
    EXPECT_EQ(Role(100123)->m_Info.nRoleKind, 9);
    // The life is 12 * 100 = 1200, taken from dwStatus2; the 150 still standing in dwLife is not
    // used for this figure.
    EXPECT_EQ(Role(100123)->GetLife(), 1200u);
    p.dwStatus2 = 0;
    p.usSynData = 0;
    // A monster type the role data does not know.
    p.idRole = 400125;
    p.dwFlags = 0;
    p.idMonsterType = 999;
    Run(p.Build());
    ASSERT_NE(nullptr, Role(400125));
    EXPECT_EQ(Role(400125)->m_Info.nRoleKind, 201);
}

TEST_F(MsgPlayerTest, ShortAndOddPacketsNeverCrash) {
    const std::string full = PlayerPacket{}.Build();
    // The cuts fall inside and between fields: 53 splits x, 108 ends one byte short of the fixed
    // part, 109 leaves out the strings and 110 keeps just their first byte. The loop checks no
    // result; getting through it is the test.
    for (size_t n : {4u, 8u, 12u, 16u, 53u, 60u, 71u, 100u, 108u, 109u, 110u}) {
        std::string packet = full.substr(0, n);
        // The size field has to agree with the cut. Every n in the list is below 256, so the low
        // byte alone can hold it.
        packet[0] = static_cast<char>(n);
        packet[1] = 0;
        Run(full);
        Set().DelAllPlayer(0);
        Run(packet);
    }
    // A string pack that claims more than it carries.
    std::string bad = full;
    // Byte 110 is the length of the first string. At 200 it reaches past the end of the packet;
    // the role still enters, but with an empty name.
    bad[110] = static_cast<char>(200);
    Run(bad);
    ASSERT_NE(nullptr, Role());
    EXPECT_STREQ(Role()->GetName(), "");
}

TEST_F(MsgPlayerTest, ArmetGradeAndLookRecordsGiveArmourLifeAndSpeed) {
    m_folder.Write("data/roledata/121.tsv", "Mount\tLevel\tLook\tSpeed\n130\t5\t4321\t120\n");
    m_folder.Write("data/roledata/grade.tsv", "Grade\tMaxLife\tSpeed\n2\t5000\t140\n");
    m_folder.Write("data/roledata/10.tsv", "Type\tKind\tName\tEffect\tActionSpeed\n101\t1\tImp\timpglow\t160\n"
                                           "102\t1\tNull\tNULL\t0\n");
    platform::data::ReloadDataLibraries();
    // Armet type 130, quality 5: the armour and its speed, unless bare.
    PlayerPacket p;
    // Type and quality share the field: 130 * 256 + 5 = 33285. The pair picks the row with Mount
    // 130 and Level 5, whose look 4321 and speed 120 are checked below.
    p.dwArmet = 130 * 256 + 5;
    p.showArmor = 2;
    Run(p.Build());
    ASSERT_NE(nullptr, Role());
    EXPECT_EQ(4321u, Role()->GetShownArmor());
    EXPECT_EQ(120, Role()->m_Info.nActionSpeed);
    EXPECT_EQ(130u, Role()->m_dwArmetType);
    // Status word 0 value 0x800000 keeps the speed; a zero armet clears the armour.
    p.idRole = kPlayerRoleId + 1;
    p.dwStatus0 = 0x800000;
    Run(p.Build());
    ASSERT_NE(nullptr, Role(kPlayerRoleId + 1));
    EXPECT_EQ(4321u, Role(kPlayerRoleId + 1)->GetShownArmor());
    EXPECT_NE(120, Role(kPlayerRoleId + 1)->m_Info.nActionSpeed);
    p.dwStatus0 = 0;
    p.dwArmet = 0;
    Run(p.Build());
    EXPECT_EQ(0u, Role(kPlayerRoleId + 1)->GetShownArmor());
    // A bare role keeps its look.
    p.idRole = kPlayerRoleId + 2;
    p.dwArmet = 130 * 256 + 5;
    p.showArmor = 0;
    Run(p.Build());
    ASSERT_NE(nullptr, Role(kPlayerRoleId + 2));
    EXPECT_TRUE(Role(kPlayerRoleId + 2)->m_bLookOverride);
    // The second run is a refresh, not a creation, and must not put the armour on a bare role
    // either.
    Run(p.Build());
    EXPECT_EQ(0u, Role(kPlayerRoleId + 2)->GetShownArmor());
    // Grade 90 of a low-range figure: the grade's life and speed, then the
    // life in hundreds; the look record (1010 / 10) adds its speed and effect.
    PlayerPacket g;
    g.idRole = 100124;
    g.dwLook = 1010;
    g.dwStatus2 = 12;
    g.usSynData = 90;
    Run(g.Build());
    CPlayer* pFigure = Role(100124);
    ASSERT_NE(nullptr, pFigure);
    EXPECT_EQ(5000u, pFigure->GetMaxLife());
    EXPECT_EQ(1200u, pFigure->GetLife());
    // Both tables name a speed: 140 in the grade row and 160 in look record 101. The record's
    // value stands at the end; the two are not added up to 300.
    EXPECT_EQ(160, pFigure->m_Info.nActionSpeed);
    EXPECT_TRUE(pFigure->m_objEffect.Test("impglow"));
    // A "NULL" effect name adds nothing; grade 70 is no grade.
    g.idRole = 100125;
    g.dwLook = 1020;
    g.usSynData = 70;
    Run(g.Build());
    ASSERT_NE(nullptr, Role(100125));
    EXPECT_FALSE(Role(100125)->m_objEffect.Test("NULL"));
    EXPECT_NE(5000u, Role(100125)->GetMaxLife());
}

TEST_F(MsgPlayerTest, ThePreviewRoleCopiesTheAskedPlayerIntoTheDummy) {
    PlayerPacket inView;
    inView.idRole = kPlayerRoleId + 7;
    Run(inView.Build());
    ASSERT_NE(nullptr, Role(kPlayerRoleId + 7));
    // The query id names the player to copy, and the preview message merely sets off the copy.
    // That is why the dummy reports id + 7 although the message carries id + 8.
    SetPlayerViewQueryId(kPlayerRoleId + 7);
    PlayerPacket preview;
    preview.idRole = kPlayerRoleId + 8;
    preview.showMode = 1;
    Run(preview.Build());
    EXPECT_EQ(kPlayerRoleId + 7, GetPlayerViewDummy()->GetCopiedId());
    SetPlayerViewQueryId(0);
}

}  // namespace
