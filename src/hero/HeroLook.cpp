// The hero's appearance sources: its own look (0), its companion spirit's
// (1) and the stored alternative record (2), for seven appearance parts.
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"

namespace {

// Reads and writes each appearance part at one of the sources and redraws the hero from the chosen
// one. The macro at the end generates the public getters and setters over HeroLookAccess, and
// SetLookSource redraws all parts through RefreshLookPart. The values must stay consecutive,
// because that loop runs from the first to the last. Several switches treat the last part as their
// default, so a new part needs its own case in each.
enum HeroLookPart { kLookPart, kFacePart, kHairPart, kMountPart, kArmorPart, kRWeaponPart, kLWeaponPart };

// The part's own field of a role.
DWORD HeroOwnPart(const CRole& role, int nPart) {
    const CRoleInfo& info = role.m_Info;
    switch (nPart) {
    case kLookPart: return info.usLook;
    case kFacePart: return info.usFace;
    case kHairPart: return info.usHair;
    case kMountPart: return info.idMount;
    case kArmorPart: return info.idGarment;
    case kRWeaponPart: return info.idRWeapon;
    default: return info.idLWeapon;
    }
}

// The field alone, without a view change.
void HeroWriteOwnPart(CRole& role, int nPart, DWORD dwValue) {
    // Look, face and hair are stored in 16 bits; the other parts keep all 32.
    CRoleInfo& info = role.m_Info;
    switch (nPart) {
    case kLookPart: info.usLook = static_cast<WORD>(dwValue); break;
    case kFacePart: info.usFace = static_cast<WORD>(dwValue); break;
    case kHairPart: info.usHair = static_cast<WORD>(dwValue); break;
    case kMountPart: info.idMount = dwValue; break;
    case kArmorPart: info.idGarment = dwValue; break;
    case kRWeaponPart: info.idRWeapon = dwValue; break;
    default: info.idLWeapon = dwValue; break;
    }
}

// The part's role setter.
void HeroApplyPart(CRole& role, int nPart, DWORD dwValue) {
    switch (nPart) {
    case kLookPart: role.SetLook(static_cast<int>(dwValue)); break;
    case kFacePart: role.SetFace(static_cast<int>(dwValue)); break;
    case kHairPart: role.SetHair(static_cast<int>(dwValue)); break;
    case kMountPart: role.SetMount(dwValue); break;
    case kArmorPart:
        // The garment is written in two steps: the field for later reads and the view part for
        // what is drawn. Leaving one out would let the two drift apart.
        role.m_Info.idGarment = dwValue;
        role.SetViewPart(_VAR_HEAD, static_cast<int>(dwValue));
        break;
    case kRWeaponPart: role.SetRWeapon(dwValue); break;
    default: role.SetLWeapon(dwValue); break;
    }
}

DWORD HeroStoredPart(const CHero::CStoredLook& look, int nPart) {
    switch (nPart) {
    case kLookPart: return look.dwLook;
    case kFacePart: return look.dwFace;
    case kHairPart: return look.dwHair;
    case kMountPart: return look.dwMount;
    case kArmorPart: return look.dwArmor;
    case kRWeaponPart: return look.dwRWeapon;
    // The stored record has no left weapon, so that part reads as 0.
    default: return 0;
    }
}

struct HeroLookAccess {
    static DWORD Get(CHero& hero, int nSource, int nPart) {
        if (nSource == 0) return HeroOwnPart(hero, nPart);
        if (nSource == 2) {
            const DWORD dwStored = HeroStoredPart(hero.m_lookStored, nPart);
            // A stored 0 means "not set" only for look, face and hair; for mount, armor and
            // weapons it is returned as it is.
            const bool bFallback = nPart == kLookPart || nPart == kFacePart || nPart == kHairPart;
            if (dwStored != 0 || !bFallback) return dwStored;
            // With stored hair 0 and previous source 1, a spirit with hair 305 gives 305, and no
            // spirit gives 0. After any other source the hero's own hair is used.
            return hero.GetPrevLookSource() == 1 ? Get(hero, 1, nPart) : HeroOwnPart(hero, nPart);
        }
        CPlayer* pSpirit = hero.GetHolySpirit();
        return pSpirit ? HeroOwnPart(*pSpirit, nPart) : 0;
    }

    static void Set(CHero& hero, int nSource, int nPart, DWORD dwValue) {
        if (nSource == 0) {
            HeroApplyPart(hero, nPart, dwValue);
            CGameMap* pMap = hero.GetMap();
            CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
            // The hero's linked roles take on the same part, provided the map has a player set and
            // the role is found there.
            for (int i = 0; pSet && i < hero.GetLinkedAmount(); ++i)
                if (CPlayer* pLinked = pSet->GetPlayer(hero.GetLinkedRoleIdAt(i), TRUE)) HeroApplyPart(*pLinked, nPart, dwValue);
        } else if (nSource == 2) {
            // Writing to source 2 changes the hero's own field, not the stored record, and does
            // not touch the view. A value equal to the stored one is skipped, except for the left
            // weapon, which has no stored value to compare with.
            if (nPart == kLWeaponPart || dwValue != HeroStoredPart(hero.m_lookStored, nPart))
                HeroWriteOwnPart(hero, nPart, dwValue);
        } else if (CPlayer* pSpirit = hero.GetHolySpirit()) {
            // Any source other than 0 and 2 means the spirit; without one the value is dropped.
            HeroApplyPart(*pSpirit, nPart, dwValue);
        }
    }
};

}  // namespace

// Creates nothing itself and just returns what GetHolySpirit gives.
CPlayer* CHero::CreateHolySpirit() { return GetHolySpirit(); }

void CHero::RefreshLookPart(int nPart) {
    const DWORD dwValue = HeroLookAccess::Get(*this, m_nLookSource, nPart);
    switch (nPart) {
    case kLookPart: SetViewPart(_VAR_LOOK, static_cast<int>(dwValue)); break;
    case kFacePart: SetViewPart(_VAR_FACE, static_cast<int>(dwValue)); break;
    case kHairPart: SetViewPart(_VAR_HAIR, static_cast<int>(dwValue)); break;
    case kMountPart: SetMountEx(dwValue, 0); break;
    case kArmorPart: SetViewPart(_VAR_HEAD, static_cast<int>(dwValue)); break;
    case kRWeaponPart:
        // Weapons are left alone while the hero is mounted. In SetLookSource the mount is
        // refreshed before them, so this test sees the new mount.
        if (!IsMounted()) SetViewPart(_VAR_RWEAPON, static_cast<int>(dwValue));
        break;
    default:
        if (!IsMounted()) SetViewPart(_VAR_LWEAPON, static_cast<int>(dwValue));
        break;
    }
}

void CHero::SetLookSource(int nSource) {
    // The old source must be saved before the redraw, because source 2 falls back according to it.
    // Choosing 2 twice in a row makes 2 the previous source, and the fallback goes from the spirit
    // to the hero's own values.
    m_nLookSourcePrev = m_nLookSource;
    m_nLookSource = nSource;
    for (int nPart = kLookPart; nPart <= kLWeaponPart; ++nPart) RefreshLookPart(nPart);
    PostCmd(3623, 0);
}

// Each setter redraws its part while source 1 is shown, whichever source was written. A write to
// source 0 changes the hero's view directly, so the redraw puts the spirit's value back.
#define HERO_LOOK_PART(Name, Part)                                                    \
    DWORD CHero::Get##Name##For(int nSource) { return HeroLookAccess::Get(*this, nSource, Part); } \
    void CHero::Set##Name##For(int nSource, DWORD dwValue) {                          \
        HeroLookAccess::Set(*this, nSource, Part, dwValue);                           \
        if (m_nLookSource == 1) RefreshLookPart(Part);                                \
    }

HERO_LOOK_PART(Look, kLookPart)
HERO_LOOK_PART(Face, kFacePart)
HERO_LOOK_PART(Hair, kHairPart)
HERO_LOOK_PART(Mount, kMountPart)
HERO_LOOK_PART(Armor, kArmorPart)
HERO_LOOK_PART(RWeapon, kRWeaponPart)
HERO_LOOK_PART(LWeapon, kLWeaponPart)

#undef HERO_LOOK_PART
