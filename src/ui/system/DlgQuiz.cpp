/*
 * Holds the one quiz and picture question, each made on first use.
 */
#include "ui/system/DlgQuiz.h"

CDlgQuiz& GetDlgQuiz() {
    static CDlgQuiz s_dlg;
    return s_dlg;
}

CDlgPictureQuestion& GetDlgPictureQuestion() {
    static CDlgPictureQuestion s_dlg;
    return s_dlg;
}
