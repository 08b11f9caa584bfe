#include "platform/net/NewsModule.h"

#include <atomic>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Gbk.h"
#include "platform/core/Library.h"
#include "platform/net/HttpTransfer.h"

namespace {

// A bounded copy that never ends inside a double-byte character.
void CopyNewsText(char* pszDest, size_t nSize, const std::string& strText) {
    platform::CopyGbk(pszDest, nSize, strText.c_str());
}

class CHttpNewsManager : public INewsManager {
public:
    void Stop() override { m_bCancel = true; }
    void Release() override { delete this; }
    int Fetch(const char* pszUrl, const char** ppItems, int* pCount) override {
        if (ppItems) *ppItems = nullptr;
        if (pCount) *pCount = 0;
        m_vecItems.clear();
        if (!pszUrl || !ppItems || !pCount || !platform::net::IsHttpUrl(pszUrl)) return 0;
        m_bCancel = false;
        platform::net::HttpTransfer transfer;
        transfer.url = pszUrl;
        transfer.cancel = &m_bCancel;
        long nStatus = 0;
        transfer.status = &nStatus;
        std::string strBody;
        if (!platform::net::PerformHttp(transfer, strBody) || m_bCancel || nStatus != 200) return 0;
        if (strBody.size() > platform::net::kMaxNewsBody) strBody.resize(platform::net::kMaxNewsBody);
        const std::string strText = platform::Utf8ToGbk(strBody);
        size_t nPos = 0;
        while (nPos < strText.size() && static_cast<int>(m_vecItems.size() / NEWS_ITEM_SIZE) < platform::net::kMaxNewsItems) {
            size_t nEnd = strText.find('\n', nPos);
            if (nEnd == std::string::npos) nEnd = strText.size();
            std::string strLine = strText.substr(nPos, nEnd - nPos);
            nPos = nEnd + 1;
            if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
            const size_t nTab = strLine.find('\t');
            if (nTab == std::string::npos || nTab == 0) continue;
            const size_t nAt = m_vecItems.size();
            m_vecItems.resize(nAt + NEWS_ITEM_SIZE, '\0');
            CopyNewsText(&m_vecItems[nAt], NEWS_LINK_OFFSET, strLine.substr(0, nTab));
            CopyNewsText(&m_vecItems[nAt + NEWS_LINK_OFFSET], NEWS_ITEM_SIZE - NEWS_LINK_OFFSET, strLine.substr(nTab + 1));
        }
        *ppItems = m_vecItems.empty() ? nullptr : m_vecItems.data();
        *pCount = static_cast<int>(m_vecItems.size() / NEWS_ITEM_SIZE);
        return 1;
    }

private:
    ~CHttpNewsManager() override = default;
    std::atomic<bool> m_bCancel{false};
    std::vector<char> m_vecItems;
};

INewsManager* QueryHttpNewsManager() { return new CHttpNewsManager; }

}  // namespace

void platform::net::InstallNewsModule() {
    static const bool s_bInstalled = [] {
        platform::RegisterBuiltInModule(
            "Sorvitch.dll", {{"QueryHttpNewsManager", reinterpret_cast<FARPROC>(&QueryHttpNewsManager)}});
        return true;
    }();
    (void)s_bInstalled;
}
