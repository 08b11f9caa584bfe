/*
 * Collects a type and four numbers and hands them to the prompt queue. Picking a row in the
 * drop-down list comes back as GUI_MSG_LIST_CHOSEN and sets m_nType, which decides how the second
 * field is read: for a money type OnAmountChanged keeps the plain number in m_dwAmount while the
 * field shows it with commas. OnSubmit sends nothing until a type is chosen and each field has
 * text. Open must follow the showing of the window, since it starts the time that OnClose checks.
 */
#include "ui/system/DlgReturnForm.h"

#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "items/PromptQueue.h"
#include "platform/core/Clock.h"
#include "platform/gui/GuiMessages.h"

namespace {

constexpr DWORD kTextNoType = 161295, kTextFirstType = 161291, kTextTooEarly = 161310;
// The first line is for a missing type, the next four for the fields in their order.
constexpr DWORD kTextMissing[] = {161296, 161297, 161298, 161299, 161300};

void ReturnFormLine(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xFF0000); }

// The digits with a comma before the last three and the last six.
std::string WithCommas(const std::string& strDigits) {
    // "12345" becomes "12,345" and "1234567" becomes "1,234,567". Two commas are enough because
    // the caller passes at most nine characters.
    const size_t n = strDigits.size();
    if (n <= 3) return strDigits;
    if (n <= 6) return strDigits.substr(0, n - 3) + "," + strDigits.substr(n - 3);
    return strDigits.substr(0, n - 6) + "," + strDigits.substr(n - 6, 3) + "," + strDigits.substr(n - 3);
}

}  // namespace

void CDlgReturnForm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // The field ids follow each other from IDC_FIRST, so m_edtField[1] is IDC_AMOUNT, the one
    // whose changes are watched.
    for (int i = 0; i < EDITS; ++i) DDX_Control(pDX, IDC_FIRST + i, m_edtField[i]);
    DDX_Control(pDX, IDC_TYPE, m_staType);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TYPE_LIST, m_btnTypeList);
    DDX_Control(pDX, IDC_SUBMIT, m_btnSubmit);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CLOSE2, m_btnClose2);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    for (int i = 0; i < CAPTIONS; ++i) DDX_Control(pDX, IDC_CAPTION + i, m_staCaption[i]);
}

void CDlgReturnForm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TYPE_LIST, &CDlgReturnForm::OnTypeList);
    PushMsgMap(WM_COMMAND, IDC_SUBMIT, &CDlgReturnForm::OnSubmit);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgReturnForm::OnClose);
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, &CDlgReturnForm::OnClose);
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    // The notification code sits in the high word and the control id in the low word, as in the
    // wParam of WM_COMMAND.
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | IDC_AMOUNT, &CDlgReturnForm::OnAmountChanged);
}

void CDlgReturnForm::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvEdit& edt : m_edtField) edt.PreSetParam(0, 0, 0xFFFFFF);
}

BOOL CDlgReturnForm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvEdit& edt : m_edtField) {
        AddCtrl(&edt, TRUE);
        edt.SetLimitText(EDIT_LIMIT);
    }
    AddCtrl(&m_staType, FALSE);
    AddCtrl(&m_staTitle, FALSE);
    for (CKvStatic& sta : m_staCaption) AddCtrl(&sta, FALSE);
    AddCtrl(&m_btnTypeList, TRUE);
    AddCtrl(&m_btnSubmit, TRUE);
    AddCtrl(&m_btnClose, TRUE);
    AddCtrl(&m_btnClose2, TRUE);
    AddCtrl(&m_btnHelp, TRUE);
    m_dlgDropDownList.SetMode(LIST_MODE);
    m_dwMinOpenMs = MIN_OPEN_MS;
    // Esc (the main window's close-top) leaves it open.
    m_bIgnoreEnterBattleClose = TRUE;
    m_staType.SetWindowTextA(GameText(kTextNoType));
    return TRUE;
}

void CDlgReturnForm::Open() {
    // A hidden form is left as it is, with its old start time.
    if (!IsWindowVisible()) return;
    Reset();
    m_dwOpenTick = timeGetTime();
}

void CDlgReturnForm::Reset() {
    m_nType = 0;
    m_dwAmount = 0;
    for (CKvEdit& edt : m_edtField) edt.SetWindowTextA("");
    m_dlgDropDownList.ShowWindow(SW_HIDE);
    m_staType.SetWindowTextA(GameText(kTextNoType));
}

LRESULT CDlgReturnForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam && GetGuiMgr()) m_edtField[0].SetFocus();
    if (message == GUI_MSG_LIST_CHOSEN) OnTypeChosen();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgReturnForm::OnTypeList() {
    if (m_dlgDropDownList.IsWindowVisible()) {
        m_dlgDropDownList.ShowWindow(SW_HIDE);
        return;
    }
    m_dlgDropDownList.ShowWindow(SW_SHOW);
    RECT rcType{};
    m_staType.GetWindowRect(&rcType);
    // The list is moved in the dialog's own coordinates, so the type's rectangle is converted
    // first; the list then hangs from its lower left corner and keeps its size.
    ScreenToClient(&rcType);
    RECT rcList{};
    m_dlgDropDownList.GetWindowRect(&rcList);
    m_dlgDropDownList.MoveWindow(rcType.left, rcType.bottom, rcList.right - rcList.left, rcList.bottom - rcList.top,
                                 FALSE);
    if (m_nType < 0) m_nType = 0;
    if (m_nType > TYPES) m_nType = TYPES;
    // Types count from 1 and rows from 0; with no type chosen the row is -1.
    m_dlgDropDownList.GetList().SetCurSel(m_nType - 1);
}

void CDlgReturnForm::OnTypeChosen() {
    const int nRow = m_dlgDropDownList.GetList().GetCurSel();
    if (nRow < 0 || nRow >= TYPES) return;
    m_nType = nRow + 1;
    m_staType.SetWindowTextA(GameText(kTextFirstType + static_cast<DWORD>(nRow)));
    m_dlgDropDownList.ShowWindow(SW_HIDE);
    // The second field means something else for another type, so what was typed there is dropped.
    // This also happens when the same type is picked again.
    m_edtField[1].SetWindowTextA("");
}

void CDlgReturnForm::OnClose() {
    // The unsigned difference stays right when the tick count wraps: opened at 0xFFFFFF00 and
    // closed at 0x100 gives 0x200 ms. Exactly 900000 ms is still too early.
    if (timeGetTime() - m_dwOpenTick > m_dwMinOpenMs)
        ShowWindow(SW_HIDE);
    else
        ReturnFormLine(kTextTooEarly);
}

void CDlgReturnForm::OnSubmit() {
    if (m_nType == 0) {
        ReturnFormLine(kTextMissing[0]);
        return;
    }
    char szText[EDITS][16] = {};
    for (int i = 0; i < EDITS; ++i) {
        m_edtField[i].GetWindowText(szText[i], sizeof szText[i]);
        // The first empty field ends the attempt with its own line, so the player is told of one
        // gap at a time.
        if (!szText[i][0]) {
            ReturnFormLine(kTextMissing[i + 1]);
            return;
        }
    }
    const DWORD dwFirst = static_cast<DWORD>(std::strtoul(szText[0], nullptr, 10));
    // A money field holds commas, at which atol would stop: "12,345" would be read as 12. The
    // number kept by OnAmountChanged is used instead.
    const DWORD dwSecond = IsMoneyType() ? m_dwAmount : static_cast<DWORD>(std::atol(szText[1]));
    GetPromptQueue()->SubmitForm(dwFirst, static_cast<DWORD>(m_nType), dwSecond,
                                 static_cast<DWORD>(std::atol(szText[2])), static_cast<DWORD>(std::atol(szText[3])));
}

// The amount of the money types, with thousands commas as it is typed; a
// lone 0 empties the field and more than nine digits are cut to nine.
void CDlgReturnForm::OnAmountChanged() {
    if (!IsMoneyType() || m_bRewriting) return;
    char szText[12] = "";
    m_edtField[1].GetWindowText(szText, sizeof szText);
    CKvEdit& edt = m_edtField[1];
    // Setting the text below can raise the change notice again; the flag makes that inner call
    // return at once. It has to be cleared on the way out, or later typing would be ignored.
    m_bRewriting = true;
    if (std::strcmp(szText, "0") == 0) {
        edt.SetWindowTextA("");
    } else if (std::strlen(szText) < 3) {
            m_dwAmount = static_cast<DWORD>(std::atol(szText));
    } else {
        std::string strDigits;
        int nCommas = 0;
        // The commas of the last rewrite are taken out before new ones are set: typing 5 after
        // "1,234" gives "1,2345", then the digits "12345", the amount 12345 and the text "12,345".
        for (const char* p = szText; *p; ++p) {
            if (*p == ',' && nCommas < 2) {
                ++nCommas;
                continue;
            }
            strDigits += *p;
        }
        // Nine digits and two commas make 11 characters, which just fits szText with its ending
        // zero and stays within the field's limit.
        if (strDigits.size() > 9) strDigits.resize(9);
        m_dwAmount = static_cast<DWORD>(std::atol(strDigits.c_str()));
        edt.SetWindowTextA(WithCommas(strDigits).c_str());
        // The rewrite may have added a comma, so the caret is put at the end; EDIT_LIMIT lies
        // beyond the longest text.
        edt.SetSel(EDIT_LIMIT, EDIT_LIMIT);
    }
    m_bRewriting = false;
}
