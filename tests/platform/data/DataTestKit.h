// Shared by the data library tests: a client folder whose data libraries are
// read afresh, and a capture of the platform log.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/ClientFolder.h"

namespace datatest {

class LogCapture {
public:
    LogCapture() {
        platform::SetLogSink([this](const char* text) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.emplace_back(text);
        });
    }
    ~LogCapture() { platform::SetLogSink(nullptr); }
    std::vector<std::string> Lines() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    // Lines that contain `part`.
    int Count(const std::string& part) {
        int n = 0;
        for (const std::string& line : Lines()) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// Write the files, then Reload() so the libraries read this folder.
class DataFolder : public testkit::ClientFolder {
public:
    void Reload() { platform::data::ReloadDataLibraries(); }
};

}  // namespace datatest
