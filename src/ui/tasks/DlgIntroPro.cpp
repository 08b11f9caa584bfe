/*
 * Runs a family of small introduction dialogs that show a picture, a text and one or two buttons.
 * Each follows the same path: controls are bound in DoDataExchange, registered and given their
 * fixed texts in OnInitDialog, and the buttons hide the dialog, some after telling the beginner
 * task manager or posting a command. The note and the next page differ: their text arrives through
 * SetText, and they carry a task id that a click passes to AdvanceTask. That id is reset when the
 * note is hidden but when the next page is shown, which decides when it has to be set.
 */
#include "ui/tasks/DlgIntroPro.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "platform/core/Log.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "shell/MyShellDlg.h"
#include "platform/ui/Messages.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

constexpr int kPictureKind = 2;
// Both texts hold numbers for CDlgIntroProNote::SetText: the height added to that of the text, and
// the x and y offset of the close button.
constexpr DWORD kTextNoteExtra = 300454, kTextNoteCloseOffset = 300455;
constexpr const char* kNoteBackground = "AttributeM_TipBG";

void SetPicture(CKvImage& img, const char* pszTitle) { img.SetIconStyle(pszTitle, kPictureKind, -1, nullptr); }

void AddAll(CJxDialog& dlg, std::initializer_list<CJxCtrl*> ctrls) {
    for (CJxCtrl* pCtrl : ctrls) dlg.AddCtrl(pCtrl, TRUE);
}

}  // namespace

// --- team play 768 ------------------------------------------------------------------------

void CDlgIntroProTeam::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_HINT, m_staHint);
    DDX_Control(pDX, IDC_TITLE, m_imgTitle);
    DDX_Control(pDX, IDC_MARK, m_imgMark);
    DDX_Control(pDX, IDC_DEFEND, m_imgDefend);
    DDX_Control(pDX, IDC_SHARE, m_imgShare);
    DDX_Control(pDX, IDC_TAKE, m_btnTake);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgIntroProTeam::MessageMap() {
    CKvDialog::MessageMap();
    // One handler serves both buttons, so closing the dialog posts the same command as accepting
    // it.
    const auto answer = [this] {
        PostCmd(CMD_TEAM_BADGE, 1);
        ShowWindow(SW_HIDE);
    };
    PushMsgMap(WM_COMMAND, IDC_TAKE, answer);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, answer);
}

BOOL CDlgIntroProTeam::OnInitDialog() {
    // The pictures are set before the base initialises, the texts after the controls are added;
    // the other dialogs with pictures keep this order too.
    SetPicture(m_imgTitle, "FreshGroup_TeamGoodTitle");
    SetPicture(m_imgMark, "FreshGroup_TeamGoodIco");
    SetPicture(m_imgDefend, "FreshGroup_DefendPic");
    SetPicture(m_imgShare, "FreshGroup_ShareExpPic");
    CKvDialog::OnInitDialog();
    AddAll(*this, {&m_imgTitle, &m_imgMark, &m_imgDefend, &m_imgShare, &m_staText, &m_staHint, &m_btnTake, &m_btnClose});
    m_staText.SetWindowTextA(GameText(300193));
    m_staHint.SetWindowTextA(GameText(300194));
    return TRUE;
}

// --- study page 770 -----------------------------------------------------------------------

void CDlgIntroProStudy::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TITLE, m_imgTitle);
    DDX_Control(pDX, IDC_MARK, m_imgMark);
    DDX_Control(pDX, IDC_DONE, m_btnDone);
}

void CDlgIntroProStudy::MessageMap() {
    CKvDialog::MessageMap();
    // Closing has no effect beyond hiding: no command is posted and no task moves on.
    PushMsgMap(WM_COMMAND, IDC_DONE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgIntroProStudy::OnInitDialog() {
    SetPicture(m_imgTitle, "FreshGroup_SerachTitle");
    SetPicture(m_imgMark, "FreshGroup_TeamGoodIco");
    CKvDialog::OnInitDialog();
    // Unlike its neighbours this dialog sets no text here, so the text control keeps whatever it
    // already has.
    AddAll(*this, {&m_imgTitle, &m_imgMark, &m_staText, &m_btnDone});
    return TRUE;
}

// --- fight modes 771 ----------------------------------------------------------------------

void CDlgIntroProPk::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TITLE, m_imgTitle);
    DDX_Control(pDX, IDC_MARK, m_imgMark);
    DDX_Control(pDX, IDC_OK, m_btnOk);
}

void CDlgIntroProPk::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgIntroProPk::OnInitDialog() {
    SetPicture(m_imgTitle, "NewPK_PKmodesumTitle");
    SetPicture(m_imgMark, "NewPK_PKIco");
    CKvDialog::OnInitDialog();
    AddAll(*this, {&m_imgTitle, &m_imgMark, &m_staText, &m_btnOk});
    m_staText.SetWindowTextA(GameText(300200));
    return TRUE;
}

// --- the note 1419 -------------------------------------------------------------------------

void CDlgIntroProNote::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_richText);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgIntroProNote::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgIntroProNote::OnClose);
}

BOOL CDlgIntroProNote::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddAll(*this, {&m_richText, &m_btnClose});
    return TRUE;
}

void CDlgIntroProNote::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    // Hiding wipes the text and the task id, so both must be supplied again for the next showing.
    // It is also why OnClose uses the id before it hides the window.
    if (bShow) return;
    m_richText.SetWindowTextA("");
    m_idTask = 0;
}

void CDlgIntroProNote::SetText(int x, int y, const char* pszText) {
    // Null only empties the text; the window keeps its size and place, and x and y are ignored.
    if (!pszText) {
        m_richText.SetWindowTextA("");
        return;
    }
    // The text goes in first because the line count and height below are measured from it.
    // Everything after is layout: with 3 lines of 16 and an extra of 40, the text becomes 48 high
    // and the window 88, both keeping their width.
    m_richText.SetWindowTextA(pszText);
    const int h = m_richText.GetTextHeight();
    const int n = m_richText.GetLineCount();
    const int e = GameTextNumber(kTextNoteExtra);
    RECT rcNote{};
    GetWindowRect(&rcNote);
    MoveWindow(x, y, rcNote.right - rcNote.left, n * h + e, TRUE);
    // Read after the window has moved, then used as the anchor for both the text and the close
    // button.
    const POINT ptText = m_richText.GetPos();
    RECT rcText{};
    m_richText.GetWindowRect(&rcText);
    m_richText.MoveWindow(ptText.x, ptText.y, rcText.right - rcText.left, n * h, TRUE);
    int dx = 0, dy = 0;
    // Both numbers must parse; if only one does, the pair is reset to 0, so half an offset is
    // never applied.
    if (std::sscanf(GameText(kTextNoteCloseOffset), "%d  %d", &dx, &dy) != 2) dx = dy = 0;
    RECT rcClose{};
    m_btnClose.GetWindowRect(&rcClose);
    // The vertical place is counted from the bottom of the text, so the button moves down as lines
    // are added, while its size stays.
    m_btnClose.MoveWindow(ptText.x + dx, ptText.y + n * h + dy, rcClose.right - rcClose.left,
                          rcClose.bottom - rcClose.top, TRUE);
}

void CDlgIntroProNote::OnClose() {
    if (m_idTask == 0) platform::Logf("Assertion failed: the note closes without a task id (DlgIntroPro line 58)");
    // Has to come before the hiding, which sets m_idTask back to 0. A zero id is logged above, but
    // the call is made all the same.
    GetBeginnerTaskManager().AdvanceTask(m_idTask);
    ShowWindow(SW_HIDE);
}

// Builds the frame from nine pictures, numbered row by row from 0 to 8. Frame 0 gives the corner
// width and the top height, frame 6 the bottom height, and the middle takes up the rest. Nothing
// is drawn when the data set or the animation is absent.
void CDlgIntroProNote::ShowBackGround() {
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, kNoteBackground, 1, 30000) : nullptr;
    if (!pAni) return;
    int w0 = 0, h0 = 0, w6 = 0, h6 = 0;
    pAni->GetSize(0, w0, h0);
    pAni->GetSize(6, w6, h6);
    RECT rc{};
    GetWindowRect(&rc);
    const int W = rc.right - rc.left;
    // The least height is a 16-bit value of the program: a narrow frame
    // gives a negative least and the note's own height counts.
    const int H = std::max<int>(rc.bottom - rc.top, static_cast<short>((w0 - 12) * 2 + 2));
    // The middle row overlaps its neighbours' share by 12: a height of 100 with 20 above and 20
    // below gives 72. When nothing is left, a fixed 12 keeps the row from having a zero or
    // negative height.
    int M = H - h6 - h0 + 12;
    if (M < 1) M = 12;
    const int cols[3] = {w0, W + (6 - w0) * 2, w0 + 12};
    const int rows[3] = {h0, M, h6};
    int y = rc.top;
    for (int r = 0; r < 3; ++r) {
        int x = rc.left;
        for (int c = 0; c < 3; ++c) {
            const int nFrame = r * 3 + c;
            int fw = 0, fh = 0;
            pAni->GetSize(nFrame, fw, fh);
            // The whole frame is the source and the cell is the target size, so each picture is
            // stretched to fill its cell.
            const RECT rcSrc{0, 0, fw, fh};
            pAni->ShowEx(nFrame, x, y, &rcSrc, cols[c], rows[r], 0, 0);
            x += cols[c];
        }
        y += rows[r];
    }
}

// --- study task 1410 -----------------------------------------------------------------------

void CDlgIntroProStudyTask::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_STUDY, m_btnStudy);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgIntroProStudyTask::MessageMap() {
    CKvDialog::MessageMap();
    // Both buttons do the same; choosing to study starts nothing from here.
    PushMsgMap(WM_COMMAND, IDC_STUDY, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgIntroProStudyTask::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddAll(*this, {&m_staText, &m_btnStudy, &m_btnClose});
    m_staText.SetWindowTextA(GameText(300303));
    return TRUE;
}

// --- mentor system 772 ---------------------------------------------------------------------

void CDlgIntroProTask::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TITLE, m_imgTitle);
    DDX_Control(pDX, IDC_MARK, m_imgMark);
    DDX_Control(pDX, IDC_TAKE, m_btnTake);
    DDX_Control(pDX, IDC_KNOWN, m_btnKnown);
}

void CDlgIntroProTask::MessageMap() {
    CKvDialog::MessageMap();
    // Taking and already knowing end alike: the dialog is hidden and no event is reported.
    PushMsgMap(WM_COMMAND, IDC_TAKE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_KNOWN, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgIntroProTask::OnInitDialog() {
    SetPicture(m_imgTitle, "MentorMission_MentorSystemTitle");
    SetPicture(m_imgMark, "MentorMission_MentorPic");
    CKvDialog::OnInitDialog();
    AddAll(*this, {&m_imgTitle, &m_imgMark, &m_staText, &m_btnTake, &m_btnKnown});
    m_staText.SetWindowTextA(GameText(300188));
    return TRUE;
}

// --- finding a tutor 773 -------------------------------------------------------------------

void CDlgIntroProTutor::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TITLE, m_imgTitle);
    DDX_Control(pDX, IDC_MARK, m_imgMark);
    DDX_Control(pDX, IDC_APPLY, m_btnApply);
    DDX_Control(pDX, IDC_ALONE, m_btnAlone);
}

void CDlgIntroProTutor::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_APPLY, [this] {
        // Either answer reports the tutor event, so the beginner task manager hears of it even
        // when the player goes on alone. Applying additionally posts the command for the
        // applicants.
        GetBeginnerTaskManager().OnEvent(EVENT_TUTOR, 0);
        PostCmd(CMD_TUTOR_APPLICANTS, 0);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_ALONE, [this] {
        GetBeginnerTaskManager().OnEvent(EVENT_TUTOR, 0);
        ShowWindow(SW_HIDE);
    });
}

BOOL CDlgIntroProTutor::OnInitDialog() {
    SetPicture(m_imgTitle, "MentorMission_MentorSystemTitle");
    SetPicture(m_imgMark, "MentorMission_MentorPic");
    CKvDialog::OnInitDialog();
    AddAll(*this, {&m_imgTitle, &m_imgMark, &m_staText, &m_btnApply, &m_btnAlone});
    m_staText.SetWindowTextA(GameText(300189));
    return TRUE;
}

// --- next page 1411 ------------------------------------------------------------------------

void CDlgIntroProNext::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_richText);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
}

void CDlgIntroProNext::MessageMap() {
    CKvDialog::MessageMap();
    // The page stays open after a click, as this handler doesn't hide it. An id of 0 means no task
    // is attached, and the click is then ignored.
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] {
        if (m_idTask != 0) GetBeginnerTaskManager().AdvanceTask(m_idTask);
    });
}

BOOL CDlgIntroProNext::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddAll(*this, {&m_richText, &m_btnNext});
    m_richText.SetWindowTextA("");
    m_idTask = 0;
    m_btnNext.ShowWindow(SW_SHOW);
    return TRUE;
}

void CDlgIntroProNext::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    // Only showing matters here, the reverse of the note. The button is enabled again in case it
    // was disabled, and the id is cleared, so a task id must be set after the window is shown; one
    // set before would be lost.
    if (!bShow) return;
    if (!m_btnNext.IsWindowEnabled()) m_btnNext.EnableWindow(TRUE);
    m_idTask = 0;
}

void CDlgIntroProNext::SetText(const char* pszText) {
    // Null leaves the present text in place, whereas the note's SetText empties it.
    if (pszText) m_richText.SetWindowTextA(pszText);
}
