// The string-action message: its builders, the receive frame and the codes
// of the hero, its roles, the account protection and the personal settings.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "base/ServerClock.h"
#include "creatures/CounsellorManager.h"
#include "creatures/PetTotemManager.h"
#include "hero/KeyedDataMgr.h"
#include "items/PromptQueue.h"
#include "items/DetainedManager.h"
#include "items/Item.h"
#include "platform/partners/PartnerCalls.h"
#include "social/LeaveMsgManager.h"
#include "views/QuizManager.h"
#include "views/Radar.h"
#include "map/GameMap.h"
#include "map/SkyLayer.h"
#include "base/MyData.h"
#include "items/MultiInfoManager.h"
#include "messages/MsgStringAction.h"
#include "role/GameUI.h"
#include "role/RoleStatus.h"
#include "role/SpeechHandlers.h"
#include "shell/ClientState.h"
#include "social/ChallengeRepresentManager.h"
#include "social/CorpsManager.h"
#include "social/FriendInfo.h"
#include "social/NobilityManager.h"
#include "social/SocialManagers.h"
#include "social/SyndicateManager.h"
#include "views/BoothSaleRecords.h"
#include "views/BattlePowerManager.h"
#include "views/ComeGoTable.h"
#include "views/HallOfFame.h"
#include "views/TitleList.h"
#include "views/TitleManager.h"
#include "views/TrainingGroundMgr.h"
#include "views/TroopSelect.h"
#include "social/GuideManager.h"
#include "social/RequestMgr.h"
#include "social/SavedValue.h"
#include "social/Tutor.h"
#include "role/GameUI.h"
#include "platform/core/Clock.h"
#include "views/CorpsWarManager.h"
#include "views/SpiritRoles.h"
#include "tests/src/messages/WorldTestKit.h"
#include "views/TargetInfo.h"
#include "tests/support/ChatLines.h"
#include "tests/support/HeroPackages.h"

namespace {

// The id of the one other role SetUp puts on the map. PlayerCardsGoToThePartnerLibrary spells it
// out as 1000777 inside its packet texts, so the two must change together. Where a test needs an
// id that nobody has, it uses 4242.
constexpr OBJID kStractRoleId = 1000777;

// Builds the packet as the server sends it: size and type in bytes 0 to 3, the data word at 4, the
// action code at 8, the string count at 10, then a length byte and the text for each string. Tests
// that need the data word as two 16-bit halves, or a damaged string pack, write the packet by hand
// instead.
std::string StringAction(WORD usAction, DWORD dwData, const std::vector<std::string>& strings) {
    return testkit::PacketWriter(1015).U32(dwData).U16(usAction).Strings(strings).Build();
}

// Copies the whole message buffer, header included, so Seek offsets count from the size field: 4
// for the data, 8 for the action code, 10 for the string count.
testkit::PacketReader Packet(const CMsgStringAction& msg) {
    return testkit::PacketReader(std::string(msg.GetBuf(), msg.GetSize()));
}

// Checks each Create overload by its result and packet size. A bare message is 4 header + 4 data +
// 2 action + 1 count = 11 bytes. Each string adds its length byte and its text, and the builders
// that take texts add one closing byte: "ab" gives 11 + 1 + 2 + 1 = 15.
TEST(MsgStringActionBuild, SizesAndRefusals) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything. Whatever
        // they use must be a literal or have static storage.
        BOOL (*build)(CMsgStringAction&);
        BOOL bResult;
        int nSize;
    };
    // Static because a lambda without captures may name only variables of static storage. The two
    // lengths sit on either side of the limit: 15 bytes are accepted and 16 refused.
    static const std::string s16(16, 'x');
    static const std::string s15(15, 'y');
    // The typed literals choose the overload: DWORD{3} before two texts is a different builder
    // from a text before two WORD values. Null means different things to them: the three-text
    // builder sends each null as one space, 11 + 3 * 2 + 1 = 18, while the builders marked FALSE
    // refuse it.
    const Case cases[] = {
        {"1 bare", [](CMsgStringAction& m) { return m.Create(77); }, TRUE, 11},
        {"2 null text", [](CMsgStringAction& m) { return m.Create(77, nullptr, 5); }, TRUE, 12},
        {"2 empty text", [](CMsgStringAction& m) { return m.Create(77, "", 5); }, TRUE, 13},
        {"2 ab", [](CMsgStringAction& m) { return m.Create(77, "ab", 5); }, TRUE, 15},
        {"3 null texts", [](CMsgStringAction& m) { return m.Create(77, nullptr, nullptr, nullptr); }, TRUE, 18},
        {"4 empty first", [](CMsgStringAction& m) { return m.Create(77, DWORD{3}, "", "b"); }, FALSE, 0},
        {"4 null second", [](CMsgStringAction& m) { return m.Create(77, DWORD{3}, "a", nullptr); }, FALSE, 0},
        {"4 two texts", [](CMsgStringAction& m) { return m.Create(77, DWORD{3}, "a", "bc"); }, TRUE, 17},
        {"5 16 bytes", [](CMsgStringAction& m) { return m.Create(77, s16.c_str(), WORD{1}, WORD{2}); }, FALSE, 0},
        {"5 15 bytes", [](CMsgStringAction& m) { return m.Create(77, s15.c_str(), WORD{1}, WORD{2}); }, TRUE, 28},
        {"5 null", [](CMsgStringAction& m) { return m.Create(77, nullptr, WORD{1}, WORD{2}); }, FALSE, 0},
        {"6 values", [](CMsgStringAction& m) { return m.Create(77, WORD{1}, WORD{2}); }, TRUE, 11},
        {"7 data", [](CMsgStringAction& m) { return m.Create(77, DWORD{9}); }, TRUE, 12},
    };
    for (const Case& c : cases) {
        CMsgStringAction msg;
        EXPECT_EQ(c.build(msg), c.bResult) << c.name;
        // A refused build must leave the size at 0, so a caller that ignores the result has no
        // half-written packet to send. There is no header to read in that case, hence the
        // continue.
        if (!c.bResult) {
            EXPECT_EQ(msg.GetSize(), 0) << c.name << ": nothing written";
            continue;
        }
        EXPECT_EQ(msg.GetSize(), c.nSize) << c.name;
        EXPECT_EQ(msg.GetType(), 1015) << c.name;
        testkit::PacketReader r = Packet(msg);
        // The action code lies at offset 8 whichever overload was called, because the data or the
        // two 16-bit values before it fill the same four bytes.
        r.Seek(8);
        EXPECT_EQ(r.U16(), 77) << c.name;
    }
}

TEST(MsgStringActionBuild, FieldsAndStrings) {
    CMsgStringAction msg;
    // The two WORD values take the place of the data word: the first lands in bytes 4 and 5, the
    // second in 6 and 7. Different values show that they are not swapped.
    ASSERT_TRUE(msg.Create(5, "name", WORD{0x1234}, WORD{0x5678}));
    testkit::PacketReader r = Packet(msg);
    r.Seek(4);
    EXPECT_EQ(r.U16(), 0x1234);
    EXPECT_EQ(r.U16(), 0x5678);
    r.Seek(10);
    EXPECT_EQ(r.U8(), 1);
    EXPECT_EQ(r.U8(), 4);
    EXPECT_EQ(r.Bytes(4), "name");
    EXPECT_EQ(r.U8(), 0) << "the byte the size counts past the strings";

    // Null texts still take their place in the pack. The count stays 3 and the first string is a
    // single space, so "t" remains the second string and a receiver that reads by index does not
    // shift.
    ASSERT_TRUE(msg.Create(404, nullptr, "t", nullptr));
    r = Packet(msg);
    r.Seek(10);
    EXPECT_EQ(r.U8(), 3);
    EXPECT_EQ(r.U8(), 1);
    EXPECT_EQ(r.Bytes(1), " ");
    EXPECT_EQ(r.U8(), 1);
    EXPECT_EQ(r.Bytes(1), "t");

    // A text the pack cannot take is left out; the builder still sends.
    const std::string tooLong(256, 'z');
    // A string's length travels in one byte, so 255 is the longest text and 256 cannot be written.
    // The result is the size of the null-text case, 11 + 1 = 12, and Create still returns TRUE.
    ASSERT_TRUE(msg.Create(9, tooLong.c_str(), 1));
    EXPECT_EQ(msg.GetSize(), 12);

    // The bare builder after a builder with strings sends no strings.
    ASSERT_TRUE(msg.Create(9, "abc", 1));
    // The object still holds the pack with "abc" from the call before. Create has to empty it
    // first, or the count byte at offset 10 would read 1.
    ASSERT_TRUE(msg.Create(10));
    r = Packet(msg);
    r.Seek(10);
    EXPECT_EQ(r.U8(), 0);
}

// Fixture for the received codes. A test feeds packets through Run and then looks at what they
// left behind: posted commands, sent packets, chat lines and the state of the hero, the managers
// or m_pRole. The hero and the managers are global, so a test that changes them puts them back
// itself, apart from what TearDown covers.
class MsgStringActionTest : public worldkit::WorldTest {
protected:
    // The order matters: the texts are loaded before any message can ask for them, the hero enters
    // a map before a role can be placed on it, and the packets and commands caused by the setup
    // are dropped last, so that a test sees only its own.
    void SetUp() override {
        WorldTest::SetUp();
        // These are the templates the handlers fill in, keyed by text id. The tests compare whole
        // chat lines, so a changed format here changes the expected strings. The library reads the
        // file only on the reload that follows.
        m_folder.Write("data/text/stract.txt",
                       "300205\t%.2f hours left\n300206\t[%6.1f]\n121013\tbitten by %s\n100021\tNewName\n");
        platform::data::ReloadDataLibraries();
        Run(Action(worldkit::kHeroId, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 0));
        Sent();
        m_pRole = AddRole(kStractRoleId, 11, 12);
        ASSERT_NE(nullptr, m_pRole);
        m_pRole->SetName("Other");
        // Commands() gathers what has been posted into m_commands and keeps it there across calls.
        // The first clear drops what was gathered, the call fetches what is still waiting, and the
        // second clear drops that too.
        m_commands.clear();
        Commands();
        m_commands.clear();
        // g_nStatus is a global that the account protection codes change. The old value is kept
        // for TearDown, and each test starts from the normal state that ExpectNothingChanged
        // compares with.
        m_nStatus = g_nStatus;
        g_nStatus = _STATUS_NORMAL;
        g_objChatMsgManager.ClearLines(1);
    }
    // Undoes the global state that several tests touch: the client status, the watched role, the
    // three watched names and the card query. It runs before the base TearDown, while the world is
    // still there.
    void TearDown() override {
        g_nStatus = m_nStatus;
        GetTargetInfo().SetRoleId(0);
        for (int i = 1; i <= 3; ++i) g_objHero.SetWatchedName(i, "");
        g_objHero.SetCardQuery(0, 0, 0);
        WorldTest::TearDown();
    }
    // What a message that changes nothing leaves: no command, no packet, no line, the same state.
    void ExpectNothingChanged(const char* pszName) {
        // Commands() accumulates, so a caller must have cleared m_commands since the last message
        // that posted something. Sent() empties its list on each call, which means that this check
        // also uses up the packets.
        EXPECT_TRUE(Commands().empty()) << pszName;
        EXPECT_TRUE(Sent().empty()) << pszName;
        EXPECT_TRUE(testkit::ChatLines().empty()) << pszName;
        EXPECT_EQ(g_nStatus, _STATUS_NORMAL) << pszName;
    }
    // The one packet sent since the last look: a string action of the code, data and strings.
    void ExpectOneSent(const char* pszName, WORD usAction, DWORD dwData, const std::vector<std::string>& strings) {
        // Sent() hands out the packets once, so they are taken into a local before anything is
        // compared. The ASSERT below leaves only this helper, not the calling test, which goes on
        // with its next case.
        const std::vector<std::string> packets = Sent();
        ASSERT_EQ(1u, packets.size()) << pszName;
        EXPECT_EQ(1015, testkit::PacketReader(packets[0]).Type()) << pszName;
        const testkit::SentStringAction sent = testkit::ReadStringAction(packets[0]);
        EXPECT_EQ(dwData, sent.dwData) << pszName;
        EXPECT_EQ(usAction, sent.usAction) << pszName;
        EXPECT_EQ(strings, sent.strings) << pszName;
    }
    // The role with kStractRoleId, standing on cell (11, 12) and named "Other". SetUp places it
    // after the hero has entered the map.
    CPlayer* m_pRole = nullptr;
    int m_nStatus = 0;
};

// Every received code has its handler (four pairs share one; 405's is empty);
// every other code of 1..500 has none. Contacts 190 and 191 are left out here.
TEST(MsgStringActionTable, EveryReceivedCodeIsWired) {
    // The codes as literal numbers rather than the STRACT names, so a constant with a wrong value
    // shows up here. A handler added to or removed from the table needs the same change in this
    // list and in the count below.
    const std::set<int> expected = {
        1, 3, 6, 8, 9, 10, 11, 15, 16, 17, 18, 19, 20, 21, 25, 26, 30, 33, 34, 35, 36, 51, 52, 54, 60, 61, 
        62, 63, 100, 101, 102, 103, 104, 106, 107, 109, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 
        123, 124, 125, 126, 127, 128, 129, 130, 131, 133, 134, 135, 137, 138, 140, 141, 142, 143, 144, 145, 
        147, 148, 149, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 164, 167, 168, 170, 171, 172, 
        173, 175, 176, 177, 179, 180, 181, 200, 201, 202, 203, 204, 205, 211, 212, 214, 216, 218, 220, 221, 
        222, 223, 224, 225, 226, 228, 229, 230, 231, 232, 233, 234, 236, 241, 242, 245, 246, 247, 249, 253, 
        254, 255, 256, 257, 258, 260, 262, 263, 264, 265, 266, 269, 271, 272, 273, 274, 275, 278, 279, 282, 
        283, 284, 285, 286, 289, 290, 291, 292, 293, 296, 298, 299, 300, 301, 303, 310, 312, 313, 400, 401, 
        402, 403, 404, 405, 406, 407, 410, 411, 412, 413, 414, 420, 421, 422, 423, 424, 425, 426, 427, 429, 
        431, 432, 433, 436, 437, 438, 444, 450, 460, 462, 464, 466, 472, 480, 481, 482, 483, 484, 485, 486, 
        487, 488, 490, 491, 492, 494, 495, 496, 497, 498, 499, 500};
    std::set<int> wired;
    // Walks the whole range of the table. FindHandler also returns a pointer for 405, whose
    // handler is empty, so 405 belongs to the expected set although it changes nothing.
    for (int n = 1; n <= CMsgStringAction::CODE_LAST; ++n)
        if (n != 190 && n != 191 && CMsgStringAction::FindHandler(n)) wired.insert(n);
    EXPECT_EQ(wired, expected);
    // The list holds 218 codes; 190 and 191, which the loop leaves out, bring it to 220.
    EXPECT_EQ(expected.size() + 2, 220u) << "219 handlers and the empty 405";
    // Compares the function pointers themselves: these four pairs must lead to one and the same
    // function. Giving one code of a pair a function of its own fails here even if both behave
    // alike.
    EXPECT_EQ(CMsgStringAction::FindHandler(11), CMsgStringAction::FindHandler(21));
    EXPECT_EQ(CMsgStringAction::FindHandler(60), CMsgStringAction::FindHandler(62));
    EXPECT_EQ(CMsgStringAction::FindHandler(130), CMsgStringAction::FindHandler(131));
    EXPECT_EQ(CMsgStringAction::FindHandler(494), CMsgStringAction::FindHandler(495));
}

TEST_F(MsgStringActionTest, CodesWithoutHandlersChangeNothing) {
    // 0 and 501 lie just outside the table's range, 65535 is the largest code a packet can carry,
    // 7 is inside the range without a handler, and 405 has an empty one. The hero's id and
    // readable strings are sent along, so a handler reached by mistake would have something to act
    // on.
    for (WORD usAction : {0, 405, 501, 65535, 7}) {
        Run(StringAction(usAction, worldkit::kHeroId, {"abc", "1 2 3"}));
        ExpectNothingChanged(std::to_string(usAction).c_str());
    }
    EXPECT_EQ(CMsgStringAction::FindHandler(0), nullptr);
    EXPECT_EQ(CMsgStringAction::FindHandler(501), nullptr);
    EXPECT_NE(CMsgStringAction::FindHandler(405), nullptr);
}

TEST_F(MsgStringActionTest, FirstTextBoundsAndStringsPastTheSize) {
    // The first text is read into a buffer with room for 254 characters and the end mark; a longer
    // one reads as empty instead of being cut. The card query then keeps the first three
    // characters, so "bcd" proves that the 254 bytes were read and "" that the 255 were not.
    Run(StringAction(STRACT_PWD_CHALLENGE, 1, {std::string(255, 'a')}));
    EXPECT_STREQ(g_objHero.GetCardQuery(), "") << "255 bytes do not fit the first text";
    Run(StringAction(STRACT_PWD_CHALLENGE, 1, {"bcd" + std::string(251, 'a')}));
    EXPECT_STREQ(g_objHero.GetCardQuery(), "bcd") << "254 bytes are read whole";

    // The settings' texts lie beyond the size field: they read empty.
    g_objHero.GetComeGoSetting().SetText1("old", FALSE);
    // Only 20 bytes after the header are kept: 4 of data, 2 of action, 1 count, 1 length, the 11
    // characters of "1 2 0 0 0 0", and the length byte of "lost text". The writer gives the cut
    // packet a new size of 24, so the second string announces 9 characters and none of them is
    // inside.
    const std::string whole = StringAction(STRACT_EFFECT_SETTINGS, 0, {"1 2 0 0 0 0", "lost text"});
    const std::string cut = testkit::PacketWriter(1015).Bytes(whole.substr(4, 20)).Build();
    Run(cut);
    EXPECT_STREQ(g_objHero.GetComeGoSetting().GetText1(), "");
    EXPECT_TRUE(g_objHero.GetComeGoSetting().HasEffect(2)) << "the effect mask 2 owns effect 2";
    g_objHero.GetComeGoSetting().Reset();

    // A recommended partner: "%s %d %d %d %d %d", the name bounded to 127 bytes.
    g_objHero.ClearRecommendedPartners();
    // The name is 200 bytes long and the numbers follow it in the same string, so the reader has
    // to stop at 127 characters without losing the record. The last number is a packed look: 30025
    // is 3 * 10000 + 25, face 3 and body 25.
    Run(StringAction(STRACT_RECOMMENDED_PARTNER, 0, {std::string(200, 'n') + " 41 7000 5 6 30025"}));
    ASSERT_EQ(g_objHero.GetRecommendedPartnerAmount(), 1);
    const CHero::CRecommendedPartner& rec = *g_objHero.GetRecommendedPartner(0);
    EXPECT_EQ(std::string(rec.name), std::string(127, 'n'));
    EXPECT_EQ(rec.face, 3u);
    EXPECT_EQ(rec.body, 25u);
    EXPECT_EQ(CommandData(4237).size(), 1u);
    g_objHero.ClearRecommendedPartners();
    // The same record with a short name, to check the fields in between: level 41 and battle power
    // 7000.
    Run(StringAction(STRACT_RECOMMENDED_PARTNER, 0, {"Pal 41 7000 5 6 30025"}));
    ASSERT_EQ(g_objHero.GetRecommendedPartnerAmount(), 1);
    EXPECT_EQ(g_objHero.GetRecommendedPartner(0)->level, 41);
    EXPECT_EQ(g_objHero.GetRecommendedPartner(0)->battlePower, 7000u);
    g_objHero.ClearRecommendedPartners();
}

TEST_F(MsgStringActionTest, HeroCodesTable) {
    // Account protection: the challenge and the client state.
    Run(StringAction(STRACT_PWD_CHALLENGE, 0, {"A1B2C3"}));
    EXPECT_STREQ(g_objHero.GetCardQuery(), "A1B");
    EXPECT_EQ(g_nStatus, _STATUS_CHECKPWDPROTECT);
    EXPECT_EQ(CommandData(1621), std::vector<DWORD>{0});
    m_commands.clear();
    g_nStatus = _STATUS_NORMAL;
    Run(StringAction(STRACT_PWD_CHALLENGE, 2, {"xy"}));
    EXPECT_STREQ(g_objHero.GetCardQuery(), "xy");
    EXPECT_EQ(g_nStatus, _STATUS_NORMAL);
    // The order of the two commands is part of the check: 1619 with 4 comes first, then 1621 with
    // the data.
    ASSERT_EQ(Commands().size(), 2u);
    EXPECT_EQ(Commands()[0].dwCmd, 1619u);
    EXPECT_EQ(Commands()[0].dwData, 4u);
    EXPECT_EQ(Commands()[1].dwCmd, 1621u);
    EXPECT_EQ(Commands()[1].dwData, 2u);
    m_commands.clear();
    Run(StringAction(STRACT_PWD_RESULT, 3, {}));
    EXPECT_EQ(CommandData(1622), std::vector<DWORD>{3});
    Run(StringAction(STRACT_WAIT_STATE, 0, {}));
    EXPECT_EQ(g_nStatus, _STATUS_WAITING);
    g_nStatus = _STATUS_NORMAL;

    // Watched names: at most 15 bytes; 16 posts 1074.
    Run(StringAction(STRACT_WATCH_NAME1, 0, {"Alpha"}));
    // 20 bytes are cut to the 15 that fit, "BetaBetaBetaBet". A watched name is shortened, unlike
    // a role's name in code 6, which is refused as a whole when it is too long.
    Run(StringAction(STRACT_WATCH_NAME2, 0, {"BetaBetaBetaBetaBeta"}));
    m_commands.clear();
    Run(StringAction(STRACT_LOOK_QUERY, 0, {"Gamma"}));
    EXPECT_STREQ(g_objHero.GetWatchedName(1), "Alpha");
    EXPECT_STREQ(g_objHero.GetWatchedName(2), "BetaBetaBetaBet");
    EXPECT_STREQ(g_objHero.GetWatchedName(3), "Gamma");
    EXPECT_EQ(CommandData(1074).size(), 1u);

    // Settings: values 1 and 2 are the owned masks, the server's offsets come
    // off the chosen shows, a 0 stays none, nothing is sent back.
    Sent();
    CHeroComeGoSetting& s = g_objHero.GetComeGoSetting();
    // An action and an effect that the masks do not contain. They must be gone afterwards, which
    // shows that the masks replace the owned lists rather than add to them.
    s.AddAction(5);
    s.AddEffect(9);
    // The six numbers are the action mask, the effect mask, then action 1, effect 1, action 2 and
    // effect 2. Bit n - 1 of a mask owns number n: 6 has bits 1 and 2, so effects 2 and 3. The
    // offsets are 99 for actions and 199 for effects: 299 - 199 = 100 and 150 - 99 = 51. A 0 must
    // not become negative.
    Run(StringAction(STRACT_EFFECT_SETTINGS, 0, {"-2147483647 6 0 299 150 0", "first", "second"}));
    EXPECT_EQ(s.GetOwnedActions(), (std::deque<DWORD>{1, 32})) << "mask 0x80000001 owns 1 and 32 and drops 5";
    EXPECT_EQ(s.GetOwnedEffects(), (std::deque<DWORD>{2, 3})) << "mask 6 owns 2 and 3 and drops 9";
    EXPECT_EQ(s.GetAction1(), 0);
    EXPECT_EQ(s.GetEffect1(), 100);
    EXPECT_EQ(s.GetAction2(), 51);
    EXPECT_EQ(s.GetEffect2(), 0);
    EXPECT_STREQ(s.GetText1(), "first");
    EXPECT_STREQ(s.GetText2(), "second");
    EXPECT_TRUE(Sent().empty());
    s.Reset();

    // 413 and 414: the value over 600 as a real number.
    g_objHero.m_nPendingReq413 = 5;
    m_commands.clear();
    // 900 / 600 is 1.50. For 414, 60 / 600 is 0.1, which "%6.1f" pads to six characters, hence the
    // three spaces in the expected line. Code 413 also clears the pending request that was set to
    // 5 above.
    Run(StringAction(STRACT_HERO_REQ413, 900, {}));
    Run(StringAction(STRACT_HERO_REQ414, 60, {}));
    ASSERT_EQ(testkit::ChatLines().size(), 2u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "1.50 hours left");
    EXPECT_EQ(testkit::ChatLines()[1].strText, "[   0.1]");
    EXPECT_EQ(g_objHero.m_nPendingReq413, 0);
    EXPECT_EQ(CommandData(4207).size(), 1u);
    EXPECT_EQ(CommandData(4208).size(), 1u);
    g_objChatMsgManager.ClearLines(1);

    // 412: two values post the first.
    m_commands.clear();
    // The second message has one number and posts nothing, so the list of 3217 commands stays at
    // the single 7 from the first.
    Run(StringAction(STRACT_EFFECT_PAGE, 0, {"7 8"}));
    Run(StringAction(STRACT_EFFECT_PAGE, 0, {"7"}));
    EXPECT_EQ(CommandData(3217), std::vector<DWORD>{7});
}

TEST_F(MsgStringActionTest, RoleCodesTable) {
    // 6: another role's name; a name of 16 bytes is refused.
    Run(StringAction(STRACT_ROLE_NAME, kStractRoleId, {"Renamed"}));
    EXPECT_STREQ(m_pRole->GetName(), "Renamed");
    Run(StringAction(STRACT_ROLE_NAME, kStractRoleId, {std::string(16, 'r')}));
    EXPECT_STREQ(m_pRole->GetName(), "Renamed");
    // The hero's new name marks the role of that name.
    m_commands.clear();
    // The hero takes the name that m_pRole already has, so the role carrying that name gets
    // display flag 32. Code 1026 is posted for the hero's own change of name.
    Run(StringAction(STRACT_ROLE_NAME, worldkit::kHeroId, {"Renamed"}));
    EXPECT_STREQ(g_objHero.GetName(), "Renamed");
    EXPECT_TRUE(m_pRole->TestDisplayFlags(32));
    EXPECT_EQ(CommandData(1026).size(), 1u);
    Run(StringAction(STRACT_ROLE_NAME, 4242, {"Nobody"}));
    EXPECT_STREQ(g_objHero.GetName(), "Renamed") << "an unknown role changes nothing";

    // 427: value 1 shows the table's look, 0 overrides, 2 changes nothing.
    m_pRole->SetArmor(55);
    m_pRole->m_bLookOverride = FALSE;
    // Value 2 is sent first, while no override is set: the shown armor stays 55 and the flag stays
    // off. Value 0 then sets the flag, and the shown armor becomes 0 although the role still has
    // armor 55.
    Run(StringAction(STRACT_ROLE_LOOK, kStractRoleId, {"2"}));
    EXPECT_EQ(m_pRole->GetShownArmor(), 55u);
    EXPECT_FALSE(m_pRole->m_bLookOverride);
    Run(StringAction(STRACT_ROLE_LOOK, kStractRoleId, {"0"}));
    EXPECT_EQ(m_pRole->GetShownArmor(), 0u);
    EXPECT_TRUE(m_pRole->m_bLookOverride);

    // 472: only for the watched role, with seven values.
    m_pRole->SetLife(1);
    GetTargetInfo().SetRoleId(0);
    // The role's life is set to 1 beforehand, so a value written too early would show. The seven
    // numbers are life, largest life, mana, largest mana and three query values; GetQueryValue
    // counts the last three from 0, so index 2 is the seventh number, 3.
    Run(StringAction(STRACT_LIFE_QUERY, kStractRoleId, {"50 100 20 40 1 2 3"}));
    EXPECT_EQ(m_pRole->GetLife(), 1u) << "not watched";
    GetTargetInfo().SetRoleId(kStractRoleId);
    Run(StringAction(STRACT_LIFE_QUERY, kStractRoleId, {"50 100 20 40 1 2"}));
    EXPECT_EQ(m_pRole->GetLife(), 1u) << "six values";
    Run(StringAction(STRACT_LIFE_QUERY, kStractRoleId, {"50 100 20 40 1 2 3"}));
    EXPECT_EQ(m_pRole->GetLife(), 50u);
    EXPECT_EQ(m_pRole->GetMaxLife(), 100u);
    EXPECT_EQ(m_pRole->GetMana(), 20u);
    EXPECT_EQ(m_pRole->GetMaxMana(), 40u);
    EXPECT_EQ(m_pRole->GetQueryValue(2), 3);

    // 472 also answers the target selector's question about its role: seven
    // values confirm the selection, fewer refuse it.
    CTargetSelector& selector = g_objHero.GetTargetSelector();
    // The watch is cleared so that the selection starts afresh. Select leaves the selector
    // waiting; the server's answer ends the waiting in both cases, and only the effect "selectatt"
    // on the role tells a confirmed selection from a refused one.
    GetTargetInfo().SetRoleId(0);
    ASSERT_TRUE(selector.Select(kStractRoleId, TRUE));
    ASSERT_TRUE(selector.IsWaitingAnswer());
    Run(StringAction(STRACT_LIFE_QUERY, kStractRoleId, {"50 100 20 40 1 2 3"}));
    EXPECT_FALSE(selector.IsWaitingAnswer());
    EXPECT_NE(m_pRole->GetBodyEffect().Test("selectatt"), 0);
    selector.Reset();
    ASSERT_TRUE(selector.Select(kStractRoleId, TRUE));
    // A text without numbers scans to fewer than seven values, which counts as the refusal. The
    // selector stops waiting and the role does not show the effect.
    Run(StringAction(STRACT_LIFE_QUERY, kStractRoleId, {"refused"}));
    EXPECT_FALSE(selector.IsWaitingAnswer());
    EXPECT_EQ(m_pRole->GetBodyEffect().Test("selectatt"), 0);
    selector.Reset();

    // 138: the bite effect, and a line for the hero.
    Run(StringAction(STRACT_ROLE_BITE, kStractRoleId, {"x"}));
    EXPECT_TRUE(m_pRole->GetBodyEffect().Test("bite02"));
    EXPECT_TRUE(testkit::ChatLines().empty());
    // The string is the name of the one who bit and goes into text 121013. For another role the
    // effect plays without a chat line, so the list is still empty before this message.
    Run(StringAction(STRACT_ROLE_BITE, worldkit::kHeroId, {"Wolf"}));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "bitten by Wolf");

    // 462 only for the hero's own id; 464 hides it again.
    Run(StringAction(STRACT_SPIRIT_SHOW, kStractRoleId, {}));
    EXPECT_FALSE(g_objHero.m_bSpiritShown);
    Run(StringAction(STRACT_SPIRIT_SHOW, worldkit::kHeroId, {}));
    EXPECT_TRUE(g_objHero.m_bSpiritShown);
    Run(StringAction(STRACT_SPIRIT_HIDE, worldkit::kHeroId, {}));
    EXPECT_FALSE(g_objHero.m_bSpiritShown);
}

// The hero selects a role: its life and mana question (472 with the role's
// id) makes it the watched role, so the server's answer shows on the role.
TEST_F(MsgStringActionTest, TheRoleTheHeroAsksAboutTakesTheLifeAndManaAnswer) {
    GetTargetInfo().SetRoleId(0);
    m_pRole->SetLife(1);
    m_pRole->SetMana(1);
    Sent();
    CTargetSelector& selector = g_objHero.GetTargetSelector();
    ASSERT_TRUE(selector.Select(kStractRoleId, TRUE));
    std::vector<testkit::SentStringAction> queries;
    // A selection may send other packets as well, so only the string actions are kept. The first
    // of them must be the question 472 with the role's id and no strings.
    for (const std::string& p : Sent())
        if (testkit::PacketReader(p).Type() == 1015) queries.push_back(testkit::ReadStringAction(p));
    ASSERT_FALSE(queries.empty());
    EXPECT_EQ(STRACT_LIFE_QUERY, queries[0].usAction);
    EXPECT_EQ(kStractRoleId, queries[0].dwData);
    EXPECT_TRUE(queries[0].strings.empty());
    // Select has to set the watched role itself, since the watch was cleared at the start. Code
    // 472 ignores answers about a role that is not watched, so without this step the life of 50
    // sent below would never reach the role.
    EXPECT_EQ(kStractRoleId, GetTargetInfo().GetRoleId());
    Run(StringAction(STRACT_LIFE_QUERY, kStractRoleId, {"50 100 20 40 1 2 3"}));
    EXPECT_EQ(m_pRole->GetLife(), 50u);
    EXPECT_EQ(m_pRole->GetMaxLife(), 100u);
    EXPECT_EQ(m_pRole->GetMana(), 20u);
    EXPECT_EQ(m_pRole->GetMaxMana(), 40u);
    selector.Reset();
}

TEST_F(MsgStringActionTest, FireworkTextsAndRoleEffects) {
    CSkyLayer* pSky = dynamic_cast<CSkyLayer*>(GetGameMap()->GetLayer(LAYER_SKY));
    ASSERT_NE(nullptr, pSky);
    CFireWorkChar& firework = pSky->GetFirework();
    firework.Clear();
    // 1: two bytes at a time; an odd last byte is dropped.
    Run(StringAction(STRACT_FIREWORK_TEXT, 0, {"\xD6\xD0\xCE\xC4x"}));
    EXPECT_EQ(2, firework.GetTextAmount());
    EXPECT_EQ(2, firework.GetShellAmount());
    firework.Clear();
    Run(StringAction(STRACT_FIREWORK_TEXT, 0, {"x"}));
    EXPECT_EQ(0, firework.GetTextAmount()) << "one byte makes no character";

    // 10 with "/firework" and a word: one request per character, spaces skipped;
    // only the first word after the command is read.
    Run(StringAction(STRACT_ROLE_EFFECT, kStractRoleId, {"/firework a\xD6\xD0 b"}));
    EXPECT_EQ(2, firework.GetTextAmount());
    EXPECT_FALSE(m_pRole->GetBodyEffect().Test("firework"));
    firework.Clear();
    // "/firework" alone is the effect "firework" on the role.
    Run(StringAction(STRACT_ROLE_EFFECT, kStractRoleId, {"/firework"}));
    EXPECT_EQ(0, firework.GetTextAmount());
    EXPECT_TRUE(m_pRole->GetBodyEffect().Test("firework"));
    // Any other text is the name of the effect.
    Run(StringAction(STRACT_ROLE_EFFECT, kStractRoleId, {"celebsend02"}));
    EXPECT_TRUE(m_pRole->GetBodyEffect().Test("celebsend02"));
    Run(StringAction(STRACT_ROLE_EFFECT, 4242, {"celebsend03"}));
    EXPECT_FALSE(m_pRole->GetBodyEffect().Test("celebsend03")) << "an unknown role gets nothing";
}

TEST_F(MsgStringActionTest, RoleActionNeedsStatus126) {
    const int nAction = m_pRole->GetRoleData(116);
    // The role is put on the hero's layer and on a known cell, because the command is expected to
    // aim at the role's own position, (11, 12).
    m_pRole->SetLayer(g_objHero.GetLayer());
    m_pRole->SetPos(11, 12);
    struct Case {
        const char* name;
        DWORD dwData;
        bool bStatus;
        bool bCommand;
    };
    const Case cases[] = {
        {"without status 126", kStractRoleId, false, false},
        {"with status 126", kStractRoleId, true, true},
        {"an unknown role", 4242, true, false},
    };
    for (const Case& c : cases) {
        m_pRole->m_deqCmd.clear();
        // The status is taken off before each case, because the role is shared by all of them and
        // the second case would otherwise leave it set for the third.
        m_pRole->ClearStatus(StatusMask(126));
        if (c.bStatus) m_pRole->AddStatus(StatusMask(126));
        // The running command is set back to standing, so an action command found afterwards can
        // only come from this message.
        m_pRole->m_Info.cmdProc.iType = _COMMAND_STAND;
        Run(StringAction(STRACT_ROLE_ACTION, c.dwData, {}));
        const CommandInfo& cmd = m_pRole->m_Info.cmdProc;
        EXPECT_EQ(c.bCommand, cmd.iType == _COMMAND_ACTION) << c.name;
        if (!c.bCommand) continue;
        EXPECT_EQ(_COMMAND_ACTION, cmd.iType) << c.name;
        EXPECT_EQ(nAction, cmd.nData) << c.name;
        EXPECT_EQ(11, cmd.posTarget.x) << c.name;
        EXPECT_EQ(12, cmd.posTarget.y) << c.name;
    }
    m_pRole->ClearStatus(StatusMask(126));
}

TEST_F(MsgStringActionTest, GreetingsReachTheShellOnlyWhileTheHeroIsFree) {
    // The friend's record supplies the name "Pal" in the greeting. The id 1000666 in the last case
    // has no record, so its friend name must stay empty.
    g_objHero.AddFriendRecord(CFriendInfo::Create(1000555, "Pal", 0, 0), 0);
    struct Case {
        const char* name;
        std::vector<std::string> strings;
        bool bBusy;
        bool bPosted;
        bool bPose = false;
    };
    // The first string holds the friend's id, the suit, the action and the effect; the second is
    // the greeting; the optional third holds face, hair and armor. A missing third string is
    // accepted, but one with two numbers instead of three drops the whole greeting.
    const Case cases[] = {
        {"a friend's greeting", {"1000555 3 199 399", "hello there", "4 5 6"}, false, true},
        {"busy with status 118", {"1000555 3 199 399", "hello there", "4 5 6"}, true, false},
        {"in the pose of role data 95", {"1000555 3 199 399", "hello there", "4 5 6"}, false, false, true},
        {"three values in S0", {"1000555 3 199", "hello", "4 5 6"}, false, false},
        {"two values in S2", {"1000555 3 199 399", "hello", "4 5"}, false, false},
        {"no look string, a stranger, zeros stay none", {"1000666 1 0 0", "hi"}, false, true},
    };
    for (const Case& c : cases) {
        // The list is emptied for each case, because back() below would otherwise return the
        // command of an earlier greeting, whose data has already been deleted.
        m_dataCommands.clear();
        g_objHero.ClearStatus(StatusMask(118));
        if (c.bBusy) g_objHero.AddStatus(StatusMask(118));
        // An action that is none of the poses that keep the hero busy.
        g_objHero.m_Info.nAction = c.bPose ? g_objHero.GetRoleData(95) : -1;
        Run(StringAction(STRACT_GREETING, 0, c.strings));
        EXPECT_EQ(c.bPosted ? 1u : 0u, CountDataCommands(3041)) << c.name;
        if (!c.bPosted || m_dataCommands.empty()) continue;
        // The command carries a key, not the values themselves. The data stays with the manager
        // until DelMyData is called with that key, which the end of the loop does for each
        // greeting that was posted.
        CMyData* pData = GetMultiInfoManager()->GetMyData(m_dataCommands.back().dwData);
        ASSERT_NE(nullptr, pData) << c.name;
        if (c.strings.size() == 3) {
            // The same offsets as in the settings come off: 199 - 99 = 100 for the action and 399
            // - 199 = 200 for the effect.
            EXPECT_EQ(100, (*pData)["Action"].GetInt());
            EXPECT_EQ(200, (*pData)["Effect"].GetInt());
            EXPECT_EQ(4, (*pData)["LookFace"].GetInt());
            EXPECT_EQ(5, (*pData)["Hair"].GetInt());
            EXPECT_EQ(6, (*pData)["ArmorType"].GetInt());
            EXPECT_EQ(3, (*pData)["DefaultSuit"].GetInt());
            EXPECT_STREQ("hello there", (*pData)["HelloWords"].GetString().c_str());
            EXPECT_STREQ("Pal", (*pData)["FriendName"].GetString().c_str());
        } else {
            // Zeros were sent, and the offsets must not be taken off them: 0 means no action and
            // no effect, not -99 and -199.
            EXPECT_EQ(0, (*pData)["Action"].GetInt());
            EXPECT_EQ(0, (*pData)["Effect"].GetInt());
            EXPECT_EQ(1, (*pData)["DefaultSuit"].GetInt());
            EXPECT_STREQ("", (*pData)["FriendName"].GetString().c_str());
        }
        GetMultiInfoManager()->DelMyData(m_dataCommands.back().dwData);
    }
    g_objHero.ClearStatus(StatusMask(118));
    g_objHero.m_Info.nAction = 0;
    g_objHero.ClearFriendLists();
}

TEST_F(MsgStringActionTest, TheSpiritRoleTakesTheHolySpiritsLook) {
    // The row is found by the profession's group 1 and level 2, the spirit type set below. Its
    // look 4001 and hair 5 differ from the spirit's own 321 and 7, so the checks tell which source
    // was used: the look comes from the spirit and only the effect name from the row.
    m_folder.Write("data/clientdata/87.tsv", "Group\tSide\tLevel\tLook\tHair\tEffect\n1\t0\t2\t4001\t5\tspirit_fx\n");
    platform::data::ReloadDataLibraries();
    CPlayer* pSpirit = g_objHero.GetHolySpirit();
    ASSERT_NE(nullptr, pSpirit);
    pSpirit->SetLook(321);
    pSpirit->SetHair(7);
    pSpirit->SetFace(9);
    pSpirit->SetProfession(10);  // group 1
    g_objHero.SetHolySpiritType(2);
    Run(StringAction(STRACT_SPIRIT_SHOW, worldkit::kHeroId, {}));
    CPlayer* pRole = GetSpiritRoles().Find(worldkit::kHeroId);
    ASSERT_NE(nullptr, pRole);
    EXPECT_TRUE(g_objHero.m_bSpiritShown);
    EXPECT_EQ(321, pRole->m_Info.usLook);
    EXPECT_EQ(7, pRole->m_Info.usHair);
    EXPECT_EQ(9, pRole->m_Info.usFace);
    EXPECT_EQ(100, pRole->m_Info.nActionSpeed);
    EXPECT_STREQ(g_objHero.GetName(), pRole->GetName());
    CMyPos posHero{}, posRole{};
    g_objHero.GetPos(posHero);
    pRole->GetPos(posRole);
    EXPECT_EQ(posHero.x, posRole.x);
    EXPECT_EQ(posHero.y, posRole.y);
    EXPECT_TRUE(pRole->m_objEffect.Test("spirit_fx"));
    // Shown again: the same role; hidden: gone.
    Run(StringAction(STRACT_SPIRIT_SHOW, worldkit::kHeroId, {}));
    EXPECT_EQ(pRole, GetSpiritRoles().Find(worldkit::kHeroId));
    EXPECT_EQ(1, GetSpiritRoles().GetAmount());
    Run(StringAction(STRACT_SPIRIT_HIDE, worldkit::kHeroId, {}));
    EXPECT_EQ(nullptr, GetSpiritRoles().Find(worldkit::kHeroId));
    // The holy spirit and its type belong to the global hero and would otherwise be carried into
    // the next test.
    g_objHero.DestroyHolySpirit();
    g_objHero.SetHolySpiritType(0);
}

// The spirit role stands on the hero's layer without being one of its
// objects: when the hero enters another map the old layers are deleted, and
// the role must not keep pointing at them (hiding it frees it, which reads
// its map).
TEST_F(MsgStringActionTest, TheSpiritRoleLeavesTheLayersOfAMapTheHeroLeft) {
    ASSERT_NE(nullptr, g_objHero.GetHolySpirit());
    Run(StringAction(STRACT_SPIRIT_SHOW, worldkit::kHeroId, {}));
    CPlayer* pRole = GetSpiritRoles().Find(worldkit::kHeroId);
    ASSERT_NE(nullptr, pRole);
    ASSERT_NE(nullptr, pRole->GetLayer());
    // Makes sure that the role really was on the hero's layer. Without this, the null checks after
    // the change of map would also pass for a role that never had a layer.
    EXPECT_EQ(pRole->GetLayer(), g_objHero.GetLayer());

    Run(Action(worldkit::kHeroId, actionEnterMap, worldkit::kSpecialMapDoc, 3, 3, 0));
    ASSERT_EQ(worldkit::kSpecialMapDoc, GetGameMap()->GetDocID());
    // The role outlives the change of map, so the pointer taken above is still good. Its layer and
    // map must both be null, since the layer it stood on was deleted with the old map.
    EXPECT_EQ(nullptr, pRole->GetLayer());
    EXPECT_EQ(nullptr, pRole->GetMap());
    Run(StringAction(STRACT_SPIRIT_HIDE, worldkit::kHeroId, {}));
    EXPECT_EQ(nullptr, GetSpiritRoles().Find(worldkit::kHeroId));
    g_objHero.DestroyHolySpirit();
}

// The requests the hero and its helpers send: action, data and strings.
TEST_F(MsgStringActionTest, RequestSenders) {
    struct Case {
        const char* name;
        BOOL (*send)();
        WORD usAction;
        DWORD dwData;
        std::vector<std::string> strings;
    };
    // Each row is one sender with the action, data and strings it must produce. Some senders put a
    // number in the text rather than in the data word: 163 sends its second value as "0", and 415
    // sends 12 as "12 0" with data 0.
    const Case cases[] = {
        {"24 rename", [] { return g_objHero.RenamePet(7001, "Fang"); }, 24, 7001, {"Fang"}},
        {"29 billboard", [] { return g_objHero.PublishBillboard("buy now", 3); }, 29, 3, {"buy now"}},
        {"163 query", [] { return g_objHero.SendNumber(1000888, 0); }, 163, 1000888, {"0"}},
        {"413 collect", [] { return g_objHero.RequestMentorExp(); }, 413, 0, {}},
        {"414 collect", [] { return g_objHero.RequestMentorExp2(); }, 414, 0, {}},
        {"415 show", [] { return GetSpecialComeGoTable()->RequestShow(12); }, 415, 0, {"12 0"}},
        {"462 spirit out", [] { return g_objHero.SendHolySpiritOut(); }, 462, worldkit::kHeroId, {}},
        {"464 spirit back", [] { return g_objHero.SendHolySpiritBack(); }, 464, worldkit::kHeroId, {}},
    };
    // Drops whatever is still waiting, because ExpectOneSent requires exactly one packet since the
    // last look.
    Sent();
    for (const Case& c : cases) {
        EXPECT_TRUE(c.send()) << c.name;
        ExpectOneSent(c.name, c.usAction, c.dwData, c.strings);
    }
}

TEST_F(MsgStringActionTest, BagCodes) {
    CItem& a = *testkit::PutInPackage(501, 1010000);
    CItem& b = *testkit::PutInPackage(502, 1010000);
    // Both items have a pending notice. The message clears both counts but posts a single 1436,
    // with the id of the first item, 501.
    a.SetNoticeCount(2);
    b.SetNoticeCount(1);
    a.SetMark(1);
    Run(StringAction(STRACT_BAG_NOTICE, 0, {}));
    EXPECT_EQ(CommandData(1436), std::vector<DWORD>{501});
    EXPECT_EQ(a.GetNoticeCount(), 0);
    EXPECT_EQ(b.GetNoticeCount(), 0);
    EXPECT_TRUE(g_objHero.IsItemNoticeSet());
    m_commands.clear();
    // Data 1 is tried first, while the mark is still set, so the mark that survives shows that the
    // message did nothing to it.
    Run(StringAction(STRACT_BAG_MARKS, 1, {}));
    EXPECT_EQ(a.GetMark(), 1) << "only data 0 clears the marks";
    Run(StringAction(STRACT_BAG_MARKS, 0, {}));
    EXPECT_EQ(a.GetMark(), 0);
    EXPECT_EQ(CommandData(1003), std::vector<DWORD>{1});
    g_objHero.ClearPackages();
}

TEST_F(MsgStringActionTest, SyndicateListsAndTexts) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    ASSERT_NE(nullptr, pSyn);
    const DWORD idOwn = 70;
    pSyn->SetSynId(idOwn);
    // The first index says whose list it is, 0 for the own syndicate and 1 for another; the second
    // is list A or B. All four are emptied, because the manager is part of the global hero and the
    // checks below count entries.
    for (int nWhose = 0; nWhose < 2; ++nWhose)
        for (int nList = 0; nList < 2; ++nList) pSyn->GetRelationList(nWhose, nList).clear();
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    pSet->ClearSynInfo();
    // Both syndicates need an entry before their names can be looked up. The old names differ from
    // those sent, so each check sees a real change.
    ASSERT_TRUE(pSet->AddSynInfo(idOwn, 0, "Old", "Old", 0));
    ASSERT_TRUE(pSet->AddSynInfo(71, 0, "Old", "Old", 0));
    m_commands.clear();

    // 3: a second name of 7 bytes is shown as "...", of 6 bytes kept; 1034 for the own.
    Run(StringAction(STRACT_SYN_NAME, idOwn, {"Lions", "Sevenxx"}));
    EXPECT_STREQ(pSet->GetSynName(idOwn), "Lions");
    EXPECT_STREQ(pSet->GetSynSecondName(idOwn), "...");
    Run(StringAction(STRACT_SYN_NAME, 71, {"Bears", "Sixxxx"}));
    EXPECT_STREQ(pSet->GetSynSecondName(71), "Sixxxx");
    EXPECT_EQ(CountCommands(1034), 1u);

    // 100: own list A without a post; another syndicate's with 1838, 1.
    Run(StringAction(STRACT_SYN_RELATION_A, 0, {"70", "5 Wolves 3 -1", "bad", "6 Foxes 4 2"}));
    ASSERT_EQ(pSyn->GetRelationList(0, 0).size(), 2u);
    EXPECT_STREQ(pSyn->GetRelationList(0, 0)[0].szName, "Wolves");
    EXPECT_EQ(pSyn->GetRelationList(0, 0)[0].nValue, -1);
    EXPECT_EQ(pSyn->GetRelationList(0, 0)[1].idSyn, 6u);
    EXPECT_TRUE(CommandData(1838).empty());
    Run(StringAction(STRACT_SYN_RELATION_B, 0, {"71", "8 Owls 1 1"}));
    EXPECT_EQ(pSyn->GetRelationList(1, 1).size(), 1u);
    EXPECT_EQ(CommandData(1838), std::vector<DWORD>{1});
    // 102 with two strings does nothing; with one it adds and posts 1806.
    Run(StringAction(STRACT_SYN_ADD_A, 0, {"9 Hawks 1 1", "x"}));
    EXPECT_EQ(pSyn->GetRelationList(0, 0).size(), 2u);
    Run(StringAction(STRACT_SYN_ADD_A, 0, {"9 Hawks 1 1"}));
    EXPECT_EQ(pSyn->GetRelationList(0, 0).size(), 3u);
    EXPECT_EQ(CountCommands(1806), 1u);

    // 104 and 114 only for the hero's id.
    Run(StringAction(STRACT_SYN_TEXT104, kStractRoleId, {"other"}));
    Run(StringAction(STRACT_SYN_TEXT104, worldkit::kHeroId, {"mine"}));
    EXPECT_STREQ(pSyn->GetLinkedName(), "mine");
    // The two numbers become the limit and the holders of rank 602. The message carries no rank,
    // so the handler supplies it.
    Run(StringAction(STRACT_SYN_INFO, worldkit::kHeroId, {"12 34"}));
    int nLimit = 0, nHolders = 0;
    pSyn->GetRankQuota(602, nLimit, nHolders);
    EXPECT_EQ(nLimit, 12);
    EXPECT_EQ(nHolders, 34);
    EXPECT_EQ(CountCommands(1832), 1u);

    // 115: the first record that does not scan ends the list.
    const size_t nValues = pSyn->GetListedMembers().size();
    // The first string is the hero's id, and the records start at the second. Ann and Bob are
    // stored, "bad" ends the reading and Cid is lost, so the list grows by exactly two.
    Run(StringAction(STRACT_SYN_VALUES, 0,
                     {std::to_string(worldkit::kHeroId), "1 Ann 5", "2 Bob 6", "bad", "3 Cid 7"}));
    ASSERT_EQ(pSyn->GetListedMembers().size(), nValues + 2);
    EXPECT_STREQ(pSyn->GetListedMembers().back().szName, "Bob");
    EXPECT_EQ(CountCommands(1827), 1u);

    // 134: the announcement and the second text; 230: a rank entry.
    Run(StringAction(STRACT_SYN_ANNOUNCE2, 0, {"Welcome all", "Second"}));
    EXPECT_STREQ(pSyn->GetViewedNotice(), "Welcome all");
    EXPECT_STREQ(pSyn->GetLeaderName(), "Second");
    EXPECT_EQ(CountCommands(1839), 1u);
    // Written by hand because the data word is two 16-bit halves here: limit 4 and holders 5.
    // After the code come one string, its length 2, the rank "42" and a closing zero byte.
    Run(testkit::PacketWriter(1015).U16(4).U16(5).U16(STRACT_SYN_RANK).U8(1).U8(2).Bytes("42").U8(0).Build());
    // The low half of the data word is the limit, the high half the holders.
    ASSERT_FALSE(pSyn->GetRankQuotas().empty());
    EXPECT_EQ(pSyn->GetRankQuotas().back().usRank, 42);
    EXPECT_EQ(pSyn->GetRankQuotas().back().usLimit, 4);
    EXPECT_EQ(pSyn->GetRankQuotas().back().usHolders, 5);

    // The rank request: five messages in order, the roster emptied first.
    Sent();
    // The list is emptied when the question is sent, not when the answer comes, so between the two
    // it reads as having no ranks. Each rank group is asked for in a packet of its own, with the
    // group in the data word.
    pSyn->QueryRankQuotas();
    EXPECT_TRUE(pSyn->GetRankQuotas().empty());
    std::vector<uint32_t> groups;
    for (const std::string& p : Sent()) {
        testkit::PacketReader r(p);
        ASSERT_EQ(r.Type(), 1015);
        r.Seek(4);
        const uint32_t dwGroup = r.U32();
        EXPECT_EQ(r.U16(), 230);
        groups.push_back(dwGroup);
    }
    EXPECT_EQ(groups, (std::vector<uint32_t>{990, 980, 880, 840, 680}));
    pSet->ClearSynInfo();
    pSyn->SetSynId(0);
}

// 231: the post holders' answer opens their list only when it holds at least
// the threshold's count of records and its last record is of the own
// syndicate; an answer without records has no last record and opens nothing.
TEST_F(MsgStringActionTest, PostHolderAnswersOpenTheListOnlyWhenFullAndEndingWithTheOwnSyndicate) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    ASSERT_NE(nullptr, pSyn);
    IGameUI* pUI = GetGameUI();
    ASSERT_NE(nullptr, pUI);
    // One record of the answer: syndicate, name, rank 880, and seven more fields. The whole record
    // has to scan, so a new field in the handler's format must be added here too.
    auto holder = [](DWORD idSyn, const char* pszName) {
        return std::to_string(idSyn) + " " + pszName + " 880 45 1000701 ... 0 0 0 0";
    };
    struct Case {
        const char* pszName;
        DWORD idOwn;
        DWORD dwThreshold;
        std::vector<std::string> records;
        bool bOpens;
    };
    // The data word is the threshold. With threshold 0 an empty answer passes the count, 0 >= 0,
    // so the handler must check that a last record exists before it compares the syndicate. The
    // case with own id 0 catches a missing record that is read as syndicate 0.
    const Case cases[] = {
        {"two own records, threshold 2", 70, 2, {holder(70, "Ann"), holder(70, "Brand")}, true},
        {"fewer records than the threshold", 70, 3, {holder(70, "Ann"), holder(70, "Brand")}, false},
        {"the last record of another syndicate", 70, 1, {holder(70, "Ann"), holder(71, "Brand")}, false},
        {"an unreadable last record", 70, 1, {holder(70, "Ann"), "bad"}, false},
        {"no records", 70, 0, {}, false},
        {"no records and no syndicate", 0, 0, {}, false},
    };
    for (const Case& c : cases) {
        pSyn->SetSynId(c.idOwn);
        pUI->SetRetainerOwner(880);
        // The rank asked for last is what the answer opens, so 1910 is expected with 880. The
        // commands are cleared after the request, not before it, to keep its own posts out of the
        // comparison.
        pUI->RequestRetainers(880);
        ClearCommands();
        Run(StringAction(STRACT_SYN_LIST231, c.dwThreshold, c.records));
        EXPECT_EQ(CommandData(1910), c.bOpens ? std::vector<DWORD>{880} : std::vector<DWORD>{}) << c.pszName;
        // The total counts the strings that arrived, whether or not they can be read: "bad" still
        // makes it 2. It is also updated when the list does not open.
        EXPECT_EQ(pUI->GetRetainerTotal(), static_cast<int>(c.records.size())) << c.pszName;
    }
    pSyn->SetSynId(0);
}

TEST_F(MsgStringActionTest, BadInputNeverReadsPastTheMessage) {
    std::vector<std::string> packets;
    // Takes the codes from the handler table, so a newly added handler gets the same damaged
    // packets without a change here.
    for (int nAction = 1; nAction <= 500; ++nAction) {
        if (!CMsgStringAction::FindHandler(nAction)) continue;
        const WORD usAction = static_cast<WORD>(nAction);
        // Only the header and part of the fields.
        packets.push_back(testkit::PacketWriter(1015).U32(worldkit::kHeroId).Build());
        packets.push_back(testkit::PacketWriter(1015).U32(worldkit::kHeroId).U16(usAction).Build());
        // A count of strings that are not there; a length past the end.
        packets.push_back(testkit::PacketWriter(1015).U32(worldkit::kHeroId).U16(usAction).U8(200).Build());
        // Announces three strings, the first of 250 bytes, and then supplies five. A handler that
        // took the length byte at its word would read far beyond the packet.
        packets.push_back(
            testkit::PacketWriter(1015).U32(kStractRoleId).U16(usAction).U8(3).U8(250).Bytes("1 2 3").Build());
        // Texts that do not scan, numbers that overflow, a name without an end.
        packets.push_back(StringAction(usAction, kStractRoleId, {"x y z", "", std::string(255, '9')}));
        // The first number is above the 32-bit range, the second below it, and 4294967296 is 2 to
        // the power of 32, which becomes 0 if cut to 32 bits. The values after them are plain, so
        // handlers that need several fields can get that far.
        packets.push_back(StringAction(usAction, worldkit::kHeroId, {"99999999999 -99999999999 4294967296 1 1 1 1"}));
        packets.push_back(StringAction(usAction, worldkit::kHeroId, {std::string(254, 'n'), std::string(255, 'm')}));
    }
    // Code 472 stops early for a role that is not watched. Watching the hero lets the damaged
    // texts sent for the hero get as far as the scanning.
    GetTargetInfo().SetRoleId(worldkit::kHeroId);
    // The packets run one after another on the same world, so later handlers also meet the state
    // the earlier ones left. The test has no result of its own to compare: it passes when no
    // handler crashes, and a build that checks memory access makes it stricter.
    for (const std::string& packet : packets) Run(packet);
    SUCCEED();
}

TEST_F(MsgStringActionTest, LinkAnswersRoleTextsSpeechAndRegions) {
    m_folder.Write("data/text/stract_link.txt",
                   "142310\tlink to %s\n190051\tlink answered\n190026\tlink~gone\n190027\tlink~kept\n");
    // Code 167 looks for row 24 minus its data. Row 23 asks for two strings, which the handler can
    // supply; row 20 asks for a number and for %n, which it must not try to fill.
    m_folder.Write("data/roledataex/27.tsv", "Code\tNumber\tText\n23\t0\t%s came to %s\n20\t0\t%d %n\n");
    platform::data::ReloadDataLibraries();
    CHero& hero = g_objHero;
    // 25: a pending link line, or command 1631 without one.
    hero.m_strPendingLink = "plain";
    Run(StringAction(STRACT_LINK_CHECK, 0, {}));
    EXPECT_EQ(CommandData(1631).size(), 1u);
    hero.m_strPendingLink = "x HYLINK=3";
    hero.m_strPendingLinkTarget = "Ann's sword";
    Run(StringAction(STRACT_LINK_CHECK, 0, {}));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "link to Ann's sword");
    EXPECT_EQ(testkit::ChatLines()[0].dwChannel, 2000u);
    g_objChatMsgManager.ClearLines(1);
    hero.m_strPendingLink.clear();

    // 33, 34, 35: the latest link is answered; another one loses its records.
    g_objChatMsgManager.ClearLinkLines();
    g_objChatMsgManager.AddLinkLine(7, "old");
    g_objChatMsgManager.AddLinkLine(8, "new");
    hero.AddLinkRecord(0, 7, "seven");
    hero.AddLinkRecord(1, 7, "seven too");
    hero.AddLinkRecord(0, 8, "eight");
    m_commands.clear();
    // For the latest link the answer is a chat line and the stored id, and no command is posted.
    // The older link 7, sent next, takes the other way: its records go from both lists and the
    // text 190026 becomes the hero's work name, with "~" turned into a space.
    Run(StringAction(STRACT_LINK_QUERY33, 8, {}));
    EXPECT_EQ(g_objChatMsgManager.GetAnsweredLinkId(), 8u);
    EXPECT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_TRUE(Commands().empty());
    Run(StringAction(STRACT_LINK_QUERY33, 7, {}));
    EXPECT_EQ(hero.FindLinkRecord(0, 7), nullptr);
    EXPECT_EQ(hero.FindLinkRecord(1, 7), nullptr);
    EXPECT_STREQ(hero.GetWorkName(), "link gone");
    EXPECT_EQ(CommandData(3213).size(), 1u);
    EXPECT_EQ(CommandData(1086).size(), 1u);
    Run(StringAction(STRACT_LINK_QUERY34, 8, {"shown text"}));
    EXPECT_STREQ(g_objChatMsgManager.GetLinkLineText(8), "shown text");
    EXPECT_EQ(hero.FindLinkRecord(0, 8)->strText, "shown text");
    Run(StringAction(STRACT_LINK_QUERY34, 99, {"nowhere"}));
    EXPECT_EQ(g_objChatMsgManager.GetLinkLineText(99), nullptr) << "no line is made for an unknown id";
    m_commands.clear();
    Run(StringAction(STRACT_LINK_QUERY35, 8, {}));
    EXPECT_NE(hero.FindLinkRecord(0, 8), nullptr) << "the latest link keeps its record";
    EXPECT_STREQ(hero.GetWorkName(), "link kept");
    // Link 5 has neither a line nor a record, and 3213 is still posted. Together with the message
    // for link 8 that makes two since the last clear.
    Run(StringAction(STRACT_LINK_QUERY35, 5, {}));
    EXPECT_EQ(CommandData(3213).size(), 2u);
    g_objChatMsgManager.ClearLinkLines();
    hero.m_vecLinkRecord[0].clear();
    hero.m_vecLinkRecord[1].clear();
    g_objChatMsgManager.ClearLines(1);

    // 167: role data text 24 - D with the string and the map's name; a
    // template that asks for other values adds nothing.
    Run(StringAction(STRACT_ROLEDATA_TEXT, 1, {"Ann"}));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, std::string("Ann came to ") + GetGameMap()->GetName());
    // These values lead to rows 24, 22, 20 and 19. Row 20 is the one that exists, and its template
    // wants values of another kind, so no line may be added for any of the four.
    for (DWORD dwData : {0u, 2u, 4u, 5u}) Run(StringAction(STRACT_ROLEDATA_TEXT, dwData, {"Ann"}));
    EXPECT_EQ(testkit::ChatLines().size(), 1u);
    g_objChatMsgManager.ClearLines(1);

    // 450: the handler of key U2 takes the text and U1.
    std::string strHeard;
    WORD usHeard = 0;
    // The handler is kept in a global table and writes to two locals of this test. It must be
    // taken out again before the test ends, which the call with nullptr does.
    RegisterSpeechHandler(12, [&](const char* pszText, WORD usValue) {
        strHeard = pszText;
        usHeard = usValue;
    });
    // The first 16-bit value, 5, is passed on to the handler, and the second, 12, is the key it is
    // found by. The next message uses key 13, which nobody registered, and must leave the heard
    // text unchanged.
    Run(testkit::PacketWriter(1015).U16(5).U16(12).U16(STRACT_SPEECH).Strings({"hi there"}).Build());
    Run(testkit::PacketWriter(1015).U16(6).U16(13).U16(STRACT_SPEECH).Strings({"nobody"}).Build());
    EXPECT_EQ(strHeard, "hi there");
    EXPECT_EQ(usHeard, 5);
    RegisterSpeechHandler(12, nullptr);

    // 466: both roles take the link; a count of 0 is 5; the hero as target
    // keeps timed state 400 for the seconds given.
    const std::string roles = std::to_string(kStractRoleId) + " " + std::to_string(worldkit::kHeroId);
    // The fields are source, target, count, seconds, one more value and a last number. Count 0
    // becomes 5, and 3 seconds become 3000 ms. The test clock stands still, so the end of the
    // timed state can be compared exactly with now + 3000.
    Run(StringAction(STRACT_ROLE_LINK, 0, {roles + " 0 3 0 1001"}));
    EXPECT_EQ(m_pRole->GetLink().idTarget, worldkit::kHeroId);
    EXPECT_EQ(hero.GetLink().nCount, 5);
    EXPECT_EQ(hero.GetLink().dwDuration, 3000u);
    EXPECT_EQ(hero.GetTimedStateEnd(400), timeGetTime() + 3000);
    // The two ends of the link show different effects: the hero, as target, gets the progress bar,
    // and the source role gets the line.
    EXPECT_TRUE(hero.m_objEffect.Test("skill_progress_bar"));
    EXPECT_TRUE(m_pRole->m_objEffect.Test("LineEffect"));
    EXPECT_FALSE(m_pRole->m_objEffect.Test("skill_progress_bar"));
    Run(StringAction(STRACT_ROLE_LINK, 0, {roles + " 9 3 0"}));
    EXPECT_EQ(hero.GetLink().nCount, 5) << "five fields change nothing";
    Run(StringAction(STRACT_ROLE_LINK, 0, {std::to_string(kStractRoleId) + " 4242 2 3 0 1001"}));
    EXPECT_EQ(m_pRole->GetLink().idTarget, worldkit::kHeroId) << "a missing target changes nothing";
    // Nine is over the largest count, so 5 is stored. The duration of 1 second differs from the 3
    // before, but only the count is looked at here.
    Run(StringAction(STRACT_ROLE_LINK, 0, {roles + " 9 1 0 1001"}));
    EXPECT_EQ(hero.GetLink().nCount, 5) << "the count is capped";
    hero.m_mapTimedState.clear();

    // 500: the map's region value.
    Run(StringAction(STRACT_MAP_REGION, 77, {}));
    EXPECT_EQ(GetGameMap()->GetRegionValue(), 77u);
    Run(StringAction(STRACT_MAP_REGION, 0, {}));
}

TEST_F(MsgStringActionTest, SyndicateMemberPagesRostersAndNotices) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    ASSERT_NE(nullptr, pSyn);
    const DWORD idOwn = 70;
    pSyn->SetSynId(idOwn);
    pSyn->ClearMemberList();
    pSyn->ClearMemberList2();
    Sent();
    // For these codes the data word is two 16-bit values: the page first, and then the number of
    // pages or a word of flags.
    auto pages = [](WORD usAction, WORD usPage, WORD usPage2, const std::vector<std::string>& strings) {
        return testkit::PacketWriter(1015).U16(usPage).U16(usPage2).U16(usAction).Strings(strings).Build();
    };
    // 11: the page number and the page count; an own first record shows the page.
    Run(pages(STRACT_SYN_MEMBERS, 3, 9,
              {"70 Ann 1 2 3 4", "70 AVeryLongMemberName 1 2 3 4", "bad", "71 Bob 5 6 7 8"}));
    const CSyndicateManager::MemberList& list = pSyn->GetMemberList(0);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_STREQ(list[0]->szName, "Ann");
    EXPECT_STREQ(list[0]->szPartnerName, "...");
    EXPECT_EQ(pSyn->m_nMemberPage, 3);
    EXPECT_EQ(pSyn->m_usMemberPages, 9);
    // The next page asked for follows the page received.
    Sent();
    // The request is built from the page received last: 3 + 1 = 4 goes into the first half of the
    // data word, while the second half carries the 1 that was passed in.
    pSyn->SendSynText(idOwn, 1, 1);
    const std::vector<std::string> asked = Sent();
    ASSERT_EQ(asked.size(), 1u);
    testkit::PacketReader next(asked[0]);
    next.Seek(4);
    EXPECT_EQ(next.U16(), 4) << "page 3 + 1";
    EXPECT_EQ(next.U16(), 1);
    EXPECT_EQ(next.U16(), STRACT_SYN_MEMBERS);
    EXPECT_EQ(list[0]->usRank, 1);
    EXPECT_EQ(list[0]->nStatus, 2);
    EXPECT_EQ(list[0]->idMember, 3u);
    EXPECT_STREQ(list[1]->szName, "overflow") << "a name over 15 bytes";
    EXPECT_EQ(list[2]->nLevel, 8);
    EXPECT_EQ(CommandData(1071), std::vector<DWORD>{0});
    // The own page rebuilds the display list of the chosen rank group.
    pSyn->SetRankGroup(1);
    // The first record belongs to syndicate 71, so the page is stored and 1071 is posted with 1,
    // but the display list is not rebuilt and stays empty.
    Run(pages(STRACT_SYN_MEMBERS21, 4, 0, {"71 Cid 1 2 3 4"}));
    EXPECT_EQ(CommandData(1071), (std::vector<DWORD>{0, 1})) << "another syndicate's page";
    EXPECT_EQ(pSyn->GetDisplayCount(), 0);
    // An own page rebuilds the display list from all the pages held. Of the five members, Bob has
    // rank 5 and is not in group 1; the long name, Ann, Cid and Dot have rank 1, which makes four,
    // with Dot at index 3.
    Run(pages(STRACT_SYN_MEMBERS21, 5, 0, {"70 Dot 1 2 9 4"}));
    ASSERT_EQ(pSyn->GetDisplayCount(), 4);
    EXPECT_STREQ(pSyn->GetDisplayMember(3)->szName, "Dot");
    pSyn->SetRankGroup(0);

    // 26: the second list is replaced and keyed; an empty pack does nothing.
    Run(StringAction(STRACT_SYN_LIST26, 5, {"70 Dan 1 2 3 4", "70 Eve 1 2 3 4"}));
    Run(StringAction(STRACT_SYN_LIST26, 6, {"70 Fay 1 2 3 4"}));
    // An empty pack leaves both the list and its key alone. That is why Fay and key 6 are expected
    // below, and two posts of 1182 instead of three.
    Run(StringAction(STRACT_SYN_LIST26, 7, {}));
    ASSERT_EQ(pSyn->GetMemberList(1).size(), 1u);
    EXPECT_STREQ(pSyn->GetMemberList(1)[0]->szName, "Fay");
    EXPECT_EQ(pSyn->m_dwListKey, 6u);
    EXPECT_EQ(CountCommands(1182), 2u);

    // 106 and 111: roster entries with their flags; 107 keyed, posting even when empty.
    const int nRoster = pSyn->GetInfoAmount();
    // The flag is the high byte of the second 16-bit value: 0x0300 gives 3 and 0x0500 gives 5.
    // Code 106 stores it at index 0 and code 111 at index 1, while the members of both go to the
    // same roster.
    Run(pages(STRACT_SYN_ACTION, 0, 0x0300, {"Gil 1 2 3", "bad"}));
    Run(pages(STRACT_SYN_ROSTER2, 0, 0x0500, {"Hal 4 5 6"}));
    ASSERT_EQ(pSyn->GetInfoAmount(), nRoster + 2);
    EXPECT_STREQ(pSyn->GetInfoByIndex(nRoster + 1)->szName, "Hal");
    EXPECT_EQ(pSyn->m_ucRosterFlag[0], 3);
    EXPECT_EQ(pSyn->m_ucRosterFlag[1], 5);
    EXPECT_EQ(CountCommands(1615), 1u);
    EXPECT_EQ(CountCommands(1820), 1u);
    pSyn->QueryTotemList(0);
    Sent();
    // 4000000000 does not fit a signed 32-bit number, so the value has to be read as unsigned. The
    // empty message after it still posts 1616, but the roster and key 12 stay.
    Run(StringAction(STRACT_SYN_ROSTER, 12, {"Ivy 1 2 4000000000"}));
    Run(StringAction(STRACT_SYN_ROSTER, 13, {}));
    ASSERT_EQ(pSyn->GetTotemAmount(), 1);
    EXPECT_EQ(pSyn->GetTotemByIndex(0)->dwValue, 4000000000u);
    EXPECT_EQ(pSyn->m_usRosterKey, 12u);
    EXPECT_EQ(CountCommands(1616), 2u);

    // 109: the notice value, and the mode's command.
    for (int nMode : {0, 1, 2}) {
        // The mode is a global set from outside the message. The value is stored in each mode, so
        // the last one, 42, remains; the three messages together post one 1816 and one 1817.
        g_nSynNoticeMode = nMode;
        Run(StringAction(STRACT_SYN_NOTICE, 40 + static_cast<DWORD>(nMode), {}));
    }
    g_nSynNoticeMode = 0;
    EXPECT_EQ(pSyn->m_dwNoticeValue, 42u);
    EXPECT_EQ(CountCommands(1816), 1u);
    EXPECT_EQ(CountCommands(1817), 1u);

    // 129: the page shows once the counter reaches the expected total.
    Sent();
    pSyn->QueryMemberPageByRank(20, 7);
    ASSERT_EQ(Sent().size(), 1u);
    std::vector<std::string> ten;
    // The long form of a member record: rank 1 and two numbers come after the name, then the
    // partner's name, then superior 4, linked member 5, level 6 and one more value.
    for (int i = 0; i < 10; ++i) ten.push_back("70 M" + std::to_string(i) + " 1 2 3 Sub 4 5 6 7");
    pSyn->SetRankGroup(1);
    // The count is taken after the rank group was changed and just before the messages, so earlier
    // posts of 1071 do not matter. Two packs of ten reach the total of 20, and the first alone
    // must not show the page.
    const size_t n1071 = CountCommands(1071);
    Run(StringAction(STRACT_SYN_MEMBERS_EX, 20, ten));
    EXPECT_EQ(CountCommands(1071), n1071);
    Run(StringAction(STRACT_SYN_MEMBERS_EX, 20, ten));
    EXPECT_EQ(CountCommands(1071), n1071 + 1) << "the counter reached the total";
    // The 4 members of rank group 1 from the earlier pages are still held, and the 20 new ones all
    // have rank 1.
    EXPECT_EQ(pSyn->GetDisplayCount(), 4 + 20);
    pSyn->SetRankGroup(0);
    const CSyndicateManager::SynMemberInfo& last = *pSyn->GetMemberList(0).back();
    EXPECT_STREQ(last.szPartnerName, "Sub");
    EXPECT_EQ(last.idSuperior, 4u);
    EXPECT_EQ(last.idLinked, 5u);
    EXPECT_EQ(last.nLevel, 6);

    // The requests: 106 with two values, 107 clears the roster first.
    pSyn->SendSynAction(5, 6);
    pSyn->QueryTotemList(33);
    EXPECT_EQ(pSyn->GetTotemAmount(), 0);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    testkit::PacketReader a(sent[0]);
    a.Seek(4);
    EXPECT_EQ(a.U16(), 5);
    EXPECT_EQ(a.U16(), 6);
    EXPECT_EQ(a.U16(), STRACT_SYN_ACTION);
    testkit::PacketReader b(sent[1]);
    b.Seek(4);
    EXPECT_EQ(b.U32(), 33u);
    EXPECT_EQ(b.U16(), STRACT_SYN_ROSTER);
    pSyn->SetSynId(0);
}

TEST_F(MsgStringActionTest, CorpsCastleLandAndWarCodes) {
    m_folder.Write("data/text/stract_corps.txt", "10840\tno war\n300180\twar: %s\n160773\tcastle named\n");
    platform::data::ReloadDataLibraries();
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    const DWORD idOwn = 70;
    pSyn->SetSynId(idOwn);
    // 200 then 425: towers by string order (role id, funds, HP, rate,
    // name); a role id of no tower still posts 4204; tower 1 is asked first.
    CCorpsWarManager* pWar = GetCorpsWarManager();
    pWar->Reset();
    m_commands.clear();
    // The position of a string decides the tower: the first is tower 2, the second tower 1, the
    // third tower 3. Two towers share role id 500 here, so the 425 message below can show which
    // one is searched first. The fourth string cannot be read and changes none of the towers
    // checked.
    Run(StringAction(STRACT_WAR_SIDES, 0, {"500 1 400 2 South", "500 3 450 4 North", "900 5 800 6", "bad"}));
    EXPECT_STREQ(pWar->GetTower2Name(), "South");
    EXPECT_EQ(pWar->GetTower1Hp(), 450);
    EXPECT_EQ(pWar->GetTower1Rate(), 4);
    int nFunds = 0, nLimit = 0;
    pWar->GetTower3Funds(&nFunds, &nLimit);
    EXPECT_EQ(nFunds, 5);
    EXPECT_EQ(pWar->GetTower3RoleId(), 900);
    EXPECT_STREQ(pWar->GetTower3Name(), "") << "four fields are enough";
    std::vector<DWORD> ids;
    for (const Command& c : Commands()) ids.push_back(c.dwCmd);
    // One command for each part that changed, in a fixed order. 1872 and the later ones must come
    // after 1879.
    EXPECT_EQ(ids, (std::vector<DWORD>{1879, 1872, 4203, 4204, 4206}));
    m_commands.clear();
    Run(StringAction(STRACT_WAR_TOWER, 500, {"123"}));
    EXPECT_EQ(pWar->GetTower1Hp(), 123);
    EXPECT_EQ(pWar->GetTower2Hp(), 400);
    Run(StringAction(STRACT_WAR_TOWER, 42, {"1"}));
    EXPECT_EQ(CommandData(4204).size(), 2u);

    // 421: D 1 ignores the pack; otherwise three numbers post 3715.
    Run(StringAction(STRACT_WAR_DEPOSIT, 1, {"7 8 9"}));
    // The first message, with data 1, posts 3714 whatever the strings say. This one posts 3715
    // with the first of its three numbers, and the next has too few numbers to post anything.
    Run(StringAction(STRACT_WAR_DEPOSIT, 0, {"7 8 9"}));
    Run(StringAction(STRACT_WAR_DEPOSIT, 0, {"7 8"}));
    EXPECT_EQ(CommandData(3714).size(), 1u);
    EXPECT_EQ(CommandData(3715), std::vector<DWORD>{7});

    // 424: the next experience tick and an activity message action 14.
    Sent();
    Run(StringAction(STRACT_WAR_TIMER, 30, {}));
    EXPECT_EQ(pWar->GetNextExpTick(), timeGetTime() + 30000);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader activity(sent[0]);
    EXPECT_EQ(activity.Type(), 1033u);

    // Lists, rankings and the leader.
    Run(StringAction(STRACT_WAR_ATTACKERS, 0, {"Reds", "", "Blues"}));
    ASSERT_EQ(pWar->GetListBCount(), 2);
    EXPECT_STREQ(pWar->GetListB(1), "Blues");
    Run(StringAction(STRACT_WAR_ATTACKERS, 0, {}));
    EXPECT_EQ(pWar->GetListBCount(), 2) << "an empty pack keeps the list";
    Run(StringAction(STRACT_WAR_DEFENDERS, 40, {"p1"}));
    Run(StringAction(STRACT_WAR_DEFENDERS, 40, {"p2"}));
    EXPECT_EQ(pWar->GetListACount(), 2) << "pages add up";
    EXPECT_EQ(pWar->GetListATotal(), 40);
    // The record that starts with 1 is not a ranking row: its last number, 17, becomes the general
    // value. The other two make up the list, so the first row has head 2.
    Run(StringAction(STRACT_WAR_LIST422, 0, {"1 a b 17", "2 c d 3", "3 e f 4"}));
    EXPECT_EQ(pWar->GetGeneralValue(), 17);
    ASSERT_EQ(pWar->GetRank2Count(), 2);
    EXPECT_EQ(pWar->GetRank2(0)->nHead, 2);
    EXPECT_EQ(pWar->GetRank2(0)->strSecond, "d");
    EXPECT_EQ(pWar->GetRank2(0)->nTail, 3);
    Run(StringAction(STRACT_WAR_LIST423, 0, {"5 g h 6", ""}));
    EXPECT_EQ(pWar->GetRankCount(), 1);
    // While no syndicate holds the castle, the sent name is replaced by text 10840. The same
    // message after SetHolderSynId stores the name and the power 4.
    Run(StringAction(STRACT_WAR_TEXT, 4, {"Chief"}));
    EXPECT_STREQ(pWar->GetLeaderName(), "no war") << "no holder";
    pWar->SetHolderSynId(9);
    Run(StringAction(STRACT_WAR_TEXT, 4, {"Chief"}));
    EXPECT_STREQ(pWar->GetLeaderName(), "Chief");
    EXPECT_EQ(pWar->GetLeaderPower(), 4);
    Run(StringAction(STRACT_WAR_VALUE176, 33, {}));
    EXPECT_EQ(pWar->GetMarkedSynId(), 33);
    pWar->Reset();
    g_objChatMsgManager.ClearLines(1);
    // The text from the server holds format marks of its own. It has to be passed as the argument
    // of "war: %s" and come out unchanged; used as a format it would read values that were never
    // passed.
    Run(StringAction(STRACT_WAR_NOTICE, 0, {"%n%s"}));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "war: %n%s") << "the server's text is an argument";
    g_objChatMsgManager.ClearLines(1);

    // 140: U2 57 is raw value 57, count 5, float 5.7.
    CNobilityManager* pNobility = GetNobilityManager();
    pNobility->Reset();
    m_commands.clear();
    // The second half of the data word counts tenths: 57 / 10 is 5 as a whole number and 5.7 as a
    // real one. The raw 57 is kept beside them.
    Run(testkit::PacketWriter(1015).U16(0).U16(57).U16(STRACT_LAND_VALUE).U8(0).Build());
    EXPECT_EQ(pNobility->GetBattleNumbersRecord().usRaw, 57);
    EXPECT_EQ(pNobility->GetBattleNumbersRecord().nCount, 5);
    EXPECT_FLOAT_EQ(pNobility->GetBattleNumbersRecord().fValue, 5.7f);
    EXPECT_EQ(CommandData(1863).size(), 1u);
    pNobility->Reset();

    // 144: the cell records, and 1850 for keys (1, 0).
    CCastleManager* pCastle = GetCastleManager();
    // The record is first number, second number, id, name and one more value. FindEntryRecord
    // takes the two numbers the other way round, so "0 1" is found with (1, 0).
    Run(StringAction(STRACT_CASTLE_CELLS, 0, {"0 1 5 Gate 2", "bad"}));
    EXPECT_EQ(pCastle->GetEntryRecordAmount(), 1);
    CCastleManager::CEntryRecord entry;
    ASSERT_TRUE(pCastle->FindEntryRecord(1, 0, entry)) << "second number 1, first number 0";
    EXPECT_EQ(entry.strName, "Gate");
    EXPECT_EQ(entry.id, 5u);
    EXPECT_EQ(CommandData(1850), std::vector<DWORD>{1});
    Run(StringAction(STRACT_CASTLE_CELLS, 0, {"1 0 5 Gate 2"}));
    EXPECT_EQ(CommandData(1850), std::vector<DWORD>{1}) << "first number 1 posts nothing";
    pCastle->ClearEntryRecords();
    pSyn->SetSynId(0);
}

TEST_F(MsgStringActionTest, RankingsAndTheHallOfFame) {
    CHero& hero = g_objHero;
    // 130/131: the first entry's count gives the pages; entries largest first.
    const struct {
        const char* first;
        int nPages;
    } pages[] = {{"20 Ann 1 2", 2}, {"21 Ann 1 2", 3}, {"0 Ann 1 2", 0}};
    // A page holds ten entries and a part of a page counts as one: 20 gives 2 pages, 21 gives 3
    // and 0 gives none. Each message replaces the list, so two entries are left after three
    // messages, with "bad" skipped.
    for (const auto& c : pages) {
        Run(StringAction(STRACT_RANK_LIST1000, 9, {c.first, "bad", "35 Bob 3 4"}));
        EXPECT_EQ(hero.m_ranking[0].nPages, c.nPages) << c.first;
    }
    ASSERT_EQ(hero.m_ranking[0].vecEntry.size(), 2u);
    EXPECT_EQ(hero.m_ranking[0].vecEntry[0].strName, "Bob");
    EXPECT_EQ(hero.m_ranking[0].dwValue, 9u);
    // The rose ranking keeps the page as the server sent it, best place first.
    hero.ClearRoseRecords();
    // Data 6 is a rose ranking, which is stored twice. The page keeps the order of the message,
    // Ann before Bob, while the hero's own list is sorted by the first number, so 52 comes before
    // 51.
    Run(StringAction(STRACT_RANK_LIST1000, 6, {"51 Ann 60 900", "52 Bob 61 889"}));
    ASSERT_NE(hero.GetRoseRecord(1, 6), nullptr);
    EXPECT_STREQ(hero.GetRoseRecord(0, 6)->szName, "Ann");
    EXPECT_STREQ(hero.GetRoseRecord(1, 6)->szName, "Bob");
    EXPECT_EQ(hero.m_ranking[0].vecEntry[0].strName, "Bob") << "the hero's list stays largest first";
    hero.ClearRoseRecords();
    Run(StringAction(STRACT_RANK_LIST2000, 0, {}));
    EXPECT_EQ(CommandData(1836), (std::vector<DWORD>{1000, 1000, 1000, 1000, 2000})) << "an empty list still posts";

    // 299: the page value is -1 before the queue sees the event.
    CHallOfFame* pFame = GetHallOfFame();
    pFame->Clear();
    // Set to a value other than -1 first, so that the reset can be seen.
    pFame->m_nPageValue = 5;
    Run(StringAction(STRACT_FAME_RESET, 0, {}));
    EXPECT_EQ(pFame->m_nPageValue, -1);
    CChallengeEvent event{};
    ASSERT_TRUE(pFame->Pop(&event));
    EXPECT_EQ(event.nType, 4);
    // The data names the challenger, 3. Of the two numbers, 6 is also stored as the page value and
    // 7 is the event's second value. The events are popped one by one, since each message queues
    // its own.
    Run(StringAction(STRACT_FAME_ENTRY, 3, {"Statue 6 7"}));
    ASSERT_TRUE(pFame->Pop(&event));
    EXPECT_EQ(event.nType, 1);
    EXPECT_STREQ(event.szText, "Statue");
    EXPECT_EQ(event.nValue2, 7);
    EXPECT_EQ(pFame->m_nPageValue, 6);
    EXPECT_EQ(GetChallengeRepresentManager().GetChallengerId(), 3u);
    EXPECT_EQ(GetChallengeRepresentManager().GetState(), CChallengeRepresentManager::STATE_BREAK);
    Run(StringAction(STRACT_FAME_ENTRY, 3, {"Statue 6"}));
    EXPECT_EQ(CommandData(3407).size(), 2u) << "two fields change nothing";
    // 292: the data's halves, low half first, as signed numbers; 298 type 2.
    Run(StringAction(STRACT_FAME_TEXT, 0x0009fffd, {"Bout"}));
    ASSERT_TRUE(pFame->Pop(&event));
    EXPECT_EQ(event.nType, 3);
    EXPECT_EQ(event.nValue1, -3);
    EXPECT_EQ(event.nValue2, 9);
    EXPECT_STREQ(event.szText, "Bout");
    Run(StringAction(STRACT_FAME_CLEAR, 0, {}));
    ASSERT_TRUE(pFame->Pop(&event));
    EXPECT_EQ(event.nType, 2);
    EXPECT_FALSE(pFame->Pop(&event));
    // 301 gives the challenge index.
    Run(StringAction(STRACT_STATUE_RESULT, 5, {}));
    EXPECT_EQ(GetChallengeRepresentManager().GetChallengeIndex(), 5);
    EXPECT_TRUE(GetChallengeRepresentManager().IsNextIndex(6));
    Run(testkit::PacketWriter(1015).U16(0xfffe).U16(0).U16(STRACT_FAME_QUERY290).U8(0).Build());
    EXPECT_EQ(pFame->m_nPageValue, -2) << "a signed 16-bit page";
    GetChallengeRepresentManager().Reset();

    // 289 takes exactly two strings; 278 and 279 the hero's values.
    Run(StringAction(STRACT_CHALLENGE_ANSWER, 4, {"Ann"}));
    Run(StringAction(STRACT_CHALLENGE_ANSWER, 4, {"Ann", "120"}));
    Run(StringAction(STRACT_CHALLENGE_ANSWER, 5, {"Bob", "1", "x"}));
    EXPECT_EQ(hero.m_challenge.strName, "Ann");
    EXPECT_EQ(hero.m_challenge.nValue, 120);
    EXPECT_EQ(CommandData(3412).size(), 1u);
    // The halves are stored crosswise: the second, 4, becomes value A and the first, 3, becomes
    // value B.
    Run(testkit::PacketWriter(1015).U16(3).U16(4).U16(STRACT_HERO_PAIR).U8(0).Build());
    EXPECT_EQ(hero.m_dwValueA, 4u);
    EXPECT_EQ(hero.m_dwValueB, 3u);
    Run(StringAction(STRACT_POWER_LEVEL, 6, {}));
    EXPECT_EQ(GetBattlePowerManager()->GetPowerLevel(), 6);
    GetBattlePowerManager()->SetPowerLevel(0);

    // The ranking request: 130 with the value.
    Sent();
    hero.QueryRanking(1000, 77);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 77u);
    EXPECT_EQ(r.U16(), STRACT_RANK_LIST1000);
}

TEST_F(MsgStringActionTest, InterfaceSwitchesNoticesAndWindowCommands) {
    m_folder.Write("data/text/stract_switch.txt", "190023\tA on\n190047\tA off\n190024\tB one\n190025\tB other\n");
    platform::data::ReloadDataLibraries();
    IGameUI* pUI = GetGameUI();
    ASSERT_NE(nullptr, pUI);
    pUI->SetMode(1);
    // 273 with D 5 switches A on; 0 off; 274 with D 2 switches B on with 190025.
    Run(StringAction(STRACT_SWITCH_A_SET, 5, {}));
    EXPECT_EQ(pUI->GetModeByte2(), 1);
    Run(StringAction(STRACT_SWITCH_A_SET, 0, {}));
    EXPECT_EQ(pUI->GetModeByte2(), 0);
    Run(StringAction(STRACT_SWITCH_B, 2, {}));
    EXPECT_EQ(pUI->GetModeByte1(), 1);
    std::vector<std::string> lines;
    for (const auto& line : testkit::ChatLines()) lines.push_back(line.strText);
    EXPECT_EQ(lines, (std::vector<std::string>{"A on", "A off", "B other"}));
    EXPECT_EQ(CommandData(3214).size(), 1u);
    EXPECT_EQ(CommandData(3220).size(), 1u);
    g_objChatMsgManager.ClearLines(1);

    // 255: "3" adds 1000; a negative power and one of 10 add nothing; 1496 each time.
    Run(StringAction(STRACT_DIGITS_SET, 5, {}));
    // The text is a power of ten to add: "3" adds 1000, which raises digit 3 to 1 and leaves the 5
    // in digit 0. Powers -2 and 10 have no digit to go to, yet 1496 is posted with the data for
    // all three.
    for (const char* pszPower : {"3", "-2", "10"}) Run(StringAction(STRACT_DIGITS_ADD, 8, {pszPower}));
    EXPECT_EQ(pUI->GetDigit(3), 1);
    EXPECT_EQ(pUI->GetDigit(0), 5);
    EXPECT_EQ(CommandData(1496), (std::vector<DWORD>{8, 8, 8}));
    pUI->SetDigits(0);

    // 135 with D 2 leaves the flag; 1 and 0 set it.
    Run(StringAction(STRACT_HERO_FLAG135, 1, {}));
    Run(StringAction(STRACT_HERO_FLAG135, 2, {}));
    EXPECT_EQ(g_objHero.GetStateFlag(), 1);
    Run(StringAction(STRACT_HERO_FLAG135, 0, {}));
    EXPECT_EQ(g_objHero.GetStateFlag(), 0);

    // 125 then 123: the notice values and text, cleared again.
    Run(testkit::PacketWriter(1015).U16(7).U16(1).U16(STRACT_NOTICE_SET).Strings({"mind the gap"}).Build());
    EXPECT_EQ(g_objHero.m_usNoticeValue, 7);
    EXPECT_EQ(g_objHero.m_dwNoticeValue, 0x10007u);
    EXPECT_EQ(g_objHero.m_strNoticeText, "mind the gap");
    Run(StringAction(STRACT_NOTICE_CLEAR, 0, {}));
    EXPECT_TRUE(g_objHero.m_strNoticeText.empty());
    EXPECT_EQ(CommandData(1442).size(), 2u);

    // Window commands: with D, or fixed values; 214 needs two strings.
    m_commands.clear();
    Run(StringAction(STRACT_CMD3733, 9, {}));
    Run(StringAction(STRACT_MSG310000, 9, {}));
    Run(StringAction(STRACT_MSG300167, 0, {}));
    Run(StringAction(STRACT_BRIDGE_REQ214, 0, {"one"}));
    Run(StringAction(STRACT_BRIDGE_REQ214, 0, {"one", "two"}));
    std::vector<std::pair<DWORD, DWORD>> posted;
    for (const Command& c : Commands()) posted.emplace_back(c.dwCmd, c.dwData);
    // The whole sequence is compared, so both the order and the absence of other commands count.
    // The first 214 message has a single string and adds nothing.
    EXPECT_EQ(posted, (std::vector<std::pair<DWORD, DWORD>>{{3733, 9}, {1197, 310000}, {1197, 300167}, {4217, 0}, {4140, 1}, {4140, 2}, {1642, 0}}))
        << "the bridge posts its own text commands before the 214 request";
    pUI->SetMode(0);
}

TEST_F(MsgStringActionTest, ChatEffectsAndNotices) {
    m_folder.Write("data/text/stract_chat.txt",
                   "190051\tlink answered\n340140\t%s won a %s %s\n340141\t%s found a %s %s\n340135\tfifth\n"
                   "340125\tgreat\n340142\tthirty\n290446\tbox text\n240346\tat %s %d,%d\n"
                   "145924\tfriends gave %.1f\n240347\t%s at %s %d,%d\n240351\t%s %d,%d %d/%d\n300379\t%s near %d,%d\n240352\t%n\n");
    platform::data::ReloadDataLibraries();
    for (WORD usAction : {9, 20, 36, 232, 403, 432, 437, 438, 496, 497, 498, 499})
        EXPECT_NE(CMsgStringAction::FindHandler(usAction), nullptr) << usAction;

    // 496: the tier picks the text; a tier outside the ranges adds no line.
    for (const char* pszTier : {"9", "35", "31"}) {
        Run(StringAction(STRACT_ITEM_BROADCAST, 2005, {std::string("Ann ") + pszTier + " Blade"}));
        EXPECT_TRUE(testkit::ChatLines().empty()) << pszTier;
    }
    // Each line is read alone: lines of one tick come in the order of their lists.
    Run(StringAction(STRACT_ITEM_BROADCAST, 2005, {"Ann 15 Blade"}));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "Ann won a fifth Blade");
    EXPECT_EQ(testkit::ChatLines()[0].dwChannel, 2005u);
    g_objChatMsgManager.ClearLines(1);
    Run(StringAction(STRACT_ITEM_BROADCAST, 2009, {"Bob 25 Bow"}));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "Bob found a great Bow");
    EXPECT_EQ(testkit::ChatLines()[0].dwChannel, 2009u);
    g_objChatMsgManager.ClearLines(1);
    Run(StringAction(STRACT_ITEM_BROADCAST, 2005, {"Cid 30 %s%n"}));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "Cid won a thirty %s%n") << "names are never a format";
    g_objChatMsgManager.ClearLines(1);
    Run(StringAction(STRACT_ITEM_BROADCAST, 2005, {"Dan 15"}));
    EXPECT_TRUE(testkit::ChatLines().empty()) << "no item name, no line";
    g_objChatMsgManager.ClearLines(1);

    // 36: the notice line and the link answered.
    Run(StringAction(STRACT_LINK_NOTICE, 4711, {}));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "link answered");
    EXPECT_EQ(g_objChatMsgManager.GetAnsweredLinkId(), 4711u);
    g_objChatMsgManager.ClearLines(1);

    // 232: the second value picks the page command; others post nothing.
    m_commands.clear();
    // The first half of the data is the page and the second picks the command: 0 posts 1482, 1
    // posts 1481. With 2 nothing is posted, so page 9 appears in neither list.
    Run(testkit::PacketWriter(1015).U16(6).U16(0).U16(STRACT_LINK_PAGE).U8(0).Build());
    Run(testkit::PacketWriter(1015).U16(8).U16(1).U16(STRACT_LINK_PAGE).U8(0).Build());
    Run(testkit::PacketWriter(1015).U16(9).U16(2).U16(STRACT_LINK_PAGE).U8(0).Build());
    EXPECT_EQ(CommandData(1482), std::vector<DWORD>{6});
    EXPECT_EQ(CommandData(1481), std::vector<DWORD>{8});

    // 438: a speech bubble over another role, never over the hero.
    Run(StringAction(STRACT_ROLE_SAY, kStractRoleId, {"hello"}));
    EXPECT_STREQ(m_pRole->GetSpeechBubble().GetText(), "hello");
    Run(StringAction(STRACT_ROLE_SAY, worldkit::kHeroId, {"mine"}));
    EXPECT_STRNE(g_objHero.GetSpeechBubble().GetText(), "mine");

    // 403: kind 1 or 2 of the role named in the text.
    Run(StringAction(STRACT_QI_HOLE, 0, {std::to_string(kStractRoleId) + " 0 3"}));
    EXPECT_FALSE(m_pRole->GetBodyEffect().Test("qi_hole1"));
    Run(StringAction(STRACT_QI_HOLE, 0, {std::to_string(kStractRoleId) + " 0 2"}));
    EXPECT_TRUE(m_pRole->GetBodyEffect().Test("qi_hole2"));

    // 497, 498 and 432 post their parameter trees; a short text posts nothing.
    Run(StringAction(STRACT_HURT_NOTICE, 0, {"Eve 120 30"}));
    Run(StringAction(STRACT_HURT_NOTICE, 0, {"Eve 120"}));
    Run(StringAction(STRACT_NAME_NOTICE, 0, {"Eve 30"}));
    Run(StringAction(STRACT_NAME_NOTICE, 0, {"Eve"}));
    Run(StringAction(STRACT_CHAT_FACE, 0, {"Eve"}));
    EXPECT_EQ(CountDataCommands(3971), 1u);
    EXPECT_EQ(CountDataCommands(3972), 1u);
    EXPECT_EQ(CountDataCommands(3712), 1u);

    // 20: a sound path that leaves the client folder is refused; 9 and 437
    // and 499 take any text without harm.
    for (const char* pszFile : {"/etc/passwd", "..\\x.wav", "sound/../../x.wav", "c:x.wav", "sound/\x01.wav", ""})
        Run(StringAction(STRACT_PLAY_SOUND, 0, {pszFile}));
    Run(StringAction(STRACT_PLAY_SOUND, 0, {"sound/none.wav"}));
    Run(StringAction(STRACT_MAP_EFFECT, 0, {"noeffect"}));
    Run(StringAction(STRACT_SERVER_DEBUG, 0, {"%s%s%n"}));
    Run(StringAction(STRACT_MSGBOX, 0, {}));
    EXPECT_TRUE(Sent().empty());

    // Map positions: a map without a record and a text that asks for a value
    // not given add nothing; the name lines need no record.
    const std::string doc = std::to_string(testkit::kSampleMapDoc);
    // Map 4242 has no record, so there is no name for the line. Code 487 has a known map, but its
    // template is "%n", which the three values cannot fill.
    Run(StringAction(STRACT_MAPPOS_481, 0, {"4242 3 4"}));
    Run(StringAction(STRACT_MAPPOS_487, 0, {doc + " 3 4"}));
    EXPECT_TRUE(testkit::ChatLines().empty());
    Run(StringAction(STRACT_MAPPOS_481, 0, {doc + " 3 4"}));
    Run(StringAction(STRACT_MAPPOS_482, 0, {doc + " 5 6 Ann"}));
    Run(StringAction(STRACT_MAPPOS_486, 0, {doc + " 1 2 7 8"}));
    // The notice list keeps three lines, so the fourth is read alone.
    ASSERT_EQ(testkit::ChatLines().size(), 3u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "at Sample 3,4");
    EXPECT_EQ(testkit::ChatLines()[1].strText, "Ann at Sample 5,6");
    EXPECT_EQ(testkit::ChatLines()[2].strText, "Sample 1,2 7/8");
    g_objChatMsgManager.ClearLines(1);
    // The map is unknown here too, but this template shows only the name and the position, so the
    // line is still made.
    Run(StringAction(STRACT_NAMEPOS_491, 0, {"Bob 4242 9 10"}));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "Bob near 9,10");
    Run(StringAction(STRACT_MAPPOS_480, 0, {doc + " 3 4"}));
    EXPECT_EQ(CountDataCommands(4262), 1u);
    EXPECT_EQ(CountNotices(131), 1u);

    // 201: the hero's effect, the line of the amount and 1639.
    g_objChatMsgManager.ClearLines(1);
    m_commands.clear();
    // The amount is shown divided by 6000: 9000 becomes 1.5.
    Run(StringAction(STRACT_FRIEND_EXP, 9000, {}));
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("FriendExp01"));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "friends gave 1.5");
    EXPECT_EQ(CountCommands(1639), 1u);

    // 494 and 495 mark the role.
    Run(StringAction(STRACT_ROLE_MARK_B, kStractRoleId, {}));
    EXPECT_TRUE(m_pRole->TestFlag(32));
}


TEST_F(MsgStringActionTest, TitlesTheSavedValueAndTheCasino) {
    // The types used below have their text at 1001 and up, and "%s" takes the name of the title's
    // owner or the text sent with it. Title 251 uses 1007 and title 254 uses 1006.
    m_folder.Write("ini/Title.ini",
                   "[title]\namount=4\ntitle0=T1\nintro0=a\ntitle1=T2\nintro1=a\ntitle2=T3\nintro2=a\ntitle3=T4\n"
                   "intro3=a\ntitle1001=Grade1\ntitle1002=Grade2\ntitle1003=Grade3\ntitle1004=Grade4\n"
                   "title1005=Lord %s\ntitle1006=Own %s\ntitle1007=Keeper %s\ntitle1008=Plain %s\n");
    GetTitleManager()->Load();
    CTitleList& titles = g_objHero.m_objTitleList;
    titles = CTitleList{};
    auto group = [](WORD usKind) {
        return testkit::PacketWriter(1015).U16(0).U16(usKind).U16(STRACT_TITLE_GROUP).U8(0).Build();
    };
    // 312: U2 3 adds the grade group and posts notice 83; 7 posts nothing; 0 removes.
    Run(group(3));
    EXPECT_EQ(CountNotices(83), 1u);
    EXPECT_TRUE(titles.HasTitle(1003, 1));
    // The count is taken between the two messages, so the check covers notices of every kind and
    // not just 83.
    const size_t nNotices = m_notices.size();
    Run(group(7));
    EXPECT_EQ(m_notices.size(), nNotices) << "kind 7 posts nothing";
    Run(group(0));
    EXPECT_FALSE(titles.HasTitle(1003, 1));
    EXPECT_EQ(titles.GetLastType(), 0u);

    // 313 with 251: the hero's name is the title's text and 311 goes with 251.
    Sent();
    Run(StringAction(STRACT_TITLE_GAIN, 251, {}));
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 251u);
    EXPECT_EQ(r.U16(), STRACT_TITLE_SELECT);
    EXPECT_TRUE(titles.HasTitle(1007, 1));
    EXPECT_EQ(std::string(titles.GetTitleText(1007, 1)), std::string("Keeper ") + g_objHero.GetName());
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("Title251"));
    // A title outside 1..254 is stored with its effect; nothing is sent.
    Run(StringAction(STRACT_TITLE_GAIN, 300, {}));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("Title300"));
    // 254 takes its text; sent only while neither title, or a 253 one, is set.
    ASSERT_TRUE(titles.SetCurrentTitle(1007, 1));
    Run(StringAction(STRACT_TITLE_GAIN, 254, {"Mine"}));
    EXPECT_TRUE(Sent().empty()) << "the shown title is 251";
    EXPECT_STREQ(titles.GetTitleText(1006, 1), "Own Mine");
    // An empty list shows no title, so the next gain of 254 does send its request. The text is
    // empty there, which does not stop it.
    titles = CTitleList{};
    Run(StringAction(STRACT_TITLE_GAIN, 254, {""}));
    EXPECT_EQ(Sent().size(), 1u) << "no title shown or stored";
    titles = CTitleList{};
    GetTitleManager()->Clear();
    m_folder.Remove("ini/Title.ini");

    // 303 swaps the saved value back.
    GetSavedValue()->Reset();
    // Two calls leave 9 as the value and 4 as the one before it. The message brings the 4 back.
    GetSavedValue()->Set(4);
    GetSavedValue()->Set(9);
    Run(StringAction(STRACT_FAME_RESTORE, 0, {}));
    EXPECT_EQ(GetSavedValue()->GetValue(), 4);
    GetSavedValue()->Reset();

    // 17 naming the hero posts 1077 before 1079; the hero is listed too.
    CHeroCasino& casino = g_objHero.m_objCasino;
    casino.Reset();
    const std::string strHero = g_objHero.GetName();
    m_commands.clear();
    Run(StringAction(STRACT_CASINO_JOIN, 12, {"Ann", strHero}));
    std::vector<DWORD> order;
    for (const Command& c : Commands())
        if (c.dwCmd == 1077 || c.dwCmd == 1078 || c.dwCmd == 1079) order.push_back(c.dwCmd);
    // The casino's own join posts 1077 and 1079, then the string action's.
    EXPECT_EQ(order, (std::vector<DWORD>{1077, 1079, 1077, 1079}));
    EXPECT_EQ(casino.GetTableId(), 12u);
    EXPECT_EQ(casino.GetPlayers().size(), 2u);
    EXPECT_TRUE(Sent().empty()) << "joined without sending";
    Run(StringAction(STRACT_CASINO_VALUE1, 5, {"Ann", "New"}));
    Run(StringAction(STRACT_CASINO_VALUE2, 6, {"Ann"}));
    ASSERT_NE(casino.GetPlayer("Ann"), nullptr);
    EXPECT_EQ(casino.GetPlayer("Ann")->nValue[0], 5);
    EXPECT_EQ(casino.GetPlayer("Ann")->nValue[1], 6);
    ASSERT_NE(casino.GetPlayer("New"), nullptr) << "a value adds an unlisted player";
    // Collects the commands still waiting before the list is cleared, so the counts of 1079 and
    // 1078 below start from zero.
    Commands();
    m_commands.clear();
    Run(StringAction(STRACT_CASINO_LEAVE, 0, {"Gone"}));
    EXPECT_EQ(CountCommands(1079), 1u) << "a name not listed still refreshes";
    // Three players were listed: Ann, the hero and New. The hero's leave takes one away and posts
    // 1078, but the table id stays.
    Run(StringAction(STRACT_CASINO_LEAVE, 0, {strHero}));
    EXPECT_EQ(CountCommands(1078), 1u);
    EXPECT_EQ(casino.GetTableId(), 12u) << "a leave without sending keeps the table";
    EXPECT_EQ(casino.GetPlayers().size(), 2u);
    Run(StringAction(STRACT_CASINO_TABLE, 0, {"7 8"}));
    EXPECT_EQ(casino.GetValue(0), 7u);
    EXPECT_EQ(casino.GetValue(1), 8u);
    // The senders: 17 and 18 with the hero's name; no leave from table 0.
    Sent();
    casino.Reset();
    // The flag decides whether the server is told. Of the four calls two send: the first join and
    // the first leave. The second leave finds table 0 and sends nothing.
    casino.JoinTable(3, TRUE);
    casino.JoinTable(3, FALSE);
    casino.LeaveTable(TRUE);
    EXPECT_TRUE(casino.GetPlayers().empty()) << "a sent leave frees the player list";
    casino.LeaveTable(TRUE);
    sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    for (size_t i = 0; i < sent.size(); ++i) {
        testkit::PacketReader p(sent[i]);
        p.Seek(4);
        EXPECT_EQ(p.U32(), 3u);
        EXPECT_EQ(p.U16(), i == 0 ? STRACT_CASINO_JOIN : STRACT_CASINO_LEAVE);
        EXPECT_EQ(p.U8(), 1);
        // The inner read takes the length byte and the outer one that many characters, so the
        // string must be exactly the hero's name.
        EXPECT_EQ(p.Bytes(p.U8()), strHero);
    }
    casino.Reset();
}

TEST_F(MsgStringActionTest, TheGuideAndTheTrainingGround) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    ASSERT_NE(nullptr, pSyn);
    pSyn->SetSynId(70);
    CGuideManager* pGuide = GetGuideManager();
    pGuide->ClearNames();
    pGuide->SetGuideMode(0);
    m_commands.clear();

    // 149: 600 also sets mode 2; the timer starts at the clock's time.
    Run(StringAction(STRACT_GUIDE_QUERY, 45, {}));
    EXPECT_EQ(pGuide->GetGuideTimerSecs(), 45);
    EXPECT_EQ(pGuide->GetGuideMode(), 0);
    Run(StringAction(STRACT_GUIDE_QUERY, 600, {}));
    EXPECT_EQ(pGuide->GetGuideMode(), 2);

    // 152 replaces the names (empty ones left out); 153-155 only for the own syndicate.
    Run(StringAction(STRACT_GUIDE_NAMES, 3, {"Ann", "", "Bob"}));
    EXPECT_EQ(pGuide->GetSynGuideCount(), 3);
    EXPECT_EQ(pGuide->GetNameAmount(), 2);
    Run(StringAction(STRACT_GUIDE_REMOVE, 71, {"Ann"}));
    EXPECT_TRUE(pGuide->HasName("Ann")) << "another syndicate";
    Run(StringAction(STRACT_GUIDE_REMOVE, 70, {"Ann"}));
    EXPECT_FALSE(pGuide->HasName("Ann"));
    Run(StringAction(STRACT_GUIDE_ADD, 71, {"Cid"}));
    EXPECT_FALSE(pGuide->HasName("Cid"));
    EXPECT_EQ(CountCommands(1868), 0u);
    Run(StringAction(STRACT_GUIDE_ADD, 70, {"Cid"}));
    EXPECT_TRUE(pGuide->HasName("Cid"));
    // Three came with the names and Cid adds one. Removing Ann did not lower the count.
    EXPECT_EQ(pGuide->GetSynGuideCount(), 4);
    EXPECT_EQ(CountCommands(1868), 1u);
    Run(StringAction(STRACT_GUIDE_CLEAR, 70, {}));
    EXPECT_EQ(pGuide->GetNameAmount(), 0);
    EXPECT_EQ(pGuide->GetSynGuideCount(), 0);
    pGuide->SetInstructorId(0);
    Run(StringAction(STRACT_GUIDE_TARGET, 0, {std::to_string(g_objHero.GetID())}));
    EXPECT_EQ(pGuide->GetInstructorId(), 0u) << "one number changes nothing";
    Run(StringAction(STRACT_GUIDE_TARGET, 0, {std::to_string(g_objHero.GetID()) + " 6"}));
    EXPECT_EQ(pGuide->GetInstructorId(), g_objHero.GetID());
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("instruct"));
    pGuide->Reset();

    // 242 leaves the hero out; the packed value splits into its parts.
    CTrainingGroundMgr* pGround = GetTrainingGroundMgr();
    const std::string strHeroRow = std::to_string(g_objHero.GetID()) + " 1 Me 10001";
    // The last field packs the position as y * 10000 + x: 1230456 gives y 123 and x 456. Of the
    // four strings only Ann's is stored, as the hero's own row, an unreadable one and one of three
    // fields are left out.
    Run(StringAction(STRACT_TRAIN_ROSTER, 4, {"5 2 Ann 1230456", strHeroRow, "bad", "6 1 Bob"}));
    ASSERT_EQ(pGround->GetMemberCount(), 1) << "not the hero, not a line of three fields";
    EXPECT_EQ(pGround->GetMember(0)->strName, "Ann");
    EXPECT_EQ(pGround->GetMember(0)->nPosX, 456);
    EXPECT_EQ(pGround->GetMember(0)->nPosY, 123);
    EXPECT_EQ(pGround->GetMember(-1), nullptr);
    EXPECT_EQ(pGround->GetMember(1), nullptr);
    EXPECT_EQ(pGround->GetMode(), 4);
    EXPECT_EQ(CountCommands(1485), 1u);
    Run(StringAction(STRACT_TRAIN_JOIN, 8, {}));
    EXPECT_EQ(pGround->GetValue(), 8);
    EXPECT_TRUE(g_objHero.TestFlag(7));
    EXPECT_EQ(CountCommands(1486), 1u);
    Run(StringAction(STRACT_TRAIN_REQ246, 0, {}));
    EXPECT_TRUE(pGround->IsActive());
    Run(StringAction(STRACT_TRAIN_REQ247, 0, {}));
    EXPECT_FALSE(pGround->IsActive());
    EXPECT_EQ(CountCommands(1485), 2u);
    pGround->Reset();
}

TEST_F(MsgStringActionTest, MeetingRequestSenders) {
    struct Case {
        const char* name;
        void (*send)();
        WORD usAction;
        DWORD dwData;
        std::vector<std::string> strings;
    };
    // {""} and {} are different packets: the first carries one empty string, the second none. An
    // answer with an empty text is sent as "0", so the server does not get an empty string there.
    const Case cases[] = {
        {"149 guide", [] { GetGuideManager()->SendGuideQuery(); }, STRACT_GUIDE_QUERY, 0, {""}},
        {"150 guide", [] { GetGuideManager()->SendInstruct(6); }, STRACT_GUIDE_REQ150, 6, {}},
        {"151 guide", [] { GetGuideManager()->SendSynInstruct(7); }, 151, 7, {}},
        {"242 roster", [] { GetTrainingGroundMgr()->SendAction242(9); }, STRACT_TRAIN_ROSTER, 9, {""}},
        {"243 bare", [] { GetTrainingGroundMgr()->SendAction243(); }, STRACT_TRAIN_REQ243, 0, {""}},
        {"244 value", [] { GetTrainingGroundMgr()->SendAction244(4); }, STRACT_TRAIN_REQ244, 4, {""}},
        {"245 join", [] { GetTrainingGroundMgr()->SendAction245(3, 17); }, STRACT_TRAIN_JOIN, 3, {"17"}},
        {"246 bare", [] { GetTrainingGroundMgr()->SendAction246(); }, STRACT_TRAIN_REQ246, 0, {""}},
        {"247 bare", [] { GetTrainingGroundMgr()->SendAction247(); }, STRACT_TRAIN_REQ247, 0, {""}},
        {"248 value", [] { GetTrainingGroundMgr()->SendAction248(8); }, STRACT_TRAIN_REQ248, 8, {""}},
        {"250 bare", [] { GetTrainingGroundMgr()->SendAction250(); }, STRACT_TRAIN_REQ250, 0, {""}},
        {"251 bare", [] { GetTrainingGroundMgr()->SendAction251(); }, STRACT_TRAIN_REQ251, 0, {""}},
        {"287 celeb", [] { CHallOfFame::SendCelebChallenge(41); }, STRACT_CELEB_CHALLENGE, 41, {""}},
        {"288 page", [] { CHallOfFame::SendFamePage(2); }, STRACT_FAME_PAGE, 2, {}},
        {"289 answer", [] { CHallOfFame::SendChallengeAnswer("yes", 5); }, STRACT_CHALLENGE_ANSWER, 5, {"yes"}},
        {"289 none", [] { CHallOfFame::SendChallengeAnswer("", 5); }, STRACT_CHALLENGE_ANSWER, 5, {"0"}},
        {"295 query", [] { CHallOfFame::SendFameQuery(STRACT_FAME_QUERY295); }, STRACT_FAME_QUERY295, 0, {}},
        {"297 statue", [] { CHallOfFame::SendStatueChallenge(12); }, STRACT_STATUE_CHALLENGE, 12, {""}},
    };
    Sent();
    for (const Case& c : cases) {
        c.send();
        ExpectOneSent(c.name, c.usAction, c.dwData, c.strings);
    }
    // 77 is not one of the two query codes, so the sender must drop the request rather than send
    // it under that code.
    CHallOfFame::SendFameQuery(77);
    EXPECT_TRUE(Sent().empty()) << "only 290 and 295 are queries";
}

TEST_F(MsgStringActionTest, TutorMembersTimesAndInvitations) {
    ITutor* pTutor = GetTutor();
    pTutor->Reset();
    GetRequestMgr()->Reset();
    CRoleListInfo* pMember = new CRoleListInfo;
    pMember->idRole = 55;
    ASSERT_TRUE(pTutor->AddMember(pMember));
    m_commands.clear();

    // 164 only with D 0, three fields and a known member.
    Run(StringAction(STRACT_TUTOR_MEMBER, 1, {"55 9 Ann"}));
    Run(StringAction(STRACT_TUTOR_MEMBER, 0, {"56 9 Ann"}));
    Run(StringAction(STRACT_TUTOR_MEMBER, 0, {"55 9"}));
    EXPECT_EQ(CountCommands(1881), 0u);
    Run(StringAction(STRACT_TUTOR_MEMBER, 0, {"55 9 Ann"}));
    EXPECT_EQ(pTutor->GetMember(55)->GetValue(), 9u);
    EXPECT_EQ(CountCommands(1881), 1u);

    Run(StringAction(STRACT_TUTOR_VALUE, 31, {}));
    EXPECT_EQ(pTutor->GetActionValue(), 31);
    const DWORD dwTime = GetServerTime() + 60;
    Run(StringAction(STRACT_TUTOR_TIME2, dwTime, {}));
    EXPECT_TRUE(pTutor->IsTimer2Running());
    EXPECT_FALSE(pTutor->IsTimer1Running());
    // The date is kept as a number of the form year, month, day, hour, in local time. Ten digits
    // fit a signed 32-bit number for years up to 2146, and the 16 characters have room for them
    // and the end mark.
    const std::time_t t = dwTime;
    char szDate[16];
    std::strftime(szDate, sizeof szDate, "%Y%m%d%H", std::localtime(&t));
    EXPECT_EQ(pTutor->GetDate2(), static_cast<int>(std::stoul(szDate)));
    EXPECT_EQ(pTutor->GetDate1(), 0);

    // 433: request A of the sender; a longer name is cut to 63 bytes.
    Run(StringAction(STRACT_TUTOR_INVITE, 77, {"4 Bob"}));
    EXPECT_EQ(pTutor->GetRequestAId(), 77u);
    EXPECT_EQ(pTutor->GetRequestAValue(), 4);
    EXPECT_STREQ(pTutor->GetRequestAName(), "Bob");
    Run(StringAction(STRACT_TUTOR_INVITE, 78, {"5 " + std::string(100, 'n')}));
    EXPECT_EQ(std::string(pTutor->GetRequestAName()), std::string(63, 'n'));
    EXPECT_EQ(CommandData(1091), (std::vector<DWORD>{1, 1}));
    GetRequestMgr()->Reset();
    pTutor->Reset();
}

TEST_F(MsgStringActionTest, TroopRowsAndTheirConfirm) {
    IGameUI* pUI = GetGameUI();
    ASSERT_NE(nullptr, pUI);
    NOTICE_INFO info{};
    // The notice list is global, and 3603 is posted only for the first row of an empty list, so
    // rows left by earlier tests have to be taken out first.
    while (pUI->PopNotice(info, 1)) {
    }
    m_commands.clear();
    // 282: the packed value splits; 3603 only when the list was empty.
    Run(StringAction(STRACT_TROOP_SELECT, 6, {"5 Ann 1230045 7"}));
    Run(StringAction(STRACT_TROOP_SELECT, 6, {"8 Bob 10001 2"}));
    Run(StringAction(STRACT_TROOP_SELECT, 6, {std::to_string(g_objHero.GetID()) + " Me 1 1"}));
    Run(StringAction(STRACT_TROOP_SELECT, 6, {"9 Cid 1"}));
    EXPECT_EQ(CountCommands(3603), 1u);
    ASSERT_TRUE(pUI->PopNotice(info, 1));
    EXPECT_EQ(info.nNumber1, 5);
    EXPECT_STREQ(info.szText, "Ann");
    EXPECT_EQ(info.usWord2, 123);
    EXPECT_EQ(info.nNumber2, 45);
    EXPECT_EQ(info.usWord1, 7);
    EXPECT_EQ(info.nNumber3, 6);
    ASSERT_TRUE(pUI->PopNotice(info, 1));
    EXPECT_STREQ(info.szText, "Bob");
    EXPECT_FALSE(pUI->PopNotice(info, 1)) << "the hero's row and a short one are left out";

    // The confirm sends once in 30000 ms; the second try shows a line.
    m_folder.Write("data/text/troop.txt", "200152\twait a little\n");
    platform::data::ReloadDataLibraries();
    GetTroopSelect()->Reset();
    Sent();
    EXPECT_TRUE(GetTroopSelect()->Confirm("Ann", 5));
    EXPECT_FALSE(GetTroopSelect()->Confirm("Ann", 5));
    EXPECT_EQ(Sent().size(), 1u);
    // Exactly 30000 ms is already enough, so the limit itself counts as passed. The name differs
    // from the first confirm, but the refusal above came from the time alone.
    m_clock.Advance(30000);
    EXPECT_TRUE(GetTroopSelect()->Confirm("Bob", 8));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 8u);
    EXPECT_EQ(r.U16(), STRACT_TROOP_SELECT);
    GetTroopSelect()->Reset();
}

TEST_F(MsgStringActionTest, GuideNoticesAndRecords) {
    m_folder.Write("data/text/guide.txt", "160942\t%s guides %d\n160943\t%s counted %d\n160944\t%s got %d and %d\n");
    platform::data::ReloadDataLibraries();
    CGuideManager* pGuide = GetGuideManager();
    pGuide->Reset();
    g_objChatMsgManager.ClearLines(1);
    Run(StringAction(STRACT_GUIDE_NOTICE, 1, {}));
    EXPECT_TRUE(testkit::ChatLines().empty()) << "no target in view";
    // Sending the request also remembers its target, whose name, "Other", the notices show. Before
    // it there was no target, and the same message added no line.
    pGuide->SendInstruct(kStractRoleId);
    pGuide->SetGuideValue(4250);
    g_objHero.GetSynMgr()->SetSynLevel(5);
    pGuide->SetSynGuideCount(1);
    // Kind 1 shows the guide value in hundreds, 4250 / 100 = 42. Kind 2 works from the syndicate's
    // level 5 and guide count 1, which give 3. Kind 5 has no text, yet a line is still added, an
    // empty one.
    Run(StringAction(STRACT_GUIDE_NOTICE, 1, {}));
    Run(StringAction(STRACT_GUIDE_NOTICE, 2, {}));
    Run(StringAction(STRACT_GUIDE_NOTICE, 5, {}));
    ASSERT_EQ(testkit::ChatLines().size(), 3u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "Other guides 42");
    EXPECT_EQ(testkit::ChatLines()[1].strText, "Other counted 3");
    EXPECT_EQ(testkit::ChatLines()[2].strText, "");

    // 157 needs all seven fields; the 64-bit value is kept whole.
    g_objChatMsgManager.ClearLines(1);
    m_commands.clear();
    Run(StringAction(STRACT_GUIDE_RECORD, 0, {"7 Ann 1 2 3 4"}));
    EXPECT_EQ(CountCommands(1886), 0u);
    Run(StringAction(STRACT_GUIDE_RECORD, 0, {"7 Ann 1 2 3 4 12345678901"}));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "Ann got 2 and 3") << "the second and third numbers";
    DWORD dwLow = 0, dwHigh = 0;
    int nValue = 0;
    std::string strName;
    pGuide->GetGuideInfo(dwLow, dwHigh, nValue, strName);
    // The value is handed out as two 32-bit halves: 12345678901 is 2 * 4294967296 + 3755744309.
    // Cut to 32 bits, the high half would be 0.
    EXPECT_EQ((static_cast<unsigned long long>(dwHigh) << 32) | dwLow, 12345678901ull);
    EXPECT_EQ(nValue, 2);
    EXPECT_EQ(strName, "Ann");
    EXPECT_EQ(CountCommands(1886), 1u);
    EXPECT_EQ(CountCommands(1887), 1u);
    g_objHero.GetSynMgr()->SetSynLevel(0);
    pGuide->Reset();
    g_objChatMsgManager.ClearLines(1);
}

}  // namespace

namespace {

// The handlers are reached through their functions: no code is bound to them.
TEST_F(MsgStringActionTest, BoothSalesCountByTheNegatedValue) {
    CBoothSaleRecords* pRecords = GetBoothSaleRecords();
    // Taken after the test has got its own reference, so the number includes it. The handler takes
    // one for itself and must give it back, or the count would grow with each message.
    const int nRefs = GetBoothSaleRecordsReferences();
    CMsgStringAction::Record rec{};
    // Three zeros and two other values. The counter is picked by whether the value is 0, so the
    // three zeros go to counter TRUE and 1 and 7 both go to counter FALSE.
    for (DWORD dwValue : {0u, 1u, 0u, 7u, 0u}) {
        rec.dwData = dwValue;
        msgstract::BoothSaleCount(rec);
    }
    EXPECT_EQ(3, pRecords->GetCounter(TRUE));
    EXPECT_EQ(2, pRecords->GetCounter(FALSE));
    EXPECT_EQ(nRefs, GetBoothSaleRecordsReferences()) << "the handler's reference is given back";
    pRecords->Release();
}


TEST_F(MsgStringActionTest, ComplaintTotemRadarCounsellorShortTextAndQuiz) {
    m_folder.Write("data/text/stract_lists.txt", "143392\tmarked %s\n143393\tunmarked %s\n");
    platform::data::ReloadDataLibraries();
    Run(StringAction(STRACT_COMPLAINT_FLAG, 0, {}));
    EXPECT_EQ(GetPromptQueue()->GetAnswerFlag(), 1);
    Run(StringAction(STRACT_COMPLAINT_OPEN, 0, {}));
    Run(StringAction(STRACT_COMPLAINT_CLOSE, 0, {}));
    EXPECT_EQ(CommandData(1902), (std::vector<DWORD>{1}));
    EXPECT_EQ(CommandData(1901).size(), 1u);
    GetPromptQueue()->Reset();

    const int nQueued = GetPetTotemManager()->GetChatQueueAmount();
    Run(StringAction(STRACT_TOTEM_TEXT, 0, {"3 7 9 totem"}));
    EXPECT_EQ(GetPetTotemManager()->GetChatQueueAmount(), nQueued + 1) << "the text waits for the chat";

    // 127: counter 1 for a D, counter 0 without; a line only with a string.
    CRadar* pRadar = GetRadar();
    // The radar lives on between tests, so its counters are compared with their values before the
    // messages and not with 0.
    const int nOne = pRadar->GetMarkCount(1), nZero = pRadar->GetMarkCount(0), nRefresh = pRadar->GetRefreshCount();
    Run(StringAction(STRACT_RADAR_COUNT, 1, {"Ann"}));
    Run(StringAction(STRACT_RADAR_COUNT, 0, {}));
    EXPECT_EQ(pRadar->GetMarkCount(1), nOne + 1);
    EXPECT_EQ(pRadar->GetMarkCount(0), nZero + 1);
    EXPECT_EQ(pRadar->GetRefreshCount(), nRefresh + 2);
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "marked Ann");
    EXPECT_EQ(CommandData(1636).size(), 2u);

    // 218: a second value of 0 also keeps the time.
    CCounsellorManager* pCounsellor = GetCounsellorManager();
    const DWORD dwStart = m_clock.Now();
    // A second value of 0 stores the present time. The next message comes 100 ms later with 6 as
    // second value: it replaces both values and leaves that time as it was.
    Run(testkit::PacketWriter(1015).U16(3).U16(0).U16(STRACT_COUNSELLOR).Strings({}).Build());
    EXPECT_EQ(pCounsellor->GetStateTime(), dwStart);
    m_clock.Advance(100);
    Run(testkit::PacketWriter(1015).U16(4).U16(6).U16(STRACT_COUNSELLOR).Strings({}).Build());
    EXPECT_EQ(pCounsellor->GetStateFirst(), 4);
    EXPECT_EQ(pCounsellor->GetStateSecond(), 6);
    EXPECT_EQ(pCounsellor->GetStateTime(), dwStart);

    // 256: nothing with D 0; 15 bytes fit, 16 read as empty.
    Run(StringAction(STRACT_SHORT_TEXT, 0, {"ignored"}));
    EXPECT_STREQ(g_objHero.m_szShortText, "");
    Run(StringAction(STRACT_SHORT_TEXT, 1, {std::string(15, 'x')}));
    EXPECT_EQ(std::string(g_objHero.m_szShortText), std::string(15, 'x'));
    // A text that is too long empties the field instead of leaving the old one or being cut. The
    // command 3725 is posted all the same, so it counts two.
    Run(StringAction(STRACT_SHORT_TEXT, 1, {std::string(16, 'y')}));
    EXPECT_STREQ(g_objHero.m_szShortText, "");
    EXPECT_EQ(CommandData(3725).size(), 2u);

    CQuizManager* pQuiz = GetQuizManager();
    const int nTotal = pQuiz->GetTotal();
    Run(StringAction(STRACT_QUIZ_SCORE, 5, {}));
    Run(StringAction(STRACT_QUIZ_SCORE, 7, {}));
    EXPECT_EQ(pQuiz->GetTotal(), nTotal + 12);
}

TEST_F(MsgStringActionTest, KeyedListRequestsAndChildClients) {
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    // An entry from before the message. It must be gone afterwards, so two entries mean that the
    // list was replaced and that the unreadable string between the records was skipped.
    pKeyed->AddEntry(99, "old", 1);
    Run(StringAction(STRACT_KEYED_LIST, 0, {"1 5 alpha", "not a record", "2 -1 beta"}));
    ASSERT_EQ(pKeyed->GetEntryAmount(), 2);
    EXPECT_EQ(pKeyed->GetEntryByIndex(0)->idKey, 1u);
    EXPECT_EQ(pKeyed->GetEntryByIndex(1)->strText, "beta");
    EXPECT_EQ(pKeyed->GetEntryByIndex(1)->nValue, -1);
    EXPECT_EQ(CommandData(3740).size(), 1u);
    pKeyed->ClearList();

    // 286: D 1 asks for the list again (257 with the hero's id); D 0 posts 1214 with 4.
    Sent();
    Run(StringAction(STRACT_KEYED_REQ286, 1, {}));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // Read from the very start of the packet, so the size comes first. 13 is the 11 bytes of a
    // bare message plus a zero length and a closing byte: one empty string.
    EXPECT_EQ(r.U16(), 13);
    EXPECT_EQ(r.U16(), 1015);
    EXPECT_EQ(r.U32(), worldkit::kHeroId);
    EXPECT_EQ(r.U16(), STRACT_KEYED_LIST);
    Run(StringAction(STRACT_KEYED_REQ286, 0, {}));
    EXPECT_EQ(CommandData(1214), (std::vector<DWORD>{4}));

    // 444 acts only in a main client and with all five fields.
    KEYED_ROLE_INFO info;
    info.idRole = 55;
    pKeyed->AddRole(info);
    Run(StringAction(STRACT_CHILD_GONE, 0, {"55 1 Name 0"}));
    EXPECT_EQ(pKeyed->GetRoleAmount(), 1);
    // The text is complete this time, so only the client's role can stop it. The same message
    // after SetMainClient(1) removes the role and posts 3723.
    pKeyed->SetMainClient(0);
    Run(StringAction(STRACT_CHILD_GONE, 0, {"55 1 Name 0 0"}));
    EXPECT_EQ(pKeyed->GetRoleAmount(), 1);
    EXPECT_TRUE(CommandData(3723).empty());
    pKeyed->SetMainClient(1);
    Run(StringAction(STRACT_CHILD_GONE, 0, {"55 1 Name 0 0"}));
    EXPECT_EQ(pKeyed->GetRoleAmount(), 0);
    EXPECT_EQ(CommandData(3723).size(), 1u);
    pKeyed->Reset();

    // 400 needs two non-empty strings; the name is bound to 30 bytes.
    CLeaveMsgManager* pLeave = GetLeaveMsgManager();
    Run(StringAction(STRACT_LEAVE_MSG, 0, {"Ann"}));
    EXPECT_TRUE(CommandData(3701).empty());
    char szName[32], szWords[64];
    Run(StringAction(STRACT_LEAVE_MSG, 0, {"Ann", "see you"}));
    pLeave->GetPendingPair(szName, sizeof szName, szWords, sizeof szWords);
    EXPECT_STREQ(szName, "Ann");
    EXPECT_STREQ(szWords, "see you");
    // The name's limit of 30 includes the end mark, so 29 characters are the most it takes. The
    // name reads empty and the stored pair stays, but 3701 is posted again.
    Run(StringAction(STRACT_LEAVE_MSG, 0, {std::string(30, 'n'), "other words"}));
    pLeave->GetPendingPair(szName, sizeof szName, szWords, sizeof szWords);
    EXPECT_STREQ(szName, "Ann") << "a name of 30 bytes reads empty and is not stored";
    EXPECT_EQ(CommandData(3701).size(), 2u);
}

TEST_F(MsgStringActionTest, DetainedListsTakeEveryStringAndNoticesNameTheHero) {
    m_folder.Write("data/text/stract_detained.txt", "170037\tyou paid %d\n170038\tgot %d from %s\n");
    platform::data::ReloadDataLibraries();
    CDetainedManager* pMgr = GetDetainedManager();
    pMgr->Reset();
    // The fields are id, name, first value, state, second value and price. A string that cannot be
    // read still takes its row, with id 0, so the row number matches the string's place. The name
    // of 30 letters is cut to 19.
    Run(StringAction(STRACT_DETAINED_LIST1, 0, {"7 Sword 3 4 5 6", "junk", "8 " + std::string(30, 'L') + " 1"}));
    ASSERT_EQ(pMgr->GetRowAmount(1), 3) << "a record for every string, whether it scans or not";
    const DetainedRecord* p = pMgr->GetRecord(1, 0);
    EXPECT_EQ(p->idRecord, 7u);
    EXPECT_STREQ(p->szName, "Sword");
    EXPECT_EQ(p->dwPrice, 6u);
    EXPECT_EQ(p->dwFirstValue, 3u);
    EXPECT_EQ(p->dwSecondValue, 5u);
    EXPECT_EQ(p->nState, 4);
    EXPECT_EQ(p->dwKind, 2u);
    ASSERT_NE(p->pItem, nullptr);
    EXPECT_EQ(pMgr->GetRecord(1, 1)->idRecord, 0u);
    EXPECT_EQ(std::string(pMgr->GetRecord(1, 2)->szName), std::string(19, 'L'));
    Run(StringAction(STRACT_DETAINED_LIST2, 0, {"9 Shield 1 2"}));
    ASSERT_EQ(pMgr->GetRowAmount(2), 1);
    EXPECT_EQ(pMgr->GetRecord(2, 0)->idRecord, 9u);
    EXPECT_EQ(pMgr->GetRecord(2, 0)->dwPrice, 0u) << "lists 2 and 4 scan only the id and the name";
    EXPECT_EQ(pMgr->GetRecord(2, 0)->dwKind, 1u);
    Run(StringAction(STRACT_DETAINED_LIST3, 0, {"4 Bow 1 2 3 4"}));
    Run(StringAction(STRACT_DETAINED_LIST4, 0, {"5 Helm"}));
    EXPECT_EQ(pMgr->GetRecord(3, 0)->dwPrice, 4u);
    EXPECT_EQ(pMgr->GetRowAmount(4), 1);
    std::vector<std::pair<DWORD, DWORD>> posted;
    for (const Command& c : Commands()) posted.emplace_back(c.dwCmd, c.dwData);
    // The four lists post in the order they were sent: 3206 for list 1, 3205 for list 2, and 3207
    // for both others, with 1 for list 3 and 0 for list 4.
    EXPECT_EQ(posted, (std::vector<std::pair<DWORD, DWORD>>{{3206, 0}, {3205, 0}, {3207, 1}, {3207, 0}}));
    pMgr->Reset();
    m_commands.clear();

    // 263: the hero as payer or as receiver; D 0 or three fields do nothing.
    Run(StringAction(STRACT_DETAINED_NOTICE, 0, {"1000123 Hero 42 Bob"}));
    Run(StringAction(STRACT_DETAINED_NOTICE, 5, {"1000123 Hero 42"}));
    EXPECT_TRUE(testkit::ChatLines().empty());
    // The first id and name are the payer, the second pair the receiver, and the amount is the
    // data. The hero's id stands first here and second in the next message, which picks the other
    // text and the other notice.
    Run(StringAction(STRACT_DETAINED_NOTICE, 5, {"1000123 Hero 42 Bob"}));
    Run(StringAction(STRACT_DETAINED_NOTICE, 6, {"42 Bob 1000123 Hero"}));
    std::vector<std::string> lines;
    for (const auto& line : testkit::ChatLines()) lines.push_back(line.strText);
    EXPECT_EQ(lines, (std::vector<std::string>{"you paid 5", "got 6 from Bob"}));
    EXPECT_EQ(CountNotices(13), 1u);
    EXPECT_EQ(CountNotices(16), 1u);
    EXPECT_EQ(CommandData(3200), (std::vector<DWORD>{1, 1}));
}

TEST_F(MsgStringActionTest, NobilityRanksAndDonations) {
    CNobilityManager* pNobility = GetNobilityManager();
    pNobility->Reset();
    Run(StringAction(STRACT_NOBILITY_RANK, 0, {"12 4"}));
    EXPECT_EQ(pNobility->GetNobilityInfo()->nRank, 0) << "two fields do not scan";
    Run(StringAction(STRACT_NOBILITY_RANK, 0, {"12 4 5000000000"}));
    EXPECT_EQ(pNobility->GetNobilityInfo()->u64Donation, 5000000000ull);
    EXPECT_EQ(pNobility->GetNobilityInfo()->nPosition, 5) << "the rank is stored plus 1";
    EXPECT_EQ(pNobility->GetNobilityInfo()->nRank, 12);
    // The position from the message before, 5, moves to the previous one. The donation is
    // unsigned, so -1 is read as the largest 64-bit value.
    Run(StringAction(STRACT_NOBILITY_RANK, 0, {"13 2147483647 -1"}));
    EXPECT_EQ(pNobility->GetPreviousPosition(), 5);
    EXPECT_EQ(pNobility->GetNobilityInfo()->u64Donation, ~0ull);

    // 142: the bitten role turns and plays; the amount floats over the giver.
    g_objHero.m_objNumber[0].Clear();
    Run(StringAction(STRACT_NOBILITY_BITE, kStractRoleId, {"1000123 1"}));
    EXPECT_FALSE(m_pRole->GetBodyEffect().Test("bite01"));
    // The data is the bitten role; the text is the giver's id, one number and the amount. The
    // giver here is the hero, so the amount appears in the hero's list of floating numbers. The
    // two fields sent before were not enough.
    Run(StringAction(STRACT_NOBILITY_BITE, kStractRoleId, {"1000123 1 250"}));
    EXPECT_TRUE(m_pRole->GetBodyEffect().Test("bite01"));
    ASSERT_EQ(g_objHero.m_objNumber[0].GetAmount(), 1);
    EXPECT_EQ(g_objHero.m_objNumber[0].Get(0)->dwColor, 0xff0000ffu);
    // An unknown bitten role still shows the donation.
    Run(StringAction(STRACT_NOBILITY_BITE, 4242, {"1000123 1 9"}));
    EXPECT_EQ(g_objHero.m_objNumber[0].GetAmount(), 2);
    g_objHero.m_objNumber[0].Clear();
    pNobility->Reset();

    Sent();
    EXPECT_TRUE(pNobility->SendNobilityQuery165());
    EXPECT_TRUE(pNobility->SendNobilityQuery178());
    std::vector<int> codes;
    for (const std::string& packet : Sent()) {
        testkit::PacketReader r(packet);
        r.Seek(8);
        codes.push_back(r.U16());
    }
    EXPECT_EQ(codes, (std::vector<int>{165, 178}));
}

TEST_F(MsgStringActionTest, PlayerCardsGoToThePartnerLibrary) {
    platform::partners::ResetForTest();
    // Eight fields of nine: nothing.
    Run(StringAction(STRACT_PLAYER_CARD, 7, {"Other", "1000777 5 600 7 t1 t2 t3 8"}));
    EXPECT_TRUE(platform::partners::PartnerCalls().empty());
    CFriendInfo* pFriend = new CFriendInfo;
    pFriend->id = kStractRoleId;
    ASSERT_TRUE(g_objHero.AddFriendRecord(pFriend, 0));
    // The first string is the name and the second holds nine fields, starting with the id. The
    // second field, 5, becomes the card value and the third, 600, the other's power. Data 7
    // travels on to the library with them.
    Run(StringAction(STRACT_PLAYER_CARD, 7, {"Other", "1000777 5 600 7 t1 t2 t3 8 9"}));
    EXPECT_EQ(GetBattlePowerManager()->GetOtherPower(), 600);
    EXPECT_EQ(g_objHero.m_nCardValue, 5);
    const std::vector<std::string> calls = platform::partners::PartnerCalls();
    // The library records its calls in order: the card must be shown before its power, mark and
    // flag are set.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], "Chater ShowPlayerCard Other|1000777 5 600 7 0|t1|t2|t3|1 1 8 9 7 0");
    // rfind with start 0 finds a match only at the beginning, so this compares the prefix. The
    // power that follows it is left open.
    EXPECT_EQ(calls[1].rfind("Chater SetCardPower ", 0), 0u);
    EXPECT_EQ(calls[2], "Chater SetCardMark 0");
    EXPECT_EQ(calls[3], "Chater SetCardFlag 0");
    EXPECT_EQ(CommandData(4243).size(), 1u);
    g_objHero.ClearFriendLists();

    // The request: "name number", nothing unless both scan.
    Sent();
    EXPECT_FALSE(g_objHero.QueryPlayerCard("Other"));
    // The text is split at the space: "Other" is sent as a string of 5 bytes and 3 goes into the
    // data word. The call before had no number and must not send anything, which the single packet
    // below confirms.
    EXPECT_TRUE(g_objHero.QueryPlayerCard("Other 3"));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 3u);
    EXPECT_EQ(r.U16(), STRACT_PLAYER_CARD);
    EXPECT_EQ(r.U8(), 1);
    EXPECT_EQ(r.U8(), 5);
    platform::partners::ResetForTest();
}

TEST_F(MsgStringActionTest, ComplaintRequests) {
    CPromptQueue* pQueue = GetPromptQueue();
    Sent();
    // Null and empty texts are refused before a packet is built, so two packets are expected from
    // the four calls.
    EXPECT_FALSE(pQueue->SubmitText(""));
    EXPECT_FALSE(pQueue->SubmitText(nullptr));
    EXPECT_TRUE(pQueue->SubmitText("rude words"));
    EXPECT_TRUE(pQueue->SendQuery227(9));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    testkit::PacketReader r(sent[0]);
    r.Seek(8);
    EXPECT_EQ(r.U16(), 220);
    EXPECT_EQ(r.U8(), 1);
    EXPECT_EQ(r.U8(), 10);
    testkit::PacketReader r2(sent[1]);
    r2.Seek(4);
    EXPECT_EQ(r2.U32(), 9u);
    EXPECT_EQ(r2.U16(), 227);
}

}  // namespace
