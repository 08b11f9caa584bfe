// Block reader of data files: a file is a sequence of blocks, each a title
// line "[title]" followed by key=value lines or free lines. Plain files and
// scrambled ".dat" files are read whole into memory.
#pragma once

#include <vector>

#include "base/ScrambledFile.h"

class CZrIni {
public:
    enum { MAX_FILE_NAME = 259, MAX_TITLE = 63, LINE_BUFFER = 1024 };

    CZrIni();
    ~CZrIni();
    CZrIni(const CZrIni&) = delete;
    CZrIni& operator=(const CZrIni&) = delete;

    // Loads the file by the name's ending; with bTryForms a plain ".ini" form
    // and a scrambled ".dat" form of the name are tried as well.
    bool Open(const char* pszName, bool bTryForms);
    bool ReadPlain(const char* pszPath);
    bool ReadScrambled(const char* pszPath);
    void Close();
    bool IsEmpty() const { return m_nSize == 0; }
    // True once the read position has reached the end of the data.
    bool IsEnd() const { return m_nPos >= m_nSize; }

    // The next line without leading blanks and trailing blanks; null at the end.
    const char* NextLine();
    // The next line that is not empty and not a ';' or "//" comment.
    const char* NextDataLine();
    // Reads the next block; false when no further title line exists.
    bool ReadBlock();

    bool GetTitle(char* pszTitle, int nSize) const;
    bool GetString(const char* pszKey, char* pszValue, int nSize);
    bool GetInt(const char* pszKey, int* pnValue);
    bool GetLine(int nIndex, char* pszLine, int nSize);
    int GetLineCount() const { return static_cast<int>(m_vecBlockLines.size()); }
    const char* GetFileName() const { return m_szFileName; }

private:
    void SetFileName(const char* pszName);
    bool LoadBytes(const char* pBytes, size_t nSize);
    bool IsTitleLine() const;
    // Copies the text from pos up to the next line end, bounded and GBK-safe.
    void CopyToLineEnd(size_t nPos, char* pszOut, int nSize) const;

    char m_szFileName[MAX_FILE_NAME + 1];
    char m_szTitle[MAX_TITLE + 1];
    std::vector<char> m_data;  // the content with a zero byte after it
    size_t m_nSize = 0;
    size_t m_nPos = 0;
    size_t m_nLastLine = 0;    // start of the unterminated last line, or the size
    char m_szLine[LINE_BUFFER];
    size_t m_nLineStart = 0;   // where the current line began
    size_t m_nLineText = 0;    // its first character after leading blanks
    size_t m_nLineLength = 0;  // without trailing blanks
    std::vector<size_t> m_vecBlockLines;
    CScrambledFile m_objScrambled;
};
