// The static text of the GUI-library dialogs: optionally laid out as colour
// text, and movable relative to the place it had after initialisation.
#pragma once

#include <string>

#include "gui/ColorTextLayout.h"
#include "platform/gui/JxStatic.h"

class CKvStatic : public CJxStatic {
public:
    CKvStatic() = default;
    // Fills in a missing font size, keeps the home place, then the base step.
    BOOL InitData() override;
    void ShowWindowText() override;
    // To the home place moved by (dx, dy), in the parent's client pixels; size kept.
    void MoveBy(int dx, int dy);
    std::string GetText() const { return GetWindowTextString(); }
    // Cut to fit the buffer, always terminated.
    void GetText(char* buf, int size) const;
    POINT GetHome() const { return POINT{m_nHomeX, m_nHomeY}; }

private:
    CColorTextLayout m_layout;
    int m_nHomeX = 0;
    int m_nHomeY = 0;
};

// Removes every occurrence of `ch` from `text` in place (texts under 256 bytes).
void RemoveChar(char* text, char ch);
