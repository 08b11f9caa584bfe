// The platform log lines while it lives; then the client's debug log again.
#pragma once

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "platform/core/Log.h"

namespace testkit {

class LogLines {
public:
    LogLines() {
        platform::SetLogSink([this](const char* text) { m_lines.push_back(text); });
    }
    ~LogLines() {
        platform::SetLogSink([](const char* text) { LogMsg("%s", text); });
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    bool Contains(const std::string& part) const {
        for (const std::string& line : m_lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    std::vector<std::string> m_lines;
};

}  // namespace testkit
