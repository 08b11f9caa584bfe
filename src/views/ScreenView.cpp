/*
 * Steps the weather and draws the screen-wide views in a fixed order. The weather advances in
 * Process, but the firework texts advance inside Show, so they move only when the screen is drawn.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "ScreenView"
#include "views/ScreenView.h"

#include <new>

#include "base/CrashGuard.h"
#include "effects/FireWorkChar.h"
#include "effects/WeatherEffect.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "social/SyndicateManager.h"

CScreenView g_objScreenView;

// The nothrow allocations can leave either effect null, which is why Process and Show test the
// pointers before use.
CScreenView::CScreenView()
    : m_dwExpGainTime(timeGetTime()),
      m_pWeatherEffect(new (std::nothrow) CWeatherEffect),
      m_pFireWork(new (std::nothrow) CFireWorkChar) {}

CScreenView::~CScreenView() {
    try {
        delete m_pWeatherEffect;
    } catch (...) {
    }
    m_pWeatherEffect = nullptr;
    delete m_pFireWork;
    m_pFireWork = nullptr;
}

void CScreenView::Process() {
    if (m_pWeatherEffect) m_pWeatherEffect->Process();
}

void CScreenView::Show() {
    DEBUG_TRY
    if (m_pFireWork) m_pFireWork->Process();
    if (m_pWeatherEffect) m_pWeatherEffect->Show();
    m_listInfoView.Show();
    // The hero may have no syndicate manager, and then no report is drawn.
    if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) pSyn->ShowSynWarReport();
    ShowExp();
    DEBUG_CATCH("CScreenView::Show")
}

void CScreenView::ShowExp() {
    DEBUG_TRY
    if (!m_bShowExp) return;
    DEBUG_CATCH("CScreenView::ShowExp")
}

void CScreenView::SetExpGain(DWORD dwGain) {
    m_dwExpGain = dwGain;
    // The time is renewed even when the same gain is set again.
    m_dwExpGainTime = timeGetTime();
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
