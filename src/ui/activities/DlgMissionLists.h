// The two mission lists, sixteen rows a page: the missions open for sign-up
// (dialog 758) with the VIP marker column, the hero's own sign-up and the
// buttons that lead on, and the missions already under way (dialog 759).
// A row click posts the command that opens the sign-up window on it.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/data/ClientDataRecords.h"
#include "role/GameEffectSet.h"
#include "views/MissionManager.h"

// One drawn row of a list.
struct MissionRow {
    std::string strKey;
    std::string strName;
    std::string strLimit;
    std::string strTime;
    std::string strState;
    DWORD dwLimitColour = 0xFFFFFFFF;
    DWORD dwStateColour = 0xFFFFFFFF;
    BOOL bGrey = FALSE;
    // An entry without a type record keeps its place as an empty row.
    BOOL bEmpty = FALSE;
};

// What both lists share: the page of rows, the selection, the columns and
// the record-holder marks.
class CDlgMissionRows : public CKvDialog {
public:
    enum { ROWS = 16, IDC_PAGE = 2640, IDC_PREV = 3060, IDC_NEXT = 3061, IDC_HELP = 1113 };
    CDlgMissionRows(int nTemplate, int nArea, BOOL bRunning);

    void Refresh();
    void RefreshHolderMarks();
    BOOL Show() override;

    const std::vector<MissionRow>& GetRows() const { return m_vecRow; }
    int GetPage() const { return m_nPage; }
    int GetSelect() const { return m_nSelect; }
    int GetRowHeight() const { return m_nRowHeight; }
    CGameEffectSet& Mark(int nRow) { return m_objMark[nRow]; }
    // The list area's top left corner in screen pixels.
    POINT AreaCorner() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    // The fifth column and the row's marker of a list.
    virtual void FillState(int nRow, const CMissionManager::CListEntry& entry,
                           const platform::data::CMissionTypeInfo& type, MissionRow& row) = 0;
    virtual DWORD SelectCmd() const = 0;
    // The row of the press, or -1 when it is not over the list.
    int RowAt(POINT pt) const;
    void SelectRow(int nRow);
    void ResetPage();

    const int m_nArea;
    const BOOL m_bRunning;
    int m_nPage = 0;
    int m_nSelect = -1;
    int m_nColName = 50, m_nColLimit = 150, m_nColTime = 250, m_nColState = 350, m_nRowHeight = 20;
    CGameEffectSet m_objMark[ROWS];
    std::vector<MissionRow> m_vecRow;
    CKvStatic m_staArea, m_staPage;
    CKvButton m_btnPrev, m_btnNext, m_btnHelp;
};

class CDlgVipMission : public CDlgMissionRows {
public:
    enum {
        IDD = 758,
        IDC_AREA = 3549,
        IDC_CLOSE = 1180,
        IDC_MARKER0 = 3550,
        IDC_RUNNING = 3566,
        IDC_NOTICE = 3567,
        IDC_SIGNED_NAME = 1457,
        IDC_AGAIN = 1528,
        IDC_SEATS = 3569,
        IDC_GIVE_UP = 3282,
    };
    CDlgVipMission();

    // Command 3800 while the sign-up window shows: a row is chosen for it.
    void AutoSelect();
    // The hero's own sign-up (on showing and on command 3824).
    void UpdateSignUpControls();
    CKvImage& Marker(int nRow) { return m_imgMarker[nRow]; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL Show() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void FillState(int nRow, const CMissionManager::CListEntry& entry, const platform::data::CMissionTypeInfo& type,
                   MissionRow& row) override;
    DWORD SelectCmd() const override { return 3821; }

private:
    CKvImage m_imgMarker[ROWS];
    CKvButton m_btnClose, m_btnRunning, m_btnAgain, m_btnSeats, m_btnGiveUp;
    CKvStatic m_staNotice, m_staSignedName;
    DWORD m_dwLastQuery = 0;
};

class CDlgMissionList : public CDlgMissionRows {
public:
    enum { IDD = 759, IDC_AREA = 3571, IDC_CLOSE = 1919, IDC_OPEN = 3570 };
    CDlgMissionList();
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void FillState(int nRow, const CMissionManager::CListEntry& entry, const platform::data::CMissionTypeInfo& type,
                   MissionRow& row) override;
    DWORD SelectCmd() const override { return 3830; }

private:
    CKvButton m_btnClose, m_btnOpen;
};

CDlgVipMission& GetDlgVipMission();
CDlgMissionList& GetDlgMissionList();
