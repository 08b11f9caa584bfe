/*
 * Shows the card number, which is kept in m_nNumber and written on showing or on the token card
 * event. SetNumber alone does not change the line: with the window open, the event has to follow
 * it.
 */
#include "ui/trade/DlgTokenCard.h"

#include <cstdio>

CDlgTokenCard::CDlgTokenCard(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) { RegisterEvent(EVENT_TOKEN_CARD); }

void CDlgTokenCard::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 5587, m_staLine);
    DDX_Control(pDX, 1618, m_btnTake);
    DDX_Control(pDX, 1180, m_btnClose);
}

void CDlgTokenCard::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1180, &CDlgTokenCard::OnClose);
    PushMsgMap(WM_COMMAND, 1618, &CDlgTokenCard::OnTake);
}

BOOL CDlgTokenCard::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staLine, &m_btnTake, &m_btnClose}) AddCtrl(pCtrl);
    return TRUE;
}

void CDlgTokenCard::WriteNumber() {
    char szLine[16];
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 bytes are
    // enough.
    std::snprintf(szLine, sizeof szLine, "%d", m_nNumber);
    m_staLine.SetWindowTextA("");
    m_staLine.SetWindowTextA(szLine);
}

BOOL CDlgTokenCard::OnEvent(int nEvent) {
    // The base class sees the event first and its answer is returned, whether or not the number
    // was rewritten.
    const BOOL bHandled = CKvDialog::OnEvent(nEvent);
    if (nEvent == EVENT_TOKEN_CARD) WriteNumber();
    return bHandled;
}

LRESULT CDlgTokenCard::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The line is emptied on hiding, so every showing has to write it again.
    if (message == WM_SHOWWINDOW) {
        if (wParam)
            WriteNumber();
        else
            m_staLine.SetWindowTextA("");
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
