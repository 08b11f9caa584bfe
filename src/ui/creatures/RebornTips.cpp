/*
 * Positions the creature tip and the cursor hint from window and cursor coordinates, and works out
 * a rebirth figure's drawing point; no state is kept between calls.
 */
#include "ui/creatures/RebornTips.h"

#include "base/GameTextFormat.h"
#include "gui/PetTip.h"
#include "gui/TipBox.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxBaseWindow.h"

namespace reborn_tips {
constexpr DWORD kTipBack = 0x80000000;
constexpr DWORD kWhite = 0xffffff;
constexpr int kTextSize = 14;
constexpr int kHintWidth = 260;
}  // namespace reborn_tips

namespace rtip = reborn_tips;

void ShowRebornPetTip(CPetTip& tip, CRebornRecord& record, CJxBaseWindow& anchor, int nRaise) {
    tip.SetPet(&record, FALSE);
    RECT rc{};
    anchor.GetWindowRect(&rc);
    const CMySize size = tip.GetSize();
    int x = rc.left - size.iWidth;
    // The sum is rc.right: a control from 100 to 180 with a tip 150 wide gives 100 - 150 = -50, so
    // the tip starts at 180.
    if (x < 0) x = rc.left + (rc.right - rc.left);
    int y = rc.top;
    const int nScreen = CMyBitmap::GetScreenHeight();
    if (y < 0)
        y = 0;
    else if (y + size.iHeight > nScreen)
        y = nScreen - size.iHeight;
    // The raise follows the clamp: on a screen 768 high, a 200-pixel tip at 700 moves to 568, and
    // nRaise 20 shows it at 548.
    tip.Show(x, y - nRaise);
}

void ShowRebornCursorTip(CTipBox& tip, CJxBaseWindow& wnd, DWORD idText) {
    POINT pt{0, 0};
    if (wnd.GetGuiMgr()) wnd.GetGuiMgr()->GetCursorPos(&pt);
    tip.Clear();
    tip.AddSection(CMyPos{pt.x, pt.y - 18}, rtip::kTipBack, rtip::kHintWidth, 0, 1);
    tip.AddRichText(GameText(idText), rtip::kWhite, 0, rtip::kTextSize);
    tip.Layout(FALSE);
}

POINT RebornFigurePoint(const RECT& rcCtrl) {
    return POINT{(rcCtrl.left + rcCtrl.right) / 2 - 60, rcCtrl.bottom - 98};
}
