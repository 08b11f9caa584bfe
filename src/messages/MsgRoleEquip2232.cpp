/*
 * Applies a list of typed values to companion spirits. There can be two targets: the hero's own
 * spirit, and the one the spirit manager holds under the role id. Look and level go to both, the
 * other types to the hero's own spirit only.
 */
#include "messages/MsgRoleEquip2232.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgHolySpiritInfo.h"
#include "messages/MsgReader.h"
#include "role/GamePlayerSet.h"
#include "role/HolySpirit.h"
#include "views/HolySpiritMgr.h"

namespace {

constexpr int kFullLook = SPIRIT_LOOK_VIEW | SPIRIT_LOOK_HAIR | SPIRIT_LOOK_FACE | SPIRIT_LOOK_VALUE_A | SPIRIT_LOOK_EFFECT;

// Splits one decimal code. For 21230003 the last digit is 3, the face is 2123 % 1000 = 123 and the
// transform is 2, while the look is the low 16 bits of the whole number, 61875.
void SetLookCode(CHolySpirit& spirit, UI64 u64Value) {
    spirit.SetLook(static_cast<int>(u64Value & 0xffff));
    spirit.SetFace(static_cast<int>((u64Value / 10000) % 1000));
    spirit.m_nLookDigit = static_cast<int>(u64Value % 10);
    spirit.m_Info.idTransform = static_cast<int>(u64Value / 10000000);
}

}  // namespace

void CMsgRoleEquip2232::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID id = reader.U32(4);
    const bool bHero = id != 0 && id == g_objHero.GetID();
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    // Another role must be in the current map's player set; without a map only the hero's message
    // is handled.
    if (!bHero && !(pSet && pSet->GetPlayer(id, FALSE))) return;
    const int nCount = reader.I32(8);
    if (nCount <= 0) return;
    // The announced count is limited to the entries the message really holds.
    const unsigned nEntries = reader.Count(static_cast<DWORD>(nCount), ENTRY_AT, ENTRY_SIZE);
    // Stays null for other roles and when the hero has no such spirit, so each use below tests it.
    CHolySpirit* pOwn = bHero ? dynamic_cast<CHolySpirit*>(g_objHero.FindHolySpirit()) : nullptr;
    // Entries take effect one by one. For another role, the first type other than 4 or 5 ends the
    // whole message, but entries before it stay applied.
    for (unsigned i = 0; i < nEntries; ++i) {
        const unsigned nAt = ENTRY_AT + i * ENTRY_SIZE;
        const DWORD dwType = reader.U32(nAt);
        const UI64 u64Value = reader.U64(nAt + 4);
        const DWORD dwLow = static_cast<DWORD>(u64Value);
        // Only the look and the level are taken for a role other than the hero.
        if (dwType != 4 && dwType != 5 && !bHero) return;
        switch (dwType) {
            case 3:
                if (pOwn) pOwn->SetHair(static_cast<int>(dwLow & 0xffff));
                break;
            case 4:
                if (CHolySpirit* pSpirit = g_objHolySpiritMgr.GetSpirit(id)) SetLookCode(*pSpirit, u64Value);
                if (pOwn) SetLookCode(*pOwn, u64Value);
                break;
            case 5: {
                const int nLevel = static_cast<int>(dwLow);
                if (pOwn) {
                    pOwn->SetLevel(nLevel);
                    g_objHero.SetData(5, 0);
                    g_objHero.SetData(11, 0);
                    PostCmd(1026, 0);
                    for (DWORD dwData : {33u, 34u, 35u}) PostCmd(4031, dwData);
                    // The level is set before the look is applied, and the same level is passed
                    // along with the last digit of the owner's look.
                    ApplySpiritLook(*pOwn, g_objHero, g_objHero.m_Info.usLook % 10, nLevel, kFullLook);
                }
                if (CHolySpirit* pSpirit = g_objHolySpiritMgr.GetSpirit(id)) {
                    pSpirit->SetLevel(nLevel);
                    // The managed spirit takes the level even if its owner is not found; only the
                    // look needs the owner.
                    if (CPlayer* pOwner = GetGameMapManager()->FindRoleInAllMaps(id, TRUE))
                        ApplySpiritLook(*pSpirit, *pOwner, pOwner->m_Info.usLook % 10, nLevel, kFullLook);
                }
                break;
            }
            case 6:
                // Experience uses all 64 bits of the value; the life, mana and similar cases take
                // the low 32.
                if (pOwn) pOwn->SetExp(static_cast<long long>(u64Value));
                break;
            case 7:
                if (pOwn) pOwn->SetLife(dwLow);
                break;
            case 8:
                if (pOwn) pOwn->SetMana(dwLow);
                break;
            case 11:
                if (pOwn) pOwn->m_dwValue48 = dwLow;
                break;
            case 12:
                if (pOwn) pOwn->m_dwValue52 = dwLow;
                break;
            case 13:
                if (pOwn) pOwn->SetMaxLife(dwLow);
                break;
            case 14:
                if (pOwn) pOwn->SetValueB(dwLow);
                break;
            case 15:
                if (pOwn) pOwn->m_dwValue36 = dwLow;
                break;
            default: break;
        }
    }
}
