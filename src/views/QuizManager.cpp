/*
 * Queues quiz steps together with their data and releases them one by one. PushStep stores the
 * data and the step, Process makes the front step current and posts 1426, and TakeData fetches the
 * data for the current step's kind. Steps and data are matched by order alone, so a released step
 * of kind 1, 3 or 6 needs one TakeData call before the next release, or later steps receive older
 * data. The record taken last supplies the question id for the three send methods.
 */
#include "views/QuizManager.h"

#include "base/PostCmd.h"
#include "messages/MsgQuiz.h"
#include "platform/core/Clock.h"

void CQuizManager::PushStep(const void* pData, int nKind, int nDuration, DWORD dwStart) {
    // Tested before any data is stored, so a dropped step leaves no orphan in the notice or record
    // queue.
    if (m_queStep.size() >= MAX_QUEUED) return;
    switch (nKind) {
        case 1:
            if (!pData) return;
            m_queNotice.push_back(*static_cast<const CNotice*>(pData));
            break;
        case 3:
        case 6:
            if (!pData) return;
            m_queRecord.push_back(*static_cast<const CRecord*>(pData));
            break;
        case 4:
            // Kind 4 has no queue: the values are overwritten at the push, not at the release, and
            // null data keeps the old ones.
            if (pData)
                for (int i = 0; i < 3; ++i) m_nInfo[i] = static_cast<const int*>(pData)[i];
            break;
        default: break;
    }
    m_queStep.push_back({nKind, nDuration, dwStart});
}

const void* CQuizManager::TakeData() {
    switch (m_step.nKind) {
        case 1:
            // Frees the previous notice even when the queue is empty, so a pointer from an earlier
            // call is no longer valid.
            m_pCurNotice.reset();
            if (m_queNotice.empty()) return nullptr;
            m_pCurNotice.reset(new CNotice(m_queNotice.front()));
            m_queNotice.pop_front();
            return m_pCurNotice.get();
        case 3:
        case 6:
            m_pCurRecord.reset();
            if (m_queRecord.empty()) return nullptr;
            m_pCurRecord.reset(new CRecord(m_queRecord.front()));
            m_queRecord.pop_front();
            return m_pCurRecord.get();
        case 4: return m_nInfo;
        default: return nullptr;
    }
}

int CQuizManager::Process() {
    // Kind 6 is not waited for. With start 10000 and duration 5000, calls before 15000 return the
    // whole 5000; at 15000 the next step is released.
    if (m_step.nKind != 6 && m_step.nDuration != 0) {
        if (timeGetTime() >= m_step.dwStart + static_cast<DWORD>(m_step.nDuration))
            m_step.nDuration = 0;
        else
            return m_step.nDuration;
    }
    if (m_queStep.empty()) return 0;
    m_step = m_queStep.front();
    m_queStep.pop_front();
    PostCmd(1426, 3);
    return 0;
}

void CQuizManager::Clear() {
    m_pCurNotice.reset();
    m_queNotice.clear();
    m_queStep.clear();
    m_pCurRecord.reset();
    m_queRecord.clear();
    // Lets the next Process release a step at once. The total, the titles and the texts survive
    // Clear.
    m_step.nDuration = 0;
    m_nScore = 0;
    for (int& n : m_nInfo) n = 0;
    m_nCounter = 0;
}

int CQuizManager::SetScore(int nScore, int nEndWait) {
    m_nScore = nScore;
    // A start of 1 makes the duration look long past to Process.
    if (nEndWait == 1) m_step.dwStart = 1;
    return 1;
}

BOOL CQuizManager::SendAnswer(int nAnswer) {
    if (!m_pCurRecord) return FALSE;
    CMsgQuiz msg;
    return msg.Create(3, 1, m_pCurRecord->idQuestion, nAnswer) && msg.Send();
}

BOOL CQuizManager::SendAnswer2(int nValue) {
    if (!m_pCurRecord) return FALSE;
    CMsgQuiz msg;
    return msg.Create(16, 1, m_pCurRecord->idQuestion, nValue) && msg.Send();
}

BOOL CQuizManager::SendGiveUp() {
    if (!m_pCurRecord) return FALSE;
    CMsgQuiz msg;
    return msg.Create(10, 1, m_pCurRecord->idQuestion, 1) && msg.Send();
}

void CQuizManager::SetText(const CText& text, int nAnswer) {
    switch (text.nKind) {
        case 0: m_text[0] = text; break;
        case 1:
            // Slots 1 to 3 hold the answers, between the question in 0 and the result in 4;
            // another number is ignored.
            if (nAnswer >= 1 && nAnswer <= 3) m_text[nAnswer] = text;
            break;
        case 2: m_text[4] = text; break;
        default: break;
    }
}

const CQuizManager::CText* CQuizManager::GetText(int nKind, int nAnswer) const {
    switch (nKind) {
        case 0: return &m_text[0];
        case 1: return nAnswer >= 1 && nAnswer <= 3 ? &m_text[nAnswer] : nullptr;
        case 2: return &m_text[4];
        default: return nullptr;
    }
}

void CQuizManager::ClearText(int nWhich) {
    auto clear = [](CText& t, bool bNumbers) {
        t.strText.clear();
        if (bNumbers)
            for (int& n : t.nNumber) n = 0;
    };
    if (nWhich == 0 || nWhich == -1) clear(m_text[0], true);
    if (nWhich == 1 || nWhich == -1)
        for (int i = 1; i <= 3; ++i) clear(m_text[i], true);
    if (nWhich == 2 || nWhich == -1) {
        clear(m_text[4], false);
        // Clearing the result alone keeps its first two numbers; only -1 zeroes them too.
        m_text[4].nNumber[2] = 0;
        if (nWhich == -1) clear(m_text[4], true);
    }
}

CQuizManager* GetQuizManager() {
    static CQuizManager s_objMgr;
    return &s_objMgr;
}

void CQuizManager::SetTitles(const char* pszTitle1, const char* pszTitle2, const char* pszTitle3) {
    m_strTitle[0] = pszTitle1 ? pszTitle1 : "";
    m_strTitle[1] = pszTitle2 ? pszTitle2 : "";
    m_strTitle[2] = pszTitle3 ? pszTitle3 : "";
    PostCmd(1428, 0);
}
