// The cursor of the main window: a Windows cursor (normal or pressed) or,
// with the Windows cursor hidden, a named picture that the engine draws at
// the mouse. The operate mode chooses first, then what is held or pending,
// then what lies under the mouse. The move handler keeps the mouse point,
// names the map object under it and turns the battle camera.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "gui/MyDialog.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "map/3DBattleMap.h"
#include "map/GameMap.h"
#include "shell/ItemTip.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/mfc/Paint.h"
#include "platform/mfc/Resources.h"
#include "platform/partners/ZrLogic.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Input.h"
#include "effects/MagicFieldManager.h"
#include "role/GameUI.h"
#include "role/GamePlayerSet.h"
#include "role/ScreenEffectManager.h"
#include "views/CorpsWarManager.h"
#include "role/Player.h"
#include "role/RoleId.h"
#include "shell/MyShellDlg.h"
#include "ui/relations/DlgRelationTeleport.h"
#include "ui/system/DlgSmallPrompt.h"
#include "ui/tasks/MouseEffectMgr.h"

namespace {

// Entries of the cursor name table.
enum {
    CURSOR_PENDING_ITEM = 6,
    CURSOR_PICK = 8,
    CURSOR_HAND = 9,
    CURSOR_STALL = 12,
    CURSOR_NPC_MOUSE = 13,
    CURSOR_LOOK = 14,
    CURSOR_FRIEND = 15,
    CURSOR_TRADE = 16,
    CURSOR_TEACHERS = 18,
    CURSOR_TEAM = 19,
    CURSOR_COACH = 20,
    CURSOR_CARRY = 21,
    CURSOR_GM_ASSIST = 22,
    CURSOR_REPAIR = 23,
    CURSOR_MARRY = 4,
    CURSOR_DEL_NPC = 5,
};

// The picture of an operate mode: an entry of the name table, a fixed name,
// or none (the handler goes on).
const char* ModeCursorName(const CMyShellDlg& dlg, int nMode) {
    // Modes that share a picture share a line. Mode 0 and the modes not listed give null, which
    // sends OnSetCursor on to its other choices; 44 and 50 are handled there and do not reach this
    // switch.
    switch (nMode) {
    case 4: case 28: case 32: case 43: return dlg.GetCursorName(CURSOR_FRIEND);
    case 6: case 7: return dlg.GetCursorName(CURSOR_TEAM);
    case 8: case 9: case 25: case 26: case 29: return "FacCursor";
    case 14: return dlg.GetCursorName(CURSOR_TRADE);
    case 16: return dlg.GetCursorName(CURSOR_MARRY);
    case 17: return dlg.GetCursorName(CURSOR_DEL_NPC);
    case 18: return dlg.GetCursorName(CURSOR_LOOK);
    case 19: case 20: return dlg.GetCursorName(CURSOR_TEACHERS);
    case 21: case 33: case 34: return "GemCursor";
    case 22: return "Join";
    case 23: case 45: case 46: return "Flower";
    case 24: return "CombatCursor";
    case 27: return "RavelBund";
    case 30: case 31: return dlg.GetCursorName(CURSOR_COACH);
    case 35: case 36: return dlg.GetCursorName(CURSOR_GM_ASSIST);
    case 37: return "GamBussCursor";
    case 38: return "HandClaspCursor";
    case 39: return "EmbraceCursor";
    case 40: return "EmbraceHoofCursor";
    case 41: return "DoubleSitPetCursor";
    case 42: return dlg.GetCursorName(CURSOR_REPAIR);
    case 47: case 48: return "MagicCushStatus";
    default: return nullptr;
    }
}

// The Windows cursor is shown or hidden through the show counter: hiding
// brings the count below 0, showing back to 0 or more, however often asked.
void ShowWindowsCursor(bool bShow) {
    // ShowCursor changes a counter by one and returns the new count. From -1 the first call gives
    // 0 and the work is done; from 0 it gives 1 and the last line takes it back to 0, so repeated
    // calls do not pile up. The limit of 64 ends the loop if the count fails to rise.
    if (bShow) {
        int nCount = ShowCursor(TRUE);
        for (int i = 0; nCount < 0 && i < 64; ++i) nCount = ShowCursor(TRUE);
        if (nCount > 0) ShowCursor(FALSE);
    } else {
        // The mirror case: from 0 the first call gives -1 and the cursor is hidden. Asked again,
        // the count drops to -2 and is raised back to -1, so a single later call can show the
        // cursor again.
        int nCount = ShowCursor(FALSE);
        for (int i = 0; nCount >= 0 && i < 64; ++i) nCount = ShowCursor(FALSE);
        if (nCount < -1) ShowCursor(TRUE);
    }
}

// A band is cut out of the wide range: 4000050000 lies in both and fails here unless IsMonsterId
// accepts it. A monster id counts wherever it lies.
bool IsAttackableId(OBJID id) {
    return (IsIdInRange(id, 1000000u, 4000999999u) && !IsIdInRange(id, 4000000002u, 4000079999u)) ||
           IsMonsterId(id);
}

}  // namespace

void CMyShellDlg::SetCursorName(const char* pszName) {
    // Null is taken as an empty name, which means that no picture is chosen.
    SafeStrCopy(m_szCursorPicture, sizeof m_szCursorPicture, pszName ? pszName : "");
}

// Returns TRUE on each path, which tells Windows that the cursor has been dealt with; otherwise
// the default handling could set another one over it.
BOOL CMyShellDlg::OnSetCursor(CWnd*, UINT, UINT) {
    POINT ptScreen{0, 0};
    GetCursorPos(&ptScreen);
    int nMouseX = 0, nMouseY = 0;
    GetMousePos(&nMouseX, &nMouseY);

    // The operate mode's picture.
    const char* pszModeName = nullptr;
    // Mode 44 lasts only as long as the hero's throw status. Once that has ended the mode is put
    // back to 0 here, and the handler goes on as if no mode were set.
    if (m_nOperateMode == 44) {
        if (!g_objHero.m_bThrowStatus)
            SetOperateMode(0);
        else
            pszModeName = GetDlgSmallPrompt().AcceptsThrowAt(nMouseX, nMouseY) ? "CanThrownCursor"
                                                                                 : "CannotThrownCursor";
    } else if (m_nOperateMode != 50) {
        pszModeName = ModeCursorName(*this, m_nOperateMode);
    }
    // A mode with a picture outranks a held icon, the pending actions and whatever is under the
    // mouse.
    if (pszModeName) {
        ShowWindowsCursor(false);
        SetCursorName(pszModeName);
        return TRUE;
    }
    // Cleared before the hover choice, because ChooseHoverCursor can return TRUE without setting a
    // name and the one from an earlier message would then remain.
    SetCursorName("");

    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    BOOL bChosen = FALSE;
    // The point stored by the last mouse move, shifted by the window's corner, has to equal the
    // real cursor position. With the window at 100,50 and a stored point of 20,30 the cursor must
    // be at 120,80; if it is elsewhere, the stored point is out of date and nothing is chosen by
    // hover.
    bool bAtMouse = ptScreen.x == nMouseX + rcWindow.left && ptScreen.y == nMouseY + rcWindow.top;
    if (bAtMouse && !g_bHoldingIcon && m_dwPendingItemAction == 0 && m_dwPendingPickAction == 0)
        bChosen |= ChooseHoverCursor();
    // With an icon in hand, the Windows cursor is hidden and the picture name is left empty.
    if (g_bHoldingIcon) {
        ShowWindowsCursor(false);
        SetCursorName("");
        return TRUE;
    }
    // The item action is tested before the pick action, so it wins if both are pending.
    if (m_dwPendingItemAction != 0) {
        ShowWindowsCursor(false);
        SetCursorName(GetCursorName(CURSOR_PENDING_ITEM));
        return TRUE;
    }
    if (m_dwPendingPickAction != 0) {
        ShowWindowsCursor(false);
        SetCursorName(GetCursorName(CURSOR_PICK));
        return TRUE;
    }
    if (bChosen) {
        // A picture was chosen for what is under the mouse.
        ShowWindowsCursor(false);
        return TRUE;
    }
    if (GetDlgRelationTeleport().IsChoosing()) {
        ShowWindowsCursor(false);
        SetCursorName(GetCursorName(CURSOR_CARRY));
        return TRUE;
    }
    // Any one of the four press flags is enough for the pressed cursor.
    if (m_bLeftHeld || m_bRightHeld || m_bPressFlag2 || m_bPressFlag3) {
        ::SetCursor(m_hCursor2);
    } else {
        ::SetCursor(m_hCursor1);
    }
    // Only this last path shows the Windows cursor; the returns above have hidden it.
    ShowWindowsCursor(true);
    return TRUE;
}

// TRUE means that something under the mouse settles the cursor, not that a name was set: several
// paths below return TRUE and leave the name as it was. Both OnSetCursor and OnMouseMove call
// this, and the latter ignores the result.
BOOL CMyShellDlg::ChooseHoverCursor() {
    if (m_nOperateMode == 50) return FALSE;
    CGameMap* pMap = GetGameMap();
    // An item under the mouse is taken before any role that stands there as well.
    if (!g_bHoldingIcon && pMap->GetItemUnderMouse() != 0) {
        SetCursorName(GetCursorName(CURSOR_HAND));
        return TRUE;
    }
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    CPlayer* pRole = pSet ? pSet->GetFocusPlayer(0) : nullptr;
    if (!pRole) {
        IGameUI* pGameUI = GetGameUI();
        // With no role under the mouse, the magic fields' hovered entry is set back to 0.
        if (CMagicFieldManager* pFields = pGameUI ? pGameUI->GetMagicFieldManager() : nullptr) pFields->SetHovered(0);
        return FALSE;
    }

    CHero& hero = g_objHero;
    const OBJID idRole = pRole->GetRoleId();
    const bool bPlayer = IsPlayerId(idRole) || pRole->m_Info.bOwned;
    if (bPlayer && !hero.m_strHoverMarkName.empty() && hero.m_strHoverMarkName == pRole->GetName()) {
        CScreenEffectManager* pEffects = GetScreenEffectManager();
        // The HasEffect test keeps the effect from being added again on each mouse move over the
        // marked role.
        if (pEffects && !pEffects->HasEffect("interface017")) pEffects->AddEffectAt(0, 0, "interface017", TRUE);
    }
    const bool bMonster = IsMonsterId(idRole);
    // While an icon is held, a role of any id takes this branch, so the NPC pictures further down
    // are not reached.
    if (IsAttackableId(idRole) || g_bHoldingIcon) {
        // Modes 21 and 42 send monsters through these rules as well, and since the mode is then
        // not 0, they return without the attack cursor.
        if (!bMonster || m_nOperateMode == 21 || m_nOperateMode == 42) {
            const bool bCreature = IsCreatureId(idRole) && !pRole->m_Info.bOwned;
            // Any active mode, or a creature that is not the player's own, ends the choice here;
            // only the team modes 6 and 7 set a picture.
            if (m_nOperateMode != 0 || bCreature) {
                if (m_nOperateMode == 6 || m_nOperateMode == 7) SetCursorName(GetCursorName(CURSOR_TEAM));
                return TRUE;
            }
            // Where IsPkAllowedMap is true, this whole test is skipped. Elsewhere g_nPkMode
            // decides: 0 and 4 go on to the attack cursor, 2 goes on unless the role is a team
            // member, and other values stop here.
            if (!hero.IsPkAllowedMap()) {
                switch (g_nPkMode) {
                case 2:
                    if (hero.GetTeamMember(idRole)) return TRUE;
                    break;
                case 0:
                case 4: break;
                default: return TRUE;
                }
                if (g_bHoldingIcon) return TRUE;
            }
            SetCursorName("PkCursor");
            return TRUE;
        }
        if ((pMap->GetFlag() & 0x80) && pRole->m_Info.nRoleKind == 141) {
            CSyndicateManager* pSyn = hero.GetSynMgr();
            // The test against 0 comes first, so that a hero without a syndicate does not match a
            // holder id of 0.
            if (pSyn && pSyn->GetSynId() != 0 && static_cast<DWORD>(GetCorpsWarManager()->GetHolderSynId()) == pSyn->GetSynId())
                return TRUE;
        }
        // Reached only for monsters; the roles handled above do not consult this flag.
        if (m_bNoAttackCursor) return TRUE;
        SetCursorName("PkCursor");
        return TRUE;
    }

    IRoleData* pRoleData = RoleDataQuery();
    // The type record is looked up by the role's look, not by its id, and may be missing.
    const platform::data::CNpcTypeInfo* pInfo = pRoleData ? pRoleData->QueryInfo17(pRole->m_Info.usLook) : nullptr;
    const int nKind = pRole->m_Info.nRoleKind;
    bool bSynTest = false;
    if (!pInfo) {
        switch (nKind) {
        // Without a type record only these kinds go on to the side test; any other keeps the
        // current name. With a record, 25, 102 and 103 are not singled out and take the default
        // "NpcCursor".
        case 10: case 25: case 26: case 102: case 103: case 124: case 125: bSynTest = true; break;
        default: return TRUE;
        }
    } else {
        switch (nKind) {
        case 1: case 2: case 126: SetCursorName(GetCursorName(CURSOR_NPC_MOUSE)); return TRUE;
        case 10: case 26: case 124: case 125: bSynTest = true; break;
        case 14: case 16: case 33: case 34: SetCursorName(GetCursorName(CURSOR_STALL)); return TRUE;
        case 21: case 22: case 23: SetCursorName("PkCursor"); return TRUE;
        case 31: SetCursorName("StoneCursor"); return TRUE;
        default: SetCursorName("NpcCursor"); return TRUE;
        }
    }
    if (bSynTest) {
        CSyndicateManager* pSyn = hero.GetSynMgr();
        // A hero with no syndicate never counts as being on the own side, so these kinds then show
        // the attack cursor.
        const bool bOwn = pSyn && pSyn->GetSynId() != 0 &&
                          GetCorpsWarManager()->IsOwnSide(nKind, pRole->GetName());
        if (bOwn) {
            // In mode 42 the name is left alone, so the picture of that mode is not overwritten.
            if (m_nOperateMode != 42) SetCursorName("NpcCursor");
        } else {
            SetCursorName("PkCursor");
        }
    }
    return TRUE;
}

void CMyShellDlg::OnMouseMove(UINT nFlags, CPoint point) {
    if (IZrLogic* pLogic = QueryZrLogic()) pLogic->OnMouseInput(point.x, point.y, 0);
    g_bMouseOnMfcDialog = FALSE;
    // OnSetCursor compares this stored point with the real cursor position, so it has to be
    // refreshed on each move.
    SetMousePos(point.x, point.y, 0);
    if (!g_bHoldingIcon && m_dwPendingItemAction == 0 && m_dwPendingPickAction == 0) ChooseHoverCursor();

    // The name of the map object under the mouse, when longer than one character.
    CGameMap* pMap = GetGameMap();
    char szName[256] = "";
    if (pMap->GetObjUnderMouse()) pMap->GetObjName(szName, sizeof szName);
    // The length is counted in bytes. A name of one byte, or no object at all, empties the text,
    // and the empty text is passed on so that an old one does not stay.
    m_strMouseObjName = std::strlen(szName) > 1 ? szName : "";
    GetMouseEffectMgr()->SetMouseText(m_strMouseObjName.c_str(), 1);

    // The battle camera turns while the right button is held.
    if (m_bRightHeld && IsBattleViewOn()) {
        // The turn depends on the distance moved since the previous mouse message, not since the
        // button went down.
        ChooseCameraTurn(point.x - m_ptLastMouse.x, point.y - m_ptLastMouse.y, &m_fTurnPitch, &m_fTurnYaw);
        TurnBattleCamera(m_fTurnPitch, m_fTurnYaw);
    }
    // Kept up to date without the button too, so that the first turn after a press starts from a
    // near point and the camera does not jump.
    m_ptLastMouse = POINT{point.x, point.y};
    CDialog::OnMouseMove(nFlags, point);
}

void ChooseCameraTurn(int nDx, int nDy, float* pPitch, float* pYaw) {
    *pPitch = 0.0f;
    *pYaw = 0.0f;
    // Only the larger movement counts, and a tie goes to the yaw. A move of 5,-12 gives a fixed
    // pitch of 0.03; a move of 10,4 gives a yaw of 0.1, which grows with the distance.
    if (std::abs(nDy) > std::abs(nDx))
        *pPitch = nDy > 0 ? -0.03f : 0.03f;
    else
        *pYaw = 0.01f * static_cast<float>(nDx);
}

// Returns FALSE before any line is added when the record is unknown, so the caller can drop the
// tip. The time is passed in rather than read here, and serves the cool-down line only.
BOOL BuildSkillRecordTipLines(DWORD idItem, DWORD idRecord, DWORD dwNow, ItemTipLines& lines) {
    IRoleData* pRoleData = RoleDataQuery();
    const platform::data::CMagicTypeInfo* pRecord = pRoleData ? pRoleData->QueryInfo56(idRecord) : nullptr;
    if (!pRecord) return FALSE;
    lines.Add(pRecord->strName.c_str(), itemtip::GREEN);
    lines.AddText(127036, itemtip::YELLOW, {pRecord->nLevel});
    // An item id of 0 stands for no item: the creature state and the cool-down are then left out.
    CItem* pItem = idItem != 0 ? g_objHero.FindItem(idItem, 0) : nullptr;
    const CCreatureRecord* pCreature = pItem ? pItem->GetCreatureRecord() : nullptr;
    // The red line replaces the kind's own line. Kinds other than 0 and 1 get no line when this
    // case does not apply.
    if (pCreature && pCreature->dwState != 0 && pItem->m_dwLock == 0 && pRecord->nKind != 0)
        lines.AddText(127037, itemtip::RED, {});
    else if (pRecord->nKind == 0)
        lines.AddText(127038, 0xff0000ff, {});
    else if (pRecord->nKind == 1)
        lines.AddText(127039, 0xff0000ff, {});
    if (idItem != 0 && g_objHero.FindPetId(idItem)) {
        const DWORD dwLeft = g_objHero.GetPetSkillCoolDown(idItem, idRecord, dwNow);
        // The time left is in milliseconds and is shown in whole seconds, rounded down: 4200 shows
        // 4, in red if the hero's warning flag is set, and 5000 shows 5 in white.
        const DWORD dwColor = dwLeft < 5000 && g_objHero.m_bCoolDownWarning ? itemtip::RED : itemtip::WHITE;
        lines.AddText(127040, dwColor, {static_cast<unsigned>(dwLeft / 1000)});
    }
    lines.AddText(127041, itemtip::WHITE, {pRecord->nRange});
    if (pRecord->nExtra != 0) lines.AddText(127042, itemtip::WHITE, {pRecord->nExtra});
    size_t nStart = 0;
    const std::string& strDesc = pRecord->strDesc;
    // One tip line for each line of the description. "a\n\nb" gives "a", an empty line and "b"; a
    // newline at the very end adds nothing, and an empty description gives no line.
    while (nStart < strDesc.size()) {
        size_t nEnd = strDesc.find('\n', nStart);
        if (nEnd == std::string::npos) nEnd = strDesc.size();
        lines.Add(strDesc.substr(nStart, nEnd - nStart).c_str(), itemtip::YELLOW);
        nStart = nEnd + 1;
    }
    return TRUE;
}

void CMyShellDlg::ShowSkillRecordTip(DWORD idItem, DWORD idRecord) {
    ItemTipLines lines;
    if (!BuildSkillRecordTipLines(idItem, idRecord, timeGetTime(), lines)) return;
    CMySize font{6, 12};
    CMyBitmap::GetFontSize(font);
    // The box is 20 font widths wide with a margin of 2 on each side. With a 6x12 font and 5 lines
    // it measures 124 by 74.
    const int nWidth = 20 * font.iWidth + 4;
    const int nLineHeight = font.iHeight + 2;
    const int nHeight = nLineHeight * lines.nAmount + 4;
    int nMouseX = 0, nMouseY = 0;
    GetMousePos(&nMouseX, &nMouseY);
    int x = nMouseX - 10 * font.iWidth;
    int y = nMouseY - font.iHeight - nHeight;
    // This tip goes below and to the right of the mouse instead of above it.
    if (m_dwInfoTipData == 108) {
        x = nMouseX + 32;
        y = nMouseY + 32;
    }
    IGameDataSet* pData = GameDataSetQuery();
    // If the background picture is missing, the text is still drawn.
    if (platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr)
        pAni->ShowEx(0, x, y, nullptr, nWidth, nHeight, 0, 0);
    for (int i = 0; i < lines.nAmount; ++i)
        CMyBitmap::ShowString(x + 2, y + 2 + i * nLineHeight, lines.dwColor[i], lines.szLine[i]);
    m_ptSkillTip = POINT{x, y};
    m_nSkillTipShown++;
}

// Returns a hollow brush and sets transparent text, so a control's background is not filled. A
// stock brush must not be replaced by one created on each call, as nobody here would delete it.
HBRUSH CMyShellDlg::OnCtlColor(HDC hDC) {
    SetBkMode(hDC, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}
