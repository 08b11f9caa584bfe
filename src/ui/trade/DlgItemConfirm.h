// The item confirm (dialog 284): the player puts one item of the packages
// into the slot and confirms, and the hero sends item action 16 for it.
// Mode 0 (window number 28) needs 100 money and shows a hint; mode 1 comes
// from the server's action message.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgItemConfirm : public CKvDialog {
public:
    enum { IDD = 284, MIN_MONEY = 100 };
    enum : DWORD { NO_ITEM = 0xFFFFFFFF };
    explicit CDlgItemConfirm(CJxBaseWindow* pParent = nullptr);

    // Stores the mode and shows the dialog.
    void Open(int nMode);
    // The item the player drops on the dialog; a press on the slot places it.
    void SetItemId(DWORD idItem) { m_idItem = idItem; }
    DWORD GetItemId() const { return m_idItem; }
    int GetMode() const { return m_nMode; }
    // Shows the dropped item in the slot when it may be confirmed; the
    // carried icon goes back to the package in any case.
    void PutItem();
    // The carried icon back, no item, the slot emptied, hidden.
    void Reset();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnOk();
    void OnHelp() {}
    // The title, and the hint of the paid mode.
    void ShowModeTexts();

    CKvStatic m_staTitle, m_staHint;
    CKvImage m_imgSlot, m_imgSword;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;
    DWORD m_idItem = NO_ITEM;
    int m_nMode = 0;
};

CDlgItemConfirm& GetDlgItemConfirm();
