// The weather of a map's sky layer: the current kind (0 none, 1..20) and one
// system per family of kinds, of which only the current kind's is stepped.
//   1 rain, 2 snow, 3..12 leaves (type kind - 2), 13 sand,
//   14..18 dandelion seeds (types 2, 3, 4, 5, 1), 19 fireflies, 20 clouds.
#pragma once

#include "effects/WeatherSystems.h"
#include "map/CloudBank.h"
#include "map/FirebugSwarm.h"
#include "platform/core/Types.h"

class CWeather {
public:
    enum {
        KIND_RAIN = 1, KIND_SNOW = 2, KIND_LEAF_FIRST = 3, KIND_LEAF_LAST = 12, KIND_SAND = 13,
        KIND_DANDELION_FIRST = 14, KIND_DANDELION_LAST = 18, KIND_FIREBUG = 19, KIND_CLOUD = 20, MAX_KIND = 20
    };
    CWeather() = default;
    ~CWeather();
    CWeather(const CWeather&) = delete;
    CWeather& operator=(const CWeather&) = delete;

    // 1 on success, 0 for a kind outside 1..20 (the kind is stored first) or
    // an intensity of 0 or less for kinds 14..20. The same kind again is a
    // Change. A system of another kind is cleared at once.
    int Start(int nKind, int nWind, int nIntensity, DWORD dwColor);
    // Nothing for an intensity of 0 or less or without a valid kind.
    void Change(int nWind, int nIntensity);
    // The current kind dies out; its kind goes to 0 when the last particle
    // has gone. A kind without a system ends at once.
    void Stop();
    // One frame of the current kind (its system draws itself).
    void Process();

    int GetKind() const { return m_nKind; }
    void SetKind(int nKind) { m_nKind = nKind; }
    CRainSystem& GetRain() { return m_objRain; }
    CSnowSystem& GetSnow() { return m_objSnow; }
    CLeafSystem& GetLeaves() { return m_objLeaf; }
    CSandSystem& GetSand() { return m_objSand; }
    CDandelionSystem& GetDandelions() { return m_objDandelion; }
    CFirebugSwarm& GetFirebugs() { return m_objFirebug; }
    CCloudBank& GetClouds() { return m_objCloud; }

private:
    // 100 and more becomes 99; 0 and less refuses (-1).
    static int ClampSeedCount(int nIntensity);
    // Clears the system of a kind at once.
    void ClearKind(int nKind);

    int m_nKind = 0;
    CSnowSystem m_objSnow;
    CRainSystem m_objRain;
    CLeafSystem m_objLeaf;
    CSandSystem m_objSand;
    CDandelionSystem m_objDandelion;
    CFirebugSwarm m_objFirebug;
    CCloudBank m_objCloud;
};
