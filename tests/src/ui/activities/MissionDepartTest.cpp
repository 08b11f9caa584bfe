// The departure window, its seat window and the countdown bar in the game:
// the seat plan shows the server's seats and VIP marks, a seat without its
// detail asks the server for it, the detail fills the seat window, and the
// bar announces the last minutes and blinks near the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "gui/TimeNow.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgMissionDepart.h"
#include "views/MissionManager.h"

namespace {

using testkit::PacketReader;
using testkit::PacketWriter;

// Each line is an id, a tab and a text. 280037 takes the mission's name and the minutes left, in
// that order. Nobility 0 reads 10550, and ranks 1 to 5 read 280053 to 280057, so rank 3 gives
// 280055, "Earl". Rank 6 would run past the end and has no text.
constexpr char kDepartTexts[] =
    "280037\t%s sets out in %d minutes\n10550\tNone\n280053\tBaron\n280054\tViscount\n280055\tEarl\n"
    "280056\tMarquis\n280057\tDuke\n";

// The members stand in the order ReceiveSeats writes them. With the zero byte added there, one
// seat takes 4 + 4 + 2 + 1 + 1 = 12 bytes in the packet.
struct Seat {
    DWORD idRole;
    DWORD dwLook;
    WORD usSeat;
    BYTE ucVip;
};

// Drives the windows from both ends: commands and clicks go in as the player's, 2222 packets as
// the server's, and the results are read from control texts, effects, chat lines and sent packets.
// The windows, the mission manager and the chat manager are reached through global accessors, so
// both ends of a test clear what it left there.
class MissionDepartTest : public ::testing::Test {
protected:
    MissionDepartTest() : kit(DepartSetup()) {
        // Key 9 ties the list entry to the sign-up set on the next line. Type 3 supplies the name
        // "Sunken Keep" and the 6 of "3/6", while the entry's amount supplies the 3.
        GetMissionManager()->AddListEntry({9, 3, static_cast<DWORD>(GetTimeNow() + 600), 3, 1, 0, 0}, false);
        GetMissionManager()->SetTeleport(1, static_cast<int>(GetTimeNow() + 600), 9);
        // Reading the sent packets also empties the record, so a later count holds just what came
        // after this point.
        kit.Sent();
        g_objChatMsgManager.ClearLines(1);
    }
    // The body runs before the member kit is destroyed, so the windows are hidden while the client
    // they belong to still stands.
    ~MissionDepartTest() override {
        Depart().ShowWindow(SW_HIDE);
        Bar().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
        g_objChatMsgManager.ClearLines(1);
    }
    static testkit::GalleryKitSetup DepartSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kDepartTexts;
        return setup;
    }
    static CDlgMissionDepart& Depart() { return GetDlgMissionDepart(); }
    static CDlgMissionCountdown& Bar() { return GetDlgMissionCountdown(); }
    // Kind 1 of packet 2222 is the seat list: kind, count and a zero U32, then the seats. The two
    // frames afterwards let the window take in the answer before a check reads it.
    void ReceiveSeats(const std::vector<Seat>& vecSeat) {
        PacketWriter w(2222);
        w.U16(1).U16(static_cast<uint16_t>(vecSeat.size())).U32(0);
        for (const Seat& s : vecSeat) w.U32(s.idRole).U32(s.dwLook).U16(s.usSeat).U8(s.ucVip).U8(0);
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    // Kind 2 carries one seat's detail in 64 bytes. The three zeros after the level 42 bring the
    // power 8123 to offset 60 of the record. Legion, family, level and power are constants here,
    // and the tests compare the seat window with them.
    void ReceiveDetail(WORD usSeat, const std::string& strName, BYTE ucNobility) {
        PacketWriter w(2222);
        w.U16(2).U16(1).U32(0);
        w.U32(1230004).U16(usSeat).Text(strName, 16).U8(10).U8(ucNobility).Text("Night Legion", 16)
            .Text("Ash Family", 16).U8(42).Zeros(3).U32(8123);
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    std::string SeatText(int nCtrl) { return Depart().m_dlgSeat.GetCtrl(nCtrl)->GetWindowTextString(); }
    // The departure announcements among the chat lines.
    static std::vector<std::string> Announcements() {
        std::vector<std::string> out;
        // Other chat lines may stand among these, so the filter keeps those with the words "sets
        // out" from text 280037. Changing that text means changing this search as well.
        for (const CChatLine& line : testkit::ChatLines())
            if (line.strText.find("sets out") != std::string::npos) out.push_back(line.strText);
        return out;
    }

    testkit::GalleryKit kit;
};

TEST_F(MissionDepartTest, SeatsRunRowByRowFromA1ToH5) {
    // Five seats make a row, so seat 6 opens row B and seat 40 closes row H. The control ids do
    // not follow the seat numbers (seat 5 is 1615 between neighbours in the 3350s), so code must
    // go through SeatCtrl. A seat outside 1 to 40 gives 0.
    EXPECT_EQ(CDlgMissionDepart::SeatCtrl(1), 3350);
    EXPECT_EQ(CDlgMissionDepart::SeatCtrl(5), 1615);
    EXPECT_EQ(CDlgMissionDepart::SeatCtrl(6), 3354);
    EXPECT_EQ(CDlgMissionDepart::SeatCtrl(40), 3397);
    EXPECT_EQ(CDlgMissionDepart::SeatCtrl(41), 0);
    char szName[4];
    // The order matters: the buffer still holds "H5" when seat 0 is tried, so that case passes
    // only if SeatName itself writes the empty string.
    const struct {
        int nSeat;
        const char* pszName;
    } kCases[] = {{1, "A1"}, {5, "A5"}, {6, "B1"}, {40, "H5"}, {0, ""}, {41, ""}};
    for (const auto& c : kCases) {
        CDlgMissionDepart::SeatName(c.nSeat, szName);
        EXPECT_STREQ(szName, c.pszName) << c.nSeat;
    }
}

TEST_F(MissionDepartTest, TheWindowAsksForTheSeatsAndShowsTheirVipMarks) {
    kit.Command(3825);
    ASSERT_TRUE(Depart().IsWindowVisible());
    std::vector<std::string> vecSent = kit.Sent(2222);
    ASSERT_EQ(vecSent.size(), 1u);
    PacketReader r(vecSent[0]);
    // The query is as long as an answer with one detail: 12 bytes up to the end of the zero U32,
    // plus 64. The kind stands at offset 4.
    EXPECT_EQ(r.Size(), 76);
    r.Seek(4);
    EXPECT_EQ(r.U16(), 1);
    EXPECT_EQ(Depart().GetCtrl(CDlgMissionDepart::IDC_NAME)->GetWindowTextString(), "Sunken Keep");
    EXPECT_EQ(Depart().GetCtrl(CDlgMissionDepart::IDC_COUNT)->GetWindowTextString(), "3/6");
    // The fixture set the start 600 seconds ahead, which reads as ten minutes.
    EXPECT_EQ(Depart().GetCtrl(CDlgMissionDepart::IDC_COUNTDOWN)->GetWindowTextString(), "10:00");

    // Seats 5 and 6 lie on the two sides of the VIP limit, 4 with the mark and 3 without. Seats 0
    // and 41 are just outside the plan, and their VIP 9 must not disturb the valid seats of the
    // same packet.
    ReceiveSeats({{1000101, 10020005, 5, 4}, {1000102, 10020005, 6, 3}, {1000103, 10020005, 0, 9},
                  {1000104, 10020005, 41, 9}});
    EXPECT_TRUE(Depart().Seat(5).TestFgEffect("VIP_signup3"));
    EXPECT_FALSE(Depart().Seat(6).TestFgEffect("VIP_signup3")) << "VIP 3 is no VIP seat";
    EXPECT_NE(kit.Shell().Log().find("seat 41 of role 1000104 lies outside the plan"), std::string::npos);
    ReceiveSeats({{1000102, 10020005, 6, 3}});
    EXPECT_FALSE(Depart().Seat(5).TestFgEffect("VIP_signup3")) << "each list replaces the seats";
}

TEST_F(MissionDepartTest, ASeatWithoutItsDetailAsksTheServerAndTheAnswerFillsTheSeatWindow) {
    kit.Command(3825);
    ReceiveSeats({{1000101, 10020005, 6, 4}});
    // Drops the query sent on opening, so the clicks below are counted alone.
    kit.Sent();
    kit.ClickCtrl(Depart(), CDlgMissionDepart::SeatCtrl(7));
    EXPECT_TRUE(kit.Sent(2222).empty()) << "an empty seat";
    kit.ClickCtrl(Depart(), CDlgMissionDepart::SeatCtrl(6));
    std::vector<std::string> vecSent = kit.Sent(2222);
    ASSERT_EQ(vecSent.size(), 1u);
    PacketReader r(vecSent[0]);
    EXPECT_EQ(r.Size(), 76);
    r.Seek(4);
    EXPECT_EQ(r.U16(), 2);
    // The role id stands in the U32 that is zero in the answers. The server is asked by role, not
    // by seat number.
    r.Seek(8);
    EXPECT_EQ(r.U32(), 1000101u);
    // The click alone shows nothing; the seat window waits for the answer.
    EXPECT_FALSE(Depart().m_dlgSeat.IsWindowVisible());

    const struct {
        BYTE ucNobility;
        const char* pszText;
    } kCases[] = {{0, "None"}, {1, "Baron"}, {3, "Earl"}, {5, "Duke"}, {6, ""}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.ucNobility);
        ReceiveDetail(6, "Tamsin", c.ucNobility);
        ASSERT_TRUE(Depart().m_dlgSeat.IsWindowVisible());
        EXPECT_EQ(SeatText(CDlgMissionSeat::IDC_NOBILITY), c.pszText);
        ReceiveSeats({{1000101, 10020005, 6, 4}});  // a new list forgets the details
    }
    // The loop ended with a new seat list, yet the labels still hold the texts of the last detail.
    // Seat 6 is named B1 because it is the first of the second row.
    EXPECT_EQ(SeatText(CDlgMissionSeat::IDC_SEAT), "B1");
    EXPECT_EQ(SeatText(CDlgMissionSeat::IDC_LEVEL), "42");
    EXPECT_EQ(SeatText(CDlgMissionSeat::IDC_POWER), "8123");
    EXPECT_EQ(SeatText(CDlgMissionSeat::IDC_LEGION), "Night Legion");
    EXPECT_EQ(SeatText(CDlgMissionSeat::IDC_FAMILY), "Ash Family");

    // A name that fills its field is cut there.
    ReceiveDetail(6, "Abcdefghijklmnopqrst", 0);
    // Twenty letters go into a field of 16 bytes, which leaves no room for a closing zero. The
    // text must end after the sixteenth letter, p, and not run on into the next field.
    EXPECT_EQ(SeatText(CDlgMissionSeat::IDC_NAME), "Abcdefghijklmnop");
    // A detail already known opens the window without asking.
    Depart().m_dlgSeat.ShowWindow(SW_HIDE);
    kit.Sent();
    kit.ClickCtrl(Depart(), CDlgMissionDepart::SeatCtrl(6));
    EXPECT_TRUE(kit.Sent(2222).empty());
    EXPECT_TRUE(Depart().m_dlgSeat.IsWindowVisible());
    // A detail of a seat outside the plan opens nothing.
    Depart().m_dlgSeat.ShowWindow(SW_HIDE);
    ReceiveDetail(44, "Nobody", 0);
    EXPECT_FALSE(Depart().m_dlgSeat.IsWindowVisible());
}

TEST_F(MissionDepartTest, TheBarAnnouncesTheLastMinutesOnceAndBlinksJustAfterFive) {
    // Set out 301 seconds from now.
    GetMissionManager()->SetTeleport(1, static_cast<int>(GetTimeNow() + 301), 9);
    GetMissionManager()->SetMissionType(3);
    kit.Command(3824);
    kit.RunFrames(1);
    ASSERT_TRUE(Bar().IsWindowVisible());
    CKvStatic& label = Bar().TimeLabel();
    EXPECT_EQ(label.GetWindowTextString(), "5:01");
    EXPECT_EQ(label.GetFontColor(), 0xCFBD40u);
    // A frame lasts 20 ms, so 50 frames are one second.
    kit.RunFrames(50);  // 300 s left
    EXPECT_EQ(label.GetWindowTextString(), "5:00");
    EXPECT_EQ(label.GetFontColor(), 0xCFBD40u) << "no blink at 300";
    EXPECT_EQ(Announcements(), (std::vector<std::string>{"Sunken Keep sets out in 5 minutes"}));
    kit.RunFrames(100);  // 298 s
    EXPECT_EQ(label.GetWindowTextString(), "4:58");
    bool bBlinked = false;
    // A blink alternates with the resting colour, and a single look could meet the resting half.
    // Ten frames are 0.2 seconds, so the label stays at 4:58 while the colour is sampled.
    for (int i = 0; i < 10; ++i) {
        kit.RunFrames(1);
        bBlinked = bBlinked || label.GetFontColor() != 0xCFBD40u;
    }
    EXPECT_TRUE(bBlinked) << "blinks at 298";
    kit.RunFrames(150);  // 295 s
    EXPECT_EQ(label.GetWindowTextString(), "4:55");
    EXPECT_EQ(label.GetFontColor(), 0xCFBD40u) << "no blink at 295";
    // Many frames passed while 300 seconds were left, and still one line was written.
    EXPECT_EQ(Announcements().size(), 1u);

    // Steps of one second land on 240 and then on 180 seconds, where the next two lines are due.
    kit.Shell().RunFrames(55, 1000);  // 240 s, a frame a second
    EXPECT_EQ(Announcements().back(), "Sunken Keep sets out in 4 minutes");
    kit.Shell().RunFrames(60, 1000);  // 180 s
    EXPECT_EQ(Announcements().back(), "Sunken Keep sets out in 3 minutes");
    // Past the start the bar goes.
    kit.Shell().RunFrames(181, 1000);
    EXPECT_FALSE(Bar().IsWindowVisible());
}

}  // namespace
