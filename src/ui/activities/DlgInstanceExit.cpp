/*
 * Three small dialogs for a player in an instance: a return window that sends mission queries, a
 * notice whose texts are filled at initialisation, and a countdown. The return window asks the
 * mission manager who the commander is each time it shows and again on a click. The countdown
 * takes its end tick from the dungeon invite manager in Start, and its Show then redraws the time
 * and hides the window at zero.
 */
#include "ui/activities/DlgInstanceExit.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "views/DungeonInviteMgr.h"
#include "views/MissionManager.h"

namespace instance_exit {

constexpr DWORD kCmdReturned = 3620;

// The training limit of the hero's cultivation record, 0 without one.
int CultivationLimit() {
    // Profession, level and stage together pick the record. Each lookup is guarded, so missing
    // client data, table or record all end in 0.
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CXiuZhenTable* pTable = pData ? pData->QueryXiuZhenData() : nullptr;
    const platform::data::CXiuZhenInfo* pInfo =
        pTable ? pTable->Find(g_objHero.GetProfession(), g_objHero.GetXiuZhenLevel(), g_objHero.GetXiuZhenStage())
               : nullptr;
    return pInfo ? pInfo->nTrainLimit : 0;
}

}  // namespace instance_exit

// --- the return window --------------------------------------------------------------------

void CDlgReturnHome::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RETURN, m_btnReturn);
    DDX_Control(pDX, IDC_RETURN_ALL, m_btnReturnAll);
}

void CDlgReturnHome::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_RETURN, [] {
        GetMissionManager()->SendMissionQuery2(0);
        PostCmd(instance_exit::kCmdReturned, 0);
    });
    PushMsgMap(WM_COMMAND, IDC_RETURN_ALL, [] {
        // The button's visibility dates from the last Show, so the commander is checked again at
        // the click.
        if (IsHeroCommander()) GetMissionManager()->SendMissionQuery2(1);
    });
}

BOOL CDlgReturnHome::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnReturn, 1);
    AddCtrl(&m_btnReturnAll, 1);
    m_btnReturn.SetTipShow(GameText(260354));
    return TRUE;
}

BOOL CDlgReturnHome::IsHeroCommander() {
    // The test for 0 keeps a missing commander from matching a hero whose id is still 0.
    const DWORD idCommander = GetMissionManager()->GetMarkRoleId();
    return idCommander != 0 && idCommander == g_objHero.GetID();
}

BOOL CDlgReturnHome::Show() {
    // Only the commander has the button that brings everyone back.
    m_btnReturnAll.ShowWindow(IsHeroCommander() ? SW_SHOW : SW_HIDE);
    return CKvDialog::Show();
}

// --- the notice of three lines -----------------------------------------------------------

void CDlgThreeLineNotice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_LINE1, m_staLine[0]);
    DDX_Control(pDX, IDC_LINE2, m_staLine[1]);
    DDX_Control(pDX, IDC_LINE3, m_staLine[2]);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgThreeLineNotice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgThreeLineNotice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle, 1);
    for (CKvStatic& line : m_staLine) AddCtrl(&line, 1);
    for (CKvButton* p : {&m_btnOk, &m_btnClose, &m_btnHelp}) AddCtrl(p, 1);
    m_staLine[0].SetWindowTextA(GameText(230229));
    char szText[256] = "";
    // The limit is read once, at initialisation, and the text keeps that value afterwards.
    FormatGameText(szText, sizeof szText, GameText(230183), {instance_exit::CultivationLimit()});
    m_staLine[1].SetWindowTextA(szText);
    m_staLine[2].SetWindowTextA(GameText(230230));
    return TRUE;
}

// --- the remaining time --------------------------------------------------------------------

void CDlgRemainTime::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIME, m_staTime);
}

BOOL CDlgRemainTime::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTime, 1);
    return TRUE;
}

void CDlgRemainTime::Start(DWORD dwKey) {
    m_dwStartTick = timeGetTime();
    // The instance's record holds the seconds left first.
    const CDungeonInviteMgr::Entry entry = GetDungeonInviteMgr()->GetEntry(dwKey);
    // DWORD arithmetic may wrap past the tick counter's end: a start of 4294960000 with 30 seconds
    // gives 22704, and subtracting the start again still yields 30000 ms. The end is set before
    // the window shows because Show reads it.
    m_dwEndTick = m_dwStartTick + entry.dwValue * 1000;
    ShowWindow(SW_SHOW);
}

BOOL CDlgRemainTime::Show() {
    // The time left counts signed: a frame after the end shows zero and hides.
    const long long nLeftMs = static_cast<long long>(static_cast<int>(m_dwEndTick - timeGetTime()));
    const unsigned uLeftMs = nLeftMs > 0 ? static_cast<unsigned>(nLeftMs) : 0;
    const unsigned uMinutes = uLeftMs / 60000;
    // Whole minutes are taken off the whole seconds: 125999 ms gives 2 minutes and 125 - 120 = 5
    // seconds.
    const unsigned uSeconds = uLeftMs / 1000 - uMinutes * 60;
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(310120), {uMinutes, uSeconds});
    m_staTime.SetWindowTextA(szText);
    const BOOL bShown = CKvDialog::Show();
    // Whole seconds decide, so 999 ms left already counts as zero. Hiding comes after the base
    // class has shown the window, so the zero is still set and shown first.
    if (uMinutes == 0 && uSeconds == 0) ShowWindow(SW_HIDE);
    return bShown;
}
