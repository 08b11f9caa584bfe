// The VIP award wheel of a VIP-2 hero, for the gallery's row and the wheel's
// benchmark.
#pragma once

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "ui/trade/DlgVipAward.h"

namespace testkit {

// The hero at VIP level 2 with 100 magic stones more opens the award wheel
// (command 720), chooses a wheel and is answered its first award (1060012).
// The window, the VIP level and the stones come back at the kit's end.
inline CDlgVipAward& DrawAtVipWheel(GalleryKit& kit, int nWheel) {
    const DWORD dwStones = g_objHero.GetMagicStone();
    g_objHero.SetVipLevel(2);
    g_objHero.AddEMoney(100);
    kit.AtEnd([dwStones] {
        GetDlgVipAward().ShowWindow(SW_HIDE);
        g_objHero.SetVipLevel(0);
        g_objHero.AddEMoney(dwStones - g_objHero.GetMagicStone());
    });
    kit.Command(720);
    kit.RunFrames(1);
    CDlgVipAward& award = GetDlgVipAward();
    kit.ClickCtrl(award, CDlgVipAward::IDC_WHEEL_FIRST + nWheel);
    kit.Command(3217, 1060012);
    return award;
}

}  // namespace testkit
