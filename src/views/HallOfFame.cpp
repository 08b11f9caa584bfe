/*
 * Queues challenge events first in, first out, and sends the fame requests as string actions. The
 * requests share one helper and do not touch the queue.
 */
#include "views/HallOfFame.h"

#include "base/DebugLog.h"
#include "messages/MsgStringAction.h"

namespace {

// A message that cannot be built or sent is dropped without telling the caller.
void SendFame(int nAction, const char* pszText, DWORD dwData) {
    CMsgStringAction msg;
    if (msg.Create(nAction, pszText, static_cast<int>(dwData))) msg.Send();
}

}  // namespace

void CHallOfFame::Push(const CChallengeEvent* pEvent) {
    if (!pEvent) return;
    // When full, the new event is the one lost; those already waiting keep their order.
    if (m_deqEvent.size() >= MAX_EVENTS) {
        LogMsg("challenge event %d dropped: %u events wait", pEvent->nType, static_cast<unsigned>(m_deqEvent.size()));
        return;
    }
    m_deqEvent.push_back(*pEvent);
    // The text may fill its array without an end, so the stored copy is always terminated.
    m_deqEvent.back().szText[sizeof pEvent->szText - 1] = 0;
}

bool CHallOfFame::Pop(CChallengeEvent* pOut) {
    if (!pOut || m_deqEvent.empty()) return false;
    *pOut = m_deqEvent.front();
    m_deqEvent.pop_front();
    return true;
}

void CHallOfFame::SendCelebChallenge(DWORD idEntry) { SendFame(STRACT_CELEB_CHALLENGE, "", idEntry); }

void CHallOfFame::SendFamePage(DWORD dwPage) { SendFame(STRACT_FAME_PAGE, nullptr, dwPage); }

void CHallOfFame::SendChallengeAnswer(const char* pszAnswer, DWORD dwValue) {
    SendFame(STRACT_CHALLENGE_ANSWER, pszAnswer && pszAnswer[0] ? pszAnswer : "0", dwValue);
}

void CHallOfFame::SendFameQuery(int nAction) {
    // Other action numbers are ignored.
    if (nAction == STRACT_FAME_QUERY290 || nAction == STRACT_FAME_QUERY295) SendFame(nAction, nullptr, 0);
}

void CHallOfFame::SendStatueChallenge(DWORD dwValue) { SendFame(STRACT_STATUE_CHALLENGE, "", dwValue); }
