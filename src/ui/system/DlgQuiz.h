// The quiz and the picture question with their child quizzes. So far: the
// reset and hiding of a return to the login screen.
#pragma once

#include <memory>

#include "base/PostCmd.h"
#include "gui/MyDialog.h"
#include "platform/core/Types.h"

// The second page of the quiz or the picture question; made with its window.
class CDlgQuizPage {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

class CDlgQuiz : public CMyDialog {
public:
    enum { IDD = 805 };
    CDlgQuiz() : CMyDialog(IDD) {}
    // The quiz's flag the contest sets once.
    int GetFlag() const { return m_nFlag; }
    void SetFlag(int nFlag) { m_nFlag = nFlag; }
    int m_nFlag = 0;
    // Counts the reset of the exit clean-up (CMyShellDlg::CleanupWhenExit); nothing more is asked of it.
    void Reset() { ++m_nResets; }
    int m_nResets = 0;
    // While the quiz waits for the answer state it posts 534(0) on it.
    void SetAnswerWaiting(BOOL bWaiting) { m_bAnswerWaiting = bWaiting; }
    void OnAnswerState() {
        if (m_bAnswerWaiting) PostCmd(534, 0);
    }
    BOOL m_bAnswerWaiting = FALSE;
    // Null until the page is made.
    CDlgQuizPage* GetSecondPage() { return m_pSecondPage.get(); }
    CDlgQuizPage& CreateSecondPage() {
        if (!m_pSecondPage) m_pSecondPage = std::make_unique<CDlgQuizPage>();
        return *m_pSecondPage;
    }

private:
    std::unique_ptr<CDlgQuizPage> m_pSecondPage;
};

class CDlgPictureQuestion : public CMyDialog {
public:
    enum { IDD = 1600 };
    CDlgPictureQuestion() : CMyDialog(IDD) {}
    void SetState(int nState) { m_nState = nState; }
    int GetState() const { return m_nState; }
    CDlgQuizPage* GetSecondPage() { return m_pSecondPage.get(); }
    CDlgQuizPage& CreateSecondPage() {
        if (!m_pSecondPage) m_pSecondPage = std::make_unique<CDlgQuizPage>();
        return *m_pSecondPage;
    }

private:
    int m_nState = 0;
    std::unique_ptr<CDlgQuizPage> m_pSecondPage;
};

CDlgQuiz& GetDlgQuiz();
CDlgPictureQuestion& GetDlgPictureQuestion();
