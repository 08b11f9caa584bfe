// Texts and animation frames queued at screen points while the map is drawn
// and drawn in one go after it, so that names and titles over roles lie above
// every map layer.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CInfoView {
public:
    virtual ~CInfoView() = default;
    virtual void Show() {}
};

class CStringInfoView : public CInfoView {
public:
    void Show() override;

    char m_szText[128] = {};
    int m_nX = 0;
    int m_nY = 0;
    DWORD m_dwColor = 0;
};

class CAniFrameView : public CInfoView {
public:
    void Show() override;

    std::string m_strAniFile;
    std::string m_strAniTitle;
    int m_nX = 0;
    int m_nY = 0;
    int m_nFrame = 0;
};

// Null for a null text or one of 128 bytes and more.
CStringInfoView* CreateStringInfoView(const char* pszText, CMyPos pos, DWORD dwColor);
// Null for a null file or title.
CAniFrameView* CreateAniFrameView(const char* pszFile, const char* pszTitle, CMyPos pos, int nFrame);

class CInfoViewList {
public:
    CInfoViewList() = default;
    CInfoViewList(const CInfoViewList&) = delete;
    CInfoViewList& operator=(const CInfoViewList&) = delete;
    virtual ~CInfoViewList();

    void AddString(const char* pszText, CMyPos pos, DWORD dwColor);
    void AddAni(const char* pszFile, const char* pszTitle, CMyPos pos, int nFrame);
    // Appends a view made elsewhere; the list owns it from now on.
    void Add(CInfoView* pView) {
        if (pView) m_vecView.push_back(pView);
    }
    // Draws every view in the order added, then empties the list.
    void Show();
    void Clear();
    int GetAmount() const { return static_cast<int>(m_vecView.size()); }
    // Null outside 0..amount - 1.
    const CInfoView* GetView(int nIndex) const {
        return nIndex >= 0 && nIndex < GetAmount() ? m_vecView[static_cast<size_t>(nIndex)] : nullptr;
    }

private:
    std::vector<CInfoView*> m_vecView;
    // Text views of earlier frames, filled again by the next texts: a frame
    // of names queues hundreds, each would otherwise be allocated and freed.
    std::vector<CStringInfoView*> m_vecSpareText;
};
