// The weather of a map's sky layer: the current kind (0 none, 1..20) and one
// system per family of kinds. Kinds 19 (fireflies) and 20 (clouds) run their
// systems; the other kinds are kept only, until their systems exist.
#pragma once

#include "map/CloudBank.h"
#include "map/FirebugSwarm.h"
#include "platform/core/Types.h"

class CWeather {
public:
    enum { KIND_FIREBUG = 19, KIND_CLOUD = 20, MAX_KIND = 20 };
    CWeather() = default;
    ~CWeather();
    CWeather(const CWeather&) = delete;
    CWeather& operator=(const CWeather&) = delete;

    // 1 on success, 0 for a kind outside 1..20 (the kind is stored first)
    // or a refused intensity. The same kind again is a Change.
    int Start(int nKind, int nWind, int nIntensity, DWORD dwColor);
    // Nothing for an intensity of 0 or less or without a valid kind.
    void Change(int nWind, int nIntensity);
    // The current kind dies out; a kept kind ends at once.
    void Stop();
    // One frame of the current kind (its system draws itself).
    void Process();

    int GetKind() const { return m_nKind; }
    void SetKind(int nKind) { m_nKind = nKind; }
    CFirebugSwarm& GetFirebugs() { return m_objFirebug; }
    CCloudBank& GetClouds() { return m_objCloud; }

private:
    // 100 and more becomes 99; 0 and less refuses (-1).
    static int ClampIntensity(int nIntensity);

    int m_nKind = 0;
    CFirebugSwarm m_objFirebug;
    CCloudBank m_objCloud;
};
