/*
 * Takes a number of units, checks it against the limit and the hero's silver, and sends the
 * request. Both pages share one dialog: Open hides every control, then shows those of the page
 * asked for. OnBtnOk leaves the dialog open when the input is empty or too large, so that it can
 * be corrected, and hides it when silver is short or the request has gone out.
 */
#include "ui/character/DlgRemoteBrowseConfirm.h"

#include <algorithm>
#include <cstdlib>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "shell/MyShellApp.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kTextHint = 127254;
constexpr DWORD kTextSuccess = 127259;
constexpr DWORD kTextTooMany = 310025;
constexpr DWORD kCmdSilverShort = 529;

// A data-set text with its escapes turned into characters.
void SetEscapedText(CKvStatic& sta, DWORD idText) {
    char szText[1024] = "";
    SafeStrCopy(szText, sizeof szText, GameText(idText));
    sta.SetWindowTextA(FormatText(szText, 0));
}

}  // namespace

CDlgRemoteBrowseConfirm::CDlgRemoteBrowseConfirm(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgRemoteBrowseConfirm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HINT, m_staHint);
    DDX_Control(pDX, IDC_COUNT, m_edtCount);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_SUCCESS, m_staSuccess);
    DDX_Control(pDX, IDC_SUCCESS_OK, m_btnSuccessOk);
}

void CDlgRemoteBrowseConfirm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnBtnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_SUCCESS_OK, [this] { ShowWindow(SW_HIDE); });
}

void CDlgRemoteBrowseConfirm::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtCount.PreSetParam(FALSE, 0, 0xFFFFFF);
}

BOOL CDlgRemoteBrowseConfirm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staHint, TRUE);
    AddCtrl(&m_edtCount, TRUE);
    for (CKvButton* pBtn : {&m_btnOk, &m_btnCancel, &m_btnSuccessOk}) AddCtrl(pBtn, TRUE);
    AddCtrl(&m_staSuccess, TRUE);
    m_edtCount.SetBackGroundAni("szsrk");
    // Three characters still admit numbers above the limit of 20, so OnBtnOk has to check it.
    m_edtCount.SetLimitText(3);
    SetEscapedText(m_staHint, kTextHint);
    return TRUE;
}

void CDlgRemoteBrowseConfirm::Open(int nPage, int) {
    if (!IsWindowVisible()) return;
    m_nPage = nPage;
    // Hiding everything first keeps the controls of the former page from staying on screen; a page
    // number that is neither of the two shows none of them.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staHint, &m_edtCount, &m_btnOk, &m_btnCancel, &m_staSuccess,
                                                           &m_btnSuccessOk})
        pCtrl->ShowWindow(SW_HIDE);
    if (nPage == PAGE_INPUT) {
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staHint, &m_edtCount, &m_btnOk, &m_btnCancel})
            pCtrl->ShowWindow(SW_SHOW);
        m_edtCount.SetWindowTextA("1");
    } else if (nPage == PAGE_SUCCESS) {
        m_staSuccess.ShowWindow(SW_SHOW);
        m_btnSuccessOk.ShowWindow(SW_SHOW);
        SetEscapedText(m_staSuccess, kTextSuccess);
    }
}

BOOL CDlgRemoteBrowseConfirm::IsEditFocused() { return IsWindowVisible() && m_edtCount.IsFocus(); }

void CDlgRemoteBrowseConfirm::OnBtnOk() {
    char szCount[64] = "";
    SafeStrCopy(szCount, sizeof szCount, m_edtCount.GetWindowTextString().c_str());
    // Only an empty field stops here; a typed 0 goes on and is sent as a request for 0 units.
    if (!szCount[0]) return;
    // A negative number asks for nothing, as 0 does.
    const int nCount = std::max(0, std::atoi(szCount));
    if (nCount > MAX_UNITS) {
        ShowMsgBox(GameText(kTextTooMany));
        return;
    }
    // The limit check above must come first: it bounds the product at 20 * 10000 = 200000, so the
    // unsigned multiplication cannot wrap. 5 units need 50000 silver, and having exactly that much
    // is enough.
    if (static_cast<unsigned>(nCount) * kSilverPerUnit > g_objHero.GetMoneyAmount()) {
        PostCmd(kCmdSilverShort, 0);
        ShowWindow(SW_HIDE);
        return;
    }
    g_objHero.RequestRemoteBrowse(nCount);
    ShowWindow(SW_HIDE);
}
