#include "effects/Weather.h"

CWeather::~CWeather() {
    m_objFirebug.Stop();
    m_objCloud.Stop();
}

int CWeather::ClampIntensity(int nIntensity) {
    if (nIntensity <= 0) return -1;
    return nIntensity >= 100 ? 99 : nIntensity;
}

int CWeather::Start(int nKind, int nWind, int nIntensity, DWORD /*dwColor*/) {
    if (m_nKind != 0 && m_nKind == nKind) {
        Change(nWind, nIntensity);
        return 1;
    }
    if (m_nKind != 0) Stop();
    m_nKind = nKind;
    if (nKind < 1 || nKind > MAX_KIND) return 0;
    if (nKind == KIND_FIREBUG || nKind == KIND_CLOUD) {
        const int nCount = ClampIntensity(nIntensity);
        if (nCount < 0) return 0;
        if (nKind == KIND_FIREBUG)
            m_objFirebug.Start(nCount, 0);
        else
            m_objCloud.Start(nCount);
    }
    return 1;
}

void CWeather::Change(int /*nWind*/, int nIntensity) {
    if (nIntensity <= 0 || m_nKind < 1 || m_nKind > MAX_KIND) return;
    const int nCount = ClampIntensity(nIntensity);
    if (m_nKind == KIND_FIREBUG) m_objFirebug.SetTarget(nCount);
    if (m_nKind == KIND_CLOUD) m_objCloud.SetTarget(nCount);
}

void CWeather::Stop() {
    switch (m_nKind) {
    case KIND_FIREBUG: m_objFirebug.FadeOut(); break;
    case KIND_CLOUD: m_objCloud.FadeOut(); break;
    default: m_nKind = 0; break;
    }
}

void CWeather::Process() {
    if (m_nKind == KIND_FIREBUG) m_objFirebug.Update();
    if (m_nKind == KIND_CLOUD) m_objCloud.Update(*this);
}
