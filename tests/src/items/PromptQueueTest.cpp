// The claim requests of message 1035, the form-and-prompt queue and the
// exchange window's lines.
#include "items/PromptQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/SacrificeRequester.h"
#include "tests/src/messages/ItemTestKit.h"
#include "tests/support/Packet.h"

namespace {

class PromptQueueTest : public itemkit::ItemTest {
protected:
    void SetUp() override {
        itemkit::ItemTest::SetUp();
        EnterWorld();
        // The queue is shared by the whole process, so it is reset on both sides of a test.
        GetPromptQueue()->Reset();
    }
    void TearDown() override {
        g_objHero.ClearDialogLines();
        GetPromptQueue()->Reset();
        GetSacrificeMgr()->Clear();
        itemkit::ItemTest::TearDown();
    }
    // Clears the commands after reading them, so each check sees only those posted since the
    // previous one.
    std::vector<DWORD> PostedIds() {
        std::vector<DWORD> ids = CommandIds();
        ClearCommands();
        return ids;
    }
};

TEST_F(PromptQueueTest, TextsAndFormsAreSentOnlyWithSomethingToSend) {
    CPromptQueue* pQueue = GetPromptQueue();
    EXPECT_FALSE(pQueue->SubmitText(nullptr));
    EXPECT_FALSE(pQueue->SubmitText(""));
    EXPECT_TRUE(Sent().empty());
    ASSERT_TRUE(pQueue->SubmitForm(1, 2, 3, 4, 0xFFFFFFFF));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Type(), 2036);
    EXPECT_EQ(sent[0].size(), 32u);
    // The five values fill bytes 8 to 27 in argument order, and 0xFFFFFFFF goes through unchanged.
    // The last four of the 32 bytes are not checked.
    r.Seek(4);
    EXPECT_EQ(r.U8(), 225u);
    EXPECT_EQ(r.U8(), 5u);
    r.Seek(8);
    for (DWORD dw : {1u, 2u, 3u, 4u, 0xFFFFFFFFu}) EXPECT_EQ(r.U32(), dw);
}

TEST_F(PromptQueueTest, PendingPromptsAreShownOldestFirst) {
    CPromptQueue* pQueue = GetPromptQueue();
    ClearCommands();
    EXPECT_FALSE(pQueue->ShowNext());
    EXPECT_TRUE(PostedIds().empty());
    // The return value is the number of prompts now waiting, hence 1 and then 2.
    EXPECT_EQ(pQueue->AddPending({7, 8, 9}), 1);
    EXPECT_EQ(pQueue->AddPending({-4, 5, 6}), 2);
    int a = 0, b = 0, c = 0, d = 0;
    // ShowNext puts a 1 in front of the three queued values, so {7, 8, 9} is shown as 1, 7, 8, 9.
    // Negative values are kept as they are.
    for (const std::vector<int>& shown : {std::vector<int>{1, 7, 8, 9}, std::vector<int>{1, -4, 5, 6}}) {
        EXPECT_TRUE(pQueue->ShowNext());
        pQueue->GetShownPrompt(a, b, c, d);
        EXPECT_EQ((std::vector<int>{a, b, c, d}), shown);
        EXPECT_EQ(PostedIds(), std::vector<DWORD>{1903}) << "posted once";
    }
    EXPECT_FALSE(pQueue->ShowNext());
    // With FALSE as the last argument no command is posted, unlike ShowNext, which posts 1903 for
    // each prompt.
    pQueue->ShowPrompt(2, 3, 4, 5, FALSE);
    EXPECT_TRUE(PostedIds().empty());
    pQueue->Notify(1);
    pQueue->Notify(0);
    EXPECT_EQ(PostedIds(), (std::vector<DWORD>{1902, 1901}));
    // Leaves a waiting prompt and a set flag behind so that Reset has something to clear.
    // Afterwards the shown prompt starts with -1 instead of 0, which tells an empty state from a
    // real first value of 0.
    pQueue->AddPending({1, 1, 1});
    pQueue->SetAnswerFlag(1);
    pQueue->Reset();
    pQueue->GetShownPrompt(a, b, c, d);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{-1, 0, 0, 0}));
    EXPECT_EQ(pQueue->GetPendingAmount(), 0);
    EXPECT_EQ(pQueue->GetAnswerFlag(), 0);
}

TEST_F(PromptQueueTest, ClaimRequestsCarryTheirActionAndValues) {
    CSacrificeRequester* pMgr = GetSacrificeMgr();
    ASSERT_TRUE(pMgr->SendAction2(11, 12));
    ASSERT_TRUE(pMgr->SendAction6());
    ASSERT_TRUE(pMgr->SendAction8());
    // Action 6 sends two zeros. Action 8 takes no argument either but fills in the hero's id as
    // its first value.
    struct Expected {
        uint32_t action, a, b;
    } const expected[] = {{2, 11, 12}, {6, 0, 0}, {8, g_objHero.GetID(), 0}};
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    for (size_t i = 0; i < sent.size(); ++i) {
        testkit::PacketReader r(sent[i]);
        // The action is a 16-bit number at 4, followed by a 1 at 6 and the two values at 8 and 12.
        // The final four bytes are not read here.
        EXPECT_EQ(sent[i].size(), 20u);
        EXPECT_EQ(r.Type(), 1035);
        r.Seek(4);
        EXPECT_EQ(r.U16(), expected[i].action);
        EXPECT_EQ(r.U16(), 1u);
        EXPECT_EQ(r.U32(), expected[i].a);
        EXPECT_EQ(r.U32(), expected[i].b);
    }
    pMgr->SetFirst(3);
    pMgr->SetSecond(4);
    // The two values live in the requester, not in the hero, yet the hero's Init has to clear them
    // as well.
    g_objHero.Init();
    EXPECT_EQ(pMgr->GetFirst(), 0u) << "the hero's reset clears both values";
    EXPECT_EQ(pMgr->GetSecond(), 0u);
}

TEST_F(PromptQueueTest, ExchangeLinesAndTheChoice) {
    CHero& hero = g_objHero;
    for (DWORD dwKind : {1u, 8u}) {
        TaskDialogLine* pLine = new TaskDialogLine{};
        pLine->dwKind = dwKind;
        hero.AddExchangeLine(pLine);
    }
    // Removes nothing by itself as far as the result shows; once the next line is added, the
    // earlier line of kind 1 is gone while kind 8 has stayed. The list is then 8, 2 instead of 1,
    // 8, 2.
    hero.ResetExchangeLinesOnAdd();
    TaskDialogLine* pLine = new TaskDialogLine{};
    pLine->dwKind = 2;
    hero.AddExchangeLine(pLine);
    ASSERT_EQ(hero.GetExchangeLineAmount(), 2);
    EXPECT_EQ(hero.GetExchangeLine(0)->dwKind, 8u);
    EXPECT_EQ(hero.GetExchangeLine(1)->dwKind, 2u);
    EXPECT_EQ(hero.GetExchangeLine(2), nullptr);
    ASSERT_TRUE(hero.SendExchangeChoice(3, "yes"));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Type(), 2032);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 0u);
    // The choice is the byte at 10, and the byte after it is 101. The text "yes" is passed to the
    // call, but its bytes are not checked here.
    r.Seek(10);
    EXPECT_EQ(r.U8(), 3u);
    EXPECT_EQ(r.U8(), 101u);
}

}  // namespace
