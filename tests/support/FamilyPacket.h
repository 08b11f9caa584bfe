// A family message (2051) from the server: the action, the id, two values and
// an optional string pack (an empty pack is its zero count).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/Packet.h"

namespace testkit {

inline std::string FamilyPacket(uint16_t usAction, uint32_t id, uint32_t dwValue, uint32_t dwValue2 = 0,
                                const std::vector<std::string>& strings = {}) {
    PacketWriter w(2051);
    w.U16(usAction).U16(0).U32(id).U32(dwValue).U32(dwValue2);
    if (strings.empty())
        w.U8(0);
    else
        w.Strings(strings);
    return w.Build();
}

}  // namespace testkit
