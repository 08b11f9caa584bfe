// The lucky-turn wheel as a spin goes: the server opens it (action 9923),
// the window shows with a fresh movie and sends it the wheel's prizes and the
// start, the movie's start asks the server (9924), the server's prize for
// this wheel (9925) reaches the movie, and the game end shows the prize
// notice; the movie's help, close and time end, Escape and the server's end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "platform/core/Files.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/main/DlgSmallChoices.h"

namespace lucky_turn_test {

using Sets = std::vector<std::pair<std::string, std::string>>;

class LuckyTurnTest : public ::testing::Test {
protected:
    LuckyTurnTest() { kit.DeclineStartOffer(); }
    ~LuckyTurnTest() override {
        if (Wheel().IsOpen()) Wheel().EnableWindow(FALSE);
        GetDlgAwardTip().ShowWindow(SW_HIDE);
        g_objHero.m_server.dwLuckyTurn = 0;
    }
    static CDlgLuckyTurn& Wheel() { return GetDlgLuckyTurn(); }
    // An action of the server about the hero: the wheel id in the id field
    // (x low, y high), the value in the data field.
    void ServerAction(WORD usAction, DWORD dwWheel, DWORD dwData) {
        kit.Receive(testkit::PacketWriter(1010)
                        .U32(0)
                        .U32(testkit::GalleryKit::HERO_ID)
                        .U16(static_cast<uint16_t>(dwWheel & 0xffff))
                        .U16(static_cast<uint16_t>(dwWheel >> 16))
                        .U16(0)
                        .U16(0)
                        .U32(dwData)
                        .U16(usAction)
                        .U16(0)
                        .Build());
        kit.RunFrames(1);
    }
    // What the window wrote into the movie since the last look.
    Sets TakeSets() {
        Sets sets;
        if (CMovieControl* pMovie = Wheel().GetMovie()) {
            sets = pMovie->GetSetLog();
            pMovie->ClearSetLog();
        }
        return sets;
    }
    void Raise(const char* pszCommand) {
        ASSERT_NE(Wheel().GetMovie(), nullptr);
        Wheel().GetMovie()->RaiseCommand(pszCommand, "ignored");
        kit.RunFrames(1);
    }
    // A press on the movie's button as the mouse gives it to the window under it.
    void PressMovieButton(const char* pszCommand) {
        CMovieControl* pMovie = Wheel().GetMovie();
        ASSERT_NE(pMovie, nullptr);
        RECT rcItem{}, rcWnd{};
        ASSERT_TRUE(pMovie->FindItemRect(pszCommand, nullptr, &rcItem));
        pMovie->GetWindowRect(&rcWnd);
        POINT pt{rcWnd.left + (rcItem.left + rcItem.right) / 2, rcWnd.top + (rcItem.top + rcItem.bottom) / 2};
        const HWND hTarget = ::WindowFromPoint(pt);
        ASSERT_EQ(hTarget, pMovie->GetSafeHwnd());
        ::ScreenToClient(hTarget, &pt);
        const LPARAM lParam = static_cast<LPARAM>((pt.y << 16) | (pt.x & 0xFFFF));
        ::PostMessageA(hTarget, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        ::PostMessageA(hTarget, WM_LBUTTONUP, 0, lParam);
        kit.RunFrames(1);
    }
    testkit::GalleryKit kit;
};

TEST_F(LuckyTurnTest, ASpinFeedsTheMovieAndEndsWithThePrizeNotice) {
    // The sample's wheel 1 has two prizes, 5001 and 5002.
    ServerAction(9923, 1, 3);
    ASSERT_TRUE(Wheel().IsOpen());
    EXPECT_EQ(g_objHero.m_server.dwLuckyTurn, 1u);
    ASSERT_NE(Wheel().GetMovie(), nullptr);
    EXPECT_EQ(Wheel().GetMovie()->GetMovie(), platform::HomeFolder() + "/data2/main/LuckyTurn.dat");
    EXPECT_TRUE(Wheel().GetMovie()->IsPlaying());
    const std::string strFolder = platform::HomeFolder();
    EXPECT_EQ(TakeSets(), (Sets{{"VAR_MAINPATH", CDlgLuckyTurn::MoviePath(strFolder) + "/data2/main/"},
                                {"VCTOFLASH", "CMD_SET_AWARD_ITEM|5001|" + strFolder + "\\data2/main/prize1.png"},
                                {"VCTOFLASH", "CMD_SET_AWARD_ITEM|5002|" + strFolder + "\\data2/main/prize2.png"},
                                {"VCTOFLASH", "CMD_START|3"}}));
    EXPECT_EQ(Wheel().GetStart(), 3);

    // The player presses the movie's spin button; its start asks the
    // server: 9924 with the hero and the wheel.
    kit.Sent(1010);
    PressMovieButton("CMDBACK_STARTGAME");
    const auto sent = kit.Sent(1010);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(8);
    EXPECT_EQ(r.U32(), testkit::GalleryKit::HERO_ID);
    EXPECT_EQ(r.U32(), 1u);
    r.Seek(24);
    EXPECT_EQ(r.U16(), 9924);

    // Another wheel's prize is not this one's; this wheel's prize 2 is.
    ServerAction(9925, 2, 1);
    EXPECT_TRUE(TakeSets().empty());
    EXPECT_EQ(Wheel().GetNowAward(), 0);
    ServerAction(9925, 1, 2);
    EXPECT_EQ(TakeSets(), (Sets{{"VCTOFLASH", "CMD_SET_NOW_AWARD|5002"}}));
    EXPECT_EQ(Wheel().GetNowAward(), 2);

    // The game end shows the prize's notice.
    kit.ClearCommands();
    Raise("CMDBACK_GAMEEND");
    EXPECT_TRUE(kit.GotCommand(920, 2));
    EXPECT_TRUE(GetDlgAwardTip().IsWindowVisible());
    EXPECT_TRUE(Wheel().IsOpen());
    // The server ends the wheel.
    ServerAction(9926, 0, 1);
    EXPECT_FALSE(Wheel().IsOpen());
    EXPECT_EQ(Wheel().GetMovie(), nullptr);
}

TEST_F(LuckyTurnTest, APrizeWithoutARowIsNeitherSentNorKeptAndTheEndThenOnlyCloses) {
    ServerAction(9923, 1, 0);
    TakeSets();
    ServerAction(9925, 1, 7);
    EXPECT_TRUE(TakeSets().empty());
    EXPECT_EQ(Wheel().GetNowAward(), 0);
    kit.ClearCommands();
    Raise("CMDBACK_GAMEEND");
    EXPECT_FALSE(kit.GotCommand(920));
    EXPECT_FALSE(Wheel().IsOpen());

    // A wheel without prizes still starts; shown again the movie starts afresh
    // and forgets the last prize.
    ServerAction(9923, 5, 9);
    EXPECT_EQ(TakeSets(), (Sets{{"VAR_MAINPATH", CDlgLuckyTurn::MoviePath(platform::HomeFolder()) + "/data2/main/"},
                                {"VCTOFLASH", "CMD_START|9"}}));
    EXPECT_EQ(Wheel().GetMovie()->GetFrame(), 0);
}

TEST_F(LuckyTurnTest, TheMoviesOtherCommandsAndTheWindowsKeys) {
    struct Case {
        const char* pszCommand;
        bool bOpen;
        DWORD dwPosted;
    } cases[] = {
        {"CMDBACK_HELP", true, 68},   {"CMDBACK_CLOSE", false, 0}, {"CMDBACK_TIME_END", false, 0},
        {"CMDBACK_UNKNOWN", true, 0}, {"MOVIEOVER", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCommand);
        ServerAction(9923, 1, 1);
        kit.ClearCommands();
        Raise(c.pszCommand);
        EXPECT_EQ(Wheel().IsOpen() != FALSE, c.bOpen);
        if (c.dwPosted) {
            EXPECT_TRUE(kit.GotCommand(c.dwPosted));
        }
        if (Wheel().IsOpen()) Wheel().EnableWindow(FALSE);
    }
    // Enter does nothing; Escape tells the movie to exit, and the sample's
    // movie closes on it; the close button's command closes.
    ServerAction(9923, 1, 1);
    TakeSets();
    Wheel().SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(Wheel().IsOpen());
    EXPECT_TRUE(TakeSets().empty());
    Wheel().SendMessage(WM_COMMAND, IDCANCEL, 0);
    kit.RunFrames(1);
    EXPECT_FALSE(Wheel().IsOpen());
    ServerAction(9923, 1, 1);
    Wheel().SendMessage(WM_COMMAND, CDlgLuckyTurn::IDC_CLOSE, 0);
    kit.RunFrames(1);
    EXPECT_FALSE(Wheel().IsOpen());
}

testkit::GalleryKitSetup WheelWithBadPictures() {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        folder.Write("data/clientdata/86.tsv",
                     "Draw\tIndex\tPrize\tPicture\tText\tFlag\n"
                     "3\t1\t701\t../outside.png\tA\t0\n"
                     "3\t2\t702\t/etc/passwd\tB\t0\n"
                     "3\t3\t703\tdata2/main/ok.png\tC\t0\n"
                     "3\t4\t704\tdata2\\..\\..\\up.png\tD\t0\n");
    };
    return setup;
}

// Prize pictures outside the client folder never reach the movie.
TEST(LuckyTurnPictures, PicturesOutsideTheClientFolderAreNotSent) {
    testkit::GalleryKit kit(WheelWithBadPictures());
    kit.DeclineStartOffer();
    kit.Receive(testkit::PacketWriter(1010)
                    .U32(0)
                    .U32(testkit::GalleryKit::HERO_ID)
                    .U16(3)
                    .U16(0)
                    .U16(0)
                    .U16(0)
                    .U32(1)
                    .U16(9923)
                    .U16(0)
                    .Build());
    kit.RunFrames(1);
    CDlgLuckyTurn& wheel = GetDlgLuckyTurn();
    ASSERT_NE(wheel.GetMovie(), nullptr);
    std::vector<std::string> sent;
    for (const auto& set : wheel.GetMovie()->GetSetLog())
        if (set.first == "VCTOFLASH") sent.push_back(set.second);
    EXPECT_EQ(sent, (std::vector<std::string>{"CMD_SET_AWARD_ITEM|703|" + platform::HomeFolder() +
                                                  "\\data2/main/ok.png",
                                              "CMD_START|1"}));
    wheel.EnableWindow(FALSE);
    g_objHero.m_server.dwLuckyTurn = 0;
}

TEST(LuckyTurnPath, TheMoviePathTakesForwardSlashes) {
    EXPECT_EQ(CDlgLuckyTurn::MoviePath("C:\\Games\\varnel"), "C:/Games/varnel");
    EXPECT_EQ(CDlgLuckyTurn::MoviePath("/home/p/varnel"), "/home/p/varnel");
}

}  // namespace lucky_turn_test
