// The particle systems of the 2D weather: rain, snow, leaves, sand and
// dandelion seeds. A system owns a fixed pool of particles, ramps its count
// of active ones at random towards a target, respawns particles relative to
// the screen and plays one looping sound whose volume follows the count.
#pragma once

#include <deque>

#include "effects/WeatherParticles.h"
#include "platform/core/Types.h"

class CWeather;
class ISoundObj;

// What differs between the ramping systems.
struct WeatherSystemTable {
    int nPool;
    int nStartCount;
    int nStarting, nStopping, nChanging, nIdle, nIdle2;
    int nStartVolNum, nStartVolDen, nStartVolMin, nStartVolMax;
    int nRampVolNum, nRampVolDen, nRampVolMin, nRampVolMax;
    int nStopBelow;
    int nDecreaseAbove;
    int bCapAt512;
    int bClearSetsIdle;  // snow keeps its state and count when cleared
    const char* pszSound;
};

// Rain, snow, leaves and sand: the common ramp, pool and sound.
class CWeatherSystem {
public:
    explicit CWeatherSystem(const WeatherSystemTable& table);
    virtual ~CWeatherSystem();
    CWeatherSystem(const CWeatherSystem&) = delete;
    CWeatherSystem& operator=(const CWeatherSystem&) = delete;

    void SetParam(int nWind, int nIntensity);
    void Stop() { m_nState = m_table.nStopping; }
    // One frame; the manager's kind becomes 0 when a stop has finished.
    // Returns the count.
    int Process(CWeather& manager);
    void Clear();

    int GetCount() const { return m_nCount; }
    int GetTarget() const { return m_nTarget; }
    int GetState() const { return m_nState; }
    int GetWind() const { return m_nWind; }
    int GetPoolSize() const { return static_cast<int>(m_deqPool.size()); }
    CWeatherParticle* GetParticle(int i) const {
        return i >= 0 && i < GetPoolSize() ? m_deqPool[static_cast<size_t>(i)] : nullptr;
    }
    ISoundObj* GetSound() const { return m_pSound; }
    int IsIdle() const { return m_nState == m_table.nIdle || m_nState == m_table.nIdle2; }

protected:
    // The first steps of every Start: clear, set the state, count, target
    // and wind.
    void Begin(int nWind, int nIntensity);
    // Fills the pool and plays the sound; 1.
    int Finish();
    // 1 in this many stepped particles changes the count.
    virtual int RampChance(int nCount) const = 0;
    virtual CWeatherParticle* NewParticle() const = 0;
    // Activates an inactive particle by the system's spawn rule.
    virtual void Spawn(CWeatherParticle* pParticle) = 0;
    // Copies the system's titles into a particle at spawn.
    virtual void CopyTitle(CWeatherParticle* pParticle) const { pParticle->SetTitle(m_szTitle); }

    void SetTitle(const char* pszTitle);
    void SetVolume(int nCount, int nNum, int nDen, int nMin, int nMax);
    int RampHit() const;

    const WeatherSystemTable& m_table;
    char m_szTitle[100] = {};
    int m_nCount = 0;
    int m_nTarget = 0;
    std::deque<CWeatherParticle*> m_deqPool;
    int m_nWind = 0;
    int m_nState;
    ISoundObj* m_pSound = nullptr;
};

class CRainSystem : public CWeatherSystem {
public:
    CRainSystem();
    int Start(int nWind, int nIntensity, DWORD dwColor);

private:
    int RampChance(int nCount) const override;
    CWeatherParticle* NewParticle() const override { return new CRainDrop; }
    void Spawn(CWeatherParticle* pParticle) override;
    void CopyTitle(CWeatherParticle* pParticle) const override;

    DWORD m_dwColor = 0xFFFFFF;
};

class CSnowSystem : public CWeatherSystem {
public:
    CSnowSystem();
    int Start(int nWind, int nIntensity);

private:
    int RampChance(int nCount) const override;
    CWeatherParticle* NewParticle() const override { return new CSnowFlake; }
    void Spawn(CWeatherParticle* pParticle) override;
};

class CLeafSystem : public CWeatherSystem {
public:
    CLeafSystem();
    // Leaf types 1..8; any other type clears the system and gives 0.
    int Start(int nWind, int nIntensity, int nType);

private:
    int RampChance(int nCount) const override;
    CWeatherParticle* NewParticle() const override { return new CLeafParticle; }
    void Spawn(CWeatherParticle* pParticle) override;
};

class CSandSystem : public CWeatherSystem {
public:
    CSandSystem();
    int Start(int nWind, int nIntensity);

private:
    int RampChance(int nCount) const override;
    CWeatherParticle* NewParticle() const override { return new CSandGrain; }
    void Spawn(CWeatherParticle* pParticle) override;
};

// Drifting seeds: two at the start, no ramp until a change.
class CDandelionSystem {
public:
    enum { POOL = 100, STATE_CLEARED = 0, STATE_STEADY = 1, STATE_STOPPING = 2, STATE_STARTING = 3,
           STATE_CHANGING = 5 };
    CDandelionSystem() = default;
    ~CDandelionSystem() { Clear(); }
    CDandelionSystem(const CDandelionSystem&) = delete;
    CDandelionSystem& operator=(const CDandelionSystem&) = delete;

    // Type 1 dandelion, 2 flying seeds; another type clears and gives 0.
    int Start(int nIntensity, int nType, DWORD dwDelay);
    void SetParam(int nWind, int nIntensity);
    void Stop() { m_nState = STATE_STOPPING; }
    void Process(CWeather& manager);
    void Clear();

    int GetCount() const { return m_nCount; }
    int GetTarget() const { return m_nTarget; }
    int GetState() const { return m_nState; }
    int GetPoolSize() const { return static_cast<int>(m_deqPool.size()); }
    CDandelionParticle* GetParticle(int i) const {
        return i >= 0 && i < GetPoolSize() ? m_deqPool[static_cast<size_t>(i)] : nullptr;
    }

private:
    void SetVolume(int nMin);
    int RampHit() const;

    char m_szTitle[100] = {};
    int m_nCount = 0;
    int m_nTarget = 0;
    std::deque<CDandelionParticle*> m_deqPool;
    int m_nState = STATE_CLEARED;
    int m_bStarted = 0;
    DWORD m_dwStart = 0;
    DWORD m_dwDelay = 0;
    ISoundObj* m_pSound = nullptr;
};
