#include "platform/gfx/Font.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/Gbk.h"
#include "platform/core/Log.h"

namespace platform::gfx {

namespace {

// Faces for single-byte text, asked for in order: a monospaced CJK face keeps
// Latin letters at half a cell, then any Chinese face, then the bitmap-like
// fallback.
const char* const kTextPatterns[] = {"WenQuanYi Zen Hei Mono", "WenQuanYi Zen Hei", ":lang=zh-cn", "Unifont"};
// A Chinese face with bitmap strikes: at the small sizes of the interface an
// outline loses the strokes that tell characters apart (天 and 大, 军 and 车).
const char* const kStrikePatterns[] = {"WenQuanYi Zen Hei Sharp"};
// A full square character whose top is the top of the strike's characters.
constexpr unsigned kSquareCharacter = 0x56FD;  // 国

struct FaceState {
    FT_Face face = nullptr;
    int currentSize = 0;
    std::unordered_map<int, int> baselines;  // by size * 2 + 1 for double-byte characters
};

struct FontState {
    bool tried = false;
    FT_Library library = nullptr;
    FaceState text;     // single-byte characters, and double-byte ones at sizes without a strike
    FaceState strikes;  // double-byte characters at the sizes of its strikes; may be absent
    std::string family;
    std::unordered_map<uint64_t, std::unique_ptr<Glyph>> glyphs;
};

FontState& FontStateOf() {
    static FontState* state = new FontState;  // lives until the process ends
    return *state;
}

bool CoversChinese(FcPattern* font) {
    FcCharSet* chars = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x4e2d);
}

struct FontFile {
    std::string path;
    int index = 0;
    std::string family;
};

// The file of the first pattern whose match covers Chinese.
template <size_t N>
bool MatchFontFile(const char* const (&patterns)[N], FontFile& out) {
    for (const char* name : patterns) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        if (!pattern) continue;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match) continue;
        FcChar8* path = nullptr;
        FcChar8* familyName = nullptr;
        int faceIndex = 0;
        const bool ok = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && CoversChinese(match);
        if (ok) {
            out.path = reinterpret_cast<const char*>(path);
            out.index = FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex) == FcResultMatch ? faceIndex : 0;
            if (FcPatternGetString(match, FC_FAMILY, 0, &familyName) == FcResultMatch)
                out.family = reinterpret_cast<const char*>(familyName);
        }
        FcPatternDestroy(match);
        if (ok) return true;
    }
    return false;
}

FT_Face OpenFace(FT_Library library, const FontFile& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) {
        platform::Logf("font: cannot open %s", file.path.c_str());
        return nullptr;
    }
    return face;
}

// The strike of a size, or -1.
int StrikeOf(FT_Face face, int size) {
    if (!face) return -1;
    for (int i = 0; i < face->num_fixed_sizes; ++i)
        if ((face->available_sizes[i].y_ppem + 32) >> 6 == size) return i;
    return -1;
}

// Opens both faces once; fontconfig is needed only to find them, so it is
// shut down again.
FontState& LoadedFonts() {
    FontState& s = FontStateOf();
    if (s.tried) return s;
    s.tried = true;
    FontFile textFile, strikeFile;
    bool foundText = false, foundStrikes = false;
    if (FcInit()) {
        foundText = MatchFontFile(kTextPatterns, textFile);
        foundStrikes = MatchFontFile(kStrikePatterns, strikeFile);
        FcFini();
    }
    if (!foundText) {
        platform::Log("font: no CJK font found; text is measured but not drawn");
        return s;
    }
    if (FT_Init_FreeType(&s.library) != 0) {
        platform::Log("font: FreeType did not start");
        return s;
    }
    s.text.face = OpenFace(s.library, textFile);
    if (!s.text.face) return s;
    s.family = textFile.family;
    if (foundStrikes) {
        s.strikes.face = OpenFace(s.library, strikeFile);
        if (s.strikes.face && s.strikes.face->num_fixed_sizes == 0) {
            FT_Done_Face(s.strikes.face);
            s.strikes.face = nullptr;
        }
    }
    if (!s.strikes.face) platform::Log("font: no bitmap strikes; small Chinese text is drawn from outlines");
    return s;
}

bool UseSize(FaceState& face, int size) {
    if (face.currentSize == size) return true;
    const int strike = StrikeOf(face.face, size);
    const FT_Error error =
        strike >= 0 ? FT_Select_Size(face.face, strike) : FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(size));
    if (error != 0) return false;
    face.currentSize = size;
    return true;
}

unsigned CodePoint(unsigned code) {
    if (code < 0x80) return code;
    std::string bytes;
    if (code > 0xff) bytes.push_back(static_cast<char>(code >> 8));
    bytes.push_back(static_cast<char>(code & 0xff));
    const std::wstring wide = platform::GbkToWide(bytes);
    return wide.size() == 1 ? static_cast<unsigned>(wide[0]) : 0;
}

// Rows from the top of a cell of `size` down to the baseline of its
// double-byte characters (`wide`) or of its single-byte ones.
int BaselineOf(FaceState& face, int size, bool wide) {
    const int key = size * 2 + (wide ? 1 : 0);
    auto found = face.baselines.find(key);
    if (found != face.baselines.end()) return found->second;
    int baseline = size * 7 / 8;
    if (UseSize(face, size)) {
        if (wide) {
            // The tops of the squarest characters at the top of the cell:
            // a share of the ascender would cut off their top strokes.
            if (FT_Load_Char(face.face, kSquareCharacter, FT_LOAD_RENDER) == 0 && face.face->glyph->bitmap_top > 0)
                baseline = std::min(face.face->glyph->bitmap_top, size);
        } else {
            // Ascender and descender shared out over the cell height.
            const long ascender = face.face->size->metrics.ascender >> 6;
            const long descender = -(face.face->size->metrics.descender >> 6);
            if (ascender > 0 && ascender + descender > 0)
                baseline = static_cast<int>(size * ascender / (ascender + descender));
        }
    }
    face.baselines.emplace(key, baseline);
    return baseline;
}

// Copies the rendered bitmap of the face's slot; a one-bit strike becomes
// full coverage or none.
void TakeBitmap(const FT_GlyphSlot slot, Glyph& glyph) {
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
    for (int row = 0; row < glyph.height; ++row) {
        const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        uint8_t* dst = glyph.coverage.data() + static_cast<ptrdiff_t>(row) * glyph.width;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (int x = 0; x < glyph.width; ++x) dst[x] = (src[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
        } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::copy(src, src + glyph.width, dst);
        }
    }
}

}  // namespace

const Glyph* GlyphFor(unsigned code, int size) {
    FontState& s = LoadedFonts();
    if (!s.text.face || size <= 0) return nullptr;
    const uint64_t key = (static_cast<uint64_t>(size) << 32) | code;
    auto found = s.glyphs.find(key);
    if (found != s.glyphs.end()) return found->second.get();

    auto glyph = std::make_unique<Glyph>();
    const unsigned cp = CodePoint(code);
    // The conversion answers '?' for a pair that is no character.
    const bool known = cp != 0 && (cp != '?' || code == '?');
    const bool strike = code > 0xff && StrikeOf(s.strikes.face, size) >= 0;
    FaceState& face = strike ? s.strikes : s.text;
    if (known && UseSize(face, size)) {
        const FT_Int32 flags = FT_LOAD_RENDER | (strike ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
        if (FT_Load_Char(face.face, cp, flags) == 0) {
            TakeBitmap(face.face->glyph, *glyph);
            const int bitmapTop = face.face->glyph->bitmap_top;
            glyph->top = BaselineOf(face, size, code > 0xff) - bitmapTop;
        }
    }
    const Glyph* result = glyph.get();
    s.glyphs.emplace(key, std::move(glyph));
    return result;
}

const char* FontFamilyName() { return LoadedFonts().family.c_str(); }

bool HasFont() { return LoadedFonts().text.face != nullptr; }

}  // namespace platform::gfx
