// The one-line text form of the value tree, e.g.
//     [0:'a\\b','level':12,'name':'Tom\'s','pos':['x':3,'y':4]]
// Separators are blanks, tabs, line breaks, ',', ':' and '='. Strings stand
// between apostrophes or double quotes, with "\\" for a backslash and a
// backslash before the string's own quote; numbers are integers; a list is
// "[" key value ... "]" with string or number keys (a number key is an index).
#pragma once

#include "base/MyData.h"
#include "base/MyString.h"

class CMyDataParser {
public:
    enum {
        TOKEN_END = 0,
        TOKEN_STRING = 1,
        TOKEN_LIST = 2,
        TOKEN_NUMBER = 3,
        TOKEN_CLOSE = 4,  // ']'
        TOKEN_ERROR = 6,
    };
    // Lists nested deeper than this fail like any other invalid list.
    static const int MAX_LIST_DEPTH = 64;

    CMyDataParser(const char* pszText, unsigned nLength);

    // Skips separators and reads the next token into its slot. Once a list
    // has failed, every later token is an error too.
    int NextToken();
    int ReadQuoted(char cQuote);
    int ReadNumber();
    int ReadList();

    const CMyString& GetStringSlot() const { return m_strSlot; }
    int GetIntSlot() const { return m_nSlot; }
    const CMyData& GetListSlot() const { return m_dataSlot; }
    unsigned GetPos() const { return m_nPos; }

private:
    int ReadListBody(CMyData& node);

    const char* m_pText;
    unsigned m_nLength;
    unsigned m_nPos;
    CMyString m_strSlot;
    int m_nSlot;
    CMyData m_dataSlot;
    int m_nDepth;
    bool m_bFailed;
};

// Writes the tree's text form into strText and returns it.
CMyString& MyDataToText(CMyString& strText, const CMyData& data);
// A bracketed text is parsed into the node; any other text (or one that does
// not parse) becomes the node's text value. FALSE only when a bracketed text
// failed to parse.
BOOL MyDataFromText(const char* pszText, CMyData& data);
BOOL MyDataFromString(const CMyString& strText, CMyData& data);
