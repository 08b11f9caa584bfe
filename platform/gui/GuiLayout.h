// The GUI library's layout file ("ini/newGui.ini"): one section per window
// ("[<id>]") and per control ("[<dialog id>-<control id>]") with its place,
// skin and options. Sections and keys match case-insensitively; the first
// section and key of a name win. The file is UTF-8; values are GBK in memory.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Types.h"

namespace platform::gui {

// The layout record of one window or control.
class CJxLayout {
public:
    // The value text of a key, null when the key is absent.
    const char* GetValue(const char* key) const;
    // Leading decimal value of a key; `def` when absent or not a number.
    int GetInt(const char* key, int def) const;
    // Hexadecimal value of a key ("%x"); `def` when absent or not a number.
    DWORD GetHex(const char* key, DWORD def) const;
    // The default background section ("AniSection"), null when none.
    const char* GetAniSection() const { return GetValue("AniSection"); }
    short GetOffsetX() const { return static_cast<short>(GetInt("OffsetX", 0)); }
    short GetOffsetY() const { return static_cast<short>(GetInt("OffsetY", 0)); }

    void Set(const std::string& key, const std::string& value);

private:
    std::map<std::string, std::string> m_values;  // lower-case key
};

class CJxLayoutFile {
public:
    // Reads the whole file; false (and no sections) when it is missing.
    bool Load(const char* file);
    void Clear();
    // Null when the file has no such section. A record stays valid after a reload.
    std::shared_ptr<const CJxLayout> GetWindowLayout(int id) const;
    std::shared_ptr<const CJxLayout> GetCtrlLayout(int dialogId, int ctrlId) const;
    std::shared_ptr<const CJxLayout> GetSection(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<CJxLayout>> m_sections;  // lower-case name
    // The same sections by number, for the names "<id>" and "<dialog>-<control>"
    // written as the look-ups write them: a window's build asks for one per
    // control, and a number is found without making its name.
    std::unordered_map<int, std::shared_ptr<CJxLayout>> m_windowSections;
    std::unordered_map<std::uint64_t, std::shared_ptr<CJxLayout>> m_ctrlSections;
};

}  // namespace platform::gui
