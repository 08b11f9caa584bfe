// The occupation gift notice (dialog 686): the two revenue gifts of the
// occupied map, the occupation gift and the continuous-occupation gift. The
// gift icons of the challenge window are drawn the same way.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CItem;

namespace occupation {

// An item icon on the small sash.
void SetUpGiftIcon(CKvImage& img);
// The item's icon "Item<type>" in such a slot (nothing for a null item).
void ShowGiftIcon(CKvImage& img, const CItem* pItem);
// The icons of the gifts that the hero's occupation record holds, for the
// record of the battle map only; FALSE when the record is another map's.
BOOL ShowGifts(CKvImage& imgGift, CKvImage& imgContinuousGift);

}  // namespace occupation

class CDlgOccupyGiftNotice : public CKvDialog {
public:
    enum { IDD = 686, IDC_TITLE = 1457, IDC_NOTICE1 = 3237, IDC_NOTICE2 = 3240, IDC_GIFT = 3238,
           IDC_CONTINUOUS_GIFT = 3239, IDC_CLOSE = 1180 };
    CDlgOccupyGiftNotice() : CKvDialog(IDD) {}

    void Fill();

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    CKvStatic m_staTitle, m_staNotice1, m_staNotice2;
    CKvImage m_imgGift, m_imgContinuousGift;
    CKvButton m_btnClose;
};

CDlgOccupyGiftNotice& GetDlgOccupyGiftNotice();
