/*
 * Draws a star bestion's score as a label, large whole stars and three small last digits on one
 * frame. ShowStarTip measures the label, splits the score and adds up the width before drawing,
 * because the frame must lie under the text. The widths are fixed pixel counts per character, not
 * measured from the font.
 */
#include "ui/creatures/BestionStarTip.h"

#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "items/Item.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxBaseWindow.h"
#include "ui/creatures/BestionValues.h"

namespace bestion {

int TipLabelWidth(const char* pszText) {
    int w = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(pszText); *p; ++p) {
        // A lead byte counts with its trail byte as one character. The p[1] test keeps the skip
        // from passing the terminator, so a lone lead byte at the end counts 4. Two double-byte
        // characters and " = " give 28 + 12 = 40.
        if (*p >= 0x81 && *p <= 0xFD && p[1]) {
            w += 14;
            ++p;
        } else {
            w += 4;
        }
    }
    return w;
}

void SplitStarScore(int nScore, char* pszHigh, int nHighSize, char* pszLow, int nLowSize) {
    char szDigits[16] = "";
    std::snprintf(szDigits, sizeof szDigits, "%d", nScore);
    const int nLength = static_cast<int>(std::strlen(szDigits));
    // The split works on the digit string, so zeros survive: 12345 gives "12" and "345", 1005
    // gives "1" and "005", and 345 gives an empty high part and "345".
    const int nSplit = nLength > 3 ? nLength - 3 : 0;
    std::snprintf(pszHigh, static_cast<size_t>(nHighSize), "%.*s", nScore / 1000 > 0 ? (nSplit < 9 ? nSplit : 9) : 0,
                  szDigits);
    std::snprintf(pszLow, static_cast<size_t>(nLowSize), "%s", szDigits + nSplit);
}

void ShowStarTip(const CJxBaseWindow& wnd, const CItem& item, int x, int y) {
    if (!item.IsStarBestion()) return;
    const int nScore = StarScore(item);
    char szLabel[256] = "";
    std::snprintf(szLabel, sizeof szLabel, "%s = ", item.GetStarText());
    int w = TipLabelWidth(szLabel);
    const int nLabelWidth = w;
    char szHigh[16] = "", szLow[8] = "";
    SplitStarScore(nScore, szHigh, sizeof szHigh, szLow, sizeof szLow);
    const bool bWhole = nScore / 1000 > 0;
    if (bWhole) w += 12 * static_cast<int>(std::strlen(szHigh));
    IGameDataSet* pData = GameDataSetQuery();
    CDiZarMgr* pMgr = wnd.GetGuiMgr();
    // Without a GUI manager the default control file is used; without the frame animation the text
    // is still drawn, just unframed.
    const char* pszAni = pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
    // With a label of 40 and score 12345, w is 40 + 24 = 64 and the frame 64 + 21 + 8 = 93 wide.
    // Below 1000 the frame is lower, as no large digits rise above the line.
    if (platform::data::IDataAni* pBox = pData ? pData->GetDataAni(pszAni, "DialogNorMsg", 1, 30000) : nullptr)
        pBox->ShowEx(0, x - 5, bWhole ? y - 5 : y - 2, nullptr, w + 7 * static_cast<int>(std::strlen(szLow)) + 8,
                     bWhole ? 24 : 18, 255, 0);
    CMyBitmap::ShowStringEx(x, y, 0xFFFFFFFF, szLabel);
    if (bWhole) CMyBitmap::ShowStringEx(x + nLabelWidth, y - 8, 0xFFFF8A00, szHigh, GameText(10049), 24);
    CMyBitmap::ShowStringEx(x + w, y, 0xFFFFFFFF, szLow);
}

}  // namespace bestion
