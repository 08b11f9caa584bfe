/*
 * Splits a chat line's raw text into coloured segments and link records, attaches a chat effect
 * named by a text suffix, and measures how many bytes fit in a pixel width. GetMarkupKind is the
 * lazy entry: it looks for markup, has ParseMarkup fill the segment and link queues, and keeps the
 * kind for later calls. ParseMarkup makes two passes, first over the colour tags, then over the
 * finished segments to take at most one link out of each.
 */
#include "chat/ChatLine.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "platform/data/RoleData.h"
#include "role/GameEffectSet.h"

namespace {

constexpr size_t kColorFieldChars = 49;
constexpr size_t kSegmentBytes = 1023;
constexpr size_t kLinkSegmentBytes = 254;
constexpr size_t kLinkTextBytes = 255;

// Cut at most nBytes without splitting a GBK pair.
std::string CutGbk(const std::string& str, size_t nBytes) {
    if (str.size() <= nBytes) return str;
    size_t n = 0;
    while (n < nBytes) {
        const unsigned char c = static_cast<unsigned char>(str[n]);
        // A lead byte with nothing after it counts as one byte, which keeps the walk inside the
        // string. With nBytes 3 and two pairs the loop stops at 2.
        const size_t nChar = c >= 0x81 && c <= 0xFE && n + 1 < str.size() ? 2 : 1;
        if (n + nChar > nBytes) break;
        n += nChar;
    }
    return str.substr(0, n);
}

}  // namespace

int HasEffectSuffix(const char* pszText) {
    if (!pszText) return 0;
    const size_t n = std::strlen(pszText);
    return n >= 3 && pszText[n - 3] == '@' && std::isdigit(static_cast<unsigned char>(pszText[n - 2])) &&
           std::isdigit(static_cast<unsigned char>(pszText[n - 1]));
}

int CChatLine::GetMarkupKind() {
    // Filled segments mean the text was parsed before. The kind is not worked out again, so a
    // later change of strText has no effect here.
    if (!m_dqSegment.empty()) return m_nMarkupKind;
    const std::string& s = strText;
    if (s.size() > 5 && s.find("[/") != std::string::npos && s.find(']') != std::string::npos) {
        ParseMarkup();
        m_nMarkupKind = MARKUP_LINK;
    } else if (s.size() > 3 && s.compare(0, 2, "</") == 0 && s.find('>') != std::string::npos) {
        ParseMarkup();
        m_nMarkupKind = MARKUP_COLOR;
    }
    return m_nMarkupKind;
}

int CChatLine::ParseMarkup() {
    const std::string& s = strText;
    if (s.size() <= 3 || s.compare(0, 2, "</") != 0 || s.find('>') == std::string::npos) return 0;
    m_dqSegment.clear();
    m_dqLink.clear();
    size_t nPos = s.find("</");
    while (nPos != std::string::npos) {
        const size_t nClose = s.find('>', nPos + 2);
        if (nClose == std::string::npos) break;
        const std::string strField = s.substr(nPos + 2, std::min(nClose - nPos - 2, kColorFieldChars));
        unsigned int uColor = 0;
        // Reading stops at the first character that is not hex; a field with no hex number at its
        // start gives colour 0.
        if (std::sscanf(strField.c_str(), "%x", &uColor) != 1) uColor = 0;
        const size_t nNext = s.find("</", nClose + 1);
        const size_t nEnd = nNext == std::string::npos ? s.size() : nNext;
        m_dqSegment.push_back(ChatSegment{uColor, CutGbk(s.substr(nClose + 1, nEnd - nClose - 1), kSegmentBytes), 0});
        nPos = s.find("</", nPos + 2);
    }
    for (ChatSegment& seg : m_dqSegment) {
        const std::string& t = seg.strText;
        const size_t nOpen = t.find('[');
        if (nOpen == std::string::npos) continue;
        const size_t nBracket = t.rfind(']');
        if (nBracket == std::string::npos || nBracket < nOpen) continue;
        int nKind = 0, nId = 0;
        // Two converted numbers are enough. The result does not tell whether the '=' matched, so
        // it is searched for separately below.
        if (std::sscanf(t.c_str() + nOpen, "[/%d/%d=", &nKind, &nId) < 2) continue;
        seg.ucLink = 1;
        const size_t nEq = t.find('=', nOpen);
        if (nEq == std::string::npos) {
            seg.strText = CutGbk(t.substr(nOpen), kLinkSegmentBytes);
            continue;
        }
        CChatLinkRecord link;
        link.dwKind = static_cast<DWORD>(nKind);
        link.dwId = static_cast<DWORD>(nId);
        if (nBracket > nEq) {
            // For "[/1/5=Sword]" the '=' is at 5 and the ']' at 11: the length is 7, the link text
            // "Sword", and the segment becomes "[Sword]", also 7 characters.
            link.dwLength = static_cast<DWORD>(nBracket - nEq + 1);
            link.strText = CutGbk(t.substr(nEq + 1, nBracket - nEq - 1), kLinkTextBytes);
        }
        link.strSender = strSender;
        m_dqLink.push_back(link);
        seg.strText = CutGbk(t.substr(0, 1) + t.substr(nEq + 1), kLinkSegmentBytes);
    }
    return 1;
}

// A line destroyed while the mouse is on its icon still has to withdraw the hovered name it set.
// The 3D effect set is owned by the line.
CChatLine::~CChatLine() {
    PostIconLeave();
    delete m_pEffect3D;
}

namespace {
// A bounded copy of a name: at most 16 bytes, never half a GBK pair.
std::string NameCopy(const char* pszName) {
    char szName[CChatLine::NAME_BYTES + 1];
    SafeStrCopy(szName, sizeof szName, pszName ? pszName : "");
    return szName;
}
}  // namespace

void CChatLine::SetSender(const char* pszName) { strSender = NameCopy(pszName); }

void CChatLine::SetReceiver(const char* pszName) { strReceiver = NameCopy(pszName); }

void CChatLine::SetFormatId(const char* pszId) { strFormatId = NameCopy(pszId); }

int CChatLine::SetEffect(const char* pszText) {
    if (!pszText || !HasEffectSuffix(pszText)) return 0;
    const size_t n = std::strlen(pszText);
    // The suffix "@07" gives id 7; HasEffectSuffix has already proved both characters to be
    // digits.
    const int nId = (pszText[n - 2] - '0') * 10 + (pszText[n - 1] - '0');
    IRoleDataEx* pData = RoleDataQueryEx();
    const platform::data::CChatEffectInfo* pInfo = pData ? pData->QueryChatEffect(static_cast<DWORD>(nId)) : nullptr;
    if (!pInfo) return 1;
    if (pInfo->nIs3D) {
        if (!m_pEffect3D) m_pEffect3D = new CGameEffectSet;
        m_pEffect3D->Add(pInfo->strEffect.c_str(), 0, 0, 0, 1);
    } else {
        m_strEffectTitle = pInfo->strTitle;
    }
    // ShowEffect chooses between the animation title and the 3D set by this flag.
    m_bEffect2D = !pInfo->nIs3D;
    m_nEffectWidth = pInfo->nWidth;
    m_nEffectId = nId;
    m_bHasEffect = TRUE;
    return 1;
}

int CChatLine::MeasureFit(const char* pszText, int nPixels) const {
    if (!pszText) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pszText);
    int nSum = 0, nBytes = 0;
    // The sum is tested before a character is added, so the last one may cross the edge: at font
    // size 16 and 20 pixels, "abcd" adds up 8, 16, 24 and gives 3. Zero or negative pixels give 0.
    while (p[nBytes] && nSum < nPixels) {
        const unsigned char c = p[nBytes];
        // The tests run left to right and stop at the terminator, so a '#' near the end never
        // reads past it.
        if (c == '#' && std::isdigit(p[nBytes + 1]) && std::isdigit(p[nBytes + 2])) {
            nSum += 24;
            nBytes += 3;
        } else if (c >= 0x81 && c <= 0xFE && p[nBytes + 1]) {
            nSum += nFontSize;
            nBytes += 2;
        } else {
            nSum += (nFontSize + 1) / 2;
            ++nBytes;
        }
    }
    return nBytes;
}
