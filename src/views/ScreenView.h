// The screen-wide views drawn over the map: the screen firework texts and
// weather, the info views that roles and map objects queue while the map is
// drawn, the hero's syndicate war report and the experience line. It owns the
// mini-map and radar data.
#pragma once

#include "effects/InfoViewList.h"
#include "platform/core/Types.h"
#include "views/Radar.h"

class CFireWorkChar;
class CWeatherEffect;

class CScreenView {
public:
    CScreenView();
    virtual ~CScreenView();
    CScreenView(const CScreenView&) = delete;
    CScreenView& operator=(const CScreenView&) = delete;

    // Steps the screen weather effect.
    void Process();
    // Draws the firework texts, the weather, the queued info views (then
    // empties the list), the war report and the experience line.
    void Show();
    // Nothing while the experience-line switch is off, which nothing turns on.
    void ShowExp();
    // The latest experience gain and its time, for the experience line.
    void SetExpGain(DWORD dwGain);
    DWORD GetExpGain() const { return m_dwExpGain; }
    DWORD GetExpGainTime() const { return m_dwExpGainTime; }

    CInfoViewList& GetInfoViewList() { return m_listInfoView; }
    CRadar& GetRadar() { return m_objRadar; }
    CWeatherEffect* GetWeatherEffect() { return m_pWeatherEffect; }
    CFireWorkChar* GetFireWorkChar() { return m_pFireWork; }
    // A value and the next one, taken over when the hero enters a map.
    void SetNext(int nValue) { m_nNext = nValue; }
    int GetCurrent() const { return m_nCurrent; }
    void TakeOver() { m_nCurrent = m_nNext; }
    // Empties the list of floating views (the hero's own map change).
    void ClearViews() { m_listInfoView.Clear(); }

private:
    CRadar m_objRadar;
    CInfoViewList m_listInfoView;
    BOOL m_bShowExp = FALSE;
    DWORD m_dwExpGainTime = 0;
    DWORD m_dwExpGain = 0;
    CWeatherEffect* m_pWeatherEffect = nullptr;
    CFireWorkChar* m_pFireWork = nullptr;
    int m_nCurrent = 0;
    int m_nNext = 0;
};

extern CScreenView g_objScreenView;
