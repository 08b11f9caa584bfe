// A castle message (1032) as the client sent it.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/Packet.h"

namespace castlekit {

// Action, x, y, the 16-bit value; the data word, the id field and the value.
struct SentCastle {
    uint16_t action, x, y, value16;
    uint32_t first, id, value;
};

inline SentCastle ReadCastle(const std::string& packet) {
    testkit::PacketReader r(packet);
    SentCastle c{};
    r.Seek(8);
    c.first = r.U32();
    c.id = r.U32();
    c.x = r.U16();
    c.y = r.U16();
    c.value16 = r.U16();
    c.action = r.U16();
    c.value = r.U32();
    return c;
}

}  // namespace castlekit
