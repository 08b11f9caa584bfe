// The chat links of kinds 4, 5 and 7: their ids and texts become requests
// to the server. So far the requests are kept in order.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CLinkTextParser {
public:
    void SendLinkAction(DWORD idLink, const char* pszText1, const char* pszText2) { Keep(4, idLink, pszText1, pszText2); }
    void SendLinkQuery(DWORD idLink, const char* pszText1, const char* pszText2) { Keep(5, idLink, pszText1, pszText2); }
    void SendLinkIdAction(DWORD idLink) { Keep(7, idLink, nullptr, nullptr); }

    struct CRequest {
        int nKind;
        DWORD idLink;
        std::string strText1;
        std::string strText2;
    };
    std::vector<CRequest> m_vecRequest;

private:
    void Keep(int nKind, DWORD idLink, const char* pszText1, const char* pszText2) {
        m_vecRequest.push_back({nKind, idLink, pszText1 ? pszText1 : "", pszText2 ? pszText2 : ""});
    }
};

CLinkTextParser* GetLinkTextParser();
