// Animation index files ("ani/*.ani"): ini-style, one section per title.
//
//   [Title]
//   Frames=2
//   Frame0=ani/pic/button.png 0 0 32 16     picture file, optional x y w h
//   Frame1=#FF00FF00 32x16                  generated solid colour
//
// Titles and keys match case-insensitively; ';' and '#' begin comment lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/data/DataAni.h"
#include "platform/data/DataPicture.h"

namespace platform::data {

// Pictures shared by every frame and texture that names them; never freed.
class CPictureCache {
public:
    // A picture text ("file" or "#AARRGGBB WxH"); null for a bad one.
    const CDataPicture* Get(std::string_view text, const char* where, int line);
    // Keeps a picture made elsewhere under a key of its own.
    const CDataPicture* Adopt(const std::string& key, std::unique_ptr<CDataPicture> picture);

private:
    std::unordered_map<std::string, std::unique_ptr<CDataPicture>> m_pictures;
};

class CAniFile {
public:
    // False when the file is missing. Bad lines are logged and skipped.
    bool Load(const char* name, CPictureCache& pictures);
    // Null when the title is not in the file.
    CDataAni* Find(const char* title) const;

private:
    std::unordered_map<std::string, std::unique_ptr<CDataAni>> m_anis;
};

}  // namespace platform::data
