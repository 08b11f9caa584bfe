// An animation that moves from one point to another with a start speed and
// an acceleration, after a delay, and reports its arrival through a callback.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CFlyingPicture;
typedef void (*FLYING_ARRIVE_CALLBACK)(CFlyingPicture* pPicture, DWORD dwUser1, DWORD dwUser2);

class CFlyingPicture {
public:
    virtual ~CFlyingPicture() = default;

    // Speed in pixels per millisecond, acceleration per millisecond squared.
    void Start(int x0, int y0, int x1, int y1, float fSpeed, float fAccel, DWORD dwUser1, DWORD dwUser2,
               FLYING_ARRIVE_CALLBACK pCallback, DWORD dwDelay);
    void SetAni(const char* pszTitle) { m_strAni = pszTitle ? pszTitle : ""; }
    const char* GetAni() const { return m_strAni.c_str(); }
    void GetPos(int& x, int& y) const {
        x = m_x;
        y = m_y;
    }
    // 1 on arrival (the callback has run), else 0.
    int Process();
    void Show();

private:
    void CurrentPos(DWORD dwElapsed, int& x, int& y) const;

    int m_x = 0, m_y = 0;
    int m_nDistance = 0;
    DWORD m_dwCreated = 0;
    int m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
    float m_fSpeed = 0.0f, m_fAccel = 0.0f;
    DWORD m_dwUser1 = 0, m_dwUser2 = 0;
    FLYING_ARRIVE_CALLBACK m_pCallback = nullptr;
    DWORD m_dwDelay = 0;
    std::string m_strAni;
    DWORD m_dwMoveStart = 0;
    bool m_bMoving = false;
};
