#include "views/ChatLinkMgr.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "items/Item.h"

namespace {

constexpr size_t kLinkPartSize = 256;

int ChatLinkType(int nType) {
    if (nType == 0) return 4;
    if (nType == 1) return 5;
    return nType;
}

// The name of a link tag "[/type/id=name]" in the segment, with the text
// around it; false when the segment holds no readable tag.
bool ChatLinkTagToPlain(const std::string& strSegment, std::string& strOut) {
    const size_t nOpen = strSegment.find("[/");
    if (nOpen == std::string::npos) return false;
    const size_t nClose = strSegment.find(']', nOpen);
    if (nClose == std::string::npos || nClose <= nOpen + 2) return false;
    int nType = 0, nId = 0;
    char szName[kLinkPartSize] = {};
    const std::string strTag = strSegment.substr(nOpen, nClose - nOpen + 1);
    if (strTag.size() >= kLinkPartSize) return false;
    if (std::sscanf(strTag.c_str(), "[/%d/%d=%255[^]]", &nType, &nId, szName) != 3) return false;
    strOut += strSegment.substr(0, nOpen);
    strOut += szName;
    strOut += strSegment.substr(nClose + 1);
    return true;
}

}  // namespace

void CChatLinkMgr::InitColours() {
    m_mapColour = {{0, 0xFFFFFF}, {1, 0x00FF00}, {2, 0x0080FF}, {3, 0xFF0000},
                   {4, 0xFF8040}, {5, 0xFFFF00}, {6, 0xFC06FF}};
}

DWORD CChatLinkMgr::GetColour(int nIndex) {
    if (nIndex < 0) return 0xFFFFFF;
    return m_mapColour[nIndex];
}

const char* CChatLinkMgr::FormatLinkText(const char* pszText) {
    if (!pszText) return nullptr;
    SafeStrCopy(m_szFormatted, sizeof m_szFormatted, pszText);
    const char* pOpen = std::strstr(pszText, "$[");
    const char* pClose = pOpen ? std::strstr(pOpen + 2, "]$") : nullptr;
    if (!pOpen || !pClose) return m_szFormatted;
    const std::string strMarkup(pOpen, pClose);
    const std::string strBefore(pszText, pOpen);
    if (strMarkup.size() <= 2 || strMarkup.size() >= kLinkPartSize || strBefore.size() >= kLinkPartSize)
        return m_szFormatted;
    int nType = 0, nId = 0, nColour = 0;
    char szName[kLinkPartSize] = {};
    if (std::sscanf(strMarkup.c_str(), "$[%d %d %d %255s", &nType, &nId, &nColour, szName) != 4)
        return m_szFormatted;
    char szRich[1024];
    std::snprintf(szRich, sizeof szRich, "</%x>%s</%x>[/%d/%d=%s]</%x>%s", 0xFFFFFFu, strBefore.c_str(),
                  static_cast<unsigned>(GetColour(nColour)), ChatLinkType(nType), nId, szName, 0xFFFFFFu, pClose + 2);
    SafeStrCopy(m_szFormatted, sizeof m_szFormatted, szRich);
    return m_szFormatted;
}

const char* CChatLinkMgr::LinkTextToPlain(const char* pszText) {
    if (!pszText) return nullptr;
    SafeStrCopy(m_szPlain, sizeof m_szPlain, pszText);
    const std::string strText(pszText);
    size_t nTag = strText.find("</");
    if (nTag == std::string::npos) return m_szPlain;
    std::string strOut;
    const std::string strFirst = strText.substr(0, nTag);
    if (!ChatLinkTagToPlain(strFirst, strOut)) strOut += strFirst;
    while (nTag != std::string::npos) {
        const size_t nEnd = strText.find('>', nTag);
        if (nEnd == std::string::npos) break;
        const size_t nNext = strText.find("</", nEnd + 1);
        const std::string strSegment =
            strText.substr(nEnd + 1, nNext == std::string::npos ? std::string::npos : nNext - nEnd - 1);
        if (!ChatLinkTagToPlain(strSegment, strOut)) strOut += strSegment;
        nTag = nNext;
    }
    SafeStrCopy(m_szPlain, sizeof m_szPlain, strOut.c_str());
    return m_szPlain;
}

CChatLinkMgr* GetChatLinkMgr() {
    static CChatLinkMgr s_mgr;
    return &s_mgr;
}

void CChatLinkMgr::ItemDeleter::operator()(CItem* pItem) const {
    if (pItem) pItem->Release();
}

void CChatLinkMgr::SetLinkObject(CItem* pItem) {
    if (pItem != m_pLinkItem.get()) m_pLinkItem.reset(pItem);
}
