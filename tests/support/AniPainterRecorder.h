// Records every animation frame the data library is asked to draw, installed
// for the recorder's lifetime.
#pragma once

#include <vector>

#include "platform/data/DataAni.h"

namespace testkit {

class AniPainterRecorder : public platform::data::IAniPainter {
public:
    AniPainterRecorder() : m_pOld(platform::data::GetAniPainter()) { platform::data::SetAniPainter(this); }
    ~AniPainterRecorder() override { platform::data::SetAniPainter(m_pOld); }
    AniPainterRecorder(const AniPainterRecorder&) = delete;
    AniPainterRecorder& operator=(const AniPainterRecorder&) = delete;

    void DrawFrame(const platform::data::CAniFrame&, const platform::data::CFrameDraw& draw) override {
        m_vecDraw.push_back(draw);
    }
    const std::vector<platform::data::CFrameDraw>& Draws() const { return m_vecDraw; }
    void Clear() { m_vecDraw.clear(); }

private:
    platform::data::IAniPainter* m_pOld;
    std::vector<platform::data::CFrameDraw> m_vecDraw;
};

}  // namespace testkit
