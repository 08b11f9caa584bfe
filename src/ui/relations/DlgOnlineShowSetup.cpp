/*
 * Shows the hero's online and offline settings, an action, an effect and words for each, and lets
 * the player preview and send them. The dialog keeps no copy of its own: Refresh and the previews
 * read the hero's record each time, and OnOk sends that record. The change and edit buttons only
 * post commands, with a number that tells which setting is meant. The close button hides the
 * window without sending the setting.
 */
#include "ui/relations/DlgOnlineShowSetup.h"

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "platform/ui/Messages.h"
#include "ui/relations/DlgShowSetup.h"
#include "hero/Hero.h"
#include "views/ComeGoTable.h"

namespace {

// The order is the one in which Refresh writes by index: action, effect and words of the online
// show, then the same three of the offline show. Changing it here alone would put values into the
// wrong fields.
constexpr int kShowValueIds[CDlgOnlineShowSetup::VALUES] = {3502, 3503, 3504, 3505, 3506, 3507};

// The title, headings and labels: control and text.
constexpr struct {
    int nCtrlId;
    DWORD idText;
} kShowLabels[] = {
    {3493, 170118}, {3494, 170119}, {3496, 170120}, {3497, 170121}, {3498, 170122},
    {3495, 170123}, {3499, 170124}, {3500, 170125}, {3501, 170126},
};

constexpr DWORD kCmdShowClosed = 3037, kCmdGreetingInput = 3039, kCmdShowChooser = 3040,
                kCmdShowPreview = 3041;

// A key that is not in the table gives an empty string and not null. Otherwise the pointer leads
// into the table's own record, so callers use it at once and do not keep it.
const char* ActionName(int nKey) {
    const ComeGoAction* pAction = GetSpecialComeGoTable()->FindAction(static_cast<DWORD>(nKey));
    return pAction ? pAction->strName.c_str() : "";
}

const char* EffectName(int nKey) {
    const ComeGoEffect* pEffect = GetSpecialComeGoTable()->FindEffect(static_cast<DWORD>(nKey));
    return pEffect ? pEffect->strName.c_str() : "";
}

void PostPreview(int nAction, int nEffect, const char* pszWords) {
    CMyData data;
    FillShowPreview(data, static_cast<DWORD>(nAction), static_cast<DWORD>(nEffect), pszWords);
    PostCmdData(kCmdShowPreview, data);
}

}  // namespace

void CDlgOnlineShowSetup::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < VALUES; ++i) DDX_Control(pDX, kShowValueIds[i], m_staValue[i]);
}

void CDlgOnlineShowSetup::MessageMap() {
    CKvDialog::MessageMap();
    // The number sent to the chooser runs from 1 to 4: online action, online effect, offline
    // action, offline effect. For the words input it is 1 for online and 2 for offline.
    const struct {
        int nCtrlId;
        DWORD dwCmd;
        DWORD dwData;
    } kPosts[] = {
        {IDC_CHANGE_ONLINE_ACTION, kCmdShowChooser, 1}, {IDC_CHANGE_ONLINE_EFFECT, kCmdShowChooser, 2},
        {IDC_CHANGE_OFFLINE_ACTION, kCmdShowChooser, 3}, {IDC_CHANGE_OFFLINE_EFFECT, kCmdShowChooser, 4},
        {IDC_EDIT_ONLINE_WORDS, kCmdGreetingInput, 1},   {IDC_EDIT_OFFLINE_WORDS, kCmdGreetingInput, 2},
    };
    for (const auto& p : kPosts) {
        // The table is local and gone by the time a button is clicked, so the handler captures
        // copies of both numbers; a captured reference to p would dangle.
        const DWORD dwCmd = p.dwCmd, dwData = p.dwData;
        PushMsgMap(WM_COMMAND, static_cast<UINT>(p.nCtrlId), [dwCmd, dwData] { PostCmd(dwCmd, dwData); });
    }
    PushMsgMap(WM_COMMAND, IDC_PREVIEW_ONLINE, &CDlgOnlineShowSetup::OnPreviewOnline);
    PushMsgMap(WM_COMMAND, IDC_PREVIEW_OFFLINE, &CDlgOnlineShowSetup::OnPreviewOffline);
    PushMsgMap(WM_COMMAND, IDC_PREVIEW_ALL, &CDlgOnlineShowSetup::OnPreviewAll);
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgOnlineShowSetup::OnOk);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgOnlineShowSetup::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (const auto& label : kShowLabels)
        if (CJxCtrl* pCtrl = GetCtrl(label.nCtrlId)) {
            pCtrl->m_nBgShowMode = 6;  // a label draws no box of its own
            AddCtrl(pCtrl, FALSE);
            pCtrl->SetWindowTextA(GameText(label.idText));
        }
    for (CKvStatic& sta : m_staValue) {
        AddCtrl(&sta, FALSE);
        sta.SetWindowTextA(nullptr);
    }
    for (int nId : {IDC_CHANGE_ONLINE_ACTION, IDC_CHANGE_ONLINE_EFFECT, IDC_CHANGE_OFFLINE_EFFECT,
                    IDC_CHANGE_OFFLINE_ACTION, IDC_EDIT_ONLINE_WORDS, IDC_EDIT_OFFLINE_WORDS, IDC_PREVIEW_ONLINE,
                    IDC_PREVIEW_OFFLINE, IDC_PREVIEW_ALL, IDC_OK, IDC_CLOSE, IDC_HELP})
        if (CJxCtrl* pCtrl = GetCtrl(nId)) AddCtrl(pCtrl);
    // The value fields were only emptied above; this fills them from the hero's record before the
    // dialog is first used.
    Refresh();
    return TRUE;
}

void CDlgOnlineShowSetup::Refresh() {
    const CHeroComeGoSetting& show = g_objHero.GetComeGoSetting();
    m_staValue[0].SetWindowTextA(ActionName(show.GetAction1()));
    m_staValue[1].SetWindowTextA(EffectName(show.GetEffect1()));
    m_staValue[2].SetWindowTextA(show.GetText1());
    m_staValue[3].SetWindowTextA(ActionName(show.GetAction2()));
    m_staValue[4].SetWindowTextA(EffectName(show.GetEffect2()));
    m_staValue[5].SetWindowTextA(show.GetText2());
}

void CDlgOnlineShowSetup::OnPreviewOnline() {
    const CHeroComeGoSetting& show = g_objHero.GetComeGoSetting();
    PostPreview(show.GetAction1(), show.GetEffect1(), show.GetText1());
}

void CDlgOnlineShowSetup::OnPreviewOffline() {
    const CHeroComeGoSetting& show = g_objHero.GetComeGoSetting();
    PostPreview(show.GetAction2(), show.GetEffect2(), show.GetText2());
}

// Two separate preview commands are posted, the online one first.
void CDlgOnlineShowSetup::OnPreviewAll() {
    OnPreviewOnline();
    OnPreviewOffline();
}

// What goes out is the hero's record itself and not the texts on the dialog. Hiding then passes
// through WindowProc, which posts the closed command.
void CDlgOnlineShowSetup::OnOk() {
    g_objHero.GetComeGoSetting().SendSetting(TRUE);
    ShowWindow(SW_HIDE);
}

LRESULT CDlgOnlineShowSetup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Hidden by any road, the chooser and the words input go with it. Shown,
    // it reads the record again: the record may have changed while it was away.
    if (message == WM_SHOWWINDOW) {
        if (wParam == 0)
            PostCmd(kCmdShowClosed, 0);
        else
            Refresh();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
