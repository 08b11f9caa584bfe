/*
 * Shows the hero's students in pages of rows and turns clicks on them into requests to the tutor
 * system. Showing the window rebuilds the view: the list goes from the tutor object into m_pages,
 * and ShowPage copies the current page into m_aRow, which the mouse code then reads. Mouse
 * messages are picked up in PreTranslateMessage and change the hovered row, the selected row and
 * m_nActionState. That state decides which action buttons appear and what OnAction sends, so code
 * that changes it should call UpdateActionButtons afterwards.
 */
#include "ui/relations/DlgStudentPanel.h"

#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/data/ClientDataRecords.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "social/LeaveMsgManager.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "ui/relations/DlgPlayerInfoCards.h"
#include "ui/relations/DlgRelationListChild.h"
#include "ui/relations/DlgTutorPanel.h"
#include "ui/relations/RelationCardFields.h"
#include "ui/relations/RelationRows.h"

namespace {

// The ids have gaps, so they can't be worked out from a base like the IDC_ROW ids. DoDataExchange
// reads this table, the markers and kNameIds with the same row index, so their entries must stay
// in the same order and cover every row.
constexpr int kStudentRowButtonIds[] = {1181, 1182, 1183, 1184, 1185, 1186, 1953, 1967, 1968};
constexpr int kStudentRowMarkerIds[] = {1187, 1188, 1189, 1190, 1191, 1192, 1955, 1970, 1971};

constexpr DWORD kStudentOnlineColor = 0xffffff;
constexpr DWORD kStudentOfflineColor = 0xff0000;
// The students' grade titles (text 230079 + grade).
constexpr int kStudentGradeClass = 2;
constexpr int kStudentStatusDead = 65;
// The level of the collect-contribution button and of the free places text.
constexpr int kStudentCollectLevel = 49;
// Used by OnAccept when the level text yields 0.
constexpr int kStudentDefaultAcceptLevel = 50;
// Tutor levels 0 to 9 are looked up for a student limit; OnAccept makes no limit check for a level
// outside them.
constexpr int kStudentTutorLevels = 10;

constexpr DWORD kStudentTextTitle = 61042;
constexpr DWORD kStudentTextLevelTitle = 161075;
constexpr DWORD kStudentTextPowerTitle = 161076;
constexpr DWORD kStudentTextOfflineStudent = 161078;
constexpr DWORD kStudentTextOfflineTutor = 161079;
constexpr DWORD kStudentTextAcceptTip = 161088;
constexpr DWORD kStudentTextCollectTip = 161234;
constexpr DWORD kStudentTextCollectExpTip = 145919;
constexpr DWORD kStudentTextSectTip = 230177;
constexpr DWORD kStudentTextSeniorsTip = 161230;
constexpr DWORD kStudentTextOffline = 230149;
constexpr DWORD kStudentTextBlessings = 110041;
constexpr DWORD kStudentTextAcceptLevel = 161244;
constexpr DWORD kStudentTextTooLow = 10771;
constexpr DWORD kStudentTextAccepting = 10773;
// Base of a run of texts, one for each tutor level: level 3 uses 110120 + 3 = 110123.
constexpr DWORD kStudentTextLevelFull = 110120;

}  // namespace

const int CDlgStudentPanel::kNameIds[ROWS] = {1946, 1947, 1948, 1949, 1950, 1951, 1952, 1964, 1965};

CDlgStudentPanel::CDlgStudentPanel() : CKvDialog(IDD) {}

void CDlgStudentPanel::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, kNameIds[i], m_staName[i]);
        DDX_Control(pDX, kStudentRowButtonIds[i], m_btnRow[i]);
        DDX_Control(pDX, kStudentRowMarkerIds[i], m_imgMarker[i]);
        DDX_Control(pDX, IDC_ROW_VIEW + i, m_btnView[i]);
        DDX_Control(pDX, IDC_ROW_STUDENT + i, m_btnStudent[i]);
        DDX_Control(pDX, IDC_ROW_FRAME + i, m_staFrame[i]);
        DDX_Control(pDX, IDC_ROW_PORTRAIT + i, m_imgPortrait[i]);
        DDX_Control(pDX, IDC_ROW_GRADE + i, m_staGrade[i]);
    }
    // Single controls are bound through their common base class, so a new control needs only a new
    // entry here.
    const struct {
        int nId;
        CJxCtrl* pCtrl;
    } kBind[] = {
        {IDC_DATA_BACK, &m_imgDataBack}, {IDC_QUOTA, &m_staQuota}, {IDC_TUTOR_NAME, &m_staTutorName},
        {IDC_LEVEL_TITLE, &m_staLevelTitle}, {IDC_POWER_TITLE, &m_staPowerTitle}, {IDC_TUTOR_LEVEL, &m_staTutorLevel},
        {IDC_TUTOR_POWER, &m_staTutorPower}, {1961, &m_staShare[0]}, {1962, &m_staShare[1]}, {1963, &m_staShare[2]},
        {IDC_TUTOR_FACE, &m_imgTutorFace}, {IDC_TUTOR_AREA, &m_imgTutorArea}, {IDC_BLESS_TEXT, &m_staBless},
        {IDC_BLESSING, &m_btnBlessing}, {IDC_COLLECT, &m_btnCollect}, {IDC_COLLECT_EXP, &m_btnCollectExp},
        {IDC_ACCEPT, &m_btnAccept}, {IDC_ACTION, &m_btnAction}, {IDC_EXPEL, &m_btnExpel},
        {IDC_CONTACTS, &m_btnContacts}, {IDC_ADD_FRIEND, &m_btnAddFriend}, {IDC_ADD_AS_FRIEND, &m_btnAddAsFriend},
        {IDC_TAB_FRIENDS, &m_chkFriends}, {IDC_TAB_ENEMIES, &m_chkEnemies}, {IDC_TAB_SECT, &m_chkSect},
        {IDC_TAB_PARTNERS, &m_chkPartners}, {IDC_TAB_SENIORS, &m_chkSeniors}, {IDC_TAB_CONTACTS, &m_chkContacts},
        {IDC_TITLE, &m_staTitle}, {IDC_VIP, &m_staVip}, {IDC_PAGE, &m_staPage}, {IDC_PREV, &m_btnPrev},
        {IDC_PREV2, &m_btnPrev2}, {IDC_NEXT, &m_btnNext}, {IDC_NEXT2, &m_btnNext2}, {IDC_CLOSE, &m_btnClose},
        {IDC_CLOSE2, &m_btnClose2}, {IDC_HELP, &m_btnHelp}, {IDC_HELP2, &m_btnHelp2}};
    for (const auto& bind : kBind) DDX_Control(pDX, bind.nId, *bind.pCtrl);
}

void CDlgStudentPanel::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgDataBack.SetIconStyle(nullptr, 2, -1, nullptr);
    m_imgTutorArea.SetIconStyle(nullptr, 2, -1, nullptr);
    m_imgTutorFace.SetIconStyle(nullptr, 3, -1, "");
    for (int i = 0; i < ROWS; ++i) {
        m_imgPortrait[i].SetIconStyle(nullptr, 3, -1, "");
        m_imgMarker[i].SetIconStyle("businesstime", 2, -1, nullptr);
    }
}

void CDlgStudentPanel::MessageMap() {
    CKvDialog::MessageMap();
    for (UINT nId : {UINT{IDC_CLOSE}, UINT{IDC_CLOSE2}, UINT{IDCANCEL}})
        PushMsgMap(WM_COMMAND, nId, &CDlgStudentPanel::OnClose);
    for (UINT nId : {UINT{IDC_HELP}, UINT{IDC_HELP2}, UINT{IDOK}, UINT{IDC_ADD_FRIEND}, UINT{IDC_ADD_AS_FRIEND}})
        PushMsgMap(WM_COMMAND, nId, &CDlgStudentPanel::OnNothing);
    // Each tab sends its page number with command 836. bHide tells whether this window closes as
    // well; the partners tab leaves it open.
    const struct {
        UINT nId;
        DWORD dwPage;
        BOOL bHide;
    } kTabs[] = {{IDC_TAB_FRIENDS, 1, TRUE},
                 {IDC_TAB_ENEMIES, 6, TRUE},
                 {IDC_TAB_SENIORS, 3, TRUE},
                 {IDC_TAB_CONTACTS, 5, TRUE},
                 {IDC_TAB_PARTNERS, 4, FALSE}};
    for (const auto& tab : kTabs) {
        // The handlers run long after kTabs is gone, so they capture plain copies of the values.
        const DWORD dwPage = tab.dwPage;
        const BOOL bHide = tab.bHide;
        PushMsgMap(WM_COMMAND, tab.nId, [this, dwPage, bHide] { OnTab(dwPage, bHide); });
    }
    // The sect tab is this page itself, so it rebuilds the view instead of sending command 836.
    PushMsgMap(WM_COMMAND, IDC_TAB_SECT, &CDlgStudentPanel::ShowStudentView);
    for (UINT nId : {UINT{IDC_PREV}, UINT{IDC_PREV2}}) PushMsgMap(WM_COMMAND, nId, &CDlgStudentPanel::PrevPage);
    for (UINT nId : {UINT{IDC_NEXT}, UINT{IDC_NEXT2}}) PushMsgMap(WM_COMMAND, nId, &CDlgStudentPanel::NextPage);
    PushMsgMap(WM_COMMAND, IDC_BLESSING, [] { PostCmd(229, 1); });
    PushMsgMap(WM_COMMAND, IDC_CONTACTS, [] { PostCmd(834, 0); });
    PushMsgMap(WM_COMMAND, IDC_COLLECT, &CDlgStudentPanel::OnCollect);
    PushMsgMap(WM_COMMAND, IDC_COLLECT_EXP, &CDlgStudentPanel::OnCollectExp);
    PushMsgMap(WM_COMMAND, IDC_ACCEPT, &CDlgStudentPanel::OnAccept);
    PushMsgMap(WM_COMMAND, IDC_ACTION, &CDlgStudentPanel::OnAction);
    PushMsgMap(WM_COMMAND, IDC_EXPEL, &CDlgStudentPanel::OnExpel);
}

BOOL CDlgStudentPanel::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // Both pointers are set only here, which is why the code using them tests for null.
    m_pCard = &GetDlgPlayerInfo744();
    m_pChild = &GetDlgRelationListChild();
    for (CKvImage* pImg : {&m_imgDataBack, &m_imgTutorArea, &m_imgTutorFace}) AddCtrl(pImg, FALSE);
    for (CKvStatic* pSta : {&m_staQuota, &m_staTutorName, &m_staLevelTitle, &m_staPowerTitle, &m_staTutorLevel,
                            &m_staTutorPower, &m_staShare[0], &m_staShare[1], &m_staShare[2], &m_staBless, &m_staTitle,
                            &m_staVip, &m_staPage})
        AddTextCtrl(*this, *pSta);
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_staFrame[i], FALSE);
        AddCtrl(&m_imgPortrait[i], FALSE);
        AddTextCtrl(*this, m_staName[i]);
        AddTextCtrl(*this, m_staGrade[i]);
        AddCtrl(&m_imgMarker[i], FALSE);
        // Row buttons start hidden; ShowRowButtons brings up the view and student buttons when a
        // row is hovered or selected.
        for (CKvButton* pBtn : {&m_btnRow[i], &m_btnView[i], &m_btnStudent[i]}) {
            AddCtrl(pBtn);
            pBtn->ShowWindow(SW_HIDE);
        }
        m_imgMarker[i].ShowWindow(SW_HIDE);
    }
    for (CKvButton* pBtn : {&m_btnBlessing, &m_btnCollect, &m_btnCollectExp, &m_btnAccept, &m_btnAction, &m_btnExpel,
                            &m_btnContacts, &m_btnAddFriend, &m_btnAddAsFriend, &m_btnPrev, &m_btnPrev2, &m_btnNext,
                            &m_btnNext2, &m_btnClose, &m_btnClose2, &m_btnHelp, &m_btnHelp2})
        AddCtrl(pBtn);
    for (CKvCheck* pChk : {&m_chkFriends, &m_chkEnemies, &m_chkSect, &m_chkPartners, &m_chkSeniors, &m_chkContacts}) {
        pChk->SetAdjustStatus(TRUE);
        AddCtrl(pChk);
    }
    m_btnAccept.ShowWindow(SW_HIDE);
    m_btnAction.ShowWindow(SW_HIDE);
    m_chkFriends.SetChecked(1);
    m_btnCollect.SetTipShow(GameText(kStudentTextCollectTip));
    m_btnCollectExp.SetTipShow(GameText(kStudentTextCollectExpTip));
    m_btnAccept.SetTipShow(GameText(kStudentTextAcceptTip));
    m_chkSect.SetTipShow(GameText(kStudentTextSectTip));
    m_chkSeniors.SetTipShow(GameText(kStudentTextSeniorsTip));
    m_staLevelTitle.SetWindowTextA(GameText(kStudentTextLevelTitle));
    m_staPowerTitle.SetWindowTextA(GameText(kStudentTextPowerTitle));
    SetWindowBackGround(&m_imgDataBack, "Teacher_PrenticeDataBG");
    return TRUE;
}

void CDlgStudentPanel::HideCard() {
    if (m_pCard) m_pCard->ShowWindow(SW_HIDE);
}

void CDlgStudentPanel::HideChild() {
    if (m_pChild && m_pChild->IsWindowVisible()) m_pChild->ShowWindow(SW_HIDE);
}

// The background and hover state are touched only when the mode really changes, while the quota
// text is written again on each call for the student mode. Hiding the window sets MODE_HIDDEN, so
// the next showing counts as a change and puts the student background back.
void CDlgStudentPanel::SetMode(int nMode) {
    if (nMode != m_nMode) {
        if (nMode == MODE_STUDENTS) {
            // The selected row keeps its buttons when the hover ends.
            if (m_nHoverRow >= 0 && m_nHoverRow != m_nSelRow) ShowRowButtons(m_nHoverRow, FALSE);
            m_nHoverRow = -1;
            SetWindowBackGround(&m_imgDataBack, "Teacher_PrenticeDataBG");
        } else {
            SetWindowBackGround(&m_imgDataBack, "Teacher_BrotherDataBG");
            m_staQuota.SetWindowTextA(nullptr);
        }
    }
    m_nMode = nMode;
    if (m_nMode == MODE_STUDENTS) {
        // The quota follows the list rebuilt with it, on every view.
        char szQuota[512];
        GetTutor()->FormatCountText(szQuota, sizeof szQuota);
        m_staQuota.SetWindowTextA(szQuota);
    }
}

// Sets up the controls first and fills the list afterwards. The filling ends in
// UpdateActionButtons, so the accept, action and expel buttons finally follow the action state and
// not the calls made earlier in this method.
void CDlgStudentPanel::ShowStudentView() {
    m_imgTutorFace.ShowWindow(SW_HIDE);
    m_staLevelTitle.ShowWindow(SW_HIDE);
    m_staPowerTitle.ShowWindow(SW_HIDE);
    for (CKvStatic* pSta : {&m_staTutorName, &m_staTutorLevel, &m_staTutorPower, &m_staShare[0], &m_staShare[1],
                            &m_staShare[2]})
        pSta->SetWindowTextA(nullptr);
    // There are two sets of close, help and paging buttons; this view hides the first set and uses
    // the second.
    for (CKvButton* pBtn : {&m_btnClose, &m_btnHelp, &m_btnPrev, &m_btnNext, &m_btnAddAsFriend})
        pBtn->ShowWindow(SW_HIDE);
    for (CKvButton* pBtn : {&m_btnClose2, &m_btnHelp2, &m_btnNext2, &m_btnPrev2}) pBtn->ShowWindow(SW_SHOW);
    // Strictly greater, so the button appears from level 50.
    m_btnCollect.ShowWindow(g_objHero.GetLevel() > kStudentCollectLevel ? SW_SHOW : SW_HIDE);
    m_btnAddFriend.SetBackGroundAni("AddFriendBtn");
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnAction, &m_btnAccept, &m_chkPartners, &m_btnAddFriend})
        pCtrl->SetTipShow(nullptr);

    PostCmd(443, 0);
    m_staVip.SetWindowTextA(nullptr);
    m_staTitle.SetWindowTextA(GameText(kStudentTextTitle));
    // A hide leaves MODE_HIDDEN behind, so this branch serves a rebuild while the students are
    // already on show, as after a click on the sect tab.
    if (m_nMode == MODE_STUDENTS) {
        m_chkSect.SetChecked(0);
        for (CKvButton* pBtn : {&m_btnAccept, &m_btnAction, &m_btnCollectExp}) pBtn->ShowWindow(SW_HIDE);
    }
    m_btnAddFriend.ShowWindow(SW_HIDE);
    m_btnAccept.ShowWindow(SW_SHOW);
    m_btnCollectExp.ShowWindow(SW_HIDE);

    SetMode(MODE_STUDENTS);
    FillStudentList();
    m_nSelRow = -1;
    for (CKvButton& btn : m_btnRow) btn.ShowWindow(SW_HIDE);
    m_chkSect.SetChecked(1);
    m_btnContacts.ShowWindow(GetTutor()->HasKind8Member() ? SW_SHOW : SW_HIDE);
}

// The selection is dropped before ShowPage because ShowPage spares the buttons of the selected
// row. With no row selected, the action state is taken from the hero's own tutor again, and the
// buttons must be updated after that.
void CDlgStudentPanel::FillStudentList() {
    m_nSelRow = -1;
    ITutor::RecordView list;
    GetTutor()->BuildKind8List(list);
    m_pages.Fill(list);
    ShowPage();
    UpdateTutorState();
    UpdateActionButtons();
}

// Blanks every row before filling, so that a short last page shows nothing left over from the page
// before. The hover is forgotten too, and the next mouse move finds it afresh.
void CDlgStudentPanel::ShowPage() {
    m_nHoverRow = -1;
    for (int i = 0; i < ROWS; ++i) {
        m_aRow[i] = StudentRow{};
        m_staName[i].SetWindowTextA(nullptr);
        m_staGrade[i].SetWindowTextA(nullptr);
        m_imgPortrait[i].ClearIcon();
        if (i != m_nSelRow) ShowRowButtons(i, FALSE);
    }
    for (int i = 0; i < ROWS; ++i) {
        const StudentRow* pRow = m_pages.GetPageRow(i);
        // Rows are filled from the top, and the first missing one ends the page.
        if (!pRow) break;
        const StudentRow& row = *pRow;
        m_aRow[i] = row;
        m_staName[i].SetWindowTextA(row.strName.c_str());
        // The grade and portrait need the member's record, so an online state alone is not enough
        // here.
        if (row.nState == 1 && row.pRecord) {
            m_staGrade[i].SetWindowTextA(CRoleListInfo::GetTutorLevelText(kStudentGradeClass, row.pRecord->nRelationLevel));
            m_staGrade[i].SetFontColor(kStudentOnlineColor);
            ShowPortrait(m_imgPortrait[i], row.pRecord->dwFace, row.pRecord->dwLook);
        } else {
            m_staGrade[i].SetWindowTextA(GameText(kStudentTextOffline));
            m_staGrade[i].SetFontColor(kStudentOfflineColor);
        }
    }
}

// At the last page nothing changes and the selection stays. Otherwise the selection goes first,
// since the same row index would now mean another student.
void CDlgStudentPanel::NextPage() {
    if (!m_pages.NextPage()) return;
    m_nSelRow = -1;
    ShowPage();
}

void CDlgStudentPanel::PrevPage() {
    if (!m_pages.PrevPage()) return;
    m_nSelRow = -1;
    ShowPage();
}

// An index outside the rows is ignored, so OnHover can pass -1 when the mouse is over no online
// student.
void CDlgStudentPanel::ShowRowButtons(int nRow, BOOL bShow) {
    if (nRow < 0 || nRow >= ROWS) return;
    m_btnView[nRow].ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    m_btnStudent[nRow].ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// Only the second figure is used. Below 1 both the text and the button are hidden; otherwise the
// figure is put into text 110041.
void CDlgStudentPanel::UpdateBlessCount() {
    int a = 0, b = 0;
    float c = 0.0f;
    GetTutor()->GetTutorExpInfo(a, b, c);
    if (b < 1) {
        m_staBless.ShowWindow(SW_HIDE);
        m_btnBlessing.ShowWindow(SW_HIDE);
        return;
    }
    m_staBless.ShowWindow(SW_SHOW);
    m_btnBlessing.ShowWindow(SW_SHOW);
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(kStudentTextBlessings), {b});
    m_staBless.SetWindowTextA(szText);
}

// For a missing or offline tutor the method returns early and leaves the texts as they were.
void CDlgStudentPanel::UpdateTutorStats() {
    const CRoleListInfo* pTutor = GetTutor()->GetKind4Member();
    if (!pTutor || !pTutor->IsOnline()) return;
    char szText[32];
    // The cast gives the formatter an int to match %d.
    FormatGameText(szText, sizeof szText, "%d", {static_cast<int>(pTutor->ucLevel)});
    m_staTutorLevel.SetWindowTextA(szText);
    FormatGameText(szText, sizeof szText, "%d", {pTutor->GetBattlePower()});
    m_staTutorPower.SetWindowTextA(szText);
}

// Overwrites whatever student state a click had set. A nonzero GetValue8 marks the tutor as
// pending, the same test OnLeftPress uses for students.
void CDlgStudentPanel::UpdateTutorState() {
    const CRoleListInfo* pTutor = GetTutor()->GetKind4Member();
    if (!pTutor)
        m_nActionState = STATE_NO_TUTOR;
    else
        m_nActionState = pTutor->GetValue8() != 0 ? STATE_TUTOR_PENDING : STATE_TUTOR;
}

// All three buttons are hidden first, so each case only has to bring up its own: accept alone for
// the tutor states, all three for a student, and the action button alone for a pending student.
void CDlgStudentPanel::UpdateActionButtons() {
    for (CKvButton* pBtn : {&m_btnAction, &m_btnAccept, &m_btnExpel}) pBtn->ShowWindow(SW_HIDE);
    m_btnAction.SetTipShow(nullptr);
    m_btnAccept.SetTipShow(nullptr);
    switch (m_nActionState) {
    case STATE_NO_TUTOR:
    case STATE_TUTOR:
    case STATE_TUTOR_CLICKED:
    case STATE_TUTOR_PENDING:
        m_btnAccept.ShowWindow(SW_SHOW);
        m_btnAccept.SetBackGroundAni("Teac_shoutu");
        m_btnAccept.SetTipShow(GameText(kStudentTextAcceptTip));
        break;
    case STATE_ONLINE_STUDENT:
    case STATE_OFFLINE_STUDENT:
        m_btnAction.ShowWindow(SW_SHOW);
        m_btnAction.SetBackGroundAni("Teacher_PrenticeGBtn");
        m_btnAccept.ShowWindow(SW_SHOW);
        m_btnExpel.ShowWindow(SW_SHOW);
        break;
    case STATE_STUDENT_PENDING:
        m_btnAction.ShowWindow(SW_SHOW);
        m_btnAction.SetBackGroundAni("Teacher_PrenticeGBtn");
        m_btnAccept.ShowWindow(SW_HIDE);
        break;
    default: break;
    }
}

BOOL CDlgStudentPanel::Show() {
    if (!IsWindowVisible()) return FALSE;
    char szText[64];
    // Pages are counted from 0 inside, so page 0 with last page 2 reads 1/3.
    FormatGameText(szText, sizeof szText, "%d/%d", {m_pages.GetPage() + 1, m_pages.GetLastPage() + 1});
    m_staPage.SetWindowTextA(szText);
    for (int i = 0; i < ROWS; ++i) m_staName[i].SetFontColor(m_aRow[i].nState == 1 ? kStudentOnlineColor : kStudentOfflineColor);
    for (int i = 0; i < ROWS; ++i) {
        m_btnRow[i].ShowWindow(SW_HIDE);
        m_imgMarker[i].ShowWindow(SW_HIDE);
    }
    m_staVip.ShowWindow(SW_HIDE);
    m_btnAddFriend.ShowWindow(SW_HIDE);
    // m_btnAccept is set again on every call while the window is visible, from the hero's status
    // and the student count. A lasting change to when it appears therefore belongs here as well as
    // in UpdateActionButtons.
    const BOOL bNoRoom = g_objHero.TestStatusBit(kStudentStatusDead) || GetTutor()->IsCountReached();
    m_btnAccept.ShowWindow(bNoRoom ? SW_HIDE : SW_SHOW);
    CKvDialog::Show();
    // The rows' markers were hidden above, so the marks are worked out anew after the base class
    // has run.
    CDlgTutorPanel::ShowNameMarks(m_staName, ROWS, m_nBlinkCounter, m_nSelRow);
    return TRUE;
}

// Blank rows never count as hit, so a result of 0 or more stands for a row with a name.
int CDlgStudentPanel::HitTestName() const {
    for (int i = 0; i < ROWS; ++i)
        if (m_staName[i].IsMouseIntersect() && !m_aRow[i].strName.empty()) return i;
    return -1;
}

// Tests the whole row frame, not just the name, and accepts online students only. An unchanged row
// returns at once, which spares the buttons needless updates while the mouse moves within it.
void CDlgStudentPanel::OnHover() {
    int nHover = -1;
    for (int i = 0; i < ROWS && nHover < 0; ++i)
        if (m_staFrame[i].IsMouseIntersect() && m_aRow[i].nState == 1) nHover = i;
    if (nHover == m_nHoverRow) return;
    if (m_nHoverRow >= 0 && m_nHoverRow != m_nSelRow) ShowRowButtons(m_nHoverRow, FALSE);
    m_nHoverRow = nHover;
    ShowRowButtons(m_nHoverRow, TRUE);
}

// Tries the targets in a fixed order: row buttons, then the tutor area, then the names. The first
// hit ends the search, so a press on a row button changes neither the selection nor the action
// state.
void CDlgStudentPanel::OnLeftPress() {
    ITutor* pTutor = GetTutor();
    BOOL bHandled = FALSE;
    for (int i = 0; i < ROWS && !bHandled; ++i) {
        // A hidden button still has its place on the window, so visibility is tested as well as
        // the mouse position.
        if (m_btnView[i].IsWindowVisible() && m_btnView[i].IsMouseIntersect()) {
            if (m_pCard) {
                m_pCard->ShowWindow(SW_SHOW);
                m_pCard->ShowPlayer(m_aRow[i].strName.c_str());
            }
            bHandled = TRUE;
        } else if (m_btnStudent[i].IsWindowVisible() && m_btnStudent[i].IsMouseIntersect()) {
            // The row is a copy made when the page was shown, so the member is looked up again by
            // name and may no longer be there.
            const CRoleListInfo* pInfo = pTutor->GetMemberByName(m_aRow[i].strName.c_str());
            if (pInfo && m_pChild) m_pChild->OpenFor(pInfo->idRole, pInfo->szName);
            bHandled = TRUE;
        }
    }
    const CRoleListInfo* pTutorInfo = pTutor->GetKind4Member();
    if (!bHandled && pTutorInfo && m_imgTutorArea.IsMouseIntersect()) {
        if (pTutorInfo->IsOnline()) {
            HideChild();
            g_objHero.SendNumber(pTutorInfo->idRole, 0);
        } else {
            RelationRefusal(kStudentTextOfflineTutor);
        }
        // The click puts the tutor in charge of the action buttons even when the tutor is offline.
        m_nActionState = pTutorInfo->GetValue8() != 0 ? STATE_TUTOR_PENDING : STATE_TUTOR_CLICKED;
        bHandled = TRUE;
    }
    if (!bHandled) {
        const int nRow = HitTestName();
        // A press on nothing leaves the selection, state and buttons as they are.
        if (nRow < 0) return;
        // The old selection loses its buttons unless the mouse is over that row, where the hover
        // still needs them.
        if (m_nSelRow >= 0 && m_nSelRow != nRow && m_nSelRow != m_nHoverRow) ShowRowButtons(m_nSelRow, FALSE);
        m_nSelRow = nRow;
        const StudentRow& row = m_aRow[nRow];
        const CRoleListInfo* pInfo = pTutor->GetMemberByName(row.strName.c_str());
        if (row.nState == 1) {
            ShowRowButtons(nRow, TRUE);
            if (pInfo) {
                HideChild();
                if (m_pCard) {
                    m_pCard->ShowWindow(SW_SHOW);
                    m_pCard->ShowPlayer(row.strName.c_str());
                }
                m_nActionState = pInfo->GetValue8() != 0 ? STATE_STUDENT_PENDING : STATE_ONLINE_STUDENT;
                g_objHero.SendNumber(pInfo->idRole, 0);
                pTutor->SendTutorAction120(pInfo->idRole);
            }
        } else {
            HideCard();
            if (m_pChild && m_pChild->IsWindowVisible()) {
                m_pChild->ShowWindow(SW_HIDE);
                m_nActionState = STATE_OFFLINE_STUDENT;
            }
            // The member's own record has the last word on the state: pending if GetValue8 is set,
            // otherwise offline student.
            if (pInfo) {
                m_nActionState = pInfo->GetValue8() != 0 ? STATE_STUDENT_PENDING : STATE_OFFLINE_STUDENT;
                RelationRefusal(kStudentTextOfflineStudent);
            }
        }
    }
    UpdateActionButtons();
}

// The row must be valid, which HitTestName ensures for the caller. An online student gets command
// 70, followed by 86 if messages from that name are waiting. For an offline one it is either 86
// for waiting messages or 795 when there are none.
void CDlgStudentPanel::OnRowDoubleClick(int nRow) {
    m_nSelRow = nRow;
    const StudentRow& row = m_aRow[nRow];
    CLeaveMsgManager* pLeaveMsgs = GetLeaveMsgManager();
    if (row.nState == 1) {
        m_strName = row.strName;
        PostCmdName(70, m_strName.c_str());
        if (pLeaveMsgs && pLeaveMsgs->GetAmountByName(m_strName.c_str()) > 0) PostCmdName(86, m_strName.c_str());
    } else {
        HideCard();
        HideChild();
        // A name is at most 15 bytes and its terminator.
        SafeStrCopy(g_szTutorLeaveMsgName, sizeof g_szTutorLeaveMsgName, row.strName.c_str());
        if (pLeaveMsgs && pLeaveMsgs->GetAmountByName(g_szTutorLeaveMsgName) > 0) {
            PostCmdName(86, g_szTutorLeaveMsgName);
        } else {
            m_strName = g_szTutorLeaveMsgName;
            PostCmdName(795, m_strName.c_str());
        }
    }
    const CRoleListInfo* pInfo = GetTutor()->GetMemberByName(row.strName.c_str());
    if (pInfo && pInfo->IsOnline()) g_objHero.ShowPlayerCard(pInfo->szName, static_cast<int>(pInfo->GetFaceCode()));
}

void CDlgStudentPanel::OnLButtonDown(UINT nFlags, POINT pt) {
    CKvDialog::OnLButtonDown(nFlags, pt);
    CDlgTutorPanel::PostAltClickedNames(m_staName, ROWS, m_strName);
}

// Only watches the messages: they all go on to the base class, whose result is returned. Windows
// sends a button-down before the double-click message, so OnLeftPress has already handled the row
// when OnRowDoubleClick runs.
BOOL CDlgStudentPanel::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        if (pMsg->message == WM_MOUSEMOVE) {
            OnHover();
        } else if (pMsg->message == WM_LBUTTONDOWN) {
            OnLeftPress();
        } else if (pMsg->message == WM_LBUTTONDBLCLK) {
            const int nRow = HitTestName();
            if (nRow >= 0) OnRowDoubleClick(nRow);
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgStudentPanel::OnClose() { CDlgTutorPanel::CloseTutorWindow(*this); }

void CDlgStudentPanel::OnTab(DWORD dwPage, BOOL bHide) {
    PostCmd(836, dwPage);
    if (bHide) ShowWindow(SW_HIDE);
}

void CDlgStudentPanel::OnCollect() {
    GetTutor()->SendTutorAction107();
    PostCmd(622, 0);
}

void CDlgStudentPanel::OnCollectExp() {
    GetTutor()->SendTutorAction107();
    if (CJxBaseWindow* pParent = GetParentWnd()) {
        pParent->SendMessageA(WM_MY_MESSAGE, 622, 0);
        pParent->SendMessageA(WM_MY_MESSAGE, 444, 0);
    }
    PostCmd(622, 0);
    PostCmd(444, 0);
}

// Runs its checks from state to level to student limit, and the first that fails ends the attempt
// before command 147 is posted.
void CDlgStudentPanel::OnAccept() {
    if (m_nActionState == STATE_TUTOR_CLICKED) return;
    int nMinLevel = GameTextNumber(kStudentTextAcceptLevel);
    if (nMinLevel == 0) nMinLevel = kStudentDefaultAcceptLevel;
    if (g_objHero.GetLevel() < nMinLevel) {
        RelationRefusal(kStudentTextTooLow);
        return;
    }
    ITutor* pTutor = GetTutor();
    const int nTutorLevel = g_objHero.GetNobilityRank();
    if (nTutorLevel >= 0 && nTutorLevel < kStudentTutorLevels) {
        if (const platform::data::CTutorRuleInfo* pRule = ITutor::GetLevelRecord(nTutorLevel)) {
            int nStudents = pTutor->GetMemberAmount();
            // The member count includes the hero's own tutor, who is not a student. Six members
            // with a tutor are five students, which is already full at a limit of 5.
            if (pTutor->HasKind4Member()) --nStudents;
            if (nStudents >= pRule->nCountLimit) {
                RelationRefusal(kStudentTextLevelFull + static_cast<DWORD>(nTutorLevel));
                return;
            }
        }
    }
    // Here the call only gives a message and refuses nothing, as the request follows.
    RelationRefusal(kStudentTextAccepting);
    PostCmd(147, 0);
}

// What the button sends depends on the state left by the last click or list rebuild, so the
// student cases check the row and the member again before acting.
void CDlgStudentPanel::OnAction() {
    m_staVip.SetWindowTextA(nullptr);
    switch (m_nActionState) {
    case STATE_NO_TUTOR:
    case STATE_TUTOR_PENDING: PostCmd(146, 0); break;
    case STATE_TUTOR: PostCmd(g_objHero.IsAccountLocked() ? 3204 : 150, 1); break;
    case STATE_TUTOR_CLICKED: PostCmd(150, 1); break;
    case STATE_ONLINE_STUDENT:
    case STATE_OFFLINE_STUDENT: {
        // Turning the page clears the selection but keeps the student state, so there may be no
        // row to act on.
        if (m_nSelRow < 0 || m_aRow[m_nSelRow].strName.empty()) break;
        const CRoleListInfo* pInfo = GetTutor()->GetMemberByName(m_aRow[m_nSelRow].strName.c_str());
        // Passes only for an apprentice who is online now, whichever of the two student states was
        // recorded at the click.
        if (!pInfo || pInfo->dwKind != CRoleListInfo::KIND_APPRENTICE || !pInfo->IsOnline()) break;
        if (!m_pChild) break;
        // Works as a switch: with the sub-list open, action 9621 is sent for the student and the
        // list closes; otherwise it opens for that student.
        if (m_pChild->IsWindowVisible()) {
            GetTutor()->SendAction9621(pInfo->idRole);
            m_pChild->ShowWindow(SW_HIDE);
        } else {
            // Opening the sub-list asks for the student's students itself.
            HideCard();
            m_pChild->OpenFor(pInfo->idRole, pInfo->szName);
        }
        break;
    }
    default: break;
    }
}

// Uses command 150 like OnAction, but with 2 instead of 1. The command names no student, so a
// selected row is required first. A locked account gets command 3204 instead.
void CDlgStudentPanel::OnExpel() {
    HideCard();
    if (m_nSelRow < 0) return;
    if (g_objHero.IsAccountLocked())
        PostCmd(3204, 1);
    else
        PostCmd(150, 2);
}

// A nonzero wParam means the window is about to be shown. Rebuilding here covers every way of
// showing it, and hiding it also closes the card and the sub-list. The message goes on to the base
// class in both cases.
LRESULT CDlgStudentPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam != 0) {
            for (CKvCheck* pChk : {&m_chkFriends, &m_chkEnemies, &m_chkSect, &m_chkPartners, &m_chkSeniors, &m_chkContacts})
                pChk->SetChecked(0);
            m_chkSect.SetChecked(1);
            ShowStudentView();
        } else {
            HideCard();
            HideChild();
            SetMode(MODE_HIDDEN);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
