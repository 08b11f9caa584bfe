// What the two booth panels share: a header that tells the state of the
// stall site under the booth, four rows of items (picture, price, currency,
// stolen-goods label), the page text and the booth number drawn in digits.
// The ownership panel shows the hero's own booth, the purchase panel another
// player's.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CItem;

class CBoothPanel : public CKvDialog {
public:
    enum { ROWS = 4, TEXT_TITLE = 61065, STOLEN_BIT = 0x40 };
    // The template numbers that differ between the two panels.
    struct Layout {
        int nClose, nPageUp, nPageDown, nMerger, nHelp;
        int anPicture[ROWS], anPrice[ROWS], anAction[ROWS];
        int nKindValue;
    };

    CBoothPanel(int nId, const Layout& layout) : CKvDialog(nId), m_layout(layout) {}

    // The colour of a magic-stone price: white to 100, cyan to 1000, gold to
    // 10000, red above.
    static DWORD GetPriceColor(DWORD dwPrice);
    // The list index of the row picture under the pointer, or -1.
    int GetHotIndex() const;
    int GetFirstIndex() const { return m_nFirst; }
    int GetPageIndex() const { return m_nPage; }

protected:
    virtual int ListAmount() const = 0;
    virtual CItem* ListItem(int nIndex) const = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Show() override;
    // Empties the rows, then fills those of the current page; TRUE for a row
    // priced in magic stones.
    void ClearRows();
    BOOL FillRow(int nRow, const CItem& item);
    // Hides the site's plate, name, assets text, merger and owner line, then
    // shows what the stall site's type asks for; the title names the booth.
    void ApplyHeader(const char* pszName);
    void ShowHeaderPlain();
    void DrawPage(int nPageCount);
    void DrawBoothNumber();
    void TurnPage(int nStep) {
        m_nPage += nStep;
        m_nFirst += nStep * ROWS;
    }

    const Layout m_layout;
    int m_nFirst = 0;
    int m_nPage = 0;

    CKvStatic m_staTitle, m_staOwner, m_staGoldName, m_staAssets, m_staPage;
    CKvImage m_imgGoldPlate, m_imgAnchor;
    CKvButton m_btnClose, m_btnPageUp, m_btnPageDown, m_btnMerger, m_btnHelp, m_btnNavigation;
    CKvImage m_imgPicture[ROWS], m_imgCurrency[ROWS];
    CKvStatic m_staPrice[ROWS], m_staStolen[ROWS];
    CKvButton m_btnAction[ROWS];
};
