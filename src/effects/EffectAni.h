// A 2D stamp animation of "ani/effect.ani" over a role or a ground item:
// after a delay it loops a number of times, with a pause between loops.
#pragma once

#include "platform/core/Types.h"

class CEffectAni {
public:
    CEffectAni() = default;
    virtual ~CEffectAni() = default;

    // FALSE for a null title or loops of 0 or less.
    BOOL Create(const char* pszTitle, int nLoops, DWORD dwFrameMs, DWORD dwColor, DWORD dwPauseMs, int nOffsetX,
                int nOffsetY, int nExigence, DWORD dwDelay);
    // From the role data's record of the key; FALSE without one.
    BOOL CreateFromRoleData(DWORD idKey);
    // FALSE once the stamp is over (its owner deletes it).
    BOOL Process();
    void Show(int x, int y);
    // Every member 0: the stamp is over at its next Process.
    void Reset();

    const char* GetTitle() const { return m_szTitle; }
    int GetFrame() const { return m_nFrame; }
    BOOL IsHidden() const { return m_bHidden; }

private:
    char m_szTitle[32] = {};
    int m_nLoops = 0;
    DWORD m_dwColor = 0;
    int m_nExigence = 0;
    DWORD m_dwDelay = 0;
    DWORD m_dwStart = 0;
    DWORD m_dwFrameMs = 0;
    DWORD m_dwPauseMs = 0;
    int m_nFrame = 0;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    BOOL m_bHidden = FALSE;
    BOOL m_bStarted = FALSE;
};
