#include "login/DlgDeletedRoles.h"

#include <cstdio>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "platform/data/ClientData.h"

namespace {

constexpr int kDelNameIds[CDlgDeletedRoles::ROW_AMOUNT] = {1476, 1477, 1478, 1392, 1393};
constexpr int kDelLevelIds[CDlgDeletedRoles::ROW_AMOUNT] = {1440, 1441, 1451, 1443, 1442};
constexpr int kDelKindIds[CDlgDeletedRoles::ROW_AMOUNT] = {3376, 1433, 1434, 1435, 1436};
constexpr int kDelProfessionIds[CDlgDeletedRoles::ROW_AMOUNT] = {3381, 3382, 3383, 3384, 3385};
constexpr int kDelDateIds[CDlgDeletedRoles::ROW_AMOUNT] = {3386, 3387, 3388, 3389, 3390};
constexpr int kDelRestoreIds[CDlgDeletedRoles::ROW_AMOUNT] = {3391, 3392, 3393, 3394, 3395};
constexpr DWORD kDelDateText = 240201;
constexpr DWORD kCmdAltCharWindow = 745;

// The kind's text of client data table 61; empty when it has none.
std::string DelKindText(DWORD dwKind) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable61* pTable = pData ? pData->GetTable61() : nullptr;
    const platform::data::CTypeNameInfo* pInfo = pTable ? pTable->Find(dwKind) : nullptr;
    return pInfo ? pInfo->strName : std::string();
}

}  // namespace

CDlgDeletedRoles::CDlgDeletedRoles() : CKvDialog(IDD) {}

CDlgDeletedRoles::~CDlgDeletedRoles() = default;

void CDlgDeletedRoles::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROW_AMOUNT; ++i) {
        DDX_Control(pDX, kDelNameIds[i], m_staName[i]);
        DDX_Control(pDX, kDelLevelIds[i], m_staLevel[i]);
        DDX_Control(pDX, kDelKindIds[i], m_staKind[i]);
        DDX_Control(pDX, kDelProfessionIds[i], m_staProfession[i]);
        DDX_Control(pDX, kDelDateIds[i], m_staDate[i]);
        DDX_Control(pDX, kDelRestoreIds[i], m_btnRestore[i]);
    }
    DDX_Control(pDX, IDC_BTN_CLOSE, m_btnClose);
}

void CDlgDeletedRoles::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_BTN_CLOSE, &CDlgDeletedRoles::OnBtnClose);
}

BOOL CDlgDeletedRoles::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROW_AMOUNT; ++i) {
        AddCtrl(&m_staName[i], FALSE);
        AddCtrl(&m_staLevel[i], FALSE);
        AddCtrl(&m_staKind[i], FALSE);
        AddCtrl(&m_staProfession[i], FALSE);
        AddCtrl(&m_staDate[i], FALSE);
        AddCtrl(&m_btnRestore[i]);
    }
    AddCtrl(&m_btnClose);
    return TRUE;
}

BOOL CDlgDeletedRoles::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        CKeyedDataMgr* pMgr = GetKeyedDataMgr();
        for (int i = 0; i < ROW_AMOUNT; ++i) {
            if (!m_btnRestore[i].IsWindowVisible() || !m_btnRestore[i].IsMouseIntersect()) continue;
            const KEYED_DELROLE_INFO* pInfo = pMgr ? pMgr->GetDelRoleByIndex(i) : nullptr;
            if (!pInfo) continue;
            pMgr->RestoreRole(pInfo->idRole);
            return TRUE;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgDeletedRoles::ClearRows() {
    if (!GetSafeHwnd()) return;
    for (int i = 0; i < ROW_AMOUNT; ++i) {
        m_staName[i].SetWindowTextA("");
        m_staLevel[i].SetWindowTextA("");
        m_staKind[i].SetWindowTextA("");
        m_staProfession[i].SetWindowTextA("");
        m_staDate[i].SetWindowTextA("");
        m_btnRestore[i].ShowWindow(SW_HIDE);
    }
}

void CDlgDeletedRoles::Refresh() {
    ClearRows();
    CKeyedDataMgr* pMgr = GetKeyedDataMgr();
    if (!pMgr) return;
    for (int i = 0; i < pMgr->GetDelRoleAmount() && i < ROW_AMOUNT; ++i) {
        const KEYED_DELROLE_INFO* pInfo = pMgr->GetDelRoleByIndex(i);
        if (!pInfo) continue;
        m_staName[i].SetWindowTextA(pInfo->strName.c_str());
        char szText[128];
        std::snprintf(szText, sizeof szText, "%d", static_cast<int>(pInfo->dwLevel));
        m_staLevel[i].SetWindowTextA(szText);
        const std::string strKind = DelKindText(pInfo->dwKind);
        if (!strKind.empty()) m_staKind[i].SetWindowTextA(strKind.c_str());
        if (const ProfessionInfo* pProfession = g_objHero.GetProfessionInfo(pInfo->dwProfession))
            m_staProfession[i].SetWindowTextA(pProfession->szName);
        if (FormatDelTime(pInfo->dwTime, szText, sizeof szText)) m_staDate[i].SetWindowTextA(szText);
        m_btnRestore[i].ShowWindow(SW_SHOW);
    }
}

int CDlgDeletedRoles::FormatDelTime(DWORD dwTime, char* pszBuf, int nSize) {
    if (!pszBuf || nSize <= 0) return 0;
    const int nYear = static_cast<int>(dwTime / 100000000);
    const int nMonth = static_cast<int>(dwTime / 1000000 % 100);
    const int nDay = static_cast<int>(dwTime / 10000 % 100);
    char szDate[512];
    if (!FormatGameText(szDate, sizeof szDate, GameText(kDelDateText), {nYear, nMonth, nDay})) szDate[0] = '\0';
    SafeStrCopy(pszBuf, nSize, szDate);
    return 1;
}

void CDlgDeletedRoles::OnBtnClose() {
    PostCmd(kCmdAltCharWindow, 0);
    ShowWindow(SW_HIDE);
}

