#include "platform/gui/GuiLayout.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/Log.h"

namespace platform::gui {

namespace {

std::string Lower(const std::string& text) { return platform::GbkLowerAscii(text); }

std::string Trim(const std::string& text) {
    size_t from = 0, to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t' || text[from] == '\r')) ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t' || text[to - 1] == '\r')) --to;
    return text.substr(from, to - from);
}

}  // namespace

const char* CJxLayout::GetValue(const char* key) const {
    if (!key) return nullptr;
    auto it = m_values.find(Lower(key));
    return it == m_values.end() ? nullptr : it->second.c_str();
}

int CJxLayout::GetInt(const char* key, int def) const {
    const char* value = GetValue(key);
    if (!value) return def;
    char* end = nullptr;
    long v = std::strtol(value, &end, 10);
    return end == value ? def : static_cast<int>(v);
}

DWORD CJxLayout::GetHex(const char* key, DWORD def) const {
    const char* value = GetValue(key);
    unsigned int v = 0;
    if (!value || std::sscanf(value, "%x", &v) != 1) return def;
    return v;
}

void CJxLayout::Set(const std::string& key, const std::string& value) { m_values.emplace(Lower(key), value); }

bool CJxLayoutFile::Load(const char* file) {
    m_sections.clear();
    std::string bytes;
    if (!file || !platform::ReadWholeFile(file, bytes)) {
        platform::Logf("GUI layout: no file %s", file ? file : "(null)");
        return false;
    }
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    bytes = platform::Utf8ToGbk(bytes);
    std::shared_ptr<CJxLayout> current;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string line = Trim(bytes.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            size_t close = line.find(']');
            std::string name = Lower(Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            auto it = m_sections.find(name);
            if (it == m_sections.end()) {
                current = std::make_shared<CJxLayout>();
                m_sections.emplace(name, current);
            } else {
                current = nullptr;  // a later section of the same name is not read
            }
            continue;
        }
        size_t eq = line.find('=');
        if (!current || eq == std::string::npos) continue;
        current->Set(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
    return true;
}

std::shared_ptr<const CJxLayout> CJxLayoutFile::GetSection(const std::string& name) const {
    auto it = m_sections.find(Lower(name));
    if (it == m_sections.end()) return nullptr;
    return it->second;
}

std::shared_ptr<const CJxLayout> CJxLayoutFile::GetWindowLayout(int id) const {
    return GetSection(std::to_string(id));
}

std::shared_ptr<const CJxLayout> CJxLayoutFile::GetCtrlLayout(int dialogId, int ctrlId) const {
    return GetSection(std::to_string(dialogId) + "-" + std::to_string(ctrlId));
}

}  // namespace platform::gui
