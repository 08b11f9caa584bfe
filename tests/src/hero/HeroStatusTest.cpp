// The hero's status reactions and HUD counters: the commands and chat lines
// of the status bits, the KO event's length, death before the death wait,
// the KO digits and picture, the revive wait and the view-state countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "effects/ImgNumCounter.h"
#include "hero/MagicData.h"
#include "platform/data/DataLibraries.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/RoleView.h"
#include "role/Start3D.h"
#include "role/RoleStatus.h"
#include "social/DefenceShareManager.h"
#include "tests/src/hero/HeroTestKit.h"
#include "views/BattlePowerManager.h"
#include "views/CorpsWarManager.h"
#include "tests/support/ChatLines.h"

namespace {

using herokit::HeroTest;

// The four status words with the listed bits set.
CStatusSet Bits(std::initializer_list<int> bits) {
    // Each bit is merged into a set that starts at zero, so an empty list gives the set that ends
    // every status.
    CStatusSet set{{0, 0, 0, 0}};
    for (int n : bits) set = set | StatusMask(n);
    return set;
}

// The fixture hands the hero whole status sets and watches what the change sets off: posted
// commands, chat lines, packets and the hero's own fields. A bit left out of the next set counts
// as ended, so tests start and end statuses with successive Set calls. SetUp resets the static KO
// values and the counters of the shared managers, as these outlive a test.
class HeroStatusTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The lines checked later are built from these texts, with the pet's name or the seconds
        // put in, so they must be loaded before a status changes.
        m_folder.Write("data/text/status.txt",
                       "100169\tguard on\n100170\tguard off\n110004\t%s shields\n110005\t%s heals\n"
                       "100036\trevive in %d\n");
        platform::data::ReloadDataLibraries();
        CHero& hero = g_objHero;
        hero.m_idMountPet = 0;
        hero.m_idMountPetSaved = 0;
        hero.m_nKoCount = 0;
        hero.m_nKoScale = 100;
        CHero::s_dwKoEnd = 0;
        CHero::s_dwKoGrace = 0;
        CHero::s_nKoTitle = 0;
        GetBattlePowerManager()->SetEventDuration(0);
        GetReviveNumCounter()->Clear();
        // Commands posted up to here are skipped by the first NewCommands call.
        m_nSeen = Commands().size();
    }
    void TearDown() override {
        CHero& hero = g_objHero;
        CGamePlayerSet* pSet = m_map.GetPlayerSet();
        while (pSet->GetPlayerAmount() > 0) pSet->DelPlayer(pSet->GetPlayerByIndex(0)->GetRoleId(), TRUE, TRUE);
        hero.m_vecActivePet.clear();
        hero.m_objTeam.Clear();
        // Ending the statuses can still run their end reactions, so the KO effects are cleared
        // after it, not before.
        hero.SetStatus(0, 0, 0, 0);
        hero.ClearKoEffects();
        hero.ClearMagic();
        g_objMagicData.Clear();
        HeroTest::TearDown();
    }
    void Set(const CStatusSet& set) {
        // The four words replace the old status as a whole; nothing is added to it.
        g_objHero.SetStatus(set.dwData[0], set.dwData[1], set.dwData[2], set.dwData[3]);
    }
    // The commands since the last call are returned and the mark moves to the end, so each command
    // is reported once. Calling it without using the result drops what came before.
    std::vector<std::pair<DWORD, DWORD>> NewCommands() {
        std::vector<std::pair<DWORD, DWORD>> out;
        const auto& all = Commands();
        for (size_t i = m_nSeen; i < all.size(); ++i) out.emplace_back(all[i].dwCmd, all[i].dwData);
        m_nSeen = all.size();
        return out;
    }
    CPet* CallOut(OBJID id, DWORD dwSkillKind) {
        CPet* pPet = new CPet;
        pPet->SetID(id);
        pPet->SetName("Pup");
        // Kind 0 means a pet without a skill trait.
        if (dwSkillKind) pPet->AddTrait(dwSkillKind);
        m_map.GetPlayerSet()->AddPlayer(pPet, 11, 10);
        pPet->SetLayer(&m_layer);
        // The qualified call runs the CRole version directly, past any override in the pet's
        // class.
        pPet->CRole::SetCellPos(11, 10);
        // The hero knows its pets by id, so the pet must be both in the map's player set and in
        // this list to count as called out.
        g_objHero.m_vecActivePet.push_back(id);
        return pPet;
    }
    size_t m_nSeen = 0;
};

using Cmds = std::vector<std::pair<DWORD, DWORD>>;

TEST_F(HeroStatusTest, FlightBitsOnlyPostTheirCommands) {
    // The player's own reaction (the sword commands 3956 and 3957) aside.
    auto heroCommands = [this] {
        Cmds out;
        for (const auto& c : NewCommands())
            if (c.first != 3956 && c.first != 3957) out.push_back(c);
        return out;
    };
    Set(Bits({3}));
    EXPECT_EQ(heroCommands(), (Cmds{{4051, 0}}));
    // Bit 3 was already set, so only bit 4 is a change and a single 4051 is posted. Dropping both
    // bits then gives one 4053 for each.
    Set(Bits({3, 4}));
    EXPECT_EQ(heroCommands(), (Cmds{{4051, 0}}));
    Set(Bits({}));
    EXPECT_EQ(heroCommands(), (Cmds{{4053, 0}, {4053, 0}}));
    EXPECT_TRUE(testkit::ChatLines().empty());
}

TEST_F(HeroStatusTest, EndOfTheMountPauseWithNothingSavedSendsNothing) {
    // No mount is set, so the start of the pause has nothing to save.
    Set(Bits({118}));
    EXPECT_EQ(g_objHero.m_idMountPetSaved, 0u);
    // Earlier packets are cleared away, leaving only what the end of the pause sends.
    SentPackets();
    m_received.clear();
    Set(Bits({}));
    EXPECT_TRUE(SentOfType(1009).empty());
}

TEST_F(HeroStatusTest, EndOfTheMountPauseAsksToMountTheSavedPetOnce) {
    g_objHero.m_idMountPet = 5005;
    Set(Bits({118}));
    EXPECT_EQ(g_objHero.m_idMountPetSaved, 5005u);
    Set(Bits({}));
    // The saved id is taken out as the pause ends, so a later end cannot ask for the same pet
    // again.
    EXPECT_EQ(g_objHero.m_idMountPetSaved, 0u);
}

TEST_F(HeroStatusTest, KoEventLastsAMinuteAndOnceMoreWithALivingKindThirtyFourPet) {
    Set(Bits({102}));
    EXPECT_EQ(g_objHero.m_dwKoDuration, 60000u);
    EXPECT_EQ(g_objHero.m_dwKoRemain, 60000u);
    Set(Bits({}));
    CallOut(2000000401u, 34);
    // A second pet of the same kind shows that the extra 15 seconds are given once: 60000 + 15000
    // = 75000, not 90000.
    CallOut(2000000402u, 34);
    Set(Bits({102}));
    EXPECT_EQ(g_objHero.m_dwKoDuration, 75000u);
    // The event has to end first, since the length is worked out when bit 102 starts.
    Set(Bits({}));
    GetBattlePowerManager()->SetEventDuration(30000);
    Set(Bits({102}));
    // A length set in the battle power manager takes the place of the minute, and the pet's bonus
    // still comes on top: 30000 + 15000.
    EXPECT_EQ(g_objHero.m_dwKoDuration, 45000u);
}

TEST_F(HeroStatusTest, DeadPetsGiveNoBonusAndTheTeamSharesItsDefence) {
    CPet* pPet = CallOut(2000000403u, 34);
    // Bit 65 marks the pet as dead, so its kind 34 no longer lengthens the event.
    pPet->AddStatus(StatusMask(65));
    g_objHero.m_objTeam.AddMember(CTeamMemberInfo{1500001, 100, 100});
    g_objHero.m_objTeam.AddMember(CTeamMemberInfo{1500002, 100, 100});
    // A gain is recorded beforehand so that the reset at the start of the event can be seen.
    g_objHero.m_objTeam.ShowMemberGain(1500002, 500, 0);
    Set(Bits({102}));
    EXPECT_EQ(g_objHero.m_dwKoDuration, 60000u);
    EXPECT_TRUE(GetDefenceShareManager()->IsEnabled());
    EXPECT_EQ(NewCommands(), (Cmds{{1208, 0}}));
    EXPECT_EQ(g_objHero.m_objTeam.GetMemberGain(1500002), 0) << "the shares are reset";
    Set(Bits({}));
    EXPECT_FALSE(GetDefenceShareManager()->IsEnabled());
    // The end of the event leaves its time here; the HUD later counts the three seconds of rest
    // from it.
    EXPECT_NE(CHero::s_dwKoEnd, 0u);
}

TEST_F(HeroStatusTest, DeathStepsRunBeforeTheDeathWaitInOneMessage) {
    // Both bits arrive in a single call, so the order comes from the hero's reactions. If the wait
    // ran first, the death steps would wipe the countdown it had just started.
    Set(Bits({65, 66}));
    // The death steps clear the countdown; the death wait after them starts it.
    EXPECT_TRUE(GetReviveNumCounter()->IsRunning());
    EXPECT_EQ(GetReviveNumCounter()->GetNumber(), 20);
    EXPECT_NE(g_objHero.m_dwDeadTime, 0u);
    EXPECT_NE(g_objHero.m_dwDeathTime, 0u);
    EXPECT_EQ(CountChat("revive in 20"), 1u);
    // The trade ends without success (1007) before the death commands.
    EXPECT_EQ(NewCommands(), (Cmds{{1007, 0}, {1053, 0}, {4144, 0}}));
}

TEST_F(HeroStatusTest, RevivalCommandsAndTheReviveEffect) {
    Set(Bits({65, 66}));
    // The commands of the death are dropped, so the next list holds the revival alone.
    NewCommands();
    Set(Bits({}));
    // The player's own reaction to the end of bit 65 comes first.
    EXPECT_EQ(NewCommands(), (Cmds{{4148, herokit::kHeroId}, {1051, 0}, {1054, 0}}));
    EXPECT_FALSE(g_objHero.IsReviveEffectOn());
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("relidea_live"));
}

TEST_F(HeroStatusTest, ChatLinesOfTheGuardAndThePetSkills) {
    Set(Bits({107}));
    EXPECT_EQ(CountChat("guard on"), 1u);
    Set(Bits({}));
    EXPECT_EQ(CountChat("guard off"), 1u);
    CallOut(2000000404u, 33);
    Set(Bits({79}));
    EXPECT_EQ(CountChat("Pup shields"), 1u);
    // Bit 79 stays set and is no change; only bit 78 starts, and it needs a pet of another kind to
    // name in its line.
    Set(Bits({79, 78}));  // no pet of kind 32
    EXPECT_EQ(CountChat("Pup heals"), 0u);
}

TEST_F(HeroStatusTest, OtherRowsPostTheirCommands) {
    Set(Bits({126}));
    Set(Bits({126, 23}));
    Set(Bits({}));
    // Bit 126 posts 1876 with 1 at its start and 0 at its end, while bit 23 posts the same 4117
    // both times. When both end together, bit 126 is handled first.
    EXPECT_EQ(NewCommands(), (Cmds{{1876, 1}, {4117, 0}, {1876, 0}, {4117, 0}}));
    // Bit 106 reacts only when it ends.
    Set(Bits({106}));
    EXPECT_TRUE(NewCommands().empty());
    Set(Bits({}));
    EXPECT_EQ(NewCommands(), (Cmds{{1608, 0}}));
}

TEST_F(HeroStatusTest, SecondEventAndTheTwoValues) {
    CHero& hero = g_objHero;
    hero.m_nKoCount = 5;
    Set(Bits({121}));
    EXPECT_EQ(hero.m_dwEventDuration2, 120000u);
    // The second event starts its own count, so the 5 kills from before are dropped.
    EXPECT_EQ(hero.m_nKoCount, 0u);
    Set(Bits({}));
    EXPECT_EQ(hero.m_dwEventDuration2, 0u);
    EXPECT_EQ(hero.m_dwEventStart2, 0u);
    // Both values are set before their bits start. The start must leave them alone, and the end
    // clears them.
    hero.m_u64StatusValue29 = 9;
    hero.m_u64StatusValue27 = 7;
    Set(Bits({29, 27}));
    EXPECT_EQ(hero.m_u64StatusValue29, 9u);
    Set(Bits({}));
    EXPECT_EQ(hero.m_u64StatusValue29, 0u);
    EXPECT_EQ(hero.m_u64StatusValue27, 0u);
}

// These tests drive the HUD by hand: the clock is moved and ProcessHud is called for each frame.
// StartKo brings the hero to the point where KO digits are drawn, and Holds looks for a digit's
// picture in one of the KO effect sets.
class HeroHudTest : public HeroStatusTest {
protected:
    void StartKo() {
        // Value 28 at 100 is the full gauge, without which the display step does not run.
        g_objHero.SetData(28, 100);
        Set(Bits({102}));
        m_clock.Advance(701);
    }
    static bool Holds(int nSet, int nTitle) {
        char sz[32];
        // The picture name is the title padded to three figures: 92 gives interface092.
        std::snprintf(sz, sizeof sz, "interface%03d", nTitle);
        IGame3DEffect* pSet = g_objHero.KoEffect(nSet);
        // A set that was never created counts as not holding the title.
        return pSet && pSet->Test(sz);
    }
};

TEST_F(HeroHudTest, CountSevenShowsTwoDigits) {
    CHero& hero = g_objHero;
    StartKo();
    hero.m_nKoCount = 6;
    hero.AddKo();
    EXPECT_EQ(hero.m_nKoCount, 7u);
    EXPECT_EQ(hero.m_nKoScale, 200u);
    hero.ProcessHud();
    // Counts below ten are padded with a zero, so 7 is drawn as 07. In this series the pop title
    // is 132 plus the digit, and the two places lie 28 apart.
    EXPECT_EQ(hero.m_nKoDigitsShown, 2);
    EXPECT_TRUE(Holds(0, 132));  // "0" pops
    EXPECT_TRUE(Holds(1, 139));  // "7" pops
    EXPECT_EQ(hero.m_nKoDigitX[0], 918);
    EXPECT_EQ(hero.m_nKoDigitX[1], 946);
}

TEST_F(HeroHudTest, KillPopsTheTitleOfItsCountAndTheWaitingTitle) {
    CHero& hero = g_objHero;
    m_folder.Write("data/roledata/ko.tsv", "Key\tText\n1\tko_small\n10\tko_big\n");
    m_folder.Write("data/roledata/kotitle.tsv", "Key\tText\n7\tko_title7\n8\tNULL\n");
    platform::data::ReloadDataLibraries();
    StartKo();
    hero.m_nKoCount = 11;
    hero.AddKo();
    hero.ProcessHud();
    // Count 12 has no row of its own, so the row with key 10 is used, not the one with key 1.
    EXPECT_EQ(hero.KoEffect(3)->Test("ko_big"), 1);
    CHero::s_nKoTitle = 8;  // a title named "NULL" is not shown
    hero.AddKo();
    hero.ProcessHud();
    // The waiting title is used up even though its text is not shown, and the kill falls back to
    // the title of its count.
    EXPECT_EQ(CHero::s_nKoTitle, 0u);
    EXPECT_EQ(hero.KoEffect(3)->Test("ko_big"), 1);
    CHero::s_nKoTitle = 7;
    hero.AddKo();
    hero.ProcessHud();
    EXPECT_EQ(hero.KoEffect(3)->Test("ko_title7"), 1);
    // A waiting title takes the place of the count's title; the two are not shown together.
    EXPECT_EQ(hero.KoEffect(3)->Test("ko_big"), 0);
}

TEST_F(HeroHudTest, KillAtFortyNineSwitchesSeriesAndMovesTheDigits) {
    CHero& hero = g_objHero;
    StartKo();
    hero.m_nKoCount = 48;
    hero.AddKo();
    hero.ProcessHud();
    EXPECT_TRUE(Holds(0, 136));
    EXPECT_TRUE(Holds(1, 141));
    EXPECT_EQ(hero.m_nKoDigitX[0], 918);
    hero.AddKo();  // 50
    hero.ProcessHud();
    // From 50 on the pop titles start at 152, so the 5 is 157 and the 0 is 152. The digits also
    // move right, by 10 for the first and 20 for the second.
    EXPECT_TRUE(Holds(0, 157));
    EXPECT_TRUE(Holds(1, 152));
    EXPECT_EQ(hero.m_nKoDigitX[0], 918 + 10);
    EXPECT_EQ(hero.m_nKoDigitX[1], 946 + 20);
    hero.m_nKoCount = 149;
    hero.AddKo();  // 150: three digits
    hero.ProcessHud();
    EXPECT_EQ(hero.m_nKoDigitsShown, 3);
    EXPECT_TRUE(Holds(0, 163));
    // A third digit puts the first place 28 further left, at 890, and the shift goes on with 30
    // for the last. The pop titles here start at 162.
    EXPECT_EQ(hero.m_nKoDigitX[0], 890 + 10);
    EXPECT_EQ(hero.m_nKoDigitX[1], 918 + 20);
    EXPECT_EQ(hero.m_nKoDigitX[2], 946 + 30);
}

TEST_F(HeroHudTest, CountsOfAThousandUseTheFirstThreeCharacters) {
    CHero& hero = g_objHero;
    StartKo();
    hero.m_nKoCount = 1233;
    hero.AddKo();
    hero.ProcessHud();
    // 1234 is shown as 123: the last character is dropped, not the first.
    EXPECT_EQ(hero.m_nKoDigitsShown, 3);
    EXPECT_TRUE(Holds(0, 163));
    EXPECT_TRUE(Holds(1, 164));
    EXPECT_TRUE(Holds(2, 165));
}

TEST_F(HeroHudTest, ScaleFallsBackToAHundredInTenFrames) {
    CHero& hero = g_objHero;
    StartKo();
    hero.AddKo();
    // A kill lifts the scale to 200 and each frame takes 10 off: nine frames leave 110, the tenth
    // reaches 100, and there it stays.
    for (int i = 0; i < 9; ++i) hero.ProcessHud();
    EXPECT_EQ(hero.m_nKoScale, 110u);
    hero.ProcessHud();
    EXPECT_EQ(hero.m_nKoScale, 100u);
    hero.ProcessHud();
    EXPECT_EQ(hero.m_nKoScale, 100u);
    // The pop digits stay while their effect runs; once one has ended its
    // set takes the rest digit.
    EXPECT_TRUE(Holds(0, 132));
    EXPECT_FALSE(Holds(0, 92));
    // Removing the effects stands in for a pop that has run out. Only set 0 is emptied, so set 1
    // keeps its pop digit 133 while set 0 changes to the rest digit.
    g_objHero.KoEffect(0)->RemoveAll();
    hero.ProcessHud();
    EXPECT_TRUE(Holds(0, 92));
    EXPECT_TRUE(Holds(1, 133));
}

TEST_F(HeroHudTest, DisplayWaitsForTheGraceAndAFullGauge) {
    CHero& hero = g_objHero;
    // The gauge is one short of full while the grace is already over, so the gauge alone holds the
    // display back.
    hero.SetData(28, 99);
    Set(Bits({102}));
    m_clock.Advance(701);
    hero.AddKo();
    hero.ProcessHud();
    EXPECT_EQ(hero.m_nKoScale, 200u);  // no display step ran
    hero.SetData(28, 100);
    hero.ProcessHud();
    EXPECT_EQ(hero.m_nKoScale, 190u);
}

TEST_F(HeroHudTest, KoValuesRestThreeSecondsAfterTheEnd) {
    CHero& hero = g_objHero;
    StartKo();
    hero.AddKo();
    Set(Bits({}));
    // Exactly 3000 milliseconds is still within the rest; the values go back one millisecond
    // later.
    m_clock.Advance(3000);
    hero.ProcessHud();
    EXPECT_EQ(hero.m_nKoCount, 1u);  // still shown
    m_clock.Advance(1);
    hero.ProcessHud();
    EXPECT_EQ(hero.m_nKoCount, 0u);
    EXPECT_EQ(hero.m_nKoScale, 100u);
    EXPECT_EQ(CHero::s_dwKoEnd, 0u);
    EXPECT_FALSE(Holds(0, 132));
}

TEST_F(HeroHudTest, UsedUpEventClearsTheBattlePowerLength) {
    CHero& hero = g_objHero;
    GetBattlePowerManager()->SetEventDuration(1000);
    hero.SetData(28, 100);
    Set(Bits({102}));
    m_clock.Advance(701);
    hero.ProcessHud();
    EXPECT_EQ(GetBattlePowerManager()->GetEventDuration(), 1000u);
    // 701 + 300 = 1001 milliseconds, just past the event's length of 1000.
    m_clock.Advance(300);
    hero.ProcessHud();
    EXPECT_EQ(GetBattlePowerManager()->GetEventDuration(), 0u);
}

TEST_F(HeroHudTest, ReviveTurnsPossibleTwentySecondsAndOneMillisecondAfterDeath) {
    CHero& hero = g_objHero;
    Set(Bits({66}));
    EXPECT_EQ(hero.GetReviveWait(), 20);
    m_clock.Advance(20000);
    // The wait has to be exceeded, not just reached: 20000 milliseconds is not yet enough.
    EXPECT_FALSE(hero.CanRevive());
    m_clock.Advance(1);
    EXPECT_TRUE(hero.CanRevive());
}

TEST_F(HeroHudTest, CorpsWarMapWaitsNinetySecondsOutOfAWar) {
    // The flag makes the map one with the longer wait. It applies only while no war is on, and
    // taking the flag away brings back 20 seconds.
    m_map.SetFlag(0x80, 0);
    EXPECT_EQ(g_objHero.GetReviveWait(), 90);
    GetCorpsWarManager()->OnWarStart();
    EXPECT_EQ(g_objHero.GetReviveWait(), 20);
    GetCorpsWarManager()->OnWarEnd();
    EXPECT_EQ(g_objHero.GetReviveWait(), 90);
    GetCorpsWarManager()->Reset();
    m_map.SetFlag(0, 0);
    EXPECT_EQ(g_objHero.GetReviveWait(), 20);
}

TEST_F(HeroHudTest, ReviveCounterPlacement) {
    CHero& hero = g_objHero;
    Set(Bits({65}));
    hero.ProcessHud();
    EXPECT_EQ(hero.m_vecReviveDraws, (std::vector<int>{g_nScreenWidth - 80}));
    hero.m_nToggleState = 1;
    hero.ProcessHud();
    // Each frame adds its draw position to the list, so the first entry stays. The toggle state
    // moves the counter 50 further from the right edge.
    EXPECT_EQ(hero.m_vecReviveDraws, (std::vector<int>{g_nScreenWidth - 80, g_nScreenWidth - 130}));
    hero.m_nToggleState = 0;
}

class HeroViewStateTest : public HeroHudTest {
protected:
    void SetUp() override {
        HeroHudTest::SetUp();
        g_objHero.CreateRoleView(1, 1);
        // Two types have sort 19 with 150 and 100 seconds in column 14, and one has sort 5. The
        // file must be written before Load reads it.
        m_folder.Write("ini/MagicType.ini", Line(4100, 19, 150) + Line(4101, 19, 100) + Line(4102, 5, 150));
        g_objMagicData.Load();
    }
    // A magic type line of 61 columns: type, sort, and column 14.
    static std::string Line(int nType, int nSort, int nColumn14) {
        std::string line;
        // Columns count from 1 and are parted by single spaces; those the tests do not need are 0,
        // so column 14 keeps its place.
        for (int n = 1; n <= 61; ++n) {
            std::string v = "0";
            if (n == 1) v = std::to_string(nType);
            if (n == 2) v = std::to_string(nSort);
            if (n == 3) v = "State";
            if (n == 14) v = std::to_string(nColumn14);
            line += (n > 1 ? " " : "") + v;
        }
        return line + "\n";
    }
    static void ViewState(int nState) {
        // The state is read from variable 18 of the role view. Without a view nothing is set.
        if (g_objHero.m_pIRoleView) g_objHero.m_pIRoleView->SetVariable(18, nState);
    }
};

TEST_F(HeroViewStateTest, CountdownOfAHundredAndFiftySecondsShowsThreeDigits) {
    CHero& hero = g_objHero;
    ASSERT_NE(hero.m_pIRoleView, nullptr);
    ViewState(7);
    hero.OnTimedStateMagic(4100, 0);
    // Column 14 holds seconds, while the length is kept in milliseconds.
    EXPECT_EQ(hero.m_dwStateLength, 150000u);
    hero.ProcessHud();
    EXPECT_EQ(std::string(hero.m_objNumberView.GetText()), "150");
    EXPECT_EQ(hero.m_objNumberView.m_dwColor, 0xffff00u);
    EXPECT_EQ(hero.m_objNumberView.m_nAlpha, 119);
    EXPECT_EQ(hero.m_objNumberView.m_nScale, 130);
    m_clock.Advance(141000);
    hero.ProcessHud();
    // Nine seconds are left, and the width chosen for a length of 150 seconds is kept, hence the
    // leading zeros. The colour and alpha have changed for the last seconds.
    EXPECT_EQ(std::string(hero.m_objNumberView.GetText()), "009");
    EXPECT_EQ(hero.m_objNumberView.m_dwColor, 0xff0000u);
    EXPECT_EQ(hero.m_objNumberView.m_nAlpha, 153);
}

TEST_F(HeroViewStateTest, CountdownOfAHundredSecondsShowsTwoDigitsAndOtherSortsNone) {
    CHero& hero = g_objHero;
    ViewState(7);
    hero.OnTimedStateMagic(4101, 0);
    hero.ProcessHud();
    EXPECT_STREQ(hero.m_objNumberView.GetText(), "100");  // "%02u" of 100
    m_clock.Advance(1000);
    hero.ProcessHud();
    // A length of 100 seconds uses the two-digit form, so there is no leading zero at 99.
    EXPECT_STREQ(hero.m_objNumberView.GetText(), "99");
    // The length is zeroed first, so the check can tell a type that starts no countdown from one
    // left running.
    hero.m_dwStateLength = 0;
    hero.OnTimedStateMagic(4102, 0);  // not sort 19
    EXPECT_EQ(hero.m_dwStateLength, 0u);
    ViewState(0);
    hero.m_dwStateLength = 5000;
    hero.ProcessHud();
    // A view state of 0 ends the countdown at the next frame, even with 5 seconds still on it.
    EXPECT_EQ(hero.m_dwStateLength, 0u);
}

TEST_F(HeroViewStateTest, CancelOfferAfterThirtySecondsOfAState) {
    CHero& hero = g_objHero;
    ViewState(7);
    hero.OnTimedStateMagic(4100, 0);
    hero.UpdateStateCancelOffer();
    EXPECT_TRUE(NewCommands().empty());
    m_clock.Advance(30000);
    hero.UpdateStateCancelOffer();
    hero.UpdateStateCancelOffer();
    // The offer comes at exactly 30000 milliseconds and is posted once, although the update ran
    // twice.
    EXPECT_EQ(NewCommands(), (Cmds{{1075, 0}}));
    ViewState(98);
    hero.UpdateStateCancelOffer();
    // In view state 98 the standing offer is answered by command 1076.
    EXPECT_EQ(NewCommands(), (Cmds{{1076, 0}}));
}

}  // namespace
