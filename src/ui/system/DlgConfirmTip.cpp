/*
 * Asks for an answer about one number: Open stores it and shows the box, OK passes it to the keyed
 * data manager, and both OK and cancel post an answer command and hide the box. While the box is
 * visible, each Show also draws the manager's entries as plain text lines at the corner of the
 * game view. GetDlgConfirmTip hands out a single static box, so a second Open replaces the value
 * of the first.
 */
#include "ui/system/DlgConfirmTip.h"

#include "base/GameTextFormat.h"
#include "hero/KeyedDataMgr.h"

namespace {

constexpr DWORD kTextTip = 240218;
constexpr DWORD kTextHeader = 240191;
constexpr DWORD kTextEntry = 240192;
constexpr DWORD kTextEntryColour = 340045;
constexpr DWORD kCmdTipAnswer = 1214;
constexpr int kLineStep = 15;
constexpr int kFontSize = 12;

}  // namespace

CDlgConfirmTip::~CDlgConfirmTip() = default;

void CDlgConfirmTip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIP, m_staTip);
    DDX_Control(pDX, IDC_OTHER_TIP, m_staOtherTip);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgConfirmTip::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgConfirmTip::OnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgConfirmTip::OnCancel);
}

BOOL CDlgConfirmTip::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl :
         std::initializer_list<CJxCtrl*>{&m_staTip, &m_staOtherTip, &m_btnOk, &m_btnCancel, &m_btnHelp})
        AddCtrl(pCtrl);
    // The tips are text on the box's own picture.
    m_staTip.m_nBgShowMode = 6;
    m_staOtherTip.m_nBgShowMode = 6;
    m_style.ReadSetup();
    return TRUE;
}

void CDlgConfirmTip::Open(int nValue) {
    m_nValue = nValue;
    m_staTip.SetWindowTextA(GameText(kTextTip));
    ShowWindow(SW_SHOW);
    // On top of the windows, so that the list it draws over the game view stays readable.
    BringWindowToTop();
}

void CDlgConfirmTip::OnOk() {
    GetKeyedDataMgr()->SendChoice259(static_cast<DWORD>(m_nValue));
    // The second argument tells the answers apart: 5 here, 6 in OnCancel, which sends no value.
    PostCmd(kCmdTipAnswer, 5);
    ShowWindow(SW_HIDE);
}

void CDlgConfirmTip::OnCancel() {
    PostCmd(kCmdTipAnswer, 6);
    ShowWindow(SW_HIDE);
}

BOOL CDlgConfirmTip::Show() {
    const BOOL bDrawn = CKvDialog::Show();
    // Drawn after the base class, so the lines come on top of the box; a hidden box draws none.
    if (IsWindowVisible()) ShowEntries();
    return bDrawn;
}

void CDlgConfirmTip::ShowEntries() {
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    const int n = pKeyed->GetEntryAmount();
    // Without entries the header is left out too.
    if (n == 0) return;
    // From the box's own top left corner in the game view.
    RECT rcView{0, 0, 0, 0};
    GetGameViewRect(&rcView);
    const int x = rcView.left;
    int y = rcView.top;
    m_style.Draw(x, y, 0xFF00FF00, GameText(kTextHeader), kFontSize);
    y += kLineStep;
    DWORD dwColour = GameTextColour(kTextEntryColour);
    // A colour of zero falls back to white, and the alpha bits are then set for either.
    if (dwColour == 0) dwColour = 0xFFFFFF;
    dwColour |= 0xFF000000;
    for (int i = 0; i < n; ++i) {
        const CKeyedDataMgr::KEYED_ENTRY* pEntry = pKeyed->GetEntryByIndex(i);
        // A missing entry leaves no gap, because y has not moved yet; an entry whose format fails
        // still takes up its line.
        if (!pEntry) continue;
        char szLine[256] = "";
        // The value is split by 60: 125 is passed as 2 and 5.
        if (FormatGameText(szLine, sizeof szLine, GameText(kTextEntry),
                           {pEntry->strText.c_str(), pEntry->nValue / 60, pEntry->nValue % 60}))
            m_style.Draw(x, y, dwColour, szLine, kFontSize);
        y += kLineStep;
    }
}

CDlgConfirmTip& GetDlgConfirmTip() {
    static CDlgConfirmTip s_dlg;
    return s_dlg;
}
