/*
 * Takes a day, month and two-digit year from three edit fields and sends them to the server as one
 * number. The fields are emptied each time the window is shown, so an earlier entry does not come
 * back. OnOk refuses bad input step by step, with a red line and the window left open, and the
 * first date it lets through is tomorrow.
 */
#include "ui/trade/DlgDatePicker.h"
#include "ui/trade/GoodsHelpers.h"

#include <cstdlib>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"

namespace {

// atoi gives 0 for an empty field or one that does not start with a number, so a blank field
// reaches the checks in OnOk as 0.
int NumberOf(const CKvEdit& edit) { return std::atoi(edit.GetWindowTextString().c_str()); }

}  // namespace

CDlgDatePicker::CDlgDatePicker(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgDatePicker::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1093, m_edtYear);
    DDX_Control(pDX, 1094, m_edtMonth);
    DDX_Control(pDX, 1095, m_edtDay);
    DDX_Control(pDX, 3599, m_staYear);
    DDX_Control(pDX, 3600, m_staMonth);
    DDX_Control(pDX, 3601, m_staDay);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, 1114, m_btnOk);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgDatePicker::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1114, &CDlgDatePicker::OnOk);
    PushMsgMap(WM_COMMAND, 1180, &CDlgDatePicker::OnClose);
}

BOOL CDlgDatePicker::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvEdit* pEdit : {&m_edtYear, &m_edtMonth, &m_edtDay}) {
        pEdit->PreSetParam(FALSE, 0, 0xFFFFFF);
        pEdit->SetMoneyType(TRUE);
        // Two characters leave no room for a century; OnOk adds 2000 for the validity check.
        pEdit->SetLimitText(2);
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_edtYear, &m_staYear, &m_edtMonth,
                                                         &m_staMonth, &m_edtDay, &m_staDay, &m_btnOk, &m_btnClose,
                                                         &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

BOOL CDlgDatePicker::IsEditFocused() {
    return IsWindowVisible() && (m_edtYear.IsFocus() || m_edtMonth.IsFocus() || m_edtDay.IsFocus());
}

LRESULT CDlgDatePicker::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam)
        for (CKvEdit* pEdit : {&m_edtYear, &m_edtMonth, &m_edtDay}) pEdit->SetWindowTextA("");
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgDatePicker::OnOk() {
    const int nYear = NumberOf(m_edtYear), nMonth = NumberOf(m_edtMonth), nDay = NumberOf(m_edtDay);
    if (!IsValidDate(2000 + nYear, nMonth, nDay)) {
        RedLine(230259);
        return;
    }
    const std::tm today = platform::clock::LocalNow();
    // tm_year counts from 1900 and tm_mon from 0: 126 and 2 become year 26 and month 3, the form
    // the fields use.
    const int nThisYear = today.tm_year % 100, nThisMonth = today.tm_mon + 1, nToday = today.tm_mday;
    if (nYear < nThisYear || nMonth < 0 || nMonth > 12 || nDay < 0 || nDay > 31) {
        RedLine(230186);
        return;
    }
    if (nYear == nThisYear && nMonth < nThisMonth) {
        RedLine(230186);
        return;
    }
    if (nYear == nThisYear && nMonth == nThisMonth && nDay <= nToday) {
        // A day already gone and today itself are both refused, with different texts.
        RedLine(nDay < nToday ? 230186 : 230187);
        return;
    }
    CMsgStringAction msg;
    // Year 27, month 3, day 9 is sent as 270309. The window hides whether or not the message could
    // be created.
    if (msg.Create(ACTION_DATE, static_cast<DWORD>(nYear * 10000 + nMonth * 100 + nDay))) msg.Send();
    ShowWindow(SW_HIDE);
}
