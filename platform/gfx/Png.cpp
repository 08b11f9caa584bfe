// PNG files of surfaces, written with libpng.
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <png.h>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/gfx/Screen.h"

namespace platform::gfx {

namespace {

// The row pointers lead into the caller's buffer, which must live until this returns. The file
// stays open on success and on failure; closing it is the caller's part.
bool WriteRows(FILE* file, const Surface& surface, const std::vector<png_bytep>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports errors by jumping back here, so this has to stand before the writing calls.
    // Both structures are freed on this way out too.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface.width), static_cast<png_uint_32>(surface.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A low level trades file size for speed; the pixels are the same at any level.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool SavePng(const Surface& surface, const std::string& path) {
    if (surface.width <= 0 || surface.height <= 0) return false;
    // RGBA bytes, row by row.
    std::vector<unsigned char> bytes(static_cast<size_t>(surface.width) * surface.height * 4);
    std::vector<png_bytep> rows(static_cast<size_t>(surface.height));
    for (int y = 0; y < surface.height; ++y) {
        unsigned char* out = bytes.data() + static_cast<size_t>(y) * surface.width * 4;
        // The pointer stays valid because the byte buffer is never resized after this.
        rows[static_cast<size_t>(y)] = out;
        const uint32_t* in = surface.Row(y);
        for (int x = 0; x < surface.width; ++x) {
            // Channels are taken out of the ARGB word one at a time, giving the R, G, B, A byte
            // order that WriteRows declares.
            out[4 * x] = static_cast<unsigned char>(Red(in[x]));
            out[4 * x + 1] = static_cast<unsigned char>(Green(in[x]));
            out[4 * x + 2] = static_cast<unsigned char>(Blue(in[x]));
            out[4 * x + 3] = static_cast<unsigned char>(Alpha(in[x]));
        }
    }
    FILE* file = platform::OpenFile(path.c_str(), "wb", true);
    if (!file) {
        platform::Logf("SavePng: cannot open %s", path.c_str());
        return false;
    }
    const bool ok = WriteRows(file, surface, rows);
    // Buffered data may reach the disk only on closing, so a full disk can show up here. The file
    // is closed even when writing failed.
    const bool closed = std::fclose(file) == 0;
    return ok && closed;
}

}  // namespace platform::gfx
