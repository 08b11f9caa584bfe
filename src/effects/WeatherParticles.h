// The particles of the 2D weather: rain drops, snow flakes, leaves, sand
// grains and dandelion seeds. Each is created inactive in its system's pool,
// activated by Create, and moves and draws itself in Process. What lies on
// the ground after a fall is kept in world coordinates.
#pragma once

#include "platform/core/Types.h"

namespace weather {

// Horizontal and vertical components of an angle in tens of degrees, in
// thousandths; index 6 repeats 5.
extern const int kSine[7];
extern const int kCosine[7];
// The table index of an angle in degrees, clamped to the table.
int DirIndex(int nDegrees);
// (abs(wind) + rand() % 10) / 10, clamped to the table.
int RandomDirIndex(int nWind);

// The animation file of every weather sprite.
constexpr const char* kWeatherAni = "ani/weather.ani";

}  // namespace weather

// What every particle keeps.
class CWeatherParticle {
public:
    enum { STATE_INACTIVE = 0, STATE_FALLING = 1, STATE_LANDED = 2 };
    virtual ~CWeatherParticle() = default;
    // One step: moves and draws.
    virtual void Process() = 0;

    int IsActive() const { return m_nState != STATE_INACTIVE; }
    int GetState() const { return m_nState; }
    void SetTitle(const char* pszTitle);
    const char* GetTitle() const { return m_szTitle; }
    // New direction components (the system's change of wind).
    void SetDirection(int nSine, int nCosine) {
        m_nSine = nSine;
        m_nCosine = nCosine;
    }
    int GetSine() const { return m_nSine; }
    int GetCosine() const { return m_nCosine; }
    DWORD GetLifetime() const { return m_dwLifetime; }
    int GetSizeValue() const { return m_nSize; }
    int GetLastWorldX() const { return m_nLastWorldX; }
    int GetLastWorldY() const { return m_nLastWorldY; }
    void SetLastWorld(int x, int y) {
        m_nLastWorldX = x;
        m_nLastWorldY = y;
    }
    // The alpha of the last draw and the number of draws (for tests).
    int GetLastAlpha() const { return m_nLastAlpha; }
    int GetDrawAmount() const { return m_nDraws; }

protected:
    // Sine and cosine from two draws of the random index; the sine is
    // negative for a negative wind.
    void SetRandomDirection(int nWind);
    void Restart();
    DWORD Elapsed() const;
    void NoteDraw(int nAlpha) {
        m_nLastAlpha = nAlpha;
        ++m_nDraws;
    }

    int m_nState = STATE_INACTIVE;
    int m_nStartX = 0;
    int m_nStartY = 0;
    DWORD m_dwStartTime = 0;
    DWORD m_dwLifetime = 0;
    int m_nSine = 0;
    int m_nCosine = 1000;
    int m_nSize = 0;
    int m_nLanded = 0;
    int m_nLastWorldX = 0;
    int m_nLastWorldY = 0;
    char m_szTitle[100] = {};
    int m_nLastAlpha = 0;
    int m_nDraws = 0;
};

class CLeafParticle : public CWeatherParticle {
public:
    // (x, y) on the screen, kept in world coordinates; 0 when active.
    int Create(int x, int y, int nSize, int nWind, int k);
    void Process() override;
    int IsFastFade() const { return m_bFastFade; }

private:
    int m_nLength = 0;
    int m_nFrameBase = 0;
    int m_nFrame = 0;
    int m_nLinear = 0;
    int m_nSquare = 0;
    int m_nSteps = 0;
    int m_bFastFade = 0;
};

class CSnowFlake : public CWeatherParticle {
public:
    int Create(int x, int y, int nSize, int nWind, int k);
    void Process() override;

private:
    int m_nSpeed = 0;
};

class CRainDrop : public CWeatherParticle {
public:
    int Create(int x, int y, int nDepth, int nWind, int k, int nIntensity, DWORD dwColor);
    void Process() override;
    void SetTitles(const char* pszDry, const char* pszWater);
    int IsOnWater() const { return m_bOnWater; }

private:
    void ShowSplash();

    int m_nLength = 0;
    int m_nSpeed = 0;
    int m_nAccel = 0;
    int m_nIntensity = 0;
    DWORD m_dwColor = 0xFFFFFF;
    int m_bOnWater = 0;
    int m_nSplash = 0;
    char m_szWaterTitle[100] = {};
};

class CSandGrain : public CWeatherParticle {
public:
    // +1 blows left to right, -1 right to left; set before Create.
    void SetDirectionSign(int nSign) { m_nSign = nSign; }
    int Create(int x, int y, int nSize, int nWind, int k, int nIntensity);
    void Process() override;
    // Lines and dots drawn by the last step.
    int GetLastLines() const { return m_nLastLines; }

private:
    int m_nSign = 1;
    int m_nLength = 0;
    int m_nSpeed = 0;
    int m_nAccel = 1;
    int m_nIntensity = 0;
    int m_nLastLines = 0;
};

class CDandelionParticle : public CWeatherParticle {
public:
    // nDelay frames to wait (negative); nType 1 dandelion, 2 flying seed.
    void Init(int nDelay, int nType);
    void Process() override;
    // -P(distance) of path 0..9, truncated.
    static int PathOffset(int nPath, int nDistance);

private:
    void Respawn();

    int m_nWait = 0;
    int m_nType = 1;
    int m_nPathCounter = 0;
    int m_nRow = 0;
    int m_nDistance = 0;
    int m_nOffset = 0;
    int m_nFrame = 0;
    int m_nStep = 4;
};
