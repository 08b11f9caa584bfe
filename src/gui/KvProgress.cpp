/*
 * Guards the library's animation and effect setters against null: a null name returns early and
 * leaves the control as it was.
 */
#include "gui/KvProgress.h"

void CKvProgress::SetBackGround(const char* name) {
    if (name) SetBackGroundAni(name);
}

void CKvProgress::AddEffect(const char* name) {
    if (name) AddBgEffect(name, FALSE, TRUE);
}

void CKvProgress::DelEffect(const char* name) {
    if (name) DeleteBgEffect(name);
}

BOOL CKvScrollButton::SetBackGround(const char* name) {
    if (!name) return FALSE;
    SetBackGroundAni(name);
    return TRUE;
}
