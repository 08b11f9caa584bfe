// Text lines that scroll into a box one character at a time, even lines from
// the left edge and odd lines from the right, stay for a pause, scroll out
// again and start over, a number of times or for ever (999).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

struct CScrollTextLine {
    int nX = 0;
    int nCursor = 0;  // byte offset into the line text
    int nLength = 0;
    char szText[255] = {};
    char szShown[256] = {};
    DWORD dwPhaseStart = 0;
    int nStyle = 0;  // 1 even lines (from the left), 0 odd lines (from the right)
};

class CKvScrollText {
public:
    enum { REPEAT_FOREVER = 999 };

    CKvScrollText() = default;
    virtual ~CKvScrollText() = default;

    void SetText(const char* pszText, int nLeft, int nTop, int nWidth, int nDuration, int nPause, DWORD dwColor,
                 int nFontSize, const char* pszFont, int nRepeat);
    void Start();
    void Process();
    void RestartLines();
    BOOL AllIn() const;
    BOOL AllOut() const;
    // Drops a final byte that starts a double-byte character; whether it did.
    static BOOL CutTrailingLead(char* pszText);

    const std::vector<CScrollTextLine>& GetLines() const { return m_vecLine; }
    BOOL IsRunning() const { return m_bRunning; }
    BOOL IsPausing() const { return m_bPausing; }
    BOOL IsLeaving() const { return m_bLeaving; }
    int GetRepeat() const { return m_nRepeat; }
    int GetCharsPerLine() const { return m_nCharsPerLine; }
    int GetLineGap() const { return m_nLineGap; }
    void SetLineGap(int nGap) { m_nLineGap = nGap; }

private:
    void BuildLines();
    void MoveLine(CScrollTextLine& line, DWORD now);
    void UpdateShown(CScrollTextLine& line, DWORD now);
    void CutLine(CScrollTextLine& line, DWORD now);

    int m_nWidth = 200;
    int m_nDuration = 7000;
    int m_nFontSize = 12;
    int m_nCharsPerLine = 0;
    int m_nLeft = 200;
    int m_nTop = 0;
    int m_nPause = 2000;
    DWORD m_dwPauseStart = 0;
    std::string m_strText;
    const char* m_pszFont = nullptr;
    int m_nLineGap = 4;
    DWORD m_dwColor = 0xffffffff;
    BOOL m_bRunning = 0;
    BOOL m_bPausing = 0;
    BOOL m_bLeaving = 0;
    int m_nRepeat = 0;
    std::vector<CScrollTextLine> m_vecLine;
};
