/*
 * Shows a mission's record lines in one of two lists, completed or perfect, with the hero's own
 * record below, and switches to a detail view of one record. SetMission asks the mission manager
 * for the data, and Refresh redraws whichever view m_bDetail selects from what the manager holds.
 * Each drawn row stores its record's key. A mouse press copies that key and a matching query kind
 * into the selection, and OpenDetails sends both to the manager.
 */
#include "ui/activities/DlgMissionRecordList.h"

#include <initializer_list>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "views/MissionManager.h"

namespace mission_record_list {

constexpr DWORD kTextPerfectHeading = 240040;
constexpr DWORD kTextElapsed = 240048;
constexpr DWORD kTextDetailTime = 240055;
constexpr DWORD kTextDetailDate = 240056;
constexpr DWORD kTextDetailMembers = 240057;
constexpr DWORD kTextNoRecord = 240058;
constexpr DWORD kTextOwnHeading = 240059;
constexpr DWORD kTextLine = 240060;
constexpr DWORD kTextOwnLine = 240061;
constexpr DWORD kTextDate = 240062;
constexpr DWORD kTextSelectPic = 240064;
// The sign-up window's background: 0 for the detail view, 1 back.
constexpr DWORD kCmdSignUpBackground = 3705;
constexpr int kNamesPerLine = 3;

struct RecordTexts {
    char szElapsed[64] = "";
    char szDate[64] = "";
};

// Minutes, seconds and milliseconds of an elapsed time.
void FormatElapsed(char* pszOut, int nSize, DWORD dwMs) {
    // 125340 ms gives 2 minutes, 5 seconds and 340 milliseconds. Minutes don't roll over into
    // hours, so an hour and a half shows as 90.
    FormatGameText(pszOut, nSize, GameText(kTextElapsed),
                   {static_cast<unsigned>(dwMs / 60000), static_cast<unsigned>(dwMs / 1000 % 60),
                    static_cast<unsigned>(dwMs % 1000)});
}

// A date packed as yyMMddhhmm.
void FormatDate(char* pszOut, int nSize, DWORD dwDate) {
    // Each field is two decimal digits, cut out by division and remainder: 2403151230 gives year
    // 2024, month 3, day 15, 12 hours and 30 minutes.
    FormatGameText(pszOut, nSize, GameText(kTextDate),
                   {static_cast<unsigned>(dwDate / 100000000 + 2000), static_cast<unsigned>(dwDate / 1000000 % 100),
                    static_cast<unsigned>(dwDate / 10000 % 100), static_cast<unsigned>(dwDate / 100 % 100),
                    static_cast<unsigned>(dwDate % 100)});
}

// The buffers are part of the returned struct, so a caller has to hold the result in a local for
// as long as it uses the texts.
RecordTexts TextsOf(DWORD dwElapsed, DWORD dwDate) {
    RecordTexts texts;
    FormatElapsed(texts.szElapsed, sizeof texts.szElapsed, dwElapsed);
    FormatDate(texts.szDate, sizeof texts.szDate, dwDate);
    return texts;
}

// The heading is padded to ten characters, so the text after it starts in the same column for any
// shorter heading.
void SetNoRecord(CKvStatic& sta, const char* pszHead) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, "%-10s%s", {pszHead, GameText(kTextNoRecord)});
    sta.SetWindowTextA(szText);
}

}  // namespace mission_record_list


void CDlgMissionRecordList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPLETED, m_btnCompleted);
    DDX_Control(pDX, IDC_PERFECT, m_btnPerfect);
    DDX_Control(pDX, IDC_DETAILS, m_btnDetails);
    DDX_Control(pDX, IDC_BACK, m_btnBack);
    // The line controls must have consecutive ids starting at IDC_LINE0.
    for (int i = 0; i < LINES; ++i) DDX_Control(pDX, IDC_LINE0 + i, m_staLine[i]);
    DDX_Control(pDX, IDC_OWN, m_staOwn);
    DDX_Control(pDX, IDC_DETAIL_TEXT, m_staDetail);
}

void CDlgMissionRecordList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_COMPLETED, [this] { SetListKind(KIND_COMPLETED); });
    PushMsgMap(WM_COMMAND, IDC_PERFECT, [this] { SetListKind(KIND_PERFECT); });
    PushMsgMap(WM_COMMAND, IDC_DETAILS, [this] { OpenDetails(); });
    PushMsgMap(WM_COMMAND, IDC_BACK, [this] { CloseDetails(); });
}

BOOL CDlgMissionRecordList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnCompleted, &m_btnPerfect, &m_btnDetails, &m_btnBack,
                                                       &m_staOwn, &m_staDetail})
        AddCtrl(p, 1);
    for (CKvStatic& line : m_staLine) AddCtrl(&line, 1);
    // The button of the list shown stays drawn pressed.
    m_btnCompleted.SetAdjustStatus(TRUE);
    m_btnPerfect.SetAdjustStatus(TRUE);
    SafeStrCopy(m_szSelectPic, sizeof m_szSelectPic, GameText(mission_record_list::kTextSelectPic));
    ResetState();
    Refresh();
    return TRUE;
}

LRESULT CDlgMissionRecordList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam is not looked at, so the state is reset on hiding as well as on showing. The reset
    // also forgets the mission, so SetMission has to come after it and then queries again even for
    // the same mission.
    if (message == WM_SHOWWINDOW) {
        ResetState();
        Refresh();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgMissionRecordList::ResetState() {
    m_bDetail = FALSE;
    m_nListKind = KIND_COMPLETED;
    m_dwSelectedKey = 0;
    for (DWORD& dwKey : m_dwLineKey) dwKey = 0;
    m_dwOwnKey = 0;
    m_idMission = 0;
    // This starting value is not sent: OpenDetails stops while the selected key is 0, and a pick
    // sets key and kind together.
    m_nQueryKind = 1;
}

void CDlgMissionRecordList::SetMission(DWORD idMission) {
    // Queries go out only when the mission changes; a repeated call just redraws. The old records
    // are cleared before the four kinds are requested, so the lists can't mix two missions.
    if (idMission != m_idMission) {
        m_idMission = idMission;
        CMissionManager* pMgr = GetMissionManager();
        pMgr->ClearInvites();
        for (int nKind = 1; nKind <= 4; ++nKind) pMgr->SendInviteQuery(static_cast<int>(idMission), nKind);
    }
    Refresh();
}

void CDlgMissionRecordList::SetListKind(int nKind) {
    m_nListKind = nKind;
    ClearSelection();
    // The key belongs to the list being left. If it stayed, the details button could open a record
    // that the new list doesn't show.
    m_dwSelectedKey = 0;
    Refresh();
}

// Removes only the highlight. The selected key must survive, because OpenDetails calls this before
// it reads the key.
void CDlgMissionRecordList::ClearSelection() {
    for (CKvStatic& line : m_staLine) line.SetBackGroundAni("");
    m_staOwn.SetBackGroundAni("");
}

void CDlgMissionRecordList::Refresh() {
    m_btnCompleted.SetChecked(m_nListKind == KIND_COMPLETED);
    m_btnPerfect.SetChecked(m_nListKind == KIND_PERFECT);
    for (CKvStatic& line : m_staLine) line.ShowWindow(SW_HIDE);
    m_staOwn.ShowWindow(SW_HIDE);
    m_staDetail.ShowWindow(SW_HIDE);
    // The keys are rebuilt along with the rows. A row that gets no record keeps key 0, which
    // OpenDetails refuses.
    for (DWORD& dwKey : m_dwLineKey) dwKey = 0;
    m_dwOwnKey = 0;

    if (m_bDetail) {
        m_btnCompleted.ShowWindow(SW_HIDE);
        m_btnPerfect.ShowWindow(SW_HIDE);
        m_btnDetails.ShowWindow(SW_HIDE);
        m_btnBack.ShowWindow(SW_SHOW);
        m_staDetail.ShowWindow(SW_SHOW);
        ShowDetail();
        return;
    }
    m_btnCompleted.ShowWindow(SW_SHOW);
    m_btnPerfect.ShowWindow(SW_SHOW);
    m_btnDetails.ShowWindow(SW_SHOW);
    m_btnBack.ShowWindow(SW_HIDE);

    const CMissionManager* pMgr = GetMissionManager();
    const bool bCompleted = m_nListKind == KIND_COMPLETED;
    const int nCount = pMgr->GetInviteCount(bCompleted);
    int nShown = 0;
    for (int i = 0; i < nCount && nShown < LINES; ++i) {
        const CMissionManager::CInvite* pRecord = pMgr->GetInvite(bCompleted, i);
        // Missing entries are skipped without using up a line. If entry 0 is missing, entry 1 goes
        // to the first line and is numbered 1.
        if (!pRecord) continue;
        const mission_record_list::RecordTexts texts = mission_record_list::TextsOf(pRecord->dwC, pRecord->dwD);
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, GameText(mission_record_list::kTextLine),
                       {nShown + 1, texts.szElapsed, texts.szDate, pRecord->szName});
        m_staLine[nShown].SetWindowTextA(szText);
        m_staLine[nShown].ShowWindow(SW_SHOW);
        m_dwLineKey[nShown] = pRecord->dwB;
        ++nShown;
    }
    if (nShown == 0) {
        // The message borrows the first line, whose key stays 0, so it can be clicked but opens
        // nothing.
        mission_record_list::SetNoRecord(m_staLine[0], " ");
        m_staLine[0].ShowWindow(SW_SHOW);
    }

    if (const CMissionManager::CInvite* pOwn = pMgr->GetInviteExtra(bCompleted)) {
        const mission_record_list::RecordTexts texts = mission_record_list::TextsOf(pOwn->dwC, pOwn->dwD);
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, GameText(mission_record_list::kTextOwnLine),
                       {GameText(mission_record_list::kTextOwnHeading), texts.szElapsed, texts.szDate, pOwn->szName});
        m_staOwn.SetWindowTextA(szText);
        m_dwOwnKey = pOwn->dwB;
    } else {
        mission_record_list::SetNoRecord(m_staOwn, GameText(mission_record_list::kTextOwnHeading));
    }
    m_staOwn.ShowWindow(SW_SHOW);
}

void CDlgMissionRecordList::ShowDetail() {
    const CMissionManager::CTeamRecord* pDetail = GetMissionManager()->GetTeamRecord();
    // Null means the manager holds no team record, and the view stays blank.
    if (!pDetail) {
        m_staDetail.SetWindowTextA("");
        return;
    }
    // The values are the key, the elapsed time and the date.
    const mission_record_list::RecordTexts texts = mission_record_list::TextsOf(pDetail->dwValue[1], pDetail->dwValue[2]);
    std::string strText = GameText(mission_record_list::kTextDetailTime);
    strText += texts.szElapsed;
    strText += "\n";
    strText += GameText(mission_record_list::kTextDetailDate);
    strText += texts.szDate;
    strText += "\n";
    char szLine[256] = "";
    // Name 0 goes beside this heading, which is why the member loop below starts at 1.
    FormatGameText(szLine, sizeof szLine, "%s%s", {GameText(mission_record_list::kTextPerfectHeading), pDetail->szName[0]});
    strText += szLine;
    strText += "\n";
    strText += GameText(mission_record_list::kTextDetailMembers);
    const unsigned nMax = CMissionManager::MAX_TEAM_NAME;
    // The count comes with the record, so it is capped at MAX_TEAM_NAME before it is used as an
    // index limit. It includes name 0: a count of 5 lists four members.
    const unsigned nNames = pDetail->dwNames < nMax ? static_cast<unsigned>(pDetail->dwNames) : nMax;
    for (unsigned i = 1, nOnLine = 0; i < nNames; ++i) {
        if (pDetail->szName[i][0] == '\0') break;
        // The break is added only when another name follows a full line, so the text never ends in
        // an empty line. Four members make one line of three and one of one.
        if (nOnLine == mission_record_list::kNamesPerLine) {
            strText += "\n      ";
            nOnLine = 0;
        }
        char szName[32] = "";
        FormatGameText(szName, sizeof szName, "%-16s", {pDetail->szName[i]});
        strText += szName;
        ++nOnLine;
    }
    m_staDetail.SetWindowTextA(strText.c_str());
}

// Picks a row before the base class handles the message, which is passed on in every case. The
// detail view ignores presses here because its rows are hidden.
BOOL CDlgMissionRecordList::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK) && IsWindowVisible() &&
        !m_bDetail) {
        BOOL bPicked = FALSE;
        for (int i = 0; i < LINES && !bPicked; ++i) {
            // Hidden lines are skipped, so only rows drawn by the last Refresh can be picked.
            if (!m_staLine[i].IsWindowVisible() || !m_staLine[i].IsMouseIntersect()) continue;
            ClearSelection();
            m_staLine[i].SetBackGroundAni(m_szSelectPic);
            m_dwSelectedKey = m_dwLineKey[i];
            m_nQueryKind = m_nListKind == KIND_COMPLETED ? 0 : 1;
            bPicked = TRUE;
        }
        if (!bPicked && m_staOwn.IsWindowVisible() && m_staOwn.IsMouseIntersect()) {
            ClearSelection();
            m_staOwn.SetBackGroundAni(m_szSelectPic);
            m_dwSelectedKey = m_dwOwnKey;
            // The kind combines list and row: 0 for a completed line, 1 for a perfect line, and 2
            // and 3 for the hero's own record in those lists.
            m_nQueryKind = (m_nListKind == KIND_COMPLETED ? 0 : 1) + 2;
        }
        // This runs after the hit test, so a double click on a row opens that row and not an
        // earlier selection.
        if (pMsg->message == WM_LBUTTONDBLCLK) OpenDetails();
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Reached from the details button and from a double click. The highlight goes even when no key is
// selected and nothing opens.
void CDlgMissionRecordList::OpenDetails() {
    ClearSelection();
    if (m_dwSelectedKey == 0) return;
    // The flag must be set before Refresh, which chooses the view by it.
    m_bDetail = TRUE;
    GetMissionManager()->SendInviteAnswer(static_cast<int>(m_dwSelectedKey), static_cast<int>(m_idMission),
                                          m_nQueryKind);
    PostCmd(mission_record_list::kCmdSignUpBackground, 0);
    Refresh();
}

// Returns to the list without a new query: Refresh rebuilds the rows and their keys from the
// records the manager still holds.
void CDlgMissionRecordList::CloseDetails() {
    m_bDetail = FALSE;
    PostCmd(mission_record_list::kCmdSignUpBackground, 1);
    Refresh();
}
