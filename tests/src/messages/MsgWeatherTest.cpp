// The map's weather and magic fields from the server: the weather builder's
// ranges and codes, the sky layer's operations by code, the screen weather
// flags; magic fields added, skipped and removed by their type records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/MagicFieldManager.h"
#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "messages/MsgMagicField.h"
#include "messages/MsgWeather.h"
#include "platform/data/DataLibraries.h"
#include "role/GameUI.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

// A sky layer that records the weather operations it is asked for.
class RecordingSky : public MapLayer {
public:
    int GetType() override { return 5; }
    // Tells the caller which weather is running. The tests set it by hand to choose between
    // starting, adjusting and fading.
    int GetWeatherType() override { return nKind; }
    void FadeWeather() override { calls.push_back("fade"); }
    void AdjustWeather(int nDir, int nIntensity) override {
        calls.push_back("adjust " + std::to_string(nDir) + " " + std::to_string(nIntensity));
    }
    void ClearWeather() override { calls.push_back("clear"); }
    // The parameter hides the member of the same name, so starting a weather is recorded but does
    // not change what GetWeatherType reports.
    BOOL SetWeather(int nKind, int nDir, int nIntensity, DWORD dwSub) override {
        calls.push_back("start " + std::to_string(nKind) + " " + std::to_string(nDir) + " " +
                        std::to_string(nIntensity) + " " + std::to_string(dwSub));
        return TRUE;
    }
    int nKind = 0;
    // One text for each operation, in call order, so a test compares both the operations and their
    // sequence at once.
    std::vector<std::string> calls;
};

// Packs the five values as 32-bit fields after the 4-byte head, 24 bytes in all. With screen left
// at 0 the message goes to the sky layer.
std::string Weather(DWORD type, DWORD intensity, DWORD dir, DWORD sub, DWORD screen = 0) {
    return testkit::PacketWriter(1016).U32(type).U32(intensity).U32(dir).U32(sub).U32(screen).Build();
}

class MsgWeatherTest : public worldkit::WorldTest {
protected:
    // The map is entered first, so that the recording sky joins the map the messages will act on.
    // The fixture keeps a plain pointer to read the calls and must not delete it.
    void SetUp() override {
        WorldTest::SetUp();
        Run(Action(worldkit::kHeroId, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 0));
        Sent();
        m_pSky = new RecordingSky;  // the map owns its layers
        GetGameMap()->AddLayer(m_pSky, -1);
    }
    RecordingSky* m_pSky = nullptr;
};

// Types 1 to 11 except 6 are accepted, with intensity up to 1022 and direction up to 359. The type
// goes out as a code of its own: type 4 is sent as 13. Directions above 180 are sent as negative
// angles by taking off 360, so 181 becomes -179 and 270 becomes -90, while 180 stays.
TEST_F(MsgWeatherTest, TheBuilderRefusesValuesOutOfRangeAndWritesTheCode) {
    struct Case {
        DWORD type, intensity, dir, sub;
        bool bMade;
        int code, dirSent;
    };
    const Case cases[] = {
        {1, 0, 0, 0, true, 0, 0},       {2, 1022, 359, 0, true, 1, -1}, {3, 5, 180, 0, true, 2, 180},
        {4, 5, 181, 0, true, 13, -179}, {5, 5, 270, 2, true, 5, -90},   {7, 5, 0, 1, true, 11, 0},
        {8, 5, 0, 3, true, 17, 0},      {9, 5, 0, 0, true, 18, 0},      {10, 5, 0, 0, true, 19, 0},
        {11, 5, 0, 0, true, 20, 0},     {6, 5, 0, 0, false, 0, 0},      {12, 5, 0, 0, false, 0, 0},
        {0, 5, 0, 0, false, 0, 0},      {2, 1023, 0, 0, false, 0, 0},   {2, 5, 360, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        CMsgWeather msg;
        const std::string caseName = "type " + std::to_string(c.type) + " dir " + std::to_string(c.dir);
        ASSERT_EQ(msg.Create(c.type, c.intensity, c.dir, c.sub) != FALSE, c.bMade) << caseName;
        // A refused message has no packet worth reading.
        if (!c.bMade) continue;
        testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
        EXPECT_EQ(r.Size(), 24u) << caseName;
        EXPECT_EQ(r.Type(), 1016u) << caseName;
        r.Seek(4);
        EXPECT_EQ(static_cast<int>(r.U32()), c.code) << caseName;
        EXPECT_EQ(r.U32(), c.intensity) << caseName;
        // The reader returns unsigned values; the cast brings the sign back, as -90 travels as
        // 0xFFFFFFA6.
        EXPECT_EQ(static_cast<int>(r.U32()), c.dirSent) << caseName;
        EXPECT_EQ(r.U32(), c.sub) << caseName;
    }
}

// What the sky is told depends on the weather it already shows. With none running, type 5 starts,
// its direction 270 turned into -90.
TEST_F(MsgWeatherTest, TheSkyStartsAdjustsFadesAndClearsByCode) {
    Run(Weather(5, 40, 270, 2));
    Run(Weather(6, 40, 0, 0));     // out of use: ignored
    Run(Weather(2, 1023, 0, 0));   // too strong: ignored
    // The recorder does not take over the started kind, so the test plays a sky in which weather 5
    // now runs. The same type then adjusts it, and with intensity 0 fades it.
    m_pSky->nKind = 5;
    Run(Weather(5, 60, 10, 2));
    Run(Weather(5, 0, 10, 2));
    // Type 1 while a weather runs clears the sky at once instead of fading it.
    Run(Weather(1, 0, 0, 0));
    m_pSky->nKind = 0;
    Run(Weather(1, 0, 0, 0));      // no weather and none wanted: it fades
    const std::vector<std::string> expected = {"start 5 -90 40 2", "adjust 10 60", "fade", "clear", "fade"};
    EXPECT_EQ(m_pSky->calls, expected);
}

// In screen mode the type field is a set of flags that replaces the old set. 0x81 followed by 0x30
// must read 0x30; merged flags would read 0xb1. The limits on types do not hold here, and 0 takes
// all flags away.
TEST_F(MsgWeatherTest, ScreenModeReplacesTheScreenWeatherFlags) {
    CGameMap* pMap = GetGameMap();
    pMap->SetWeatherKind(0x81);
    Run(Weather(0x30, 0, 0, 0, 1));
    // A mask with all bits set reads back the whole set of flags, so one left over would show.
    EXPECT_EQ(pMap->TestWeatherKind(0xffffffff), 0x30u);
    Run(Weather(0, 0, 0, 0, 1));
    EXPECT_EQ(pMap->TestWeatherKind(0xffffffff), 0u);
    EXPECT_TRUE(m_pSky->calls.empty()) << "the sky is not touched in screen mode";
}

// Builds one 72-byte record, with the numbers in little-endian order and everything not set left
// zero. The record is addressed by offset, so a change in its layout has to be repeated here.
std::string FieldRecord(DWORD id, WORD type, DWORD seconds, const char* name) {
    std::string rec(72, '\0');
    auto put32 = [&rec](size_t at, DWORD v) {
        for (int i = 0; i < 4; ++i) rec[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    put32(4, id);
    rec[10] = static_cast<char>(type & 0xff);
    rec[11] = static_cast<char>(type >> 8);
    put32(12, 30);          // centre x
    put32(16, 31);          // centre y
    put32(20, 1000777);     // owner
    put32(24, 9);           // number
    put32(28, seconds);
    put32(32, 0xFFFFFFFD);  // bonus -3
    put32(36, 105);         // relation id
    // At most 15 characters are copied into bytes 40 to 54. Byte 55 stays zero and ends the name
    // before the text at 56.
    for (size_t i = 0; name[i] && i < 15; ++i) rec[40 + i] = name[i];
    rec[56] = 'B';
    return rec;
}

// The count is passed apart from the records, so a test can announce more records than it sends.
// The head takes 8 bytes and the records follow directly.
std::string Fields(BYTE action, int count, const std::string& records) {
    testkit::PacketWriter w(2063);
    w.U8(action).U8(0).U16(static_cast<uint16_t>(count)).Bytes(records);
    return w.Build();
}

class MsgMagicFieldTest : public MsgWeatherTest {
protected:
    // The two tables are linked: type 7 in the first has kind 3, which the second names Ring. They
    // must be written before the reload, which is what makes the client read them.
    void SetUp() override {
        MsgWeatherTest::SetUp();
        // Type 7 an area field, 8 a wide one; 9 is unknown.
        m_folder.Write("data/clientdata/25.tsv", "Type\tKind\tLook\tRelation\tWide\tVariant\n7\t3\t701\t0\t0\t0\n"
                                                 "8\t4\t801\t0\t1\t0\n");
        m_folder.Write("data/clientdata/23.tsv", "Kind\tName\tGroup\tPicture\tTip\tOrder\tText2\tTipLine\n"
                                                 "3\tRing\t0\t\t\t1\t\t\n4\tSky\t0\t\t\t2\t\t\n");
        platform::data::ReloadDataLibraries();
        m_pManager = GetGameUI()->GetMagicFieldManager();
        ASSERT_NE(m_pManager, nullptr);
        // The manager is shared by the tests, so fields left by an earlier one would spoil the
        // counts.
        m_pManager->Reset();
    }
    void TearDown() override {
        m_pManager->Reset();
        MsgWeatherTest::TearDown();
    }
    CMagicFieldManager* m_pManager = nullptr;
};

// Follows a set of fields through adding, repeating and removing. The record's type picks the
// table row that supplies kind, look and width; the other values come from the record itself.
TEST_F(MsgMagicFieldTest, RecordsAddAreaAndWideFieldsByTheirTypes) {
    const DWORD now = m_clock.Now();
    Run(Fields(1, 3, FieldRecord(51, 7, 30, "Ann") + FieldRecord(52, 9, 0, "Unknown") + FieldRecord(53, 8, 0, "W")));
    ASSERT_EQ(m_pManager->GetFieldCount(), 2) << "the unknown type is skipped";
    const CMagicField* pArea = m_pManager->FindField(51);
    ASSERT_NE(pArea, nullptr);
    EXPECT_FALSE(pArea->IsWide());
    // The record gives seconds and the field keeps an end time in milliseconds: 30 seconds end at
    // now + 30000. The test clock does not move by itself, so the sum is exact.
    EXPECT_EQ(pArea->m_dwEndTime, now + 30000);
    EXPECT_EQ(pArea->m_nLook, 701);
    EXPECT_EQ(pArea->m_idKind, 3u);
    EXPECT_EQ(pArea->m_nCenterX, 30);
    EXPECT_EQ(pArea->m_nCenterY, 31);
    EXPECT_EQ(pArea->m_idOwner, 1000777u);
    EXPECT_EQ(pArea->m_nNumber, 9);
    EXPECT_EQ(pArea->m_nBonus, -3);
    EXPECT_EQ(pArea->m_idRelation, 105u);
    EXPECT_STREQ(pArea->GetOwnerName(), "Ann");
    EXPECT_EQ(pArea->m_strText, "B");
    EXPECT_STREQ(pArea->GetKindName(), "Ring");
    const CMagicField* pWide = m_pManager->FindField(53);
    ASSERT_NE(pWide, nullptr);
    EXPECT_TRUE(pWide->IsWide());
    // Field 53 was sent last but stands at index 0, in front of the area field 51.
    EXPECT_EQ(m_pManager->GetFieldByIndex(0), pWide) << "wide fields come first";
    // Action 2 adds what is new, not again what is kept.
    Run(Fields(2, 2, FieldRecord(51, 7, 99, "Again") + FieldRecord(54, 7, 0, "Late")));
    // The second record for 51 carries another name and a longer time. The old name shows that the
    // kept field was not overwritten.
    EXPECT_STREQ(m_pManager->FindField(51)->GetOwnerName(), "Ann");
    ASSERT_NE(m_pManager->FindField(54), nullptr);
    // Action 0 and unknown actions do nothing; action 3 removes.
    Run(Fields(0, 1, FieldRecord(55, 7, 0, "None")));
    Run(Fields(9, 1, FieldRecord(56, 7, 0, "None")));
    // The three are 51, 53 and 54; neither 55 nor 56 was added.
    EXPECT_EQ(m_pManager->GetFieldCount(), 3);
    // Field 54 exists with type 7, but this record calls it type 9. The type is looked up before
    // anything is removed, so the field stays.
    Run(Fields(3, 2, FieldRecord(51, 7, 0, "") + FieldRecord(54, 9, 0, "")));
    EXPECT_EQ(m_pManager->FindField(51), nullptr);
    EXPECT_NE(m_pManager->FindField(54), nullptr) << "a record of an unknown type removes nothing";
}

// The announced count is a claim that the bytes in the packet limit: a record is taken if it was
// really sent.
TEST_F(MsgMagicFieldTest, RecordsAreReadOnlyInsideThePacket) {
    // Two records said, one sent.
    Run(Fields(1, 2, FieldRecord(61, 7, 0, "One")));
    EXPECT_EQ(m_pManager->GetFieldCount(), 1);
    m_pManager->Reset();
    // Twenty said, the fourteen that fill a packet sent. A negative count takes none.
    std::string records;
    for (DWORD i = 0; i < 14; ++i) records += FieldRecord(100 + i, 7, 0, "F");
    // 8 bytes of head and 14 records of 72 make 1016 bytes, so the reader has to stop at 14
    // although 20 are announced.
    Run(Fields(1, 20, records));
    EXPECT_EQ(m_pManager->GetFieldCount(), 14);
    m_pManager->Reset();
    // Read as a signed 16-bit number, 0xffff is -1, so not even the record that was sent along is
    // taken.
    Run(Fields(1, 0xffff, FieldRecord(62, 7, 0, "Neg")));
    EXPECT_EQ(m_pManager->GetFieldCount(), 0);
}

}  // namespace
