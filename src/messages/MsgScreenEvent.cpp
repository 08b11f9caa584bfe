#include "messages/MsgScreenEvent.h"

#include "effects/SkyLayerEffect.h"
#include "hero/Hero.h"
#include "hero/HeroHelpTips.h"
#include "map/GameMap.h"
#include "messages/MsgReader.h"

namespace {

constexpr unsigned long long kFlagWaterMap = 1ull << 35;
constexpr unsigned long long kFlagSkyEffect = 1ull << 36;

}  // namespace

void CMsgScreenEvent::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    if (reader.GetSize() < 12) return;
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    pMap->SetID(reader.U32(4));
    pMap->SetDocID(reader.U32(8));
    // Water maps draw no sky effects.
    const unsigned long long u64Flags = pMap->GetFlag();
    if (!(u64Flags & kFlagWaterMap)) {
        CSkyLayerEffect* pSky = GetSkyLayerEffect();
        if (u64Flags & kFlagSkyEffect)
            pSky->SetEnable(1);
        else if (pSky->IsSwitchedOn())
            pSky->SetEnable(0);
    }
    CHero& hero = g_objHero;
    if (hero.m_bHelpTipsOn && HasTipForMap(reader.U32(4))) {
        hero.SetHelpTip(0, 0, 0, TRUE);
        hero.SetHelpTipState(1);
    }
}
