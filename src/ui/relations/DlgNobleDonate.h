// The nobility donation window (dialog 510): the six ranks with their
// places, a target-rank button each, how much more the hero has to donate,
// the amount and the donate button, the ranking and the chat effect.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"
#include "ui/relations/NobleDonationArea.h"

class CDlgNobleDonate : public CKvDialog {
public:
    enum {
        IDD = 510,
        IDC_AMOUNT = 1094,
        IDC_DONATE = 1139,
        IDC_RANKING = 1140,
        IDC_CLOSE = 1141,
        IDC_CLOSE2 = 1180,
        IDC_HELP = 1115,
        IDC_CHAT_EFFECT = 3046,
        IDC_HINT = 3048,
        IDC_TIP = 1457
    };
    static const int s_aRankButton[noble::RANKS];
    static const int s_aRankLine[noble::RANKS];
    CDlgNobleDonate();

    void RefreshHint();
    void GetDonation(I64& llAmount, int& nUnits) const { m_area.GetDonation(llAmount, nUnits); }
    int GetTarget() const { return m_area.GetTarget(); }
    CNobleDonationArea& Area() { return m_area; }
    BOOL IsEditFocused() override;

    CKvEdit m_edtAmount;
    CKvButton m_btnDonate, m_btnRanking, m_btnClose, m_btnClose2, m_btnHelp, m_btnChatEffect;
    CKvCheck m_chkRank[noble::RANKS];
    CKvStatic m_staHint, m_staTip;
    CKvStatic m_staRankLine[noble::RANKS];

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnRanking();
    CKvCheck* m_apRank[noble::RANKS];
    CNobleDonationArea m_area;
};

CDlgNobleDonate& GetDlgNobleDonate();
