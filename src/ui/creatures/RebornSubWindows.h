// The rebirth window's settlement while its own window is not yet built:
// it keeps what the rebirth window hands it.
#pragma once

#include "creatures/RebornRecord.h"
#include "gui/KvDialog.h"
#include "platform/core/Types.h"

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
