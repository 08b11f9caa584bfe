// The effect list behind IGame3DEffect, IMy3DEffect and the role view's part
// effects: playing, stepping and drawing named effects.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/scene3d/EffectLibrary.h"

namespace platform::scene3d {

class EffectSet {
public:
    int Add(const char* name);
    void RemoveAll() { m_effects.clear(); }
    void RemoveIndex(int index);
    void RemoveName(const char* name);
    bool Has(const char* name) const;
    int IndexOf(const char* name) const;
    bool Empty() const { return m_effects.empty(); }
    size_t Size() const { return m_effects.size(); }
    // One frame for every effect; true when the set is empty afterwards.
    bool Step();
    // Draws at scene point (x, y) lifted by z (negative z is up); -1: all.
    void Draw(float x, float y, float z, int index) const;

    // Index -1 applies to every effect.
    void SetRotation(float x, float y, float z, int index);
    void SetScale(float x, float y, float z, int index);
    void SetOffset(float x, float y, float z, int index);
    void SetColour(DWORD colour, int index);
    void SetRepeat(int index);
    void SetFrame(int frame, int index);
    void SetInterval(DWORD interval, int index);
    void SetPlayTime(DWORD time, int index);
    void SetAngle(int angle, int index);
    int FrameAmount(int index) const;
    int FrameOf(int index) const;
    void SetHeight(float height) { m_height = height; }

private:
    struct Effect {
        int index;
        const EffectDef* def;  // the library's, valid for the run
        int frame = 0;
        bool repeat = false;
        DWORD interval = 0;
        int angle = 0;
        float rotation[3] = {0, 0, 0};
        float scale[3] = {1, 1, 1};
        float offset[3] = {0, 0, 0};
        DWORD colour = 0;  // 0: the definition's
    };
    template <typename F>
    void ForIndex(int index, F apply);
    void DrawOne(const Effect& e, float x, float y, float z) const;

    std::vector<Effect> m_effects;
    int m_nextIndex = 0;
    float m_height = 0.0f;
};

}  // namespace platform::scene3d
