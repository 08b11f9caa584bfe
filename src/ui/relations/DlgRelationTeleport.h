// The relation trip window (dialog 645): the player picks a relation and a
// person of it in the name list, confirms the trip, and after it returns to
// the starting place or stays; states 4 and 5 are notices.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgRelationTeleport : public CKvDialog {
public:
    enum { IDD = 645, RELATIONS = 6 };
    // 0 choose, 1 confirm the picked person, 2 and 3 return offered, 4 and 5 notices.
    enum { STATE_CHOOSE, STATE_CONFIRM, STATE_RETURN, STATE_STAY_END, STATE_NOTICE_A, STATE_NOTICE_B };
    enum {
        IDC_RETURN = 1609, IDC_STAY = 3041, IDC_NOTICE_CLOSE = 3034, IDC_CLOSE = 1180, IDC_HELP = 1113,
        IDC_TITLE = 1457, IDC_INFO = 1695, IDC_INFO2 = 1696, IDC_INFO3 = 1697
    };
    // The relation boxes: friends, enemies, tutor, partners, family, syndicate.
    static const int kRelationIds[RELATIONS];

    CDlgRelationTeleport() : CKvDialog(IDD) {}

    void SetState(int nState);
    void ShowState() { SetState(m_nState); }
    // Shown and waiting for a relation and a name.
    BOOL IsChoosing() const { return IsWindowVisible() && m_nState == STATE_CHOOSE; }
    int GetState() const { return m_nState; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvCheck m_chkRelation[RELATIONS];
    CKvButton m_btnReturn, m_btnStay, m_btnNoticeClose, m_btnClose, m_btnHelp;
    CKvStatic m_staTitle, m_staInfo, m_staInfo2, m_staInfo3;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnRelation(int nRelation);
    void OnReturn();
    void OnStay();

    int m_nState = STATE_CHOOSE;
};

CDlgRelationTeleport& GetDlgRelationTeleport();
