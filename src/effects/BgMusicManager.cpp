#include "effects/BgMusicManager.h"

#include "map/GameMap.h"

void CBgMusicManager::Load() {
    m_idLoadedMap = GetGameMap()->GetDocID();
    ++m_nLoads;
}
