// The hall of fame: the number of records the server sent this login.
// The rest comes with its own windows and messages.
#pragma once

#include <deque>
#include <string>

#include "platform/core/Types.h"

class CHallOfFame {
public:
    int GetRecordAmount() const { return m_nRecords; }
    void SetRecordAmount(int value) { m_nRecords = value; }
    // Back to the state before login.
    void Reset() { *this = CHallOfFame{}; }
    // A request record of the fame string actions: kind 1 a scanned entry
    // (two values and a name), 2 clear, 3 two values and a text, 4 reset.
    // The newest MAX_RECORDS are kept.
    enum { MAX_RECORDS = 64 };
    struct CRequestRecord {
        int nKind = 0;
        int nValue1 = 0;
        int nValue2 = 0;
        std::string strText;
    };
    void OnRecord(const CRequestRecord& record) {
        if (m_deqRecord.size() >= MAX_RECORDS) m_deqRecord.pop_front();
        m_deqRecord.push_back(record);
    }
    const std::deque<CRequestRecord>& GetRequestRecords() const { return m_deqRecord; }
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

private:
    int m_nRecords = 0;
    std::deque<CRequestRecord> m_deqRecord;
};

inline CHallOfFame* GetHallOfFame() {
    static CHallOfFame s_objMgr;
    return &s_objMgr;
}
