/*
 * Keeps a two-level tree in m_vecGroup and flattens it into the rows of the base list. The adders
 * and setters change the groups, and Refresh rebuilds the list from them. Drawing and clicks go
 * the other way: RowToItem turns a list row back into a group and sub-row. Changes to texts,
 * colours or expansion therefore need a Refresh before the list shows them, while check marks and
 * icons are read from the groups at drawing time.
 */
#include "gui/KvTreeList.h"

#include <algorithm>

#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiMessages.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr UINT kTreeRowMessage = 336;

}  // namespace

bool CKvTreeList::HasRow(int nGroup, int nRow) const {
    return nGroup >= 0 && nGroup < GetGroupCount() && nRow >= 0 &&
           nRow < static_cast<int>(m_vecGroup[nGroup].vecRow.size());
}

int CKvTreeList::AddGroup(const char* text, BOOL bExpanded) {
    Group group;
    group.strText = text ? text : "";
    group.bExpanded = bExpanded ? 1 : 0;
    m_vecGroup.push_back(std::move(group));
    return GetGroupCount() - 1;
}

int CKvTreeList::AddGroupWithRow(const char* text, DWORD color, int a, int b, BOOL bExpanded, BOOL bRefresh) {
    const int nGroup = AddGroup(text, bExpanded);
    AddSubRow(nGroup, text, color, a, b, bRefresh);
    return nGroup;
}

// A new row starts checked, the default of SubRow. When adding many rows, leave bRefresh off and
// refresh once at the end, as each refresh rebuilds the whole list.
int CKvTreeList::AddSubRow(int nGroup, const char* text, DWORD color, int, int, BOOL bRefresh) {
    if (!text || nGroup < 0 || nGroup >= GetGroupCount()) return -1;
    SubRow row;
    row.strText = text;
    row.dwColor = color;
    m_vecGroup[nGroup].vecRow.push_back(std::move(row));
    if (bRefresh) Refresh();
    return static_cast<int>(m_vecGroup[nGroup].vecRow.size()) - 1;
}

int CKvTreeList::AppendSubRow(int nGroup, const char* text, DWORD color, BOOL bRefresh) {
    return AddSubRow(nGroup, text, color, 0, 0, bRefresh) >= 0 ? 1 : 0;
}

int CKvTreeList::SetSubRow(int nGroup, int nRow, const char* text, DWORD color, BOOL bRefresh) {
    if (!text || !HasRow(nGroup, nRow)) return 0;
    SubRow& row = m_vecGroup[nGroup].vecRow[nRow];
    row.strText = text;
    row.dwColor = color;
    // A rewritten row is checked again and loses its data, so SetSubItemData has to come after
    // this call. The icon name is kept.
    row.bChecked = 1;
    row.dwData = 0;
    if (bRefresh) Refresh();
    return 1;
}

void CKvTreeList::SetSubItemData(int nGroup, int nRow, DWORD value) {
    if (HasRow(nGroup, nRow)) m_vecGroup[nGroup].vecRow[nRow].dwData = value;
}

void CKvTreeList::SetSubRowIcon(int nGroup, int nRow, const char* pszTitle) {
    if (HasRow(nGroup, nRow)) m_vecGroup[nGroup].vecRow[nRow].strIcon = pszTitle ? pszTitle : "";
}

void CKvTreeList::SetGroupColor(int nGroup, DWORD color) {
    if (nGroup >= 0 && nGroup < GetGroupCount()) m_vecGroup[nGroup].dwColor = color;
}

DWORD CKvTreeList::GetSubItemData(int nGroup, int nRow) const {
    return HasRow(nGroup, nRow) ? m_vecGroup[nGroup].vecRow[nRow].dwData : 0;
}

BOOL CKvTreeList::IsGroupExpanded(int nGroup) const {
    return nGroup >= 0 && nGroup < GetGroupCount() ? m_vecGroup[nGroup].bExpanded : 0;
}

BOOL CKvTreeList::IsRowChecked(int nGroup, int nRow) const {
    return HasRow(nGroup, nRow) ? m_vecGroup[nGroup].vecRow[nRow].bChecked : 0;
}

void CKvTreeList::ClearChecks() {
    for (Group& group : m_vecGroup)
        for (SubRow& row : group.vecRow) row.bChecked = 0;
}

BOOL CKvTreeList::RowToItem(int nListRow, int& nGroup, int& nRow) const {
    if (nListRow < 0) return FALSE;
    int n = 0;
    for (int g = 0; g < GetGroupCount(); ++g) {
        // n is the list row of the group being looked at, then of its first sub-row. With group A
        // open holding two rows and group B folded, list row 2 passes A (n becomes 1), falls below
        // 1 + 2 and gives sub-row 1 of A; list row 3 does not, n becomes 3 and B matches as a
        // group row.
        if (n++ == nListRow) {
            nGroup = g;
            nRow = -1;
            return TRUE;
        }
        if (!m_vecGroup[g].bExpanded) continue;
        const int rows = static_cast<int>(m_vecGroup[g].vecRow.size());
        if (nListRow < n + rows) {
            nGroup = g;
            nRow = nListRow - n;
            return TRUE;
        }
        n += rows;
    }
    return FALSE;
}

void CKvTreeList::Refresh() {
    // The scroll position is read before the list is emptied and set again once it is full, so
    // that a rebuild keeps the view in place.
    const int nTop = m_nTopIndex;
    ResetContent();
    for (const Group& group : m_vecGroup) {
        const int nGroupRow = AddString(group.strText.c_str());
        if (group.dwColor != 0xFFFFFFFF) SetItemColor(nGroupRow, group.dwColor);
        if (!group.bExpanded) continue;
        for (const SubRow& row : group.vecRow) {
            const int index = AddString(row.strText.c_str());
            if (row.dwColor != 0xFFFFFFFF) SetItemColor(index, row.dwColor);
        }
    }
    SetTopIndex(nTop);
}

void CKvTreeList::OnLButtonDown(UINT, POINT pt) {
    if (m_nListType != 1 || m_nItemHeight <= 0) return;
    const int row = SetCurSel(RowFromPoint(pt));
    if (row < 0) return;
    // The owner hears of the row before anything is toggled; the row is resolved to a group only
    // after the message returns.
    if (CJxBaseWindow* pOwner = GetParentWnd()) pOwner->SendMessageA(kTreeRowMessage, 0, row);
    int nGroup = 0;
    int nRow = 0;
    if (!RowToItem(row, nGroup, nRow)) return;
    if (nRow < 0) {
        m_vecGroup[nGroup].bExpanded = m_vecGroup[nGroup].bExpanded ? 0 : 1;
        Refresh();
        // Folding a group changes only the rows below it, so the clicked index still names the
        // same group.
        SetCurSel(row);
        return;
    }
    SubRow& sub = m_vecGroup[nGroup].vecRow[nRow];
    // Worked out before ClearChecks, which would make the row read as unchecked every time. In
    // single-choice mode, clicking the checked row therefore leaves no row checked.
    const BYTE toggled = sub.bChecked ? 0 : 1;
    if (m_bSingleChoice) ClearChecks();
    sub.bChecked = toggled;
}

void CKvTreeList::ShowChar() {
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pSkin =
        pData && !m_strSkin.empty() ? pData->GetDataAni(g_szControlAni, m_strSkin.c_str(), 1, 30000) : nullptr;
    const int frames = pSkin ? pSkin->GetFrameAmount() : 0;
    const int last = std::min(GetCount(), m_nTopIndex + m_nVisibleRows);
    for (int row = m_nTopIndex; row < last; ++row) {
        int nGroup = 0;
        int nRow = 0;
        if (!RowToItem(row, nGroup, nRow)) break;
        RECT rect;
        GetItemRect(row, &rect);
        char buf[1024];
        GetText(row, buf, sizeof buf);
        const std::string text = TrimString(buf, m_nTrimWidth);
        const DWORD color = 0xff000000 | (row == m_nCurSel ? m_dwSelectColor : GetItemColor(row));
        int x = rect.left;
        if (nRow < 0) {
            // Skin frames: 0 folded group, 1 open group, 2 checked row, 3 unchecked row. With too
            // few frames the mark is left out but the text keeps its indent.
            if (frames > 1) pSkin->Show(m_vecGroup[nGroup].bExpanded ? 1 : 0, x, rect.top, 255, 0);
            x += 20;
        } else {
            const SubRow& sub = m_vecGroup[nGroup].vecRow[nRow];
            // An icon name replaces the check mark, even when its picture cannot be found.
            if (!sub.strIcon.empty()) {
                if (platform::data::IDataAni* pIcon =
                        pData ? pData->GetDataAni(g_szControlAni, sub.strIcon.c_str(), 1, 30000) : nullptr)
                    pIcon->Show(0, x + 16, rect.top, 255, 0);
            } else if (frames > 3) {
                pSkin->Show(sub.bChecked ? 2 : 3, x + 16, rect.top, 255, 0);
            }
            x += 34;
        }
        CMyBitmap::ShowStringEx(x, rect.top, color, text.c_str(), nullptr, GetTextHeight(), 0, _TEXT_STYLE_NORMAL,
                                0xff000000);
    }
}
