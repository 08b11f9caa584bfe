// The action grid of the emote selector (dialog 750): the role actions of
// the client action table as a grid of animated icons; a click performs the
// action under the cursor when the hero's states allow it.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgActionGrid : public CKvDialog {
public:
    enum { IDD = 750 };
    CDlgActionGrid() : CKvDialog(IDD) {}

    int GetRows() const;
    // 1-based; -1 when no action is under the cursor.
    int GetSelected() const { return m_nSelected; }
    // The selection of a point relative to the window.
    int CellAt(POINT ptClient) const;
    // Performs the selected action when the hero may.
    void Perform();
    // Whether the hero's state allows an action of the kind; refusals post 1197.
    static BOOL CanPerform(int nKind);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseMove(UINT nFlags, POINT pt) override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;

protected:
    BOOL OnInitDialog() override;

private:
    BOOL m_bLayoutLoaded = FALSE;
    int m_nCount = 0, m_nColumns = 0, m_nGridX = 0, m_nGridY = 0, m_nValue5 = 0, m_nValue6 = 0;
    int m_nCellWidth = 0, m_nCellHeight = 0;
    DWORD m_dwShownTime = 0;
    int m_nSelected = -1;
};
