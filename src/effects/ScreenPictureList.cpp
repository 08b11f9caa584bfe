/*
 * Keeps script pictures in the order they were added and draws them in that order, through one
 * list created on first use. The list owns its items: Add allocates them, and Remove, Clear and
 * the destructor delete them.
 */
#include "effects/ScreenPictureList.h"

#include "scripts/ScreenAniItem.h"

namespace {

CScreenPictureList* g_pScreenPictureList = nullptr;

}  // namespace

CScreenPictureList* GetScreenPictureList() {
    if (!g_pScreenPictureList) g_pScreenPictureList = new CScreenPictureList;
    return g_pScreenPictureList;
}

// A later GetScreenPictureList builds a new, empty list; pointers to the old one are dead.
void DestroyScreenPictureList() {
    delete g_pScreenPictureList;
    g_pScreenPictureList = nullptr;
}

void CScreenPictureList::Add(const char* szTitle, int nX, int nY, int nMode, int nValue) {
    m_vecPicture.push_back(new CScreenAniItem(szTitle, nX, nY, nMode, nValue));
}

// Add allows equal titles, so each of them needs its own call.
void CScreenPictureList::Remove(const char* szTitle) {
    if (!szTitle) return;
    for (auto it = m_vecPicture.begin(); it != m_vecPicture.end(); ++it) {
        if ((*it)->GetTitle() == szTitle) {
            delete *it;
            m_vecPicture.erase(it);
            return;
        }
    }
}

void CScreenPictureList::Show() {
    for (CScreenAniItem* p : m_vecPicture) p->Show();
}

void CScreenPictureList::Clear() {
    for (CScreenAniItem* p : m_vecPicture) delete p;
    m_vecPicture.clear();
}
