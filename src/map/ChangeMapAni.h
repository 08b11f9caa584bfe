// The map-change loading screen: while the GUI thread builds a new map, a
// drawing thread of its own shows full-screen frames (background, side
// pictures, the map's text revealed with the progress, an optional loading
// bar and a two-piece progress bar with a percentage).
//
// Locks: Begin takes state, then render; the drawing thread holds render for
// each frame and never waits for state while holding it. The drawing thread
// starts with the first screen and waits, parked, for the next one. The drawing thread
// reads nothing of the map being loaded: a lost device's tile-cache release
// is left to the GUI thread (SetProgress and Begin carry it out).
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Threads.h"
#include "platform/core/Types.h"

class CChangeMapAni {
public:
    CChangeMapAni();
    virtual ~CChangeMapAni();
    CChangeMapAni(const CChangeMapAni&) = delete;
    CChangeMapAni& operator=(const CChangeMapAni&) = delete;

    // Reads the map's section of "./ini/MapChangeText.ini"; 1.
    int LoadText(int idMap);
    // Starts (bShow set) or stops the screen; posts 3952 with 1 or 0.
    // Starting a running screen changes nothing; once stopped, the drawing
    // thread draws no more frames. 1.
    int Begin(BOOL bShow);
    // The progress, kept within 0..100.
    void SetProgress(int nProgress);
    int GetProgress();
    BOOL IsRunning();

    // One frame, one text and the progress bar; the drawing thread's steps
    // (tests call them on their own thread while the screen is stopped).
    void Show();
    // Draws the visible part of the text in lines; the number of non-empty
    // lines. bDraw clear only counts.
    int ShowText(const char* pszText, int nX, int nY, int nMaxLine, int nPercent, BOOL bDraw, DWORD dwColor);
    void ShowProgress(int nProgress);
    // The interface pass's overlay step; nothing more is asked of it.
    void ShowOverlay() {}

    // The line breaking of ShowText over the first nVisible bytes of a text
    // (at most 63 lines; empty lines dropped). Region titles break their
    // descriptions the same way.
    static void BreakLines(const char* pszText, int nVisible, int nMaxLine, bool bEnglish,
                           std::vector<std::string>& vecLines);

    // How many bytes of a text of nLen bytes nPercent reveals; in English the
    // reveal stops before the last byte of the word it reaches.
    static int VisibleBytes(const char* pszText, int nLen, int nPercent, bool bEnglish);

    static unsigned ChangeMapAniThread(CChangeMapAni* pAni);

    const std::string& GetText() const { return m_strText; }
    DWORD GetTextColor() const { return m_dwTextColor; }
    const std::string& GetAniTitle() const { return m_strAniTitle; }
    const std::string& GetBarBgTitle() const { return m_strBarBgTitle; }
    DWORD GetBeginTime() const { return m_dwBeginTime; }
    DWORD GetLoadTime() const { return m_dwLoadTime; }
    // The drawing thread draws the screen.
    BOOL IsThreadRunning();
    // Frames the drawing thread has drawn since the screen started.
    int GetFrameCount() const { return m_nFrames.load(); }
    // Frames skipped for a lost device.
    int GetSkippedFrameCount() const { return m_nSkipped.load(); }
    // Called with every progress value and with -1 (ended) or -2 (started)
    // at Begin, for tests that follow a map change step by step.
    using Observer = std::function<void(int nProgress)>;
    void SetObserver(Observer observer) { m_observer = std::move(observer); }

private:
    // Screen positions of the fixed pictures, read on the GUI thread when
    // the screen starts.
    struct Layout {
        int nUpX = 0, nUpY = 0, nDownX = 0, nDownY = 680;
        int nNumX = 200, nNumY = 580, nBarX = 200, nBarY = 650;
    };
    void ReadLayout();
    // Drawing-thread helpers: the fraction of a time span gone since the start.
    double Elapsed(DWORD dwNow, DWORD dwSpan, int nScale) const;
    // The drawing thread's frames of one screen, until it stops.
    void DrawWhileRunning();
    // Waits until a screen has run for a moment with no other started; false
    // when it stopped first.
    bool WaitForSteadyScreen();
    void StopScreen();
    // The drawing thread ends (at destruction).
    void EndThread();
    BOOL IsQuitting();
    void ReleaseTilesIfAsked();

    CRITICAL_SECTION m_csState;
    CRITICAL_SECTION m_csRender;
    CRITICAL_SECTION m_csProgress;
    CRITICAL_SECTION m_csText;
    HANDLE m_hThread = nullptr;  // none: the stand-in's null handle
    HANDLE m_hQuit = nullptr;   // set when the thread is to end; paces the frames
    HANDLE m_hStart = nullptr;  // set when a screen starts or the thread is to end
    BOOL m_bRunning = FALSE;
    BOOL m_bQuit = FALSE;
    unsigned m_nScreen = 0;  // screens started
    int m_nProgress = 0;
    DWORD m_dwTextColor = 0;
    int m_nBgFrame = 0;
    int m_nEnglish = -1;
    std::string m_strText;
    std::string m_strAniTitle = "ChangeMapAni";
    std::string m_strBarBgTitle;
    std::string m_strBarMaskTitle;
    DWORD m_dwBeginTime = 0;
    DWORD m_dwLoadTime = 0;
    BOOL m_bHShow = FALSE;
    int m_nShowX = 0;
    int m_nShowY = 0;
    Layout m_layout;
    std::atomic<bool> m_bReleaseTiles{false};
    std::atomic<int> m_nFrames{0};
    std::atomic<int> m_nSkipped{0};
    Observer m_observer;
};

// The screen, created on first use.
CChangeMapAni* GetChangeMapAni();
// At exit: the screen stops (its thread is joined) and is deleted.
void DestroyChangeMapAni();
