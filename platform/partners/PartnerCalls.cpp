/*
 * Collects the calls recorded by the partner libraries in one list behind a mutex, and clears it
 * together with their state for the next test.
 */
#include "platform/partners/PartnerCalls.h"

#include <mutex>

namespace {

constexpr size_t kPartnerMaxCalls = 4096;

std::mutex& PartnerLock() {
    static std::mutex s_lock;
    return s_lock;
}

std::vector<std::string>& PartnerCallList() {
    static std::vector<std::string> s_calls;
    return s_calls;
}

}  // namespace

namespace platform::partners {

std::vector<std::string> PartnerCalls() {
    std::lock_guard<std::mutex> lock(PartnerLock());
    // The copy is made before the lock is released, so the caller's list no longer changes.
    return PartnerCallList();
}

namespace detail {
void NotePartnerCall(const std::string& text) {
    std::lock_guard<std::mutex> lock(PartnerLock());
    std::vector<std::string>& calls = PartnerCallList();
    // At 4096 entries the oldest one makes room, so the list keeps the latest calls in order.
    if (calls.size() >= kPartnerMaxCalls) calls.erase(calls.begin());
    calls.push_back(text);
}

void ResetChater();
void ResetMonitor();
void ResetZrLogic();
}  // namespace detail

void ResetForTest() {
    detail::ResetChater();
    detail::ResetMonitor();
    detail::ResetZrLogic();
    std::lock_guard<std::mutex> lock(PartnerLock());
    PartnerCallList().clear();
}

}  // namespace platform::partners
