/*
 * Decides whether the hero may cast a magic now. SetMagic must come first: it loads the magic's
 * record and fixes the target cell. CheckCastable then runs its tests in a fixed order and stops
 * at the first that fails, so the order decides which refusal the player sees. Bits in the
 * record's masks switch single tests on, and a test returns 1 to let the cast pass.
 */
#include "items/MagicCastCheck.h"

#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "views/BattlePowerManager.h"

namespace {

constexpr int kPathLimit = 20;
constexpr DWORD kGroundMagicSort = 4;
constexpr DWORD kMagic7015 = 7015;

void RefuseLine(const char* pszText) { g_objChatMsgManager.AddMsg(pszText, 2005, 0xff0000, 0, 0, 0); }
void RefuseById(int idText) { g_objChatMsgManager.AddMsgById(idText, 2005, 0xff0000); }

// A numbered text formatted with the given values.
void RefuseFormatted(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[512];
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    RefuseLine(szText);
}

int PathLength(CGameMap* pMap, CMyPos posFrom, CMyPos posTo) {
    // Without a map the length is 0, which the callers treat as no way there.
    return pMap ? pMap->GetPathLength(posFrom, posTo, kPathLimit) : 0;
}

CMyPos HeroCell() {
    CMyPos pos{0, 0};
    g_objHero.GetPos(pos);
    return pos;
}

}  // namespace

CMagicCastCheck::CMagicCastCheck() : m_infoMagic{} { m_infoMagic.dwSelfMask = 1; }

CPlayer* CMagicCastCheck::FindTarget() {
    const OBJID idTarget = g_objHero.GetTargetSelectorId();
    return idTarget ? GetPlayerSet().GetPlayer(idTarget, FALSE) : nullptr;
}

// For a ground magic the target cell is taken from the mouse position, else it is the selected
// player's cell, or the hero's own when there is no target.
int CMagicCastCheck::SetMagic(DWORD idMagicType, DWORD dwLevel) {
    if (!g_objMagicData.QueryMagicType(idMagicType, dwLevel, m_infoMagic, 0)) return 0;
    if (m_infoMagic.dwTargetFlags & kGroundMagicSort) {
        GetMousePos(&m_posMouse.x, &m_posMouse.y);
        if (CGameMap* pMap = GetGameMap()) pMap->Screen2CellClamped(m_posMouse.x, m_posMouse.y, &m_posTarget.x, &m_posTarget.y);
        return 1;
    }
    if (CPlayer* pTarget = FindTarget())
        pTarget->GetPos(m_posTarget);
    else
        m_posTarget = HeroCell();
    return 1;
}

int CMagicCastCheck::CheckCastable(BOOL bShowMsg, BOOL bQuiet) {
    if (!CheckMapPlace(bShowMsg)) return 0;
    if (!CheckTarget(bShowMsg)) {
        // Command 4303 follows a failure of the target test or of the 7015 test, not of the
        // others.
        if (!bQuiet) PostCmd(4303, m_infoMagic.idMagicType);
        return 0;
    }
    if (!CheckSelf(bShowMsg)) return 0;
    if (!CheckMagic7015(bShowMsg)) {
        if (!bQuiet) PostCmd(4303, m_infoMagic.idMagicType);
        return 0;
    }
    if (!CheckMapType(bShowMsg)) return 0;
    return CheckBattleLevel(bShowMsg);
}

// Bits of the check mask add up: 3 asks for both the cell flag and the layer object test. Without
// a map those two pass.
int CMagicCastCheck::CheckMapPlace(BOOL bShowMsg) {
    CGameMap* pMap = GetGameMap();
    const DWORD dwMask = m_infoMagic.dwCheckMask;
    const int x = m_posTarget.x, y = m_posTarget.y;
    if ((dwMask & 1) && pMap && pMap->GetCellFlag(x, y) != 0 && !g_objHero.IsInFlightEx()) {
        if (bShowMsg) RefuseById(230292);
        return 0;
    }
    if ((dwMask & 2) && pMap && pMap->FindLayerObjAt(x, y)) {
        if (bShowMsg) RefuseById(230293);
        return 0;
    }
    if ((dwMask & 4) && g_objHero.IsSpecialCell(x, y)) {
        RefuseById(300291);
        return 0;
    }
    if (dwMask & 8) {
        if (!g_objHero.HasLinkedEntry()) return 0;
        if (pMap && pMap->GetMapItemAt(x, y) != 0) {
            RefuseById(300293);
            return 0;
        }
    }
    // This test reads the target mask, not the check mask, and fails without a map, as the length
    // is then 0.
    if ((m_infoMagic.dwTargetMask & 16) && PathLength(pMap, HeroCell(), m_posTarget) <= 0) {
        if (bShowMsg) RefuseById(230304);
        return 0;
    }
    return 1;
}

int CMagicCastCheck::CheckTarget(BOOL bShowMsg) {
    const DWORD dwMask = m_infoMagic.dwTargetMask;
    if (dwMask == 0) return 1;
    CPlayer* pTarget = FindTarget();
    if (!pTarget) {
        // With nothing selected and target flag 1 or 2 set, the hero is the target; a selected id
        // that yields no player is refused instead.
        if (g_objHero.GetTargetSelectorId() == 0 && (m_infoMagic.dwTargetFlags & 3) != 0) {
            pTarget = &g_objHero;
        } else {
            LogMsg("error：技能%d不是有目标的技能却配了目标类型掩码TargetMask=%d", static_cast<int>(m_infoMagic.idMagicType),
                   static_cast<int>(dwMask));
            return 0;
        }
    }
    int idText = 0;
    // Only the first matching branch counts. The bit 8 branch is entered whatever the path, so it
    // stands last: with mask 9 the path is measured only if status bit 65 is clear.
    if ((dwMask & 1) && pTarget->TestStatusBit65()) {
        idText = 230294;
    } else if ((dwMask & 2) && pTarget->TestStatusBit(39)) {
        idText = 230295;
    } else if ((dwMask & 4) && pTarget->GetNpcWord() == 220) {
        idText = 230303;
    } else if (dwMask & 8) {
        CMyPos posTarget{0, 0};
        pTarget->GetPos(posTarget);
        if (PathLength(GetGameMap(), HeroCell(), posTarget) <= 0) idText = 230304;
    }
    // Kept outside the chain so that it also runs after a path was found: mask 24 tests the path
    // first, then the role kind.
    if (idText == 0 && (dwMask & 16)) {
        const int nKind = pTarget->m_Info.nRoleKind;
        if (nKind == 10 || nKind == 124 || nKind == 125) idText = 300368;
    }
    if (idText == 0) return 1;
    if (bShowMsg) RefuseById(idText);
    return 0;
}

int CMagicCastCheck::CheckSelf(BOOL bShowMsg) {
    if (!bShowMsg || !(m_infoMagic.dwSelfMask & 1) || !g_objHero.TestStatusBit65()) return 1;
    RefuseFormatted(300292, {m_infoMagic.szName});
    return 0;
}

int CMagicCastCheck::CheckMagic7015(BOOL bShowMsg) {
    if (!bShowMsg || m_infoMagic.idMagicType != kMagic7015) return 1;
    CPlayer* pTarget = FindTarget();
    if (!pTarget || !pTarget->TestStatusBit(24)) return 1;
    RefuseById(300335);
    return 0;
}

int CMagicCastCheck::CheckMapType(BOOL bShowMsg) {
    CGameMap* pMap = GetGameMap();
    // Refusal takes both the map's flag 0x8000 and the magic's type bit 4; without a map the cast
    // passes.
    if (!pMap || !pMap->TestMapFlags(0, 0x8000) || !(m_infoMagic.dwTypeMask & 4)) return 1;
    if (bShowMsg) RefuseFormatted(230451, {m_infoMagic.szName});
    return 0;
}

int CMagicCastCheck::CheckBattleLevel(BOOL /*bShowMsg*/) {
    const DWORD dwRequired = m_infoMagic.dwBattleLevReq;
    if (dwRequired == 0) return 1;
    const int nLevel = GetBattlePowerManager()->GetPowerLevel();
    // The sign is tested before the cast, as -1 would become 4294967295 and meet any requirement.
    if (nLevel >= 0 && static_cast<DWORD>(nLevel) >= dwRequired) return 1;
    RefuseFormatted(290416, {static_cast<int>(dwRequired), m_infoMagic.szName});
    return 0;
}
