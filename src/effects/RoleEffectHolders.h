// Containers a role uses to carry short effects on its body: the arrows
// sticking in it, its data-driven effects (named effects whose frame range
// the client data gives) and its frame-by-frame effects.
#pragma once

#include <vector>

#include "platform/core/Types.h"

class CAniTimedView;
class CFrameAniView;
class IGame3DEffect;

// Up to five arrows in the body part "arrows", each for a number of seconds.
class CArrowSet {
public:
    struct Arrow {
        int nIndex;    // the effect's index; -1 once removed
        int nSeconds;  // seconds left
    };

    // The body part's effect object (not owned); SetOption(1) is called on it.
    void SetObject(IGame3DEffect* pObj);
    IGame3DEffect* GetObject() const { return m_pObj; }
    // "arrow_%02d" of the kind (0..5 for AddRotated) turned by three angles
    // in degrees, or offset by three values.
    void AddRotated(int nKind, int nSeconds, int nAngleX, int nAngleY, int nAngleZ);
    void AddMoved(int nKind, int nSeconds, int nX, int nY, int nZ);
    // Once a second: arrows at 0 seconds leave, the others count down.
    void Process();
    void Reset();
    const std::vector<Arrow>& GetArrows() const { return m_vecArrow; }

private:
    void Add(int nKind, int nSeconds, const float* pValues, bool bRotate);

    int m_nCapacity = 5;
    DWORD m_dwLastTick = 0;
    std::vector<Arrow> m_vecArrow;
    IGame3DEffect* m_pObj = nullptr;
};

// The data-driven effects of a role or a screen effect.
class CRoleEffectList {
public:
    CRoleEffectList() = default;
    virtual ~CRoleEffectList();
    CRoleEffectList(const CRoleEffectList&) = delete;
    CRoleEffectList& operator=(const CRoleEffectList&) = delete;

    // Restarts a view of that name, or adds one over the frame range.
    void AddOrRestart(const char* pszName, int nFrameFrom, int nFrameTo);
    // The first view of that name stops looping.
    virtual void DelByName(const char* pszName);
    void SetScale(float fX, float fY, float fZ);
    // Shows every view, then prunes; TRUE when the list is empty.
    BOOL ShowAt(int x, int y);
    // Releases the views that are over; TRUE when the list is empty.
    BOOL Prune();
    void Clear();
    BOOL Has(const char* pszName) const;
    int GetAmount() const { return static_cast<int>(m_vecView.size()); }
    CAniTimedView* GetView(int nIndex) const {
        return nIndex >= 0 && nIndex < GetAmount() ? m_vecView[static_cast<size_t>(nIndex)] : nullptr;
    }

private:
    std::vector<CAniTimedView*> m_vecView;
};

// Effects played frame by frame from the first to the last frame (or back).
class CFrameAniList {
public:
    CFrameAniList() = default;
    virtual ~CFrameAniList();
    CFrameAniList(const CFrameAniList&) = delete;
    CFrameAniList& operator=(const CFrameAniList&) = delete;

    void Add(CFrameAniView* pView);
    CFrameAniView* Find(const char* pszName) const;
    BOOL Has(const char* pszName) const { return Find(pszName) != nullptr; }
    // The first view with the named effect freezes (it is pruned next).
    void Freeze(const char* pszName);
    void Show(int x, int y);
    void Prune();
    void SetHeight(float fHeight);
    void Clear();
    int GetAmount() const { return static_cast<int>(m_vecView.size()); }

private:
    std::vector<CFrameAniView*> m_vecView;
};
