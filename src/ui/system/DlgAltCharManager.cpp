/*
 * Lists the hero's alternates and turns clicks on a row into a login, trade, delete, main change
 * or client switch. Refresh rebuilds the window from the keyed data manager: ClearRows sets a
 * neutral state, FillRow then sets texts and buttons from the alternate's state (0 offline, 1
 * online, otherwise starting). Row clicks are caught in PreTranslateMessage by mouse position and
 * passed to OnRowButton, while the lower buttons use the message map. Work on running clients goes
 * through the process manager, which finds a client by role id. Show draws the controls, then the
 * coloured count line, then the hover tips.
 */
#include "ui/system/DlgAltCharManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatText.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "shell/MProcessManager.h"
#include "shell/MyCopyDataMsg.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgAltCharChoice.h"
#include "ui/trade/DlgTrade.h"

namespace {

// The ids do not run in one regular series, so they are listed by hand. The columns follow the
// RowText order: name, type, level, state.
constexpr int kAltTextIds[CDlgAltCharManager::ROWS][CDlgAltCharManager::ROW_TEXTS] = {
    {3344, 3349, 3354, 3359}, {3345, 3350, 3355, 3360}, {3346, 3351, 3356, 3361},
    {3347, 3352, 3357, 3362}, {3348, 3353, 3358, 3363}};
// The columns follow the RowButton order: login, trade, delete, main, switch. DoDataExchange binds
// by the same indexes, so a change to the enum needs the same change here.
constexpr int kAltButtonIds[CDlgAltCharManager::ROWS][CDlgAltCharManager::ROW_BUTTONS] = {
    {3364, 3369, 3374, 1617, 3372}, {3365, 1971, 1613, 1618, 3375}, {3366, 1972, 1614, 1619, 3376},
    {3367, 1973, 1615, 1620, 3377}, {3368, 3373, 1616, 1621, 3378}};
constexpr int kAltTrainingIds[CDlgAltCharManager::ROWS] = {3371, 3379, 3380, 3381, 3382};

constexpr DWORD kAltOnline = 240196, kAltOffline = 240197, kAltStarting = 240198;
constexpr DWORD kAltOnlineColour = 240211, kAltOfflineColour = 240212;
constexpr DWORD kAltCreateTipPos = 240213, kAltLoginAllTipPos = 240214;
constexpr DWORD kAltFreePlaces = 240200, kAltAllPlacesUsed = 240199;
constexpr DWORD kAltNoMoreRestore = 240203, kAltMainTooLow = 240194, kAltMainQuestion = 240195;
constexpr DWORD kAltTradeHeroChanged = 300029, kAltTradeAltChanged = 300027, kAltTradeStart = 300028;
constexpr DWORD kAltMainLevelTip = 240185, kAltCooldownTip = 240182, kAltLoginAllTip = 240210,
                kAltLoginAllBusyTip = 240224, kAltRestoreTip = 240226;
constexpr DWORD kAltCountFont = 10049;
constexpr int kAltCountFontSize = 12;
constexpr DWORD kCmdAltBox = 1197, kCmdAltRestore = 742, kCmdAltTradeOpen = 4211, kCmdAltTradeBusy = 4212,
                kCmdAltTradeLogin = 4210, kCmdAltSetMain = 3738;
constexpr DWORD kAltTradeRecord = 2014;
constexpr int kAltSwitchValue = 0, kAltDeleteValue = 1;

// A colour text read as hexadecimal; 0 is white.
DWORD AltColour(DWORD idText) {
    // Text without hexadecimal digits also parses to 0, so an unreadable entry and a written black
    // both come out white; "FF00" gives 0x00FF00.
    const DWORD dwColour = static_cast<DWORD>(std::strtoul(GameText(idText), nullptr, 16));
    return dwColour ? dwColour : 0xFFFFFF;
}

POINT AltTipPos(DWORD idText) {
    POINT pt{0, 0};
    // Both numbers must be read. A text such as "120" fills x alone and is put back to 0,0, so no
    // half-read position is used.
    if (std::sscanf(GameText(idText), "%d %d", &pt.x, &pt.y) != 2) pt = POINT{0, 0};
    return pt;
}

const char* AltTypeName(DWORD dwType) {
    // The manager, its table and the entry may each be missing; the result is then an empty
    // string, so the caller can set it as text without a null check.
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable61* pTable = pData ? pData->GetTable61() : nullptr;
    const platform::data::CTypeNameInfo* pInfo = pTable ? pTable->Find(dwType) : nullptr;
    return pInfo ? pInfo->strName.c_str() : "";
}

// Either bit is enough. Trade refuses on it for the hero and for the alternate.
BOOL IsChanged(const CRole& role) { return role.TestStatusBit(66) || role.TestStatusBit(65); }

void AltBox(DWORD idText) { CKvDialog::PostCmd(kCmdAltBox, idText); }

void AltTip(const char* pszText, POINT pt, int nWidth, DWORD dwColour) {
    ShowNormalMsgBox(pszText, pt.x, pt.y, nWidth, dwColour, 0);
}

// Half the bytes, rounded down, plus one, so an empty text still gives a width of 1; 21 bytes give
// 11.
int HalfWidth(const char* pszText) { return static_cast<int>(std::strlen(pszText)) / 2 + 1; }

POINT CtrlPos(const CJxBaseWindow& ctrl) {
    RECT rc{};
    // The position is the control's top left corner in screen coordinates.
    ctrl.GetWindowRect(&rc);
    return POINT{rc.left, rc.top};
}

}  // namespace

void CDlgAltCharManager::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int nRow = 0; nRow < ROWS; ++nRow) {
        for (int i = 0; i < ROW_TEXTS; ++i) DDX_Control(pDX, kAltTextIds[nRow][i], m_staText[nRow][i]);
        for (int i = 0; i < ROW_BUTTONS; ++i) DDX_Control(pDX, kAltButtonIds[nRow][i], m_btnRow[nRow][i]);
        DDX_Control(pDX, kAltTrainingIds[nRow], m_staTraining[nRow]);
    }
    DDX_Control(pDX, IDC_COUNT, m_staCount);
    DDX_Control(pDX, IDC_LOGIN_ALL, m_btnLoginAll);
    DDX_Control(pDX, IDC_CREATE, m_btnCreate);
    DDX_Control(pDX, IDC_RESTORE, m_btnRestore);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

// The row buttons have no entries here, because PreTranslateMessage handles their clicks.
void CDlgAltCharManager::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_LOGIN_ALL, &CDlgAltCharManager::OnBtnLoginAll);
    PushMsgMap(WM_COMMAND, IDC_CREATE, &CDlgAltCharManager::OnBtnCreate);
    PushMsgMap(WM_COMMAND, IDC_RESTORE, &CDlgAltCharManager::OnBtnRestore);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgAltCharManager::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int nRow = 0; nRow < ROWS; ++nRow) {
        for (CKvStatic& text : m_staText[nRow]) AddCtrl(&text, FALSE);
        for (CKvButton& btn : m_btnRow[nRow]) AddCtrl(&btn, TRUE);
        AddCtrl(&m_staTraining[nRow], FALSE);
    }
    AddCtrl(&m_staCount, FALSE);
    for (CKvButton* pBtn : {&m_btnLoginAll, &m_btnCreate, &m_btnRestore, &m_btnHelp, &m_btnClose}) AddCtrl(pBtn, TRUE);
    // The count line is drawn in its colours over the static's place.
    m_staCount.SetWindowTextA("");
    // Colours and tip positions are read once here; a text changed later has no effect on an open
    // dialog.
    m_dwOnlineColour = AltColour(kAltOnlineColour);
    m_dwOfflineColour = AltColour(kAltOfflineColour);
    m_ptCreateTip = AltTipPos(kAltCreateTipPos);
    m_ptLoginAllTip = AltTipPos(kAltLoginAllTipPos);
    return TRUE;
}

LRESULT CDlgAltCharManager::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The wait lock may have started or ended while the window was hidden, so the create button is
    // set anew at each showing.
    if (message == WM_SHOWWINDOW && wParam) m_btnCreate.EnableWindow(!CMProcessManager::Instance()->IsWaitLocked());
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Brings the rows to a known state before they are filled. Without it, a list that shrank from
// four alternates to three would keep the fourth one's texts and buttons.
void CDlgAltCharManager::ClearRows() {
    for (int nRow = 0; nRow < ROWS; ++nRow) {
        for (CKvStatic& text : m_staText[nRow]) text.SetWindowTextA("");
        m_btnRow[nRow][BTN_SWITCH].ShowWindow(SW_HIDE);
        // FillRow shows this button for an online alternate but does not enable it there, so it
        // relies on being enabled here.
        m_btnRow[nRow][BTN_SWITCH].EnableWindow(TRUE);
        m_btnRow[nRow][BTN_LOGIN].ShowWindow(SW_HIDE);
        m_staTraining[nRow].ShowWindow(SW_HIDE);
        for (int nBtn : {BTN_TRADE, BTN_DELETE, BTN_MAIN}) m_btnRow[nRow][nBtn].EnableWindow(FALSE);
    }
    // Hidden until Refresh finds both the level and the room for it; the early return in Refresh
    // leaves it hidden.
    m_btnRestore.ShowWindow(SW_HIDE);
    m_szCount[0] = '\0';
}

// Sets one row from the alternate's state. It expects ClearRows to have run before. The state
// picks the base setting of the buttons, and the hero's own conditions at the end can take buttons
// away again.
void CDlgAltCharManager::FillRow(int nRow, const KEYED_ROLE_INFO& alt) {
    CKvStatic* pText = m_staText[nRow];
    CKvButton* pBtn = m_btnRow[nRow];
    const BOOL bHeroOfAge = g_objHero.GetLevel() >= ALT_MIN_LEVEL;
    pText[TXT_NAME].SetWindowTextA(alt.strName.c_str());
    pText[TXT_TYPE].SetWindowTextA(AltTypeName(alt.dwKind));
    char szLevel[16] = "";
    std::snprintf(szLevel, sizeof szLevel, "%u", static_cast<unsigned>(alt.dwLevel));
    pText[TXT_LEVEL].SetWindowTextA(szLevel);
    // The offline colour is the default, so a starting alternate is drawn in it too.
    DWORD dwColour = m_dwOfflineColour;
    if (alt.dwState == 1) {
        pText[TXT_STATE].SetWindowTextA(GameText(kAltOnline));
        dwColour = m_dwOnlineColour;
        pBtn[BTN_LOGIN].ShowWindow(SW_HIDE);
        pBtn[BTN_LOGIN].EnableWindow(FALSE);
        pBtn[BTN_TRADE].EnableWindow(TRUE);
        // A non-zero mark blocks deletion; the same mark shows the row's training label below.
        pBtn[BTN_DELETE].EnableWindow(alt.ucMark == 0);
        pBtn[BTN_MAIN].EnableWindow(bHeroOfAge);
        pBtn[BTN_SWITCH].ShowWindow(SW_SHOW);
    } else {
        // 0: offline; 2 (and anything else): its client was asked for.
        const bool bOffline = alt.dwState == 0;
        pText[TXT_STATE].SetWindowTextA(GameText(bOffline ? kAltOffline : kAltStarting));
        pBtn[BTN_LOGIN].ShowWindow(SW_SHOW);
        // While the client is starting, the login button stays visible but disabled, so a second
        // login cannot be asked for.
        pBtn[BTN_LOGIN].EnableWindow(bOffline);
        pBtn[BTN_TRADE].EnableWindow(bOffline);
        pBtn[BTN_DELETE].EnableWindow(FALSE);
        pBtn[BTN_MAIN].EnableWindow(FALSE);
        pBtn[BTN_SWITCH].ShowWindow(SW_HIDE);
        pBtn[BTN_SWITCH].EnableWindow(FALSE);
    }
    m_staTraining[nRow].ShowWindow(alt.ucMark ? SW_SHOW : SW_HIDE);
    for (CKvStatic* pColoured : {&pText[TXT_STATE], &pText[TXT_NAME], &pText[TXT_TYPE], &pText[TXT_LEVEL]})
        pColoured->SetFontColor(dwColour);
    // These two overrides must come after the branches above, which enable trade and login by
    // state alone.
    if (g_objHero.IsXiuzhenOpen()) pBtn[BTN_TRADE].EnableWindow(FALSE);
    if (!bHeroOfAge) pBtn[BTN_LOGIN].EnableWindow(FALSE);
}

// Rebuilds the whole window, so it can be called after a change of any size in the list. The order
// matters: clear first, then fill, then set the lower buttons and the count line.
void CDlgAltCharManager::Refresh() {
    ClearRows();
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    const int nCount = pKeyed->GetRoleAmount();
    const int nLimit = pKeyed->GetMaxRoleAmount();
    // There are controls for ROWS rows, so further alternates in the data are not listed. A null
    // entry leaves its row as cleared.
    for (int i = 0; i < nCount && i < ROWS; ++i)
        if (const KEYED_ROLE_INFO* pAlt = pKeyed->GetRoleByIndex(i)) FillRow(i, *pAlt);
    const BOOL bHeroOfAge = g_objHero.GetLevel() >= ALT_MIN_LEVEL;
    m_btnLoginAll.EnableWindow(nCount >= 1 && !pKeyed->IsNoneIdle() && bHeroOfAge);
    // Leaving here keeps the count line empty and the restore button hidden, as ClearRows set
    // them, so Show draws no count line.
    if (g_objHero.IsXiuzhenOpen()) {
        m_btnCreate.ShowWindow(SW_HIDE);
        return;
    }
    // With a limit of 5 and 3 alternates, the free places text is given 2; at or above the limit
    // the other text is used, without a number.
    if (nCount < nLimit)
        FormatGameText(m_szCount, sizeof m_szCount, GameText(kAltFreePlaces), {nLimit - nCount});
    else
        FormatGameText(m_szCount, sizeof m_szCount, GameText(kAltAllPlacesUsed), {});
    if (bHeroOfAge && nCount < nLimit) m_btnRestore.ShowWindow(SW_SHOW);
    m_btnCreate.ShowWindow(SW_SHOW);
}

void CDlgAltCharManager::MarkLoggingIn(OBJID idRole) {
    // The state is stored even while the window is hidden, so a later Refresh shows the alternate
    // as starting. The redraw alone depends on visibility.
    GetKeyedDataMgr()->SetRoleState(idRole, 2);
    if (IsWindowVisible()) Refresh();
}

// Acts on the press of the mouse button, before the message is dispatched. Role flag 1 on the hero
// turns off the row actions as a whole. Afterwards the message goes on to the base class, whether
// or not a row acted on it.
BOOL CDlgAltCharManager::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && !g_objHero.TestFlag(1)) {
        // Ends both loops after the first action, so one click starts at most one thing, even if
        // that action changes the buttons searched next.
        bool bActed = false;
        for (int nRow = 0; nRow < ROWS && !bActed; ++nRow) {
            for (int nBtn = 0; nBtn < ROW_BUTTONS && !bActed; ++nBtn) {
                CKvButton& btn = m_btnRow[nRow][nBtn];
                // Hidden and disabled buttons are passed over, so the states set by FillRow also
                // decide which actions a click can reach.
                if (!btn.IsWindowVisible() || !btn.IsWindowEnabled() || !btn.IsMouseIntersect()) continue;
                bActed = OnRowButton(nRow, nBtn) != FALSE;
            }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgAltCharManager::OnRowButton(int nRow, int nButton) {
    const KEYED_ROLE_INFO* pAlt = GetKeyedDataMgr()->GetRoleByIndex(nRow);
    if (!pAlt) return FALSE;
    const KEYED_ROLE_INFO alt = *pAlt;  // the list may reorder below
    // Null when no client is registered for this alternate; delete and switch then do nothing, and
    // the click still counts as handled.
    const MP_CLIENT_ENTRY* pClient = CMProcessManager::Instance()->FindById(alt.idRole);
    switch (nButton) {
    case BTN_LOGIN: LogIn(nRow, alt); break;
    case BTN_TRADE: Trade(alt); break;
    case BTN_DELETE:
        // Deletion uses the same request as a switch, sent to the alternate's own client window;
        // the value 1 marks it, where a switch sends 0.
        if (alt.dwState != 0 && pClient) CMProcessManager::Instance()->RequestSwitch(pClient->hWnd, kAltDeleteValue);
        break;
    case BTN_MAIN: SetAsMain(alt); break;
    case BTN_SWITCH:
        // The id test keeps the hero from asking for a switch to the client that already plays it.
        if (alt.dwState == 1 && pClient && pClient->idRole != g_objHero.GetID())
            CMProcessManager::Instance()->RequestSwitch(pClient->hWnd, kAltSwitchValue);
        break;
    default: break;
    }
    return TRUE;
}

void CDlgAltCharManager::LogIn(int nRow, const KEYED_ROLE_INFO& alt) {
    // The client was already asked for, and another start would open a second one for the same
    // alternate.
    if (alt.dwState == 2) return;
    CMProcessManager::Instance()->StartHiddenChild(alt.idRole);
    // State 2 makes later calls return at the test above. The two buttons are switched off
    // directly, since this method does not rebuild the rows.
    GetKeyedDataMgr()->SetRoleState(alt.idRole, 2);
    m_btnRow[nRow][BTN_LOGIN].EnableWindow(FALSE);
    m_btnRow[nRow][BTN_TRADE].EnableWindow(FALSE);
}

// Runs through the obstacles first: a changed hero, a trade already active, an open trade window,
// a changed alternate. Then a running client is sent the hero's map and position, and an alternate
// without a client leads to a question whether to start it.
void CDlgAltCharManager::Trade(const KEYED_ROLE_INFO& alt) {
    CHero& hero = g_objHero;
    if (IsChanged(hero)) return AltBox(kAltTradeHeroChanged);
    const CHero::AltTradePartner partner = hero.GetAltTradePartner();
    if (partner.bActive) return static_cast<void>(PostCmd(kCmdAltTradeBusy, 13));
    if (GetDlgTrade().IsWindowVisible()) return;
    // The alternate's status can be tested if it is found among the map's players. Without a map,
    // a player set or such a player, the test is passed over and the trade goes on.
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (CPlayer* pHere = pSet ? pSet->GetPlayer(alt.idRole, FALSE) : nullptr; pHere && IsChanged(*pHere))
        return AltBox(kAltTradeAltChanged);
    if (const MP_CLIENT_ENTRY* pClient = CMProcessManager::Instance()->FindById(alt.idRole)) {
        if (partner.bActive && partner.idRole == alt.idRole) return static_cast<void>(PostCmd(kCmdAltTradeOpen, 0));
        // The hero's cell goes along with the map id, which is 0 when there is no map. The message
        // is sent only if it could be created.
        int nX = 0, nY = 0;
        hero.GetPosXY(nX, nY);
        CMyCommandMsg msg;
        if (msg.Create(pClient->hWnd, kAltTradeRecord, pMap ? pMap->GetID() : 0, static_cast<DWORD>(nX),
                       static_cast<DWORD>(nY)))
            msg.Send();
        // Returns whether or not the message went out, so the question below is for alternates
        // with no registered client.
        return;
    }
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(kAltTradeStart), {alt.strName.c_str()});
    // The role id travels with the question as its value, so the command that follows can tell
    // which alternate is meant.
    ShowConfirmBox(kCmdAltTradeLogin, szText, static_cast<int>(alt.idRole));
}

void CDlgAltCharManager::SetAsMain(const KEYED_ROLE_INFO& alt) {
    // This tests the alternate's level, while FillRow tested the hero's to enable the button.
    // Level 49 gets the message box, level 50 the question.
    if (alt.dwLevel < static_cast<DWORD>(ALT_MIN_LEVEL)) return AltBox(kAltMainTooLow);
    char szText[64] = "";
    FormatGameText(szText, sizeof szText, GameText(kAltMainQuestion), {alt.strName.c_str()});
    ShowConfirmBox(kCmdAltSetMain, szText, static_cast<int>(alt.idRole));
}

// Starts the alternates one after another: the first id from the queue here, with the process
// manager's timer started for what follows. Role flag 1 stops it without a message.
void CDlgAltCharManager::OnBtnLoginAll() {
    if (g_objHero.TestFlag(1)) return;
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    pKeyed->PrepareStartQueue();
    const DWORD idFirst = pKeyed->PopStartId();
    // An id of 0 means the queue had nothing to start, so no state is changed and no button is
    // disabled.
    if (idFirst == 0) return;
    CMProcessManager* pProcess = CMProcessManager::Instance();
    pProcess->StartHiddenChild(idFirst);
    pProcess->StartAutoChildTimer();
    // Comes after the queue was prepared, so the queue is built from the states as they were
    // before the click.
    pKeyed->MarkIdleStarting();
    m_btnLoginAll.EnableWindow(FALSE);
    // Switches the rows off at once, without a Refresh; the bound by ROWS guards the control
    // arrays if the data holds more alternates.
    for (int nRow = 0; nRow < ROWS && nRow < pKeyed->GetRoleAmount(); ++nRow) {
        m_btnRow[nRow][BTN_LOGIN].EnableWindow(FALSE);
        m_btnRow[nRow][BTN_TRADE].EnableWindow(FALSE);
    }
}

void CDlgAltCharManager::OnBtnCreate() { RequestAltCreation(m_btnCreate, TRUE); }

void CDlgAltCharManager::OnBtnRestore() {
    if (g_objHero.TestFlag(1)) return;
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    // Refresh hides this button when the list is full, but the amount may have changed since then,
    // so it is compared again on the click.
    if (pKeyed->GetRoleAmount() == pKeyed->GetMaxRoleAmount()) return AltBox(kAltNoMoreRestore);
    PostCmd(kCmdAltRestore, 0);
}

// Replaces the drawing of the controls. The amount is read at each drawing, so rows past it are
// left out even before the next Refresh.
void CDlgAltCharManager::ShowCtrl() {
    const int nRows = GetKeyedDataMgr()->GetRoleAmount();
    for (int nRow = 0; nRow < ROWS && nRow < nRows; ++nRow) {
        for (CKvStatic& text : m_staText[nRow]) text.Show();
        for (CKvButton& btn : m_btnRow[nRow]) btn.Show();
        m_staTraining[nRow].Show();
    }
    m_btnClose.Show();
    m_btnLoginAll.Show();
    m_btnCreate.Show();
    m_staCount.Show();
    m_btnRestore.Show();
}

BOOL CDlgAltCharManager::Show() {
    if (!IsWindowVisible()) return FALSE;
    CKvDialog::Show();
    const POINT ptCount = CtrlPos(m_staCount);
    // Drawn after the dialog, so the text lies over the background; an empty line is skipped.
    if (m_szCount[0]) ShowColorCodedString(ptCount.x, ptCount.y, m_szCount, GameText(kAltCountFont), kAltCountFontSize);
    ShowTips();
    return TRUE;
}

// Draws the tips for whatever lies under the mouse. The row loop runs first because it also finds
// out whether an alternate is starting, which the login-all tip needs.
void CDlgAltCharManager::ShowTips() {
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    bool bStarting = false;
    for (int nRow = 0; nRow < ROWS && nRow < pKeyed->GetRoleAmount(); ++nRow) {
        const KEYED_ROLE_INFO* pAlt = pKeyed->GetRoleByIndex(nRow);
        if (!pAlt) continue;
        bStarting = bStarting || pAlt->dwState == 2;
        CKvButton& btnMain = m_btnRow[nRow][BTN_MAIN];
        // The main button can be enabled for an alternate below level 50, since FillRow looks at
        // the hero's level. The tip gives the reason before the click, and SetAsMain then refuses
        // it.
        if (pAlt->dwLevel < static_cast<DWORD>(ALT_MIN_LEVEL) && btnMain.IsWindowVisible() && btnMain.IsMouseIntersect())
            AltTip(GameText(kAltMainLevelTip), CtrlPos(btnMain), 13, 0xFFFFFF);
    }
    // The cooldown tip needs both the disabled button and the running lock.
    if (!m_btnCreate.IsWindowEnabled() && m_btnCreate.IsMouseIntersect() &&
        CMProcessManager::Instance()->IsWaitLocked()) {
        const char* pszTip = GameText(kAltCooldownTip);
        AltTip(pszTip, m_ptCreateTip, HalfWidth(pszTip), 0xFFFFFF);
    }
    if (m_btnLoginAll.IsMouseIntersect()) {
        // The busy text needs a starting alternate as well as a disabled button; a button disabled
        // for another reason, such as an empty list, shows the ordinary tip.
        const char* pszTip = GameText(bStarting && !m_btnLoginAll.IsWindowEnabled() ? kAltLoginAllBusyTip : kAltLoginAllTip);
        AltTip(pszTip, m_ptLoginAllTip, HalfWidth(pszTip), 0xFFFFFF);
    }
    if (m_btnRestore.IsWindowVisible() && m_btnRestore.IsMouseIntersect()) {
        const char* pszTip = GameText(kAltRestoreTip);
        AltTip(pszTip, CtrlPos(m_btnRestore), static_cast<int>(std::strlen(pszTip)), 0xFFFFFFFF);
    }
}
