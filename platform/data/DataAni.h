// Animations of the game data set: a titled list of frames, each a picture
// (or a rectangle of one) with a tint colour. A frame is an IMyBitmap, the
// graphics library's picture, so callers draw it like any bitmap. This
// library never draws: the graphics library installs an IAniPainter, and
// every draw of a frame or an animation is handed to it. Without a painter
// nothing is drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/data/DataPicture.h"
#include "platform/gfx/IMyBitmap.h"

namespace platform::data {

class CAniFrame;

// What one draw of a frame asks for. width and height 0 mean the source size.
struct CFrameDraw {
    int x;
    int y;
    RECT source;  // in the picture's pixels
    int width;
    int height;
    int alpha;
    DWORD flags;
    // Blend factors by the device's numbers (see IMyBitmap::ShowBlend): Show
    // and ShowEx draw with 5 and 6 (source alpha over its inverse), ShowBlend
    // with its own, where 0 and 0 add.
    int srcBlend;
    int dstBlend;
};

class IAniPainter {
public:
    virtual ~IAniPainter() = default;
    virtual void DrawFrame(const CAniFrame& frame, const CFrameDraw& draw) = 0;
};
// The painter that draws every frame; null to draw nothing. Not owned.
void SetAniPainter(IAniPainter* painter);
IAniPainter* GetAniPainter();

class CAniFrame final : public IMyBitmap {
public:
    // `rect` null: the whole picture.
    CAniFrame(const CDataPicture* picture, const RECT* rect);
    ~CAniFrame() override = default;

    const CDataPicture* GetPicture() const { return m_picture; }
    // The rectangle of the picture that this frame shows.
    RECT GetSourceRect() const;
    // The tint of the next draws as ARGB.
    DWORD GetColor() const { return m_color; }

    // The data set owns its frames: Release does nothing.
    void Release() override {}
    void Show(int x, int y, int alpha = 0, DWORD flags = 0) const override;
    // `source` is in frame coordinates.
    void ShowEx(int x, int y, const RECT* source, int width, int height, int alpha = 0, DWORD flags = 0,
                DWORD extra = 0) const override;
    void ShowBlend(int x, int y, const RECT* source, int width, int height, int alpha, DWORD flags, int srcBlend,
                   int dstBlend) const override;
    int GetWidth() const override;
    int GetHeight() const override;
    void GetSize(int& width, int& height) const override;
    // 0xFFFFFFFF as loaded.
    void SetColor(DWORD alpha, DWORD red, DWORD green, DWORD blue) override;
    // TRUE where the frame's pixel at (x, y) has alpha 0, and outside the frame.
    BOOL IsTransparent(int x, int y) const override;

private:
    const CDataPicture* m_picture;
    bool m_hasRect;
    RECT m_rect;
    DWORD m_color = 0xFFFFFFFF;
};

class IDataAni {
public:
    virtual ~IDataAni() = default;
    virtual int GetFrameAmount() const = 0;
    // Null for a frame outside the animation. The frame belongs to the
    // animation (its Release does nothing).
    virtual IMyBitmap* GetFrame(int frame) = 0;
    // FALSE (and 0 x 0) for a frame outside the animation.
    virtual BOOL GetSize(int frame, int& width, int& height) const = 0;
    // Draws a frame at (x, y). TRUE when the frame lies past the last one (the
    // animation has ended; nothing is drawn), FALSE when it was drawn.
    virtual BOOL Show(int frame, int x, int y, int alpha, DWORD flags) = 0;
    // Stretched draw of a source rectangle of the frame (null: all of it).
    virtual BOOL ShowEx(int frame, int x, int y, const RECT* source, int width, int height, int alpha,
                        DWORD flags) = 0;
};

class CDataAni final : public IDataAni {
public:
    explicit CDataAni(std::string title) : m_title(std::move(title)) {}
    const std::string& GetTitle() const { return m_title; }
    void AddFrame(std::unique_ptr<CAniFrame> frame) { m_frames.push_back(std::move(frame)); }

    int GetFrameAmount() const override { return static_cast<int>(m_frames.size()); }
    IMyBitmap* GetFrame(int frame) override;
    BOOL GetSize(int frame, int& width, int& height) const override;
    BOOL Show(int frame, int x, int y, int alpha, DWORD flags) override;
    BOOL ShowEx(int frame, int x, int y, const RECT* source, int width, int height, int alpha,
                DWORD flags) override;

private:
    std::string m_title;
    std::vector<std::unique_ptr<CAniFrame>> m_frames;
};

}  // namespace platform::data
