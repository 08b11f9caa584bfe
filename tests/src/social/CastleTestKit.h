// What the castle tests share: the castle messages the client sent and the
// commands it posted, by id.
#pragma once

#include <string>
#include <vector>

#include "tests/src/hero/HeroTestKit.h"

namespace castlekit {

// A castle message as sent: action, the id field, x, y, the 16-bit value, the
// value and the data word.
struct SentCastle {
    uint16_t action, x, y, value16;
    uint32_t first, id, value;
};

class CastleTest : public herokit::HeroTest {
protected:
    void ClearCommands() {
        Commands();
        m_commands.clear();
    }
    std::vector<DWORD> CommandIds() {
        std::vector<DWORD> ids;
        for (const Command& c : Commands()) ids.push_back(c.dwCmd);
        return ids;
    }
    // The castle messages sent since the last call.
    std::vector<SentCastle> SentCastles() {
        std::vector<SentCastle> out;
        const std::vector<std::string> vecSent = SentOfType(1032);
        for (size_t i = m_nCastlesSeen; i < vecSent.size(); ++i) {
            testkit::PacketReader r(vecSent[i]);
            SentCastle c{};
            r.Seek(8);
            c.first = r.U32();
            c.id = r.U32();
            c.x = r.U16();
            c.y = r.U16();
            c.value16 = r.U16();
            c.action = r.U16();
            c.value = r.U32();
            out.push_back(c);
        }
        m_nCastlesSeen = vecSent.size();
        return out;
    }

private:
    size_t m_nCastlesSeen = 0;
};

}  // namespace castlekit
