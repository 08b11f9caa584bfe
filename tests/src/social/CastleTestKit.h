// What the castle tests share: the castle messages the client sent and the
// commands it posted, by id.
#pragma once

#include <string>
#include <vector>

#include "tests/src/hero/HeroTestKit.h"
#include "tests/src/social/CastleSent.h"

namespace castlekit {

class CastleTest : public herokit::HeroTest {
protected:
    // The castle messages sent since the last call.
    std::vector<SentCastle> SentCastles() {
        std::vector<SentCastle> out;
        const std::vector<std::string> vecSent = SentOfType(1032);
        for (size_t i = m_nCastlesSeen; i < vecSent.size(); ++i) out.push_back(ReadCastle(vecSent[i]));
        m_nCastlesSeen = vecSent.size();
        return out;
    }

private:
    size_t m_nCastlesSeen = 0;
};

}  // namespace castlekit
