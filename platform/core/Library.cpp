/*
 * Answers the Windows library calls from a table of modules built into the program. LoadLibraryA
 * turns a name into the address of a module object, and GetProcAddress matches that address
 * against the table to reach the module's exports. The table is made on first use with one entry;
 * RegisterBuiltInModule adds, refills or retires entries. One mutex guards the table.
 */
#include "platform/core/Library.h"

#include <memory>
#include <mutex>

#include "platform/core/Adapters.h"
#include "platform/core/Gbk.h"

namespace {

struct BuiltInModule {
    std::map<std::string, FARPROC> exports;
};

struct LibraryGlobals {
    std::mutex lock;
    // Keyed by lower-case file name; modules are never freed, so a handle
    // stays valid however often it is released.
    std::map<std::string, std::shared_ptr<BuiltInModule>> modules;
};

LibraryGlobals& Libraries() {
    // Allocated once and not deleted, so look-ups made during static destruction still find the
    // table.
    static LibraryGlobals* s_globals = [] {
        auto* g = new LibraryGlobals;
        g->modules["iphlpapi.dll"] = std::make_shared<BuiltInModule>(
            BuiltInModule{{{"GetAdaptersInfo", reinterpret_cast<FARPROC>(&GetAdaptersInfo)}}});
        return g;
    }();
    return *s_globals;
}

// Cuts at the last slash of either kind: "C:\Sys\IPHLPAPI.DLL" becomes "iphlpapi.dll". No
// extension is added, so "iphlpapi" is a different key.
std::string LibraryKey(const std::string& name) {
    size_t cut = name.find_last_of("\\/");
    return platform::GbkLowerAscii(cut == std::string::npos ? name : name.substr(cut + 1));
}

}  // namespace

HMODULE LoadLibraryA(const char* pszLibFileName) {
    if (!pszLibFileName || !*pszLibFileName) return nullptr;
    LibraryGlobals& g = Libraries();
    std::lock_guard<std::mutex> lock(g.lock);
    auto it = g.modules.find(LibraryKey(pszLibFileName));
    return it == g.modules.end() ? nullptr : reinterpret_cast<HMODULE>(it->second.get());
}

FARPROC GetProcAddress(HMODULE hModule, const char* pszProcName) {
    if (!hModule || !pszProcName) return nullptr;
    LibraryGlobals& g = Libraries();
    std::lock_guard<std::mutex> lock(g.lock);
    for (auto& m : g.modules) {
        // The handle is compared, not dereferenced, so a stale one ends in null.
        if (reinterpret_cast<HMODULE>(m.second.get()) != hModule) continue;
        // Export names must match in case, unlike module names.
        auto e = m.second->exports.find(pszProcName);
        return e == m.second->exports.end() ? nullptr : e->second;
    }
    return nullptr;
}

BOOL FreeLibrary(HMODULE hModule) { return hModule ? TRUE : FALSE; }

namespace platform {

void RegisterBuiltInModule(const std::string& name, const std::map<std::string, FARPROC>& exports) {
    LibraryGlobals& g = Libraries();
    std::lock_guard<std::mutex> lock(g.lock);
    const std::string key = LibraryKey(name);
    if (exports.empty()) {
        // Keep the object: handles given out before stay harmless.
        auto it = g.modules.find(key);
        if (it != g.modules.end()) {
            // Holding the object keeps its address from being reused by a later module, which an
            // old handle would then reach.
            static std::vector<std::shared_ptr<BuiltInModule>> s_retired;
            it->second->exports.clear();
            s_retired.push_back(it->second);
            g.modules.erase(it);
        }
        return;
    }
    auto it = g.modules.find(key);
    // Refilling in place keeps handles already given out working, with the new exports.
    if (it != g.modules.end())
        it->second->exports = exports;
    else
        g.modules[key] = std::make_shared<BuiltInModule>(BuiltInModule{exports});
}

}  // namespace platform
