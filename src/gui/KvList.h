// The list of the GUI-library dialogs: row colours by colour code and the
// visible-row count from the font; the rich list draws its rows as colour text.
#pragma once

#include "gui/ColorTextLayout.h"
#include "platform/gui/JxList.h"

// The text colour (0xRRGGBB) of a row colour code; unknown codes are black.
DWORD KvListColorOfType(int nType);

class CKvList : public CJxList {
public:
    CKvList() = default;
    // A negative row does nothing.
    void SetItemColorType(int nRow, int nType);
    // 0 takes the window's width or height. Needs the font height for the row count.
    void SetShowSize(int nWidth, int nHeight);
    SIZE GetSize() const { return SIZE{m_nItemWidth, m_nItemHeight}; }
    POINT GetItemOffset() const { return POINT{m_rcWindow.left, m_rcWindow.top}; }
};

class CKvRichList : public CJxList {
public:
    CKvRichList() = default;
    void ShowChar() override;

private:
    void ShowRow(int nRow, POINT at, DWORD color);
    CColorTextLayout m_layout;
};
