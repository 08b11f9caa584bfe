// The sell confirmation (dialog 475): another player's offer for one of the
// hero's creatures (or an egg of the open store), its price and money kind,
// the creature turning in its portrait; accept or refuse.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CItem;

class CDlgBestionSellConfirm : public CKvDialog {
public:
    enum {
        IDD = 475,
        IDC_PORTRAIT = 1456,
        IDC_AFFINITY = 1528,
        IDC_TURN_LEFT = 1463,
        IDC_TURN_RIGHT = 1115,
        IDC_NAME = 1389,
        IDC_NAME2 = 1477,
        IDC_PRICE = 1474,
        IDC_MONEY_ICON = 1457,
        IDC_OWN_NAME = 1479,
        IDC_QUALITY = 1478,
        IDC_LEVEL = 1476,
        IDC_NAME3 = 1475,
        IDC_ASK_INFO1 = 1459,
        IDC_ASK_INFO2 = 1460,
        IDC_ACCEPT = 1114,
        IDC_REFUSE = 1258
    };
    CDlgBestionSellConfirm() : CKvDialog(IDD) {}

    // Fills the window with the item's offer; an item gone or without an
    // offer hides it. Nothing while the window is hidden.
    void SetOfferItem(DWORD idItem);
    DWORD GetOfferItem() const { return m_idItem; }
    int GetAngle() const { return m_nAngle; }

    BOOL Show() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void OnBtnAccept();
    void OnBtnRefuse();
    CItem* FindOfferItem() const;

    DWORD m_idItem = 0;
    BYTE m_nRotate = 0;
    int m_nAngle = 0;
    int m_nPreviewX = 0;
    int m_nPreviewY = 0;
    CSimpleRole m_objPreview;

    CKvImage m_imgPortrait, m_imgAffinity, m_imgMoney, m_imgAskInfo1, m_imgAskInfo2;
    CKvStatic m_staName, m_staName2, m_staPrice, m_staOwnName, m_staQuality, m_staLevel, m_staName3;
    CKvButton m_btnTurnLeft, m_btnTurnRight, m_btnAccept, m_btnRefuse;
};
