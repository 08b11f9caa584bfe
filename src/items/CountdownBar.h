// A countdown bar of a fixed screen size: a red fill inside two yellow
// outlines whose width follows value / maximum. It owns an effect set of its
// own for an effect shown beside it.
#pragma once

#include "platform/core/Types.h"

class IGame3DEffect;

class CCountdownBar {
public:
    CCountdownBar();
    ~CCountdownBar();
    CCountdownBar(const CCountdownBar&) = delete;
    CCountdownBar& operator=(const CCountdownBar&) = delete;

    void SetMax(int nMax) { m_nMax = nMax; }
    void SetValue(int nValue) { m_nValue = nValue; }
    int GetMax() const { return m_nMax; }
    int GetValue() const { return m_nValue; }
    // Draws the bar with its top left at (x, y); the effect point (ex, ey) is
    // where its effect stands. Returns value × 100 / maximum (0 for a
    // maximum of 0 or less).
    int Show(int x, int y, int ex, int ey);

    enum { WIDTH = 100, HEIGHT = 20 };
    static constexpr DWORD OUTLINE_COLOR = 0xFFFFFF00;
    static constexpr DWORD FILL_COLOR = 0xFFFF0000;

private:
    int m_nMax = 100;
    int m_nValue = 100;
    int m_nWidth = WIDTH;
    int m_nHeight = HEIGHT;
    IGame3DEffect* m_pEffect = nullptr;
};
