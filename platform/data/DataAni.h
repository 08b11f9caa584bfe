// Animations of the game data set: a titled list of frames, each a picture
// (or a rectangle of one) with a tint colour. Drawing is the graphics
// library's: it installs an IAniPainter, and every Show of a frame or an
// animation is handed to it. Without a painter nothing is drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/data/DataPicture.h"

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
};

class IAniPainter {
public:
    virtual ~IAniPainter() = default;
    virtual void DrawFrame(const CAniFrame& frame, const CFrameDraw& draw) = 0;
};
// The painter that draws every frame; null to draw nothing. Not owned.
void SetAniPainter(IAniPainter* painter);
IAniPainter* GetAniPainter();

class CAniFrame {
public:
    // `rect` null: the whole picture.
    CAniFrame(const CDataPicture* picture, const RECT* rect);

    const CDataPicture* GetPicture() const { return m_picture; }
    // The rectangle of the picture that this frame shows.
    RECT GetSourceRect() const;
    int GetWidth() const;
    int GetHeight() const;
    void GetSize(int& width, int& height) const;
    // Tint of the next draws (alpha, red, green, blue); 0xFFFFFFFF as loaded.
    void SetColor(DWORD alpha, DWORD red, DWORD green, DWORD blue);
    DWORD GetColor() const { return m_color; }
    // TRUE where the frame's pixel at (x, y) has alpha 0, and outside the frame.
    BOOL IsTransparent(int x, int y) const;
    void Show(int x, int y, int alpha = 0, DWORD flags = 0) const;
    // `source` null: the whole frame; width or height 0: the source size.
    void ShowEx(int x, int y, const RECT* source, int width, int height, int alpha = 0, DWORD flags = 0,
                DWORD extra = 0) const;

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
    // Null for a frame outside the animation.
    virtual CAniFrame* GetFrame(int frame) = 0;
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
    CAniFrame* GetFrame(int frame) override;
    BOOL GetSize(int frame, int& width, int& height) const override;
    BOOL Show(int frame, int x, int y, int alpha, DWORD flags) override;
    BOOL ShowEx(int frame, int x, int y, const RECT* source, int width, int height, int alpha,
                DWORD flags) override;

private:
    std::string m_title;
    std::vector<std::unique_ptr<CAniFrame>> m_frames;
};

}  // namespace platform::data
