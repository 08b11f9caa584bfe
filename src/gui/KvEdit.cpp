/*
 * Keeps a numeric field normalised while the user types and maps mouse points to character indexes
 * for selection. In number mode each text change goes through GetNumber, which strips commas and
 * clamps, then FormatNumber, which puts the commas back. A press sets the anchor, and later moves
 * or drags select between that anchor and the caret.
 */
#include "gui/KvEdit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Crt.h"
#include "platform/ui/Input.h"

CKvEdit::CKvEdit() = default;
CKvEdit::~CKvEdit() = default;

void CKvEdit::FormatNumber(std::string& out) const {
    char buf[32];
    _i64toa(GetNumber(), buf, 10);
    out = buf;
    // Works from the right so earlier insertions don't shift later positions: 1234567 gets commas
    // at 4, then 1.
    for (int n = static_cast<int>(out.size()) - 3; n > 0; n -= 3) {
        // no comma between a minus sign and the digits
        if (n == 1 && out[0] == '-') break;
        out.insert(static_cast<size_t>(n), 1, ',');
    }
}

I64 CKvEdit::GetNumber() const {
    std::string digits;
    for (char c : GetWindowTextString())
        if (c != ',') digits += c;
    const I64 value = _atoi64(digits.c_str());
    if (value > m_i64Max) return m_i64Max - 1 > 0 ? m_i64Max - 1 : 0;
    if (value < m_i64Min) return m_i64Min;
    return value;
}

void CKvEdit::OnTextChanged() {
    if (m_bNumber) {
        std::string text;
        FormatNumber(text);
        // A value of 0 empties the field, so clearing it doesn't leave a zero behind.
        if (text == "0") text.clear();
        if (text != m_strText) m_strText = text;
        const int end = static_cast<int>(m_strText.size());
        // Reformatting can change the length, so the caret goes to the end.
        SetSel(end, end);
    }
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    m_nAnchor = m_nCaretPos = nStart;
}

int CKvEdit::IndexAt(POINT rel, bool round) const {
    const int fw = std::max(1, GetTextCharWidth());
    const int fh = std::max(1, GetTextHeight());
    const int length = GetWindowTextLengthA();
    int index = 0;
    if (m_bMultiLine) {
        const int lines = std::max(1, GetLineCount());
        // Points above or below the text count as the first or last line.
        const int line = std::clamp(rel.y / fh, 0, lines - 1);
        int column = round ? static_cast<int>((rel.x + 0.5) / fw) : rel.x / fw;
        column = std::min(column, GetLineLength(line));
        index = std::max(0, GetLineIndex(line)) + column;
    } else {
        index = round ? static_cast<int>(std::lround(static_cast<double>(rel.x) / fw)) : rel.x / fw;
    }
    return std::clamp(index, 0, length);
}

void CKvEdit::OnLButtonDown(UINT nFlags, POINT pt) {
    CJxEdit::OnLButtonDown(nFlags, pt);
    m_nAnchor = m_nCaretPos = IndexAt(POINT{pt.x - m_rcWindow.left, pt.y - m_rcWindow.top}, false);
    SetSel(m_nAnchor, m_nAnchor);
}

void CKvEdit::DragTo(POINT pt) {
    m_nCaretPos = IndexAt(POINT{pt.x - m_rcWindow.left, pt.y - m_rcWindow.top}, true);
    // The selection is passed in ascending order, so dragging left of the anchor works too.
    SetSel(std::min(m_nAnchor, m_nCaretPos), std::max(m_nAnchor, m_nCaretPos));
}

void CKvEdit::OnMouseMove(UINT nFlags, POINT pt) {
    CJxEdit::OnMouseMove(nFlags, pt);
    if (GetKeyState(VK_LBUTTON) & 0x8000) DragTo(pt);
}

void CKvEdit::OnMouseDrag(POINT pt) {
    CJxEdit::OnMouseDrag(pt);
    DragTo(pt);
}

void CKvEdit::OnNotifyClear(void*, void*, void* pArg) {
    if (!pArg) m_bPending = 0;
}
