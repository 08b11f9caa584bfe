// A named 3D effect, or a simple 3D model ("$" and its number), standing at a
// map position. Skill and screen effects drive it through its effect part
// I3DMapEffect; the layer that holds it deletes it once it reports finished.
#pragma once

#include <cstdio>

#include "base/MotionValue.h"
#include "map/2DMapObj.h"

class C2DMapObj;
class C3DMapEffect;
class IGame3DEffect;
class ISimple3DObj;
struct AutoMoveSchedule;

constexpr int MAP_3DEFFECT = 10;
constexpr int MAP_3DEFFECTEX = 19;

class I3DMapEffect {
public:
    virtual void Die() = 0;
    // A world position; kept in background coordinates.
    virtual void SetPos(const CMyPos* pPosWorld) = 0;
    // The background position as kept.
    virtual void GetPos(CMyPos* pPosBg) = 0;
    virtual void SetDir(int nDir) = 0;
    virtual void SetAngle(float fYaw, float fPitch) = 0;
    virtual void SetEffectValue(int nValue) = 0;
    virtual BOOL IsOver() = 0;
    virtual void SetFollowRole(OBJID idRole) = 0;
    virtual C2DMapObj* GetMapObj() = 0;
    virtual IGame3DEffect* GetEffect() = 0;
    // Moves from one cell to another in dwMs milliseconds.
    virtual void MoveTo(int nX0, int nY0, int nX1, int nY1, DWORD dwMs) = 0;

protected:
    ~I3DMapEffect() = default;
};

class C3DMapEffect : public C2DMapObj {
public:
    C3DMapEffect();
    ~C3DMapEffect() override;

    // Null for a null name or a failed Create; the caller adds the object to a
    // layer.
    static C3DMapEffect* CreateNew(MapLayer* pLayer, int x, int y, const char* pszName, BOOL bDelWhenOver,
                                   BOOL bLoop, BOOL bShowAlways);
    // (x, y) in world pixels. The name may carry a state and a time entry
    // before an "@"; "$n" shows model n.
    BOOL Create(MapLayer* pLayer, int x, int y, const char* pszName, BOOL bDelWhenOver, BOOL bLoop);
    // A map file record: 64 bytes of name, x and y in world pixels.
    virtual BOOL Load(FILE* pFile);

    int GetObjType() override { return MAP_3DEFFECT; }
    using C2DMapObj::Process;
    void Process(BOOL* pbOver) override;
    void Show(int nParam) override;
    BOOL IsActive() override;
    virtual BOOL IsName(const char* pszName);

    I3DMapEffect* GetEffectPart() { return &m_part; }
    // The effect that owns an effect part; null for null.
    static C3DMapEffect* FromEffectPart(I3DMapEffect* pPart);

    int GetFrame() const { return m_nFrame; }
    BOOL Is3DObj() const { return m_b3DObj; }
    ISimple3DObj* Get3DObj() { return m_p3DObj; }
    const char* GetName() const { return m_szName; }
    float GetYaw() const { return m_fYaw; }

protected:
    // Where the effect is drawn this frame, in background pixels.
    virtual void ShowEffectAt(int nBgX, int nBgY);
    virtual void ShowModelExtra() {}
    virtual void ShowEffectExtra() {}
    void FinishLoad();

    class CEffectPart : public I3DMapEffect {
    public:
        explicit CEffectPart(C3DMapEffect* pOwner) : m_pOwner(pOwner) {}
        void Die() override;
        void SetPos(const CMyPos* pPosWorld) override;
        void GetPos(CMyPos* pPosBg) override;
        void SetDir(int nDir) override;
        void SetAngle(float fYaw, float fPitch) override;
        void SetEffectValue(int nValue) override { m_pOwner->m_nEffectValue = nValue; }
        BOOL IsOver() override { return m_pOwner->m_bOver; }
        void SetFollowRole(OBJID idRole) override { m_pOwner->m_idFollow = idRole; }
        C2DMapObj* GetMapObj() override { return m_pOwner; }
        IGame3DEffect* GetEffect() override { return m_pOwner->m_pEffect; }
        void MoveTo(int nX0, int nY0, int nX1, int nY1, DWORD dwMs) override;

    private:
        C3DMapEffect* m_pOwner;
    };

    CEffectPart m_part;
    int m_nBgX = 0;
    int m_nBgY = 0;
    BOOL m_bDelWhenOver = FALSE;
    BOOL m_bDead = FALSE;
    int m_nDeadCount = 0;
    BOOL m_bShowAlways = FALSE;
    int m_nEffectValue = 0;
    BOOL m_bLoop = FALSE;
    char m_szName[64] = {};
    float m_fYaw = 0.0f;
    float m_fPitch = 0.0f;
    BOOL m_bOver = FALSE;
    BOOL m_b3DObj = FALSE;
    ISimple3DObj* m_p3DObj = nullptr;
    int m_nFrame = 0;
    IGame3DEffect* m_pEffect = nullptr;
    OBJID m_idFollow = 0;
    AutoMoveSchedule* m_pTimeEntry = nullptr;
    CMotionValue m_mvX;
    CMotionValue m_mvY;
    BOOL m_bMoving = FALSE;
    BOOL m_bTrack = FALSE;
};

// A 3D map effect with a third rotation triple and, in state 4, a position
// that follows the time configuration.
class C3DMapEffectEx : public C3DMapEffect {
public:
    int GetObjType() override { return MAP_3DEFFECTEX; }
    // 64 bytes of name, x, y, an unused float, pitch, yaw, three values.
    BOOL Load(FILE* pFile) override;

protected:
    void ShowEffectAt(int nBgX, int nBgY) override;
    void ShowModelExtra() override;
    void ShowEffectExtra() override;

    int m_nParam0 = 0;
    int m_nParam1 = 0;
    int m_nParam2 = 0;
    int m_nTrackX = 0;
    int m_nTrackY = 0;
};

I3DMapEffect* Create3DMapEffect(MapLayer* pLayer, int x, int y, const char* pszName, BOOL bDelWhenOver, BOOL bLoop,
                                BOOL bShowAlways);
