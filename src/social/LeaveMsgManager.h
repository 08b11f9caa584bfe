// The leave-messages other players left for the hero, in arrival order.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CLeaveMsgManager {
public:
    // The number of unread leave-messages.
    int GetAmount() const { return static_cast<int>(m_vecSender.size()); }
    void Add(const char* pszSender) { m_vecSender.emplace_back(pszSender ? pszSender : ""); }
    void Clear() { m_vecSender.clear(); }

private:
    std::vector<std::string> m_vecSender;
};

CLeaveMsgManager* GetLeaveMsgManager();
