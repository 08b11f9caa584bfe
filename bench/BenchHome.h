// The client's home folder pointed at a benchmark's own folder for the
// benchmark's run and given back afterwards, so benchmarks run in one process
// in any order.
#pragma once

#include <string>

#include "platform/core/Files.h"

namespace benchkit {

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
