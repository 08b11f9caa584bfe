// A client folder whose debug log the map tests read.
#pragma once

#include <string>

#include "base/DebugLog.h"
#include "tests/support/ClientFolder.h"

namespace mapkit {

inline std::string ReadDebugLog(const testkit::ClientFolder& folder) {
    char name[260];
    GetDebugLogName(name, sizeof name);
    std::string relative = name;
    if (relative.rfind("./", 0) == 0)
        relative.erase(0, 2);
    return folder.Exists(relative) ? folder.Read(relative) : std::string();
}

}  // namespace mapkit
