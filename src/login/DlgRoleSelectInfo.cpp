/*
 * Shows one character's name, level and profession and passes the player's choice on. The set-up
 * methods bind the controls, route the buttons and write the fixed texts once; Refresh then fills
 * in the character from the game UI bridge and has to be called again whenever that character
 * changes. The button handlers act through posted commands, the bridge and the global g_nStatus,
 * and the two that leave this step also hide the dialog.
 */
#include "login/DlgRoleSelectInfo.h"

#include <cstdio>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "shell/MyShellApp.h"

namespace {

// The id and text tables are parallel: entry i of one belongs to entry i of the other, so IDC_TIP2
// shows text 161569. The tip texts are not consecutive, as 161566 to 161568 belong to the labels,
// hence tables instead of a base plus i.
constexpr int kSelectTipIds[3] = {CDlgRoleSelectInfo::IDC_TIP1, CDlgRoleSelectInfo::IDC_TIP2,
                                  CDlgRoleSelectInfo::IDC_TIP3};
constexpr DWORD kSelectTipTexts[3] = {161565, 161569, 161570};
constexpr int kSelectLabelIds[3] = {CDlgRoleSelectInfo::IDC_NAME_LABEL, CDlgRoleSelectInfo::IDC_LEVEL_LABEL,
                                    CDlgRoleSelectInfo::IDC_PROFESSION_LABEL};
constexpr DWORD kSelectLabelTexts[3] = {161566, 161567, 161568};
constexpr DWORD kCmdShowRoleRegist = 3;
constexpr DWORD kCmdRoleLink = 705;

}  // namespace

CDlgRoleSelectInfo::CDlgRoleSelectInfo() : CKvDialog(IDD) {}

CDlgRoleSelectInfo::~CDlgRoleSelectInfo() = default;

void CDlgRoleSelectInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < 3; ++i) {
        DDX_Control(pDX, kSelectTipIds[i], m_staTip[i]);
        DDX_Control(pDX, kSelectLabelIds[i], m_staLabel[i]);
    }
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_PROFESSION, m_staProfession);
    DDX_Control(pDX, IDC_BTN_CREATE, m_btnCreate);
    DDX_Control(pDX, IDC_BTN_RESTORE, m_btnRestore);
    DDX_Control(pDX, IDC_BTN_LINK, m_btnLink);
}

void CDlgRoleSelectInfo::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_BTN_CREATE, &CDlgRoleSelectInfo::OnBtnCreate);
    PushMsgMap(WM_COMMAND, IDC_BTN_RESTORE, &CDlgRoleSelectInfo::OnBtnRestore);
    PushMsgMap(WM_COMMAND, IDC_BTN_LINK, &CDlgRoleSelectInfo::OnBtnLink);
}

BOOL CDlgRoleSelectInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < 3; ++i) {
        AddCtrl(&m_staTip[i], FALSE);
        AddCtrl(&m_staLabel[i], FALSE);
    }
    AddCtrl(&m_staName, FALSE);
    AddCtrl(&m_staLevel, FALSE);
    AddCtrl(&m_staProfession, FALSE);
    AddCtrl(&m_btnCreate);
    AddCtrl(&m_btnRestore);
    AddCtrl(&m_btnLink);
    for (int i = 0; i < 3; ++i) {
        char szTip[512];
        // Tips go through FormatText from a local copy of at most 511 bytes, while the labels
        // below are set as they are.
        SafeStrCopy(szTip, sizeof szTip, GameText(kSelectTipTexts[i]));
        m_staTip[i].SetWindowTextA(FormatText(szTip, 0));
        m_staLabel[i].SetWindowTextA(GameText(kSelectLabelTexts[i]));
    }
    return TRUE;
}

void CDlgRoleSelectInfo::Refresh() {
    IGameUI* pUI = GetGameUI();
    // Without the bridge the controls keep what they showed before.
    if (!pUI) return;
    int nId = 0, nLevel = 0, nProfession = 0;
    const char* pszName = nullptr;
    pUI->GetUIText(nId, pszName, nLevel, nProfession);
    // pszName starts as null and may still be null after the call, so an empty text stands in for
    // it.
    m_staName.SetWindowTextA(pszName ? pszName : "");
    char szLevel[256];
    std::snprintf(szLevel, sizeof szLevel, "%d", nLevel);
    m_staLevel.SetWindowTextA(szLevel);
    if (const ProfessionInfo* pInfo = g_objHero.GetProfessionInfo(static_cast<DWORD>(nProfession)))
        m_staProfession.SetWindowTextA(pInfo->szName);
}

void CDlgRoleSelectInfo::OnBtnCreate() {
    // The status is cleared as the registration page is asked for, so the restore status set by
    // OnBtnRestore does not carry over into a new character.
    g_nStatus = _STATUS_NONE;
    PostCmd(kCmdShowRoleRegist, 0);
    ShowWindow(SW_HIDE);
}

void CDlgRoleSelectInfo::OnBtnRestore() {
    IGameUI* pUI = GetGameUI();
    if (!pUI) return;
    int nId = 0, nLevel = 0, nProfession = 0;
    const char* pszName = nullptr;
    // The id is asked for again instead of being remembered by Refresh, so the request names the
    // character the bridge holds at the moment of the click. The other three values are only
    // needed to make the call.
    pUI->GetUIText(nId, pszName, nLevel, nProfession);
    pUI->SendUIText(nId);
    // Reached only after the request went out; without a bridge the status stays as it was and the
    // dialog remains open.
    g_nStatus = _STATUS_RESTORE_ACCOUNT;
    ShowWindow(SW_HIDE);
}

// Unlike the other two buttons this leaves the dialog open and the status alone, so the player can
// still choose.
void CDlgRoleSelectInfo::OnBtnLink() { PostCmd(kCmdRoleLink, 0); }

CDlgRoleSelectInfo& GetDlgRoleSelectInfo() {
    static CDlgRoleSelectInfo s_dlg;
    return s_dlg;
}
