// The creature sale window (dialog 467): a creature of the hero dropped on it
// is offered to the market; OK asks the server for a quote, the quote shows
// with the market fee and the proceeds, and a second OK sells the creature.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CDlgBestionSale : public CKvDialog {
public:
    enum {
        IDD = 467,
        // The target kind of a drop on the window.
        DROP_KIND = 126,
        IDC_TITLE = 1457,
        IDC_INFO = 1695,
        IDC_PORTRAIT = 1864,
        IDC_NAME = 1389,
        IDC_AFFINITY = 1528,
        IDC_TURN_LEFT = 1463,
        IDC_TURN_RIGHT = 1115,
        IDC_PRICE = 1475,
        IDC_QUOTE_NAME = 1474,
        IDC_FEE = 1476,
        IDC_PROCEEDS = 1477,
        IDC_PRICE_ICON = 1116,
        IDC_FEE_ICON = 1290,
        IDC_PROCEEDS_ICON = 1292,
        IDC_OK = 1114,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    // 0 no quote yet, 1 a quote shown, 2 the server gave none.
    enum { SALE_NONE = 0, SALE_QUOTED = 1, SALE_REFUSED = 2 };
    CDlgBestionSale() : CKvDialog(IDD) {}

    // Clears the creature and the quote; the information line asks for a creature.
    void ResetSale();
    // A creature dropped on the window (the main window checked where it came from).
    void SetSaleItem(DWORD idItem);
    // The server's answer to the quote request: 0 none asked, 1 no quote, 2 the quote.
    void SetSaleState(int nState);

    DWORD GetSaleItem() const { return m_idItem; }
    int GetSaleState() const { return m_nSaleState; }
    int GetAngle() const { return m_nAngle; }
    // The market's fee of a price: 3 in a hundred, at least 24,000 of money or
    // 3 of the second money kind.
    static DWORD MarketFee(DWORD dwPrice, BOOL bSecondKind);

    BOOL Show() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void OnBtnOk();
    void SetInfo(DWORD idText);
    void ShowCreatureCtrls(BOOL bShow);
    void ShowQuoteCtrls(BOOL bShow);

    DWORD m_idItem = 0;
    BYTE m_nSaleState = SALE_NONE;
    BYTE m_nRotate = 0;
    int m_nAngle = 0;
    int m_nPreviewX = 0;
    int m_nPreviewY = 0;
    CSimpleRole m_objPreview;

    CKvStatic m_staTitle, m_staInfo, m_staPortrait, m_staName;
    CKvStatic m_staPrice, m_staQuoteName, m_staFee, m_staProceeds;
    CKvImage m_imgAffinity, m_imgPriceIcon, m_imgFeeIcon, m_imgProceedsIcon;
    CKvButton m_btnTurnLeft, m_btnTurnRight, m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;
};
