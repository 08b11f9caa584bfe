// The quiz and the picture question with their child quizzes. So far: the
// reset and hiding of a return to the login screen.
#pragma once

#include "platform/core/Types.h"

class CDlgQuiz {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    // Resets the quiz and its child quizzes.
    void Reset() { ++m_nResets; }
    int m_nResets = 0;

private:
    BOOL m_bVisible = FALSE;
};

class CDlgPictureQuestion {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    void SetState(int nState) { m_nState = nState; }
    int GetState() const { return m_nState; }

private:
    BOOL m_bVisible = FALSE;
    int m_nState = 0;
};

CDlgQuiz& GetDlgQuiz();
CDlgPictureQuestion& GetDlgPictureQuestion();
