/*
 * Collects views during a frame, draws them in the order added and empties itself. The list owns
 * its views through raw pointers, so each one ends up either deleted or in the spare list. Text
 * views are recycled from there, while animation views are allocated anew each time. Callers must
 * queue everything again before each Show.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\StringInfoView"
#include "effects/InfoViewList.h"

#include <cstring>
#include <new>
#include <typeinfo>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"

void CStringInfoView::Show() {
    CMyBitmap::ShowString(m_nX, m_nY, m_dwColor, m_szText, nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xff000000);
}

void CAniFrameView::Show() {
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni =
        pData ? pData->GetDataAni(m_strAniFile.c_str(), m_strAniTitle.c_str(), 0, 30000) : nullptr;
    // Without the data set or the animation nothing is drawn, and the view is still used up.
    if (pAni)
        pAni->Show(m_nFrame, m_nX, m_nY, 0, 0);
}

CStringInfoView* CreateStringInfoView(const char* pszText, CMyPos pos, DWORD dwColor) {
    CStringInfoView* pView = new (std::nothrow) CStringInfoView;
    if (!pView) {
        ASSERT(pView);
        return nullptr;
    }
    // A text of 128 bytes would leave no room for the terminator; 127 is the longest taken.
    if (!pszText || std::strlen(pszText) >= sizeof pView->m_szText) {
        delete pView;
        return nullptr;
    }
    SafeStrCopy(pView->m_szText, sizeof pView->m_szText, pszText);
    pView->m_nX = pos.x;
    pView->m_nY = pos.y;
    pView->m_dwColor = dwColor;
    return pView;
}

CAniFrameView* CreateAniFrameView(const char* pszFile, const char* pszTitle, CMyPos pos, int nFrame) {
    CAniFrameView* pView = new (std::nothrow) CAniFrameView;
    if (!pView) {
        ASSERT(pView);
        return nullptr;
    }
    if (!pszFile || !pszTitle) {
        delete pView;
        return nullptr;
    }
    pView->m_strAniFile = pszFile;
    pView->m_strAniTitle = pszTitle;
    pView->m_nX = pos.x;
    pView->m_nY = pos.y;
    pView->m_nFrame = nFrame;
    return pView;
}

void CInfoViewList::AddString(const char* pszText, CMyPos pos, DWORD dwColor) {
    // An empty text queues nothing. A null one passes on to CreateStringInfoView, which refuses
    // it.
    if (pszText && !*pszText)
        return;
    const size_t nLength = pszText ? std::strlen(pszText) : 0;
    // A text too long for the buffer skips the spare view and is refused by CreateStringInfoView,
    // so the spare stays available.
    if (pszText && !m_vecSpareText.empty() && nLength < sizeof m_vecSpareText.back()->m_szText) {
        CStringInfoView* pView = m_vecSpareText.back();
        m_vecSpareText.pop_back();
        // The whole text fits: its bytes and the terminator, no padding.
        std::memcpy(pView->m_szText, pszText, nLength + 1);
        pView->m_nX = pos.x;
        pView->m_nY = pos.y;
        pView->m_dwColor = dwColor;
        m_vecView.push_back(pView);
        return;
    }
    if (CStringInfoView* pView = CreateStringInfoView(pszText, pos, dwColor))
        m_vecView.push_back(pView);
}

void CInfoViewList::AddAni(const char* pszFile, const char* pszTitle, CMyPos pos, int nFrame) {
    if (CAniFrameView* pView = CreateAniFrameView(pszFile, pszTitle, pos, nFrame))
        m_vecView.push_back(pView);
}

void CInfoViewList::Show() {
    for (CInfoView* pView : m_vecView)
        pView->Show();
    Clear();
}

CInfoViewList::~CInfoViewList() {
    // Clear must come first: it moves queued text views into the spare list, which the loop then
    // deletes.
    Clear();
    for (CStringInfoView* pView : m_vecSpareText)
        delete pView;
}

void CInfoViewList::Clear() {
    for (CInfoView* pView : m_vecView) {
        // Compares the exact type, so a class derived from CStringInfoView is deleted and not
        // reused as a plain text view.
        if (typeid(*pView) == typeid(CStringInfoView))
            m_vecSpareText.push_back(static_cast<CStringInfoView*>(pView));
        else
            delete pView;
    }
    // Needed because the pointers now belong to the spare list or are already deleted.
    m_vecView.clear();
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
