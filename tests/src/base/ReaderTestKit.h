// Helpers of the reader tests: scrambled fixtures and today's debug log of a
// client folder.
#pragma once

#include <string>

#include "base/DebugLog.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/ScrambledData.h"

namespace readerkit {

inline std::string ReadDebugLog(const testkit::ClientFolder& folder) {
    char name[64];
    GetDebugLogName(name, sizeof name);
    std::string relative = name;
    if (relative.rfind("./", 0) == 0) relative.erase(0, 2);
    return folder.Read(relative);
}

}  // namespace readerkit
