// A timed area: a rectangle of cells around a centre cell with a countdown
// bar, showing terrain effect 1427 at its centre while it is active.
#pragma once

#include "items/TimeBarView.h"
#include "map/2DMapObj.h"

constexpr int MAP_TIMED_AREA = 21;
// The terrain effect object record an active timed area plays.
constexpr OBJID TIMED_AREA_EFFECT = 1427;

// What the map hands out for a timed area.
class ITimedArea {
public:
    virtual OBJID GetID() = 0;
    virtual void SetShown(BOOL bShown) = 0;
    virtual void SetValue(int nValue) = 0;
    virtual int GetValue() = 0;

protected:
    ~ITimedArea() = default;
};

class CTimedAreaObj : public C2DMapObj {
public:
    CTimedAreaObj();

    int GetObjType() override { return MAP_TIMED_AREA; }
    using C2DMapObj::Process;
    // Drawn until the end time has passed; it never removes itself.
    void Process(BOOL* pbOver) override;
    // The bar of the time left, under the centre cell.
    void Show(int nParam) override;
    void GetBase(CMySize* pSizeBase) override;
    void SetBase(int nWidth, int nHeight) override;
    OBJID GetID() override { return m_id; }

    void SetID(OBJID id) { m_id = id; }
    // The value the server sets on the area (its PK mode).
    void SetValue(DWORD dwValue) { m_dwValue = dwValue; }
    DWORD GetValue() const { return m_dwValue; }
    DWORD m_dwValue = 0;
    void SetDuration(DWORD dwMs);
    void SetActive(BOOL bActive);
    void SetShown(BOOL bShown);
    // Within half the width and half the height (integer halves) of the centre.
    BOOL Contains(int nX, int nY) const;
    // The id of the area's terrain effect object: the centre cell.
    OBJID GetEffectKey() const;
    // The map stops the effect before it removes the area.
    void StopEffect();

    BOOL IsActive() override { return m_bActive; }
    BOOL IsShown() const { return m_bShown; }
    DWORD GetEndTime() const { return m_dwEndTime; }
    CTimeBarView& GetBar() { return m_bar; }
    ITimedArea* GetInterface() { return &m_part; }
    // The area of an interface the map handed out; null for null.
    static CTimedAreaObj* FromInterface(ITimedArea* pArea);

private:
    class CPart : public ITimedArea {
    public:
        explicit CPart(CTimedAreaObj* pOwner) : m_pOwner(pOwner) {}
        OBJID GetID() override { return m_pOwner->m_id; }
        void SetShown(BOOL bShown) override { m_pOwner->SetShown(bShown); }
        void SetValue(int nValue) override { m_pOwner->m_nValue = nValue; }
        int GetValue() override { return m_pOwner->m_nValue; }
        CTimedAreaObj* m_pOwner;
    };

    CPart m_part;
    int m_nBaseW = 1;
    int m_nBaseH = 1;
    OBJID m_id = 0;
    DWORD m_dwDuration = 0;
    DWORD m_dwBeginTime = 0;
    DWORD m_dwEndTime = 0;
    BOOL m_bActive = FALSE;
    BOOL m_bShown = FALSE;
    CTimeBarView m_bar;
    int m_nValue = 1;  // kept for callers
};
