/*
 * Keeps a list of named animations from one file and moves their frames on by elapsed time. Add
 * enters an effect with its frame count, Process works out the current frames from the clock, and
 * Show draws them without changing anything. Frames therefore stand still unless Process is called
 * regularly, and a finished one-shot effect stays in the list until Process removes it.
 */
#include "platform/gui/Gui3DEffect.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/gui/GuiDraw.h"

namespace {
constexpr int kDefaultFrames = 16;
constexpr DWORD kDefaultInterval = 100;
}  // namespace

CGui3DEffect::CGui3DEffect(const char* aniFile) : m_strAniFile(aniFile ? aniFile : "ani/Control.Ani") {}

CGui3DEffect::Effect* CGui3DEffect::Find(const char* name) {
    if (!name) return nullptr;
    for (Effect& e : m_vecEffect) {
        if (e.strName == name) return &e;
    }
    return nullptr;
}

const CGui3DEffect::Effect* CGui3DEffect::Find(const char* name) const {
    // Both versions share one search; the cast is harmless because Find modifies nothing.
    return const_cast<CGui3DEffect*>(this)->Find(name);
}

BOOL CGui3DEffect::Add(const char* name, BOOL bLoop, BOOL bShow) {
    if (!name || !*name) return FALSE;
    platform::data::IDataAni* ani = platform::gui::FindAni(m_strAniFile.c_str(), name);
    int frames = ani && ani->GetFrameAmount() > 0 ? ani->GetFrameAmount() : kDefaultFrames;
    // Adding a name again restarts it at frame 0 with the new flags but keeps the interval set for
    // it, and the list gets no second entry.
    if (Effect* e = Find(name)) {
        *e = Effect{name, bLoop, bShow, frames, 0, e->dwInterval, timeGetTime()};
        return TRUE;
    }
    m_vecEffect.push_back(Effect{name, bLoop, bShow, frames, 0, kDefaultInterval, timeGetTime()});
    return TRUE;
}

BOOL CGui3DEffect::Delete(const char* name) {
    if (!name) {
        bool any = !m_vecEffect.empty();
        m_vecEffect.clear();
        return any;
    }
    auto it = std::remove_if(m_vecEffect.begin(), m_vecEffect.end(), [name](const Effect& e) { return e.strName == name; });
    // Has to be asked before the erase, which invalidates the iterator.
    bool any = it != m_vecEffect.end();
    m_vecEffect.erase(it, m_vecEffect.end());
    return any;
}

BOOL CGui3DEffect::TestEffect(const char* name) const { return Find(name) != nullptr; }

void CGui3DEffect::Process() {
    const DWORD now = timeGetTime();
    for (Effect& e : m_vecEffect) {
        // An interval of 0 counts as 1 ms, which avoids a division by zero.
        const DWORD interval = std::max<DWORD>(1, e.dwInterval);
        // Unsigned subtraction still gives the right distance when the millisecond clock wraps
        // round to 0.
        const DWORD steps = (now - e.dwLastStep) / interval;
        if (steps == 0) continue;
        // Moves on by whole steps only, so the rest is not lost: with 250 ms gone at 100 ms a
        // frame, two steps are taken and 50 ms count towards the next.
        e.dwLastStep += steps * interval;
        long long frame = static_cast<long long>(e.nFrame) + steps;
        if (e.bLoop) {
            e.nFrame = static_cast<int>(frame % e.nFrames);
        } else {
            // A one-shot effect stops at nFrames, one past its last frame, which marks it for the
            // removal below: of 16 frames, frame 14 plus 5 steps gives 16.
            e.nFrame = static_cast<int>(std::min<long long>(frame, e.nFrames));
        }
    }
    m_vecEffect.erase(std::remove_if(m_vecEffect.begin(), m_vecEffect.end(),
                                     [](const Effect& e) { return !e.bLoop && e.nFrame >= e.nFrames; }),
                      m_vecEffect.end());
}

void CGui3DEffect::Show(int x, int y) {
    for (const Effect& e : m_vecEffect) {
        if (!e.bShow) continue;
        int w = 0, h = 0;
        // The size is that of frame 0, so all frames are centred by it; an effect without a
        // picture is skipped but keeps running.
        if (!platform::gui::GetPictureSize(m_strAniFile.c_str(), e.strName.c_str(), &w, &h)) continue;
        platform::gui::DrawPicture(m_strAniFile.c_str(), e.strName.c_str(), e.nFrame, x - w / 2, y - h / 2);
    }
}

void CGui3DEffect::EverPlay(const char* name) {
    for (Effect& e : m_vecEffect) {
        if (!name || e.strName == name) e.bLoop = TRUE;
    }
}

void CGui3DEffect::SetFrame(const char* name, int frame) {
    if (Effect* e = Find(name)) {
        // Add stores at least one frame, so the upper bound is never below 0. Resetting the step
        // time gives the chosen frame its full interval.
        e->nFrame = std::clamp(frame, 0, e->nFrames - 1);
        e->dwLastStep = timeGetTime();
    }
}

void CGui3DEffect::SetFrameInterval(const char* name, DWORD ms) {
    if (Effect* e = Find(name)) e->dwInterval = ms;
}

int CGui3DEffect::GetFrameAmount(const char* name) const {
    const Effect* e = Find(name);
    return e ? e->nFrames : 0;
}

int CGui3DEffect::GetFrame(const char* name) const {
    const Effect* e = Find(name);
    return e ? e->nFrame : 0;
}

CGui3DEffect* GameCreateGui3DEffect() { return new CGui3DEffect(); }
