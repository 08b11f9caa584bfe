// The cross-map route: the relation file, the search of a chain of maps, the
// answers to a teleporter's dialog and the run of the legs driven by the main
// window's commands 1607 and 1060.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/core/Files.h"
#include "tests/src/ui/tasks/TaskKit.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/Packet.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/AutoRunSerial.h"

namespace {

// 1: the start; 2: a dead end; 3: two links to 4 of one kind; 4: a passage to
// 5, then a link back to 1; 5: the target; 9 has no section.
const char kRelations[] =
    "[1]\nCellx=10\nCelly=11\nNpcid=501\nLinkamount=3\n"
    "Linkmap0=2\nLinktype0=-1\nLinkIndex0=1\n"
    "Linkmap1=3\nLinktype1=-1\nLinkIndex1=2\n"
    "Linkmap2=9\nLinktype2=-1\nLinkIndex2=3\n"
    "[2]\nCellx=20\nCelly=21\nNpcid=502\nLinkamount=1\nLinkmap0=1\n"
    "[3]\nCellx=30\nCelly=31\nNpcid=503\nLinkamount=2\nLinkmap0=4\nLinkIndex0=1\nLinkmap1=4\nLinkIndex1=2\n"
    "[4]\nCellx=40\nCelly=41\nNpcid=504\nLinkamount=2\n"
    "Linkmap0=5\nSwitchType0=1\nSwitchSourceX0=44\nSwitchSourceY0=45\nSwitchTargetX0=3\nSwitchTargetY0=4\n"
    "Linkmap1=1\n"
    "[5]\nCellx=50\nCelly=51\nNpcid=505\nLinkamount=1\nLinkmap0=4\n";

std::vector<int> Maps(const std::vector<MapLinkRecord>& route) {
    std::vector<int> out;
    for (const MapLinkRecord& r : route) out.push_back(r.nLinkMap);
    return out;
}

class RouteSearchTest : public ::testing::Test {
protected:
    RouteSearchTest() {
        folder.Write("ini/MapRelationInfo.ini", kRelations);
        serial.LoadRelationFile();
    }
    testkit::ClientFolder folder;
    CAutoRunSerial serial;
};

TEST_F(RouteSearchTest, ChainsAreFoundInFileOrderWithDirectLinksFirst) {
    struct Row {
        const char* pszName;
        int idFrom, idTo;
        std::vector<int> maps;
    };
    const Row rows[] = {
        {"a dead end is left for the next link", 1, 5, {1, 3, 4, 5}},
        {"a direct link beats an earlier one", 4, 1, {4, 1}},
        {"the same map is the start alone", 3, 3, {3}},
        {"a map without a section is never entered", 1, 9, {}},
        {"a start without a section has no route", 9, 1, {}},
        {"an unknown target", 1, 77, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(Maps(serial.SearchRoute(row.idFrom, row.idTo, 7, 8)), row.maps);
    }
    // Each element after the first is the link taken, with the teleporter of
    // the map it leads into.
    const std::vector<MapLinkRecord> route = serial.SearchRoute(1, 5, 7, 8);
    ASSERT_EQ(route.size(), 4u);
    EXPECT_EQ(route[0].nCellX, 10);
    EXPECT_EQ(route[0].nNpcId, 501);
    EXPECT_EQ(route[1].nLinkIndex, 2);
    EXPECT_EQ(route[1].nCellX, 30);
    EXPECT_EQ(route[1].nNpcId, 503);
    EXPECT_EQ(route[2].nLinkIndex, 1) << "of two links to one map the first is taken";
    EXPECT_EQ(route[3].nSwitchType, 1);
    EXPECT_EQ(route[3].nSwitchSourceX, 44);
    EXPECT_EQ(route[3].nNpcId, 505);
}

TEST_F(RouteSearchTest, TheSearchIsBoundedWhateverTheTableLooksLike) {
    // A long chain: no deeper stack than a short one.
    std::string chain;
    for (int i = 1; i <= 1000; ++i)
        chain += "[" + std::to_string(i) + "]\nLinkamount=1\nLinkmap0=" + std::to_string(i + 1) + "\n";
    chain += "[1001]\nLinkamount=0\n";
    folder.Write("ini/MapRelationInfo.ini", chain);
    serial.LoadRelationFile();
    EXPECT_EQ(serial.SearchRoute(1, 1001, 0, 0).size(), 1001u);
    // A tangle of 300 maps that never leads to the target.
    std::string tangle;
    unsigned seed = 12345;
    for (int i = 1; i <= 300; ++i) {
        tangle += "[" + std::to_string(i) + "]\nLinkamount=6\n";
        for (int k = 0; k < 6; ++k) {
            seed = seed * 1103515245u + 12345u;
            tangle += "Linkmap" + std::to_string(k) + "=" + std::to_string(1 + (seed >> 16) % 300) + "\n";
        }
    }
    tangle += "[999]\nLinkamount=0\n";
    folder.Write("ini/MapRelationInfo.ini", tangle);
    serial.LoadRelationFile();
    EXPECT_TRUE(serial.SearchRoute(1, 999, 0, 0).empty());
    EXPECT_EQ(serial.FindPath(1, 999), CAutoRunSerial::ROUTE_NONE);
}

TEST_F(RouteSearchTest, TheTeleportersDialogIsAnsweredPageByPage) {
    ASSERT_EQ(serial.GetPageSize(), 6) << "text 310202 is missing here";
    EXPECT_EQ(serial.TeleportAnswers(8, 13), (std::vector<int>{6, 2, 6, 6, 1}));
    EXPECT_EQ(serial.TeleportAnswers(-1, 4), (std::vector<int>{4}));
    EXPECT_EQ(serial.TeleportAnswers(-1, 6), (std::vector<int>{6, 0}));
    EXPECT_TRUE(serial.TeleportAnswers(-1, 1 << 30).empty()) << "no dialog has that many pages";
    EXPECT_TRUE(serial.TeleportAnswers(0, -2).empty());
}

TEST(RouteFileTest, AMissingFileIsLoggedOnceAndLinksAreBounded) {
    testkit::ClientFolder folder;
    CAutoRunSerial serial;
    serial.LoadRelationFile();
    char szLog[256];
    GetDebugLogName(szLog, sizeof szLog);
    std::string log;
    platform::ReadWholeFile(szLog, log);
    size_t nLines = 0;
    for (size_t at = log.find("ini\\MapRelationInfo.ini not found!"); at != std::string::npos;
         at = log.find("ini\\MapRelationInfo.ini not found!", at + 1))
        ++nLines;
    EXPECT_EQ(nLines, 1u);
    EXPECT_TRUE(serial.SearchRoute(1, 2, 0, 0).empty());

    // A huge link count reads as many links as the bound lets through.
    folder.Write("ini/MapRelationInfo.ini", "[1]\nLinkamount=2000000000\nLinkmap0=2\n[2]\nLinkamount=-5\n");
    serial.LoadRelationFile();
    EXPECT_EQ(Maps(serial.SearchRoute(1, 2, 0, 0)), (std::vector<int>{1, 2}));
}

// The run of the legs on the walled map (document and map 1090).
class RouteRunTest : public ::testing::Test {
protected:
    RouteRunTest() : kit(taskkit::WalledSetup(10, 10, "310203\tNo route leads to that map\n")) {
        kit.Shell().Folder().Write(
            "ini/MapRelationInfo.ini",
            "[1090]\nCellx=20\nCelly=12\nNpcid=601\nLinkamount=2\n"
            "Linkmap0=1091\nLinktype0=8\nLinkIndex0=13\n"
            "Linkmap1=1092\nSwitchType1=1\nSwitchSourceX1=14\nSwitchSourceY1=15\n"
            "[1091]\nCellx=5\nCelly=5\nNpcid=602\nLinkamount=0\n"
            "[1092]\nCellx=6\nCelly=6\nNpcid=603\nLinkamount=0\n");
        Serial().Reset();
        Serial().LoadRelationFile();
        GetAutoPathManager()->Stop();
        taskkit::TakeCommands(kit);
        Talk();
    }
    ~RouteRunTest() override {
        GetAutoPathManager()->Stop();
        Serial().Reset();
        testkit::CloseBox();
    }
    static CAutoRunSerial& Serial() { return *GetAutoRunSerial(); }
    static CAutoPathManager& Path() { return *GetAutoPathManager(); }
    // The report of the search is taken as the main window takes it.
    taskkit::Commands Searched() {
        Path().WaitForSearch();
        return taskkit::TakeCommands(kit);
    }
    static void Goal(int& x, int& y) { Path().GetRequestedTarget(&x, &y); }
    // The talk and dialog packets the client sent since the last look.
    std::vector<std::string> Talk() {
        std::vector<std::string> out;
        for (const std::string& packet : kit.Sent()) {
            const uint16_t usType = testkit::PacketReader(packet).Type();
            if (usType == 2031 || usType == 2032) out.push_back(packet);
        }
        return out;
    }

    testkit::GalleryKit kit;
};

TEST_F(RouteRunTest, ALegToATeleporterTalksAndAnswersOnArrival) {
    Serial().StartAutoRun(1091, 7, 8);
    ASSERT_TRUE(Serial().IsRunning());
    EXPECT_EQ(Maps(Serial().GetRoute()), (std::vector<int>{1090, 1091}));
    int x = 0, y = 0;
    Goal(x, y);
    EXPECT_LE(std::abs(x - 20), 1) << "the teleporter of the map, within a cell";
    EXPECT_LE(std::abs(y - 12), 1);
    // The walk arrived: 1607 with 3 acts at the teleporter.
    SendMainWndMsg(WM_MY_MESSAGE, 1607, CAutoPathManager::NOTICE_ARRIVED);
    const std::vector<std::string> sent = Talk();
    ASSERT_EQ(sent.size(), 6u);
    testkit::PacketReader talk(sent[0]);
    EXPECT_EQ(talk.Type(), 2031u);
    talk.Seek(4);
    EXPECT_EQ(talk.U32(), 601u) << "the teleporter of the map the hero stands in";
    talk.Seek(12);
    EXPECT_EQ(talk.U16(), 0u) << "action 0 opens its dialog";
    std::vector<int> answers;
    for (size_t i = 1; i < sent.size(); ++i) {
        testkit::PacketReader r(sent[i]);
        EXPECT_EQ(r.Type(), 2032u);
        r.Seek(10);
        answers.push_back(r.U8());
        EXPECT_EQ(r.U8(), 101u);
    }
    EXPECT_EQ(answers, (std::vector<int>{6, 2, 6, 6, 1}));
    EXPECT_TRUE(Serial().IsWaitingMapChange());
    // A stop of the walk while the run waits for its map leaves the run alone.
    SendMainWndMsg(WM_MY_MESSAGE, 1607, CAutoPathManager::NOTICE_STOPPED);
    EXPECT_TRUE(Serial().IsRunning());
    // The map is entered (1060): the last leg walks to the target cell.
    Path().Stop();
    SendMainWndMsg(WM_MY_MESSAGE, 1060, 0);
    EXPECT_FALSE(Serial().IsWaitingMapChange());
    Goal(x, y);
    EXPECT_LE(std::abs(x - 7), 1);
    EXPECT_LE(std::abs(y - 8), 1);
    EXPECT_TRUE(Path().IsSearching());
    // Its arrival completes the run.
    SendMainWndMsg(WM_MY_MESSAGE, 1607, CAutoPathManager::NOTICE_ARRIVED);
    EXPECT_FALSE(Serial().IsRunning());
    EXPECT_TRUE(Talk().empty()) << "the last leg talks to nobody";
}

TEST_F(RouteRunTest, APassageLegWalksToItsCellAndSendsNothing) {
    Serial().StartAutoRun(1092, 3, 4);
    int x = 0, y = 0;
    Goal(x, y);
    EXPECT_LE(std::abs(x - 14), 1) << "the passage's cell in this map";
    EXPECT_LE(std::abs(y - 15), 1);
    SendMainWndMsg(WM_MY_MESSAGE, 1607, CAutoPathManager::NOTICE_ARRIVED);
    EXPECT_TRUE(Talk().empty());
    EXPECT_TRUE(Serial().IsWaitingMapChange());
    EXPECT_EQ(Serial().GetStep(), 1);
}

TEST_F(RouteRunTest, NoRouteShowsTheBoxAndResets) {
    Serial().StartAutoRun(4242, 1, 1);
    kit.Shell().Pump();
    EXPECT_EQ(testkit::BoxMessage(), "No route leads to that map");
    EXPECT_FALSE(Serial().IsRunning());
    EXPECT_TRUE(Serial().GetRoute().empty());
    EXPECT_FALSE(Path().IsSearching());
}

TEST_F(RouteRunTest, AStopOrAFailedSearchEndsTheRun) {
    Serial().StartAutoRun(1091, 7, 8);
    // The walk cannot start: its failure ends the request and so the run.
    Path().Stop();
    taskkit::TakeCommands(kit);
    EXPECT_FALSE(Serial().IsRunning());
    // A castle's arrival (4) and the map's own stop (5) end it too.
    for (DWORD dwData : {4u, 5u}) {
        Serial().StartAutoRun(1091, 7, 8);
        SendMainWndMsg(WM_MY_MESSAGE, 1607, dwData);
        EXPECT_FALSE(Serial().IsRunning()) << dwData;
    }
    EXPECT_FALSE(Path().IsSearching()) << "5 also stops the walk";
}

}  // namespace
