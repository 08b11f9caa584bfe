// The three sword towers as the corps war windows show them: the values the
// manager holds, the percent bars, the displayed bar that climbs with the
// repair effect, the repair marks, the tower lines and the tower tip.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "role/GameEffectSet.h"

namespace corpswar {

constexpr int TOWERS = 3;

// One tower of a window: the bar drawn, the value and maximum last read, and
// the repair effect drawn at the tip of a climbing bar.
struct TowerBar {
    DWORD dwShown = 0;
    DWORD dwValue = 0;
    DWORD dwMax = 0;
    CGameEffectSet effects;
};

// A text of a tip box and its colour.
struct TipEntry {
    std::string strText;
    DWORD dwColour;
};

// Durability and maximum of tower 0..2 as the corps war manager holds them.
void GetDurability(int nTower, DWORD& dwValue, DWORD& dwMax);
// The fund the tower holds, its holder's name, its repair rate and the value
// a deposit into it carries.
int GetFund(int nTower);
const char* GetHolder(int nTower);
int GetRepairRate(int nTower);
int GetDepositData(int nTower);

// The bar position 0..100: (value / 100 x 100) / (maximum / 100); a maximum
// below 100 has no hundredth and draws 0.
int BarPosition(DWORD dwValue, DWORD dwMax);
// Value x 100.0 / maximum, 0 for a maximum of 0.
double Percent(DWORD dwValue, DWORD dwMax);
// "%d" with thousands separators.
std::string Thousands(long long nValue);
// The tower's line: its holder's text with the holder and the percentage, or
// the text without a holder.
std::string TowerLine(int nTower, DWORD dwValue, DWORD dwMax);
// The leader of the corps that holds the tower sees the repair mark while
// the tower is damaged and holds no fund.
bool NeedsRepairMark(int nTower, const TowerBar& bar);
// One frame of the displayed bar: below the value it climbs by a hundredth of
// the maximum (at least 1) with the repair effect at its tip; above it falls
// at once. The bar's rectangle is in screen pixels.
void AnimateBar(TowerBar& bar, const RECT& rcBar);
// The tip of the three towers (one column each) and its box height.
void BuildTowerTip(const TowerBar (&bars)[TOWERS], std::vector<TipEntry>& vecOut, int& nHeight);
// The entries drawn over a stretched frame of a control picture: entry k in
// column k mod columns, a row every `columns` entries 20 units lower.
void DrawTip(const std::vector<TipEntry>& vecEntry, int x, int y, int nColumns, int nWidth, int nHeight,
             const char* pszFrame, int nTextX, int nTextY, int nColumnWidth);

}  // namespace corpswar
