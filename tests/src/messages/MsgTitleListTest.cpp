// The hero's purchase-request list from the server (1133): the list is
// refilled with the goods code split in two, only entries inside the
// message are read, and the request dialogs are told to refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgTitleList.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

struct Entry {
    uint32_t id, code, value, flag, money;
};

std::string RequestList(uint16_t usData, uint32_t dwData, int16_t sAmount, const std::vector<Entry>& entries) {
    testkit::PacketWriter w(1133);
    w.U16(usData).Zeros(2).U32(dwData).Zeros(4).U16(static_cast<uint16_t>(sAmount)).Zeros(6);
    for (const Entry& e : entries) w.U32(e.id).Zeros(4).U32(e.code).U32(e.value).U32(e.flag).U32(e.money).Zeros(4);
    return w.Build();
}

class MsgTitleListTest : public worldkit::WorldTest {};

TEST_F(MsgTitleListTest, TheListIsRefilledAndTheDialogsRefresh) {
    g_objHero.AddPurchaseRequest({99, 0, 0, 0, 0, 0});
    Run(RequestList(3, 77, 2, {{11, 1234, 5000, 0, 800}, {12, 7, 1, 1, 3999999999u}}));
    ASSERT_EQ(2, g_objHero.GetPurchaseRequestAmount());
    const PurchaseRequestRecord* p = g_objHero.GetPurchaseRequest(0);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(11u, p->idRequest);
    EXPECT_EQ(12u, p->dwCodeHigh);
    EXPECT_EQ(34u, p->dwCodeLow);
    EXPECT_EQ(5000u, p->dwData);
    EXPECT_EQ(0u, p->dwFlag);
    EXPECT_EQ(800u, p->dwMoney);
    p = g_objHero.GetPurchaseRequest(1);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0u, p->dwCodeHigh);
    EXPECT_EQ(7u, p->dwCodeLow);
    EXPECT_EQ(1u, p->dwFlag);
    EXPECT_EQ(3999999999u, p->dwMoney);
    std::vector<std::pair<DWORD, DWORD>> refresh;
    for (const Command& c : Commands())
        if (c.dwCmd == 1413 || c.dwCmd == 1411) refresh.emplace_back(c.dwCmd, c.dwData);
    // 1411 carries the small value plus ten times the first entry's goods code.
    EXPECT_EQ((std::vector<std::pair<DWORD, DWORD>>{{1413, 77}, {1411, 3 + 10 * 1234}}), refresh);
}

TEST_F(MsgTitleListTest, OnlyEntriesInsideTheMessageAreRead) {
    // A count of 5 with one entry, a negative count and an empty list.
    Run(RequestList(0, 0, 5, {{21, 100, 0, 0, 0}}));
    EXPECT_EQ(1, g_objHero.GetPurchaseRequestAmount());
    Run(RequestList(0, 0, -3, {{22, 100, 0, 0, 0}}));
    EXPECT_EQ(0, g_objHero.GetPurchaseRequestAmount());
    Run(RequestList(4, 1, 0, {}));
    EXPECT_EQ(0, g_objHero.GetPurchaseRequestAmount());
    EXPECT_EQ(3u, CountCommands(1413));
    EXPECT_EQ(3u, CountCommands(1411));
}

}  // namespace
