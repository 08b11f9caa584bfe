// The demo world's counsellor posts: the client's candidate query (1040
// action 1, the post and a page from 1) is answered with that page of the
// scripted candidates, five a page, and an appointment (action 2, the
// creature's item and the post) with the appointment of that creature.
#include <string>

#include "TestServer.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace testserver {
namespace {

// One length serves both directions: a 12-byte head and records of 44 bytes, so a request with its
// single record is at least 56 bytes and a full page of five is 232.
constexpr unsigned kMsgType = 1040;
constexpr unsigned kHeadSize = 12;
constexpr unsigned kRecordSize = 44;
constexpr unsigned kQuerySize = kHeadSize + kRecordSize;
constexpr unsigned kPageRows = 5;
constexpr unsigned short kCandidates = 1;
constexpr unsigned short kAppoint = 2;

// Builds the head and leaves the records zero-filled, so a caller writes just the fields it knows.
// The action goes at 8 and the record count at 10; the callers here pass at most five.
std::string CounsellorMessage(unsigned dwFirst, unsigned short usAction, unsigned nRecords) {
    const unsigned nSize = kHeadSize + nRecords * kRecordSize;
    std::string packet(nSize, '\0');
    msgbuild::PutHeader(packet.data(), nSize, kMsgType);
    msgbuild::PutDword(packet.data() + 4, dwFirst);
    msgbuild::PutWord(packet.data() + 8, usAction);
    msgbuild::PutWord(packet.data() + 10, static_cast<unsigned short>(nRecords));
    return packet;
}

}  // namespace

void TestServer::HandleCounsellor(Connection& conn, const char* pPacket, int nSize) {
    // Both actions read their two numbers from the first record, so the length is tested before
    // either is looked at.
    if (nSize < static_cast<int>(kQuerySize)) {
        Log("game: counsellor message too short");
        return;
    }
    const CMsgReader reader(pPacket);
    const unsigned short usAction = reader.U16(8);
    const unsigned nFirst = reader.U32(kHeadSize), nSecond = reader.U32(kHeadSize + 4);
    if (usAction == kCandidates) {
        // Page 0 counts as page 1; without this, nPage - 1 would wrap round and the answer would
        // come out empty.
        const unsigned nPost = nFirst, nPage = nSecond < 1 ? 1 : nSecond;
        const unsigned nFrom = (nPage - 1) * kPageRows;
        const unsigned nAmount = static_cast<unsigned>(m_script.candidates.size());
        // With 12 candidates, page 3 starts at 10 and gets 2 rows, while page 4 starts at 15 and
        // gets none. A page past the end is still answered, with a head and a count of 0.
        const unsigned nRows = nFrom >= nAmount ? 0 : (nAmount - nFrom < kPageRows ? nAmount - nFrom : kPageRows);
        std::string packet = CounsellorMessage(nPost, kCandidates, nRows);
        for (unsigned i = 0; i < nRows; ++i) {
            const CandidateScript& c = m_script.candidates[nFrom + i];
            char* pRecord = packet.data() + kHeadSize + i * kRecordSize;
            msgbuild::PutDword(pRecord, c.id);
            msgbuild::PutDword(pRecord + 4, c.type);
            msgbuild::PutDword(pRecord + 8, Hero().script.id);
            msgbuild::PutDword(pRecord + 16, c.star);
            pRecord[24] = 30;
            pRecord[25] = 1;
            msgbuild::PutBounded(pRecord + 26, 16, c.name.c_str());
        }
        SendPacket(conn, packet);
        Log("game: counsellor post %u page %u sends %u candidates", nPost, nPage, nRows);
        return;
    }
    if (usAction == kAppoint) {
        const unsigned idItem = nFirst, nPost = nSecond;
        bool bKnown = false;
        // The creature must be one of the scripted candidates and the post must lie in 1 to 11;
        // otherwise the client gets no answer, just a log line.
        for (const CandidateScript& c : m_script.candidates) bKnown = bKnown || c.id == idItem;
        if (!bKnown || nPost < 1 || nPost > 11) {
            Log("game: counsellor appointment of %u to post %u refused", idItem, nPost);
            return;
        }
        // The head carries the post times ten here, 30 for post 3, unlike the candidate answer,
        // which repeats the post as it came. The appointment is not recorded, so the creature
        // stays among the candidates of later queries.
        std::string packet = CounsellorMessage(nPost * 10, kAppoint, 1);
        msgbuild::PutDword(packet.data() + kHeadSize, idItem);
        SendPacket(conn, packet);
        Log("game: counsellor %u appointed to post %u", idItem, nPost);
        return;
    }
    Log("game: counsellor action %u", usAction);
}

}  // namespace testserver
