/*
 * Parses the two battle-power replies, hands the tables to the battle-power manager and then posts
 * the command for the one that changed. Process chooses the reader by the action byte at 4. Both
 * readers take the fixed values first and then walk the string pack text by text. The ranking is
 * collected whole and set in one call, while the other player's details are cleared first and
 * filled line by line.
 */
#include "messages/MsgBattlePower.h"

#include <cstdio>
#include <vector>

#include "base/PostCmd.h"
#include "messages/MsgReader.h"
#include "views/BattlePowerManager.h"

namespace {

constexpr DWORD kCmdRankingShown = 1632;
constexpr DWORD kCmdOtherShown = 1633;
constexpr int kNameSize = 256;

// The number that opens a text of action 2 and decides how the rest of it is read.
enum { KIND_ROW = 8, KIND_NAMED1 = 9, KIND_NAMED2 = 10, KIND_PART_LOW = 15, KIND_PART_HIGH = 17, KIND_COUNTS = 18 };

void ReadRanking(const CMsgReader& r) {
    int nInfo[4];
    for (unsigned i = 0; i < 4; ++i) nInfo[i] = r.I32(CMsgBattlePower::VALUES_AT + 4 * i);
    std::vector<CBattlePowerManager::CRankRow> vecRow;
    const unsigned nStrings = r.GetStrAmount(CMsgBattlePower::PACK_AT);
    for (unsigned i = 0; i < nStrings; ++i) {
        const std::string strLine = r.GetString(CMsgBattlePower::PACK_AT, i);
        char szName[kNameSize] = {};
        int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
        // Only the name is required: "abc 5" gives n1 = 5 and leaves n2 to n4 at 0. An empty text
        // makes sscanf return EOF, which is below 1, so the row is dropped.
        if (std::sscanf(strLine.c_str(), "%255s %d %d %d %d", szName, &n1, &n2, &n3, &n4) < 1) continue;
        vecRow.push_back({szName, n1, static_cast<short>(n2), static_cast<short>(n3), n4});
    }
    GetBattlePowerManager()->SetRankList(nInfo, std::move(vecRow));
    PostCmd(kCmdRankingShown, 0);
}

void ReadOther(const CMsgReader& r) {
    CBattlePowerManager* pManager = GetBattlePowerManager();
    int nInfo[3];
    for (unsigned i = 0; i < 3; ++i) nInfo[i] = r.I32(CMsgBattlePower::VALUES_AT + 4 * i);
    // Must come before the loop, which adds rows to the list that is emptied here.
    pManager->ClearOtherList(nInfo);
    const unsigned nStrings = r.GetStrAmount(CMsgBattlePower::PACK_AT);
    for (unsigned i = 0; i < nStrings; ++i) {
        const std::string strLine = r.GetString(CMsgBattlePower::PACK_AT, i);
        const char* pszLine = strLine.c_str();
        int nKind = 0;
        // The kind is read alone first because the format of the rest depends on it; a text that
        // does not start with a number is passed over.
        if (std::sscanf(pszLine, "%d", &nKind) != 1) continue;
        char szName[kNameSize] = {};
        int a = 0, b = 0, c = 0, d = 0;
        if (nKind == KIND_ROW) {
            if (std::sscanf(pszLine, "%d %255s %d %d %d %d", &nKind, szName, &a, &b, &c, &d) >= 2)
                pManager->AddOtherRow({szName, a, {b, c, d}});
        } else if (nKind == KIND_NAMED1 || nKind == KIND_NAMED2) {
            const int nRead = std::sscanf(pszLine, "%d %255s %d", &nKind, szName, &a);
            // Kind 9 may come without its number, which then stays 0; kind 10 needs all three
            // parts.
            if (nKind == KIND_NAMED1 ? nRead >= 2 : nRead == 3)
                pManager->SetOtherNamed(nKind == KIND_NAMED1 ? 1 : 2, szName, a);
        } else if (nKind >= KIND_PART_LOW && nKind <= KIND_PART_HIGH) {
            // Each of the three gives two small values: an id and a power.
            std::sscanf(pszLine, "%d %d %d", &nKind, &a, &b);
            // Kinds 15 to 17 fill parts 0 to 5 in pairs: kind 16 gives (16 - 15) * 2 = 2, so parts
            // 2 and 3. Kind 18 continues with parts 6 to 8.
            pManager->SetOtherPart((nKind - KIND_PART_LOW) * 2, a);
            pManager->SetOtherPart((nKind - KIND_PART_LOW) * 2 + 1, b);
        } else if (nKind == KIND_COUNTS) {
            std::sscanf(pszLine, "%d %d %d %d", &nKind, &a, &b, &c);
            pManager->SetOtherPart(6, a);
            pManager->SetOtherPart(7, b);
            pManager->SetOtherPart(8, c);
        }
    }
    PostCmd(kCmdOtherShown, 0);
}

}  // namespace

void CMsgBattlePower::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    switch (r.U8(4)) {
    case ACTION_RANKING: ReadRanking(r); return;
    case ACTION_OTHER: ReadOther(r); return;
    default: return;
    }
}
