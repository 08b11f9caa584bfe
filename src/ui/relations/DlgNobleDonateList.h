// The nobility donation ranking (dialog 512): ten donors a page with place,
// name, donated total and rank picture, the hero's own line, the page
// buttons and, from level 70 on, the donation area of the donation window.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/relations/NobleDonationArea.h"

class CDlgNobleDonateList : public CKvDialog {
public:
    enum {
        IDD = 512,
        ROWS = 10,
        IDC_ROW = 1457,  // 1457 to 1466
        IDC_OWN = 3051,
        IDC_OWN_PICTURE = 3062,
        IDC_PAGE = 1467,
        IDC_PREV = 1140,
        IDC_NEXT = 1141,
        IDC_CLOSE = 1142,
        IDC_CLOSE2 = 1148,
        IDC_CLOSE3 = 1180,
        IDC_HELP = 1115,
        IDC_NOTE = 1469,
        IDC_HINT = 1468,
        IDC_AMOUNT = 1094,
        IDC_DONATE = 2505,
        IDC_CHAT_EFFECT = 1144
    };
    enum { MIN_DONOR_LEVEL = 70 };
    static constexpr DWORD ROW_COLOR = 0xC69608;
    static const int s_aPicture[ROWS];
    static const int s_aRankButton[noble::RANKS];
    CDlgNobleDonateList();

    // The server's page of donors.
    void FillList(int nPage);
    void RefreshHint();
    // Shown with its hint.
    void Open();
    void GetDonation(I64& llAmount, int& nUnits) const { m_area.GetDonation(llAmount, nUnits); }
    int GetPage() const { return m_nPage; }
    int GetTarget() const { return m_area.GetTarget(); }
    CNobleDonationArea& Area() { return m_area; }
    BOOL Show() override;
    BOOL IsEditFocused() override;

    CKvStatic m_staRow[ROWS];
    CKvImage m_imgRow[ROWS];
    CKvStatic m_staOwn, m_staPage, m_staNote, m_staHint;
    CKvImage m_imgOwn;
    CKvButton m_btnPrev, m_btnNext, m_btnClose, m_btnClose2, m_btnClose3, m_btnHelp, m_btnDonate, m_btnChatEffect;
    CKvEdit m_edtAmount;
    CKvCheck m_chkRank[noble::RANKS];

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ClearRows();
    void RefreshArea();
    void OnPrevPage();
    void OnNextPage();
    BOOL CanDonate() const;

    int m_nPage = 0;
    RECT m_rcWindow{0, 0, 0, 0};
    CKvCheck* m_apRank[noble::RANKS];
    CNobleDonationArea m_area;
};

CDlgNobleDonateList& GetDlgNobleDonateList();
