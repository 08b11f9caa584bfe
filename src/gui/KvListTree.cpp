/*
 * Shows a tree of nodes, sub items and leaves as one flat list of rows, numbered from 0 over the
 * entries whose parents are expanded. Drawing, clicks and text lookup turn a row number into tree
 * indexes through RowToItem, while CountRows walks the same order for the total. PreSetParam must
 * come first, since it attaches the slider and allows InitData to run. Expanding or collapsing an
 * entry shifts the rows below it, so UpdateLayout then recounts, drops the selected row and brings
 * the slider in line. Adding entries does not recount by itself.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\KvListTree"
#include "gui/KvListTree.h"

#include <algorithm>
#include <cstring>

#include "base/Assert.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiMessages.h"
#include "platform/gui/JxSlider.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr UINT kListTreeMessage = 336;
constexpr DWORD kMarkedRed = 0xff0000;

// Gives null for an empty title or without a data set, so callers test the result before drawing.
platform::data::IDataAni* TreeAni(const char* file, const std::string& title) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData && !title.empty() ? pData->GetDataAni(file, title.c_str(), 1, 30000) : nullptr;
}

// Strips "[Fail]" and "[UnAccept]"; TRUE when one was found.
bool StripTreeMarker(std::string& text) {
    bool found = false;
    for (const char* marker : {"[Fail]", "[UnAccept]"}) {
        // The search restarts from the beginning after each erase, so a marker formed by the
        // joined ends goes too: "[Fa[Fail]il]" first becomes "[Fail]", then an empty text.
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker)) {
            text.erase(at, std::strlen(marker));
            found = true;
        }
    }
    return found;
}

}  // namespace

void CKvListTree::PreSetParam(CJxSlider* pSlider) {
    m_pTreeSlider = pSlider;
    m_bPreSetParam = TRUE;
    InitData();
}

// Reads pictures and row height from the layout, then empties the tree, so entries must be added
// after this call.
BOOL CKvListTree::InitData() {
    ASSERT(m_bPreSetParam);
    if (!m_bPreSetParam) return FALSE;
    const platform::gui::CJxLayout* layout = GetLayout();
    if (!layout) return FALSE;
    if (m_pTreeSlider) m_pTreeSlider->SetOwner(this);
    const char* value = layout->GetValue("TreeSelect");
    m_strSelectPic = value ? value : "HotkeySetSelect";
    value = layout->GetValue("TreeExpand");
    m_strExpandMark = value ? value : "";
    value = layout->GetValue("TreeIcon");
    m_strEntryMark = value ? value : "";
    const int least = GetTextHeight() + 2;
    // Row height is kept between text height plus 2 and 255, because it is stored in a byte and
    // used as a divisor on the next line. A window 200 high with rows of 18 holds 11 rows per
    // page.
    m_btItemHeight = static_cast<BYTE>(std::clamp(layout->GetInt("ItemHeight", least), least, 255));
    m_btRowsPerPage = static_cast<BYTE>(std::clamp((m_rcWindow.bottom - m_rcWindow.top) / m_btItemHeight, 0, 255));
    m_vecNode.clear();
    UpdateLayout();
    return CJxList::InitData();
}

// The node index is tested before it is used to reach the sub items, so any pair of numbers may be
// passed.
bool CKvListTree::HasSub(int nNode, int nSub) const {
    return nNode >= 0 && nNode < GetNodeCount() && nSub >= 0 &&
           nSub < static_cast<int>(m_vecNode[nNode].vecSub.size());
}

// Returns the new node's index, which AddSubItem and AddLeaf take, or -1 for null text. Indexes
// hold until the tree is emptied, as nodes are only appended.
int CKvListTree::AddNode(const char* text, BOOL bExpanded) {
    if (!text) return -1;
    Node node;
    node.strText = text;
    node.bExpanded = bExpanded ? 1 : 0;
    m_vecNode.push_back(std::move(node));
    return GetNodeCount() - 1;
}

int CKvListTree::AddSubItem(int nNode, const char* text, BOOL bSelected, BOOL bBranch, BOOL bExpanded) {
    if (!text || nNode < 0 || nNode >= GetNodeCount()) return -1;
    SubItem sub;
    sub.strText = text;
    sub.bSelected = bSelected ? 1 : 0;
    sub.bBranch = bBranch ? 1 : 0;
    sub.bExpanded = bExpanded ? 1 : 0;
    m_vecNode[nNode].vecSub.push_back(std::move(sub));
    return static_cast<int>(m_vecNode[nNode].vecSub.size()) - 1;
}

// Only a sub item created as a branch accepts leaves; for others the result is -1.
int CKvListTree::AddLeaf(int nNode, int nSub, const char* text) {
    if (!text || !HasSub(nNode, nSub) || !m_vecNode[nNode].vecSub[nSub].bBranch) return -1;
    Leaf leaf;
    leaf.strText = text;
    m_vecNode[nNode].vecSub[nSub].vecLeaf.push_back(std::move(leaf));
    return static_cast<int>(m_vecNode[nNode].vecSub[nSub].vecLeaf.size()) - 1;
}

// A negative leaf index addresses the sub item itself, which holds data only when it is not a
// branch. For a branch, the value belongs to its leaves.
int CKvListTree::SetSubItemData(int nNode, int nSub, int nLeaf, DWORD value) {
    if (!HasSub(nNode, nSub)) return -1;
    SubItem& sub = m_vecNode[nNode].vecSub[nSub];
    if (nLeaf >= 0) {
        if (!sub.bBranch || nLeaf >= static_cast<int>(sub.vecLeaf.size())) return -1;
        sub.vecLeaf[nLeaf].dwData = value;
        return 0;
    }
    if (sub.bBranch) return -1;
    sub.dwData = value;
    return 0;
}

// Failure is returned as 0xffffffff, so a stored value of 0xffffffff can't be told apart from it.
DWORD CKvListTree::GetSubItemData(int nNode, int nSub, int nLeaf) const {
    if (!HasSub(nNode, nSub)) return static_cast<DWORD>(-1);
    const SubItem& sub = m_vecNode[nNode].vecSub[nSub];
    if (nLeaf >= 0) {
        if (!sub.bBranch || nLeaf >= static_cast<int>(sub.vecLeaf.size())) return static_cast<DWORD>(-1);
        return sub.vecLeaf[nLeaf].dwData;
    }
    return sub.bBranch ? static_cast<DWORD>(-1) : sub.dwData;
}

int CKvListTree::GetSubItemCount(int nNode) const {
    return nNode >= 0 && nNode < GetNodeCount() ? static_cast<int>(m_vecNode[nNode].vecSub.size()) : 0;
}

int CKvListTree::GetLeafCount(int nNode, int nSub) const {
    if (!HasSub(nNode, nSub) || !m_vecNode[nNode].vecSub[nSub].bBranch) return 0;
    return static_cast<int>(m_vecNode[nNode].vecSub[nSub].vecLeaf.size());
}

void CKvListTree::ResetContent() {
    m_vecNode.clear();
    m_nFirstRow = 0;
    UpdateLayout();
}

// Walks the open entries in display order, with n as the number of the next row. An index of -1
// means the row lies above that level; on FALSE the outputs are left untouched. Must count exactly
// as CountRows does.
BOOL CKvListTree::RowToItem(int nRow, int& nNode, int& nSub, int& nLeaf) const {
    if (nRow < 0) return FALSE;
    int n = 0;
    for (int a = 0; a < GetNodeCount(); ++a) {
        const Node& node = m_vecNode[a];
        if (n++ == nRow) {
            nNode = a;
            nSub = nLeaf = -1;
            return TRUE;
        }
        if (!node.bExpanded) continue;
        for (int b = 0; b < static_cast<int>(node.vecSub.size()); ++b) {
            const SubItem& sub = node.vecSub[b];
            if (n++ == nRow) {
                nNode = a;
                nSub = b;
                nLeaf = -1;
                return TRUE;
            }
            if (!sub.bBranch || !sub.bExpanded) continue;
            const int leaves = static_cast<int>(sub.vecLeaf.size());
            // Leaves are skipped as a block. With an open node at row 0, a plain sub item at 1 and
            // an open branch with two leaves at 2, n is 3 here, so row 4 gives leaf 1.
            if (nRow < n + leaves) {
                nNode = a;
                nSub = b;
                nLeaf = nRow - n;
                return TRUE;
            }
            n += leaves;
        }
    }
    return FALSE;
}

std::string CKvListTree::GetRowText(int nRow) const {
    int nNode = 0, nSub = 0, nLeaf = 0;
    if (!RowToItem(nRow, nNode, nSub, nLeaf)) return "";
    if (nSub < 0) return m_vecNode[nNode].strText;
    const SubItem& sub = m_vecNode[nNode].vecSub[nSub];
    return nLeaf < 0 ? sub.strText : sub.vecLeaf[nLeaf].strText;
}

int CKvListTree::CountRows() const {
    int n = 0;
    for (const Node& node : m_vecNode) {
        ++n;
        if (!node.bExpanded) continue;
        for (const SubItem& sub : node.vecSub) {
            ++n;
            if (sub.bBranch && sub.bExpanded) n += static_cast<int>(sub.vecLeaf.size());
        }
    }
    return n;
}

// Call after any change in which rows are open. The selected row number is dropped because it may
// now name another entry; its flag must be cleared beforehand, while the number still finds it.
void CKvListTree::UpdateLayout() {
    m_nRowCount = CountRows();
    m_nSelRow = -1;
    if (m_btRowsPerPage < m_nRowCount) {
        m_btVisibleRows = m_btRowsPerPage;
        m_bSliderShown = TRUE;
        if (m_pTreeSlider) m_pTreeSlider->ShowWindow(SW_SHOW);
    } else {
        // Fits a byte, as the count is at most the rows per page here.
        m_btVisibleRows = static_cast<BYTE>(m_nRowCount);
        if (m_pTreeSlider && m_pTreeSlider->IsWindowVisible()) {
            m_pTreeSlider->SetSliderValue(0, FALSE);
            m_pTreeSlider->ShowWindow(SW_HIDE);
        }
        m_bSliderShown = FALSE;
        m_nFirstRow = 0;
    }
    // Keeps the last page full: 30 rows with 10 visible allow a first row of 20 at most, so
    // collapsing an entry near the end pulls the view back.
    m_nFirstRow = std::clamp(m_nFirstRow, 0, std::max(0, m_nRowCount - m_btVisibleRows));
    FollowSlider();
}

void CKvListTree::FollowSlider() {
    if (!m_pTreeSlider) return;
    const int extra = m_nRowCount - m_btVisibleRows;
    // Scales the first row to the slider's range: row 5 of 20 hidden rows with a maximum of 100
    // gives 25. The product is taken in 64 bits so that it can't overflow, and with no hidden rows
    // the position is 0.
    const int pos = extra > 0 ? static_cast<int>(static_cast<long long>(m_nFirstRow) * m_pTreeSlider->GetSliderMax() / extra) : 0;
    if (pos != m_pTreeSlider->GetSliderValue()) m_pTreeSlider->SetSliderValue(pos, FALSE);
}

int CKvListTree::SetFirstRow(int nRow) {
    if (nRow < 0 || nRow >= m_nRowCount) return -1;
    m_nFirstRow = nRow;
    FollowSlider();
    return m_nFirstRow;
}

// Does nothing when no row is selected, since RowToItem refuses -1, or for a node, which has no
// selected flag.
void CKvListTree::ClearSelection() {
    int nNode = 0;
    int nSub = 0;
    int nLeaf = 0;
    if (!RowToItem(m_nSelRow, nNode, nSub, nLeaf) || nSub < 0) return;
    SubItem& sub = m_vecNode[nNode].vecSub[nSub];
    if (nLeaf < 0) {
        sub.bSelected = 0;
    } else if (sub.bBranch && sub.bExpanded) {
        sub.vecLeaf[nLeaf].bSelected = 0;
    }
}

// Takes a row counted from the top of the view. Nodes and branches toggle open or closed, while
// plain sub items and leaves become the selection. A click below the last row ends without telling
// the parent.
void CKvListTree::Select(int nVisibleRow) {
    const int row = m_nFirstRow + nVisibleRow;
    int nNode = 0;
    int nSub = 0;
    int nLeaf = 0;
    if (row != m_nSelRow) {
        if (!RowToItem(row, nNode, nSub, nLeaf)) return;
        // Must come before UpdateLayout, which resets the row number this relies on.
        ClearSelection();
        if (nSub < 0) {
            m_vecNode[nNode].bExpanded = m_vecNode[nNode].bExpanded ? 0 : 1;
            UpdateLayout();
        } else if (nLeaf < 0 && m_vecNode[nNode].vecSub[nSub].bBranch) {
            SubItem& sub = m_vecNode[nNode].vecSub[nSub];
            sub.bExpanded = sub.bExpanded ? 0 : 1;
            UpdateLayout();
        } else {
            m_nSelRow = row;
            SubItem& sub = m_vecNode[nNode].vecSub[nSub];
            if (nLeaf < 0) {
                sub.bSelected = 1;
            } else {
                sub.vecLeaf[nLeaf].bSelected = 1;
            }
        }
    }
    // Also sent when the selected row is clicked again. After a toggle the row passed is -1,
    // because UpdateLayout dropped the selection.
    if (CJxBaseWindow* pParent = GetParentWnd())
        pParent->SendMessageA(kListTreeMessage, static_cast<WPARAM>(GetID()), m_nSelRow);
}

void CKvListTree::ShowChar() {
    const int x = m_rcWindow.left;
    // The selection picture is drawn before the rows so that marks and text lie over it. It is
    // centred when narrower than the window: 100 in 160 starts 30 in; otherwise it starts at the
    // left edge.
    if (m_nSelRow >= m_nFirstRow && m_nSelRow < m_nFirstRow + m_btVisibleRows) {
        if (platform::data::IDataAni* pSel = TreeAni("ani/Control.ani", m_strSelectPic)) {
            int w = 0;
            int h = 0;
            pSel->GetSize(0, w, h);
            const int width = m_rcWindow.right - m_rcWindow.left;
            const int left = w < width ? x + (width - w) / 2 : x;
            pSel->Show(0, left, m_rcWindow.top + (m_nSelRow - m_nFirstRow) * m_btItemHeight, 255, 0);
        }
    }
    platform::data::IDataAni* pExpand = TreeAni(g_szControlAni, m_strExpandMark);
    platform::data::IDataAni* pEntry = TreeAni(g_szControlAni, m_strEntryMark);
    for (int i = 0; i < m_btVisibleRows; ++i) {
        int nNode = 0;
        int nSub = 0;
        int nLeaf = 0;
        // Ends the drawing when the rows run out before the page does.
        if (!RowToItem(m_nFirstRow + i, nNode, nSub, nLeaf)) break;
        const int y = m_rcWindow.top + i * m_btItemHeight;
        std::string text;
        int mark = x;
        DWORD color = m_dwFontColor;
        if (nSub < 0) {
            const Node& node = m_vecNode[nNode];
            if (pExpand) pExpand->Show(node.bExpanded ? 1 : 0, mark, y, 255, 0);
            text = node.strText;
        } else {
            const SubItem& sub = m_vecNode[nNode].vecSub[nSub];
            if (nLeaf >= 0) {
                mark = x + 32;
                if (pEntry) pEntry->Show(sub.vecLeaf[nLeaf].bSelected ? 1 : 0, mark, y, 255, 0);
                text = sub.vecLeaf[nLeaf].strText;
            } else if (sub.bBranch) {
                mark = x + 16;
                if (pExpand) pExpand->Show(sub.bExpanded ? 1 : 0, mark, y, 255, 0);
                text = sub.strText;
            } else {
                mark = x + 16;
                if (pEntry) pEntry->Show(sub.bSelected ? 1 : 0, mark, y, 255, 0);
                text = sub.strText;
            }
            // Strips only the local copy, so GetRowText still returns the marker. Node texts are
            // drawn as they are.
            if (StripTreeMarker(text)) color = kMarkedRed;
        }
        // Text starts 20 right of its mark, which is indented 16 per level, so a leaf's text
        // begins at 52.
        CMyBitmap::ShowStringEx(mark + 20, y, 0xff000000 | color, text.c_str(), nullptr, GetTextHeight(), 0,
                                _TEXT_STYLE_NORMAL, 0xff000000);
    }
}

void CKvListTree::OnLButtonDown(UINT nFlags, POINT pt) {
    // The height test avoids a division by zero. With rows of 18, a click 40 below the top falls
    // on visible row 2.
    if (m_btItemHeight) Select((pt.y - m_rcWindow.top) / m_btItemHeight);
    if (CJxBaseWindow* pParent = GetParentWnd(); pParent && pParent->GetWindowType() == JX_WINDOW_DIALOG) SetCapture();
    CJxList::OnLButtonDown(nFlags, pt);
}

void CKvListTree::OnLButtonUp(UINT nFlags, POINT pt) {
    ReleaseCapture();
    CJxList::OnLButtonUp(nFlags, pt);
}

void CKvListTree::OnMouseWheel(UINT, short zDelta, POINT) {
    if (zDelta > 0) {
        if (m_nFirstRow > 0) --m_nFirstRow;
    } else if (zDelta < 0) {
        // Moves one row per message whatever the wheel distance, and stops once the last row is in
        // view.
        if (m_nFirstRow + m_btRowsPerPage < m_nRowCount) ++m_nFirstRow;
    }
    FollowSlider();
}

LRESULT CKvListTree::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VSCROLL && m_pTreeSlider &&
        (wParam == GUI_SLIDER_DRAG || wParam == GUI_SLIDER_RELEASE || wParam == GUI_SLIDER_SET)) {
        // The reverse of FollowSlider: value 25 of 100 with 20 hidden rows gives first row 5. A
        // maximum of 0 leaves the view as it is, and the message goes on to the base list in
        // either case.
        const int max = m_pTreeSlider->GetSliderMax();
        if (max > 0)
            m_nFirstRow = static_cast<int>(static_cast<long long>(m_nRowCount - m_btVisibleRows) *
                                           m_pTreeSlider->GetSliderValue() / max);
    }
    return CJxList::WindowProc(message, wParam, lParam);
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
