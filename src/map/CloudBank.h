// Weather kind 20: a bank of slowly drifting, shimmering clouds over the
// current map, in groups of up to four clouds.
#pragma once

#include <deque>

#include "platform/core/Types.h"

class CWeather;

struct CloudInfo {
    signed char cDx;
    signed char cDy;
    signed char cTicks;
    signed char cAlphaStep;
    WORD usTurnAfter;
    int nAlpha;
    int nFrame;
    int nPosX;
    int nPosY;
};

class CCloudGroup {
public:
    // Four picture numbers 1..9 ("Cloud%d"); 0 is no cloud.
    void Init(int p0, int p1, int p2, int p3);
    void Update();
    const CloudInfo& GetCloud(int i) const { return m_cloud[i]; }

private:
    void Reenter();

    int m_nPicture[4] = {};
    CloudInfo m_cloud[4] = {};
    BYTE m_byTick = 0;
};

class CCloudBank {
public:
    enum { MAX_GROUP = 30 };
    enum { STATE_OFF = 0, STATE_RISING = 1, STATE_ADJUSTING = 2, STATE_FADING = 3 };
    CCloudBank() = default;
    ~CCloudBank() { Stop(); }
    CCloudBank(const CCloudBank&) = delete;
    CCloudBank& operator=(const CCloudBank&) = delete;

    void Start(int nCount);
    // One frame; a fading bank down to one group stops and clears the
    // holder's kind.
    void Update(CWeather& holder);
    void SetTarget(int nCount);
    void FadeOut() { m_byState = STATE_FADING; }
    void Stop();

    int GetShown() const { return m_byShown; }
    int GetTarget() const { return m_byTarget; }
    int GetState() const { return m_byState; }
    int GetGroupAmount() const { return static_cast<int>(m_deqGroup.size()); }

private:
    std::deque<CCloudGroup*> m_deqGroup;
    BYTE m_byState = STATE_OFF;
    BYTE m_byShown = 0;
    BYTE m_byTarget = 0;
};
