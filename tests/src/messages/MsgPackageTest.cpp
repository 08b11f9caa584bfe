// The store package messages: builders, whole lists for a store and for the
// depot, single items in and out, creature records and their values, and
// counts that claim more records than the message holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgBstPackage.h"
#include "messages/MsgPackage.h"
#include "tests/src/messages/ItemTestKit.h"
#include "views/ChatLinkMgr.h"

namespace {

using itemkit::ItemTest;

// A 96-byte item record.
std::string PackageRecord(DWORD idItem, DWORD idType, uint16_t usAmount = 1, uint32_t dwState = 0, int32_t nLeft = 0) {
    // The writer's 4 header bytes are cut off at the end, so records can be joined behind one
    // packet header. The bytes from 13 to 17 hold 1 to 5 and become the attributes in order:
    // m_ucAttr[4] is read from byte 17 and is 5.
    return testkit::PacketWriter(0)
        .U32(idItem).U32(idType).U16(usAmount).U16(9).U8(0).U8(1).U8(2).U8(3).U8(4).U8(5).Zeros(2)
        .U32(20).U32(dwState).U32(36).U32(40).U32(44).U8(1).U8(2).U8(3).U8(4).U8(52).U8(7).Zeros(2).U32(0)
        .U32(68).Text("engraved", 16).U32(56).U32(static_cast<uint32_t>(nLeft)).Zeros(16)
        .Build().substr(4);
}

// The fields are store id at 4, action at 8, kind at 9, depot id at 12 and dw16 at 16, with
// records from 20. The meaning of dw16 depends on the action: a record count for the list actions
// 0 and 3, an item id for 1 and 2.
std::string PackagePacket(DWORD idStore, uint8_t ucAction, uint8_t ucKind, DWORD idDepot, DWORD dw16,
                          const std::string& records) {
    return testkit::PacketWriter(1102).U32(idStore).U8(ucAction).U8(ucKind).Zeros(2).U32(idDepot).U32(dw16)
        .Bytes(records).Build();
}

// A 152-byte creature record.
std::string BstRecord(DWORD idItem, DWORD dwValue20, DWORD dwStatus, const std::string& name = "Rex") {
    // The offsets that the tests rely on are the value at 20, the amount at 28, the property at
    // 42, four attribute bytes from 46, the status at 80 and the name at 93. Only four attribute
    // bytes are written for five attributes, because one is not carried.
    testkit::PacketWriter w(0);
    w.U32(idItem).U32(itemkit::kCreatureType).Zeros(12).U32(dwValue20).U32(0).U16(4).U16(0).Zeros(8).U8(0).U8(11)
        .U8(64).U8(43).U16(0).U8(1).U8(3).U8(4).U8(5).Zeros(22).U32(0).U16(0).Zeros(2).U32(dwStatus).Zeros(8).U8(74)
        .Text(name, 19).Zeros(40);
    return w.Build().substr(4);
}

std::string BstPacket(DWORD idStore, DWORD idDepot, uint8_t ucAction, uint8_t ucKind, DWORD dw14, DWORD dw18,
                      const std::string& records) {
    // The count at 18 is 16 bits; offset 20 starts the records.
    return testkit::PacketWriter(1117).U32(idStore).U32(idDepot).U8(ucAction).U8(ucKind).U32(dw14)
        .U16(static_cast<uint16_t>(dw18)).Bytes(records).Build();
}

TEST(MsgPackageBuild, Sizes) {
    CMsgPackage msg;
    ASSERT_TRUE(msg.Create(1, 10, 77, 88, 99));
    testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
    // This is the 20-byte head plus room for one record: 20 + 96 = 116.
    EXPECT_EQ(r.Size(), 116);
    EXPECT_EQ(r.Type(), 1102);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 77u);
    EXPECT_EQ(r.U8(), 1);
    EXPECT_EQ(r.U8(), 10);
    // The seek steps over two bytes at 10 that are not checked.
    r.Seek(12);
    EXPECT_EQ(r.U32(), 99u);
    EXPECT_EQ(r.U32(), 88u);
    CMsgBstPackage bst;
    ASSERT_TRUE(bst.Create(4, 120, 5, 66, 55, 44));
    testkit::PacketReader b(std::string(bst.GetBuf(), bst.GetSize()));
    // The head is 20 bytes here too, and the record is longer: 20 + 152 = 172.
    EXPECT_EQ(b.Size(), 172);
    EXPECT_EQ(b.Type(), 1117);
    b.Seek(4);
    EXPECT_EQ(b.U32(), 5u);
    EXPECT_EQ(b.U32(), 44u);
    EXPECT_EQ(b.U8(), 4);
    EXPECT_EQ(b.U8(), 120);
    EXPECT_EQ(b.U32(), 55u);
    // The last value is read as 32 bits from offset 18, so it reaches two bytes into the place
    // where a list's first record starts.
    EXPECT_EQ(b.U32(), 66u);
}

class MsgPackageTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        EnterWorld();
        // The log is removed after entering the world, so that a test can compare the whole file
        // with its own lines.
        m_folder.Remove("EquipBind.log");
    }
};

TEST_F(MsgPackageTest, ListsForAStoreAndForTheDepot) {
    const std::string two = PackageRecord(1, itemkit::kPotionType) + PackageRecord(2, 4242);
    // Action 0 is a whole list, and the 2 is its record count.
    Run(PackagePacket(5, 0, 3, 0, 2, two));
    EXPECT_EQ(g_objHero.GetStorageAmount(3), 2) << "an unknown type is kept";
    CItem* pItem = g_objHero.GetStorageItem(1, 3);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->m_ucAttr[4], 5);
    EXPECT_STREQ(pItem->GetEngrave(), "engraved");
    EXPECT_EQ(CountCommands(1015), 1u);
    // The depot's id fills the depot's list.
    GetHeroDepot()->SetPartner(900, "partner", TRUE, FALSE);
    // The depot id in the packet now equals the partner id 900, which sends the record to the
    // depot although the kind is still 3.
    Run(PackagePacket(5, 0, 3, 900, 1, PackageRecord(3, itemkit::kPotionType)));
    EXPECT_EQ(GetHeroDepot()->GetAmount(CHeroDepot::LIST_2), 1);
    EXPECT_EQ(CountCommands(4215), 1u);
    // The count is a running total. It stays at 1 because the depot's list posts 4215 instead, and
    // the hero's store keeps its two items.
    EXPECT_EQ(CountCommands(1015), 1u);
    EXPECT_EQ(g_objHero.GetStorageAmount(3), 2);
    // A count larger than the records carried: only those inside are read.
    Run(PackagePacket(5, 0, 10, 0, 500, two));
    // The packet claims 500 records and carries 2 x 96 bytes, so two are stored.
    EXPECT_EQ(g_objHero.GetStorageAmount(10), 2);
    // The 95 extra bytes are one short of a second record. With the claimed count of 65535 the
    // message length has to set the limit, and the two items become 2 + 1 = 3.
    Run(PackagePacket(5, 3, 10, 0, 0xFFFF, PackageRecord(4, itemkit::kPotionType) + std::string(95, '\0')));
    EXPECT_EQ(g_objHero.GetStorageAmount(10), 3) << "a continuation adds; a cut record is not read";
    EXPECT_EQ(CountCommands(4218), 2u);
}

TEST_F(MsgPackageTest, SingleItemsAndTheBindingLog) {
    // Single items are accepted only for the open store's kind, so it is set before the packets
    // below.
    g_objHero.SetOpenStoreKind(3);
    Run(PackagePacket(5, 1, 4, 0, 7, PackageRecord(7, itemkit::kPotionType)));
    EXPECT_EQ(g_objHero.GetStorageItem(7, 4), nullptr) << "a kind that is not the open store's";
    // The id in the head decides, even though the record itself carries id 7.
    Run(PackagePacket(5, 1, 3, 0, 0, PackageRecord(7, itemkit::kPotionType)));
    EXPECT_EQ(g_objHero.GetStorageItem(7, 3), nullptr) << "item id 0";
    Run(PackagePacket(5, 1, 3, 0, 7, PackageRecord(7, itemkit::kSwordType, 1, 20240101, -1)));
    ASSERT_NE(g_objHero.GetStorageItem(7, 3), nullptr);
    EXPECT_EQ(CountCommands(3900), 1u);
    // Comparing the whole file also shows that the two refused packets wrote nothing to the log.
    EXPECT_EQ(m_folder.Read("EquipBind.log"),
              "@@ RecvMsg Check In Equipment, ItemId: 7\n@@ ===============================================\n");
    // It leaves: a copy stays with the depot while its flag is set.
    GetHeroDepot()->SetPartner(900, "partner", TRUE, FALSE);
    // Action 2 takes the item out of the store by the id in the head.
    Run(PackagePacket(5, 2, 3, 0, 7, PackageRecord(7, itemkit::kSwordType)));
    EXPECT_EQ(g_objHero.GetStorageItem(7, 3), nullptr);
    EXPECT_EQ(GetHeroDepot()->GetAmount(CHeroDepot::LIST_STAGED), 1);
    EXPECT_EQ(CountCommands(1905), 1u);
}

TEST_F(MsgPackageTest, CreatureRecords) {
    // The two records differ in the value at offset 20, 0 against 5, which is what sets bZeroValue
    // for the first and not for the second.
    Run(BstPacket(5, 0, 0, 70, 0, 2, BstRecord(11, 0, 0x12345678) + BstRecord(12, 5, 0)));
    CItem* pZero = g_objHero.GetOwnStoreItem(11);
    ASSERT_NE(pZero, nullptr);
    ASSERT_NE(pZero->GetPetInfo(), nullptr);
    EXPECT_TRUE(pZero->GetPetInfo()->bZeroValue);
    // The status word is split: the top byte of 0x12345678 stays in the flags as 0x12000000, and
    // the low 16 bits, 0x5678, go to value 80. The byte 0x34 appears in neither.
    EXPECT_EQ(pZero->m_dwFlags, 0x12000000u);
    EXPECT_EQ(pZero->GetPetInfo()->mapValue[80], 0x5678u);
    EXPECT_EQ(pZero->m_ucAttr[0], 1);
    EXPECT_EQ(pZero->m_ucAttr[1], 0) << "attribute byte 2 is left";
    EXPECT_EQ(pZero->m_ucAttr[4], 5);
    EXPECT_EQ(pZero->GetAmount(), 4);
    EXPECT_EQ(pZero->m_ucProperty, 64);
    EXPECT_STREQ(pZero->GetName(), "Rex");
    CItem* pOther = g_objHero.GetOwnStoreItem(12);
    ASSERT_NE(pOther, nullptr);
    EXPECT_FALSE(pOther->GetPetInfo()->bZeroValue);
    EXPECT_EQ(CountCommands(1015), 1u);
    // Removal, the depot's list and the count rule.
    Run(testkit::PacketWriter(1117).U32(5).U32(0).U8(2).U8(70).U32(0).U32(12).Build());
    // The removal packet has no record. It carries the item id 12 as 32 bits at offset 18, where a
    // list has its 16-bit count.
    EXPECT_EQ(g_objHero.GetOwnStoreItem(12), nullptr);
    GetHeroDepot()->SetPartner(900, "partner", TRUE, FALSE);
    // Nine records are claimed and one is carried. Creatures go to LIST_1 of the depot, the items
    // of 1102 above to LIST_2.
    Run(BstPacket(5, 900, 0, 70, 0, 9, BstRecord(13, 1, 0)));
    EXPECT_EQ(GetHeroDepot()->GetAmount(CHeroDepot::LIST_1), 1) << "one record inside the message";
    EXPECT_EQ(CountCommands(4216), 1u);
    // An unknown type is skipped.
    std::string unknown = BstRecord(14, 1, 0);
    // Offset 4 is the low byte of the type, so the record no longer names the creature type.
    // Unlike 1102, which keeps an unknown type, this message adds no item.
    unknown[4] = 1;
    Run(BstPacket(5, 0, 1, 70, 0, 1, unknown));
    EXPECT_EQ(g_objHero.GetOwnStoreItem(14), nullptr);
    // The hatching store keeps a copy in the hatching list; action 13 is a chat link.
    const int nPets = g_objHero.GetPetAmount();
    Run(BstPacket(5, 0, 1, 120, 0, 1, BstRecord(15, 1, 0)));
    EXPECT_EQ(g_objHero.GetHatchListAmount(), 1);
    // ... and a creature role for the item, made once.
    CPlayer* pHatched = g_objHero.FindPetRoleByItemId(15, 1);
    ASSERT_NE(pHatched, nullptr);
    EXPECT_EQ(pHatched->GetRoleId(), 15u);
    EXPECT_EQ(g_objHero.GetPetAmount(), nPets + 1);
    // The same packet again finds the role of item 15 and adds no second one.
    Run(BstPacket(5, 0, 1, 120, 0, 1, BstRecord(15, 1, 0)));
    EXPECT_EQ(g_objHero.GetPetAmount(), nPets + 1);
    // The hero is a global object, so the role made here is taken away again.
    g_objHero.RemovePetRole(15);
    Run(BstPacket(5, 0, 13, 70, 0, 1, BstRecord(16, 1, 0)));
    ASSERT_NE(GetChatLinkMgr()->GetLinkObject(), nullptr);
    EXPECT_EQ(GetChatLinkMgr()->GetLinkObject()->GetID(), 16u);
    // The link object also lives in a global manager and is released before the test ends.
    GetChatLinkMgr()->Reset();
    EXPECT_EQ(CountCommands(1480), 1u);
}

TEST_F(MsgPackageTest, ShortPackets) {
    const std::string whole = PackagePacket(5, 0, 3, 0, 1, PackageRecord(1, itemkit::kPotionType));
    const std::string bst = BstPacket(5, 0, 0, 70, 0, 1, BstRecord(11, 0, 0));
    for (const std::string* p : {&whole, &bst}) {
        // Cuts go from the bare 4-byte header in steps of 3 and stop before the full size, at 115
        // of 116 and 169 of 172 bytes. The single record is therefore incomplete each time, and
        // both stores must stay empty.
        for (size_t n = 4; n < p->size(); n += 3) {
            std::string packet = p->substr(0, n);
            // Both packets are shorter than 256 bytes, so the low byte alone holds the new size.
            packet[0] = static_cast<char>(n);
            Run(packet);
        }
    }
    EXPECT_EQ(g_objHero.GetStorageAmount(3), 0);
    EXPECT_EQ(g_objHero.GetStorage2Amount(), 0);
}

}  // namespace
