// A purchase request priced and published (dialog 462): the creature kind
// and attribute asked for, a suggested price in magic stones and in money
// with the days until the request is likely met, or an own price typed in
// one currency, the fee, and the checks against the limits and the hero's
// purse before the request goes to the server.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "platform/data/RoleDataRecords.h"
#include "role/GameEffectSet.h"

namespace platform::data {
struct CBestionAttrLimits;
}

class CDlgBuyRequestInfo : public CKvDialog {
public:
    enum {
        IDD = 462, KIND_NAME = 1433, ATTR_NAME = 1435, ICON = 1116, PAYMENT = 1117, VALUE_EDIT = 2328, BTN_UP = 1636,
        BTN_DOWN = 3232, STONE_TICK = 1432, MONEY_TICK = 1440, SUGGESTED_STONES = 1446, SUGGESTED_MONEY = 1474,
        SUGGESTED_DAYS = 1458, STONE_EDIT = 2330, MONEY_EDIT = 1495, FEE = 1431, OWN_DAYS = 1430, BTN_OK = 1428,
        ROWS = 15
    };
    enum Choice { OWN_PRICE = -1, SUGGESTED_STONE_PRICE = 0, SUGGESTED_MONEY_PRICE = 1 };
    explicit CDlgBuyRequestInfo(CJxBaseWindow* pParent = nullptr);

    // Fills the dialog for an attribute row and a requested value (shown only).
    void Open(int nRow, const char* pszValue);
    void SetKind(int nKind) { m_usKind = static_cast<WORD>(nKind); }
    void SetCreatureIcon(DWORD dwLook);
    // The requested value's box (the publishing window writes its row's value).
    void SetValueText(const char* pszText) { m_edtValue.SetWindowTextA(pszText ? pszText : ""); }
    int GetChoice() const { return m_nChoice; }
    int GetPercent() const { return m_nPercent; }
    BOOL CanPublish();
    DWORD GetSuggestedStones(DWORD idAttribute) const;
    int GetEstimatedDays() const;

    BOOL IsEditFocused() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnTimer(UINT_PTR id) override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    const platform::data::CBestionAttrLimits* Limits() const;
    void OnChoiceChanged();
    void OnStoneTick() { OnTick(m_chkStones, SUGGESTED_STONE_PRICE); }
    void OnMoneyTick() { OnTick(m_chkMoney, SUGGESTED_MONEY_PRICE); }
    void OnTick(CKvCheck& tick, int nChoice);
    void Step();
    void EnterBox(int nPayment);
    void OnStonesEntered() { EnterBox(1); }
    void OnMoneyEntered() { EnterBox(0); }
    void OwnPriceChanged(int nPayment);
    void OnStonesChanged() { OwnPriceChanged(1); }
    void OnMoneyChanged() { OwnPriceChanged(0); }
    void SetPaymentPicture(int nPayment);
    // The fee text of a price text; yields the price in magic-stone units.
    DWORD FormatFee(BOOL bStones, std::string& strText) const;
    void ShowHint(int x, int y);
    void OnOk();
    void RefuseInBox(DWORD idText);
    void OnHide() { ShowWindow(SW_HIDE); }
    CKvEdit& OwnBox(int nPayment) { return nPayment == 1 ? m_edtStones : m_edtMoney; }

    CKvStatic m_staTitle, m_staKind, m_staAttr, m_staStones, m_staMoney, m_staDays, m_staFee, m_staOwnDays;
    CKvImage m_imgIcon, m_imgPayment;
    CKvEdit m_edtValue, m_edtStones, m_edtMoney;
    CKvButton m_btnUp, m_btnDown, m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;
    CKvCheck m_chkStones, m_chkMoney;
    CGameEffectSet m_effect;
    POINT m_ptEffect{0, 0};

    WORD m_usKind = 0;
    WORD m_usAttr = 0;
    BOOL m_bArmed[2] = {FALSE, FALSE};     // money box, magic-stone box
    int m_nChanges[2] = {0, 0};            // money box, magic-stone box
    BOOL m_bDecimal = FALSE;
    BYTE m_ucPayment = 1;
    int m_nHintTarget = -1;
    DWORD m_dwLowestMoney = 0, m_dwLowestStones = 0;
    int m_nGrade = 0;
    DWORD m_dwSuggested = 0;
    int m_nPercent = 0;
    int m_nChoice = OWN_PRICE;
    DWORD m_idAttribute = 0, m_idLook = 0;
    // The look's threshold, copied by Open.
    platform::data::CBuyRequestThreshold m_objThreshold{};
    BOOL m_bThreshold = FALSE;
    int m_nRepeat = -1;
};

// 1 the standalone instance, 2 the creature publishing window's (any other
// number the first).
CDlgBuyRequestInfo& GetDlgBuyRequestInfo(int nInstance);
