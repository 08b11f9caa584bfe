// The main panel's own window: what it does when it is shown or hidden, the
// mouse over its experience bar, its window region, the tips of its two quick
// bars, where an entry sits on the skill bar, and the placement mark of a
// mine magic aimed at a cell of the map.
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"

namespace {

constexpr DWORD kCmdExpBarLeave = 12;
constexpr DWORD kCmdExpBarEnter = 14;
constexpr DWORD kCmdExpBarClick = 115;

constexpr DWORD kTextXpCellTip = 300395;
constexpr DWORD kTextSkillCellTip = 340176;
constexpr DWORD kTextItemCellTip = 340177;
constexpr DWORD kTextCellMasked = 340105;
constexpr DWORD kTextTooClose = 340106;
constexpr DWORD kTextTooFar = 340107;

constexpr int kMineMagicSort = 253;
constexpr int kOperateModeMine = 49;
constexpr int kOperateModeNormal = 1000;

// The right and bottom edges lie outside, so a rectangle from 0 to 10 holds 0 to 9 and an empty
// one holds no point.
bool InRect(const RECT& rc, POINT pt) { return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom; }

// A control's rectangle relative to the panel's top left corner.
RECT RelativeRect(const CJxBaseWindow& wnd, const RECT& rcPanel) {
    RECT rc;
    wnd.GetGameViewRect(&rc);
    return RECT{rc.left - rcPanel.left, rc.top - rcPanel.top, rc.right - rcPanel.left, rc.bottom - rcPanel.top};
}

// The map cell under the cursor.
bool CursorCell(POINT* pCell) {
    // Without a map or a mouse position the result is false and *pCell keeps what the caller put
    // there.
    CGameMap* pMap = GetGameMap();
    int nX = 0, nY = 0;
    if (!pMap || !GetMousePos(&nX, &nY)) return false;
    int nCellX = 0, nCellY = 0;
    pMap->Screen2Cell(nX, nY, &nCellX, &nCellY);
    *pCell = POINT{nCellX, nCellY};
    return true;
}

}  // namespace

// wParam is nonzero when the window is being shown. The region is rebuilt on each show, because
// the places of the panel and its two buttons are read at that moment. The base class gets the
// message in both cases.
LRESULT CDlgMain::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            UpdateWindowRgn();
        } else {
            SwapTransformSkill(TRUE);
            ClearParkedSkills();
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgMain::OnLButtonDown(UINT, POINT pt) {
    RECT rcPanel;
    GetWindowRect(&rcPanel);
    // m_rcExpBar is kept relative to the panel, so the point loses the panel's corner before the
    // test.
    const POINT ptPanel{pt.x - rcPanel.left, pt.y - rcPanel.top};
    if (InRect(m_rcExpBar, ptPanel)) PostCmd(kCmdExpBarClick, 0);
}

void CDlgMain::OnMouseMove(UINT, POINT pt) {
    RECT rcPanel;
    GetWindowRect(&rcPanel);
    const POINT ptPanel{pt.x - rcPanel.left, pt.y - rcPanel.top};
    const bool bInside = InRect(m_rcExpBar, ptPanel);
    // m_bExpBarHover remembers the last side of the edge, so a crossing posts one command and
    // further moves on the same side post none.
    if (!m_bExpBarHover && bInside) {
        PostCmd(kCmdExpBarEnter, 7);
        m_bExpBarHover = TRUE;
    } else if (m_bExpBarHover && !bInside) {
        m_bExpBarHover = FALSE;
        PostCmd(kCmdExpBarLeave, 0);
    }
}

// --- region ---------------------------------------------------------------------------------

void CDlgMain::UpdateWindowRgn() {
    RECT rcPanel;
    GetGameViewRect(&rcPanel);
    m_rgnWindow.clear();
    m_rgnWindow.push_back(RECT{0, 0, rcPanel.right - rcPanel.left, rcPanel.bottom - rcPanel.top});
    // The two buttons get rectangles of their own, so that a part of them outside the panel's
    // rectangle still belongs to the region. All three are relative to the panel's corner.
    m_rgnWindow.push_back(RelativeRect(m_btnPkMode, rcPanel));
    m_rgnWindow.push_back(RelativeRect(m_btnBattlePower, rcPanel));
    SetWindowRgn(m_rgnWindow);
}

// --- quick-bar tips ------------------------------------------------------------------------------

void CDlgMain::SetQuickBarTip2(int nValue) {
    if (nValue == QUICK_SLOT_AMOUNT - 1) {
        m_gridQuick.SetTipShow(GameText(kTextXpCellTip), 0xFFFFFFFF, nullptr);
        m_bQuickTip2 = TRUE;
    } else if (nValue >= 0 && nValue < QUICK_SLOT_AMOUNT - 1) {
        m_gridQuick.SetTipShow(GameText(kTextSkillCellTip), 0xFFFFFFFF, nullptr);
        m_bQuickTip2 = TRUE;
    } else if (m_bQuickTip2) {
        // The flag lets the tip be cleared once after one was set; further calls with a value
        // outside the bar change nothing.
        m_gridQuick.SetTipShow(nullptr, 0xFFFFFFFF, nullptr);
        m_bQuickTip2 = FALSE;
    }
}

void CDlgMain::SetQuickBarTip1(int nValue) {
    if (nValue >= 0 && nValue < ITEM_SLOT_AMOUNT)
        m_gridQuick2.SetTipShow(GameText(kTextItemCellTip), 0xFFFFFFFF, nullptr);
    else
        m_gridQuick2.SetTipShow(nullptr, 0xFFFFFFFF, nullptr);
}

// Tells where the entry sits as seen from one part of the bar: the last cell with bLast, the cells
// before it without. An entry in the asked part gives its cell in *pSlot; one in the other part
// gives *pOther = 1 and leaves *pSlot alone. For an entry in cell 3, before the last one, bLast
// FALSE yields slot 3 and bLast TRUE yields *pOther = 1.
BOOL CDlgMain::FindQuickEntry(int* pOther, int* pSlot, DWORD id, BOOL bLast) {
    if (pOther) *pOther = 0;
    const HotkeyInfo* pEntry = nullptr;
    for (const HotkeyInfo& entry : m_vecQuickSlot) {
        // With duplicates the first entry decides, even if a later one sits in the asked part.
        if (entry.idObject == id) {
            pEntry = &entry;
            break;
        }
    }
    if (!pEntry) return FALSE;
    const int nLast = QUICK_SLOT_AMOUNT - 1;
    const int nSlot = pEntry->nSlot;
    if (bLast) {
        if (nSlot < nLast) {
            if (pOther) *pOther = 1;
            return TRUE;
        }
        if (nSlot == nLast) {
            if (pSlot) *pSlot = nSlot;
            return TRUE;
        }
        return FALSE;
    }
    if (nSlot >= nLast) {
        if (pOther) *pOther = 1;
        return TRUE;
    }
    if (nSlot >= 0) {
        if (pSlot) *pSlot = nSlot;
        return TRUE;
    }
    return FALSE;
}

// --- the mine placement mark --------------------------------------------------------------------

void CDlgMain::SetMineMark(BOOL bOn, int nMagic) {
    // nMagic is the hotkey of the magic, not its id: CanPlaceMine compares it with nKey of the
    // skill bar's entries.
    m_bMineMark = bOn;
    m_nMineMagic = nMagic;
    if (bOn) {
        // Both pictures are added at once, so ShowMineMark can switch between them by name; the
        // test keeps repeated calls from adding them again.
        for (const char* pszName : {"mine_annul", "mine_notatt"})
            if (!m_effMineMark.Test(pszName)) m_effMineMark.Add(pszName);
    } else {
        m_effMineMark.Clear();
    }
}

void CDlgMain::ShowMineMark() {
    if (!m_bMineMark) return;
    CGameMap* pMap = GetGameMap();
    int nX = 0, nY = 0;
    if (!pMap || !GetMousePos(&nX, &nY)) return;
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0, nCellX = 0, nCellY = 0;
    // The mark is drawn at background coordinates but judged by cell, hence the two conversions of
    // one mouse point.
    pMap->Screen2World(nX, nY, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    pMap->Screen2Cell(nX, nY, &nCellX, &nCellY);
    m_effMineMark.Process();
    // The check runs on each draw, so it is asked not to report; otherwise every frame over a bad
    // cell would add a chat line.
    const BOOL bPlaceable = CanPlaceMine(POINT{nCellX, nCellY}, FALSE);
    // The refusal may have ended the placement.
    if (!m_bMineMark) return;
    m_effMineMark.Show(nBgX, nBgY, bPlaceable ? "mine_annul" : "mine_notatt");
}

// The magic is cast only if a key is set, the cursor has a cell and the cell passes the check,
// which now reports its reason. The operate mode goes back to normal whether or not the cast took
// place.
void CDlgMain::OnMineClick(BOOL bPlace) {
    POINT ptCell{0, 0};
    if (bPlace && m_nMineMagic > 0 && CursorCell(&ptCell) && CanPlaceMine(ptCell, TRUE) && g_pShellDlg)
        g_pShellDlg->UseMagic(static_cast<DWORD>(m_nMineMagic), FALSE, FALSE, FALSE, TRUE);
    if (g_pShellDlg) g_pShellDlg->SetOperateMode(kOperateModeNormal);
}

BOOL CDlgMain::CanPlaceMine(POINT ptCell, BOOL bReport) {
    auto refuse = [bReport](DWORD idText) {
        if (bReport) GetChatMsgManager().AddMsgById(idText, 2005, 0xFF0000, 0, 0, 0);
        return FALSE;
    };
    CGameMap* pMap = GetGameMap();
    if (!pMap) return FALSE;
    if (pMap->GetCellFlag(ptCell.x, ptCell.y) != 0) return refuse(kTextCellMasked);
    // An object on the cell refuses without a text, even when bReport is set.
    if (pMap->FindLayerObjAt(ptCell.x, ptCell.y)) return FALSE;
    CHero& hero = g_objHero;
    if (hero.HasPlacedMagicAt(ptCell.x, ptCell.y)) return refuse(kTextTooClose);
    const HotkeyInfo* pEntry = nullptr;
    for (const HotkeyInfo& entry : m_vecQuickSlot) {
        if (entry.nType != 0 && entry.nKey == static_cast<DWORD>(m_nMineMagic)) {
            pEntry = &entry;
            break;
        }
    }
    const CMagic* pMagic = pEntry ? hero.GetMagic(pEntry->idObject) : nullptr;
    if (!pMagic || !pMagic->IsSort(kMineMagicSort)) {
        // With no usable magic behind the key the silent check ends the placement itself. A
        // reporting check comes from OnMineClick, which resets the mode on its own, so calling it
        // again here would only nest the two.
        if (!bReport) OnMineClick(FALSE);
        return FALSE;
    }
    const int nDistance = static_cast<int>(pMagic->m_infoMagicType.dwDistance);
    CMyPos posHero{0, 0};
    hero.GetPos(&posHero);
    // Each axis is tested alone, so the range is a square. With distance 5 and the hero at
    // (100,100), cell (105,95) passes and (106,100) is too far.
    if (std::abs(posHero.x - ptCell.x) > nDistance || std::abs(posHero.y - ptCell.y) > nDistance)
        return refuse(kTextTooFar);
    IRoleData* pRoleData = RoleDataQuery();
    const OBJID idMap = pMap->GetDocID();
    for (const CHero::CPlacedMagic& placed : hero.m_vecPlacedMagic) {
        // Magics placed on other maps do not count, and without the role data this spacing test is
        // skipped.
        if (placed.idMap != idMap || !pRoleData) continue;
        const platform::data::CMagicKindInfo* pKind = pRoleData->QueryInfo18(placed.idKind);
        if (!pKind || pKind->nRadius <= 0) continue;
        // The doubled offset makes nRadius act as a full width. A value of 6 refuses cells up to 3
        // away on both axes; 7 gives the same, since 2 * 4 is already more than 7.
        if (2 * std::abs(placed.nCellX - ptCell.x) <= pKind->nRadius &&
            2 * std::abs(placed.nCellY - ptCell.y) <= pKind->nRadius)
            return refuse(kTextTooClose);
    }
    return TRUE;
}
