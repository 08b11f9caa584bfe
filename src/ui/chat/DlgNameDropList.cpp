#include "ui/chat/DlgNameDropList.h"

#include "platform/gfx/MyBitmap.h"

namespace {

constexpr DWORD kListTextColor = 0xffff00;
constexpr DWORD kListSelectColor = 0xffff0000;
// The owners make the window (font height + 4) a row: the rows are that far apart.
constexpr WORD kRowGap = 4;

}  // namespace

void CDlgNameDropList::AddPresetName(const char* pszName) {
    if (!pszName) return;
    // Once built the list takes the name itself, so that it keeps the
    // owner's order.
    if (m_bBuilt)
        m_lstName.AddString(pszName);
    else
        m_vecPresetName.emplace_back(pszName);
}

void CDlgNameDropList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_lstName);
}

void CDlgNameDropList::PreSetParam() {
    CKvDialog::PreSetParam();
    m_lstName.PreSetParam(1, nullptr, nullptr, 0, 0, nullptr);
}

BOOL CDlgNameDropList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_lstName);
    m_lstName.SetFontColor(kListTextColor);
    m_lstName.SetSelectColor(kListSelectColor);
    m_lstName.m_wLinePitch = kRowGap;
    m_lstName.SetParameter();
    if (m_nAnchorX == 0 && m_nAnchorY == 0) {
        const POINT pos = GetPos();
        m_nAnchorX = pos.x;
        m_nAnchorY = pos.y;
    }
    for (const std::string& strName : m_vecPresetName) m_lstName.AddString(strName.c_str());
    m_vecPresetName.clear();
    m_bBuilt = TRUE;
    return TRUE;
}

BOOL CDlgNameDropList::Show() {
    if (!IsWindowVisible()) return FALSE;
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    const int nLeft = rc.left - 2;
    const int nTop = rc.top - 2;
    CMyBitmap::ShowBlock(nLeft, nTop, nLeft + (rc.right - rc.left), nTop + (rc.bottom - rc.top), BLOCK_COLOR);
    return CKvDialog::Show();
}

void CDlgNameDropList::OnSize(int nWidth, int nHeight) {
    CKvDialog::OnSize(nWidth, nHeight);
    // The rows keep their full height: the last one ends ROW_MARGIN above the
    // window's bottom edge.
    if (m_bBuilt) m_lstName.MoveWindow(ROW_MARGIN, ROW_MARGIN, nWidth - ROW_MARGIN, nHeight, TRUE);
}
