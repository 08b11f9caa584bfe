/*
 * Switches the main window into throw mode from one button, and decides whether a screen point is
 * a cell the hero may throw to. The point is turned into a map cell, which then passes the mask,
 * skill, range, target and shelter checks in that order; the first failure ends the check. The
 * cursor's quiet check and the real throw run the same code, so both follow the same rules, and
 * only the loud call writes to chat or sends a request.
 */
#include "ui/system/DlgSmallPrompt.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/MagicCastCheck.h"
#include "items/CellActionSender.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/ui/Messages.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kNoticeChannel = 2005;
constexpr DWORD kNoticeRed = 0xff0000;
constexpr DWORD kTextMasked = 230298;
constexpr DWORD kTextTooFar = 230299;
constexpr DWORD kTextShelter = 230300;
constexpr int kObjShelter = 21;
constexpr DWORD kTextThrowCaption = 230297;
constexpr int kModeThrow = 44;

void Refuse(DWORD idText, BOOL bQuiet) {
    if (!bQuiet) g_objChatMsgManager.AddMsgById(idText, kNoticeChannel, kNoticeRed);
}

// The cell's mask byte, 1 off the map.
int CellMask(CGameMap* pMap, int nCellX, int nCellY) {
    int nMask = 1, nAltitude = 0;
    if (!pMap->GetCellMaskAltitude(nCellX, nCellY, &nMask, &nAltitude)) return 1;
    return nMask;
}

// The map object of kind 21 at a cell.
bool HasShelter(CGameMap* pMap, int nCellX, int nCellY) {
    CInteractiveLayer* pLayer = pMap->GetInteractiveLayer();
    return pLayer && pLayer->FindObjAt(CMyPos{nCellX, nCellY}, kObjShelter) != nullptr;
}

}  // namespace

CDlgSmallPrompt::CDlgSmallPrompt(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgSmallPrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_THROW, m_btnThrow);
}

void CDlgSmallPrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_THROW, &CDlgSmallPrompt::OnThrow);
}

BOOL CDlgSmallPrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnThrow);
    m_btnThrow.SetWindowTextA(GameText(kTextThrowCaption));
    return TRUE;
}

void CDlgSmallPrompt::OnThrow() {
    if (g_pShellDlg) g_pShellDlg->SetOperateMode(kModeThrow);
}

LRESULT CDlgSmallPrompt::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A zero wParam means the window is being hidden. The message still goes on to the base class,
    // which handles the hiding itself.
    if (message == WM_SHOWWINDOW && !wParam && g_pShellDlg) g_pShellDlg->SetOperateMode(0);
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgSmallPrompt::TryThrowAt(int nX, int nY, BOOL bQuiet) {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return FALSE;
    int nCellX = 0, nCellY = 0;
    pMap->Screen2Cell(nX, nY, &nCellX, &nCellY);
    // A cell off the map also yields 1 here, so it is refused with the same text as a masked one.
    if (CellMask(pMap, nCellX, nCellY) != 0) {
        Refuse(kTextMasked, bQuiet);
        return FALSE;
    }
    CMagic* pMagic = g_objHero.GetMagic(MAGIC_THROW);
    if (!pMagic) return FALSE;
    CMagicCastCheck check;
    if (!check.SetMagic(pMagic->GetType(), pMagic->GetLevel())) return FALSE;
    const int nRange = static_cast<int>(pMagic->m_infoMagicType.dwDistance);
    int nHeroX = 0, nHeroY = 0;
    g_objHero.GetPosXY(nHeroX, nHeroY);
    // The range is tested on each axis, so the reach is a square and not a circle. With a distance
    // of 5 and the hero at (100, 100), cell (105, 95) passes and (106, 100) is too far.
    if (std::abs(nCellX - nHeroX) > nRange || std::abs(nCellY - nHeroY) > nRange) {
        Refuse(kTextTooFar, bQuiet);
        return FALSE;
    }
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    const OBJID idTarget = g_objHero.GetTargetSelectorId();
    // A target id of 0 means no lookup. Without a target in the player set the throw is refused
    // with no chat text, even in a loud call.
    CPlayer* pTarget = pSet && idTarget ? pSet->GetPlayer(idTarget, FALSE) : nullptr;
    if (!pTarget) return FALSE;
    int nTargetX = 0, nTargetY = 0;
    pTarget->GetPosXY(nTargetX, nTargetY);
    // Only a sheltered target restricts the landing cell: it must then have a shelter object too.
    // A target in the open may be thrown to either kind of cell.
    if (HasShelter(pMap, nTargetX, nTargetY) && !HasShelter(pMap, nCellX, nCellY)) {
        Refuse(kTextShelter, bQuiet);
        return FALSE;
    }
    if (!bQuiet) GetCellActionSender()->SendCellAction468(nCellX, nCellY, static_cast<int>(idTarget));
    return TRUE;
}

