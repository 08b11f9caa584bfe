/*
 * Builds message 2057 in two forms that share one header layout: the first word tells pillar
 * records (1) from a ranking page (0), and the row count goes in ahead of the syndicate id.
 */
#include "tests/support/TotemLists.h"

#include "tests/support/Packet.h"

namespace testkit {

std::string TotemPillarList(int nType, DWORD idSyn, const std::vector<TotemPillarRecord>& pillars) {
    PacketWriter w(2057);
    w.U16(1).U16(0).U32(static_cast<uint32_t>(nType)).U32(0).U16(0).U16(static_cast<uint16_t>(pillars.size()));
    w.U32(0).U32(idSyn).U32(0);
    for (const TotemPillarRecord& p : pillars) {
        // 28 bytes a record: five 32-bit words, the flag byte and 7 zeros.
        w.U32(p.dwKey).U32(static_cast<uint32_t>(p.nLevel)).U32(static_cast<uint32_t>(p.nStar));
        w.U32(static_cast<uint32_t>(p.nBless)).U32(p.dwBlessDate).U8(p.bRegistered ? 1 : 0).Zeros(7);
    }
    return w.Build();
}

std::string TotemRankPage(int nPage, int nPages, DWORD idSyn, const std::vector<TotemRankRow>& rows) {
    PacketWriter w(2057);
    // Page and page count take the two places where the pillar list has the type and 0.
    w.U16(0).U16(0).U32(static_cast<uint32_t>(nPage)).U32(static_cast<uint32_t>(nPages));
    w.U16(0).U16(static_cast<uint16_t>(rows.size())).U32(0).U32(idSyn).U32(0);
    for (const TotemRankRow& r : rows) {
        w.U32(static_cast<uint32_t>(r.nRank)).U32(static_cast<uint32_t>(r.nStarRank));
        w.U32(static_cast<uint32_t>(r.nReward)).Zeros(12).U32(static_cast<uint32_t>(r.nStarValue));
        w.Text(r.pszCreature, 16).Text(r.pszOwner, 16);
    }
    return w.Build();
}

}  // namespace testkit
