/*
 * Moves and draws a swarm of insects over the map, with one sound whose volume follows their
 * number. The swarm creates its full set of bugs at Start and updates only the first m_nShown of
 * them, so growing or shrinking is a change of count. Each bug runs through a shared cycle of ten
 * curved legs in world coordinates and comes back at a screen edge once it has left the view. Stop
 * frees both the bugs and the sound.
 */
#include "map/FirebugSwarm.h"

#include <cstdlib>

#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Rand.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/sound/SoundManager.h"

namespace {

// Signs of the x and y movement, indexed by a leg's nDir.
constexpr int kFirebugDir[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

// One stretch of the flight: nSpeed is the x distance per update, and nCurve scales how fast y
// bends away.
struct FirebugLeg {
    int nDir;
    int nFrames;
    int nSpeed;
    int nCurve;
};
constexpr FirebugLeg kFirebugLeg[10] = {{0, 80, 2, 1},  {1, 65, 3, 5},  {3, 80, 3, 9},  {3, 40, 2, 12},
                                        {2, 30, 1, 12}, {3, 40, 2, 2},  {2, 70, 3, 4},  {3, 40, 2, 18},
                                        {3, 45, 3, 13}, {0, 25, 3, 9}};

CMyPos FirebugScreen2World(int nX, int nY) {
    CMyPos pos{0, 0};
    GetGameMap()->Screen2World(nX, nY, &pos.x, &pos.y);
    return pos;
}

double FirebugSoundVolume() {
    IRoleData* pRoleData = RoleDataQuery();
    return pRoleData ? pRoleData->GetSoundVolume() : 1.0;
}

}  // namespace

// A negative nWait holds the bug still and undrawn for that many updates.
void CFirebug::Start(int nWait) {
    m_bReverse = FALSE;
    m_nFrameCount = nWait;
    m_nLeg = 0;
    m_nVariant = 0;
    const int nX = rand() % 700 - 60;
    const int nY = rand() % 610 - 80;
    const CMyPos pos = FirebugScreen2World(nX, nY);
    m_nStartX = m_nCurX = pos.x;
    m_nStartY = m_nCurY = pos.y;
    m_nOffsetX = m_nOffsetY = 0;
    m_nAniFrame = 0;
    m_nVariant = rand() % 2 == 0 ? 1 : 0;
    m_nState = 1;
}

void CFirebug::NextLeg() {
    const int nOldDir = kFirebugLeg[m_nLeg].nDir;
    m_bReverse = FALSE;
    m_nLeg = (m_nLeg + 1) % 10;
    m_nFrameCount = 0;
    m_nStartX = m_nCurX;
    m_nStartY = m_nCurY;
    m_nOffsetX = m_nOffsetY = 0;
    // Directions run from 0 to 3, so only a change between 0 and 3 passes; in the table that is
    // the step from leg 8 to leg 9.
    if (std::abs(kFirebugLeg[m_nLeg].nDir - nOldDir) > 2) m_bReverse = TRUE;
    m_nAniFrame = 0;
}

// Sets only the start point. The next Update derives the current position from it, before NextLeg
// can read that, as the shortest leg lasts 25 frames.
void CFirebug::Reenter() {
    m_bReverse = FALSE;
    m_nFrameCount = 0;
    m_nLeg = (m_nLeg + 1) % 10;
    ++m_nVariant;
    if (m_nVariant >= 4) m_nVariant = rand() % 2;
    // A leg heading right enters at the left edge, any other at the right, so that the bug flies
    // into view.
    const int nScreenX = kFirebugDir[kFirebugLeg[m_nLeg].nDir][0] == 1 ? -8 : 745;
    const int nSpan = 660 - 30 * m_nVariant;
    const int nScreenY = nSpan > 0 ? rand() % nSpan : 0;
    const CMyPos pos = FirebugScreen2World(nScreenX, nScreenY);
    m_nStartX = pos.x;
    m_nStartY = pos.y;
    m_nOffsetX = m_nOffsetY = 0;
    m_nAniFrame = 0;
}

void CFirebug::Update() {
    if (m_nState == 0) return;
    if (m_nFrameCount < 0) {
        ++m_nFrameCount;
        return;
    }
    if (m_nState != 1) return;
    if (++m_nFrameCount >= kFirebugLeg[m_nLeg].nFrames) NextLeg();
    // Taken after NextLeg, which may have moved m_nLeg on.
    const FirebugLeg& leg = kFirebugLeg[m_nLeg];
    const int dx = kFirebugDir[leg.nDir][0], dy = kFirebugDir[leg.nDir][1];
    m_nOffsetX += dx * leg.nSpeed;
    const int h = m_nOffsetX + (m_bReverse ? 3 : 0);
    // A parabola in whole numbers: on leg 1, after 20 updates the x offset is 60, so q is 5 * 30 *
    // 30 / 100 = 45 and y moves by 4.
    const int q = leg.nCurve * (h / 2) * (h / 2) / 100;
    m_nOffsetY = q * dy / 10;
    if (m_bReverse) m_nOffsetY = (m_nOffsetY + 2 * dy) * 10 / 8;
    m_nCurX = m_nStartX + m_nOffsetX;
    m_nCurY = m_nStartY + m_nOffsetY;
    int sx = 0, sy = 0;
    GetGameMap()->World2Screen(m_nCurX, m_nCurY, &sx, &sy);
    if (sx >= -50 && sx <= CMyBitmap::GetScreenWidth() + 100 && sy >= -50 && sy <= CMyBitmap::GetScreenHeight() + 100) {
        // The frame steps on about one update in ten. Each variant has six pictures of its own, so
        // variant 3 shows 18 to 23.
        if (rand() % 10 == 1 && ++m_nAniFrame >= 6) m_nAniFrame = 0;
        IGameDataSet* pDataSet = GameDataSetQuery();
        if (platform::data::IDataAni* pAni = pDataSet ? pDataSet->GetDataAni("ani/weather.ani", "firebug", 0, 30000)
                                                      : nullptr)
            pAni->Show(m_nAniFrame + m_nVariant * 6, sx, sy, 255, 0);
        return;
    }
    Reenter();
}

// Half of MAX_FIREBUG already gives 100; the result is then held between nLow and nHigh.
int CFirebugSwarm::Volume(int nCount, int nLow, int nHigh) {
    const int v = nCount * 200 / MAX_FIREBUG;
    return v < nLow ? nLow : (v > nHigh ? nHigh : v);
}

void CFirebugSwarm::SetSoundVolume(int v) {
    if (m_pSound) m_pSound->SetVolume(static_cast<int>(FirebugSoundVolume() * v));
}

int CFirebugSwarm::Start(int nCount, DWORD dwDelay) {
    Stop();
    m_dwStartTime = timeGetTime();
    m_dwDelay = dwDelay;
    m_nShown = 4;
    m_nTarget = nCount < MAX_FIREBUG ? nCount : MAX_FIREBUG;
    for (int i = 0; i < MAX_FIREBUG; ++i) {
        auto* pBug = new CFirebug;
        // Waits of 0 to 9 updates keep the bugs from all setting off together.
        pBug->Start(-(rand() % 10));
        m_deqFirebug.push_back(pBug);
    }
    m_nState = STATE_STEADY;
    m_bRunning = TRUE;
    const int v = Volume(m_nShown, 30, 100);
    if (!m_pSound) {
        IRiVeruzManager* pManager = QuerySoundManagerInstance();
        m_pSound = pManager ? pManager->CreateSound() : nullptr;
        // Without a sound the swarm still runs, silently.
        if (!m_pSound) return 1;
    }
    m_pSound->Play("sound/worm.wav", -1, static_cast<int>(FirebugSoundVolume() * v), -1.0, -1.0);
    return 1;
}

void CFirebugSwarm::Update() {
    // The unsigned difference stays right when the clock wraps round to zero.
    if (!m_bRunning || timeGetTime() - m_dwStartTime < m_dwDelay || m_nState == STATE_OFF) return;
    if (m_pSound && m_pSound->GetState() != 1) m_pSound->Resume();
    if (m_nState == STATE_MOVING && m_nShown != m_nTarget) m_nShown += m_nShown < m_nTarget ? 1 : -1;
    if (m_nState == STATE_FADING) {
        if (m_nShown <= 0) {
            Stop();
            return;
        }
        const int s = m_nShown < 99 ? m_nShown : 99;
        // Fading slows as the swarm thins: with 50 shown one goes in about 50 updates, with 10 in
        // about 90.
        if (rand() % (100 - s) == 1) {
            --m_nShown;
            SetSoundVolume(Volume(m_nShown, 30, 120));
        }
    }
    // SetTarget does not cap its number, so the count is held to the bugs that exist.
    const int nShown = m_nShown < GetFirebugAmount() ? m_nShown : GetFirebugAmount();
    for (int i = 0; i < nShown; ++i) m_deqFirebug[static_cast<size_t>(i)]->Update();
}

void CFirebugSwarm::SetTarget(int nTarget) {
    m_nTarget = nTarget;
    m_nState = STATE_MOVING;
    // The volume jumps to the target's level at once, while the count moves by one per update.
    SetSoundVolume(Volume(nTarget, 30, 100));
}

void CFirebugSwarm::Stop() {
    if (m_nState == STATE_OFF) return;
    for (CFirebug* pBug : m_deqFirebug) delete pBug;
    m_deqFirebug.clear();
    m_nState = STATE_OFF;
    m_bRunning = FALSE;
    if (m_pSound) {
        // An exception from Release is swallowed so that the pointer is still cleared, and the
        // next Start creates a new sound.
        try {
            m_pSound->Release();
        } catch (...) {
        }
        m_pSound = nullptr;
    }
}
