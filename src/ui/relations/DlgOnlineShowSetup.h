// The online show settings (dialog 738): what the hero's friends see when the
// hero comes online and goes offline (an action, a light effect and words for
// each), the buttons that open the chooser and the words input for each, the
// previews on the hero, and the confirm button that tells the server.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgOnlineShowSetup : public CKvDialog {
public:
    enum { IDD = 738 };
    enum {
        IDC_TITLE = 3493, IDC_ONLINE_HEADING = 3494, IDC_OFFLINE_HEADING = 3495, IDC_ONLINE_ACTION = 3502,
        IDC_ONLINE_EFFECT = 3503, IDC_ONLINE_WORDS = 3504, IDC_OFFLINE_ACTION = 3505, IDC_OFFLINE_EFFECT = 3506,
        IDC_OFFLINE_WORDS = 3507, IDC_CHANGE_ONLINE_ACTION = 3508, IDC_CHANGE_ONLINE_EFFECT = 3509,
        IDC_CHANGE_OFFLINE_EFFECT = 3510, IDC_CHANGE_OFFLINE_ACTION = 3511, IDC_EDIT_ONLINE_WORDS = 3512,
        IDC_EDIT_OFFLINE_WORDS = 3513, IDC_PREVIEW_ONLINE = 3514, IDC_PREVIEW_OFFLINE = 3515, IDC_PREVIEW_ALL = 3516,
        IDC_OK = 3517, IDC_CLOSE = 1180, IDC_HELP = 1113
    };
    enum { VALUES = 6 };

    CDlgOnlineShowSetup() : CKvDialog(IDD) {}

    // The six fields again from the hero's show record.
    void Refresh();
    void OnPreviewOnline();
    void OnPreviewOffline();
    void OnPreviewAll();
    // Sends the settings and hides.
    void OnOk();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Online action, effect and words, then the offline ones.
    CKvStatic m_staValue[VALUES];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

CDlgOnlineShowSetup& GetDlgOnlineShowSetup();
