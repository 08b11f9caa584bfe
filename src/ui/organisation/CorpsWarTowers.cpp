/*
 * Turns what the corps war manager holds for towers 0 to 2 into what a window draws: percentages,
 * bar positions, text lines, repair marks and a tip. The getters map a tower number to the
 * manager's per-tower calls, and the rest builds on them. AnimateBar expects dwValue and dwMax of
 * a TowerBar to be filled already and moves dwShown towards the value, one step a call.
 * BuildTowerTip lays its entries out in tower order and DrawTip places them purely by index, so
 * the two must agree on the number of columns.
 */
#include "ui/organisation/CorpsWarTowers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "views/CorpsWarManager.h"

namespace corpswar {

namespace {

constexpr DWORD kTowerLineWithHolder = 300098;
constexpr DWORD kTowerLineWithoutHolder = 300066;
constexpr DWORD kTipFullHp = 300069;
constexpr DWORD kTipNeedsRepair = 300070;
constexpr DWORD kTipRepairing = 300071;
constexpr DWORD kTipFund = 300072;
constexpr DWORD kTipNoFund = 300077;
constexpr DWORD kTipWhite = 0xFFFFFF;
constexpr DWORD kTipGreen = 0x00FF00;
constexpr DWORD kTipRed = 0xFF0000;
constexpr const char* kRepairEffect = "Jrepair01b_800";

CSyndicateManager* HeroCorps() { return g_objHero.GetSynMgr(); }

// Holding is decided by name: the corps name must equal the holder's name exactly, case included.
// An empty holder is ruled out first, so an unheld tower matches no corps, and a syndicate id of 0
// counts as having no corps.
bool HeroHoldsTower(int nTower) {
    CSyndicateManager* pCorps = HeroCorps();
    const char* pszHolder = GetHolder(nTower);
    return pCorps && pCorps->GetSynId() != 0 && pszHolder[0] && std::strcmp(pCorps->GetSynName(), pszHolder) == 0;
}

std::string FormatText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

}  // namespace

// Both values stay 0 for a tower number outside 0 to 2, whereas the getters below take any number
// but 0 and 1 as the third tower.
void GetDurability(int nTower, DWORD& dwValue, DWORD& dwMax) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    int nValue = 0, nMax = 0;
    if (nTower == 0) pWar->GetTower1Funds(&nValue, &nMax);
    if (nTower == 1) pWar->GetTower2Funds(&nValue, &nMax);
    if (nTower == 2) pWar->GetTower3Funds(&nValue, &nMax);
    dwValue = static_cast<DWORD>(nValue);
    dwMax = static_cast<DWORD>(nMax);
}

int GetFund(int nTower) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    return nTower == 0 ? pWar->GetTower1Hp() : nTower == 1 ? pWar->GetTower2Hp() : pWar->GetTower3Hp();
}

const char* GetHolder(int nTower) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    return nTower == 0 ? pWar->GetTower1Name() : nTower == 1 ? pWar->GetTower2Name() : pWar->GetTower3Name();
}

int GetRepairRate(int nTower) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    return nTower == 0 ? pWar->GetTower1Rate() : nTower == 1 ? pWar->GetTower2Rate() : pWar->GetTower3Rate();
}

int GetDepositData(int nTower) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    return nTower == 0 ? pWar->GetTower1RoleId() : nTower == 1 ? pWar->GetTower2RoleId() : pWar->GetTower3RoleId();
}

// The value is rounded down to whole hundreds first. With 12345 of 20000 the hundredth is 200,
// 12300 / 200 gives 61, and a value above the maximum is held at 100.
int BarPosition(DWORD dwValue, DWORD dwMax) {
    const DWORD dwHundredth = dwMax / 100;
    if (dwHundredth == 0) return 0;
    return static_cast<int>(std::min<DWORD>((dwValue / 100 * 100) / dwHundredth, 100));
}

// The 100.0 makes the product a double; in DWORD arithmetic a value above 42949672 would wrap.
double Percent(DWORD dwValue, DWORD dwMax) { return dwMax ? dwValue * 100.0 / dwMax : 0.0; }

std::string Thousands(long long nValue) {
    char szText[64];
    std::snprintf(szText, sizeof szText, "%lld", nValue);
    FormatThousands(szText);
    return szText;
}

// The text id is the base plus the tower number, so nTower must be 0 to 2: one more on the text
// without a holder, 300066 + 3, is already kTipFullHp.
std::string TowerLine(int nTower, DWORD dwValue, DWORD dwMax) {
    const char* pszHolder = GetHolder(nTower);
    const double dPercent = Percent(dwValue, dwMax);
    if (pszHolder[0]) return FormatText(kTowerLineWithHolder + static_cast<DWORD>(nTower), {pszHolder, dPercent});
    return FormatText(kTowerLineWithoutHolder + static_cast<DWORD>(nTower), {dPercent});
}

// Compares the maximum with dwShown, not dwValue, so a repaired tower keeps its mark until the
// drawn bar has climbed to the top.
bool NeedsRepairMark(int nTower, const TowerBar& bar) {
    CSyndicateManager* pCorps = HeroCorps();
    return pCorps && pCorps->GetRank() == 1000 && HeroHoldsTower(nTower) && bar.dwMax != bar.dwShown &&
           GetFund(nTower) == 0;
}

void AnimateBar(TowerBar& bar, const RECT& rcBar) {
    // Reaching the value and lying above it end the same way: the effect goes and the bar snaps to
    // the value.
    if (bar.dwShown >= bar.dwValue) {
        if (bar.effects.Test(kRepairEffect)) bar.effects.Del(kRepairEffect);
        bar.dwShown = bar.dwValue;
        return;
    }
    // Added once per climb; the Test keeps later frames from adding the effect again.
    if (!bar.effects.Test(kRepairEffect)) bar.effects.Add(kRepairEffect);
    const DWORD dwHundredth = bar.dwMax / 100;
    const long long nWidth = rcBar.right - rcBar.left;
    // The tip uses whole hundreds like BarPosition: 5000 shown of 20000 in a bar 200 pixels wide
    // gives 200 * 50 / 200 = 50 pixels from the left. The product is 64-bit so that a wide bar
    // with a large value does not overflow.
    const int nTipX = dwHundredth ? rcBar.left + static_cast<int>(nWidth * (bar.dwShown / 100) / dwHundredth)
                                  : rcBar.left;
    const int nTipY = (rcBar.top + rcBar.bottom) / 2 + 2;
    if (CGameMap* pMap = GetGameMap()) {
        int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
        pMap->Screen2World(nTipX, nTipY, &nWorldX, &nWorldY);
        pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
        bar.effects.Process();
        bar.effects.Show(nBgX, nBgY);
    }
    // A hundredth of the maximum a frame, at least 1, never beyond the value.
    const unsigned long long uNext = static_cast<unsigned long long>(bar.dwShown) + std::max<DWORD>(dwHundredth, 1);
    // The sum is taken in 64 bits, so it cannot wrap before it is capped. A maximum of 20000
    // climbs 200 a frame, from empty to full in 100 frames.
    bar.dwShown = static_cast<DWORD>(std::min<unsigned long long>(uNext, bar.dwValue));
}

void BuildTowerTip(const TowerBar (&bars)[TOWERS], std::vector<TipEntry>& vecOut, int& nHeight) {
    vecOut.clear();
    char szHp[128];
    for (const TowerBar& bar : bars) {
        char szPercent[32];
        // Three significant digits: 66.6667 prints as 66.7, and 99.96 already prints as 100.
        std::snprintf(szPercent, sizeof szPercent, "%.3g", Percent(bar.dwValue, bar.dwMax));
        std::snprintf(szHp, sizeof szHp, "HP:%s/%s(%s%%)", Thousands(bar.dwValue).c_str(),
                      Thousands(bar.dwMax).c_str(), szPercent);
        vecOut.push_back({szHp, kTipWhite});
    }
    CSyndicateManager* pCorps = HeroCorps();
    bool bHoldsOne = false;
    if (pCorps && pCorps->GetSynId() != 0) {
        // One status entry per tower, blank where there is nothing to say, because a skipped entry
        // would shift the later ones into the wrong column. The order of the tests matters: a
        // damaged tower with a fund reads as repairing whoever holds it, and the red text is left
        // for the holder's own damaged tower without a fund.
        for (int n = 0; n < TOWERS; ++n) {
            const bool bOwner = HeroHoldsTower(n);
            bHoldsOne = bHoldsOne || bOwner;
            const bool bDamaged = bars[n].dwValue < bars[n].dwMax;
            const bool bFund = GetFund(n) != 0;
            if (bOwner && !bDamaged)
                vecOut.push_back({GameText(kTipFullHp), kTipWhite});
            else if (bDamaged && bFund)
                vecOut.push_back({GameText(kTipRepairing), kTipGreen});
            else if (bOwner)
                vecOut.push_back({GameText(kTipNeedsRepair), kTipRed});
            else
                vecOut.push_back({"", kTipWhite});
        }
        for (int n = 0; n < TOWERS; ++n) {
            if (!HeroHoldsTower(n))
                vecOut.push_back({"", kTipWhite});
            else if (GetFund(n) != 0)
                vecOut.push_back({FormatText(kTipFund, {Thousands(GetFund(n)).c_str()}), kTipWhite});
            else
                vecOut.push_back({FormatText(kTipNoFund, {Thousands(0).c_str()}), kTipRed});
        }
    } else {
        for (int n = 0; n < TOWERS; ++n)
            if (bars[n].dwValue < bars[n].dwMax && GetFund(n) != 0)
                vecOut.push_back({GameText(kTipRepairing), kTipGreen});
    }
    // Without a held tower the fund row is blank throughout, so the lower box is enough.
    nHeight = bHoldsOne ? 90 : 60;
}

void DrawTip(const std::vector<TipEntry>& vecEntry, int x, int y, int nColumns, int nWidth, int nHeight,
             const char* pszFrame, int nTextX, int nTextY, int nColumnWidth) {
    // A column count below 1 would divide by zero in the loop.
    if (vecEntry.empty() || nColumns < 1) return;
    IGameDataSet* pData = GameDataSetQuery();
    if (platform::data::IDataAni* pFrame = pData ? pData->GetDataAni(g_szControlAni, pszFrame, 1, 30000) : nullptr) {
        int nFrameW = 0, nFrameH = 0;
        pFrame->GetSize(0, nFrameW, nFrameH);
        const RECT rcSource{0, 0, nFrameW, nFrameH};
        pFrame->ShowEx(0, x, y, &rcSource, nWidth, nHeight, 0, 0);
    }
    // With three columns entry 7 lands in column 1 of row 2, 40 units below the first row. The
    // texts are drawn even when the frame picture is not found.
    for (size_t k = 0; k < vecEntry.size(); ++k) {
        const int nColumn = static_cast<int>(k) % nColumns;
        const int nRow = static_cast<int>(k) / nColumns;
        CMyBitmap::ShowString(x + nTextX + nColumnWidth * nColumn, y + nTextY + 20 * nRow, vecEntry[k].dwColour,
                              vecEntry[k].strText.c_str(), nullptr, 12, 0, _TEXT_STYLE_NORMAL,
                              0xFF000000, CMyPos{0, 0});
    }
}

}  // namespace corpswar
