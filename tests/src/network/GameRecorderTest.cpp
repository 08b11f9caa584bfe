#include "network/GameRecorder.h"

#include <gtest/gtest.h>

#include <cstring>

#include "NetFixture.h"
#include "tests/support/RecordFile.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRect.h"
#include "views/GameUtilitySet.h"

namespace {

using testkit::FileRecord;
using testkit::Le;
using testkit::LeBytes;
using testkit::RecordCodec;
using testkit::ReadRecordFile;
using testkit::WriteRecordFile;

class GameRecorderTest : public NetTest {
protected:
    static constexpr const char* kSetup = "log/record/RecordSetup.ini";
    static constexpr const char* kMarker = "log/record/GameRecord.on";

    void Setup(const std::string& body) { m_folder.Write(kSetup, "[GameRecord]\n" + body); }
    void Marker() { m_folder.Write(kMarker, ""); }
    CGameRecorder* Recorder() { return GetGameRecorder(); }

    void Play(const std::vector<FileRecord>& records, const std::string& extraSetup = "") {
        Marker();
        m_folder.Write("log/record/Record.dat", WriteRecordFile(1234, records));
        Setup("RecordStatus=2\n" + extraSetup);
        Recorder()->Restart();
    }

    static std::vector<platform::ui::InputEvent> Input() {
        std::vector<platform::ui::InputEvent> out;
        platform::ui::InputEvent e;
        while (platform::ui::PopInputEvent(&e)) out.push_back(e);
        return out;
    }
};

TEST_F(GameRecorderTest, WithoutTheMarkerFileNothingIsRecorded) {
    Setup("RecordStatus=1\n");
    Recorder()->Restart();
    EXPECT_EQ(Recorder()->GetStatus(), 0);
    Recorder()->AddRecord(4, 10, 20, nullptr);
    EXPECT_FALSE(m_folder.Exists("log/record/Record.dat"));
    EXPECT_FALSE(Recorder()->GetConsole().IsOpen());
}

TEST_F(GameRecorderTest, OtherSetupValuesLeaveItOff) {
    Marker();
    for (const char* body : {"", "RecordStatus=0\n", "RecordStatus=3\n"}) {
        Setup(body);
        Recorder()->Restart();
        EXPECT_EQ(Recorder()->GetStatus(), 0) << body;
    }
    // Playback without a readable record file.
    Setup("RecordStatus=2\nRecordFile=./log/record/none.dat\n");
    Recorder()->Restart();
    EXPECT_EQ(Recorder()->GetStatus(), 0);
    EXPECT_FALSE(GetPlaybackQueue()->IsEnabled());
}

TEST_F(GameRecorderTest, RecordingWritesInputAndReceivedPackets) {
    Marker();
    Setup("RecordStatus=1\n");
    Recorder()->Restart();
    ASSERT_EQ(Recorder()->GetStatus(), 1);
    EXPECT_TRUE(Recorder()->GetConsole().IsOpen());
    EXPECT_EQ(Recorder()->GetConsole().GetTitle(), "GameRecord " + std::to_string(timeGetTime()));
    EXPECT_STREQ(Recorder()->GetRecordFile(), "./log/record/Record.dat");
    ASSERT_EQ(m_folder.Read("log/record/Record.dat").size(), 4u);
    EXPECT_LT(Le(m_folder.Read("log/record/Record.dat"), 0), 32768u);

    m_clock.Advance(250);
    Recorder()->AddRecord(4, 100, 200, nullptr);
    Recorder()->AddRecord(0, 1, 1, nullptr);   // no such type
    Recorder()->AddRecord(13, 1, 1, nullptr);  // no such type
    Connect();
    const std::string packet = PickPacket(17);
    ASSERT_TRUE(m_peer.Send(packet));
    m_clock.Advance(750);
    ASSERT_TRUE(WaitForData());
    ASSERT_TRUE(g_objNetwork.ProcessMsg(TRUE));

    const std::vector<FileRecord> records = ReadRecordFile(m_folder.Read("log/record/Record.dat"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].time, 250u);
    EXPECT_EQ(records[0].type, 4);
    EXPECT_EQ(records[0].data, (100u << 16) | 200u);
    EXPECT_EQ(records[0].size, 0);
    EXPECT_EQ(records[1].time, 1000u);
    EXPECT_EQ(records[1].type, 12);
    EXPECT_EQ(records[1].data, 31u << 16);
    EXPECT_EQ(records[1].bytes, packet);
    EXPECT_EQ(Recorder()->GetRecordIndex(), 2);
}

TEST_F(GameRecorderTest, ARecordFileThatCannotBeMadeIsSaidOnce) {
    Marker();
    // A name longer than the platform allows (a file name of 256 bytes).
    Setup("RecordStatus=1\nRecordFile=" + std::string(252, 'r') + ".dat\n");
    Recorder()->Restart();
    ASSERT_EQ(Recorder()->GetStatus(), 1);
    Recorder()->AddRecord(4, 100, 200, nullptr);
    Recorder()->AddRecord(4, 100, 200, nullptr);
    EXPECT_EQ(CountLogged("ERROR: cannot create the record file rrrr"), 1u) << Log();
    EXPECT_TRUE(Logged("File name too long")) << Log();
}

TEST_F(GameRecorderTest, LoginAndHandOverAnswersAreRecordedWithoutTheirSecrets) {
    Marker();
    Setup("RecordStatus=1\n");
    Recorder()->Restart();
    Connect();
    ASSERT_TRUE(m_peer.Send(testkit::PacketWriter(1052).Text("session", 36).Build() +
                            testkit::PacketWriter(1059).U32(4711).Build() + PickPacket(1)));
    ASSERT_TRUE(WaitForData());
    ASSERT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    const std::vector<FileRecord> records = ReadRecordFile(m_folder.Read("log/record/Record.dat"));
    ASSERT_EQ(records.size(), 3u);
    std::string session = testkit::PacketWriter(1052).Text("session", 36).Build();
    session.replace(8, 4, 4, '\0');
    EXPECT_EQ(records[0].bytes, session);
    EXPECT_EQ(records[1].bytes, testkit::PacketWriter(1059).U32(0).Build());
    EXPECT_EQ(records[2].bytes, PickPacket(1));
}

// What a record keeps of each received login and hand-over answer.
TEST(CopyForRecordTest, SecretFieldsAreZeroedAndRequestsLeftOut) {
    struct Case {
        std::string packet;
        std::string recorded;  // empty: not recorded
    };
    const std::string accepted = testkit::PacketWriter(1055).U32(4242).U32(0x5EED1234).U32(9528).U32(1).Text("127.0.0.1", 32).Build();
    const std::string acceptedKept = testkit::PacketWriter(1055).U32(4242).U32(0).U32(9528).U32(1).Text("127.0.0.1", 32).Build();
    const std::string refused = testkit::PacketWriter(1055).U32(0).U32(10).U32(0).U32(0).Text("no", 32).Build();
    const std::string relay = testkit::PacketWriter(1057).U32(7).U32(99).U32(1).U32(2).Text("a", 32).U32(3).Text("b", 32).Build();
    const std::string relayKept = testkit::PacketWriter(1057).U32(7).U32(0).U32(1).U32(2).Text("a", 32).U32(3).Text("b", 32).Build();
    const std::string bind = testkit::PacketWriter(1083).Text("demo", 128).Text("machine-7", 40).Text("127.0.0.1", 32)
                                 .Zeros(40).U32(9528).U32(0).U32(5).Build();
    std::string bindKept = bind;
    bindKept.replace(132, 40, 40, '\0');
    const Case cases[] = {
        {testkit::PacketWriter(1059).U32(4711).Build(), testkit::PacketWriter(1059).U32(0).Build()},
        {testkit::PacketWriter(1075).Text("a=b+c/", 65).Build(), testkit::PacketWriter(1075).Text("", 65).Build()},
        {accepted, acceptedKept},
        {refused, refused},
        {relay, relayKept},
        {bind, bindKept},
        // The client's own requests are never recorded, should one come in.
        {testkit::PacketWriter(1095).Text("demo", 64).Build(), ""},
        {testkit::PacketWriter(1100).U32(1).Text("m", 44).Build(), ""},
        // The account and connect values and the security-card codes.
        {testkit::PacketWriter(1046).U32(0x5EC0E7).U32(1000001).Build(), ""},
        {testkit::PacketWriter(1015).U32(1).U16(51).U8(1).U8(4).Text("1 2 3", 6).Build(), ""},
        {testkit::PacketWriter(1015).U32(1).U16(53).U8(0).Build(), testkit::PacketWriter(1015).U32(1).U16(53).U8(0).Build()},
        // Anything else as received.
        {testkit::PacketWriter(1010).U32(5).U32(6).Build(), testkit::PacketWriter(1010).U32(5).U32(6).Build()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetMsgType(c.packet.data(), static_cast<int>(c.packet.size())));
        char out[CNetMsg::MSG_BUF_SIZE];
        const BOOL bRecorded = CopyForRecord(c.packet.data(), static_cast<int>(c.packet.size()), out);
        EXPECT_EQ(!c.recorded.empty(), bRecorded != FALSE);
        if (bRecorded) {
            EXPECT_EQ(c.recorded, std::string(out, c.packet.size()));
        }
    }
    char out[CNetMsg::MSG_BUF_SIZE];
    EXPECT_FALSE(CopyForRecord(nullptr, 8, out));
    EXPECT_FALSE(CopyForRecord("\x02\x00", 2, out));
    // A short answer loses what it has of its secret field.
    const std::string shortSeed = std::string("\x06\x00\x23\x04\x11\x12", 6);
    ASSERT_TRUE(CopyForRecord(shortSeed.data(), 6, out));
    EXPECT_EQ(std::string("\x06\x00\x23\x04\x00\x00", 6), std::string(out, 6));
}

TEST_F(GameRecorderTest, ExistingRecordFileGivesANameOfTheLocalTime) {
    // The fixture's clock stands at 7 March, 14:05:09.
    Marker();
    m_folder.Write("log/record/Record.dat", "old");
    Setup("RecordStatus=1\n");
    Recorder()->Restart();
    EXPECT_STREQ(Recorder()->GetRecordFile(), "./log/record/Record_3_7_14_5_9.dat");
    EXPECT_EQ(m_folder.Read("log/record/Record.dat"), "old");
    EXPECT_EQ(m_folder.Read("log/record/Record_3_7_14_5_9.dat").size(), 4u);
}

TEST_F(GameRecorderTest, RestingCursorIsRecordedOnceItHasRestedASecond) {
    Marker();
    Setup("RecordStatus=1\n");
    Recorder()->Restart();
    // Both coordinates new, resting 1,001 ms: recorded.
    Recorder()->Update(nullptr, 300, 400);
    m_clock.Advance(1000);
    Recorder()->Update(nullptr, 300, 400);
    m_clock.Advance(1);
    Recorder()->Update(nullptr, 300, 400);
    // Moved only sideways: the y of the last recorded place stays, no record.
    Recorder()->Update(nullptr, 350, 400);
    m_clock.Advance(5000);
    Recorder()->Update(nullptr, 350, 400);
    // Position 0, 0 is never looked at.
    Recorder()->Update(nullptr, 0, 0);
    m_clock.Advance(5000);
    Recorder()->Update(nullptr, 0, 0);
    const std::vector<FileRecord> records = ReadRecordFile(m_folder.Read("log/record/Record.dat"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].type, 3);
    EXPECT_EQ(records[0].data, (300u << 16) | 400u);
    EXPECT_EQ(records[0].time, 1001u);
}

TEST_F(GameRecorderTest, RecordedSessionPlaysBackWithoutAServer) {
    const std::string first = PickPacket(61), second = PickPacket(62);
    Play({{100, 3, (50u << 16) | 60u, 0, ""},
          {200, 12, 31u << 16, 31, first},
          {300, 4, (70u << 16) | 80u, 0, ""},
          {400, 12, 31u << 16, 31, second},
          {500, 1, 'A', 0, ""},
          {600, 2, 'A', 0, ""},
          {700, 10, 120, 0, ""},
          {800, 8, 1, 0, ""}});
    ASSERT_EQ(Recorder()->GetStatus(), 2);
    ASSERT_EQ(Recorder()->GetRecordAmount(), 8);
    EXPECT_TRUE(GetPlaybackQueue()->IsEnabled());
    Input();  // the cursor glide of earlier frames is not looked at here

    // One record per frame at most, each when its time has come.
    g_nStatus = _STATUS_NORMAL;
    for (int frame = 0; frame < 10; ++frame) {
        m_clock.Advance(100);
        Recorder()->Update(nullptr, 0, 0);
        EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE)) << frame;
        if (frame == 1) {
            EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 61u);
        }
    }
    EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 62u);
    EXPECT_EQ(Recorder()->GetStatus(), 4);
    EXPECT_EQ(g_nStatus, _STATUS_NORMAL);  // no lost-connection reaction
    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));

    const std::vector<platform::ui::InputEvent> events = Input();
    std::vector<std::string> seen;
    for (const auto& e : events) {
        if (e.kind == platform::ui::InputEvent::CURSOR) {
            seen.push_back("cursor " + std::to_string(e.x) + "," + std::to_string(e.y));
        } else if (e.kind == platform::ui::InputEvent::MOUSE) {
            seen.push_back("mouse " + std::to_string(e.dwFlags) + " " + std::to_string(e.x) + "," +
                           std::to_string(e.y) + " " + std::to_string(e.dwData));
        } else {
            seen.push_back("key " + std::to_string(e.bVk) + " " + std::to_string(e.bScan) + " " +
                           std::to_string(e.dwFlags));
        }
    }
    const std::vector<std::string> want = {
        "cursor 50,60",
        "cursor 70,80",
        "mouse " + std::to_string(MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN) + " 70,80 0",
        "key 65 30 0",
        "key 65 30 2",
        "mouse " + std::to_string(MOUSEEVENTF_WHEEL) + " 0,0 120",
    };
    EXPECT_EQ(seen, want);
}

TEST_F(GameRecorderTest, RecordsDueInOneFramePlayInThatFrame) {
    Play({{100, 12, 31u << 16, 31, PickPacket(61)},
          {100, 12, 31u << 16, 31, PickPacket(62)},
          {120, 3, (1u << 16) | 1u, 0, ""},
          {200, 3, (2u << 16) | 2u, 0, ""}});
    g_nStatus = _STATUS_NORMAL;
    m_clock.Advance(99);
    Recorder()->Update(nullptr, 0, 0);
    EXPECT_EQ(Recorder()->GetRecordIndex(), 0);
    m_clock.Advance(21);
    Recorder()->Update(nullptr, 0, 0);
    EXPECT_EQ(Recorder()->GetRecordIndex(), 3);
    // Both packets reach the pump's next run.
    ASSERT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 62u);
    m_clock.Advance(80);
    Recorder()->Update(nullptr, 0, 0);
    EXPECT_EQ(Recorder()->GetRecordIndex(), 4);
}

// A played key goes to the focus window, a press with the character it types
// (as the keyboard's translation adds it), and a played button to the window
// under the cursor, as the devices' messages would: a press after the
// pointer's move there.
TEST_F(GameRecorderTest, PlayedKeysAndButtonsReachTheirWindows) {
    Play({{10, 1, 'D', 0, ""}, {10, 2, 'D', 0, ""}, {20, 4, (30u << 16) | 40u, 0, ""}, {20, 5, (30u << 16) | 40u, 0, ""}});
    HWND hwnd = platform::ui::CreateWindowHandle(nullptr);
    ASSERT_TRUE(MoveWindow(hwnd, 100, 200, 640, 480, TRUE));
    ShowWindow(hwnd, SW_SHOW);
    SetFocus(hwnd);
    m_clock.Advance(20);
    Recorder()->Update(hwnd, 0, 0);
    std::vector<std::string> seen;
    MSG msg;
    while (PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE))
        seen.push_back(std::to_string(msg.message) + " " + std::to_string(msg.wParam) + " " +
                       std::to_string(msg.lParam & 0xFFFF) + "," + std::to_string((msg.lParam >> 16) & 0xFFFF));
    const std::vector<std::string> want = {
        std::to_string(WM_KEYDOWN) + " 68 1,32",
        std::to_string(WM_CHAR) + " 100 1,32",
        std::to_string(WM_KEYUP) + " 68 1,49184",
        std::to_string(WM_MOUSEMOVE) + " 0 30,40",
        std::to_string(WM_LBUTTONDOWN) + " " + std::to_string(MK_LBUTTON) + " 30,40",
        std::to_string(WM_LBUTTONUP) + " 0 30,40",
    };
    EXPECT_EQ(seen, want);
    DestroyWindow(hwnd);
}

// While a record plays there is no server: connections are not made, sends
// are taken, and the missing connection is not a lost one.
TEST_F(GameRecorderTest, PlaybackConnectsToNoServer) {
    Play({{5000, 3, (1u << 16) | 1u, 0, ""}});
    g_nStatus = _STATUS_NONE;
    ASSERT_TRUE(g_objNetwork.Create("127.0.0.1", 1, 5));
    EXPECT_EQ(g_objNetwork.GetSocket(), nullptr);
    EXPECT_TRUE(g_objNetwork.IsConnected());
    const std::string packet = PickPacket(5);
    EXPECT_TRUE(g_objNetwork.SendMsgBuffer(packet.data(), static_cast<int>(packet.size())));
    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    EXPECT_FALSE(Logged("Network is DisConnect!")) << Log();
    g_objNetwork.Destroy();
}

TEST_F(GameRecorderTest, PositionsArePlayedOnTheWindowsPlace) {
    Play({{10, 6, (5u << 16) | 7u, 0, ""}});
    HWND hwnd = platform::ui::CreateWindowHandle(nullptr);
    ASSERT_TRUE(MoveWindow(hwnd, 100, 200, 1024, 768, TRUE));
    Input();
    m_clock.Advance(10);
    Recorder()->Update(hwnd, 0, 0);
    const std::vector<platform::ui::InputEvent> events = Input();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, platform::ui::InputEvent::CURSOR);
    EXPECT_EQ(events[0].x, 105);
    EXPECT_EQ(events[0].y, 207);
    EXPECT_EQ(events[1].dwFlags, MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_RIGHTDOWN);
    // The console stands at the window's right edge.
    EXPECT_EQ(Recorder()->GetConsole().GetRect().left, 1124);
    EXPECT_EQ(Recorder()->GetConsole().GetRect().top, 200);
    EXPECT_EQ(Recorder()->GetConsole().GetRect().right, 1324);
    EXPECT_EQ(Recorder()->GetConsole().GetRect().bottom, 450);
}

TEST_F(GameRecorderTest, CursorGlidesTowardsARecordStillDue) {
    Play({{5000, 3, (10u << 16) | 3u, 0, ""}});
    SetCursorPos(0, 5);
    Input();
    for (int i = 0; i < 4; ++i) {
        m_clock.Advance(10);
        Recorder()->Update(nullptr, 0, 0);
    }
    POINT pos;
    GetCursorPos(&pos);
    EXPECT_EQ(pos.x, 4);
    EXPECT_EQ(pos.y, 3);
}

TEST_F(GameRecorderTest, SpeedDividesTheRecordedTimes) {
    Play({{10000, 3, (1u << 16) | 1u, 0, ""}}, "RecordSpeed=2\n");
    EXPECT_FLOAT_EQ(Recorder()->GetSpeed(), 2.0f);
    m_clock.Advance(4999);
    Recorder()->Update(nullptr, 0, 0);
    EXPECT_EQ(Recorder()->GetRecordIndex(), 0);
    m_clock.Advance(1);
    Recorder()->Update(nullptr, 0, 0);
    EXPECT_EQ(Recorder()->GetRecordIndex(), 1);
}

TEST_F(GameRecorderTest, SpeedOfZeroOrBelowPlaysAtOne) {
    Play({{1000, 3, 0, 0, ""}});
    Recorder()->SetSpeed(0.0f);
    m_clock.Advance(999);
    Recorder()->Update(nullptr, 0, 0);
    EXPECT_EQ(Recorder()->GetRecordIndex(), 0);
    m_clock.Advance(1);
    Recorder()->Update(nullptr, 0, 0);
    EXPECT_EQ(Recorder()->GetRecordIndex(), 1);
}

TEST_F(GameRecorderTest, SpeedIsCappedAtEightAndSetOnlyWhileEnabled) {
    Recorder()->SetSpeed(3.0f);
    EXPECT_FLOAT_EQ(Recorder()->GetSpeed(), 1.0f);
    Play({});
    Recorder()->SetSpeed(12.0f);
    EXPECT_FLOAT_EQ(Recorder()->GetSpeed(), 8.0f);
    Recorder()->SetSpeed(2.5f);
    EXPECT_FLOAT_EQ(Recorder()->GetSpeed(), 2.5f);
    Recorder()->SetBreakId(99);
    EXPECT_EQ(Recorder()->GetBreakId(), 99u);
}

TEST_F(GameRecorderTest, HeaderOnlyFilePlaysAsZeroRecords) {
    Play({}, "BreakId=5\n");
    ASSERT_EQ(Recorder()->GetStatus(), 2);
    EXPECT_EQ(Recorder()->GetBreakId(), 5u);
    Recorder()->Update(nullptr, 0, 0);
    EXPECT_EQ(Recorder()->GetStatus(), 4);
    const CDebugConsole& console = Recorder()->GetConsole();
    Recorder()->Update(nullptr, 0, 0);
    EXPECT_EQ(console.GetRow(1), " frame: 0 / 0");
    EXPECT_EQ(console.GetRow(3), " speed: 1.00 X");
    EXPECT_EQ(console.GetRow(5), " time: 0 / 0 s");
    EXPECT_EQ(console.GetRow(7), " break id: 5");
    EXPECT_EQ(console.GetRow(9), " now status: over");
}

struct DamagedFile {
    std::string tail;  // the bytes behind the header, before enciphering
    const char* text;
    int loaded;  // records kept before the damage
};

class DamagedFileTest : public GameRecorderTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, LoadStopsWithItsText) {
    Marker();
    const FileRecord good{10, 3, 0, 0, ""};
    RecordCodec codec(77);
    std::string file = LeBytes(77);
    for (int i = 0; i < GetParam().loaded; ++i) {
        file += codec.Seal(LeBytes(good.time) + LeBytes(good.type) + LeBytes(good.data) + LeBytes(good.size));
    }
    file += codec.Seal(GetParam().tail);
    m_folder.Write("log/record/Record.dat", file);
    Setup("RecordStatus=2\n");
    Recorder()->Restart();
    EXPECT_EQ(Recorder()->GetStatus(), 0);
    EXPECT_TRUE(Logged(GetParam().text)) << Log();
    EXPECT_EQ(Recorder()->GetRecordAmount(), GetParam().loaded);
}

std::string Fields(uint32_t time, int32_t type, uint32_t data, int32_t size) {
    return LeBytes(time) + LeBytes(type) + LeBytes(data) + LeBytes(size);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFileTest,
    ::testing::Values(DamagedFile{"\x01\x02", "Read Record Error 2", 0},
                      DamagedFile{LeBytes(1) + "\x01", "Read Record Error 3", 1},
                      DamagedFile{LeBytes(1) + LeBytes(3), "Read Record Error 4", 0},
                      DamagedFile{LeBytes(1) + LeBytes(3) + LeBytes(0) + "\x01", "Read Record Error 5", 0},
                      DamagedFile{Fields(1, 12, 0, 0), "Read Record Error 6", 1},
                      DamagedFile{Fields(1, 11, 0, 0), "Read Record Error 6", 0},
                      DamagedFile{Fields(1, 14, 0, 0), "Read Record Error 6", 0},
                      DamagedFile{Fields(1, -1, 0, 0), "Read Record Error 6", 0},
                      DamagedFile{Fields(1, 14, 0, 4) + "abcd", "Read Record Error 7", 0},
                      DamagedFile{Fields(1, 12, 0, 8) + "abcd", "Read Record Error 8", 0},
                      DamagedFile{Fields(1, 12, 0, 0x7FFFFFFF), "Read Record Error 8", 0},
                      DamagedFile{Fields(1, 12, 0, -5), "Read Record Error 9", 2}));

TEST_F(GameRecorderTest, ShortHeaderIsReadError1) {
    Marker();
    m_folder.Write("log/record/Record.dat", "\x01\x02");
    Setup("RecordStatus=2\n");
    Recorder()->Restart();
    EXPECT_EQ(Recorder()->GetStatus(), 0);
    EXPECT_TRUE(Logged("Read Record Error 1"));
}

TEST_F(GameRecorderTest, RecordedPacketOverTheBufferSizeNeverReachesThePump) {
    const std::string big = testkit::PacketWriter(1004).Zeros(1496).BuildWithSize(1500);
    Play({{10, 12, 1500u << 16, 1500, big}, {20, 12, 31u << 16, 31, PickPacket(3)}});
    ASSERT_EQ(Recorder()->GetStatus(), 2);
    for (int i = 0; i < 3; ++i) {
        m_clock.Advance(10);
        Recorder()->Update(nullptr, 0, 0);
        EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    }
    EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 3u);
    EXPECT_EQ(GetPlaybackQueue()->GetAmount(), 0);
}

TEST_F(GameRecorderTest, PlaybackQueueCopiesAndRefusesOversizedEntries) {
    CPlaybackQueue queue;
    char big[1025] = {};
    EXPECT_FALSE(queue.Push(big, 1025));
    EXPECT_TRUE(queue.Push(big, 1024));
    EXPECT_TRUE(queue.Push(nullptr, 0));
    EXPECT_TRUE(queue.Push("abc", 3));
    char buf[1024];
    int size = 0;
    EXPECT_TRUE(queue.Pop(buf, &size));
    EXPECT_EQ(size, 1024);
    EXPECT_FALSE(queue.Pop(buf, &size));  // the entry without bytes
    EXPECT_TRUE(queue.Pop(buf, &size));
    EXPECT_EQ(std::string(buf, size), "abc");
    EXPECT_FALSE(queue.Pop(buf, &size));
}

}  // namespace
