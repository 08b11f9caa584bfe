#include "ui/relations/DlgOnlineShowSetup.h"

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "platform/ui/Messages.h"
#include "ui/relations/DlgShowSetup.h"
#include "views/ShowDataMgr.h"
#include "views/ShowSetting.h"

namespace {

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

const char* ActionName(DWORD id) {
    const CShowAction* pAction = GetShowDataMgr()->GetAction(id);
    return pAction ? pAction->strName.c_str() : "";
}

const char* EffectName(DWORD id) {
    const CShowEffect* pEffect = GetShowDataMgr()->GetEffect(id);
    return pEffect ? pEffect->strName.c_str() : "";
}

void PostPreview(DWORD idAction, DWORD idEffect, const std::string& strWords) {
    CMyData data;
    FillShowPreview(data, idAction, idEffect, strWords.c_str());
    PostCmdData(kCmdShowPreview, data);
}

}  // namespace

void CDlgOnlineShowSetup::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < VALUES; ++i) DDX_Control(pDX, kShowValueIds[i], m_staValue[i]);
}

void CDlgOnlineShowSetup::MessageMap() {
    CKvDialog::MessageMap();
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
    Refresh();
    return TRUE;
}

void CDlgOnlineShowSetup::Refresh() {
    const CShowSetting& show = g_objShowSetting;
    m_staValue[0].SetWindowTextA(ActionName(show.m_idOnlineAction));
    m_staValue[1].SetWindowTextA(EffectName(show.m_idOnlineEffect));
    m_staValue[2].SetWindowTextA(show.m_strGreeting.c_str());
    m_staValue[3].SetWindowTextA(ActionName(show.m_idOfflineAction));
    m_staValue[4].SetWindowTextA(EffectName(show.m_idOfflineEffect));
    m_staValue[5].SetWindowTextA(show.m_strFarewell.c_str());
}

void CDlgOnlineShowSetup::OnPreviewOnline() {
    const CShowSetting& show = g_objShowSetting;
    PostPreview(show.m_idOnlineAction, show.m_idOnlineEffect, show.m_strGreeting);
}

void CDlgOnlineShowSetup::OnPreviewOffline() {
    const CShowSetting& show = g_objShowSetting;
    PostPreview(show.m_idOfflineAction, show.m_idOfflineEffect, show.m_strFarewell);
}

void CDlgOnlineShowSetup::OnPreviewAll() {
    OnPreviewOnline();
    OnPreviewOffline();
}

void CDlgOnlineShowSetup::OnOk() {
    g_objShowSetting.Send(1);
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
