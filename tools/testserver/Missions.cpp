// The demo world's team missions: the list of missions open for sign-up
// (2221 kind 2; the list under way is empty), the hero's sign-up and its
// cancellation (2223), and the seats of the mission the hero holds a seat in
// (2222: the seat list, a seat's detail). Each scripted mission sets out every
// time its seconds have passed since the first list query, so the demo's
// countdown always runs.
#include <ctime>
#include <string>
#include <vector>

#include "TestServer.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace testserver {
namespace {

// The query has a fixed length of 32 bytes, while the answer grows with the list: an 8-byte head
// and 24 bytes a mission, 80 bytes for three.
constexpr unsigned short kListType = 2221;
constexpr unsigned kListQuerySize = 32;
constexpr unsigned kListHead = 8;
constexpr unsigned kListEntry = 24;
constexpr unsigned short kOpenList = 2;

// Request and answer have the same 24-byte layout; the answer repeats action, key and role and
// adds the mission's instance and the result.
constexpr unsigned short kSignUpType = 2223;
constexpr unsigned kSignUpSize = 24;
constexpr unsigned short kSignUp = 1;
constexpr unsigned short kCancel = 2;
constexpr unsigned short kPaidSignUp = 3;
// These results belong to the two sign-up actions. A cancellation answers 1 for a seat given up
// and 0 for none held, so a 0 has to be read together with its action.
constexpr int kResultSeated = 0;
constexpr int kResultPaidSeat = 2;
constexpr int kResultGone = -1;

// Head and detail add up to 76 bytes, the same as the query. HandleMissionSeats relies on this
// when it writes the detail's header, so the three sizes must change together.
constexpr unsigned short kSeatType = 2222;
constexpr unsigned kSeatQuerySize = 76;
constexpr unsigned kSeatHead = 12;
constexpr unsigned kSeatEntry = 12;
constexpr unsigned kSeatDetail = 64;
constexpr unsigned short kSeatList = 1;
constexpr unsigned short kSeatDetailAction = 2;
constexpr unsigned kMaxSeat = 40;

// Expects the key and role as the client sent them. The signed result is stored as its 32-bit
// pattern, so -1 goes out as 0xFFFFFFFF; bytes not written stay zero.
std::string SignUpAnswer(unsigned short usAction, unsigned short usKey, unsigned short usInstance, unsigned idRole,
                         int nResult) {
    std::string packet(kSignUpSize, '\0');
    msgbuild::PutHeader(packet.data(), kSignUpSize, kSignUpType);
    msgbuild::PutWord(packet.data() + 4, usAction);
    msgbuild::PutWord(packet.data() + 6, usKey);
    msgbuild::PutWord(packet.data() + 8, usInstance);
    msgbuild::PutDword(packet.data() + 12, idRole);
    msgbuild::PutDword(packet.data() + 20, static_cast<unsigned>(nResult));
    return packet;
}

}  // namespace

// Returns a pointer into the script's own list, not a copy, and null for an unknown key, which the
// caller has to test.
const MissionScript* TestServer::FindMission(unsigned idKey) const {
    for (const MissionScript& mission : m_script.missions)
        if (mission.key == idKey) return &mission;
    return nullptr;
}

// The first call starts the hero's clock, which all missions share; 0 means not started. The
// result runs from the full time down to 1 and begins again: with 300 seconds, 299 elapsed gives
// 1, 300 gives 300 and 650 gives 250. The mission's seconds must not be 0, as they are the
// divisor.
unsigned TestServer::MissionSecondsLeft(const MissionScript& mission) {
    const long now = static_cast<long>(std::time(nullptr));
    if (Hero().missionClock == 0) Hero().missionClock = now;
    const unsigned elapsed = static_cast<unsigned>(now - Hero().missionClock);
    return mission.seconds - elapsed % mission.seconds;
}

// The hero's seat is added on the fly and never stored in the count, so giving up the seat lowers
// the number with no further bookkeeping.
unsigned TestServer::MissionSignedUp(const MissionScript& mission) const {
    unsigned n = mission.signedUp;
    if (Hero().mission == mission.key) ++n;
    return n;
}

void TestServer::HandleMissionList(Connection& conn, const char* pPacket, int nSize) {
    if (nSize != static_cast<int>(kListQuerySize)) {
        Log("game: mission list query of %d bytes", nSize);
        return;
    }
    const CMsgReader reader(pPacket);
    const unsigned short usKind = reader.U16(4);
    // Any kind other than the open list is still answered, with its own kind and a count of 0, so
    // the client gets an empty list rather than silence.
    const unsigned nMissions = usKind == kOpenList ? static_cast<unsigned>(m_script.missions.size()) : 0;
    const unsigned nPacket = kListHead + nMissions * kListEntry;
    std::string packet(nPacket, '\0');
    msgbuild::PutHeader(packet.data(), nPacket, kListType);
    msgbuild::PutWord(packet.data() + 4, usKind);
    msgbuild::PutWord(packet.data() + 6, static_cast<unsigned short>(nMissions));
    for (unsigned i = 0; i < nMissions; ++i) {
        const MissionScript& mission = m_script.missions[i];
        char* pEntry = packet.data() + kListHead + i * kListEntry;
        msgbuild::PutDword(pEntry, mission.key);
        msgbuild::PutDword(pEntry + 4, mission.type);
        // Up to an hour the client takes the start as seconds from now.
        msgbuild::PutDword(pEntry + 8, MissionSecondsLeft(mission));
        msgbuild::PutWord(pEntry + 12, static_cast<unsigned short>(MissionSignedUp(mission)));
        msgbuild::PutWord(pEntry + 14, 1);
        msgbuild::PutDword(pEntry + 20, mission.fastest);
    }
    SendPacket(conn, packet);
    Log("game: mission list %u with %u missions", usKind, nMissions);
}

void TestServer::HandleMissionSignUp(Connection& conn, const char* pPacket, int nSize) {
    if (nSize != static_cast<int>(kSignUpSize)) {
        Log("game: mission sign-up of %d bytes", nSize);
        return;
    }
    const CMsgReader reader(pPacket);
    const unsigned short usAction = reader.U16(4), usKey = reader.U16(6);
    const unsigned idRole = reader.U32(12);
    if (idRole != Hero().script.id) {
        Log("game: mission sign-up for another role refused");
        return;
    }
    // Looked up before the action is known, because the cancellation's answer carries the instance
    // too. The pointer may be null throughout the cancel branch.
    const MissionScript* pMission = FindMission(usKey);
    if (usAction == kCancel) {
        // The mission must exist as well as match: key 0 equals the value that stands for no
        // mission, and would otherwise pass as a held seat.
        const bool bHeld = pMission && Hero().mission == usKey;
        // Clearing the mission is enough. The old seat number stays behind, but HandleMissionSeats
        // stops at mission 0 before reading it.
        if (bHeld) Hero().mission = 0;
        SendPacket(conn, SignUpAnswer(kCancel, usKey, pMission ? pMission->instance : 0, idRole, bHeld ? 1 : 0));
        Log("game: mission %u seat %s", usKey, bHeld ? "given up" : "not held");
        return;
    }
    if (usAction != kSignUp && usAction != kPaidSignUp) {
        Log("game: mission sign-up action %u", usAction);
        return;
    }
    // An unknown key is answered with the "gone" result and instance 0, whereas an unknown action
    // above gets no answer at all.
    if (!pMission) {
        SendPacket(conn, SignUpAnswer(usAction, usKey, 0, idRole, kResultGone));
        Log("game: mission %u unknown", usKey);
        return;
    }
    // The hero takes the first seat no scripted player holds.
    unsigned nSeat = 1;
    // Each pass tests one number against the scripted seats and moves on while it is taken. With
    // seats 1, 2 and 4 held it stops at 3; with all 40 held it leaves nSeat at 41, which the next
    // test catches.
    for (bool bTaken = true; bTaken && nSeat <= kMaxSeat;) {
        bTaken = false;
        for (const MissionSeatScript& seat : m_script.missionSeats)
            bTaken = bTaken || (seat.key == usKey && seat.seat == nSeat);
        if (bTaken) ++nSeat;
    }
    if (nSeat > kMaxSeat) {
        SendPacket(conn, SignUpAnswer(usAction, usKey, pMission->instance, idRole, kResultGone));
        Log("game: mission %u has no free seat", usKey);
        return;
    }
    // Written only once a seat is found, so a failed sign-up leaves an earlier one in place. There
    // is room for one mission, so a successful sign-up for another replaces it.
    Hero().mission = usKey;
    Hero().seat = nSeat;
    // A paid sign-up takes its seat by the same search; only the result differs, 2 instead of 0.
    SendPacket(conn, SignUpAnswer(usAction, usKey, pMission->instance, idRole,
                                  usAction == kPaidSignUp ? kResultPaidSeat : kResultSeated));
    Log("game: mission %u signed up, seat %u", usKey, nSeat);
}

// The query names no mission: both actions work on the one the hero is signed up for, so without a
// sign-up there is nothing to answer.
void TestServer::HandleMissionSeats(Connection& conn, const char* pPacket, int nSize) {
    if (nSize != static_cast<int>(kSeatQuerySize)) {
        Log("game: mission seat query of %d bytes", nSize);
        return;
    }
    const CMsgReader reader(pPacket);
    const unsigned short usAction = reader.U16(4);
    const HeroScript& hero = Hero().script;
    if (Hero().mission == 0) {
        Log("game: mission seats asked without a seat");
        return;
    }
    // The players of the hero's mission with the hero last.
    struct Seat {
        // Joins what a seat needs from two places: seat, vip, level, power, legion and family from
        // the seat's script, look and name from the player's role.
        unsigned id, look, seat, vip, level, power;
        std::string name, legion, family;
    };
    std::vector<Seat> seats;
    for (const MissionSeatScript& s : m_script.missionSeats) {
        if (s.key != Hero().mission) continue;
        const RoleScript* pRole = nullptr;
        for (const RoleScript& role : m_script.roles)
            if (role.id == s.player && !role.npc) pRole = &role;
        // A seat whose player is not among the scripted roles, or is an npc there, is left out of
        // the list. The sign-up still counts it as taken, so the list can show fewer players than
        // there are seats held.
        if (pRole) seats.push_back({s.player, pRole->look, s.seat, s.vip, s.level, s.power, pRole->name, s.legion,
                                    s.family});
    }
    // The hero is always added, so the list has at least one entry and the hero can ask for its
    // own detail. It has no scripted seat, hence vip and power 0 and no legion or family.
    seats.push_back({hero.id, hero.look, Hero().seat, 0, hero.level, 0, hero.name, "", ""});

    if (usAction == kSeatList) {
        // Twelve bytes a seat after the 12-byte head: two scripted players and the hero make 48
        // bytes.
        const unsigned nPacket = kSeatHead + static_cast<unsigned>(seats.size()) * kSeatEntry;
        std::string packet(nPacket, '\0');
        msgbuild::PutHeader(packet.data(), nPacket, kSeatType);
        msgbuild::PutWord(packet.data() + 4, kSeatList);
        msgbuild::PutWord(packet.data() + 6, static_cast<unsigned short>(seats.size()));
        for (size_t i = 0; i < seats.size(); ++i) {
            char* pEntry = packet.data() + kSeatHead + i * kSeatEntry;
            msgbuild::PutDword(pEntry, seats[i].id);
            msgbuild::PutDword(pEntry + 4, seats[i].look);
            msgbuild::PutWord(pEntry + 8, static_cast<unsigned short>(seats[i].seat));
            pEntry[10] = static_cast<char>(seats[i].vip);
        }
        SendPacket(conn, packet);
        Log("game: mission %u seat list with %zu seats", Hero().mission, seats.size());
        return;
    }
    if (usAction != kSeatDetailAction) {
        Log("game: mission seat action %u", usAction);
        return;
    }
    // Only the detail action reads a role id, and it is looked up among the seats gathered above,
    // so players of other missions are not found.
    const unsigned idRole = reader.U32(8);
    for (const Seat& s : seats) {
        if (s.id != idRole) continue;
        std::string packet(kSeatHead + kSeatDetail, '\0');
        msgbuild::PutHeader(packet.data(), kSeatQuerySize, kSeatType);
        msgbuild::PutWord(packet.data() + 4, kSeatDetailAction);
        msgbuild::PutDword(packet.data() + 8, idRole);
        char* pDetail = packet.data() + kSeatHead;
        msgbuild::PutDword(pDetail, s.look);
        msgbuild::PutWord(pDetail + 4, static_cast<unsigned short>(s.seat));
        // The name may fill bytes 6 to 21, right up to the profession at 22; legion and family
        // have 16 bytes each at 24 and 40, ending just before the level at 56.
        msgbuild::PutBounded(pDetail + 6, 16, s.name.c_str());
        pDetail[22] = 10;  // profession
        pDetail[23] = 1;   // nobility rank
        msgbuild::PutBounded(pDetail + 24, 16, s.legion.c_str());
        msgbuild::PutBounded(pDetail + 40, 16, s.family.c_str());
        pDetail[56] = static_cast<char>(s.level);
        msgbuild::PutDword(pDetail + 60, s.power);
        SendPacket(conn, packet);
        Log("game: mission seat %u detail of %s", s.seat, s.name.c_str());
        return;
    }
    // Reached when no seat has the id asked for; the client then gets no packet.
    Log("game: mission seat detail of %u unknown", idRole);
}

}  // namespace testserver
