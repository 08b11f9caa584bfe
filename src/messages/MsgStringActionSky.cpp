// String actions that write texts in the sky as fireworks or put effects on
// roles.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/SharedHelpers.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "map/MapLayer.h"
#include "messages/MsgStringAction.h"
#include "platform/gfx/MyBitmap.h"
#include "role/Player.h"

namespace {

constexpr int kSkyLayerKind = 5;

MapLayer* StractSkyLayer() {
    CGameMap* pMap = GetGameMap();
    return pMap ? pMap->GetLayer(kSkyLayerKind) : nullptr;
}

void StractAddEffect(CPlayer& role, const char* pszName) {
    role.GetBodyEffect().Add(pszName, FALSE, 0, role.m_Info.usLook, 0);
}

// The effect on the role and on every role attached to it that a loaded map holds.
void StractRoleEffect(CPlayer* pRole, const char* pszName) {
    if (!pRole) return;
    StractAddEffect(*pRole, pszName);
    for (int i = 0; i < pRole->GetAttachedCount(); ++i)
        if (CPlayer* pAttached = GetGameMapManager()->FindRoleInAllMaps(pRole->GetAttachedId(i), TRUE))
            StractAddEffect(*pAttached, pszName);
}

// The word's characters at random points about the centre, a space or a
// single byte 400 ms and a double byte 800 ms after the one before.
void StractFireworkWord(const char* pszWord) {
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    MapLayer* pLayer = StractSkyLayer();
    DWORD dwDelay = 0;
    const int nLen = static_cast<int>(std::strlen(pszWord));
    for (int i = 0; i < nLen;) {
        char szChar[3] = {};
        if (pszWord[i] == ' ') {
            dwDelay += 400;
            ++i;
            continue;
        }
        if (IsDBCSLeadByteAt(pszWord, i) && i + 1 < nLen) {
            szChar[0] = pszWord[i];
            szChar[1] = pszWord[i + 1];
            dwDelay += 800;
            i += 2;
        } else {
            szChar[0] = pszWord[i];
            dwDelay += 400;
            ++i;
        }
        const int x = W / 2 - 300 + RandomInt(460, FALSE);
        const int y = H / 2 - 200 + RandomInt(120, FALSE);
        if (pLayer) pLayer->AddFireworkText(x, y, szChar, 0, dwDelay);
    }
}

}  // namespace

namespace msgstract {

void FireworkText(const CMsgStringAction::Record& rec) {
    const int n = static_cast<int>(std::strlen(rec.szText)) & ~1;
    if (n == 0) return;
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    MapLayer* pLayer = StractSkyLayer();
    for (int o = 0; o < n; o += 2) {
        const char szChar[3] = {rec.szText[o], rec.szText[o + 1], 0};
        const int x = W / 2 - 140 + rand() % 280;
        const int y = H / 2 - 150 + rand() % 120;
        const DWORD dwDelay = static_cast<DWORD>(o * (RandomInt(150, FALSE) + 300));
        if (pLayer) pLayer->AddFireworkText(x, y, szChar, o % 3 + 1, dwDelay);
    }
}

void RoleEffect(const CMsgStringAction::Record& rec) {
    CPlayer* pRole = GetGameMapManager()->FindRoleInAllMaps(rec.dwData, TRUE);
    if (std::strncmp(rec.szText, "/firework", 9) != 0) {
        StractRoleEffect(pRole, rec.szText);
        return;
    }
    char szCommand[256] = {}, szWord[256] = {};
    if (std::sscanf(rec.szText, "%255s %255s", szCommand, szWord) == 2) {
        StractFireworkWord(szWord);
        return;
    }
    StractRoleEffect(pRole, rec.szText + 1);
}

}  // namespace msgstract
