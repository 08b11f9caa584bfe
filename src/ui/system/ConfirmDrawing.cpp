/*
 * Draws pictures and text lines straight onto the screen at fixed offsets from a box's corner. The
 * line functions look up their texts by id, format the ones that carry values and hand them to the
 * style, which holds the font and its effect. Nothing drawn is remembered here, so the functions
 * have to be called again for each redraw. Several line positions follow the current font height,
 * so lines move apart with a larger font.
 */
#include "ui/system/ConfirmDrawing.h"

#include "base/GameTextFormat.h"
#include "gui/DlgConfirmCmd.h"
#include "items/Item.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "shell/MyShellDlg.h"
#include "ui/system/DlgConfirm.h"

namespace {

constexpr DWORD kLineYellow = 0xFFFFFF00;

void DrawGameText(const CConfirmTextStyle& style, POINT box, int dx, int dy, DWORD idText, int nSize,
          DWORD dwColor = kLineYellow) {
    style.Draw(box.x + dx, box.y + dy, dwColor, GameText(idText), nSize);
}

}  // namespace

// The size is written as soon as it is known, so it can be set even when the drawing then fails; a
// missing picture leaves both outputs untouched. Either pointer may be null.
BOOL DrawControlPicture(const char* pszTitle, int x, int y, int* pnWidth, int* pnHeight) {
    int nWidth = 0, nHeight = 0;
    if (!platform::gui::GetPictureSize(g_szControlAni, pszTitle, &nWidth, &nHeight)) return FALSE;
    if (pnWidth) *pnWidth = nWidth;
    if (pnHeight) *pnHeight = nHeight;
    return platform::gui::DrawPicture(g_szControlAni, pszTitle, 0, x, y) ? TRUE : FALSE;
}

BOOL DrawBallPicture(const char* pszTitle, int x, int y) {
    IGameDataSet* pSet = GameDataSetQuery();
    platform::data::IDataAni* pAni = pSet ? pSet->GetDataAni("ani/Control.ANI", pszTitle, 1, 30000) : nullptr;
    if (!pAni || pAni->GetFrameAmount() < 1) return FALSE;
    pAni->ShowEx(0, x, y, nullptr, 64, 64, 0, 0);
    return TRUE;
}

void DrawExerciseLines(const CConfirmTextStyle& style, POINT box, int nTarget) {
    const int nSize = IsGameLanguage("Japanese") ? 14 : 18;
    const int h = CMyBitmap::GetFontSize();
    int nLeft = 0;
    CItem* pItem = CDlgConfirmCmd::FindSoonestItem(&nLeft);
    if (!pItem) {
        if (nTarget != 0 && nTarget != 1) return;
        const char* pszText = GameText(nTarget == 0 ? 10410 : 10411);
        // The text is measured with the size it is drawn in; changing just one of the two would
        // put it off centre.
        style.Draw(box.x + GetDlgConfirm().GetCentredTextX(pszText, nSize), box.y + 48, kLineYellow, pszText, nSize);
        return;
    }
    pItem->ShowIcon(box.x + 20, box.y + 20, 1, -1, 50);
    // Whole hours are dropped from the seconds left: 3725 gives 2 minutes and 5 seconds, the same
    // as 125.
    const int nMinutes = nLeft % 3600 / 60;
    const int nSeconds = nLeft % 60;
    char szText[256] = "";
    // Both texts take the same minutes and seconds and start at the same point in different
    // colours. A format that fails skips its own line and not the other.
    if (FormatGameText(szText, sizeof szText, GameText(140029), {nMinutes, nSeconds}))
        style.Draw(box.x + 55, box.y + 35, kLineYellow, szText, nSize);
    if (FormatGameText(szText, sizeof szText, GameText(140033), {nMinutes, nSeconds}))
        style.Draw(box.x + 55, box.y + 35, 0xFFF72B47, szText, nSize);
    DrawGameText(style, box, 20, 40 + h * 3 / 2, 140030, nSize);
    if (nTarget == 0 || nTarget == 1) DrawGameText(style, box, 20, 45 + h * 3, nTarget == 0 ? 140031 : 140032, nSize);
}

void DrawTradeRequestLines(const CConfirmTextStyle& style, POINT box, const char* pszName) {
    constexpr DWORD kOrange = 0xFFFF8B00;
    const int h = CMyBitmap::GetFontSize();
    char szTitle[256] = "";
    if (FormatGameText(szTitle, sizeof szTitle, GameText(140752), {pszName}))
        style.Draw(box.x + 15, box.y + 20, kOrange, szTitle, 16);
    // Uses three consecutive text ids from 140753 on, two font heights apart: with a height of 12
    // they stand at 44, 68 and 92.
    for (int i = 0; i < 3; ++i) DrawGameText(style, box, 15, 20 + 2 * h + i * 2 * h, 140753 + i, 16, kOrange);
}

void DrawCmd27Lines(const CConfirmTextStyle& style, POINT box, int nTarget, const char* pszMessage,
                    DWORD idFirstTitle) {
    // The target packs two numbers: 65541 is 0x10005, so its high word 1 picks idFirstTitle and
    // its low word 5 goes into the message. The unsigned cast keeps a negative target from
    // spreading its sign in the shift.
    const DWORD dwTarget = static_cast<DWORD>(nTarget);
    DrawGameText(style, box, 25, 25, dwTarget >> 16 == 1 ? idFirstTitle : 141506, 16);
    char szLine[256] = "";
    if (FormatGameText(szLine, sizeof szLine, GameText(141507), {static_cast<int>(dwTarget & 0xFFFF), pszMessage}))
        style.Draw(box.x + 15, box.y + 46, 0xFFFFFFFF, szLine, 20);
    DrawGameText(style, box, 25, 80, 141508, 16);
}

void DrawSynNameLines(const CConfirmTextStyle& style, POINT box) {
    DrawGameText(style, box, 27, 20, 160251, 18);
    const int h = CMyBitmap::GetFontSize();
    for (int i = 0; i < 3; ++i) DrawGameText(style, box, 15, 75 + i * h, 160469 + i, 14);
}
