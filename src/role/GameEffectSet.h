// A set of named, looping 3D effects that its owner adds, tests, removes,
// steps and draws at a screen point. A text may name several effects at once
// ("a|b|c"); an effect whose name ends in "+Screen" lives in one screen-wide
// effect object shared by the whole client.
#pragma once

#include "platform/core/Types.h"

class IGame3DEffect;
class IRoleView;

class CGameEffectSet {
public:
    CGameEffectSet();
    virtual ~CGameEffectSet();
    CGameEffectSet(const CGameEffectSet&) = delete;
    CGameEffectSet& operator=(const CGameEffectSet&) = delete;

    // Index of the last effect added, 0 when nothing was added.
    int Add(const char* pszText, BOOL bWithDir = FALSE, int nDir = 0, int nIgnored = 0, int nFlag = 0);
    int Test(const char* pszName);
    void Del(const char* pszName);
    void Show(int nX, int nY, const char* pszName = nullptr);
    void Process();
    void Clear();

    void CallSlot12(int a, int b, int c, int d);
    void CallSlot17(int a, int b, int c, void* p);
    void CallSlot19(int a);
    void CallSlot32(int a, int b);

    // The role body that receives "word _xxx" messages.
    void JoinView(IRoleView* pView) { m_pRoleView = pView; }
    IRoleView* GetJoinedView() const { return m_pRoleView; }
    IGame3DEffect* GetEffect() const { return m_pEffect; }
    // The direction angle of the last Add (0 without a direction).
    float GetDirAngle() const { return m_fAngle; }

    // The screen-wide object (null until the first "+Screen" effect).
    static IGame3DEffect* GetScreenEffect();

private:
    IGame3DEffect* m_pEffect;
    IRoleView* m_pRoleView;
    BOOL m_bWithDir;
    float m_fAngle;
};
