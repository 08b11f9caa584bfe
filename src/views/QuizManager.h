// The quiz contest between the quiz message and the quiz windows: timed steps
// released one at a time, the question records and notices they carry, the
// question, its three answers and the result, the score and the answers sent.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/core/Types.h"

class CQuizManager {
public:
    enum { MAX_QUEUED = 64, MAX_QUESTION_TEXT = 1024 };
    struct CNotice {
        DWORD dwValue1;
        DWORD dwValue2;
        std::string strText;
    };
    struct CStep {
        int nKind;
        int nDuration;  // ms
        DWORD dwStart;  // timeGetTime
    };
    // A question of a timed step: its id, the text as it came, the three
    // numbers read from it and a second text.
    struct CRecord {
        DWORD idQuestion;
        std::string strRaw;
        int nNumber[3];
        std::string strText;
    };
    struct CText {
        int nKind;  // 0 question, 1 answer, 2 result
        std::string strText;
        int nNumber[3];
    };

    // Kind 1 queues a notice, 3 and 6 a record, 4 keeps three values; then
    // the step is queued. Kinds 1, 3 and 6 without data queue nothing.
    void PushStep(const void* pData, int nKind, int nDuration, DWORD dwStart);
    // The data of the current step (null when none).
    const void* TakeData();
    // Releases the next step once the current one's time is up (1426 with 3);
    // the time still to wait.
    int Process();
    void Clear();
    const CStep* GetQuizInfo() const { return &m_step; }
    int GetScore() const { return m_nScore; }
    // The quiz total the server adds to (string action 429).
    void AddScore(int nValue) { m_nTotal = static_cast<int>(static_cast<unsigned>(m_nTotal) + static_cast<unsigned>(nValue)); }
    int GetTotal() const { return m_nTotal; }
    // With bEndWait 1 the current step ends at the next Process.
    int SetScore(int nScore, int nEndWait);
    BOOL SendAnswer(int nAnswer);
    BOOL SendAnswer2(int nValue);
    BOOL SendGiveUp();
    // The request to join the contest: nothing is sent, FALSE.
    BOOL SendJoin() { return FALSE; }
    // Kind 0 the question, 1 answer 1 to 3, 2 the result.
    void SetText(const CText& text, int nAnswer);
    const CText* GetText(int nKind, int nAnswer) const;
    // 0 the question, 1 the answers, 2 the result, -1 all.
    void ClearText(int nWhich);
    int AddCounter(int n) {
        m_nCounter += n;
        return n;
    }
    int GetRemainTime() const { return m_nCounter; }
    const int* GetInfo() const { return m_nInfo; }
    // The three captions; setting them posts 1428.
    const std::string* GetTitles() const { return m_strTitle; }
    void SetTitles(const char* pszTitle1, const char* pszTitle2, const char* pszTitle3);
    int GetQueuedSteps() const { return static_cast<int>(m_queStep.size()); }
    void Reset() { Clear(); }

private:
    std::unique_ptr<CNotice> m_pCurNotice;
    std::deque<CNotice> m_queNotice;
    CStep m_step{0, 0, 0};
    std::deque<CStep> m_queStep;
    std::unique_ptr<CRecord> m_pCurRecord;
    std::deque<CRecord> m_queRecord;
    int m_nScore = 0;
    int m_nTotal = 0;
    std::string m_strTitle[3];
    int m_nInfo[3] = {};
    CText m_text[5] = {{0, "", {}}, {1, "", {}}, {1, "", {}}, {1, "", {}}, {2, "", {}}};
    int m_nCounter = 0;
};

CQuizManager* GetQuizManager();
