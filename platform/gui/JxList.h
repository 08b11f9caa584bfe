// List of text rows: each row has its text, a data value (-1 when none) and
// a colour. Rows are one font height apart; the list shows as many as fit,
// from its top index. The wheel, the scroll buttons and the slider scroll it.
// A left press on a row selects it and tells the dialog GUI_MSG_LIST_NOTIFY
// (0, row), and the parent box (SetParentCob) GUI_MSG_LIST_CHOSEN (id, row);
// a double click tells GUI_MSG_LIST_NOTIFY (1, row), a right press (2, row).
#pragma once

#include <string>
#include <vector>

#include "platform/gui/JxCtrl.h"

class CJxScrollButton;
class CJxSlider;

class CJxList : public CJxCtrl {
public:
    CJxList();
    // (list type, up button, down button, reserved, reserved, slider). The
    // buttons and the slider (then owned by the list) scroll it.
    void PreSetParam(int nType, CJxScrollButton* pUp, CJxScrollButton* pDown, int nReserved1, int nReserved2,
                     CJxSlider* pSlider);
    // The window that is told the chosen row (GUI_MSG_LIST_CHOSEN).
    void SetParentCob(CJxBaseWindow* pWnd) { m_pParentCob = pWnd; }
    int GetListType() const { return m_nListType; }

    void ResetContent();
    // Returns the new row's index.
    int AddString(const char* text);
    int InsertString(int nIndex, const char* text);
    int DeleteString(int nIndex);
    int GetCount() const { return static_cast<int>(m_vecRow.size()); }
    // Copies the row's text (at most size - 1 bytes, GBK-safe); -1 for no such row.
    int GetText(int nIndex, char* buf, int size) const;
    const char* GetText(int nIndex) const;
    BOOL SetItemData(int nIndex, DWORD data);
    // -1 when the row has no data or does not exist.
    DWORD GetItemData(int nIndex) const;
    BOOL SetItemColor(int nIndex, DWORD color);
    DWORD GetItemColor(int nIndex) const;
    int GetCurSel() const { return m_nCurSel; }
    // -1 clears the selection; returns the selection.
    int SetCurSel(int nIndex);
    int GetTopIndex() const { return m_nTopIndex; }
    int SetTopIndex(int nIndex);
    // Scrolls by whole rows (negative: up).
    void ScrollBy(int nRows);
    int GetVisibleRows() const { return m_nVisibleRows; }
    // The screen rectangle of a row; empty when the row is not shown.
    BOOL GetItemRect(int nIndex, RECT* pRect) const;
    // The row under a screen point; -1 for none.
    int RowFromPoint(POINT pt) const;
    // Columns: a row's text is split at runs of blanks into this many fields,
    // field k drawn at the k-th interval (pixels from the left).
    void SetListLine(int nLines) { m_nListLine = nLines > 0 ? nLines : 1; }
    int GetListLine() const { return m_nListLine; }
    void SetLineInterval(int a, int b, int c, int d);
    // Recomputes the shown rows from the item height and the font, then the slider.
    virtual void SetParameter();
    // Sets the slider from the top index.
    void UpdateSlider();
    // The longest start of a text that fits `width` pixels, never half a GBK pair.
    std::string TrimString(const std::string& text, int width) const;
    // The screen point where the selected row is drawn.
    POINT GetSelectPos() const;
    void SetSelectColor(DWORD color) { m_dwSelectColor = color & 0xffffff; }
    DWORD GetSelectColor() const { return m_dwSelectColor; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnLButtonDblClk(UINT nFlags, POINT pt) override;
    void OnRButtonDown(UINT nFlags, POINT pt) override;
    void OnMouseWheel(UINT nFlags, short zDelta, POINT pt) override;
    void OnSize(int nWidth, int nHeight) override;
    BOOL InitData() override;

    // Draws the rows (the program may draw them itself).
    virtual void ShowChar();

    // The list's text cell; m_btFontHeight is the row height.
    JxFont& m_LstFnt;
    int m_nItemWidth = 0;
    int m_nItemHeight = 0;
    int m_nTrimWidth = 0;
    int m_nVisibleRows = 0;
    // PreSetParam has run.
    BOOL m_bPreSetParam = FALSE;

protected:
    void ShowContent() override;
    int RowHeight() const;
    void ClampTop();
    void Report(UINT message, WPARAM wParam, int row);

    struct Row {
        std::string strText;
        DWORD dwData;
        DWORD dwColor;
        BOOL bColor;
    };
    std::vector<Row> m_vecRow;
    int m_nListType = 1;
    int m_nTopIndex = 0;
    int m_nCurSel = -1;
    int m_nListLine = 1;
    int m_anInterval[4] = {0, 0, 0, 0};
    DWORD m_dwSelectColor = 0xffff00;
    CJxScrollButton* m_pUp = nullptr;
    CJxScrollButton* m_pDown = nullptr;
    CJxSlider* m_pSlider = nullptr;
    CJxBaseWindow* m_pParentCob = nullptr;
};
