#include "platform/core/Registry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <sys/stat.h>

#include "platform/core/Gbk.h"

namespace {

// The file is small; a bigger one is not ours and is not read.
constexpr long kRegistryMaxFileBytes = 1 << 20;

struct RegistryGlobals {
    std::mutex lock;
    std::string file;
    // Open keys: handle number -> section name.
    std::map<uintptr_t, std::string> open;
    uintptr_t lastHandle = 0x1000;
};

RegistryGlobals& Reg() {
    static RegistryGlobals s_globals;
    return s_globals;
}

using RegSections = std::map<std::string, std::map<std::string, std::string>>;

std::string RegDefaultFile() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/varnel/registry.ini";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/varnel/registry.ini";
}

const std::string& RegFileLocked() {
    RegistryGlobals& g = Reg();
    if (g.file.empty()) g.file = RegDefaultFile();
    return g.file;
}

std::string RegRootName(HKEY hKey) {
    if (hKey == HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE";
    if (hKey == HKEY_CURRENT_USER) return "HKEY_CURRENT_USER";
    if (hKey == HKEY_CLASSES_ROOT) return "HKEY_CLASSES_ROOT";
    return "";
}

// Section names compare without case, as registry keys do; trailing
// backslashes and "/" spellings are one key.
std::string RegKeyName(const std::string& root, const char* sub) {
    std::string name = root;
    std::string part = sub ? sub : "";
    for (char& c : part)
        if (c == '/') c = '\\';
    while (!part.empty() && part.back() == '\\') part.pop_back();
    while (!part.empty() && part.front() == '\\') part.erase(part.begin());
    if (!part.empty()) name += "\\" + part;
    return platform::GbkLowerAscii(name);
}

std::string RegKeyOf(HKEY hKey, const char* sub) {
    RegistryGlobals& g = Reg();
    std::string root = RegRootName(hKey);
    if (!root.empty()) return RegKeyName(root, sub);
    auto it = g.open.find(reinterpret_cast<uintptr_t>(hKey));
    if (it == g.open.end()) return "";
    std::string name = it->second;
    std::string part = sub ? sub : "";
    for (char& c : part)
        if (c == '/') c = '\\';
    while (!part.empty() && part.back() == '\\') part.pop_back();
    while (!part.empty() && part.front() == '\\') part.erase(part.begin());
    if (!part.empty()) name += "\\" + platform::GbkLowerAscii(part);
    return name;
}

RegSections RegLoad() {
    RegSections sections;
    const std::string& path = RegFileLocked();
    struct stat st{};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kRegistryMaxFileBytes) return sections;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return sections;
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    bytes.resize(std::fread(&bytes[0], 1, bytes.size(), f));
    std::fclose(f);
    std::string section;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[' && line.back() == ']') {
            section = platform::Utf8ToGbk(line.substr(1, line.size() - 2));
            sections[section];
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos || section.empty()) continue;
        sections[section][platform::GbkLowerAscii(platform::Utf8ToGbk(line.substr(0, eq)))] =
            platform::Utf8ToGbk(line.substr(eq + 1));
    }
    return sections;
}

bool RegSave(const RegSections& sections) {
    const std::string& path = RegFileLocked();
    size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        std::string folder = path.substr(0, slash);
        for (size_t i = 1; i <= folder.size(); ++i)
            if (i == folder.size() || folder[i] == '/') mkdir(folder.substr(0, i).c_str(), 0700);
    }
    std::string text;
    for (const auto& s : sections) {
        text += "[" + platform::GbkToUtf8(s.first) + "]\n";
        for (const auto& v : s.second) text += platform::GbkToUtf8(v.first) + "=" + platform::GbkToUtf8(v.second) + "\n";
    }
    const std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fclose(f) == 0 && ok;
    return ok && std::rename(temp.c_str(), path.c_str()) == 0;
}

HKEY RegOpenHandle(const std::string& key) {
    RegistryGlobals& g = Reg();
    uintptr_t value = ++g.lastHandle;
    g.open[value] = key;
    return reinterpret_cast<HKEY>(value);
}

std::string RegValueName(const char* name) {
    if (!name || !*name) return "@";
    return platform::GbkLowerAscii(name);
}

}  // namespace

LSTATUS RegOpenKeyExA(HKEY hKey, const char* pszSubKey, DWORD, DWORD, HKEY* phkResult) {
    if (!phkResult) return ERROR_INVALID_HANDLE;
    *phkResult = nullptr;
    std::lock_guard<std::mutex> lock(Reg().lock);
    const std::string key = RegKeyOf(hKey, pszSubKey);
    if (key.empty()) return ERROR_INVALID_HANDLE;
    RegSections sections = RegLoad();
    if (!sections.count(key)) return ERROR_FILE_NOT_FOUND;
    *phkResult = RegOpenHandle(key);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExA(HKEY hKey, const char* pszSubKey, DWORD, char*, DWORD, DWORD, void*, HKEY* phkResult,
                        DWORD* pdwDisposition) {
    if (!phkResult) return ERROR_INVALID_HANDLE;
    *phkResult = nullptr;
    std::lock_guard<std::mutex> lock(Reg().lock);
    const std::string key = RegKeyOf(hKey, pszSubKey);
    if (key.empty()) return ERROR_INVALID_HANDLE;
    RegSections sections = RegLoad();
    const bool existed = sections.count(key) != 0;
    if (!existed) {
        sections[key];
        if (!RegSave(sections)) return ERROR_ACCESS_DENIED;
    }
    if (pdwDisposition) *pdwDisposition = existed ? 2 : 1;
    *phkResult = RegOpenHandle(key);
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExA(HKEY hKey, const char* pszValueName, DWORD, DWORD dwType, const BYTE* pData, DWORD cbData) {
    std::lock_guard<std::mutex> lock(Reg().lock);
    const std::string key = RegKeyOf(hKey, nullptr);
    if (key.empty()) return ERROR_INVALID_HANDLE;
    std::string value;
    if (dwType == REG_DWORD) {
        if (!pData || cbData < 4) return ERROR_MORE_DATA;
        DWORD n;
        std::memcpy(&n, pData, 4);
        char text[32];
        std::snprintf(text, sizeof text, "dword:%08x", n);
        value = text;
    } else {
        const char* p = reinterpret_cast<const char*>(pData);
        size_t len = 0;
        while (p && len < cbData && p[len]) ++len;
        value.assign(p ? p : "", len);
    }
    RegSections sections = RegLoad();
    sections[key][RegValueName(pszValueName)] = value;
    return RegSave(sections) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LSTATUS RegQueryValueExA(HKEY hKey, const char* pszValueName, DWORD*, DWORD* pdwType, BYTE* pData, DWORD* pcbData) {
    std::lock_guard<std::mutex> lock(Reg().lock);
    const std::string key = RegKeyOf(hKey, nullptr);
    if (key.empty()) return ERROR_INVALID_HANDLE;
    RegSections sections = RegLoad();
    auto s = sections.find(key);
    if (s == sections.end()) return ERROR_FILE_NOT_FOUND;
    auto v = s->second.find(RegValueName(pszValueName));
    if (v == s->second.end()) return ERROR_FILE_NOT_FOUND;
    const std::string& text = v->second;
    DWORD number = 0;
    const bool isDword = text.compare(0, 6, "dword:") == 0 && std::sscanf(text.c_str() + 6, "%x", &number) == 1;
    const DWORD need = isDword ? 4 : static_cast<DWORD>(text.size() + 1);
    if (pdwType) *pdwType = isDword ? REG_DWORD : REG_SZ;
    if (!pcbData) return pData ? ERROR_INVALID_HANDLE : ERROR_SUCCESS;
    if (!pData) {
        *pcbData = need;
        return ERROR_SUCCESS;
    }
    if (*pcbData < need) {
        *pcbData = need;
        return ERROR_MORE_DATA;
    }
    if (isDword)
        std::memcpy(pData, &number, 4);
    else
        std::memcpy(pData, text.c_str(), need);
    *pcbData = need;
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY hKey) {
    std::lock_guard<std::mutex> lock(Reg().lock);
    if (!RegRootName(hKey).empty()) return ERROR_SUCCESS;
    return Reg().open.erase(reinterpret_cast<uintptr_t>(hKey)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

namespace platform {

void SetRegistryFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(Reg().lock);
    Reg().file = path;
}

std::string RegistryFile() {
    std::lock_guard<std::mutex> lock(Reg().lock);
    return RegFileLocked();
}

}  // namespace platform
