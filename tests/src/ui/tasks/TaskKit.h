// The task windows and walks in the game: the walled test map, the commands
// the main window received since the last look, and the red system lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"

namespace taskkit {

using Commands = std::vector<std::pair<DWORD, DWORD>>;

// A 64 x 64 map walled at its edges, with a wall down x = 32 that leaves a
// gap at y 56 to 62.
constexpr DWORD kWalledMap = 1090;
inline bool WalledCell(int x, int y) { return x == 0 || y == 0 || x == 63 || y == 63 || (x == 32 && y < 56); }

inline testkit::GalleryKitSetup WalledSetup(int nHeroX = 10, int nHeroY = 10, const std::string& texts = "") {
    testkit::GalleryKitSetup setup;
    setup.strTexts = texts;
    setup.idMapDoc = kWalledMap;
    setup.nHeroX = nHeroX;
    setup.nHeroY = nHeroY;
    setup.prepare = [](testkit::ClientFolder& folder) {
        testkit::AddTestMap(folder, kWalledMap, "walled", 64, 64, WalledCell);
    };
    return setup;
}

// One task of a test's task table; its targets are counters 1, 2 ... in the
// order of the target lines.
struct TaskRow {
    explicit TaskRow(DWORD id) : idTask(id) {}
    DWORD idTask;
    int nType = 1;
    int nSubType = 0;
    std::string strName = "A task";
    int nMinLevel = 1;
    int nMaxLevel = 100;
    DWORD idAccept = 10;
    DWORD idFinish = 11;
    std::string strDescribe;
    std::vector<std::string> vecTargetText;
    std::vector<int> vecTargetAmount;
    std::vector<DWORD> vecTargetPath;
    int nTimeLimit = 0;
    int nProfession = 0;
    DWORD dwAward1 = 0;
    std::string strContent;
};

// "data/clientdata/task.tsv" of the rows.
inline std::string TaskTable(const std::vector<TaskRow>& rows) {
    auto list = [](const auto& items) {
        std::string out;
        for (const auto& item : items) {
            if (!out.empty()) out += ";";
            if constexpr (std::is_same_v<std::decay_t<decltype(item)>, std::string>)
                out += item;
            else
                out += std::to_string(item);
        }
        return out;
    };
    std::string out = "Task\tType\tSubType\tName\tMinLevel\tMaxLevel\tProfession\tAcceptPath\tFinishPath\tDescribe"
                      "\tTargetText\tTargetKind\tTargetIndex\tTargetAmount\tTargetPath\tAward1\tContent\tTimeLimit\n";
    for (const TaskRow& r : rows) {
        std::vector<int> kinds, indexes;
        for (size_t i = 0; i < r.vecTargetText.size(); ++i) {
            kinds.push_back(1);
            indexes.push_back(static_cast<int>(i) + 1);
        }
        out += std::to_string(r.idTask) + "\t" + std::to_string(r.nType) + "\t" + std::to_string(r.nSubType) + "\t" +
               r.strName + "\t" + std::to_string(r.nMinLevel) + "\t" + std::to_string(r.nMaxLevel) + "\t" +
               std::to_string(r.nProfession) + "\t" + std::to_string(r.idAccept) + "\t" + std::to_string(r.idFinish) +
               "\t" + r.strDescribe + "\t" + list(r.vecTargetText) + "\t" + list(kinds) + "\t" + list(indexes) + "\t" +
               list(r.vecTargetAmount) + "\t" + list(r.vecTargetPath) + "\t" + std::to_string(r.dwAward1) + "\t" +
               r.strContent + "\t" + std::to_string(r.nTimeLimit) + "\n";
    }
    return out;
}

// The hero holds the task with its state and counters, as the task message sets it.
inline void GiveTask(DWORD idTask, BYTE ucState = 0, std::vector<DWORD> counters = {}) {
    CHeroTaskMgr::CTaskRecord record{};
    std::memcpy(record.ucBytes, &idTask, 4);
    record.ucBytes[4] = ucState;
    for (size_t i = 0; i < counters.size() && i < CHeroTaskMgr::TASK_COUNTERS; ++i)
        std::memcpy(record.ucBytes + 8 + 4 * i, &counters[i], 4);
    GetHeroTask()->UpdateTask(record);
}

// A task-dialog line from the server (type 2032): its action picks the line's kind.
inline std::string TalkLine(BYTE action, const std::string& text, BYTE index = 0, WORD lineData = 0) {
    testkit::PacketWriter w(2032);
    w.U16(0).U16(0).U16(lineData).U8(index).U8(action);
    if (text.empty())
        w.U8(0);
    else
        w.Strings({text});
    return w.Zeros(3).Build();
}

// The server's rows of a player-task page (2040): the kind at 4, the amount
// at 6, then 40 bytes a row: the task id, a byte, the title in 35.
inline std::string PlayerTaskRows(DWORD idFirst, int nRows, WORD usKind = 1, const char* pszTitle = "Task") {
    testkit::PacketWriter w(2040);
    w.U16(usKind).U16(static_cast<WORD>(nRows));
    for (int i = 0; i < nRows; ++i) {
        char szTitle[35] = {};
        std::snprintf(szTitle, sizeof szTitle, "%s %u", pszTitle, static_cast<unsigned>(idFirst) + i);
        w.U32(idFirst + static_cast<DWORD>(i)).U8(0).Bytes(std::string(szTitle, sizeof szTitle));
    }
    return w.Build();
}

// The same page with a title of its own for each row.
inline std::string PlayerTaskRows(DWORD idFirst, const std::vector<std::string>& titles, WORD usKind = 1) {
    testkit::PacketWriter w(2040);
    w.U16(usKind).U16(static_cast<WORD>(titles.size()));
    for (size_t i = 0; i < titles.size(); ++i) {
        std::string title = titles[i].substr(0, 34);
        title.resize(35, '\0');
        w.U32(idFirst + static_cast<DWORD>(i)).U8(0).Bytes(title);
    }
    return w.Build();
}

// The commands (id, data) the main window received since the last call.
inline Commands TakeCommands(testkit::GalleryKit& kit) {
    kit.Shell().Pump();
    Commands out;
    std::vector<testkit::WindowMessage>& received = kit.Shell().Dlg().received;
    for (const testkit::WindowMessage& m : received)
        if (m.message == WM_MY_MESSAGE) out.emplace_back(static_cast<DWORD>(m.wParam), static_cast<DWORD>(m.lParam));
    received.clear();
    return out;
}

inline bool Has(const Commands& commands, DWORD dwId, DWORD dwData) {
    for (const auto& c : commands)
        if (c.first == dwId && c.second == dwData) return true;
    return false;
}

// The texts of the system channel's lines, oldest first.
inline std::vector<std::string> SystemLines() {
    std::vector<std::string> out;
    for (const CChatLine& line : testkit::ChatLines())
        if (line.dwChannel == 2005) out.push_back(line.strText);
    return out;
}

// A task of the family task board as the server lists it.
struct BoardTask {
    DWORD id;
    int nFrom, nTo;
    std::string strPublisher, strTaker;
    int nTenths;
    int nShown;
};

// The server's page (2520 action 104) of a wire type.
inline std::string BoardPage(BYTE ucType, DWORD dwPages, DWORD dwPage, const std::vector<BoardTask>& tasks) {
    testkit::PacketWriter w(2520);
    w.U8(104).Zeros(3).U32(dwPages).U32(dwPage).U32(static_cast<DWORD>(tasks.size())).U8(ucType).Zeros(55);
    for (const BoardTask& t : tasks)
        w.U32(t.id).U32(0).Text(t.strPublisher, 16).U32(static_cast<DWORD>(t.nFrom) * 1000000u + t.nTo * 10000u)
            .U32(0).Text(t.strTaker, 16).Zeros(8).U32(static_cast<DWORD>(t.nTenths)).U32(0)
            .U32(static_cast<DWORD>(t.nShown));
    return w.Build();
}

}  // namespace taskkit
