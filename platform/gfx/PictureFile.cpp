/*
 * Turns JPEG, PNG and BMP files into a Surface of ARGB pixels. LoadPictureFile reads the bytes and
 * passes them to DecodePicture, which picks a decoder by the leading bytes. Each decoder checks
 * the picture's sides before it sizes the surface, so a forged header cannot demand a huge
 * allocation. A decoder may fail after it has filled part of the surface; DecodePicture then
 * empties it.
 */
#include "platform/gfx/PictureFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "platform/core/Files.h"

namespace platform::gfx {

namespace {

constexpr long long kMaxPictureFile = 32ll * 1024 * 1024;

// Values are put together byte by byte, so neither the alignment of the data nor the byte order of
// the machine matters.
uint32_t PicLe16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t PicLe32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// The wide parameters take the unsigned 32-bit sizes of PNG and JPEG and the signed ones of BMP
// without wrapping.
bool PicSideOk(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

bool DecodePicPng(const std::string& bytes, Surface& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng's simplified reader wants the structure zeroed and the version set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    if (!PicSideOk(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGRA;  // little-endian ARGB words
    out.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means rows packed without gaps, as the surface holds them.
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

// The manager has to stay the first member: PicJpegExit casts the library's pointer to it back to
// the whole structure.
struct PicJpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg does not expect this handler to return, and its default one ends the process. The jump
// leads back to the setjmp in DecodePicJpeg.
void PicJpegExit(j_common_ptr info) {
    PicJpegError* pError = reinterpret_cast<PicJpegError*>(info->err);
    std::longjmp(pError->jump, 1);
}

// Warnings (a cut file among them) are counted, never printed.
void PicJpegQuiet(j_common_ptr info, int level) {
    // libjpeg passes a negative level for warnings and 0 or more for trace messages, which are
    // dropped.
    if (level < 0) ++info->err->num_warnings;
}

// Only plain data lives across the jump: the decoder's objects are C structs.
bool DecodePicJpeg(const std::string& bytes, Surface& out) {
    jpeg_decompress_struct info;
    PicJpegError error;
    // jpeg_std_error fills in every handler, so the two replacements must follow it, and all of
    // this must precede jpeg_create_decompress, which can itself report an error.
    info.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = PicJpegExit;
    error.mgr.emit_message = PicJpegQuiet;
    // The pointer is set before setjmp and never changed after it, so it still holds its value
    // after a jump. Each way out has to delete the vector.
    std::vector<unsigned char>* pRow = new std::vector<unsigned char>;
    // Set before the first decoder call, because any of them may end in PicJpegExit.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        delete pRow;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // The header gives the size, and decoding has not started yet, so an oversized picture costs
    // little.
    if (!PicSideOk(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        delete pRow;
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    out.Resize(width, height, 0xff000000);
    pRow->resize(static_cast<size_t>(width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {pRow->data()};
        jpeg_read_scanlines(&info, rows, 1);
        uint32_t* to = out.Row(y);
        const unsigned char* from = pRow->data();
        for (int x = 0; x < width; ++x, from += 3) to[x] = Argb(0xff, from[0], from[1], from[2]);
    }
    jpeg_finish_decompress(&info);
    // libjpeg pads a cut file and merely warns, so any warning counts as failure. Read after the
    // finish call to include warnings from the end of the data.
    const bool ok = error.mgr.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    delete pRow;
    return ok;
}

// Uncompressed BMP of 8 (with its colour table), 24 or 32 bits a pixel.
bool DecodePicBmp(const std::string& bytes, Surface& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    // 54 bytes are the 14-byte file header and the smallest accepted info header of 40, so the
    // fixed fields read below lie inside the data.
    if (size < 54) return false;
    const uint32_t dataOffset = PicLe32(p + 10);
    const uint32_t headerSize = PicLe32(p + 14);
    // The 64-bit sum keeps a huge header size from wrapping past the test.
    if (headerSize < 40 || 14ull + headerSize > size) return false;
    const long long width = static_cast<int32_t>(PicLe32(p + 18));
    long long height = static_cast<int32_t>(PicLe32(p + 22));
    const bool topDown = height < 0;
    // Negated in 64 bits, so even the lowest 32-bit height has a positive counterpart.
    if (topDown) height = -height;
    const uint32_t bits = PicLe16(p + 28);
    const uint32_t compression = PicLe32(p + 30);
    if (!PicSideOk(width, height) || compression != 0 || (bits != 8 && bits != 24 && bits != 32)) return false;
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits take 120 bits, which becomes 4
    // words or 16 bytes.
    const unsigned long long stride = ((static_cast<unsigned long long>(width) * bits + 31) / 32) * 4;
    // The offset is tested first, otherwise the subtraction could wrap.
    if (dataOffset > size || stride * static_cast<unsigned long long>(height) > size - dataOffset) return false;
    std::vector<uint32_t> palette;
    if (bits == 8) {
        uint32_t colours = PicLe32(p + 46);
        // A count of 0 means the full 256 entries in a BMP; larger counts are cut to what an 8-bit
        // index can reach.
        if (colours == 0 || colours > 256) colours = 256;
        const size_t tableAt = 14 + headerSize;
        // The table must end before the pixels: 256 colours after a 40-byte header need an offset
        // of at least 54 + 1024 = 1078.
        if (tableAt + colours * 4ull > dataOffset) return false;
        for (uint32_t i = 0; i < colours; ++i) {
            const unsigned char* c = p + tableAt + i * 4;
            palette.push_back(Argb(0xff, c[2], c[1], c[0]));
        }
    }
    out.Resize(static_cast<int>(width), static_cast<int>(height));
    for (long long row = 0; row < height; ++row) {
        const unsigned char* from = p + dataOffset + stride * static_cast<unsigned long long>(row);
        // BMP rows normally run from the bottom up: with height 3, file row 0 lands in surface row
        // 2.
        uint32_t* to = out.Row(static_cast<int>(topDown ? row : height - 1 - row));
        for (long long x = 0; x < width; ++x) {
            if (bits == 8) {
                const unsigned index = from[x];
                // An index past a short colour table gives opaque black instead of a read outside
                // it.
                to[x] = index < palette.size() ? palette[index] : 0xff000000;
            } else {
                const unsigned char* c = from + x * (bits / 8);
                // Bytes are stored blue, green, red. The fourth byte of a 32-bit pixel is ignored
                // and the result is opaque.
                to[x] = Argb(0xff, c[2], c[1], c[0]);
            }
        }
    }
    return true;
}

}  // namespace

bool DecodePicture(const std::string& bytes, Surface& out) {
    bool ok = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) {
        ok = DecodePicJpeg(bytes, out);
    } else if (bytes.size() >= 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0) {
        ok = DecodePicPng(bytes, out);
    } else if (bytes.size() >= 2 && p[0] == 'B' && p[1] == 'M') {
        ok = DecodePicBmp(bytes, out);
    }
    if (!ok) out = Surface();
    return ok;
}

bool LoadPictureFile(const char* name, Surface& out) {
    std::string bytes;
    // A null name or a failed read also empties the surface, so failure looks the same as in
    // DecodePicture.
    if (!name || !platform::ReadWholeFile(name, bytes, kMaxPictureFile)) {
        out = Surface();
        return false;
    }
    return DecodePicture(bytes, out);
}

}  // namespace platform::gfx
