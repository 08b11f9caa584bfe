/*
 * Runs the small prompt and notice windows of the beginner lessons, from the step guide to the
 * reward preview. Each control is listed twice, bound to its id in DoDataExchange and handed to
 * AddCtrl in OnInitDialog, so a new one needs both entries. Windows with several looks go back to
 * kind 1 whenever they are shown, and SetKind then swaps buttons and text together. The windows
 * keep little state: lesson progress belongs to the beginner task manager, which the buttons reach
 * by direct calls, while other buttons send a task message, post a command or only hide their
 * window.
 */
#include "ui/tasks/BeginnerPrompts.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "messages/MsgBeginnerTask.h"
#include "platform/data/BeginnerTaskTable.h"
#include "platform/ui/Messages.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

// The number of text lines ScrollPage counts as one page of the god-blessing text.
constexpr int kRichLinesPerPage = 12;
// Shared by the slider's set-up in CDlgGodBlessIntro::OnInitDialog and by the step size in
// ScrollPage; the two must agree, or a press would no longer move by one page's share of the
// slider.
constexpr int kSliderRange = 100;

void ShowIf(CJxBaseWindow& wnd, bool bShow) { wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

// The step report of the current beginner task (action 1); nothing without one.
void SendCurrentTaskReport() {
    // The task is looked up at the moment of the press, so the report names whichever task is
    // current then, not the one that was current when the window opened.
    CBeginnerTask* pTask = GetBeginnerTaskManager().GetCurrentTask();
    if (!pTask) return;
    CMsgBeginnerTask msg;
    // Sent only if Create succeeds. The value is 0 because this report carries the task alone; the
    // creature step's report in BeginnerEquipSteps uses action 2 and fills the value in.
    if (msg.Create(pTask->m_idTask, 0, 1)) msg.Send();
}

}  // namespace

// --- step guide 1001 ---------------------------------------------------------------------

void CDlgTaskStepGuide::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_richText);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_FINISH, m_btnFinish);
    DDX_Control(pDX, IDC_DONE, m_btnDone);
}

void CDlgTaskStepGuide::MessageMap() {
    CKvDialog::MessageMap();
    // Finish and Done share one handler, since SetKind shows just one of them at a time and both
    // end the window in the same way.
    PushMsgMap(WM_COMMAND, IDC_FINISH, &CDlgTaskStepGuide::OnReport);
    PushMsgMap(WM_COMMAND, IDC_DONE, &CDlgTaskStepGuide::OnReport);
    // "Next" only reaches the beginner tasks' button report.
    PushMsgMap(WM_COMMAND, IDC_NEXT, [] {});
}

BOOL CDlgTaskStepGuide::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_richText, TRUE);
    AddCtrl(&m_btnNext, TRUE);
    AddCtrl(&m_btnFinish, TRUE);
    AddCtrl(&m_btnDone, TRUE);
    return TRUE;
}

void CDlgTaskStepGuide::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    // A new showing starts over at kind 1, so a caller that wants kind 2 or 3 has to call SetKind
    // after the window is shown; a kind set earlier is overwritten here.
    if (bShow) SetKind(1);
}

// Leaves exactly one of the three buttons visible and sets the text that belongs to it. Kind 2,
// for example, shows Finish alone and takes kText[1], which is 340203.
void CDlgTaskStepGuide::SetKind(int nKind) {
    static const DWORD kText[] = {340202, 340203, 230184};
    // Kinds start at 1 and the text table at 0, so this check also guards the index below. A kind
    // outside 1 to 3 changes nothing, not even m_nKind.
    if (nKind < 1 || nKind > 3) return;
    m_nKind = nKind;
    ShowIf(m_btnNext, nKind == 1);
    ShowIf(m_btnFinish, nKind == 2);
    ShowIf(m_btnDone, nKind == 3);
    m_richText.SetWindowTextA(GameText(kText[nKind - 1]));
}

// The window closes even when there is no current task and therefore no report was sent.
void CDlgTaskStepGuide::OnReport() {
    SendCurrentTaskReport();
    ShowWindow(SW_HIDE);
}

// --- god-blessing introduction 775 ------------------------------------------------------

void CDlgGodBlessIntro::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_richText);
    DDX_Control(pDX, IDC_SLIDER, m_slider);
    DDX_Control(pDX, IDC_UP, m_btnUp);
    DDX_Control(pDX, IDC_DOWN, m_btnDown);
    DDX_Control(pDX, IDC_GOD_TITLE, m_staGodTitle);
    DDX_Control(pDX, IDC_ECO_TITLE, m_staEcoTitle);
    DDX_Control(pDX, IDC_ICON, m_imgIcon);
    DDX_Control(pDX, IDC_TAKE, m_btnTake);
    DDX_Control(pDX, IDC_MORE, m_btnMore);
    DDX_Control(pDX, IDC_ECO_LEARN, m_btnEcoLearn);
    DDX_Control(pDX, IDC_ECO_ENTER, m_btnEcoEnter);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgGodBlessIntro::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_UP, [this] { ScrollPage(-1); });
    PushMsgMap(WM_COMMAND, IDC_DOWN, [this] { ScrollPage(1); });
    PushMsgMap(WM_COMMAND, IDC_TAKE, [this] {
        // Take reports the task and leaves stopping it to others; Close below sends no report and
        // stops the task instead.
        SendCurrentTaskReport();
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] {
        GetBeginnerTaskManager().StopCurrentTask();
        ShowWindow(SW_HIDE);
    });
    // Needs no call to the task manager from here, only the window out of the way.
    PushMsgMap(WM_COMMAND, IDC_ECO_ENTER, [this] { ShowWindow(SW_HIDE); });
    // These answer through the beginner tasks' button report only.
    PushMsgMap(WM_COMMAND, IDC_MORE, [] {});
    PushMsgMap(WM_COMMAND, IDC_ECO_LEARN, [] {});
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgGodBlessIntro::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The element type is spelled out because the addresses belong to different control classes,
    // and a braced list of mixed pointer types cannot deduce a common one.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_richText, &m_slider, &m_btnUp, &m_btnDown, &m_staGodTitle,
                                                          &m_staEcoTitle, &m_imgIcon, &m_btnTake, &m_btnMore,
                                                          &m_btnEcoLearn, &m_btnEcoEnter, &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl, TRUE);
    m_imgIcon.SetBackGroundAni("Godbless_GodIco");
    m_slider.PreSetParam(kSliderRange, 1);
    // ScrollPage changes only the slider's value and never touches the text, so the Up and Down
    // buttons depend on this link.
    m_richText.SetSlider(&m_slider);
    return TRUE;
}

void CDlgGodBlessIntro::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (bShow) SetKind(1);
}

// Applies one row of the layout table. Because -1 leaves a control alone, the result can depend on
// the kind before: kind 4 keeps Close visible when it follows kind 1, which shows it, but hidden
// when it follows kind 2 or 3, which hide it.
void CDlgGodBlessIntro::SetKind(int nKind) {
    // Per kind: more, eco learn, take, close, eco enter, god title, eco title,
    // scrolling (-1 keeps the control as it is), then the text.
    static const struct {
        // The rows are filled by position, so a field added or moved here needs the same change in
        // all five rows, with the text id staying last.
        int more, learn, take, close, enter, god, eco, scroll;
        DWORD idText;
    } kLayout[] = {
        {0, 0, 1, 1, 0, 1, 0, -1, 290116}, {1, 0, 0, 0, 0, 1, 0, -1, 290117}, {1, 0, 0, 0, 0, 1, 0, -1, 290124},
        {0, 1, 0, -1, 0, 1, 0, 1, 290129}, {0, 0, 0, -1, 1, 0, 1, 0, 290134},
    };
    // The upper bound is the number of rows in kLayout; a new row needs it raised, and raising it
    // alone would read past the table.
    if (nKind < 1 || nKind > 5) return;
    m_nKind = nKind;
    const auto& row = kLayout[nKind - 1];
    const auto apply = [](CJxBaseWindow& wnd, int nState) {
        // Only 0 and above reach the window: 0 hides it, anything higher shows it.
        if (nState >= 0) ShowIf(wnd, nState != 0);
    };
    apply(m_btnMore, row.more);
    apply(m_btnEcoLearn, row.learn);
    apply(m_btnTake, row.take);
    apply(m_btnClose, row.close);
    apply(m_btnEcoEnter, row.enter);
    apply(m_staGodTitle, row.god);
    apply(m_staEcoTitle, row.eco);
    // Both buttons and the slider take the same state, so the scrolling parts appear and disappear
    // together.
    apply(m_btnUp, row.scroll);
    apply(m_btnDown, row.scroll);
    apply(m_slider, row.scroll);
    m_richText.SetWindowTextA(GameText(row.idText));
}

// Moves the slider by one page's share of its range, up for -1 and down for 1. With 25 lines there
// are (25 + 11) / 12 = 3 pages, so a press moves it by 100 / 3 = 33.
void CDlgGodBlessIntro::ScrollPage(int nDir) {
    const int nLines = m_richText.GetLineCount();
    // An empty text has nothing to scroll, and it would give 0 pages and a division by zero below.
    // From one line on there is at least one page.
    if (nLines <= 0) return;
    const int nPages = (nLines + kRichLinesPerPage - 1) / kRichLinesPerPage;
    m_slider.SetSliderValue(m_slider.GetSliderValue() + nDir * (kSliderRange / nPages), TRUE);
}

// --- creature revival introduction 774 ---------------------------------------------

void CDlgBestionReviveIntro::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_richText);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_ICON, m_imgIcon);
    DDX_Control(pDX, IDC_TAKE, m_btnTake);
    DDX_Control(pDX, IDC_KNOWN, m_btnKnown);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgBestionReviveIntro::MessageMap() {
    CKvDialog::MessageMap();
    // Take has a method of its own because it can refuse and leave the window open; the other two
    // buttons just hide it.
    PushMsgMap(WM_COMMAND, IDC_TAKE, &CDlgBestionReviveIntro::OnTake);
    PushMsgMap(WM_COMMAND, IDC_KNOWN, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBestionReviveIntro::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_richText, &m_staTitle, &m_imgIcon, &m_btnTake,
                                                          &m_btnKnown, &m_btnClose})
        AddCtrl(pCtrl, TRUE);
    m_imgIcon.SetBackGroundAni("Relive_ReliveIco");
    return TRUE;
}

void CDlgBestionReviveIntro::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    // As in the other windows with kinds, showing resets to kind 1, so kind 2 must be chosen after
    // the window is shown.
    if (bShow) SetKind(1);
}

// Kind 1 is the offer, with Take and Close; kind 2 leaves only the Known button. Any other kind is
// ignored and the present look stays.
void CDlgBestionReviveIntro::SetKind(int nKind) {
    if (nKind != 1 && nKind != 2) return;
    m_nKind = nKind;
    ShowIf(m_btnKnown, nKind == 2);
    ShowIf(m_btnTake, nKind == 1);
    ShowIf(m_btnClose, nKind == 1);
    // The text ids run against the kinds: kind 1 takes the higher one, 290114, and kind 2 takes
    // 290113.
    m_richText.SetWindowTextA(GameText(nKind == 1 ? 290114 : 290113));
}

void CDlgBestionReviveIntro::OnTake() {
    // A full creature package keeps the offer open.
    if (g_objHero.GetPackageAmount(1) < CHero::GetPackageCapacity(1)) {
        // The manager gets the window's own id with 0 where a button's id would go, so whatever
        // listens for this press must match that pair and not IDC_TAKE. One free place in the
        // package is enough to get here.
        GetBeginnerTaskManager().OnButtonUp(IDD, 0);
        ShowWindow(SW_HIDE);
    } else {
        // The window is not hidden on this path, so the player can make room and press Take again.
        ShowMsgBox(GameText(290115));
    }
}

// --- XP task prompt 780 and explanation prompt 782 --------------------------------------

void CDlgXpTaskPrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_ICON, m_imgIcon);
    DDX_Control(pDX, IDC_ACCEPT, m_btnAccept);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgXpTaskPrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ACCEPT, [this] {
        // Accept goes out as a posted command and does not call the task manager itself, whereas
        // Close below reports to the manager under the window's id with 0 for the button.
        PostCmd(3929, 0);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] {
        GetBeginnerTaskManager().OnButtonUp(IDD, 0);
        ShowWindow(SW_HIDE);
    });
}

BOOL CDlgXpTaskPrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staText, &m_staTitle, &m_imgIcon, &m_btnAccept, &m_btnClose})
        AddCtrl(pCtrl, TRUE);
    m_imgIcon.SetBackGroundAni("XPtask_XPIco");
    return TRUE;
}

void CDlgXpTaskPrompt::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    // Set on each showing, not once at creation, so the standard text is back even if it was
    // changed in between.
    if (bShow) m_staText.SetWindowTextA(GameText(290135));
}

void CDlgExplainPrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_NO, m_btnNo);
}

// Both buttons do the same here: they hide the window and keep no record of which one was pressed.
void CDlgExplainPrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_NO, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgExplainPrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, TRUE);
    AddCtrl(&m_btnOk, TRUE);
    AddCtrl(&m_btnNo, TRUE);
    return TRUE;
}

void CDlgExplainPrompt::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (bShow) m_staText.SetWindowTextA(GameText(290136));
}

// --- lesson task prompt 761 and take-or-skip 1308 ------------------------------------

void CDlgLessonTaskPrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_PICTURE, m_imgPicture);
    DDX_Control(pDX, IDC_ACCEPT, m_btnAccept);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgLessonTaskPrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ACCEPT, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgLessonTaskPrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staText, &m_staTitle, &m_imgPicture, &m_btnAccept, &m_btnClose})
        AddCtrl(pCtrl, TRUE);
    // The text is fixed, so it is set once at creation and there is no OnShowWindow step for it.
    m_staText.SetWindowTextA(GameText(240240));
    return TRUE;
}

void CDlgLessonTakeSkip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TAKE, m_btnTake);
    DDX_Control(pDX, IDC_SKIP, m_btnSkip);
}

void CDlgLessonTakeSkip::MessageMap() {
    CKvDialog::MessageMap();
    // Neither button clears m_idTask or the offer that Open handed to the manager; they only hide
    // the window.
    PushMsgMap(WM_COMMAND, IDC_TAKE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_SKIP, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgLessonTakeSkip::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, TRUE);
    AddCtrl(&m_btnTake, TRUE);
    AddCtrl(&m_btnSkip, TRUE);
    return TRUE;
}

// Offers one task: remembers its id, shows the window, fills in the prompt text from the task
// table and then registers the offer with the manager.
void CDlgLessonTakeSkip::Open(DWORD idTask) {
    platform::data::CBeginnerTaskTable* pTable = BeginnerTaskTable();
    // The table itself may be absent, and the task may not be in it. Both cases end in the return
    // below before anything is changed, so an offer already on screen stays intact.
    const BeginnerTaskInfo* pInfo = pTable ? pTable->GetTaskInfo(idTask) : nullptr;
    if (!pInfo) return;
    m_idTask = idTask;
    // Calling Open while the window is up replaces the task and text in place, without a second
    // showing.
    if (!IsWindowVisible()) ShowWindow(SW_SHOW);
    ChgGuiLogic(static_cast<int>(idTask));
    m_staText.SetWindowTextA(pInfo->strPromptText.c_str());
    GetBeginnerTaskManager().SetOffer(idTask);
}

// --- start-task prompt 762 and holy-crystal notice 763 ---------------------------------

void CDlgStartTaskPrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_PICTURE, m_imgPicture);
    DDX_Control(pDX, IDC_START, m_btnStart);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgStartTaskPrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_START, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgStartTaskPrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staText, &m_imgPicture, &m_btnStart, &m_btnCancel})
        AddCtrl(pCtrl, TRUE);
    m_staTitle.SetWindowTextA(GameText(230207));
    m_staText.SetWindowTextA(GameText(230208));
    m_imgPicture.SetIconStyle(nullptr, 2, -1, nullptr);
    return TRUE;
}

void CDlgHolyCrystalNotice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_LINE1, m_staLine[0]);
    DDX_Control(pDX, IDC_LINE2, m_staLine[1]);
    DDX_Control(pDX, IDC_LINE3, m_staLine[2]);
    DDX_Control(pDX, IDC_TEXT, m_richText);
    DDX_Control(pDX, IDC_PICTURE, m_imgPicture);
    DDX_Control(pDX, IDC_OK, m_btnOk);
}

void CDlgHolyCrystalNotice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgHolyCrystalNotice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staLine[0], &m_staLine[1], &m_staLine[2],
                                                          &m_richText, &m_imgPicture, &m_btnOk})
        AddCtrl(pCtrl, TRUE);
    m_staTitle.SetWindowTextA(GameText(230209));
    // The three lines use consecutive text ids, 230210 to 230212, and the rich text follows with
    // 230213; the loop relies on that numbering.
    for (int i = 0; i < 3; ++i) m_staLine[i].SetWindowTextA(GameText(230210 + static_cast<DWORD>(i)));
    m_richText.SetWindowTextA(GameText(230213));
    m_imgPicture.SetIconStyle(nullptr, 2, -1, nullptr);
    return TRUE;
}

// --- next-or-close notice 769 ----------------------------------------------------------

void CDlgNextCloseNotice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgNextCloseNotice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgNextCloseNotice::OnNext);
    // Close only posts the command and does not hide the window, so hiding it is up to whoever
    // handles CMD_CLOSED.
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [] { PostCmd(CMD_CLOSED, 0); });
}

BOOL CDlgNextCloseNotice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, TRUE);
    AddCtrl(&m_btnNext, TRUE);
    AddCtrl(&m_btnClose, TRUE);
    m_staText.SetWindowTextA("");
    // With no task id, OnNext does nothing, so the button stays without effect until a task is
    // assigned.
    m_idTask = 0;
    m_nStepMode = 0;
    m_btnNext.ShowWindow(SW_SHOW);
    return TRUE;
}

// A null text is ignored and the old one stays. The step mode has to be set before this call,
// because it is read here to decide whether Next disappears.
void CDlgNextCloseNotice::SetText(const char* pszText) {
    if (!pszText) return;
    m_staText.SetWindowTextA(pszText);
    // Mode 2 hides Next, but no other mode brings it back in this method; a later call with mode 1
    // leaves a hidden button hidden.
    if (m_nStepMode == 2) m_btnNext.ShowWindow(SW_HIDE);
}

void CDlgNextCloseNotice::OnNext() {
    // Modes 0 and 1 advance the task. Mode 2 is refused here as well as by hiding the button, so a
    // press that still arrives cannot move the task on.
    if (m_idTask != 0 && m_nStepMode < 2) GetBeginnerTaskManager().AdvanceTask(m_idTask);
}

// --- tip confirm 657 -----------------------------------------------------------------------

void CDlgTipConfirm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIP, m_staTip);
    DDX_Control(pDX, IDC_CONFIRM, m_btnConfirm);
}

void CDlgTipConfirm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CONFIRM, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTipConfirm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTip, TRUE);
    AddCtrl(&m_btnConfirm, TRUE);
    m_staTip.SetFontSize(7, 14);
    return TRUE;
}

// Rebuilds the tip from the values the game UI holds now; it has to be called again when they
// change, since nothing is kept here.
void CDlgTipConfirm::Refresh() {
    DWORD dwKind = 0, dwValue = 0, dwUnused = 0;
    // Without a game UI the kind stays 0, which leads to an empty tip below.
    if (IGameUI* pUI = GetGameUI()) pUI->GetValueTriple(dwKind, dwValue, dwUnused);
    // Starts empty so that a kind other than 1 blanks the control and does not leave an earlier
    // tip standing.
    char szTip[256] = "";
    if (dwKind == 1) FormatGameText(szTip, sizeof szTip, GameText(161256), {dwValue});
    m_staTip.SetWindowTextA(szTip);
}

// --- spirit-skill task button 1510 ----------------------------------------------------

void CDlgSpiritSkillTaskBtn::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TASK, m_btnTask);
}

void CDlgSpiritSkillTaskBtn::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TASK, [this] {
        PostCmd(CMD_SPIRIT_SKILL_LESSON, 0);
        ShowWindow(SW_HIDE);
    });
}

BOOL CDlgSpiritSkillTaskBtn::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnTask, TRUE);
    return TRUE;
}

void CDlgSpiritSkillTaskBtn::ShowDialog() {
    // The button is made visible again on each call, so hiding it from elsewhere lasts only until
    // the next ShowDialog; to remove it, the whole window must be hidden, as its own handler does.
    if (!m_btnTask.IsWindowVisible()) m_btnTask.ShowWindow(SW_SHOW);
    m_btnTask.Process();
    CKvDialog::ShowDialog();
}

// --- crystal-ball toggle 1000 ----------------------------------------------------------

void CDlgCrystalBallToggle::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SHOW, m_btnShow);
    DDX_Control(pDX, IDC_HIDE, m_btnHide);
}

void CDlgCrystalBallToggle::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_SHOW, &CDlgCrystalBallToggle::ShowPopup);
    PushMsgMap(WM_COMMAND, IDC_HIDE, &CDlgCrystalBallToggle::HidePopup);
}

BOOL CDlgCrystalBallToggle::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnShow, TRUE);
    AddCtrl(&m_btnHide, TRUE);
    m_btnShow.SetTipShow(GameText(220326));
    m_btnHide.SetTipShow(GameText(220327));
    return TRUE;
}

void CDlgCrystalBallToggle::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    // Hiding leaves the buttons as they are. A new showing assumes the popup is open and offers
    // Hide, without moving the popup itself.
    if (!bShow) return;
    m_btnShow.ShowWindow(SW_HIDE);
    m_btnHide.ShowWindow(SW_SHOW);
}

// Puts the popup back at the place and size it reports through GetViewRect, undoing the zero
// rectangle of HidePopup, and then offers Hide in place of Show.
void CDlgCrystalBallToggle::ShowPopup() {
    RECT rc{0, 0, 0, 0};
    GetDlgLightDirection().GetViewRect(&rc);
    // Only the top left corner is converted to screen coordinates. Width and height are
    // differences and need no conversion: a rectangle from (10, 20) to (210, 120) is 200 by 100
    // wherever the shell window stands.
    POINT pt{rc.left, rc.top};
    if (g_pShellDlg) g_pShellDlg->ClientToScreen(&pt);
    GetDlgLightDirection().MoveWindow(pt.x, pt.y, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    m_btnShow.ShowWindow(SW_HIDE);
    m_btnHide.ShowWindow(SW_SHOW);
}

void CDlgCrystalBallToggle::HidePopup() {
    // The popup is shrunk to nothing and not hidden with ShowWindow, so its visible state is not
    // changed here, and getting it back takes a move, as in ShowPopup.
    GetDlgLightDirection().MoveWindow(0, 0, 0, 0, TRUE);
    m_btnShow.ShowWindow(SW_SHOW);
    m_btnHide.ShowWindow(SW_HIDE);
}

// --- beginner reward preview 1622 ----------------------------------------------------

void CDlgBeginnerReward::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ICON1, m_imgItem[0]);
    DDX_Control(pDX, IDC_ICON2, m_imgItem[1]);
    DDX_Control(pDX, IDC_ICON3, m_imgItem[2]);
    DDX_Control(pDX, IDC_TEXT1, m_staText[0]);
    DDX_Control(pDX, IDC_TEXT2, m_staText[1]);
    DDX_Control(pDX, IDC_TEXT3, m_staText[2]);
}

BOOL CDlgBeginnerReward::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // One pass fills one icon and the text beside it. Captions and item types come from two runs
    // of consecutive ids, so the third pair uses 310268 and 310278; a fourth reward would need
    // longer runs as well as larger arrays.
    for (int i = 0; i < 3; ++i) {
        AddCtrl(&m_imgItem[i], TRUE);
        AddCtrl(&m_staText[i], TRUE);
        m_staText[i].SetWindowTextA(GameText(310266 + static_cast<DWORD>(i)));
        // The item type is a number kept in the game texts, so a reward is changed there and not
        // in the code.
        const DWORD idType = static_cast<DWORD>(GameTextNumber(310276 + static_cast<DWORD>(i)));
        m_imgItem[i].SetIconStyle(nullptr, ICON_KIND_ITEM, -1, nullptr);
        m_imgItem[i].ClearIcon();
        char szTitle[32];
        // Type 1234 gives the title "Item1234". Even the largest 32-bit type needs only 4 letters,
        // 10 digits and the end mark, 15 of the 32 bytes.
        std::snprintf(szTitle, sizeof szTitle, "Item%u", static_cast<unsigned>(idType));
        // The type rides in both data values: the icon draws the second.
        m_imgItem[i].SetIcon(szTitle, idType, idType, 0, 0);
    }
    return TRUE;
}
