#include "ui/system/DlgAccountLock.h"

#include <cstring>
#include <strings.h>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/ShellExecuteAsync.h"
#include "platform/data/RoleData.h"
#include "role/GameUI.h"

namespace {

constexpr int kKeyIds[CDlgAccountLock::KEYS] = {CDlgAccountLock::IDC_KEY1, CDlgAccountLock::IDC_KEY2,
                                                 CDlgAccountLock::IDC_KEY3, CDlgAccountLock::IDC_KEY4,
                                                 CDlgAccountLock::IDC_KEY5};

struct LockKey {
    int nKey;  // 0 to 4
    const char* pszSkin;
};

struct LockKind {
    int nKind;
    DWORD idMessage;
    DWORD idTitle;
    LockKey keys[3];
    int nKeys;
};

constexpr LockKind kLockKinds[] = {
    {0, 146064, 146070, {{0, "Dif_Chgcode"}, {1, "Dif_Confirm"}, {2, "Dif_Blockage"}}, 3},
    {1, 146065, 146071, {{0, "Dif_Chgcode"}, {1, "Dif_Confirm"}, {2, "Dif_Blockage"}}, 3},
    {2, 146063, 146072, {{3, "Dif_Unchain"}, {4, "Dif_Confirm"}, {0, nullptr}}, 2},
    {4, 220000, 146072, {{3, "Dif_QueryCause"}, {4, "Dif_Confirm"}, {0, nullptr}}, 2},
};

constexpr DWORD kTextChangeCode = 146067, kTextBlockage = 146068, kTextUnchain = 146069, kTextPlace = 146066;
constexpr const char* kQueryCauseCode = "20017";

// The address a data-set text holds; "null" in any case stands for none.
void OpenTextAddress(DWORD idText) {
    const char* pszAddress = GameText(idText);
    if (!pszAddress || !pszAddress[0] || strcasecmp(pszAddress, "null") == 0) return;
    OpenWebAddress(pszAddress, "account safety lock");
}

}  // namespace

void CDlgAccountLock::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_MESSAGE, m_staMessage);
    for (int i = 0; i < KEYS; ++i) DDX_Control(pDX, kKeyIds[i], m_btnKey[i]);
}

void CDlgAccountLock::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_KEY1, &CDlgAccountLock::OnKey1);
    PushMsgMap(WM_COMMAND, IDC_KEY2, &CDlgAccountLock::OnKey2);
    PushMsgMap(WM_COMMAND, IDC_KEY3, &CDlgAccountLock::OnKey3);
    PushMsgMap(WM_COMMAND, IDC_KEY4, &CDlgAccountLock::OnKey4);
    PushMsgMap(WM_COMMAND, IDC_KEY5, &CDlgAccountLock::OnKey5);
}

BOOL CDlgAccountLock::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle, FALSE);
    AddCtrl(&m_staMessage, FALSE);
    for (CKvButton& key : m_btnKey) AddCtrl(&key, TRUE);
    m_staMessage.SetWindowTextA("");
    m_staTitle.SetWindowTextA("");
    return TRUE;
}

void CDlgAccountLock::ShowKind(int nKind) {
    ShowWindow(SW_SHOW);
    for (CKvButton& key : m_btnKey) key.ShowWindow(SW_HIDE);
    m_nKind = nKind;
    for (const LockKind& kind : kLockKinds) {
        if (kind.nKind != nKind) continue;
        for (int i = 0; i < kind.nKeys; ++i) {
            CKvButton& key = m_btnKey[kind.keys[i].nKey];
            key.ShowWindow(SW_SHOW);
            key.SetBackGroundAni(kind.keys[i].pszSkin);
        }
        m_staMessage.SetWindowTextA(GameText(kind.idMessage));
        m_staTitle.SetWindowTextA(GameText(kind.idTitle));
    }
}

void CDlgAccountLock::UpdatePlaceText() {
    if (!IsWindowVisible()) return;
    IGameUI* pUI = GetGameUI();
    const char* pszPlace = pUI ? pUI->GetIpInfoText() : nullptr;
    char szText[256] = "";
    FormatString(szText, sizeof szText, GameText(kTextPlace), pszPlace ? pszPlace : "");
    m_staMessage.SetWindowTextA(szText);
}

void CDlgAccountLock::Confirm() {
    PostCmd(CMD_BACK_TO_LOGIN, 0);
    ShowWindow(SW_HIDE);
}

void CDlgAccountLock::OnKey1() {
    if (m_nKind == 0 || m_nKind == 1) OpenTextAddress(kTextChangeCode);
}

void CDlgAccountLock::OnKey2() {
    if (m_nKind == 0 || m_nKind == 1) Confirm();
}

void CDlgAccountLock::OnKey3() {
    if (m_nKind == 0 || m_nKind == 1) OpenTextAddress(kTextBlockage);
}

void CDlgAccountLock::OnKey4() {
    if (m_nKind == 2) {
        OpenTextAddress(kTextUnchain);
    } else if (m_nKind == 4) {
        char szAddress[256] = "";
        IRoleDataEx* pData = RoleDataQueryEx();
        if (pData && pData->QueryInfo38(kQueryCauseCode, szAddress, 255) && szAddress[0])
            OpenWebAddress(szAddress, "account safety lock");
    }
}

void CDlgAccountLock::OnKey5() {
    if (m_nKind == 2 || m_nKind == 4) Confirm();
}
