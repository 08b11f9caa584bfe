// Calls of the operations whose meaning stays inside the original libraries:
// each object keeps them, in order, so tests can see what the callers passed.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform::scene3d {

struct SlotCall {
    static constexpr size_t kMaxArgs = 12;
    int slot = 0;
    // Fixed room, so recording on the frame path allocates nothing; arguments
    // past kMaxArgs are dropped.
    std::array<double, kMaxArgs> args{};
    size_t argCount = 0;
    std::string text;  // a name argument, when there is one
};

// Recording is off unless switched on (the test kit does): the frame path
// of a real run keeps no call log.
void SetSlotRecording(bool on);
bool IsSlotRecording();

class SlotLog {
public:
    // Nothing while recording is off.
    void Record(int slot, std::initializer_list<double> args, const char* text = nullptr);
    const std::vector<SlotCall>& Calls() const { return m_calls; }
    // The last call of a slot, or null.
    const SlotCall* Last(int slot) const;
    int Count(int slot) const;

private:
    std::vector<SlotCall> m_calls;
};

}  // namespace platform::scene3d
