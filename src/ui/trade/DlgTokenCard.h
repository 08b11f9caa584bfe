// The token card notice of the main panel (dialog 1529): a description line
// with the card number, a take-card button and close. GUI event 40 writes
// the line again.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvRichStatic.h"

class CDlgTokenCard : public CKvDialog {
public:
    enum { IDD = 1529, EVENT_TOKEN_CARD = 40 };
    explicit CDlgTokenCard(CJxBaseWindow* pParent = nullptr);

    void SetNumber(int nNumber) { m_nNumber = nNumber; }
    int GetNumber() const { return m_nNumber; }
    BOOL OnEvent(int nEvent) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void WriteNumber();
    void OnClose() { ShowWindow(SW_HIDE); }
    // Taking the card has no action of its own.
    void OnTake() {}

    CKvRichStatic m_staLine;
    CKvButton m_btnTake, m_btnClose;
    int m_nNumber = 0;
};

CDlgTokenCard& GetDlgTokenCard();
