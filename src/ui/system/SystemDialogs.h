// The system dialogs and prompts the main panel holds before their own windows
// are built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "gui/Dlg3DViewBase.h"
#include "gui/KvDialog.h"
#include "role/RoleId.h"
#include "ui/chat/DlgInputBox.h"
#include "ui/system/DlgAccountLock.h"
#include "ui/system/DlgAltCharChoice.h"
#include "ui/system/DlgAltCharManager.h"
#include "ui/system/DlgAltEcoTraining.h"
#include "ui/system/DlgAwardClaim.h"
#include "ui/system/DlgComplaintPrompt.h"
#include "ui/system/DlgContinueGame.h"
#include "ui/system/DlgEndAction.h"
#include "ui/system/DlgFlightHeight.h"
#include "ui/system/DlgNextDayReward.h"
#include "ui/system/DlgOkCancelHelp.h"
#include "ui/system/DlgOkModifyHelp.h"
#include "ui/system/DlgPageBar.h"
#include "ui/system/DlgReturnForm.h"
#include "ui/system/DlgSacrificeRequest.h"
#include "ui/system/DlgServiceHelp.h"
#include "ui/system/DlgSubmitForm.h"
#include "ui/system/DlgTaskNextStep.h"
#include "ui/system/DlgTextInput.h"
#include "ui/system/DlgThreeLinePrompt.h"
#include "ui/system/DlgTwoLinePrompt.h"

// The casino list, dialog 267 (model-view dialogs and casino list).
class CDlgCasinoList : public CKvDialog {
public:
    enum { IDD = 267 };
    CDlgCasinoList() : CKvDialog(IDD) {}
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
};

// Held by the main window (ShellMemberDialogs.cpp).
// The map document view, dialog 1230: a map in a 3D view.
class CDlgMapDocInfo : public CDlg3DViewBase {
public:
    enum { IDD = 1230 };
    CDlgMapDocInfo() : CDlg3DViewBase(IDD) {}
    // Least form (the document kept, the window shown): the map document window fills it.
    void Open(OBJID idDoc) {
        m_idDoc = idDoc;
        ShowWindow(SW_SHOW);
    }
    OBJID m_idDoc = 0;
};

CDlgMapDocInfo& GetDlgMapDocInfo();
CDlgPageBar& GetDlgPageBar();
CDlgSacrificeRequest& GetDlgSacrificeRequest();
CDlgTextInput& GetDlgTextInput();
CDlgComplaintPrompt& GetDlgComplaintPrompt();
CDlgReturnForm& GetDlgReturnForm();
CDlgServiceHelp& GetDlgServiceHelp();
CDlgAwardClaim& GetDlgAwardClaim();
CDlgCasinoList& GetDlgCasinoList();
CDlgOkCancelHelp& GetDlgOkCancelHelp();
CDlgNextDayReward& GetDlgNextDayReward();
CDlgOkModifyHelp& GetDlgOkModifyHelp();
