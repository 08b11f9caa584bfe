// The loaded files of one data library. Loaded on first use; a reload builds a
// new store and keeps the old one alive, so pointers that callers hold into
// earlier records stay valid for the whole run.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::data {

template <class Store>
class CStoreHolder {
public:
    Store& Get() {
        Store* store = m_current.load(std::memory_order_acquire);
        if (store) return *store;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_current.load(std::memory_order_relaxed)) Install(Build());
        return *m_current.load(std::memory_order_relaxed);
    }
    bool IsLoaded() const { return m_current.load(std::memory_order_acquire) != nullptr; }
    void Reload() {
        std::unique_ptr<Store> fresh = Build();
        std::lock_guard<std::mutex> lock(m_mutex);
        Install(std::move(fresh));
    }

private:
    static std::unique_ptr<Store> Build() {
        auto store = std::make_unique<Store>();
        store->Load();
        return store;
    }
    void Install(std::unique_ptr<Store> store) {
        m_all.push_back(std::move(store));
        m_current.store(m_all.back().get(), std::memory_order_release);
    }

    std::atomic<Store*> m_current{nullptr};
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Store>> m_all;
};

}  // namespace platform::data
