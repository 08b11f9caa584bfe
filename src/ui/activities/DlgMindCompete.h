// The quiz contest strip (dialog 494): a thin window that slides down from
// the top of the game screen while a quiz contest runs. It announces the
// contest, shows each question with its time bar and four answers, takes the
// answer, cheers or tells right and wrong, shows the running score, rank and
// time with the three leaders, and between questions an advertisement
// picture or movie. The quiz manager feeds it; the main window's commands
// open, close and move it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/MovieControl.h"
#include "gui/MyButton.h"
#include "gui/MyDialog.h"
#include "gui/MyImageButton.h"
#include "gui/MyProgress.h"
#include "gui/MyRichStatic.h"
#include "platform/mfc/Dialog.h"
#include "role/GameEffectSet.h"
#include "ui/activities/QuizRecord.h"

namespace platform::data {
struct CQuizAdvertInfo;
struct CSearchSiteInfo;
}  // namespace platform::data

// The host of the advertisement movies inside the strip (dialog 669): one
// movie control over its whole client area.
class CDlgMindCompeteFlash : public CDialog {
public:
    enum { IDD = 669, IDC_MOVIE = 1000 };
    CDlgMindCompeteFlash() = default;
    BOOL OnInitDialog() override;
    CMovieControl& GetMovie() { return m_movie; }

private:
    CMovieControl m_movie;
};

class CDlgMindCompete : public CMyDialog {
public:
    enum {
        IDD = 494,
        FULL_HEIGHT = 108,
        SLIDE_TIMER = 1000,
        SLIDE_MS = 26,
        SLIDE_STEP = 4,
        ANSWERS = 4,
        LINES = 10,
        // The modes: the quiz event shown, or 5 while a result screen is up.
        MODE_NONE = 0,
        MODE_QUESTION = 3,
        MODE_ANNOUNCE = 4,
        MODE_RESULT = 5,
        MODE_SECOND = 6,
        SLIDE_IDLE = 0,
        SLIDE_OPENING = 1,
        SLIDE_CLOSING = 2,
        IDC_REWARD_ICON = 3419,
        IDC_TEXT_BACK2 = 3081,
        IDC_WAIT_NOTE = 2515,
        IDC_ADVERT = 1184,
        IDC_INTRO3 = 2514,
        IDC_INTRO2 = 2513,
        IDC_INTRO1 = 2512,
        IDC_ANNOUNCE = 2511,
        IDC_NUMBER = 2510,
        IDC_MINIMISE = 1183,
        IDC_BOOTHS = 1182,
        IDC_TWO_LINE = 1459,
        IDC_BOARD_ICON = 1458,
        IDC_LEADERS = 1457,
        IDC_FEEDBACK = 1456,
        IDC_SUBMIT = 1181,
        IDC_CLOSE = 1180,
        IDC_ANSWER1 = 1587,
        IDC_LINE_FIRST = 1704,  // down to 1695
        IDC_GAIN_ANCHOR = 1701,
        IDC_QUESTION = 1700,
        IDC_SECONDS = 1695,
        IDC_TIME_BAR = 1018,
        IDC_TEXT_BACK = 3080,
        IDC_HISTORY = 3082,
        IDC_SEARCH_FIRST = 1000,
    };

    CDlgMindCompete();
    ~CDlgMindCompete() override;

    // --- what the main window asks ----------------------------------------------
    // Shows the manager's current event; with bActivate the strip is shown
    // (unless the frame is minimised), enabled and raised.
    void ShowQuizEvent(BOOL bActivate);
    // 1 the waiting screen, 2 the final screen.
    void ShowResult(int nKind);
    // 1 cheer, 2 right, 3 wrong.
    void ShowFeedback(int nKind);
    // The second flavour's status line (1 to 5).
    void SetHistoryText(int nKind);
    // Command 655: the pending advertisement, if the strip is shown.
    void ShowPendingAdvert();
    // Starts sliding up (the closing modes of the hot keys and commands).
    void BeginClose(int nMode);
    // The game screen was reset: hidden at height 1.
    void Reset();
    // A new game began: no mode, no remembered score.
    void OnGameStart();
    // Put away for good: the movie stops, the strip is disabled and hidden.
    void Close();
    // Whether the go-to-booths button is offered (the bar has entries).
    void EnableBrowser(BOOL bEnable);
    BOOL IsBrowserEnabled() const { return m_bBoothButton; }
    void SetMaxHeight(int nHeight) { m_nMaxHeight = nHeight; }
    int GetMaxHeight() const { return m_nMaxHeight; }
    int GetCurHeight() const { return m_nCurHeight; }
    void SetCurHeight(int nHeight) { m_nCurHeight = nHeight; }
    // Restarts the opening slide from height 0 (bSlide) or leaves the height.
    void SetSlideIn(BOOL bSlide);
    BOOL IsSlidingIn() const { return m_nSlide == SLIDE_OPENING; }
    int GetSlide() const { return m_nSlide; }
    void BringToTop() { CMyDialog::BringToTop(this); }
    // Moves the strip's top-left corner; it keeps its width and current height.
    void MoveTo(int x, int y);
    POINT GetPos() const { return POINT{m_nWindowX, m_nWindowY}; }
    BOOL IsWindowEnabled() { return GetSafeHwnd() ? CDialog::IsWindowEnabled() : FALSE; }
    using CMyDialog::EnableWindow;
    using CMyDialog::ShowWindow;

    // --- the player's controls ----------------------------------------------------
    void OnAnswer(int nAnswer);
    void OnSubmit();
    void OnCloseButton();
    void OnMinimise();
    void OnBooths();
    void OnSearch(int nIndex);
    // One slide step (the timer's).
    void SlideStep();

    // --- state for tests and the gallery ------------------------------------------
    int GetMode() const { return m_nMode; }
    int GetResultKind() const { return m_nResultKind; }
    int GetAnswer() const { return m_nAnswer; }
    int GetScoreGain() const { return m_nScoreGain; }
    BOOL IsLastQuestion() const { return m_bLastQuestion; }
    BOOL IsLate() const { return m_bLate; }
    BOOL IsFastRight() const { return m_bFastRight; }
    BOOL IsHistoryFinal() const { return m_bHistoryFinal; }
    BOOL IsAdvertPending() const { return m_bAdvertPending; }
    int GetRewardText() const { return m_nRewardText; }
    const platform::data::CQuizAdvertInfo* GetAdvert() const { return m_pAdvert; }
    const QuizRecord& GetQuestion() const { return m_question; }
    CMyRichStatic& GetLine(int nCtrlId);
    CMyCheck& GetAnswerBox(int nAnswer) { return m_chkAnswer[nAnswer - 1]; }
    CMyButton& GetButton(int nCtrlId);
    CMyProgress& GetTimeBar() { return m_barTime; }
    CMyImageButton& GetImage(int nCtrlId);
    CGameEffectSet& GetFeedbackEffects() { return m_effect; }
    CDlgMindCompeteFlash& GetFlash() { return m_dlgFlash; }
    int GetSearchCount() const { return static_cast<int>(m_vecSearch.size()); }
    CMyButton* GetSearchButton(int nIndex);
    // The countdown's colour and whether the bar was drawn at the last frame.
    DWORD GetSecondsColor() const { return m_dwSecondsColor; }
    BOOL IsTimeBarShown() const { return m_bBarShown; }
    const std::string& GetBackground() const { return m_strShownBack; }
    // The reward-total line of the last frame ("" when none was drawn).
    const std::string& GetRewardLine() const { return m_strRewardLine; }
    const char* GetPlayedFeedback() const { return m_pszPlayed; }

    // --- framework overrides --------------------------------------------------------
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowDialog() override;

    static int s_nLastScore;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ShowQuestion();
    void ResetDisplay();
    void ShowLeaders();
    void DisableControls();
    void EnableQuestionControls();
    void UpdateScoreGain();
    void PickAdvert();
    void PlayAdvert();
    void StopMovie();
    void CreateSearchButtons();
    void ShowCountdown(int x, int y);
    void ShowFeedbackEffect();
    void ShowRewardLine(int x, int y, int nKind);
    void ShowScoreGain(int x, int y);
    void ShowResultScreen(int x, int y);
    void MoveStrip();
    // The manager's current event copied once per event.
    BOOL TakeEvent();
    std::vector<CMyRichStatic*> ResultStatics();

    CDlgMindCompeteFlash m_dlgFlash;
    CGameEffectSet m_effect;
    int m_nCurHeight = 0;
    int m_nMaxHeight = FULL_HEIGHT;
    int m_nSlide = SLIDE_IDLE;
    int m_nMode = MODE_NONE;
    int m_nDigitAdvance = 0;
    int m_nScoreGain = 0;
    QuizRecord m_question;
    int m_nQuestionLimit = 0;
    int m_nQuestionCount = 0;
    int m_nInfo[3] = {};
    DWORD m_dwEventStart = 0;
    int m_nEventKind = -1;
    BOOL m_bEventTaken = FALSE;
    BOOL m_bHasQuestion = FALSE;
    int m_nResultKind = 0;
    int m_nWindowX = 0;
    int m_nWindowY = 0;
    int m_nFeedback = 0;
    DWORD m_dwFeedbackTick = 0;
    int m_nAnswer = -1;
    BOOL m_bLastQuestion = FALSE;
    BOOL m_bLate = FALSE;
    BOOL m_bFastRight = FALSE;
    BOOL m_bHistoryFinal = FALSE;
    BOOL m_bBoothButton = FALSE;
    BOOL m_bAdvertPending = FALSE;
    int m_nRewardText = 0;
    int m_nBlinkPhase = 0;
    DWORD m_dwBlinkDue = 0;
    const platform::data::CQuizAdvertInfo* m_pAdvert = nullptr;
    const platform::data::CQuizAdvertInfo* m_pFixedAdvert = nullptr;
    std::vector<const platform::data::CQuizAdvertInfo*> m_dqOnceAdverts;
    std::vector<const platform::data::CQuizAdvertInfo*> m_dqRepeatAdverts;
    BOOL m_bAdvertsRead = FALSE;
    std::vector<std::unique_ptr<CMyButton>> m_vecSearch;
    std::vector<const platform::data::CSearchSiteInfo*> m_vecSearchSite;
    DWORD m_dwSecondsColor = 0xC69608;
    BOOL m_bBarShown = FALSE;
    std::string m_strShownBack;
    std::string m_strRewardLine;
    const char* m_pszPlayed = "";
    BOOL m_bInitialised = FALSE;

    CMyImageButton m_imgRewardIcon, m_imgTextBack2, m_imgAdvert, m_imgTwoLine, m_imgBoardIcon, m_imgLeaders,
        m_imgFeedback, m_imgTextBack;
    CMyRichStatic m_staWaitNote, m_staIntro[3], m_staAnnounce, m_staNumber, m_staHistory;
    CMyRichStatic m_staLine[LINES];
    CMyRichStatic m_staWait[4], m_staTop[4], m_staOther[4];
    CMyButton m_btnMinimise, m_btnBooths, m_btnSubmit, m_btnClose;
    CMyCheck m_chkAnswer[ANSWERS];
    CMyProgress m_barTime;
};

// Null until CreateDlgMindCompete; DeleteDlgMindCompete frees it.
CDlgMindCompete* GetDlgMindCompete();
// Made on first use as a dialog of the main window.
CDlgMindCompete* CreateDlgMindCompete();
void DeleteDlgMindCompete();
