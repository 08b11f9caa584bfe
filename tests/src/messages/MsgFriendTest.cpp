// The friend lists, the relations, the relation record list and contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "messages/MsgContactPerson.h"
#include "messages/MsgFriend.h"
#include "messages/MsgFriend2059.h"
#include "messages/MsgFriendQuery.h"
#include "social/RelationRequestHelper.h"
#include "messages/MsgStringAction.h"
#include "tests/src/messages/ItemTestKit.h"

namespace {

using itemkit::ItemTest;

constexpr OBJID kPalId = 1000800;
constexpr OBJID kOtherPalId = 1000801;

// Builds a 40-byte packet: id at 4, look at 8, action at 12, online byte at 13, name at 16 to 31,
// options at 32 and key at 36. The key ends up as the record's friendliness, which also selects
// its title.
std::string Friend(BYTE action, OBJID id, const char* name, DWORD look = 1234567, BYTE online = 1,
                   DWORD options = 0, DWORD key = 0) {
    return testkit::PacketWriter(1019).U32(id).U32(look).U8(action).U8(online).U8(30).U8(0).Text(name, 16)
        .U32(options).U32(key).Build();
}

// Also 40 bytes, but laid out differently from type 1019: the action is a word at 4, the id is at
// 8, the value at 12, the look at 16, the name at 20 and the online byte at 36. The value becomes
// the partner grade.
std::string Friend2(WORD action, OBJID id, const char* name, BYTE online = 1, DWORD value = 0) {
    return testkit::PacketWriter(2059).U16(action).U16(0).U32(id).U32(value).U32(1234567).Text(name, 16).U8(online)
        .U8(0).U16(0).Build();
}

// Builds one 40-byte list record, not a packet. The writer puts a 4-byte header in front, which
// substr cuts off so that records can be joined.
std::string QueryRecord(OBJID id, const char* name, DWORD key = 0) {
    return testkit::PacketWriter(0).U32(id).Text(name, 16).U8(1).U8(0).U16(0).U32(1234567).U32(key).U32(0).U32(0)
        .Build()
        .substr(4);
}

// The count is passed apart from the records, so a test can claim more records than the packet
// holds. The first record starts at offset 32.
std::string Query(BYTE action, OBJID id, WORD count, const std::string& records) {
    return testkit::PacketWriter(2250).U8(action).U8(0).U16(0).U32(id).Text("", 16).U16(count).U16(0).Bytes(records)
        .Build();
}

// The hero is a global that outlives each test, so its social state is cleared both before and
// after a test. The base class is set up first and torn down last, since the work here is done
// within its environment.
class MsgFriendTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // Each entry has its own wording, so a test that compares text also proves which string id
        // was picked. %s takes a player's name.
        m_folder.Write("data/text/friend.txt",
                       "260005\tb0 %s\n260006\tb1 %s\n260007\tb2 %s\n260008\tb3 %s\n260009\tb4 %s\n100101\tplain %s\n"
                       "100102\tnow friends %s\n100103\t%s online\n100104\t%s offline\n129905\tasks %s\n"
                       "129906\t%s broke\n129907\t%s broke off\n129918\t%s broke valued\n129919\t%s broke valued on\n"
                       "129912\t%s on2\n129916\t%s on2 valued\n300252\tfound %s\n127347\tcontact %s\n"
                       "100144\t%s rel on\n100145\t%s rel off\n");
        // Only key 7 has a title, so a record with friendliness 7 reads "Buddy" and one with 8 has
        // an empty title.
        m_folder.Write("data/clientdata/32.tsv", "Key\tTitle\n7\tBuddy\n");
        // The files were written after the base setup, so the libraries are loaded again to pick
        // them up.
        platform::data::ReloadDataLibraries();
        EnterWorld();
        Reset();
    }
    void TearDown() override {
        Reset();
        ItemTest::TearDown();
    }
    // Also run between the rows of the refusal table, so that no row sees the lists of the one
    // before. Putting a fresh cache in place forgets the noted refusals. The cultivation flag and
    // the spouse's name are not touched here, so tests that set them must put them back.
    static void Reset() {
        CHero& hero = g_objHero;
        hero.ClearFriendLists();
        hero.ClearContacts();
        hero.ClearMentorRelations();
        hero.m_nRequestSwitch = 0;
        hero.ClearTeam();
        hero.ResetFriendRequests();
        GetRelationRequestHelper()->GetCache() = CNoBotherCache{};
        hero.ClearRelationRecords();
    }
    // Gives an empty string when there are no lines, so a missing line fails the comparison
    // instead of reading past the end.
    std::string LastLine() {
        const std::vector<std::string> lines = ChatLines();
        return lines.empty() ? "" : lines.back();
    }
};

TEST_F(MsgFriendTest, TheBuildersWriteTheirFields) {
    CMsgFriend msg;
    ASSERT_TRUE(msg.Create(_FRIEND_BREAK, kPalId, 1, "Pal"));
    // The packet is read back by fixed offsets, so a field that moved in the builder fails here
    // even if the total size stays at 40.
    testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
    EXPECT_EQ(r.Size(), 40u);
    EXPECT_EQ(r.Type(), 1019u);
    r.Seek(4);
    EXPECT_EQ(r.U32(), kPalId);
    r.Seek(12);
    EXPECT_EQ(r.U8(), _FRIEND_BREAK);
    EXPECT_EQ(r.U8(), 1u);
    r.Seek(16);
    EXPECT_EQ(r.Text(16), "Pal");
    // The query builders refuse a null name, a name over 71 bytes (it goes
    // with its terminator from 12 into 84 bytes) and id 0.
    CMsgFriendQuery query;
    EXPECT_FALSE(query.Create(FRIENDQUERY_ADD, static_cast<const char*>(nullptr)));
    EXPECT_FALSE(query.Create(FRIENDQUERY_ADD, std::string(72, 'n').c_str()));
    EXPECT_FALSE(query.Create(FRIENDQUERY_DEL, OBJID{0}));
    // The longest name that fits: 12 bytes before it, 71 letters and the terminator make exactly
    // 84, so the last byte, at index 83, is the zero.
    ASSERT_TRUE(query.Create(FRIENDQUERY_ADD, std::string(71, 'n').c_str()));
    EXPECT_EQ(query.GetSize(), 84u);
    EXPECT_EQ(std::string(query.GetBuf() + 12), std::string(71, 'n'));
    EXPECT_EQ(query.GetBuf()[83], '\0');
    // Takes away what was sent so far, so the check below sees only what SendFriendQuery does with
    // the refused name.
    Sent();
    EXPECT_FALSE(g_objHero.SendFriendQuery(std::string(72, 'n').c_str()));
    EXPECT_TRUE(Sent().empty());
    // A contact message with a three-letter name: 11 + count, length and letters.
    CMsgContactPerson contact;
    ASSERT_TRUE(contact.Create(CONTACT_APPLY, kPalId, "Pal"));
    EXPECT_EQ(contact.GetSize(), 16u);
}

TEST_F(MsgFriendTest, ARequestPicksItsPromptByTheLowestOptionBit) {
    CHero& hero = g_objHero;
    struct Case {
        DWORD options;
        int nSwitch;
        const char* prompt;  // null: dropped
    };
    // 0xA is binary 1010, whose lowest set bit is bit 1, hence "b1". The request switch drops a
    // request only when no option bit is set: 0x10 still gets its prompt with the switch at 1,
    // while options 0 are dropped.
    const Case cases[] = {
        {0x1, 0, "b0 Pal"}, {0xA, 0, "b1 Pal"}, {0x10, 1, "b4 Pal"}, {0, 0, "plain Pal"}, {0, 1, nullptr},
    };
    for (const Case& c : cases) {
        hero.m_nRequestSwitch = c.nSwitch;
        // Emptied first, because a dropped request writes no text and would otherwise show the
        // prompt of the case before.
        hero.SetFriendRequestText("", 0);
        ClearCommands();
        Run(Friend(_FRIEND_APPLY, kPalId, "Pal", 1234567, 1, c.options));
        EXPECT_EQ(hero.GetFriendOptions(), c.options);
        EXPECT_EQ(std::string(hero.GetFriendRequestText(0)), c.prompt ? c.prompt : "") << c.options;
        EXPECT_EQ(CountCommands(1052), c.prompt ? 1u : 0u) << c.options;
    }
    // A request of a player the hero refused today is dropped, unless it is
    // a team mate.
    hero.m_nRequestSwitch = 0;
    // Kind 6 stands for requests to the first friend list. The refusal table below uses 7 for the
    // second list, and the contact test uses 8.
    GetRelationRequestHelper()->SendRefusal(kPalId, 6);
    ClearCommands();
    Run(Friend(_FRIEND_APPLY, kPalId, "Pal"));
    EXPECT_EQ(CountCommands(1052), 0u);
    // The refusal stays noted. Only team membership changes, and the same packet now gets its
    // prompt.
    CTeamMemberInfo mate{kPalId, 1, 1};
    std::strcpy(mate.szName, "Pal");
    hero.AddTeamMember(mate);
    Run(Friend(_FRIEND_APPLY, kPalId, "Pal"));
    EXPECT_EQ(CountCommands(1052), 1u);
    EXPECT_EQ(hero.GetFriendRequesterId(0), kPalId);
    EXPECT_STREQ(hero.GetFriendRequesterName(0), "Pal");
    // Action 21: the player refused the hero, which the hero's next request asks.
    Run(Friend(_FRIEND_AGREE, kOtherPalId, "Other"));
    ClearCommands();
    EXPECT_FALSE(hero.ApplyAddFriend(kOtherPalId, 0));
    EXPECT_EQ(CountCommands(3035), 1u);
}

TEST_F(MsgFriendTest, TheHeroAsksAndAcceptsFriendsByTheRefusalRules) {
    m_folder.Write("data/text/friendask.txt", "61177\tnot yourself\n100042\t%s is a friend\n129909\t%s is a partner\n"
                                              "129910\t%s is a valued partner\n290163\tnot close enough\n");
    platform::data::ReloadDataLibraries();
    CHero& hero = g_objHero;
    // The state a row starts from: HELD notes an earlier refusal by the player, FRIEND and VALUED
    // put a record in the list the row asks about, and the two RELATION values sit on either side
    // of the friendliness limit.
    enum Setup { NONE, HELD, FRIEND, VALUED, RELATION_299, RELATION_300, CULTIVATING };
    struct Case {
        BOOL bAccept;
        int nKind;
        OBJID id;
        Setup setup;
        BOOL bResult;
        const char* line;  // the refusal line, or null
        DWORD dwCmd;       // the refusal command, or 0
        int nType;         // the message sent (0 none) and its action
        int nAction;
    };
    const OBJID own = worldkit::kHeroId;
    // The rows differ by list. Asking for the first list needs a relation record with friendliness
    // of at least 300: no record posts 3935, and 299 gives a line. Asking for the second list, and
    // accepting for either, succeeds without such a record. Accepting someone already in the
    // second list gives the "is a friend" line, whereas asking gives "is a partner".
    const Case cases[] = {
        {FALSE, 0, own, NONE, FALSE, "not yourself", 0, 0, 0},
        {FALSE, 1, own, NONE, FALSE, "not yourself", 0, 0, 0},
        {FALSE, 0, kPalId, HELD, FALSE, nullptr, 3035, 0, 0},
        {FALSE, 1, kPalId, HELD, FALSE, nullptr, 4146, 0, 0},
        {FALSE, 0, kPalId, CULTIVATING, FALSE, nullptr, 0, 0, 0},
        {FALSE, 0, kPalId, FRIEND, FALSE, "Pal is a friend", 0, 0, 0},
        {FALSE, 1, kPalId, FRIEND, FALSE, "Pal is a partner", 0, 0, 0},
        {FALSE, 1, kPalId, VALUED, FALSE, "Pal is a valued partner", 0, 0, 0},
        {FALSE, 0, 0, NONE, FALSE, nullptr, 0, 0, 0},
        {FALSE, 0, kPalId, NONE, FALSE, nullptr, 3935, 0, 0},
        {FALSE, 0, kPalId, RELATION_299, FALSE, "not close enough", 0, 0, 0},
        {FALSE, 0, kPalId, RELATION_300, TRUE, nullptr, 0, 1019, _FRIEND_APPLY},
        {FALSE, 1, kPalId, NONE, TRUE, nullptr, 0, 2059, FRIEND2_APPLY},
        {TRUE, 0, own, NONE, FALSE, "not yourself", 0, 0, 0},
        {TRUE, 1, kPalId, FRIEND, FALSE, "Pal is a friend", 0, 0, 0},
        {TRUE, 0, kPalId, NONE, TRUE, nullptr, 0, 1019, _FRIEND_ACCEPT},
        {TRUE, 1, kPalId, NONE, TRUE, nullptr, 0, 2059, FRIEND2_ADD},
    };
    int nRow = 0;
    for (const Case& c : cases) {
        ++nRow;
        Reset();
        // Written for every row, so the one row that turns it on does not affect the next.
        hero.m_bXiuzhenOpen = c.setup == CULTIVATING;
        // The kind must match the list asked about, 6 for list 0 and 7 for list 1. The refusal
        // command differs as well, 3035 against 4146.
        if (c.setup == HELD) GetRelationRequestHelper()->NoteRefusalBy(c.id, c.nKind == 1 ? 7 : 6);
        if (c.setup == FRIEND || c.setup == VALUED) {
            CFriendInfo* pInfo = CFriendInfo::Create(c.id, "Pal", 1234567, 1);
            // A grade of 5 selects the "valued partner" line and 0 the plain one.
            pInfo->partnerGrade = c.setup == VALUED ? 5 : 0;
            hero.AddFriendRecord(pInfo, c.nKind);
        }
        if (c.setup == RELATION_299 || c.setup == RELATION_300) {
            CFriendInfo* pRecord = CFriendInfo::Create(c.id, "Pal", 1234567, 1);
            // Covers the limit from both sides: 299 is refused and 300 is enough.
            pRecord->friendliness = c.setup == RELATION_300 ? 300 : 299;
            hero.AddRelationRecord(pRecord);
        }
        // Lines, packets and commands are emptied after the setup, so what is compared below comes
        // from the one call under test.
        g_objChatMsgManager.ClearLines(1);
        Sent();
        ClearCommands();
        const BOOL bResult = c.bAccept ? hero.AcceptFriend(c.id, c.nKind) : hero.ApplyAddFriend(c.id, c.nKind);
        EXPECT_EQ(bResult, c.bResult) << nRow;
        EXPECT_EQ(ChatLines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{}) << nRow;
        const std::vector<DWORD> ids = CommandIds();
        if (c.dwCmd) {
            // ASSERT rather than EXPECT, because the first element is read right after and the
            // vector could be empty.
            ASSERT_EQ(ids.size(), 1u) << nRow;
            EXPECT_EQ(ids[0], c.dwCmd) << nRow;
            EXPECT_EQ(Commands()[0].dwData, c.id) << nRow;
        }
        const std::vector<std::string> packets = Sent();
        // A refused row must send nothing. The assert also protects the access to packets[0]
        // below.
        ASSERT_EQ(packets.size(), c.nType ? 1u : 0u) << nRow;
        if (!c.nType) continue;
        testkit::PacketReader r(packets[0]);
        EXPECT_EQ(r.Type(), static_cast<unsigned>(c.nType)) << nRow;
        EXPECT_EQ(r.Size(), 40u) << nRow;
        if (c.nType == 1019) {
            r.Seek(4);
            EXPECT_EQ(r.U32(), c.id) << nRow;
            r.Seek(12);
            EXPECT_EQ(r.U8(), c.nAction) << nRow;
            // Requests and answers leave the online byte at 0 and the name empty, so the player is
            // named by id alone.
            EXPECT_EQ(r.U8(), 0u) << nRow << " offline byte";
            r.Seek(16);
            EXPECT_EQ(r.Text(16), "") << nRow;
        } else {
            // Type 2059 keeps its action at 4 and its id at 8, the reverse order of type 1019.
            r.Seek(4);
            EXPECT_EQ(r.U16(), c.nAction) << nRow;
            r.Seek(8);
            EXPECT_EQ(r.U32(), c.id) << nRow;
        }
    }
    // Reset leaves this flag alone, so it is switched off here for the tests that follow.
    hero.m_bXiuzhenOpen = FALSE;
}

TEST_F(MsgFriendTest, FriendsInViewCarryTheirListsMark) {
    CHero& hero = g_objHero;
    CPlayer* pPal = AddRole(kPalId);
    CPlayer* pOther = AddRole(kOtherPalId);
    ASSERT_TRUE(pPal && pOther);
    // Bit value 4 is set beforehand to show that the marks are combined. The first list adds 1,
    // giving 5, and the second list adds 2. Breaking up removes only the list's own bit, so 5 goes
    // back to 4 and not to 0.
    pPal->m_Info.nMarkWord = 4;
    Run(Friend(_FRIEND_GETINFO, kPalId, "Pal"));
    Run(Friend2(FRIEND2_ADD, kOtherPalId, "Other"));
    EXPECT_EQ(pPal->m_Info.nMarkWord, 5) << "the friend mark joins the confirmation bit";
    EXPECT_EQ(pOther->m_Info.nMarkWord, 2);
    Run(Friend(_FRIEND_BREAK, kPalId, "Pal"));
    Run(Friend2(FRIEND2_REMOVE, kOtherPalId, "Other"));
    EXPECT_EQ(pPal->m_Info.nMarkWord, 4);
    EXPECT_EQ(pOther->m_Info.nMarkWord, 0);
    // A friend out of view marks nobody.
    hero.AddFriendRecord(CFriendInfo::Create(4242, "Far", 0, 1), 0);
    EXPECT_NE(hero.GetFriend(4242, 0), nullptr);
}

TEST_F(MsgFriendTest, FriendsComeOnlineGoOfflineAndLeave) {
    CHero& hero = g_objHero;
    Run(Friend(_FRIEND_GETINFO, kPalId, "Pal", 1234567, 1, 0, 7));
    const CFriendInfo* pPal = hero.GetFriend(kPalId, 0);
    ASSERT_NE(pPal, nullptr);
    // The look 1234567 is split at the last four digits: 1234567 / 10000 gives face 123 and the
    // rest is body 4567. Half of 4567 is 2283.5, rounded up to 2284. GetLookFace returns the whole
    // number again.
    EXPECT_EQ(pPal->face, 123u);
    EXPECT_EQ(pPal->body, 4567u);
    EXPECT_EQ(pPal->bodyHalf, 2284u);
    EXPECT_EQ(pPal->GetLookFace(), 1234567u);
    EXPECT_EQ(pPal->friendliness, 7u);
    EXPECT_STREQ(pPal->title, "Buddy");
    Run(Friend(_FRIEND_GETINFO, kPalId, "Pal", 1234567, 0, 0, 8));
    // The record is looked up again rather than read through pPal, so the check holds even if the
    // message replaced the object.
    EXPECT_STREQ(hero.GetFriend(kPalId, 0)->title, "") << "no record for 8";
    // Online and offline lines, none for the hero's spouse.
    SafeStrCopy(hero.m_szMateName, sizeof hero.m_szMateName, "Mate");
    // The name equals the spouse's, and that match is what keeps the online line away.
    Run(Friend(_FRIEND_ACCEPT, kOtherPalId, "Mate"));
    EXPECT_STREQ(hero.GetFriendAddedText(0), "now friends Hero");
    // Cleared after the accept, so that only the four online and offline messages are counted.
    g_objChatMsgManager.ClearLines(1);
    ClearCommands();
    Run(Friend(_FRIEND_ONLINE, kPalId, "Pal"));
    Run(Friend(_FRIEND_ONLINE, kOtherPalId, "Mate"));
    Run(Friend(_FRIEND_OFFLINE, kPalId, "Pal"));
    Run(Friend(_FRIEND_ONLINE, 4242, "Nobody"));
    EXPECT_EQ(ChatLines(), (std::vector<std::string>{"Pal online", "Pal offline"}));
    // Four messages give three commands, because 4242 is in no list. The spouse gets no line, yet
    // the record still carries an online time.
    EXPECT_EQ(CountCommands(1018), 3u);
    EXPECT_EQ(hero.GetFriend(kPalId, 0)->online, 0);
    EXPECT_NE(hero.GetFriend(kOtherPalId, 0)->onlineSince, 0u);
    Run(Friend(_FRIEND_BREAK, kPalId, "Pal"));
    EXPECT_EQ(hero.GetFriend(kPalId, 0), nullptr);
    // The spouse's name is not part of Reset and would silence a friend called "Mate" in later
    // tests.
    hero.m_szMateName[0] = '\0';
}

TEST_F(MsgFriendTest, TeamMatesAreMarkedByTheTeamInfoAction) {
    CHero& hero = g_objHero;
    CTeamMemberInfo mate{kPalId, 1, 1};
    std::strcpy(mate.szName, "Pal");
    hero.AddTeamMember(mate);
    ClearCommands();
    // Both players become friends through this action, but only the one already in the team gets
    // the mark, and only one 1020 command is posted.
    Run(Friend(_FRIEND_GETINFO_TEAM, kPalId, "Pal"));
    Run(Friend(_FRIEND_GETINFO_TEAM, kOtherPalId, "Other"));
    EXPECT_EQ(hero.GetFriend(kPalId, 0)->teamMark, 1u);
    EXPECT_EQ(hero.GetFriend(kOtherPalId, 0)->teamMark, 0u);
    EXPECT_EQ(CountCommands(1020), 1u);
}

TEST_F(MsgFriendTest, RelationsAreAddedSeenAndBroken) {
    CHero& hero = g_objHero;
    Run(Friend(_FRIEND_RELATION_ADD, kPalId, "Tutor", 1234567, 1, 0, 7));
    // A second add with the same id is ignored as a whole, so neither the new name nor the new key
    // 0 replaces the stored values.
    Run(Friend(_FRIEND_RELATION_ADD, kPalId, "Again"));
    ASSERT_NE(hero.GetMentorRelation(kPalId), nullptr);
    EXPECT_STREQ(hero.GetMentorRelation(kPalId)->name, "Tutor") << "an existing relation is kept";
    EXPECT_EQ(hero.GetMentorRelation(kPalId)->friendliness, 7u);
    EXPECT_EQ(hero.GetMentorRelation(0), nullptr);
    // The packet has no name, so the line's "Tutor" comes from the stored relation. Its key is 0,
    // and that value overwrites the friendliness of 7.
    Run(Friend(_FRIEND_RELATION_OFFLINE, kPalId, ""));
    EXPECT_EQ(LastLine(), "Tutor rel off");
    EXPECT_EQ(hero.GetMentorRelation(kPalId)->friendliness, 0u);
    Run(Friend(_FRIEND_RELATION_BREAK, kPalId, ""));
    EXPECT_EQ(hero.GetMentorRelation(kPalId), nullptr);
}

TEST_F(MsgFriendTest, TheSecondListRequestsAddsAndBreaks) {
    CHero& hero = g_objHero;
    Run(Friend2(FRIEND2_APPLY, kPalId, "Pal"));
    EXPECT_STREQ(hero.GetFriendRequestText(1), "asks Pal");
    // The command carries 1, the same number the getters take for the second list.
    EXPECT_EQ(Commands().back().dwData, 1u);
    // The value 5 is stored as the partner grade, which later selects the "valued" wording for
    // coming online and for breaking up.
    Run(Friend2(FRIEND2_LIST, kPalId, "Pal", 1, 5));
    ASSERT_NE(hero.GetFriend(kPalId, 1), nullptr);
    EXPECT_EQ(hero.GetFriend(kPalId, 1)->partnerGrade, 5);
    Run(Friend2(FRIEND2_LIST, kPalId, "Pal", 1, 5));
    EXPECT_EQ(hero.GetFriendAmount(1), 1) << "a partner record is never appended twice";
    // The packet does carry look 1234567, but this action does not pass it on to the record.
    Run(Friend2(FRIEND2_ADD, kOtherPalId, "Other"));
    EXPECT_EQ(hero.GetFriend(kOtherPalId, 1)->body, 0u) << "a record made by the add action has look 0";
    g_objChatMsgManager.ClearLines(1);
    Run(Friend2(FRIEND2_ONLINE, kPalId, "Pal"));
    EXPECT_EQ(LastLine(), "Pal on2 valued");
    // Breaking with online byte 0 goes through the name box, with 1 to a line.
    ClearCommands();
    // The text goes to the work name and two commands are posted, instead of a chat line. The
    // grade of 5 picks string 129918.
    Run(Friend2(FRIEND2_BREAK, kPalId, "Pal", 0));
    EXPECT_STREQ(hero.GetWorkName(), "Pal broke valued");
    EXPECT_EQ(CountCommands(1086), 1u);
    EXPECT_EQ(CountCommands(1913), 1u);
    EXPECT_EQ(hero.GetFriend(kPalId, 1), nullptr);
    // This record has no grade, so the plain string 129906 is used.
    Run(Friend2(FRIEND2_BREAK, kOtherPalId, "Other", 1));
    EXPECT_EQ(LastLine(), "Other broke");
    EXPECT_EQ(hero.GetFriend(kOtherPalId, 1), nullptr);
}

TEST_F(MsgFriendTest, TheRelationRecordListReadsOnlyRecordsInsideThePacket) {
    CHero& hero = g_objHero;
    ClearCommands();
    // A result without records posts 4236, so the empty answer is told apart from a found player,
    // which posts 4234.
    Run(Query(FRIENDQUERY_ADD, 0, 0, ""));
    EXPECT_EQ(CountCommands(4236), 1u);
    Run(Query(FRIENDQUERY_ADD, 0, 1, QueryRecord(kPalId, "Pal", 7)));
    ASSERT_NE(hero.GetRelationRecord(kPalId), nullptr);
    EXPECT_STREQ(hero.GetRelationRecord(kPalId)->title, "Buddy");
    EXPECT_EQ(LastLine(), "found Pal");
    EXPECT_EQ(Commands().back().dwCmd, 4234u);
    EXPECT_EQ(Commands().back().dwData, kPalId) << "the record's id stands for its name's address";
    // A list claiming 200 records carries two.
    Run(Query(FRIENDQUERY_LIST, 0, 200, QueryRecord(5, "Five") + QueryRecord(6, "Six")));
    // The earlier record of kPalId is kept and the two real ones are added. The other 198 claimed
    // are not made up from bytes beyond the packet.
    EXPECT_EQ(hero.GetRelationRecordAmount(), 3);
    Run(Query(FRIENDQUERY_OFFLINE, kPalId, 0, ""));
    EXPECT_EQ(hero.GetRelationRecord(kPalId)->online, 0);
    Run(Query(FRIENDQUERY_DEL, 5, 0, ""));
    EXPECT_EQ(hero.GetRelationRecord(5), nullptr);
}

TEST_F(MsgFriendTest, ContactsAreAskedForAddedAndDetailed) {
    CHero& hero = g_objHero;
    // Contact packets carry the name in a string list after the id and action, not in a fixed
    // 16-byte field.
    auto contact = [](WORD action, OBJID id, const char* name) {
        return testkit::PacketWriter(1036).U32(id).U16(action).Strings({name}).Build();
    };
    ClearCommands();
    Run(contact(CONTACT_APPLY, kPalId, "Pal"));
    EXPECT_STREQ(hero.GetContactRequesterName(), "Pal");
    EXPECT_EQ(CountCommands(1452), 1u);
    // Kind 8 covers contact requests. It holds back later requests only: the added action below
    // still creates the contact.
    GetRelationRequestHelper()->SendRefusal(kPalId, 8);
    Run(contact(CONTACT_APPLY, kPalId, "Pal"));
    // The commands were not cleared, so the 1 is still the first request's command.
    EXPECT_EQ(CountCommands(1452), 1u) << "a refused player's request posts nothing";
    Run(contact(CONTACT_ADDED, kPalId, "Pal"));
    EXPECT_EQ(hero.GetContactAmount(), 1);
    EXPECT_EQ(LastLine(), "contact Pal");
    // The detail packet has the id at 4, look at 8, level 44 and profession 20 as single bytes at
    // 12 and 13, rank 510 as a word at 22 and the text at 24.
    const std::string info = testkit::PacketWriter(1037).U32(kPalId).U32(1234567).U8(44).U8(20).U16(3).U32(9)
        .U8(1).U8(2).U16(510).Text("Second", 16).Build();
    Run(info);
    EXPECT_EQ(hero.GetContactPerson(kPalId)->level, 44u);
    EXPECT_EQ(hero.GetContactPerson(kPalId)->profession, 20u);
    EXPECT_EQ(hero.GetContactPerson(kPalId)->synRank, 510u);
    EXPECT_EQ(hero.GetContactPerson(kPalId)->face, 123u);
    EXPECT_STREQ(hero.GetContactPerson(kPalId)->detailText, "Second");
    ClearCommands();
    // Just 8 bytes, header and id, for someone who is no contact. It adds nothing but the refresh
    // command.
    Run(testkit::PacketWriter(1037).U32(4242).Build());
    EXPECT_EQ(CountCommands(1453), 1u) << "an unknown contact still refreshes";
    Run(contact(CONTACT_DEL, kPalId, ""));
    EXPECT_EQ(hero.GetContactPerson(kPalId), nullptr);
}

}  // namespace
