// Building upgrades (the resource, castle level and base building checks)
// and the two castle effects: the ambient effect that recurs around the hero
// and the level-up effect over a building that has just gained a level.
#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgCastle.h"
#include "platform/core/Clock.h"
#include "social/CastleCommands.h"
#include "social/CastleManager.h"

namespace {

constexpr const char* kLevelUpEffect = "buildlevupeff";
// The effect kinds are single bits, since both can be set in m_nEffectFlags together.
constexpr int kEffectAmbient = 2;
constexpr int kEffectLevelUp = 4;
constexpr int kUserAttribCost3 = 52;

// Goes through world coordinates, as the map has no direct step used here. Without a map the
// result is (0,0).
CMyPos CellToScreen(CMyPos posCell) {
    CGameMap* pMap = GetGameMap();
    CMyPos posWorld{0, 0}, posScreen{0, 0};
    if (!pMap) return posScreen;
    pMap->Cell2World(posCell.x, posCell.y, &posWorld.x, &posWorld.y);
    pMap->World2Screen(posWorld.x, posWorld.y, &posScreen.x, &posScreen.y);
    return posScreen;
}

// 1 to 5 cells either way.
int RandomOffset() {
    // The size starts at 1, so an offset is never 0 and the ambient effect stays off the hero's
    // own row and column.
    const int nOffset = RandomRange(1, 5);
    return RandomRange(0, 1) == 1 ? nOffset : -nOffset;
}

}  // namespace

// nReason is written only for a refusal with a message: 1 for costs, 2 for the castle level, 3 for
// the base building. An unknown building or type returns FALSE without touching it, so the caller
// must set it to 0 first. The first failed check decides the reason.
BOOL CCastleManager::CanUpgradeBuilding(OBJID idRole, int& nReason) {
    const CastleBuildingInfo* pBuilding = GetBuilding(idRole);
    CastleBuildingInfo next;
    if (!pBuilding || !GetBuildingTypeInfo(pBuilding->idType, next)) return FALSE;
    const CHero& hero = g_objHero;
    if (hero.m_dwMoney3 < pBuilding->GetCost(0) || hero.CheckMoney(pBuilding->GetCost(1), TRUE) == 0 ||
        hero.GetUserAttrib(kUserAttribCost3) < pBuilding->GetCost(2)) {
        nReason = 1;
        return FALSE;
    }
    if (GetCastleData(3) < static_cast<DWORD>(next.GetRequiredLevel())) {
        nReason = 2;
        return FALSE;
    }
    if (pBuilding->GetBaseType() != 0) {
        bool bBaseStands = false;
        // Both types are compared without their last digit, the level, so a base building of any
        // level counts: 1203 and 1209 both give 120.
        for (int i = 0; i < m_objBuildingList.GetAmount() && !bBaseStands; ++i)
            bBaseStands = m_objBuildingList.GetAt(i)->idType / 10 == pBuilding->GetBaseType() / 10;
        if (!bBaseStands) {
            nReason = 3;
            return FALSE;
        }
    }
    return TRUE;
}

void CCastleManager::UpgradeBuilding(OBJID idRole) {
    CastleBuildingInfo* pBuilding = GetBuilding(idRole);
    // Level 9 is the last one; adding 1 to 1209 would give 1210, which belongs to another building
    // type.
    if (!pBuilding || pBuilding->idType % 10 == 9) return;
    // Kept apart because the list entry is updated below, while the message must still carry the
    // type before the upgrade.
    const DWORD idOld = pBuilding->idType;
    RemoveObjectRole(idRole, FALSE);
    if (!CreateObjectRole(idRole, idOld + 1, 0, 0, 6)) return;
    m_objBuildingList.Update(idRole, idOld + 1, pBuilding->dwValue, pBuilding->nPosX, pBuilding->nPosY);
    PostCmd(castlecmd::BUILDING_CHANGED, idRole);
    PostCmd(castlecmd::UPGRADE_SENT, 0);
    CMsgCastle msg;
    if (msg.Create(14, GetCastleData(0), 0, 0, 0, idOld, 0)) msg.Send();
}

// The building id is stored even when the effect is already running, so a running effect moves to
// the newest building instead of being added twice.
void CCastleManager::AddLevelUpEffect(OBJID idBuilding) {
    m_idLevelUpBuilding = idBuilding;
    if (!m_objLevelUpEffect.Test(kLevelUpEffect)) m_objLevelUpEffect.Add(kLevelUpEffect);
}

// Only the new type is known, so the first building in the list exactly one level below it is
// taken: 1204 picks the first 1203. Without such a building nothing changes.
void CCastleManager::OnBuildingUpgraded(DWORD idNewType) {
    CastleBuildingInfo* pBuilding = nullptr;
    for (int i = 0; i < m_objBuildingList.GetAmount() && !pBuilding; ++i)
        if (m_objBuildingList.GetAt(i)->idType + 1 == idNewType) pBuilding = m_objBuildingList.GetAt(i);
    if (!pBuilding) return;
    const OBJID idRole = pBuilding->idRole;
    RemoveObjectRole(idRole, FALSE);
    if (!CreateObjectRole(idRole, idNewType, 0, 0, 6)) return;
    m_objBuildingList.Update(idRole, idNewType, pBuilding->dwValue, pBuilding->nPosX, pBuilding->nPosY);
    PostCmd(castlecmd::BUILDING_CHANGED, idRole);
    AddLevelUpEffect(idRole);
    m_nEffectFlags |= kEffectLevelUp;
    PostCmd(castlecmd::LEVEL_UP_SHOWN, 0);
}

// The flag is set before the upgrade is checked. After a refusal ProcessEffects finds no running
// level-up effect and clears the flag again.
void CCastleManager::StartEffect(int nKind, OBJID idRole) {
    m_nEffectFlags |= nKind;
    if (nKind == kEffectAmbient) {
        const BOOL bState0 = IsCastleState0();
        g_objHero.GetBodyEffect().Add(GameText(bState0 ? 160852 : 160854));
        g_objChatMsgManager.AddMsgById(bState0 ? 160853 : 160855, 2005, 0xff0000);
        m_dwEffectTime = timeGetTime();
        return;
    }
    if (nKind != kEffectLevelUp) return;
    int nReason = 0;
    if (GetBuilding(idRole) && CanUpgradeBuilding(idRole, nReason)) {
        UpgradeBuilding(idRole);
        AddLevelUpEffect(idRole);
        PostCmd(castlecmd::LEVEL_UP_SHOWN, 0);
        return;
    }
    // Indexed by the reason from CanUpgradeBuilding; the text ids don't follow the order of the
    // reasons. Reason 0 shows no message.
    static const DWORD s_idRefusal[4] = {0, 160858, 160860, 160859};
    if (nReason >= 1 && nReason <= 3) PostCmd(castlecmd::MESSAGE_BOX, s_idRefusal[nReason]);
}

void CCastleManager::ProcessEffects() {
    if (m_nEffectFlags & kEffectAmbient) {
        const DWORD dwPeriod = IsCastleState0() ? 5 : 20;
        // Whole seconds are compared, so with a period of 5 an elapsed 4999 ms gives 4 and waits,
        // while 5000 ms fires. The unsigned difference stays right when the millisecond clock
        // wraps.
        if ((timeGetTime() - m_dwEffectTime) / 1000 >= dwPeriod) {
            m_dwEffectTime = timeGetTime();
            const int dx = RandomOffset();
            const int dy = RandomOffset();
            m_posAmbientEffect = CellToScreen(CMyPos{g_objHero.GetPosX() + dx, g_objHero.GetPosY() + dy});
            m_objAmbientEffect.Add(GameText(160856));
        }
    }
    if (m_nEffectFlags & kEffectLevelUp) {
        // The position is worked out anew on each pass, because the building's place on the screen
        // shifts with the view. Once the effect has run out, the flag goes and this work stops.
        if (m_objLevelUpEffect.Test(kLevelUpEffect)) {
            if (const CastleBuildingInfo* pBuilding = GetBuilding(m_idLevelUpBuilding))
                m_posLevelUpEffect = CellToScreen(CMyPos{pBuilding->nPosX, pBuilding->nPosY});
        } else {
            m_nEffectFlags &= ~kEffectLevelUp;
        }
    }
    m_objAmbientEffect.Process();
    m_objLevelUpEffect.Process();
}

// Draws at the screen positions last stored by ProcessEffects. The ambient position is set only
// when that effect is added, not on each pass.
void CCastleManager::ShowEffects() {
    m_objAmbientEffect.Show(m_posAmbientEffect.x, m_posAmbientEffect.y);
    m_objLevelUpEffect.Show(m_posLevelUpEffect.x, m_posLevelUpEffect.y);
}
