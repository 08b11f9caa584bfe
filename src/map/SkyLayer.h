// The sky layer, the last of a map's five fixed layers: the map's weather
// and fireworks drawn over the roles, and the map's weather interface.
#pragma once

#include <deque>

#include "effects/FireWorkChar.h"
#include "effects/Weather.h"
#include "map/MapLayer.h"

class CSkyLayer : public MapLayer {
public:
    CSkyLayer() = default;
    ~CSkyLayer() override;

    void Show(int nViewX, int nViewY) override;
    void Process(int nParam) override;
    int GetType() override { return LAYER_SKY; }
    // The layer owns the object from now on.
    void AddObj(CMapObj* pObj) override;
    int GetWeatherType() override { return m_objWeather.GetKind(); }
    void AddFireworkText(int x, int y, const char* pszText, int nStyle, DWORD dwDelay) override;
    void FadeWeather() override { m_objWeather.Stop(); }
    void AdjustWeather(int nDir, int nIntensity) override { m_objWeather.Change(nDir, nIntensity); }
    void ClearWeather() override { m_objWeather.Stop(); }
    BOOL SetWeather(int nKind, int nDir, int nIntensity, DWORD dwColor) override {
        return m_objWeather.Start(nKind, nDir, nIntensity, dwColor) ? TRUE : FALSE;
    }

    CWeather& GetWeather() { return m_objWeather; }
    CFireWorkChar& GetFirework() { return m_objFirework; }
    int GetSkyObjAmount() const { return static_cast<int>(m_deqSkyObj.size()); }

private:
    CWeather m_objWeather;
    CFireWorkChar m_objFirework;
    std::deque<CMapObj*> m_deqSkyObj;
};
