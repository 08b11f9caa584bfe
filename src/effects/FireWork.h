// Firework shells and texts written in sparks. A shell flies its sparks out
// from a launch point in world coordinates in rings, bursts and lets them
// fall while fading. A text lays one spark on every lit pixel of a 24 x 24
// bitmap font and launches them from below.
#pragma once

#include <deque>
#include <string>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class ISoundObj;

class CFireWorkSpark {
public:
    enum { STATE_FREE = 0, STATE_FLYING = 1, STATE_FALLING = 2, STATE_DONE = 4 };
    // Starts a free spark from the centre to the target; an active spark
    // ignores it.
    void Fire(CMyPos posCentre, CMyPos posTarget, float fSize, const char* pszTitle);
    void Process();
    int GetState() const { return m_nState; }
    CMyPos GetTarget() const { return m_posTarget; }
    int GetFlyingSteps() const { return m_nSteps; }

private:
    int m_nState = STATE_FREE;
    CMyPos m_posCentre{0, 0};
    CMyPos m_posTarget{0, 0};
    float m_fSize = 0;
    int m_nSteps = 0;
    int m_nStep = 0;
    DWORD m_dwStart = 0;
    CMyPos m_posBurst{0, 0};
    int m_nFadeFrames = 0;
    int m_nFade = 0;
    std::string m_strTitle;
};

class CFireWork {
public:
    enum { SPARK_AMOUNT = 1024, STATE_BURSTING = 10, STATE_FINISHING = 11, STATE_CLEARED = 14 };
    CFireWork() = default;
    ~CFireWork() { Clear(); }
    CFireWork(const CFireWork&) = delete;
    CFireWork& operator=(const CFireWork&) = delete;

    // (x, y) on the screen; size 5..400, rings 1..20, kind and shots at
    // least 1. Returns 1.
    int Create(int x, int y, int nShots, int nRings, float fSize, int nKind, DWORD dwDelay);
    void Process();
    void Clear();

    int IsFinished() const { return m_nActive == 2; }
    int GetState() const { return m_nState; }
    float GetSize() const { return m_fSize; }
    int GetKind() const { return m_nKind; }
    int GetFrameCounter() const { return m_nFrames; }
    CMyPos GetCentre() const { return m_posCentre; }
    const CFireWorkSpark* GetSpark(int i) const {
        return i >= 0 && i < static_cast<int>(m_deqSpark.size()) ? m_deqSpark[static_cast<size_t>(i)] : nullptr;
    }
    int GetActiveSparks() const;

private:
    void LayRing(int nX, int nUFactor, double dY, double dK, double dZ, int nFirst, float fS, int nStepX);
    void Burst();

    CMyPos m_posCentre{0, 0};
    float m_fSize = 0;
    int m_nKind = 1;
    int m_nRings = 1;
    int m_nShots = 1;
    int m_nShotsDone = 0;
    int m_nState = STATE_CLEARED;
    int m_nFrames = 0;
    int m_nActive = 0;
    DWORD m_dwDelay = 0;
    DWORD m_dwStart = 0;
    std::deque<CFireWorkSpark*> m_deqSpark;
    std::string m_strTitle;
    ISoundObj* m_pSound = nullptr;
};

class CFireWorkTextSpark {
public:
    enum { STATE_FREE = 0, STATE_RISING = 1, STATE_FALLING = 2, STATE_BURSTING = 5, STATE_DONE = 6 };
    void Launch(CMyPos posFrom, CMyPos posTo, const char* pszTitle);
    void Process();
    int GetState() const { return m_nState; }

private:
    int m_nState = STATE_FREE;
    CMyPos m_posLaunch{0, 0};
    CMyPos m_posTarget{0, 0};
    int m_nStep = 0;
    int m_nFall = 0;
    CMyPos m_posBurst{0, 0};
    std::string m_strTitle;
};

class CFireWorkText {
public:
    enum { STATE_WAITING = 3, STATE_LAUNCHED = 4, GLYPH_BYTES = 72 };
    CFireWorkText() = default;
    ~CFireWorkText() { Clear(); }
    CFireWorkText(const CFireWorkText&) = delete;
    CFireWorkText& operator=(const CFireWorkText&) = delete;

    // (x, y) on the screen: the text's top left. 0 when a font file cannot
    // be opened.
    int Create(int x, int y, const char* pszText, int nKind, DWORD dwDelay);
    void Process();
    void Clear();

    int IsFinished() const { return m_nActive == 2; }
    int IsRunning() const { return m_nActive == 1; }
    int GetState() const { return m_nState; }
    int GetPointAmount() const { return static_cast<int>(m_deqPoint.size()); }
    CMyPos GetPoint(int i) const { return m_deqPoint[static_cast<size_t>(i)]; }
    CMyPos GetLaunchPoint() const { return m_posLaunch; }

    // Where a glyph lies in its font file: a two-byte character (lead, trail)
    // in the double-byte font, a single byte in the other.
    static long long DoubleByteGlyphOffset(unsigned char b1, unsigned char b2);
    static long long SingleByteGlyphOffset(unsigned char c);
    // The 72 bytes of a glyph; a blank glyph when the offset lies outside the
    // file or the read is short. FALSE when the file cannot be opened.
    static BOOL ReadGlyph(const char* pszFile, long long nOffset, unsigned char* pGlyph);
    // The font files ("ini/GameSetup.ini" [Firework]).
    static std::string GetDoubleByteFont();
    static std::string GetSingleByteFont();

private:
    BOOL BuildPoints(CMyPos posStart, const char* pszText);
    void AddGlyphPoints(const unsigned char* pGlyph, int& x, int y0);

    std::deque<CMyPos> m_deqPoint;
    std::deque<CFireWorkTextSpark*> m_deqSpark;
    CMyPos m_posLaunch{0, 0};
    std::string m_strTitle;
    int m_nState = STATE_WAITING;
    int m_nActive = 0;
    DWORD m_dwDelay = 0;
    DWORD m_dwStart = 0;
};
