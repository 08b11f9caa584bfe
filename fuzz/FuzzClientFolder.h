// A temporary client folder for the file readers under the fuzzer: made once
// per process, removed at its end. The inputs are client files held in
// memory (platform/core/MemoryFiles.h), so an input writes and opens nothing
// on the disk. Log lines are dropped and the daily debug log is emptied
// once it passes a megabyte, so a long run neither fills the disk nor
// floods the terminal, and a reader's log line costs a write, not a failed
// open of the log.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/DebugLog.h"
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
    std::filesystem::create_directories(HomePath() / "debug");
    platform::SetLogSink([](const char*) {});
    platform::SetExitHook([](int code) { throw platform::ExitCalled{code}; });
}

// Today's debug log, emptied once it passes a megabyte (the log keeps its
// file open and appends at the new end); looked at every 256 files put, as a
// stat of it for every input is a good part of a fast target's time.
inline void BoundDebugLog() {
    static unsigned s_calls = 0;
    if (s_calls++ % 256 != 0) return;
    char name[64];
    GetDebugLogName(name, sizeof name);
    const std::string path = (HomePath() / name).string();
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && st.st_size > (1 << 20)) (void)::truncate(path.c_str(), 0);
}

// The bytes as a client file (relative to the client folder), held in
// memory: the readers read them as they read a file, and no file is written.
inline bool PutFile(const char* name, const uint8_t* data, size_t size) {
    BoundDebugLog();
    platform::PutMemoryFile(name, std::string(reinterpret_cast<const char*>(data), size));
    return true;
}

}  // namespace fuzzkit
