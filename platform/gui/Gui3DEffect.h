// Named effects played over a window or a grid cell. An effect is a title
// of the control animation file; its frames advance by time (100 ms a frame
// unless set), a looping effect starts over, a one-shot effect ends after
// its last frame and is removed. A title without a picture counts 16 frames.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CGui3DEffect {
public:
    explicit CGui3DEffect(const char* aniFile = nullptr);
    virtual ~CGui3DEffect() = default;

    BOOL Add(const char* name, BOOL bLoop = TRUE, BOOL bShow = TRUE);
    // A null name removes every effect.
    BOOL Delete(const char* name);
    BOOL TestEffect(const char* name) const;
    // Draws every shown effect with its current frame centred on (x, y).
    void Show(int x, int y);
    // Advances the frames to now; removes one-shot effects that have ended.
    void Process();
    void Clear() { m_vecEffect.clear(); }
    // The effect (every effect for null) loops from now on.
    void EverPlay(const char* name = nullptr);
    void SetFrame(const char* name, int frame);
    void SetFrameInterval(const char* name, DWORD ms);
    // The frame count of an effect; 0 when it is not there.
    int GetFrameAmount(const char* name) const;
    int GetFrame(const char* name) const;
    bool IsEmpty() const { return m_vecEffect.empty(); }

private:
    struct Effect {
        std::string strName;
        BOOL bLoop;
        BOOL bShow;
        int nFrames;
        int nFrame;
        DWORD dwInterval;
        DWORD dwLastStep;
    };
    Effect* Find(const char* name);
    const Effect* Find(const char* name) const;

    std::string m_strAniFile;
    std::vector<Effect> m_vecEffect;
};

CGui3DEffect* GameCreateGui3DEffect();
