/*
 * Shows a looping animation on a map cell. Process decides each frame whether the cell is in view
 * and which picture is due; Show draws nothing unless Process has set m_bVisible, so Process must
 * run first.
 */
#include "map/2DMapSceneAni.h"

#include <cstdint>

#include "base/BaseFunc.h"
#include "map/GameMap.h"
#include "map/MapFileRead.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"

C2DMapSceneAni::C2DMapSceneAni() : m_dwAniBegin(timeGetTime()) { m_nObjType = MAP_SCENE; }

BOOL C2DMapSceneAni::Load(FILE* pFile) {
    int32_t values[5];
    if (!MapFileReadText(pFile, m_szAniFile, sizeof(m_szAniFile)) ||
        !MapFileReadText(pFile, m_szAniTitle, sizeof(m_szAniTitle)) || !MapFileRead(pFile, values, sizeof(values)))
        return FALSE;
    SetPos(values[0], values[1]);
    m_nOffsetX = values[2];
    m_nOffsetY = values[3];
    // An interval of 0 cannot animate: the first frame stays.
    m_dwFrameInterval = values[4] > 0 ? static_cast<DWORD>(values[4]) : 0;
    return TRUE;
}

void C2DMapSceneAni::Process(BOOL* /*pbOver*/) {
    // Cleared first, so that each early return below leaves Show nothing to draw.
    m_bVisible = FALSE;
    CGameMap* pMap = GetMap();
    if (!pMap || !pMap->IsPosInView(CMyPos{m_nPosX, m_nPosY}, 8))
        return;
    platform::data::IDataAni* pAni = QueryMapObjAni(m_szAniFile, m_szAniTitle, 0, 30000);
    if (!pAni || pAni->GetFrameAmount() <= 0)
        return;
    // The loop counts from construction: with an interval of 100 and 6 frames, 850 ms gives step 8
    // and so frame 2.
    m_nFrame = m_dwFrameInterval
                   ? static_cast<int>((timeGetTime() - m_dwAniBegin) / m_dwFrameInterval %
                                      static_cast<DWORD>(pAni->GetFrameAmount()))
                   : 0;
    m_bVisible = TRUE;
}

// Drawn by its scene layer only, once a frame, at the map's zoom.
void C2DMapSceneAni::Show(int /*nParam*/) {
    CGameMap* pMap = GetMap();
    if (!pMap || !m_bVisible)
        return;
    platform::data::IDataAni* pAni = QueryMapObjAni(m_szAniFile, m_szAniTitle, 0, 30000);
    IMyBitmap* pFrame = pAni ? pAni->GetFrame(m_nFrame) : nullptr;
    if (!pFrame)
        return;
    int wx = 0, wy = 0, x = 0, y = 0;
    pMap->Cell2World(m_nPosX, m_nPosY, &wx, &wy);
    pMap->World2Screen(wx, wy, &x, &y);
    // The picture offset is in unscaled pixels, so it has to come off before ScaleScreenPos
    // applies the zoom.
    x -= m_nOffsetX;
    y -= m_nOffsetY;
    pMap->ScaleScreenPos(&x, &y);
    const int s = pMap->GetScale();
    int w = 0, h = 0;
    pFrame->GetSize(w, h);
    // The size follows the zoom too: at a scale of 64 a width of 200 is drawn as 100.
    pFrame->ShowEx(x, y, nullptr, w * s / 128, h * s / 128, 0, 0, 0);
}
