#include "views/TextQueue.h"

#include <gtest/gtest.h>

#include <string>

#include "views/LoginAnswerList.h"

namespace {

TEST(TextQueueTest, ThirtyThirdTextDropsTheFirstAndTheCursorFollows) {
    CTextQueue queue;
    for (int i = 0; i < 32; ++i) ASSERT_TRUE(queue.PushText(std::to_string(i).c_str()));
    ASSERT_STREQ(queue.GetNext(), "0");
    ASSERT_TRUE(queue.PushText("32"));
    EXPECT_EQ(queue.GetAmount(), 32);
    EXPECT_STREQ(queue.GetNext(), "1");
}

TEST(TextQueueTest, TextsOf256CharactersOrNullAreRefused) {
    CTextQueue queue;
    EXPECT_TRUE(queue.PushText(std::string(255, 'a').c_str()));
    EXPECT_FALSE(queue.PushText(std::string(256, 'a').c_str()));
    EXPECT_FALSE(queue.PushText(nullptr));
    EXPECT_EQ(queue.GetAmount(), 1);
}

TEST(TextQueueTest, ReadingLeavesTextsUntilClear) {
    CTextQueue queue;
    queue.PushText("a");
    EXPECT_STREQ(queue.GetNext(), "a");
    EXPECT_EQ(queue.GetNext(), nullptr);
    queue.PushText("b");
    EXPECT_STREQ(queue.GetNext(), "b");
    EXPECT_EQ(queue.GetAmount(), 2);
    queue.Clear();
    EXPECT_EQ(queue.GetAmount(), 0);
    EXPECT_EQ(queue.GetNext(), nullptr);
    queue.PushText("c");
    EXPECT_STREQ(queue.GetNext(), "c");
}

TEST(TextQueueTest, SetCapacityDropsTheOldest) {
    CTextQueue queue;
    for (const char* t : {"a", "b", "c", "d"}) queue.PushText(t);
    queue.GetNext();
    queue.GetNext();
    queue.GetNext();
    queue.SetCapacity(10);
    EXPECT_EQ(queue.GetAmount(), 4);
    queue.SetCapacity(2);
    EXPECT_EQ(queue.GetAmount(), 2);
    EXPECT_STREQ(queue.GetNext(), "d");
    queue.PushText("e");
    EXPECT_EQ(queue.GetAmount(), 2);
}

TEST(TextQueueTest, LoginAnswerKeepsTheValueOfTheLastText) {
    CLoginAnswerList list;
    EXPECT_TRUE(list.AddText("ANSWER_OK", 1));
    EXPECT_EQ(list.GetValue(), 1);
    EXPECT_FALSE(list.AddText(nullptr, 7));
    EXPECT_EQ(list.GetValue(), 7);
    EXPECT_STREQ(list.GetNext(), "ANSWER_OK");
    list.Clear();
    EXPECT_EQ(list.GetNext(), nullptr);
}

}  // namespace
