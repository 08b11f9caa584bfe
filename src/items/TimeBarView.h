// A bar that shows a remaining share of time: a red fill inside two yellow
// outlines whose width follows value / maximum, and a named effect of its own
// effect set shown beside it once the share is at or below a threshold.
#pragma once

#include <string>

#include "platform/core/Types.h"

class IGame3DEffect;

class CTimeBarView {
public:
    CTimeBarView();
    ~CTimeBarView();
    CTimeBarView(const CTimeBarView&) = delete;
    CTimeBarView& operator=(const CTimeBarView&) = delete;

    void SetMax(int nMax) { m_nMax = nMax; }
    void SetValue(int nValue) { m_nValue = nValue; }
    int GetMax() const { return m_nMax; }
    int GetValue() const { return m_nValue; }
    // The effect shown while the percentage is at or below the threshold.
    void SetEffect(const char* pszName) { m_strEffect = pszName ? pszName : ""; }
    void SetThreshold(int nPercent) { m_nThreshold = nPercent; }
    // Draws the bar with its top left at (x, y) and runs ShowEffect at the
    // effect point. Returns value × 100 / maximum (0 for a maximum of 0 or
    // less, which fills nothing).
    double Show(int x, int y, int nEffectX, int nEffectY);
    void ShowEffect(int x, int y);

    enum { WIDTH = 100, HEIGHT = 20 };
    static constexpr DWORD OUTLINE_COLOR = 0xFFFFFF00;
    static constexpr DWORD FILL_COLOR = 0xFFFF0000;

private:
    double GetPercent() const { return m_nMax > 0 ? m_nValue * 100.0 / m_nMax : 0.0; }

    int m_nMax = 100;
    int m_nValue = 100;
    std::string m_strEffect;
    int m_nThreshold = 100;
    IGame3DEffect* m_pEffect = nullptr;
    int m_nWidth = WIDTH;
    int m_nHeight = HEIGHT;
};
