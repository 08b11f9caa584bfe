/*
 * Drives a dialog whose one window serves several steps, told apart by m_nState. SetState shows
 * the window, hides the state-dependent controls and brings back those the step needs. The two
 * answer buttons are shared between steps, so OnReturn and OnStay read m_nState to decide what a
 * press means. In the choosing step OnRelation keeps a single check ticked and posts command 598
 * with its index; hiding the dialog posts 600.
 */
#include "ui/relations/DlgRelationTeleport.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/ui/Messages.h"
#include "role/GameUI.h"
#include "social/SyndicateManager.h"
#include "ui/relations/DlgReturnCountdown.h"
#include "ui/relations/RelationCardFields.h"

namespace {

constexpr DWORD kCmdShowNameList = 598;
constexpr DWORD kCmdHideNameList = 600;
constexpr DWORD kCmdHideCountdown = 1641;
constexpr int kRelationFamily = 4;
constexpr int kRelationSyndicate = 5;

}  // namespace

// The position in this table is the relation number used by OnRelation and sent with command 598.
// Entries 4 and 5 (3038 and 3039) also trigger member queries, so the order must not change.
const int CDlgRelationTeleport::kRelationIds[RELATIONS] = {1189, 3035, 3036, 3037, 3038, 3039};

void CDlgRelationTeleport::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < RELATIONS; ++i) DDX_Control(pDX, kRelationIds[i], m_chkRelation[i]);
    DDX_Control(pDX, IDC_RETURN, m_btnReturn);
    DDX_Control(pDX, IDC_STAY, m_btnStay);
    DDX_Control(pDX, IDC_NOTICE_CLOSE, m_btnNoticeClose);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_INFO, m_staInfo);
    DDX_Control(pDX, IDC_INFO2, m_staInfo2);
    DDX_Control(pDX, IDC_INFO3, m_staInfo3);
}

void CDlgRelationTeleport::MessageMap() {
    CKvDialog::MessageMap();
    // The index is captured by value, so each check keeps its own number after the loop ends.
    for (int i = 0; i < RELATIONS; ++i) PushMsgMap(WM_COMMAND, kRelationIds[i], [this, i] { OnRelation(i); });
    PushMsgMap(WM_COMMAND, IDC_RETURN, &CDlgRelationTeleport::OnReturn);
    PushMsgMap(WM_COMMAND, IDC_STAY, &CDlgRelationTeleport::OnStay);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    // The notices' close button closes the notice.
    PushMsgMap(WM_COMMAND, IDC_NOTICE_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgRelationTeleport::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The title colour is a text holding a hexadecimal number; one without hex digits gives 0.
    m_staTitle.SetFontColor(static_cast<DWORD>(std::strtoul(GameText(145953), nullptr, 16)));
    m_staTitle.SetWindowTextA(GameText(145945));
    for (CKvStatic* pSta : {&m_staTitle, &m_staInfo, &m_staInfo2, &m_staInfo3}) AddTextCtrl(*this, *pSta);
    for (CKvCheck& chk : m_chkRelation) AddCtrl(&chk);
    for (CKvButton* pBtn : {&m_btnReturn, &m_btnStay, &m_btnNoticeClose, &m_btnClose, &m_btnHelp}) AddCtrl(pBtn);
    for (CKvStatic* pSta : {&m_staInfo, &m_staInfo2, &m_staInfo3}) pSta->SetWindowTextA(nullptr);
    return TRUE;
}

// Everything that depends on the state is hidden first, so each case lists only what it shows. A
// state without a case leaves just the title, close and help controls as they were.
void CDlgRelationTeleport::SetState(int nState) {
    ShowWindow(SW_SHOW);
    m_nState = nState;
    for (CKvStatic* pSta : {&m_staInfo, &m_staInfo2, &m_staInfo3}) pSta->SetWindowTextA(nullptr);
    m_btnReturn.ShowWindow(SW_HIDE);
    m_btnStay.ShowWindow(SW_HIDE);
    m_btnNoticeClose.ShowWindow(SW_HIDE);
    for (CKvCheck& chk : m_chkRelation) chk.ShowWindow(SW_HIDE);
    IGameUI* pUI = GetGameUI();
    char szText[256];
    switch (nState) {
    case STATE_CHOOSE:
        // Without a game UI the text is still built, with 0 here and an empty string in the
        // confirm step.
        FormatGameText(szText, sizeof szText, GameText(145943), {pUI ? pUI->GetRemainingAllowance() : 0});
        m_staInfo.SetWindowTextA(szText);
        m_staInfo2.SetWindowTextA(GameText(145944));
        for (CKvCheck& chk : m_chkRelation) {
            // Ticks from an earlier visit are removed, so the step starts with no relation chosen.
            chk.SetChecked(0);
            chk.ShowWindow(SW_SHOW);
        }
        break;
    case STATE_CONFIRM:
        FormatGameText(szText, sizeof szText, GameText(145940), {pUI ? pUI->GetText0() : ""});
        m_staInfo3.SetWindowTextA(szText);
        // The pictures are set on every entry because the return steps put others on the same two
        // buttons.
        m_btnReturn.SetBackGroundAni("PublicConfirm");
        m_btnStay.SetBackGroundAni("PublicCancel");
        m_btnReturn.ShowWindow(SW_SHOW);
        m_btnStay.ShowWindow(SW_SHOW);
        break;
    case STATE_RETURN:
    // Both steps look alike apart from the text; the difference lies in OnStay, where only
    // STATE_STAY_END sends an action.
    case STATE_STAY_END:
        m_staInfo3.SetWindowTextA(GameText(nState == STATE_RETURN ? 145941 : 145942));
        m_btnReturn.SetBackGroundAni("immcarfanhui1");
        m_btnStay.SetBackGroundAni("immcartlyd");
        m_btnReturn.ShowWindow(SW_SHOW);
        m_btnStay.ShowWindow(SW_SHOW);
        break;
    case STATE_NOTICE_A:
    case STATE_NOTICE_B:
        m_staInfo3.SetWindowTextA(GameText(nState == STATE_NOTICE_A ? 145958 : 145959));
        m_btnNoticeClose.ShowWindow(SW_SHOW);
        break;
    default: break;
    }
}

void CDlgRelationTeleport::OnRelation(int nRelation) {
    CKvCheck& chk = m_chkRelation[nRelation];
    // The checks act as a radio group. A newly ticked one clears the other five; pressing the one
    // already ticked would untick it, so it is ticked again and one choice remains.
    if (chk.GetCheckValue() != 0) {
        for (int i = 0; i < RELATIONS; ++i)
            if (i != nRelation) m_chkRelation[i].SetChecked(0);
    } else {
        chk.SetChecked(1);
    }
    // Family and syndicate ask for their member data before the command is posted; the other four
    // relations go straight to it.
    if (nRelation == kRelationFamily) {
        g_objHero.QueryFamilyMembers();
    } else if (nRelation == kRelationSyndicate) {
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        pSyn->UpdateMemberList();
        pSyn->SendSynText(pSyn->GetSynId(), 1, 1);
    }
    PostCmd(kCmdShowNameList, static_cast<DWORD>(nRelation));
}

void CDlgRelationTeleport::OnReturn() {
    // Hiding leaves m_nState alone, so it can still be read below. The countdown window is closed
    // as well, even if the return is then refused.
    ShowWindow(SW_HIDE);
    CDlgReturnCountdown& countdown = GetDlgReturnCountdown();
    if (countdown.IsWindowVisible()) countdown.ShowWindow(SW_HIDE);
    CGameMap* pMap = GetGameMap();
    CHero& hero = g_objHero;
    DWORD idRefusal = 0;
    // The first refusal that applies wins, in the order map, status, transfer block. The map test
    // fires when NotFlag30 returns false, and is skipped when there is no map.
    if (pMap && !pMap->NotFlag30()) idRefusal = 145955;
    else if (hero.TestStatusBit65()) idRefusal = 145956;
    else if (hero.GetTransferBlock() != 0) idRefusal = 145957;
    if (idRefusal != 0) return RelationRefusal(idRefusal);
    IGameUI* pUI = GetGameUI();
    if (!pUI) return;
    if (m_nState == STATE_CONFIRM) {
        // Confirming sends the request only if this test passes; otherwise the player gets text
        // 145959, the one STATE_NOTICE_B also shows.
        if (pUI->ShouldShowPowerHint())
            pUI->SendText0();
        else
            RelationRefusal(145959);
    } else if (m_nState == STATE_RETURN || m_nState == STATE_STAY_END) {
        pUI->SendStringAction212();
    }
}

// The second button's meaning depends on the step: from confirm it moves on to choosing with the
// window still open, from return it just hides. The notices and the choosing step do not use it.
void CDlgRelationTeleport::OnStay() {
    switch (m_nState) {
    case STATE_CONFIRM: SetState(STATE_CHOOSE); break;
    case STATE_RETURN: ShowWindow(SW_HIDE); break;
    case STATE_STAY_END:
        // Without a game UI only the action is skipped; the countdown command and the hide still
        // follow.
        if (IGameUI* pUI = GetGameUI()) pUI->SendStringAction213();
        PostCmd(kCmdHideCountdown, 0);
        ShowWindow(SW_HIDE);
        break;
    default: break;
    }
}

BOOL CDlgRelationTeleport::Show() {
    CKvDialog::Show();
    // Reports success whatever the base returned.
    return TRUE;
}

LRESULT CDlgRelationTeleport::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Tied to the hide message rather than to a button, so closing, staying and returning all post
    // it, even if no relation was picked.
    if (message == WM_SHOWWINDOW && wParam == 0) PostCmd(kCmdHideNameList, 0);
    return CKvDialog::WindowProc(message, wParam, lParam);
}
