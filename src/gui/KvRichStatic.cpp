/*
 * Turns marked-up text into positioned items, then draws, scrolls and hit-tests those items
 * without parsing again. Setting a text runs Parse, LayoutItems, FreeNodes and ResetScroll in that
 * order, since the layout reads the nodes and the line count comes from the items. Drawing and
 * link lookup share WalkVisible, so a link answers where its run is drawn. Slider messages reach
 * WindowProc, which turns the slider value into m_nFirstLine, the line where the walk starts. Line
 * numbers never fall from one item to the next, and both the walk and the line count rely on that.
 */
#include "gui/KvRichStatic.h"

#include <algorithm>
#include <cstring>

#include "base/PostCmd.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/GuiMessages.h"
#include "platform/gui/JxDialog.h"

namespace {

// Left and top count as inside, right and bottom do not, so a point on the border of two adjacent
// runs hits just the right-hand one.
bool PointIn(const RECT& rc, POINT pt) {
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace

CKvRichStatic::~CKvRichStatic() {
    m_vecItem.clear();
    FreeNodes();
}

// The height goes first because a missing width falls back to half of it, e.g. 12 gives 6. Layout
// and LineGap calculate with these values, so this has to run before them.
void CKvRichStatic::EnsureFont() {
    if (m_Font.m_btFontHeight == 0) m_Font.m_btFontHeight = static_cast<BYTE>(CMyBitmap::GetFontSize());
    if (m_Font.m_btFontWidth == 0) m_Font.m_btFontWidth = static_cast<BYTE>(m_Font.m_btFontHeight / 2);
}

// Rebuilds the items from scratch, which ends the life of a pointer handed out by GetLinkAtCursor.
// An empty text or a failed parse leaves no items and a line count of 0.
void CKvRichStatic::SetWindowTextA(const char* text) {
    CJxStatic::SetWindowTextA(text);
    m_vecItem.clear();
    if (!m_strText.empty() && Parse()) LayoutItems();
    // The items hold their own copies of text, link and picture name, so the nodes can go.
    FreeNodes();
    ResetScroll();
}

BOOL CKvRichStatic::InitData() {
    const BOOL bOk = CJxStatic::InitData();
    if (m_vecItem.empty() && !m_strText.empty()) {
        // Copied because SetWindowTextA rewrites m_strText, and its argument would otherwise point
        // into that same string.
        const std::string strCaption = m_strText;
        SetWindowTextA(strCaption.c_str());
    }
    return bOk;
}

BOOL CKvRichStatic::Parse() {
    std::string work = m_strText;
    ReplaceLineBreakEscapes(work);
    m_strText = work;
    return ParseRichText(work, true, m_vecNode) ? TRUE : FALSE;
}

void CKvRichStatic::LayoutItems() {
    EnsureFont();
    const int charWidth = m_Font.m_btFontWidth > 0 ? m_Font.m_btFontWidth : 1;
    const int fontHeight = m_Font.m_btFontHeight;
    RECT rc{};
    GetWindowRect(&rc);
    // Capacity counts single-byte cells: 200 pixels without inset and a 6-pixel character give 33.
    // A double-byte character uses two cells.
    const int capacity = (rc.right - rc.left - 2 * InsetX()) / charWidth;
    const bool english = IsGameLanguage("English");

    // x is the pixel offset of the next item. count is the number of cells used on the current
    // line; it carries over between text elements, so several coloured runs can share one line.
    int x = 0;
    int line = 0;
    int count = 0;
    bool afterPicture = false;
    for (const RichTextNode& node : m_vecNode) {
        const RICH_ELEMENT_KIND kind = GetRichElementKind(node.strName);
        if (kind == RICH_ELEMENT_IMG) {
            const std::string& title = node.GetAttr("title");
            if (title.empty()) continue;
            // Consecutive pictures stand side by side; a picture after text on the same line
            // starts a new one.
            if (!afterPicture && x != 0) {
                ++line;
                x = 0;
            }
            CKvRichItem item;
            item.strText = title;
            item.nX = x;
            item.nLine = line;
            item.dwColor = 0xffffffff;
            item.bPicture = 1;
            item.strAni = GetRichImageFile(node);
            item.nWidth = node.GetAttrInt("width");
            item.nHeight = node.GetAttrInt("height");
            item.dwId = static_cast<DWORD>(node.GetAttrInt("id"));
            m_vecItem.push_back(item);
            afterPicture = true;
            count = 0;
            x += item.nWidth;
            continue;
        }
        if (kind == RICH_ELEMENT_OTHER) continue;

        const DWORD color = GetRichRunColor(node, m_dwFontColor);
        auto pushRun = [&](const std::string& bytes) {
            CKvRichItem item;
            item.strText = bytes;
            item.nX = x;
            item.nLine = line;
            item.dwColor = color;
            item.nWidth = static_cast<int>(bytes.size()) * charWidth;
            item.nHeight = fontHeight;
            item.dwId = static_cast<DWORD>(node.GetAttrInt("id"));
            if (kind == RICH_ELEMENT_PATH) {
                item.bUnderline = 1;
                item.strLink = MakeRichLinkText(node);
            }
            if (kind == RICH_ELEMENT_COLOR) item.bBlink = IsRichRunFlashing(node) ? 1 : 0;
            m_vecItem.push_back(item);
            return item.nWidth;
        };

        const std::string& text = node.strContent;
        const size_t length = text.size();
        size_t runStart = 0;
        for (size_t i = 0; i < length;) {
            size_t last = i;  // the byte just looked at (a pair's trail byte)
            if (CMyBitmap::IsDBCSLeadByte(text.c_str(), static_cast<int>(i))) {
                count += 2;
                last = i + 1;
            } else {
                count += 1;
            }
            i = last + 1;
            // Go on until the line is full or a line feed is met; the test reads the trail byte of
            // a pair, so a pair is never split here.
            if (count < capacity && text[last] != '\n') continue;
            size_t brk = last;
            // A line feed ends the line where it stands; only a full line
            // moves back to its last space.
            if (english && text[last] != '\n') {
                // Searches back for a space, but not before the start of this run. With capacity
                // 10, "hello brave world" fills up at index 9, goes back to the space at 5 and
                // yields "hello ", then "brave ", and "world" remains as the tail. Without a space
                // the cut stays at the full position, inside the word.
                const size_t lowest = last >= static_cast<size_t>(capacity) ? last - capacity : 0;
                for (size_t j = last + 1; j-- > std::max(lowest, runStart);) {
                    if (text[j] == ' ') {
                        brk = j;
                        break;
                    }
                }
            }
            if (afterPicture) {
                ++line;
                x = 0;
                afterPicture = false;
            }
            // The breaking space or line feed stays in the run that it ends, and scanning resumes
            // right after it with an empty line.
            pushRun(text.substr(runStart, brk + 1 - runStart));
            ++line;
            count = 0;
            x = 0;
            runStart = brk + 1;
            i = runStart;
        }
        if (afterPicture) {
            ++line;
            x = 0;
            afterPicture = false;
        }
        // The tail is pushed even when empty, so a text ending in a line feed still counts the
        // line after it. The clamp keeps substr within range if a lone lead byte at the end pushed
        // runStart past the length.
        x += pushRun(text.substr(runStart < length ? runStart : length));
    }
}

int CKvRichStatic::ResetScroll() {
    if (m_pSlider) m_pSlider->SetSliderValue(0, FALSE);
    m_nFirstLine = 0;
    // Line numbers start at 0 and the last item has the highest, so that number plus one is the
    // count.
    m_nLineCount = m_vecItem.empty() ? 0 : m_vecItem.back().nLine + 1;
    return m_nLineCount;
}

void CKvRichStatic::SetSlider(CJxSlider* pSlider) {
    m_pSlider = pSlider;
    if (pSlider) pSlider->SetOwner(this);
}

void CKvRichStatic::SetScrollPos(int n) {
    if (m_pSlider) m_pSlider->SetSliderValue(n, FALSE);
}

int CKvRichStatic::GetScrollPos() const { return m_pSlider ? m_pSlider->GetSliderValue() : 0; }

LRESULT CKvRichStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VSCROLL &&
        (wParam == GUI_SLIDER_DRAG || wParam == GUI_SLIDER_RELEASE || wParam == GUI_SLIDER_SET) && m_pSlider) {
        const int max = m_pSlider->GetSliderMax();
        // A slider without a range keeps the first line.
        if (max > 0) {
            const double share = static_cast<double>(m_pSlider->GetSliderValue()) / max;
            m_nFirstLine = static_cast<int>(share * (m_nLineCount - 1));
            if (m_nFirstLine < 0) m_nFirstLine = 0;
        } else {
            m_nFirstLine = 0;
        }
    }
    return CJxStatic::WindowProc(message, wParam, lParam);
}

bool CKvRichStatic::DrawsBox() const {
    if (m_nBgShowMode == 6) return false;
    int width = 0;
    int height = 0;
    // A clear dot for a picture (the layouts' Sel_Clear, NULL) leaves the text bare.
    const char* file = m_pMgr ? m_pMgr->GetControlAniFile() : nullptr;
    if (platform::gui::GetPictureSize(file, m_strBgAni.c_str(), &width, &height)) return width > 1 || height > 1;
    return true;
}

int CKvRichStatic::InsetX() const {
    RECT rc{};
    GetWindowRect(&rc);
    // A box no wider than both insets gets none, so subtracting the inset twice in LayoutItems
    // cannot use up the whole width.
    return DrawsBox() && rc.right - rc.left > 2 * platform::gui::kTextInsetX ? platform::gui::kTextInsetX : 0;
}

int CKvRichStatic::LineGap() const {
    // The pitch is the whole line's height; one below the font height (the
    // library's 0 when no layout sets it) would draw the lines over each other.
    return std::max(0, static_cast<int>(m_wLinePitch) - m_Font.m_btFontHeight);
}

// Adds up the lines from m_nFirstLine on and lets TextBlockTop place the block in the box. A
// line's height is that of its last item, and the gap goes between lines: three lines of 12 with a
// gap of 4 make 44. Bare or empty text starts at 0.
int CKvRichStatic::TextTop() const {
    if (!DrawsBox() || m_vecItem.empty()) return 0;
    RECT rc{};
    GetWindowRect(&rc);
    const int height = rc.bottom - rc.top;
    // The height of all lines from the first shown one, as WalkVisible stacks them.
    int textHeight = 0;
    int lines = 0;
    int current = -1;
    int lineHeight = 0;
    for (const CKvRichItem& item : m_vecItem) {
        if (item.nLine < m_nFirstLine) continue;
        if (item.nLine != current) {
            textHeight += lineHeight + (lines > 0 ? LineGap() : 0);
            current = item.nLine;
            lineHeight = 0;
            ++lines;
        }
        lineHeight = item.nHeight;
    }
    textHeight += lineHeight;
    // A text longer than its box scrolls; it keeps its room from the top as well.
    if (textHeight > height) return platform::gui::kTextInsetY;
    return platform::gui::TextBlockTop(height, textHeight, lines);
}

// Stops at the first line that does not fit in full, judged by that line's first item. The
// starting line is exempt, so something is shown even in a box lower than one line.
template <class Fn>
void CKvRichStatic::WalkVisible(Fn fn) {
    RECT rc{};
    GetWindowRect(&rc);
    const int top = TextTop();
    rc.left += InsetX();
    rc.top += top;
    const int height = rc.bottom - rc.top;
    const int gap = LineGap();
    int y = 0;
    int current = m_nFirstLine;
    int previousHeight = 0;
    for (CKvRichItem& item : m_vecItem) {
        if (item.nLine < m_nFirstLine) continue;
        if (item.nLine > current) {
            y += previousHeight + gap;
            current = item.nLine;
            if (y + item.nHeight > height) break;
        }
        previousHeight = item.nHeight;
        const RECT itemRect{rc.left + item.nX, rc.top + y, rc.left + item.nX + item.nWidth, rc.top + y + item.nHeight};
        if (!fn(item, itemRect)) break;
    }
}

void CKvRichStatic::ShowWindowText() {
    if (m_vecItem.empty()) return;
    EnsureFont();
    const int fontHeight = m_Font.m_btFontHeight;
    // Far outside the screen, so that no item counts as hovered when there is no GUI manager to
    // ask.
    POINT cursor{-100000, -100000};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&cursor);
    CJxBaseWindow* owner = GetParentDlg();
    bool hovered = false;
    WalkVisible([&](CKvRichItem& item, const RECT& rc) {
        if (item.bPicture) {
            IGameDataSet* data = GameDataSetQuery();
            // A picture whose animation cannot be found is not drawn, yet its rectangle still
            // takes part in the hover test below.
            platform::data::IDataAni* ani =
                data ? data->GetDataAni(item.strAni.c_str(), item.strText.c_str(), 1, 30000) : nullptr;
            if (ani) ani->ShowEx(0, rc.left, rc.top, nullptr, item.nWidth, item.nHeight, 0, 0);
        } else {
            // Red for the first half of each second, white for the second.
            if (item.bBlink) item.dwColor = timeGetTime() % 1000 < 500 ? 0xff0000 : 0xffffff;
            MyShowGUIStringEx(rc.left, rc.top, item.dwColor, item.strText.c_str(), nullptr, fontHeight, 0, 1,
                              0xff000000);
            if (item.bUnderline) {
                const int u = rc.top + fontHeight + 1;
                // Layout colours carry no alpha; the text is drawn opaque, so is its line.
                CMyBitmap::ShowLine(rc.left, u, rc.right, u, item.dwColor | 0xff000000);
            }
        }
        // Message 15 goes to the dialog on every draw while an item with an id is under the
        // cursor; message 12 follows once, on the first draw that finds none, because m_bHover is
        // then cleared.
        if (item.dwId != 0 && PointIn(rc, cursor)) {
            hovered = true;
            m_bHover = 1;
            if (owner) owner->PostMessageA(WM_MY_MESSAGE, 15, static_cast<LPARAM>(item.dwId));
        }
        return true;
    });
    if (m_bHover && !hovered) {
        if (owner) owner->PostMessageA(WM_MY_MESSAGE, 12, 0);
        m_bHover = 0;
    }
}

// The result points into an item's strLink and stays valid until the next text is set; copy it to
// keep it longer.
const char* CKvRichStatic::GetLinkAtCursor() {
    POINT cursor{0, 0};
    if (!GetGuiMgr() || !GetGuiMgr()->GetCursorPos(&cursor)) return nullptr;
    RECT view{};
    GetGameViewRect(&view);
    if (!PointIn(view, cursor)) return nullptr;
    EnsureFont();
    const char* link = nullptr;
    WalkVisible([&](CKvRichItem& item, const RECT& rc) {
        if (item.bUnderline && PointIn(rc, cursor)) {
            link = item.strLink.c_str();
            return false;
        }
        return true;
    });
    return link;
}
