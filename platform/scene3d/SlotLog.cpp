/*
 * Keeps a bounded record of numbered calls: Record appends while the global switch is on, and Last
 * and Count search what is still held.
 */
#include "platform/scene3d/SlotLog.h"

namespace platform::scene3d {

namespace {
// A long-lived object keeps its newest calls only.
constexpr size_t kMaxCalls = 256;
bool g_bSlotRecording = false;
}  // namespace

void SetSlotRecording(bool on) { g_bSlotRecording = on; }
bool IsSlotRecording() { return g_bSlotRecording; }

void SlotLog::Record(int slot, std::initializer_list<double> args, const char* text) {
    if (!g_bSlotRecording) return;
    // Drops the oldest 128 at once, so the costly shift comes once in 128 calls rather than at
    // each one.
    if (m_calls.size() >= kMaxCalls) m_calls.erase(m_calls.begin(), m_calls.begin() + kMaxCalls / 2);
    SlotCall& call = m_calls.emplace_back();
    call.slot = slot;
    for (double a : args) {
        if (call.argCount == SlotCall::kMaxArgs) break;
        call.args[call.argCount++] = a;
    }
    if (text) call.text = text;
}

// The pointer holds only until the next Record, which may move or drop entries.
const SlotCall* SlotLog::Last(int slot) const {
    for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it)
        if (it->slot == slot) return &*it;
    return nullptr;
}

// Dropped calls are not counted.
int SlotLog::Count(int slot) const {
    int n = 0;
    for (const SlotCall& c : m_calls) n += c.slot == slot;
    return n;
}

}  // namespace platform::scene3d
