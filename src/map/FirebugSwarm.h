// Weather kind 19: a swarm of fireflies flying a fixed ten-leg path over
// the current map, humming with a looping insect sound.
#pragma once

#include <deque>

#include "platform/core/Types.h"

class ISoundObj;

class CFirebug {
public:
    // Waits -nWait frames before flying.
    void Start(int nWait);
    void Update();

    int GetLeg() const { return m_nLeg; }
    BOOL IsReverse() const { return m_bReverse; }
    int GetOffsetX() const { return m_nOffsetX; }
    int GetOffsetY() const { return m_nOffsetY; }
    int GetFrameCount() const { return m_nFrameCount; }
    void SetLeg(int nLeg) { m_nLeg = nLeg; }
    // The step of the path: the next leg from where the firefly is.
    void NextLeg();

private:
    void Reenter();

    BOOL m_bReverse = FALSE;
    int m_nState = 0;
    int m_nStartX = 0, m_nStartY = 0;
    int m_nCurX = 0, m_nCurY = 0;
    int m_nVariant = 0;
    int m_nLeg = 0;
    int m_nFrameCount = 0;
    int m_nOffsetX = 0, m_nOffsetY = 0;
    int m_nAniFrame = 0;
};

class CFirebugSwarm {
public:
    enum { MAX_FIREBUG = 150 };
    enum { STATE_OFF = 0, STATE_STEADY = 1, STATE_FADING = 2, STATE_MOVING = 5 };
    CFirebugSwarm() = default;
    ~CFirebugSwarm() { Stop(); }
    CFirebugSwarm(const CFirebugSwarm&) = delete;
    CFirebugSwarm& operator=(const CFirebugSwarm&) = delete;

    int Start(int nCount, DWORD dwDelay);
    void Update();
    void SetTarget(int nTarget);
    void FadeOut() { m_nState = STATE_FADING; }
    void Stop();

    int GetShown() const { return m_nShown; }
    int GetTarget() const { return m_nTarget; }
    int GetState() const { return m_nState; }
    int GetFirebugAmount() const { return static_cast<int>(m_deqFirebug.size()); }
    BOOL IsRunning() const { return m_bRunning; }

private:
    // The volume factor of a count: count x 200 / 150 within [nLow, nHigh].
    static int Volume(int nCount, int nLow, int nHigh);
    void SetSoundVolume(int v);

    int m_nShown = 0;
    int m_nTarget = 0;
    int m_nState = STATE_OFF;
    DWORD m_dwStartTime = 0;
    DWORD m_dwDelay = 0;
    std::deque<CFirebug*> m_deqFirebug;
    ISoundObj* m_pSound = nullptr;
    BOOL m_bRunning = FALSE;
};
