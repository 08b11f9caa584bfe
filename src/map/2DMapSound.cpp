/*
 * Plays a sound around a world point of the map. Process runs UpdateSound while the role data's
 * QueryInfo115 is nonzero and otherwise stops a sound in state 1. UpdateSound creates the sound
 * object when first needed, asks the role data for the volume at the source, and starts the sound
 * again when it is no longer in state 1.
 */
#include "map/2DMapSound.h"

#include <cstdint>

#include "map/GameMap.h"
#include "map/MapFileRead.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RoleData.h"
#include "platform/sound/SoundManager.h"

C2DMapSound::~C2DMapSound() {
    if (m_pSound) {
        m_pSound->Stop();
        m_pSound->Release();
    }
}

BOOL C2DMapSound::Load(FILE* pFile) {
    int32_t values[4];
    if (!MapFileReadText(pFile, m_szSoundFile, sizeof(m_szSoundFile)) || !MapFileRead(pFile, values, sizeof(values)))
        return FALSE;
    m_nWorldX = values[0];
    m_nWorldY = values[1];
    m_nRange = values[2];
    m_nVolume = values[3];
    m_dwInterval = 0;
    // The layer must be set before loading: without a map the interval is not read, and in a map
    // of version 1004 or below the next record would then be read 4 bytes too early.
    CGameMap* pMap = GetMap();
    if (pMap && pMap->GetVersion() <= 1004) {
        int32_t nInterval = 0;
        if (!MapFileReadValue(pFile, &nInterval))
            return FALSE;
        m_dwInterval = static_cast<DWORD>(nInterval);
    }
    if (pMap)
        pMap->World2Cell(m_nWorldX, m_nWorldY, &m_nPosX, &m_nPosY);
    return TRUE;
}

void C2DMapSound::GetPos(CMyPos* pPosCell) {
    if (pPosCell)
        *pPosCell = CMyPos{m_nPosX, m_nPosY};
}

void C2DMapSound::SetPos(int nPosX, int nPosY) {
    m_nPosX = nPosX;
    m_nPosY = nPosY;
    if (CGameMap* pMap = GetMap())
        pMap->Cell2World(nPosX, nPosY, &m_nWorldX, &m_nWorldY);
}

void C2DMapSound::Process(BOOL* /*pbOver*/) {
    IRoleData* pRoleData = RoleDataQuery();
    if (pRoleData && pRoleData->QueryInfo115()) {
        UpdateSound();
    } else if (m_pSound && m_pSound->GetState() == 1) {
        m_pSound->Stop();
    }
}

void C2DMapSound::UpdateSound() {
    if (!m_pSound) {
        IRiVeruzManager* pManager = QuerySoundManagerInstance();
        m_pSound = pManager ? pManager->CreateSound() : nullptr;
        if (!m_pSound)
            return;
    }
    IRoleData* pRoleData = RoleDataQuery();
    const int nVolume = pRoleData ? pRoleData->GetSoundVolumeAt(m_nWorldX, m_nWorldY, m_nRange, 1) : 0;
    if (nVolume == 0) {
        m_pSound->Stop();
        return;
    }
    if (m_pSound->GetState() == 1) {
        m_pSound->SetVolume(nVolume);
        return;
    }
    // The wait starts at the first update that finds the sound not playing. With an interval of
    // 5000, a wait begun at 10000 lets it play from 15000 on; the very first play waits as well.
    if (m_dwInterval != 0) {
        if (m_dwWaitBegin == 1) {
            m_dwWaitBegin = timeGetTime();
            return;
        }
        if (timeGetTime() - m_dwWaitBegin < m_dwInterval)
            return;
    }
    m_pSound->Play(m_szSoundFile, 0, nVolume, -1.0, -1.0);
    m_dwWaitBegin = 1;
}
