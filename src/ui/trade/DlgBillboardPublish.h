// A new advertisement for one of the billboards (dialog 460): the text box
// with a hint until the player clicks into it, and publish, which needs 25
// magic stones and a text of 1 to 80 bytes.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"

class CDlgBillboardPublish : public CKvDialog {
public:
    enum { IDD = 460, TEXT_EDIT = 1093, TEXT_AREA = 2303, BTN_PUBLISH = 1477, MAX_TEXT = 80, MIN_STONES = 25 };
    explicit CDlgBillboardPublish(CJxBaseWindow* pParent = nullptr);

    void SetBoard(int nBoard) { m_usBoard = static_cast<WORD>(nBoard); }
    int GetBoard() const { return m_usBoard; }
    // Empties the text box while the dialog is shown.
    void ClearText();
    BOOL IsEditFocused() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnPublish();
    void OnHide() { ShowWindow(SW_HIDE); }

    CKvStatic m_staTitle, m_staCost, m_staArea;
    CKvEdit m_edtText;
    CKvButton m_btnPublish, m_btnCancel, m_btnClose, m_btnHelp;
    WORD m_usBoard = 0xFFFF;
    BOOL m_bTyped = FALSE;
};

CDlgBillboardPublish& GetDlgBillboardPublish();
