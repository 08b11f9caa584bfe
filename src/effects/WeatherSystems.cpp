/*
 * Keeps each kind of weather running from frame to frame, with the numbers of the four ramping
 * systems held in tables. A Start calls Begin, which clears and sets state, count, target and
 * wind, and then Finish, which fills the pool with inactive particles and plays the sound. Process
 * then walks the pool up to the current count: for each particle it first lets the state change
 * the count, then spawns the particle if it is inactive, and steps it. Stop only sets a state;
 * Process later clears the pool and sets the manager's kind to 0. The dandelion system shares none
 * of this base: its particles are initialised at Start, and it waits for a delay before the first
 * step.
 */
#include "effects/WeatherSystems.h"

#include <algorithm>

#include "base/BaseFunc.h"
#include "effects/Weather.h"
#include "platform/core/Clock.h"
#include "platform/core/Rand.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/sound/SoundManager.h"

namespace {

//                                pool start  states (start, stop, change, idle, idle)  start volume   ramp volume
const WeatherSystemTable kRainTable = {512, 4, 11, 10, 13, 14, 15, 400, 512, 35, 140, 300, 512, 55, 140,
                                       2,   2, 1,  1,  "sound/rain.wav"};
// Snow numbers its states differently, so the common code compares a state with the table and not
// with a fixed number: stopping is 0 here and 10 in the other tables.
const WeatherSystemTable kSnowTable = {512, 4, 1, 0, 3, 2, 4, 200, 200, 20, 120, 400, 200, 20, 120,
                                       2,   15, 1, 0, "sound/sand.wav"};
// The cap at 512 is off here, so the pool of 200 is what bounds the leaves that are stepped.
const WeatherSystemTable kLeafTable = {200, 1, 11, 10, 13, 14, 15, 500, 200, 30, 120, 300, 200, 20, 120,
                                       3,   1, 0,  1,  "sound/leaf.wav"};
const WeatherSystemTable kSandTable = {512, 10, 11, 10, 13, 14, 15, 100, 512, 25, 140, 400, 512, 25, 140,
                                       6,   10, 1,  1,  "sound/sand.wav"};

// Multiplied in after the clamp, so a low setting can go under a table's minimum: 35 at a factor
// of 0.5 plays at 17. Without role data the clamped volume is used as it is.
double WeatherVolumeFactor() {
    IRoleData* pRoleData = RoleDataQuery();
    return pRoleData ? pRoleData->GetSoundVolume() : 1.0;
}

int WeatherClampVolume(int v, int nMin, int nMax) { return v < nMin ? nMin : (v > nMax ? nMax : v); }

ISoundObj* WeatherCreateSound() {
    IRiVeruzManager* pManager = QuerySoundManagerInstance();
    return pManager ? pManager->CreateSound() : nullptr;
}

// The pointer is taken by reference and set to null, so that a repeated Clear does not release
// twice and the next start creates a new sound.
void WeatherReleaseSound(ISoundObj*& pSound) {
    if (!pSound) return;
    pSound->Release();
    pSound = nullptr;
}

}  // namespace

// --- the ramping systems ----------------------------------------------------

CWeatherSystem::CWeatherSystem(const WeatherSystemTable& table) : m_table(table), m_nState(table.nIdle) {}

CWeatherSystem::~CWeatherSystem() { Clear(); }

void CWeatherSystem::SetTitle(const char* pszTitle) { SafeStrCopy(m_szTitle, sizeof m_szTitle, pszTitle); }

void CWeatherSystem::Clear() {
    for (CWeatherParticle* p : m_deqPool) delete p;
    m_deqPool.clear();
    WeatherReleaseSound(m_pSound);
    if (m_table.bClearSetsIdle) m_nState = m_table.nIdle;
}

void CWeatherSystem::Begin(int nWind, int nIntensity) {
    // Must come before Finish, which appends a whole pool: particles left over from an earlier
    // start would stay in front of the new ones.
    Clear();
    m_nState = m_table.nStarting;
    m_nCount = m_table.nStartCount;
    m_nTarget = nIntensity;
    m_nWind = nWind;
}

int CWeatherSystem::Finish() {
    for (int i = 0; i < m_table.nPool; ++i) m_deqPool.push_back(NewParticle());
    // Integer arithmetic, so a small start count ends at the minimum: rain has 4 * 400 / 512 = 3,
    // raised to 35.
    const int v = WeatherClampVolume(m_nCount * m_table.nStartVolNum / m_table.nStartVolDen, m_table.nStartVolMin,
                                     m_table.nStartVolMax);
    if (!m_pSound) m_pSound = WeatherCreateSound();
    if (m_pSound) m_pSound->Play(m_table.pszSound, -1, static_cast<int>(v * WeatherVolumeFactor()), -1.0, -1.0);
    return 1;
}

void CWeatherSystem::SetVolume(int nCount, int nNum, int nDen, int nMin, int nMax) {
    if (!m_pSound) return;
    const int v = WeatherClampVolume(nCount * nNum / nDen, nMin, nMax);
    m_pSound->SetVolume(static_cast<int>(v * WeatherVolumeFactor()));
}

// "1 in n": a draw of 0 out of n, so that a smaller n ramps faster.
int CWeatherSystem::RampHit() const {
    // Asked once for each stepped particle, so the changes per frame average count / n. Rain at 4
    // has n = 196, about one change in 49 frames; at 100 it has n = 100, about one a frame.
    const int n = RampChance(m_nCount);
    return n <= 1 || rand() % n == 0;
}

void CWeatherSystem::SetParam(int nWind, int nIntensity) {
    // A different intensity also replaces a pending stop, while the same one leaves the state
    // alone and only the wind changes.
    if (nIntensity != m_nTarget) {
        m_nState = m_table.nChanging;
        m_nTarget = nIntensity;
    }
    for (CWeatherParticle* p : m_deqPool) {
        // Sine and cosine come from separate draws and may have different indexes: a wind of -35
        // draws 3 or 4 for each. The sign of the wind goes into the sine alone.
        int nSine = weather::kSine[weather::RandomDirIndex(nWind)];
        if (nWind < 0) nSine = -nSine;
        const int nCosine = weather::kCosine[weather::RandomDirIndex(nWind)];
        p->SetDirection(nSine, nCosine);
    }
    m_nWind = nWind;
}

int CWeatherSystem::Process(CWeather& manager) {
    if (IsIdle()) return 0;
    if (m_pSound && m_pSound->GetState() != 1) m_pSound->Play(m_table.pszSound, 0, 100, -1.0, -1.0);
    if (m_nCount <= 0) return m_nCount;
    const WeatherSystemTable& t = m_table;
    // The count is read again on each pass, so a particle added by the ramp is already stepped in
    // this frame, and a removed one drops off the end.
    for (int i = 0; i < m_nCount; ++i) {
        if (m_nState == t.nStarting) {
            if (m_nCount < m_nTarget && RampHit()) {
                ++m_nCount;
                SetVolume(m_nCount, t.nRampVolNum, t.nRampVolDen, t.nRampVolMin, t.nRampVolMax);
            }
        } else if (m_nState == t.nStopping) {
            // Tested while at least one particle is left, because the limit is 2 or more in every
            // table. A count of 0 would return above, before the stop could finish. After Clear
            // the pool is empty, hence the immediate return.
            if (m_nCount < t.nStopBelow) {
                Clear();
                manager.SetKind(0);
                return 0;
            }
            if (RampHit()) {
                --m_nCount;
                SetVolume(m_nCount, t.nRampVolNum, t.nRampVolDen, t.nRampVolMin, t.nRampVolMax);
            }
        } else if (m_nState == t.nChanging) {
            if (m_nCount < m_nTarget) {
                if (RampHit()) ++m_nCount;
            } else if (m_nCount > m_nTarget && m_nCount > t.nDecreaseAbove) {
                if (RampHit()) --m_nCount;
            }
            SetVolume(m_nCount, t.nRampVolNum, t.nRampVolDen, t.nRampVolMin, t.nRampVolMax);
        }
        if (t.bCapAt512 && m_nCount > 512) m_nCount = 512;
        CWeatherParticle* p = GetParticle(i);
        // The count can pass the pool, as with more than 200 leaves, and the pool can be empty
        // after a Clear.
        if (!p) break;
        // A particle that has ended is reused in the same frame. The title is copied after Spawn,
        // and before the first Process.
        if (!p->IsActive()) {
            Spawn(p);
            CopyTitle(p);
        }
        p->Process();
    }
    return m_nCount;
}

// --- rain -------------------------------------------------------------------

CRainSystem::CRainSystem() : CWeatherSystem(kRainTable) {}

int CRainSystem::Start(int nWind, int nIntensity, DWORD dwColor) {
    Begin(nWind, nIntensity);
    m_dwColor = dwColor;
    SetTitle("Ripple");
    return Finish();
}

// Never under 100, so heavy rain does not jump to its target in one frame as snow can.
int CRainSystem::RampChance(int nCount) const { return std::max(100, 200 - std::min(nCount, 199)); }

void CRainSystem::Spawn(CWeatherParticle* pParticle) {
    const int W = CMyBitmap::GetScreenWidth(), w = m_nWind;
    // The range is widened on the side the wind comes from, so that slanting drops still cover the
    // screen. With W = 1024, a wind of 10 gives -120 to 1023 and -10 gives 10 to 1153.
    const int x = w < 0 ? rand() % std::max(1, W - 12 * w) + 10 : rand() % std::max(1, W + 12 * w) - 12 * w;
    // Half the draws give 20 to 35 and the other half 1 to 35, which favours the larger depths.
    const int nDepth = rand() % 2 == 1 ? rand() % 16 + 20 : rand() % 35 + 1;
    static_cast<CRainDrop*>(pParticle)->Create(x, -10, nDepth, w, 1, m_nTarget, m_dwColor);
}

// Replaces the base version because a drop takes two titles; the one set in Start is not read
// here.
void CRainSystem::CopyTitle(CWeatherParticle* pParticle) const {
    static_cast<CRainDrop*>(pParticle)->SetTitles("Ripple", "RippleWater");
}

// --- snow -------------------------------------------------------------------

CSnowSystem::CSnowSystem() : CWeatherSystem(kSnowTable) {}

int CSnowSystem::Start(int nWind, int nIntensity) {
    Begin(nWind, nIntensity);
    SetTitle("Snow");
    return Finish();
}

// From a count of 199 on, n is 1 and every stepped flake changes the count, so a larger target is
// reached within one frame.
int CSnowSystem::RampChance(int nCount) const { return 200 - std::min(nCount, 199); }

void CSnowSystem::Spawn(CWeatherParticle* pParticle) {
    const int W = CMyBitmap::GetScreenWidth(), w = m_nWind;
    int x = 0;
    // Strong wind to the right starts flakes from -500, wind to the left up to W + 399, and
    // anything between from -150 to W + 149.
    if (w >= 5)
        x = rand() % (W + 500) - 500;
    else if (w < -2)
        x = rand() % (W + 400);
    else
        x = rand() % (W + 300) - 150;
    const int y = -20 - rand() % 50;
    const int nSize = rand() % 16 + 4;
    const int nWind = w - rand() % 5;
    static_cast<CSnowFlake*>(pParticle)->Create(x, y, nSize, nWind, 1);
}

// --- leaves -----------------------------------------------------------------

CLeafSystem::CLeafSystem() : CWeatherSystem(kLeafTable) {}

int CLeafSystem::Start(int nWind, int nIntensity, int nType) {
    Begin(nWind, nIntensity);
    char szTitle[100];
    // Types 6 and 7 share one title, and type 8 uses the flying seed.
    if (nType >= 1 && nType <= 5)
        FormatString(szTitle, sizeof szTitle, "%s%d", "Leaf", nType);
    else if (nType == 6 || nType == 7)
        FormatString(szTitle, sizeof szTitle, "%s%d", "Leaf", 6);
    else if (nType == 8)
        FormatString(szTitle, sizeof szTitle, "%s%d", "flying", 1);
    else
        return 0;
    SetTitle(szTitle);
    return Finish();
}

int CLeafSystem::RampChance(int nCount) const { return 100 - std::min(2 * nCount, 99); }

void CLeafSystem::Spawn(CWeatherParticle* pParticle) {
    const int W = CMyBitmap::GetScreenWidth(), w = m_nWind;
    const int x = w >= 0 ? rand() % std::max(1, W + 10 * w) - 10 * w : rand() % std::max(1, W - 10 * w) + 20;
    // From -120 to 129, so some leaves appear inside the screen and not only above it.
    const int y = rand() % 250 - 120;
    const int nSize = rand() % 32 + 4;
    const int nWind = w + rand() % 8;
    static_cast<CLeafParticle*>(pParticle)->Create(x, y, nSize, nWind, 2);
}

// --- sand -------------------------------------------------------------------

CSandSystem::CSandSystem() : CWeatherSystem(kSandTable) {}

int CSandSystem::Start(int nWind, int nIntensity) {
    Begin(nWind, nIntensity);
    SetTitle("");
    return Finish();
}

int CSandSystem::RampChance(int nCount) const { return 200 - std::min(nCount, 199); }

void CSandSystem::Spawn(CWeatherParticle* pParticle) {
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight(), w = m_nWind;
    auto* pGrain = static_cast<CSandGrain*>(pParticle);
    int x = 0;
    if (w >= 0) {
        x = -(rand() % 50) - 10;
        // Set before Create, from the system's wind: the gust below can turn a wind of 10 into
        // anything from -19 to 39, but the side of entry and the sign stay matched.
        pGrain->SetDirectionSign(1);
    } else {
        x = W + rand() % 30;
        pGrain->SetDirectionSign(-1);
    }
    const int y = w >= 0 ? rand() % std::max(1, H + 8 * w) - 8 * w : rand() % std::max(1, H - 8 * w) + 10;
    const int nSize = rand() % 32 + 4;
    const int bMinus = rand() % 2 == 1;
    const int nGust = rand() % 30;
    pGrain->Create(x, y, nSize, bMinus ? w - nGust : w + nGust, 1, m_nTarget);
}

// --- dandelion --------------------------------------------------------------

void CDandelionSystem::Clear() {
    if (m_nState == STATE_CLEARED) return;
    for (CDandelionParticle* p : m_deqPool) delete p;
    m_deqPool.clear();
    WeatherReleaseSound(m_pSound);
    m_nState = STATE_CLEARED;
    m_bStarted = 0;
}

int CDandelionSystem::Start(int /*nIntensity*/, int nType, DWORD dwDelay) {
    Clear();
    if (nType == 1)
        SafeStrCopy(m_szTitle, sizeof m_szTitle, "dandelion");
    else if (nType == 2)
        FormatString(m_szTitle, sizeof m_szTitle, "%s%d", "flying", 1);
    else
        return 0;
    m_dwDelay = dwDelay;
    m_dwStart = timeGetTime();
    m_nCount = m_nTarget = 2;
    // The whole pool is initialised now, since Process has no spawn step; raising the count just
    // lets more of these particles move.
    for (int i = 0; i < POOL; ++i) {
        auto* p = new CDandelionParticle;
        p->Init(-(rand() % 10), nType);
        p->SetTitle(m_szTitle);
        m_deqPool.push_back(p);
    }
    m_nState = STATE_STEADY;
    m_bStarted = 1;
    if (!m_pSound) m_pSound = WeatherCreateSound();
    if (m_pSound)
        m_pSound->Play("sound/sand.wav", 0, static_cast<int>(WeatherClampVolume(m_nCount * 2, 50, 120) *
                                                             WeatherVolumeFactor()),
                       -1.0, -1.0);
    return 1;
}

void CDandelionSystem::SetParam(int /*nWind*/, int nIntensity) {
    m_nState = STATE_CHANGING;
    m_nTarget = nIntensity;
}

int CDandelionSystem::RampHit() const {
    // Drawn once per frame and not per particle, so at a count of 2 a change comes about once in
    // 98 frames.
    const int n = 100 - std::min(m_nCount, 99);
    return n <= 1 || rand() % n == 0;
}

void CDandelionSystem::SetVolume(int nMin) {
    if (m_pSound)
        m_pSound->SetVolume(static_cast<int>(WeatherClampVolume(m_nCount * 2, nMin, 120) * WeatherVolumeFactor()));
}

void CDandelionSystem::Process(CWeather& manager) {
    // The unsigned difference stays right when the millisecond clock wraps to 0.
    if (!m_bStarted || timeGetTime() - m_dwStart < m_dwDelay) return;
    if (m_pSound && m_pSound->GetState() != 1) m_pSound->Play("sound/sand.wav", 0, 100, -1.0, -1.0);
    if (m_nState == STATE_STARTING) {
        if (m_nCount < m_nTarget && RampHit()) {
            ++m_nCount;
            SetVolume(30);
        }
    } else if (m_nState == STATE_CHANGING) {
        if (m_nCount != m_nTarget && RampHit()) {
            m_nCount += m_nCount < m_nTarget ? 1 : -1;
            SetVolume(30);
        }
    } else if (m_nState == STATE_STOPPING) {
        // Here the count does go down to 0; the frame after that clears the pool and reports the
        // end.
        if (m_nCount <= 0) {
            Clear();
            manager.SetKind(0);
            return;
        }
        if (RampHit()) {
            --m_nCount;
            SetVolume(30);
        }
    }
    // The target is not limited to the pool, so the count may exceed 100.
    const int n = std::min(m_nCount, GetPoolSize());
    for (int i = 0; i < n; ++i) m_deqPool[static_cast<size_t>(i)]->Process();
}
