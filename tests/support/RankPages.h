// A ranking page from the server (message 1134) as tests send it: the page
// key, the page count, the announced row amount and the rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/Packet.h"

namespace testkit {

struct RankPageRow {
    int32_t nRank;
    std::string strName, strOwner;
    int32_t nStars, nValue;
};

inline std::string RankPagePacket(uint32_t dwKey, uint32_t dwPageCount, const std::vector<RankPageRow>& rows) {
    PacketWriter w(1134);
    w.Zeros(4).U32(dwKey).U32(dwPageCount).Zeros(2).U16(static_cast<uint16_t>(rows.size()));
    for (const RankPageRow& r : rows)
        w.U32(static_cast<uint32_t>(r.nRank))
            .Text(r.strName, 16)
            .Text(r.strOwner, 16)
            .U32(static_cast<uint32_t>(r.nStars))
            .U32(static_cast<uint32_t>(r.nValue));
    return w.Build();
}

}  // namespace testkit
