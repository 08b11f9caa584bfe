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

    void DrawFrame(const platform::data::CAniFrame& frame, const platform::data::CFrameDraw& draw) override {
        m_vecDraw.push_back(draw);
        m_vecFrame.push_back(&frame);
    }
    const std::vector<platform::data::CFrameDraw>& Draws() const { return m_vecDraw; }
    // The frame of each draw, in the same order.
    const std::vector<const platform::data::CAniFrame*>& Frames() const { return m_vecFrame; }
    // The draws of one frame.
    std::vector<platform::data::CFrameDraw> DrawsOf(const void* pFrame) const {
        std::vector<platform::data::CFrameDraw> out;
        for (size_t i = 0; i < m_vecFrame.size(); ++i)
            if (m_vecFrame[i] == pFrame) out.push_back(m_vecDraw[i]);
        return out;
    }
    void Clear() {
        m_vecDraw.clear();
        m_vecFrame.clear();
    }

private:
    platform::data::IAniPainter* m_pOld;
    std::vector<platform::data::CFrameDraw> m_vecDraw;
    std::vector<const platform::data::CAniFrame*> m_vecFrame;
};

}  // namespace testkit
