#include "platform/ui/MessageBox.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/core/Gbk.h"

namespace {
std::mutex g_messageBoxMutex;
std::vector<platform::ui::MessageBoxRecord> g_vecBox;
std::deque<int> g_answers;
// The list is for tests; a long run keeps only the latest boxes.
constexpr size_t kMaxBoxRecords = 1024;
}  // namespace

int MessageBoxA(HWND hWnd, const char* pszText, const char* pszCaption, UINT uType) {
    const std::string strText = pszText ? pszText : "";
    const std::string strCaption = pszCaption ? pszCaption : "";
    int answer = (uType & 0xF) == MB_YESNO ? IDYES : IDOK;
    {
        std::lock_guard<std::mutex> lock(g_messageBoxMutex);
        if (g_vecBox.size() >= kMaxBoxRecords) g_vecBox.erase(g_vecBox.begin());
        g_vecBox.push_back({hWnd, strText, strCaption, uType});
        if (!g_answers.empty()) {
            answer = g_answers.front();
            g_answers.pop_front();
        }
    }
    std::fprintf(stderr, "[%s] %s\n", platform::GbkToUtf8(strCaption).c_str(), platform::GbkToUtf8(strText).c_str());
    return answer;
}

namespace platform::ui {

std::vector<MessageBoxRecord> MessageBoxes() {
    std::lock_guard<std::mutex> lock(g_messageBoxMutex);
    return g_vecBox;
}

void QueueMessageBoxAnswer(int answer) {
    std::lock_guard<std::mutex> lock(g_messageBoxMutex);
    g_answers.push_back(answer);
}

void ClearMessageBoxes() {
    std::lock_guard<std::mutex> lock(g_messageBoxMutex);
    g_vecBox.clear();
    g_answers.clear();
}

}  // namespace platform::ui
