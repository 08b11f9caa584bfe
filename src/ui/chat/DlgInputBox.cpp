/*
 * Runs two small entry windows whose result goes out as a posted command. OK checks the fields and
 * posts CMD_INPUT_DONE, with 0 from the one-line box and 1 from the twice-typed one. Neither OK
 * handler hides its window, because GetInputText answers only while the window is visible: the
 * text has to be read first and the box hidden afterwards. Both boxes share the helpers for
 * notices, field set-up, background and reading, and both empty their fields when shown.
 */
#include "ui/chat/DlgInputBox.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "platform/data/GameDataSet.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kTextEmptyLine = 190052;
constexpr DWORD kTextEmptyEntry = 190015;
constexpr DWORD kTextMismatch = 190016;
constexpr DWORD kTextBadLength = 190049;

void InputNotice(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xff0000); }

// One set-up for the three fields of the two boxes, so that their limit is changed in one place.
void SetUpField(CKvEdit& edit) {
    edit.PreSetParam(FALSE, 0, 0xFFFFFF);
    edit.EnableChinese(FALSE);
    edit.SetLimitText(CDlgInputBox::FIELD_LIMIT);
}

// The window's background frame at its place; FALSE when it has none.
BOOL ShowBackground(CKvDialog& dlg) {
    // A missing data set, an empty title or an animation that is not found ends in FALSE, and both
    // Show methods then leave out their controls as well.
    IGameDataSet* pSet = GameDataSetQuery();
    const char* pszTitle = dlg.GetBackGroundAni();
    platform::data::IDataAni* pAni =
        pSet && pszTitle && pszTitle[0] ? pSet->GetDataAni(g_szControlAni, pszTitle, 1, 30000) : nullptr;
    if (!pAni) return FALSE;
    RECT rc{0, 0, 0, 0};
    dlg.GetWindowRect(&rc);
    pAni->Show(0, rc.left, rc.top, 255, 0);
    return TRUE;
}

// The field's text in the caller's 32-byte buffer.
void ReadField(const CKvEdit& edit, char* pszOut) {
    // The size passed on is fixed at 32, so a caller with a smaller buffer would be overrun.
    edit.GetWindowText(pszOut, CDlgInputBox::TEXT_BYTES);
}

}  // namespace

// --- the one-line box -----------------------------------------------------------------------

void CDlgInputBox::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_TEXT, m_edtText);
}

void CDlgInputBox::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtText.PreSetParam(FALSE, 0, 0xFFFFFF);
}

void CDlgInputBox::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgInputBox::OnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgInputBox::OnCancel);
}

BOOL CDlgInputBox::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnOk);
    AddCtrl(&m_btnCancel);
    AddCtrl(&m_edtText);
    SetUpField(m_edtText);
    return TRUE;
}

BOOL CDlgInputBox::GetInputText(char* pszOut) const {
    // This box is cleared on showing, not on hiding, so the visibility test is what keeps a
    // left-over entry from being read.
    if (!pszOut || !IsWindowVisible() || m_edtText.GetWindowTextString().empty()) return FALSE;
    ReadField(m_edtText, pszOut);
    return TRUE;
}

void CDlgInputBox::OnOk() {
    // An empty line posts nothing and leaves the box open for another try.
    if (!m_edtText.GetWindowTextString().empty())
        PostCmd(CMD_INPUT_DONE, 0);
    else
        InputNotice(kTextEmptyLine);
}

void CDlgInputBox::OnCancel() {
    // The cancel is reported by a command of its own; the twice-typed box just hides.
    ShowWindow(SW_HIDE);
    PostCmd(CMD_INPUT_CANCELLED, 0);
}

BOOL CDlgInputBox::Show() {
    if (!IsWindowVisible()) return CKvDialog::Show();
    // The frame is drawn before the base class runs, so that the controls lie over it.
    if (!ShowBackground(*this)) return FALSE;
    return CKvDialog::Show();
}

LRESULT CDlgInputBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // wParam is nonzero on showing only. The focus is moved only when there is a GUI manager.
        m_edtText.SetWindowTextA("");
        if (GetGuiMgr()) m_edtText.SetFocus();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// --- the twice-typed box --------------------------------------------------------------------

void CDlgInputTwiceBox::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FIRST, m_edtFirst);
    DDX_Control(pDX, IDC_SECOND, m_edtSecond);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_OK, m_btnOk);
}

void CDlgInputTwiceBox::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtFirst.PreSetParam(FALSE, 0, 0xFFFFFF);
    m_edtSecond.PreSetParam(FALSE, 0, 0xFFFFFF);
}

void CDlgInputTwiceBox::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgInputTwiceBox::OnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgInputTwiceBox::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnCancel);
    AddCtrl(&m_btnOk);
    for (CKvEdit* pEdit : {&m_edtFirst, &m_edtSecond}) {
        AddCtrl(pEdit);
        SetUpField(*pEdit);
        // A secret word: drawn as stars, read only by the program.
        pEdit->SetPassword(TRUE);
    }
    return TRUE;
}

BOOL CDlgInputTwiceBox::GetInputText(char* pszOut) const {
    if (!pszOut || !IsWindowVisible()) return FALSE;
    const std::string& strFirst = m_edtFirst.GetWindowTextString();
    const std::string& strSecond = m_edtSecond.GetWindowTextString();
    // The entries are compared again because they may have been edited since OK was pressed. The
    // length is not tested here; OnOk does that.
    if (strFirst.empty() || strSecond.empty() || strFirst != strSecond) return FALSE;
    ReadField(m_edtFirst, pszOut);
    return TRUE;
}

BOOL CDlgInputTwiceBox::IsEditFocused() {
    return IsWindowVisible() && (m_edtFirst.IsFocus() || m_edtSecond.IsFocus());
}

void CDlgInputTwiceBox::Wipe() {
    m_edtFirst.SetWindowTextA("");
    m_edtSecond.SetWindowTextA("");
}

void CDlgInputTwiceBox::OnOk() {
    if (m_edtFirst.GetWindowTextString().empty() || m_edtSecond.GetWindowTextString().empty())
        return InputNotice(kTextEmptyEntry);
    char szFirst[CDlgInputBox::TEXT_BYTES] = {};
    char szSecond[CDlgInputBox::TEXT_BYTES] = {};
    ReadField(m_edtFirst, szFirst);
    ReadField(m_edtSecond, szSecond);
    const size_t nLength = std::strlen(szFirst);
    // Equality is judged before length: "abc" with "abcd" reports a mismatch, "abcde" twice
    // matches but its 5 bytes fall below MIN_BYTES, and "abcdef" twice is posted. Both failures
    // wipe the two fields so the word is typed afresh, while the empty-entry case above keeps what
    // was typed.
    if (std::strcmp(szFirst, szSecond) != 0) {
        InputNotice(kTextMismatch);
        Wipe();
    } else if (nLength >= MIN_BYTES && nLength <= MAX_BYTES) {
        PostCmd(CDlgInputBox::CMD_INPUT_DONE, 1);
    } else {
        InputNotice(kTextBadLength);
        Wipe();
    }
    std::memset(szFirst, 0, sizeof szFirst);
    std::memset(szSecond, 0, sizeof szSecond);
}

BOOL CDlgInputTwiceBox::Show() {
    if (!IsWindowVisible()) return CKvDialog::Show();
    if (!ShowBackground(*this)) return FALSE;
    return CKvDialog::Show();
}

LRESULT CDlgInputTwiceBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // Shown empty, and the word goes as soon as the box hides.
        Wipe();
        // wParam is zero on hiding, when the fields are wiped but the focus is left alone.
        if (wParam && GetGuiMgr()) m_edtFirst.SetFocus();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
