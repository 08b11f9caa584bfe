// The star tip of a star bestion: "<stars> = " then the whole stars large
// and the last three digits of the star score small, on a tip frame.
#pragma once

class CItem;
class CJxBaseWindow;

namespace bestion {

// The width the tip counts for a label: 14 pixels a double-byte character,
// 4 any other byte.
int TipLabelWidth(const char* pszText);
// The whole stars (all digits of the score but the last three; empty below
// 1000) and the last three digits.
void SplitStarScore(int nScore, char* pszHigh, int nHighSize, char* pszLow, int nLowSize);
// Draws the tip with its label at (x, y), its frame from the control
// animation file of the window's GUI manager; nothing for a bestion that is
// not a star bestion.
void ShowStarTip(const CJxBaseWindow& wnd, const CItem& item, int x, int y);

}  // namespace bestion
