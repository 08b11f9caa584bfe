#include "views/TitleManager.h"

CTitleManager* GetTitleManager() {
    static CTitleManager s_objTitleManager;
    return &s_objTitleManager;
}
