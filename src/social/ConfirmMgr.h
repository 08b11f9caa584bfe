// The two-party event the server confirms: who sent it, who is its target,
// whether it has started and on which map it runs.
#pragma once

#include <vector>

#include "role/RoleId.h"

class CConfirmMgr {
public:
    BOOL IsHeroSender() const;
    BOOL IsHeroTarget() const;
    // The first (sending) and the second party of the event.
    OBJID GetSenderId() const { return m_idSender; }
    OBJID GetTargetId() const { return m_idTarget; }
    // Non-zero once the event has started.
    BOOL GetStarted() const { return m_bStarted; }
    OBJID GetMapId() const { return m_idMap; }
    void SetEvent(OBJID idSender, OBJID idTarget, OBJID idMap, BOOL bStarted);
    // Forgets the event; with bAll also its settings (the same here).
    void Reset(BOOL bAll = TRUE);

    // The server's two-party confirmation (2235). Start: a fresh state,
    // active, 4036 with 0 when the hero is one of the roles. End: 4036 with 1
    // for a told end when the hero is one of them, the second role (when in
    // view) loses its confirm marks when told, then the roles, the value and
    // the state are cleared and the creature side leaves its role.
    void Start();
    void End(BOOL bTellSecond);
    void SetRoles(OBJID idFirst, OBJID idSecond, DWORD dwData) {
        m_idSender = idFirst;
        m_idTarget = idSecond;
        m_dwData = dwData;
    }
    DWORD GetData() const { return m_dwData; }
    // Sends the answer code 5, then the hero stands.
    BOOL SendAnswer5();

    // The answers of the main window's second command message: an answer to
    // the pending confirmation, the confirmation message, the second answer
    // path. So far they are recorded for their callers' tests.
    void Answer(int nAnswer) { m_vecAnswer.push_back(nAnswer); }
    void SendConfirm() { ++m_nConfirmSent; }
    void RunSecondAnswer() { ++m_nSecondAnswer; }
    const std::vector<int>& GetAnswers() const { return m_vecAnswer; }
    int GetConfirmSent() const { return m_nConfirmSent; }
    int GetSecondAnswers() const { return m_nSecondAnswer; }
    void ClearRecord() {
        m_vecAnswer.clear();
        m_nConfirmSent = m_nSecondAnswer = 0;
        m_vecReport.clear();
    }
    // The scripted pair action's reports: its end (the hero message 1002,
    // 1003 or 1004 it stands for) and its steps (1005, then 1006); the step
    // report answers the step, 1 or 2.
    void ReportDone(DWORD dwMessage) { m_vecReport.push_back(dwMessage); }
    int ReportStep() {
        m_nStep = m_nStep == 1 ? 2 : 1;
        m_vecReport.push_back(m_nStep == 1 ? 1005 : 1006);
        return m_nStep;
    }
    const std::vector<DWORD>& GetReports() const { return m_vecReport; }

private:
    OBJID m_idSender = 0;
    OBJID m_idTarget = 0;
    OBJID m_idMap = 0;
    BOOL m_bStarted = FALSE;
    DWORD m_dwData = 0;
    std::vector<int> m_vecAnswer;
    int m_nConfirmSent = 0;
    int m_nSecondAnswer = 0;
    std::vector<DWORD> m_vecReport;
    int m_nStep = 0;
};

CConfirmMgr* GetConfirmMgr();
