/*
 * Makes pictures from files, colours or copied pixels and yields their ARGB pixels on request. The
 * factories keep just a file name or a colour with a size, while the public constructor copies its
 * pixels at once. Getters that need pixels go through Decode, which fills the mutable members once
 * under a once_flag, so const getters can be called from several threads.
 */
#include "platform/data/DataPicture.h"

#include <png.h>

#include <cstring>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/data/DataFile.h"

namespace platform::data {

namespace {

// Larger pictures are refused rather than decoded (a bad header must not ask
// for gigabytes).
constexpr png_uint_32 kMaxSide = 4096;

// The outputs are written only after the whole picture has decoded, so a failure leaves the
// caller's size and pixels as they were.
bool DecodePng(const std::string& bytes, int& width, int& height, std::vector<DWORD>& pixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    // Only the header has been read so far, so the limit applies before the pixel buffer is
    // allocated.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        return false;
    }
    // BGRA bytes are little-endian 0xAARRGGBB words.
    image.format = PNG_FORMAT_BGRA;
    std::vector<DWORD> buffer(static_cast<size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels = std::move(buffer);
    return true;
}

// The mean colour of the pixels, each weighted by its alpha.
DWORD MeanColor(const std::vector<DWORD>& pixels) {
    unsigned long long a = 0, r = 0, g = 0, b = 0;
    for (DWORD p : pixels) {
        const DWORD pa = p >> 24;
        a += pa;
        r += ((p >> 16) & 0xFF) * pa;
        g += ((p >> 8) & 0xFF) * pa;
        b += (p & 0xFF) * pa;
    }
    // Empty or fully transparent input stops here, before a division by zero. An opaque 0xFF0000FF
    // beside 0x00FFFFFF gives alpha 255 / 2 = 127 and blue 65025 / 255 = 255, so 0x7F0000FF: the
    // transparent white adds nothing to the colour.
    if (a == 0) return 0;
    return static_cast<DWORD>(((a / pixels.size()) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a));
}

bool AllOneColour(const std::vector<DWORD>& pixels) {
    if (pixels.empty()) return false;
    const DWORD first = pixels[0];
    for (DWORD p : pixels)
        if (p != first) return false;
    return true;
}

}  // namespace

CDataPicture::CDataPicture(const DWORD* argb, int width, int height)
    : m_kind(Kind::Pixels), m_color(0), m_width(0), m_height(0) {
    if (!argb || width <= 0 || height <= 0) return;
    m_width = width;
    m_height = height;
    m_pixels.assign(argb, argb + static_cast<size_t>(width) * height);
    m_color = MeanColor(m_pixels);
    m_bUniform = AllOneColour(m_pixels);
}

CDataPicture::CDataPicture(Kind kind, std::string file, DWORD color, int width, int height)
    : m_kind(kind), m_file(std::move(file)), m_color(color), m_width(width), m_height(height) {}

std::unique_ptr<CDataPicture> CDataPicture::File(std::string file) {
    return std::unique_ptr<CDataPicture>(new CDataPicture(Kind::File, std::move(file), 0, 0, 0));
}

std::unique_ptr<CDataPicture> CDataPicture::Solid(DWORD argb, int width, int height) {
    return std::unique_ptr<CDataPicture>(new CDataPicture(Kind::Solid, "", argb, width, height));
}

std::unique_ptr<CDataPicture> CDataPicture::Checker(DWORD seed, int width, int height) {
    // A cheap integer hash spreads neighbouring ids over different colours.
    DWORD h = seed * 2654435761u;
    h ^= h >> 15;
    // Opaque, with at least 0x40 in each channel so that the halved shade stays distinct; seed 0
    // gives 0xFF404040 here and 0xFF202020 in Decode.
    DWORD color = 0xFF000000 | (h & 0x00FFFFFF) | 0x00404040;
    return std::unique_ptr<CDataPicture>(new CDataPicture(Kind::Checker, "", color, width, height));
}

std::unique_ptr<CDataPicture> CDataPicture::Parse(std::string_view text, const char* where, int line) {
    text = Trim(text);
    if (text.empty()) {
        LogDataLine(where, line, "empty picture");
        return nullptr;
    }
    if (text[0] != '#') return File(std::string(text));
    // "#80FF0000 16x8" splits into a nine-character colour and a size that is cut at the x. A
    // second space makes a third part and is refused; an empty side, as in "x8", parses as 0 and
    // fails the w <= 0 test.
    std::vector<std::string_view> parts = SplitAt(text, ' ');
    I64 color = 0, w = 0, h = 0;
    std::string_view size = parts.size() == 2 ? parts[1] : std::string_view();
    size_t x = size.find_first_of("xX");
    if (parts.size() != 2 || parts[0].size() != 9 || x == std::string_view::npos ||
        !ParseNumber(std::string("0x") + std::string(parts[0].substr(1)), color) ||
        !ParseNumber(size.substr(0, x), w) || !ParseNumber(size.substr(x + 1), h) || w <= 0 || h <= 0 ||
        w > static_cast<I64>(kMaxSide) || h > static_cast<I64>(kMaxSide)) {
        LogDataLine(where, line, "a solid picture is \"#AARRGGBB WxH\"");
        return nullptr;
    }
    return Solid(static_cast<DWORD>(color), static_cast<int>(w), static_cast<int>(h));
}

// A missing or unreadable file stays 0 x 0 and is not tried again, since the flag is spent either
// way.
void CDataPicture::Decode() const {
    std::call_once(m_decoded, [this] {
        if (m_kind == Kind::File) {
            std::string bytes;
            if (!ReadWholeFile(m_file.c_str(), bytes, kMaxDataFileSize)) {
                Logf("picture %s: missing", m_file.c_str());
            } else if (!DecodePng(bytes, m_width, m_height, m_pixels)) {
                Logf("picture %s: not a readable PNG", m_file.c_str());
            }
            m_bUniform = AllOneColour(m_pixels);
            return;
        }
        if (m_kind == Kind::Pixels) return;  // copied when made
        m_pixels.resize(static_cast<size_t>(m_width) * m_height);
        DWORD dark = (m_color & 0xFF000000) | ((m_color >> 1) & 0x007F7F7F);
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                // The shifts number the 8-pixel squares: pixel (8, 0) gives 1 + 0, odd, so dark,
                // and (8, 8) gives 2, so light.
                bool light = m_kind == Kind::Solid || (((x >> 3) + (y >> 3)) & 1) == 0;
                m_pixels[static_cast<size_t>(y) * m_width + x] = light ? m_color : dark;
            }
        }
        m_bUniform = AllOneColour(m_pixels);
    });
}

// Only a file learns its size by decoding; the other kinds answer without building pixels.
int CDataPicture::GetWidth() const {
    if (m_kind == Kind::File) Decode();
    return m_width;
}

int CDataPicture::GetHeight() const {
    if (m_kind == Kind::File) Decode();
    return m_height;
}

bool CDataPicture::IsUniform() const {
    Decode();
    return m_bUniform;
}

// The pointer holds as long as the picture lives, because nothing changes m_pixels after the
// single decode.
const DWORD* CDataPicture::GetPixels() const {
    Decode();
    return m_pixels.empty() ? nullptr : m_pixels.data();
}

}  // namespace platform::data
