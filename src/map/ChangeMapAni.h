// The map-change loading screen: started while a new map is built, fed with
// the loading progress, and ended when the map stands. This form keeps the
// screen's state and its map text; the frames are drawn by the screen's own
// drawing step.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Types.h"

class CChangeMapAni {
public:
    virtual ~CChangeMapAni() = default;

    // Reads the map's section of "ini/MapChangeText.ini"; 1.
    int LoadText(int idMap);
    // Starts (bShow set) or ends the screen; posts 3952 with 1 or 0. Starting
    // a running screen changes nothing. 1.
    int Begin(BOOL bShow);
    // The progress, kept within 0..100.
    void SetProgress(int nProgress);
    int GetProgress() const { return m_nProgress; }
    BOOL IsRunning() const { return m_bRunning; }

    const std::string& GetText() const { return m_strText; }
    DWORD GetTextColor() const { return m_dwTextColor; }
    const std::string& GetAniTitle() const { return m_strAniTitle; }
    DWORD GetBeginTime() const { return m_dwBeginTime; }
    DWORD GetLoadTime() const { return m_dwLoadTime; }
    // Called with every progress value and with -1 (ended) or -2 (started)
    // at Begin, for tests that follow a map change step by step.
    using Observer = std::function<void(int nProgress)>;
    void SetObserver(Observer observer) { m_observer = std::move(observer); }

private:
    BOOL m_bRunning = FALSE;
    int m_nProgress = 0;
    DWORD m_dwTextColor = 0;
    std::string m_strText;
    std::string m_strAniTitle = "ChangeMapAni";
    std::string m_strBarBgTitle;
    std::string m_strBarMaskTitle;
    DWORD m_dwBeginTime = 0;
    DWORD m_dwLoadTime = 0;
    BOOL m_bHShow = FALSE;
    int m_nShowX = 0;
    int m_nShowY = 0;
    Observer m_observer;
};

CChangeMapAni* GetChangeMapAni();
