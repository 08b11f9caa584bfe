// Command 371: a strip at the top of the screen changed its height to t
// pixels, and the interface under it moves to follow. Each window moved keeps
// its left edge, width and height; only its top changes, without a repaint.
// The map's view shrinks with the strip unless the hero's state fixes it.
// The game start posts it with 0, which puts the windows in their places
// for no strip.
#include <cstdlib>

#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "gui/InfoIconBar.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/gui/JxBaseWindow.h"
#include "shell/DlgMultiClientBar.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "social/GuideManager.h"
#include "ui/character/DlgHeads.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/main/DlgTimedBars.h"
#include "ui/main/StatusIconBar.h"
#include "ui/organisation/DlgCastlePlacement.h"
#include "ui/tasks/DlgPathPanel.h"
#include "ui/trade/DlgBoothTargetList.h"

namespace {

// The view scale for a strip of t pixels: 128 (the whole screen) at 0.
int ViewScaleFor(int nTop) { return 128 - (19 * nTop) / 108; }

// A game text read as a decimal number, or the fallback when it reads as 0.
int TextNumber(DWORD idText, int nFallback) {
    const int nValue = std::atoi(GameText(idText));
    return nValue != 0 ? nValue : nFallback;
}

class CTopMover {
public:
    explicit CTopMover(CMyShellDlg& dlg) : m_dlg(dlg) {}

    // A window of the GUI library; its height is given back.
    int Move(CJxBaseWindow& wnd, int nTop) {
        RECT rc{0, 0, 0, 0};
        wnd.GetWindowRect(&rc);
        const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
        ToClient(rc);
        wnd.MoveWindow(rc.left, nTop, nWidth, nHeight, FALSE);
        return nHeight;
    }
    // One of the main window's own controls; nothing when it has none of
    // that id. Its height is given back (0 without it).
    int Move(int nCtrlId, int nTop) {
        CWnd* pCtrl = m_dlg.GetSafeHwnd() ? m_dlg.GetDlgItem(nCtrlId) : nullptr;
        if (!pCtrl || !pCtrl->GetSafeHwnd()) return 0;
        RECT rc{0, 0, 0, 0};
        pCtrl->GetWindowRect(&rc);
        const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
        ToClient(rc);
        pCtrl->MoveWindow(rc.left, nTop, nWidth, nHeight, FALSE);
        return nHeight;
    }
    static void Move(CIconBar* pBar, int nTop) {
        int x = 0, y = 0;
        if (!pBar || !pBar->GetPos(&x, &y)) return;
        pBar->MoveTo(x, nTop);
        pBar->Layout();
    }

private:
    void ToClient(RECT& rc) const {
        if (m_dlg.GetSafeHwnd()) m_dlg.ScreenToClient(&rc);
    }
    CMyShellDlg& m_dlg;
};

int HeightOf(const CJxBaseWindow& wnd) {
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    return rc.bottom - rc.top;
}

// The windows under the strip, placed for a strip of t pixels.
void PlaceUnderStrip(CMyShellDlg& dlg, int t) {
    CDlgBestionBar& bestionBar = GetDlgBestionBar();
    CDlgMiniMap& miniMap = GetDlgMiniMap();
    const int a = HeightOf(bestionBar), b = HeightOf(miniMap);
    const int d = TextNumber(161094, 87), e = TextNumber(161095, 110);
    const int g = std::atoi(GameText(160938));

    CTopMover mover(dlg);
    mover.Move(GetDlgRoleHead(), t);
    CTopMover::Move(GetStatusIconBar(), t + 53);
    CTopMover::Move(GetInfoIconBar(), t + 175);
    mover.Move(bestionBar, t - 2);
    mover.Move(GetDlgTalentCooldown(), t + a);
    mover.Move(1196, t + a);
    dlg.m_nTopOffset = t;
    mover.Move(miniMap, t);
    mover.Move(GetDlgPathPanel(), t + b);
    mover.Move(GetDlgBoothTargetList(), t + b);
    mover.Move(GetDlgCastlePlacement(), t);
    mover.Move(GetDlgTimedGauge(), t + g);
    const int nLeaveHeight = mover.Move(1620, t + b);
    mover.Move(3232, t + b + nLeaveHeight);
    mover.Move(1619, t + 110);
    mover.Move(1193, t + 115);
    for (int nId : {1523, 3070, 1629}) mover.Move(nId, t + d);
    for (int nId : {1524, 3071, 1622}) mover.Move(nId, t + e);
    GetDlgMultiClientBar().SetTopOffset(t);
    GetDlgMultiClientBar().SetTopOffset(t);
    mover.Move(2400, t + a + 30);
    mover.Move(3235, t + a + 34);
}

void OnTopLayout(CMyShellDlg& dlg, DWORD dwTop) {
    const int t = static_cast<int>(dwTop);
    if (CGuideManager* pGuide = GetGuideManager()) pGuide->SetTopOffset(t);
    // Placed also for the offset in force (the game start's 0), so that a
    // strip shown and hidden again leaves every window where it started.
    PlaceUnderStrip(dlg, t);
    GetChatMsgManager().SetTopOffset(t);
    g_objHero.SetTopOffset(t);
    g_objHero.SetViewTopOffset(t);
    if (g_objHero.TestStatusBit(4) || g_objHero.TestStatusBit(23)) return;
    dlg.m_nViewScale = ViewScaleFor(t);
    if (CGameMap* pMap = GetGameMap()) pMap->SetScale(dlg.m_nViewScale, 0);
}

}  // namespace

void RegisterTopLayoutCommandBodies(CCommandTable& table) { table.SetBody(CMD_STAGE_MYMESSAGE, 371, OnTopLayout); }
