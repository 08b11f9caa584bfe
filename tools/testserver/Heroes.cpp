// The heroes of the game connections meet: each account plays its own hero,
// and every hero in the map is shown to the others, with its steps, its
// public talk and its leaving.
#include <cctype>
#include <string>

#include "TestServer.h"
#include "Connection.h"
#include "messages/MsgAction.h"
#include "messages/MsgReader.h"
#include "messages/MsgTalk.h"
#include "messages/MsgWalkEx.h"

namespace testserver {
namespace {

// The ids of the heroes of the other accounts: this base and the account's id.
constexpr unsigned kOwnHeroIds = 1100000;
// Keeps the ids made in HeroOf between 1100000 and 1999999. Larger account ids are folded back by
// the remainder: 900005 becomes 6 and the hero's id 1100006.
constexpr unsigned kMaxAccountPart = 899999;
constexpr size_t kMaxHeroName = 15;
constexpr unsigned kPublicChannel = 2007;

}  // namespace

// Starts from a copy of the scripted hero and lays the account's kept settings over it. This comes
// before the early return, so the script's own account gets its settings too, while keeping the
// scripted name, id and cell.
HeroScript TestServer::HeroOf(const std::string& account, unsigned idAccount) const {
    HeroScript hero = m_script.hero;
    const auto kept = m_keptSettings.find(account);
    if (kept != m_keptSettings.end())
        for (const auto& setting : kept->second) hero.settings[setting.first] = setting.second;
    if (account == m_script.heroAccount) return hero;
    // The account's name, capitalised, and an id of its own.
    hero.name = account.substr(0, kMaxHeroName);
    // The name may be empty, so its first letter is touched only after a check. The cast matters
    // because toupper is undefined for negative char values other than EOF.
    if (!hero.name.empty()) hero.name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(hero.name[0])));
    hero.id = kOwnHeroIds + (idAccount > kMaxAccountPart ? idAccount % kMaxAccountPart : idAccount);
    // A free cell near the start, two cells apart, west first then the rows
    // above and below.
    static const int kOffsets[][2] = {{-2, 0}, {-4, 0}, {0, -2}, {-2, -2}, {-4, -2}, {0, 2}, {-2, 2}, {-4, 2}};
    // Takes the first offset whose cell is not the start cell of a connection with a hand-over.
    // From 100,100 it tries 98,100, then 96,100, then 100,98. If all eight fail, the hero keeps
    // the scripted cell.
    for (const auto& offset : kOffsets) {
        const int x = static_cast<int>(hero.x) + offset[0];
        const int y = static_cast<int>(hero.y) + offset[1];
        // Tested while the numbers are still signed; cast to unsigned, -1 would turn into a huge
        // coordinate.
        if (x < 0 || y < 0) continue;
        bool bTaken = false;
        for (const auto& other : m_conns)
            if (other->idHandOver != 0 && other->hero.script.x == static_cast<unsigned>(x) &&
                other->hero.script.y == static_cast<unsigned>(y))
                bTaken = true;
        if (bTaken) continue;
        hero.x = static_cast<unsigned>(x);
        hero.y = static_cast<unsigned>(y);
        break;
    }
    return hero;
}

// Cell and direction come from the live state, so a hero who has walked is shown where it stands
// now; look, name and level come from its script.
std::string TestServer::HeroPacket(const HeroState& hero) {
    return PlayerPacket(hero.script.id, hero.script.look, hero.x, hero.y, hero.dir, hero.script.name,
                        [&hero](char* pBuf) { pBuf[65] = static_cast<char>(hero.script.level); });
}

// Introduces the new hero and those already in the world to each other, one packet each way. The
// hero's script and cell must be set before the call, as only the direction is filled in here.
void TestServer::HeroEnters(Connection& conn) {
    HeroState& hero = conn.hero;
    hero.dir = hero.script.dir;
    for (auto& other : m_conns) {
        if (other.get() == &conn || !other->hero.inWorld) continue;
        SendPacket(*other, HeroPacket(hero));
        SendPacket(conn, HeroPacket(other->hero));
        Log("game: %s and %s see each other", hero.script.name.c_str(), other->hero.script.name.c_str());
    }
    hero.inWorld = true;
}

// The flag is cleared before the others are told, so a second call returns at once and nobody gets
// the removal twice.
void TestServer::HeroLeaves(Connection& conn) {
    if (!conn.hero.inWorld) return;
    conn.hero.inWorld = false;
    for (auto& other : m_conns) {
        if (other.get() == &conn || !other->hero.inWorld) continue;
        SendAction(*other, conn.hero.script.id, actionDelRole, 0);
        Log("game: %s leaves the view of %s", conn.hero.script.name.c_str(), other->hero.script.name.c_str());
    }
}

// Sends the cell and direction held in the hero's state, so that state must be updated before the
// call. If the walk message cannot be built, nobody is told.
void TestServer::RelayStep(Connection& conn, unsigned char ucMode) {
    const HeroState& hero = conn.hero;
    CMsgWalkEx walk;
    if (!walk.Create(hero.script.id, static_cast<WORD>(hero.x), static_cast<WORD>(hero.y),
                     static_cast<BYTE>(hero.dir), ucMode))
        return;
    for (auto& other : m_conns) {
        if (other.get() == &conn || !other->hero.inWorld) continue;
        SendPacket(*other, std::string(walk.GetBuf(), walk.GetSize()));
        Log("game: %s's step to %u,%u reaches %s", hero.script.name.c_str(), hero.x, hero.y,
            other->hero.script.name.c_str());
    }
}

// Passes the line on byte for byte. Public talk reaches everyone in the world, the speaker
// included, since this loop does not skip the sender; on another channel, or before the hero is in
// the world, it goes back to the sender alone. Expects at least 12 bytes, for the channel at
// offset 10.
void TestServer::RelayTalk(Connection& conn, const char* pPacket, int nSize) {
    const std::string packet(pPacket, static_cast<size_t>(nSize));
    const CMsgReader reader(pPacket);
    if (reader.U16(10) != kPublicChannel || !conn.hero.inWorld) {
        SendPacket(conn, packet);
        return;
    }
    for (auto& other : m_conns) {
        if (!other->hero.inWorld) continue;
        SendPacket(*other, packet);
        if (other.get() != &conn)
            Log("game: %s's line reaches %s", conn.hero.script.name.c_str(), other->hero.script.name.c_str());
    }
}

// Returns false for the connection's own hero, for heroes not in the world and for unknown ids,
// without sending anything, so the caller can tell that the query is still open.
bool TestServer::AnswerHeroQuery(Connection& conn, unsigned idRole) {
    for (auto& other : m_conns)
        if (other.get() != &conn && other->hero.inWorld && other->hero.script.id == idRole) {
            SendPacket(conn, HeroPacket(other->hero));
            return true;
        }
    return false;
}

}  // namespace testserver
