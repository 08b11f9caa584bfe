// A named 3D effect, or a simple 3D model ("$" and its number), standing at a
// world position of the battle map; the battle map runs, draws and deletes it.
#pragma once

#include "map/2DMapObj.h"
#include "map/3DMapEffect.h"

class C3DBattleMap;
class IGame3DEffect;
class ISimple3DObj;

class C3DBattleMapEffect : public C2DMapObj {
public:
    static constexpr int OBJ_TYPE = MAP_3DEFFECT;

    C3DBattleMapEffect();
    ~C3DBattleMapEffect() override;

    // Null for an empty name or a failed Create.
    static C3DBattleMapEffect* CreateNew(CGameMap* pMap, CMyPos posWorld, const char* pszName, BOOL bDelWhenOver,
                                         BOOL bLoop, BOOL bShowAlways);
    BOOL Create(CGameMap* pMap, CMyPos posWorld, const char* pszName, BOOL bDelWhenOver, BOOL bLoop);

    int GetObjType() override { return OBJ_TYPE; }
    using C2DMapObj::Process;
    void Process(BOOL* pbOver) override;
    void Show(int nParam) override;
    BOOL IsFocus() override { return FALSE; }
    CGameMap* GetMap() override { return m_pMap; }
    void GetCurPos(CMyPos* pPosWorld) override;
    void SetRotation(float fYaw, float fPitch, float fRoll);
    // TRUE for a non-empty name equal to the effect's.
    BOOL IsName(const char* pszName) const;

    I3DMapEffect* GetEffectPart() { return &m_part; }
    float GetYaw() const { return m_fYaw; }
    BOOL Is3DObj() const { return m_b3DObj; }
    ISimple3DObj* Get3DObj() { return m_p3DObj; }
    IGame3DEffect* GetEffectSet() { return m_pEffect; }
    int GetFrame() const { return m_nFrame; }

private:
    // The effect interface; (5 - r) x pi/4 as the yaw for direction r.
    class CEffectPart : public I3DMapEffect {
    public:
        explicit CEffectPart(C3DBattleMapEffect* pOwner) : m_pOwner(pOwner) {}
        void Die() override { m_pOwner->m_bDead = TRUE; }
        void SetPos(const CMyPos* pPosWorld) override;
        void GetPos(CMyPos* pPosBg) override;
        void SetDir(int nDir) override;
        void SetAngle(float, float) override {}
        void SetEffectValue(int nValue) override { m_pOwner->m_nEffectValue = nValue; }
        BOOL IsOver() override { return m_pOwner->m_bOver; }
        void SetFollowRole(OBJID) override {}
        C2DMapObj* GetMapObj() override { return m_pOwner; }
        IGame3DEffect* GetEffect() override { return m_pOwner->m_pEffect; }
        void MoveTo(int, int, int, int, DWORD) override {}

    private:
        C3DBattleMapEffect* m_pOwner;
    };

    void ShowEffect();
    void ShowModel();

    CEffectPart m_part{this};
    CGameMap* m_pMap = nullptr;
    int m_nBgX = 0;
    int m_nBgY = 0;
    BOOL m_bDelWhenOver = TRUE;
    BOOL m_bDead = FALSE;
    BOOL m_bShowAlways = FALSE;
    int m_nDeadCount = 0;
    int m_nEffectValue = 0;
    BOOL m_bLoop = FALSE;
    char m_szName[64] = {};
    float m_fYaw = 0.0f;
    float m_fPitch = 0.0f;
    float m_fRoll = 0.0f;
    BOOL m_bOver = FALSE;
    BOOL m_b3DObj = FALSE;
    int m_nFrame = 0;
    ISimple3DObj* m_p3DObj = nullptr;
    IGame3DEffect* m_pEffect = nullptr;
};
