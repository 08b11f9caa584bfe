/*
 * Runs a countdown over a rectangle of cells. SetDuration starts the clock, Process registers the
 * area for drawing while time is left, and Show sets the bar to the rest and draws it. SetActive
 * and SetShown start a terrain effect under a key made from the centre cell, so the position has
 * to be set first and kept until the effect is stopped.
 */
#include "map/TimedAreaObj.h"

#include <cstddef>
#include <cstdlib>

#include "map/GameMap.h"
#include "platform/core/Clock.h"

namespace {

// The bar stands this far from the centre cell's screen point.
constexpr int kTimedAreaBarDx = -50;
constexpr int kTimedAreaBarDy = 20;

}  // namespace

CTimedAreaObj::CTimedAreaObj() : m_part(this) {}

CTimedAreaObj* CTimedAreaObj::FromInterface(ITimedArea* pArea) {
    // The cast holds only for interfaces from GetInterface, which are all CPart objects; another
    // class derived from ITimedArea must not be passed in.
    return pArea ? static_cast<CPart*>(pArea)->m_pOwner : nullptr;
}

void CTimedAreaObj::GetBase(CMySize* pSizeBase) {
    if (pSizeBase) *pSizeBase = CMySize{m_nBaseW, m_nBaseH};
}

void CTimedAreaObj::SetBase(int nWidth, int nHeight) {
    m_nBaseW = nWidth;
    m_nBaseH = nHeight;
}

OBJID CTimedAreaObj::GetEffectKey() const {
    // Row in the high 16 bits, column in the low: x 300, y 200 gives 200 * 65536 + 300 = 13107500.
    // The mask keeps a negative x out of the row's bits.
    return static_cast<OBJID>(static_cast<DWORD>(m_nPosY) << 16 | (static_cast<DWORD>(m_nPosX) & 0xFFFF));
}

void CTimedAreaObj::SetDuration(DWORD dwMs) {
    m_dwDuration = dwMs;
    m_dwBeginTime = timeGetTime();
    m_dwEndTime = m_dwBeginTime + dwMs;
    m_bar.SetMax(static_cast<int>(dwMs));
}

void CTimedAreaObj::SetActive(BOOL bActive) {
    m_bActive = bActive;
    // Switching off only clears the flag; a running effect goes on until it is stopped by its key.
    if (!bActive) return;
    if (CGameMap* pMap = GetMap()) pMap->AddTerrainEffectObj(TIMED_AREA_EFFECT, GetEffectKey(), m_nPosX, m_nPosY);
}

void CTimedAreaObj::SetShown(BOOL bShown) {
    // Repeating the present state does nothing, so the effect is not added twice.
    if (bShown == m_bShown) return;
    m_bShown = bShown;
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    if (!bShown)
        pMap->StopTerrainEffectObj(GetEffectKey());
    else if (!m_bActive)
        pMap->AddTerrainEffectObj(TIMED_AREA_EFFECT, GetEffectKey(), m_nPosX, m_nPosY);
}

void CTimedAreaObj::StopEffect() {
    if (CGameMap* pMap = GetMap()) pMap->StopTerrainEffectObj(GetEffectKey());
}

BOOL CTimedAreaObj::Contains(int nX, int nY) const {
    // Width 5 halves to 2, so a centre at x 10 covers 8 to 12; width 4 covers the same cells. The
    // 64-bit difference cannot overflow for far-apart cells.
    return std::llabs(static_cast<long long>(nX) - m_nPosX) <= m_nBaseW / 2 &&
           std::llabs(static_cast<long long>(nY) - m_nPosY) <= m_nBaseH / 2;
}

void CTimedAreaObj::Process(BOOL* pbOver) {
    if (pbOver) *pbOver = FALSE;
    CGameMap* pMap = GetMap();
    // Wrap-safe: the time since the start against the duration.
    if (pMap && timeGetTime() - m_dwBeginTime <= m_dwDuration) pMap->AddShowObj(this);
}

void CTimedAreaObj::Show(int /*nParam*/) {
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    // The unsigned difference stays right when the end time has wrapped. Drawn 5 ms after the end,
    // it becomes -5 and not a huge number.
    m_bar.SetValue(static_cast<int>(m_dwEndTime - timeGetTime()));
    int x = 0, y = 0;
    pMap->Cell2Screen(m_nPosX, m_nPosY, &x, &y);
    m_bar.Show(x + kTimedAreaBarDx, y + kTimedAreaBarDy, x, y);
}
