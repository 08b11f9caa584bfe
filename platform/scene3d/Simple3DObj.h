// The 3D object library's model object: here a textured quad standing on its
// scene point, drawn through the game camera.
#pragma once

#include "platform/core/Types.h"

namespace platform::data {
class CDataTexture;
}

class ISimple3DObj {
public:
    virtual void Release() = 0;
    // Draws the model; (x, y) is the caller's view origin, recorded.
    virtual void Show(int x, int y, int nReserved1, int nReserved2) = 0;
    // Scene position, height (negative is up), angle and scale.
    virtual void SetPos(int x, int y, int nHeight, int nAngle, float fScale) = 0;
    virtual void Slot05(float fValue) = 0;
    virtual void SetRotation(float fX, float fY, float fZ) = 0;
    // Shadow mode, light position, ambient level and light colour.
    virtual void Slot08(int nMode, float fX, float fY, float fZ, float fAmbient, float fRed, float fGreen,
                        float fBlue) = 0;
    virtual void Slot09(int nValue) = 0;
    virtual void Slot10(int nValue) = 0;
    // Alpha and colour factors, 0..1 (or 0..255).
    virtual void SetColor(float fAlpha, float fRed, float fGreen, float fBlue) = 0;
    virtual void Slot14(int nFrame) = 0;
    virtual void Slot16(int nValue) = 0;
    virtual void Slot17(float fX, float fY, float fZ) = 0;
    virtual void SetLook(int nLook) = 0;
    virtual void SetMotion(int nMotion) = 0;
    virtual void Prepare(int nValue) = 0;
    virtual void SetTexture(platform::data::CDataTexture* pTexture, DWORD dwTextureId, int nValue) = 0;
    // Type 2: `pTransform` holds the quad's width and height.
    virtual void SetTransform(int nType, const float* pTransform, float* pOut) = 0;
    // Triangles of a procedural object (three xyz vertices and three uv pairs
    // each); kept as a count. FALSE without data.
    virtual BOOL AddProcPhy(int nTriangles, const float* pVertex, const float* pTexCoor) = 0;

    // The model's size factor (times the scale of SetPos).
    virtual void SetFactor(float fFactor) = 0;
    // Whether a point of the screen lies on the model as last drawn.
    virtual BOOL HitTest(int x, int y) const = 0;

    // The numbered names callers use for the operations above.
    void Slot02(int x, int y, int a, int b) { Show(x, y, a, b); }
    void Slot04(int x, int y, int nHeight, int nAngle, float fScale) { SetPos(x, y, nHeight, nAngle, fScale); }
    void Slot07(float fX, float fY, float fZ) { SetRotation(fX, fY, fZ); }
    void Slot12(float fAlpha, float fRed, float fGreen, float fBlue) { SetColor(fAlpha, fRed, fGreen, fBlue); }

protected:
    virtual ~ISimple3DObj() = default;
};

// A model of any id (never null here; callers still test it).
ISimple3DObj* Simple3DObjCreate(DWORD dwModelId);
// A procedural object textured with a texture id; drawn like a model.
ISimple3DObj* Simple3DProcedureObjCreate(DWORD dwTextureId, int a, int b, int c, int d);
