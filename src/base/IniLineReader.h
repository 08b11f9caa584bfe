// Line source of the section readers: a plain text file (mode 0) or a
// scrambled data file descrambled in memory (mode 1).
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "base/ScrambledFile.h"

class CIniLineReader {
public:
    enum { MODE_PLAIN = 0, MODE_SCRAMBLED = 1 };
    // Limits of the lines and texts the readers keep.
    enum { LINE_BUFFER = 2048, MAX_TITLE = 259, MAX_KEY = 259, MAX_VALUE = 1023 };

    CIniLineReader();
    virtual ~CIniLineReader();
    CIniLineReader(const CIniLineReader&) = delete;
    CIniLineReader& operator=(const CIniLineReader&) = delete;

    virtual void Close();
    virtual bool OpenFile(const char* pszPath, int nMode);
    // The next line with its line feed; its length, 0 at the end.
    virtual int ReadLine(char* pszBuffer, int nSize);

    bool IsOpen() const { return m_pFile != nullptr || m_bScrambledOpen; }

protected:
    // Drops empty and comment lines (false) and the line end of the others.
    static bool MakeUsableLine(char* pszLine);
    // "[title]" lines: 1 a title (in strTitle), 0 not a title line,
    // -1 a bracketed run without ']'.
    static int ParseTitleLine(const char* pszLine, std::string& strTitle);
    // Reads the open file's sections: every title line and every pair after
    // the first title. A bracketed run without ']' logs "Error Title  %s in %s"
    // and ends the reading with false.
    bool ReadSections(const char* pszPath, const std::function<void(const std::string&)>& onTitle,
                      const std::function<void(const std::string&, const std::string&)>& onPair);

private:
    FILE* m_pFile = nullptr;
    CScrambledFile m_objScrambled;
    int m_nMode = MODE_PLAIN;
    bool m_bScrambledOpen = false;
};

// Cuts a text to at most nMax bytes without splitting a GBK character.
void CutGbkText(std::string& strText, size_t nMax);
// Splits "key=value" at the first '=' (blanks kept), both cut to the reader
// limits; false without a '='.
bool SplitIniPair(const char* pszLine, std::string& strKey, std::string& strValue);
