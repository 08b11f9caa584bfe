#include "platform/gui/JxList.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Gbk.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/JxDialog.h"
#include "platform/gui/JxScrollButton.h"
#include "platform/gui/JxSlider.h"
#include "platform/gui/TextLines.h"

namespace {

constexpr DWORD kNoData = 0xFFFFFFFF;

// Splits a row into at most `count` fields at runs of blanks; the last field keeps the rest.
std::vector<std::string> SplitFields(const std::string& text, int count) {
    std::vector<std::string> fields;
    size_t i = 0;
    while (i < text.size() && static_cast<int>(fields.size()) < count) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size()) break;
        if (static_cast<int>(fields.size()) == count - 1) {
            fields.push_back(text.substr(i));
            break;
        }
        size_t start = i;
        while (i < text.size() && text[i] != ' ') i += platform::gui::IsPairAt(text, i) ? 2 : 1;
        fields.push_back(text.substr(start, std::min(i, text.size()) - start));
    }
    return fields;
}

}  // namespace

CJxList::CJxList() : m_LstFnt(m_Font) {}

void CJxList::PreSetParam(int nType, CJxScrollButton* pUp, CJxScrollButton* pDown, int, int, CJxSlider* pSlider) {
    m_bPreSetParam = TRUE;
    m_nListType = nType;
    m_pUp = pUp;
    m_pDown = pDown;
    m_pSlider = pSlider;
    if (m_pUp) m_pUp->PreSetParam(this, 0);
    if (m_pDown) m_pDown->PreSetParam(this, 1);
    if (m_pSlider) m_pSlider->SetOwner(this);
    UpdateSlider();
}

void CJxList::ResetContent() {
    m_vecRow.clear();
    m_nTopIndex = 0;
    m_nCurSel = -1;
    UpdateSlider();
}

int CJxList::AddString(const char* text) { return InsertString(-1, text); }

int CJxList::InsertString(int nIndex, const char* text) {
    Row row{text ? text : "", kNoData, 0, FALSE};
    if (nIndex < 0 || nIndex >= GetCount()) {
        m_vecRow.push_back(std::move(row));
        nIndex = GetCount() - 1;
    } else {
        m_vecRow.insert(m_vecRow.begin() + nIndex, std::move(row));
        if (m_nCurSel >= nIndex) ++m_nCurSel;
    }
    UpdateSlider();
    return nIndex;
}

int CJxList::DeleteString(int nIndex) {
    if (nIndex < 0 || nIndex >= GetCount()) return -1;
    m_vecRow.erase(m_vecRow.begin() + nIndex);
    if (m_nCurSel == nIndex) {
        m_nCurSel = -1;
    } else if (m_nCurSel > nIndex) {
        --m_nCurSel;
    }
    ClampTop();
    UpdateSlider();
    return GetCount();
}

int CJxList::GetText(int nIndex, char* buf, int size) const {
    if (nIndex < 0 || nIndex >= GetCount()) {
        if (buf && size > 0) buf[0] = '\0';
        return -1;
    }
    if (!buf || size <= 0) return 0;
    return static_cast<int>(platform::CopyGbk(buf, static_cast<size_t>(size), m_vecRow[nIndex].strText.c_str()));
}

const char* CJxList::GetText(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount()) return nullptr;
    return m_vecRow[nIndex].strText.c_str();
}

BOOL CJxList::SetItemData(int nIndex, DWORD data) {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    m_vecRow[nIndex].dwData = data;
    return TRUE;
}

DWORD CJxList::GetItemData(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount()) return kNoData;
    return m_vecRow[nIndex].dwData;
}

BOOL CJxList::SetItemColor(int nIndex, DWORD color) {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    m_vecRow[nIndex].dwColor = color & 0xffffff;
    m_vecRow[nIndex].bColor = TRUE;
    return TRUE;
}

DWORD CJxList::GetItemColor(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount() || !m_vecRow[nIndex].bColor) return m_dwFontColor;
    return m_vecRow[nIndex].dwColor;
}

int CJxList::SetCurSel(int nIndex) {
    m_nCurSel = nIndex >= 0 && nIndex < GetCount() ? nIndex : -1;
    return m_nCurSel;
}

int CJxList::SetTopIndex(int nIndex) {
    m_nTopIndex = nIndex;
    ClampTop();
    UpdateSlider();
    return m_nTopIndex;
}

void CJxList::ScrollBy(int nRows) { SetTopIndex(m_nTopIndex + nRows); }

void CJxList::ClampTop() {
    int last = std::max(0, GetCount() - std::max(1, m_nVisibleRows));
    m_nTopIndex = std::clamp(m_nTopIndex, 0, last);
}

int CJxList::RowHeight() const { return std::max(1, GetTextHeight() + static_cast<int>(m_wLinePitch)); }

BOOL CJxList::GetItemRect(int nIndex, RECT* pRect) const {
    if (!pRect) return FALSE;
    *pRect = RECT{0, 0, 0, 0};
    if (nIndex < m_nTopIndex || nIndex >= GetCount() || nIndex >= m_nTopIndex + m_nVisibleRows) return FALSE;
    const int top = m_rcWindow.top + (nIndex - m_nTopIndex) * RowHeight();
    const int width = m_nItemWidth > 0 ? m_nItemWidth : m_rcWindow.right - m_rcWindow.left;
    *pRect = RECT{m_rcWindow.left, top, m_rcWindow.left + width, top + RowHeight()};
    return TRUE;
}

int CJxList::RowFromPoint(POINT pt) const {
    if (!platform::gui::RectContains(m_rcWindow, pt)) return -1;
    int row = m_nTopIndex + (pt.y - m_rcWindow.top) / RowHeight();
    if (row >= GetCount() || row >= m_nTopIndex + m_nVisibleRows) return -1;
    return row;
}

void CJxList::SetLineInterval(int a, int b, int c, int d) {
    m_anInterval[0] = a;
    m_anInterval[1] = b;
    m_anInterval[2] = c;
    m_anInterval[3] = d;
}

void CJxList::SetParameter() {
    const int height = m_nItemHeight > 0 ? m_nItemHeight : m_rcWindow.bottom - m_rcWindow.top;
    m_nVisibleRows = std::max(0, height / RowHeight());
    if (m_nTrimWidth <= 0) m_nTrimWidth = m_nItemWidth > 0 ? m_nItemWidth : m_rcWindow.right - m_rcWindow.left;
    ClampTop();
    UpdateSlider();
}

void CJxList::UpdateSlider() {
    if (!m_pSlider) return;
    const int extra = std::max(0, GetCount() - m_nVisibleRows);
    const int max = m_pSlider->GetSliderMax();
    if (extra == 0) {
        m_pSlider->SetSliderValue(0, FALSE);
        return;
    }
    m_pSlider->SetSliderValue(static_cast<int>(static_cast<long long>(m_nTopIndex) * max / extra), FALSE);
}

std::string CJxList::TrimString(const std::string& text, int width) const {
    const int size = GetTextHeight();
    std::string out;
    int used = 0;
    for (size_t i = 0; i < text.size();) {
        size_t n = platform::gui::IsPairAt(text, i) ? 2 : 1;
        int w = n == 2 ? size : size / 2;
        if (used + w > width) break;
        out.append(text, i, n);
        used += w;
        i += n;
    }
    return out;
}

POINT CJxList::GetSelectPos() const {
    RECT rect;
    if (GetItemRect(m_nCurSel, &rect)) return POINT{rect.left, rect.top};
    return POINT{m_rcWindow.left, m_rcWindow.top};
}

LRESULT CJxList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if ((message == WM_VSCROLL || message == WM_HSCROLL) && m_pSlider &&
        (wParam == GUI_SLIDER_DRAG || wParam == GUI_SLIDER_RELEASE || wParam == GUI_SLIDER_SET)) {
        const int extra = std::max(0, GetCount() - m_nVisibleRows);
        const int max = std::max(1, m_pSlider->GetSliderMax());
        m_nTopIndex = static_cast<int>(static_cast<long long>(m_pSlider->GetSliderValue()) * extra / max);
        ClampTop();
        return 0;
    }
    return CJxCtrl::WindowProc(message, wParam, lParam);
}

void CJxList::Report(UINT message, WPARAM wParam, int row) {
    if (CJxDialog* dlg = GetParentDlg()) dlg->SendMessageA(message, wParam, row);
}

void CJxList::OnLButtonDown(UINT, POINT pt) {
    int row = RowFromPoint(pt);
    if (row < 0) return;
    m_nCurSel = row;
    Report(GUI_MSG_LIST_NOTIFY, 0, row);
    if (m_pParentCob) m_pParentCob->SendMessageA(GUI_MSG_LIST_CHOSEN, static_cast<WPARAM>(m_nID), row);
}

void CJxList::OnLButtonDblClk(UINT, POINT pt) {
    int row = RowFromPoint(pt);
    if (row < 0) return;
    m_nCurSel = row;
    Report(GUI_MSG_LIST_NOTIFY, 1, row);
}

void CJxList::OnRButtonDown(UINT, POINT pt) {
    int row = RowFromPoint(pt);
    if (row >= 0) Report(GUI_MSG_LIST_NOTIFY, 2, row);
}

void CJxList::OnMouseWheel(UINT, short zDelta, POINT) {
    if (zDelta == 0) return;
    int notches = std::max(1, std::abs(zDelta) / WHEEL_DELTA);
    ScrollBy(zDelta > 0 ? -notches : notches);
}

void CJxList::OnSize(int, int) { SetParameter(); }

BOOL CJxList::InitData() {
    SetParameter();
    return CJxCtrl::InitData();
}

void CJxList::ShowContent() { ShowChar(); }

void CJxList::ShowChar() {
    const int size = GetTextHeight();
    const int trim = m_nTrimWidth > 0 ? m_nTrimWidth : m_rcWindow.right - m_rcWindow.left;
    for (int row = m_nTopIndex; row < GetCount() && row < m_nTopIndex + m_nVisibleRows; ++row) {
        RECT rect;
        GetItemRect(row, &rect);
        DWORD color = GetItemColor(row);
        if (row == m_nCurSel) {
            platform::gui::DrawFramedBlock(rect, platform::gui::kSelectionFill, platform::gui::kSelectionFill);
            color = m_dwSelectColor;
        }
        // The rows' texts start a little in from the list's left edge, centred
        // in the row's height.
        const int left = rect.left + platform::gui::kTextInsetX;
        const int top = rect.top + std::max(0, static_cast<int>(rect.bottom - rect.top) - size) / 2;
        const std::string& text = m_vecRow[row].strText;
        if (m_nListLine <= 1) {
            platform::gui::DrawTextLine(left, top, TrimString(text, trim - platform::gui::kTextInsetX), color, size);
            continue;
        }
        std::vector<std::string> fields = SplitFields(text, std::min(m_nListLine, 4));
        for (size_t k = 0; k < fields.size(); ++k) {
            platform::gui::DrawTextLine(left + m_anInterval[k], top, fields[k], color, size);
        }
    }
}
