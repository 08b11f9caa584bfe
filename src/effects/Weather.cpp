/*
 * Routes the commands for a map's weather to the particle system that serves the current kind.
 * Start clears the system of another kind, stores the new kind and passes on wind and intensity
 * fitted to that system's range; Change adjusts the running system. Process steps the system that
 * m_nKind selects, so Stop leaves a valid kind set while its particles die out.
 */
#include "effects/Weather.h"

#include <algorithm>

namespace {

int WeatherClamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

bool IsLeafKind(int nKind) { return nKind >= CWeather::KIND_LEAF_FIRST && nKind <= CWeather::KIND_LEAF_LAST; }
bool IsSeedKind(int nKind) {
    return nKind >= CWeather::KIND_DANDELION_FIRST && nKind <= CWeather::KIND_DANDELION_LAST;
}

}  // namespace

CWeather::~CWeather() {
    m_objFirebug.Stop();
    m_objCloud.Stop();
}

int CWeather::ClampSeedCount(int nIntensity) {
    if (nIntensity <= 0) return -1;
    return nIntensity >= 100 ? 99 : nIntensity;
}

// The tests are independent and a kind matches at most one of them, so an unknown kind clears
// nothing.
void CWeather::ClearKind(int nKind) {
    if (nKind == KIND_RAIN) m_objRain.Clear();
    if (nKind == KIND_SNOW) m_objSnow.Clear();
    if (IsLeafKind(nKind)) m_objLeaf.Clear();
    if (nKind == KIND_SAND) m_objSand.Clear();
    if (IsSeedKind(nKind)) m_objDandelion.Clear();
    if (nKind == KIND_FIREBUG) m_objFirebug.Stop();
    if (nKind == KIND_CLOUD) m_objCloud.Stop();
}

int CWeather::Start(int nKind, int nWind, int nIntensity, DWORD dwColor) {
    // Starting the running kind again must not clear it: only wind and intensity change, and
    // dwColor is ignored.
    if (m_nKind != 0 && m_nKind == nKind) {
        Change(nWind, nIntensity);
        return 1;
    }
    // A system only put to stopping would never be stepped again and would
    // keep its looping sound: it is cleared.
    if (m_nKind != 0) ClearKind(m_nKind);
    // Stored after the clearing above, which still needs the old kind.
    m_nKind = nKind;
    if (nKind < 1 || nKind > MAX_KIND) return 0;
    if (nKind == KIND_RAIN) {
        // An intensity below 2 falls back to 20, not to the lower bound: 1 gives 20, 2 stays 2 and
        // 600 gives 512.
        const int n = nIntensity > 512 ? 512 : (nIntensity < 2 ? 20 : nIntensity);
        m_objRain.Start(WeatherClamp(nWind, -40, 40), n, dwColor);
    } else if (nKind == KIND_SNOW) {
        const int n = nIntensity > 512 ? 512 : (nIntensity <= 0 ? 1 : nIntensity);
        m_objSnow.Start(WeatherClamp(nWind, -30, 30), n);
    } else if (IsLeafKind(nKind)) {
        m_objLeaf.Start(WeatherClamp(nWind, -45, 45), WeatherClamp(nIntensity, 5, 200), nKind - 2);
    } else if (nKind == KIND_SAND) {
        m_objSand.Start(WeatherClamp(nWind, -60, 60), WeatherClamp(nIntensity, 100, 512));
    } else {
        const int nCount = ClampSeedCount(nIntensity);
        if (nCount < 0) return 0;
        static const int kSeedType[5] = {2, 3, 4, 5, 1};
        if (IsSeedKind(nKind))
            m_objDandelion.Start(nCount, kSeedType[nKind - KIND_DANDELION_FIRST], 0);
        else if (nKind == KIND_FIREBUG)
            m_objFirebug.Start(nCount, 0);
        else
            m_objCloud.Start(nCount);
    }
    return 1;
}

void CWeather::Change(int nWind, int nIntensity) {
    // Past this test the intensity is at least 1, so ClampSeedCount below cannot return -1.
    if (nIntensity <= 0 || m_nKind < 1 || m_nKind > MAX_KIND) return;
    if (m_nKind == KIND_RAIN) {
        m_objRain.SetParam(WeatherClamp(nWind, -40, 40), WeatherClamp(nIntensity, 2, 512));
    } else if (m_nKind == KIND_SNOW) {
        m_objSnow.SetParam(WeatherClamp(nWind, -30, 30), WeatherClamp(nIntensity, 2, 512));
    } else if (IsLeafKind(m_nKind)) {
        m_objLeaf.SetParam(WeatherClamp(nWind, -45, 45), std::min(nIntensity, 200));
    } else if (m_nKind == KIND_SAND) {
        m_objSand.SetParam(WeatherClamp(nWind, -60, 60), WeatherClamp(nIntensity, 100, 512));
    } else {
        const int nCount = ClampSeedCount(nIntensity);
        if (IsSeedKind(m_nKind)) m_objDandelion.SetParam(nWind, nCount);
        if (m_nKind == KIND_FIREBUG) m_objFirebug.SetTarget(nCount);
        if (m_nKind == KIND_CLOUD) m_objCloud.SetTarget(nCount);
    }
}

// The kind stays set for a system that is dying out, because Process selects by it; setting it to
// 0 here would end the stepping at once.
void CWeather::Stop() {
    if (m_nKind == KIND_RAIN)
        m_objRain.Stop();
    else if (m_nKind == KIND_SNOW)
        m_objSnow.Stop();
    else if (IsLeafKind(m_nKind))
        m_objLeaf.Stop();
    else if (m_nKind == KIND_SAND)
        m_objSand.Stop();
    else if (IsSeedKind(m_nKind))
        m_objDandelion.Stop();
    else if (m_nKind == KIND_FIREBUG)
        m_objFirebug.FadeOut();
    else if (m_nKind == KIND_CLOUD)
        m_objCloud.FadeOut();
    else
        m_nKind = 0;
}

// m_nKind is read afresh on each line: if a system sets it to 0 through the reference it is
// handed, the later tests simply fail.
void CWeather::Process() {
    if (m_nKind == KIND_RAIN) m_objRain.Process(*this);
    if (m_nKind == KIND_SNOW) m_objSnow.Process(*this);
    if (IsLeafKind(m_nKind)) m_objLeaf.Process(*this);
    if (m_nKind == KIND_SAND) m_objSand.Process(*this);
    if (IsSeedKind(m_nKind)) m_objDandelion.Process(*this);
    if (m_nKind == KIND_FIREBUG) m_objFirebug.Update();
    if (m_nKind == KIND_CLOUD) m_objCloud.Update(*this);
}
