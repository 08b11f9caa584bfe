/*
 * Asks the player for three short codes that answer a challenge and hands them to the hero object
 * as numbers. Open stores the mode and calls Reset, which takes the challenge from the hero,
 * spreads it over the three labels and readies the edits. OnSubmit collects the codes, sends them
 * with the mode and hides the edits until the next Reset. The codes are secret, so edits and local
 * buffers are wiped once they have been used.
 */
#include "login/DlgSecurityCardInput.h"

#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"

namespace {

constexpr DWORD kCardInputPromptText = 143252;
constexpr DWORD kCmdCardBackToLogin = 381;
constexpr int kCardInputPromptSize = 255;
constexpr DWORD kCardInputEditColor = 0xFFFFFF;
const char* const kCardInputEditBack = "code-enter";

const int kCardCoordIds[CDlgSecurityCardInput::CODE_AMOUNT] = {
    CDlgSecurityCardInput::IDC_STA_COORD1, CDlgSecurityCardInput::IDC_STA_COORD2,
    CDlgSecurityCardInput::IDC_STA_COORD3};
// Left to right, the order they are read in.
const int kCardCodeIds[CDlgSecurityCardInput::CODE_AMOUNT] = {
    CDlgSecurityCardInput::IDC_EDT_CODE1, CDlgSecurityCardInput::IDC_EDT_CODE2,
    CDlgSecurityCardInput::IDC_EDT_CODE3};

}  // namespace

void CDlgSecurityCardInput::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STA_PROMPT, m_staPrompt);
    // Both id tables are indexed alike, so label i and edit i form a pair. The edit ids run 2463,
    // 2461, 2462, so the order must come from the table and not from the numbers.
    for (int i = 0; i < CODE_AMOUNT; ++i) {
        DDX_Control(pDX, kCardCoordIds[i], m_staCoord[i]);
        DDX_Control(pDX, kCardCodeIds[i], m_edtCode[i]);
    }
    DDX_Control(pDX, IDC_BTN_SUBMIT, m_btnSubmit);
    DDX_Control(pDX, IDC_BTN_REFILL, m_btnRefill);
    DDX_Control(pDX, IDC_BTN_CLOSE, m_btnClose);
}

void CDlgSecurityCardInput::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_BTN_SUBMIT, &CDlgSecurityCardInput::OnSubmit);
    PushMsgMap(WM_COMMAND, IDC_BTN_REFILL, &CDlgSecurityCardInput::OnRefill);
    PushMsgMap(WM_COMMAND, IDC_BTN_CLOSE, &CDlgSecurityCardInput::OnClose);
}

BOOL CDlgSecurityCardInput::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staPrompt, FALSE);
    for (int i = 0; i < CODE_AMOUNT; ++i) {
        AddCtrl(&m_staCoord[i], FALSE);
        CSecretEdit& edit = m_edtCode[i];
        edit.SetLimitText(CODE_LIMIT);
        edit.SetFontColor(kCardInputEditColor);
        edit.SetBackGroundAni(kCardInputEditBack);
        AddCtrl(&edit);
    }
    AddCtrl(&m_btnSubmit);
    AddCtrl(&m_btnRefill);
    AddCtrl(&m_btnClose);
    return TRUE;
}

// The mode is kept for later: OnSubmit sends it along, and OnClose returns to the login only when
// it is 0.
void CDlgSecurityCardInput::Open(int nMode) {
    ShowWindow(SW_SHOW);
    m_nMode = nMode;
    Reset();
}

void CDlgSecurityCardInput::EmptyEdits() {
    for (CSecretEdit& edit : m_edtCode) edit.WipeText();
}

void CDlgSecurityCardInput::Reset() {
    if (!GetSafeHwnd()) return;
    EmptyEdits();
    // Brings back the edits that OnSubmit hid, which is how a refill or a new Open allows another
    // try.
    for (CSecretEdit& edit : m_edtCode) edit.ShowWindow(SW_SHOW);
    const char* pszQuery = g_objHero.GetCardQuery();
    ShowCoordinates(pszQuery);
    char szPrompt[kCardInputPromptSize];
    FormatGameText(szPrompt, sizeof szPrompt, GameText(kCardInputPromptText), {pszQuery});
    m_staPrompt.SetWindowTextA(szPrompt);
}

// Also empties the edits, since codes typed for an earlier challenge do not answer this one. The
// text "B7" gives the labels "B", "7" and an empty one; characters after the third are ignored,
// and null counts as empty.
void CDlgSecurityCardInput::ShowCoordinates(const char* pszText) {
    EmptyEdits();
    const char* p = pszText ? pszText : "";
    for (int i = 0; i < CODE_AMOUNT; ++i) {
        // A short challenge leaves the labels after its end empty.
        const char szOne[2] = {*p, '\0'};
        m_staCoord[i].SetWindowTextA(szOne);
        // Stays on the terminator once it is reached, so a short text is not read past its end.
        if (*p) ++p;
    }
}

// All three codes are needed: if one is empty nothing is sent and the edits keep their text and
// stay visible.
void CDlgSecurityCardInput::OnSubmit() {
    // Room for CODE_LIMIT characters, the limit set on the edits, plus the terminator.
    char szCode[CODE_AMOUNT][CODE_LIMIT + 1];
    bool bAll = true;
    for (int i = 0; i < CODE_AMOUNT; ++i) {
        m_edtCode[i].GetWindowTextA(szCode[i], sizeof szCode[i]);
        bAll = bAll && szCode[i][0] != '\0';
    }
    if (bAll) {
        int nCodes[CODE_AMOUNT];
        // The codes travel as numbers, so a leading zero is lost: "07", "42" and "5" are sent as
        // 7, 42 and 5.
        for (int i = 0; i < CODE_AMOUNT; ++i) nCodes[i] = std::atoi(szCode[i]);
        // The texts are already copied, so the edits are emptied before the codes go out. They are
        // then hidden, and a second press finds them empty and sends nothing.
        EmptyEdits();
        g_objHero.SendCardCode(nCodes, m_nMode);
        WipeBytes(nCodes, sizeof nCodes);
        for (CSecretEdit& edit : m_edtCode) edit.ShowWindow(SW_HIDE);
    }
    // Outside the condition, because an incomplete entry has also put typed characters into this
    // buffer.
    WipeBytes(szCode, sizeof szCode);
}

void CDlgSecurityCardInput::OnRefill() { Reset(); }

void CDlgSecurityCardInput::OnClose() {
    // Only a dialog opened during login has to lead back there; in the other modes closing just
    // hides it.
    if (m_nMode == 0) PostCmd(kCmdCardBackToLogin, 1);
    ShowWindow(SW_HIDE);
}

// A hidden dialog reports no focus, whatever its edits say.
BOOL CDlgSecurityCardInput::IsEditFocused() {
    if (!IsWindowVisible()) return FALSE;
    for (const CSecretEdit& edit : m_edtCode)
        if (edit.IsFocus()) return TRUE;
    return FALSE;
}
