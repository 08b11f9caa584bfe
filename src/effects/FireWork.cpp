/*
 * Steps and draws two kinds of firework, both counted in Process calls after a delay in
 * milliseconds. A shell makes its whole pool of sparks in Create, and Burst fires them ring by
 * ring over four calls; each spark then flies, falls and fades by itself. A text turns font
 * bitmaps into world points, makes one spark for each and launches them together. Create converts
 * screen points to world points once, and drawing converts them back, so a firework keeps its
 * place on the map while the view moves. Clear frees the sparks and marks a running firework as
 * finished.
 */
#include "effects/FireWork.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Profile.h"
#include "platform/core/Rand.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/sound/SoundManager.h"

namespace {

// Fetches the animation anew for each draw. Without a data set or title it gives null: callers
// then draw nothing but still advance their state, so a firework ends even when its pictures are
// missing.
platform::data::IDataAni* FireworkAni(const std::string& strTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData && !strTitle.empty() ? pData->GetDataAni("ani/weather.ani", strTitle.c_str(), 1, 30000) : nullptr;
}

CMyPos FireworkScreen2World(int x, int y) {
    CMyPos pos{0, 0};
    GetGameMap()->Screen2World(x, y, &pos.x, &pos.y);
    return pos;
}

CMyPos FireworkWorld2Screen(int x, int y) {
    CMyPos pos{0, 0};
    GetGameMap()->World2Screen(x, y, &pos.x, &pos.y);
    return pos;
}

void FireworkShow(platform::data::IDataAni* pAni, int nFrame, CMyPos posWorld, int nAlpha) {
    if (!pAni) return;
    const CMyPos s = FireworkWorld2Screen(posWorld.x, posWorld.y);
    pAni->Show(nFrame, s.x, s.y, nAlpha, 0);
}

std::string FireworkTitle(int nKind) {
    char szTitle[32];
    FormatString(szTitle, sizeof szTitle, "%s%d", "YinFa", nKind);
    return szTitle;
}

}  // namespace

// --- shell sparks -----------------------------------------------------------

void CFireWorkSpark::Fire(CMyPos posCentre, CMyPos posTarget, float fSize, const char* pszTitle) {
    // Rings may overlap in the pool, and a slot already fired keeps its first target. A spark that
    // is done does not become free again; Create makes a new pool instead.
    if (m_nState != STATE_FREE) return;
    m_posCentre = posCentre;
    m_posTarget = posTarget;
    m_fSize = fSize;
    // Bigger rings fly longer: size 100 gives 2 + 3 = 5 steps, size 400 gives 11 + 3 = 14.
    m_nSteps = static_cast<int>(fSize / 35) + 3;
    m_nStep = 0;
    m_nFade = 0;
    m_dwStart = timeGetTime();
    m_strTitle = pszTitle ? pszTitle : "";
    m_nState = STATE_FLYING;
}

void CFireWorkSpark::Process() {
    if (m_nState == STATE_FLYING) {
        const double t = static_cast<double>(timeGetTime() - m_dwStart);
        const int N = m_nSteps, n = m_nStep;
        // The path is a straight line by step count plus a sag by elapsed time: 200 ms after
        // firing the sag is 2 * 2 / 2 = 2 units.
        const int y = static_cast<int>(m_posCentre.y + static_cast<double>(m_posTarget.y - m_posCentre.y) * n / N +
                                       (t * 0.01) * (t * 0.01) / 2);
        const int x = m_posCentre.x + (m_posTarget.x - m_posCentre.x) * n / N;
        // Spreads the flight over frames 0 to 7: with 14 steps each frame lasts 14 / 8 + 1 = 2
        // steps, so step 13 shows frame 6.
        int nFrame = n / (N / 8 + 1);
        nFrame = nFrame < 0 ? 0 : (nFrame > 7 ? 7 : nFrame);
        if (platform::data::IDataAni* pAni = FireworkAni(m_strTitle)) {
            const CMyPos s = FireworkWorld2Screen(x, y);
            pAni->Show(nFrame, s.x, s.y + N - n, 255, 0);
            pAni->Show(nFrame, s.x + 10, s.y + N - n + 10, 255, 0);
        }
        if (++m_nStep >= N) {
            m_nState = STATE_FALLING;
            // The bound for the random fade time and scatter: size 100 gives 20, so the fade lasts
            // 10 to 29 calls. The floor of 15 also keeps m / 2 above 0 for the remainders below.
            int m = static_cast<int>((m_fSize + 1) * 0.2f);
            if (m < 15) m = 15;
            m_nFadeFrames = rand() % m + 10;
            m_posBurst.x = m_posTarget.x + rand() % 10;
            // Scatters the start of the fall from the target back towards the centre's height, so
            // the ring's edge breaks up.
            m_posBurst.y = m_posCentre.y < m_posTarget.y ? m_posTarget.y - rand() % (m / 2)
                                                          : m_posTarget.y + rand() % (m / 2);
        }
        return;
    }
    if (m_nState != STATE_FALLING) return;
    if (m_nFade < m_nFadeFrames) {
        const int f = ++m_nFade;
        if (platform::data::IDataAni* pAni = FireworkAni(m_strTitle)) {
            // The drop speeds up slowly: 5 units at call 1, and 100 / 50 + 50 = 52 at call 10.
            const CMyPos p{m_posBurst.x, m_posBurst.y + f * f / 50 + 5 * f};
            // The alpha reaches exactly 0 on the last fade call; m_nFadeFrames is at least 10
            // here, so the division is defined.
            const int nAlpha = 255 - f * 255 / m_nFadeFrames;
            const int nLast = pAni->GetFrameAmount() - 1;
            FireworkShow(pAni, nLast, p, nAlpha);
            FireworkShow(pAni, nLast, CMyPos{p.x + 10, p.y + 10}, nAlpha);
        }
    }
    if (m_nFade >= m_nFadeFrames) m_nState = STATE_DONE;
}

// --- shells -----------------------------------------------------------------

int CFireWork::Create(int x, int y, int nShots, int nRings, float fSize, int nKind, DWORD dwDelay) {
    // Frees the sparks and sound of an earlier run, so the same object can be created again.
    Clear();
    m_fSize = fSize < 5 ? 5 : (fSize > 400 ? 400 : fSize);
    m_nRings = nRings < 1 ? 1 : (nRings > 20 ? 20 : nRings);
    m_nKind = nKind < 1 ? 1 : nKind;
    m_nShots = nShots < 1 ? 1 : nShots;
    m_nShotsDone = 0;
    m_nFrames = 0;
    m_strTitle = FireworkTitle(m_nKind);
    m_nState = STATE_BURSTING;
    for (int i = 0; i < SPARK_AMOUNT; ++i) m_deqSpark.push_back(new CFireWorkSpark);
    m_posCentre = FireworkScreen2World(x, y);
    m_nActive = 1;
    m_dwDelay = dwDelay;
    m_dwStart = timeGetTime();
    return 1;
}

void CFireWork::Clear() {
    for (CFireWorkSpark* p : m_deqSpark) delete p;
    m_deqSpark.clear();
    if (m_pSound) {
        m_pSound->Release();
        m_pSound = nullptr;
    }
    // Only a running shell becomes finished; one that was never created stays at 0.
    if (m_nActive == 1) m_nActive = 2;
    m_nState = STATE_CLEARED;
}

int CFireWork::GetActiveSparks() const {
    int n = 0;
    for (const CFireWorkSpark* p : m_deqSpark) n += p->GetState() != CFireWorkSpark::STATE_FREE;
    return n;
}

// Fires sparks in pairs above and below the centre line, one pair per column c. The height follows
// an ellipse: with dY 66.67, dK 1 and dZ 100, column 0 rises 66 and column 60 rises 66.67 * 0.8 =
// 53. nUFactor stretches the columns sideways, and nFirst is the pool slot of the first pair.
void CFireWork::LayRing(int nX, int nUFactor, double dY, double dK, double dZ, int nFirst, float fS, int nStepX) {
    int nIndex = nFirst;
    for (int c = -nX; c < nX && nIndex < SPARK_AMOUNT; c += nStepX, nIndex += 2) {
        double F = dZ != 0 ? dY * dY - dY * dY * (dK * c) * (dK * c) / (dZ * dZ) : dY * dY;
        // Where dK * c exceeds dZ the value is negative; fabs keeps the root defined and makes the
        // heights grow again towards the ends. The first ring relies on this, as its columns reach
        // twice as far as its ellipse.
        const int nRise = static_cast<int>(std::sqrt(std::fabs(F)));
        const CMyPos posUp{m_posCentre.x + nUFactor * c, m_posCentre.y + nRise};
        const CMyPos posDown{m_posCentre.x + nUFactor * c, m_posCentre.y - nRise};
        m_deqSpark[static_cast<size_t>(nIndex)]->Fire(m_posCentre, posUp, fS, m_strTitle.c_str());
        // The pair's second slot can lie just past the pool even when the first is inside.
        if (nIndex + 1 < SPARK_AMOUNT)
            m_deqSpark[static_cast<size_t>(nIndex + 1)]->Fire(m_posCentre, posDown, fS, m_strTitle.c_str());
    }
}

// Lays the rings for the current value of m_nFrames, which Process raises from 1 to 4. The first
// slots grow with the size so that the rings fill the pool in turn: at size 100 they start at 8
// and 0, then 33, 83 and 150.
void CFireWork::Burst() {
    const float A = m_fSize;
    const int b = A > 500 ? 8 : (A > 300 ? 6 : 4);
    const int nFrame = m_nFrames;
    if (nFrame == 1) {
        LayRing(static_cast<int>(A / 4), 1, 2 * A / 3, 4, A / 2, static_cast<int>(A / 12), A / 4, b);
        LayRing(static_cast<int>(A / 12), 1, A / 18, 1, A / 12, 0, A / 12, b);
        // The sound object is made once and kept until Clear releases it; without a sound manager
        // the shell stays silent.
        if (!m_pSound) {
            IRiVeruzManager* pManager = QuerySoundManagerInstance();
            m_pSound = pManager ? pManager->CreateSound() : nullptr;
        }
        if (m_pSound) m_pSound->Play("sound/firework1.wav", 0, 100, -1.0, -1.0);
    } else if (nFrame == 2) {
        LayRing(static_cast<int>(A / 2), 2, 2 * A / 3, 2, A, static_cast<int>(A / 3), A, b);
    } else if (nFrame == 3) {
        LayRing(static_cast<int>(2 * A / 3), 1, 2 * A / 3, 1.5, A, static_cast<int>(5 * A / 6), A, b);
    } else {
        // At size 100 this ring takes slots 150 to 249, which include the two slots that Process
        // watches, 150 and 166.
        LayRing(static_cast<int>(A), 1, 2 * A / 3, 1, A, static_cast<int>(3 * A / 2), A, b);
        m_nShotsDone += m_nRings;
        if (m_nShotsDone >= m_nShots) m_nState = STATE_FINISHING;
    }
}

void CFireWork::Process() {
    // The unsigned difference stays right when the millisecond clock wraps.
    if (m_nActive != 1 || timeGetTime() - m_dwStart < m_dwDelay || m_nState == STATE_CLEARED) return;
    const float A = m_fSize;
    if (m_nState == STATE_FINISHING) {
        // This is the slot where the last ring starts. Once its spark is done, m_nFrames counts on
        // from 4 and the shell clears itself on the 253rd such call, which leaves the other sparks
        // time to fade.
        const CFireWorkSpark* pLast = GetSpark(static_cast<int>(1.5f * A));
        if (!pLast || pLast->GetState() == CFireWorkSpark::STATE_DONE) {
            const int nBefore = m_nFrames++;
            if (nBefore >= 256) {
                Clear();
                return;
            }
        }
    } else if (m_nState == STATE_BURSTING) {
        // This slot belongs to the fourth ring, so while its spark is free there are rings left to
        // lay, one Burst per call.
        const CFireWorkSpark* pWatch = GetSpark(static_cast<int>(A * 5 / 3));
        if (pWatch && pWatch->GetState() == CFireWorkSpark::STATE_FREE) {
            ++m_nFrames;
            Burst();
        } else if (!pWatch) {
            m_nState = STATE_FINISHING;
        }
    }
    for (CFireWorkSpark* p : m_deqSpark) p->Process();
}

// --- text sparks ------------------------------------------------------------

void CFireWorkTextSpark::Launch(CMyPos posFrom, CMyPos posTo, const char* pszTitle) {
    m_posLaunch = posFrom;
    m_posTarget = posTo;
    m_strTitle = pszTitle ? pszTitle : "";
    m_nState = STATE_RISING;
    // A random first step of 0 to 7 out of 10 makes the sparks arrive 3 to 10 calls after launch
    // instead of all at once.
    m_nStep = rand() % 8;
    m_nFall = 0;
}

void CFireWorkTextSpark::Process() {
    platform::data::IDataAni* pAni = nullptr;
    switch (m_nState) {
    case STATE_RISING: {
        pAni = FireworkAni(m_strTitle);
        const int n = m_nStep;
        const CMyPos p{m_posLaunch.x + (m_posTarget.x - m_posLaunch.x) * n / 10,
                       m_posLaunch.y + (m_posTarget.y - m_posLaunch.y) * n / 10};
        FireworkShow(pAni, 0, p, 255);
        if (++m_nStep >= 10) {
            m_nState = STATE_BURSTING;
            // Only the integer steps below 10 are drawn on the way up, so the exact target is set
            // here for the burst.
            m_posBurst = m_posTarget;
            m_nStep = 0;
        }
        break;
    }
    case STATE_BURSTING: {
        pAni = FireworkAni(m_strTitle);
        const int n = ++m_nStep;
        if (n > 5) m_nState = STATE_FALLING;
        // The six burst calls show frames 4, 5, 6, 6, 6 and 6; frame 7 is kept for the fall.
        const int nFrame = (n + 1) % 8 + 2;
        FireworkShow(pAni, nFrame < 6 ? nFrame : 6, m_posBurst, 255);
        break;
    }
    case STATE_FALLING:
        if (m_nFall < 16) {
            pAni = FireworkAni(m_strTitle);
            const int f = ++m_nFall;
            // Over 16 calls the spark drops 256 / 50 + 160 = 165 units and its alpha goes from 240
            // to 5.
            FireworkShow(pAni, 7, CMyPos{m_posBurst.x, m_posBurst.y + f * f / 50 + 10 * f}, 255 - f * 250 / 16);
        }
        if (m_nFall >= 16) m_nState = STATE_DONE;
        break;
    default:
        break;
    }
}

// --- texts ------------------------------------------------------------------

long long CFireWorkText::DoubleByteGlyphOffset(unsigned char b1, unsigned char b2) {
    // Each lead byte has a row of 94 glyphs of 72 bytes, 6768 in all. The pair 0xB0 0xA1 gives 72
    // + 6768 - 6840 = 0, the start of the file; lower leads can give negative offsets, which
    // ReadGlyph turns into a blank.
    return static_cast<long long>((b2 + 96) & 0xFF) * 72 + static_cast<long long>((b1 + 81) & 0xFF) * 6768 - 6840;
}

long long CFireWorkText::SingleByteGlyphOffset(unsigned char c) {
    // Glyphs are 72 bytes apart in code order: 'A' (65) lies at 4680 + 11160 = 15840.
    return static_cast<long long>(static_cast<signed char>(c)) * 72 + 11160;
}

std::string CFireWorkText::GetDoubleByteFont() {
    char szFile[260] = "";
    GetPrivateProfileStringA("Firework", "DoubleByteFont", "font/spark24d.fnt", szFile, sizeof szFile,
                             "ini/GameSetup.ini");
    return szFile;
}

std::string CFireWorkText::GetSingleByteFont() {
    char szFile[260] = "";
    GetPrivateProfileStringA("Firework", "SingleByteFont", "font/spark24s.fnt", szFile, sizeof szFile,
                             "ini/GameSetup.ini");
    return szFile;
}

BOOL CFireWorkText::ReadGlyph(const char* pszFile, long long nOffset, unsigned char* pGlyph) {
    std::memset(pGlyph, 0, GLYPH_BYTES);
    FILE* pFile = pszFile ? platform::OpenFile(pszFile, "rb") : nullptr;
    if (!pFile) return FALSE;
    // Offsets of bytes outside the font's rows (negative or past the end)
    // and short reads give a blank glyph.
    long nSize = -1;
    // If the seek or tell fails, the size stays -1 and the glyph stays blank.
    if (std::fseek(pFile, 0, SEEK_END) == 0) nSize = std::ftell(pFile);
    if (nOffset >= 0 && nSize >= 0 && nOffset + GLYPH_BYTES <= nSize &&
        std::fseek(pFile, static_cast<long>(nOffset), SEEK_SET) == 0) {
        if (std::fread(pGlyph, 1, GLYPH_BYTES, pFile) != GLYPH_BYTES) std::memset(pGlyph, 0, GLYPH_BYTES);
    }
    std::fclose(pFile);
    return TRUE;
}

// The bitmap is stored by columns, 3 bytes each, with the top pixel in the highest bit: column 2,
// row 9 is bit 0x40 of byte 7. Pixels lie 4 units apart, so x moves on by 96 per glyph, which the
// caller sees through the reference.
void CFireWorkText::AddGlyphPoints(const unsigned char* pGlyph, int& x, int y0) {
    for (int col = 0; col < 24; ++col) {
        for (int bit = 0; bit < 24; ++bit) {
            if (pGlyph[col * 3 + bit / 8] & (0x80 >> (bit % 8))) m_deqPoint.push_back(CMyPos{x, y0 + 4 * bit});
        }
        x += 4;
    }
}

BOOL CFireWorkText::BuildPoints(CMyPos posStart, const char* pszText) {
    const std::string strDouble = GetDoubleByteFont(), strSingle = GetSingleByteFont();
    unsigned char glyph[GLYPH_BYTES];
    // The advance is 96 + 10 = 106 for a two-byte character, 58 for a space and 96 - 30 = 66 for
    // any other single byte.
    int x = posStart.x;
    const size_t nLen = std::strlen(pszText);
    for (size_t i = 0; i < nLen; ++i) {
        const unsigned char c = static_cast<unsigned char>(pszText[i]);
        if (c & 0x80) {
            // A lead byte that ends the text has no trail byte to read.
            if (i + 1 >= nLen) break;
            const unsigned char c2 = static_cast<unsigned char>(pszText[++i]);
            if (!ReadGlyph(strDouble.c_str(), DoubleByteGlyphOffset(c, c2), glyph)) return FALSE;
            AddGlyphPoints(glyph, x, posStart.y);
            x += 10;
        } else if (c == ' ') {
            x += 58;
        } else {
            x -= 15;
            if (!ReadGlyph(strSingle.c_str(), SingleByteGlyphOffset(c), glyph)) return FALSE;
            AddGlyphPoints(glyph, x, posStart.y);
            x -= 15;
        }
    }
    return TRUE;
}

void CFireWorkText::Clear() {
    for (CFireWorkTextSpark* p : m_deqSpark) delete p;
    m_deqSpark.clear();
    m_deqPoint.clear();
    if (m_nActive == 1) m_nActive = 2;
}

int CFireWorkText::Create(int x, int y, const char* pszText, int nKind, DWORD dwDelay) {
    Clear();
    // Clear may have set 2; with 0, a text whose font cannot be opened is left idle by Process.
    m_nActive = 0;
    if (nKind < 1) nKind = 1;
    if (!pszText) pszText = "";
    if (!BuildPoints(FireworkScreen2World(x, y), pszText)) {
        m_deqPoint.clear();
        LogMsg("firework text: a font file cannot be opened");
        return 0;
    }
    m_strTitle = FireworkTitle(nKind);
    m_nState = STATE_WAITING;
    // Spark i belongs to point i; Process relies on the equal order and count when it launches
    // them.
    for (size_t i = 0; i < m_deqPoint.size(); ++i) m_deqSpark.push_back(new CFireWorkTextSpark);
    const int nLen = static_cast<int>(std::strlen(pszText));
    // The width counts bytes, so a quarter of it is about half of a two-byte text: 4 bytes give
    // 394 / 4 = 98, against a drawn width of 202. With y + 48, half the glyph height, the launch
    // point is near the text's middle.
    const int w = nLen * 96 + (nLen - 2) / 2 * 10;
    m_posLaunch = FireworkScreen2World(x + w / 4, y + 48);
    m_nActive = 1;
    m_dwStart = timeGetTime();
    m_dwDelay = dwDelay;
    return 1;
}

void CFireWorkText::Process() {
    if (m_nActive != 1 || timeGetTime() - m_dwStart < m_dwDelay) return;
    // The first call after the delay launches all the sparks. Later calls watch the last spark for
    // the end; a text without points ends on the second call.
    if (m_nState == STATE_WAITING) {
        for (size_t i = 0; i < m_deqSpark.size(); ++i)
            m_deqSpark[i]->Launch(m_posLaunch, m_deqPoint[i], m_strTitle.c_str());
        m_nState = STATE_LAUNCHED;
    } else if (m_deqSpark.empty() || m_deqSpark.back()->GetState() == CFireWorkTextSpark::STATE_DONE) {
        Clear();
        return;
    }
    for (CFireWorkTextSpark* p : m_deqSpark) p->Process();
}
