/*
 * Holds a role's effects in three separate lists: arrows inside a 3D effect object, timed views
 * and frame views. Arrows are known by their index in that object, which must be set before any is
 * added and is not owned here. The two view lists own their views. Removing a view by name only
 * passes the request to it, and the memory is freed when a later Process of that view reports its
 * end.
 */
#include "effects/RoleEffectHolders.h"

#include <cstdio>

#include "effects/AniInfoView.h"
#include "platform/core/Clock.h"
#include "platform/scene3d/Game3DEffect.h"

namespace {
constexpr float kArrowRadiansPerDegree = 0.017453292f;
}

// Arrows.

void CArrowSet::SetObject(IGame3DEffect* pObj) {
    m_pObj = pObj;
    if (m_pObj) m_pObj->SetOption(1);
}

// Takes degrees and passes on radians, so 90 becomes about 1.571. The kind is held to 0 to 5,
// which gives the names arrow_00 to arrow_05.
void CArrowSet::AddRotated(int nKind, int nSeconds, int nAngleX, int nAngleY, int nAngleZ) {
    if (nKind < 0) nKind = 0;
    if (nKind > 5) nKind = 5;
    const float values[3] = {nAngleX * kArrowRadiansPerDegree, nAngleY * kArrowRadiansPerDegree, nAngleZ * kArrowRadiansPerDegree};
    Add(nKind, nSeconds, values, true);
}

void CArrowSet::AddMoved(int nKind, int nSeconds, int nX, int nY, int nZ) {
    const float values[3] = {static_cast<float>(nX), static_cast<float>(nY), static_cast<float>(nZ)};
    Add(nKind, nSeconds, values, false);
}

void CArrowSet::Add(int nKind, int nSeconds, const float* pValues, bool bRotate) {
    if (!m_pObj) return;
    char szName[32];
    std::snprintf(szName, sizeof(szName), "arrow_%02d", nKind);
    Arrow* pSlot = nullptr;
    // The capacity must be at least 1, because a full list is taken to have a first entry.
    if (static_cast<int>(m_vecArrow.size()) >= m_nCapacity) {
        // The first entry with the fewest seconds left gives way.
        pSlot = &m_vecArrow[0];
        for (Arrow& arrow : m_vecArrow)
            if (arrow.nSeconds < pSlot->nSeconds) pSlot = &arrow;
        // An expired entry has index -1 and nothing left to delete. With no seconds left, it is
        // chosen before an arrow that still has time.
        if (pSlot->nIndex >= 0) m_pObj->DeleteByIndex(pSlot->nIndex);
    }
    const int nIndex = m_pObj->Add(szName, 1);
    if (bRotate)
        m_pObj->SetRotation(pValues[0], pValues[1], pValues[2], nIndex, 1);
    else
        m_pObj->SetOffset(pValues[0], pValues[1], pValues[2], nIndex, 1);
    m_pObj->StartIndex(nIndex);
    if (pSlot)
        *pSlot = Arrow{nIndex, nSeconds};
    else
        m_vecArrow.push_back(Arrow{nIndex, nSeconds});
}

// Does its work at most once a second, however often it is called. An arrow added with 3 seconds
// is counted down on three ticks and deleted on the fourth. Its entry stays in the list with index
// -1, for Add to use again once the list is full.
void CArrowSet::Process() {
    if (!m_pObj) return;
    const DWORD dwNow = timeGetTime();
    if (dwNow - m_dwLastTick < 1000) return;
    m_dwLastTick = dwNow;
    for (Arrow& arrow : m_vecArrow) {
        if (arrow.nIndex < 0) continue;
        if (arrow.nSeconds <= 0) {
            m_pObj->DeleteByIndex(arrow.nIndex);
            arrow.nIndex = -1;
        } else {
            --arrow.nSeconds;
        }
    }
}

// The arrows must be deleted while the object is still known; afterwards SetObject is needed
// before new ones can be added.
void CArrowSet::Reset() {
    if (m_pObj)
        for (const Arrow& arrow : m_vecArrow)
            if (arrow.nIndex >= 0) m_pObj->DeleteByIndex(arrow.nIndex);
    m_vecArrow.clear();
    m_nCapacity = 5;
    m_dwLastTick = 0;
    m_pObj = nullptr;
}

// Data-driven effects.

CRoleEffectList::~CRoleEffectList() { Clear(); }

// Keeps one view for a name: a second call restarts the one there, and the new frame range is then
// ignored.
void CRoleEffectList::AddOrRestart(const char* pszName, int nFrameFrom, int nFrameTo) {
    if (!pszName) return;
    for (CAniTimedView* pView : m_vecView) {
        if (pView->Test(pszName)) {
            pView->Restart();
            return;
        }
    }
    CAniTimedView* pView = new CAniTimedView;
    pView->Create(pszName, nFrameFrom, nFrameTo);
    m_vecView.push_back(pView);
}

// The view stays in the list, and Prune frees it once its Process returns nonzero.
void CRoleEffectList::DelByName(const char* pszName) {
    if (!pszName) return;
    for (CAniTimedView* pView : m_vecView) {
        if (pView->Test(pszName)) {
            pView->Delete(pszName);
            return;
        }
    }
}

BOOL CRoleEffectList::Has(const char* pszName) const {
    if (!pszName) return FALSE;
    for (CAniTimedView* pView : m_vecView)
        if (pView->Test(pszName)) return TRUE;
    return FALSE;
}

void CRoleEffectList::SetScale(float fX, float fY, float fZ) {
    for (CAniTimedView* pView : m_vecView) pView->SetScale(fX, fY, fZ, -1, 0);
}

// Draws first and prunes after, so a view that ends now is still drawn this time. TRUE means that
// no view is left.
BOOL CRoleEffectList::ShowAt(int x, int y) {
    for (CAniTimedView* pView : m_vecView) pView->Show(x, y, -1);
    return Prune();
}

BOOL CRoleEffectList::Prune() {
    // Runs from the back, so that erasing an entry doesn't shift those still to be visited.
    for (size_t i = m_vecView.size(); i-- > 0;) {
        if (m_vecView[i]->Process()) {
            delete m_vecView[i];
            m_vecView.erase(m_vecView.begin() + static_cast<long>(i));
        }
    }
    return m_vecView.empty();
}

void CRoleEffectList::Clear() {
    for (CAniTimedView* pView : m_vecView) delete pView;
    m_vecView.clear();
}

// Frame-by-frame effects.

CFrameAniList::~CFrameAniList() { Clear(); }

// The list takes ownership and deletes the view later, so the caller must neither delete it nor
// add it twice. Null is ignored.
void CFrameAniList::Add(CFrameAniView* pView) {
    if (pView) m_vecView.push_back(pView);
}

CFrameAniView* CFrameAniList::Find(const char* pszName) const {
    if (!pszName) return nullptr;
    for (CFrameAniView* pView : m_vecView)
        if (pView->Test(pszName)) return pView;
    return nullptr;
}

// Acts on the first view with this name and leaves it in the list; an unknown name does nothing.
void CFrameAniList::Freeze(const char* pszName) {
    if (CFrameAniView* pView = Find(pszName)) pView->Delete(pszName);
}

// Draws from the last added to the first, so the oldest view is drawn last.
void CFrameAniList::Show(int x, int y) {
    for (size_t i = m_vecView.size(); i-- > 0;) m_vecView[i]->Show(x, y, -1);
    Prune();
}

void CFrameAniList::Prune() {
    for (size_t i = m_vecView.size(); i-- > 0;) {
        if (m_vecView[i]->Process()) {
            delete m_vecView[i];
            m_vecView.erase(m_vecView.begin() + static_cast<long>(i));
        }
    }
}

void CFrameAniList::SetHeight(float fHeight) {
    for (CFrameAniView* pView : m_vecView) pView->SetHeight(fHeight);
}

// Each view is reset before it is deleted, which Prune doesn't do for views that ended by
// themselves.
void CFrameAniList::Clear() {
    for (CFrameAniView* pView : m_vecView) {
        pView->Reset();
        delete pView;
    }
    m_vecView.clear();
}
