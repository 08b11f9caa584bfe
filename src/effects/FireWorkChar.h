// Fireworks over the scene: shells and texts written in the sky. This form
// keeps the requests; the sparks come with the fireworks themselves.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CFireWorkChar {
public:
    struct Request {
        int nX, nY;
        std::string strText;
        int nValue;
        DWORD dwDelay;
    };
    // Nothing for an empty text.
    void Add(int nX, int nY, const char* pszText, int nValue, DWORD dwDelay) {
        if (!pszText || !pszText[0]) return;
        m_vecRequest.push_back({nX, nY, pszText, nValue, dwDelay});
    }
    // Steps and draws the running fireworks.
    void Process() {}
    void Clear() { m_vecRequest.clear(); }
    int GetAmount() const { return static_cast<int>(m_vecRequest.size()); }

private:
    std::vector<Request> m_vecRequest;
};
