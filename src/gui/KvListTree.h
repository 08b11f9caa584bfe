// A three-level tree (nodes, sub-items, leaves) drawn by the control itself,
// with its own scrolling through an attached slider, a selection picture and
// red texts for failed and unaccepted entries.
#pragma once

#include <string>

#include "base/SafeVector.h"
#include "platform/gui/JxList.h"

class CKvListTree : public CJxList {
public:
    struct Leaf {
        std::string strText;
        BYTE bSelected = 0;
        DWORD dwData = 0;
    };
    struct SubItem {
        std::string strText;
        BYTE bSelected = 0;
        DWORD dwData = 0;
        BYTE bBranch = 0;
        BYTE bExpanded = 0;
        CSafeVector<Leaf> vecLeaf;
    };
    struct Node {
        std::string strText;
        BYTE bExpanded = 0;
        CSafeVector<SubItem> vecSub;
    };

    CKvListTree() = default;
    // Keeps the slider (not owned), marks the list pre-set, then InitData.
    void PreSetParam(CJxSlider* pSlider);
    BOOL InitData() override;
    int AddNode(const char* text, BOOL bExpanded);
    int AddSubItem(int nNode, const char* text, BOOL bSelected, BOOL bBranch, BOOL bExpanded);
    int AddLeaf(int nNode, int nSub, const char* text);
    // Leaf -1: the sub-item's own data (only for a sub-item that is no branch). -1 when refused.
    int SetSubItemData(int nNode, int nSub, int nLeaf, DWORD value);
    DWORD GetSubItemData(int nNode, int nSub, int nLeaf) const;
    void ResetContent();
    void UpdateLayout();
    void Select(int nVisibleRow);
    int GetFirstRow() const { return m_nFirstRow; }
    int SetFirstRow(int nRow);
    int GetRowCount() const { return m_nRowCount; }
    int GetSelectedRow() const { return m_nSelRow; }
    int GetNodeCount() const { return static_cast<int>(m_vecNode.size()); }
    int GetSubItemCount(int nNode) const;
    int GetLeafCount(int nNode, int nSub) const;
    int GetRowsPerPage() const { return m_btRowsPerPage; }
    int GetVisibleRows() const { return m_btVisibleRows; }
    // Finds the node, sub-item (-1 for a node row) and leaf (-1 for none) of a row.
    BOOL RowToItem(int nRow, int& nNode, int& nSub, int& nLeaf) const;
    // The text of a row as added ("" past the last row).
    std::string GetRowText(int nRow) const;

    void ShowChar() override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnLButtonUp(UINT nFlags, POINT pt) override;
    void OnMouseWheel(UINT nFlags, short zDelta, POINT pt) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int CountRows() const;
    void FollowSlider();
    void ClearSelection();
    bool HasSub(int nNode, int nSub) const;

    CSafeVector<Node> m_vecNode;
    CJxSlider* m_pTreeSlider = nullptr;
    BOOL m_bSliderShown = FALSE;
    std::string m_strSelectPic = "HotkeySetSelect";
    std::string m_strExpandMark;
    std::string m_strEntryMark;
    BYTE m_btRowsPerPage = 0;
    BYTE m_btVisibleRows = 0;
    BYTE m_btItemHeight = 0;
    int m_nFirstRow = 0;
    int m_nSelRow = -1;
    int m_nRowCount = 0;
};
