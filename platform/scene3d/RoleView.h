// The role view: the 3D body of a role. Here a paper doll - a ground shadow,
// a body coloured by its look and garment, a head with hair, a weapon stroke,
// bobbing with its frame - tinted, lit and placed through the game camera.
//
// The role tells the body what to show through numbered variables (0..127;
// 0 look, 1 hair, 3 garment, 5 right weapon, 6 left weapon, 8 frame; 39
// answers 1 until set: the body has a ground spot for the simple shadow).
// Colours may come as 0..1 factors or as 0..255 byte values.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/D3DX.h"

class IGame3DEffect;

namespace platform::data {
class CDataTexture;
}

// A named child object of the body ("arrows": the effect set of stuck arrows).
class IRoleViewChild {
public:
    virtual IGame3DEffect* QueryEffect(const char* pszName) = 0;

protected:
    virtual ~IRoleViewChild() = default;
};

class IRoleView {
public:
    virtual void Release() = 0;
    virtual void SetVariable(int nIndex, int nValue) = 0;
    virtual int GetVariable(int nIndex) = 0;
    // Starts an action; answers its frame count (the body motion's, from the
    // game data set).
    virtual int SetAction(int nAction, int nLoop, int nInView, int nWorldX, int nWorldY, int nFlag,
                          int nTerrain) = 0;
    // Scene position, height (negative is up), angle in degrees and scale.
    virtual void SetPos(int x, int y, float fHeight, int nAngle, float fScale) = 0;
    virtual void SetLight(int nShadowMode, float fX, float fY, float fZ, float fAmbient, float fRed,
                          float fGreen, float fBlue) = 0;
    virtual void SetColor(float fAlpha, float fRed, float fGreen, float fBlue) = 0;
    // Draws the body (and its part effects); (x, y) is the caller's view
    // origin. Nonzero when something was drawn.
    virtual BOOL Draw(int x, int y) = 0;
    // Draws at the translation of `pMatrix` instead of the own position.
    virtual BOOL DrawWithMatrix(int x, int y, const D3DXMATRIX* pMatrix) = 0;
    // 1 until the body is linked to a carrier, 0 after.
    virtual int GetLinkMode() = 0;
    virtual void LinkTo(IRoleView* pCarrier) = 0;
    // A translation to the named part's point (the seat for "mount").
    virtual BOOL GetPartMatrix(const char* pszPart, const char* pszBone, D3DXMATRIX* pMatrix) = 0;
    virtual void AddPartEffect(int nPart, const char* pszName) = 0;
    virtual void DelPartEffect(int nPart, const char* pszName) = 0;
    virtual BOOL HasPartEffect(int nPart, const char* pszName) = 0;
    virtual void AddEffect(int nValue, const char* pszName) = 0;
    virtual void DelEffect(int nValue, const char* pszName) = 0;
    // Part 5 is the right weapon, 6 the left one.
    virtual void ShowPart(int nPart, BOOL bShow) = 0;
    virtual void StopMotion() = 0;

    // Operations known by number; recorded, with the effect named beside.
    virtual void Slot02(int nAction) = 0;  // queues an action
    // TRUE when the screen point lies on the body as last drawn.
    virtual BOOL Slot09(int x, int y, int nRefX, int nRefY) = 0;
    virtual IRoleViewChild* Slot13() = 0;  // the child objects
    virtual void Slot14(int nValue, const char* pszName) = 0;
    virtual void Slot19(int nKind, int nValue) = 0;  // freezes the frame while set
    virtual void Slot20(int nSwitch, int nValue) = 0;
    // Body textures: the first tints the body by its colour.
    virtual void Slot21(platform::data::CDataTexture* pTexture, platform::data::CDataTexture* pSecond,
                        int nValue) = 0;
    // The texture id of a part for a look key.
    virtual DWORD Slot22(const char* pszPart, DWORD dwKey) = 0;
    virtual void Slot23(int a, int b) = 0;
    virtual void Slot26(BOOL bQueue) = 0;

    void Slot08(int nPart, const char* pszName) { AddPartEffect(nPart, pszName); }
    BOOL Slot24(int nPart, const char* pszName) { return HasPartEffect(nPart, pszName); }

protected:
    virtual ~IRoleView() = default;
};

// A body of any kind (never null here; callers still test it).
IRoleView* RoleViewCreate(int nKind);
