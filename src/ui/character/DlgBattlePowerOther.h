// The battle power from other sources (dialog 465): the star ranking and
// talents of up to three creatures out, the family and tutor shares, the
// counsellors, and the legion post, peerage, temporary power, status effect,
// magic domain, castle and nascent soul. Own mode reads the hero once on
// opening; viewed mode shows what the server sent of the player last
// inspected. A line shows only when it has something to show.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CItem;

class CDlgBattlePowerOther : public CKvDialog {
public:
    enum { IDD = 465 };
    enum {
        IDC_OK = 2234,
        IDC_BACK = 2235,
        IDC_CLOSE = 1180,
        IDC_H = 1114,
        IDC_HELP = 1113,
        IDC_BACK_LABEL = 2345,
        IDC_FAMILY_NAME = 2367,
        IDC_FAMILY_VALUE = 2368,
        IDC_COUNSELLOR_COUNT = 2390,
        IDC_COUNSELLOR_TOTAL = 2399,
        IDC_POST_TITLE = 2403,
        IDC_POST_VALUE = 2405,
        IDC_PEERAGE_TITLE = 2406,
        IDC_PEERAGE_VALUE = 2408,
        IDC_TEMPORARY_VALUE = 2409,
        IDC_STATUS_VALUE = 2381,
        IDC_TUTOR_NAME = 2412,
        IDC_TUTOR_VALUE = 2415,
        IDC_DOMAIN_VALUE = 2384,
        IDC_CASTLE_VALUE = 2221,
        IDC_SOUL_LEVEL = 5243,
        IDC_SOUL_VALUE = 5245,
    };
    enum { ROWS = 3 };
    // The creature lines' controls by kind, then row.
    enum {
        ROW_NAME_LABEL, ROW_NAME, ROW_TYPE_LABEL, ROW_TYPE, ROW_RANK_LABEL, ROW_RANK, ROW_BONUS_LABEL, ROW_BONUS,
        ROW_TIER_LABEL, ROW_TIER, ROW_TALENT_LABEL, ROW_TALENT_BONUS_LABEL, ROW_TALENT_BONUS, ROW_KINDS
    };
    static const int s_aRow[ROW_KINDS][ROWS];
    // The counsellors' names, bonus labels and values (low, middle, high).
    static const int s_aCounsellorName[ROWS], s_aCounsellorLabel[ROWS], s_aCounsellorValue[ROWS];

    CDlgBattlePowerOther() : CKvDialog(IDD) {}

    // Mode 0 the viewed player, any other the hero: clears, fills and shows.
    void Open(int nMode);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int GetMode() const { return m_nMode; }
    // A bound static or button by control id; null for another id.
    CKvStatic* Sta(int nId);
    CKvButton* Btn(int nId);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ClearLines();
    void OpenOwn();
    void OpenViewed();
    // Row k of the creatures with its star rank and talent bonus.
    void FillCreatureRow(int nRow, int nRank, int nTalent);
    void SetText(int nId, const char* pszText);
    // "+%d" of the value.
    void SetPlus(int nId, int nValue);
    // "+%d" or "-%d" of the magnitude.
    void SetSigned(int nId, int nValue);
    void SetMagicDomain(int nValue);
    void ShowIds(std::initializer_list<int> ids, int nShow = SW_SHOW);

    int m_nMode = 0;
    CKvStatic m_sta[101];
    CKvButton m_btn[16];
    CKvImage m_imgBar[3];
};

CDlgBattlePowerOther& GetDlgBattlePowerOther();
