// The 3D object library's effect set: named effects that play frame by frame
// and draw at a scene point through the game camera.
//
// Effects are known by name (see EffectLibrary.h). Add answers an index that
// stays with its effect until it is removed. Process steps every effect one
// frame; an effect that is not repeating leaves the set after its last frame,
// and Process answers nonzero once the set is empty. An effect repeats when its
// definition loops, or after Clear or StartIndex named it.
#pragma once

#include "platform/core/Types.h"

class IGame3DEffect {
public:
    virtual void Release() = 0;
    virtual int Process() = 0;
    virtual void RemoveAll() = 0;
    // At scene point (x, y); index -1 draws every effect.
    virtual void Show(int x, int y, int nIndex) = 0;
    virtual int Add(const char* pszName, int nLoop) = 0;
    virtual void DeleteByIndex(int nIndex) = 0;
    virtual void Delete(const char* pszName) = 0;
    // Index -1 sets every effect. Angles in radians.
    virtual void SetRotation(float fX, float fY, float fZ, int nIndex, int nReserved) = 0;
    virtual void SetScale(float fX, float fY, float fZ, int nIndex, int nReserved) = 0;
    virtual void SetOffset(float fX, float fY, float fZ, int nIndex, int nReserved) = 0;
    virtual void BeginSettings() = 0;
    // Lifts the whole set above its drawing point.
    virtual void SetHeight(float fHeight) = 0;
    virtual void SetColor(DWORD dwColor, int nIndex, int nReserved) = 0;
    // Frames of the effect of an index; -1: of the first effect. 0 when none.
    virtual int GetFrameAmount(int nIndex) = 0;
    virtual int Test(const char* pszName) = 0;
    virtual void StartIndex(int nIndex) = 0;
    virtual void SetFrame(int nFrame, int nIndex) = 0;
    virtual void SetOption(int nOption) = 0;
    // Makes the effect of an index (every effect for -1) repeat from its
    // first frame.
    virtual void Clear(int nIndex) = 0;
    // The index of the first effect of a name, -1 when none.
    virtual int GetEffectIndex(const char* pszName) = 0;
    virtual void SetAngle(int nAngle, int nIndex) = 0;
    // Frame time in ms of an index (0: one frame per Process).
    virtual void SetFrameInterval(DWORD dwInterval, int nIndex) = 0;
    // Moves the effect of an index (or every effect) to the frame of that time.
    virtual void SetPlayTime(DWORD dwTime, int nIndex) = 0;
    // Kept and recorded; their meaning is the original library's.
    virtual void Slot17(int a, int b, int c, void* p) = 0;
    virtual void Slot19(float fValue) = 0;
    virtual void Slot32(int a, int b) = 0;

    // The same operations under the other names callers use for them.
    void Reset() { RemoveAll(); }
    void ClearAll() { RemoveAll(); }
    void Slot02() { RemoveAll(); }
    void Slot11(float fX, float fY, float fZ, int nIndex, int nReserved) { SetRotation(fX, fY, fZ, nIndex, nReserved); }
    void Slot12(float fX, float fY, float fZ, int nIndex, int nReserved) { SetScale(fX, fY, fZ, nIndex, nReserved); }
    void Slot13(float fX, float fY, float fZ, int nIndex, int nReserved) { SetOffset(fX, fY, fZ, nIndex, nReserved); }
    void Slot21(DWORD dwColor, int nIndex, int nReserved) { SetColor(dwColor, nIndex, nReserved); }

protected:
    virtual ~IGame3DEffect() = default;
};

// Never null here; callers still test it.
IGame3DEffect* Game3DEffectCreate(void* pReserved = nullptr);
// Reads the effect definitions again; TRUE.
BOOL LoadAdjustConfig();
