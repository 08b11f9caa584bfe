// The switch bar between the clients of one user (dialog 709): one row per
// listed client, the main client first, each with a tab, a second button and
// a background; the per-frame dialog pass shows it while more than one
// client runs. It folds down to its fold toggle.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgMultiClientBar : public CKvDialog {
public:
    enum { IDD = 709, ROW_COUNT = 6, IDC_FOLD_TOGGLE = 3244, IDC_FOLD = 3282 };
    explicit CDlgMultiClientBar(CJxBaseWindow* pParent = nullptr);

    // Each frame while shown: this client's tab selected and its second
    // button on frame 1, then the dialog and the name under the cursor.
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A left press: a blocked main window says so (130006); otherwise a tab
    // asks its client to the front and a second button posts command 1 here
    // or asks its client to the front and to post its own.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PreSetParam() override;

    // Shown only: hides the 18 row controls and the fold button.
    void HideRows();
    // Shown only: folded, the bar shrinks to its fold toggle keeping its
    // top-left corner; unfolded, the rows of the listed clients (at most six)
    // and the fold button show and the bar goes back to its default place.
    void Relayout();
    // Draws the name of the first listed row whose tab is under the cursor.
    void ShowHoverName();
    void SetValue(DWORD dwValue);
    // The top offset of the strip above the screen (command 371); the bar
    // lays its rows out again below it.
    void SetTopOffset(int nOffset);
    int GetTopOffset() const { return m_nTopOffset; }
    DWORD GetValue() const { return m_dwValue; }
    BOOL IsFolded() const { return m_bFolded; }
    void OnFold();
    void OnFoldToggle();
    // Row controls: 0 the tab, 1 the second button, 2 the background.
    CJxCtrl& RowCtrl(int nRow, int nWhich);
    CKvButton& FoldButton() { return m_btnFold; }
    CKvButton& FoldToggle() { return m_btnFoldToggle; }
    static int RowCtrlId(int nRow, int nWhich);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    CKvButton m_btnTab[ROW_COUNT];
    CKvButton m_btnSecond[ROW_COUNT];
    CKvStatic m_staBack[ROW_COUNT];
    CKvButton m_btnFoldToggle;
    CKvButton m_btnFold;
    BOOL m_bFolded = FALSE;
    DWORD m_dwValue = 0;
    RECT m_rcDefault{0, 0, 0, 0};
    BOOL m_bHasDefault = FALSE;
    int m_nTopOffset = 0;
};

CDlgMultiClientBar& GetDlgMultiClientBar();
