// A creature or a non-player character shown as a turning figure inside a
// dialog: no role, map or server behind it; its look, size, offset and two
// motions come from "ini/3DSimpleRole.ini" ("Pet%d" or "Npc%d").
#pragma once

#include "platform/core/Types.h"
#include "role/GameEffectSet.h"

class IRoleView;
class ISimple3DObj;

// What a dialog passes each time it draws the figure.
struct DSimpleRole {
    int nNumber;
    int nPosX;
    int nPosY;
    int nDir;
    int nReserved;
    int nScale;  // percent; 0 uses the section's "Size"
    float fAlpha;
};

class CSimpleRole {
public:
    CSimpleRole();
    virtual ~CSimpleRole();
    CSimpleRole(const CSimpleRole&) = delete;
    CSimpleRole& operator=(const CSimpleRole&) = delete;

    // A creature drawn with the role view.
    int SetPetLook(DSimpleRole info);
    // A non-player character drawn with the simple 3D object.
    int SetNpcLook(DSimpleRole info);
    // A non-player character drawn with the role view.
    int SetNpcViewLook(DSimpleRole info);
    // The next show reloads the effect; for 999 ms only the effect is drawn.
    void ReloadEffect() { m_bReloadEffect = TRUE; }

    int GetNumber() const { return m_nNumber; }
    // The next show loads its look again.
    void ResetLook() { m_nNumber = -1; }
    int GetMotion() const { return m_nMotion; }
    int GetFrame() const { return m_nFrame; }
    int GetSize() const { return m_nSize; }
    IRoleView* GetRoleView() const { return m_pRoleView; }
    ISimple3DObj* GetObject() const { return m_pObject; }
    CGameEffectSet& GetEffect() { return m_objEffect[0]; }
    int GetLoadCount() const { return m_nLoads; }
    // The scale the body was last placed with; the body was drawn in the last show.
    float GetShownScale() const { return m_fShownScale; }
    BOOL WasBodyDrawn() const { return m_bBodyDrawn; }

private:
    enum Variant { PET, NPC_OBJECT, NPC_VIEW };
    int Show(Variant eVariant, const DSimpleRole& info);
    void Load(Variant eVariant, int nNumber);
    // The frame count of the current motion; -1 when the object's motion is missing.
    int TakeFrameAmount(Variant eVariant);

    int m_nNumber = -1;
    IRoleView* m_pRoleView = nullptr;
    ISimple3DObj* m_pObject = nullptr;
    int m_nLook = 0;
    int m_nSize = 100;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    int m_nStandByMotion = 0;
    int m_nBlazeMotion = 0;
    int m_nMotion = 0;
    int m_nFrameAmount = 0;
    int m_nFrame = 0;
    DWORD m_dwCycleStart = 0;
    BOOL m_bMotionSwitch = FALSE;
    CGameEffectSet m_objEffect[2];
    BOOL m_bReloadEffect = FALSE;
    DWORD m_dwEffectStart = 0;
    void* m_pOwned = nullptr;
    int m_nLoads = 0;
    float m_fShownScale = 0;
    BOOL m_bBodyDrawn = FALSE;
};
