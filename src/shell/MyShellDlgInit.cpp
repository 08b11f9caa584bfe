// The main window's start-up: display, sound, the 3D device, the GUI manager,
// the member dialogs in the order of their table, and the login window.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "gui/DlgConfirmCmd.h"
#include "gui/DlgMovieWindows.h"
#include "login/DlgLoading.h"
#include "login/DlgLogin.h"
#include "login/DlgRoleSelectInfo.h"
#include "map/GameMap.h"
#include "platform/core/Files.h"
#include "platform/core/Library.h"
#include "platform/core/Profile.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "platform/partners/ZrLogic.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/MessageBox.h"
#include "role/Start3D.h"
#include "shell/MyShellDlg.h"
#include "ui/relations/DlgFlowerReceived.h"
#include "shell/ScreenMode.h"
#include "ui/activities/DlgCelebChallenge.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/character/DlgRemoteBrowseConfirm.h"
#include "ui/main/DlgCountdownPrompt.h"
#include "ui/main/DlgSmallChoices.h"
#include "ui/main/DlgWeaponUpgradeIntro.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/DlgCreateRole.h"
#include "ui/system/DlgEmoneyCardWeb.h"
#include "ui/system/DlgOpenLinkPrompt.h"
#include "ui/system/DlgServiceHelpLogin.h"
#include "ui/system/DlgRoleRegist.h"
#include "ui/system/SystemDialogs.h"
#include "ui/system/DlgConfirmTip.h"
#include "ui/system/DlgMediaPlayer.h"
#include "ui/organisation/DlgCastlePlot.h"
#include "ui/organisation/DlgFameStatuePose.h"
#include "ui/chat/DlgInputBox.h"
#include "ui/chat/DlgMessageRecord.h"
#include "ui/chat/DlgRequestReply.h"
#include "ui/creatures/DlgTotemRegister.h"
#include "ui/trade/DlgBoothPrice.h"
#include "ui/trade/DlgNpcScriptDialog.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/trade/DlgShopBuyConfirm.h"
#include "ui/trade/DlgVipBar.h"
#include "ui/tasks/TravelPrompts.h"

namespace {

constexpr const char* kShellSetupFile = "ini/GameSetup.ini";
constexpr const char* kShellOemFile = "ini/oem.dat";
constexpr int kOemPartnerLogin = 1009;
constexpr DWORD kNoSoundText = 10048;
constexpr DWORD kCmdMapDoc = 864;

// How OnInitDialog sets a member dialog up.
enum ShellMemberSetup {
    SETUP_NONE,     // nothing here (the game start adds it)
    SETUP_GUI,      // added to the GUI manager
    SETUP_GUI_TOP,  // added to the GUI manager with third argument 1
    SETUP_MFC,      // registered with the MFC dialog registry
    SETUP_CREATED,  // created from its template and hidden
    SETUP_OWNED,    // created with this window as owner
};

struct ShellMemberRow {
    const char* pszClass;
    int nId;
    ShellMemberSetup setup;
};

// The member dialogs in declaration order. Rows whose classes exist are set
// up by SetupMemberDialog; the others join as their dialogs come.
const ShellMemberRow kShellMembers[] = {
    {"CDlgCreateRole", 1303, SETUP_GUI},
    {"CDlgLoading", 1300, SETUP_CREATED},
    {"CDlgMapDocInfo", 1230, SETUP_MFC},
    {"CDlgMediaPlayer", 828, SETUP_MFC},
    {"CDlgMovieWindow", 1208, SETUP_MFC},
    {"CDlgLightDirection", 1200, SETUP_MFC},
    {"CDlgMoviePanel", 921, SETUP_MFC},
    {"CDlgLuckyTurn", 880, SETUP_MFC},
    {"CDlgLogin", 379, SETUP_MFC},
    {"CDlgRoleRegist", 733, SETUP_CREATED},
    {"CDlgMain", 130, SETUP_NONE},
    {"CDlgConfirm", 158, SETUP_GUI_TOP},
    {"CDlgNpcTalk", 173, SETUP_GUI},
    {"CDlgTitleBar", 195, SETUP_OWNED},
    {"CDlgMessageRecord", 691, SETUP_GUI},
    {"CDlgContinueGame", 406, SETUP_GUI},
    {"CDlgRequestReply", 421, SETUP_GUI},
    {"CDlgCorpsPayChoice", 496, SETUP_GUI},
    {"CDlgBoothPrice", 431, SETUP_GUI},
    {"CDlgTotemAutoRegister", 505, SETUP_GUI},
    {"CDlgOkCancelHelp", 440, SETUP_GUI},
    {"CDlgOkModifyHelp", 442, SETUP_GUI},
    {"CDlgNextDayReward", 514, SETUP_GUI},
    {"CDlgCastlePlotInfo", 632, SETUP_GUI},
    {"CDlgAccountLock", 666, SETUP_GUI},
    {"CDlgCastlePlotTakeover", 633, SETUP_GUI},
    {"CDlgFlowerReceived", 463, SETUP_GUI},
    {"CDlgShopBuyConfirm", 471, SETUP_GUI},
    {"CDlgOkCancelPrompt", 500, SETUP_GUI},
    {"CDlgFlyTaskTeleport", 764, SETUP_GUI},
    {"CDlgTaskTeleport", 765, SETUP_GUI},
    {"CDlgWeaponUpgradeIntro", 766, SETUP_GUI},
    {"CDlgSecurityCardRemove", 491, SETUP_GUI},
    {"CDlgSecurityCardInput", 492, SETUP_GUI},
    {"CDlgConfirmCmd", 497, SETUP_GUI},
    {"CDlgRemoteBrowseConfirm", 602, SETUP_GUI},
    {"CDlgInputBox", 685, SETUP_GUI},
    {"CDlgInputTwiceBox", 684, SETUP_GUI},
    {"CDlgNpcScriptDialog", 714, SETUP_GUI},
    {"CDlgRoleSelectInfo", 692, SETUP_GUI},
    {"CDlgOpenLinkPrompt", 693, SETUP_GUI},
    {"CDlgEndAction", 751, SETUP_GUI},
    {"CDlgAltEcoTraining", 710, SETUP_GUI},
    {"CDlgConfirmTip", 804, SETUP_GUI},
    {"CDlgCelebStatueResult", 755, SETUP_GUI},
    {"CDlgFameStatuePose", 756, SETUP_GUI},
    {"CDlgCountdownPrompt", 707, SETUP_GUI},
    {"CDlgServiceHelpLogin", 1500, SETUP_GUI},
    {"CDlgEmoneyCardWeb", 1530, SETUP_MFC},
};

// A decimal number held by a game text; 0 when there is none.

void GuiScreenToMapCallback(int nX, int nY, int* pMapX, int* pMapY) {
    if (!pMapX || !pMapY) return;
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    int nWorldX = 0, nWorldY = 0;
    pMap->Screen2World(nX, nY, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, pMapX, pMapY);
}

int GuiPlaySoundCallback(const char* pszFile) {
    if (!pszFile) return 0;
    IRoleData* pRoleData = RoleDataQuery();
    return pRoleData ? pRoleData->PlaySound(pszFile) : 0;
}

// The sound set-up; without a sound device the client goes on silent.
void InitShellSound() {
    IRiVeruzManager* pSound = CreateSoundManagerInstance();
    if (!pSound) {
        char szText[256];
        SafeStrCopy(szText, sizeof szText, GameText(kNoSoundText));
        MessageBoxA(nullptr, szText, "Error", MB_ICONERROR);
        return;
    }
    pSound->Init();
    pSound->SetVolume(100.0);
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->SetSoundListener(0, 0);
}

}  // namespace

// The partner login library's answer (the partner login of [Oem] Id 1009).
void PartnerLoginCallback(const unsigned char* pData, int bOk) {
    if (!bOk) {
        PostCmd(1, 1);
        return;
    }
    char szAccount[256] = "";
    char szPassword[256] = "";
    if (pData) {
        for (int i = 0; i < 63; ++i) std::snprintf(szAccount + 2 * i, 3, "%02X", pData[i]);
        for (int i = 63; i < 100; ++i) std::snprintf(szPassword + 2 * (i - 63), 3, "%02X", pData[i]);
    }
    CDlgLogin& login = GetDlgLogin();
    login.SetAccount(szAccount);
    login.SetPassword(szPassword);
    login.SetPartnerLogin(TRUE);
    login.ShowWindow(SW_SHOW);
}

// Hands the login to the partner library; FALSE when it or its export is missing.
BOOL LoadOemLogin(HWND hParent) {
    HMODULE hModule = LoadLibraryA("VornLogin.dll");
    if (!hModule) return FALSE;
    using LoginDlgProc = void (*)(HWND, void (*)(const unsigned char*, int));
    FARPROC pProc = GetProcAddress(hModule, "LoginDlg");
    if (!pProc) return FALSE;
    GetDlgLogin().ShowWindow(SW_HIDE);
    reinterpret_cast<LoginDlgProc>(pProc)(hParent, &PartnerLoginCallback);
    return TRUE;
}

BOOL CMyShellDlg::OnInitDialog() {
    if (!CheckStartDisplay(GetSafeHwnd(), m_devMode)) {
        EndDialog(0);
        return FALSE;
    }
    SafeStrCopy(g_szCurrentDir, sizeof g_szCurrentDir, platform::HomeFolder().c_str());
    if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery()) pChater->SetMainWnd(GetSafeHwnd());
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    g_nScreenWidth = 1024;
    g_nScreenHeight = 768;
    StartScreenMode(m_nScreenMode, m_devMode, GetSafeHwnd());
    InitShellSound();
    MoveWindow(0, 0, 1024, 768);
    if (m_staticFull.GetSafeHwnd()) m_staticFull.MoveWindow(0, 0, 1024, 768);
    CMyBitmap::HintGraphicDetail(
        static_cast<int>(GetPrivateProfileIntA("GameDefinition", "GraphicDetail", 0, kShellSetupFile)));
    if (!GameMain(GetSafeHwnd())) {
        EndDialog(0);
        return FALSE;
    }
    g_hwnd = GetSafeHwnd();
    g_pShellWnd = this;
    if (m_pGuiMgr) {
        m_pGuiMgr->Init(nullptr, GetSafeHwnd(), IDD, "ini/newGui.ini");
        m_pGuiMgr->SetCallback(&GuiScreenToMapCallback);
        m_pGuiMgr->SetSoundCallback(&GuiPlaySoundCallback);
    }
    ApplyClientSetup();
    InitMemberDialogs();
    GetDlgVipBar().SetVipButtonVisible(FALSE);
    GetDlgVipBar().SetMultiButtonVisible(GetKeyedDataMgr()->IsMainClient());
    if (CWnd* pFrame = GetParent()) pFrame->CenterWindow();
    m_dlgTitleBar.Create(CDlgTitleBar::IDD, this);
    m_nTitleBarBack = ApplyInterfaceRecord(g_szControlAni, sizeof g_szControlAni);
    m_dlgTitleBar.SetBackBitmap(m_nTitleBarBack);
    m_ptCtrlText = POINT{GameTextNumber(161559), GameTextNumber(161560)};
    SkinShellControls();

    CDlgLogin& login = GetDlgLogin();
    login.Create(379, GetSafeHwnd());
    login.ShowWindow(SW_SHOW);
    if (!StartAsChild()) login.ShowWindow(SW_SHOW);
    if (static_cast<int>(GetPrivateProfileIntA("Oem", "Id", 0, kShellOemFile)) == kOemPartnerLogin) {
        LoadOemLogin(m_staticFull.GetSafeHwnd() ? m_staticFull.GetSafeHwnd() : GetSafeHwnd());
        if (m_staticFull.GetSafeHwnd()) m_staticFull.BringWindowToTop();
    }

    int nX = 0, nY = 0;
    if (std::sscanf(GameText(300393), "%d %d", &nX, &nY) == 2) m_ptTitleText = POINT{nX, nY};
    m_bInitOk = TRUE;
    return TRUE;
}

void CMyShellDlg::InitMemberDialogs() {
    for (const ShellMemberRow& row : kShellMembers) SetupMemberDialog(row.nId);
}

void CMyShellDlg::SetupMemberDialog(int nId) {
    switch (nId) {
    case 1300:
        GetDlgLoading().Create(CDlgLoading::IDD, GetSafeHwnd());
        GetDlgLoading().ShowWindow(SW_HIDE);
        break;
    case CDlgConfirm::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgConfirm(), 0, 1);
        GetDlgConfirm().ShowWindow(SW_HIDE);
        break;
    case CDlgNpcTalk::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgNpcTalk(), 0, 0);
        GetDlgNpcTalk().ShowWindow(SW_HIDE);
        break;
    case CDlgFlyTaskTeleport::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgFlyTaskTeleport(), 0, 0);
        GetDlgFlyTaskTeleport().ShowWindow(SW_HIDE);
        break;
    case CDlgTaskTeleport::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgTaskTeleport(), 0, 0);
        GetDlgTaskTeleport().ShowWindow(SW_HIDE);
        break;
    case CDlgConfirmTip::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgConfirmTip(), 0, 0);
        GetDlgConfirmTip().ShowWindow(SW_HIDE);
        break;
    case CDlgFlowerReceived::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgFlowerReceived(), 0, 0);
        GetDlgFlowerReceived().ShowWindow(SW_HIDE);
        break;
    case CDlgMediaPlayer::IDD:
        GetDlgMediaPlayer().RegisterDialog(CDlgMediaPlayer::IDD, this, 0);
        break;
    case CDlgMovieWindow::IDD:
        GetDlgMovieWindow().RegisterDialog(CDlgMovieWindow::IDD, this, 0);
        break;
    case CDlgLightDirection::IDD:
        // No parent; made on each opening and let go on each closing.
        GetDlgLightDirection().RegisterDialog(CDlgLightDirection::IDD, nullptr, 2);
        break;
    case CDlgSecurityCardRemove::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&m_dlgSecurityCardRemove, 0, 0);
        m_dlgSecurityCardRemove.ShowWindow(SW_HIDE);
        break;
    case CDlgSecurityCardInput::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&m_dlgSecurityCardInput, 0, 0);
        m_dlgSecurityCardInput.ShowWindow(SW_HIDE);
        break;
    case CDlgRequestReply::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgRequestReply(), 0, 0);
        GetDlgRequestReply().ShowWindow(SW_HIDE);
        break;
    case CDlgMessageRecord::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgMessageRecord(), 0, 0);
        GetDlgMessageRecord().ShowWindow(SW_HIDE);
        break;
    case CDlgInputBox::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgInputBox(), 0, 0);
        GetDlgInputBox().ShowWindow(SW_HIDE);
        break;
    case CDlgInputTwiceBox::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgInputTwiceBox(), 0, 0);
        GetDlgInputTwiceBox().ShowWindow(SW_HIDE);
        break;
    case CDlgConfirmCmd::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgConfirmCmd(), 0, 0);
        GetDlgConfirmCmd().ShowWindow(SW_HIDE);
        break;
    case CDlgOkCancelHelp::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgOkCancelHelp(), 0, 0);
        GetDlgOkCancelHelp().ShowWindow(SW_HIDE);
        break;
    case CDlgNextDayReward::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgNextDayReward(), 0, 0);
        GetDlgNextDayReward().ShowWindow(SW_HIDE);
        break;
    case CDlgOkModifyHelp::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgOkModifyHelp(), 0, 0);
        GetDlgOkModifyHelp().ShowWindow(SW_HIDE);
        break;
    case CDlgOkCancelPrompt::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgOkCancelPrompt(), 0, 0);
        GetDlgOkCancelPrompt().ShowWindow(SW_HIDE);
        break;
    case CDlgCorpsPayChoice::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgCorpsPayChoice(), 0, 0);
        GetDlgCorpsPayChoice().ShowWindow(SW_HIDE);
        break;
    case CDlgTotemAutoRegister::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgTotemAutoRegister(), 0, 0);
        GetDlgTotemAutoRegister().ShowWindow(SW_HIDE);
        break;
    case CDlgEndAction::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgEndAction(), 0, 0);
        GetDlgEndAction().ShowWindow(SW_HIDE);
        break;
    case CDlgContinueGame::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgContinueGame(), 0, 0);
        GetDlgContinueGame().ShowWindow(SW_HIDE);
        break;
    case CDlgAltEcoTraining::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgAltEcoTraining(), 0, 0);
        GetDlgAltEcoTraining().ShowWindow(SW_HIDE);
        break;
    case CDlgRoleRegist::IDD:
        GetDlgRoleRegist().Create(CDlgRoleRegist::IDD, this);
        GetDlgRoleRegist().ShowWindow(SW_HIDE);
        break;
    case CDlgCreateRole::IDD: {
        CDlgCreateRole& create = GetDlgCreateRole();
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&create, 0, 0);
        create.CleanChildDlg();
        create.AddChildDlg(&create.m_dlgLook);
        create.AddChildDlg(&create.m_dlgName);
        create.ShowWindow(SW_HIDE);
        break;
    }
    case 692:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgRoleSelectInfo(), 0, 0);
        GetDlgRoleSelectInfo().ShowWindow(SW_HIDE);
        break;
    case CDlgBoothPrice::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgBoothPrice(), 0, 0);
        GetDlgBoothPrice().ShowWindow(SW_HIDE);
        break;
    case CDlgShopBuyConfirm::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgShopBuyConfirm(), 0, 0);
        GetDlgShopBuyConfirm().ShowWindow(SW_HIDE);
        break;
    case CDlgNpcScriptDialog::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgNpcScriptDialog(), 0, 0);
        GetDlgNpcScriptDialog().ShowWindow(SW_HIDE);
        break;
    case CDlgCastlePlotInfo::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgCastlePlotInfo(), 0, 0);
        GetDlgCastlePlotInfo().ShowWindow(SW_HIDE);
        break;
    case CDlgCastlePlotTakeover::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgCastlePlotTakeover(), 0, 0);
        GetDlgCastlePlotTakeover().ShowWindow(SW_HIDE);
        break;
    case CDlgFameStatuePose::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgFameStatuePose(), 0, 0);
        GetDlgFameStatuePose().ShowWindow(SW_HIDE);
        break;
    case CDlgCountdownPrompt::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgCountdownPrompt(), 0, 0);
        GetDlgCountdownPrompt().ShowWindow(SW_HIDE);
        break;
    case CDlgCelebStatueResult::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgCelebStatueResult(), 0, 0);
        GetDlgCelebStatueResult().ShowWindow(SW_HIDE);
        break;
    case CDlgWeaponUpgradeIntro::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgWeaponUpgradeIntro(), 0, 0);
        GetDlgWeaponUpgradeIntro().ShowWindow(SW_HIDE);
        break;
    case CDlgRemoteBrowseConfirm::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgRemoteBrowseConfirm(), 0, 0);
        GetDlgRemoteBrowseConfirm().ShowWindow(SW_HIDE);
        break;
    case CDlgEmoneyCardWeb::IDD:
        GetDlgEmoneyCardWeb().RegisterDialog(CDlgEmoneyCardWeb::IDD, this, 0);
        GetDlgEmoneyCardWeb().ShowWindow(SW_HIDE);
        break;
    case CDlgOpenLinkPrompt::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgOpenLinkPrompt(), 0, 0);
        GetDlgOpenLinkPrompt().ShowWindow(SW_HIDE);
        break;
    case CDlgAccountLock::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgAccountLock(), 0, 0);
        GetDlgAccountLock().ShowWindow(SW_HIDE);
        break;
    case CDlgServiceHelpLogin::IDD:
        if (m_pGuiMgr) m_pGuiMgr->AddWindow(&GetDlgServiceHelpLogin(), 0, 0);
        GetDlgServiceHelpLogin().ShowWindow(SW_HIDE);
        break;
    default:
        break;
    }
}

// The set-up record: word 0 the first value, word 1 the flag, word 2 the
// third value, word 3 the font size, words 4 and 5 the logic library's two
// values; the font name, the caption font (the third text) and the language.
void CMyShellDlg::ApplyClientSetup() {
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::CSetupTable* pTable = pClient ? pClient->QuerySetupData() : nullptr;
    if (!pTable) return;
    platform::data::CSetupInfo& setup = *pTable->GetCurrentToFill();
    IZrLogic* pLogic = QueryZrLogic();
    const int nFontSize = CMyBitmap::GetFontSize();
    if (pLogic) pLogic->SetSetupValue(static_cast<int>(setup.dwWord0), nFontSize);
    if (!setup.strLanguage.empty()) {
        if (pLogic) pLogic->SetLanguage(setup.strLanguage.c_str());
        if (setup.strFontName.empty()) setup.strFontName = setup.strLanguage;
    } else {
        const char* pszLanguage = GameText(310190);
        if (pLogic) pLogic->SetLanguage(pszLanguage);
        setup.strLanguage = pszLanguage;
    }
    if (static_cast<int>(setup.dwWord3) < 1) setup.dwWord3 = static_cast<DWORD>(nFontSize);
    if (setup.strFontName.empty()) setup.strFontName = CMyBitmap::GetDefaultFontName();
    if (setup.strCaptionFont.empty()) setup.strCaptionFont = GameText(310225);
    if (pLogic) pLogic->SetSetupValues(static_cast<int>(setup.dwWord4), static_cast<int>(setup.dwWord5));
    m_nSetupValue1 = static_cast<int>(setup.dwWord0);
    m_nSetupValue3 = static_cast<int>(setup.dwWord2);
    m_bSetupFlag = setup.dwWord1 != 0;
    if (m_bSetupFlag) m_bSetupFlag2 = m_bSetupFlag3 = TRUE;
    SafeStrCopy(m_szSetupName, sizeof m_szSetupName, setup.strFontName.c_str());
}

void CMyShellDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The system menu's own entries show the about box.
    if (nID >= 16 && nID <= 31) {
        CDialog dlgAbout(IDD_ABOUTBOX, this);
        dlgAbout.DoModal();
        return;
    }
    CDialog::OnSysCommand(nID, lParam);
}

void MapDocCallback(int nA, int nB, int nC) {
    CMyData data;
    const int nValues[3] = {nA, nB, nC};
    for (int i = 0; i < 3; ++i) {
        char szKey[32];
        std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", i);
        data[szKey].SetInt(nValues[i]);
    }
    PostCmdData(kCmdMapDoc, data);
}
