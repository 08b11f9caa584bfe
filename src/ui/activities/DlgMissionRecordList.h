// The completion records of a mission (dialog 712, a page of the mission
// sign-up window): the ten best completions and the hero's own, of the
// completed or the perfectly completed list, and the details of one record.
// The lists and details come from the server through the mission manager.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgMissionRecordList : public CKvDialog {
public:
    enum {
        IDD = 712,
        LINES = 10,
        IDC_COMPLETED = 3290,
        IDC_PERFECT = 3291,
        IDC_DETAILS = 1528,
        IDC_BACK = 2235,
        IDC_LINE0 = 3292,
        IDC_OWN = 3302,
        IDC_DETAIL_TEXT = 1393,
    };
    enum { KIND_COMPLETED = 0, KIND_PERFECT = 1 };
    CDlgMissionRecordList() : CKvDialog(IDD) {}

    // The mission whose records it shows: a new one empties the manager's
    // records and asks the server for the four lists.
    void SetMission(DWORD idMission);
    void Refresh();

    DWORD GetMission() const { return m_idMission; }
    int GetListKind() const { return m_nListKind; }
    BOOL IsDetailMode() const { return m_bDetail; }
    DWORD GetSelectedKey() const { return m_dwSelectedKey; }
    int GetQueryKind() const { return m_nQueryKind; }
    CKvStatic& Line(int n) { return m_staLine[n]; }
    CKvStatic& OwnLine() { return m_staOwn; }
    CKvStatic& DetailText() { return m_staDetail; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

public:
    // The sign-up window hands its presses on: a press on a line picks it.
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void ResetState();
    void SetListKind(int nKind);
    void ClearSelection();
    void OpenDetails();
    void CloseDetails();
    void ShowDetail();

    CKvButton m_btnCompleted, m_btnPerfect, m_btnDetails, m_btnBack;
    CKvStatic m_staLine[LINES];
    CKvStatic m_staOwn;
    CKvStatic m_staDetail;

    int m_nListKind = KIND_COMPLETED;
    BOOL m_bDetail = FALSE;
    DWORD m_idMission = 0;
    DWORD m_dwLineKey[LINES] = {};
    DWORD m_dwOwnKey = 0;
    DWORD m_dwSelectedKey = 0;
    int m_nQueryKind = 1;
    char m_szSelectPic[64] = {};
};
