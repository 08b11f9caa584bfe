// The chat windows the client asked the chat partner library to open, by
// name, since its calls were last reset (platform::partners::ResetForTest).
#pragma once

#include <string>
#include <vector>

#include "platform/partners/PartnerCalls.h"

namespace testkit {

inline std::vector<std::string> ChatsOpened() {
    const std::string kPrefix = "Chater OpenChat ";
    std::vector<std::string> out;
    for (const std::string& call : platform::partners::PartnerCalls())
        if (call.rfind(kPrefix, 0) == 0) out.push_back(call.substr(kPrefix.size(), call.find(' ', kPrefix.size()) - kPrefix.size()));
    return out;
}

inline bool ChatOpened(const std::string& strName) {
    for (const std::string& name : ChatsOpened())
        if (name == strName) return true;
    return false;
}

}  // namespace testkit
