// What the platform shell was asked to open while the object lives: the file
// (a web address), " +" when a verb, parameters or folder came with it, and
// the show command. Opens that run on a worker are waited for.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Shell.h"

namespace testkit {

class OpenedPages {
public:
    OpenedPages() {
        platform::SetShellHandler([this](HWND, const char* pszVerb, const char* pszFile, const char* pszParams,
                                         const char* pszDir, int nShow) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_vecOpened.push_back(std::string(pszFile ? pszFile : "") + (pszVerb || pszParams || pszDir ? " +" : "") +
                                  " " + std::to_string(nShow));
            m_changed.notify_all();
            return 42;
        });
    }
    ~OpenedPages() { platform::SetShellHandler(nullptr); }
    OpenedPages(const OpenedPages&) = delete;
    OpenedPages& operator=(const OpenedPages&) = delete;

    // The next page opened (the worker starts before the click returns).
    std::string Next() {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [this] { return m_nTaken < m_vecOpened.size(); });
        return m_vecOpened[m_nTaken++];
    }
    size_t Count() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_vecOpened.size();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::string> m_vecOpened;
    size_t m_nTaken = 0;
};

}  // namespace testkit
