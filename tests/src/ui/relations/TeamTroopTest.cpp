// The team calls in the sample client, opened by command 3607: the list by
// the hero's sex, paging by five, long calls cut with "......", a click that
// says the call on the team channel, queues the hero's greeting and tells
// the server; a second call within 30 s is refused. The greeting queue's
// commands (3603, 3605, 3606) show each queued greeting in turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GameUI.h"
#include "tests/support/ChatKit.h"
#include "ui/chat/DlgRequestReply.h"
#include "ui/relations/DlgTeamTroop.h"

namespace {

using testkit::ChatRoad;

CDlgTeamTroop& Troop() { return GetDlgTeamTroop(); }

void EmptyGreetings() {
    NOTICE_INFO info{};
    while (GetGameUI()->PopNotice(info, 1)) {
    }
}

// Calls 260300 onwards (the list of a hero whose sex is not 1).
testkit::GalleryKitSetup WithCalls(int nCalls) {
    std::string texts;
    for (int i = 0; i < nCalls; ++i)
        texts += std::to_string(260300 + i) + "\tcall " + std::to_string(i + 1) + "\n";
    // A missing text ends the list even when later ones exist.
    texts += "260320\tnever read\n";
    if (nCalls < 10) texts += std::to_string(260300 + nCalls) + "\t" + std::to_string(260300 + nCalls) + "\n";
    return testkit::WithTexts(texts);
}

std::vector<std::string> RowTexts() {
    std::vector<std::string> rows;
    for (const CKvStatic& row : Troop().m_staRow) rows.push_back(row.GetWindowTextString());
    return rows;
}

TEST(TeamTroop, PagesByFiveWithTheButtonsOnlyWhereThereIsMore) {
    struct Case {
        int nCalls;
        bool bDownAtFirst;
    };
    for (const Case& c : {Case{0, false}, Case{5, false}, Case{6, true}, Case{10, true}}) {
        SCOPED_TRACE(c.nCalls);
        ChatRoad road(WithCalls(c.nCalls));
        road.Post(3607);
        ASSERT_TRUE(Troop().IsWindowVisible());
        EXPECT_EQ(Troop().GetCalls().size(), static_cast<size_t>(c.nCalls));
        EXPECT_EQ(Troop().GetBackground(), "GrouTroopBG-1");
        EXPECT_FALSE(Troop().m_btnUp.IsWindowVisible());
        EXPECT_EQ(static_cast<bool>(Troop().m_btnDown.IsWindowVisible()), c.bDownAtFirst);
        std::vector<std::string> want(5);
        for (int i = 0; i < 5 && i < c.nCalls; ++i) want[static_cast<size_t>(i)] = "call " + std::to_string(i + 1);
        EXPECT_EQ(RowTexts(), want);
        if (!c.bDownAtFirst) continue;

        road.Click(Troop(), CDlgTeamTroop::IDC_DOWN);
        EXPECT_EQ(Troop().GetFirst(), 5);
        std::vector<std::string> second(5);
        for (int i = 5; i < c.nCalls; ++i) second[static_cast<size_t>(i - 5)] = "call " + std::to_string(i + 1);
        EXPECT_EQ(RowTexts(), second);
        EXPECT_FALSE(Troop().m_btnDown.IsWindowVisible());
        EXPECT_TRUE(Troop().m_btnUp.IsWindowVisible());

        road.Click(Troop(), CDlgTeamTroop::IDC_UP);
        EXPECT_EQ(Troop().GetFirst(), 0);
        EXPECT_EQ(RowTexts(), want);
        EXPECT_FALSE(Troop().m_btnUp.IsWindowVisible());
        EXPECT_TRUE(Troop().m_btnDown.IsWindowVisible());
        Troop().ShowWindow(SW_HIDE);
    }
}

TEST(TeamTroop, AHeroOfSexOneGetsTheFirstListAndItsBackground) {
    g_objHero.m_ucSex = 1;
    {
        ChatRoad road(testkit::WithTexts("260200\tmale call\n260201\t260201\n"));
        road.Post(3607);
        EXPECT_EQ(Troop().GetBackground(), "GrouTroopBG");
        EXPECT_EQ(Troop().GetCalls(), (std::vector<std::string>{"male call"}));
        Troop().ShowWindow(SW_HIDE);
    }
    g_objHero.m_ucSex = 0;
}

TEST(TeamTroop, ALongCallIsCutToTheRowAndAnExactFitIsNot) {
    ChatRoad road;
    const int nDots = CMyBitmap::CalcuTextExtent("......", nullptr, 14).iWidth;
    const std::string strLong = "Gather at the old stone bridge before the bell rings twice";
    const int nWidth = CMyBitmap::CalcuTextExtent(strLong.c_str(), nullptr, 14).iWidth;
    bool bCut = true;
    EXPECT_EQ(CDlgTeamTroop::FitText(strLong, nWidth, &bCut), strLong) << "as wide as the row";
    EXPECT_FALSE(bCut);
    const std::string strCut = CDlgTeamTroop::FitText(strLong, nWidth - 1, &bCut);
    EXPECT_TRUE(bCut);
    ASSERT_GT(strCut.size(), 6u);
    EXPECT_EQ(strCut.substr(strCut.size() - 6), "......");
    const std::string strPrefix = strCut.substr(0, strCut.size() - 6);
    EXPECT_EQ(strLong.rfind(strPrefix, 0), 0u);
    EXPECT_LT(CMyBitmap::CalcuTextExtent(strPrefix.c_str(), nullptr, 14).iWidth, nWidth - 1 - nDots);
    // Double-byte text is never cut inside a character.
    const std::string strWide = "\xB6\xD3\xD3\xD1\xC3\xC7\xB8\xFA\xCE\xD2\xC0\xB4\xB0\xC9";
    const std::string strWideCut = CDlgTeamTroop::FitText(strWide, nDots + 30, &bCut);
    EXPECT_TRUE(bCut);
    EXPECT_EQ((strWideCut.size() - 6) % 2, 0u);

    // The sample's third call is longer than the window: its row is cut.
    road.Post(3607);
    EXPECT_TRUE(Troop().IsRowCut(2));
    EXPECT_FALSE(Troop().IsRowCut(0));
    Troop().ShowWindow(SW_HIDE);
}

TEST(TeamTroop, ACallGoesToTheTeamQueuesTheGreetingAndIsRefusedWithinThirtySeconds) {
    ChatRoad road(WithCalls(3));
    EmptyGreetings();
    road.Post(3607);
    road.Take();
    road.Click(Troop(), 3247);
    EXPECT_FALSE(Troop().IsWindowVisible());
    EXPECT_EQ(Troop().GetChosen(), 1);
    EXPECT_EQ(road.Bar().GetChannel(), CDlgChatBar::CHANNEL_TEAM);
    EXPECT_EQ(road.Bar().GetInputText(), "");
    const std::vector<testkit::SentTalk> talks = road.TakeTalks();
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].strWords, "call 2");
    EXPECT_EQ(talks[0].usChannel, 2003);
    const std::vector<std::string> sent = road.TakeSent(CMsgStringAction::MSG_TYPE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::Word(sent[0], 8), 282);
    EXPECT_EQ(testkit::Dword(sent[0], 4), 1u);
    EXPECT_NE(sent[0].find(std::to_string(testkit::GalleryKit::HERO_ID)), std::string::npos);
    // The hero's greeting was queued into an empty queue: 3603 went out.
    EXPECT_GE(testkit::CountOf(road.TakeCommandIds(), 3603), 1);
    // It shows in the request window, over the middle of the screen.
    EXPECT_EQ(GetDlgRequestReply().GetKind(), CDlgRequestReply::KIND_GREETING);
    EXPECT_EQ(GetDlgRequestReply().GetData(), static_cast<DWORD>(testkit::GalleryKit::HERO_ID));
    GetDlgRequestReply().ShowWindow(SW_HIDE);
    EmptyGreetings();

    // Some 29 s later the next call is refused and the window stays.
    road.Post(3607);
    road.Kit().Shell().Clock().Advance(29000);
    road.Click(Troop(), 3246);
    EXPECT_TRUE(Troop().IsWindowVisible());
    EXPECT_EQ(testkit::LastChatLine(), "You called your team a moment ago; wait a little before the next call.");
    EXPECT_TRUE(road.TakeTalks().empty());
    // 30 s on it goes.
    road.Kit().Shell().Clock().Advance(1000);
    road.Click(Troop(), 3246);
    EXPECT_FALSE(Troop().IsWindowVisible());
    EXPECT_EQ(road.TakeTalks().size(), 1u);
    GetDlgRequestReply().ShowWindow(SW_HIDE);
    EmptyGreetings();
}

TEST(TeamTroop, TheGreetingQueueShowsEachGreetingInTurn) {
    ChatRoad road;
    EmptyGreetings();
    IGameUI* pUI = GetGameUI();
    pUI->PushNotice(3000123, "Tamsin greets you", 7, 8, 2, 0);
    pUI->PushNotice(3000456, "Osric greets you", 7, 8, 1, 1);
    road.Post(3603);
    road.Frames(2);
    CDlgRequestReply& reply = GetDlgRequestReply();
    // The front greeting shows (kind 12), or, without its effect, closes at
    // once and asks for the next; either way it stays queued until 3606.
    EXPECT_EQ(reply.GetKind(), CDlgRequestReply::KIND_GREETING);
    EXPECT_EQ(reply.GetData(), 3000123u);
    NOTICE_INFO front{};
    road.Post(3606);
    road.Frames(4);
    ASSERT_TRUE(pUI->PopNotice(front, 0));
    EXPECT_EQ(front.nNumber1, 3000456) << "the shown one is dropped";
    EXPECT_EQ(reply.GetData(), 3000456u) << "and the next is shown";
    road.Post(3606);
    road.Frames(4);
    EXPECT_FALSE(pUI->PopNotice(front, 0));
    reply.ShowWindow(SW_HIDE);
}

}  // namespace
