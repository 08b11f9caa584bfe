// The quick-slot services of the main window: the skill cast of a quick-slot
// key (hot keys, the right button, the quick bar and commands), the XP cast of
// the reserved skill, the main quick bar's slot entries and the cursor picture
// with the operate mode's hint.
#include <cstring>
#include <string>
#include <strings.h>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "creatures/Pet.h"
#include "gui/KvGrid.h"
#include "gui/MyDialog.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "items/MagicCastCheck.h"
#include "map/3DBattleMap.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugOut.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleId.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/DlgNumenSelect.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgGroup.h"

namespace {

// Each refusal in this part is sent on this one chat channel and in the red below, through
// CastRefusal or the formatted text in UseMagic.
constexpr DWORD kCastChannel = 2005;
constexpr DWORD kCastRed = 0xff0000;
constexpr DWORD kCmdChooseTarget = 4303;

// Role status bits (word * 32 + bit of the value named).
constexpr int kCastStatusFrozen = 31;      // 0x80000000 of the first word
// The value is word * 32 + bit, so 40 = 1 * 32 + 8, which is mask 0x100 of the second word.
constexpr int kCastStatusSilenced = 40;    // 0x100 of the second word
constexpr int kCastStatusMounted = 6;      // 0x40 of the first word
constexpr int kCastStatusNoCast = 65;      // 2 of the third word
constexpr int kCastStatusHidden = 66;      // 4 of the third word
// 126 = 3 * 32 + 30, which is mask 0x40000000 of the fourth word.
constexpr int kCastStatusNoSelfCast = 126;  // 0x40000000 of the fourth word

// Target flags of a magic.
constexpr DWORD kTargetRole = 1;
constexpr DWORD kTargetSelf = 2;
constexpr DWORD kTargetGround = 4;
constexpr DWORD kTargetSpirit = 32;

// Reports the refusal but does not stop the cast, so the caller has to return by itself
// afterwards.
void CastRefusal(DWORD idText) { g_objChatMsgManager.AddMsgById(idText, kCastChannel, kCastRed, 0, 0, 0); }

// Gives null for id 0 and while no map or player set exists, so callers treat all of these as
// having no such role.
CPlayer* PlayerOf(OBJID id, BOOL bWithHero) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && id != 0 ? pSet->GetPlayer(id, bWithHero) : nullptr;
}

CPlayer* FocusPlayerOf(int nFlags) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet ? pSet->GetFocusPlayer(nFlags) : nullptr;
}

// Without a map the answer is false, so the casts limited to such an area are refused then.
bool IsPeaceArea() {
    CGameMap* pMap = GetGameMap();
    return pMap && pMap->IsRegion8192OrFlag();
}

// Either of the two status bits is enough; UseMagic asks this of a pet before its ground cast and
// of the role sort 14 aims at.
bool HasHiddenState(CRole* pRole) { return pRole->TestStatusBit(kCastStatusNoCast) || pRole->TestStatusBit(kCastStatusHidden); }

// Players in the cast's sense: the player id range or the player flag.
bool IsCastPlayer(const CPlayer* pRole) { return IsPlayerId(pRole->GetRoleId()) || pRole->m_Info.bOwned; }

// Without a map the result is cell 0, 0, which cannot be told apart from a real mouse cell there.
POINT MouseCell() {
    int nX = 0, nY = 0;
    GetMousePos(&nX, &nY);
    POINT pt{0, 0};
    if (CGameMap* pMap = GetGameMap()) pMap->Screen2Cell(nX, nY, reinterpret_cast<int*>(&pt.x), reinterpret_cast<int*>(&pt.y));
    return pt;
}

POINT CellOf(CRole* pRole) {
    int nX = 0, nY = 0;
    pRole->GetPosXY(nX, nY);
    return POINT{nX, nY};
}

// A new checker is filled for each question. The && matters: CheckCastable runs only after
// SetMagic has accepted the type and level.
BOOL PassesUseCheck(const CMagic& magic, BOOL bHotKey) {
    CMagicCastCheck check;
    return check.SetMagic(magic.GetType(), magic.GetLevel()) && check.CheckCastable(TRUE, bHotKey);
}

}  // namespace

// What id means depends on nKind: for kind 1 it is an item id that the hero must still hold, for
// other kinds it is a magic type and only has to be non-zero.
BOOL CMyShellDlg::CheckUseByType(DWORD id, int nKind) {
    if (id == 0) return FALSE;
    if (nKind != 1) return TRUE;
    // A magic-carrying item needs the item itself.
    return g_objHero.FindItem(id, 0) ? TRUE : FALSE;
}

// Resolves the key to a slot entry, the entry to a magic and the magic to a cell or a role, then
// casts through the hero or the pet. Each step may end the call, and the order counts: status
// refusals precede the lookup, and choosing a ground cell precedes the use check. m_idCurMagicType
// is set on the way and stays set after the call, even when a later step refuses.
void CMyShellDlg::UseMagic(DWORD dwKey, BOOL bCtrl, BOOL bHold, BOOL bHotKey, BOOL bForce) {
    CHero& hero = g_objHero;
    CDlgMain& dlgMain = GetDlgMain();
    // 1: states that forbid every cast.
    if (hero.TestStatusBit(kCastStatusFrozen)) {
        CastRefusal(290217);
        return;
    }
    if (hero.TestStatusBit(kCastStatusSilenced)) {
        CastRefusal(300327);
        return;
    }
    // 2.
    if (!bHotKey && m_nOperateMode == 47 && dlgMain.m_bRestoreQuickSlot) SetOperateMode(0);
    // 3: the entry of the key.
    const HotkeyInfo* pEntry = nullptr;
    // Cleared entries stay in the list with type 0, so the type is tested along with the key;
    // otherwise an emptied cell would still answer its key. The first match wins.
    for (const HotkeyInfo& entry : dlgMain.m_vecQuickSlot) {
        if (entry.nType != 0 && entry.nKey == dwKey) {
            pEntry = &entry;
            break;
        }
    }
    if (!pEntry) return;
    int nKind = pEntry->nType;
    // 4: what the entry names.
    DWORD idItem = 0;
    // Stays 0 unless the entry is of kind 3; the hero's casts pass it on as the creature
    // concerned.
    OBJID idCreature = 0;
    CPet* pPet = nullptr;
    switch (nKind) {
    case 1: {
        // For kind 1 the entry stores a record key and not a magic type. The record supplies both
        // the magic type and the item, so the general assignment after the switch leaves this kind
        // out.
        const CHero::CMagicItemRecord* pRecord = hero.FindMagicItem(pEntry->idObject);
        if (!pRecord) return;
        m_idCurMagicType = pRecord->idMagicType;
        idItem = pRecord->idItem;
        break;
    }
    case 3: {
        CPlayer* pRole = hero.FindPetRoleByItemId(pEntry->idOwner, 1);
        if (!pRole) return;
        pPet = hero.GetPetByItemId(pEntry->idOwner);
        if (pPet) {
            idCreature = pPet->GetRoleId();
        } else if (hero.FindPetId(pEntry->idOwner)) {
            // The hero has an id for this item but no pet object, so the kind is changed to 2:
            // from here on the magic is looked up among the hero's own and cast by the hero, with
            // the role's id passed along as the creature.
            nKind = 2;
            idCreature = pRole->GetRoleId();
        } else {
            CastRefusal(110000);
            return;
        }
        break;
    }
    // Kinds 5 and 7 end here: they need no magic, so only the frozen and silenced checks above
    // apply to them.
    case 5: hero.CommandPet(pEntry->idOwner, pEntry->idObject, 0); return;
    case 7: hero.RunQuickAction(pEntry->idObject); return;
    default: break;
    }
    if (nKind != 1) m_idCurMagicType = pEntry->idObject;
    // 5.
    if (!CheckUseByType(nKind == 1 ? idItem : m_idCurMagicType, nKind) || m_idCurMagicType == 0) return;
    // 6: the magic.
    CMagic* pMagic = nKind == 3 ? hero.GetPetMagic(m_idCurMagicType)
                     : nKind == 6 ? hero.GetSecondMagic(m_idCurMagicType)
                                  : hero.GetMagic(m_idCurMagicType);
    // This test stands before the null check on purpose of its result: with spirit type 1, a magic
    // that was not found gets the same refusal text as one without flag 32, while otherwise a
    // missing magic ends silently.
    if (hero.GetHolySpiritType() == 1 && !(pMagic && pMagic->TestTargetFlags(kTargetSpirit))) {
        CastRefusal(300204);
        return;
    }
    if (!pMagic) return;
    const DWORD idType = pMagic->GetType();
    // 7: a ground magic asked with hold only enters the choosing mode.
    if (bHold && pMagic->TestTargetFlags(kTargetGround)) {
        // Sort 253 has its own mark and mode 49, other ground magics use mode 48. Both marks keep
        // the key, and nothing is cast or checked for use yet.
        if (pMagic->IsSort(253)) {
            dlgMain.SetMineMark(1, static_cast<int>(dwKey));
            SetOperateMode(49);
        } else {
            dlgMain.SetGroundMark(dwKey);
            SetOperateMode(48);
        }
        return;
    }
    // 8.
    if (!pMagic->IsSort(238) && !PassesUseCheck(*pMagic, bHotKey)) return;
    // 9 to 11: magics that act on the hero's own state.
    if (pMagic->IsSort(236)) {
        if (hero.GetToggleState())
            hero.SwitchStateOn(hero.GetRoleId());
        else
            hero.SwitchStateOff(hero.GetRoleId());
        return;
    }
    if (pMagic->IsSort(75) || pMagic->IsSort(76)) {
        if (hero.TestStatusBit(kCastStatusMounted))
            CastRefusal(300288);
        else
            hero.UseFlyMagic(pMagic->IsSort(76) ? 1 : 0);
        return;
    }
    if (pMagic->IsSort(110)) {
        // Outside the area the player gets a refusal; inside it, a dialog that is already open is
        // left alone.
        if (!IsPeaceArea())
            CastRefusal(230255);
        else if (!GetDlgNumenSelect().IsOpen())
            GetDlgNumenSelect().Open();
        return;
    }
    // 12: the focus role; an automatic action may queue or yield.
    CPlayer* pFocus = PlayerOf(hero.GetTargetSelectorId(), FALSE);
    if (hero.IsAutoBusy()) {
        if (hero.TestFlag(31)) {
            // With flag 31 set the request is stored with its key and switches instead of being
            // cast now. bForce is not part of what is queued.
            hero.QueueMagic(idType, dwKey, bCtrl, bHold, bHotKey);
            return;
        }
        // Only action 7019 gives way to the cast. If another automatic action keeps the hero busy,
        // the later IsAutoBusy tests stop the hero's ordinary casts.
        if (hero.m_nCurrentAction == 7019) hero.StopAutoAction();
    }
    CPlayer* pTarget = nullptr;
    if (pMagic->TestTargetFlags(kTargetGround)) {
        // 13: a ground magic.
        POINT ptCell = MouseCell();
        if (hero.IsWearingItem562()) {
            // On this way the cast goes to the focus role instead of a cell. The focus may be
            // null, which step 15 deals with.
            pTarget = pFocus;
        } else {
            if (nKind == 3) {
                // The pet must be present, alive, idle and free of both hidden states. The return
                // below applies either way, so a pet's ground magic never falls through to a cast
                // by the hero.
                if (pPet && !HasHiddenState(pPet) && !pPet->m_bDead && !pPet->m_bBusy)
                    pPet->CastAtCell(idType, ptCell.x, ptCell.y);
                return;
            }
            if (hero.IsAutoBusy()) return;
            if (IsPeaceArea() && !pMagic->TestTargetFlags(kTargetRole | kTargetSelf))
                m_objPendingCast = CPendingCast{1, idType, 0, ptCell.x, ptCell.y};
            // Sort 238 skipped the use check in step 8, so its blocking status is tested here,
            // with a text that carries the magic type.
            if (pMagic->IsSort(238) && hero.TestStatusBit(kCastStatusNoCast)) {
                char szText[256] = "";
                FormatGameText(szText, sizeof szText, GameText(300292), {static_cast<unsigned>(idType)});
                g_objChatMsgManager.AddMsg(szText, kCastChannel, kCastRed, 0, 0, 0);
                return;
            }
            // Sort 14 aims at the focus role's cell.
            if (pMagic->IsSort(14) && pFocus) {
                if (HasHiddenState(pFocus)) {
                    CastRefusal(230294);
                    return;
                }
                // Replaces the mouse cell before the reachable point is searched. Without a focus
                // role, sort 14 keeps the mouse cell.
                ptCell = CellOf(pFocus);
            }
            const POINT ptHero = CellOf(&hero);
            // The search starts from the hero's cell, and the cast below uses its result, which
            // need not be the cell pointed at.
            const POINT ptFinal = FindReachablePoint(ptHero, ptCell, FALSE, 1000);
            if (pMagic->IsSort(238)) {
                // Sort 238 also passes a role: the creature if there is one, else the focus role,
                // else 0. The other sorts pass 0 there.
                hero.UseMagicEx(idType, ptFinal.x, ptFinal.y, idItem, idCreature ? idCreature : pFocus ? pFocus->GetRoleId() : 0,
                                idCreature);
            } else if (pMagic->IsSort(253) && !bForce) {
                // Without bForce, sort 253 only enters the choosing mode, as it does with hold; a
                // call with bForce set reaches the cast below.
                dlgMain.SetMineMark(1, static_cast<int>(dwKey));
                SetOperateMode(49);
            } else {
                hero.UseMagicEx(idType, ptFinal.x, ptFinal.y, idItem, 0, idCreature);
            }
            return;
        }
    } else {
        // 14: the target by the magic's flags.
        if (pMagic->TestTargetFlags(kTargetRole)) {
            // With no focus role, a magic that may aim at roles falls on the hero, so this branch
            // always yields a target.
            pTarget = pFocus ? pFocus : &hero;
        } else if (pMagic->TestTargetFlags(kTargetSelf)) {
            // For an entry of kind 3 the pet is the caster, so "self" means the pet and not the
            // hero.
            pTarget = nKind == 3 && pPet ? static_cast<CPlayer*>(pPet) : &hero;
        } else {
            pTarget = pFocus;
            if (!pTarget) {
                // The magic cannot pick a target by itself, so the command asks for one and
                // carries the magic type. A hot key ends silently instead.
                if (!bHotKey) PostCmd(kCmdChooseTarget, idType);
                return;
            }
        }
    }
    // 15: no target (a ground magic on the worn item's way).
    if (!pTarget) {
        // The lookup uses the hero's own magics, even if pMagic came from the pet or the second
        // list. Only sort 67 may fall back on the hero, and status 126 forbids even that.
        CMagic* pOwn = hero.GetMagic(m_idCurMagicType);
        if (!(pOwn && pOwn->IsSort(67)) || hero.TestStatusBit(kCastStatusNoSelfCast)) return;
        pTarget = &hero;
    }
    const OBJID idTarget = pTarget->GetRoleId();
    const BOOL bIsHero = pTarget == &hero;
    // 16: sorts 28 and 70 on a monster go to the hero itself.
    if ((pMagic->IsSort(28) || pMagic->IsSort(70)) && IsMonsterId(idTarget) && !pTarget->m_Info.bOwned) {
        // The redirect returns before the area and role-kind checks, so these do not apply to it.
        // Ctrl and the item are not passed on.
        hero.UseMagic(idType, hero.GetRoleId(), 0, 0, 1, idCreature, 0);
        return;
    }
    // 17.
    if (IsPeaceArea() && IsCastPlayer(pTarget) && !bIsHero) {
        // Refuses any other player here, whatever the magic's target flags; casting on oneself
        // stays possible.
        CastRefusal(110017);
        return;
    }
    // 18: by the target's role kind.
    const int nRoleKind = pTarget->m_Info.nRoleKind;
    switch (nRoleKind) {
    case 1: case 2: case 3: case 4: case 126: return;
    case 21: CastRefusal(64000); return;
    case 22:
        // An equal level is enough: a level 50 hero may cast on a level 50 target but is refused
        // on level 51.
        if (hero.GetLevel() < pTarget->GetLevel()) {
            CastRefusal(64001);
            return;
        }
        break;
    default: break;
    }
    // 19.
    if (nRoleKind == 22 && (idTarget <= 999999u || idTarget >= 4001000000u) && !pTarget->m_Info.bOwned &&
        IsPeaceArea() && !bIsHero && !pMagic->TestTargetFlags(kTargetRole | kTargetSelf)) {
        // The id test above leaves out 1000000 to 4000999999. The pending cast is only noted here,
        // and the code goes on to step 20.
        m_objPendingCast.dwFlag = 1;
        m_objPendingCast.idMagicType = idType;
        m_objPendingCast.idTarget = idTarget;
    }
    // 20: the cast.
    const int nForceAttack = bCtrl && g_nPkMode != 1 ? 1 : 0;
    // The kind decides who casts. A pet's cast does not ask whether the hero is busy, but the pet
    // itself must be alive and idle.
    if (nKind == 3) {
        if (pPet && !pPet->m_bDead && !pPet->m_bBusy) pPet->CastOnRole(idType, idTarget, nForceAttack, FALSE);
    } else if (nKind == 6) {
        // The second list's magics are cast with zeros for force, item and creature, so Ctrl has
        // no effect on them.
        hero.UseMagic(idType, idTarget, 0, 0, 0, 0, 0);
    } else if (!hero.IsAutoBusy() || pMagic->IsSort(65)) {
        // Reached while the hero is automatically busy only for sort 65; other sorts end without a
        // message.
        hero.UseMagic(idType, idTarget, nForceAttack, idItem, 0, idCreature, bHotKey);
    }
}

// Casts the magic held in m_idReservedSkill instead of looking up a key. It must be in the list of
// the page now shown, pass the use check and then find a cell or a role; otherwise the call ends,
// mostly without a message.
void CMyShellDlg::CastXpMagic() {
    CHero& hero = g_objHero;
    CDlgMain& dlgMain = GetDlgMain();
    // 1.
    if (hero.TestStatusBit(kCastStatusNoCast)) return;
    if (m_nOperateMode == 47 && dlgMain.m_bRestoreQuickSlot) SetOperateMode(0);
    // 2: the XP list of the bar's page.
    const DWORD idReserved = dlgMain.m_idReservedSkill;
    CMagic* pMagic = nullptr;
    const bool bSecond = dlgMain.m_bXpBarSecondPage != 0;
    // The count and the getter in the loop must come from the same page's list, or the index would
    // run over the wrong one.
    const int nAmount = bSecond ? hero.GetKind3MagicAmount() : hero.GetXpMagicAmount();
    for (int i = 0; i < nAmount && !pMagic; ++i) {
        CMagic* p = bSecond ? hero.GetKind3MagicByIndex(i) : hero.GetXpMagicByIndex(i);
        if (p && p->GetType() == idReserved) pMagic = p;
    }
    if (!pMagic) return;
    // 3.
    if (!PassesUseCheck(*pMagic, FALSE)) return;
    const MagicTypeRecord& info = pMagic->m_infoMagicType;
    CPlayer* pRole = nullptr;
    bool bRoleChosen = false;
    // 4: a ground magic.
    if (pMagic->TestTargetFlags(kTargetGround)) {
        POINT ptCell = MouseCell();
        if (!hero.IsWearingItem562()) {
            if (hero.IsAutoBusy()) return;
            // Sort 14 takes the focus role's cell if there is one. Unlike in UseMagic, the cell is
            // used directly, with no search for a reachable point.
            if (pMagic->IsSort(14))
                if (CPlayer* pFocus = FocusPlayerOf(0)) ptCell = CellOf(pFocus);
            hero.UseMagicEx(idReserved, ptCell.x, ptCell.y, 0, 0, 0);
            return;
        }
        // Skips the choice by flags and leaves pRole null, so step 6 has to supply the role.
        bRoleChosen = true;
    }
    // 5: other magics choose a role.
    if (!bRoleChosen) {
        if (pMagic->TestTargetFlags(kTargetRole)) {
            pRole = FocusPlayerOf(1);
        } else if (pMagic->TestTargetFlags(kTargetSelf)) {
            pRole = &hero;
        } else {
            // The flags add up: magic 7001 with column 55 at 16 and column 56 at 1 gives 32 + 16 +
            // 4 = 52, while a magic that meets none of these gives 8.
            int nFlags = idReserved == 7001 || idReserved == 3012 ? 32 : 0;
            if (info.dwColumn55 == 16) nFlags += 16;
            nFlags += info.dwColumn56 == 1 ? 4 : 8;
            pRole = FocusPlayerOf(nFlags);
        }
    }
    // 6: the team panel's selected member, or the selected target.
    if (!pRole) {
        // The selected team member is only a fallback; a role chosen above is kept.
        if (const OBJID idMember = GetDlgGroup().GetSelectedMemberId()) pRole = PlayerOf(idMember, FALSE);
    }
    // A non-zero column 57 overrides every earlier choice with the selected target. If that is
    // missing, the refusal is shown and step 7 ends the call.
    if (info.dwColumn57 != 0) {
        pRole = PlayerOf(hero.GetTargetSelectorId(), TRUE);
        if (!pRole) CastRefusal(310066);
    }
    // 7.
    if (!pRole) return;
    const int nRoleKind = pRole->m_Info.nRoleKind;
    if ((nRoleKind >= 1 && nRoleKind <= 4) || nRoleKind == 126) return;
    if (!hero.IsAutoBusy()) hero.UseMagic(idReserved, pRole->GetRoleId(), 0, 0, 0, 0, 0);
}

// Mode -1 clears the cell being dragged and -2 clears nCell. Modes from 1 up place the held thing
// in cell nMode - 1 and ignore the nCell passed in; mode 0 uses nCell and updates the entry
// without redrawing the cell. The picture in the grid and the entry in the list are separate and
// have to be kept in step.
void CMyShellDlg::UpdateQuickSlot(int nCell, int nMode) {
    CDlgMain& dlgMain = GetDlgMain();
    CKvGrid& grid = dlgMain.m_gridQuick;
    std::vector<HotkeyInfo>& list = dlgMain.m_vecQuickSlot;
    // 1: the clears.
    if (nMode == -1 || nMode == -2) {
        const int nClear = nMode == -1 ? static_cast<int>(grid.GetDragState()) : nCell;
        for (HotkeyInfo& entry : list) {
            if (entry.nSlot != nClear) continue;
            grid.RemoveItem(0, nClear, FALSE);
            dlgMain.HideKeyLabel(nClear);
            grid.DeleteFgEffect(nullptr);
            g_bHoldingIcon = 0;
            // The entry is emptied but not erased, so its slot number stays in the ordered list
            // and can be filled again later.
            entry.idObject = 0;
            entry.nType = 0;
            entry.idOwner = 0;
        }
        return;
    }
    DWORD idHeld = m_objHeld.idHeld;
    const DWORD dwSource = m_objHeld.dwGridCode;
    // 2: the held thing shown in cell n - 1, and nowhere else.
    if (nMode >= 1) {
        // Mode 9, for example, means cell 8.
        nCell = nMode - 1;
        int nColumns = 0, nRows = 0;
        grid.GetLineAndRow(&nColumns, &nRows);
        for (int i = 0; i < nColumns * nRows; ++i) {
            // Clears the target cell whatever it shows, and every usable cell that shows the same
            // id, so the thing appears once on the bar.
            if (i != nCell && !(grid.GetGridAble(i) && grid.GetCellId(i) == idHeld)) continue;
            grid.RemoveItem(0, i, FALSE);
            dlgMain.HideKeyLabel(i);
        }
        if (idHeld != 0) {
            grid.AddItem(0, nCell, idHeld, static_cast<DWORD>(nCell), dwSource == GRID_SKILL_PICTURE ? 1 : 2, FALSE);
            dlgMain.ShowKeyLabel(nCell);
        }
        // While another skill is reserved, the held id is dropped and the call ends before any
        // entry in the list is changed.
        if (dlgMain.m_idReservedSkill != 0 && dlgMain.m_idReservedSkill != idHeld) {
            m_objHeld.idHeld = 0;
            return;
        }
    }
    // 3: the entry that held the same thing before is cleared.
    int nRememberedKind = 0;
    DWORD dwRememberedA = 0;
    // The held id is one above the key the lookup takes: held id 5 looks up 4.
    const CHero::CMagicItemRecord* pHeldRecord = g_objHero.FindMagicItem(idHeld - 1);
    for (HotkeyInfo& entry : list) {
        // Type 1 entries store the record's key, so they are compared by key and not by the held
        // id. Type 3 entries are never matched here.
        const bool bSame = entry.nType == 1 ? pHeldRecord && entry.idObject == pHeldRecord->dwKey
                                             : entry.nType != 3 && entry.nType != 0 && entry.idObject == idHeld;
        if (!bSame) continue;
        if (dwSource == GRID_MAIN_QUICKBAR) {
            // Kind and owner must be saved before the entry is zeroed below; a move within the
            // quick bar writes them back in step 5.
            nRememberedKind = entry.nType;
            dwRememberedA = entry.idOwner;
        }
        entry.idObject = 0;
        entry.nType = 0;
        entry.idOwner = 0;
        break;
    }
    if (const HotkeyInfo* pDragged = dlgMain.FindQuickEntryBySlot(static_cast<int>(grid.GetDragState()))) {
        // Covers the type 3 entry the search above passes over: its kind and owner are taken from
        // the cell being dragged.
        if (pDragged->nType == 3) {
            nRememberedKind = 3;
            dwRememberedA = pDragged->idOwner;
        }
    }
    // 4: the entry of the target cell, inserted in cell order when missing.
    const bool bXpCell = nMode == 9 && dlgMain.m_bXpBarShown;
    // Finds the first entry whose slot is not below nCell. With slots 0, 2 and 5, cell 3 gives
    // index 2 and is inserted before slot 5, which keeps the list in cell order.
    size_t nAt = 0;
    while (nAt < list.size() && list[nAt].nSlot < nCell) ++nAt;
    if (nAt == list.size() || list[nAt].nSlot != nCell) {
        HotkeyInfo fresh;
        fresh.nSlot = nCell;
        list.insert(list.begin() + static_cast<long>(nAt), fresh);
        if (bXpCell) grid.AddFgEffect(1, 9, "interface052", 0);
    } else if (bXpCell) {
        // Keeps the entry that is about to be overwritten, so the default source below can take
        // back its type and owner.
        dlgMain.m_saveSlot = list[nAt];
        grid.AddFgEffect(1, 9, "interface052", 0);
    }
    // The reference is taken only after the possible insert, which may move the vector's storage
    // and make earlier references invalid.
    HotkeyInfo& entry = list[nAt];
    // 5: the entry by the source of the held thing.
    entry.nSlot = nCell;
    // This is the number UseMagic compares with dwKey, so cell 0 answers key 1.
    entry.nKey = static_cast<DWORD>(nCell + 1);
    entry.idObject = idHeld;
    switch (dwSource) {
    case GRID_SKILL_PICTURE:
        entry.nType = 7;
        entry.idOwner = 0;
        break;
    case 29: entry.nType = 2; break;
    case 65:
        if (CItem* pItem = g_objHero.GetPackageItem(GetDlgBestionMain().m_nSelIndex, 1)) {
            entry.nType = 5;
            // UseMagic hands this owner to CommandPet for type 5, so it must be the item's id and
            // not the package index.
            entry.idOwner = pItem->GetID();
        }
        break;
    case 68:
        if (const OBJID idCreature = static_cast<OBJID>(GetDlgBestionSkill().m_idBestion)) {
            entry.nType = 3;
            entry.idOwner = idCreature;
        }
        break;
    case 79:
        entry.nType = 1;
        if (!pHeldRecord) {
            OutputDebugStringA("CombieSkill NULL");
            return;
        }
        // Replaces the held id set above with the record's key, because UseMagic looks the record
        // up again by that key.
        entry.idObject = pHeldRecord->dwKey;
        break;
    case GRID_MAIN_QUICKBAR:
        // The source alone does not tell what was moved, so the kind and owner saved in step 3 are
        // used.
        entry.nType = nRememberedKind;
        entry.idOwner = dwRememberedA;
        break;
    default:
        entry.nType = dlgMain.m_saveSlot.nType;
        entry.idOwner = dlgMain.m_saveSlot.idOwner;
        if (dlgMain.m_idReservedSkill == 0) grid.DeleteFgEffect(1, 9, "interface052");
        break;
    }
    // 6.
    dlgMain.RefreshCoolDown(entry.idObject, TRUE);
}

// Ignores letter case; a null name matches nothing.
BOOL CMyShellDlg::IsCursorName(const char* pszName) const {
    if (!pszName) return FALSE;
    return strcasecmp(pszName, m_szCursorPicture) == 0 ? TRUE : FALSE;
}

// Clears the stored hint first, so that an early return leaves no hint from the last drawing
// behind.
void CMyShellDlg::DrawCursorPicture(const char* pszName) {
    m_strCursorHint.clear();
    // 1: the picture of that title.
    if (!pszName || !*pszName) return;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, pszName, 1, 30000) : nullptr;
    // The frame count must be above zero, since it is the divisor when the frame is chosen below.
    if (!pAni || pAni->GetFrameAmount() <= 0) return;
    // 2: a frame every 200 ms at the mouse.
    POINT pt{0, 0};
    GetCursorPos(&pt);
    RECT rcWindow{0, 0, 0, 0};
    // Turns the screen position into one relative to the window. With no window the rectangle
    // stays zero and the screen position is used as it is.
    if (GetSafeHwnd()) GetWindowRect(&rcWindow);
    pt.x -= rcWindow.left;
    pt.y -= rcWindow.top;
    // At 1000 ms with four frames, 1000 / 200 = 5 and 5 % 4 = 1, so frame 1 is shown.
    pAni->Show(static_cast<int>(timeGetTime() / 200 % static_cast<DWORD>(pAni->GetFrameAmount())), pt.x, pt.y, 0, 0);
    // 3, 4: the hint of the operate mode, then that of the second item-target mode.
    DWORD idHint = 0;
    switch (m_nOperateMode) {
    case 26: idHint = 129059; break;
    case 25: idHint = 129060; break;
    case 9:
    case 29: idHint = 160280; break;
    case 8: idHint = 160283; break;
    case 33: idHint = 161418; break;
    case 34: idHint = 161442; break;
    default: break;
    }
    if (idHint != 0) {
        // Leaves the whole function, so the second hint is not shown either. The picture has
        // already been drawn by then.
        if (g_bMouseOnMfcDialog) return;
        ShowCursorHint(GameText(idHint), pt);
    }
    // If the mode also had a hint, this second call replaces the stored text and position.
    if (m_dwPendingPickAction != 0) ShowCursorHint(GameText(127623), pt);
}

void CMyShellDlg::ShowCursorHint(const char* pszText, POINT pt) {
    // 5: the hint beside the mouse, kept inside the screen's right edge.
    char szHint[256] = "";
    // The length is measured on this copy, so width and position match the text that is really
    // shown, even if it was cut to fit.
    SafeStrCopy(szHint, sizeof szHint, pszText);
    const int nLength = static_cast<int>(std::strlen(szHint));
    int nX = pt.x;
    const int nScreenWidth = CMyBitmap::GetScreenWidth();
    // Counts 7 pixels for each byte: 20 bytes take 140, so at x 950 on a 1024 wide screen the hint
    // moves left to 884.
    if (nX + 7 * nLength > nScreenWidth) nX = nScreenWidth - 7 * nLength;
    ShowNormalMsgBox(szHint, nX, pt.y, nLength / 2 + 2, -1, 0);
    // Stores the text and the corrected position, not the raw mouse point.
    m_strCursorHint = szHint;
    m_ptCursorHint = POINT{nX, pt.y};
}

BOOL IsBattleViewOn() { return IsBattleMapOn(); }
