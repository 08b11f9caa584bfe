/*
 * Shows a fixed table of texts and hands a remembered value back when OK is pressed. One constant
 * table pairs control ids with text ids and drives both the binding and the filling of the
 * statics. ShowWithParam stores the value, OnBtnOk posts it with the return command, and the close
 * button only hides the window.
 */
#include "ui/creatures/DlgBestionTalentTable.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"

namespace bestion_talent_table {

// The statics and their texts: the main title, the three titles, the nine
// rows of each column, the four talent labels, the three bonus labels and
// the three bonus values.
constexpr struct {
    // A row's index is also its index in m_staText. The row count must equal TEXTS: surplus rows
    // do not compile, and missing ones would be filled with zero ids.
    int nId;
    DWORD idText;
} kTexts[CDlgBestionTalentTable::TEXTS] = {
    {2421, 160248}, {1457, 160090}, {1458, 160091}, {1459, 160092}, {2337, 160093}, {1461, 160094}, {1462, 160095},
    {1463, 160096}, {1464, 160097}, {1465, 160098}, {1466, 160099}, {1467, 160100}, {1468, 160101}, {1469, 160102},
    {1470, 160103}, {1471, 160104}, {1472, 160105}, {1473, 160106}, {1474, 160107}, {1475, 160108}, {1476, 160109},
    {1477, 160110}, {1478, 160235}, {1479, 160234}, {1480, 160233}, {1481, 160232}, {1485, 160062}, {1486, 160062},
    {1487, 160062}, {1482, 160236}, {1483, 160237}, {1484, 160238}};
constexpr DWORD kCmdBack = 301;

}  // namespace bestion_talent_table

namespace btt = bestion_talent_table;

void CDlgBestionTalentTable::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < TEXTS; ++i) DDX_Control(pDX, btt::kTexts[i].nId, m_staText[i]);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionTalentTable::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgBestionTalentTable::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgBestionTalentTable::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < TEXTS; ++i) {
        AddCtrl(&m_staText[i], 1);
        // The texts are set once, here; showing the table again does not reload them.
        m_staText[i].SetWindowTextA(GameText(btt::kTexts[i].idText));
    }
    AddCtrl(&m_btnOk, 1);
    AddCtrl(&m_btnClose, 1);
    AddCtrl(&m_btnHelp, 1);
    return TRUE;
}

LRESULT CDlgBestionTalentTable::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Enter and Esc neither close the table nor stand for OK.
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) return 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The value is stored before the window shows, so OK cannot post an older one. Showing the window
// by other means keeps the last value, at first 1.
void CDlgBestionTalentTable::ShowWithParam(int nValue) {
    m_nReturnParam = nValue;
    ShowWindow(SW_SHOW);
}

void CDlgBestionTalentTable::OnBtnOk() {
    PostCmd(btt::kCmdBack, static_cast<DWORD>(m_nReturnParam));
    ShowWindow(SW_HIDE);
}

BOOL CDlgBestionTalentTable::Show() {
    CKvDialog::Show();
    return 1;
}
