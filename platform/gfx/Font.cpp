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

// Fonts asked for in order: a monospaced CJK face keeps Latin letters at half
// a cell, then any Chinese face, then the bitmap-like fallback.
const char* const kPatterns[] = {"WenQuanYi Zen Hei Mono", "WenQuanYi Zen Hei", ":lang=zh-cn", "Unifont"};

struct FontState {
    bool tried = false;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int currentSize = 0;
    std::string family;
    std::unordered_map<uint64_t, std::unique_ptr<Glyph>> glyphs;
    std::unordered_map<int, int> baselines;
};

FontState& FontStateOf() {
    static FontState* state = new FontState;  // lives until the process ends
    return *state;
}

bool CoversChinese(FcPattern* font) {
    FcCharSet* chars = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x4e2d);
}

bool MatchFontFile(std::string& file, int& index, std::string& family) {
    for (const char* name : kPatterns) {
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
            file = reinterpret_cast<const char*>(path);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex) != FcResultMatch) faceIndex = 0;
            index = faceIndex;
            if (FcPatternGetString(match, FC_FAMILY, 0, &familyName) == FcResultMatch)
                family = reinterpret_cast<const char*>(familyName);
        }
        FcPatternDestroy(match);
        if (ok) return true;
    }
    return false;
}

// The file and face index of the first pattern whose match covers Chinese.
// Fontconfig is needed only for this, so it is shut down again.
bool FindFontFile(std::string& file, int& index, std::string& family) {
    if (!FcInit()) return false;
    const bool found = MatchFontFile(file, index, family);
    FcFini();
    return found;
}

FT_Face Face() {
    FontState& s = FontStateOf();
    if (s.tried) return s.face;
    s.tried = true;
    std::string file, family;
    int index = 0;
    if (!FindFontFile(file, index, family)) {
        platform::Log("font: no CJK font found; text is measured but not drawn");
        return nullptr;
    }
    if (FT_Init_FreeType(&s.library) != 0) {
        platform::Log("font: FreeType did not start");
        return nullptr;
    }
    if (FT_New_Face(s.library, file.c_str(), index, &s.face) != 0) {
        platform::Logf("font: cannot open %s", file.c_str());
        s.face = nullptr;
        return nullptr;
    }
    s.family = family;
    return s.face;
}

bool UseSize(FT_Face face, int size) {
    FontState& s = FontStateOf();
    if (s.currentSize == size) return true;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return false;
    s.currentSize = size;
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

}  // namespace

const Glyph* GlyphFor(unsigned code, int size) {
    FT_Face face = Face();
    if (!face || size <= 0) return nullptr;
    FontState& s = FontStateOf();
    const uint64_t key = (static_cast<uint64_t>(size) << 32) | code;
    auto found = s.glyphs.find(key);
    if (found != s.glyphs.end()) return found->second.get();

    auto glyph = std::make_unique<Glyph>();
    const unsigned cp = CodePoint(code);
    // The conversion answers '?' for a pair that is no character.
    const bool known = cp != 0 && (cp != '?' || code == '?');
    if (known && UseSize(face, size) &&
        FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph->left = slot->bitmap_left;
        glyph->top = slot->bitmap_top;
        glyph->width = static_cast<int>(bitmap.width);
        glyph->height = static_cast<int>(bitmap.rows);
        glyph->advance = static_cast<int>(slot->advance.x >> 6);
        glyph->coverage.resize(static_cast<size_t>(glyph->width) * glyph->height);
        for (int row = 0; row < glyph->height; ++row) {
            const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            std::copy(src, src + glyph->width, glyph->coverage.begin() + static_cast<ptrdiff_t>(row) * glyph->width);
        }
    }
    const Glyph* result = glyph.get();
    s.glyphs.emplace(key, std::move(glyph));
    return result;
}

int Baseline(int size) {
    FontState& s = FontStateOf();
    auto found = s.baselines.find(size);
    if (found != s.baselines.end()) return found->second;
    int baseline = size * 7 / 8;
    FT_Face face = Face();
    if (face && UseSize(face, size)) {
        // Ascender and descender shared out over the cell height.
        const long ascender = face->size->metrics.ascender >> 6;
        const long descender = -(face->size->metrics.descender >> 6);
        if (ascender > 0 && ascender + descender > 0)
            baseline = static_cast<int>(size * ascender / (ascender + descender));
    }
    s.baselines.emplace(size, baseline);
    return baseline;
}

const char* FontFamilyName() {
    Face();
    return FontStateOf().family.c_str();
}

bool HasFont() { return Face() != nullptr; }

}  // namespace platform::gfx
