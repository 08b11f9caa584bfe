// The rich-text link parsers (two of them): each keeps the link a click is
// about to follow until it is taken or reset.
#pragma once

#include <string>

class CRichLinkParser {
public:
    void SetPending(const char* pszLink) { m_strPending = pszLink ? pszLink : ""; }
    const std::string& GetPending() const { return m_strPending; }
    void ResetPending() { m_strPending.clear(); }

private:
    std::string m_strPending;
};

// The first and the second parser.
inline CRichLinkParser* GetRichLinkParser(int nIndex) {
    static CRichLinkParser s_objParser[2];
    return &s_objParser[nIndex == 0 ? 0 : 1];
}
