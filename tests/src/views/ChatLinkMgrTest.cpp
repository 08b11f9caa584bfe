// Chat link markup: input markup, rich link text and plain text, the
// attached links, colour runs and the link messages.
#include "views/ChatLinkMgr.h"

#include <gtest/gtest.h>

#include "items/Item.h"
#include "tests/src/network/NetFixture.h"

namespace {

// Both managers are shared by the whole test program. Links, added colours and the link object
// would pass from one test to the next, so they are cleared before and after each one.
class ChatLinkMgrTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        // The list in braces needs one element type, so the Ex pointer is cast to its base. Links
        // need ClearLinks besides Reset, as the two calls clear different state.
        for (CChatLinkMgr* p : {GetChatLinkMgr(), static_cast<CChatLinkMgr*>(GetChatLinkMgrEx())}) {
            p->ClearLinks();
            p->Reset();
        }
    }
    CChatLinkMgr& Mgr() { return *GetChatLinkMgr(); }
    CChatLinkMgrEx& Ex() { return *GetChatLinkMgrEx(); }
};

TEST_F(ChatLinkMgrTest, MarkupBecomesRichTextAndPlainText) {
    struct Case {
        const char* input;
        const char* rich;
        const char* richEx;
        const char* plain;
        const char* plainEx;
    };
    // The markup holds a type, an id, a colour index and a name. Type 0 becomes 4 in the rich text
    // and type 1 becomes 5; types 2 and 3 become 7 and 6 in the Ex manager but stay as they are in
    // the other. The colour is written in hex without leading zeros, so index 2, 0x0080FF, gives
    // "80ff". A negative index gives white, and a name ends at its first space.
    const Case cases[] = {
        {"look $[0 123456 2 Sword]$ now", "</ffffff>look </80ff>[/4/123456=Sword]</ffffff> now",
         "</ffffff>look </80ff>[/4/123456=Sword]</ffffff> now", "look Sword now", "look [Sword] now"},
        {"$[2 7 6 Egg]$", "</ffffff></fc06ff>[/2/7=Egg]</ffffff>", "</ffffff></fc06ff>[/7/7=Egg]</ffffff>", "Egg",
         "[Egg]"},
        {"a$[3 -1 9 B]$", "</ffffff>a</0>[/3/-1=B]</ffffff>", "</ffffff>a</0>[/6/-1=B]</ffffff>", "aB", "a[B]"},
        {"x $[1 5 -2 Name]$", "</ffffff>x </ffffff>[/5/5=Name]</ffffff>", "</ffffff>x </ffffff>[/5/5=Name]</ffffff>",
         "x Name", "x [Name]"},
        {"$[8 1 1 two words]$!", "</ffffff></ff00>[/8/1=two]</ffffff>!", "</ffffff></ff00>[/8/1=two]</ffffff>!",
         "two!", "[two]!"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.rich, Mgr().FormatLinkText(c.input)) << c.input;
        EXPECT_STREQ(c.richEx, Ex().FormatLinkText(c.input)) << c.input;
        EXPECT_STREQ(c.plain, Mgr().MarkupToPlain(c.input)) << c.input;
        EXPECT_STREQ(c.plainEx, Ex().MarkupToPlain(c.input)) << c.input;
    }
}

TEST_F(ChatLinkMgrTest, TextWithoutReadableMarkupComesBackUnchanged) {
    // Eight characters of opening, 250 of name and two of closing make 260. The name is too long
    // to be read as a link, so the text comes back as it was, cut to 255.
    const std::string longName = "$[0 1 2 " + std::string(250, 'n') + "]$";
    const std::string longPrefix = std::string(256, 'p') + "$[0 1 2 N]$";
    const std::string prefix254 = std::string(254, 'p') + "$[0 1 2 N]$";
    // The short cases lack the closing mark, the opening mark, all fields, a numeric type and the
    // name, in that order. One missing piece is enough to leave the text alone.
    for (const std::string& text : {std::string("plain"), std::string("$[0 1 2 N]"), std::string("0 1 2 N]$"),
                                    std::string("$[]$"), std::string("$[x 1 2 N]$"), std::string("$[0 1 2]$"),
                                    longName, longPrefix}) {
        EXPECT_EQ(text.substr(0, 255), Mgr().FormatLinkText(text.c_str())) << text;
        EXPECT_EQ(text.substr(0, 255), Mgr().MarkupToPlain(text.c_str())) << text;
        EXPECT_EQ(text.substr(0, 255), Ex().MarkupToPlain(text.c_str())) << text;
    }
    // The limit of 255 holds for the result, not the input: 265 characters go in, and 254 plus the
    // one-letter name come out, which just fits.
    EXPECT_EQ(std::string(254, 'p') + "N", Mgr().MarkupToPlain(prefix254.c_str()));
    EXPECT_EQ(nullptr, Mgr().FormatLinkText(nullptr));
    EXPECT_EQ(nullptr, Mgr().MarkupToPlain(nullptr));
    EXPECT_EQ(nullptr, Ex().LinkTextToPlain(nullptr));
}

TEST_F(ChatLinkMgrTest, RichTextBecomesPlainText) {
    struct Case {
        const char* rich;
        const char* plain;
        const char* plainEx;
    };
    // The chat manager keeps text that stands before the first tag, while the Ex one drops it:
    // "lead" is lost in the second case. A link with an empty name or a type that is not a number
    // is no link and stays as plain text.
    const Case cases[] = {
        {"</ffffff>look </80ff>[/4/123456=Sword]</ffffff> now", "look Sword now", "look [Sword] now"},
        {"lead</ff>[/5/2=Bow] x", "leadBow x", "[Bow] x"},
        {"no tags", "no tags", "no tags"},
        {"before</ff>[/1/2=]after", "before[/1/2=]after", "[/1/2=]after"},
        // A "</" without ">" ends the cutting: the segments before it stay.
        {"a</ff>b</cc", "ab", "b"},
        // The chat manager keeps the (empty) text before it; the Ex one finds none.
        {"</", "", "</"},
        {"x</ff>[/a/2=N]", "x[/a/2=N]", "[/a/2=N]"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.plain, Mgr().LinkTextToPlain(c.rich)) << c.rich;
        EXPECT_STREQ(c.plainEx, Ex().LinkTextToPlain(c.rich)) << c.rich;
    }
    // Buffers: 1024 bytes for the chat manager, 256 for the Ex one.
    const std::string big = "</ff>" + std::string(2000, 'w');
    // One byte of each buffer is kept for the closing zero, which leaves 1023 and 255 characters.
    EXPECT_EQ(1023u, std::strlen(Mgr().LinkTextToPlain(big.c_str())));
    EXPECT_EQ(255u, std::strlen(Ex().LinkTextToPlain(big.c_str())));
    // A name as long as its buffer is read whole, never past it.
    const std::string longName = "</ff>[/4/1=" + std::string(300, 'n') + "]";
    // The result buffer has room for all 300 letters, so it is the smaller limit on the name that
    // cuts it to 255.
    EXPECT_EQ(std::string(255, 'n'), Mgr().LinkTextToPlain(longName.c_str()));
}

// A GBK character here is two bytes, 0xD6 and 0xD0. A cut between them would leave a lone lead
// byte at the end, which could swallow whatever is appended next.
TEST_F(ChatLinkMgrTest, ResultsAreCutInsideGbkPairsNever) {
    std::string text = "$[0 1 2 N]$";
    while (text.size() < 300) text += "\xD6\xD0";
    const std::string rich = Mgr().FormatLinkText(text.c_str());
    EXPECT_LE(rich.size(), 255u);
    size_t nLead = 0;
    // The search text is 10 characters long, so counting starts right behind the link. The cast is
    // needed because char may be signed, and 0xD6 would then compare as a negative number.
    for (size_t i = rich.find("]</ffffff>") + 10; i < rich.size(); ++i) nLead += static_cast<unsigned char>(rich[i]) == 0xD6;
    // With n lead bytes, whole pairs make exactly 2n bytes. A pair cut in half would leave 2n - 1.
    EXPECT_EQ(nLead * 2, rich.size() - (rich.find("]</ffffff>") + 10));
}

TEST_F(ChatLinkMgrTest, AnInputCarriesOneLinkAndTheExManagerReplacesIt) {
    EXPECT_EQ(nullptr, Mgr().GetSingleLink());
    EXPECT_TRUE(Mgr().AddLink(0, 11, "Sword", 2, 1));
    // The chat manager refuses a second link and keeps the first, so a caller must look at the
    // result. ClearLinks makes room again.
    EXPECT_FALSE(Mgr().AddLink(1, 12, "Bow", 3, 0));
    ASSERT_NE(nullptr, Mgr().GetSingleLink());
    EXPECT_EQ("Sword", Mgr().GetSingleLink()->strName);
    EXPECT_TRUE(Ex().AddLink(0, 11, "Sword", 2, 1));
    // The Ex manager accepts the second link and drops the first, so GetSingleLink then gives id
    // 12. Its link is kept apart from the one in the chat manager.
    EXPECT_TRUE(Ex().AddLink(1, 12, "Bow", 3, 0));
    ASSERT_NE(nullptr, Ex().GetSingleLink());
    EXPECT_EQ(12, Ex().GetSingleLink()->nId);
    Mgr().ClearLinks();
    EXPECT_EQ(nullptr, Mgr().GetSingleLink());
}

TEST_F(ChatLinkMgrTest, ColourRunsMarkEveryOccurrenceOfTheLinkName) {
    // The run at 99 is a leftover that the next call must throw away; otherwise two runs would
    // come back.
    std::vector<ColourRun> runs = {{99, 1, 1}};
    Mgr().BuildColourRuns("abc", runs, 0xFFFFFF);
    ASSERT_EQ(1u, runs.size());
    // nPos is where a run ends, not where it starts: "abc" without links is a single run up to 3.
    EXPECT_EQ(3, runs[0].nPos);
    // A null text leaves the runs untouched instead of clearing them.
    Mgr().BuildColourRuns(nullptr, runs, 0xFFFFFF);
    EXPECT_EQ(1u, runs.size());

    Mgr().AddLink(0, 1, "ab", 0x00FF00, 0);
    Mgr().BuildColourRuns("xab yab z", runs, 0xFFFFFF);
    struct Run {
        int pos, colour, flag;
    };
    // In "xab yab z" the x ends at 1, the first "ab" at 3, " y" at 5, the second "ab" at 7 and "
    // z" at 9. Flag 1 marks the runs that belong to the link.
    const std::vector<Run> expected = {{1, 0xFFFFFF, 0}, {3, 0x00FF00, 1}, {5, 0xFFFFFF, 0}, {7, 0x00FF00, 1}, {9, 0xFFFFFF, 0}};
    ASSERT_EQ(expected.size(), runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(expected[i].pos, runs[i].nPos) << i;
        EXPECT_EQ(expected[i].colour, runs[i].nColour) << i;
        EXPECT_EQ(expected[i].flag, runs[i].ucFlag) << i;
    }
    // A name at the very end leaves no rest: no closing run.
    Mgr().BuildColourRuns("xab", runs, 0xFFFFFF);
    ASSERT_EQ(2u, runs.size());
    EXPECT_EQ(3, runs[1].nPos);
    // A white run at a position taken recolours; another colour stays.
    std::vector<ColourRun> own = {{4, 0xFFFFFF, 0}, {6, 5, 0}};
    // Position 4 is taken by a white run, so the run takes colour 7 but keeps its own flag 0.
    // Position 6 already has colour 5, so the next call changes nothing.
    CChatLinkMgr::AddColourRun(own, {4, 7, 1}, 0xFFFFFF);
    CChatLinkMgr::AddColourRun(own, {6, 8, 1}, 0xFFFFFF);
    // A new position is appended at the end and not sorted in, so callers must add runs in text
    // order.
    CChatLinkMgr::AddColourRun(own, {2, 9, 0}, 0xFFFFFF);
    ASSERT_EQ(3u, own.size());
    EXPECT_EQ(7, own[0].nColour);
    EXPECT_EQ(0, own[0].ucFlag);
    EXPECT_EQ(5, own[1].nColour);
    EXPECT_EQ(2, own[2].nPos);
}

TEST_F(ChatLinkMgrTest, ColoursAreLookedUpAndUnknownIndexesAdded) {
    EXPECT_EQ(0xFFFFFFu, Mgr().GetColour(-3));
    EXPECT_EQ(0x0080FFu, Mgr().GetColour(2));
    // This must come before the lookup of index 9. GetColour is not a plain read: an unknown index
    // is stored with colour 0, and from then on FindColourIndex(0) finds it.
    EXPECT_EQ(-1, Mgr().FindColourIndex(0));
    EXPECT_EQ(0u, Mgr().GetColour(9));
    EXPECT_EQ(9, Mgr().FindColourIndex(0));
    EXPECT_EQ(6, Mgr().FindColourIndex(0xFC06FF));
    // Reset drops the added index 9, which is why the fixture calls it around each test.
    Mgr().Reset();
    EXPECT_EQ(-1, Mgr().FindColourIndex(0));
}

TEST_F(ChatLinkMgrTest, TheLinkObjectIsOwnedAndNullIsIgnored) {
    // The test never deletes this item: SetLinkObject hands it to the manager, and Reset lets it
    // go. The pointer must not be used after that.
    CItem* pItem = new CItem(5, 0);
    ASSERT_NE(nullptr, pItem);
    Mgr().SetLinkObject(pItem);
    Mgr().SetLinkObject(nullptr);
    EXPECT_EQ(pItem, Mgr().GetLinkObject());
    Mgr().Reset();
    EXPECT_EQ(nullptr, Mgr().GetLinkObject());
}

class ChatLinkMessagesTest : public NetTest {};

TEST_F(ChatLinkMessagesTest, QueriesAndActionsGoOutWithTheirValues) {
    Connect();
    GetChatLinkMgr()->SendLinkQuery(77, "first", "second");
    GetChatLinkMgr()->SendLinkQuery2(78, "a", "b");
    // An id of 0 sends nothing for action 35, while SendAction232 below does send its 0. Seven
    // calls therefore make six packets.
    GetChatLinkMgr()->SendAction35(0);
    GetChatLinkMgr()->SendAction35(5);
    GetChatLinkMgr()->SendAction34(6);
    GetChatLinkMgr()->SendAction33(7);
    GetChatLinkMgrEx()->SendAction232(0);
    g_objNetwork.Flush();
    // The two queries take 30 and 21 bytes and the four actions 12 each. A query is 17 bytes up to
    // its text count, then each text with a length byte: 17 + 7 + 6 = 30.
    const auto packets = testkit::SplitPackets(m_peer.Receive(30 + 21 + 4 * 12));
    ASSERT_EQ(6u, packets.size());
    struct Query {
        uint32_t id;
        uint16_t a, b;
        std::string first, second;
    };
    // The texts travel in reverse: the second argument comes first on the wire. The two 16-bit
    // numbers tell the two kinds of query apart.
    const Query queries[] = {{77, 2, 9, "second", "first"}, {78, 1, 13, "b", "a"}};
    for (int i = 0; i < 2; ++i) {
        testkit::PacketReader r(packets[static_cast<size_t>(i)]);
        EXPECT_EQ(1041, r.Type());
        r.Seek(8);
        EXPECT_EQ(queries[i].id, r.U32());
        EXPECT_EQ(queries[i].a, r.U16());
        EXPECT_EQ(queries[i].b, r.U16());
        EXPECT_EQ(2, r.U8());
        EXPECT_EQ(queries[i].first, r.Text(r.U8()));
        EXPECT_EQ(queries[i].second, r.Text(r.U8()));
    }
    const uint32_t ids[] = {5, 6, 7, 0};
    const uint16_t actions[] = {35, 34, 33, 232};
    for (int i = 0; i < 4; ++i) {
        // The actions follow the two queries, hence the shift by 2. The id is read at offset 4 and
        // the action at offset 8.
        testkit::PacketReader r(packets[static_cast<size_t>(i + 2)]);
        EXPECT_EQ(1015, r.Type());
        r.Seek(4);
        EXPECT_EQ(ids[i], r.U32());
        r.Seek(8);
        EXPECT_EQ(actions[i], r.U16());
    }
}

}  // namespace
