// Thin subclasses of the GUI library's progress bar, scroll button and slider.
#pragma once

#include "platform/gui/JxProgress.h"
#include "platform/gui/JxScrollButton.h"
#include "platform/gui/JxSlider.h"

class CKvProgress : public CJxProgress {
public:
    CKvProgress() = default;
    // Each ignores a null name.
    void SetBackGround(const char* name);
    void AddEffect(const char* name);
    void DelEffect(const char* name);
};

class CKvScrollButton : public CJxScrollButton {
public:
    CKvScrollButton() = default;
    // FALSE for a null name (the background stays).
    BOOL SetBackGround(const char* name);
};

class CKvSlider : public CJxSlider {
public:
    CKvSlider() = default;
    void PreSetParam(int nMax, int nStep) { CJxSlider::PreSetParam(nMax, nStep); }
    void SetSliderWidth(int nWidth) { CJxSlider::SetSliderWidth(nWidth); }
    int GetMax() const { return GetSliderMax(); }
};
