// Action codes of the hero's own state: bonus periods, security advice and
// offline training, gem slots, item values, the lucky turn and notices.
#include <gtest/gtest.h>

#include <string>

#include "base/ServerClock.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "hero/KeyedDataMgr.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "messages/MsgAction.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/VirtualClock.h"
#include "tests/support/ChatLines.h"

namespace {

using namespace interactkit;

// Builds the action packet with the hero as the default role. Two zero words pad the layout, one
// after the direction and one after the action code; leaving one out would shift the fields behind
// it.
std::string HeroAction(WORD action, DWORD data, WORD x = 0, WORD y = 0, WORD dir = 0, DWORD stamp = 0,
                       OBJID id = kHeroId) {
    return testkit::PacketWriter(1010).U32(stamp).U32(id).U16(x).U16(y).U16(dir).U16(0).U32(data).U16(action).U16(0)
        .Build();
}

// Each test feeds built action packets to the message code through Run and then checks three
// things: the hero's server values, the commands posted and the codes sent back. The hero, the
// chat lines and the managers are global, so values and lines are cleared before and after each
// test, and tests undo their own changes to the rest.
class MsgActionHeroTest : public InteractTest {
protected:
    testkit::VirtualClock m_clock{500000};

    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/text/herostate.txt", "120134\tdouble exp\n120135\tbonus running\n3400155\tgot %s\n");
        platform::data::ReloadDataLibraries();
        g_objChatMsgManager.ClearLines(1);
        // The server values belong to the global hero; without this a test would start with the
        // flags and dates of the one before.
        g_objHero.m_server = CHeroServerValues{};
    }
    void TearDown() override {
        g_objChatMsgManager.ClearLines(1);
        g_objHero.m_server = CHeroServerValues{};
        InteractTest::TearDown();
    }
    // Writes the setting as record 10002 and reloads, so a test can switch it midway.
    void SetOfflineSetting(const char* pszValue) {
        m_folder.Write("data/roledataex/code.tsv", std::string("Code\tValue\tText\n10002\t") + pszValue + "\t\n");
        platform::data::ReloadDataLibraries();
    }
    using Posts = std::vector<std::pair<DWORD, DWORD>>;
};

TEST_F(MsgActionHeroTest, ABonusPeriodReadsItsEndDateAsYYMMDDhh) {
    // The line appears for more than 60 seconds and up to one day, 86400. Both limits are tested
    // together with the value just beyond them.
    const struct {
        DWORD seconds;
        bool line;
    } cases[] = {{0, false}, {60, false}, {61, true}, {86400, true}, {86401, false}};
    for (const auto& c : cases) {
        g_objChatMsgManager.ClearLines(1);
        Run(HeroAction(actionBonusTime, c.seconds, 0, 0, 0, 27031520));
        EXPECT_EQ(!testkit::ChatLineTexts().empty(), c.line) << c.seconds;
        // Seconds become milliseconds on the clock. The virtual clock stands still, so the end can
        // be compared exactly, and 0 seconds clears it.
        EXPECT_EQ(g_objHero.m_server.dwBonusEnd, c.seconds ? m_clock.Now() + c.seconds * 1000 : 0u) << c.seconds;
    }
    EXPECT_EQ(g_objHero.m_server.dwBonusDate, 27031520u);
    // 27031520 splits into 27, 03, 15 and 20: 15 March 2027, hour 20.
    EXPECT_EQ(g_objHero.m_server.nBonusDays, GetDaysUntil(2027, 3, 15, 20));
    // A one-digit year: seven digits.
    Run(HeroAction(actionBonusTime, 0, 0, 0, 0, 9123108));
    // 9123108 lacks the leading zero and is read as 09, 12, 31 and 08.
    EXPECT_EQ(g_objHero.m_server.nBonusDays, GetDaysUntil(2009, 12, 31, 8));
    // Another role's code changes nothing.
    AddViewed(kPlayerId, 11, 12);
    // The role is in view, so the code is ignored because it is not the hero's and not because the
    // role is unknown.
    Run(HeroAction(actionBonusTime, 100, 0, 0, 0, 27031520, kPlayerId));
    EXPECT_EQ(g_objHero.m_server.dwBonusEnd, 0u);
}

TEST_F(MsgActionHeroTest, SecurityAdviceNeedsTheSettingAndLevelTen) {
    CHero& hero = g_objHero;
    SetOfflineSetting("1");
    hero.SetLevel(9);
    // The x field picks the state, which is x plus 1: 0 gives 1, 1 gives 2 and 2 gives 3. Level 9
    // is one short, so nothing happens yet.
    Run(HeroAction(actionSecurityAdvice, 0, 1));
    EXPECT_EQ(hero.m_server.nSecurityState, 0);
    EXPECT_TRUE(TakePosted().empty());
    hero.SetLevel(10);
    Run(HeroAction(actionSecurityAdvice, 0, 1));
    EXPECT_EQ(hero.m_server.nSecurityState, 2);
    EXPECT_EQ(TakePosted(), (Posts{{1822, 0}}));
    // The second action code sets the same state by the same rule.
    Run(HeroAction(actionSecurityAdvice2, 0, 0));
    EXPECT_EQ(hero.m_server.nSecurityState, 1);
    // State 3: posted only when shown; armed training is ended.
    ClearPosted();
    hero.m_server.ucOfflineArmed = 1;
    Run(HeroAction(actionSecurityAdvice, 0, 2));
    EXPECT_EQ(hero.m_server.nSecurityState, 3);
    EXPECT_TRUE(TakePosted().empty());
    EXPECT_EQ(SentCodes(), std::vector<int>{actionOfflineTraining});
    // The accepted values of x end at 2, so 7 leaves state 3 in place.
    Run(HeroAction(actionSecurityAdvice, 0, 7));
    EXPECT_EQ(hero.m_server.nSecurityState, 3);
    // Without the setting nothing changes.
    SetOfflineSetting("0");
    Run(HeroAction(actionSecurityAdvice, 0, 1));
    EXPECT_EQ(hero.m_server.nSecurityState, 3);
    // The offline check arms the hero only with the setting.
    Run(HeroAction(actionOfflineCheck, 0));
    // With the setting off, the check sends the offline training code instead of arming.
    EXPECT_EQ(SentCodes(), std::vector<int>{actionOfflineTraining});
    // The flag was set by hand above; it is cleared so that the 1 checked below can only come from
    // the offline check.
    hero.m_server.ucOfflineArmed = 0;
    SetOfflineSetting("1");
    Run(HeroAction(actionOfflineCheck, 0));
    EXPECT_EQ(hero.m_server.ucOfflineArmed, 1);
    EXPECT_TRUE(SentCodes().empty());
}

TEST_F(MsgActionHeroTest, TheGemSlotClearsOnlyTheFirstEqualSlot) {
    CHero& hero = g_objHero;
    ItemTypeInfo record{};
    record.SetName("ring");
    // The type has to be known before an item of it is created.
    GetItemTypeData()->SetItemType(410001, record);
    CItem* pItem = new CItem;
    ASSERT_TRUE(pItem->Create(7001, 410001));
    // The value 9 sits in two slots, to show that a single one is cleared.
    const BYTE gems[3] = {5, 9, 9};
    std::copy(gems, gems + 3, pItem->m_ucGem);
    ASSERT_TRUE(hero.AddPackageItem(pItem, false, false));
    ClearPosted();
    // The packet names neither item nor slot. Both follow from the pending item id and gem value
    // stored on the hero.
    hero.m_server.idPendingGemItem = 7001;
    hero.m_server.dwPendingGemValue = 9;
    Run(HeroAction(actionClearGemSlot, 0));
    EXPECT_EQ(pItem->m_ucGem[0], 5);
    // 255 marks the cleared slot; the second 9 stays.
    EXPECT_EQ(pItem->m_ucGem[1], 255);
    EXPECT_EQ(pItem->m_ucGem[2], 9);
    EXPECT_EQ(TakePosted(), (Posts{{1815, 0}}));
    // No slot holds the value: nothing is posted.
    hero.m_server.dwPendingGemValue = 77;
    Run(HeroAction(actionClearGemSlot, 0));
    EXPECT_TRUE(TakePosted().empty());
    // The item is in the global hero's containers. They are emptied last, since the checks above
    // still read through pItem.
    hero.ClearItemContainers();
}

TEST_F(MsgActionHeroTest, TheLuckyTurnAndNoticesPostTheirCommands) {
    CHero& hero = g_objHero;
    // The turn's id is split over the packet, with its low half in x and its high half in y.
    Run(HeroAction(actionLuckyTurnSet, 3, 0x5678, 0x1234));
    EXPECT_EQ(hero.m_server.dwLuckyTurn, 0x12345678u);
    Run(HeroAction(actionLuckyTurnResult, 4, 0x5678, 0x1234));
    // This id differs from the stored one by 1, so its result is dropped and no 4306 with 5 is
    // posted.
    Run(HeroAction(actionLuckyTurnResult, 5, 0x5679, 0x1234));
    Run(HeroAction(actionLuckyTurnEnd, 2));
    Run(HeroAction(actionLuckyTurnEnd, 1));
    EXPECT_EQ(TakePosted(), (Posts{{4305, 3}, {4306, 4}, {4307, 0}}));
    Run(HeroAction(actionToggleState, 6));
    EXPECT_EQ(hero.GetToggleState(), 6);
    Run(HeroAction(actionOfflineTraining, 2, 30, 40));
    EXPECT_EQ(hero.m_server.nOfflineX, 30);
    EXPECT_EQ(hero.GetToggleState(), 2);
    Run(HeroAction(actionClientNotice, 8));
    Run(HeroAction(actionClientFlagNotice, 9));
    // On a client that is not the main one the flag notice posts nothing; the flag is restored
    // right after because the manager is shared.
    GetKeyedDataMgr()->SetMainClient(0);
    Run(HeroAction(actionClientFlagNotice, 10));
    GetKeyedDataMgr()->SetMainClient(1);
    EXPECT_EQ(TakePosted(), (Posts{{1214, 0}, {1214, 3}, {1620, 8}, {1619, 9}}));
    Run(HeroAction(actionHeroStatusA, 0));
    EXPECT_EQ(TakePosted(), (Posts{{1175, 0}}));
    Run(HeroAction(actionTimerValue, 77));
    EXPECT_EQ(hero.m_server.dwTimerValue, 77u);
    EXPECT_EQ(hero.m_server.dwTimerStart, m_clock.Now());
}

TEST_F(MsgActionHeroTest, ItemValuesAndTheItemTypeLine) {
    CCounsellorManager* pCounsellor = GetCounsellorManager();
    CCounsellorRecord counsellor;
    counsellor.idItem = 8001;
    pCounsellor->AddCounsellor(counsellor);
    Run(HeroAction(actionCounsellorItem, 8001, 0, 0, 12));
    ASSERT_NE(pCounsellor->FindCounsellorByItem(8001), nullptr);
    // The time is the direction field plus 360000, so 12 gives 360012.
    EXPECT_EQ(pCounsellor->FindCounsellorByItem(8001)->dwTime, 360012u);
    EXPECT_EQ(TakePosted(), (Posts{{1467, 1}}));
    // No counsellor has item 8002, so nothing is posted.
    Run(HeroAction(actionCounsellorItem, 8002, 0, 0, 12));
    EXPECT_TRUE(TakePosted().empty());
    pCounsellor->Reset();
    // An unknown item type adds no line; the name is an argument, never a format.
    Run(HeroAction(actionItemTypeNotice, 0, 0x1111, 0x0011));
    EXPECT_TRUE(testkit::ChatLineTexts().empty());
    ItemTypeInfo record{};
    // If the name were used as a format, its %s and %n would be acted on; the line must show them
    // as they are.
    record.SetName("%s%n");
    GetItemTypeData()->SetItemType(0x00111111, record);
    Run(HeroAction(actionItemTypeNotice, 0, 0x1111, 0x0011));
    EXPECT_EQ(testkit::ChatLineTexts(), std::vector<std::string>{"got %s%n"});
}

}  // namespace
