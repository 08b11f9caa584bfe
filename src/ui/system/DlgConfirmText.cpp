// The confirm box's message: the line breaking shared by drawing and
// counting, the drawing of the lines and of the highlighted parts.
#include <cstring>

#include "base/SharedHelpers.h"
#include "chat/ChatText.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "ui/system/DlgConfirm.h"

namespace {

// Height in pixels in which DrawMessage centres the lines when it gets no y of its own.
constexpr int kMessageBand = 90;
constexpr int kEmoteStep = 20;

// A lead byte that has its trail byte: the walks go character by character
// from the start, so the byte they stand on always starts a character.
bool StartsPair(const std::string& text, int i) {
    // Without the unsigned cast a signed char above 0x7F would be negative and miss the range. The
    // trail byte's value is not tested, only that one exists.
    const unsigned char c = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
    return c >= 0x81 && c <= 0xFE && i + 1 < static_cast<int>(text.size());
}

bool IsEmoteCodeAt(const std::string& text, int i) {
    return i >= 0 && i + 2 < static_cast<int>(text.size()) && text[i] == '#' && text[i + 1] >= '0' &&
           text[i + 1] <= '9' && text[i + 2] >= '0' && text[i + 2] <= '9';
}

// The first place of `part` in the line that starts a character; -1 when none.
int FindInLine(const std::string& text, int nStart, int nLength, const char* pszPart, int nPartLength) {
    // A match must lie wholly inside the line, so a part split by a line break is not found. Steps
    // of two over a pair keep the search from matching at a trail byte.
    for (int i = 0; i + nPartLength <= nLength;) {
        if (std::memcmp(text.data() + nStart + i, pszPart, static_cast<size_t>(nPartLength)) == 0) return i;
        i += StartsPair(text, nStart + i) && i + 1 < nLength ? 2 : 1;
    }
    return -1;
}

// Colours may come without alpha: 0xFF0000 becomes 0xFFFF0000, while a value with some alpha
// already set stays as it is.
DWORD Opaque(DWORD dwColor) { return (dwColor & 0xFF000000) == 0 ? dwColor | 0xFF000000 : dwColor; }

}  // namespace

// The source must not be null, since a std::string is built from it. Outside English two spaces
// indent the first line, and they count towards its width and the 255-byte limit.
void CDlgConfirm::PrepareText(const char* pszSource, std::string& out) const {
    std::string text = IsGameLanguage("English") ? std::string(pszSource) : std::string("  ") + pszSource;
    char szText[256] = "";
    CopyDBCSString(szText, text.c_str(), sizeof szText - 1);
    out = szText;
}

// Lines are byte ranges into the text, so it must stay unchanged while they are used. One byte is
// one column and a pair is two. Text after MAX_LINES lines is dropped. Empty text gives no lines
// and returns the full width.
int CDlgConfirm::BreakLines(const std::string& text, int nWidth, std::vector<Line>& lines) const {
    lines.clear();
    const bool bEnglish = IsGameLanguage("English");
    const int n = static_cast<int>(text.size());
    int i = 0;
    int nLastColumns = 0;
    while (i < n && static_cast<int>(lines.size()) < MAX_LINES) {
        const int nStart = i;
        int nColumns = 0;
        bool bLineFeed = false;
        while (i < n) {
            if (text[i] == '\n') {
                bLineFeed = true;
                break;
            }
            const int nStep = StartsPair(text, i) ? 2 : 1;
            // A character that would pass the width starts the next line; a
            // line always takes one character.
            if (nColumns > 0 && nColumns + nStep > nWidth) break;
            nColumns += nStep;
            i += nStep;
            if (nColumns >= nWidth) break;
        }
        int nEnd = i;
        // A line feed right after a full line is consumed with it; otherwise the next pass would
        // add an empty line.
        if (bLineFeed || (i < n && text[i] == '\n')) {
            ++i;
        } else if (i < n) {
            if (bEnglish) {
                if (text[i] == ' ') {
                    ++i;
                } else {
                    // Back to the last space, so a word stays whole: "hello brave world" at width
                    // 10 stops inside "brave", ends the line at 5 and goes on at 6. A word that
                    // fills the line alone has no such space and is cut at the width.
                    const size_t nSpace = text.rfind(' ', static_cast<size_t>(nEnd - 1));
                    if (nSpace != std::string::npos && static_cast<int>(nSpace) > nStart) {
                        nEnd = static_cast<int>(nSpace);
                        i = nEnd + 1;
                    }
                }
            }
            if (m_bEmotion) {
                // An emote code never straddles the break: it starts the next line.
                for (int k = nEnd - 2; k < nEnd; ++k) {
                    // With a code at 8 and the break at 10, both the end and the next start become
                    // 8. Requiring k beyond nStart keeps the line from becoming empty, which would
                    // stop the walk from advancing.
                    if (k > nStart && IsEmoteCodeAt(text, k) && k + 3 > nEnd) {
                        nEnd = i = k;
                        break;
                    }
                }
            }
        }
        lines.push_back(Line{nStart, nEnd - nStart});
        nLastColumns = nEnd - nStart;
    }
    return nWidth - nLastColumns;
}

// Uses the same preparation and breaking as DrawMessage, so the count fits the drawing only for
// the same width and emotion flag.
int CDlgConfirm::CountTextLines(int& nLines, int nWidth, const char* pszText) {
    nLines = 0;
    if (!pszText) return 0;
    std::string text;
    PrepareText(pszText, text);
    std::vector<Line> lines;
    const int nFree = BreakLines(text, nWidth, lines);
    nLines = static_cast<int>(lines.size());
    return nFree;
}

void CDlgConfirm::DrawMessage(int nWidth, int nFontSize, int nY, int nX, DWORD dwColor, BOOL bSecond) {
    std::string text;
    PrepareText(bSecond ? m_szSecond : m_szMessage, text);
    std::vector<Line> lines;
    BreakLines(text, nWidth, lines);
    const int nLines = static_cast<int>(lines.size());
    // Zero asks for centring: three lines of size 16 start at (90 - 48) / 2 = 21. Any other value,
    // negative ones too, is taken as the top.
    const int y0 = nY != 0 ? nY : (kMessageBand - nLines * nFontSize) / 2;
    const int x0 = nX;
    const int nStep = m_bEmotion ? kEmoteStep : nFontSize;
    DrawLines(text, lines, x0, y0, nStep, nFontSize, Opaque(dwColor));
}

void CDlgConfirm::DrawLines(const std::string& text, const std::vector<Line>& lines, int x0, int y0, int nStep,
                            int nFontSize, DWORD dwColor) {
    const POINT box = GetPos();
    IGameDataSet* pSet = m_bEmotion ? GameDataSetQuery() : nullptr;
    IDataIcon* pFaces = pSet ? pSet->Slot23(nFontSize) : nullptr;
    const char* pszFont = m_style.strFont.empty() ? nullptr : m_style.strFont.c_str();
    std::string strLine;
    for (size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        strLine.assign(text, static_cast<size_t>(line.nStart), static_cast<size_t>(line.nLength));
        const int x = box.x + TEXT_LEFT + x0;
        const int y = box.y + TEXT_TOP + y0 + static_cast<int>(k) * nStep;
        if (m_bEmotion)
            ShowChatText(x, y, dwColor, strLine.c_str(), pFaces, m_nEmoteWidth, m_nEmoteHeight, pszFont, nFontSize, 1,
                         0);
        else
            m_style.Draw(x, y, dwColor, strLine.c_str(), nFontSize);
        for (const Highlight& part : m_vecHighlight) {
            const int nPartLength = static_cast<int>(std::strlen(part.szText));
            if (nPartLength == 0) continue;
            const int nAt = FindInLine(text, line.nStart, line.nLength, part.szText, nPartLength);
            // The part is painted over the line already drawn, taking half the font size per byte:
            // offset 6 at size 16 lies 48 pixels in.
            if (nAt >= 0) m_style.Draw(x + nAt * (nFontSize / 2), y, Opaque(part.dwColor), part.szText, nFontSize);
        }
    }
}

// Null is stored as an empty part, which DrawLines skips.
void CDlgConfirm::AddHighlight(const char* pszText, DWORD dwColor) {
    Highlight part{};
    CopyDBCSString(part.szText, pszText ? pszText : "", sizeof part.szText - 1);
    part.dwColor = dwColor;
    m_vecHighlight.push_back(part);
}
