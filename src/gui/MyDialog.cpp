#include "gui/MyDialog.h"

BOOL g_bMouseOnMfcDialog = FALSE;

namespace {

int& MyDialogCounter() {
    static int s_nCounter = 0;
    return s_nCounter;
}

}  // namespace

CMyDialog::CMyDialog(UINT nTemplateId, CWnd* pParentWnd)
    : CDialog(nTemplateId, pParentWnd), m_nTemplateId(static_cast<int>(nTemplateId)), m_nSerial(++MyDialogCounter()) {}

CMyDialog::~CMyDialog() = default;

BOOL CMyDialog::PreTranslateMessage(MSG* pMsg) { return CDialog::PreTranslateMessage(pMsg); }
LRESULT CMyDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return CDialog::WindowProc(message, wParam, lParam);
}
BOOL CMyDialog::OnInitDialog() { return CDialog::OnInitDialog(); }
void CMyDialog::ShowDialog() {}
void CMyDialog::SaveShowState() {}
void CMyDialog::RestoreShowState() {}
BOOL CMyDialog::EnableWindow(BOOL bOpen) { return CDialog::EnableWindow(bOpen); }
BOOL CMyDialog::ShowWindow(int nCmdShow) { return CDialog::ShowWindow(nCmdShow); }
void CMyDialog::MoveWindow(const RECT* pRect, BOOL bRepaint) { CDialog::MoveWindow(pRect, bRepaint); }
void CMyDialog::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    CDialog::MoveWindow(x, y, nWidth, nHeight, bRepaint);
}
BOOL CMyDialog::IsOpen() { return m_bOpen; }
BOOL CMyDialog::IsWindowVisible() { return CDialog::IsWindowVisible(); }
void CMyDialog::OnCreated() {}
BOOL CMyDialog::IsActive() { return FALSE; }
void CMyDialog::ShowEffect(CGameEffectSet&) {}
void CMyDialog::RegisterDialog(int, CWnd*, int) {}
BOOL CMyDialog::Create(int, CWnd*, BOOL, BOOL) { return FALSE; }
BOOL CMyDialog::LoadTemplateRect(RECT*) { return FALSE; }
void CMyDialog::SetLayoutRect(int, int, int, int) {}
void CMyDialog::ResetGui(int) {}
void CMyDialog::ResetAllGui() {}
void CMyDialog::CloseAllDialogs() {}
void CMyDialog::ShowAllDialogs() {}
void CMyDialog::BringToTop(CMyDialog*) {}
void CMyDialog::AddPopupWindow(CMyDialog*) {}
void CMyDialog::AddBottomWindow(HWND) {}
void CMyDialog::AddActiveCheck(CMyDialog*) {}
BOOL CMyDialog::AnyPopupActive() { return FALSE; }
CMyDialog* CMyDialog::FindDialog(int) { return nullptr; }
CMyDialog* CMyDialog::FromMainChild(HWND) { return nullptr; }
void CMyDialog::AddKeepWindow(int) {}
void CMyDialog::HideAllWindow() {}
void CMyDialog::RestoreAllWindow() {}
void CMyDialog::LoopPopWindow() {}
void CMyDialog::LoopExecuteCmd() {}
WindowCmd* CMyDialog::CreateCmd(int, DWORD) { return nullptr; }
void CMyDialog::PushCmd(WindowCmd* pCmd) { delete pCmd; }
void CMyDialog::ReleaseAll() {}
const std::vector<int>& CMyDialog::GetVisibleSerials() {
    static std::vector<int> s_vecNone;
    return s_vecNone;
}
void CMyDialog::FlyStep() {}
void CMyDialog::DrawSkin() {}
void CMyDialog::StartDrag() {}
void CMyDialog::DragStep() {}
