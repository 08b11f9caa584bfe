// The activity windows the main panel holds before their own windows are built.
// Each keeps its dialog id and the pages it owns, and is registered, shown and
// hidden as a whole; whoever builds one of these windows grows its class in
// place, or moves it to a file of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"
#include "gui/MyDialog.h"
#include "role/RoleId.h"
#include "ui/activities/DlgAscendPrompt.h"
#include "ui/activities/DlgBestionBuyList.h"
#include "ui/activities/DlgCelebChallenge.h"
#include "ui/activities/DlgDiceBet.h"
#include "ui/activities/DlgInstanceExit.h"
#include "ui/activities/DlgInstanceInvite.h"
#include "ui/activities/DlgLuckyTurn.h"
#include "ui/activities/DlgMarketRepair.h"
#include "ui/activities/DlgMercenary.h"
#include "ui/activities/DlgMissionAssess.h"
#include "ui/activities/DlgMissionDepart.h"
#include "ui/activities/DlgMissionLists.h"
#include "ui/activities/DlgMissionRecord.h"
#include "ui/activities/DlgMissionRecordList.h"
#include "ui/activities/DlgMissionSignUp.h"
#include "ui/activities/DlgRecommend.h"
#include "ui/activities/DlgSlotMachine.h"
#include "ui/activities/DlgTrainingGround.h"

// The screenshot upload (dialog 1232): the player names the last screenshot,
// picks its category and describes it; upload hands the three to the
// screenshot uploader, which sends the picture on its worker.
class CDlgScreenshotUpload : public CKvDialog {
public:
    enum {
        IDD = 1232,
        NAME_CHARS = 32,
        IDC_NAME = 1799,
        IDC_DESCRIPTION = 1094,
        IDC_CATEGORY = 5472,
        IDC_UPLOAD = 5474,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
    };
    CDlgScreenshotUpload() : CKvDialog(IDD) {}
    // The category id of a list row: the number in text 340320 + row.
    static int CategoryOfRow(int nRow);
    void OnUpload();
    CKvEdit& GetNameEdit() { return m_edtName; }
    CKvEdit& GetDescriptionEdit() { return m_edtDescription; }
    CKvList& GetCategoryList() { return m_lstCategory; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;

private:
    CKvEdit m_edtName, m_edtDescription;
    CKvList m_lstCategory;
    CKvStatic m_staCaption[3];
    CKvButton m_btnUpload, m_btnCancel, m_btnClose;
};

CDlgRecommendItems& GetDlgRecommendItems();
CDlgRecommendPage& GetDlgRecommendPage();
CDlgScreenshotUpload& GetDlgScreenshotUpload();
CDlgBestionBuyList& GetDlgBestionBuyList();
// Held by the main window (ShellMemberDialogs.cpp).
CDlgLuckyTurn& GetDlgLuckyTurn();
