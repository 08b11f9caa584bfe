/*
 * Turns input markup into rich link text, turns both forms into plain text, and works out the
 * colour runs for attached links. A small scanner reads the fields of a link; the converters then
 * rebuild the line in a string and copy it into a buffer the manager keeps, so callers never free
 * a result. Text without a readable link goes through with its characters unchanged, up to the
 * buffer's size. A flag set at construction gives the Ex manager its own tag numbers, brackets
 * around names and a smaller plain-text buffer.
 */
#include "views/ChatLinkMgr.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <string_view>

#include "base/BaseFunc.h"
#include "items/Item.h"
#include "messages/MsgLinkQuery.h"
#include "messages/MsgStringAction.h"

namespace {

// Markup parts (the markup itself and the text before it) are read into
// buffers of this size; longer ones are not converted.
constexpr size_t kLinkPartSize = 256;
constexpr DWORD kWhite = 0xFFFFFF;

// The reads below follow the scanf conversions of the link formats: "%d"
// skips white space and takes an optional sign and digits; "%s" takes
// non-white characters; "%[^]]" takes characters up to "]"; a space in a
// format matches any run of white space.
class LinkScanner {
public:
    // The scanner keeps a view, not a copy, so the scanned text must outlive it.
    explicit LinkScanner(std::string_view text) : m_text(text) {}

    // A failed match leaves the position where it was. Near the end of the text the comparison
    // covers just the characters left, so a cut-off literal does not match.
    bool Literal(const char* psz) {
        const size_t n = std::strlen(psz);
        if (m_text.compare(m_pos, n, psz) != 0) return false;
        m_pos += n;
        return true;
    }
    void SkipSpace() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
    }
    // On failure n keeps its old value, though white space already skipped stays skipped.
    bool Int(int& n) {
        SkipSpace();
        size_t p = m_pos;
        bool bNegative = false;
        if (p < m_text.size() && (m_text[p] == '-' || m_text[p] == '+')) bNegative = m_text[p++] == '-';
        const size_t nDigits = p;
        long long ll = 0;
        while (p < m_text.size() && m_text[p] >= '0' && m_text[p] <= '9') {
            // Past this limit further digits are consumed but no longer added, which keeps the sum
            // from overflowing.
            if (ll < LLONG_MAX / 10) ll = ll * 10 + (m_text[p] - '0');
            ++p;
        }
        // A sign without digits is no number, and the position stays before the sign.
        if (p == nDigits) return false;
        m_pos = p;
        n = static_cast<int>(static_cast<unsigned long long>(bNegative ? -ll : ll));
        return true;
    }
    // At most nMax characters up to white space (at least one).
    bool Word(char* pszOut, size_t nMax) {
        SkipSpace();
        size_t n = 0;
        while (m_pos < m_text.size() && n < nMax && !std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            pszOut[n++] = m_text[m_pos++];
        // The terminator comes on top of nMax, so the caller's buffer must hold nMax + 1 bytes.
        pszOut[n] = '\0';
        return n > 0;
    }
    // At most nMax characters up to "]" (at least one).
    bool UpToBracket(char* pszOut, size_t nMax) {
        // Unlike Word, this skips no leading white space, so a name keeps its spaces.
        size_t n = 0;
        while (m_pos < m_text.size() && n < nMax && m_text[m_pos] != ']') pszOut[n++] = m_text[m_pos++];
        pszOut[n] = '\0';
        return n > 0;
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// The two views point into the text given to ReadLinkMarkup and are valid no longer than that
// text; the name is a copy.
struct LinkMarkup {
    std::string_view before;
    std::string_view after;
    int nType = 0;
    int nId = 0;
    int nColour = 0;
    char szName[kLinkPartSize] = {};
};

// Reads "$[type id colour name]$" out of the text; false when the text holds
// none that reads as four values.
bool ReadLinkMarkup(std::string_view text, LinkMarkup& markup) {
    const size_t nOpen = text.find("$[");
    if (nOpen == std::string_view::npos) return false;
    const size_t nClose = text.find("]$", nOpen + 2);
    if (nClose == std::string_view::npos) return false;
    const std::string_view body = text.substr(nOpen, nClose - nOpen);
    // The body still starts with "$[", so a size of 2 means empty markup. The limit on the body
    // also guarantees that the name fits szName.
    if (body.size() <= 2 || body.size() >= kLinkPartSize || nOpen >= kLinkPartSize) return false;
    LinkScanner scan(body);
    if (!scan.Literal("$[") || !scan.Int(markup.nType)) return false;
    scan.SkipSpace();
    if (!scan.Int(markup.nId)) return false;
    scan.SkipSpace();
    if (!scan.Int(markup.nColour)) return false;
    scan.SkipSpace();
    // The name ends at the first white space; whatever follows it in the body is not used.
    if (!scan.Word(markup.szName, kLinkPartSize - 1)) return false;
    // The views are set once all four values have been read, so after a false return they must not
    // be used.
    markup.before = text.substr(0, nOpen);
    markup.after = text.substr(nClose + 2);
    return true;
}

// Appends the segment with its link tag "[/type/id=name]" shown by the name
// (in brackets for the Ex manager); false when it holds no readable tag.
bool AppendLinkTagAsPlain(std::string_view segment, BOOL bBrackets, std::string& out) {
    // Only the first tag of a segment is converted. "[/2/15=Bob] ok" becomes "Bob ok", or "[Bob]
    // ok" with brackets. On false nothing has been added to out, so the caller can append the raw
    // segment instead.
    const size_t nOpen = segment.find("[/");
    if (nOpen == std::string_view::npos) return false;
    const size_t nClose = segment.find(']', nOpen);
    if (nClose == std::string_view::npos || nClose <= nOpen + 2) return false;
    LinkScanner scan(segment.substr(nOpen));
    int nType = 0, nId = 0;
    char szName[kLinkPartSize];
    if (!scan.Literal("[/") || !scan.Int(nType) || !scan.Literal("/") || !scan.Int(nId) || !scan.Literal("=") ||
        !scan.UpToBracket(szName, kLinkPartSize - 1))
        return false;
    out.append(segment.substr(0, nOpen));
    if (bBrackets) out += '[';
    out += szName;
    if (bBrackets) out += ']';
    out.append(segment.substr(nClose + 1));
    return true;
}

// Digits are produced lowest first and then written backwards, without leading zeros: 0x00FF00
// gives "ff00". The do loop makes zero come out as "0".
void AppendHex(std::string& out, DWORD dw) {
    char sz[12];
    int n = 0;
    do {
        sz[n++] = "0123456789abcdef"[dw & 15];
        dw >>= 4;
    } while (dw);
    while (n) out += sz[--n];
}

void AppendInt(std::string& out, int n) {
    char sz[16];
    int i = 0;
    // Negating as unsigned also works for the smallest int, whose positive value does not fit an
    // int.
    unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    do {
        sz[i++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (n < 0) out += '-';
    while (i) out += sz[--i];
}

// The text cut to the buffer (never inside a GBK character), terminated.
const char* CopyOut(char* pBuf, size_t nSize, std::string_view text) {
    // The text is cut first so that a long line is not copied whole; the string also supplies the
    // terminator that a view lacks.
    const std::string str(text.substr(0, nSize));
    SafeStrCopy(pBuf, static_cast<int>(nSize), str.c_str());
    return pBuf;
}

}  // namespace

// The plain buffer gets its size here and is never resized, so pointers into it stay valid while
// the manager lives.
CChatLinkMgr::CChatLinkMgr(BOOL bEx) : m_bEx(bEx), m_vecPlain(bEx ? 256 : 1024, '\0') { InitColours(); }

CChatLinkMgr::~CChatLinkMgr() = default;

// The item is given back through Release, not delete.
void CChatLinkMgr::ItemDeleter::operator()(CItem* pItem) const {
    if (pItem) pItem->Release();
}

void CChatLinkMgr::AddColourRun(std::vector<ColourRun>& runs, const ColourRun& run, int nWhite) {
    for (ColourRun& kept : runs) {
        if (kept.nPos != run.nPos) continue;
        // Only the colour changes; the kept run's flag stays as it was.
        if (kept.nColour == nWhite) kept.nColour = run.nColour;
        return;
    }
    runs.push_back(run);
}

// Each run ends at its nPos and starts where the one before ended. For "hi Bob!" with the link
// name "Bob" the runs end at 3 (default colour), 6 (link colour, flag 1) and 7 (default colour). A
// null text leaves runs untouched.
void CChatLinkMgr::BuildColourRuns(const char* pszText, std::vector<ColourRun>& runs, int nDefaultColour) const {
    if (!pszText) return;
    runs.clear();
    if (m_vecLink.empty()) {
        runs.push_back({static_cast<int>(std::strlen(pszText)), nDefaultColour, 0});
        return;
    }
    const std::string_view text(pszText, strnlen(pszText, kLinkPartSize - 1));
    for (const ChatLink& link : m_vecLink) {
        // An empty name would match everywhere without moving nFrom on, and the loop would not
        // end.
        if (link.strName.empty()) continue;
        size_t nFrom = 0;
        bool bRestEmpty = false;
        for (;;) {
            if (nFrom >= text.size()) {
                bRestEmpty = true;
                break;
            }
            const size_t nAt = text.find(link.strName, nFrom);
            if (nAt == std::string_view::npos) break;
            const size_t nEnd = nAt + link.strName.size();
            AddColourRun(runs, {static_cast<int>(nAt), nDefaultColour, 0}, static_cast<int>(kWhite));
            AddColourRun(runs, {static_cast<int>(nEnd), link.nColour, 1}, static_cast<int>(kWhite));
            nFrom = nEnd;
        }
        // When a name closes the text, its own run already ends there and no trailing run is
        // needed.
        if (!bRestEmpty) AddColourRun(runs, {static_cast<int>(text.size()), nDefaultColour, 0}, static_cast<int>(kWhite));
    }
    // With several links or repeated names the runs are collected link by link, so they are put in
    // text order at the end.
    std::stable_sort(runs.begin(), runs.end(), [](const ColourRun& a, const ColourRun& b) { return a.nPos < b.nPos; });
}

BOOL CChatLinkMgr::AddLink(int nType, int nId, const char* pszName, int nColour, BYTE ucFlag) {
    if (!m_vecLink.empty()) return FALSE;
    m_vecLink.push_back({nType, nId, nColour, ucFlag, pszName ? pszName : ""});
    return TRUE;
}

BOOL CChatLinkMgrEx::AddLink(int nType, int nId, const char* pszName, int nColour, BYTE ucFlag) {
    // Clearing first is what lets the base method accept the link, since it refuses when one is
    // attached.
    ClearLinks();
    return CChatLinkMgr::AddLink(nType, nId, pszName, nColour, ucFlag);
}

void CChatLinkMgr::SendLinkQuery(DWORD idObj, const char* pszFirst, const char* pszSecond) {
    CMsgLinkQuery msg;
    // Note the order: pszSecond goes in before the id and pszFirst after it. Nothing is sent when
    // Create fails.
    if (msg.Create(2, 9, pszSecond, idObj, pszFirst)) msg.Send();
}

void CChatLinkMgr::SendLinkQuery2(DWORD idObj, const char* pszFirst, const char* pszSecond) {
    CMsgLinkQuery msg;
    if (msg.Create(1, 13, pszSecond, idObj, pszFirst)) msg.Send();
}

void CChatLinkMgr::SendStringAction(int nAction, DWORD idObj) {
    CMsgStringAction msg;
    if (msg.Create(nAction, idObj)) msg.Send();
}

// Maps a markup type to the number in the rich tag. Types 2 and 3 pass unchanged in the base
// manager but become 7 and 6 in the Ex manager.
int CChatLinkMgr::LinkTagType(int nType) const {
    switch (nType) {
    case 0: return 4;
    case 1: return 5;
    case 2: return m_bEx ? 7 : 2;
    case 3: return m_bEx ? 6 : 3;
    default: return nType;
    }
}

// In the base manager "hi $[2 15 1 Bob]$!" becomes "</ffffff>hi </ff00>[/2/15=Bob]</ffffff>!":
// white up to the link, the link in colour 1, then white again.
const char* CChatLinkMgr::FormatLinkText(const char* pszText) {
    if (!pszText) return nullptr;
    const std::string_view text(pszText);
    LinkMarkup markup;
    if (!ReadLinkMarkup(text, markup)) return CopyOut(m_szFormatted, sizeof m_szFormatted, text);
    std::string out;
    out.reserve(text.size() + 48);
    out += "</";
    AppendHex(out, kWhite);
    out += '>';
    out.append(markup.before);
    out += "</";
    AppendHex(out, GetColour(markup.nColour));
    out += ">[/";
    AppendInt(out, LinkTagType(markup.nType));
    out += '/';
    AppendInt(out, markup.nId);
    out += '=';
    out += markup.szName;
    out += "]</";
    AppendHex(out, kWhite);
    out += '>';
    out.append(markup.after);
    return CopyOut(m_szFormatted, sizeof m_szFormatted, out);
}

const char* CChatLinkMgr::MarkupToPlain(const char* pszText) {
    if (!pszText) return nullptr;
    const std::string_view text(pszText);
    LinkMarkup markup;
    if (!ReadLinkMarkup(text, markup)) return CopyOut(m_szMarkupPlain, sizeof m_szMarkupPlain, text);
    std::string out(markup.before);
    if (m_bEx) out += '[';
    out += markup.szName;
    if (m_bEx) out += ']';
    out.append(markup.after);
    return CopyOut(m_szMarkupPlain, sizeof m_szMarkupPlain, out);
}

const char* CChatLinkMgr::LinkTextToPlain(const char* pszText) {
    if (!pszText) return nullptr;
    const std::string_view text(pszText);
    size_t nTag = text.find("</");
    if (nTag == std::string_view::npos) return CopyOut(m_vecPlain.data(), m_vecPlain.size(), text);
    std::vector<std::string_view> segments;
    // The base manager keeps text ahead of the first colour tag; the Ex manager starts after that
    // tag. Output of FormatLinkText with a link begins with a tag, so there both give the same
    // segments.
    if (!m_bEx) segments.push_back(text.substr(0, nTag));
    while (nTag != std::string_view::npos) {
        const size_t nEnd = text.find('>', nTag);
        if (nEnd == std::string_view::npos) break;
        const size_t nNext = text.find("</", nEnd + 1);
        segments.push_back(text.substr(nEnd + 1, nNext == std::string_view::npos ? nNext : nNext - nEnd - 1));
        nTag = nNext;
    }
    // Reached in the Ex manager when the first "</" has no closing ">"; the text is then returned
    // as it came.
    if (segments.empty()) return CopyOut(m_vecPlain.data(), m_vecPlain.size(), text);
    std::string out;
    out.reserve(text.size());
    for (std::string_view segment : segments)
        if (!AppendLinkTagAsPlain(segment, m_bEx, out)) out.append(segment);
    return CopyOut(m_vecPlain.data(), m_vecPlain.size(), out);
}

void CChatLinkMgr::InitColours() {
    // Assigning the whole map also drops the entries GetColour has added.
    m_mapColour = {{0, 0xFFFFFF}, {1, 0x00FF00}, {2, 0x0080FF}, {3, 0xFF0000},
                   {4, 0xFF8040}, {5, 0xFFFF00}, {6, 0xFC06FF}};
}

DWORD CChatLinkMgr::GetColour(int nIndex) {
    if (nIndex < 0) return kWhite;
    // The lookup inserts a missing index, which is why this method is not const. After
    // GetColour(9) on a fresh table, FindColourIndex(0) returns 9.
    return m_mapColour[nIndex];
}

int CChatLinkMgr::FindColourIndex(DWORD dwColour) const {
    for (const auto& entry : m_mapColour)
        if (entry.second == dwColour) return entry.first;
    return -1;
}

void CChatLinkMgr::SetLinkObject(CItem* pItem) {
    // Takes over the pointer and releases the previous item. Setting the held item again must do
    // nothing, or it would be released while still being kept.
    if (pItem && pItem != m_pLinkItem.get()) m_pLinkItem.reset(pItem);
}

// The attached links and the talk link are not touched; they have their own clearing methods.
void CChatLinkMgr::Reset() {
    InitColours();
    m_pLinkItem.reset();
}

CChatLinkMgr* GetChatLinkMgr() {
    static CChatLinkMgr s_mgr;
    return &s_mgr;
}

CChatLinkMgrEx* GetChatLinkMgrEx() {
    static CChatLinkMgrEx s_mgr;
    return &s_mgr;
}
