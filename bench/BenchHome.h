// The client's home folder pointed at a benchmark's own folder for the
// benchmark's run and given back afterwards, so benchmarks run in one process
// in any order.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <filesystem>
#include <string>

#include "platform/core/Files.h"

namespace benchkit {

// Sets a folder's times an hour back: the client keeps the listing of a
// folder that has settled, as an installed client folder has.
inline void DateBack(const std::filesystem::path& folder) {
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ::utimensat(AT_FDCWD, folder.c_str(), times, 0);
}

// Copies the sample client folder to `folder`, its folders dated back, so a
// benchmark measures the client folder a player has, not a just-made one.
inline void CopySampleFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::copy(VARNEL_SAMPLE_DIR, folder, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_directory()) DateBack(entry.path());
    DateBack(folder);
}

class ScopedHomeFolder {
public:
    explicit ScopedHomeFolder(const std::string& folder) : m_oldHome(platform::HomeFolder()) {
        platform::SetHomeFolder(folder);
    }
    ~ScopedHomeFolder() { platform::SetHomeFolder(m_oldHome); }
    ScopedHomeFolder(const ScopedHomeFolder&) = delete;
    ScopedHomeFolder& operator=(const ScopedHomeFolder&) = delete;

private:
    std::string m_oldHome;
};

}  // namespace benchkit
