#include "role/GameUI.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/src/network/NetFixture.h"

namespace {

class GameUITest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        m_pUI = GetGameUI();
        m_pUI->Reset();
        g_objHero.ClearStorage();
        g_objChatMsgManager.ClearLines(1);
    }
    void TearDown() override {
        g_objHero.ClearStorage();
        NetTest::TearDown();
    }
    IGameUI* m_pUI = nullptr;
};

// A pointer to a virtual member holds 1 + the byte offset of its slot.
template <typename F>
long SlotOf(F f) {
    long v = 0;
    std::memcpy(&v, &f, sizeof v);
    return (v - 1) / static_cast<long>(sizeof(void*));
}

TEST(GameUISlots, OperationsSitInTheirSlots) {
    EXPECT_EQ(SlotOf(&IGameUI::IsBestOfKind), 0);
    EXPECT_EQ(SlotOf(&IGameUI::OpenWindow), 1);
    EXPECT_EQ(SlotOf(&IGameUI::Reset), 2);
    EXPECT_EQ(SlotOf(&IGameUI::GetMagicFieldManager), 11);
    EXPECT_EQ(SlotOf(&IGameUI::GetText), 32);
    EXPECT_EQ(SlotOf(&IGameUI::QueryIpInfoIfEnabled), 38);
    EXPECT_EQ(SlotOf(&IGameUI::AddRetainerRecord), 54);
    EXPECT_EQ(SlotOf(&IGameUI::SetConnectionLost), 76);
    EXPECT_EQ(SlotOf(&IGameUI::GetDigit), 90);
    EXPECT_EQ(SlotOf(&IGameUI::PopNotice), 95);
    EXPECT_EQ(SlotOf(&IGameUI::SendFamilyRankAction287), 106);
}

TEST_F(GameUITest, SingletonLivesUntilDestroyed) {
    EXPECT_EQ(GetGameUI(), m_pUI);
    m_pUI->SetWordF(7);
    DestroyGameUI();
    IGameUI* pNew = GetGameUI();
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetWordF(), 0u);
    m_pUI = pNew;
}

TEST_F(GameUITest, TextsAndModeBytes) {
    m_pUI->SetText0("abc");
    EXPECT_STREQ(m_pUI->GetText(0), "abc");
    m_pUI->SetText(0, "xyz");
    EXPECT_STREQ(m_pUI->GetText0(), "xyz");
    EXPECT_STREQ(m_pUI->GetText(2), "");
    EXPECT_EQ(m_pUI->GetText(3), nullptr);
    EXPECT_EQ(CountCommands(4140), 1u);
    m_pUI->SetText(3, "no");
    EXPECT_EQ(CountCommands(4140), 1u);

    m_pUI->SetModeByte1(9);
    EXPECT_EQ(m_pUI->GetModeByte1(), 0);
    EXPECT_EQ(m_pUI->GetModeByte2(), 0);
    m_pUI->SetMode(1);
    EXPECT_EQ(m_pUI->GetModeByte1(), 9);
    EXPECT_EQ(m_pUI->GetModeByte2(), 1);
}

TEST_F(GameUITest, DigitsAndPair) {
    m_pUI->SetDigits(4321000);
    EXPECT_EQ(m_pUI->GetDigit(3), 1);
    m_pUI->AddDigit(0, 3);
    EXPECT_EQ(m_pUI->GetDigit(3), 2);
    EXPECT_EQ(m_pUI->GetDigit(-1), 0);
    EXPECT_EQ(m_pUI->GetDigit(8), 0);
    // A far position from a script adds nothing and returns at once.
    m_pUI->SetDigits(5);
    m_pUI->AddDigit(0, 32);
    m_pUI->AddDigit(0, 0x7FFFFFFF);
    EXPECT_EQ(m_pUI->GetDigit(0), 5);
    m_pUI->AddDigit(0, 1);
    EXPECT_EQ(m_pUI->GetDigit(1), 1);
    m_pUI->SetValuePair(5, 6);
    EXPECT_EQ(m_pUI->GetValuePair(), (6ull << 32) | 5);
    EXPECT_EQ(m_pUI->GetFriendShareRecord(-1), nullptr);
    EXPECT_EQ(m_pUI->GetFriendShareRecord(m_pUI->GetFriendShareCount()), nullptr);
}

TEST_F(GameUITest, OpenWindowTable) {
    struct Case {
        unsigned nWnd;
        DWORD dwData;
        DWORD dwCmd;
        DWORD dwParam;
    } cases[] = {
        {1000123, 0, 3973, 12}, {1999999, 0, 3973, 99999}, {74, 5, 3408, 5}, {37, 9, 1199, 0},
        {38, 0, 1199, 1},       {42, 0, 1199, 2},          {46, 0, 1199, 3}, {48, 0, 1199, 4},
        {1, 7, 1101, 0},        {301, 0, 1446, 0},         {91, 0, 3760, 1},
    };
    for (const Case& c : cases) {
        m_commands.clear();
        m_pUI->OpenWindow(c.nWnd, c.dwData);
        ASSERT_EQ(Commands().size(), 1u) << c.nWnd;
        EXPECT_EQ(Commands()[0].dwCmd, c.dwCmd) << c.nWnd;
        EXPECT_EQ(Commands()[0].dwData, c.dwParam) << c.nWnd;
    }
    EXPECT_TRUE(Logged("收到新手任务打开窗口1000123"));
    m_commands.clear();
    EXPECT_EQ(m_pUI->OpenWindow(0, 0), -1);
    EXPECT_EQ(m_pUI->OpenWindow(2, 0), 1);
    EXPECT_EQ(m_pUI->OpenWindow(97, 0), 96);
    m_pUI->OpenWindow(2000000, 0);
    m_pUI->OpenWindow(150, 0);
    EXPECT_TRUE(Commands().empty());

    // The store window of kind 131: store A takes the kind while the store flag is set.
    g_objHero.m_bStoreFlag = TRUE;
    m_pUI->OpenWindow(60, 0);
    g_objHero.m_bStoreFlag = FALSE;
    EXPECT_EQ(CountCommands(1906), 1u);
    EXPECT_EQ(g_objHero.GetStoreKind(), 131);
    g_objHero.ClearStorage(131);
    g_objHero.SetOpenStoreKind(0);
    m_pUI->OpenWindow(44, 0);
    EXPECT_EQ(g_objHero.m_lastTraining.nKind, 3);
    EXPECT_EQ(m_pUI->OpenWindow(59, 0), 0);  // not connected: the territory query is not sent
}

TEST_F(GameUITest, MercenaryWindowSendsItsMessage) {
    Connect();
    g_objHero.AddMercenaryTask(4);
    g_objHero.SetInteractRoleId(77);
    m_pUI->OpenWindow(33, 0);
    EXPECT_TRUE(g_objHero.GetMercenaryTasks().empty());
    g_objNetwork.Flush();
    // 266 bytes: the action at 4 and the role id, unaligned, at 6.
    std::string want(266, '\0');
    want.replace(0, 10, std::string("\x0a\x01\x01\x08" "\x01\x00" "\x4d\x00\x00\x00", 10));
    EXPECT_EQ(testkit::Hex(m_peer.Receive(266)), testkit::Hex(want));
    g_objHero.SetInteractRoleId(0);
}

TEST_F(GameUITest, StringActionCarriesTextAndData) {
    Connect();
    m_pUI->SendStringAction215(9, "ab");
    g_objNetwork.Flush();
    // The size counts the zero after the last string.
    const std::string want("\x0f\x00\xf7\x03" "\x09\x00\x00\x00" "\xd7\x00" "\x01\x02" "ab" "\x00", 15);
    EXPECT_EQ(testkit::Hex(m_peer.Receive(15)), testkit::Hex(want));
}

TEST_F(GameUITest, WindowValues) {
    m_pUI->SetWndValue(1, 5, 0);
    m_pUI->SetWndValue(2, 6, 9);
    m_pUI->SetWndValue(3, 7, 1);
    m_pUI->SetWndValue(1, 8, 0);
    EXPECT_EQ(m_pUI->GetWndValueAmount(), 3);
    EXPECT_EQ(m_pUI->GetWndValueByIndex(0)->dwValueA, 8u);
    m_pUI->RemoveMarkedWndValues();
    ASSERT_EQ(m_pUI->GetWndValueAmount(), 1);
    EXPECT_EQ(m_pUI->GetWndValueByIndex(0)->dwKey, 1u);
    EXPECT_EQ(m_pUI->GetWndValueByIndex(1), nullptr);
    m_pUI->RemoveWndValue(1);
    EXPECT_EQ(m_pUI->GetWndValueAmount(), 0);
}

TEST_F(GameUITest, RetainerLines) {
    m_pUI->SetRetainerOwner(12);
    EXPECT_EQ(m_pUI->AddRetainerRecord("7 Alpha 12 -3 500 Beta 1 2 -4 258"), 7u);
    ASSERT_EQ(m_pUI->GetRetainerAmount(), 1);
    const RETAINER_INFO* p = m_pUI->FindRetainer(500);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->szName, "Alpha");
    EXPECT_STREQ(p->szSecondName, "Beta");
    EXPECT_EQ(p->nValue1, -3);
    EXPECT_EQ(p->ucFlag, 2);
    EXPECT_EQ(p->nValue2, -4);
    EXPECT_EQ(m_pUI->AddRetainerRecord("8 A 65548 0 501 B 0 0 0 0"), 8u);  // low 16 bits are 12
    EXPECT_EQ(m_pUI->GetRetainerAmount(), 2);
    m_pUI->SetRetainerOwner(13);
    EXPECT_EQ(m_pUI->AddRetainerRecord("7 Alpha 12 0 502 Beta 0 0 0 0"), 7u);
    EXPECT_EQ(m_pUI->GetRetainerAmount(), 2);
    EXPECT_EQ(m_pUI->AddRetainerRecord("7 Alpha 12"), 0u);
    EXPECT_EQ(m_pUI->AddRetainerRecord(nullptr), 0u);
    m_pUI->SetRetainerOwner(12);
    const std::string name15(15, 'x'), name16(16, 'y'), name300(300, 'z');
    m_pUI->AddRetainerRecord(("1 " + name15 + " 12 0 600 " + name16 + " 0 0 0 0").c_str());
    EXPECT_EQ(std::string(m_pUI->FindRetainer(600)->szName), name15);
    EXPECT_STREQ(m_pUI->FindRetainer(600)->szSecondName, "overflow");
    m_pUI->AddRetainerRecord(("1 " + name300 + " 12 0 601 b 0 0 0 0").c_str());
    EXPECT_EQ(m_pUI->FindRetainer(601), nullptr);  // the name's tail does not fit the pattern's fields
    EXPECT_EQ(m_pUI->GetRetainerByIndex(-1), nullptr);
    EXPECT_EQ(m_pUI->GetRetainerByIndex(m_pUI->GetRetainerAmount()), nullptr);
}

TEST_F(GameUITest, EggSelectionCountsPerType) {
    g_objHero.AddStorageItem(new CItem(1, 900), 0);
    g_objHero.AddStorageItem(new CItem(2, 900), 0);
    g_objHero.AddStorageItem(new CItem(3, 901), 0);
    m_pUI->AddEggSelection(1);
    m_pUI->AddEggSelection(3);
    m_pUI->AddEggSelection(2);
    m_pUI->AddEggSelection(99);
    ASSERT_EQ(m_pUI->GetEggSelectionAmount(), 2);
    EXPECT_EQ(m_pUI->GetEggSelectionId(0), 1u);
    EXPECT_EQ(m_pUI->GetEggSelectionId(1), 3u);
    EXPECT_EQ(m_pUI->GetEggSelectionCount(900), 2);
    EXPECT_EQ(m_pUI->GetEggSelectionCount(901), 1);
    EXPECT_EQ(m_pUI->GetEggSelectionId(2), 0u);
    m_pUI->Reset();
    EXPECT_EQ(m_pUI->GetEggSelectionAmount(), 0);
    g_objHero.ClearStorage();
}

TEST_F(GameUITest, NoticeQueue) {
    NOTICE_INFO info{};
    EXPECT_FALSE(m_pUI->PopNotice(info, 1));
    m_pUI->PushNotice(1, "first", 0x10002, 3, 4, 5);
    m_pUI->PushNotice(2, "second", 0, 0, 0, 0);
    ASSERT_TRUE(m_pUI->PopNotice(info, 0));
    ASSERT_TRUE(m_pUI->PopNotice(info, 0x100));  // only the low byte counts
    EXPECT_STREQ(info.szText, "first");
    EXPECT_EQ(info.usWord2, 2);
    EXPECT_EQ(info.usWord1, 4);
    ASSERT_TRUE(m_pUI->PopNotice(info, 1));
    ASSERT_TRUE(m_pUI->PopNotice(info, 1));
    EXPECT_STREQ(info.szText, "second");
    EXPECT_FALSE(m_pUI->PopNotice(info, 1));
}

}  // namespace
