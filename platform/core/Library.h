// Libraries loaded by name. Nothing is loaded from disk: a name resolves to a
// module built into the program (the system's helper libraries, and whatever
// a test registers), matched without case and without folder.
#pragma once

#include <map>
#include <string>

#include "platform/core/Types.h"

struct HINSTANCE__;
typedef HINSTANCE__* HMODULE;
typedef void (*FARPROC)();

// Null for a name no built-in module answers to.
HMODULE LoadLibraryA(const char* pszLibFileName);
// Null for an unknown export or module.
FARPROC GetProcAddress(HMODULE hModule, const char* pszProcName);
BOOL FreeLibrary(HMODULE hModule);

namespace platform {

// Adds (or replaces) a built-in module with its exports; an empty map removes it.
void RegisterBuiltInModule(const std::string& name, const std::map<std::string, FARPROC>& exports);

}  // namespace platform
