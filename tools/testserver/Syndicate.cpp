// The hero's syndicate and family in the demo world: once the map is entered
// the syndicate's record (1106) and the hero's family (2051 action 1); the
// syndicate's name when the client asks for it (1107 action 6, answered
// with string action 3); the member pages of the syndicate window's members
// tab (string action 11), the contribution ranking pages (string action 106)
// and the family's record when the family page asks for it (2051 action 10,
// answered with 2053 action 1); the occupation data of the map the family may
// challenge (2051 action 25) once the map is entered, and again with the
// family's record naming the map as challenged once it applies (action 26).
#include <string>
#include <vector>

#include "TestServer.h"
#include "base/StringPack.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace testserver {
namespace {

constexpr unsigned short kStringActionType = 1015;
constexpr unsigned short kSynNameAction = 3;
constexpr unsigned short kSynMembersAction = 11;
constexpr unsigned short kSynRankingAction = 106;
constexpr unsigned short kSynInfoType = 1106;
constexpr unsigned short kSyndicateType = 1107;
constexpr unsigned short kSynNameQuery = 6;
constexpr unsigned short kFamilyType = 2051;
constexpr unsigned short kFamilyRecordType = 2053;
constexpr unsigned short kFamilySetInfo = 1;
constexpr unsigned short kFamilyInfoQuery = 10;
constexpr unsigned short kFamilyOccupation = 25;
constexpr unsigned short kFamilyChallenge = 26;
constexpr unsigned kPageRows = 10;

// A string action: the data word (or its two halves), the action, the strings.
std::string StringAction(unsigned short usAction, unsigned short usData1, unsigned short usData2,
                         const std::vector<std::string>& strings) {
    char buf[1024] = {};
    CStringPack pack;
    pack.SetBuffer(buf + 10, sizeof buf - 10);
    for (const std::string& s : strings)
        if (!pack.AddString(s.c_str())) break;
    const unsigned nSize = 10 + pack.GetSize() + 1;
    msgbuild::PutHeader(buf, nSize, kStringActionType);
    msgbuild::PutWord(buf + 4, usData1);
    msgbuild::PutWord(buf + 6, usData2);
    msgbuild::PutWord(buf + 8, usAction);
    return std::string(buf, nSize);
}

unsigned PageCount(size_t nEntries) {
    return static_cast<unsigned>((nEntries + kPageRows - 1) / kPageRows);
}

}  // namespace

void TestServer::SendHeroSyndicate(Connection& conn) {
    const HeroScript& hero = Hero().script;
    const SyndicateScript& syn = m_script.syndicate;
    if (syn.id != 0) {
        char buf[60] = {};
        msgbuild::PutHeader(buf, sizeof buf, kSynInfoType);
        msgbuild::PutDword(buf + 4, syn.id);
        msgbuild::PutDword(buf + 12, static_cast<unsigned>(syn.fund & 0xffffffffu));
        msgbuild::PutDword(buf + 16, static_cast<unsigned>(syn.fund >> 32));
        msgbuild::PutDword(buf + 24, static_cast<unsigned>(m_script.synMembers.size()));
        msgbuild::PutWord(buf + 34, static_cast<unsigned short>(syn.rank));
        buf[36] = static_cast<char>(syn.level);
        msgbuild::PutBounded(buf + 39, 16, syn.leader.c_str());
        SendPacket(conn, std::string(buf, sizeof buf));
        Log("game: syndicate %s %u sent, the hero's rank %u", syn.name.c_str(), syn.id, syn.rank);
    }
    const FamilyScript& family = m_script.family;
    if (family.id != 0) {
        char buf[24] = {};
        msgbuild::PutHeader(buf, sizeof buf, kFamilyType);
        msgbuild::PutWord(buf + 4, kFamilySetInfo);
        msgbuild::PutDword(buf + 8, hero.id);
        msgbuild::PutDword(buf + 12, family.id);
        msgbuild::PutDword(buf + 16, family.rank);
        SendPacket(conn, std::string(buf, sizeof buf));
        Log("game: family %s %u sent, the hero's rank %u", family.name.c_str(), family.id, family.rank);
    }
    if (m_script.occupation.map != 0) SendOccupation(conn);
}

void TestServer::SendOccupation(Connection& conn) {
    const OccupationScript& o = m_script.occupation;
    // The id is the battle map, the value the challenge fee; strings 0 and 1
    // the occupying family's id and name, string 2 whether the battle may be
    // entered.
    char buf[128] = {};
    CStringPack pack;
    pack.SetBuffer(buf + 20, sizeof buf - 20);
    const std::string occupier = std::to_string(o.occupierId);
    for (const char* psz : {occupier.c_str(), o.occupier.c_str(), "0"}) pack.AddString(psz);
    const unsigned nSize = 20 + pack.GetSize() + 1;
    msgbuild::PutHeader(buf, nSize, kFamilyType);
    msgbuild::PutWord(buf + 4, kFamilyOccupation);
    msgbuild::PutDword(buf + 8, o.map);
    msgbuild::PutDword(buf + 12, o.fee);
    SendPacket(conn, std::string(buf, nSize));
    Log("game: occupation of map %u held by %s, fee %u sent", o.map, o.occupier.c_str(), o.fee);
}

void TestServer::HandleSyndicate(Connection& conn, const char* pPacket, int nSize) {
    if (nSize < 12) {
        Log("game: syndicate message too short");
        return;
    }
    const CMsgReader reader(pPacket);
    const unsigned short usAction = reader.U16(4);
    const unsigned idSyn = reader.U32(8);
    const SyndicateScript& syn = m_script.syndicate;
    if (usAction != kSynNameQuery || idSyn == 0 || idSyn != syn.id) {
        Log("game: syndicate action %u for %u", usAction, idSyn);
        return;
    }
    SendPacket(conn, StringAction(kSynNameAction, static_cast<unsigned short>(syn.id & 0xffff),
                                  static_cast<unsigned short>(syn.id >> 16), {syn.name, ""}));
    Log("game: syndicate name %s sent", syn.name.c_str());
}

bool TestServer::HandleSynString(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    const unsigned short usAction = reader.U16(8);
    const unsigned short usData1 = reader.U16(4), usData2 = reader.U16(6);
    const SyndicateScript& syn = m_script.syndicate;
    if (usAction == kSynMembersAction) {
        // usData1: the page asked for; the text names the syndicate.
        const unsigned nPage = usData1;
        const unsigned nPages = PageCount(m_script.synMembers.size());
        std::vector<std::string> records;
        for (size_t i = static_cast<size_t>(nPage) * kPageRows;
             i < m_script.synMembers.size() && records.size() < kPageRows; ++i) {
            const SynMemberScript& m = m_script.synMembers[i];
            records.push_back(std::to_string(syn.id) + " " + m.name + " " + std::to_string(m.rank) + " " +
                              std::to_string(m.online) + " " + std::to_string(m.id) + " " + std::to_string(m.level));
        }
        SendPacket(conn, StringAction(kSynMembersAction, static_cast<unsigned short>(nPage),
                                      static_cast<unsigned short>(nPages), records));
        Log("game: syndicate member page %u of %u sends %zu members", nPage, nPages, records.size());
        return true;
    }
    if (usAction == kSynRankingAction) {
        // usData1: the contribution kind, usData2: the page.
        const unsigned nKind = usData1, nPage = usData2;
        const unsigned nPages = PageCount(m_script.synRanking.size());
        std::vector<std::string> records;
        for (size_t i = static_cast<size_t>(nPage) * kPageRows;
             i < m_script.synRanking.size() && records.size() < kPageRows; ++i) {
            const SynRankScript& r = m_script.synRanking[i];
            records.push_back(r.name + " " + std::to_string(r.rank) + " " + std::to_string(r.contribution) + " 0");
        }
        SendPacket(conn, StringAction(kSynRankingAction, static_cast<unsigned short>(nKind),
                                      static_cast<unsigned short>((nPages & 0xff) << 8 | (nPage & 0xff)), records));
        Log("game: syndicate ranking kind %u page %u of %u sends %zu entries", nKind, nPage, nPages, records.size());
        return true;
    }
    (void)nSize;
    return false;
}

void TestServer::HandleFamily(Connection& conn, const char* pPacket, int nSize) {
    if (nSize < 16) {
        Log("game: family message too short");
        return;
    }
    const CMsgReader reader(pPacket);
    const unsigned short usAction = reader.U16(4);
    const FamilyScript& family = m_script.family;
    if (usAction == kFamilyChallenge && m_script.occupation.map != 0 && family.id != 0) {
        const unsigned idMap = reader.U32(8);
        Log("game: family %u challenges map %u", family.id, idMap);
        if (idMap != m_script.occupation.map) return;
        Hero().challengedMap = idMap;
        SendFamilyRecord(conn);
        SendOccupation(conn);
        return;
    }
    if (usAction != kFamilyInfoQuery || family.id == 0) {
        Log("game: family action %u", usAction);
        return;
    }
    SendFamilyRecord(conn);
}

void TestServer::SendFamilyRecord(Connection& conn) {
    const FamilyScript& family = m_script.family;
    // The family's record: 80 bytes from 8 (name at 4, leader at 20, fame at
    // 36, level at 38, fund at 40, size at 48, challenged map at 52), the
    // hero's family rank at 80.
    char buf[96] = {};
    msgbuild::PutHeader(buf, sizeof buf, kFamilyRecordType);
    msgbuild::PutWord(buf + 4, 1);
    msgbuild::PutDword(buf + 8, family.id);
    msgbuild::PutBounded(buf + 12, 16, family.name.c_str());
    msgbuild::PutBounded(buf + 28, 16, family.leader.c_str());
    msgbuild::PutWord(buf + 44, static_cast<unsigned short>(family.fame));
    msgbuild::PutWord(buf + 46, static_cast<unsigned short>(family.level));
    msgbuild::PutDword(buf + 60, Hero().challengedMap);
    msgbuild::PutWord(buf + 80, static_cast<unsigned short>(family.rank));
    SendPacket(conn, std::string(buf, sizeof buf));
    Log("game: family record %s sent", family.name.c_str());
}

}  // namespace testserver
