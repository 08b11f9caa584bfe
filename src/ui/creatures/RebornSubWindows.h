// The rebirth window's candidate cards, candidate list and settlement while
// their own windows are not yet built: each keeps what the rebirth window
// hands it.
#pragma once

#include "creatures/RebornRecord.h"
#include "gui/KvDialog.h"
#include "platform/core/Types.h"

// The echelon cards (dialog 809); the rebirth echelon window fills it.
class CDlgRebornEchelon : public CKvDialog {
public:
    enum { IDD = 809 };
    CDlgRebornEchelon() : CKvDialog(IDD) {}
    // 0 main candidates, 1 deputy candidates.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    void SetPage(int nPage) { m_nPage = nPage; }
    int GetPage() const { return m_nPage; }
    void Rebuild() {}

private:
    int m_nMode = 0;
    int m_nPage = 0;
};

// The candidate list (dialog 808); the rebirth candidate list fills it.
class CDlgRebornList : public CKvDialog {
public:
    enum { IDD = 808 };
    CDlgRebornList() : CKvDialog(IDD) {}
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    void SetPage(int nPage) { m_nPage = nPage; }
    int GetPage() const { return m_nPage; }
    void Refresh() {}

private:
    int m_nMode = 0;
    int m_nPage = 0;
};

// The settlement (dialog 807); the rebirth settlement fills it.
class CDlgRebornSettle : public CKvDialog {
public:
    enum { IDD = 807 };
    CDlgRebornSettle() : CKvDialog(IDD) {}
    void SetRecords(const CRebornRecord& before, const CRebornRecord& after) {
        m_objBefore.CopyFrom(before);
        m_objAfter.CopyFrom(after);
    }
    void SetScores(DWORD dwOld, DWORD dwNew) {
        m_nOldScore = dwOld;
        m_nNewScore = dwNew;
    }
    void Refresh() {}
    DWORD GetOldScore() const { return m_nOldScore; }
    DWORD GetNewScore() const { return m_nNewScore; }
    const CRebornRecord& GetBefore() const { return m_objBefore; }
    const CRebornRecord& GetAfter() const { return m_objAfter; }

private:
    CRebornRecord m_objBefore, m_objAfter;
    DWORD m_nOldScore = 0;
    DWORD m_nNewScore = 0;
};
