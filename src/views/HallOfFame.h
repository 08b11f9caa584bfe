// The challenge event queue of the hall of fame and the fame requests.
#pragma once

#include <deque>

#include "platform/core/Types.h"

// A challenge event for the statue result dialog: type 1 to 4, two values
// and a text.
struct CChallengeEvent {
    int nType;
    int nValue1;
    int nValue2;
    char szText[256];
};

class CHallOfFame {
public:
    // More events than this waiting would only be a flood.
    enum { MAX_EVENTS = 256 };
    virtual void Init() { Clear(); }
    virtual void Release() { Clear(); }
    virtual void Clear() { m_deqEvent.clear(); }
    // Appends a copy.
    virtual void Push(const CChallengeEvent* pEvent);
    // The oldest event into out, removed; false when none waits.
    virtual bool Pop(CChallengeEvent* pOut);
    virtual ~CHallOfFame() = default;
    // Back to the state before login.
    void Reset() {
        Clear();
        m_nPageValue = -1;
        m_nHeroRank = -1;
    }
    int GetEventAmount() const { return static_cast<int>(m_deqEvent.size()); }
    // The requests: a celebrity challenge (287), a fame page (288), an answer
    // to a challenge prompt (289: "0" for none), the bare queries 290 and 295
    // and a statue challenge (297).
    static void SendCelebChallenge(DWORD idEntry);
    static void SendFamePage(DWORD dwPage);
    static void SendChallengeAnswer(const char* pszAnswer, DWORD dwValue);
    static void SendFameQuery(int nAction);
    static void SendStatueChallenge(DWORD dwValue);
    // The page the fame windows show; -1 none.
    int m_nPageValue = -1;
    // The hero's own celebrity rank, 0-based; -1 none.
    int m_nHeroRank = -1;

private:
    std::deque<CChallengeEvent> m_deqEvent;
};

inline CHallOfFame* GetHallOfFame() {
    static CHallOfFame s_objMgr;
    return &s_objMgr;
}
