// The task journal, dialog 103: on the left the hero's tasks by category in
// a list tree, one tab per list (accepted, acceptable, done, the activity and
// second special lists, mercenary tasks), beside the accepted list a list of
// the tasks that could be taken; on the right the selected task's name, its
// description with clickable places, its award and content texts and its
// time limit, with the buttons to go to the next step or accept, to give it
// up and to trace it. It reads the task table and the hero's tasks and posts
// commands; the main window carries them out.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvListTree.h"
#include "gui/KvRichStatic.h"
#include "gui/KvStatic.h"
#include "platform/gui/JxSlider.h"

namespace platform::data {
struct CTaskInfo;
}

class CDlgTaskJournal : public CKvDialog {
public:
    enum {
        IDD = 103,
        IDC_TAB_ACCEPTED = 3233,
        IDC_TAB_ACCEPTABLE = 3234,
        IDC_TAB_DONE = 3235,
        IDC_TAB_ACTIVITY = 1193,
        IDC_TAB_SPECIAL = 3572,
        IDC_TAB_MERCENARY = 5483,
        IDC_LIST = 3238,
        IDC_LIST_SLIDER = 3237,
        IDC_LIST_UP = 3268,
        IDC_LIST_DOWN = 3269,
        IDC_SIDE_LIST = 3241,
        IDC_SIDE_SLIDER = 3240,
        IDC_SIDE_UP = 3270,
        IDC_SIDE_DOWN = 3271,
        IDC_SIDE_TITLE = 3281,
        IDC_NAME = 3280,
        IDC_DESCRIPTION = 1865,
        IDC_DESCRIPTION_SLIDER = 1617,
        IDC_DESCRIPTION_UP = 3264,
        IDC_DESCRIPTION_DOWN = 3266,
        IDC_AWARD = 3239,
        IDC_AWARD_SLIDER = 3244,
        IDC_AWARD_UP = 3265,
        IDC_AWARD_DOWN = 3267,
        IDC_CONTENT = 3576,
        IDC_CONTENT_SLIDER = 3573,
        IDC_CONTENT_UP = 3574,
        IDC_CONTENT_DOWN = 3575,
        IDC_TARGET_TITLE = 3579,
        IDC_AWARD_TITLE = 3578,
        IDC_TRACK = 3577,
        IDC_UNTRACK = 3283,
        IDC_NEXT = 1748,
        IDC_GIVE_UP = 3282,
        IDC_COUNT = 3284,
        IDC_DONE_MARK = 3245,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
        TIMER_REFRESH = 1000,
        REFRESH_MS = 1000,
        // The side list shows while the accepted list holds at most this many items.
        SIDE_LIST_MAX_ITEMS = 10,
        // A rich text shows its slider from this many lines on.
        SLIDER_LINES = 7
    };
    // The lists (the kinds of CHeroTaskMgr::GetTaskIdList).
    enum { MODE_DONE = 0, MODE_ACCEPTED = 1, MODE_ACCEPTABLE = 2, MODE_ACTIVITY = 3, MODE_SPECIAL = 4, MODE_MERCENARY = 5 };

    CDlgTaskJournal();

    // Command 830: shows the journal on the acceptable tab with the task selected.
    void Open(DWORD idTask);
    // The selected task's detail drawn again (a mercenary task's state changed).
    void RefreshTrace() { ShowTaskDetail(); }
    // The accepted tab, with the acceptable list rebuilt first (command 3710,
    // and the main panel's opening).
    void OpenAccepted();

    int GetMode() const { return m_nMode; }
    DWORD GetSelectedTask() const { return m_idSelTask; }
    BOOL IsSelectionFromSideList() const { return m_bFromSideList; }
    int GetSelectedRow() const { return m_nSelRow; }
    int GetPendingData() const { return m_nPendingData; }
    const CKvListTree& GetList() const { return m_lstTask; }
    const CKvListTree& GetSideList() const { return m_lstSide; }

    void OnTabAccepted();
    void OnTabAcceptable();
    void OnTabDone();
    void OnTabActivity();
    void OnTabSpecial();
    void OnTabMercenary();
    void OnNext();
    void OnGiveUp();
    void OnTrack();
    void OnUntrack();
    void OnClose();
    void OnDescriptionClick();

protected:
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    void OnTimer(UINT_PTR id) override;

private:
    void FillTaskList(int nMode);
    // The rows of the tasks under their category (and sub-category) nodes,
    // in two passes for the acceptable tasks (the second: those the hero is
    // too low for, marked so); the number listed.
    static int FillRows(CKvListTree& list, const std::vector<DWORD>& vecIds, bool bTwoPasses, bool bProfession);
    void LayoutSideList();
    void FillSideList();
    // Selects the first task row of a list (as the player's click would).
    static void SelectFirstRow(CKvListTree& list);
    void ShowTaskDetail();
    std::string TimeLimitText(const platform::data::CTaskInfo& task) const;
    std::string MercenaryText(const platform::data::CTaskInfo& task) const;
    static std::string AwardText(const platform::data::CTaskInfo& task);
    // A rich text's slider and arrows show only for long texts.
    static void ShowRichSlider(CKvRichStatic& text, CJxSlider& slider, CKvButton& up, CKvButton& down);
    void OnListSelect(int nListId, int nRow);
    // The tab's controls before its list is filled.
    void SetUpTab(int nMode);
    void HideRichSliders();
    void StepRich(CKvRichStatic& text, CJxSlider& slider, int nSign);
    void StepList(CKvListTree& list, CJxSlider& slider, int nSign);
    void SetNextButton(bool bAccept);

    int m_nMode = MODE_ACCEPTED;
    DWORD m_idSelTask = static_cast<DWORD>(-1);
    BOOL m_bFromSideList = FALSE;
    BOOL m_bShowDoneMark = FALSE;
    int m_nSelRow = -1;
    BOOL m_bSideListFilled = FALSE;
    int m_nPendingData = 0;
    // The tasks the last fill listed.
    int m_nListed = 0;

    CKvCheck m_chkAccepted, m_chkAcceptable, m_chkDone;
    CKvButton m_btnActivity, m_btnSpecial, m_btnMercenary;
    CKvListTree m_lstTask;
    CJxSlider m_sldTask;
    CKvButton m_btnTaskUp, m_btnTaskDown;
    CKvListTree m_lstSide;
    CJxSlider m_sldSide;
    CKvButton m_btnSideUp, m_btnSideDown;
    CKvImage m_imgSideTitle;
    CKvStatic m_staName;
    CKvRichStatic m_staDescription;
    CJxSlider m_sldDescription;
    CKvButton m_btnDescriptionUp, m_btnDescriptionDown;
    CKvRichStatic m_staAward;
    CJxSlider m_sldAward;
    CKvButton m_btnAwardUp, m_btnAwardDown;
    CKvRichStatic m_staContent;
    CJxSlider m_sldContent;
    CKvButton m_btnContentUp, m_btnContentDown;
    CKvImage m_imgTargetTitle, m_imgAwardTitle;
    CKvButton m_btnTrack, m_btnUntrack, m_btnNext, m_btnGiveUp;
    CKvStatic m_staCount;
    CKvImage m_imgDoneMark;
    CKvButton m_btnHelp, m_btnClose;
};

CDlgTaskJournal& GetDlgTaskJournal();
