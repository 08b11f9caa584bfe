/*
 * Collects the parts of a tooltip, then measures, places and draws them. Additions go to the last
 * section, so AddSection has to come before them. Layout unites the section rectangles, shifts the
 * sections to their final place and draws each one. Margin, line gap and indent are shared by
 * adding, measuring and drawing, so set them before adding text. Layout moves the stored sections
 * themselves; clear and rebuild the box before laying it out at another place.
 */
#include "gui/TipBox.h"

#include <algorithm>

#include "gui/ColorTextLayout.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/JxBaseWindow.h"
#include "role/Dummy.h"

namespace {

constexpr const char* kTipBoxAniFile = "ani/control.ani";

// Null without a data set or a title, so callers test the result before drawing or asking for a
// size. A null or empty file falls back to the control file.
platform::data::IDataAni* TipBoxAni(const char* file, const char* title) {
    IGameDataSet* data = GameDataSetQuery();
    if (!data || !title || !title[0]) return nullptr;
    return data->GetDataAni(file && file[0] ? file : kTipBoxAniFile, title, 1, 30000);
}

// Width of a text laid out on one line by a layout of the given settings.
int UnwrappedWidth(const std::string& text, int size, int gap) {
    CColorTextLayout layout;
    layout.SetDefaultFontSize(size);
    layout.SetLineSpacing(gap);
    layout.SetCharSpacing(0);
    layout.SetText(text.c_str(), FALSE, TRUE);
    return layout.GetSize().iWidth;
}

// Frame 0's size of an icon that is not scaled; (0, 0) when missing.
void IconSize(const CTipBoxIcon& icon, int& w, int& h) {
    // A scaled icon takes its stored size, so its animation is not looked up for measuring.
    if (icon.bScaled) {
        w = icon.nWidth;
        h = icon.nHeight;
        return;
    }
    w = h = 0;
    platform::data::IDataAni* ani = TipBoxAni(icon.strFile, icon.strTitle);
    if (ani) ani->GetSize(0, w, h);
}

// The right (bX) or bottom edge of a section's icons, unless they are
// ignored, and of its dummies; 0 without any.
int ObjectExtent(const CTipBoxSection& section, bool bIgnoreIcons, bool bX) {
    // Starting at 0 means that an object lying wholly left of or above the section's corner adds
    // nothing. An icon at x 10 that is 32 wide gives 42.
    int nEdge = 0;
    if (!bIgnoreIcons) {
        for (const CTipBoxIcon& icon : section.vecIcon) {
            int w = 0, h = 0;
            IconSize(icon, w, h);
            nEdge = std::max(nEdge, bX ? icon.nX + w : icon.nY + h);
        }
    }
    for (const CTipBoxDummy& dummy : section.vecDummy)
        nEdge = std::max(nEdge, bX ? dummy.nX + dummy.nWidth : dummy.nY + dummy.nHeight);
    return nEdge;
}

}  // namespace

CTipBox::CTipBox() : m_strBgTitle("AttributeM_TipBG") {}

CTipBox::~CTipBox() = default;

void CTipBox::Clear() { m_vecSection.clear(); }

// Points into m_vecSection, so don't keep it across AddSection or Clear: adding a section may move
// the stored ones.
CTipBoxSection* CTipBox::Current() { return m_vecSection.empty() ? nullptr : &m_vecSection.back(); }

// The new section becomes the target of the later Add calls, starting in column 0. Its position is
// an offset that Layout shifts afterwards.
void CTipBox::AddSection(CMyPos pos, DWORD dwColor, int nWidth, int nHeight, int nColumnCount) {
    CTipBoxSection section;
    section.nX = pos.x;
    section.nY = pos.y;
    section.nWidth = nWidth;
    section.nHeight = nHeight;
    section.dwColor = dwColor;
    section.nColumnCount = nColumnCount;
    m_vecSection.push_back(std::move(section));
}

void CTipBox::AddText(const char* pszText, DWORD dwColor, BYTE ucFlag, int nSize, BOOL bFit) {
    CTipBoxSection* section = Current();
    if (!pszText || !section) return;
    CTipBoxText line;
    line.nX = m_nIndent;
    line.strText = pszText;
    line.dwColor = dwColor;
    line.nColumn = section->nCurColumn;
    line.ucFlag = ucFlag;
    line.sFontSize = static_cast<short>(nSize);
    // Plain text counts as one row, so bFit widens a fixed section to hold it unwrapped. With no
    // indent and a margin of 8, a text 200 wide needs 216: a section of 180 grows to 216, one of
    // 300 stays. A width of 0 is left alone, since it would stop being measured.
    if (bFit && section->nWidth != 0) {
        const int need = m_nIndent + 2 * m_nMargin + UnwrappedWidth(line.strText, nSize, m_nLineGap);
        section->nWidth = std::max(section->nWidth, need);
    }
    section->vecText.push_back(std::move(line));
}

int CTipBox::AddRichText(const char* pszText, DWORD dwColor, BYTE ucFlag, int nSize) {
    CTipBoxSection* section = Current();
    if (!pszText || !section) return 0;
    int width = section->nWidth;
    // Wrapping needs a width at once. A measured section takes it from what it already holds, so
    // rich text put first into such a section is refused with 0.
    if (width == 0) {
        int h = 0;
        if (!MeasureSection(*section, width, h)) return 0;
    }
    if (width == 0) return 0;
    CColorTextLayout layout;
    layout.SetDefaultColor(dwColor);
    layout.SetDefaultFontSize(nSize);
    layout.SetCharSpacing(0);
    layout.SetLineSpacing(m_nLineGap);
    // The same width as ShowSection wraps at, so that the counted lines match the drawn ones; the
    // section's width should not change afterwards. A width of 200, margin 8 and indent 10 leave
    // 174.
    layout.SetWidth(width - 2 * m_nMargin - m_nIndent);
    layout.SetText(pszText, TRUE, TRUE);
    CTipBoxText line;
    line.nX = m_nIndent;
    line.strText = pszText;
    line.dwColor = dwColor;
    line.nColumn = section->nCurColumn;
    line.ucFlag = ucFlag;
    line.sFontSize = static_cast<short>(nSize);
    line.bRich = 1;
    // MeasureSection and ShowSection multiply the row height by this count, which keeps the
    // following lines clear of the wrapped text.
    line.nLineCount = layout.GetLineCount();
    const int count = line.nLineCount;
    section->vecText.push_back(std::move(line));
    return count;
}

// Each blank line takes the height of a text row: size 14 with a gap of 8 gives 22 pixels. An
// amount of 0 or less adds nothing.
void CTipBox::AddBlankLines(int nAmount, int nSize) {
    CTipBoxSection* section = Current();
    if (!section) return;
    for (int i = 0; i < nAmount; ++i) {
        CTipBoxText line;
        line.nColumn = section->nCurColumn;
        line.sFontSize = static_cast<short>(nSize);
        line.bBlank = 1;
        section->vecText.push_back(std::move(line));
    }
}

void CTipBox::AddIcon(int x, int y, const char* pszTitle, int nWidth, int nHeight, const char* pszFile) {
    CTipBoxSection* section = Current();
    if (!pszTitle || !section) return;
    CTipBoxIcon icon;
    icon.nX = x;
    icon.nY = y;
    icon.nWidth = nWidth;
    icon.nHeight = nHeight;
    // Both sizes must be given for scaling; if either is 0, the icon is drawn and measured at the
    // size of its frame 0.
    icon.bScaled = nWidth != 0 && nHeight != 0;
    icon.strFile = pszFile && pszFile[0] ? pszFile : kTipBoxAniFile;
    icon.strTitle = pszTitle;
    section->vecIcon.push_back(std::move(icon));
}

// Only the pointer is kept and the box never frees it, so the role must live until the box has
// been drawn or cleared.
void CTipBox::AddDummy(int x, int y, CDummy* pRole, DWORD dwValue, int nWidth, int nHeight, WORD wValue) {
    CTipBoxSection* section = Current();
    if (!pRole || !section) return;
    CTipBoxDummy dummy;
    dummy.nX = x;
    dummy.nY = y;
    dummy.nWidth = nWidth;
    dummy.nHeight = nHeight;
    dummy.pRole = pRole;
    dummy.dwValue = dwValue;
    dummy.wValue = wValue;
    section->vecDummy.push_back(dummy);
}

void CTipBox::AddLine(int x1, int y1, int x2, int y2, DWORD dwColor) {
    CTipBoxSection* section = Current();
    if (!section) return;
    // Lines don't count as content and don't enlarge the box. A section holding nothing else makes
    // MeasureBox fail, and Layout then draws nothing.
    section->vecLine.push_back(CTipBoxLine{x1, y1, x2, y2, dwColor});
}

// Stops at the last column: with two columns, repeated calls give 1 and stay there. A count of 0
// or 1 stays in column 0.
void CTipBox::NextColumn() {
    CTipBoxSection* section = Current();
    if (section && section->nCurColumn + 1 < section->nColumnCount) ++section->nCurColumn;
}

// Selects a column, not a line. With a column count of 0, even n = 0 is refused.
int CTipBox::SetCurLine(int n) {
    CTipBoxSection* section = Current();
    if (!section || n < 0 || n >= section->nColumnCount) return 0;
    section->nCurColumn = n;
    return 1;
}

// Fixed sizes are taken as they are; a size of 0 is worked out from the content plus a margin on
// both sides. FALSE with (0, 0) for a section without content.
BOOL CTipBox::MeasureSection(const CTipBoxSection& section, int& nWidth, int& nHeight) const {
    nWidth = nHeight = 0;
    if (!section.HasContent()) return FALSE;

    if (section.nHeight != 0) {
        nHeight = section.nHeight;
    } else {
        // Rows add up within a column and the tallest column counts. Two rows of size 14 against
        // one, with gap 8, give 44 and 22; the margins make the section 60 high.
        std::vector<int> columns;
        for (const CTipBoxText& line : section.vecText) {
            if (line.nColumn < 0) continue;
            if (static_cast<size_t>(line.nColumn) >= columns.size()) columns.resize(line.nColumn + 1, 0);
            columns[line.nColumn] += (line.sFontSize + m_nLineGap) * line.nLineCount;
        }
        const int h = columns.empty() ? 0 : *std::max_element(columns.begin(), columns.end());
        nHeight = std::max(h, ObjectExtent(section, m_bIgnoreIcons, false)) + 2 * m_nMargin;
    }

    if (section.nWidth != 0) {
        nWidth = section.nWidth;
    } else {
        int w = 0;
        for (const CTipBoxText& line : section.vecText) {
            // Rich text is wrapped to the section's width and so cannot decide it; blank lines
            // have no width.
            if (line.bRich || line.bBlank || line.strText.empty()) continue;
            w = std::max(w, line.nX + UnwrappedWidth(line.strText, 14, 2));
        }
        nWidth = std::max(w, ObjectExtent(section, m_bIgnoreIcons, true)) + 2 * m_nMargin;
    }
    return TRUE;
}

BOOL CTipBox::GetSectionSize(int n, int& nWidth, int& nHeight) const {
    nWidth = nHeight = 0;
    if (n < 0 || static_cast<size_t>(n) >= m_vecSection.size()) return FALSE;
    return MeasureSection(m_vecSection[static_cast<size_t>(n)], nWidth, nHeight);
}

// The smallest rectangle around all sections: (0, 0) sized 100x50 and (0, 50) sized 120x30 give
// 120x80. One section without content fails the whole box, as does a box without sections. On
// FALSE, rc is not to be used.
BOOL CTipBox::MeasureBox(RECT& rc) const {
    bool first = true;
    for (const CTipBoxSection& section : m_vecSection) {
        int w = 0, h = 0;
        if (!MeasureSection(section, w, h)) return FALSE;
        const RECT part{section.nX, section.nY, section.nX + w, section.nY + h};
        if (first) {
            rc = part;
            first = false;
        } else {
            rc.left = std::min(rc.left, part.left);
            rc.top = std::min(rc.top, part.top);
            rc.right = std::max(rc.right, part.right);
            rc.bottom = std::max(rc.bottom, part.bottom);
        }
    }
    return !first;
}

// Texts, icons, roles and lines are stored relative to their section, so moving the corners moves
// everything.
void CTipBox::MoveAll(int dx, int dy) {
    for (CTipBoxSection& section : m_vecSection) {
        section.nX += dx;
        section.nY += dy;
    }
}

CMySize CTipBox::GetBoxSize() const {
    int w = 0, h = 0;
    // The result can be ignored because a failed call leaves both sizes at 0.
    GetSectionSize(0, w, h);
    return CMySize{w, h};
}

void CTipBox::ShowAt(int x, int y) {
    m_nPosX = x;
    m_nPosY = y;
    Layout(TRUE);
}

int CTipBox::Layout(BOOL bMinHeight) {
    if (m_vecSection.empty()) return 0;
    RECT box{};
    // Nothing is drawn here, although the number of sections is still returned.
    if (!MeasureBox(box)) return static_cast<int>(m_vecSection.size());
    int width = box.right - box.left;
    int height = box.bottom - box.top;

    // A low box is raised to about 42 by a larger margin, which also keeps the text centred:
    // height 30 adds 6 above and below. The section is measured again because the margin changes
    // its width too. The larger margin stays in m_nMargin.
    if (bMinHeight && height < 42) {
        m_nMargin += (42 - height) / 2;
        MeasureSection(m_vecSection[0], width, height);
    }

    // Shifting by the full size puts the bottom right corner where the top left one was. The
    // position and the anchor are not used in this case.
    if (m_bBottomRight) {
        MoveAll(-width, -height);
    } else {
        if (m_nPosX != 0 || m_nPosY != 0) {
            MoveAll(m_nPosX, m_nPosY);
            // The box follows the sections, since the anchor step below takes its shift from the
            // box's corner.
            box.left += m_nPosX;
            box.top += m_nPosY;
        }
        if (m_pAnchor && m_pAnchorParent) {
            RECT rc{};
            m_pAnchor->GetWindowRect(&rc);
            // Brings the anchor's rectangle into the parent's coordinates, in which the places
            // below are worked out.
            m_pAnchorParent->ScreenToClient(&rc);
            // Places in order of preference: where the box already is, below the anchor, above it,
            // to its left, then to its right, each 10 pixels away from it.
            const POINT corners[] = {
                {box.left, box.top},
                {rc.left, rc.bottom + 10},
                {rc.left, rc.top - height - 10},
                {rc.left - width - 10, rc.bottom - height},
                {rc.left - width - 10, rc.bottom},
                {rc.right + 10, rc.bottom - height},
                {rc.right + 10, rc.bottom},
            };
            const int screenW = CMyBitmap::GetScreenWidth();
            const int screenH = CMyBitmap::GetScreenHeight();
            // Used when no place fits; the box may then reach past the screen's edge.
            POINT chosen = corners[std::size(corners) - 1];
            for (const POINT& pt : corners) {
                // The first place that holds the whole box wins. On an 800x600 screen, take a
                // 200x100 box that doesn't fit where it is and an anchor with left 500, top 550
                // and bottom 580: below would end at 690, so it goes above, to (500, 440).
                if (pt.x >= 0 && pt.y >= 0 && pt.x + width <= screenW && pt.y + height <= screenH) {
                    chosen = pt;
                    break;
                }
            }
            MoveAll(chosen.x - box.left, chosen.y - box.top);
        }
    }

    for (CTipBoxSection& section : m_vecSection) ShowSection(section);
    return static_cast<int>(m_vecSection.size());
}

void CTipBox::ShowBackground(const CTipBoxSection& section, int nWidth, int nHeight) {
    platform::data::IDataAni* ani = (m_nBgStyle == 1 || m_nBgStyle == 2) ? TipBoxAni(kTipBoxAniFile, m_strBgTitle)
                                                                         : nullptr;
    if (ani && m_nBgStyle == 1) {
        int a = 0, t = 0, w6 = 0, b = 0;
        ani->GetSize(0, a, t);
        ani->GetSize(6, w6, b);
        // Nine frames make the panel: the corners keep their height and the middle ones stretch.
        // The columns add up to nWidth + 24, starting 6 left of the section; for a = 20 and nWidth
        // = 200 they are 20, 172 and 32.
        const int colW[3] = {a, nWidth - 2 * a + 12, a + 12};
        int middle = nHeight - t - b + 12;
        // Happens when t + b equals nHeight + 12; the middle row then still gets a height.
        if (middle == 0) middle = 12;
        const int rowH[3] = {t, middle, b};
        int y = section.nY;
        for (int row = 0; row < 3; ++row) {
            int x = section.nX - 6;
            for (int col = 0; col < 3; ++col) {
                // Frames run row by row: row 1, column 2 is frame 5.
                ani->ShowEx(row * 3 + col, x, y, nullptr, colW[col], rowH[row], 0, 0);
                x += colW[col];
            }
            y += rowH[row];
        }
        return;
    }
    if (ani && m_nBgStyle == 2) {
        ani->Show(0, section.nX, section.nY, 0, 0);
        return;
    }
    // The plain block serves every other style and also styles 1 and 2 when their animation is
    // missing.
    CMyBitmap::ShowBlock(section.nX, section.nY, section.nX + nWidth, section.nY + nHeight, section.dwColor);
}

// Drawing order is stacking order: background, icons, roles, text, then lines on top.
void CTipBox::ShowSection(CTipBoxSection& section) {
    int width = 0, height = 0;
    if (section.HasContent() && MeasureSection(section, width, height)) ShowBackground(section, width, height);

    // m_bIgnoreIcons only keeps icons out of the measuring; they are drawn all the same.
    for (const CTipBoxIcon& icon : section.vecIcon) {
        platform::data::IDataAni* ani = TipBoxAni(icon.strFile, icon.strTitle);
        if (!ani) continue;
        const int x = section.nX + icon.nX;
        const int y = section.nY + icon.nY;
        if (icon.bScaled)
            ani->ShowEx(0, x, y, nullptr, icon.nWidth, icon.nHeight, 0, 0);
        else
            ani->Show(0, x, y, 0, 0);
    }

    for (const CTipBoxDummy& dummy : section.vecDummy) {
        if (!dummy.pRole) continue;
        dummy.pRole->Process();
        // The role stands at the middle of its area, 60 above three quarters of its height: a
        // 100x110 area at the corner gives (50, 22).
        dummy.pRole->Show(section.nX + dummy.nX + dummy.nWidth / 2,
                          section.nY + dummy.nY + 3 * dummy.nHeight / 4 - 60, 80, -35, 0, 1);
    }

    const int wrapBase = section.nWidth != 0 ? section.nWidth : width;
    int y = section.nY + m_nMargin;
    int column = section.vecText.empty() ? 0 : section.vecText[0].nColumn;
    for (const CTipBoxText& line : section.vecText) {
        // A new column only starts again at the top; its horizontal place comes from the indent
        // stored with each line. Add a column's lines together, as going back to an earlier column
        // would draw over it.
        if (line.nColumn != column) {
            column = line.nColumn;
            y = section.nY + m_nMargin;
        }
        // Must stay the same formula as in MeasureSection, or the text and the background drift
        // apart.
        const int advance = (line.sFontSize + m_nLineGap) * line.nLineCount;
        if (line.bBlank || line.strText.empty()) {
            y += advance;
            continue;
        }
        if (wrapBase == 0) break;
        CColorTextLayout layout;
        layout.SetDefaultColor(line.dwColor);
        layout.SetDefaultFontSize(line.sFontSize);
        layout.SetCharSpacing(0);
        layout.SetLineSpacing(m_nLineGap);
        layout.SetWidth(wrapBase - 2 * m_nMargin - line.nX);
        layout.SetText(line.strText.c_str(), line.bRich ? TRUE : FALSE, TRUE);
        layout.ShowAt(section.nX + m_nMargin + line.nX, y);
        y += advance;
    }

    for (const CTipBoxLine& shape : section.vecLine) {
        CMyBitmap::ShowLine(section.nX + shape.nX1, section.nY + shape.nY1, section.nX + shape.nX2,
                            section.nY + shape.nY2, shape.dwColor);
    }
}
