// A short digit string (up to 15 characters) drawn as digit pictures with
// one of several animations: plain, growing, rolling strips and flipping
// digits.
#pragma once

#include <vector>

#include "platform/core/Types.h"

struct NumDigitState {
    BYTE ucPicture;  // the digit shown; 128: none yet
    double dValue;   // an animation value or the next tick
    double dStep;    // an increment or a period
};

class CRoleNumberView {
public:
    CRoleNumberView() = default;
    virtual ~CRoleNumberView() = default;

    void SetMode(BYTE ucType, BYTE ucSub) {
        m_ucType = ucType;
        m_ucSub = ucSub;
    }
    // Ignored for null or 16 characters and more; prepares the digit states
    // of the type, then keeps the text.
    void SetName(const char* pszText);
    // Nothing for an empty text.
    void Show();
    // Null out of range.
    NumDigitState* GetDigit(BYTE ucIndex);
    // Index 128 appends a state; another index sets that state's value and step.
    void SetDigit(double dValue, double dStep, BYTE ucIndex);
    static void CopyRoleNumberEntry(NumDigitState* pTarget, const NumDigitState& source) {
        if (pTarget) *pTarget = source;
    }
    const char* GetText() const { return m_szText; }
    int GetDigitAmount() const { return static_cast<int>(m_vecDigit.size()); }

    DWORD m_dwDuration = 0;
    DWORD m_dwStartTick = 0;
    int m_nX = 0;
    int m_nY = 0;
    DWORD m_dwColor = 0xFFFFFF;
    int m_nAlpha = 255;
    int m_nScale = 100;
    BYTE m_ucSub = 0;
    BYTE m_ucType = 1;

private:
    void ShowPlain(int nX0, bool bCentred);
    void ShowGrowing();
    void ShowStrip(bool bType5);
    void ShowRolling();

    std::vector<NumDigitState> m_vecDigit;
    char m_szText[16] = {};
};
