/*
 * Moves and draws single particles of leaf, snow, rain, sand and dandelion weather. Create, or
 * Init for dandelions, arms a particle and fixes its constants, and Process works out its position
 * from them. Leaf, snow, rain and sand use the time since Restart, so their speed does not hang on
 * the frame rate, while dandelions advance one step per call. Falling leaves, flakes and drops
 * save their last point in world coordinates, because the landed phase is drawn there and must
 * stay put on the map as the view scrolls.
 */
#include "effects/WeatherParticles.h"

#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Rand.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"

namespace weather {

// Sine and cosine times 1000, cut to whole numbers, for 0 to 50 degrees in steps of ten; index 6
// repeats 50 degrees, so stronger winds lean no further.
const int kSine[7] = {0, 173, 342, 500, 642, 766, 766};
const int kCosine[7] = {1000, 984, 939, 866, 766, 642, 642};

int DirIndex(int nDegrees) {
    const int n = std::abs(nDegrees) / 10;
    return n < 0 ? 0 : (n > 6 ? 6 : n);
}

// The random digit spreads a wind between two table steps: 25 becomes 25 to 34, which gives index
// 2 for five of the ten rolls and 3 for the others.
int RandomDirIndex(int nWind) {
    const int n = (std::abs(nWind) + rand() % 10) / 10;
    return n > 6 ? 6 : n;
}

}  // namespace weather

namespace {

platform::data::IDataAni* WeatherAni(const char* pszTitle) {
    if (!pszTitle || !pszTitle[0]) return nullptr;
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni(weather::kWeatherAni, pszTitle, 1, 30000) : nullptr;
}

void WeatherScreen2World(int x, int y, int* pX, int* pY) { GetGameMap()->Screen2World(x, y, pX, pY); }
void WeatherWorld2Screen(int x, int y, int* pX, int* pY) { GetGameMap()->World2Screen(x, y, pX, pY); }

// The cell mask under a world point; -1 off the map.
int WeatherMaskAt(int nWorldX, int nWorldY) {
    CGameMap* pMap = GetGameMap();
    int cx = 0, cy = 0, w = 0, h = 0;
    pMap->World2Cell(nWorldX, nWorldY, &cx, &cy);
    pMap->GetMapSize(&w, &h);
    if (cx < 0 || cy < 0 || cx >= w || cy >= h) return -1;
    return pMap->GetMask(cx, cy);
}

DWORD WeatherArgb(int nAlpha, DWORD dwRgb) { return (static_cast<DWORD>(nAlpha & 0xFF) << 24) | (dwRgb & 0xFFFFFF); }

}  // namespace

void CWeatherParticle::SetTitle(const char* pszTitle) { SafeStrCopy(m_szTitle, sizeof m_szTitle, pszTitle ? pszTitle : ""); }

void CWeatherParticle::SetRandomDirection(int nWind) {
    // Sine and cosine are rolled separately, so with wind 25 a particle may pair the sine of 20
    // degrees with the cosine of 30. The sign of the wind goes to the sine alone.
    m_nSine = weather::kSine[weather::RandomDirIndex(nWind)];
    if (nWind < 0) m_nSine = -m_nSine;
    m_nCosine = weather::kCosine[weather::RandomDirIndex(nWind)];
}

void CWeatherParticle::Restart() { m_dwStartTime = timeGetTime(); }

// Unsigned subtraction gives the right span even when the tick counter wraps in between.
DWORD CWeatherParticle::Elapsed() const { return timeGetTime() - m_dwStartTime; }

// --- leaf -------------------------------------------------------------------

int CLeafParticle::Create(int x, int y, int nSize, int nWind, int k) {
    if (IsActive()) return 0;
    SetRandomDirection(nWind);
    m_nSize = nSize % 36;
    const int s = m_nSize;
    m_nLength = (36 - s) * 4 / 36 + 4;
    // Nine sizes share a run of six frames: size 20 starts at frame 12 and loops up to 17.
    m_nFrameBase = (nSize / 9) * 6;
    m_nFrame = m_nFrameBase;
    m_nLinear = s * 16 / 36 + 2;
    m_nSquare = (36 - s) * k / 36 + 2;
    // Small sizes live longest: without wind size 0 lasts 10500 ms and size 35 lasts 777; a sine
    // of 342 adds 3078.
    m_dwLifetime = static_cast<DWORD>(500 + (36 - s) * 10000 / 36 + std::abs(m_nSine) * 9000 / 1000);
    // Kept in world coordinates, so a falling leaf follows the map when the view scrolls; snow and
    // rain keep their start in screen coordinates.
    WeatherScreen2World(x, y, &m_nStartX, &m_nStartY);
    m_nLastWorldX = m_nStartX;
    m_nLastWorldY = m_nStartY;
    m_nSteps = 0;
    m_nLanded = 0;
    m_bFastFade = 0;
    Restart();
    m_nState = STATE_FALLING;
    return 1;
}

void CLeafParticle::Process() {
    if (!IsActive()) return;
    const DWORD t = Elapsed();
    if (m_nState == STATE_FALLING && t >= m_dwLifetime) {
        Restart();
        m_nState = STATE_LANDED;
        m_nLanded = 0;
        // Uses the point saved by the last falling frame. A coordinate of 0 counts as no point,
        // and off the map the leaf ends without a ground phase.
        const int nMask = m_nLastWorldX == 0 || m_nLastWorldY == 0 ? -1 : WeatherMaskAt(m_nLastWorldX, m_nLastWorldY);
        if (nMask < 0) {
            m_nState = STATE_INACTIVE;
            return;
        }
        // Mask 1, which the rain treats as water, fades the leaf over 20 frames instead of 480.
        m_bFastFade = nMask == 1;
    }
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    platform::data::IDataAni* pAni = WeatherAni(m_szTitle);
    if (m_nState == STATE_FALLING) {
        const double dt = static_cast<double>(t);
        // With u as t / 180 this is square * u * u / 20 + linear * u. Size 18 and k 20 give 12 and
        // 10, so at 1800 ms d is 60 + 100 = 160.
        const int d = static_cast<int>(m_nSquare * dt * dt / 648000.0 + m_nLinear * dt / 180.0);
        if (d <= 0 && t != 0) {
            m_nState = STATE_INACTIVE;
            return;
        }
        int sx = 0, sy = 0;
        WeatherWorld2Screen(m_nStartX, m_nStartY, &sx, &sy);
        if (m_nSteps % 3 == 1 && ++m_nFrame >= m_nFrameBase + 6) m_nFrame = m_nFrameBase;
        // With d 160, length 6 and sine 342 the product is 328 and the leaf has moved 32 pixels
        // sideways; cosine 939 gives 90 down.
        const int x = sx + (m_nLength * d * m_nSine / 1000) / 10;
        const int y = sy + (m_nLength * d * m_nCosine / 1000) / 10;
        if (pAni) pAni->Show(m_nFrame, x, y, 255, 0);
        NoteDraw(255);
        // Saves a point one length ahead of the drawn one, so that the landing finds the latest.
        WeatherScreen2World(x + m_nLength * m_nSine / 1000, y + m_nLength * m_nCosine / 1000, &m_nLastWorldX,
                            &m_nLastWorldY);
        ++m_nSteps;
        return;
    }
    const int n = ++m_nLanded;
    int sx = 0, sy = 0;
    WeatherWorld2Screen(m_nLastWorldX, m_nLastWorldY, &sx, &sy);
    if (sx < -5 || sx > W || sy < -5 || sy > H) {
        m_nState = STATE_INACTIVE;
        return;
    }
    if (m_bFastFade) {
        // Runs from 200 on frame 1 to 10 on frame 20; frame 21 draws at 0 and ends the leaf.
        const int nAlpha = (21 - n) * 10;
        if (pAni) pAni->Show(m_nFrame, sx, sy, nAlpha, 0);
        NoteDraw(nAlpha);
        if (n > 20) m_nState = STATE_INACTIVE;
        return;
    }
    if (n > 480) {
        m_nState = STATE_INACTIVE;
        return;
    }
    // Fades from 250 on frame 1 to 10 on frame 480.
    const int nAlpha = 250 - n / 2;
    if (pAni) pAni->Show(m_nFrame, sx, sy, nAlpha, 0);
    NoteDraw(nAlpha);
}

// --- snow -------------------------------------------------------------------

int CSnowFlake::Create(int x, int y, int nSize, int nWind, int /*k*/) {
    if (IsActive()) return 0;
    SetRandomDirection(nWind);
    m_nSize = nSize % 16;
    const int s = m_nSize;
    m_nSpeed = (16 - s) / 16 + 2;
    m_dwLifetime = static_cast<DWORD>((24 - s) * 6000 / 24 + std::abs(m_nSine) * 2500 / 1000 + 600);
    m_nStartX = x;
    m_nStartY = y;
    m_nLanded = 0;
    Restart();
    m_nState = STATE_FALLING;
    return 1;
}

void CSnowFlake::Process() {
    if (!IsActive()) return;
    const DWORD t = Elapsed();
    // One timer serves both phases: the first expiry lands the flake and restarts the clock, the
    // second removes it.
    if (t >= m_dwLifetime) {
        if (m_nState == STATE_LANDED) {
            m_nState = STATE_INACTIVE;
            return;
        }
        m_nState = STATE_LANDED;
        Restart();
        // The ground phase ends after this time or after 30 frames, whichever comes first.
        m_dwLifetime = 2000;
        m_nLanded = 0;
    }
    platform::data::IDataAni* pAni = WeatherAni(m_szTitle);
    if (m_nState == STATE_FALLING) {
        // Half of t times the speed. At 2000 ms with speed 2 d is 2000, which with sine 342 and
        // cosine 939 moves the flake 68 across and 187 down.
        const unsigned d = static_cast<unsigned>(t) * static_cast<unsigned>(m_nSpeed) * 10u / 20u;
        if (d == 0 && t != 0) {
            m_nState = STATE_INACTIVE;
            return;
        }
        int x = m_nStartX + (static_cast<int>(d) * m_nSine / 10) / 1000;
        const int y = m_nStartY + (static_cast<int>(d) * m_nCosine / 10) / 1000;
        // Saved before the jitter below, so the flake lands on its path and not on a shaken point.
        WeatherScreen2World(x, y, &m_nLastWorldX, &m_nLastWorldY);
        if (rand() % 6 == 1) x += 3 - rand() % 6;
        const int nAlpha = (41 - m_nSize) * 6;
        if (pAni) pAni->Show(0, x, y, nAlpha, 0);
        NoteDraw(nAlpha);
        return;
    }
    int sx = 0, sy = 0;
    WeatherWorld2Screen(m_nLastWorldX, m_nLastWorldY, &sx, &sy);
    const int nAlpha = 242 - 8 * m_nLanded;
    if (pAni) pAni->Show(0, sx, sy, nAlpha, 0);
    NoteDraw(nAlpha);
    if (++m_nLanded >= 30) {
        m_nLanded = 0;
        m_nState = STATE_INACTIVE;
    }
}

// --- rain -------------------------------------------------------------------

void CRainDrop::SetTitles(const char* pszDry, const char* pszWater) {
    SetTitle(pszDry);
    SafeStrCopy(m_szWaterTitle, sizeof m_szWaterTitle, pszWater ? pszWater : "");
}

int CRainDrop::Create(int x, int y, int nDepth, int nWind, int k, int nIntensity, DWORD dwColor) {
    if (IsActive()) return 0;
    // No random roll here: drops with the same wind fall in parallel.
    const int nIndex = weather::DirIndex(nWind);
    m_nSine = nWind < 0 ? -weather::kSine[nIndex] : weather::kSine[nIndex];
    m_nCosine = weather::kCosine[nIndex];
    m_nSize = nDepth % 36;
    const int s = m_nSize;
    m_nIntensity = nIntensity;
    m_dwColor = dwColor;
    m_nLength = (36 - s) * 4 / 36 + nIntensity / 400 + 6;
    m_nSpeed = s + 1;
    m_nAccel = (36 - s) * k / 9;
    const int nBase = CMyBitmap::GetScreenWidth() == 1024 ? 4600 : 3600;
    // Shrinks with the size: on a screen 1024 wide, size 18 with sine 342 gives 4634 * 18 / 36 =
    // 2317 ms.
    m_dwLifetime = static_cast<DWORD>((nBase + std::abs(m_nSine) / 10) * (36 - s) / 36);
    m_nStartX = x;
    m_nStartY = y;
    m_bOnWater = 0;
    m_nSplash = 0;
    Restart();
    m_nState = STATE_FALLING;
    return 1;
}

void CRainDrop::Process() {
    if (!IsActive()) return;
    const DWORD t = Elapsed();
    if (t >= m_dwLifetime) {
        if (m_nState == STATE_LANDED) {
            m_nState = STATE_INACTIVE;
            return;
        }
        Restart();
        m_dwLifetime = static_cast<DWORD>((36 - m_nSize) * 1800 / 36 + (m_nSine + 8) * 10);
        m_nState = STATE_LANDED;
        // Looks under the line end saved by the last falling frame; the result picks the splash
        // animation for the rest of the drop's life.
        m_bOnWater = WeatherMaskAt(m_nLastWorldX, m_nLastWorldY) == 1;
    }
    if (m_nState == STATE_LANDED) {
        ShowSplash();
        return;
    }
    // Start speed plus acceleration in units of 380 ms: accel 10 and speed 19 at 760 ms give 10 *
    // 4 / 2 + 19 * 2 = 58.
    const double ts = static_cast<double>(t) / 380.0;
    const double d = m_nAccel * ts * ts / 2.0 + m_nSpeed * ts;
    if (d <= 0 && t != 0) {
        m_nState = STATE_INACTIVE;
        return;
    }
    const int x0 = static_cast<int>(m_nStartX + d * m_nLength * m_nSine * 0.001);
    const int y0 = static_cast<int>(m_nStartY + d * m_nLength * m_nCosine * 0.001);
    const int x1 = x0 + m_nLength * m_nSine / 1000;
    const int y1 = y0 + m_nLength * m_nCosine / 1000;
    const int nBand = m_nIntensity / 170;
    const int nAlphaBase = nBand == 0 ? 146 : (nBand == 1 ? 166 : 176);
    const int s = m_nSize;
    DWORD dwRgb = 0;
    // White stands for the default greys, from 214 at size 0 down to 109 at size 35.
    if ((m_dwColor & 0xFFFFFF) == 0xFFFFFF) {
        const DWORD g = static_cast<DWORD>(214 - 3 * s);
        dwRgb = (g << 16) | (g << 8) | g;
    } else {
        // Darkens by size with a floor of 0, since an unsigned difference below zero would wrap to
        // a huge value and spill into the other channels.
        auto sub = [s](DWORD c) { return c > static_cast<DWORD>(s) ? c - static_cast<DWORD>(s) : 0u; };
        dwRgb = (sub((m_dwColor >> 16) & 0xFF) << 16) | (sub((m_dwColor >> 8) & 0xFF) << 8) | sub(m_dwColor & 0xFF);
    }
    CMyBitmap::ShowLine(x0, y0, x1, y1, WeatherArgb(nAlphaBase - s, dwRgb));
    NoteDraw(nAlphaBase - s);
    WeatherScreen2World(x1, y1, &m_nLastWorldX, &m_nLastWorldY);
    m_nSplash = 0;
}

void CRainDrop::ShowSplash() {
    int sx = 0, sy = 0;
    WeatherWorld2Screen(m_nLastWorldX, m_nLastWorldY, &sx, &sy);
    CMyBitmap::PrepareSprite();
    if (m_bOnWater) ++m_nSplash;
    platform::data::IDataAni* pAni = WeatherAni(m_bOnWater ? m_szWaterTitle : m_szTitle);
    if ((m_dwColor & 0xFFFFFF) == 0xFFFFFF) {
        if (pAni && pAni->Show(m_nSplash, sx, sy, 0, 0)) m_nState = STATE_INACTIVE;
        NoteDraw(0);
        if (!m_bOnWater) ++m_nSplash;
        return;
    }
    IMyBitmap* pFrame = pAni ? pAni->GetFrame(m_nSplash) : nullptr;
    ++m_nSplash;
    // The frame fetched above is still drawn below, so the last one appears although the state is
    // already inactive.
    if (!pAni || m_nSplash >= pAni->GetFrameAmount()) m_nState = STATE_INACTIVE;
    if (pFrame) {
        pFrame->SetColor(200, (m_dwColor >> 16) & 0xFF, (m_dwColor >> 8) & 0xFF, m_dwColor & 0xFF);
        pFrame->Show(sx, sy, 0, 0);
        NoteDraw(200);
    }
}

// --- sand -------------------------------------------------------------------

int CSandGrain::Create(int x, int y, int nSize, int nWind, int /*k*/, int nIntensity) {
    if (IsActive()) return 0;
    SetRandomDirection(nWind);
    m_nSize = nSize % 36;
    const int s = m_nSize;
    m_nLength = (36 - s) * 2 / 36 + 4;
    m_nSpeed = s + 4;
    m_nAccel = 1;
    m_nIntensity = nIntensity;
    m_dwLifetime = static_cast<DWORD>(2000 + rand() % 8 + std::abs(m_nSine) * 10 / 1000);
    m_nStartX = x;
    m_nStartY = y;
    Restart();
    m_nState = STATE_FALLING;
    return 1;
}

void CSandGrain::Process() {
    if (!IsActive()) return;
    m_nLastLines = 0;
    const unsigned long long t = Elapsed();
    if (t >= m_dwLifetime) {
        m_nState = STATE_INACTIVE;
        return;
    }
    const unsigned long long a = static_cast<unsigned>(m_nAccel), v = static_cast<unsigned>(m_nSpeed);
    // Needs 64 bits: at 600 ms the product reaches 6000000000 before the second division by 60.
    // Here p is 500, and with speed 22 q is 2200, so d is 2700.
    const unsigned long long p = ((a * t * 1000 / 60) * t * 1000 / 60 * 10 / 1000 / 1000) / 2;
    const unsigned long long q = (v * t * 10000 / 60) / 1000;
    const int d = static_cast<int>(p + q);
    if (d <= 0 && t != 0) {
        m_nState = STATE_INACTIVE;
        return;
    }
    const int L = m_nLength, dir = m_nSign, s = m_nSize;
    // Sand swaps the two tables: the cosine drives the sideways run and the sine the small drop.
    // With d 2700, L 5, cosine 939 and sine 342 the grain is 633 across and 23 down. The random
    // part is rolled per frame, so the grain flickers around its path.
    const int X0 = m_nStartX + rand() % 50 + ((m_nCosine * d * L / 2) * dir / 10) / 1000;
    const int Y0 = m_nStartY + (m_nSine * L * d / 200) / 1000 - rand() % 50;
    const int X1 = X0 + dir * ((m_nCosine * L / 2) / 1000);
    const int Y1 = Y0 - (m_nSine * L / 2) / 1000;
    m_nLastWorldX = X0;
    m_nLastWorldY = Y0;
    const int nBand = m_nIntensity / 170;
    if (nBand >= 2) return;
    if (nBand == 1) {
        CMyBitmap::PrepareLine();
        CMyBitmap::ShowRect(X0, Y0, X0, Y0, WeatherArgb(2 * (s + 60), 0xFFAD00));
        const int w = (rand() % 10) * dir;
        CMyBitmap::ShowRect(X0 + w, Y0 + w, X0 + w, Y0 + w, WeatherArgb(2 * (s + 75), 0xFFAD00));
        m_nLastLines += 2;
    }
    CMyBitmap::ShowLine(X0, Y0, X1, Y1, WeatherArgb(255, 0xFFFF00));
    CMyBitmap::ShowLine(X0 + 15 * dir, Y0 + 12, X1 + 15 * dir, Y1 + 12, WeatherArgb(2 * (s + 75), 0xE1E100));
    CMyBitmap::ShowLine(X0 + 10 * dir, Y0 + 5, X1 + 10 * dir, Y1 + 5, WeatherArgb(2 * (s + 60), 0xCDCD00));
    CMyBitmap::ShowLine(X0 + 60 * dir, Y0 + 10, X0 + 60 * dir, Y1 + 11, WeatherArgb(2 * (s + 50), 0xCDCD00));
    m_nLastLines += 4;
    NoteDraw(255);
}

// --- dandelion --------------------------------------------------------------

namespace {

struct DandelionPath {
    int nDivisor;
    double c[7];  // u^6 .. u^1, constant
};
const DandelionPath kDandelionPath[10] = {
    {1, {4e-15, -7e-12, 5e-9, -3e-6, 0.0014, -0.3874, 121.46}},
    {3, {4e-14, -1e-10, 1e-7, -7e-5, 0.016, -1.5028, 112.04}},
    {1, {-3e-15, 9e-12, -9e-9, 5e-6, -0.0008, -0.1221, 124.15}},
    {1, {-9e-15, 1e-11, 1e-9, -8e-6, 0.0035, -0.52, 103.45}},
    {1, {-2e-14, 4e-11, -4e-8, 2e-5, -0.0022, -0.1433, 118.39}},
    {1, {-1e-15, 4e-12, -3e-9, 1e-6, 0.0001, -0.0116, 8.669}},
    {1, {7e-15, -2e-11, 2e-8, -1e-5, 0.0031, -0.479, 122.14}},
    {2, {-5e-14, 1e-10, -1e-7, 4e-5, -0.003, -0.6211, 131.81}},
    {1, {-9e-16, 3e-12, -4e-9, 2e-6, -0.0001, -0.0838, 11.637}},
    {1, {3e-15, -8e-12, 6e-9, -2e-6, 0.0005, -0.2155, 125.61}},
};

}  // namespace

int CDandelionParticle::PathOffset(int nPath, int nDistance) {
    if (nPath < 0 || nPath > 9) nPath = 0;
    const DandelionPath& path = kDandelionPath[nPath];
    // Whole-number division comes first: with divisor 3, distances 30 to 32 share the value 10,
    // and the curve is spread over three times the distance.
    const double u = static_cast<double>(nDistance / path.nDivisor);
    double p = 0;
    for (double c : path.c) p = p * u + c;
    // At distance 0 just the constant is left: path 5 starts at -8 and path 0 at -121.
    return static_cast<int>(-p);
}

void CDandelionParticle::Init(int nDelay, int nType) {
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    // A negative delay holds the seed back for that many Process calls; -30 skips 30 of them.
    m_nWait = nDelay;
    m_nType = nType;
    m_nPathCounter = rand() % 2;
    m_nRow = rand() % 2;
    // Init scatters seeds over the whole screen, while Respawn brings them in around the left
    // edge. The test avoids a remainder by zero.
    const int x = W > 0 ? rand() % W : 0;
    const int y = (H > 0 ? rand() % H : 0) - 20;
    WeatherScreen2World(x, y, &m_nStartX, &m_nStartY);
    m_nDistance = 0;
    m_nOffset = 0;
    m_nFrame = 0;
    m_nStep = rand() % 3 + 4;
    m_nState = STATE_FALLING;
}

void CDandelionParticle::Respawn() {
    // Process divides the counter by 5, so five values in a row share a path, and 0 to 49 covers
    // paths 0 to 9.
    if (++m_nPathCounter >= 50) m_nPathCounter = 0;
    m_nWait = 0;
    if (++m_nRow >= 4) {
        m_nRow = 0;
        if (rand() % 2 == 1) m_nRow = 1;
    }
    const int x = rand() % 100 - 50;
    const int y = rand() % 710;
    WeatherScreen2World(x, y, &m_nStartX, &m_nStartY);
    m_nDistance = 0;
    m_nOffset = 0;
    m_nFrame = 0;
    m_nStep = rand() % 3 + 4;
}

void CDandelionParticle::Process() {
    if (!IsActive()) return;
    if (m_nWait < 0) {
        ++m_nWait;
        return;
    }
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    m_nDistance += m_nStep;
    m_nOffset = PathOffset(m_nPathCounter / 5, m_nDistance);
    int sx = 0, sy = 0;
    WeatherWorld2Screen(m_nStartX + m_nDistance, m_nStartY + m_nOffset, &sx, &sy);
    // A seed that has left the view is reused at once and is not drawn in this call.
    if (sx < -50 || sx > W + 100 || sy < -50 || sy > H + 100) {
        Respawn();
        return;
    }
    if (rand() % 10 == 1 && ++m_nFrame >= 6) m_nFrame = 0;
    if (platform::data::IDataAni* pAni = WeatherAni(m_szTitle)) pAni->Show(m_nRow * 6 + m_nFrame, sx, sy, 255, 0);
    NoteDraw(255);
}
