/*
 * Small helpers that read castle and hero state, format text and numbers, and post system chat
 * lines. Nothing is cached here, so each call asks the castle manager or hero again and results
 * can differ between calls.
 */
#include "ui/organisation/CastleWindowKit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "social/CastleManager.h"

namespace castlewnd {

namespace {

constexpr int kUserAttribWood = 52;

}  // namespace

BOOL IsOwner() { return GetCastleManager()->IsCastleState0(); }

BOOL IsShownCastle() { return GetCastleManager()->IsCastleState0() || GetCastleManager()->IsCastleState1(); }

DWORD HeroGold() { return g_objHero.m_dwMoney3; }

DWORD HeroWood() { return g_objHero.GetUserAttrib(kUserAttribWood); }

std::string Text(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

std::string Thousands(unsigned long long uValue) {
    // The largest 64-bit value has 20 digits, so 64 bytes leave ample room for six separators
    // added in place.
    char szText[64] = "";
    std::snprintf(szText, sizeof szText, "%llu", uValue);
    FormatThousands(szText);
    return szText;
}


void SystemLine(int idText) { GetChatMsgManager().AddMsgById(idText, kSystemChannel, kShortColor); }

}  // namespace castlewnd

namespace castlewnd {

// Counts each idType once, however many objects share it: types 5, 5, 9 give 2, and no objects
// give 0.
int DistinctLandscapeTypes() {
    CCastleManager* pCastle = GetCastleManager();
    std::vector<DWORD> vecSeen;
    for (int i = 0; i < pCastle->GetObjectAmount(); ++i) {
        const DWORD idType = pCastle->GetObjectByIndex(i)->idType;
        if (std::find(vecSeen.begin(), vecSeen.end(), idType) == vecSeen.end()) vecSeen.push_back(idType);
    }
    return static_cast<int>(vecSeen.size());
}

}  // namespace castlewnd
