// The hosting store of the hero (dialog 483): up to four creatures left
// with a keeper for a while, each with its figure, name, score, remaining
// time and a view button. A creature dropped on a figure frame goes in.
#pragma once

#include <cstdint>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CItem;

class CDlgBestionView : public CKvDialog {
public:
    enum { IDD = 483, SLOTS = 4, STORE_KIND = 90, IDC_TITLE = 1457, IDC_CLOSE = 1180, IDC_HELP = 1113 };
    CDlgBestionView() : CKvDialog(IDD) {}

    // Opens the hero's store of the type for the role (capacity -1, flag 0).
    int OpenStore(int nRoleId, int nStoreType);
    // The slots from the store (only while shown and the store is of type 90).
    void Fill();
    // A dropped creature of the packages goes into the store when it is
    // alive (or free) and the store has room; refusals are chat lines.
    void PutIn(DWORD idItem);
    // The seconds a hosted creature has left: its duration less the time
    // since it arrived (taken modulo 2^32); 0 or less is expired.
    static std::int64_t RemainingSeconds(const CItem& item, DWORD dwNow);
    // The hour and minute line of a remaining time ("" above 12 hours).
    static bool FormatTimeLeft(std::int64_t nSeconds, char* pszText, int nSize);

    DWORD m_idSlot[SLOTS] = {};
    DWORD m_nSlotType[SLOTS] = {};
    int m_nSlotLevel[SLOTS] = {};
    int m_bTiming[SLOTS] = {};
    DWORD m_idSelect = 0;
    int m_nSelectLevel = 0;
    CSimpleRole m_roleModel[SLOTS];

    BOOL Show() override;
    void ShowFlyTip() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Reset();
    void UpdateTimers();
    void DrawModels();
    void OnViewSlot(int nSlot);

    CKvImage m_imgFrame[SLOTS];
    CKvStatic m_staLocator[SLOTS], m_staName[SLOTS], m_staScore[SLOTS], m_staTime[SLOTS], m_staTip[SLOTS];
    CKvButton m_btnView[SLOTS];
    CKvStatic m_staTitle;
    CKvButton m_btnClose, m_btnHelp;
};
