// A console for debug text beside the game window. Here it keeps its screen
// as lines of text and copies every write, as UTF-8, to standard error or to
// a file chosen with SetOutputFile.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

// One text placed at a column and row of the console, in a colour attribute
// (0 for the default attribute 7).
struct CConsoleText {
    SHORT nCol;
    SHORT nRow;
    WORD wAttribute;
    const char* pszText;
};

class CDebugConsole {
public:
    enum { DEFAULT_ATTRIBUTE = 7, OPEN_ATTRIBUTE = 10, MAX_ROWS = 100, MAX_COLS = 256 };

    CDebugConsole() = default;
    virtual ~CDebugConsole();
    CDebugConsole(const CDebugConsole&) = delete;
    CDebugConsole& operator=(const CDebugConsole&) = delete;

    // FALSE when this console is open already or the output cannot be opened.
    // Writes game text 220180 and a line break, then takes the title.
    BOOL Open(const char* pszTitle);
    void Close();
    BOOL IsOpen() const { return m_bOpen; }
    // Nothing while closed.
    void WriteAt(const CConsoleText& text);
    void Move(int x, int y, int nWidth, int nHeight);

    const std::string& GetTitle() const { return m_strTitle; }
    // The text on a row (empty outside the screen), and the console's place.
    std::string GetRow(int nRow) const;
    RECT GetRect() const { return m_rect; }
    WORD GetAttribute() const { return m_wAttribute; }

    // Where every console writes: a client file (created anew when the first
    // console opens), or standard error for null.
    static void SetOutputFile(const char* pszName);

private:
    void Put(int nCol, int nRow, const char* pszText);
    void Emit(const std::string& gbk);

    BOOL m_bOpen = FALSE;
    std::string m_strTitle;
    std::vector<std::string> m_vecRows;
    WORD m_wAttribute = DEFAULT_ATTRIBUTE;
    RECT m_rect{0, 0, 0, 0};
};
