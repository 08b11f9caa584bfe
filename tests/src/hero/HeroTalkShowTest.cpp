// The hero's talk lines, request refusals, power and rise-star digits, the
// event mark, the zoom timer, shadow copies and the appearance sources.
#include <gtest/gtest.h>

#include "platform/scene3d/Game3DEffect.h"
#include "social/InvitationList.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/ChatLines.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// Reads the two-byte channel at offset 10 of a 1004 talk packet.
uint16_t ChannelOf(const std::string& packet) {
    testkit::PacketReader r(packet);
    r.Seek(10);
    return r.U16();
}

TEST_F(HeroTest, WorldLinesAreSentAtMostOnceInFiveSeconds) {
    CHero& hero = g_objHero;
    // Moves well past the five seconds, so that an earlier line can't hold back the first one.
    m_clock.Advance(10000);
    hero.Talk("all", "first", nullptr, 0xffffffff, 2002, 0);
    m_clock.Advance(4000);
    hero.Talk("all", "second", nullptr, 0xffffffff, 2002, 0);
    // The second line came 4 seconds after the first, inside the limit, so it was shown but not
    // sent.
    EXPECT_EQ(SentOfType(1004).size(), 1u);
    EXPECT_EQ(testkit::ChatLines().size(), 2u);  // both shown locally
    // Now 10 seconds after the line that was sent and 6 after the one held back, so the third is
    // clear of both.
    m_clock.Advance(6000);
    hero.Talk("all", "third", nullptr, 0xffffffff, 2002, 0);
    const auto sent = SentOfType(1004);
    ASSERT_EQ(sent.size(), 2u);
    // The packet: colour, channel, then sender, receiver, emotion and words.
    testkit::PacketReader r(sent[1]);
    // Each text takes a length byte plus its characters, and the empty emotion just the length
    // byte. The sum is 44.
    EXPECT_EQ(r.Size(), 27 + 1 + (1 + 4) + (1 + 3) + 1 + (1 + 5));
    r.Seek(4);
    EXPECT_EQ(r.U32(), 0xffffffffu);
    r.Seek(16);
    EXPECT_EQ(r.U32(), 0xffffffffu);  // no face
    r.Seek(24);
    // The first 4 matches the number of texts that follow; the second is the length of "Hero".
    EXPECT_EQ(r.U8(), 4);
    EXPECT_EQ(r.U8(), 4);
    EXPECT_EQ(r.Bytes(4), "Hero");
    EXPECT_EQ(r.U8(), 3);
    EXPECT_EQ(r.Bytes(3), "all");
    EXPECT_EQ(r.U8(), 0);
    EXPECT_EQ(r.U8(), 5);
    EXPECT_EQ(r.Bytes(5), "third");
}

TEST_F(HeroTest, BubblesChannelsAndTheWaitAfterDeath) {
    CHero& hero = g_objHero;
    // Empties the bubble, so that the next two checks can tell that a line left it alone.
    hero.SetSpeechText("", 6000, 1.0f);
    hero.Talk("all", "a HYLINK b", nullptr, 0, 2007, 0);
    EXPECT_STREQ(hero.GetSpeechBubble().GetText(), "");
    hero.Talk("all", "coded", nullptr, 0, 2113, 0);
    EXPECT_STREQ(hero.GetSpeechBubble().GetText(), "");
    hero.Talk("all", "hello // note", nullptr, 0, 2007, 0);
    // The bubble drops everything from the two slashes on and keeps the space before them. The
    // remembered words below stay uncut.
    EXPECT_STREQ(hero.GetSpeechBubble().GetText(), "hello ");
    EXPECT_EQ(hero.m_strLastTalkWords, "hello // note");
    EXPECT_EQ(hero.m_strLastTalkName, "all");
    // With this status bit set, a line given channel 2007 goes out on 2013.
    SetStatusBit(66, true);
    m_received.clear();
    hero.Talk("all", "ghost", nullptr, 0, 2007, 0);
    const auto sent = SentOfType(1004);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(ChannelOf(sent.back()), 2013);
    // The syndicate channel needs a syndicate.
    const size_t nBefore = SentOfType(1004).size();
    hero.Talk("all", "guild", nullptr, 0, 2006, 0);
    EXPECT_EQ(SentOfType(1004).size(), nBefore);
    // Missing parts say nothing.
    hero.Talk(nullptr, "x", nullptr, 0, 2007, 0);
    // A null emotion is fine, as the calls above show. A null receiver or null words end the call
    // before anything is sent.
    hero.Talk("all", nullptr, nullptr, 0, 2007, 0);
    EXPECT_EQ(SentOfType(1004).size(), nBefore);
}

TEST_F(HeroTest, RefusalsSendTheirCodeWordToTheRequester) {
    CHero& hero = g_objHero;
    hero.m_strRequestName[1] = "Trader";
    // With no name passed in, the one stored under the index of the kind is used, here "Trader"
    // for kind 1. The answer is the kind itself.
    EXPECT_EQ(hero.RefuseRequest(1, nullptr), 1);
    auto sent = SentOfType(1004);
    ASSERT_EQ(sent.size(), 1u);
    // The code word travels on 2113, the channel that shows no bubble in the test above.
    EXPECT_EQ(ChannelOf(sent[0]), 2113);
    EXPECT_NE(sent[0].find("Trader"), std::string::npos);
    // Kinds 5, 6 and 7 without a stored name send no line.
    m_received.clear();
    hero.RefuseRequest(5, nullptr);
    hero.RefuseRequest(6, nullptr);
    // An empty name counts as no name, just like null.
    hero.RefuseRequest(7, "");
    EXPECT_TRUE(SentOfType(1004).empty());
    // A receiver name longer than 15 characters is not talked to.
    hero.m_strRequestName[0] = "ABCDEFGHIJKLMNOP";
    // The name has 16 characters, one too many. The kind is returned all the same, so the result
    // doesn't reveal that nothing was sent.
    EXPECT_EQ(hero.RefuseRequest(0, nullptr), 0);
    EXPECT_EQ(hero.RefuseRequest(9, nullptr), 9);
    EXPECT_TRUE(SentOfType(1004).empty());
    // Kind 5 answers the second friend list's requester.
    hero.m_idPendingFriend = 1000333;
    // There is still no name for kind 5, but the pending id alone is enough for the 2059 answer.
    hero.RefuseRequest(5, nullptr);
    const auto friends = SentOfType(2059);
    ASSERT_EQ(friends.size(), 1u);
    testkit::PacketReader r(friends[0]);
    EXPECT_EQ(r.Size(), 40);
    r.Seek(4);
    EXPECT_EQ(r.U16(), 3);
    r.Seek(8);
    EXPECT_EQ(r.U32(), 1000333u);
}

TEST_F(HeroTest, PowerChangesShowTheirDigits) {
    CHero& hero = g_objHero;
    hero.m_nLastBattlePower = 980;
    hero.m_nBattlePower = 1005;
    // The change is 1005 - 980 = 25, so two digit effects are needed, with the leading digit
    // first: 2 at index 0 and 5 at index 1.
    hero.ShowPowerChange();
    ASSERT_EQ(hero.m_vecPowerDigit.size(), 2u);
    EXPECT_GE(hero.m_vecPowerDigit[0]->Test("upnumeber2"), 1);
    EXPECT_GE(hero.m_vecPowerDigit[1]->Test("upnumeber5"), 1);
    EXPECT_TRUE(hero.GetBodyEffect().Test("upword"));
    hero.m_nBattlePower = 1000;
    // 1005 to 1000 is a drop of 5, a single digit. The vector keeps its two effects; the first
    // changes from the up 2 to the down 5 and the second is emptied.
    hero.ShowPowerChange();
    ASSERT_EQ(hero.m_vecPowerDigit.size(), 2u);
    EXPECT_GE(hero.m_vecPowerDigit[0]->Test("downnumber5"), 1);
    EXPECT_EQ(hero.m_vecPowerDigit[0]->Test("upnumeber2"), 0);
    EXPECT_EQ(hero.m_vecPowerDigit[1]->GetFrameAmount(-1), 0);
    EXPECT_EQ(hero.m_vecPowerDigit[1]->Test("upnumeber5"), 0);
    EXPECT_TRUE(hero.GetBodyEffect().Test("downword"));
    // The current power becomes the base for the next comparison.
    EXPECT_EQ(hero.m_nLastBattlePower, 1000);
}

TEST_F(HeroTest, RiseStarsFormUnitsAndTens) {
    CHero& hero = g_objHero;
    // Stars 7, 10 and 25 have the show column set, 30 has only the action, and 3 is left out on
    // purpose.
    m_folder.Write("data/roledataex/31.tsv", "Star\tValue\tShow\tAction\n7\t0\t1\t0\n10\t0\t1\t0\n25\t0\t1\t0\n30\t0\t0\t1\n");
    platform::data::ReloadDataLibraries();
    // The hero is global, so digit effects from earlier use may still exist. They are emptied if
    // present, since the checks below look at what they hold.
    for (IGame3DEffect* pDigit : {hero.m_pRiseStarUnit, hero.m_pRiseStarTen})
        if (pDigit) pDigit->ClearAll();
    EXPECT_EQ(hero.ShowRiseStar(3), 0);  // no record
    EXPECT_NE(hero.ShowRiseStar(7), 0);
    ASSERT_NE(hero.m_pRiseStarUnit, nullptr);
    EXPECT_GE(hero.m_pRiseStarUnit->Test("risestar7"), 1);
    // The tens effect may not have been created yet. If it exists, it must be empty for a
    // one-digit star.
    if (hero.m_pRiseStarTen) {
        EXPECT_EQ(hero.m_pRiseStarTen->GetFrameAmount(-1), 0);  // no tens digit
    }
    hero.ShowRiseStar(10);
    // Star 10 splits into unit 10 % 10 = 0 and ten 10 / 10 = 1, so a zero unit is drawn as well.
    EXPECT_GE(hero.m_pRiseStarUnit->Test("risestar0"), 1);
    ASSERT_NE(hero.m_pRiseStarTen, nullptr);
    EXPECT_GE(hero.m_pRiseStarTen->Test("risestar1"), 1);
    hero.ShowRiseStar(25);
    EXPECT_GE(hero.m_pRiseStarUnit->Test("risestar5"), 1);
    EXPECT_GE(hero.m_pRiseStarTen->Test("risestar2"), 1);
    EXPECT_GE(hero.m_pRiseStarUnit->Test("risestar7"), 1);  // earlier digits stay
    EXPECT_TRUE(hero.GetBodyEffect().Test("risestar"));
    // A record with only the action plays action 180.
    hero.ShowRiseStar(30);
    EXPECT_EQ(hero.m_Info.cmdProc.iType, 6);
    EXPECT_EQ(hero.m_Info.cmdProc.nData, 180);
}

TEST_F(HeroTest, EventMarkReArmsFarAwayOnBothAxes) {
    CHero& hero = g_objHero;
    // The row has to name the same map id that SetDocID() gives below, and must be written before
    // the reload.
    m_folder.Write("data/clientdata/70.tsv", "Map\tKind\n5\t1\n");
    m_map.SetDocID(5);
    platform::data::ReloadDataLibraries();
    CPlayer* pSender = new CPlayer;
    pSender->SetID(1000444);
    m_map.GetPlayerSet()->AddPlayer(pSender, 12, 12);
    pSender->SetLayer(&m_layer);
    // The qualified call runs the CRole version of SetCellPos(), even if CPlayer has its own.
    pSender->CRole::SetCellPos(12, 12);
    // The invitation list knows the host by id, which must be that of the player just added.
    GetInvitationList()->SetHost(1000444);
    hero.ProcessEventMark();
    EXPECT_TRUE(hero.m_bEventMarkShown);
    EXPECT_TRUE(hero.GetBodyEffect().Test("dayrob_godli"));
    // The hero stands at 10, 10. Being near on x is enough to keep the mark, however far away y
    // is.
    pSender->CRole::SetCellPos(12, 30);  // 2 and 20 away: near on one axis
    hero.ProcessEventMark();
    EXPECT_TRUE(hero.m_bEventMarkShown);
    pSender->CRole::SetCellPos(14, 14);  // 4 and 4 away
    hero.ProcessEventMark();
    EXPECT_FALSE(hero.m_bEventMarkShown);
    // The invitation list is shared, so the host is cleared before the player it names is deleted.
    GetInvitationList()->Reset();
    m_map.GetPlayerSet()->DelPlayer(1000444, TRUE, TRUE);
}

TEST_F(HeroTest, ZoomTimerRaisesTheScaleTo128ThenEnds) {
    CHero& hero = g_objHero;
    m_map.SetScale(124, 0);
    hero.AddTimer(6, 100);
    hero.AddFlag(21);
    // One tick takes the scale from 124 to 128 but leaves the flag set. The next tick finds 128
    // reached and drops the flag.
    hero.OnTimer(6);
    EXPECT_EQ(m_map.GetBaseScale(), 128);
    EXPECT_TRUE(hero.TestFlag(21));  // the timer stays
    hero.OnTimer(6);
    EXPECT_FALSE(hero.TestFlag(21));
    hero.OnTimer(5);
}

TEST_F(HeroTest, ShadowCopiesAndTheHiddenHero) {
    CHero& hero = g_objHero;
    hero.SetShadowCount(3);
    ASSERT_EQ(hero.m_vecShadowPos.size(), 3u);
    // Each copy lies within 10 cells of the hero's 10, 10 on both axes, so between 0 and 20.
    for (const CMyPos& pos : hero.m_vecShadowPos) {
        EXPECT_LE(std::abs(pos.x - 10), 10);
        EXPECT_LE(std::abs(pos.y - 10), 10);
    }
    hero.Show(0);
    // Showing the hero with copies present must leave its own position as it was.
    EXPECT_EQ(hero.GetPosX(), 10);
    EXPECT_EQ(hero.GetPosY(), 10);
    hero.SetShadowCount(0);
    EXPECT_TRUE(hero.m_vecShadowPos.empty());
}

// The look source selects what the getters read: 0 the hero's own look, 1 the spirit's, 2 the
// stored one. The order of the switches matters, because source 2 may fall back to the source
// active before it.
TEST_F(HeroTest, AppearanceSources) {
    CHero& hero = g_objHero;
    hero.SetLookSource(0);
    hero.SetLook(101);
    EXPECT_EQ(hero.GetLook(), 101u);
    // Source 1 without a spirit reads 0 for every part.
    hero.SetLookSource(1);
    EXPECT_EQ(hero.GetLook(), 0u);
    EXPECT_EQ(hero.GetArmor(), 0u);
    EXPECT_EQ(hero.GetLWeapon(), 0u);
    EXPECT_EQ(CountCommands(3623), 2u);
    // Source 2 with a stored look of 0 falls back by the previous source.
    hero.m_lookStored = CHero::CStoredLook{0, 5, 0, 7, 8, 9};
    hero.SetLookSource(2);  // previous 1: the spirit, none
    EXPECT_EQ(hero.GetLook(), 0u);
    // The stored face and mount are not 0, so they are used as they are.
    EXPECT_EQ(hero.GetFace(), 5u);
    EXPECT_EQ(hero.GetMount(), 7u);
    EXPECT_EQ(hero.GetLWeapon(), 0u);
    // Passing through source 0 first makes it the previous one, so the fallback now gives the own
    // look, 101.
    hero.SetLookSource(0);
    hero.SetLookSource(2);  // previous 0: the own look
    EXPECT_EQ(hero.GetLook(), 101u);
    CPlayer* pSpirit = hero.CreateHolySpirit();
    ASSERT_NE(pSpirit, nullptr);
    // A second call returns the existing spirit and makes no new one.
    EXPECT_EQ(hero.CreateHolySpirit(), pSpirit);
    pSpirit->m_Info.usLook = 303;
    hero.SetLookSource(1);
    hero.SetLookSource(2);  // previous 1: the spirit's look
    // The stored look is still 0, so the value comes from the spirit created above.
    EXPECT_EQ(hero.GetLook(), 303u);
    // Setting the own look under source 2 to the stored value changes nothing.
    hero.m_lookStored.dwLook = 404;
    // Under source 2 the new value is compared with the stored 404, not with the own 101. Equal
    // values end the call, so the own look stays 101, while 405 differs and is written to it.
    hero.SetLook(404);
    EXPECT_EQ(hero.GetLookFor(0), 101u);
    hero.SetLook(405);
    EXPECT_EQ(hero.GetLookFor(0), 405u);
    // Puts the global hero back on its own look for whatever runs next.
    hero.SetLookSource(0);
}

}  // namespace
