/*
 * Runs the journal dialog, whose six tabs list tasks by mode beside the name, description, content
 * and award of the selected one. A tab handler calls SetUpTab and then FillTaskList, which builds
 * the tree through FillRows, lays out the side list and ends in ShowTaskDetail. SetUpTab has to
 * come first, because it clears m_idSelTask and sets the m_nMode that the later steps read. A list
 * selection arrives in WindowProc as message 336 and goes through OnListSelect into m_idSelTask,
 * which the detail panes and the action buttons share. While the window is shown a timer repeats
 * ShowTaskDetail, so the remaining time keeps counting down.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\DlgTaskJournal"
#include "ui/tasks/DlgTaskJournal.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgTaskTrace.h"
#include "ui/tasks/TaskPlace.h"
#include "ui/tasks/TaskText.h"
#include "views/MercenaryHelper.h"

namespace {

using platform::data::CTaskInfo;

// Posted by OnClose alone, while the bar button command below goes out from WindowProc whenever
// the journal is hidden.
constexpr DWORD kJournalCmdJournalClosed = 738;
constexpr DWORD kJournalCmdBarButtonOff = 191;
// The journal as the main bar knows it.
constexpr DWORD kJournalWindowId = 737;
// This and the tracking command carry the selected task's id as their data.
constexpr DWORD kJournalCmdGiveUp = 739;
constexpr DWORD kJournalCmdTrack = 887;
constexpr DWORD kJournalCmdTipOn = 11;
constexpr DWORD kJournalCmdTipOff = 12;
constexpr DWORD kJournalCmdTipHover = 15;
constexpr DWORD kJournalTipSource = 240;
constexpr DWORD kJournalTextMarkedState = 290074;
constexpr DWORD kJournalTextAcceptedCount = 340101;
constexpr DWORD kJournalTextDoneCount = 340102;
constexpr DWORD kJournalTextClock = 290061;
constexpr DWORD kJournalTextTimeLeft = 290062;
constexpr DWORD kJournalTextLastMinute = 290063;
constexpr DWORD kJournalTextTimeLimit = 290064;
constexpr DWORD kJournalTextTimeOver = 290065;
constexpr DWORD kJournalTextBeginnerBarred = 340230;
// Tasks whose usType has this value are handed to the beginner task manager by OnNext instead of
// sending the hero to a place.
constexpr int kJournalBeginnerCategory = 12;
// Reported to the beginner task manager once the hero has been sent off from the Next button or
// from a link in the description.
constexpr int kJournalBeginnerKind = 6;
// A task in this state gets an extra text after its name in the lists.
constexpr BYTE kJournalMarkedState = 3;
// A task in this state shows no remaining time, see TimeLimitText.
constexpr BYTE kJournalFinishedState = 1;
// The tutorial's kind events when the journal closes or changes tab.
constexpr int kJournalKindEventA = 5;
constexpr int kJournalKindEventB = 6;
// Appended to the rows of the second pass in FillRows, the tasks above the hero's level.
constexpr const char* kJournalLater = "[UnAccept]";

const char* JournalText(DWORD id) { return GameText(id); }

// nSize is the capacity of the temporary buffer and must be above zero. A failed format gives an
// empty string, so callers can join the result to other text without checking it.
std::string JournalFormatted(int nSize, DWORD idText, std::initializer_list<GameTextArg> args) {
    std::vector<char> buf(static_cast<size_t>(nSize), '\0');
    if (!FormatGameText(buf.data(), nSize, JournalText(idText), args)) return "";
    return buf.data();
}

// Expects a time already split into its parts; the callers do the dividing.
std::string JournalClock(int h, int m, int s) { return JournalFormatted(256, kJournalTextClock, {h, m, s}); }

// A missing data manager, table or name ends in an empty string, so the tree gets a valid pointer
// and the category still has a heading, only a blank one.
const char* JournalCategoryName(DWORD dwType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CTaskTable* pTable = pData ? pData->QueryTaskData() : nullptr;
    const char* pszName = pTable ? pTable->GetTypeName(dwType) : nullptr;
    return pszName ? pszName : "";
}

void JournalShowIf(CJxBaseWindow& wnd, bool bShow) { wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

// Sends both events, 5 before 6. OnClose and the tab handlers call it, except OnTabAccepted, which
// is also the path OpenAccepted takes.
void JournalTellTutorial() {
    CBeginnerTaskManager& tutorial = GetBeginnerTaskManager();
    tutorial.OnKindEvent(kJournalKindEventA);
    tutorial.OnKindEvent(kJournalKindEventB);
}

}  // namespace

CDlgTaskJournal::CDlgTaskJournal() : CKvDialog(IDD) {}

void CDlgTaskJournal::PreSetParam() {
    CKvDialog::PreSetParam();
    // The 100 matches the 0 to 100 scale on which Open, StepRich and StepList calculate slider
    // positions.
    for (CJxSlider* pSlider : {&m_sldTask, &m_sldSide, &m_sldDescription, &m_sldAward, &m_sldContent})
        pSlider->PreSetParam(100, 1);
    // Before the framework runs every control's InitData, which the trees refuse unset.
    m_lstTask.PreSetParam(&m_sldTask);
    m_lstSide.PreSetParam(&m_sldSide);
}

void CDlgTaskJournal::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB_ACCEPTED, m_chkAccepted);
    DDX_Control(pDX, IDC_TAB_ACCEPTABLE, m_chkAcceptable);
    DDX_Control(pDX, IDC_TAB_DONE, m_chkDone);
    DDX_Control(pDX, IDC_TAB_ACTIVITY, m_btnActivity);
    DDX_Control(pDX, IDC_TAB_SPECIAL, m_btnSpecial);
    DDX_Control(pDX, IDC_TAB_MERCENARY, m_btnMercenary);
    DDX_Control(pDX, IDC_LIST, m_lstTask);
    DDX_Control(pDX, IDC_LIST_SLIDER, m_sldTask);
    DDX_Control(pDX, IDC_LIST_UP, m_btnTaskUp);
    DDX_Control(pDX, IDC_LIST_DOWN, m_btnTaskDown);
    DDX_Control(pDX, IDC_SIDE_LIST, m_lstSide);
    DDX_Control(pDX, IDC_SIDE_SLIDER, m_sldSide);
    DDX_Control(pDX, IDC_SIDE_UP, m_btnSideUp);
    DDX_Control(pDX, IDC_SIDE_DOWN, m_btnSideDown);
    DDX_Control(pDX, IDC_SIDE_TITLE, m_imgSideTitle);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_DESCRIPTION, m_staDescription);
    DDX_Control(pDX, IDC_DESCRIPTION_SLIDER, m_sldDescription);
    DDX_Control(pDX, IDC_DESCRIPTION_UP, m_btnDescriptionUp);
    DDX_Control(pDX, IDC_DESCRIPTION_DOWN, m_btnDescriptionDown);
    DDX_Control(pDX, IDC_AWARD, m_staAward);
    DDX_Control(pDX, IDC_AWARD_SLIDER, m_sldAward);
    DDX_Control(pDX, IDC_AWARD_UP, m_btnAwardUp);
    DDX_Control(pDX, IDC_AWARD_DOWN, m_btnAwardDown);
    DDX_Control(pDX, IDC_CONTENT, m_staContent);
    DDX_Control(pDX, IDC_CONTENT_SLIDER, m_sldContent);
    DDX_Control(pDX, IDC_CONTENT_UP, m_btnContentUp);
    DDX_Control(pDX, IDC_CONTENT_DOWN, m_btnContentDown);
    DDX_Control(pDX, IDC_TARGET_TITLE, m_imgTargetTitle);
    DDX_Control(pDX, IDC_AWARD_TITLE, m_imgAwardTitle);
    DDX_Control(pDX, IDC_TRACK, m_btnTrack);
    DDX_Control(pDX, IDC_UNTRACK, m_btnUntrack);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_GIVE_UP, m_btnGiveUp);
    DDX_Control(pDX, IDC_COUNT, m_staCount);
    DDX_Control(pDX, IDC_DONE_MARK, m_imgDoneMark);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

// The arrow buttons move only their slider, through StepList or StepRich. The lambdas bind the
// list or text to its own slider, so the two must be kept in matching pairs.
void CDlgTaskJournal::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TAB_ACCEPTED, &CDlgTaskJournal::OnTabAccepted);
    PushMsgMap(WM_COMMAND, IDC_TAB_ACCEPTABLE, &CDlgTaskJournal::OnTabAcceptable);
    PushMsgMap(WM_COMMAND, IDC_TAB_DONE, &CDlgTaskJournal::OnTabDone);
    PushMsgMap(WM_COMMAND, IDC_TAB_ACTIVITY, &CDlgTaskJournal::OnTabActivity);
    PushMsgMap(WM_COMMAND, IDC_TAB_SPECIAL, &CDlgTaskJournal::OnTabSpecial);
    PushMsgMap(WM_COMMAND, IDC_TAB_MERCENARY, &CDlgTaskJournal::OnTabMercenary);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgTaskJournal::OnNext);
    PushMsgMap(WM_COMMAND, IDC_GIVE_UP, &CDlgTaskJournal::OnGiveUp);
    PushMsgMap(WM_COMMAND, IDC_TRACK, &CDlgTaskJournal::OnTrack);
    PushMsgMap(WM_COMMAND, IDC_UNTRACK, &CDlgTaskJournal::OnUntrack);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgTaskJournal::OnClose);
    PushMsgMap(WM_LBUTTONUP, IDC_DESCRIPTION, &CDlgTaskJournal::OnDescriptionClick);
    PushMsgMap(WM_COMMAND, IDC_LIST_UP, [this] { StepList(m_lstTask, m_sldTask, -1); });
    PushMsgMap(WM_COMMAND, IDC_LIST_DOWN, [this] { StepList(m_lstTask, m_sldTask, 1); });
    PushMsgMap(WM_COMMAND, IDC_SIDE_UP, [this] { StepList(m_lstSide, m_sldSide, -1); });
    PushMsgMap(WM_COMMAND, IDC_SIDE_DOWN, [this] { StepList(m_lstSide, m_sldSide, 1); });
    PushMsgMap(WM_COMMAND, IDC_DESCRIPTION_UP, [this] { StepRich(m_staDescription, m_sldDescription, -1); });
    PushMsgMap(WM_COMMAND, IDC_DESCRIPTION_DOWN, [this] { StepRich(m_staDescription, m_sldDescription, 1); });
    PushMsgMap(WM_COMMAND, IDC_AWARD_UP, [this] { StepRich(m_staAward, m_sldAward, -1); });
    PushMsgMap(WM_COMMAND, IDC_AWARD_DOWN, [this] { StepRich(m_staAward, m_sldAward, 1); });
    PushMsgMap(WM_COMMAND, IDC_CONTENT_UP, [this] { StepRich(m_staContent, m_sldContent, -1); });
    PushMsgMap(WM_COMMAND, IDC_CONTENT_DOWN, [this] { StepRich(m_staContent, m_sldContent, 1); });
}

BOOL CDlgTaskJournal::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The element type is spelled out because the controls have different classes and a braced
    // list of mixed pointers can't be deduced. A new control needs an entry here as well as in
    // DoDataExchange.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_chkAccepted, &m_chkAcceptable, &m_chkDone, &m_btnActivity, &m_btnSpecial, &m_btnMercenary, &m_lstTask,
             &m_sldTask, &m_btnTaskUp, &m_btnTaskDown, &m_lstSide, &m_sldSide, &m_btnSideUp, &m_btnSideDown,
             &m_imgSideTitle, &m_staName, &m_staDescription, &m_sldDescription, &m_btnDescriptionUp,
             &m_btnDescriptionDown, &m_staAward, &m_sldAward, &m_btnAwardUp, &m_btnAwardDown, &m_staContent,
             &m_sldContent, &m_btnContentUp, &m_btnContentDown, &m_imgTargetTitle, &m_imgAwardTitle, &m_btnTrack,
             &m_btnUntrack, &m_btnNext, &m_btnGiveUp, &m_staCount, &m_imgDoneMark, &m_btnHelp, &m_btnClose})
        AddCtrl(pCtrl);
    m_staDescription.SetSlider(&m_sldDescription);
    m_staAward.SetSlider(&m_sldAward);
    m_staContent.SetSlider(&m_sldContent);
    m_imgAwardTitle.SetBackGroundAni("Task_AwardTitle");
    m_imgSideTitle.SetBackGroundAni("Task_CanRevTaskTitle");
    m_imgDoneMark.ShowWindow(SW_HIDE);
    HideRichSliders();
    // Only the buttons and the mode are prepared here. The list stays unfilled until OpenAccepted,
    // Open or a tab handler runs FillTaskList.
    SetUpTab(MODE_ACCEPTED);
    return TRUE;
}

// The acceptable tasks are refreshed first because filling the accepted tab can also fill the side
// list, which is built from them.
void CDlgTaskJournal::OpenAccepted() {
    GetHeroTask()->RefreshAcceptable();
    OnTabAccepted();
}

// Shows the journal on the acceptable tab with the given task selected. If the task isn't among
// the rows, the selection stays cleared by SetUpTab and the detail panes stay empty.
void CDlgTaskJournal::Open(DWORD idTask) {
    if (!IsWindowVisible()) ShowWindow(SW_SHOW);
    GetHeroTask()->RefreshAcceptable();
    SetUpTab(MODE_ACCEPTABLE);
    FillTaskList(MODE_ACCEPTABLE);
    // The row of the task, counted over every line of the list.
    m_nSelRow = -1;
    // Rows with a negative nSub are category headings and carry no task id, so they are passed
    // over but still counted in nRow.
    for (int nRow = 0; nRow < m_lstTask.GetRowCount(); ++nRow) {
        int nNode = 0, nSub = 0, nLeaf = 0;
        if (!m_lstTask.RowToItem(nRow, nNode, nSub, nLeaf) || nSub < 0) continue;
        if (m_lstTask.GetSubItemData(nNode, nSub, nLeaf) != idTask) continue;
        m_idSelTask = idTask;
        m_nSelRow = nRow;
        // Turns the row into a position on the slider's scale: row 7 of 20 gives 7 * 100 / 20 =
        // 35. The list itself is moved separately by SetFirstRow below.
        if (m_sldTask.IsWindowVisible())
            m_sldTask.SetSliderValue(std::min(100, nRow * 100 / std::max(1, m_lstTask.GetRowCount())), FALSE);
        m_lstTask.SetFirstRow(nRow);
        break;
    }
    ShowTaskDetail();
}

// Changes only the picture. What the button does is decided in OnNext from the mode and
// m_bFromSideList, so the two have to agree.
void CDlgTaskJournal::SetNextButton(bool bAccept) {
    m_btnNext.SetBackGroundAni(bAccept ? "Task_AcceptBtn" : "Task_NextBtn");
}

// Needed on a tab change because ShowTaskDetail returns before its slider calls when no task is
// selected, which would leave the previous task's sliders on screen.
void CDlgTaskJournal::HideRichSliders() {
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{
             &m_sldDescription, &m_btnDescriptionUp, &m_btnDescriptionDown, &m_sldAward, &m_btnAwardUp,
             &m_btnAwardDown, &m_sldContent, &m_btnContentUp, &m_btnContentDown})
        pWnd->ShowWindow(SW_HIDE);
}

// Puts the buttons in the state for nMode and drops the selection. It doesn't touch the list, so a
// caller follows it with FillTaskList for the same mode.
void CDlgTaskJournal::SetUpTab(int nMode) {
    HideRichSliders();
    m_idSelTask = static_cast<DWORD>(-1);
    m_nMode = nMode;
    // Only a wish at this point: ShowTaskDetail shows the mark when a task record is found as
    // well.
    m_bShowDoneMark = nMode == MODE_DONE;
    m_chkAccepted.SetChecked(nMode == MODE_ACCEPTED ? 1 : 0);
    m_chkAcceptable.SetChecked(nMode == MODE_ACCEPTABLE ? 1 : 0);
    m_chkDone.SetChecked(nMode == MODE_DONE ? 1 : 0);
    // These three take 2 for the chosen tab, where the three above take 1.
    m_btnActivity.SetChecked(nMode == MODE_ACTIVITY ? 2 : 0);
    m_btnSpecial.SetChecked(nMode == MODE_SPECIAL ? 2 : 0);
    m_btnMercenary.SetChecked(nMode == MODE_MERCENARY ? 2 : 0);
    switch (nMode) {
    case MODE_ACCEPTED:
        SetNextButton(false);
        JournalShowIf(m_btnNext, true);
        m_btnNext.EnableWindow(TRUE);
        JournalShowIf(m_btnGiveUp, true);
        // The special, activity and mercenary tabs disable this button, so returning to the
        // accepted tab has to enable it again.
        m_btnGiveUp.EnableWindow(TRUE);
        // Both buttons are shown for now; once a task is selected, ShowTaskDetail keeps the one
        // that fits its tracking state.
        JournalShowIf(m_btnTrack, true);
        JournalShowIf(m_btnUntrack, true);
        m_imgTargetTitle.SetBackGroundAni("Task_TargetTitle");
        break;
    case MODE_ACCEPTABLE:
        SetNextButton(true);
        JournalShowIf(m_btnNext, true);
        JournalShowIf(m_btnGiveUp, false);
        JournalShowIf(m_btnTrack, false);
        JournalShowIf(m_btnUntrack, false);
        // ShowTaskDetail sets this again from the task's target lines, but only on the accepted
        // tab.
        m_btnTrack.EnableWindow(FALSE);
        m_imgTargetTitle.SetBackGroundAni("Task_TargetTitle");
        break;
    case MODE_DONE:
        JournalShowIf(m_btnNext, false);
        JournalShowIf(m_btnGiveUp, false);
        JournalShowIf(m_btnTrack, false);
        JournalShowIf(m_btnUntrack, false);
        m_imgTargetTitle.SetBackGroundAni("Task_TargetTitle");
        break;
    case MODE_SPECIAL:
        SetNextButton(true);
        m_btnNext.EnableWindow(TRUE);
        m_btnGiveUp.EnableWindow(FALSE);
        m_imgDoneMark.EnableWindow(FALSE);
        JournalShowIf(m_btnTrack, false);
        JournalShowIf(m_btnUntrack, false);
        break;
    default:  // the activity and mercenary tabs
        SetNextButton(true);
        JournalShowIf(m_btnNext, true);
        m_btnNext.EnableWindow(TRUE);
        m_btnGiveUp.EnableWindow(FALSE);
        JournalShowIf(m_btnGiveUp, false);
        m_imgDoneMark.EnableWindow(FALSE);
        JournalShowIf(m_btnTrack, false);
        JournalShowIf(m_btnUntrack, false);
        m_imgTargetTitle.SetBackGroundAni("Task_TargetAnPaiTitle");
        break;
    }
}

void CDlgTaskJournal::OnTabAccepted() {
    SetUpTab(MODE_ACCEPTED);
    FillTaskList(MODE_ACCEPTED);
}

void CDlgTaskJournal::OnTabAcceptable() {
    SetUpTab(MODE_ACCEPTABLE);
    FillTaskList(MODE_ACCEPTABLE);
    JournalTellTutorial();
}

void CDlgTaskJournal::OnTabDone() {
    SetUpTab(MODE_DONE);
    FillTaskList(MODE_DONE);
    JournalTellTutorial();
}

void CDlgTaskJournal::OnTabActivity() {
    SetUpTab(MODE_ACTIVITY);
    FillTaskList(MODE_ACTIVITY);
    JournalTellTutorial();
}

void CDlgTaskJournal::OnTabSpecial() {
    SetUpTab(MODE_SPECIAL);
    FillTaskList(MODE_SPECIAL);
    JournalTellTutorial();
}

void CDlgTaskJournal::OnTabMercenary() {
    SetUpTab(MODE_MERCENARY);
    FillTaskList(MODE_MERCENARY);
    JournalTellTutorial();
}

// Rebuilds the tree from vecIds and returns how many tasks were listed, headings not counted. Ids
// without a record are skipped. With bProfession set, a task for another profession is left out,
// and usProfession 0 suits everyone. With bTwoPasses set, tasks within the hero's level come
// before those above it.
int CDlgTaskJournal::FillRows(CKvListTree& list, const std::vector<DWORD>& vecIds, bool bTwoPasses,
                              bool bProfession) {
    list.ResetContent();
    const int nLevel = g_objHero.GetLevel();
    const int nProfession = g_objHero.GetProfession();
    // One node per category and per sub-category under it, made on first use.
    std::map<WORD, int> mapNode;
    // Keyed by the pair, so the same sub-category number under two categories gives two separate
    // headings.
    std::map<std::pair<WORD, WORD>, int> mapSub;
    int nListed = 0;
    // For a hero of level 40, a task with minimum level 40 is listed in pass 0 and one with 45 in
    // pass 1, so no id is taken by both passes. With a single pass the level isn't tested at all.
    for (int nPass = 0; nPass < (bTwoPasses ? 2 : 1); ++nPass) {
        for (DWORD idTask : vecIds) {
            const CTaskInfo* pTask = FindTaskRecord(idTask);
            if (!pTask) continue;
            if (bProfession && pTask->usProfession != 0 && pTask->usProfession != nProfession) continue;
            // The second pass takes the tasks the hero is still too low for.
            if (bTwoPasses && (pTask->usMinLevel > nLevel) != (nPass == 1)) continue;
            std::string strRow = pTask->strName;
            const TaskState* pState = GetHeroTask()->FindTask(idTask);
            if (pState && pState->ucState == kJournalMarkedState) strRow += JournalText(kJournalTextMarkedState);
            if (nPass == 1) strRow += kJournalLater;
            // The maps outlive the first pass, so a task above the hero's level lands under the
            // heading already made for its category, after the tasks within reach.
            auto itNode = mapNode.find(pTask->usType);
            if (itNode == mapNode.end())
                itNode = mapNode.emplace(pTask->usType, list.AddNode(JournalCategoryName(pTask->usType), TRUE)).first;
            const int nNode = itNode->second;
            if (pTask->usSubType == 0) {
                // Without a sub-category the task is itself the sub-item, and leaf -1 addresses
                // its data. Open and OnListSelect read the id back with the indices RowToItem
                // gives them.
                list.SetSubItemData(nNode, list.AddSubItem(nNode, strRow.c_str(), FALSE, FALSE, FALSE), -1, idTask);
            } else {
                // With a sub-category the sub-item is only a heading, and the task id is stored on
                // the leaf below it.
                const auto key = std::make_pair(pTask->usType, pTask->usSubType);
                auto itSub = mapSub.find(key);
                if (itSub == mapSub.end())
                    itSub = mapSub.emplace(key, list.AddSubItem(nNode, JournalCategoryName(pTask->usSubType), FALSE, TRUE, TRUE))
                                .first;
                list.SetSubItemData(nNode, itSub->second, list.AddLeaf(nNode, itSub->second, strRow.c_str()), idTask);
            }
            ++nListed;
        }
    }
    // The layout is updated once, after the last row has been added.
    list.UpdateLayout();
    return nListed;
}

// Fills the main list for nMode and brings the side list, the count line and the detail panes into
// line with it. SetUpTab must already have set the same mode, since LayoutSideList and
// ShowTaskDetail read m_nMode and not the argument.
void CDlgTaskJournal::FillTaskList(int nMode) {
    std::vector<DWORD> vecIds;
    GetHeroTask()->GetTaskIdList(nMode, vecIds);
    const int nListed = FillRows(m_lstTask, vecIds, nMode == MODE_ACCEPTABLE, true);
    // Stored before LayoutSideList runs, because that decides from this number whether the side
    // list has room.
    m_nListed = nListed;
    LayoutSideList();
    // The two counts differ in source. With 12 ids of which 10 pass the filters, the done tab
    // shows 12, the full id list, while the accepted tab shows 10, the rows listed. Other tabs and
    // empty lists hide the line.
    const bool bCount = !vecIds.empty() && nListed > 0 && (nMode == MODE_DONE || nMode == MODE_ACCEPTED);
    if (bCount)
        m_staCount.SetWindowTextA(nMode == MODE_DONE
                                      ? JournalFormatted(64, kJournalTextDoneCount, {static_cast<int>(vecIds.size())}).c_str()
                                      : JournalFormatted(64, kJournalTextAcceptedCount, {nListed}).c_str());
    JournalShowIf(m_staCount, bCount);
    if (nMode == MODE_ACCEPTED) SelectFirstRow(m_lstTask);
    ShowTaskDetail();
    // ShowTaskDetail keeps the scroll position for the timer's sake, so a newly filled tab has to
    // go back to the top explicitly.
    m_staDescription.ResetScroll();
}

// Selects the first row that stands for a task, skipping category headings and sub-items that have
// leaves under them. An empty list keeps its selection as it is.
void CDlgTaskJournal::SelectFirstRow(CKvListTree& list) {
    for (int nRow = 0; nRow < list.GetRowCount(); ++nRow) {
        int nNode = 0, nSub = 0, nLeaf = 0;
        if (!list.RowToItem(nRow, nNode, nSub, nLeaf) || nSub < 0) continue;
        if (nLeaf < 0 && list.GetLeafCount(nNode, nSub) > 0) continue;
        // Select takes an offset from the first visible row. For target row 2 with first row 5,
        // the list moves up to row 2 and selects offset 0; with first row 0 it stays put and
        // selects offset 2.
        list.SetFirstRow(std::min(nRow, list.GetFirstRow()));
        list.Select(nRow - list.GetFirstRow());
        return;
    }
}

// Lists the acceptable tasks in two passes and without the profession filter, so it can hold rows
// the acceptable tab leaves out.
void CDlgTaskJournal::FillSideList() {
    std::vector<DWORD> vecIds;
    GetHeroTask()->GetTaskIdList(MODE_ACCEPTABLE, vecIds);
    FillRows(m_lstSide, vecIds, true, false);
    m_bSideListFilled = TRUE;
    SelectFirstRow(m_lstSide);
}

// The side list appears only on the accepted tab, and only while the main list holds at most
// SIDE_LIST_MAX_ITEMS tasks. It runs from FillTaskList and again from Show while the window is
// visible, so it must stay cheap when nothing changes.
void CDlgTaskJournal::LayoutSideList() {
    const bool bShow = m_nMode == MODE_ACCEPTED && m_nListed <= SIDE_LIST_MAX_ITEMS;
    JournalShowIf(m_lstSide, bShow);
    JournalShowIf(m_imgSideTitle, bShow);
    if (!bShow) {
        for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{&m_sldSide, &m_btnSideUp, &m_btnSideDown})
            pWnd->ShowWindow(SW_HIDE);
        return;
    }
    // The flag limits the fill to once per opening; WindowProc clears it when the journal is
    // hidden. Without it, Show would rebuild the list and reset the selection on each draw.
    if (!m_bSideListFilled) {
        FillSideList();
        // The accepted list's own first row stays the selection.
        SelectFirstRow(m_lstTask);
    }
}

// Gives the time line that follows the description, starting with a line break. It is empty for a
// task without a limit, and for one that is neither acceptable nor held by the hero.
std::string CDlgTaskJournal::TimeLimitText(const CTaskInfo& task) const {
    if (task.nTimeLimit <= 0) return "";
    CHeroTaskMgr* pTasks = GetHeroTask();
    if (pTasks->IsAcceptable(task.idTask)) {
        // The limit is in minutes. A task not yet taken shows all of it: 90 minutes are 5400
        // seconds, split into 1, 30 and 0.
        const int nSeconds = task.nTimeLimit * 60;
        return "\n" + std::string(JournalText(kJournalTextTimeLimit)) + JournalClock(nSeconds / 3600, nSeconds % 3600 / 60, nSeconds % 60);
    }
    const TaskState* pState = pTasks->FindTask(task.idTask);
    if (!pState) return "";
    // Only the line break is returned, without any time text.
    if (pState->ucState == kJournalFinishedState) return "\n";
    // The held task's own limit counts here, in minutes, against ticks in milliseconds. With a
    // limit of 30 and 1750500 ms gone, 1800 - 1750 leaves 50 seconds. The unsigned tick difference
    // stays right across one wrap of timeGetTime, and the 64-bit type lets the result go negative
    // before it is clamped to 0.
    const long long llLeft = static_cast<long long>(pState->dwTimeLimit) * 60 -
                             static_cast<long long>(timeGetTime() - pState->dwStartTick) / 1000;
    const int nLeft = static_cast<int>(std::max(0LL, llLeft));
    std::string strTime;
    // From 1 to 59 seconds the last-minute wording is used; exactly 60 already takes the plain
    // clock with 0, 1 and 0.
    if (nLeft == 0)
        strTime = JournalFormatted(256, kJournalTextTimeOver, {JournalClock(0, 0, 0).c_str()});
    else if (nLeft < 60)
        strTime = JournalFormatted(256, kJournalTextLastMinute, {JournalClock(0, 0, nLeft).c_str()});
    else
        strTime = JournalClock(nLeft / 3600, nLeft % 3600 / 60, nLeft % 60);
    return "\n" + std::string(JournalText(kJournalTextTimeLeft)) + strTime;
}

// Added to the description on the mercenary tab only. GetValue is read anew on each call, so the
// timer's refresh picks up a changed value without the task being selected again.
std::string CDlgTaskJournal::MercenaryText(const CTaskInfo& task) const {
    std::string text = "\n" + task.strMercenaryText + "\n" + JournalFormatted(256, 290398, {task.nMercenaryValue}) + "\n" +
                       JournalFormatted(256, 290397, {GetMercenaryHelper()->GetValue(task.nMercenaryKind)}) + "\n";
    // The limits 0 and 9999 have wordings of their own; any other number is printed as it is.
    if (task.nMercenaryLimit == 0) return text + JournalText(290399);
    if (task.nMercenaryLimit == 9999) return text + JournalText(290400);
    return text + JournalFormatted(256, 290410, {task.nMercenaryLimit});
}

// Awards of zero are left out. The free award text comes last, with its line marks replaced.
std::string CDlgTaskJournal::AwardText(const CTaskInfo& task) {
    std::string text;
    if (task.dwAward1) text += JournalFormatted(128, 240014, {task.dwAward1}) + JournalText(240011) + "\n";
    if (task.dwAward2) text += JournalFormatted(128, 240014, {task.dwAward2}) + JournalText(240010) + "\n";
    // Divided as a double so the fraction survives: 1500 becomes 1.5, where integer division would
    // give 1.
    if (task.dwAward3) text += JournalFormatted(128, 240015, {task.dwAward3 / 1000.0}) + JournalText(240012) + "\n";
    for (DWORD idItem : task.vecAwardItem) text += JournalFormatted(128, 240016, {idItem, idItem});
    return text + ReplaceTaskLineMarks(task.strAwardText);
}

// Measures the text's current line count, so it has to run after the text has been set. The slider
// and its two arrows appear and vanish together.
void CDlgTaskJournal::ShowRichSlider(CKvRichStatic& text, CJxSlider& slider, CKvButton& up, CKvButton& down) {
    const bool bLong = text.GetLineCount() >= SLIDER_LINES;
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{&slider, &up, &down}) JournalShowIf(*pWnd, bLong);
}

// Redraws the panes from m_idSelTask; it runs on a selection, on a tab fill and on each timer
// tick. The panes are cleared first, so a selection without a record leaves them empty.
void CDlgTaskJournal::ShowTaskDetail() {
    m_staDescription.SetWindowTextA("");
    m_staAward.SetWindowTextA("");
    m_staContent.SetWindowTextA("");
    m_staName.SetWindowTextA("");
    const CTaskInfo* pTask = FindTaskRecord(m_idSelTask);
    JournalShowIf(m_imgDoneMark, m_bShowDoneMark && pTask);
    if (!pTask) return;
    std::string strDescription = PrepareTaskDescription(*pTask) + TimeLimitText(*pTask);
    if (m_nMode == MODE_MERCENARY) strDescription += MercenaryText(*pTask);
    // The description keeps its place while the clock refreshes it.
    const int nScroll = m_staDescription.GetScrollPos();
    const int nFirst = m_staDescription.GetFirstLine();
    m_staDescription.SetWindowTextA(strDescription.c_str());
    m_staDescription.SetScrollPos(nScroll);
    m_staDescription.SetFirstLine(nFirst);
    m_staAward.SetWindowTextA(AwardText(*pTask).c_str());
    m_staName.SetWindowTextA(pTask->strName.c_str());
    m_staContent.SetWindowTextA(ReplaceTaskLineMarks(pTask->strContent).c_str());
    if (m_nMode == MODE_ACCEPTED) {
        // Enabled by the task's target lines alone, so that a traced task's
        // hidden track button is usable as soon as untracking shows it.
        m_btnTrack.EnableWindow(pTask->GetTargetAmount() > 0 ? TRUE : FALSE);
        const bool bTraced = GetDlgTaskTrace().IsTracked(pTask->idTask);
        JournalShowIf(m_btnUntrack, bTraced);
        JournalShowIf(m_btnTrack, !bTraced);
        // A task picked in the side list hasn't been taken yet, so the button offers to accept it
        // and giving up is hidden. OnNext and OnGiveUp apply the same distinction.
        SetNextButton(m_bFromSideList != FALSE);
        JournalShowIf(m_btnGiveUp, !m_bFromSideList);
    }
    ShowRichSlider(m_staDescription, m_sldDescription, m_btnDescriptionUp, m_btnDescriptionDown);
    ShowRichSlider(m_staAward, m_sldAward, m_btnAwardUp, m_btnAwardDown);
    ShowRichSlider(m_staContent, m_sldContent, m_btnContentUp, m_btnContentDown);
}

// Takes the selection from either list. Row -1 and category headings are ignored, which leaves the
// previous task on show.
void CDlgTaskJournal::OnListSelect(int nListId, int nRow) {
    CKvListTree& list = nListId == IDC_SIDE_LIST ? m_lstSide : m_lstTask;
    int nNode = 0, nSub = 0, nLeaf = 0;
    if (nRow == -1 || !list.RowToItem(nRow, nNode, nSub, nLeaf) || nSub < 0) return;
    m_idSelTask = list.GetSubItemData(nNode, nSub, nLeaf);
    // Set before ShowTaskDetail, which chooses the buttons from it.
    m_bFromSideList = nListId == IDC_SIDE_LIST ? TRUE : FALSE;
    ShowTaskDetail();
    m_staDescription.ResetScroll();
    if (m_nMode == MODE_MERCENARY && !m_bFromSideList) GetMercenaryHelper()->SendQuery();
}

// Takes or continues the selected task. The journal closes only when GoToTaskNextPlace succeeds;
// the other ways out leave it open.
void CDlgTaskJournal::OnNext() {
    const CTaskInfo* pTask = FindTaskRecord(m_idSelTask);
    if (!pTask) return;
    CHeroTaskMgr* pTasks = GetHeroTask();
    const bool bTaking = m_nMode == MODE_ACCEPTABLE || (m_nMode == MODE_ACCEPTED && m_bFromSideList);
    // The lists are not rebuilt on every change, so a task shown as acceptable is checked again
    // before it is taken.
    if (bTaking && !pTasks->IsAcceptable(pTask->idTask)) return;
    if (pTask->usType == kJournalBeginnerCategory) {
        CBeginnerTaskManager& tutorial = GetBeginnerTaskManager();
        // Runs before the status test, so the current tutorial task is stopped even when the hero
        // then turns out to be barred.
        tutorial.StopCurrentTask();
        if (g_objHero.TestStatusBit(65) || g_objHero.TestStatusBit(66)) {
            ShowMsgBox(JournalText(kJournalTextBeginnerBarred));
            return;
        }
        // A task the hero already holds is started again; one not held yet has to be accepted
        // first.
        if (pTasks->FindTask(pTask->idTask))
            tutorial.StartTask(pTask->idTask, FALSE);
        else
            tutorial.AcceptTask(pTask->idTask);
        return;
    }
    if (pTasks->IsTaskDone(pTask->idTask)) return;
    if (!GoToTaskNextPlace(*pTask)) return;
    GetBeginnerTaskManager().CompleteTaskOfKind(kJournalBeginnerKind);
    ShowWindow(SW_HIDE);
}

// A click that isn't on a readable place link does nothing, and the journal stays open.
void CDlgTaskJournal::OnDescriptionClick() {
    PlaceLink link;
    if (!ReadPlaceLink(m_staDescription.GetLinkAtCursor(), link)) return;
    GoToTaskPlace(link.idMap, link.nCellX, link.nCellY, link.strName.c_str());
    GetBeginnerTaskManager().CompleteTaskOfKind(kJournalBeginnerKind);
    ShowWindow(SW_HIDE);
}

// Only posts the command; the task stays in the list here. Side list tasks are refused because the
// hero doesn't hold them.
void CDlgTaskJournal::OnGiveUp() {
    if (m_idSelTask == static_cast<DWORD>(-1) || m_bFromSideList) return;
    PostCmd(kJournalCmdGiveUp, m_idSelTask);
}

void CDlgTaskJournal::OnTrack() {
    if (m_idSelTask == static_cast<DWORD>(-1)) return;
    PostCmd(kJournalCmdTrack, m_idSelTask);
    // The buttons are swapped at once only if the task can be tracked. The next ShowTaskDetail
    // sets them from the real tracking state in either case.
    if (!GetDlgTaskTrace().CanTrack(m_idSelTask)) return;
    JournalShowIf(m_btnTrack, false);
    JournalShowIf(m_btnUntrack, true);
}

void CDlgTaskJournal::OnUntrack() {
    GetDlgTaskTrace().Untrack(m_idSelTask);
    JournalShowIf(m_btnTrack, true);
    JournalShowIf(m_btnUntrack, false);
}

// Holds only what belongs to the close button. OnNext and OnDescriptionClick hide the window
// without coming here, so work needed on every hide belongs in the WM_SHOWWINDOW branch of
// WindowProc.
void CDlgTaskJournal::OnClose() {
    PostCmd(kJournalCmdJournalClosed, 0);
    JournalTellTutorial();
    ShowWindow(SW_HIDE);
}

// Moves by one page of six lines, rounded up: 20 lines make 25 / 6 = 4 pages, so a press moves the
// slider by 25. An empty text returns early, which also avoids dividing by zero.
void CDlgTaskJournal::StepRich(CKvRichStatic& text, CJxSlider& slider, int nSign) {
    const int nPages = (text.GetLineCount() + 5) / 6;
    if (nPages == 0) return;
    slider.SetSliderValue(slider.GetSliderValue() + nSign * (100 / nPages), TRUE);
}

// Moves by about one row: 8 rows give 100 / 8 = 12 per press, so eight presses from 0 reach 96 and
// the ninth is clamped from 108 to 100.
void CDlgTaskJournal::StepList(CKvListTree& list, CJxSlider& slider, int nSign) {
    const int nItems = list.GetRowCount();
    if (nItems == 0) return;
    slider.SetSliderValue(std::clamp(slider.GetSliderValue() + nSign * (100 / nItems), 0, 100), TRUE);
}

BOOL CDlgTaskJournal::Show() {
    // The arrows are matched to their sliders at each draw. LayoutSideList comes after this, so
    // its hiding of the side arrows has the last word.
    JournalShowIf(m_btnTaskUp, m_sldTask.IsWindowVisible());
    JournalShowIf(m_btnTaskDown, m_sldTask.IsWindowVisible());
    JournalShowIf(m_btnSideUp, m_sldSide.IsWindowVisible());
    JournalShowIf(m_btnSideDown, m_sldSide.IsWindowVisible());
    // The manager draws hidden windows too: a hidden journal fills no side
    // list, or the first opening would keep one filled before any refresh.
    if (IsWindowVisible()) LayoutSideList();
    return CKvDialog::Show();
}

// Repeats the whole detail view, so the tracking buttons are brought up to date along with the
// clock.
void CDlgTaskJournal::OnTimer(UINT_PTR id) {
    if (id == TIMER_REFRESH) ShowTaskDetail();
    CKvDialog::OnTimer(id);
}

// The show and hide branch goes on to the base class, while the list and tip messages are answered
// here with 0.
LRESULT CDlgTaskJournal::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // The timer lives only while the journal is shown; the hide branch below stops it.
            SetTimer(TIMER_REFRESH, REFRESH_MS);
        } else {
            PostCmd(kJournalCmdBarButtonOff, kJournalWindowId);
            KillTimer(TIMER_REFRESH);
            // Makes the next opening build the side list again from the tasks acceptable by then.
            m_bSideListFilled = FALSE;
            m_nSelRow = -1;
        }
    } else if (message == 336) {
        // This message brings the id of the list in wParam and the selected row in lParam.
        OnListSelect(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    } else if (message == WM_MY_MESSAGE && wParam == kJournalCmdTipOff) {
        PostCmd(kJournalCmdTipOff, 0);
        return 0;
    } else if (message == WM_MY_MESSAGE && wParam == kJournalCmdTipHover) {
        // Stored before the command goes out, because the command carries only the source id and
        // not the hovered data.
        m_nPendingData = static_cast<int>(lParam);
        PostCmd(kJournalCmdTipOn, kJournalTipSource);
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

#undef MY_SOURCE_FILE
// From here on the name is taken from the path of the source file instead of the fixed text set at
// the top.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
