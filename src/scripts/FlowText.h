// A laid-out block of text for script overlays: the text is split into lines
// of at most the block's width and drawn line under line in one colour.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CFlowText {
public:
    void SetWidth(int nWidth) { m_nWidth = nWidth; }
    void SetColor(DWORD dwColor) { m_dwColor = dwColor; }
    // nMode 0 is plain text.
    void SetText(const char* pszText, int nMode);
    CMySize GetSize() const;
    void Show(int x, int y) const;
    const std::vector<std::string>& GetLines() const { return m_vecLine; }

private:
    int m_nWidth = 0;
    DWORD m_dwColor = 0xFFFFFFFF;
    std::vector<std::string> m_vecLine;
};
