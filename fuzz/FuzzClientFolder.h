// A temporary client folder for the file readers under the fuzzer: made once
// per process, removed at its end. The inputs are client files held in
// memory (platform/core/MemoryFiles.h), so an input writes and opens nothing
// on the disk. Log lines are dropped and the daily debug log cannot be opened
// (a plain file stands where its folder would be), so a long run neither
// fills the disk nor floods the terminal.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Exit.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryFiles.h"

namespace fuzzkit {

inline std::filesystem::path& HomePath() {
    static std::filesystem::path home;
    return home;
}

inline void RemoveHome() {
    std::error_code ec;
    std::filesystem::remove_all(HomePath(), ec);
}

inline void MakeClientFolder(const char* name) {
    HomePath() = std::filesystem::temp_directory_path() / (std::string("varnel-fuzz-") + name + "-" +
                                                          std::to_string(getpid()));
    std::filesystem::create_directories(HomePath() / "ini");
    std::filesystem::create_directories(HomePath() / "res");
    std::filesystem::create_directories(HomePath() / "data");
    std::atexit(RemoveHome);
    platform::SetHomeFolder(HomePath().string());
    platform::WriteWholeFile("debug", "");
    platform::SetLogSink([](const char*) {});
    platform::SetExitHook([](int code) { throw platform::ExitCalled{code}; });
}

// The bytes as a client file (relative to the client folder), held in
// memory: the readers read them as they read a file, and no file is written.
inline bool PutFile(const char* name, const uint8_t* data, size_t size) {
    platform::PutMemoryFile(name, std::string(reinterpret_cast<const char*>(data), size));
    return true;
}

}  // namespace fuzzkit
