/*
 * Brings the client in line with the map the hero is in. It first writes the ids and values into
 * the current map, then uses the map's flags and the hero's map checks to switch effects, managers
 * and state displays, mostly through posted commands. Without a current map nothing happens.
 */
#include "messages/MsgScreenEvent.h"

#include "base/PostCmd.h"
#include "effects/DealMapInWater.h"
#include "effects/SkyLayerEffect.h"
#include "hero/Hero.h"
#include "hero/HeroHelpTips.h"
#include "map/GameMap.h"
#include "messages/MsgReader.h"
#include "role/GameUI.h"
#include "social/SocialManagers.h"
#include "views/MissionManager.h"
#include "views/PkGame.h"
#include "views/MapStateShows.h"

namespace {

// The shifts are 64-bit because bits 35 and 36 do not fit in 32.
constexpr unsigned long long kFlagNoCastleRefresh = 1ull << 7;
constexpr unsigned long long kFlagCastleMap = 1ull << 22;
constexpr unsigned long long kFlagWaterMap = 1ull << 35;
constexpr unsigned long long kFlagSkyEffect = 1ull << 36;

}  // namespace

void CMsgScreenEvent::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    if (reader.GetSize() < 12) return;
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    CHero& hero = g_objHero;
    const OBJID idMap = reader.U32(4);
    pMap->SetID(idMap);
    pMap->SetDocID(reader.U32(8));
    pMap->SetMapValues(reader.U32(12), reader.U32(16));
    // Taken after the new ids and values are in the map; the water, sky, castle and refresh
    // choices all use this copy.
    const unsigned long long u64Flags = pMap->GetFlag();
    // Water maps draw the map under water and no sky effects.
    CDealMapInWater* pWater = GetDealMapInWater();
    // IsTextEmpty serves as the test for switched off, so SetEnable is called only when the state
    // differs from the flag.
    if ((u64Flags & kFlagWaterMap) && pWater->IsTextEmpty())
        pWater->SetEnable(1);
    else if (!(u64Flags & kFlagWaterMap) && !pWater->IsTextEmpty())
        pWater->SetEnable(0);
    // Tested again after the switch above: the sky is touched only when the flag and the effect
    // both say no water.
    if (!(u64Flags & kFlagWaterMap) && pWater->IsTextEmpty()) {
        CSkyLayerEffect* pSky = GetSkyLayerEffect();
        if (u64Flags & kFlagSkyEffect)
            pSky->SetEnable(1);
        else if (pSky->IsSwitchedOn())
            pSky->SetEnable(0);
    }
    if (hero.m_bHelpTipsOn && HasTipForMap(idMap)) {
        hero.SetHelpTip(0, 0, 0, 1);
        hero.SetHelpTipState(1);
    }
    if (!(u64Flags & kFlagCastleMap)) {
        PostCmd(2200, 0);
        PostCmd(1849, 0);
    } else {
        GetCastleManager()->SetViewMode(1);
    }
    if (!(u64Flags & kFlagNoCastleRefresh)) PostCmd(1880, 0);
    if (IGameUI* pUI = GetGameUI()) pUI->AutoUseOnRegion();
    // This check goes by the document id, the family check by the map id.
    const bool bNoticeFree = hero.IsNoticeFreeMap(pMap->GetDocID()) != FALSE;
    const bool bFamily = hero.IsFamilyMap(idMap) != FALSE;
    if (pMap->TestRegion() && GetMissionManager()->GetState() == 0) {
        if (GetPkGame()->GetState() != 0) GetPkGame()->SetState(0);
        if (!bNoticeFree && !bFamily) PostCmd(1455, 0);
    }
    // Closes the display when neither kind of map applies; a family map opens it further down.
    if (!bNoticeFree && !bFamily) GetMapStateShow(0).Close();
    if (bNoticeFree) {
        PostCmd(3409, 1);
        hero.m_objEffect.Add("celebsend02");
        hero.m_objEffect.Add("screenswitch");
    } else {
        // Posted with 0 as well as 1, so leaving such a map is also announced.
        PostCmd(3409, 0);
    }
    if (bFamily) {
        GetMapStateShow(0).Open();
        PostCmd(3410, 1);
    } else {
        PostCmd(3410, 0);
    }
    if (GetMapStateShow(1).IsFlagSet()) PostCmd(4211, static_cast<DWORD>(-1));
}
