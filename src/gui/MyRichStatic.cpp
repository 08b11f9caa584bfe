/*
 * Turns one string into what a dialog static shows. SetWindowText picks the mode: rich markup is
 * parsed and laid out into items, colour tags are cut into segments, and plain text is just
 * stored. Show then draws the background, the content of the active mode and the light. Segments
 * and items keep the width, cell size and colour in force when the text was set, so those setters
 * belong before SetWindowText, while wrapped, quiz and single-line text are measured on each draw.
 */
#include "gui/MyRichStatic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatText.h"
#include "gui/GuiConfig.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/mfc/Paint.h"
#include "platform/ui/Input.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr int kMaxWrappedLines = 63;
// The window messages the hidden window swallows.
constexpr UINT kMsgNcPaint = 0x0085;
constexpr UINT kMsgDrawItem = 0x002B;

// Gives null when there is no data set or the title is empty, so each caller tests the result
// before drawing.
platform::data::IDataAni* RichMfcAni(const char* file, const char* title) {
    IGameDataSet* data = GameDataSetQuery();
    if (!data || !file || !title || !title[0]) return nullptr;
    return data->GetDataAni(file, title, 1, 30000);
}

// Whether a colour tag of the escape mode ("#..." or "D") starts at text[i].
bool EscapeTagAt(const char* text, size_t length, size_t i) {
    return i + 2 < length && text[i] == '<' && text[i + 1] == '/' && (text[i + 2] == '#' || text[i + 2] == 'D');
}

// The indexes do not run in order of size: 2 is 18 pixels and 3 is 16. SetSkin holds the reverse
// mapping, so both switches must change together.
int FontSizeOfIndex(int index) {
    switch (index) {
    case 0: return 12;
    case 1: return 14;
    case 2: return 18;
    case 3: return 16;
    default: return 14;
    }
}

}  // namespace

// Stores the place relative to the given origin, which Show adds back on each frame. Line spacing,
// face codes, cell size, colour and the quiz switch are all set afresh here, so their setters must
// be called afterwards.
int CMyRichStatic::SetSkin(int nOriginX, int nOriginY, BYTE ucType, const char* pszText, const char* pszSkin,
                           BYTE bStretch) {
    std::string configured;
    g_objGuiConfig.ApplyWindowLayout(this, GetDlgCtrlID(), configured);
    RECT rc{};
    GetWindowRect(&rc);
    m_nPosX = rc.left - nOriginX;
    m_nPosY = rc.top - nOriginY;
    m_nWidth = rc.right - rc.left;
    m_nBoxWidth = m_nWidth;
    m_nBoxHeight = rc.bottom - rc.top;
    SafeStrCopy(m_szSkin, sizeof m_szSkin, pszSkin ? pszSkin : "NULL");
    m_ucType = ucType;
    m_bStretch = bStretch;
    m_bEmote = 0;
    m_nLineSpacing = 0;
    m_bOwnText = 1;
    CMyBitmap::GetFontSize(m_sizeCell);
    m_dwColor = 0xffffffff;

    // One row for each type from 2 to 5, holding the text ids of font size, face and hexadecimal
    // colour in that order. Type 3 takes row 1: size from 270011, face from 270009, colour from
    // 270010.
    static const DWORD kTexts[4][3] = {
        {270014, 270012, 270013}, {270011, 270009, 270010}, {270023, 270021, 270022}, {270026, 270024, 270025}};
    if (ucType == 1) {
        SafeStrCopy(m_szPicture, sizeof m_szPicture, !configured.empty() ? configured.c_str() : (pszText ? pszText : ""));
        m_bPicture = 1;
    } else if (ucType >= 2 && ucType <= 5) {
        const DWORD* ids = kTexts[ucType - 2];
        const int size = std::atoi(GameText(ids[0]));
        SafeStrCopy(m_szFont, sizeof m_szFont, GameText(ids[1]));
        m_dwColor = static_cast<DWORD>(std::strtoul(GameText(ids[2]), nullptr, 16));
        // A character cell is half as wide as it is high: size 14 gives 7 by 14, and an odd size
        // rounds the width down.
        m_sizeCell = CMySize{size / 2, size};
        switch (size) {
        case 12: m_nFontSizeIndex = 0; break;
        case 14: m_nFontSizeIndex = 1; break;
        case 16: m_nFontSizeIndex = 3; break;
        case 18: m_nFontSizeIndex = 2; break;
        default: break;  // other sizes keep the index
        }
    } else {
        m_nFontSizeIndex = 0;
        m_szFont[0] = 0;
    }
    // Forces the alpha byte to full, so 00ff8000 becomes ffff8000 and a colour text without alpha
    // still draws opaque.
    m_dwColor |= 0xff000000;
    if (GetSafeHwnd()) ShowWindow(SW_HIDE);
    return 1;
}

void CMyRichStatic::SetFontType(int n) {
    static const DWORD kFaces[3] = {50000, 10049, 160023};
    if (n < 0 || n > 2) return;
    SafeStrCopy(m_szFont, sizeof m_szFont, GameText(kFaces[n]));
}

void CMyRichStatic::SetFontSize(int nCharWidth, int nLineHeight) {
    if (nCharWidth == 0 || nLineHeight == 0)
        CMyBitmap::GetFontSize(m_sizeCell);
    else
        m_sizeCell = CMySize{nCharWidth, nLineHeight};
}

// Keeps its own copy, so the caller's record may go away. Clearing the own-text flag sends type 2
// drawing to ShowQuizText until the next SetSkin.
void CMyRichStatic::SetQuizRecord(const QuizRecord& record, int nIndex) {
    m_pQuiz = std::make_unique<QuizRecord>(record);
    m_nQuizIndex = nIndex;
    m_bOwnText = 0;
}

int CMyRichStatic::GetText(char* pszBuffer, int nLength, BOOL bRaw) const {
    if (!pszBuffer || nLength <= 0) return 0;
    SafeStrCopy(pszBuffer, std::min(nLength, 1024), bRaw ? m_szText : m_szPlain);
    return static_cast<int>(std::strlen(pszBuffer));
}

void CMyRichStatic::SetWindowText(const char* pszText, BYTE bEscape, BYTE bRich) {
    if (!pszText) {
        m_szText[0] = 0;
        m_szPlain[0] = 0;
        return;
    }
    // Returns before the flags are read, so the same string with other flags starts no new layout.
    // In escape mode the stored text already has its line breaks replaced.
    if (std::strcmp(pszText, m_szText) == 0) return;
    // A colour tag needs a slash, so text with neither slash nor backslash, such as HP 50, takes
    // the plain path even when escapes are asked for.
    m_bEscape = bEscape && (std::strchr(pszText, '\\') || std::strchr(pszText, '/')) ? 1 : 0;
    SafeStrCopy(m_szText, sizeof m_szText, pszText);
    m_vecRichItem.clear();
    m_bRich = bRich;
    ++m_nLayoutCount;
    if (bRich) {
        m_vecNode.clear();
        std::string work = m_szText;
        ReplaceLineBreakEscapes(work);
        ParseRichText(work, false, m_vecNode);  // an error keeps the nodes made before it
        LayoutElements();
        m_vecNode.clear();
    } else if (m_bEscape) {
        std::string work = m_szText;
        ReplaceLineBreakEscapes(work);
        // BuildColorSegments reads the member, so the text with its breaks replaced must be stored
        // before the call.
        SafeStrCopy(m_szText, sizeof m_szText, work.c_str());
        BuildColorSegments();
    } else {
        SafeStrCopy(m_szPlain, sizeof m_szPlain, pszText);
        if (GetSafeHwnd()) CWnd::SetWindowText(pszText);
    }
}

// Cuts the text at each applied tag, line feed and full line. Columns are counted in cells: a
// width of 140 with 7-pixel characters gives 20 cells, and the character that reaches the
// twentieth ends the line.
void CMyRichStatic::BuildColorSegments() {
    m_vecSegment.clear();
    m_szPlain[0] = 0;
    std::string plain;
    const int cells = m_nWidth / CharWidth();
    const char* text = m_szText;
    const size_t length = std::strlen(text);
    ColorTagState defaults;
    defaults.dwColor = m_dwColor & 0xffffff;
    ColorTagState current = defaults;

    int count = 0;
    int line = 0;
    size_t start = 0;
    CMyRichSegment open;
    open.dwColor = m_dwColor;
    // Ends the open segment at the given byte and adds its text to the plain copy. Tags lie
    // between segments and so stay out of it; a text that begins with a tag gives an empty first
    // segment.
    auto close = [&](size_t end) {
        open.strText.assign(text + start, end - start);
        plain += open.strText;
        m_vecSegment.push_back(open);
    };
    for (size_t i = 0; i < length;) {
        if (EscapeTagAt(text, length, i)) {
            size_t next = 0;
            // A sequence that only looks like a tag is not skipped: its first byte falls through
            // and is counted as an ordinary character.
            if (ReadColorTag(text, length, i, defaults, current, &next) == COLOR_TAG_APPLIED) {
                close(i);
                open = CMyRichSegment{};
                open.dwColor = text[i + 2] == 'D' ? m_dwColor : (current.dwColor | 0xff000000);
                open.nX = count * CharWidth();
                open.nY = line * LineHeight();
                start = i = next;
                continue;
            }
        }
        const bool pair = CMyBitmap::IsDBCSLeadByte(text, static_cast<int>(i));
        count += pair ? 2 : 1;
        const bool feed = text[i] == '\n';
        i += pair ? 2 : 1;
        if (count >= cells || feed) {
            close(i);
            ++line;
            count = 0;
            const DWORD color = open.dwColor;
            open = CMyRichSegment{};
            open.dwColor = color;
            open.nY = line * LineHeight();
            start = i;
        }
    }
    close(length);
    SafeStrCopy(m_szPlain, sizeof m_szPlain, plain.c_str());
}

void CMyRichStatic::ShowColorSegments(int x, int y) {
    if (m_vecSegment.empty()) return;
    // One offset, taken from the width of the first segment, shifts all segments alike and so
    // keeps their places relative to each other. Centred in 200 pixels, a first segment of 60
    // gives 100 - 30 = 70.
    const int firstWidth =
        CMyBitmap::CalcuTextExtent(m_vecSegment[0].strText.c_str(), m_szFont, LineHeight()).iWidth;
    RECT client{0, 0, m_nWidth, m_nBoxHeight};
    int offset = client.left;
    if (m_nAlign == 1) offset = m_nWidth / 2 - firstWidth / 2;
    if (m_nAlign == 2) offset = client.right - firstWidth;
    for (const CMyRichSegment& seg : m_vecSegment) {
        CMyBitmap::ShowString(x + m_nPosX + offset + seg.nX, y + m_nPosY + seg.nY, seg.dwColor, seg.strText.c_str(),
                              m_szFont[0] ? m_szFont : nullptr, LineHeight(), 0, _TEXT_STYLE_NORMAL, 0xff000000);
    }
}

// Places text runs on a character grid and pictures in rows of their own. With a 16-pixel step,
// text at y 0 is followed by a 32 by 32 picture at x 0, y 16, a second one at x 32, and the next
// text at x 0, y 48. It only appends, so the caller empties m_vecRichItem first.
void CMyRichStatic::LayoutElements() {
    const int cells = m_nWidth / CharWidth();
    const int lineStep = LineHeight() + m_nLineSpacing;
    int x = 0;
    int y = 0;
    int count = 0;
    bool afterPicture = false;
    int lastPictureWidth = 0;
    int lastPictureHeight = 0;
    for (const RichTextNode& node : m_vecNode) {
        const RICH_ELEMENT_KIND kind = GetRichElementKind(node.strName);
        if (kind == RICH_ELEMENT_IMG) {
            if (node.GetAttr("title").empty() || node.GetAttr("width").empty() || node.GetAttr("height").empty())
                continue;
            CMyRichItem item;
            item.strText = node.GetAttr("title");
            item.bPicture = 1;
            item.strAni = GetRichImageFile(node);
            item.nWidth = node.GetAttrInt("width");
            item.nHeight = node.GetAttrInt("height");
            item.dwId = static_cast<DWORD>(node.GetAttrInt("id"));
            if (!afterPicture) {
                x = 0;
                y += lineStep;
            } else {
                // the next picture of a run follows the previous one's width
                x += lastPictureWidth;
            }
            item.nX = x;
            item.nY = y;
            lastPictureWidth = item.nWidth;
            lastPictureHeight = item.nHeight;
            afterPicture = true;
            m_vecRichItem.push_back(item);
            continue;
        }
        if (kind == RICH_ELEMENT_OTHER) continue;
        const DWORD color = GetRichRunColor(node, m_dwColor & 0xffffff) | 0xff000000;
        // Text after a row of pictures resumes at the left edge, moved down by the height of the
        // row's last picture.
        if (afterPicture) {
            y += lastPictureHeight;
            x = 0;
            afterPicture = false;
        }
        // Takes the position by reference, so x and y must be advanced only after the push. Only
        // item runs get an id and a size here, and ShowElements needs both to see the cursor over
        // them.
        auto push = [&](const std::string& bytes) {
            CMyRichItem item;
            item.strText = bytes;
            item.nX = x;
            item.nY = y;
            item.dwColor = color;
            if (kind == RICH_ELEMENT_ITEM) {
                item.dwId = static_cast<DWORD>(node.GetAttrInt("id"));
                item.nWidth = static_cast<int>(bytes.size()) * CharWidth();
                item.nHeight = LineHeight();
            }
            item.bUnderline = kind == RICH_ELEMENT_PATH;
            m_vecRichItem.push_back(item);
        };
        const std::string& text = node.strContent;
        size_t start = 0;
        for (size_t i = 0; i < text.size();) {
            const bool pair = CMyBitmap::IsDBCSLeadByte(text.c_str(), static_cast<int>(i));
            count += pair ? 2 : 1;
            const bool feed = text[i] == '\n';
            i += pair ? 2 : 1;
            // The count is carried over from the run before, so a line is full when its runs
            // together reach the limit.
            if (count >= cells || feed) {
                push(text.substr(start, i - start));
                y += lineStep;
                x = 0;
                count = 0;
                start = i;
            }
        }
        const std::string rest = text.substr(start);
        push(rest);
        x += static_cast<int>(rest.size()) * CharWidth();
    }
}

// Draws the items and tests them against the cursor in the same pass, so the drawing origin must
// be in the coordinates GetCursorPos gives.
void CMyRichStatic::ShowElements(int x, int y) {
    POINT cursor{-100000, -100000};
    GetCursorPos(&cursor);
    bool hovered = false;
    for (const CMyRichItem& item : m_vecRichItem) {
        const int left = x + m_nPosX + item.nX;
        const int top = y + m_nPosY + item.nY;
        if (item.bPicture) {
            platform::data::IDataAni* ani = RichMfcAni(item.strAni.c_str(), item.strText.c_str());
            if (ani) ani->ShowEx(0, left, top, nullptr, item.nWidth, item.nHeight, 0, 0);
        } else {
            CMyBitmap::ShowString(left, top, item.dwColor, item.strText.c_str(), m_szFont[0] ? m_szFont : nullptr,
                                  LineHeight(), 0, _TEXT_STYLE_NORMAL, 0xff000000);
            if (item.bUnderline) {
                const int u = top + LineHeight();
                CMyBitmap::ShowLine(left, u, left + CharWidth() * static_cast<int>(item.strText.size()), u,
                                    item.dwColor);
            }
        }
        // Right and bottom edges are outside: 56 pixels from 100 cover 100 to 155. Plain runs have
        // size 0 and are never hit.
        const bool inside = cursor.x >= left && cursor.x < left + item.nWidth && cursor.y >= top &&
                            cursor.y < top + item.nHeight;
        if (item.dwId != 0 && inside) {
            hovered = true;
            m_bHover = 1;
            if (CWnd* parent = GetParent()) parent->PostMessage(WM_MY_MESSAGE, 15, static_cast<LPARAM>(item.dwId));
        }
    }
    // The flag remembers the last frame, so the leave notice goes out once, on the first frame
    // with no item under the cursor.
    if (m_bHover && !hovered) {
        m_bHover = 0;
        if (CWnd* parent = GetParent()) parent->PostMessage(WM_MY_MESSAGE, 12, 0);
    }
}

// Wraps anew on every draw, so a changed width or text takes effect without a layout step.
void CMyRichStatic::ShowWrappedText(int x, int y) {
    m_vecShownLine.clear();
    // Rounded down to an even count, so a line of double-byte characters fills it exactly: 150 / 7
    // = 21 becomes 20.
    const int cells = (m_nWidth / CharWidth()) & ~1;
    const bool english = IsGameLanguage("English");
    const char* text = m_szPlain;
    const int length = static_cast<int>(std::strlen(text));
    int start = 0;
    int count = 0;
    for (int i = 0; i < length && static_cast<int>(m_vecShownLine.size()) < kMaxWrappedLines;) {
        // A double-byte character counts 2; one that reaches past the line's
        // end (after an odd number of single bytes) stays on the line with
        // its trail byte, so a full line never splits a pair.
        const bool pair = CMyBitmap::IsDBCSLeadByte(text, i);
        count += pair ? 2 : 1;
        const bool feed = text[i] == '\n';
        i += pair ? 2 : 1;
        if (count < cells && !feed) continue;
        int end = i;
        // English lines break behind the last space: at 10 cells, "hello world" is full at the l
        // of world, goes back and starts the next line with world. Without a space the word itself
        // is cut.
        if (english && !feed) {
            for (int j = i - 1; j > start; --j) {
                if (text[j] == ' ') {
                    end = j + 1;
                    break;
                }
            }
        }
        if (m_bEmote) {
            // never inside a face code: "#" and two digits
            for (int j = std::max(start, end - 2); j < end; ++j) {
                // Only a code that crosses the end matters: with end 20, a code at 18 would need
                // 21, so the line ends at 18. One at the start of the line stays, as moving it
                // would leave an empty line and no progress.
                if (text[j] == '#' && j + 2 < length && text[j + 1] >= '0' && text[j + 1] <= '9' &&
                    text[j + 2] >= '0' && text[j + 2] <= '9' && j + 3 > end && j > start) {
                    end = j;
                    break;
                }
            }
        }
        m_vecShownLine.emplace_back(text + start, text + end);
        // Both indexes return to the cut, so the bytes taken off this line are counted again on
        // the next.
        start = i = end;
        count = 0;
    }
    if (start < length && static_cast<int>(m_vecShownLine.size()) < kMaxWrappedLines)
        m_vecShownLine.emplace_back(text + start, text + length);

    int top = 0;
    for (std::string& line : m_vecShownLine) {
        if (line.size() > 255) line.resize(255);
        // The line feed has to go first, since the carriage return stands before it.
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        char buffer[256];
        SafeStrCopy(buffer, sizeof buffer, line.c_str());
        FormatText(buffer, 1);
        if (m_bEmote)
            ShowChatText(x + m_nPosX, y + m_nPosY + top, m_dwColor, buffer, nullptr, m_usFaceWidth, m_usFaceHeight, 0,
                         LineHeight(), 1, 0);
        else
            CMyBitmap::ShowString(x + m_nPosX, y + m_nPosY + top, m_dwColor, buffer, m_szFont[0] ? m_szFont : nullptr,
                                  LineHeight(), 0, _TEXT_STYLE_NORMAL, 0xff000000);
        const int height = m_bEmote ? std::max<int>(m_usFaceHeight, LineHeight()) : LineHeight();
        // The spacing is a lower limit, not an addition: height 14 with spacing 0 steps 16, and a
        // 24-pixel face raises that to 26.
        top += std::max(m_nLineSpacing, height + 2);
    }
}

// Unscrambles the record byte by byte while drawing, finds the wanted field by counting spaces and
// wraps it on a character grid.
void CMyRichStatic::ShowQuizText(int x, int y) {
    if (!m_pQuiz) return;
    const QuizRecord& quiz = *m_pQuiz;
    const bool question = m_nQuizIndex == 0;
    const char* source = question ? quiz.szQuestion : quiz.szAnswers;
    const int length = std::clamp(question ? quiz.nQuestionLength : quiz.nAnswersLength, 0, 255);
    // The byte's index in the whole source goes into the call, so i must not be made relative to
    // the field.
    auto clear = [&](int i) {
        const BYTE b = static_cast<BYTE>(source[i]);
        return question ? UnscrambleQuizQuestionByte(b, i) : UnscrambleQuizAnswerByte(b, i);
    };
    // The field to show: the fourth (kind 0) or first of the question, the n-th of the answers.
    const int field = question ? (quiz.nKind == 0 ? 3 : 0) : m_nQuizIndex - 1;
    // For the answers "red green blue" and index 2, one space is skipped: begin becomes 4 and end
    // 9. With too few fields begin reaches the length and no field text is drawn.
    int begin = 0;
    for (int seen = 0; begin < length && seen < field; ++begin)
        if (clear(begin) == ' ') ++seen;
    int end = begin;
    while (end < length && clear(end) != ' ' && clear(end) != 0) ++end;

    const int cells = (m_nWidth / CharWidth()) & ~1;
    int cx = 0;
    int top = 0;
    const int step = std::max(m_nLineSpacing, LineHeight() + 2);
    if (question) {
        char number[16];
        std::snprintf(number, sizeof number, "%d.", quiz.nQuestion);
        CMyBitmap::ShowString(x + m_nPosX, y + m_nPosY, m_dwColor, number, nullptr, LineHeight());
        cx = static_cast<int>(std::strlen(number));
    }
    for (int i = begin; i < end;) {
        char glyph[3] = {static_cast<char>(clear(i)), 0, 0};
        const bool pair = static_cast<BYTE>(glyph[0]) >= 0x81 && static_cast<BYTE>(glyph[0]) <= 0xfe && i + 1 < end;
        if (pair) glyph[1] = static_cast<char>(clear(i + 1));
        i += pair ? 2 : 1;
        // Here the line breaks before a character that does not fit: at column 19 of 20 a
        // double-byte one moves down.
        if (glyph[0] == '\n' || cx + (pair ? 2 : 1) > cells) {
            cx = 0;
            top += step;
            if (glyph[0] == '\n') continue;
        }
        CMyBitmap::ShowString(x + m_nPosX + cx * CharWidth(), y + m_nPosY + top, m_dwColor, glyph, nullptr,
                              LineHeight());
        cx += pair ? 2 : 1;
        // the clear bytes live only in this frame's glyph buffer
        glyph[0] = glyph[1] = 0;
    }
}

// Measures and draws with the size of the font index, not with the cell, so SetFontSize has no
// effect in this mode.
void CMyRichStatic::ShowOneLine(int x, int y) {
    const char* text = m_szPlain;
    const int size = FontSizeOfIndex(m_nFontSizeIndex);
    const int width = CMyBitmap::CalcuTextExtent(text, m_szFont[0] ? m_szFont : nullptr, size).iWidth;
    int dx = 0;
    if (m_nAlign == 1) dx = (m_nWidth - width) / 2;
    if (m_nAlign == 2) dx = m_nWidth - width;
    const int left = x + m_nPosX + dx;
    const int top = y + m_nPosY;
    if (m_bEmote)
        ShowChatText(left, top, m_dwColor, text, nullptr, m_usFaceWidth, m_usFaceHeight, 0, size, 1, 0);
    else
        CMyBitmap::ShowString(left, top, m_dwColor, text, m_szFont[0] ? m_szFont : nullptr, size);
    // The marks blink, 200 milliseconds off and 200 on. Leaving on empty text also keeps the index
    // of the last byte, used below, from going under zero.
    if (!text[0] || (timeGetTime() / 200) % 2 == 0) return;
    if (m_nCaretMode == 1) {
        const char* face = GameText(50000);
        const int length = static_cast<int>(std::strlen(text));
        const char first[2] = {text[0], 0};
        if (static_cast<BYTE>(text[0]) < 0x81 && !CMyBitmap::CheckStringPixels(first, 5, face, 14))
            CMyBitmap::ShowBlock(left, top, left + size / 2, top + size, m_dwCaretColor);
        const char last[2] = {text[length - 1], 0};
        if (static_cast<BYTE>(text[length - 1]) < 0x81 && !CMyBitmap::CheckStringPixels(last, 5, face, 14)) {
            const int lx = left + width - size / 2;
            CMyBitmap::ShowBlock(lx, top, lx + size / 2, top + size, m_dwCaretColor);
        }
    } else if (m_nCaretMode == 2) {
        CMyBitmap::ShowBlock(left, top, left + m_nBoxWidth, top + m_nBoxHeight, m_dwCaretColor);
    }
}

// Draws back to front: background, content, light. The rich and escape flags are tested before the
// type, so marked-up text replaces even the picture of type 1.
void CMyRichStatic::Show(int nDlgX, int nDlgY) {
    ++m_nShowCount;
    if (std::strcmp(m_szSkin, "NULL") != 0) {
        platform::data::IDataAni* ani = RichMfcAni(g_szControlAni, m_szSkin);
        const int bx = nDlgX + m_nPosX - m_nBgOffsetX;
        const int by = nDlgY + m_nPosY - m_nBgOffsetY;
        if (ani && m_bStretch)
            ani->ShowEx(0, bx, by, nullptr, m_nBoxWidth, m_nBoxHeight, 0, 0);
        else if (ani)
            ani->Show(0, bx, by, 0, 0);
    }
    if (m_bRich) {
        ShowElements(nDlgX, nDlgY);
    } else if (m_bEscape) {
        ShowColorSegments(nDlgX, nDlgY);
    } else if (m_ucType == 1) {
        platform::data::IDataAni* ani = RichMfcAni(g_szControlAni, m_szPicture);
        if (ani) ani->Show(0, nDlgX + m_nPosX + m_nPicOffsetX, nDlgY + m_nPosY + m_nPicOffsetY, 0, 0);
    } else if (m_ucType == 2) {
        if (m_bOwnText)
            ShowWrappedText(nDlgX, nDlgY);
        else
            ShowQuizText(nDlgX, nDlgY);
    } else {
        ShowOneLine(nDlgX, nDlgY);
    }
    // -1 means no light. The picture is named by number, 3 giving Light3, and sits 30 pixels left
    // of the static and 6 above it.
    if (m_nLight != -1) {
        char title[32];
        std::snprintf(title, sizeof title, "Light%d", m_nLight);
        platform::data::IDataAni* ani = RichMfcAni(g_szControlAni, title);
        if (ani) ani->Show(m_nLightFrame, nDlgX + m_nPosX - 30, nDlgY + m_nPosY - 6, 0, 0);
    }
}

LRESULT CMyRichStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        // The paint pair marks the window as painted; without it Windows would go on sending this
        // message. The real drawing is in Show.
        PAINTSTRUCT ps{};
        BeginPaint(GetSafeHwnd(), &ps);
        EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    case kMsgDrawItem:
    case kMsgNcPaint: return 0;
    case WM_ERASEBKGND: return 1;
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

// Updates the wrap width but not the box size; finished segments and items keep their old breaks
// until the text changes.
void CMyRichStatic::OnMove(int x, int y) {
    m_nPosX = x;
    m_nPosY = y;
    RECT rc{};
    GetWindowRect(&rc);
    m_nWidth = rc.right - rc.left;
}

BOOL CMyRichStatic::IsCursorInside() const {
    POINT pt{0, 0};
    if (!GetCursorPos(&pt)) return FALSE;
    RECT rc{};
    GetWindowRect(&rc);
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}
