/*
 * Lays one text out as coloured segments on wrapped lines and draws them. SetText prepares the
 * line breaks and hands the text to Build, which walks it byte by byte, closing a segment at an
 * applied tag or a line break and a line at a break or at the end. Segment positions are relative
 * to their line, and Align gives the lines their horizontal offset, so Show just adds origin, line
 * and segment. Colours, sizes, spacing and wrap width are read while building, so they have to be
 * set before SetText.
 */
#include "gui/ColorTextLayout.h"

#include <algorithm>
#include <cstring>

#include "gui/RichTextMarkup.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"

// The font pointer refers to the set-up record's own string, so the result is for use at once and
// not for keeping. Without a client, table or current record the defaults stand, and an empty font
// name becomes null.
TextSettings ReadTextSettings() {
    TextSettings settings;
    IClientDataMgr* client = QueryClientDataMgr();
    platform::data::CSetupTable* table = client ? client->QuerySetupData() : nullptr;
    const platform::data::CSetupInfo* setup = table ? table->GetCurrent() : nullptr;
    if (!setup) return settings;
    settings.pszFont = setup->strFontName.empty() ? nullptr : setup->strFontName.c_str();
    settings.nValue = static_cast<int>(setup->dwWord0);
    settings.bFlag = setup->dwWord1 != 0;
    return settings;
}

CColorTextLayout::CColorTextLayout() = default;

CColorTextLayout::CColorTextLayout(int x, int y, const char* text, BOOL wrap, BOOL tags)
    : m_nOriginX(x), m_nOriginY(y) {
    if (text) SetText(text, wrap, tags);
}

CColorTextLayout::~CColorTextLayout() = default;

// Raw line feeds are erased before the escapes are replaced; in the other order the feeds that
// come from the escapes would be erased too.
int CColorTextLayout::SetText(const char* text, BOOL wrap, BOOL tags) {
    if (!text) return 0;
    std::string work(text);
    if (HasLineBreak(work)) {
        work.erase(std::remove(work.begin(), work.end(), '\n'), work.end());
        ReplaceLineBreakEscapes(work);
    }
    Build(work.c_str(), wrap, tags);
    return 1;
}

// Two widths run side by side: `measured` grows by character and decides where to wrap, while `x`
// grows by closed segment and places the next one. With font size 14, spacing 0 and width 300 a
// single byte takes 7, so 42 bytes reach 294 and the 43rd, at 301, wraps.
void CColorTextLayout::Build(const char* text, BOOL wrap, BOOL tags) {
    Clear();
    const size_t length = std::strlen(text);
    if (length == 0) {
        m_vecSegment.push_back({m_dwDefaultColor, m_nDefaultFontSize, 0, 0, 0, std::string(), m_nDefaultStyle});
        // The line is there to draw on, but an empty text measures (0, 0).
        m_vecLine.push_back({0, 0, 0, m_nDefaultFontSize + m_nLineSpacing});
        Align();
        return;
    }

    const bool english = IsGameLanguage("English");
    ColorTagState defaults;
    defaults.dwColor = m_dwDefaultColor;
    defaults.nFontSize = m_nDefaultFontSize;
    defaults.nStyle = m_nDefaultStyle;
    ColorTagState current = defaults;

    int lineHeight = m_nDefaultFontSize;
    int x = 0;
    int measured = 0;
    int lineTop = 0;
    int lineIndex = 0;
    bool hasOpen = false;
    ColorTextSegment open{};
    size_t segStart = 0;
    size_t lineStart = 0;

    // Takes the tag state in force, so a colour or size set on one line carries on to the next.
    auto openSegment = [&](int segX, int segY) {
        open = ColorTextSegment{current.dwColor, current.nFontSize, segX, segY, lineIndex, std::string(),
                                current.nStyle};
        hasOpen = true;
    };
    auto openDefault = [&]() {
        open = ColorTextSegment{m_dwDefaultColor, m_nDefaultFontSize, 0, 0, lineIndex, std::string(),
                                m_nDefaultStyle};
        hasOpen = true;
    };
    // Closes the open segment with the bytes [segStart, end) and `extra`.
    auto closeSegment = [&](size_t end, const char* extra) {
        open.strText.assign(text + segStart, end - segStart);
        if (extra) open.strText += extra;
        x += static_cast<int>(open.strText.size()) * ByteAdvance(open.nFontSize);
        m_vecSegment.push_back(open);
        hasOpen = false;
    };
    // Has to run before the line's top, width and height are reset for the next line, as it reads
    // all three.
    auto pushLine = [&]() {
        ColorTextLine line{0, lineTop, x, lineHeight + m_nLineSpacing};
        m_vecLine.push_back(line);
        m_nWidestLine = std::max(m_nWidestLine, line.nWidth);
        m_nTotalHeight += line.nHeight;
    };

    for (size_t i = 0; i < length;) {
        if (current.nFontSize > m_nWidth) return;  // nothing more fits; the unfinished line is dropped

        if (tags && text[i] == '<') {
            size_t next = 0;
            COLOR_TAG_RESULT tag = ReadColorTag(text, length, i, defaults, current, &next);
            // The '<' stays in the text as an ordinary byte, because segStart is not moved.
            if (tag == COLOR_TAG_UNCLOSED) {
                ++i;
                continue;
            }
            if (tag == COLOR_TAG_APPLIED) {
                // Text before the first tag has no segment yet and gets one in the default look. A
                // tag at the very start has no text before it and needs none.
                if (!hasOpen && i != 0) openDefault();
                if (hasOpen) closeSegment(i, nullptr);
                // Segments share the line's bottom, so a larger font pushes down those already on
                // the line. After size 14, a tag with size 20 moves them from nY 0 to 6 and starts
                // its own at 0; a later size 12 starts at 8.
                if (current.nFontSize > lineHeight) {
                    int grow = current.nFontSize - lineHeight;
                    for (auto it = m_vecSegment.rbegin(); it != m_vecSegment.rend() && it->nLine == lineIndex; ++it) {
                        it->nY += grow;
                    }
                    lineHeight = current.nFontSize;
                }
                openSegment(x, lineHeight - current.nFontSize);
                segStart = next;
                i = next;
                continue;
            }
        }

        // Both bytes of a double-byte character are stepped over together, so a line does not end
        // between them.
        const bool pair = CMyBitmap::IsDBCSLeadByte(text, static_cast<int>(i)) && i + 1 < length;
        measured += (pair ? current.nFontSize : current.nFontSize / 2) + m_nCharSpacing;
        const bool lineFeed = text[i] == '\n';
        // A byte that overflows an empty line stays on it, so every line takes at least one character.
        const bool overflow = wrap && measured > m_nWidth && i > lineStart;
        if (!overflow && !lineFeed) {
            i += pair ? 2 : 1;
            continue;
        }

        // English text breaks at the last space instead of inside a word. The search goes back no
        // further than the open segment, since earlier ones are already stored, nor more than
        // m_nWidth bytes. Without a usable space the break stays at the overflowing byte.
        size_t b = i;
        if (english && !lineFeed) {
            size_t lowest = std::max(segStart, i > static_cast<size_t>(m_nWidth) ? i - m_nWidth : 0);
            for (size_t j = i + 1; j-- > lowest;) {
                if (text[j] == ' ') {
                    if (j > lineStart) b = j;
                    break;
                }
            }
        }
        const bool breakAtFeed = text[b] == '\n';
        if (!hasOpen) openDefault();
        closeSegment(b, breakAtFeed ? "\n" : nullptr);
        pushLine();
        lineTop += lineHeight + m_nLineSpacing;
        ++lineIndex;
        x = 0;
        measured = 0;
        lineHeight = current.nFontSize;
        openSegment(0, 0);
        // A feed is skipped, as it went into the closed segment, but a space at the break opens
        // the next line. Scanning resumes from here, so the bytes between the break and the
        // overflow are measured again for the new line.
        segStart = breakAtFeed ? b + 1 : b;
        lineStart = segStart;
        i = segStart;
    }

    // A text without tags or breaks reaches this point with no segment open and becomes one
    // default segment.
    if (!hasOpen) openDefault();
    closeSegment(length, nullptr);
    pushLine();
    Align();
}

// With width 300 a line of 210 gets nX 90 on the right and 45 in the centre. A blank line made by
// a feed counts that feed as a byte and so has a width; the empty last line after a closing feed
// has none and ends the loop.
void CColorTextLayout::Align() {
    for (ColorTextLine& line : m_vecLine) {
        if (line.nWidth == 0) return;
        switch (m_nAlign) {
        case 1: line.nX = m_nWidth - line.nWidth; break;
        case 2: line.nX = m_nWidth / 2 - line.nWidth / 2; break;
        default: line.nX = 0; break;
        }
    }
}

void CColorTextLayout::Show() {
    const TextSettings settings = ReadTextSettings();
    const int lineCount = GetLineCount();
    for (const ColorTextSegment& seg : m_vecSegment) {
        // When Build gives up on a font wider than the wrap width, segments of the unfinished line
        // can remain without a line to index.
        if (seg.nLine < 0 || seg.nLine >= lineCount) continue;
        DWORD color = seg.dwColor;
        // Inverts the colour for the second half of each 500 ms, so 0xff0000 alternates with
        // 0x00ffff. The alpha bits are added afterwards, as the subtraction works on the three
        // colour bytes alone.
        if (seg.nStyle == RICH_STYLE_BLINK && timeGetTime() % 500 >= 250) color = 0xffffff - color;
        color |= 0xff000000;
        const ColorTextLine& line = m_vecLine[seg.nLine];
        const int left = m_nOriginX + line.nX + seg.nX;
        const int top = m_nOriginY + line.nY + seg.nY;
        CMyBitmap::ShowStringEx(left, top, color, seg.strText.c_str(), settings.pszFont, seg.nFontSize,
                                settings.nValue, settings.bFlag ? _TEXT_STYLE_SHADOW : _TEXT_STYLE_NORMAL,
                                0xff000000);
        if (seg.nStyle == RICH_STYLE_UNDERLINE) {
            const int u = top + seg.nFontSize + 2;
            const int right = left + static_cast<int>(seg.strText.size()) * seg.nFontSize / 2;
            CMyBitmap::ShowLine(left, u, right, u, color);
        }
    }
}

void CColorTextLayout::ShowAt(int x, int y) {
    m_nOriginX = x;
    m_nOriginY = y;
    Show();
}

// The totals are cleared with the lines because Build accumulates into them.
void CColorTextLayout::Clear() {
    m_vecSegment.clear();
    m_vecLine.clear();
    m_nWidestLine = 0;
    m_nTotalHeight = 0;
}

// The lower limit lets default-sized text pass the check in Build that gives up on fonts wider
// than the line. It uses the font size of this moment, so a new default size should be set first.
void CColorTextLayout::SetWidth(int width) { m_nWidth = width > m_nDefaultFontSize ? width : m_nDefaultFontSize; }

void CColorTextLayout::SetAlign(int mode) {
    if (mode == m_nAlign) return;
    m_nAlign = mode;
    Align();
}

CMySize CColorTextLayout::GetSize() const { return CMySize{m_nWidestLine, m_nTotalHeight}; }

int CColorTextLayout::GetLineWidth(int line) const {
    if (line < 0 || line >= GetLineCount()) return 0;
    return m_vecLine[line].nWidth;
}

int CColorTextLayout::GetLineCount() const { return static_cast<int>(m_vecLine.size()); }

void CColorTextLayout::SetDefaultColor(DWORD color) { m_dwDefaultColor = color; }
void CColorTextLayout::SetDefaultFontSize(int size) { m_nDefaultFontSize = size; }
void CColorTextLayout::SetCharSpacing(int spacing) { m_nCharSpacing = spacing; }
void CColorTextLayout::SetLineSpacing(int spacing) { m_nLineSpacing = spacing; }
