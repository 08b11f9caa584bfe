// Two bars that can cover a strip along an edge of the screen whose thickness
// moves over time. Nothing gives a bar its side or moves its thickness, so in
// a running client the holder draws nothing; the world frame draws it anyway.
#pragma once

#include "base/MotionValue.h"

class CScreenEdgeBar {
public:
    enum { SIDE_TOP = 0, SIDE_BOTTOM = 1, SIDE_LEFT = 2, SIDE_RIGHT = 3 };

    virtual ~CScreenEdgeBar() = default;
    // Nothing while the thickness is still at 0.
    void Show();
    int GetSide() const { return m_nSide; }
    void SetSide(int nSide) { m_nSide = nSide; }
    CMotionValue& GetSize() { return m_mvSize; }

private:
    int m_nSide = SIDE_TOP;
    CMotionValue m_mvSize{0.0f};
};

class CScreenEdgeBars {
public:
    virtual ~CScreenEdgeBars() = default;
    void Show() {
        m_objBar1.Show();
        m_objBar2.Show();
    }
    CScreenEdgeBar& GetBar(int nIndex) { return nIndex == 0 ? m_objBar1 : m_objBar2; }

private:
    CScreenEdgeBar m_objBar1;
    CScreenEdgeBar m_objBar2;
};

// The holder, made on the first call; null (and tried again later) when it
// cannot be made.
CScreenEdgeBars* GetScreenEdgeBars();
void DestroyScreenEdgeBars();
