// The character offered at account selection (dialog 692): its name, level
// and profession, and three ways on: a new character, the restoration of
// this one or the web page about it.
#pragma once

#include "gui/KvDialog.h"
#include "platform/gui/JxButton.h"
#include "platform/gui/JxStatic.h"

class CDlgRoleSelectInfo : public CKvDialog {
public:
    enum { IDD = 692 };
    enum {
        IDC_TIP1 = 2302,
        IDC_TIP2 = 2344,
        IDC_TIP3 = 2345,
        IDC_NAME_LABEL = 1389,
        IDC_LEVEL_LABEL = 1390,
        IDC_PROFESSION_LABEL = 3240,
        IDC_NAME = 2457,
        IDC_LEVEL = 1394,
        IDC_PROFESSION = 3241,
        IDC_BTN_CREATE = 3242,
        IDC_BTN_RESTORE = 3243,
        IDC_BTN_LINK = 3244,
    };

    CDlgRoleSelectInfo();
    ~CDlgRoleSelectInfo() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

    // Name, level and profession of the character the bridge holds.
    void Refresh();

    void OnBtnCreate();
    void OnBtnRestore();
    void OnBtnLink();

private:
    CJxStatic m_staTip[3];
    CJxStatic m_staLabel[3];
    CJxStatic m_staName;
    CJxStatic m_staLevel;
    CJxStatic m_staProfession;
    CJxButton m_btnCreate;
    CJxButton m_btnRestore;
    CJxButton m_btnLink;
};

// The main window's selection info.
CDlgRoleSelectInfo& GetDlgRoleSelectInfo();
