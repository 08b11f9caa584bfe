/*
 * Creates magics from the type table and decides whether the hero can use them at the moment.
 * ProcessEnable first applies the use interval and then, for a magic the hero owns, lets
 * UpdateEnabled weigh weapons, status bits and team rank. The weapon tests read equipment
 * positions 4 and 5 afresh on each call, so nothing has to be told when the equipment changes.
 */
#include "hero/Magic.h"

#include <new>

#include "base/Assert.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"

int CMagic::Init(DWORD idType, DWORD dwLevel, DWORD dwExp) {
    if (!g_objMagicData.QueryMagicType(idType, dwLevel, m_infoMagicType, 0)) return 0;
    m_dwExp = dwExp;
    return 1;
}

// The caller owns the returned object and has to delete it.
CMagic* CreateMagic(DWORD idType, DWORD dwLevel, DWORD dwExp) {
    CMagic* pMagic = new (std::nothrow) CMagic;
    if (!pMagic) {
        LogAssert("pMagic", __LINE__, MY_SOURCE_FILE);
        return nullptr;
    }
    if (!pMagic->Init(idType, dwLevel, dwExp)) {
        delete pMagic;
        return nullptr;
    }
    return pMagic;
}

int CMagic::ProcessEnable() {
    // The unsigned difference stays right when the clock wraps: a last use at 0xFFFFFFF0 and a
    // time of 0x10 give 32 milliseconds.
    if (timeGetTime() - m_dwLastUseTime < m_infoMagicType.dwIntervalMin) {
        m_bEnabled = FALSE;
        return 0;
    }
    m_bEnabled = TRUE;
    return m_idOwner == g_objHero.GetID() ? UpdateEnabled() : 0;
}

namespace {

DWORD MagicHandWeaponType(int nPosition) {
    const CItem* pItem = g_objHero.GetEquipment(nPosition);
    return pItem ? pItem->GetWeaponKind() : 0;
}

}  // namespace

// Whether the hero holds the weapon type in a hand (400 takes 410 and 420 too).
BOOL HeroHoldsWeaponType(DWORD dwWeaponType) {
    const DWORD dwRight = MagicHandWeaponType(4);
    const DWORD dwLeft = MagicHandWeaponType(5);
    if (dwRight == dwWeaponType || dwLeft == dwWeaponType) return TRUE;
    if (dwWeaponType == 400)
        for (DWORD dw : {dwRight, dwLeft})
            if (dw == 410 || dw == 420) return TRUE;
    return FALSE;
}

BOOL HeroHoldsTwinWeapons() {
    const DWORD dwRight = MagicHandWeaponType(4);
    // Both positions are tested for an item because two empty hands would each give kind 0 and so
    // compare equal.
    return g_objHero.GetEquipment(4) && g_objHero.GetEquipment(5) && dwRight == MagicHandWeaponType(5);
}

int CMagic::UpdateEnabled() {
    const MagicTypeRecord& r = m_infoMagicType;
    // Types from 30000 up skip the checks and keep the state ProcessEnable has just set.
    if (r.idMagicType >= 30000) return 0;
    CHero& hero = g_objHero;
    BOOL bUsable = TRUE;
    if (hero.GetTimedViewState() && r.dwSort != 19) bUsable = FALSE;
    // The order matters: type 1115 is judged by its matching pair alone, whatever its weapon type
    // says, and weapon type 900 counts only in position 5, where HeroHoldsWeaponType would accept
    // either hand.
    if (r.idMagicType == 1115) {
        if (!HeroHoldsTwinWeapons()) bUsable = FALSE;
    } else if (r.dwWeaponType == 900) {
        if (MagicHandWeaponType(5) != 900) bUsable = FALSE;
    } else if (r.dwWeaponType != 0 && !HeroHoldsWeaponType(r.dwWeaponType)) {
        bUsable = FALSE;
    }
    if (hero.TestStatusBit(65)) bUsable = FALSE;
    if (r.dwKind == 1 && !hero.TestStatusBit(102)) bUsable = FALSE;
    if (r.dwKind == 3 && !hero.TestStatusBit(121)) bUsable = FALSE;
    if (r.dwSort == 29 && !hero.IsTeamLeader()) bUsable = FALSE;
    if (bUsable == m_bEnabled) return 0;
    m_bEnabled = bUsable;
    return 1;
}

int IsOrdinaryEffectType(DWORD idType) {
    switch (idType) {
    case 7001: case 7002: case 7003: case 7007: case 7017: case 7019: case 7076: return 0;
    default: return 1;
    }
}

int IsType7000Or7010(DWORD idType) { return idType == 7000 || idType == 7010; }

int IsBlockedInStatus57(DWORD idType) { return idType == 7011 || idType == 7019 || idType == 7049; }
