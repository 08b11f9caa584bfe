// The records the clients of one user send each other: building, the size
// limits, the text bounds and whom a record is for.
#include "shell/MyCopyDataMsg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hero/KeyedDataMgr.h"
#include "network/ServerLogin.h"
#include "shell/MProcessManager.h"

namespace {

// Only the number of such a handle is compared; no window stands behind it.
HWND Handle(uintptr_t n) { return reinterpret_cast<HWND>(n); }

// A block of the given size whose header says it and a type; a block
// shorter than the header keeps the header's first bytes.
std::vector<char> Block(size_t size, WORD type, WORD sizeField) {
    // Both words are stored low byte first, the size before the type: type 1003 is 0x03EB and
    // becomes EB 03.
    const char header[4] = {static_cast<char>(sizeField & 0xff), static_cast<char>(sizeField >> 8),
                            static_cast<char>(type & 0xff), static_cast<char>(type >> 8)};
    std::vector<char> block(size, 0);
    // The minimum keeps the copy inside a block of fewer than four bytes, such as the 3-byte case
    // below.
    std::copy(header, header + std::min<size_t>(size, sizeof header), block.begin());
    return block;
}

// Each refused row breaks one condition: 1025 bytes is over the limit, a field of 1020 contradicts
// a block of 1024, types 1000 and 1004 lie just outside 1001 to 1003, and 3 bytes cannot hold the
// header.
TEST(MyCopyDataMsg, FactoryTakesBlocksUpTo1024BytesWithMatchingSize) {
    struct Case {
        size_t size;
        WORD type;
        WORD field;
        bool taken;
    } cases[] = {
        {1025, 1003, 1025, false}, {1024, 1003, 1024, true}, {1024, 1003, 1020, false},
        {48, 1001, 48, true},      {48, 1000, 48, false},    {48, 1004, 48, false},
        {400, 1002, 400, true},    {3, 1001, 3, false},
    };
    for (const Case& c : cases) {
        std::vector<char> block = Block(c.size, c.type, c.field);
        CMyCopyDataMsg* pMsg = CMyCopyDataMsg::CreateFromBlock(block.data(), static_cast<DWORD>(block.size()));
        EXPECT_EQ(pMsg != nullptr, c.taken) << c.size << " " << c.type << " " << c.field;
        if (pMsg) {
            EXPECT_EQ(pMsg->GetType(), c.type);
        }
    }
    EXPECT_EQ(CMyCopyDataMsg::CreateFromBlock(nullptr, 48), nullptr);
}

TEST(MyCopyDataMsg, CommandRecordCarries15CharactersAndNeedsATarget) {
    // Create puts the current account into the record, so the id has to be set first.
    g_idAccount = 4242;
    CMyCommandMsg msg;
    EXPECT_FALSE(msg.Create(nullptr, 2003, 1, "x"));
    // The text field is 16 bytes with its terminator, so 20 letters are cut after the 15th, "o".
    ASSERT_TRUE(msg.Create(Handle(77), 2021, 1001, "abcdefghijklmnopqrst"));
    EXPECT_EQ(msg.GetSize(), 48);
    EXPECT_EQ(msg.GetType(), 1001);
    EXPECT_EQ(msg.GetAccountId(), 4242u);
    EXPECT_EQ(msg.GetTarget(), 77u);
    EXPECT_EQ(msg.GetCode(), 2021);
    EXPECT_EQ(msg.GetValue(1), 1001u);
    EXPECT_EQ(msg.GetValue(2), 0u);
    EXPECT_EQ(std::string(msg.GetText()), "abcdefghijklmno");
    // Creating again in the same object must replace everything: the third value is now set and
    // the earlier text is gone.
    ASSERT_TRUE(msg.Create(Handle(77), 2014, 1, 2, 3));
    EXPECT_EQ(msg.GetValue(3), 3u);
    EXPECT_EQ(msg.GetText()[0], '\0');

    CMyCommandMsg copy;
    ASSERT_TRUE(copy.Parse(msg.GetBuffer(), msg.GetSize()));
    EXPECT_EQ(copy.GetValue(2), 2u);
}

TEST(MyCopyDataMsg, ClientListHoldsAtMost25Entries) {
    std::vector<MP_CLIENT_ENTRY> entries(25);
    // Handles and roles count up with the index, so a wrong offset shows: entry 3 has handle 103
    // and entry 24 has role 1024.
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i] = MP_CLIENT_ENTRY{Handle(100 + i), 0, static_cast<DWORD>(1000 + i), "name"};
    }
    CMyClientListMsg msg;
    // A null list is refused with a count of 2 but accepted further down with a count of 0.
    EXPECT_FALSE(msg.Create(Handle(1), 1, 2, nullptr));
    std::vector<MP_CLIENT_ENTRY> more(26, entries[0]);
    EXPECT_FALSE(msg.Create(Handle(1), 1, 26, more.data()));
    // A 20-byte head and 25 entries of 40 bytes make 1020; a 26th would give 1060, over the
    // 1024-byte limit.
    ASSERT_TRUE(msg.Create(Handle(1), 1, 25, entries.data()));
    EXPECT_EQ(msg.GetSize(), 1020);
    EXPECT_EQ(msg.GetCount(), 25);
    // A refused Append must leave both count and size as they were.
    EXPECT_FALSE(msg.Append(9, 9, "late"));
    EXPECT_EQ(msg.GetCount(), 25);
    EXPECT_EQ(msg.GetSize(), 1020);
    EXPECT_EQ(msg.GetEntryRole(24), 1024u);
    EXPECT_EQ(msg.GetEntryWnd(3), 103u);
    EXPECT_EQ(msg.GetEntryName(0), "name");
    EXPECT_EQ(msg.GetEntryRole(25), 0u);

    ASSERT_TRUE(msg.Create(Handle(1), 3, 0, nullptr));
    EXPECT_EQ(msg.GetSize(), 20);
    // The name field holds 31 characters and a terminator, and the entry adds 40 bytes to the
    // empty record's 20.
    EXPECT_TRUE(msg.Append(5, 6, "a-name-longer-than-the-32-byte-field"));
    EXPECT_EQ(msg.GetSize(), 60);
    EXPECT_EQ(msg.GetEntryName(0), "a-name-longer-than-the-32-byte-");
    EXPECT_EQ(msg.GetKind(), 3);
}

TEST(MyCopyDataMsg, ARecordIsForThisAccountAndFrameOnly) {
    g_idAccount = 4242;
    CMyCommandMsg other;
    ASSERT_TRUE(other.Create(Handle(55), 2001, 1));
    CMyCommandMsg self;
    // without a frame window this client's handle is 0
    EXPECT_FALSE(self.IsForMe(other));
    CMyCommandMsg any;
    ASSERT_TRUE(any.Create(Handle(55), 2001, 1));
    // The record keeps the account it was built with, 4242, so now the account differs as well as
    // the target.
    g_idAccount = 1;
    EXPECT_FALSE(self.IsForMe(any));
}

// A command record as another client of the account sends it, target `target`.
std::vector<char> CommandBlock(DWORD account, DWORD target, WORD code, DWORD v1, DWORD v2, const char* text) {
    // The bytes are laid out by hand, so the reading side is checked without relying on Create.
    std::vector<char> block = Block(48, 1001, 48);
    auto put = [&](size_t at, DWORD v) {
        for (int k = 0; k < 4; ++k) block[at + k] = static_cast<char>((v >> (8 * k)) & 0xff);
    };
    put(4, account);
    put(8, 900);  // the sender's frame
    put(12, target);
    block[16] = static_cast<char>(code & 0xff);
    block[17] = static_cast<char>(code >> 8);
    put(20, v1);
    put(24, v2);
    // Stopping at 15 leaves byte 47 zero, which ends the text.
    for (size_t i = 0; text && text[i] && i < 15; ++i) block[32 + i] = text[i];
    return block;
}

void Deliver(const std::vector<char>& block) {
    CMyCopyDataMsg* pMsg = CMyCopyDataMsg::CreateFromBlock(block.data(), static_cast<DWORD>(block.size()));
    ASSERT_NE(pMsg, nullptr);
    pMsg->Process(0);
}

TEST(MyCopyDataMsg, CommandRecordsActOnlyForThisAccountAndTarget) {
    g_idAccount = 4242;
    GetKeyedDataMgr()->SetStripPos(0, 0);
    struct Case {
        DWORD account;
        DWORD target;
        // Target 0 equals this client's own handle, as the test has no frame window; 55 is another
        // frame and 4243 another account.
        bool acts;
    } cases[] = {{4242, 0, true}, {4242, 55, false}, {4243, 0, false}};
    for (const Case& c : cases) {
        // The position goes back to 0 for each row, so a move by an earlier row cannot pass for
        // one by this row.
        GetKeyedDataMgr()->SetStripPos(0, 0);
        Deliver(CommandBlock(c.account, c.target, 2028, 120, 80, nullptr));
        int nStripX = 0, nStripY = 0;
        GetKeyedDataMgr()->GetStripPos(nStripX, nStripY);
        EXPECT_EQ(nStripX, c.acts ? 120 : 0) << c.account << " " << c.target;
    }
    CMProcessManager::Instance()->Reset();
    // Sub-code 2021 enters a role in the manager's list: the first value becomes its id and the
    // text its name.
    Deliver(CommandBlock(4242, 0, 2021, 1005, 0, "Second"));
    ASSERT_EQ(CMProcessManager::Instance()->GetAccountCount(), 1);
    EXPECT_EQ(CMProcessManager::Instance()->GetAccount(0)->idRole, 1005u);
    EXPECT_STREQ(CMProcessManager::Instance()->GetAccount(0)->szName, "Second");
    Deliver(CommandBlock(4242, 0, 2999, 1, 0, nullptr));  // unknown sub-codes are ignored
    CMProcessManager::Instance()->Reset();
    GetKeyedDataMgr()->SetStripPos(0, 0);
}

}  // namespace
