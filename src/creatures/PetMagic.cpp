// The creature's magics: its list and cool-downs, the checks before a cast,
// the magic attack sent for it and the cast that waits until it is in range.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "map/GameMap.h"
#include "messages/MsgInteract.h"
#include "network/MsgScramble.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugOut.h"
#include "role/GamePlayerSet.h"

namespace {

constexpr DWORD kChannel = 2005;
constexpr DWORD kColour = 0xff0000;

void Refuse(int idText) { g_objChatMsgManager.AddMsgById(idText, kChannel, kColour); }

// If the text can't be formatted, no line is shown; the callers refuse the cast all the same.
void RefuseWithName(int idText, const CMagic& magic) {
    char szLine[256];
    if (FormatGameText(szLine, sizeof szLine, GameText(static_cast<DWORD>(idText)), {magic.GetName()}))
        g_objChatMsgManager.AddMsg(szLine, kChannel, kColour, 0, 0, 0);
}

bool IsType(DWORD idType, std::initializer_list<DWORD> types) {
    return std::find(types.begin(), types.end(), idType) != types.end();
}

// A child that is not an integer counts as 0.
int PendingInt(CMyData& tree, const char* pszName) {
    const CMyData& child = tree[pszName];
    return child.GetType() == CMyData::TYPE_INT ? child.GetInt() : 0;
}

}  // namespace

// Maps 6000 to 6399 onto kinds 1 to 4 by the hundreds digit, and everything else to 0. Type 6215
// has hundreds digit 2 and so is kind 3; 6400 is kind 0.
int PetMagicKind(DWORD idType) {
    if (idType / 1000 != 6) return 0;
    const DWORD dwHundreds = idType % 1000 / 100;
    return dwHundreds <= 3 ? static_cast<int>(dwHundreds) + 1 : 0;
}

// Adds a magic or updates a known one in place, so pointers to a known CMagic stay good. Command
// 1131 is posted only when the list grows.
void CPet::SetMagic(DWORD idType, DWORD dwLevel, DWORD dwValue) {
    CMagic* pMagic = GetMagic(idType);
    if (pMagic) {
        // If no record exists for this type and level, the magic keeps its old level and
        // experience.
        if (const MagicTypeRecord* pRecord = g_objMagicData.FindMagicType(idType, dwLevel)) {
            pMagic->m_infoMagicType = *pRecord;
            pMagic->m_dwExp = dwValue;
            pMagic->m_idOwner = GetID();
        }
    } else {
        pMagic = CreateMagic(idType, dwLevel, dwValue);
        if (!pMagic) return;
        pMagic->m_idOwner = GetID();
        m_vecMagic.push_back(pMagic);
        PostCmd(1131, 0);
    }
    // Read from the magic rather than from the arguments, so it matches the record really in
    // force.
    const DWORD dwCoolDown = pMagic->m_infoMagicType.dwCoolDown;
    SetCoolDown(idType, dwCoolDown);
    // The hero may hold another object for the same creature id; its cool-down length is kept
    // equal to this one's.
    if (CPet* pOwn = dynamic_cast<CPet*>(g_objHero.FindPetRoleByItemId(GetID(), 0)); pOwn && pOwn != this)
        pOwn->SetCoolDown(idType, dwCoolDown);
}

BOOL CPet::RemoveMagic(DWORD idType) {
    for (size_t i = m_vecMagic.size(); i-- > 0;) {
        if (m_vecMagic[i]->GetType() != idType) continue;
        CMagic* pMagic = m_vecMagic[i];
        // The pointer is taken out of the list before the delete, so the list never holds a dead
        // magic. The cool-down entry stays: a magic learned again goes on with its old start time.
        m_vecMagic.erase(m_vecMagic.begin() + static_cast<std::ptrdiff_t>(i));
        try {
            delete pMagic;
        } catch (...) {
        }
        return TRUE;
    }
    return FALSE;
}

// The creature owns its magics, so pointers obtained from GetMagic or GetMagicByIndex are dead
// after this call.
void CPet::ClearMagics() {
    for (CMagic* pMagic : m_vecMagic) {
        try {
            delete pMagic;
        } catch (...) {
        }
    }
    m_vecMagic.clear();
    m_mapCoolDown.clear();
}

int CPet::GetMagicAmount(BOOL bKindOnly) const {
    if (!bKindOnly) return static_cast<int>(m_vecMagic.size());
    int n = 0;
    for (const CMagic* pMagic : m_vecMagic) n += PetMagicKind(pMagic->GetType()) != 0;
    return n;
}

CMagic* CPet::GetMagicByIndex(int nIndex, int nKind) const {
    int n = 0;
    for (CMagic* pMagic : m_vecMagic) {
        if (nKind != 0 && PetMagicKind(pMagic->GetType()) != nKind) continue;
        // Only magics that pass the kind test are counted. With types 7011, 6105, 6120 and kind 2,
        // index 1 gives 6120. Kind 0 counts the whole list.
        if (n++ == nIndex) return pMagic;
    }
    return nullptr;
}

CMagic* CPet::GetMagic(DWORD idType) const {
    for (CMagic* pMagic : m_vecMagic)
        if (pMagic->GetType() == idType) return pMagic;
    return nullptr;
}

// An entry is the pair (start time, duration), and start 0 means not running. Changing the
// duration keeps the start, so a level change doesn't cut off a running cool-down.
void CPet::SetCoolDown(DWORD idType, DWORD dwDuration) {
    auto it = m_mapCoolDown.find(idType);
    if (it == m_mapCoolDown.end())
        m_mapCoolDown[idType] = {0, dwDuration};
    else
        it->second.second = dwDuration;
}

void CPet::StartCoolDown(DWORD idType, DWORD dwTime) {
    // For a type without an entry this creates one with duration 0, so SetCoolDown has to supply
    // the length.
    m_mapCoolDown[idType].first = dwTime;
    PostCmd(4302, idType);
}

BOOL CPet::IsInCoolDown(DWORD idType, DWORD dwNow, DWORD* pSeconds) const {
    auto it = m_mapCoolDown.find(idType);
    if (it == m_mapCoolDown.end() || it->second.first == 0) return FALSE;
    const DWORD dwStart = it->second.first;
    const DWORD dwDuration = it->second.second;
    // The unsigned difference stays right when the millisecond clock wraps. With start 10000 and
    // duration 5000 the magic still cools at 15000 and is free at 15001.
    if (dwDuration < dwNow - dwStart) return FALSE;
    // Rounded down to whole seconds: at 12500 in the same example 2500 ms remain, giving 2. The
    // last second therefore reads 0 while the result is still TRUE.
    if (pSeconds) *pSeconds = (dwStart + dwDuration - dwNow) / 1000;
    return TRUE;
}

DWORD CPet::GetCoolDown(DWORD idType) const {
    auto it = m_mapCoolDown.find(idType);
    return it != m_mapCoolDown.end() ? it->second.second : 0;
}

void CPet::StartCast(DWORD dwDuration) {
    // A cast already running keeps its own start and duration.
    if (m_bCasting) return;
    m_dwCastStart = timeGetTime();
    m_dwCastDuration = dwDuration;
    m_bCasting = 1;
    char szTrace[64];
    std::snprintf(szTrace, sizeof szTrace, "Pet magic begin at:%06u --- end at:%06u\n", m_dwCastStart,
                  m_dwCastStart + dwDuration);
    OutputDebugStringA(szTrace);
}

void CPet::EndCast() {
    m_bCasting = 0;
    // A creature that walks or is held keeps its present pose.
    if (!IsMoving() && !m_nHold) StandIdle();
}

void CPet::ProcessCastInProgress() {
    // This check has to be called repeatedly: until EndCast clears m_bCasting, CanCast refuses
    // further casts. A cast begun at 1000 with duration 700 ends at the first call from 1700 on.
    if (m_bCasting && timeGetTime() >= m_dwCastStart + m_dwCastDuration) EndCast();
}

void CPet::ProcessMagic() {
    for (CMagic* pMagic : m_vecMagic) pMagic->ProcessEnable();
}

// The tests run in order and the first failure decides, so at most one line is shown. Some
// failures return FALSE silently. Both the creature's and the hero's status bits can forbid the
// cast.
BOOL CPet::CanCast(DWORD idType) {
    CHero& hero = g_objHero;
    if (hero.TestStatusBit(39)) return Refuse(230302), FALSE;
    if (idType >= 30000 || m_nHold) return FALSE;
    if (TestStatusBit(65) || TestStatusBit(66)) return Refuse(310078), FALSE;
    if (hero.TestStatusBit(65) || hero.TestStatusBit(66)) return Refuse(310079), FALSE;
    if (TestStatusBit(74) || TestStatusBit(10)) return FALSE;
    if (hero.TestStatusBit(126)) return Refuse(161071), FALSE;
    if (m_bCasting) return Refuse(100055), FALSE;
    CMagic* pMagic = GetMagic(idType);
    if (!pMagic) return Refuse(100056), FALSE;
    if (hero.TestStatusBit(57) && IsType(idType, {7011, 7019, 7049})) return Refuse(310223), FALSE;
    const MagicTypeRecord& r = pMagic->m_infoMagicType;
    CGameMap* pMap = hero.GetMap();
    // On such a map a magic needs bMapKindAllowed and must not be offensive; the next test bars
    // only offensive magics and says so.
    if (pMap && pMap->IsRegion128OrFlag() && (r.bMapKindAllowed == 0 || r.dwOffensive != 0)) return FALSE;
    if (pMap && !pMap->NotRegion8() && r.dwOffensive != 0) return Refuse(100157), FALSE;
    if (!pMagic->m_bEnabled) return Refuse(100055), FALSE;
    // Mana and energy are the hero's, not the creature's.
    if (hero.GetMana() < r.dwUseMp) return Refuse(100057), FALSE;
    if (static_cast<DWORD>(hero.GetUsableEnergy()) < r.dwNeedPoints) return Refuse(100118), FALSE;
    DWORD dwSeconds = 0;
    if (IsCooling(idType, timeGetTime(), &dwSeconds)) {
        char szLine[256];
        if (FormatGameText(szLine, sizeof szLine, GameText(310071),
                           {static_cast<int>(dwSeconds / 60), static_cast<int>(dwSeconds % 60), pMagic->GetName()}))
            g_objChatMsgManager.AddMsg(szLine, kChannel, kColour, 0, 0, 0);
        return FALSE;
    }
    return TRUE;
}

// The range is a square, as both axes are tested separately: with distance 8 an offset of (8, 8)
// is inside and (9, 0) is not. Without a magic the distance is 8.
BOOL CPet::InMagicRange(const CMagic* pMagic, int nPosX, int nPosY) const {
    const int nDistance = pMagic ? static_cast<int>(pMagic->m_infoMagicType.dwDistance) : 8;
    return std::abs(m_Info.posCell.x - nPosX) <= nDistance && std::abs(m_Info.posCell.y - nPosY) <= nDistance;
}

void CPet::Approach(int nPosX, int nPosY) {
    if (TestStatusBit(57)) return;
    // Flag 24 is what ProcessPendingCast waits for. Setting it again after WalkTo makes sure it is
    // set on return, whatever the walk does to flags.
    AddFlag(24);
    WalkTo(nPosX, nPosY, 0);
    AddFlag(24);
}

// Sends the attack and starts the local cast time. Target, cell and type are scrambled with the
// creature's own id, which itself goes out plain along with level and direction.
void CPet::SendMagicAttack(const CMagic& magic, OBJID idTarget, int nPosX, int nPosY) {
    const OBJID idSelf = GetID();
    const WORD usType = static_cast<WORD>(magic.GetType());
    CMsgInteract msg;
    if (msg.Create(INTERACT_MAGICATTACK, idSelf, ScrambleTargetId(idSelf, idTarget),
                   ScramblePosX(idSelf, static_cast<WORD>(nPosX)), ScramblePosY(idSelf, static_cast<WORD>(nPosY)),
                   ScrambleMagicType(idSelf, usType), static_cast<WORD>(magic.m_infoMagicType.dwLevel), GetDir()))
        msg.Send();
    const MagicTypeRecord& r = magic.m_infoMagicType;
    if (r.szSenderEffect[0]) g_objHero.ShowRoleEffect(r.szSenderEffect);
    // The three times are added: 300, 200 and 500 keep the creature casting for 1000 ms.
    StartCast(r.dwDelay + r.dwDelay2 + r.dwIntervalMin);
}

// Decides by the magic's target flags whether pTarget may be hit. pWrongKind becomes TRUE only
// when a side test (0x400 or 0x800) fails, which lets CastOnRole pick a more exact refusal.
BOOL CPet::CheckTargetFilter(const CMagic& magic, CPlayer* pTarget, BOOL bPass, BOOL* pWrongKind) {
    if (pWrongKind) *pWrongKind = FALSE;
    CHero& hero = g_objHero;
    CGamePlayerSet* pSet = GetPlayerSet();
    // A target other than this creature must be found in the player set.
    if (!pTarget || (pTarget != this && !(pSet && pSet->GetPlayer(pTarget->GetID(), TRUE)))) return FALSE;
    const DWORD dwFlags = magic.m_infoMagicType.dwTargetFlags;
    const bool bSelf = pTarget == this;
    const OBJID id = pTarget->GetID();
    if (dwFlags == 0) return !bSelf && bPass != 1;
    // This acceptance comes before the side tests: with flags 0x401 the hero passes without being
    // asked for a side.
    if ((dwFlags & 1) && (bSelf || pTarget == &hero)) return TRUE;
    if (((dwFlags & 0x400) && !hero.IsOnHeroSide(pTarget)) || ((dwFlags & 0x800) && !hero.IsOnOtherSide(pTarget))) {
        if (pWrongKind) *pWrongKind = TRUE;
        return FALSE;
    }
    if ((dwFlags & 2) && !bSelf) return FALSE;
    // The target must have status bit 65 without bit 67.
    if ((dwFlags & 0x10) && !(pTarget->TestStatusBit(65) && !pTarget->TestStatusBit(67))) return FALSE;
    if ((dwFlags & 0x40) && (IsPlayerId(id) || pTarget->m_Info.bOwned)) return FALSE;
    if ((dwFlags & 0x80) && IsMonsterId(id)) return FALSE;
    if ((dwFlags & 0x100) && IsCreatureId(id)) return FALSE;
    if ((dwFlags & 0x200) && pTarget->IsMonsterKind()) return FALSE;
    return TRUE;
}

// Returns 1 only when the attack was sent. A target out of range gives 0 as well, but the cast is
// stored and ProcessPendingCast tries it again later.
int CPet::CastOnRole(DWORD idType, OBJID idTarget, BOOL bForce, BOOL bPass) {
    CHero& hero = g_objHero;
    if (!CanCast(idType)) return 0;
    if (TestStatusBit(74) || TestStatusBit(10) || TestStatusBit(24)) return 0;
    if (TestStatusBit(40)) return Refuse(300327), 0;
    if (hero.IsInProtectionState() && hero.GetProtectionPass() == 0 && IsHeroCreature()) return Refuse(300448), 0;
    CGamePlayerSet* pSet = GetPlayerSet();
    CPlayer* pTarget = pSet ? pSet->GetPlayer(idTarget, TRUE) : nullptr;
    // The player set may not hold this creature, so its own id is matched separately.
    if (!pTarget && idTarget == GetID()) pTarget = this;
    if (pTarget && pTarget != &hero) {
        if (pTarget->TestStatusBit(106)) return 0;
        if (pTarget->TestStatusBit(40)) return Refuse(300367), 0;
    }
    CMagic* pMagic = GetMagic(idType);
    if (!pMagic) return 0;
    const MagicTypeRecord& r = pMagic->m_infoMagicType;
    const bool bSelfOnly = r.dwSort == 2 || (r.dwSort == 7 && r.dwOffensive == 0);
    // Despite the flag's name, players and the hero are accepted too; other roles are turned down
    // without a line.
    if (bSelfOnly && pTarget && !IsPlayerId(pTarget->GetID()) && pTarget != &hero && pTarget != this) return 0;
    if (!pTarget) {
        if (!pMagic->TestTargetFlags(1) && !pMagic->TestTargetFlags(2) && r.dwSort != 29)
            return RefuseWithName(310027, *pMagic), 0;
        // With no target found, the creature casts on itself, provided target flag 1 or 2 or sort
        // 29 permits it.
        pTarget = this;
    }
    BOOL bWrongKind = FALSE;
    if (!CheckTargetFilter(*pMagic, pTarget, bPass, &bWrongKind)) {
        if (!bWrongKind) return RefuseWithName(310027, *pMagic), 0;
        const OBJID id = pTarget->GetID();
        const bool bMonsterOrOwn = IsMonsterId(id) || (IsCreatureId(id) && hero.FindPetRole(id, 0));
        return Refuse(bMonsterOrOwn ? 310076 : 310077), 0;
    }
    const CMyPos posTarget = pTarget->m_Info.posCell;
    if (!InMagicRange(pMagic, posTarget.x, posTarget.y)) {
        Refuse(310080);
        // Old values are cleared first, so nothing from an earlier cast mixes in. bRang 0 marks a
        // cast on a role, which is looked up again by id later.
        m_pendingCast.ClearChildren();
        m_pendingCast["MagicType"].SetInt(static_cast<int>(idType));
        m_pendingCast["bRang"].SetInt(0);
        m_pendingCast["PlayerID"].SetInt(static_cast<int>(pTarget->GetID()));
        m_pendingCast["bForce"].SetInt(bForce);
        m_pendingCast["bPass"].SetInt(bPass);
        m_pendingCast["DisLen"].SetInt(static_cast<int>(r.dwDistance));
        m_pendingCast["PosTargetX"].SetInt(posTarget.x);
        m_pendingCast["PosTargetY"].SetInt(posTarget.y);
        Approach(posTarget.x, posTarget.y);
        return 0;
    }
    const bool bPeaceAction = IsType(r.dwSenderAction, {37, 70, 75, 76, 120, 141, 233, 236});
    // An offensive magic outside the listed actions needs the hero's CanAttack. A forced cast gets
    // by without it, but only while g_nPkMode is 0.
    if (r.dwOffensive != 0 && !bPeaceAction && !hero.CanAttack(pTarget, bForce) && (!bForce || g_nPkMode != 0))
        return 0;
    CMyPos posCast = m_Info.posCell;
    // Sorts 1 and 6 send the target's cell, the others the creature's own.
    if (r.dwSort == 1 || r.dwSort == 6) posCast = posTarget;
    SendMagicAttack(*pMagic, pTarget->GetID(), posCast.x, posCast.y);
    return 1;
}

void CPet::CastAtCell(DWORD idType, int nPosX, int nPosY) {
    CHero& hero = g_objHero;
    if (!CanCast(idType) || idType >= 30000 || m_nHold) return;
    if (TestStatusBit(65) || TestStatusBit(66) || TestStatusBit(74) || TestStatusBit(10) || TestStatusBit(24)) return;
    if (TestStatusBit(40)) return Refuse(300327);
    if (hero.TestStatusBit(126)) return Refuse(161071);
    if (hero.IsInProtectionState() && hero.GetProtectionPass() == 0 && IsHeroCreature()) return Refuse(300448);
    // Turns before the range test, so the creature faces the cell even when it must walk there
    // first.
    FaceCell(nPosX, nPosY);
    if (m_bCasting) return Refuse(100055);
    CMagic* pMagic = GetMagic(idType);
    if (!pMagic) return;
    if (!InMagicRange(pMagic, nPosX, nPosY)) {
        m_pendingCast.ClearChildren();
        m_pendingCast["MagicType"].SetInt(static_cast<int>(idType));
        // bRang 1 marks a cast at a cell; no role id or force values are stored for it.
        m_pendingCast["bRang"].SetInt(1);
        m_pendingCast["PosTargetX"].SetInt(nPosX);
        m_pendingCast["PosTargetY"].SetInt(nPosY);
        m_pendingCast["DisLen"].SetInt(static_cast<int>(pMagic->m_infoMagicType.dwDistance));
        Approach(nPosX, nPosY);
        return;
    }
    FaceCell(nPosX, nPosY);
    // Such magics stop here: the creature has turned, but nothing is sent.
    if (pMagic->TestUseFlags(8) || pMagic->m_infoMagicType.dwClickSort == 1) return;
    SendMagicAttack(*pMagic, 0, nPosX, nPosY);
    SetDir(GetDirTo(nPosX, nPosY));
}

void CPet::ProcessPendingCast() {
    if (!TestFlag(24)) return;
    const int nX = PendingInt(m_pendingCast, "PosTargetX");
    const int nY = PendingInt(m_pendingCast, "PosTargetY");
    const int nDistance = PendingInt(m_pendingCast, "DisLen");
    // Measured to the stored cell with the stored distance: for cell (50, 60) and distance 5, a
    // creature at (45, 62) is near enough. Until then the flag stays set and the next call tests
    // again.
    if (std::abs(m_Info.posCell.x - nX) > nDistance || std::abs(m_Info.posCell.y - nY) > nDistance) return;
    // The flag must go before the cast. A target that has moved away makes CastOnRole call
    // Approach again, and clearing the flag afterwards would drop that new wait.
    DelFlag(24);
    const DWORD idType = static_cast<DWORD>(PendingInt(m_pendingCast, "MagicType"));
    if (PendingInt(m_pendingCast, "bRang") == 1)
        CastAtCell(idType, nX, nY);
    else
        CastOnRole(idType, static_cast<OBJID>(PendingInt(m_pendingCast, "PlayerID")), PendingInt(m_pendingCast, "bForce"),
                   PendingInt(m_pendingCast, "bPass"));
}
