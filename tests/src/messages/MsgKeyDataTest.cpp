// The account's character lists (1044) and the character offered at
// account selection (1053): received through the factory, built byte for
// byte, and what they leave in the keyed data table and the bridge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/KeyedDataMgr.h"
#include "messages/MsgKeyData.h"
#include "messages/MsgUIText.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "social/Bulletin.h"
#include "views/HotKeyManager.h"
#include "views/LoginAnswerList.h"
#include "social/SocialManagers.h"
#include "tests/src/network/NetFixture.h"

namespace {

// Feeds hand-built packets through the message factory and checks what they leave in the shared
// managers: character lists, family ranks, window values, bulletin, login answers. A KeyRecord is
// turned into its 44 packet bytes, several are joined behind a header with an action and a count,
// and Run creates and processes the message. The posted commands are then compared in order. Two
// tests go the other way and check the bytes of outgoing requests. The managers outlive a test, so
// the fixture empties the character table before and after each one.
struct KeyRecord {
    DWORD id;
    std::string name;
    BYTE kind;
    DWORD level;
    BYTE state;
    DWORD profession;
    DWORD time;
    BYTE deleted;
    BYTE mark;
};

// A 44-byte record; the bytes that are not read hold noise.
std::string RecordBytes(const KeyRecord& r) {
    // Offsets inside the record: id 0, name 4, kind 20, level 24, state 28, profession 32, time
    // 36, deleted 40, mark 41. The 0xEE bytes would spoil a value if a one-byte field were read as
    // four bytes. The final substr removes the 4-byte header that the writer adds.
    return testkit::PacketWriter(0)
        .U32(r.id).Text(r.name, 16).U8(r.kind).U8(0xEE).U8(0xEE).U8(0xEE).U32(r.level).U8(r.state).U8(0xEE).U8(0xEE)
        .U8(0xEE).U32(r.profession).U32(r.time).U8(r.deleted).U8(r.mark).U8(0xEE).U8(0xEE)
        .Build().substr(4);
}

// The action is at 4, the count at 8 and the first record at 12. The count is a separate argument
// so that a test can claim more records than the packet holds.
std::string KeyDataPacket(WORD action, DWORD count, const std::vector<KeyRecord>& records) {
    testkit::PacketWriter w(1044);
    w.U16(action).Zeros(2).U32(count);
    for (const KeyRecord& r : records) w.Bytes(RecordBytes(r));
    return w.Build();
}

// The deleted byte, 1 here and 0 in Active, decides which list a record of the full list goes to.
// Kind, level and mark also differ between the two helpers, so mixed-up records would be noticed.
KeyRecord Deleted(DWORD id, const std::string& name) { return {id, name, 3, 60, 0, 12, 1012251530, 1, 7}; }
KeyRecord Active(DWORD id, const std::string& name, BYTE state = 0) { return {id, name, 2, 55, state, 0, 0, 0, 1}; }

class MsgKeyDataTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Mgr().ClearRoles();
        Mgr().ClearDelRoles();
        Mgr().SetTableValue(0);
    }
    // Clears the same three things as the set-up, and before the base is torn down, so that test
    // files without this fixture do not find leftover characters.
    void TearDown() override {
        Mgr().ClearRoles();
        Mgr().ClearDelRoles();
        Mgr().SetTableValue(0);
        NetTest::TearDown();
    }
    static CKeyedDataMgr& Mgr() { return *GetKeyedDataMgr(); }
    // The assertion returns from Run alone, not from the calling test, so after a failed creation
    // the test goes on and its later checks fail as well.
    void Run(const std::string& packet) {
        CNetMsg* pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
        ASSERT_NE(nullptr, pMsg);
        ProcessMsgGuarded(pMsg);
    }
    // Ids come back in list order, so comparisons against them check the order as well as the
    // contents.
    std::vector<DWORD> DelIds() {
        std::vector<DWORD> ids;
        for (int i = 0; i < Mgr().GetDelRoleAmount(); ++i) ids.push_back(Mgr().GetDelRoleByIndex(i)->idRole);
        return ids;
    }
    std::vector<DWORD> RoleIds() {
        std::vector<DWORD> ids;
        for (int i = 0; i < Mgr().GetRoleAmount(); ++i) ids.push_back(Mgr().GetRoleByIndex(i)->idRole);
        return ids;
    }
    void ClearPosted() {
        // Called for its side effect: commands still waiting are collected first, so that the
        // clear removes them too and they do not turn up in the next check.
        Commands();
        m_commands.clear();
    }
    std::vector<std::pair<DWORD, DWORD>> Posted() {
        std::vector<std::pair<DWORD, DWORD>> out;
        for (const Command& c : Commands()) out.emplace_back(c.dwCmd, c.dwData);
        return out;
    }
};

TEST_F(MsgKeyDataTest, TheListFillsBothListsAndKeepsTheLastFiveDeleted) {
    // The idle character comes first in the packet and the played one second, so the expected
    // order 502, 501 can come only from sorting.
    std::vector<KeyRecord> records = {Active(501, "Idle"), Active(502, "Played", 1)};
    for (DWORD i = 1; i <= 6; ++i) records.push_back(Deleted(600 + i, "Gone" + std::to_string(i)));
    Run(KeyDataPacket(1, static_cast<DWORD>(records.size()), records));
    // Six deleted characters arrive and five are kept: 601, the earliest in the packet, falls out.
    EXPECT_EQ(DelIds(), (std::vector<DWORD>{602, 603, 604, 605, 606}));
    // Played characters first.
    EXPECT_EQ(RoleIds(), (std::vector<DWORD>{502, 501}));
    const KEYED_DELROLE_INFO* pDel = Mgr().GetDelRoleByIndex(0);
    EXPECT_EQ(pDel->strName, "Gone2");
    EXPECT_EQ(pDel->dwKind, 3u);
    EXPECT_EQ(pDel->dwLevel, 60u);
    EXPECT_EQ(pDel->dwProfession, 12u);
    EXPECT_EQ(pDel->dwTime, 1012251530u);
    EXPECT_EQ(pDel->ucMark, 7);
    const KEYED_ROLE_INFO* pRole = Mgr().FindRole(502);
    ASSERT_NE(nullptr, pRole);
    EXPECT_EQ(pRole->dwKind, 2u);
    EXPECT_EQ(pRole->dwState, 1u);
    EXPECT_EQ(pRole->dwLevel, 55u);
    // Each list posts its command once for the whole packet, not once for each of the eight
    // records.
    EXPECT_EQ(Posted(), (std::vector<std::pair<DWORD, DWORD>>{{3723, 0}, {3724, 0}}));
}

TEST_F(MsgKeyDataTest, ACountBeyondThePacketReadsOnlyTheRecordsItHolds) {
    const std::vector<KeyRecord> records = {Deleted(701, "One"), Deleted(702, "Two")};
    // The reading must stop at the end of the packet. A count of 0xFFFFFFFF times 44 bytes would
    // also overflow 32 bits, so a check made by multiplying could be fooled.
    Run(KeyDataPacket(1, 0xFFFFFFFFu, records));
    EXPECT_EQ(DelIds(), (std::vector<DWORD>{701, 702}));
    // A record cut short is not read.
    Mgr().ClearDelRoles();
    std::string packet = KeyDataPacket(1, 2, records);
    // The packet shrinks from 12 + 2 x 44 = 100 bytes to 90, which leaves 34 of the 44 bytes of
    // the second record.
    packet.resize(packet.size() - 10);
    // The size in the header is written again, low byte first, so that it agrees with the
    // shortened data and the record check is what gets tested.
    packet[0] = static_cast<char>(packet.size() & 0xff);
    packet[1] = static_cast<char>(packet.size() >> 8);
    Run(packet);
    EXPECT_EQ(DelIds(), (std::vector<DWORD>{701}));
}

TEST_F(MsgKeyDataTest, DeletionAndRestorationMoveCharactersBetweenTheLists) {
    Run(KeyDataPacket(1, 3, {Active(801, "Stay"), Active(802, "Leave"), Deleted(803, "Back")}));
    ClearPosted();

    // Action 4 takes 802 out of the active list and puts it at the end of the deleted one, behind
    // 803.
    Run(KeyDataPacket(4, 1, {Deleted(802, "Leave")}));
    EXPECT_EQ(RoleIds(), (std::vector<DWORD>{801}));
    EXPECT_EQ(DelIds(), (std::vector<DWORD>{803, 802}));
    EXPECT_EQ(Posted(), (std::vector<std::pair<DWORD, DWORD>>{{3723, 0}, {3724, 0}}));
    ClearPosted();

    // Action 5 is the way back. It posts 3726 with the id of the restored character before the two
    // list commands, and that order is checked.
    Run(KeyDataPacket(5, 1, {Active(803, "Back")}));
    EXPECT_EQ(RoleIds(), (std::vector<DWORD>{801, 803}));
    EXPECT_EQ(DelIds(), (std::vector<DWORD>{802}));
    EXPECT_EQ(Posted(), (std::vector<std::pair<DWORD, DWORD>>{{3726, 803}, {3723, 0}, {3724, 0}}));
    ClearPosted();

    // Other actions leave the lists and post nothing.
    Run(KeyDataPacket(9, 1, {Active(901, "Odd")}));
    EXPECT_EQ(RoleIds(), (std::vector<DWORD>{801, 803}));
    EXPECT_TRUE(Posted().empty());
}

TEST_F(MsgKeyDataTest, TheTableValueNeedsOneRecordAndAddedRecordsPostNothing) {
    ClearPosted();
    // The value sits where the first record would begin, and the 40 zeros fill up its 44 bytes.
    // The two packets differ in the count alone, so the count is what makes the first one fail.
    Run(testkit::PacketWriter(1044).U16(CMsgKeyData::ACTION_VALUE).Zeros(2).U32(2).U32(77).Zeros(40).Build());
    EXPECT_EQ(Mgr().GetTableValue(), 0u) << "dwAmount 2 changes nothing";
    EXPECT_TRUE(Posted().empty());
    Run(testkit::PacketWriter(1044).U16(CMsgKeyData::ACTION_VALUE).Zeros(2).U32(1).U32(77).Zeros(40).Build());
    EXPECT_EQ(Mgr().GetTableValue(), 77u);
    EXPECT_EQ(Posted(), (std::vector<std::pair<DWORD, DWORD>>{{3729, 0}}));
    ClearPosted();
    Run(KeyDataPacket(CMsgKeyData::ACTION_ADD, 2, {Active(11, "One"), Active(12, "Two")}));
    EXPECT_EQ(RoleIds(), (std::vector<DWORD>{11, 12}));
    EXPECT_TRUE(Posted().empty());
    Mgr().SetTableValue(0);
}

TEST_F(MsgKeyDataTest, FamilyRankRecordsAndWindowRequests) {
    // 1143: records inside the packet by rank index; a count of 0 posts nothing.
    auto rank = [](WORD page, short amount, int records) {
        testkit::PacketWriter w(1143);
        w.U16(page).U16(static_cast<WORD>(amount));
        for (int i = 0; i < records; ++i) w.U32(900 + i).Zeros(16).U32(40 + i).U32(0);
        return w.Build();
    };
    ClearPosted();
    // A record is present although the count says 0; the count wins and no command goes out.
    Run(rank(3, 0, 1));
    EXPECT_TRUE(Posted().empty());
    // The count claims five but two records follow, with indexes 40 and 41. Index 41 belongs to
    // player 901, 42 must stay empty, and the page number 3 goes out as the command's data.
    Run(rank(3, 5, 2));
    EXPECT_EQ(Posted(), (std::vector<std::pair<DWORD, DWORD>>{{3403, 3}}));
    ASSERT_NE(GetFamilyRankManager()->GetFameRecord(41), nullptr);
    EXPECT_EQ(GetFamilyRankManager()->GetFameRecord(41)->idPlayer, 901u);
    EXPECT_EQ(GetFamilyRankManager()->GetFameRecord(42), nullptr) << "only the records inside the packet";
    GetFamilyRankManager()->Reset();

    // 2240: a window request is command 4022 with its tree; an unknown type nothing.
    ClearPosted();
    // These commands are collected in a list of their own, which ClearPosted does not empty.
    m_dataCommands.clear();
    Run(testkit::PacketWriter(2240).U16(14).U8(0).Build());
    Run(testkit::PacketWriter(2240).U16(22).Strings({"1 2"}).Build());
    Run(testkit::PacketWriter(2240).U16(99).U8(0).Build());
    EXPECT_EQ(CountDataCommands(4022), 1u);
}

TEST_F(MsgKeyDataTest, InterfaceValuesBulletinScriptsAndTheEndOfTheGame) {
    IGameUI* pUI = GetGameUI();
    ASSERT_NE(nullptr, pUI);
    // Entries of 8 bytes, an id, a value byte and three zeros, start at 12 behind the mode, the
    // amount and four zero bytes.
    auto values = [](WORD mode, WORD amount, const std::vector<std::pair<DWORD, BYTE>>& entries) {
        testkit::PacketWriter w(2062);
        w.U16(mode).U16(amount).Zeros(4);
        for (const auto& e : entries) w.U32(e.first).U8(e.second).Zeros(3);
        return w.Build();
    };
    // The interface is shared and may already hold values, so the checks count from this number
    // and not from 0.
    const int nBefore = pUI->GetWndValueAmount();
    ClearPosted();
    Run(values(1, 9, {{501, 3}, {502, 4}}));
    EXPECT_EQ(pUI->GetWndValueAmount(), nBefore + 2) << "a count beyond the packet reads the entries inside";
    // The amount stays the same because two changes cancel out: value 0 removes 501, and 503 is
    // added. Mode 0 values stay, while those of mode 1 are temporary and go with mode 2.
    Run(values(0, 2, {{501, 0}, {503, 6}}));
    EXPECT_EQ(pUI->GetWndValueAmount(), nBefore + 2);
    Run(values(5, 1, {{504, 1}}));
    EXPECT_EQ(pUI->GetWndValueAmount(), nBefore + 2) << "mode 5 changes nothing";
    Run(values(2, 0, {}));
    EXPECT_EQ(pUI->GetWndValueAmount(), nBefore + 1) << "the temporary 502 goes";
    // Mode 2 does not remove 503, so the test takes it out itself to leave the shared interface as
    // it found it.
    pUI->RemoveWndValue(503);
    EXPECT_EQ(Posted().size(), 4u);

    // 1111: two full triples of seven strings; the display time from the digits.
    ClearPosted();
    // The seventh string starts a third triple that never gets its text and time, so two entries
    // remain. The digits 202612172330 are split into 2026-12-17-23-30.
    Run(testkit::PacketWriter(1111).U16(1).U16(2).U8(3)
            .Strings({"1", "First", "202612172330", "2", "Second", "2026121800", "3"}).Build());
    ASSERT_EQ(GetBulletin()->GetEntryAmount(), 2);
    EXPECT_STREQ(GetBulletin()->GetEntry(0)->szTime, "2026-12-17-23-30");
    EXPECT_STREQ(GetBulletin()->GetEntry(1)->szText, "Second");
    EXPECT_EQ(GetBulletin()->GetPage(), 1);
    EXPECT_EQ(GetBulletin()->GetPageAmount(), 2);
    EXPECT_EQ(Posted(), (std::vector<std::pair<DWORD, DWORD>>{{1064, 0}}));

    // 1350: the exit state with only the message's text queued.
    const int nStatus = g_nStatus;
    // An older text is queued first: if the message merely added its own, GetNext would return
    // this one before it.
    g_objLoginAnswer.AddText("older", 3);
    Run(testkit::PacketWriter(1350).Zeros(8).Text("the server closes", 20).Build());
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
    EXPECT_STREQ(g_objLoginAnswer.GetNext(), "the server closes");
    EXPECT_EQ(g_objLoginAnswer.GetNext(), nullptr);
    g_objLoginAnswer.Clear();
    g_nStatus = nStatus;
}

TEST_F(MsgKeyDataTest, TheRestoreRequestCarriesTheIdAtTwelve) {
    Connect();
    ASSERT_TRUE(Mgr().RestoreRole(0x01020304));
    // The request waits in the network object until it is flushed; without this the peer would
    // have nothing to receive.
    g_objNetwork.Flush();
    const std::string raw = m_peer.Receive(56);
    const testkit::PacketReader r(raw);
    ASSERT_EQ(r.Size(), 56);
    EXPECT_EQ(r.Type(), 1044);
    testkit::PacketReader body = r;
    body.Seek(4);
    // The request uses the same action 5 that announces a restored character on the way in.
    EXPECT_EQ(body.U16(), 5);
    body.Seek(8);
    // The word at 8 stays 0 and the id follows at 12, at the start of the single record. With its
    // 40 remaining zero bytes the packet is 12 + 44 = 56 long.
    EXPECT_EQ(body.U32(), 0u);
    EXPECT_EQ(body.U32(), 0x01020304u);
    EXPECT_EQ(raw.substr(16), std::string(40, '\0'));
}

TEST_F(MsgKeyDataTest, TheOfferedCharacterReachesTheBridgeAndItsRestoreRequestIsBuilt) {
    // The name fills its field: 15 bytes are kept.
    Run(testkit::PacketWriter(1053).U32(1000777).U16(45).U16(21).Bytes("ABCDEFGHIJKLMNOP").Build());
    int nId = 0, nLevel = 0, nProfession = 0;
    const char* pszName = nullptr;
    GetGameUI()->GetUIText(nId, pszName, nLevel, nProfession);
    EXPECT_EQ(nId, 1000777);
    EXPECT_EQ(nLevel, 45);
    EXPECT_EQ(nProfession, 21);
    EXPECT_STREQ(pszName, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(Posted(), (std::vector<std::pair<DWORD, DWORD>>{{1933, 0}}));

    CMsgUIText msg;
    // A null text is accepted and leaves the 16 name bytes at zero.
    ASSERT_TRUE(msg.Create(1000777, 0, 0, nullptr));
    const std::string raw(msg.GetBuf(), msg.GetSize());
    const testkit::PacketReader r(raw);
    EXPECT_EQ(r.Size(), 28);
    EXPECT_EQ(r.Type(), 1053);
    testkit::PacketReader body = r;
    body.Seek(4);
    EXPECT_EQ(body.U32(), 1000777u);
    EXPECT_EQ(body.U16(), 0);
    EXPECT_EQ(body.U16(), 0);
    EXPECT_EQ(raw.substr(12), std::string(16, '\0'));
    // A long text is cut inside its field.
    ASSERT_TRUE(msg.Create(1, 2, 3, "a name much longer than sixteen"));
    // The field keeps 15 characters and a closing zero, so nothing is written past the 28 bytes of
    // the packet.
    EXPECT_EQ(std::string(msg.GetBuf() + 12, 16), std::string("a name much lon") + '\0');
}

}  // namespace
