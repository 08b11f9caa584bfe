// The tooltip panel: sections of text lines, rich-text lines, blank lines,
// icons, preview roles and straight lines that Layout measures, places on the
// screen and draws in one call. Callers build one whenever a tip shows.
#pragma once

#include <string>

#include "base/SafeVector.h"
#include "base/ZrString.h"
#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CDummy;
class CJxBaseWindow;

struct CTipBoxText {
    int nX = 0;  // the indent when it was added
    std::string strText;
    DWORD dwColor = 0xffffffff;
    int nColumn = 0;
    BYTE ucFlag = 0;
    short sFontSize = 14;
    BYTE bBlank = 0;
    BYTE bRich = 0;
    int nLineCount = 1;
};

struct CTipBoxIcon {
    int nX = 0;
    int nY = 0;
    int nWidth = 0;
    int nHeight = 0;
    BYTE bScaled = 0;
    CZrString strFile;
    CZrString strTitle;
};

struct CTipBoxDummy {
    int nX = 0;
    int nY = 0;
    int nWidth = 100;
    int nHeight = 110;
    CDummy* pRole = nullptr;
    DWORD dwValue = 0;
    WORD wValue = 0;
};

struct CTipBoxLine {
    int nX1 = 0;
    int nY1 = 0;
    int nX2 = 0;
    int nY2 = 0;
    DWORD dwColor = 0;
};

struct CTipBoxSection {
    int nX = 0;
    int nY = 0;
    int nWidth = 0;   // 0: measured
    int nHeight = 0;  // 0: measured
    DWORD dwColor = 0;
    int nColumnCount = 0;
    int nCurColumn = 0;
    CSafeVector<CTipBoxText> vecText;
    CSafeVector<CTipBoxIcon> vecIcon;
    CSafeVector<CTipBoxDummy> vecDummy;
    CSafeVector<CTipBoxLine> vecLine;

    bool HasContent() const { return !vecText.empty() || !vecIcon.empty() || !vecDummy.empty(); }
};

class CTipBox {
public:
    CTipBox();
    virtual ~CTipBox();

    void Clear();
    void AddSection(CMyPos pos, DWORD dwColor, int nWidth, int nHeight, int nColumnCount);
    void AddText(const char* pszText, DWORD dwColor, BYTE ucFlag, int nSize, BOOL bFit);
    // The number of wrapped lines; 0 when nothing was added.
    int AddRichText(const char* pszText, DWORD dwColor, BYTE ucFlag, int nSize);
    void AddBlankLines(int nAmount, int nSize);
    // A null or empty file means "ani/control.ani".
    void AddIcon(int x, int y, const char* pszTitle, int nWidth, int nHeight, const char* pszFile);
    void AddDummy(int x, int y, CDummy* pRole, DWORD dwValue, int nWidth, int nHeight, WORD wValue);
    void AddLine(int x1, int y1, int x2, int y2, DWORD dwColor);
    void NextColumn();
    // 1 when n is below the column count (it becomes the current column), else 0.
    int SetCurLine(int n);
    BOOL GetSectionSize(int n, int& nWidth, int& nHeight) const;
    // Measures, places and draws the box; the number of sections.
    int Layout(BOOL bMinHeight);
    // The size of a one-section box: its first section's; (0, 0) without one.
    CMySize GetBoxSize() const;
    // A one-section box laid out and drawn with its corner at (x, y).
    void ShowAt(int x, int y);

    int GetSectionAmount() const { return static_cast<int>(m_vecSection.size()); }
    CTipBoxSection& GetSection(int n) { return m_vecSection[static_cast<size_t>(n)]; }

    CSafeVector<CTipBoxSection> m_vecSection;
    int m_nLineGap = 8;
    int m_nMargin = 8;
    int m_bIgnoreIcons = 0;
    int m_nIndent = 0;
    int m_nPosX = 0;
    int m_nPosY = 0;
    CJxBaseWindow* m_pAnchor = nullptr;
    CJxBaseWindow* m_pAnchorParent = nullptr;
    int m_bBottomRight = 0;
    int m_nBgStyle = 1;
    CZrString m_strBgTitle;

private:
    CTipBoxSection* Current();
    BOOL MeasureSection(const CTipBoxSection& section, int& nWidth, int& nHeight) const;
    BOOL MeasureBox(RECT& rc) const;
    void MoveAll(int dx, int dy);
    void ShowSection(CTipBoxSection& section);
    void ShowBackground(const CTipBoxSection& section, int nWidth, int nHeight);
};
