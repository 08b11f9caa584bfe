#include "messages/MsgPkGame.h"

#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgReader.h"
#include "views/PkGame.h"

namespace {

constexpr unsigned kEntriesAt = 12;
constexpr unsigned kEntrySize = 24;
constexpr unsigned kEntryNameAt = 8;
constexpr unsigned kNameSize = 16;

}  // namespace

BOOL CMsgPkGame::Create(WORD usAction) {
    char buf[MSG_SIZE] = {};
    const WORD usSize = MSG_SIZE, usType = MSG_TYPE;
    std::memcpy(buf, &usSize, 2);
    std::memcpy(buf + 2, &usType, 2);
    std::memcpy(buf + 4, &usAction, 2);
    return CreateOfType(buf, MSG_SIZE, MSG_TYPE);
}

void CMsgPkGame::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CPkGame* pGame = GetPkGame();
    switch (r.U16(4)) {
    case ACTION_TIME:
        g_objHero.QueryServerTime(1);
        PostCmd(1603, 0);
        return;
    case ACTION_START:
        pGame->Start();
        PostCmd(1876, 0);
        return;
    case ACTION_RANKS: {
        const WORD usCount = r.U16(10);
        if (usCount == 0) {
            for (int i = 0; i < CPkGame::RANK_PLACES; ++i) pGame->SetRankName(i, "", 0);
        } else {
            // Each entry is offered; the game refuses places above 2.
            const unsigned nEntries = r.Count(usCount, kEntriesAt, kEntrySize);
            for (unsigned i = 0; i < nEntries; ++i) {
                const unsigned nAt = kEntriesAt + kEntrySize * i;
                pGame->SetRankName(static_cast<int>(i), r.Text(nAt + kEntryNameAt, kNameSize).c_str(), r.I32(nAt));
            }
        }
        const int nScore1 = r.U16(6), nScore2 = r.U16(8);
        pGame->SetScore(&nScore1, &nScore2);
        g_objHero.QueryServerTime(1);
        return;
    }
    case ACTION_NOTICE:
        if (r.U16(8) != 0) pGame->End();
        pGame->ShowRankTip(r.Text(20, kNameSize).c_str(), r.U16(6));
        return;
    case ACTION_RESULT: {
        pGame->End();
        const int nInfo1 = r.I32(12);
        const int pair[2] = {r.I32(20), r.I32(24)};
        pGame->SetInfo(&nInfo1, pair);
        PostCmd(1604, 0);
        return;
    }
    case ACTION_END:
        pGame->End();
        return;
    default:
        return;
    }
}
