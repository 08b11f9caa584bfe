// The hero drops money on a free cell next to it.
#include "chat/ChatMsgManager.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgItem.h"
#include "role/GamePlayerSet.h"

namespace {

constexpr DWORD kMapNoMoneyDrop = 0x400;
constexpr DWORD kLeastMoneyDrop = 100;

void DropRefusal(int idText) { g_objChatMsgManager.AddMsgById(idText, 2005, 0xff0000); }

// A neighbour the map has, with nothing of the interactive layer, no block
// and no role on it.
bool IsFreeDropCell(CGameMap& map, int x, int y) {
    // The tests stop at the first failure, so block and role are asked only for a cell the map
    // has.
    return map.GetCell(x, y) && !map.FindLayerObjAt(x, y) && map.GetCellBlock(x, y) == 0 &&
           !GetPlayerSet().GetPlayerAtCell(x, y, 0);
}

}  // namespace

// Checks the map flag, the least amount and the money held, in that order, and shows one text for
// the first that fails. The amount held is not reduced here; the method only sends the request.
BOOL CHero::DropMoney(DWORD dwAmount, int nMouseX, int nMouseY) {
    CGameMap* pMap = GetGameMap();
    if (pMap->GetFlag() & kMapNoMoneyDrop) {
        DropRefusal(100146);
        return FALSE;
    }
    // Exactly 100 is accepted.
    if (dwAmount < kLeastMoneyDrop) {
        DropRefusal(100038);
        return FALSE;
    }
    if (dwAmount > GetMoneyAmount()) {
        DropRefusal(100039);
        return FALSE;
    }
    int nMouseCellX = 0, nMouseCellY = 0;
    pMap->Screen2CellClamped(nMouseX, nMouseY, &nMouseCellX, &nMouseCellY);
    CMyPos posHero{0, 0};
    GetPos(posHero);
    // The order decides where the money lands: for a hero at 10, 20 the cell 11, 21 is tried
    // first, then 9, 19.
    static const int kNeighbour[8][2] = {{1, 1}, {-1, -1}, {0, 1}, {1, 0}, {1, -1}, {-1, 1}, {-1, 0}, {0, -1}};
    for (const auto& step : kNeighbour) {
        const int x = posHero.x + step[0], y = posHero.y + step[1];
        if (!IsFreeDropCell(*pMap, x, y)) continue;
        CMsgItem msg;
        if (msg.Create(dwAmount, static_cast<WORD>(x), static_cast<WORD>(y), ITEMACT_DROPMONEY)) msg.Send();
        // The posted value changes at 1000: 999 gives 1090002 and 1000 gives 1090003.
        PostCmd(1314, dwAmount < 1000 ? 1090002 : 1090003);
        return TRUE;
    }
    DropRefusal(100040);
    return FALSE;
}
