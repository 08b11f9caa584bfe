// The hero's HUD counters: the KO counter with its digits, title and "Ko"
// picture, the revive countdown and the timed view-state countdown.
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "base/PostCmd.h"
#include "effects/ImgNumCounter.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/scene3d/Game3DEffect.h"
#include "role/Start3D.h"
#include "views/BattlePowerManager.h"
#include "views/CorpsWarManager.h"
#include "views/PkGame.h"

// Nonzero once a KO run has ended; ProcessHud keeps the counter on screen from this time for
// kKoShowAfterEndMs and then sets it back to 0.
DWORD CHero::s_dwKoEnd = 0;
// A running KO counter stays hidden until the clock has passed this time.
DWORD CHero::s_dwKoGrace = 0;
// A waiting title number. ShowKoCounter uses it at the next pop and resets it to 0, so one value
// is handled once.
DWORD CHero::s_nKoTitle = 0;

namespace {

constexpr DWORD kKoShowAfterEndMs = 3000;
constexpr DWORD kStateOfferMs = 30000;

// Compares just four characters and ignores case, so "null" and a longer name that begins with
// "NULL" both count as no name.
bool IsNullName(const char* psz) { return !psz || strncasecmp(psz, "NULL", 4) == 0; }

// The digit title of a KO count: the pop series or the rest series.
int KoDigitTitle(DWORD dwCount, int nDigit, bool bPop) {
    // The count chooses the block and the digit the place in it: count 37 with digit 3 gives 135
    // for the pop and 95 for the rest, count 120 with digit 2 gives 164 and 124.
    if (dwCount < 50) return (bPop ? 132 : 92) + nDigit;
    if (dwCount < 100) return (bPop ? 152 : 112) + nDigit;
    return (bPop ? 162 : 122) + nDigit;
}

void FormTitle(char* psz, size_t nSize, int nTitle) { std::snprintf(psz, nSize, "interface%03d", nTitle); }

// A screen point as a point of the map's background.
void ScreenToBg(int nX, int nY, int& nBgX, int& nBgY) {
    // The outputs start as the screen point, so without a map the caller still gets usable values.
    nBgX = nX;
    nBgY = nY;
    CGameMap* pMap = g_objHero.GetMap();
    if (!pMap) return;
    int nWorldX = 0, nWorldY = 0;
    pMap->Screen2World(nX, nY, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
}

}  // namespace

// Creates a set on its first use and keeps it in its slot. Slots 0 to 2 hold the digits and slot 3
// the title; callers check for null, which an index out of range returns.
IGame3DEffect* CHero::KoEffect(int nIndex) {
    if (nIndex < 0 || nIndex >= kKoEffectSets) return nullptr;
    if (!m_pKoEffect[nIndex]) m_pKoEffect[nIndex] = Game3DEffectCreate(nullptr);
    return m_pKoEffect[nIndex];
}

void CHero::ProcessHud() {
    ShowStateCountdown();
    const DWORD dwNow = timeGetTime();
    bool bShowKo = false;
    if (s_dwKoEnd != 0) {
        // After the end the last count stays visible for 3000 ms. Then the whole KO state is
        // reset, and s_dwKoEnd returns to 0 so that later calls take the branch for a running
        // counter.
        if (dwNow > s_dwKoEnd + kKoShowAfterEndMs) {
            m_nKoScale = 100;
            m_dwKoStart = 0;
            m_nKoCount = 0;
            m_dwKoRemain = 0;
            ClearKoEffects();
            s_dwKoEnd = 0;
        } else {
            bShowKo = true;
        }
    } else {
        bShowKo = TestStatusBit(102) && GetData(28) == 100 && dwNow > s_dwKoGrace;
    }
    if (bShowKo) ShowKoCounter(dwNow);
    ShowReviveCounter();
}

void CHero::ShowKoCounter(DWORD dwNow) {
    // The values are unsigned, so an overrun wraps instead of going negative: duration 20000 with
    // 21000 elapsed gives 4294966296. The test for more than the duration below catches this as
    // expired.
    m_dwKoRemain = m_dwKoDuration - (dwNow - m_dwKoStart);
    if (m_dwKoRemain == 0 || m_dwKoRemain > m_dwKoDuration) {
        if (CBattlePowerManager* pPower = GetBattlePowerManager()) pPower->SetEventDuration(0);
    }
    char szCount[256];
    // The text has at least two digits: count 7 becomes "07" and uses two digit sets.
    std::snprintf(szCount, sizeof szCount, "%02u", m_nKoCount);
    const int nLength = static_cast<int>(std::strlen(szCount));
    const int nDigits = nLength < 3 ? nLength : 3;
    // Positions 0..2 are the first three characters of the count text.
    auto digitAt = [&](int i) { return szCount[i] - '0'; };
    char szTitle[64];
    // The scale is 200 only on the first draw after AddKo, because the step further down lowers it
    // at once. The pop effects are therefore started once for each raise and not on every frame.
    if (m_nKoScale == 200) {
        for (int i = 0; i < nDigits; ++i) {
            IGame3DEffect* pSet = KoEffect(i);
            if (!pSet) continue;
            // Empties the slot first, so the pop starts again even when the digit has not changed.
            pSet->RemoveAll();
            FormTitle(szTitle, sizeof szTitle, KoDigitTitle(m_nKoCount, digitAt(i), true));
            if (!pSet->Test(szTitle)) pSet->Add(szTitle, 1);
        }
        IRoleData* pData = RoleDataQuery();
        IGame3DEffect* pTitleSet = KoEffect(3);
        if (pData && pTitleSet) {
            char szName[64];
            std::snprintf(szName, sizeof szName, "%s", pData->GetKoEffectName(m_nKoCount));
            if (!IsNullName(szName) && !pTitleSet->Test(szName)) pTitleSet->Add(szName, 1);
            // A waiting title takes the place of the count's own effect. It is used up even when
            // its name is NULL or it is already in the set.
            if (s_nKoTitle > 0) {
                std::snprintf(szName, sizeof szName, "%s", pData->GetKoTitleEffectName(s_nKoTitle));
                if (!IsNullName(szName) && !pTitleSet->Test(szName)) {
                    pTitleSet->RemoveAll();
                    pTitleSet->Add(szName, 1);
                }
                s_nKoTitle = 0;
            }
        }
    } else {
        for (int i = 0; i < nDigits; ++i) {
            IGame3DEffect* pSet = KoEffect(i);
            if (!pSet) continue;
            char szPop[64];
            FormTitle(szPop, sizeof szPop, KoDigitTitle(m_nKoCount, digitAt(i), true));
            FormTitle(szTitle, sizeof szTitle, KoDigitTitle(m_nKoCount, digitAt(i), false));
            // The rest digit is added only when Test finds neither series for the current digit,
            // so a pop still in the set is not cut off.
            if (!pSet->Test(szPop) && !pSet->Test(szTitle)) {
                pSet->Add(szTitle, 1);
                pSet->Clear(-1);
            }
        }
    }

    // Shrinks by 10 per call, so a pop goes from 200 to 100 in ten draws; its speed follows the
    // frame rate, not the clock.
    if (m_nKoScale > 100) m_nKoScale -= 10;
    int nX = 0, nY = 0;
    if (IGame3DEffect* pTitleSet = KoEffect(3)) {
        ScreenToBg(910, m_nXpBarOffset + 610, nX, nY);
        pTitleSet->Show(nX, nY, -1);
    }
    static const int kDigitX[3] = {890, 918, 946};
    for (int i = 0; i < nDigits; ++i) {
        // The last digit is drawn at 946, the one before at 918, then 890.
        int nScreenX = kDigitX[3 - nDigits + i];
        // From 50 on, the digits are spread apart: count 75 draws at 928 and 966 instead of 918
        // and 946.
        if (m_nKoCount >= 50) nScreenX += 10 * (i + 1);
        m_nKoDigitX[i] = nScreenX;
        ScreenToBg(nScreenX, m_nXpBarOffset + 630, nX, nY);
        if (IGame3DEffect* pSet = KoEffect(i)) pSet->Show(nX, nY, -1);
    }
    m_nKoDigitsShown = nDigits;
    IGameDataSet* pDataSet = GameDataSetQuery();
    platform::data::IDataAni* pAni = pDataSet ? pDataSet->GetDataAni("ani/common.ani", "Ko", 1, 30000) : nullptr;
    int nWidth = 0, nHeight = 0;
    if (pAni && pAni->GetFrame(0) && pAni->GetSize(0, nWidth, nHeight)) {
        const unsigned uWidth = m_nKoScale * static_cast<unsigned>(nWidth) / 100;
        const unsigned uHeight = m_nKoScale * static_cast<unsigned>(nHeight) / 100;
        // Each character of the count moves the picture 16 to the left, and its scaled width moves
        // it further: two digits and a width of 60 give 950 - 32 - 80 = 838. Half the height is
        // taken off below, so the picture grows around a fixed middle line.
        const int nPicX = 950 - 16 * nLength - static_cast<int>(4 * uWidth) / 3;
        const int nPicY = m_nXpBarOffset + 640 - static_cast<int>(uHeight) / 2;
        pAni->ShowEx(0, nPicX, nPicY, nullptr, static_cast<int>(uWidth), static_cast<int>(uHeight), 255, 0);
    }
}

void CHero::ShowReviveCounter() {
    CImgNumCounter* pCounter = GetReviveNumCounter();
    if (!pCounter) return;
    const int nY = g_nScreenHeight - 130 + m_nXpBarOffset;
    CGameMap* pMap = GetMap();
    const bool bNoCorpsFlag = !pMap || (pMap->GetFlag() & 0x80) == 0;
    const bool bToggle = GetToggleState() != 0;
    if (TestStatusBit(65) || IsReviveEffectOn()) {
        m_vecReviveDraws.clear();
        // One counter object is drawn at several places by moving it before each Show; the x
        // positions are recorded in drawing order.
        auto draw = [&](int nX) {
            pCounter->SetPos(nX, nY);
            pCounter->Show();
            m_vecReviveDraws.push_back(nX);
        };
        draw(g_nScreenWidth - 80);
        const DWORD idMap = pMap ? pMap->GetID() : 0;
        CPkGame* pPk = GetPkGame();
        // The VIP place needs level 5 or more and the feature switched on, and it is left out on
        // maps 8777 to 8780.
        const bool bVip = GetVipInfo().dwLevel >= 5 && pPk && pPk->IsFeatureOn() &&
                          !(idMap >= 8777 && idMap <= 8780);
        if (bVip) {
            // The counter at 80 from the right edge is already drawn. If both the VIP and the
            // toggle case hold, two more follow at 180 and 130; if only one holds, it takes 130.
            if (bToggle && bNoCorpsFlag) {
                draw(g_nScreenWidth - 180);
                draw(g_nScreenWidth - 130);
            } else {
                draw(g_nScreenWidth - 130);
            }
        } else if (bToggle && bNoCorpsFlag) {
            draw(g_nScreenWidth - 130);
        }
    }
    if (TestStatusBit(106)) {
        pCounter->SetPos(g_nScreenWidth - 80, nY);
        pCounter->Show();
        m_vecReviveDraws.push_back(g_nScreenWidth - 80);
    }
}

// Counts a kill only while status bit 102 is set or the second event runs with its gauge at 100 or
// more. The scale of 200 is what makes the next ShowKoCounter start the pop.
void CHero::AddKo() {
    if (TestStatusBit(102) || (m_bEvent2 && m_dwSecondGauge >= 100)) {
        m_nKoScale = 200;
        ++m_nKoCount;
    }
}

void CHero::ProcessKoEffects() {
    if (TestStatusBit(65) || !TestStatusBit(102)) return;
    for (int i = 0; i < kKoEffectSets; ++i)
        if (IGame3DEffect* pSet = KoEffect(i)) pSet->Process();
}

void CHero::ClearKoEffects() {
    // Reads the slots directly instead of through KoEffect, which would create the missing sets
    // just to empty them.
    for (int i = 0; i < kKoEffectSets; ++i)
        if (m_pKoEffect[i]) m_pKoEffect[i]->RemoveAll();
}

BOOL CHero::IsCorpsWarReviveMap() {
    CGameMap* pMap = GetMap();
    CCorpsWarManager* pWar = GetCorpsWarManager();
    return pMap && (pMap->GetFlag() & 0x80) != 0 && pWar && pWar->GetWarFlag() == 0;
}

// The wait is in seconds; CanRevive multiplies it by 1000 for the clock.
int CHero::GetReviveWait() { return IsCorpsWarReviveMap() ? 90 : 20; }

BOOL CHero::CanRevive() {
    return TestStatusBit(66) && timeGetTime() - m_dwDeathTime > static_cast<DWORD>(GetReviveWait()) * 1000;
}

void CHero::OnTimedStateMagic(DWORD idMagicType, DWORD dwLevel) {
    MagicTypeRecord record;
    // An unknown magic or one of another sort leaves a running countdown untouched.
    if (!g_objMagicData.QueryMagicType(idMagicType, dwLevel, record) || record.dwSort != 19) return;
    // The column counts seconds, while the clock values here are milliseconds.
    m_dwStateLength = record.dwColumn14 * 1000;
    m_dwStateStart = timeGetTime();
}

void CHero::ShowStateCountdown() {
    // Without a timed state the length is cleared, so an old countdown cannot appear again when a
    // later state begins without a new length.
    if (GetTimedViewState() == 0) {
        m_dwStateLength = 0;
        return;
    }
    const DWORD dwElapsed = timeGetTime() - m_dwStateStart;
    if (dwElapsed > m_dwStateLength) return;
    m_objNumberView.m_nX = g_nScreenWidth - 200;
    m_objNumberView.m_nY = g_nScreenHeight - 220;
    char szText[32];
    // Whole seconds, rounded down: 9999 ms left shows as 09 and already takes the colour for the
    // last ten seconds.
    const DWORD dwLeft = (m_dwStateLength - dwElapsed) / 1000;
    // The width follows the full length, not the time left, so the text does not get shorter on
    // the way: a state of 120 seconds shows 045 near its end. At exactly 100 seconds the two-digit
    // form is used, which prints 100 and then 99.
    std::snprintf(szText, sizeof szText, m_dwStateLength / 1000 > 100 ? "%03u" : "%02u", dwLeft);
    m_objNumberView.SetName(szText);
    m_objNumberView.m_nScale = 130;
    if (dwLeft < 10) {
        m_objNumberView.m_dwColor = 0xff0000;
        m_objNumberView.m_nAlpha = 153;
    } else {
        m_objNumberView.m_dwColor = 0xffff00;
        m_objNumberView.m_nAlpha = 119;
    }
    m_objNumberView.Show();
}

void CHero::UpdateStateCancelOffer() {
    const long long nState = GetTimedViewState();
    const BOOL bOffer = nState != 0 && nState != 98 && nState != 99 && !TestStatusBit(65) &&
                        timeGetTime() - m_dwStateStart >= kStateOfferMs;
    // Posts only when the offer changes, so this can run every frame: 1075 goes out once when the
    // offer begins, 30 seconds into the state, and 1076 once when it ends.
    if (bOffer == m_bStateOffer) return;
    m_bStateOffer = bOffer;
    PostCmd(bOffer ? 1075 : 1076, 0);
}
