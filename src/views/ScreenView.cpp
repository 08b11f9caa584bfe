#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "ScreenView"
#include "views/ScreenView.h"

#include "base/CrashGuard.h"

CScreenView g_objScreenView;

void CScreenView::Show() {
    DEBUG_TRY
    m_listInfoView.Show();
    DEBUG_CATCH("CScreenView::Show")
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
