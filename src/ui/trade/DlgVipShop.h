// The VIP shop (dialog 695): eleven fixed goods in three columns (star
// creatures of 6, 12 and 19 stars, and an experience goods), each with a
// purchase limit, a VIP condition and a hero level, paid in magic stones.
// A click on a goods' rim buys it, a column's buy-all buys every goods of it
// that may be bought; every confirmed purchase flies the goods' icon to the
// item bag with a trail and a burst.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "role/GameEffectSet.h"

class CDlgVipShop : public CKvDialog {
public:
    enum {
        IDD = 695, GOODS = 11, COLUMNS = 3, IDC_TIP_AREA = 3255, IDC_CLOSE = 3256, IDC_HELP = 3257,
        IDC_BUY_ALL = 3240
    };
    enum { STATE_SOLD_OUT = 0, STATE_BUYABLE = 1, STATE_SHOWN = 2 };
    // The column-1 goods fly to this point; the others to the flight target.
    static constexpr int BAG_X = 800, BAG_Y = 600;

    // A goods of the table: its column (1 to 3) and position, its controls,
    // item type, goods index (the server's purchase limit), what it needs.
    struct Goods {
        int nColumn, nPosition;
        int idIcon, idDescription, idSoldOut, idRim;
        DWORD idType;
        int nGoodsIndex;
        // 0: the hero's state flag; else the VIP level needed.
        DWORD dwVip;
        int nLevel;
    };
    static const Goods GOODS_TABLE[GOODS];
    // The purchase limit of a goods index (0 for an unused one).
    static int GetLimit(int nGoodsIndex);

    explicit CDlgVipShop(CJxBaseWindow* pParent = nullptr);

    void Reset();
    void SetFlightTarget(BOOL bBagShown);
    void StartFlight();
    void DropPending();

    int GetState(int nGoods) const { return Valid(nGoods) ? m_goods[nGoods].nState : STATE_SOLD_OUT; }
    BOOL IsInFlight(int nGoods) const { return Valid(nGoods) && m_goods[nGoods].bInFlight; }
    DWORD GetFlightStart(int nGoods) const { return Valid(nGoods) ? m_goods[nGoods].dwStart : 0; }
    int GetStagger() const { return m_nStagger; }
    POINT GetFlightTarget() const { return m_ptTarget; }
    const std::deque<int>& GetPending() const { return m_deqPending; }
    // The goods of a column and position, -1 for none.
    static int FindGoods(int nColumn, int nPosition);
    // The goods whose tooltip is asked for, -1 for none.
    int GetTipGoods() const { return m_bTip ? m_nTipGoods : -1; }
    // The tooltip's lines as drawn in the latest frame (text and colour).
    struct TipLine {
        std::string strText;
        DWORD dwColour;
    };
    const std::vector<TipLine>& GetTipLines() const { return m_vecTipLines; }

    CKvImage m_imgIcon[GOODS], m_imgDescription[GOODS], m_imgRim[GOODS];
    CKvStatic m_staSoldOut[GOODS], m_staTipArea;
    CKvButton m_btnBuyAll[COLUMNS], m_btnClose, m_btnHelp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
    void ShowDialog() override;
    void ShowCtrl() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    struct GoodsState {
        int nState = STATE_SOLD_OUT;
        BOOL bInFlight = FALSE;
        DWORD dwStart = 0;
        float fStartX = 0, fStartY = 0, fSpeedX = 0, fAccelY = 0;
    };
    static bool Valid(int nGoods) { return nGoods >= 0 && nGoods < GOODS; }
    void Recompute();
    void UpdateDisplay();
    BOOL CanBuyNow(int nGoods) const;
    BOOL ConditionHolds(int nGoods) const;
    // The first refusal of a goods' checks (0: it passes), its text filled.
    DWORD CheckGoods(int nGoods, std::string& strText) const;
    void BuyOne(int nGoods);
    void BuyAll(int nColumn);
    void Send(int nGoods);
    int ColumnLevel(int nColumn) const;
    DWORD ColumnVip(int nColumn) const;
    void ShowFlights();
    void ShowTip();
    void UpdateTipRequest();

    GoodsState m_goods[GOODS];
    CGameEffectSet m_effGoods[GOODS];
    std::deque<int> m_deqPending;
    int m_nStagger = 0;
    POINT m_ptTarget{BAG_X, BAG_Y};
    DWORD m_dwDelay = 600, m_dwDuration = 500;
    BOOL m_bTip = FALSE;
    int m_nTipGoods = -1;
    POINT m_ptTip{0, 0};
    std::vector<TipLine> m_vecTipLines;
};

CDlgVipShop& GetDlgVipShop();
