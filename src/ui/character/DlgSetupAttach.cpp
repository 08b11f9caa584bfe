/*
 * Turns two check boxes into one choice between automatic and manual attach order. A click goes
 * through SetMode, which sets both boxes, writes the character's record, updates the hero and
 * reports in the chat. LoadMode takes its value from the defaults file and does just the box and
 * hero steps. Both use ShowMode and SetHeroAutoAttach, so the boxes and the hero's flag change
 * together.
 */
#include "ui/character/DlgSetupAttach.h"

#include <cstdlib>
#include <string>

#include "base/GameTextFormat.h"
#include "base/IniGet.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "messages/CharacterFolder.h"
#include "platform/core/Profile.h"

namespace {

constexpr DWORD kTextAutoOn = 141252;
constexpr DWORD kTextManualOn = 141253;
constexpr DWORD kCmdRegroupBar = 1131;
constexpr const char* kDefaultsFile = "ini/Gamesetup.ini";

struct AttachText {
    int nId;
    DWORD idText;
};
// Row i gives m_staText[i] both its control and its text, so the row order matters to OnInitDialog
// too.
constexpr AttachText kAttachTexts[CDlgSetupAttach::STATIC_COUNT] = {
    {2269, 141250}, {2270, 141251}, {5493, 310213}, {5494, 310214}, {5495, 310215},
};

// "AutoAttach" of the character's record section.
void WriteCharacterMode(int nMode) {
    char szFolder[260] = "";
    BuildCharacterFolder(szFolder, sizeof szFolder, "Log", g_szServerName, g_objHero.GetName());
    const std::string strFile = std::string(szFolder) + "Setup.ini";
    char szSection[64] = "";
    BuildRecordSection(szSection, sizeof szSection, g_objHero.GetName());
    WritePrivateProfileStringA(szSection, "AutoAttach", nMode ? "1" : "0", strFile.c_str());
}

// The hero keeps the order itself while the flag is set; the order cached so far goes.
void SetHeroAutoAttach(BOOL bAuto) {
    g_objHero.m_bAutoAttach = bAuto;
    g_objHero.m_vecAttach.clear();
}

}  // namespace

CDlgSetupAttach::CDlgSetupAttach(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgSetupAttach::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AUTO, m_chkAuto);
    DDX_Control(pDX, IDC_MANUAL, m_chkManual);
    for (int i = 0; i < STATIC_COUNT; ++i) DDX_Control(pDX, kAttachTexts[i].nId, m_staText[i]);
}

void CDlgSetupAttach::MessageMap() {
    CKvDialog::MessageMap();
    // Clearing one box selects the other mode, so a click cannot leave both clear: unchecking
    // IDC_AUTO gives MODE_MANUAL, and ShowMode then checks m_chkManual.
    PushMsgMap(WM_COMMAND, IDC_AUTO, [this] { SetMode(m_chkAuto.GetCheckValue() ? MODE_AUTO : MODE_MANUAL); });
    PushMsgMap(WM_COMMAND, IDC_MANUAL, [this] { SetMode(m_chkManual.GetCheckValue() ? MODE_MANUAL : MODE_AUTO); });
}

BOOL CDlgSetupAttach::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_chkAuto);
    AddCtrl(&m_chkManual);
    for (CKvStatic& sta : m_staText) AddCtrl(&sta, FALSE);
    for (int i = 0; i < STATIC_COUNT; ++i) m_staText[i].SetWindowTextA(GameText(kAttachTexts[i].idText));
    m_staText[3].SetMutiLine(1);
    m_staText[4].SetMutiLine(1);
    return TRUE;
}

void CDlgSetupAttach::ShowMode(BOOL bAuto) {
    m_chkAuto.SetChecked(bAuto ? 1 : 0);
    m_chkManual.SetChecked(bAuto ? 0 : 1);
}

void CDlgSetupAttach::SetMode(int nMode) {
    // Every value other than MODE_AUTO counts as manual and is stored as "0".
    const BOOL bAuto = nMode == MODE_AUTO;
    ShowMode(bAuto);
    WriteCharacterMode(bAuto ? MODE_AUTO : MODE_MANUAL);
    SetHeroAutoAttach(bAuto);
    GetChatMsgManager().AddRefusalById(bAuto ? kTextAutoOn : kTextManualOn);
    if (bAuto) PostCmd(kCmdRegroupBar, 1);
}

void CDlgSetupAttach::LoadMode() {
    char szValue[1024] = "";
    IniStringGet(kDefaultsFile, "BstMonsterSet", "AutoAttach", szValue, FALSE);
    // Text that does not begin with a number gives 0 and so means manual; any non-zero number
    // means automatic.
    const BOOL bAuto = std::atoi(szValue) != 0;
    ShowMode(bAuto);
    SetHeroAutoAttach(bAuto);
}
