#include "platform/ui/MessageBox.h"

#include <cstdio>
#include <mutex>

#include "platform/core/Gbk.h"

namespace {
std::mutex g_messageBoxMutex;
std::vector<platform::ui::MessageBoxRecord> g_vecBox;
}  // namespace

int MessageBoxA(HWND hWnd, const char* pszText, const char* pszCaption, UINT uType) {
    const std::string strText = pszText ? pszText : "";
    const std::string strCaption = pszCaption ? pszCaption : "";
    {
        std::lock_guard<std::mutex> lock(g_messageBoxMutex);
        g_vecBox.push_back({hWnd, strText, strCaption, uType});
    }
    std::fprintf(stderr, "[%s] %s\n", platform::GbkToUtf8(strCaption).c_str(), platform::GbkToUtf8(strText).c_str());
    return IDOK;
}

namespace platform::ui {

std::vector<MessageBoxRecord> MessageBoxes() {
    std::lock_guard<std::mutex> lock(g_messageBoxMutex);
    return g_vecBox;
}

void ClearMessageBoxes() {
    std::lock_guard<std::mutex> lock(g_messageBoxMutex);
    g_vecBox.clear();
}

}  // namespace platform::ui
