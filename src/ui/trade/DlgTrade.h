// The player trade window (dialog 137): both sides of the hero's trade record
// (items four pages of twelve, the partner's money and magic stones), the
// hero's amounts to offer, agreement, and the relation buttons of the
// partner. The exchange itself lives in the hero's trade record; the main
// window calls the operations below for the trade commands.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/gui/JxSlider.h"
#include "ui/trade/AmountEdit.h"

class CDlgTrade : public CKvDialog {
public:
    enum { IDD = 137, PAGE_CELLS = 12, PAGE_AMOUNT = 4, MAX_ITEMS = 48 };
    enum { GRID_OTHER = 23, GRID_MINE = 24, CELL_TRADE = 9 };
    enum : DWORD { MAX_OFFER = 2000000000 };

    explicit CDlgTrade(CJxBaseWindow* pParent = nullptr);

    // --- the main window's trade commands -----------------------------------
    // 1008 with 0 / 1: the partner's money / magic stones (only while shown).
    void ShowOtherMoney();
    void ShowOtherStones();
    // 1010 and 1012.
    void RefreshOtherGrid();
    void RefreshMyGrid();
    void OnMyItemsChanged();
    // 1013: the partner agreed.
    void OnOtherAgreed();
    // 1219 with 0: the server refused the money offer; it goes back to the hero.
    void OnMoneyRefused();
    // 1629: the hero's agreement was withdrawn.
    void OnAgreeWithdrawn();
    // 408 and the agree button after its checks.
    void Agree();
    // Leaves the trade: the cancel is sent; a trade no longer open ends here as failed.
    void CloseTrade();
    // Empties both sides and opens the amounts again (nothing while hidden).
    void Reset();
    // 3945: the friend lists changed.
    void RefreshRelationButtons();
    // Set by the main window when a trade completed; the window's hiding reads it.
    void SetKeepBag(BOOL bKeep) { m_bKeepBag = bKeep; }
    BOOL GetKeepBag() const { return m_bKeepBag; }
    BOOL IsEditFocused() override;

    // --- the player's buttons ------------------------------------------------
    void OnConfirmAmounts();
    void OnAgreeClicked();

    // The four colours of the typed magic stones (up to 100, 1,000, 10,000, more).
    DWORD GetStoneColor(int nIndex) const { return m_dwStoneColor[nIndex < 0 ? 0 : nIndex > 3 ? 3 : nIndex]; }
    int GetPage(bool bMine) const { return bMine ? m_nMyPage : m_nOtherPage; }
    DWORD GetKeptStones() const { return m_dwKeptStones; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnShown();
    void OnHidden();
    // Both partner amounts and the received mark, as the showing finds them.
    void ShowOtherAmounts();
    void ResetControls();
    void OnMoneyChanged();
    void OnStonesChanged();
    void OnOtherPageUp();
    void OnOtherPageDown();
    void OnMyPageUp();
    void OnMyPageDown();
    void OnSlider();
    void OnAppraise();
    void OnAddPartner();
    void OnAddFriend();
    void OnAddChatFriend();
    void FillGrid(bool bMine);
    void TurnPage(bool bMine, int nDelta);

    CKvStatic m_staTitle, m_staOtherName, m_staMyName, m_staOtherLevelLabel, m_staMyLevelLabel;
    CKvStatic m_staOtherLevel, m_staMyLevel, m_staProfession, m_staOtherMoney, m_staOtherStones;
    CKvStatic m_staOtherPage, m_staMyPage;
    CKvImage m_imgOtherHead, m_imgMyHead, m_imgOtherNobility, m_imgMyNobility;
    CKvImage m_imgOtherMoney, m_imgMyMoney, m_imgOtherStones, m_imgMyStones, m_imgAgree;
    CKvGrid m_gridOther, m_gridMine;
    CKvButton m_btnOtherUp, m_btnOtherDown, m_btnMyUp, m_btnMyDown;
    CJxSlider m_sldOther, m_sldMine;
    CAmountEdit m_edtMoney, m_edtStones;
    CKvCheck m_chkOffer, m_chkReceived, m_chkOtherAgreed;
    CKvButton m_btnCancel, m_btnClose, m_btnHelp, m_btnAppraise, m_btnAddPartner, m_btnProbation, m_btnFormal;
    CKvButton m_btnAddChatFriend, m_btnAddFriend, m_btnFriends;

    int m_nOtherPage = 0;
    int m_nMyPage = 0;
    int m_nOtherTopPage = 0;
    int m_nMyTopPage = 0;
    BOOL m_bMoneyOffered = FALSE;
    // What the money offer took off the hero's money: a refused offer gives it back.
    DWORD m_dwOfferedMoney = 0;
    BOOL m_bStonesOffered = FALSE;
    DWORD m_dwKeptStones = 0;
    BOOL m_bKeepBag = FALSE;
    DWORD m_dwStoneColor[4] = {0xFFFFFFFF, 0xFF00F0FF, 0xFFFFCC00, 0xFFFF2626};
};

CDlgTrade& GetDlgTrade();
