// The show settings (dialog 740): the actions or light effects of one of the
// four show slots, ten a page, the owned ones first with a use button, then
// those for sale with their price and a buy button, each with a preview.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgShowSetup : public CKvDialog {
public:
    enum {
        IDD = 740,
        ROWS = 10,
        IDC_TITLE = 3510,
        IDC_HEADER = 3511,
        IDC_NAME = 3512,     // 3512 to 3521
        IDC_USE = 3525,      // 3525 to 3534
        IDC_PREVIEW = 3535,  // 3535 to 3544
        IDC_PRICE = 3545,    // 3545 to 3554
        IDC_IN_USE = 3555,   // 3555 to 3564
        IDC_PAGE = 3524,
        IDC_PREV = 3522,
        IDC_NEXT = 3523,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180
    };
    // The slots: online action, online effect, offline action, offline effect.
    enum { SLOT_ONLINE_ACTION = 1, SLOT_ONLINE_EFFECT = 2, SLOT_OFFLINE_ACTION = 3, SLOT_OFFLINE_EFFECT = 4 };
    CDlgShowSetup();

    void Open(int nSlot);
    void Refresh();
    int GetSlot() const { return m_nSlot; }
    unsigned GetPage() const { return m_nPage; }
    unsigned GetPageCount() const { return m_nPageCount; }
    int GetInUseRow() const { return m_nInUseRow; }
    DWORD GetRowId(int nRow) const { return nRow >= 0 && nRow < ROWS ? m_idRows[nRow] : 0; }
    void FillPage(unsigned nPage);
    void Use(unsigned nRow);
    void Buy(int nRow);
    void Preview(int nRow);

    CKvStatic m_staTitle, m_staHeader, m_staPage;
    CKvStatic m_staName[ROWS], m_staPrice[ROWS];
    CKvButton m_btnUse[ROWS], m_btnPreview[ROWS];
    CKvImage m_imgInUse[ROWS];
    CKvButton m_btnPrev, m_btnNext, m_btnHelp, m_btnClose;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ResetRows();
    void SetTitles();
    void SetPage(unsigned nPage, unsigned nCount);
    void OnUseOrBuy(int nRow);
    void OnClose();
    bool IsActionSlot() const { return m_nSlot == SLOT_ONLINE_ACTION || m_nSlot == SLOT_OFFLINE_ACTION; }
    // 1 for the online slots, 2 for the offline ones.
    int Moment() const { return m_nSlot <= SLOT_ONLINE_EFFECT ? 1 : 2; }
    // The show chosen for the slot, and a new choice (not sent).
    DWORD ChosenItem() const;
    void SetChosenItem(DWORD dwKey);
    // A row of an item: its id and name, its buttons shown.
    void ShowRow(int nRow, DWORD id, const char* pszName);

    int m_nSlot = 0;
    unsigned m_nPage = 1;
    unsigned m_nPageCount = 1;
    int m_nInUseRow = -1;
    DWORD m_idRows[ROWS] = {};
};

CDlgShowSetup& GetDlgShowSetup();

class CMyData;
// The tree of command 3041 that plays a show on the hero as a preview: the
// action, the effect and the words, with the hero's look, hair, armour, name
// and suit.
void FillShowPreview(CMyData& data, DWORD idAction, DWORD idEffect, const char* pszWords);
