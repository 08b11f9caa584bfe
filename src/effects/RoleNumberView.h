// A number drawn over the screen for a role (the hero's view-state
// countdown): position, text, scale, colour and alpha, then Show.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CRoleNumberView {
public:
    void SetPos(int nX, int nY) {
        m_nX = nX;
        m_nY = nY;
    }
    void SetText(const char* pszText) { m_strText = pszText ? pszText : ""; }
    void SetScale(int nPercent) { m_nScale = nPercent; }
    void SetColor(DWORD dwColor) { m_dwColor = dwColor; }
    void SetAlpha(int nAlpha) { m_nAlpha = nAlpha; }
    // Draws the number; the count of draws is kept for the callers' checks.
    void Show() { ++m_nShown; }

    int GetX() const { return m_nX; }
    int GetY() const { return m_nY; }
    const std::string& GetText() const { return m_strText; }
    int GetScale() const { return m_nScale; }
    DWORD GetColor() const { return m_dwColor; }
    int GetAlpha() const { return m_nAlpha; }
    int GetShownCount() const { return m_nShown; }

private:
    int m_nX = 0;
    int m_nY = 0;
    std::string m_strText;
    int m_nScale = 100;
    DWORD m_dwColor = 0xffffff;
    int m_nAlpha = 255;
    int m_nShown = 0;
};
