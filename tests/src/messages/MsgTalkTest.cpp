// The talk message: its builder, the reserved channels and the ordinary
// line path (filters, checks, warnings, partner notices, ranks, bubbles).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "effects/SysMsgDisplay.h"
#include "items/PromptQueue.h"
#include "map/LeaveMsg.h"
#include "messages/MsgTalk.h"
#include "platform/core/Shell.h"
#include "platform/partners/PartnerCalls.h"
#include "shell/ClientState.h"
#include "views/LoginAnswerList.h"
#include "social/Bulletin.h"
#include "social/LeaveMsgManager.h"
#include "tests/src/messages/WorldTestKit.h"
#include "tests/support/ChatLines.h"

namespace {

// The speaker's id has to stay the same wherever it is used: SettingsDropLines puts it in a friend
// record and ReservedChannelsWithLines in a team member, and both refer to the role that SetUp
// adds under this id.
constexpr OBJID kTalkSpeakerId = 1000555;
constexpr OBJID kTalkAttachedId = 1000556;

struct TalkLine {
    WORD usChannel = 2007;
    std::string strSender = "Speaker";
    std::string strReceiver = "ALLUSERS";
    std::string strWords = "hello";
    std::string strEmotion;
    DWORD dwColor = 0xFFFFFF;
    int nFace = -1;
    DWORD dwExtra = 0;
};

// Builds the packet by hand, not through CMsgTalk, so the reading side is tested apart from the
// builder. After four header bytes come the colour at 4, a zero word at 8, the channel at 10, the
// face at 16, the extra value at 20 and the string pack at 24. The emotion goes before the words
// in the pack, and three zero bytes end the packet.
std::string Talk(const TalkLine& line) {
    return testkit::PacketWriter(1004)
        .U32(line.dwColor)
        .U16(0)
        .U16(line.usChannel)
        .U32(1234)
        .U32(static_cast<uint32_t>(line.nFace))
        .U32(line.dwExtra)
        .Strings({line.strSender, line.strReceiver, line.strEmotion, line.strWords})
        .Zeros(3)
        .Build();
}

// One CMsgTalk object goes through every call, so a refusal must not hinder the next Create.
// Sender and emotion are refused at 17 characters and words at 257, and a null receiver is refused
// while a null emotion is accepted. A line feed is judged by channel: 2010 refuses it and 2018
// takes it.
TEST(MsgTalkCreate, RefusalsAndSize) {
    CMsgTalk msg;
    EXPECT_FALSE(msg.Create("Hero", "All", "a\nb", nullptr, 0, 0, 2010, -1)) << "line feed on 2010";
    EXPECT_TRUE(msg.Create("Hero", "All", "a\nb", nullptr, 0, 0, 2018, -1)) << "line feed on 2018";
    EXPECT_FALSE(msg.Create("Hero", "All", "hi", std::string(17, 'e').c_str(), 0, 0, 2007, -1));
    EXPECT_FALSE(msg.Create(std::string(17, 's').c_str(), "All", "hi", nullptr, 0, 0, 2007, -1));
    EXPECT_FALSE(msg.Create("Hero", nullptr, "hi", nullptr, 0, 0, 2007, -1));
    EXPECT_FALSE(msg.Create("Hero", "All", std::string(257, 'w').c_str(), nullptr, 0, 0, 2007, -1));

    ASSERT_TRUE(msg.Create("Hero", "All", "hi", nullptr, 0x11223344, 7, 2007, 5));
    // 27 + the pack: count, then 4, 3, 0 and 2 bytes each with a length byte.
    EXPECT_EQ(msg.GetSize(), 27 + 1 + 5 + 4 + 1 + 3);
    // The buffer is copied with its explicit size because the packet holds zero bytes that would
    // end a C string early. The offsets match Talk: the pack starts at 24 with its count of 4,
    // then "Hero" takes 5 bytes and "All" 4, so the emotion's length byte is at 34.
    testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
    r.Seek(4);
    EXPECT_EQ(r.U32(), 0x11223344u);
    EXPECT_EQ(r.U16(), 7);
    EXPECT_EQ(r.U16(), 2007);
    r.Seek(16);
    EXPECT_EQ(r.U32(), 5u);
    EXPECT_EQ(r.U32(), 0u) << "the extra value stays 0";
    r.Seek(24);
    EXPECT_EQ(r.U8(), 4);
    r.Seek(24 + 1 + 5 + 4);
    EXPECT_EQ(r.U8(), 0) << "a missing emotion is an empty string";
}

TEST(MsgTalkCheck, WebAddressesInEveryMix) {
    for (const char* psz : {"com", "ｃｏｍ", "ｃoｍ", "ｃｏm", "ｃom", "cｏｍ", "coｍ", "cｏm", "ＣＯＭ", "net", "ｎｅｔ", "ｎeｔ",
                            "nｅt", "NET", "ｎet", "neｔ", "ｃｎ", "ｃn", "cn", "cｎ", "www.ABC.Com"})
        EXPECT_TRUE(TalkHasWebAddress(psz)) << psz;
    for (const char* psz : {"hello", "c o m", "co", "中文", "ne t"}) EXPECT_FALSE(TalkHasWebAddress(psz)) << psz;
}

class MsgTalkTest : public worldkit::WorldTest {
protected:
    // The text and table files must be written before ReloadDataLibraries, and the hero must have
    // entered the map before the roles are added. What entering the map sent, posted or wrote to
    // the chat is thrown away afterwards, so each test starts its counts from nothing.
    void SetUp() override {
        WorldTest::SetUp();
        m_folder.Write("data/text/talk.txt",
                       "143369\t[link line]\n143516\t%s-%s-%s no.%s\n143510\t%s/%s/%s\n100162\tcode a\n"
                       "100177\tcode e\n");
        m_folder.Write("data/roledata/warning.tsv", "Keyword\tNote\nbadword\tbe careful\nother\tnot used\n");
        m_folder.Write("data/clientdata/52.tsv", "Pattern\ndamn\n");
        platform::data::ReloadDataLibraries();
        Run(Action(worldkit::kHeroId, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 0));
        Sent();
        m_pSpeaker = AddRole(kTalkSpeakerId, 11, 12);
        ASSERT_NE(nullptr, m_pSpeaker);
        m_pSpeaker->SetName("Speaker");
        m_pAttached = AddRole(kTalkAttachedId, 12, 12);
        ASSERT_NE(nullptr, m_pAttached);
        m_pAttached->SetName("Pet");
        // This link is what makes the second role repeat the speaker's bubble in
        // BubblesForTheSpeakerAndItsAttachedRoles.
        m_pSpeaker->AddAttachedId(kTalkAttachedId);
        platform::partners::ResetForTest();
        // The client status is a global that ForcedLogout turns into _STATUS_ERROR, so the old
        // value is kept here for TearDown to put back.
        m_nStatus = g_nStatus;
        g_nStatus = _STATUS_NORMAL;
        g_objChatMsgManager.ClearLines(1);
        m_commands.clear();
        Commands();
        m_commands.clear();
    }
    // Undoes the global settings a test may have changed. The shell handler has to go because
    // PagesOpenOnlyWebAddresses installs one that refers to a local vector, which no longer exists
    // once the test body has returned.
    void TearDown() override {
        g_nStatus = m_nStatus;
        platform::SetShellHandler(nullptr);
        g_objChatMsgManager.ClearIgnoreList();
        g_objChatMsgManager.SetPrivateShow(1);
        WorldTest::TearDown();
    }
    void Say(const TalkLine& line) { Run(Talk(line)); }
    testkit::ChatLineView Lines() const { return testkit::ChatLines(); }
    // rfind with start position 0 can match only at the beginning, so this keeps the calls whose
    // text starts with "Chater OnTalk" and leaves out other partner calls.
    std::vector<std::string> TalkCalls() {
        std::vector<std::string> out;
        for (const std::string& call : platform::partners::PartnerCalls())
            if (call.rfind("Chater OnTalk", 0) == 0) out.push_back(call);
        return out;
    }
    CPlayer* m_pSpeaker = nullptr;
    CPlayer* m_pAttached = nullptr;
    int m_nStatus = 0;
};

TEST_F(MsgTalkTest, OrdinaryPathTable) {
    // Line, 1227 command and bubble are separate results, so each row states all three. When
    // nLines is 0, dwShownChannel and pszShown are not compared, while v1227 and bBubble still
    // are.
    struct Case {
        const char* name;
        TalkLine line;
        size_t nLines;          // lines added
        DWORD dwShownChannel;   // channel of the line when one is added
        const char* pszShown;   // its text
        std::vector<DWORD> v1227;
        bool bBubble;
    };
    TalkLine t;
    auto with = [](TalkLine l, WORD ch, const std::string& words) {
        l.usChannel = ch;
        l.strWords = words;
        return l;
    };
    TalkLine face = with(t, 2007, "smile");
    face.nFace = 7;
    // No result implies another: 2017 adds a line without a bubble, and the unknown channel 2999
    // shows a bubble without a line. An address on 2007 or 2017 stops the line and posts 1227 with
    // 9998, whereas a plain 2017 line posts 9999. The mask comes from the "damn" pattern in SetUp
    // and puts one star for each letter.
    const Case cases[] = {
        {"2000 becomes 2007", with(t, 2000, "hi all"), 1, 2007, "hi all", {}, true},
        {"COM caught on 2007", with(t, 2007, "go to abc．ＣＯＭ"), 0, 0, "", {9998}, false},
        {"COM passes on 2001", with(t, 2001, "go to abc．ＣＯＭ"), 1, 2001, "go to abc．ＣＯＭ", {}, true},
        {"2017 posts 9999", with(t, 2017, "trade"), 1, 2017, "trade", {9999}, false},
        {"2017 with an address", with(t, 2017, "x.net"), 0, 0, "", {9998}, false},
        {"link line", with(t, 2007, "see HYLINK here"), 1, 2007, "see HYLINK here", {}, false},
        {"face 7", face, 1, 2007, "smile", {}, true},  // the effect suffix is cut
        {"banned word masked", with(t, 2007, "oh damn"), 1, 2007, "oh ****", {}, true},
        {"no mask on 2005", with(t, 2005, "oh damn"), 1, 2005, "oh damn", {}, true},
        {"unknown channel", with(t, 2999, "lost"), 0, 0, "", {}, true},
    };
    for (const Case& c : cases) {
        // The rows share one speaker and one chat, so all three results are cleared first. Without
        // clearing the bubble, "hi all" from the first row would still be there when the second
        // row expects none.
        g_objChatMsgManager.ClearLines(1);
        m_commands.clear();
        m_pSpeaker->SetSpeechText("", 0, 1.0f);
        Say(c.line);
        ASSERT_EQ(Lines().size(), c.nLines) << c.name;
        if (c.nLines) {
            EXPECT_EQ(Lines()[0].dwChannel, c.dwShownChannel) << c.name;
            EXPECT_EQ(Lines()[0].strText, c.pszShown) << c.name;
        }
        EXPECT_EQ(CommandData(1227), c.v1227) << c.name;
        const bool bBubble = std::string(m_pSpeaker->GetSpeechBubble().GetText()).size() > 0;
        EXPECT_EQ(bBubble, c.bBubble) << c.name;
    }
}

TEST_F(MsgTalkTest, EnglishSkipsTheAddressCheck) {
    // The language is read from the data files, so the new file counts only after the reload. The
    // same kind of full-width ending that the table test sees refused then passes on 2007 and on
    // 2017.
    m_folder.Write("data/gamedata.ini", "[GameData]\nLanguage=English\n");
    platform::data::ReloadDataLibraries();
    TalkLine line;
    line.strWords = "visit ＣＯＭ";
    Say(line);
    EXPECT_EQ(Lines().size(), 1u);
    line.usChannel = 2017;
    Say(line);
    // Nothing is cleared between the two lines, so this comparison covers both: the 2007 line
    // posted no 1227 at all, and the 2017 line posted 9999 in place of the 9998 for an address.
    EXPECT_EQ(CommandData(1227), std::vector<DWORD>{9999});
    EXPECT_EQ(Lines().size(), 2u);
}

// A bubble holds plain text: the colour marks are dropped and a link is cut down to the part after
// its equals sign, so "[/4/123456=Sword]" becomes "Sword". The attached role gets the same text as
// the speaker.
TEST_F(MsgTalkTest, BubblesForTheSpeakerAndItsAttachedRoles) {
    TalkLine line;
    line.strWords = "</ffffff>look </80ff>[/4/123456=Sword]</ffffff> now";
    Say(line);
    EXPECT_STREQ(m_pSpeaker->GetSpeechBubble().GetText(), "look Sword now");
    EXPECT_STREQ(m_pAttached->GetSpeechBubble().GetText(), "look Sword now");
    // An item link on 2000 becomes rich link text before it is shown.
    g_objChatMsgManager.ClearLines(1);
    line.usChannel = 2000;
    line.strWords = "look $[0 123456 2 Sword]$ now";
    Say(line);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].strText, "</ffffff>look </80ff>[/4/123456=Sword]</ffffff> now");
}

// Follows a private line through the chat, the list of private talkers and the partner library.
// The receiver matches the hero without regard to case, yet the partner call keeps the spelling
// "hero" from the message.
TEST_F(MsgTalkTest, PrivateLinesToTheHero) {
    TalkLine line;
    line.usChannel = 2001;
    line.strReceiver = "hero";  // the hero's name in another case
    line.strWords = "a b.a_d　w o r d and badword";
    line.nFace = 3;
    Say(line);
    ASSERT_EQ(Lines().size(), 1u);
    // The chat cuts the face suffix; the receiver is not the hero's exact
    // name, so the second text stays in the line.
    EXPECT_EQ(Lines()[0].strText, "a b.a_d　w o r d and badword^>be careful");
    ASSERT_FALSE(g_objHero.GetPrivateTalkers().empty());
    EXPECT_EQ(g_objHero.GetPrivateTalkers().front(), "Speaker");
    const std::vector<std::string> calls = TalkCalls();
    ASSERT_EQ(calls.size(), 1u);
    // The partner library gets the text with the face mark still on both ends, "@03" for face 3,
    // while the chat line above has lost it. The first number at the end is the message's extra
    // value, here 0.
    EXPECT_EQ(calls[0], "Chater OnTalk Speaker|hero|@03a b.a_d　w o r d and badword^>be careful@03 0 0");
    EXPECT_EQ(CommandData(1600), std::vector<DWORD>{0});

    // The separators are removed before the keywords are looked for.
    g_objChatMsgManager.ClearLines(1);
    line.strWords = "b.a_d w　ord";
    line.nFace = -1;
    Say(line);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].strText, "b.a_d w　ord^>be careful");

    // A link line tells the partner library the link text.
    platform::partners::ResetForTest();
    line.strWords = "HYLINK x";
    Say(line);
    ASSERT_EQ(TalkCalls().size(), 1u);
    EXPECT_NE(TalkCalls()[0].find("|[link line] 0 0"), std::string::npos);
}

TEST_F(MsgTalkTest, SettingsDropLines) {
    TalkLine line;
    // The ignore entry is by name, so it must equal the sender name that TalkLine uses by default.
    // It is removed again before the channel switch is tried, or every later line would be dropped
    // for the wrong reason.
    g_objChatMsgManager.AddIgnoreName("Speaker", 0);
    Say(line);
    EXPECT_TRUE(Lines().empty()) << "blocked sender";
    g_objChatMsgManager.ClearIgnoreList();
    // The private switch is also the channel switch of 2001: off, even a
    // friend's private line is dropped.
    g_objChatMsgManager.SetPrivateShow(0);
    line.usChannel = 2001;
    Say(line);
    EXPECT_TRUE(Lines().empty()) << "private channel switched off";
    g_objHero.AddFriendRecord(CFriendInfo::Create(kTalkSpeakerId, "Speaker", 0, 0), 0);
    Say(line);
    EXPECT_TRUE(Lines().empty()) << "a friend, switch off";
    g_objChatMsgManager.SetPrivateShow(1);
    Say(line);
    EXPECT_EQ(Lines().size(), 1u) << "switch on";
    g_objHero.ClearFriendLists();
}

// The digits after "/rank" are read as a number and looked up in the type0 rows. "/rank0012x"
// gives 12, so "Elder" with the "x" left behind it, 99 has no row and becomes "(unknow)", and
// "/rank" without digits stays as it is.
TEST_F(MsgTalkTest, RankTitles) {
    m_folder.Write("data/roledataex/20.tsv", "Section\tKey\tText\ntype0\t12\tElder\n");
    platform::data::ReloadDataLibraries();
    TalkLine line;
    line.usChannel = 2005;
    line.strSender = "SYSTEM";
    line.strWords = "/rank12 and /rank99 and /rank and /rank0012x";
    Say(line);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].strText, "Elder and (unknow) and /rank and Elderx");
    m_folder.Write("data/roledataex/20.tsv", "Section\tKey\tText\n");
    platform::data::ReloadDataLibraries();
    // Only system lines of 2004 are rewritten.
    g_objChatMsgManager.ClearLines(1);
    // The table is empty by now, so a rewritten "/rank1" would show as "(unknow)". The unchanged
    // text therefore proves that the line was left alone because of its sender.
    line.usChannel = 2004;
    line.strSender = "Speaker";
    line.strWords = "/rank1";
    Say(line);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].strText, "/rank1");
}

// The words choose the command and are compared without regard to case, but as a whole: "ip" posts
// 1649, while "ipx" posts nothing and leaves the status alone. The status is set back to normal in
// each round, since the round before left it at _STATUS_ERROR.
TEST_F(MsgTalkTest, ForcedLogout) {
    struct Case {
        const char* pszWords;
        DWORD dwCmd;
    };
    for (const Case& c : {Case{"IP", 1649}, Case{"ip", 1649}, Case{"ChgPwd", 1648}, Case{"FREEZE", 1647}}) {
        m_commands.clear();
        g_nStatus = _STATUS_NORMAL;
        TalkLine line;
        line.usChannel = 2115;
        line.strWords = c.pszWords;
        line.dwColor = 0x0100007F;
        Say(line);
        EXPECT_EQ(CommandData(c.dwCmd).size(), 1u) << c.pszWords;
        EXPECT_EQ(g_nStatus, _STATUS_ERROR) << c.pszWords;
        EXPECT_TRUE(Lines().empty());
    }
    m_commands.clear();
    g_nStatus = _STATUS_NORMAL;
    TalkLine other;
    other.usChannel = 2115;
    other.strWords = "ipx";
    Say(other);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(g_nStatus, _STATUS_NORMAL);
}

// None of these channels adds a chat line; each hands its words to some other part of the client.
// The checks after the loop read state gathered over all rows, so the order of the rows matters.
TEST_F(MsgTalkTest, ReservedChannelsTable) {
    struct Case {
        WORD usChannel;
        const char* pszReceiver;
        const char* pszWords;
        DWORD dwExtra;
        std::vector<DWORD> commands;  // command ids posted, in order
        size_t nDataCommands;
    };
    const Case cases[] = {
        {2018, "2", "notice words", 0, {1249, 1800}, 0},
        {2026, "", "tree words", 0, {}, 1},
        {2102, "", "nothing", 0, {}, 0},
        {2108, "", "war 1", 0, {1059}, 0},
        {2109, "", "war 2", 0, {1059}, 0},
        {2111, "", "syn notice", 0, {1044}, 0},
        {2112, "", "work~text", 0, {1086}, 0},
        {2201, "", "bulletin", 0, {1065}, 0},
        {2501, "", "work two", 0, {1086}, 0},
        {2502, "", "data", 7, {}, 1},
        {2505, "", "data", 0, {}, 1},
        {2116, "", "1 2 3", 0, {1903, 1905}, 0},
        {2116, "", "not three", 0, {1905}, 0},
    };
    for (const Case& c : cases) {
        m_commands.clear();
        m_dataCommands.clear();
        TalkLine line;
        line.usChannel = c.usChannel;
        line.strReceiver = c.pszReceiver;
        line.strWords = c.pszWords;
        line.dwExtra = c.dwExtra;
        Say(line);
        std::vector<DWORD> ids;
        for (const Command& cmd : Commands()) ids.push_back(cmd.dwCmd);
        (void)CountDataCommands(0);
        EXPECT_EQ(ids, c.commands) << c.usChannel;
        // CountDataCommands is called above for its effect on m_dataCommands, not for its result,
        // so it has to come before this size is read.
        EXPECT_EQ(m_dataCommands.size(), c.nDataCommands) << c.usChannel;
        EXPECT_TRUE(Lines().empty()) << c.usChannel;
    }
    // Receiver "2" of the 2018 row lands at index 1. The 2108 and 2109 rows add to one war report
    // in their order, while 2501 replaces the work name set by 2112. GetShownValue(3) is still 3
    // although the last 2116 row held no numbers.
    EXPECT_STREQ(g_objHero.GetNoticeName(1), "Speaker");
    EXPECT_STREQ(g_objHero.GetNoticeWords(1), "notice words");
    EXPECT_EQ(g_objHero.GetSynMgr()->GetWarReport(), (std::deque<std::string>{"war 1", "war 2"}));
    EXPECT_STREQ(g_objHero.GetSynMgr()->GetSynNotice(), "syn notice");
    EXPECT_STREQ(g_objHero.GetWorkName(), "work two");
    EXPECT_STREQ(GetBulletin()->GetText(), "bulletin");
    EXPECT_EQ(GetPromptQueue()->GetShownValue(3), 3);
}

TEST_F(MsgTalkTest, ReservedChannelsWithLines) {
    TalkLine line;
    line.usChannel = 2113;
    line.strWords = "e";
    Say(line);
    // SetUp provides no text for "f", so this line adds nothing, and the one line found below
    // comes from "e".
    line.strWords = "f";
    Say(line);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].strText, "code e");
    EXPECT_EQ(Lines()[0].dwChannel, 2005u);

    g_objChatMsgManager.ClearLines(1);
    line.usChannel = 2021;
    // The leading number picks the text and the order of the parts. With 5 the text "%s-%s-%s
    // no.%s" takes the second, third and first part and then the number, giving "b-c-a no.5". With
    // 0 the text "%s/%s/%s" takes them in reverse.
    line.strWords = "5|a|b|c";
    Say(line);
    line.strWords = "0|x|%n|%s";
    Say(line);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].strText, "b-c-a no.5");
    EXPECT_EQ(Lines()[1].strText, "%s/%n/x") << "parts are texts, never formats";

    g_objChatMsgManager.ClearLines(1);
    // Channel and colour of the message are both replaced: the line arrives on 2000 in 0xFF0000FF,
    // although the packet says 2022 and 0xFFFFFF.
    line.usChannel = 2022;
    line.strWords = "announce";
    Say(line);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].dwChannel, 2000u);
    EXPECT_EQ(Lines()[0].dwColor, 0xFF0000FFu);

    line.usChannel = 2104;
    line.strWords = "for sale";
    Say(line);
    EXPECT_STREQ(m_pSpeaker->GetTimedText(), "for sale");
    EXPECT_EQ(m_pSpeaker->GetTimedTextDuration(), -1);

    line.usChannel = 2020;
    line.strWords = std::string(200, 's');
    Say(line);
    EXPECT_TRUE(GetSysMsgDisplay()->IsActive());

    // A team line is taken from a member of the hero's team.
    g_objChatMsgManager.ClearLines(1);
    // Two conditions are tried one after the other. Without team membership the line does nothing,
    // with it the bubble appears, and only with status 66 as well does the chat keep the line.
    // Status and team are taken away again because the hero is shared by the tests.
    line.usChannel = 2013;
    line.strWords = "team words";
    Say(line);
    EXPECT_TRUE(Lines().empty());
    g_objHero.AddTeamMember(CTeamMemberInfo{kTalkSpeakerId, 100, 100});
    Say(line);
    EXPECT_STREQ(m_pSpeaker->GetSpeechBubble().GetText(), "team words");
    // The chat itself keeps 2013 lines only in the hero state of status bit 66.
    EXPECT_TRUE(Lines().empty());
    g_objHero.AddStatus(StatusMask(66));
    line.strWords = "more team words";
    Say(line);
    g_objHero.ClearStatus(StatusMask(66));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].strText, "more team words");
    g_objHero.ClearTeam();

    // A leave-message line becomes a record, and the partner library hears
    // of the newest record: its sender and its text with the time.
    g_objChatMsgManager.ClearLines(1);
    m_folder.Write("data/text/leave.txt", "110031\t[%02u-%02u %02u:%02u]\n");
    platform::data::ReloadDataLibraries();
    line.usChannel = 2110;
    line.strSender = "Friend";
    line.strReceiver = "Hero";
    // The time travels in the emotion string: 12250930 after "msg:" reads as month 12, day 25,
    // 09:30. The leave.txt text loaded above turns it into "[12-25 09:30]", which is joined to the
    // words in the partner call.
    line.strEmotion = "msg:12250930";
    line.strWords = "left words";
    line.dwExtra = 9;
    Say(line);
    EXPECT_TRUE(Lines().empty()) << "a leave-message line is kept only as the record";
    ASSERT_NE(GetLeaveMsgManager()->GetLast(), nullptr);
    EXPECT_EQ(GetLeaveMsgManager()->GetLast()->GetTime(), 12250930u);
    EXPECT_EQ(GetLeaveMsgManager()->GetLast()->GetSenderKind(), 4);
    ASSERT_EQ(TalkCalls().size(), 1u);
    EXPECT_EQ(TalkCalls()[0], "Chater OnTalk Friend|Hero|left words[12-25 09:30] 9 3");
    EXPECT_EQ(CommandData(1600), std::vector<DWORD>{1});
    GetLeaveMsgManager()->Clear();
}

TEST_F(MsgTalkTest, PagesOpenOnlyWebAddresses) {
    std::vector<std::string> opened;
    // Records each file with its show value instead of opening anything. The returned 42 lies
    // above 32, the bound over which ShellExecute reports success.
    platform::SetShellHandler([&](HWND, const char*, const char* file, const char*, const char*, int show) {
        opened.push_back(std::string(file) + " " + std::to_string(show));
        return 42;
    });
    TalkLine line;
    line.usChannel = 2105;
    // Only the two web addresses reach the handler. The scheme is matched without regard to case,
    // and the address is passed on as it was written.
    for (const char* psz : {"https://news.example/a", "file:///etc/passwd", "/bin/sh", "C:\\game\\run.exe",
                            "javascript:alert(1)", "HTTP://upper.example"}) {
        line.strWords = psz;
        Say(line);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://news.example/a 5", "HTTP://upper.example 5"}));
}

TEST_F(MsgTalkTest, AnswerListChannels) {
    g_objLoginAnswer.Clear();
    TalkLine line;
    line.usChannel = 2101;
    line.strWords = "ANSWER_OK";
    Say(line);
    const char* pszNext = g_objLoginAnswer.GetNext();
    ASSERT_NE(pszNext, nullptr);
    EXPECT_STREQ(pszNext, "ANSWER_OK");
    g_objLoginAnswer.Clear();
}

// Sends six odd packets for each of the 34 channel values, so new channels should be added to the
// list. There is no expected result beyond getting through them all; a read outside the message
// would have to show itself as a crash.
TEST_F(MsgTalkTest, BadInputNeverReadsPastTheMessage) {
    std::vector<std::string> packets;
    const WORD channels[] = {2000, 2001, 2003, 2005, 2007, 2011, 2013, 2017, 2018, 2020, 2021, 2022, 2024, 2025,
                             2026, 2100, 2101, 2104, 2105, 2108, 2109, 2110, 2111, 2112, 2113, 2115, 2116, 2130,
                             2201, 2501, 2502, 2505, 0, 65535};
    for (WORD ch : channels) {
        // Three short packets: one ends right after the channel, one announces four strings but
        // holds none, and one gives a string length of 250 with three bytes behind it.
        packets.push_back(testkit::PacketWriter(1004).U32(0).U16(0).U16(ch).Build());
        packets.push_back(testkit::PacketWriter(1004).U32(0).U16(0).U16(ch).U32(0).U32(7).U32(0).U8(4).Build());
        packets.push_back(
            testkit::PacketWriter(1004).U32(0).U16(0).U16(ch).U32(0).U32(0).U32(2).U8(4).U8(250).Bytes("abc").Build());
        TalkLine big;
        big.usChannel = ch;
        big.strSender = std::string(16, 'S');
        big.strReceiver = "1";
        big.strWords = std::string(255, '|') ;
        packets.push_back(Talk(big));
        big.strSender = "Speaker";
        big.strReceiver = "Hero";
        // Combines bytes with the high bit set, a rank number too large for 64 bits, format marks
        // and a link that is never closed. The whole is 158 bytes, so it still fits the one-byte
        // string length.
        big.strWords = std::string(120, '\xA3') + "/rank99999999999999999999" + "%s%n%d" + "$[1 2 3";
        // Written as a subtraction because 2147483648 does not fit an int, so the smallest int
        // cannot be given as one plain literal. The next packet keeps this face as well.
        big.nFace = -2147483647 - 1;
        packets.push_back(Talk(big));
        // The byte 0x7C is the same as "|", here right after a high byte, so a parser that splits
        // at separators meets it in the middle of a double-byte character.
        big.strWords = "\xC4\x7C\xC4|\xA1\xA1 \xA3\xC3\xA3\xCF";
        packets.push_back(Talk(big));
    }
    for (const std::string& packet : packets) Run(packet);
    g_objHero.ClearTeam();
    SUCCEED();
}

}  // namespace
