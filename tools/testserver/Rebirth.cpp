// The demo world's rebirth: the client's transform (data-array action 242:
// the keeper it talks to, the main bestion, then one to four deputies) is
// taken when the main and every deputy are the hero's own bestions, each
// once. The main's stored score rises by 500 a deputy (creature attribute
// message 2037, attribute 25), then the transform is confirmed (242 with 1).
// Anything else is refused (242 with 0).
#include <algorithm>
#include <string>
#include <vector>

#include "TestServer.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace testserver {
namespace {

constexpr unsigned short kBestionValues = 2037;
constexpr unsigned char kTransform = 242;
constexpr unsigned kValuesAt = 8;
constexpr unsigned kMaxDeputies = 4;
constexpr unsigned kOwnBestion = 1, kStoredScore = 25;
constexpr unsigned kScorePerDeputy = 500;

}  // namespace

void TestServer::HandleDataArray(Connection& conn, const char* pPacket, int nSize) {
    if (nSize < static_cast<int>(kValuesAt)) {
        Log("game: data array too short");
        return;
    }
    const CMsgReader reader(pPacket);
    const unsigned char ucAction = static_cast<unsigned char>(pPacket[4]);
    if (ucAction != kTransform) {
        Log("game: data array action %u", ucAction);
        return;
    }
    // Only the values the packet holds.
    const unsigned nHeld = (static_cast<unsigned>(nSize) - kValuesAt) / 4;
    const unsigned nAmount = std::min<unsigned>(static_cast<unsigned char>(pPacket[5]), nHeld);
    std::vector<unsigned> ids;
    for (unsigned i = 1; i < nAmount; ++i) {
        const unsigned id = reader.U32(kValuesAt + 4 * i);
        if (id != 0) ids.push_back(id);
    }
    auto own = [this](unsigned id) {
        return std::any_of(m_script.bestions.begin(), m_script.bestions.end(),
                           [id](const StoredCreatureScript& b) { return b.id == id; });
    };
    std::vector<unsigned> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    const bool bTwice = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
    if (ids.size() < 2 || ids.size() > 1 + kMaxDeputies || bTwice || !std::all_of(ids.begin(), ids.end(), own)) {
        SendPacket(conn, DataArrayPacket(kTransform, {0}));
        Log("game: rebirth refused");
        return;
    }
    const unsigned idMain = ids[0];
    const unsigned nDeputies = static_cast<unsigned>(ids.size()) - 1;
    unsigned& nScore = Hero().bestionScores[idMain];
    nScore += kScorePerDeputy * nDeputies;
    char values[16 + 8] = {};
    msgbuild::PutHeader(values, sizeof values, kBestionValues);
    msgbuild::PutDword(values + 4, kOwnBestion);
    msgbuild::PutDword(values + 8, idMain);
    msgbuild::PutDword(values + 12, 1);
    msgbuild::PutDword(values + 16, kStoredScore);
    msgbuild::PutDword(values + 20, nScore);
    SendPacket(conn, std::string(values, sizeof values));
    SendPacket(conn, DataArrayPacket(kTransform, {1}));
    Log("game: rebirth of %u with %u deputies, score %u", idMain, nDeputies, nScore);
}

}  // namespace testserver
