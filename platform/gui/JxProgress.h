// Progress bar: a value between a minimum and a maximum, drawn as the
// filled part of the bar (the picture's left part when it has one).
#pragma once

#include <string>

#include "platform/gui/JxCtrl.h"

class CJxProgress : public CJxCtrl {
public:
    CJxProgress() = default;
    // (minimum, maximum, step, reserved, picture title or null)
    void PreSetParam(int nMin, int nMax, int nStep, int nReserved, const char* picture);
    void ResetValue(int nMin, int nMax);
    int GetMin() const { return m_nMin; }
    int GetMax() const { return m_nMax; }
    int GetStep() const { return m_nStep; }
    // Draws the bar at a value now.
    BOOL Show(int nValue, int nValue2, int nReserved);
    BOOL Show() override;

    // The current value; the dialog writes it.
    int m_nValue = 0;

protected:
    // Without a fill picture the background picture is the bar: only its
    // filled part is drawn.
    void ShowBackGround() override;
    void ShowContent() override;
    // The filled width in pixels.
    int FilledWidth() const;

    int m_nMin = 0;
    int m_nMax = 100;
    int m_nStep = 1;
    std::string m_strPicture;
};
