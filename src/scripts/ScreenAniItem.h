// One entry of the screen animation list that scripts fill: frame 0 of a
// section of the control animation file at a position, or stretched over the
// whole screen.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CScreenAniItem {
public:
    enum { MODE_FULL_SCREEN = 1 };
    CScreenAniItem(const char* pszTitle, int nX, int nY, int nMode, int nValue)
        : m_strTitle(pszTitle ? pszTitle : ""), m_nX(nX), m_nY(nY), m_nMode(nMode), m_nValue(nValue) {}
    virtual ~CScreenAniItem() = default;
    void Show();
    const std::string& GetTitle() const { return m_strTitle; }
    int GetMode() const { return m_nMode; }

private:
    std::string m_strTitle;
    int m_nX, m_nY, m_nMode, m_nValue;
};
