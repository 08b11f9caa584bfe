// A picture of the data libraries: a PNG file, a solid colour, the generated
// checker that stands in for a missing texture, or a copy of pixels drawn
// elsewhere (a texture made from a render target). Its pixels are 32-bit
// ARGB, row by row, decoded on first use (from any thread); the graphics
// library draws them, this library never does.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Types.h"

namespace platform::data {

class CDataPicture {
public:
    // A copy of width x height ARGB pixels, row by row; null or a side of 0
    // or less gives an empty picture.
    CDataPicture(const DWORD* argb, int width, int height);

    static std::unique_ptr<CDataPicture> File(std::string file);
    static std::unique_ptr<CDataPicture> Solid(DWORD argb, int width, int height);
    // 8 x 8 squares of a colour made from `seed` and its darker shade.
    static std::unique_ptr<CDataPicture> Checker(DWORD seed, int width, int height);
    // "#AARRGGBB WxH" or a file name; null (and a log line) for a bad text.
    static std::unique_ptr<CDataPicture> Parse(std::string_view text, const char* where, int line);

    bool IsFile() const { return m_kind == Kind::File; }
    // The client file name of a file picture ("" otherwise).
    const std::string& GetFile() const { return m_file; }
    // The colour of a solid picture, the base colour of a checker, the mean
    // colour (weighted by alpha) of a copy of pixels; 0 for a file.
    DWORD GetColor() const { return m_color; }
    // Size in pixels; 0 x 0 for a file that is missing or not a PNG.
    int GetWidth() const;
    int GetHeight() const;
    // width x height ARGB pixels; null for an empty picture.
    const DWORD* GetPixels() const;
    // Every pixel has one colour (a solid picture, or a file or copy of one
    // colour); false for an empty picture.
    bool IsUniform() const;

private:
    enum class Kind { File, Solid, Checker, Pixels };
    CDataPicture(Kind kind, std::string file, DWORD color, int width, int height);
    void Decode() const;

    Kind m_kind;
    std::string m_file;
    DWORD m_color;
    mutable int m_width;
    mutable int m_height;
    mutable std::vector<DWORD> m_pixels;
    mutable bool m_bUniform = false;
    mutable std::once_flag m_decoded;
};

}  // namespace platform::data
