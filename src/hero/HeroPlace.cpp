// Placing the hero at once on a cell of the current map.
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/gfx/MyBitmap.h"

void CHero::JumpToCell(int nPosX, int nPosY, int /*nFlag*/) {
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    SetPos(nPosX, nPosY);
    CMyPos posWorld{0, 0};
    GetCurPos(posWorld);
    pMap->UpdateView(CMyPos{posWorld.x - CMyBitmap::GetScreenWidth() / 2, posWorld.y - CMyBitmap::GetScreenHeight() / 2},
                     FALSE, TRUE);
    // The called-out creatures stand on the first free cells around the hero.
    int nDir = 0;
    for (CPlayer* pPet : GetPetRoles()) {
        for (; nDir < _MAX_DIRECTION; ++nDir) {
            const int nX = nPosX + _DELTA_X[nDir], nY = nPosY + _DELTA_Y[nDir];
            if (pMap->GetCell(nX, nY) && pMap->GetMask(nX, nY) != 1) {
                pPet->SetCellPos(nX, nY);
                ++nDir;
                break;
            }
        }
    }
}

void CHero::TeleportTo(int nPosX, int nPosY) { JumpToCell(nPosX, nPosY, 0); }
