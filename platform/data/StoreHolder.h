// The loaded files of one data library. Loaded on first use; a reload builds a
// new store. The stores of the last few reloads are kept alive beside it, so
// that a pointer a caller took into the records just before a reload stays
// valid while it finishes; older stores are freed, so that reloading again
// and again (a test per client folder, the reload command) does not keep
// every store of the run.
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

namespace platform::data {

template <class Store>
class CStoreHolder {
public:
    // The stores kept besides the current one.
    static constexpr std::size_t kRetiredKept = 2;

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
    // Changes with every store installed: what a caller remembers of a store
    // is the store's own while the serial it noted is still the current one
    // (a freed store's address may come back for a new one).
    unsigned long Serial() const { return m_serial.load(std::memory_order_acquire); }
    // The stores alive, the current one included.
    std::size_t StoresAlive() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_all.size();
    }

private:
    static std::unique_ptr<Store> Build() {
        auto store = std::make_unique<Store>();
        store->Load();
        return store;
    }
    void Install(std::unique_ptr<Store> store) {
        m_all.push_back(std::move(store));
        m_serial.fetch_add(1, std::memory_order_acq_rel);
        m_current.store(m_all.back().get(), std::memory_order_release);
        while (m_all.size() > kRetiredKept + 1) m_all.pop_front();
    }

    std::atomic<Store*> m_current{nullptr};
    std::atomic<unsigned long> m_serial{0};
    std::mutex m_mutex;
    std::deque<std::unique_ptr<Store>> m_all;
};

}  // namespace platform::data
