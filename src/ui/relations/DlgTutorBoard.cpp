/*
 * Runs three windows on the tutor notices: the list of titles, the form for a new notice and the
 * view of one notice in full. The notices themselves stay in the object behind GetTutor(), and the
 * windows read from it and send through it. Picking a title sends a request for that notice;
 * FillList and FillNotice only copy what the tutor object holds at that moment, so they belong
 * after its data has been updated.
 */
#include "ui/relations/DlgTutorBoard.h"

#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/LevelData.h"
#include "hero/Hero.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "social/Tutor.h"
#include "ui/relations/RelationCardFields.h"

namespace {

constexpr DWORD kTextBoardTitle = 61157, kTextPublishTitle = 61158, kTextPublishContent = 61159;
constexpr DWORD kTextPublishEmpty = 10642;
constexpr DWORD kCmdOwnNoticeOff = 143;
constexpr DWORD kBoardFrameColor = 0xFFC69608;

}  // namespace

// --- the board -----------------------------------------------------------------------

void CDlgTutorBoard::PreSetParam() {
    CKvDialog::PreSetParam();
    m_lstNotices.PreSetParam(1, nullptr, nullptr, 0, 0, nullptr);
}

void CDlgTutorBoard::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_LIST, m_lstNotices);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_UP, m_btnUp);
    DDX_Control(pDX, IDC_DOWN, m_btnDown);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgTutorBoard::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTutorBoard::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddTextCtrl(*this, m_staTitle);
    AddCtrl(&m_lstNotices, TRUE);
    m_lstNotices.SetParentCob(this);
    for (CKvButton* pBtn : {&m_btnClose, &m_btnUp, &m_btnDown, &m_btnHelp}) AddCtrl(pBtn);
    return TRUE;
}

// Builds the list anew from the tutor object. OnPick uses the line number as the index of the
// title, so the lines must follow the order of the titles: sorting them would make a click ask for
// another notice.
void CDlgTutorBoard::FillList() {
    m_lstNotices.ResetContent();
    const ITutor* pTutor = GetTutor();
    for (int i = 0; i < pTutor->GetBoardTitleAmount(); ++i) {
        const CTutorBoardTitle* pEntry = pTutor->GetBoardTitleByIndex(i);
        if (!pEntry) continue;
        const int nLine = m_lstNotices.InsertString(i, pEntry->szTitle);
        m_lstNotices.SetItemColorType(nLine, 1);
    }
}

void CDlgTutorBoard::OnPick(int nLine) {
    // A negative line means that no entry was picked.
    if (nLine < 0) return;
    const CTutorBoardTitle* pEntry = GetTutor()->GetBoardTitleByIndex(nLine);
    if (!pEntry) return;
    // The notice is asked for by the role id of its entry, not by its line. The title is looked up
    // at the moment of the click, and nothing is sent when there is none at that index.
    GetTutor()->SendBoardAction1(pEntry->idRole);
    PostCmd(kCmdOwnNoticeOff, 0);
}

LRESULT CDlgTutorBoard::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) {
        // Showing the window empties the list, so FillList must run after the window is shown or
        // its lines are lost.
        m_lstNotices.ResetContent();
        m_staTitle.SetWindowTextA(GameText(kTextBoardTitle));
    } else if (message == GUI_MSG_LIST_NOTIFY && wParam == 0) {
        // Only a list notification with wParam 0 counts as a pick; lParam then carries the line.
        OnPick(static_cast<int>(lParam));
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgTutorBoard::Show() {
    // The frame is drawn only after the base class has drawn the dialog and while the window is
    // visible.
    if (!CKvDialog::Show() || !IsWindowVisible()) return FALSE;
    RECT rc{0, 0, 0, 0};
    m_lstNotices.GetWindowRect(&rc);
    // The frame is worked out from the list's present place, so it follows the window when that
    // moves. Its size is fixed at 171 by 233: a list at 100, 200 gets a frame from 95, 197 to 266,
    // 430. A change of the list's size needs new numbers here.
    CMyBitmap::ShowRect(rc.left - 5, rc.top - 3, rc.left + 166, rc.top + 230, kBoardFrameColor);
    return TRUE;
}

// --- the publish window -------------------------------------------------------------

void CDlgTutorBoardPublish::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtTitle.PreSetParam(FALSE, 0, 0xffffff);
    m_edtContent.PreSetParam(TRUE, 0, 0xffffff);
}

void CDlgTutorBoardPublish::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE_EDIT, m_edtTitle);
    DDX_Control(pDX, IDC_CONTENT_EDIT, m_edtContent);
    DDX_Control(pDX, IDC_LABEL_TITLE, m_staTitleLabel);
    DDX_Control(pDX, IDC_LABEL_CONTENT, m_staContentLabel);
    DDX_Control(pDX, IDC_LABEL_NOTE, m_staNote);
    DDX_Control(pDX, IDC_PUBLISH, m_btnPublish);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CLOSE2, m_btnClose2);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgTutorBoardPublish::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PUBLISH, &CDlgTutorBoardPublish::OnPublish);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTutorBoardPublish::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* pSta : {&m_staTitleLabel, &m_staContentLabel, &m_staNote}) AddTextCtrl(*this, *pSta);
    // The list type is written out because edits and buttons have different pointer types, from
    // which a bare braced list could not be deduced.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_edtTitle, &m_edtContent, &m_btnPublish, &m_btnClose,
                                                          &m_btnClose2, &m_btnHelp})
        AddCtrl(pCtrl, TRUE);
    // The limits go with the buffers in OnPublish: raising TITLE_LIMIT to 32 or more would need a
    // larger szTitle there, while szContent grows with CONTENT_LIMIT.
    m_edtTitle.SetLimitText(TITLE_LIMIT);
    m_edtContent.SetLimitText(CONTENT_LIMIT);
    return TRUE;
}

void CDlgTutorBoardPublish::OnPublish() {
    // The content is read whole: the edit's limit is the notice's size, so
    // a last double-byte character keeps both its bytes.
    char szTitle[32];
    // One byte more than the limit, for the closing zero.
    char szContent[CONTENT_LIMIT + 1];
    SafeStrCopy(szTitle, sizeof szTitle, m_edtTitle.GetText().c_str());
    SafeStrCopy(szContent, sizeof szContent, m_edtContent.GetText().c_str());
    // One empty field is enough to refuse. The window then stays open with what was typed, so the
    // hero can complete it. Blanks count as text, since only the first byte is looked at.
    if (szTitle[0] == '\0' || szContent[0] == '\0') {
        RelationRefusal(kTextPublishEmpty);
        return;
    }
    // The window closes as soon as the notice is handed over, without waiting for an answer.
    GetTutor()->SendBoardNotice(szTitle, szContent);
    ShowWindow(SW_HIDE);
}

LRESULT CDlgTutorBoardPublish::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) {
        m_edtTitle.SetWindowTextA(nullptr);
        m_edtContent.SetWindowTextA(nullptr);
        m_staTitleLabel.SetWindowTextA(GameText(kTextPublishTitle));
        m_staContentLabel.SetWindowTextA(GameText(kTextPublishContent));
        m_staNote.SetWindowTextA(nullptr);
        // Typing starts in the title without a click.
        m_edtTitle.SetFocus();
    } else if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        // Enter reaches a dialog as IDOK. It ends here, so it neither publishes the notice nor
        // reaches the base class; publishing takes the button.
        return 0;
    } else if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        // Escape reaches a dialog as IDCANCEL and does the same as the close buttons.
        ShowWindow(SW_HIDE);
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// --- one notice in full ------------------------------------------------------------

namespace {

// The labels of the notice view: control and text.
constexpr struct {
    // OnInitDialog shows these controls and WindowProc sets their texts, both by walking this
    // table, so a further label needs only a new entry.
    int nCtrlId;
    DWORD idText;
} kNoticeLabels[] = {{1697, 61154}, {1708, 61156}, {1699, 50151}, {1700, 61055}, {1701, 61155}};

// The first of a run of texts, to which the tutor level is added: level 2 shows text 10651.
constexpr DWORD kTextTutorLevelFirst = 10649;
constexpr DWORD kTextTooHighForStudent = 10640, kTextHasTutor = 10641;
// The limit OnAction starts from before it asks the level data.
constexpr int kDefaultStudentMaxLevel = 40;
constexpr DWORD kTextApplyCaption = 61240, kTextDeleteCaption = 61241;

}  // namespace

void CDlgTutorBoardMine::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_PROFESSION, m_staProfession);
    DDX_Control(pDX, IDC_TUTOR_LEVEL, m_staTutorLevel);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_CONTENT, m_staContent);
    DDX_Control(pDX, IDC_ACTION, m_btnAction);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CLOSE2, m_btnClose2);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgTutorBoardMine::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ACTION, &CDlgTutorBoardMine::OnAction);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTutorBoardMine::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (const auto& label : kNoticeLabels) ShowTemplateLabel(*this, label.nCtrlId);
    for (CKvStatic* pSta : {&m_staName, &m_staLevel, &m_staProfession, &m_staTutorLevel, &m_staTitle, &m_staContent})
        AddTextCtrl(*this, *pSta);
    for (CKvButton* pBtn : {&m_btnAction, &m_btnClose, &m_btnClose2, &m_btnHelp}) AddCtrl(pBtn);
    return TRUE;
}

// Copies the tutor object's current notice into the controls and decides whether the action button
// deletes or applies.
void CDlgTutorBoardMine::FillNotice() {
    const CTutorInfo& info = *GetTutor()->GetTutorInfo();
    m_staName.SetWindowTextA(info.szName);
    // The profession is that of the notice's owner; the hero object serves only to look up the
    // record for its code.
    m_staProfession.SetWindowTextA(ProfessionName(g_objHero.GetProfessionInfo(info.dwWord[CTutorInfo::WORD_PROFESSION])));
    char szLevel[16];
    std::snprintf(szLevel, sizeof szLevel, "%d", static_cast<int>(info.dwWord[CTutorInfo::WORD_LEVEL]));
    m_staLevel.SetWindowTextA(szLevel);
    m_staTutorLevel.SetWindowTextA(GameText(kTextTutorLevelFirst + info.dwWord[CTutorInfo::WORD_TUTOR_LEVEL]));
    m_staTitle.SetWindowTextA(info.szTitle);
    m_staContent.SetWindowTextA(info.szText);
    // The notice counts as the hero's own when the names match exactly, upper and lower case
    // included. Button picture, caption and m_nOwnNotice all follow from this one test and must
    // change together, or the button would announce one action and OnAction do the other.
    const BOOL bOwn = std::strcmp(info.szName, g_objHero.GetName()) == 0;
    m_btnAction.SetBackGroundAni(bOwn ? "DelEnemyBtn" : "TeacherReqBtn");
    m_btnAction.SetWindowTextA(GameText(bOwn ? kTextDeleteCaption : kTextApplyCaption));
    m_nOwnNotice = bOwn ? 1 : 0;
}

void CDlgTutorBoardMine::OnAction() {
    ITutor* pTutor = GetTutor();
    const CTutorInfo& info = *pTutor->GetTutorInfo();
    // The two requests take different ids from the same record: deleting names the notice,
    // applying names its owner.
    if (m_nOwnNotice == 1) {
        pTutor->SendTutorQueryB(info.dwWord[CTutorInfo::WORD_NOTICE]);
    } else {
        int nMaxLevel = kDefaultStudentMaxLevel;
        GetLevelData().GetLevel("ROLE", "CanbeStudent_MaxLevel", &nMaxLevel);
        // The limit itself is already too high: with 40, a hero of level 39 may apply and one of
        // level 40 may not. The level is tested first, so a hero who fails both tests is told only
        // about the level.
        if (g_objHero.GetLevel() >= nMaxLevel)
            RelationRefusal(kTextTooHighForStudent);
        else if (pTutor->HasKind4Member())
            RelationRefusal(kTextHasTutor);
        else
            pTutor->SendAction9606(info.dwWord[CTutorInfo::WORD_OWNER]);
    }
    // Reached on every path, so the view closes after a refusal too.
    ShowWindow(SW_HIDE);
}

LRESULT CDlgTutorBoardMine::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) {
        // The texts are set at each showing; a label whose control is not found is passed over.
        for (const auto& label : kNoticeLabels)
            if (CJxCtrl* pLabel = GetCtrl(label.nCtrlId)) pLabel->SetWindowTextA(GameText(label.idText));
    } else if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        // Enter is swallowed, so it can neither delete the notice nor send an application.
        return 0;
    } else if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        // Cancel only closes: it never deletes the hero's notice or applies.
        ShowWindow(SW_HIDE);
        // Returning here keeps the cancel from the base class, as the window is already hidden.
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
