// The logic library: told the main window's mouse input, and holding the
// interface's language and font settings.
#pragma once

#include "platform/core/Types.h"

class IZrLogic {
public:
    virtual ~IZrLogic() = default;
    // bPress 1 for a left press, 0 for a move.
    virtual void OnMouseInput(int nX, int nY, int bPress) = 0;
    virtual void SetSetupValue(int nValue, int nFontSize) = 0;
    virtual void SetLanguage(const char* pszLanguage) = 0;
    virtual void SetSetupValues(int nValue1, int nValue2) = 0;
    virtual int GetFontSize() = 0;
};

// Made on first use.
IZrLogic* QueryZrLogic();
void DestroyZrLogic();

// The width in pixels of a text at a font size, by the graphics library's
// measuring rule: a double-byte character is `size` wide, any other byte
// half of it; size 0 takes 12. The second argument is reserved (0).
int MyCalcuTextExtent(const char* pszText, int nReserved, int nSize);
