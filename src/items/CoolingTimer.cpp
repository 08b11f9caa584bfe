/*
 * Shows a potion cool-down by placing an animated effect at the frame that matches the elapsed
 * time. Start stores the time and hands over to Set, which picks the effect; for a nonzero value
 * coolingTime then stretches the animation over the whole cool-down and moves it forward. Show
 * draws nothing until a value of 0 or more has been set, because the value starts at -1.
 */
#include "items/CoolingTimer.h"

#include <cstdlib>

#include "base/DebugLog.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/scene3d/Game3DEffect.h"

namespace {

constexpr DWORD kCoolingTotalText = 340000;
constexpr int kCoolingDefaultTotal = 30;
constexpr int kCoolingDefaultFrames = 27;

// The first frame count an "itemtblq" effect reported, shared by both timers.
int s_nCoolingFrames = 0;

// The whole cool-down in seconds: setup text 340000, 30 when it reads 0.
int CoolingTotalSeconds() {
    IClientDataMgr* pData = QueryClientDataMgr();
    const char* pszText = pData && pData->QueryStrData() ? pData->QueryStrData()->GetText(kCoolingTotalText) : nullptr;
    // A missing text and one without a leading number both give 0, and so the default.
    const long lTotal = pszText ? std::strtol(pszText, nullptr, 10) : 0;
    return lTotal == 0 ? kCoolingDefaultTotal : static_cast<int>(lTotal);
}

}  // namespace

void CCoolingTimer::Start(DWORD dwStartTime, int nValue) {
    m_dwStartTime = dwStartTime != 0 ? dwStartTime : timeGetTime();
    Set(nValue);
}

void CCoolingTimer::Set(int nValue) {
    m_nValue = nValue;
    if (IGame3DEffect* pEffect = m_objEffect.GetEffect()) pEffect->Slot02();
    if (nValue == 0) {
        m_objEffect.Add("drug_addct");
        return;
    }
    const int nIndex = m_objEffect.Add("itemtblq");
    if (nIndex <= 0) {
        DebugMsg("[CCoolingTimer] AddEffect Fail!");
        return;
    }
    coolingTime(nValue, nIndex);
}

void CCoolingTimer::coolingTime(int nRemain, int nIndex) {
    IGame3DEffect* pEffect = m_objEffect.GetEffect();
    if (nRemain == 0 || nIndex < 0 || !pEffect) return;
    int nFrames = pEffect->GetFrameAmount(nIndex);
    if (nFrames <= 0) {
        nFrames = s_nCoolingFrames != 0 ? s_nCoolingFrames : kCoolingDefaultFrames;
    } else if (s_nCoolingFrames == 0) {
        // Kept for a later effect that reports no frame count; until one has been seen, 27 stands
        // in.
        s_nCoolingFrames = nFrames;
    }
    const int nTotal = CoolingTotalSeconds();
    // Divided as doubles: 30 / 27 in whole numbers would give 1000 ms a frame instead of about
    // 1111.
    const double dInterval = static_cast<double>(nTotal) / nFrames * 1000.0;
    // A huge or negative total gives no usable interval.
    if (!(dInterval > 0.0) || dInterval > 4294967295.0) return;
    const DWORD dwInterval = static_cast<DWORD>(dInterval);
    if (dwInterval == 0) return;
    pEffect->SetFrameInterval(dwInterval, nIndex);
    const long long llElapsed = static_cast<long long>(nTotal) - nRemain;
    if (llElapsed < 0) {
        DebugMsg("[coolingTime] Fail Timer!");
        return;
    }
    // With 30 seconds in all, 27 frames and 10 seconds left, 20 * 27 / 30 + 1 gives frame 19, and
    // 19 * 1111 a play time of 21109 ms.
    const unsigned long long ullFrame =
        static_cast<unsigned long long>(llElapsed) * static_cast<unsigned>(nFrames) / static_cast<unsigned>(nTotal) + 1;
    pEffect->SetPlayTime(static_cast<DWORD>(ullFrame * dwInterval), -1);
}

void CCoolingTimer::Show(int x, int y, int /*nWidth*/, int /*nHeight*/) {
    if (!IsActive()) return;
    CGameMap* pMap = GetGameMap();
    int wx = 0, wy = 0, vx = x, vy = y;
    pMap->Screen2World(x, y, &wx, &wy);
    pMap->World2Screen(wx, wy, &vx, &vy);
    m_objEffect.Process();
    m_objEffect.Show(vx, vy);
}
