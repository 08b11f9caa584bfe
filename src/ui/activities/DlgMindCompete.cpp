/*
 * Runs the quiz strip, a window as wide as the main one that slides down from the top and shows an
 * announcement, a question or a result. ShowQuizEvent takes the manager's current step, sets the
 * mode and fills the controls; the chosen answer goes back to the manager, and ShowResult and
 * ShowFeedback then change what is on view. A timer moves the strip by changing its height, while
 * ShowDialog draws what the mode calls for and also advances the countdown. Mode, slide state and
 * current height are shared by these paths, so a change to one of them affects the others.
 * OnInitDialog has to run before the controls are used, and the functions at the end keep a single
 * instance.
 */
#include "ui/activities/DlgMindCompete.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <strings.h>

#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/ShellExecuteAsync.h"
#include "chat/ChatMsgManager.h"
#include "commands/WebLink.h"
#include "gui/ControlPicture.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/mfc/Button.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellApp.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "ui/system/ConfirmRequests.h"
#include "views/QuizManager.h"

namespace mc {

constexpr int kChatChannel = 2005;
constexpr DWORD kRed = 0xFF0000, kWhite = 0xFFFFFF, kSecondsColor = 0xC69608, kLeaderColor = 0x3E4C29;
constexpr DWORD kTextWaitNote = 127327, kTextNumber = 127272, kTextAnnounce = 127274;
constexpr DWORD kTextIntro[3] = {127289, 127288, 127287};
constexpr DWORD kTextWaitRanked = 127380, kTextWaitUnranked = 127381, kTextTopOwn = 127382, kTextOtherOwn = 127383;
constexpr DWORD kTextWaitLeader = 127384, kTextFinalLeader = 127385;
// Indexed by the hero's rank less one, so rank 1 takes 300136.
constexpr DWORD kTextTopBox[3] = {300136, 300137, 300138};
constexpr DWORD kTextTopChat = 300139, kTextBlocked = 129335;
constexpr DWORD kTextPictureRanked = 161340, kTextPictureUnranked = 161341;
constexpr DWORD kTextDigitAdvance = 146087, kTextRewardFont = 10049;
constexpr DWORD kColourQuestion = 240234, kColourLast = 240235, kColourNumber = 240236, kColourResult = 240237,
                kColourAnnounce = 240238;
// The history texts of the second flavour, by kind 1 to 5.
constexpr DWORD kTextHistory[5] = {127365, 127370, 127366, 127367, 127368};
// kFastRightMs is a limit on time left, not time used: a right answer counts as fast above it, and
// PickAdvert picks nothing at or below it.
constexpr int kFastRightMs = 5999, kBlinkMs = 300, kFeedbackMs = 2999;
// Place 1 goes to control 1704, place 2 to 1703 and place 3 to 1702.
constexpr int kLeaderLines[3] = {1704, 1703, 1702};
// In this table and the next two, entry 0 is the hero's own line and entries 1 to 3 are the
// leaders by place.
constexpr int kWaitIds[4] = {3101, 3105, 3108, 3111};
constexpr int kTopIds[4] = {3201, 3205, 3208, 3211};
constexpr int kOtherIds[4] = {3301, 3305, 3308, 3311};
// The reward-total line: (position text, text) for kinds 1, 2 and the final screen.
constexpr DWORD kRewardPos[3] = {300134, 300133, 300135};
constexpr DWORD kRewardText[3] = {300130, 300132, 300131};
constexpr int kSearchX = 900, kSearchWidth = 50, kSearchStep = 30, kSearchHeight = 22;

// Reads a colour written as hexadecimal text: "ff8000" gives 0xFF8000. A text that does not start
// with a hexadecimal number gives dwDefault.
DWORD HexText(DWORD idText, DWORD dwDefault) {
    unsigned int v = 0;
    return std::sscanf(GameText(idText), "%x", &v) == 1 ? v : dwDefault;
}

// A failed format gives an empty string, which callers treat as nothing to show. The buffer limits
// a text to 511 characters.
std::string Format(DWORD idText, std::initializer_list<GameTextArg> args) {
    char sz[512] = "";
    if (!FormatGameText(sz, sizeof sz, GameText(idText), args)) return "";
    return sz;
}

// Every manager text that is empty is not written.
void SetLine(CMyRichStatic& line, const std::string& strText) {
    // Skipping the write leaves the former text standing, so a caller that needs a blank line must
    // clear it first, as ShowResult does.
    if (!strText.empty()) line.SetWindowText(strText.c_str(), 0, 0);
}

void ShowAni(const char* pszTitle, int nFrame, int x, int y) {
    if (platform::data::IDataAni* pAni = ControlPicture(pszTitle))
        pAni->Show(nFrame, x, y, 255, 0);
}

// The hero's own standing record and a leader's: name, score, seconds, rank.
struct Standing {
    std::string strName;
    int nScore = 0;
    // Whole time in seconds; the callers split it for display, so 125 becomes 2 minutes and 5
    // seconds.
    int nSeconds = 0;
    int nRank = 0;
};

// The hero's record is the manager's text (0, 0). On FALSE, out is left as it was.
BOOL OwnStanding(Standing& out) {
    const CQuizManager::CText* pText = GetQuizManager()->GetText(0, 0);
    if (!pText) return FALSE;
    out = Standing{pText->strText, pText->nNumber[0], pText->nNumber[1], pText->nNumber[2]};
    return TRUE;
}

// Leaders are the manager's texts (1, place), with places counted from 1. A record with an empty
// name counts as no leader, and the name is cut to 15 characters.
BOOL LeaderStanding(int nPlace, Standing& out) {
    const CQuizManager::CText* pText = GetQuizManager()->GetText(1, nPlace);
    if (!pText || pText->strText.empty()) return FALSE;
    out = Standing{pText->strText.substr(0, 15), pText->nNumber[0], pText->nNumber[1], pText->nNumber[2]};
    return TRUE;
}

// A scene of the client folder: no absolute path, no parent folder.
bool IsClientScene(const std::string& strPath) {
    // The colon test refuses drive letters such as C: as well as addresses with a scheme.
    if (strPath.empty() || strPath[0] == '/' || strPath[0] == '\\' || strPath.find(':') != std::string::npos)
        return false;
    // Two dots are refused anywhere, so a plain file name such as "a..b" fails too.
    return strPath.find("..") == std::string::npos;
}

// The advertisement fields may spell "no value" as the word null in upper or lower case, not just
// as an empty text.
bool IsNull(const std::string& str) { return str.empty() || strcasecmp(str.c_str(), "null") == 0; }

}  // namespace mc

// The score that the last gain was measured against. UpdateScoreGain subtracts it from the new
// score, and OnGameStart sets it back to 0.
int CDlgMindCompete::s_nLastScore = 0;

// The movie control starts out filling this host window; PlayAdvert resizes both before it loads a
// scene.
BOOL CDlgMindCompeteFlash::OnInitDialog() {
    CDialog::OnInitDialog();
    RECT rc{0, 0, 0, 0};
    GetClientRect(&rc);
    m_movie.Create(rc, this, IDC_MOVIE);
    return TRUE;
}

CDlgMindCompete::CDlgMindCompete() : CMyDialog(IDD) {}

CDlgMindCompete::~CDlgMindCompete() = default;

void CDlgMindCompete::DoDataExchange(CDataExchange* pDX) {
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REWARD_ICON, m_imgRewardIcon);
    DDX_Control(pDX, IDC_TEXT_BACK2, m_imgTextBack2);
    DDX_Control(pDX, IDC_WAIT_NOTE, m_staWaitNote);
    DDX_Control(pDX, IDC_ADVERT, m_imgAdvert);
    DDX_Control(pDX, IDC_INTRO3, m_staIntro[2]);
    DDX_Control(pDX, IDC_INTRO2, m_staIntro[1]);
    DDX_Control(pDX, IDC_INTRO1, m_staIntro[0]);
    DDX_Control(pDX, IDC_ANNOUNCE, m_staAnnounce);
    DDX_Control(pDX, IDC_NUMBER, m_staNumber);
    DDX_Control(pDX, IDC_MINIMISE, m_btnMinimise);
    DDX_Control(pDX, IDC_BOOTHS, m_btnBooths);
    DDX_Control(pDX, IDC_TWO_LINE, m_imgTwoLine);
    DDX_Control(pDX, IDC_BOARD_ICON, m_imgBoardIcon);
    DDX_Control(pDX, IDC_LEADERS, m_imgLeaders);
    DDX_Control(pDX, IDC_FEEDBACK, m_imgFeedback);
    DDX_Control(pDX, IDC_SUBMIT, m_btnSubmit);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    for (int i = 0; i < ANSWERS; ++i) DDX_Control(pDX, IDC_ANSWER1 + i, m_chkAnswer[i]);
    // Line ids run downwards: index 0 is IDC_LINE_FIRST and each further index is one id lower.
    // That is why the code finds a line with IDC_LINE_FIRST - id.
    for (int i = 0; i < LINES; ++i) DDX_Control(pDX, IDC_LINE_FIRST - i, m_staLine[i]);
    DDX_Control(pDX, IDC_TIME_BAR, m_barTime);
    for (int i = 0; i < 4; ++i) {
        DDX_Control(pDX, mc::kWaitIds[i], m_staWait[i]);
        DDX_Control(pDX, mc::kTopIds[i], m_staTop[i]);
        DDX_Control(pDX, mc::kOtherIds[i], m_staOther[i]);
    }
    DDX_Control(pDX, IDC_TEXT_BACK, m_imgTextBack);
    DDX_Control(pDX, IDC_HISTORY, m_staHistory);
}

// Gathers the three result groups so they can be skinned or cleared in one loop. The pointers
// refer to members and must not outlive the dialog.
std::vector<CMyRichStatic*> CDlgMindCompete::ResultStatics() {
    std::vector<CMyRichStatic*> out;
    for (int i = 0; i < 4; ++i) {
        out.push_back(&m_staWait[i]);
        out.push_back(&m_staTop[i]);
        out.push_back(&m_staOther[i]);
    }
    return out;
}

// The search buttons are created before DisableControls so that they start disabled like the rest.
// If EnableBrowser was called earlier, it only stored its flag, and DisableControls now applies
// that to the booth button.
BOOL CDlgMindCompete::OnInitDialog() {
    CMyDialog::OnInitDialog();
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    const int x = rc.left, y = rc.top;
    m_imgRewardIcon.SetSkin(x, y, "hieEXPball", 0, 0, "NULL");
    m_imgTextBack2.SetSkin(x, y, "NULL", 0, 0, "NULL");
    m_imgAdvert.SetSkin(x, y, "NULL", 0, 0, "NULL");
    m_imgTwoLine.SetSkin(x, y, "MindCompete_TwoLine", 0, 0, "NULL");
    m_imgBoardIcon.SetSkin(x, y, "NULL", 0, 0, "NULL");
    m_imgLeaders.SetSkin(x, y, "NULL", 0, 0, "NULL");
    m_imgFeedback.SetSkin(x, y, "NULL", 0, 0, "NULL");
    m_imgTextBack.SetSkin(x, y, "NULL", 0, 0, "NULL");
    m_btnMinimise.SetSkin(x, y, "MindCompete_miniBtn", "NULL", 0);
    m_btnBooths.SetSkin(x, y, "ckbt", "NULL", 0);
    m_btnSubmit.SetSkin(x, y, "refer", "NULL", 0);
    m_btnClose.SetSkin(x, y, "PublicBtnClose", "NULL", 0);
    for (CMyCheck& box : m_chkAnswer) box.SetSkin(x, y, "gou", 2, "kuang");
    m_barTime.SetSkin(x, y, "timebar-g", 0, 100, CMyProgress::STYLE_HORIZONTAL, FALSE, 0, 0);

    const DWORD dwQuestion = mc::HexText(mc::kColourQuestion, 0xFFFFFF);
    const DWORD dwLast = mc::HexText(mc::kColourLast, 0xFFFFFF);
    const DWORD dwAnnounce = mc::HexText(mc::kColourAnnounce, 0xFFFFFF);
    const DWORD dwResult = mc::HexText(mc::kColourResult, 0xFFFFFF);
    for (int i = 0; i < LINES; ++i) {
        const int nId = IDC_LINE_FIRST - i;
        // The question and its answers are drawn from the quiz record (type 2).
        m_staLine[i].SetSkin(x, y, nId <= IDC_QUESTION && nId > IDC_SECONDS ? 2 : 0, "", "NULL", 0);
        // Ids from 1702 up are leader lines, 1697 to 1700 take the question colour and 1696 has
        // its own. Any other id gets the seconds colour.
        m_staLine[i].SetTextColor(nId >= 1702 ? mc::kLeaderColor
                                  : nId >= 1697 && nId <= 1700 ? dwQuestion
                                  : nId == 1696               ? dwLast
                                                              : mc::kSecondsColor);
    }
    for (int i = 0; i < 3; ++i) {
        m_staIntro[i].SetSkin(x, y, 0, "", "NULL", 0);
        // FormatText changes the text in place, so the game text is first copied into a writable
        // buffer.
        char szIntro[512] = "";
        std::snprintf(szIntro, sizeof szIntro, "%s", GameText(mc::kTextIntro[i]));
        FormatText(szIntro, 0);
        m_staIntro[i].SetWindowText(szIntro, 0, 0);
        m_staIntro[i].SetTextColor(dwAnnounce);
    }
    m_staAnnounce.SetSkin(x, y, 0, "", "NULL", 0);
    m_staAnnounce.SetTextColor(dwAnnounce);
    m_staNumber.SetSkin(x, y, 0, "", "NULL", 0);
    m_staNumber.SetTextColor(mc::HexText(mc::kColourNumber, 0xFFFFFF));
    m_staWaitNote.SetSkin(x, y, 0, GameText(mc::kTextWaitNote), "NULL", 0);
    m_staHistory.SetSkin(x, y, 0, "", "NULL", 0);
    m_staHistory.SetFontType(1);
    m_staHistory.SetTextColor(mc::kRed);
    for (CMyRichStatic* pSta : ResultStatics()) {
        pSta->SetSkin(x, y, 0, "", "NULL", 0);
        pSta->SetTextColor(dwResult);
    }
    // The distance in pixels between the digits of the score gain. A text without a number gives
    // 0, which would draw the digits on top of each other.
    m_nDigitAdvance = std::atoi(GameText(mc::kTextDigitAdvance));

    // The movie host exists from the start but stays hidden; PlayAdvert shows it and StopMovie
    // hides it again.
    m_dlgFlash.Create(CDlgMindCompeteFlash::IDD, this);
    m_dlgFlash.ShowWindow(SW_HIDE);
    CreateSearchButtons();
    m_bInitialised = TRUE;
    DisableControls();
    return TRUE;
}

// Builds one button for each search site in the client data. Button and site record are appended
// together, so a position means the same site in both vectors. The buttons are owned here, while
// the site records are plain pointers that this class never frees.
void CDlgMindCompete::CreateSearchButtons() {
    m_vecSearch.clear();
    m_vecSearchSite.clear();
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::IClientDataTable51* pSites = pData ? pData->QuerySearchSiteData() : nullptr;
    if (!pSites) return;
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    for (int i = 0; i < pSites->GetAmount(); ++i) {
        const platform::data::CSearchSiteInfo* pSite = pSites->GetRecord(i);
        auto pBtn = std::make_unique<CMyButton>();
        // The buttons form a column: for i = 2 the rectangle runs from x 900 to 950 and from y 60
        // to 82.
        const RECT rcBtn{mc::kSearchX, mc::kSearchStep * i, mc::kSearchX + mc::kSearchWidth,
                         mc::kSearchStep * i + mc::kSearchHeight};
        if (!pBtn->CreateEx(0, "BUTTON", pSite->strCaption.c_str(), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rcBtn, this,
                          static_cast<UINT>(IDC_SEARCH_FIRST + i)))
            continue;
        pBtn->SetSkin(rc.left, rc.top, "serach", "NULL", 0);
        pBtn->SetCaption(pSite->strCaption.c_str(), 0xFFFFFF);
        m_vecSearch.push_back(std::move(pBtn));
        m_vecSearchSite.push_back(pSite);
    }
}

// Gives null for an index outside the created buttons.
CMyButton* CDlgMindCompete::GetSearchButton(int nIndex) {
    return nIndex >= 0 && nIndex < GetSearchCount() ? m_vecSearch[static_cast<size_t>(nIndex)].get() : nullptr;
}

// Finds quiz lines by arithmetic on the id and result lines through the id tables. An unknown id
// yields the announcement line, so a caller cannot tell a miss from a match.
CMyRichStatic& CDlgMindCompete::GetLine(int nCtrlId) {
    if (nCtrlId <= IDC_LINE_FIRST && nCtrlId > IDC_LINE_FIRST - LINES) return m_staLine[IDC_LINE_FIRST - nCtrlId];
    for (int i = 0; i < 4; ++i) {
        if (nCtrlId == mc::kWaitIds[i]) return m_staWait[i];
        if (nCtrlId == mc::kTopIds[i]) return m_staTop[i];
        if (nCtrlId == mc::kOtherIds[i]) return m_staOther[i];
    }
    switch (nCtrlId) {
    case IDC_ANNOUNCE: return m_staAnnounce;
    case IDC_NUMBER: return m_staNumber;
    case IDC_HISTORY: return m_staHistory;
    case IDC_WAIT_NOTE: return m_staWaitNote;
    default: return m_staAnnounce;
    }
}

// An id that is not listed gives the close button.
CMyButton& CDlgMindCompete::GetButton(int nCtrlId) {
    switch (nCtrlId) {
    case IDC_MINIMISE: return m_btnMinimise;
    case IDC_BOOTHS: return m_btnBooths;
    case IDC_SUBMIT: return m_btnSubmit;
    default: return m_btnClose;
    }
}

// An id that is not listed gives the text background picture.
CMyImageButton& CDlgMindCompete::GetImage(int nCtrlId) {
    switch (nCtrlId) {
    case IDC_REWARD_ICON: return m_imgRewardIcon;
    case IDC_ADVERT: return m_imgAdvert;
    case IDC_BOARD_ICON: return m_imgBoardIcon;
    case IDC_LEADERS: return m_imgLeaders;
    case IDC_FEEDBACK: return m_imgFeedback;
    default: return m_imgTextBack;
    }
}

// --- events ------------------------------------------------------------------------

BOOL CDlgMindCompete::TakeEvent() {
    // Copies the manager's current step into members, which the screens then read. FALSE means
    // there is no step or no data for it, and the members keep the previous event.
    const CQuizManager::CStep* pStep = GetQuizManager()->GetQuizInfo();
    if (!pStep || pStep->nKind == 0) return FALSE;
    // Kind and start time together identify an event. A repeated call for the same one succeeds
    // without asking the manager for its data again.
    if (m_bEventTaken && m_nEventKind == pStep->nKind && m_dwEventStart == pStep->dwStart) return TRUE;
    const void* pData = GetQuizManager()->TakeData();
    if (!pData) return FALSE;
    m_bEventTaken = TRUE;
    m_nEventKind = pStep->nKind;
    m_dwEventStart = pStep->dwStart;
    // Cleared before reading, so an event without a readable question cannot leave the previous
    // question looking valid.
    m_bHasQuestion = FALSE;
    if (pStep->nKind == MODE_QUESTION || pStep->nKind == MODE_SECOND) {
        const auto* pRecord = static_cast<const CQuizManager::CRecord*>(pData);
        m_nQuestionLimit = pStep->nDuration;
        // The number of questions in the run; ShowQuestion compares the question's own number with
        // it to recognise the last one.
        m_nQuestionCount = pRecord->nNumber[2];
        // When the texts cannot be read the event still counts as taken, and ShowQuestion then
        // stops before it fills any line.
        if (ReadQuizTextBlock(pRecord->strText, pRecord->nNumber[0], m_question)) {
            m_bHasQuestion = TRUE;
        } else {
            LogMsg("CDlgMindCompete: question %u has no readable texts", pRecord->idQuestion);
        }
    } else if (pStep->nKind == MODE_ANNOUNCE) {
        // The announcement data must be at least as large as m_nInfo, since the copy takes that
        // many bytes without a check.
        std::memcpy(m_nInfo, pData, sizeof m_nInfo);
    }
    return TRUE;
}

// Brings the strip to the manager's current event. A running advertisement is ended first, even if
// there turns out to be no event to take. bActivate decides whether the window is also shown and
// its slide timer started.
void CDlgMindCompete::ShowQuizEvent(BOOL bActivate) {
    if (!GetSafeHwnd()) return;
    StopMovie();
    m_imgAdvert.EnableWindow(FALSE);
    if (!TakeEvent()) return;
    const int nType = m_nEventKind;
    // A change of mode, or a strip with no height, calls for a new opening.
    if (m_nMode == MODE_NONE || m_nMode != nType || m_nCurHeight == 0) {
        const BOOL bFromResult = m_nMode == MODE_RESULT;
        m_nMode = nType;
        // Coming from a result screen, the strip keeps its height and slide state, so the next
        // question replaces the result in place instead of sliding in again.
        if (!bFromResult) {
            m_nCurHeight = 0;
            m_nSlide = SLIDE_OPENING;
            MoveStrip();
        }
    }
    // Everything is switched off first and the branch for the mode switches its own controls on,
    // so nothing enabled for the last screen carries over.
    DisableControls();
    if (m_nMode == MODE_QUESTION || m_nMode == MODE_SECOND) {
        ShowQuestion();
    } else if (m_nMode == MODE_ANNOUNCE) {
        for (CMyRichStatic* pSta : {&m_staAnnounce, &m_staIntro[0], &m_staIntro[1], &m_staIntro[2]})
            pSta->EnableWindow(TRUE);
        m_btnClose.EnableWindow(TRUE);
    }
    if (bActivate) {
        HWND hFrame = g_hwnd.load() ? ::GetParent(g_hwnd.load()) : nullptr;
        // With the frame minimised the strip is not shown here; the visibility test below then
        // leaves the timer unstarted if the strip is still hidden.
        if (!hFrame || !::IsIconic(hFrame)) ShowWindow(SW_SHOW);
        EnableWindow(TRUE);
        BringToTop();
        if (IsWindowVisible()) SetTimer(SLIDE_TIMER, SLIDE_MS);
    }
}

// Disabling does more than block input: for the leader board and the history line, ShowDialog
// takes the enabled state as the sign to draw them. The answer boxes are also unticked here.
void CDlgMindCompete::DisableControls() {
    for (CWnd* pWnd : std::initializer_list<CWnd*>{&m_btnClose, &m_btnMinimise, &m_btnSubmit, &m_btnBooths,
                                                   &m_imgLeaders, &m_imgFeedback, &m_staWaitNote, &m_staAnnounce,
                                                   &m_staHistory, &m_staIntro[0], &m_staIntro[1], &m_staIntro[2]})
        pWnd->EnableWindow(FALSE);
    for (CMyCheck& box : m_chkAnswer) {
        box.EnableWindow(FALSE);
        box.SetCheck(0);
    }
    for (auto& pBtn : m_vecSearch) pBtn->EnableWindow(FALSE);
    // The booth button follows EnableBrowser's flag instead of the quiz mode, so it is switched on
    // again after the sweep above.
    if (m_bBoothButton) m_btnBooths.EnableWindow(TRUE);
}

void CDlgMindCompete::ResetDisplay() {
    for (CMyRichStatic& line : m_staLine) line.SetWindowText("", 0, 0);
    for (CMyRichStatic* pSta : ResultStatics()) pSta->SetWindowText("", 0, 0);
    // In MODE_SECOND the history text must survive, because ShowQuestion reads it back to decide
    // whether to show it again.
    if (m_nMode != MODE_SECOND) m_staHistory.SetWindowText("", 0, 0);
    m_barTime.SetAniName("timebar-g");
    // Undoes the red and white blinking that ShowCountdown may have left from the previous
    // question.
    m_staLine[IDC_LINE_FIRST - IDC_SECONDS].SetTextColor(mc::kSecondsColor);
    m_dwSecondsColor = mc::kSecondsColor;
    m_nBlinkPhase = 0;
    m_dwBlinkDue = 0;
    // -1 means no answer is ticked; OnSubmit refuses anything below 1.
    m_nAnswer = -1;
    m_bLastQuestion = m_bLate = m_bFastRight = FALSE;
    m_nFeedback = 0;
    m_dwFeedbackTick = 0;
    // Hero flag 25 is set by UpdateScoreGain and removed when feedback 1 arrives. While it is set,
    // the last gain stays on view into the next question.
    if (!g_objHero.TestFlag(25)) m_nScoreGain = 0;
    m_imgLeaders.EnableWindow(FALSE);
}

// Enabling the feedback picture matters as well: ShowFeedbackEffect does nothing while it is
// disabled.
void CDlgMindCompete::EnableQuestionControls() {
    for (CWnd* pWnd : std::initializer_list<CWnd*>{&m_btnClose, &m_btnMinimise, &m_btnSubmit, &m_imgFeedback})
        pWnd->EnableWindow(TRUE);
    for (CMyCheck& box : m_chkAnswer) box.EnableWindow(TRUE);
    for (auto& pBtn : m_vecSearch) pBtn->EnableWindow(TRUE);
}

// ResetDisplay has to come first, since it clears the lines and switches the leader board off, and
// the code below fills and enables them again.
void CDlgMindCompete::ShowQuestion() {
    ResetDisplay();
    EnableQuestionControls();
    if (!m_bHasQuestion) return;
    char sz[32];
    // The limit is in milliseconds, so 30000 is shown as 30.
    std::snprintf(sz, sizeof sz, "%d", m_nQuestionLimit / 1000);
    m_staLine[IDC_LINE_FIRST - IDC_SECONDS].SetWindowText(sz, 0, 0);
    mc::SetLine(m_staNumber, mc::Format(mc::kTextNumber, {m_question.nQuestion}));
    m_staNumber.EnableWindow(TRUE);
    // Five lines with falling ids, starting at IDC_QUESTION, take parts 0 to 4 of the quiz record.
    for (int i = 0; i < 5; ++i) m_staLine[IDC_LINE_FIRST - IDC_QUESTION + i].SetQuizRecord(m_question, i);
    // On the last question OnSubmit skips the waiting screen.
    m_bLastQuestion = m_question.nQuestion == m_nQuestionCount;
    // A MODE_QUESTION event shows the leader board. In MODE_SECOND the history line is used
    // instead: question kind 1 writes history text 1, and another kind brings back the text
    // already there, if any.
    if (m_nMode == MODE_QUESTION) {
        ShowLeaders();
    } else if (m_question.nKind == 1) {
        SetHistoryText(1);
    } else {
        std::string strHistory;
        m_staHistory.GetWindowText(strHistory, FALSE);
        if (!strHistory.empty()) {
            m_staHistory.EnableWindow(TRUE);
            m_imgLeaders.EnableWindow(TRUE);
        }
    }
    // Selects the question variant of the reward line; ShowRewardLine maps 2 to table entry 1.
    m_nRewardText = 2;
}

void CDlgMindCompete::ShowLeaders() {
    static const char* const kForms[3] = {"1.%s", "2.%s", "3.%s"};
    bool bAny = false;
    for (int i = 0; i < 3; ++i) {
        mc::Standing leader;
        // A missing place is skipped and the others keep their numbers, so with places 1 and 3 the
        // lines start with "1." and "3.".
        if (!mc::LeaderStanding(i + 1, leader)) continue;
        char sz[64];
        std::snprintf(sz, sizeof sz, kForms[i], leader.strName.c_str());
        m_staLine[IDC_LINE_FIRST - mc::kLeaderLines[i]].SetWindowText(sz, 0, 0);
        bAny = true;
    }
    if (bAny) {
        m_imgBoardIcon.SetIcon("call-board", 0, 0, 0, 255);
        m_imgLeaders.EnableWindow(TRUE);
    }
}

// Kind 1 is the waiting screen after an answer and kind 2 the final one; other kinds are ignored.
// The lines of both are cleared first because a missing standing writes nothing and would leave
// old text.
void CDlgMindCompete::ShowResult(int nKind) {
    if (!GetSafeHwnd() || (nKind != 1 && nKind != 2)) return;
    m_nMode = MODE_RESULT;
    m_nResultKind = nKind;
    for (CMyRichStatic* pSta : ResultStatics()) pSta->SetWindowText("", 0, 0);
    mc::Standing own;
    const BOOL bOwn = mc::OwnStanding(own);
    // Writes the leaders to pLines[1] to pLines[3]; pLines[0] belongs to the hero. With bStopAtGap
    // the list ends at the first place that is empty or whose stored rank differs from the place;
    // without it, empty places are just passed over.
    auto leaders = [&](CMyRichStatic* pLines, DWORD idText, bool bStopAtGap) {
        for (int i = 1; i <= 3; ++i) {
            mc::Standing leader;
            const bool bHas = mc::LeaderStanding(i, leader) && (!bStopAtGap || leader.nRank == i);
            if (!bHas) {
                if (bStopAtGap) break;
                continue;
            }
            mc::SetLine(pLines[i], mc::Format(idText, {leader.strName.c_str(), leader.nScore, leader.nSeconds / 60,
                                                       leader.nSeconds % 60}));
        }
    };
    if (nKind == 1) {
        m_staWaitNote.EnableWindow(TRUE);
        PickAdvert();
        if (bOwn) {
            // Ranks 1 to 50 get a text that names the rank. Rank 0 or 51, for example, gets the
            // shorter text and the other picture.
            const bool bRanked = own.nRank >= 1 && own.nRank <= 50;
            mc::SetLine(m_staWait[0],
                        bRanked ? mc::Format(mc::kTextWaitRanked, {own.nScore, own.nSeconds / 60, own.nSeconds % 60,
                                                                   own.nRank})
                                : mc::Format(mc::kTextWaitUnranked, {own.nScore, own.nSeconds / 60, own.nSeconds % 60}));
            m_imgTextBack.SetIcon(GameText(bRanked ? mc::kTextPictureRanked : mc::kTextPictureUnranked), 0, 0, 0, 255);
        }
        leaders(m_staWait, mc::kTextWaitLeader, true);
        m_nRewardText = 1;
        return;
    }
    m_nRewardText = 0;
    // The final screen carries no advertisement, so a movie from the waiting screen must not go on
    // playing over it.
    StopMovie();
    m_staWaitNote.EnableWindow(FALSE);
    // The first three ranks get their own line group, a message box and a chat line; everyone else
    // gets the other group.
    if (bOwn && own.nRank >= 1 && own.nRank <= 3) {
        mc::SetLine(m_staTop[0], mc::Format(mc::kTextTopOwn, {own.nScore, own.nSeconds / 60, own.nSeconds % 60,
                                                              own.nRank}));
        leaders(m_staTop, mc::kTextFinalLeader, false);
        m_imgTextBack.SetIcon("mind_wz1", 0, 0, 0, 255);
        char szTotal[32];
        // Whole-number division drops the remainder: a total of 6000 gives "10" and 599 gives "0".
        std::snprintf(szTotal, sizeof szTotal, "%d", GetQuizManager()->GetTotal() / 600);
        const std::string strBox = mc::Format(mc::kTextTopBox[own.nRank - 1],
                                              {own.nScore, own.nSeconds / 60, own.nSeconds % 60, szTotal});
        if (!strBox.empty()) ShowMsgBox(strBox.c_str());
        const std::string strChat = mc::Format(mc::kTextTopChat, {szTotal});
        if (!strChat.empty()) g_objChatMsgManager.AddMsg(strChat.c_str(), mc::kChatChannel, mc::kRed, 0, 0, 0);
    } else {
        // Without a record of the hero's own, the leaders are still listed and the own line stays
        // blank.
        if (bOwn)
            mc::SetLine(m_staOther[0], mc::Format(mc::kTextOtherOwn, {own.nScore, own.nSeconds / 60,
                                                                      own.nSeconds % 60}));
        leaders(m_staOther, mc::kTextFinalLeader, false);
        m_imgTextBack.SetIcon("mind_wz2", 0, 0, 0, 255);
    }
}

// Stores the feedback kind, which ShowFeedbackEffect later turns into an effect, and starts the
// matching expression: 1 cheer, 2 right, 3 wrong.
void CDlgMindCompete::ShowFeedback(int nKind) {
    // Feedback is drawn only on the question screens, so feedback that arrives on the waiting
    // screen switches the strip back to MODE_QUESTION.
    if (m_nMode != MODE_QUESTION && m_nMode != MODE_SECOND) m_nMode = MODE_QUESTION;
    m_nFeedback = nKind;
    switch (nKind) {
    case 1:
        // The test keeps an expression that is still running from being added a second time.
        if (!m_effect.Test("expression_cheer")) m_effect.Add("expression_cheer");
        // The cheer ends the display of the gain; with flag 25 gone, the next ResetDisplay keeps
        // it at 0.
        g_objHero.DelFlag(25);
        m_nScoreGain = 0;
        break;
    case 2: {
        if (!m_effect.Test("expression_right")) m_effect.Add("expression_right");
        const CQuizManager::CStep* pStep = GetQuizManager()->GetQuizInfo();
        const DWORD dwNow = timeGetTime();
        const DWORD dwDeadline = pStep->dwStart + static_cast<DWORD>(pStep->nDuration);
        const int nLeft = dwDeadline > dwNow ? static_cast<int>(dwDeadline - dwNow) : 0;
        // With 6000 ms left the answer counts as fast and gets a different effect; with 5999 it
        // does not.
        if (nLeft > mc::kFastRightMs) m_bFastRight = TRUE;
        // A tick of 0 means that no feedback is being timed, so a clock value of 0 is stored as 1.
        m_dwFeedbackTick = std::max<DWORD>(dwNow, 1);
        UpdateScoreGain();
        break;
    }
    case 3:
        if (!m_effect.Test("expression_error")) m_effect.Add("expression_error");
        m_dwFeedbackTick = std::max<DWORD>(timeGetTime(), 1);
        UpdateScoreGain();
        break;
    default: break;
    }
}

// Works out the gain from the manager's running score. With a last score of 30 and a new one of
// 45, the gain is 15 and 45 is remembered. An unchanged score leaves the gain as it was, and a
// score of 0 clears both values.
void CDlgMindCompete::UpdateScoreGain() {
    const int nScore = GetQuizManager()->GetScore();
    if (nScore == 0) {
        s_nLastScore = 0;
        m_nScoreGain = 0;
    } else if (nScore != s_nLastScore) {
        m_nScoreGain = nScore - s_nLastScore;
        s_nLastScore = nScore;
    }
    g_objHero.AddFlag(25);
}

// Kinds 2, 4 and 5 are final: once one of them is set, later calls are ignored until OnGameStart
// clears the mark. The same mark changes the command that the close button sends.
void CDlgMindCompete::SetHistoryText(int nKind) {
    if (m_bHistoryFinal || nKind < 1 || nKind > 5) return;
    if (!GetSafeHwnd()) return;
    m_staHistory.SetWindowText(GameText(mc::kTextHistory[nKind - 1]), 0, 0);
    // OnSubmit has disabled the button after sending; kind 3 opens it again.
    if (nKind == 3) m_btnSubmit.EnableWindow(TRUE);
    if (nKind == 2 || nKind == 4 || nKind == 5) m_bHistoryFinal = TRUE;
    if (nKind == 5)
        for (CMyCheck& box : m_chkAnswer) box.EnableWindow(FALSE);
    m_staHistory.EnableWindow(TRUE);
    m_imgLeaders.EnableWindow(TRUE);
}

// --- the player's input ------------------------------------------------------------

void CDlgMindCompete::OnAnswer(int nAnswer) {
    // Answers count from 1. Ticking one box clears the others, so the check boxes behave like a
    // single choice.
    if (nAnswer < 1 || nAnswer > ANSWERS) return;
    for (int i = 0; i < ANSWERS; ++i) m_chkAnswer[i].SetCheck(i == nAnswer - 1 ? 1 : 0);
    m_nAnswer = nAnswer;
}

void CDlgMindCompete::OnSubmit() {
    // Either status bit stops the answer from being sent; the player gets a chat line and keeps
    // the ticked choice.
    if (g_objHero.TestStatusBit65() || g_objHero.TestStatusBit66()) {
        g_objChatMsgManager.AddMsgById(static_cast<int>(mc::kTextBlocked), mc::kChatChannel, mc::kRed);
        return;
    }
    if (m_nAnswer < 1) return;
    // The boxes and the button are locked and the choice is cleared, so one click sends one
    // answer.
    for (CMyCheck& box : m_chkAnswer) box.EnableWindow(FALSE);
    if (m_nMode == MODE_SECOND) {
        GetQuizManager()->SendAnswer2(m_nAnswer);
    } else {
        GetQuizManager()->SendAnswer(m_nAnswer);
        // The waiting screen is skipped after the last question and when ShowCountdown has marked
        // the time as late, at 3000 ms or less.
        if (!m_bLastQuestion && !m_bLate) ShowResult(1);
    }
    m_nAnswer = -1;
    m_btnSubmit.EnableWindow(FALSE);
}

// Closing is only requested by command here; the strip's own state does not change. In MODE_SECOND
// the command depends on whether a final history text has been set.
void CDlgMindCompete::OnCloseButton() {
    if (m_nMode == MODE_SECOND) {
        if (m_bHistoryFinal)
            PostCmd(1426, 1);
        else
            PostCmd(372, 2);
        return;
    }
    PostCmd(372, 0);
}

void CDlgMindCompete::OnMinimise() {
    // While the booth button is in use, this button sends the booth command with 1, and OnBooths
    // sends it with 0.
    if (m_bBoothButton) {
        PostCmd(535, 1);
        return;
    }
    // Leaving the waiting screen this way remembers its advertisement, so that SlideStep or
    // ShowPendingAdvert can play it when the strip is back.
    if (m_nMode == MODE_RESULT && m_nResultKind == 1) m_bAdvertPending = TRUE;
    StopMovie();
    PostCmd(556, 0);
}

void CDlgMindCompete::OnBooths() { PostCmd(535, 0); }

// Does nothing without a readable question or a search word, since the address is built from the
// question itself.
void CDlgMindCompete::OnSearch(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecSearchSite.size()) || !m_bHasQuestion) return;
    const std::string strWord = QuizSearchWord(m_question);
    if (strWord.empty()) return;
    // The word is encoded before it is joined to the site's prefix, so characters with a meaning
    // in an address do not break it.
    const std::string strUrl = m_vecSearchSite[static_cast<size_t>(nIndex)]->strPrefix + PercentEncode(strWord.c_str());
    OpenWebAddress(strUrl.c_str(), "quiz search");
}

// --- advertisements ------------------------------------------------------------------

void CDlgMindCompete::PickAdvert() {
    const CQuizManager::CStep* pStep = GetQuizManager()->GetQuizInfo();
    // With 5999 ms or less to go, nothing is picked or played. A step without a duration has no
    // deadline and skips this test.
    if (pStep && pStep->nDuration != 0) {
        const DWORD dwDeadline = pStep->dwStart + static_cast<DWORD>(pStep->nDuration);
        const DWORD dwNow = timeGetTime();
        const int nLeft = dwDeadline > dwNow ? static_cast<int>(dwDeadline - dwNow) : 0;
        if (nLeft <= mc::kFastRightMs) return;
    }
    if (!m_bAdvertsRead) {
        // Set before the lookup, so the table is tried once even if it is missing. The lists must
        // not be refilled later, because the once-only list is used up as it goes.
        m_bAdvertsRead = TRUE;
        if (IClientDataMgr* pData = QueryClientDataMgr())
            if (const platform::data::IClientDataTable39* pTable = pData->QueryQuizAdvertData())
                pTable->GetAdverts(m_pFixedAdvert, m_dqOnceAdverts, m_dqRepeatAdverts);
    }
    // A generator of the strip's own: the shared rand sequence stays untouched.
    static std::mt19937 s_gen(0x5157u);
    m_pAdvert = nullptr;
    // A fixed advertisement wins over both lists. Next come the once-only ones, each removed as it
    // is picked, and when they run out the repeating list is drawn from without removal.
    if (m_pFixedAdvert) {
        m_pAdvert = m_pFixedAdvert;
    } else if (!m_dqOnceAdverts.empty()) {
        std::shuffle(m_dqOnceAdverts.begin(), m_dqOnceAdverts.end(), s_gen);
        m_pAdvert = m_dqOnceAdverts.front();
        m_dqOnceAdverts.erase(m_dqOnceAdverts.begin());
    } else if (!m_dqRepeatAdverts.empty()) {
        std::shuffle(m_dqRepeatAdverts.begin(), m_dqRepeatAdverts.end(), s_gen);
        m_pAdvert = m_dqRepeatAdverts.front();
    }
    PlayAdvert();
}

// A movie takes precedence over a picture. If the scene is refused or does not load, the picture
// is not used in its place.
void CDlgMindCompete::PlayAdvert() {
    if (!m_pAdvert) return;
    if (!mc::IsNull(m_pAdvert->strMovie)) {
        if (!mc::IsClientScene(m_pAdvert->strMovie)) {
            LogMsg("CDlgMindCompete: advertisement scene outside the client folder refused");
            return;
        }
        RECT rc{0, 0, 0, 0};
        m_imgAdvert.GetWindowRect(&rc);
        // The picture's rectangle is in screen pixels, while the movie host is a child of the
        // strip and needs strip coordinates to cover the same spot.
        ScreenToClient(&rc);
        m_dlgFlash.MoveWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
        RECT rcClient{0, 0, 0, 0};
        m_dlgFlash.GetClientRect(&rcClient);
        CMovieControl& movie = m_dlgFlash.GetMovie();
        movie.MoveWindow(0, 0, rcClient.right, rcClient.bottom, TRUE);
        // The host is shown only once the scene has loaded, so a failed load leaves no empty
        // window over the strip.
        if (movie.SetMovie(m_pAdvert->strMovie.c_str())) {
            movie.Play();
            m_dlgFlash.EnableWindow(TRUE);
            m_dlgFlash.ShowWindow(SW_SHOW);
        }
    } else if (!mc::IsNull(m_pAdvert->strPicture)) {
        m_imgAdvert.SetIcon(m_pAdvert->strPicture.c_str(), 0, 0, 0, 255);
        m_imgAdvert.EnableWindow(TRUE);
    }
}

void CDlgMindCompete::ShowPendingAdvert() {
    if (!IsWindowVisible() || !m_bAdvertPending) return;
    // Cleared before playing, so one minimise leads to one replay.
    m_bAdvertPending = FALSE;
    PlayAdvert();
}

void CDlgMindCompete::StopMovie() {
    // StopMovie is also reached through WM_ENABLE and Close, possibly while the movie host does
    // not exist, hence the handle test.
    if (!m_dlgFlash.GetSafeHwnd()) return;
    CMovieControl& movie = m_dlgFlash.GetMovie();
    if (movie.GetSafeHwnd() && movie.IsPlaying()) movie.Stop();
    m_dlgFlash.EnableWindow(FALSE);
    m_dlgFlash.ShowWindow(SW_HIDE);
}

// --- slide, place, lifetime ------------------------------------------------------------

void CDlgMindCompete::MoveTo(int x, int y) {
    m_nWindowX = x;
    m_nWindowY = y;
    MoveStrip();
}

// Applies the stored place and current height to the window. Each slide step passes through here,
// so the strip also follows a change in the main window's width; without a main window the width
// is 1024.
void CDlgMindCompete::MoveStrip() {
    if (!GetSafeHwnd()) return;
    RECT rcMain{0, 0, 0, 0};
    if (g_pShellDlg && g_pShellDlg->GetSafeHwnd()) g_pShellDlg->GetWindowRect(&rcMain);
    const int nWidth = rcMain.right > rcMain.left ? rcMain.right - rcMain.left : 1024;
    // The place is kept in screen pixels; the strip is a child of the main window.
    POINT at{m_nWindowX, m_nWindowY};
    if (HWND hParent = ::GetParent(GetSafeHwnd())) ::ScreenToClient(hParent, &at);
    // Moving the window can raise WM_MOVE, whose handler overwrites the stored place. The values
    // are saved and put back so that the place asked for is kept.
    const int nX = m_nWindowX, nY = m_nWindowY;
    CMyDialog::MoveWindow(at.x, at.y, nWidth, std::max(m_nCurHeight, 0), TRUE);
    m_nWindowX = nX;
    m_nWindowY = nY;
}

// FALSE is ignored. TRUE restarts the opening from height 0, whatever the strip was doing.
void CDlgMindCompete::SetSlideIn(BOOL bSlide) {
    if (!bSlide) return;
    m_nCurHeight = 0;
    m_nSlide = SLIDE_OPENING;
    if (GetSafeHwnd()) SetTimer(SLIDE_TIMER, SLIDE_MS);
}

// Only marks the strip as closing; SlideStep shrinks it and hides the window at height 0.
void CDlgMindCompete::BeginClose(int /*nMode*/) {
    m_nSlide = SLIDE_CLOSING;
    if (GetSafeHwnd()) SetTimer(SLIDE_TIMER, SLIDE_MS);
}

// One timer tick of the slide. An idle strip ignores the tick, so the timer may keep running.
void CDlgMindCompete::SlideStep() {
    HWND hFrame = g_hwnd.load() ? ::GetParent(g_hwnd.load()) : nullptr;
    // While the strip or its frame is hidden the slide pauses and goes on from the same height
    // later.
    if (!IsWindowVisible() || (hFrame && !::IsWindowVisible(hFrame))) return;
    if (m_nSlide == SLIDE_OPENING) {
        // The last step is cut to fit: with a maximum of 200, a height of 195 and a step of 10, it
        // ends at 200.
        m_nCurHeight = std::min(m_nCurHeight + SLIDE_STEP, m_nMaxHeight);
        MoveStrip();
        // Each step also posts the new height by command, on closing as well.
        PostCmd(371, static_cast<DWORD>(m_nCurHeight));
        if (m_nCurHeight >= m_nMaxHeight) {
            m_nSlide = SLIDE_IDLE;
            // The remembered advertisement waits for the strip to be fully open, because the movie
            // window is placed over the picture's final position.
            if (m_bAdvertPending && m_nMode == MODE_RESULT && m_nResultKind == 1) {
                m_bAdvertPending = FALSE;
                PlayAdvert();
            }
        }
    } else if (m_nSlide == SLIDE_CLOSING) {
        if (m_bAdvertPending) StopMovie();
        m_nCurHeight = std::max(m_nCurHeight - SLIDE_STEP, 0);
        MoveStrip();
        PostCmd(371, static_cast<DWORD>(m_nCurHeight));
        if (m_nCurHeight == 0) {
            m_nSlide = SLIDE_IDLE;
            ShowWindow(SW_HIDE);
            EnableWindow(FALSE);
        }
    }
}

void CDlgMindCompete::Reset() {
    // Height 1 differs from the 0 that ShowQuizEvent takes as a closed strip.
    m_nCurHeight = 1;
    m_nSlide = SLIDE_IDLE;
    ShowWindow(SW_HIDE);
}

// Forgets the previous run: MODE_NONE makes the next event slide in, and the cleared event mark
// makes TakeEvent fetch data even if kind and start time are the same.
void CDlgMindCompete::OnGameStart() {
    m_nMode = MODE_NONE;
    m_bEventTaken = FALSE;
    m_bHistoryFinal = FALSE;
    s_nLastScore = 0;
}

// Hides the strip at once, without the slide that BeginClose starts.
void CDlgMindCompete::Close() {
    StopMovie();
    EnableWindow(FALSE);
    ShowWindow(SW_HIDE);
}

// Before OnInitDialog only the flag is stored, because the button has no window yet.
void CDlgMindCompete::EnableBrowser(BOOL bEnable) {
    m_bBoothButton = bEnable;
    if (m_bInitialised) m_btnBooths.EnableWindow(bEnable);
}

// --- messages ------------------------------------------------------------------------

BOOL CDlgMindCompete::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word is the control id and the high word the notification code. Anything but a click
    // goes to the base class.
    const int nId = static_cast<int>(wParam & 0xFFFF);
    if ((wParam >> 16) != BN_CLICKED) return CMyDialog::OnCommand(wParam, lParam);
    if (nId >= IDC_ANSWER1 && nId < IDC_ANSWER1 + ANSWERS) {
        OnAnswer(nId - IDC_ANSWER1 + 1);
        return TRUE;
    }
    if (nId >= IDC_SEARCH_FIRST && nId < IDC_SEARCH_FIRST + GetSearchCount()) {
        OnSearch(nId - IDC_SEARCH_FIRST);
        return TRUE;
    }
    switch (nId) {
    case IDC_SUBMIT: OnSubmit(); return TRUE;
    case IDC_CLOSE: OnCloseButton(); return TRUE;
    case IDC_MINIMISE: OnMinimise(); return TRUE;
    case IDC_BOOTHS: OnBooths(); return TRUE;
    default: return CMyDialog::OnCommand(wParam, lParam);
    }
}

LRESULT CDlgMindCompete::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        if (wParam == SLIDE_TIMER) {
            SlideStep();
            return 0;
        }
        break;
    // Keeps the stored place in step when the window is moved by something other than MoveTo.
    case WM_MOVE: {
        RECT rc{0, 0, 0, 0};
        GetWindowRect(&rc);
        m_nWindowX = rc.left;
        m_nWindowY = rc.top;
        break;
    }
    case WM_ENABLE:
        // Disabling the strip, in whatever way, also ends the movie.
        if (!wParam) StopMovie();
        break;
    default: break;
    }
    return CMyDialog::WindowProc(message, wParam, lParam);
}

// --- drawing ---------------------------------------------------------------------------

void CDlgMindCompete::ShowDialog() {
    // These two members record what this drawing pass has shown, so they are cleared before the
    // early return for a hidden or closed strip.
    m_strRewardLine.clear();
    m_bBarShown = FALSE;
    if (!GetSafeHwnd() || !IsWindowVisible() || m_nCurHeight <= 0) return;
    // The strip slides down from the top: what is not open yet stays above the screen.
    const POINT pt = GetDrawPos();
    // With a maximum height of 200 and 50 open, drawing starts 150 pixels higher, so the lower
    // part of the picture comes into view first.
    const int x = pt.x, y = pt.y - (m_nMaxHeight - m_nCurHeight);
    const char* pszBack = m_nMode == MODE_ANNOUNCE                           ? "mindcomloca"
                          : m_nMode == MODE_RESULT && m_nResultKind == 2     ? "mind_zljsBG"
                          : m_nMode == MODE_RESULT                           ? "mindcompBG_answe"
                                                                             : "mindcompBG";
    m_strShownBack = pszBack;
    mc::ShowAni(pszBack, 0, x, y);
    if (m_nMode == MODE_QUESTION || m_nMode == MODE_SECOND) {
        ShowScoreGain(x, y);
        m_imgTwoLine.Show(x, y);
        if (m_imgLeaders.IsWindowEnabled()) {
            m_imgLeaders.Show(x, y);
            m_imgBoardIcon.Show(x, y);
        }
        m_staNumber.Show(x, y);
        for (CMyRichStatic& line : m_staLine) line.Show(x, y);
        if (m_staHistory.IsWindowEnabled()) m_staHistory.Show(x, y);
        for (CMyCheck& box : m_chkAnswer) box.Show(x, y);
        for (CMyButton* pBtn : {&m_btnSubmit, &m_btnClose, &m_btnMinimise, &m_btnBooths}) pBtn->Show(x, y);
        for (auto& pBtn : m_vecSearch) pBtn->Show(x, y);
        // The countdown comes after the lines and writes the seconds text, so a changed number
        // appears with the next drawing.
        ShowCountdown(x, y);
        ShowFeedbackEffect();
    } else if (m_nMode == MODE_ANNOUNCE) {
        m_btnClose.Show(x, y);
        const CQuizManager::CStep* pStep = GetQuizManager()->GetQuizInfo();
        const DWORD dwDeadline = pStep->dwStart + static_cast<DWORD>(pStep->nDuration);
        const DWORD dwNow = timeGetTime();
        // Whole seconds, rounded down: 2999 ms left shows 2. Once the deadline has passed it stays
        // at 0.
        const int nLeft = dwDeadline > dwNow ? static_cast<int>(dwDeadline - dwNow) / 1000 : 0;
        mc::SetLine(m_staAnnounce, mc::Format(mc::kTextAnnounce, {nLeft, m_nInfo[1] / 60, m_nInfo[2]}));
        for (CMyRichStatic* pSta : {&m_staAnnounce, &m_staIntro[0], &m_staIntro[1], &m_staIntro[2]}) pSta->Show(x, y);
    } else if (m_nMode == MODE_RESULT) {
        ShowResultScreen(x, y);
    }
    if (m_nMode == MODE_QUESTION || m_nMode == MODE_SECOND || m_nMode == MODE_RESULT) ShowRewardLine(x, y, m_nRewardText);
}

void CDlgMindCompete::ShowScoreGain(int x, int y) {
    if (m_nScoreGain == 0) return;
    RECT rc{0, 0, 0, 0};
    CMyRichStatic& anchor = m_staLine[IDC_LINE_FIRST - IDC_GAIN_ANCHOR];
    anchor.GetWindowRect(&rc);
    RECT rcOwn{0, 0, 0, 0};
    GetWindowRect(&rcOwn);
    // The anchor's offset inside the window is added to the drawing origin, so the number moves
    // with the sliding strip.
    const int ax = x + rc.left - rcOwn.left, ay = y + rc.top - rcOwn.top;
    mc::ShowAni("add", 0, ax - 4, ay);
    char szDigits[16];
    std::snprintf(szDigits, sizeof szDigits, "%u", static_cast<unsigned>(m_nScoreGain));
    // Each digit is a frame of the digit picture. A gain of 15 draws frame 1 one advance to the
    // right of the anchor and frame 5 two advances to the right.
    for (int i = 0; szDigits[i]; ++i) mc::ShowAni("num04", szDigits[i] - '0', ax + m_nDigitAdvance * (i + 1), ay);
}

void CDlgMindCompete::ShowCountdown(int x, int y) {
    const CQuizManager::CStep* pStep = GetQuizManager()->GetQuizInfo();
    // The step's own duration comes first; the limit saved by TakeEvent stands in when the step
    // has none. If neither is positive there is no countdown, which also avoids a division by
    // zero.
    const int nDuration = pStep->nDuration > 0 ? pStep->nDuration : m_nQuestionLimit;
    if (nDuration <= 0) return;
    const DWORD dwDeadline = pStep->dwStart + static_cast<DWORD>(nDuration);
    const DWORD dwNow = timeGetTime();
    const int nLeft = dwDeadline > dwNow ? static_cast<int>(dwDeadline - dwNow) : 0;
    // The wider type keeps the product with 100 from overflowing. With 15000 ms left of 60000 the
    // bar stands at 25.
    const int nPercent = static_cast<int>(static_cast<long long>(nLeft) * 100 / nDuration);
    CMyRichStatic& seconds = m_staLine[IDC_LINE_FIRST - IDC_SECONDS];
    char sz[16];
    std::snprintf(sz, sizeof sz, "%d", nLeft / 1000);
    seconds.SetWindowText(sz, 0, 0);
    bool bDrawBar = true;
    // In the last five seconds the phase flips at most every 300 ms. The number turns red or white
    // with it, and the bar is drawn only in the red phase.
    if (nLeft <= 5000) {
        if (m_dwBlinkDue == 0 || dwNow >= m_dwBlinkDue) {
            m_nBlinkPhase ^= 1;
            m_dwBlinkDue = dwNow + mc::kBlinkMs;
        }
        m_dwSecondsColor = m_nBlinkPhase ? mc::kRed : mc::kWhite;
        seconds.SetTextColor(m_dwSecondsColor);
        m_barTime.SetAniName("timebar");
        bDrawBar = m_nBlinkPhase != 0;
    }
    if (nLeft <= 3000) m_bLate = TRUE;
    if (bDrawBar) {
        m_barTime.Show(x, y, nPercent, 0, 255, FALSE);
        m_bBarShown = TRUE;
    }
}

void CDlgMindCompete::ShowFeedbackEffect() {
    // Effects wait until the strip is fully open, since the feedback picture's position sets where
    // they appear.
    if (!m_imgFeedback.IsWindowEnabled() || m_nCurHeight < m_nMaxHeight) return;
    const DWORD dwNow = timeGetTime();
    // Three seconds after a right or wrong answer the feedback changes to the cheer. The unsigned
    // subtraction stays correct when the tick counter wraps round.
    if (m_dwFeedbackTick != 0 && dwNow - m_dwFeedbackTick > static_cast<DWORD>(mc::kFeedbackMs)) {
        m_dwFeedbackTick = 0;
        m_nFeedback = 1;
    }
    const char* pszEffect = nullptr;
    const char* pszPartner = nullptr;
    switch (m_nFeedback) {
    case 1: pszEffect = "intellect_cheer", pszPartner = "expression_cheer"; break;
    case 2:
        pszEffect = m_bFastRight ? "intellect_interface" : "intellect_right";
        pszPartner = "expression_right";
        break;
    case 3: pszEffect = "intellect_error", pszPartner = "expression_error"; break;
    default: break;
    }
    // The strip's effect waits until neither it nor the expression added by ShowFeedback is
    // running. As the feedback kind stays set, the effect starts again each time it has ended.
    if (pszEffect && !m_effect.Test(pszEffect) && !m_effect.Test(pszPartner)) {
        m_effect.Add(pszEffect);
        m_pszPlayed = pszEffect;
        if (m_nFeedback == 2) m_bFastRight = FALSE;  // the interface effect plays once
    }
    RECT rc{0, 0, 0, 0};
    m_imgFeedback.GetWindowRect(&rc);
    int wx = rc.left, wy = rc.top;
    // The effect is placed in world coordinates, so the screen position is converted; without a
    // map it is used as it is.
    if (CGameMap* pMap = GetGameMap()) pMap->Screen2World(rc.left, rc.top, &wx, &wy);
    m_effect.Process();
    m_effect.Show(wx, wy);
}

void CDlgMindCompete::ShowResultScreen(int x, int y) {
    m_imgTextBack.Show(x, y);
    if (m_nResultKind == 1) {
        m_staWaitNote.Show(x, y);
        if (m_imgAdvert.IsWindowEnabled()) m_imgAdvert.Show(x, y);
        for (CMyRichStatic& sta : m_staWait) sta.Show(x, y);
    } else {
        // Both groups can be drawn because ShowResult clears them and fills just one.
        for (CMyRichStatic& sta : m_staTop) sta.Show(x, y);
        for (CMyRichStatic& sta : m_staOther) sta.Show(x, y);
    }
    m_btnClose.Show(x, y);
    m_btnMinimise.Show(x, y);
}

// Kinds 1 and 2 use table entries 0 and 1. Other kinds draw only on the final result screen, with
// entry 2.
void CDlgMindCompete::ShowRewardLine(int x, int y, int nKind) {
    int nWhich = -1;
    if (nKind == 1) nWhich = 0;
    else if (nKind == 2) nWhich = 1;
    else if (m_nMode == MODE_RESULT && m_nResultKind == 2) nWhich = 2;
    if (nWhich < 0) return;
    int tx = 0, ty = 0, ix = 0, iy = 0;
    // The position text holds four numbers: the text's x and y, then the icon's x and y, measured
    // from the strip's corner. With fewer, neither is drawn.
    if (std::sscanf(GameText(mc::kRewardPos[nWhich]), "%d %d %d %d", &tx, &ty, &ix, &iy) != 4) return;
    char szTotal[32];
    std::snprintf(szTotal, sizeof szTotal, "%d", GetQuizManager()->GetTotal() / 600);
    const std::string strLine = mc::Format(mc::kRewardText[nWhich], {szTotal});
    if (strLine.empty()) return;
    m_strRewardLine = strLine;
    CMyBitmap::ShowString(x + tx, y + ty, 0xff302010, strLine.c_str(), GameText(mc::kTextRewardFont), 12);
    RECT rcOwn{0, 0, 0, 0}, rcIcon{0, 0, 0, 0};
    GetWindowRect(&rcOwn);
    m_imgRewardIcon.GetWindowRect(&rcIcon);
    // The icon is drawn relative to its own place in the window, so that place is subtracted to
    // land it on the given point.
    m_imgRewardIcon.Show(x + ix - (rcIcon.left - rcOwn.left), y + iy - (rcIcon.top - rcOwn.top));
}

// --- the one strip ------------------------------------------------------------------------

namespace {
CDlgMindCompete* s_pDlgMindCompete = nullptr;
}

// Null before CreateDlgMindCompete and after DeleteDlgMindCompete, so callers have to test it.
CDlgMindCompete* GetDlgMindCompete() { return s_pDlgMindCompete; }

// Later calls return the existing strip. Its parent is the main window if that already exists,
// otherwise none.
CDlgMindCompete* CreateDlgMindCompete() {
    if (!s_pDlgMindCompete) {
        s_pDlgMindCompete = new CDlgMindCompete;
        CWnd* pParent = g_pShellDlg && g_pShellDlg->GetSafeHwnd() ? g_pShellDlg : nullptr;
        s_pDlgMindCompete->Create(CDlgMindCompete::IDD, pParent, FALSE, FALSE);
    }
    return s_pDlgMindCompete;
}

// The window is destroyed before its object is deleted. The pointer is reset so that a repeated
// call does nothing and a new strip can be created.
void DeleteDlgMindCompete() {
    if (s_pDlgMindCompete && s_pDlgMindCompete->GetSafeHwnd()) s_pDlgMindCompete->DestroyWindow();
    delete s_pDlgMindCompete;
    s_pDlgMindCompete = nullptr;
}
