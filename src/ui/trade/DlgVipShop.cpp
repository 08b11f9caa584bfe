/*
 * Sells eleven goods in three columns, singly or a column at a time, and flies each bought icon to
 * the bag. Recompute derives the state of the goods from the purchase counts held by the game UI,
 * and UpdateDisplay turns the states into pictures. A click runs through BuyOne and CheckGoods to
 * Send, which queues the goods and passes the request on. StartFlight and DropPending both take
 * the front of that queue, so they must be called in the order of the requests. ShowCtrl then
 * draws the flights and the tip in each frame.
 */
#include "ui/trade/DlgVipShop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatText.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "role/GameUI.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/WrappedText.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kShopCmdTextBox = 1197;
constexpr DWORD kShopSoldOut = 127911, kShopTipVip1 = 127912, kShopTipVip4 = 127913, kShopBagFull = 127914;
constexpr DWORD kShopFewStones = 127915, kShopNeedsFlag = 127916, kShopNeedsVip1 = 127917;
constexpr DWORD kShopNeedsVip4 = 127918, kShopTip1 = 127919, kShopTip2 = 127920, kShopNothingLeft = 127921;
constexpr DWORD kShopTargetBag = 127922, kShopTargetNoBag = 127923, kShopLowLevel = 127924;
constexpr DWORD kShopColumn1None = 127925, kShopLowVip = 127926, kShopColumnLowLevel = 127927;
constexpr DWORD kShopTipFlag = 127928, kShopTipLevel = 127929, kShopDelay = 127930, kShopDuration = 127931;
constexpr DWORD kShopChildClient = 240188, kShopTipPrice = 141103, kShopTipHint = 10095;
constexpr DWORD kShopGreen = 0x00FF00, kShopRed = 0xFF0000, kShopWhite = 0xFFFFFF, kShopYellow = 0xFFFF00;
// Tip lines are 17 pixels apart and start 84 pixels from the left edge, which leaves room for the
// item icon.
constexpr int kShopTipLine = 17, kShopTipLeft = 84, kShopTipMin = 84;
const char* const kShopItemIcons = "ani/ItemMinIcon.Ani";

struct ShopGradePictures {
    DWORD idType;
    const char* pszDescription;
    const char* pszFlightEffect;
};
// For each item type, the picture that describes it and the effect that plays on its icon from
// StartFlight until the icon begins to move.
const ShopGradePictures kShopGrades[] = {
    {813001, "pet6star", "6starXO"},
    {813000, "pet12star", "12starXO"},
    {813002, "pet19star", "19starXO"},
    {729032, "VipShopEXP", "experience"},
};
const ShopGradePictures* ShopGradeOf(DWORD idType) {
    for (const ShopGradePictures& grade : kShopGrades)
        if (grade.idType == idType) return &grade;
    return nullptr;
}

// The limits of goods indexes 0 to 7 (3 is not used).
const int kShopLimits[] = {1, 1, 2, 0, 1, 1, 4, 1};

const char* ShopRimPicture(int nColumn) {
    return nColumn == 1 ? "VipShopArcRim" : nColumn == 2 ? "VipShopAcrossRim" : "VipShopErectRim";
}

DWORD ShopVipLevel() { return g_objHero.GetVipInfo().dwLevel; }

BOOL ShopMainClient() {
    const CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    return pKeyed && pKeyed->IsMainClient();
}

int ShopFreeCells() { return CHero::GetPackageCapacity(0) - g_objHero.GetPackageAmount(0); }

const ItemTypeInfo* ShopTypeOf(DWORD idType) {
    CItemTypeData* pTypes = GetItemTypeData();
    return pTypes ? pTypes->GetItemType(idType) : nullptr;
}
const char* ShopNameOf(DWORD idType) {
    const ItemTypeInfo* pType = ShopTypeOf(idType);
    return pType ? pType->szName : "";
}
DWORD ShopPriceOf(DWORD idType) {
    const ItemTypeInfo* pType = ShopTypeOf(idType);
    return pType ? pType->dwPrice : 0;
}

// Text that is no number, or a number below 1, gives the default. With the positive defaults used
// here the result is at least 1, which matters because StartFlight divides by the duration.
int ShopTextNumber(DWORD idText, int nDefault) {
    const int n = static_cast<int>(std::strtol(GameText(idText), nullptr, 10));
    return n >= 1 ? n : nDefault;
}

POINT ShopTopLeft(CJxBaseWindow& wnd) {
    RECT rc{};
    wnd.GetWindowRect(&rc);
    return POINT{rc.left, rc.top};
}

}  // namespace

// The last three values of a row are the goods index, the VIP level needed (0 for goods that hang
// on the toggle state) and the hero level needed. Each goods index must have as many rows as its
// limit in kShopLimits: index 6 has four rows and limit 4, index 2 has two rows and limit 2. Row
// order matters as well, because Recompute hands out the remaining purchases from the last row
// upwards.
const CDlgVipShop::Goods CDlgVipShop::GOODS_TABLE[GOODS] = {
    {1, 0, 3232, 3236, 3260, 3271, 813001, 2, 0, 90},  {1, 1, 3233, 3237, 3261, 3272, 813001, 2, 0, 90},
    {1, 2, 3234, 3238, 3262, 3273, 813000, 0, 0, 100}, {1, 3, 3235, 3239, 3263, 3274, 813002, 1, 0, 110},
    {2, 0, 3243, 3249, 3264, 3275, 813001, 6, 1, 90},  {2, 1, 3244, 3250, 3265, 3276, 813001, 6, 1, 90},
    {2, 2, 3245, 3251, 3266, 3277, 813001, 6, 4, 90},  {2, 3, 3246, 3252, 3267, 3278, 813001, 6, 4, 90},
    {2, 4, 3247, 3253, 3268, 3279, 813000, 4, 1, 100}, {2, 5, 3248, 3254, 3269, 3280, 813002, 5, 1, 110},
    {3, 0, 3258, 3259, 3270, 3281, 729032, 7, 1, 100},
};

int CDlgVipShop::GetLimit(int nGoodsIndex) {
    return nGoodsIndex >= 0 && nGoodsIndex < static_cast<int>(std::size(kShopLimits)) ? kShopLimits[nGoodsIndex] : 0;
}

int CDlgVipShop::FindGoods(int nColumn, int nPosition) {
    for (int i = 0; i < GOODS; ++i)
        if (GOODS_TABLE[i].nColumn == nColumn && GOODS_TABLE[i].nPosition == nPosition) return i;
    return -1;
}

CDlgVipShop::CDlgVipShop(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgVipShop::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < GOODS; ++i) {
        DDX_Control(pDX, GOODS_TABLE[i].idIcon, m_imgIcon[i]);
        DDX_Control(pDX, GOODS_TABLE[i].idDescription, m_imgDescription[i]);
        DDX_Control(pDX, GOODS_TABLE[i].idSoldOut, m_staSoldOut[i]);
        DDX_Control(pDX, GOODS_TABLE[i].idRim, m_imgRim[i]);
    }
    for (int i = 0; i < COLUMNS; ++i) DDX_Control(pDX, IDC_BUY_ALL + i, m_btnBuyAll[i]);
    DDX_Control(pDX, IDC_TIP_AREA, m_staTipArea);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgVipShop::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    // Columns count from 1 in the goods table, the buttons from 0. The index is captured by value
    // because the handler runs long after the loop has ended.
    for (int i = 0; i < COLUMNS; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(IDC_BUY_ALL + i), [this, i] { BuyAll(i + 1); });
}

void CDlgVipShop::PreSetParam() {
    CKvDialog::PreSetParam();
    for (int i = 0; i < GOODS; ++i) {
        m_imgIcon[i].SetIconKind(2);
        m_imgRim[i].SetIconKind(2);
        m_imgDescription[i].SetIconKind(2);
    }
}

BOOL CDlgVipShop::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < GOODS; ++i) {
        AddCtrl(&m_imgRim[i], FALSE);
        AddCtrl(&m_imgDescription[i], FALSE);
        AddCtrl(&m_imgIcon[i], FALSE);
        AddCtrl(&m_staSoldOut[i], FALSE);
        m_imgRim[i].SetIcon(ShopRimPicture(GOODS_TABLE[i].nColumn), 0, 0, 0, 0);
        m_imgRim[i].ShowWindow(SW_HIDE);
    }
    for (CKvButton& button : m_btnBuyAll) AddCtrl(&button);
    AddCtrl(&m_btnClose);
    AddCtrl(&m_btnHelp);
    m_dwDelay = static_cast<DWORD>(ShopTextNumber(kShopDelay, 600));
    m_dwDuration = static_cast<DWORD>(ShopTextNumber(kShopDuration, 500));
    return TRUE;
}

// --- states -----------------------------------------------------------------------------------

BOOL CDlgVipShop::ConditionHolds(int nGoods) const {
    const Goods& goods = GOODS_TABLE[nGoods];
    // A VIP value of 0 makes the goods depend on the hero's toggle state, and the VIP level is
    // then not looked at.
    if (goods.dwVip == 0) return g_objHero.GetToggleState() != 0;
    return ShopVipLevel() >= goods.dwVip;
}

BOOL CDlgVipShop::CanBuyNow(int nGoods) const {
    const Goods& goods = GOODS_TABLE[nGoods];
    // Column 1 can be bought from any client, the other columns only from the main one.
    if (goods.nColumn != 1 && !ShopMainClient()) return FALSE;
    return ConditionHolds(nGoods) && g_objHero.GetLevel() >= goods.nLevel;
}

void CDlgVipShop::Recompute() {
    // All goods start as sold out, and the loop below reopens only those with a purchase left. The
    // in-flight marks are dropped too, but the queue of pending goods is not touched.
    for (GoodsState& state : m_goods) {
        state.nState = STATE_SOLD_OUT;
        state.bInFlight = FALSE;
    }
    IGameUI* pUI = GetGameUI();
    for (int g = 0; g < static_cast<int>(std::size(kShopLimits)); ++g) {
        // With limit 4 and a count of 3 for index 6, one purchase remains and only its last row,
        // column 2 position 3, is opened. The rows for VIP 1 therefore sell out before those for
        // VIP 4. Without a game UI the count is taken as 0.
        int nRemaining = kShopLimits[g] - (pUI ? pUI->GetDigit(g) : 0);
        // The highest positions first, one a purchase left.
        for (int i = GOODS - 1; i >= 0 && nRemaining > 0; --i) {
            if (GOODS_TABLE[i].nGoodsIndex != g) continue;
            m_goods[i].nState = CanBuyNow(i) ? STATE_BUYABLE : STATE_SHOWN;
            --nRemaining;
        }
    }
    UpdateDisplay();
}

void CDlgVipShop::UpdateDisplay() {
    char szTitle[32];
    BOOL bColumnOpen[COLUMNS] = {};
    for (int i = 0; i < GOODS; ++i) {
        const Goods& goods = GOODS_TABLE[i];
        if (m_goods[i].nState == STATE_SOLD_OUT) {
            m_imgDescription[i].ClearIcon();
            char szText[256];
            std::snprintf(szText, sizeof szText, "%s", GameText(kShopSoldOut));
            FormatText(szText, 0);
            m_staSoldOut[i].SetWindowTextA(szText);
            m_imgIcon[i].SetIcon("alreadysale", 0, 0, 0, 0);
            m_imgIcon[i].SetFrame(1);
            continue;
        }
        // Goods that are shown but not buyable keep the column's button too, so that BuyAll can
        // tell the player what is missing.
        bColumnOpen[goods.nColumn - 1] = TRUE;
        const ShopGradePictures* pGrade = ShopGradeOf(goods.idType);
        if (pGrade) m_imgDescription[i].SetIcon(pGrade->pszDescription, 0, 0, 0, 0);
        m_staSoldOut[i].SetWindowTextA("");
        std::snprintf(szTitle, sizeof szTitle, "Item%u", goods.idType);
        m_imgIcon[i].SetIcon(szTitle, 0, goods.idType, 0, 0);
        m_imgIcon[i].SetFrame(m_goods[i].nState == STATE_BUYABLE ? 0 : 1);
    }
    for (int c = 0; c < COLUMNS; ++c) m_btnBuyAll[c].ShowWindow(bColumnOpen[c] ? SW_SHOW : SW_HIDE);
}

// Runs each time the window is shown. It stops flights and forgets the queue, so a StartFlight
// that comes later for an earlier purchase finds nothing to take and returns; the purchase itself
// still counts through Recompute.
void CDlgVipShop::Reset() {
    char szTitle[32];
    for (int i = 0; i < GOODS; ++i) {
        m_goods[i].dwStart = 0;
        m_imgDescription[i].ClearIcon();
        m_staSoldOut[i].SetWindowTextA("");
        std::snprintf(szTitle, sizeof szTitle, "Item%u", GOODS_TABLE[i].idType);
        m_imgIcon[i].SetIcon(szTitle, 0, GOODS_TABLE[i].idType, 0, 0);
    }
    m_nStagger = 0;
    m_deqPending.clear();
    Recompute();
}

void CDlgVipShop::SetFlightTarget(BOOL bBagShown) {
    int x = 0, y = 0;
    // The text must hold two numbers, x and y. With fewer the fixed bag position is used, never a
    // half-read point.
    if (std::sscanf(GameText(bBagShown ? kShopTargetBag : kShopTargetNoBag), "%d %d", &x, &y) == 2)
        m_ptTarget = POINT{x, y};
    else
        m_ptTarget = POINT{BAG_X, BAG_Y};
}

// Takes the oldest pending goods off the queue without a flight and clears the mark, so that they
// can be bought again.
void CDlgVipShop::DropPending() {
    if (m_deqPending.empty()) return;
    const int nGoods = m_deqPending.front();
    m_deqPending.pop_front();
    if (Valid(nGoods)) m_goods[nGoods].bInFlight = FALSE;
}

void CDlgVipShop::StartFlight() {
    if (m_deqPending.empty()) return;
    // Each flight starts 100 ms after the one before, so the icons of a whole column leave one by
    // one: 100, 200, 300 ms and so on from now. ShowFlights sets the value back once no flight is
    // left.
    m_nStagger += 100;
    const int nGoods = m_deqPending.front();
    m_deqPending.pop_front();
    if (!Valid(nGoods)) return;
    const Goods& goods = GOODS_TABLE[nGoods];
    GoodsState& state = m_goods[nGoods];
    const POINT ptStart = ShopTopLeft(m_imgIcon[nGoods]);
    const POINT ptEnd = goods.nColumn == 1 ? POINT{BAG_X, BAG_Y} : m_ptTarget;
    const float fDuration = static_cast<float>(m_dwDuration);
    state.fStartX = static_cast<float>(ptStart.x);
    state.fStartY = static_cast<float>(ptStart.y);
    // The icon moves at constant speed across and from rest with constant acceleration down or up,
    // which bends the path. For 300 pixels across and 250 down in 500 ms, the speed is 0.6 and the
    // acceleration 250 / 125000 = 0.002. Halfway, at 250 ms, the icon has gone 150 pixels across
    // but only 62 down; at 500 ms it has covered both distances.
    state.fSpeedX = static_cast<float>(ptEnd.x - ptStart.x) / fDuration;
    state.fAccelY = static_cast<float>(ptEnd.y - ptStart.y) / (fDuration * fDuration * 0.5f);
    state.dwStart = timeGetTime() + static_cast<DWORD>(m_nStagger);
    // A start of 0 stands for no flight, so a clock value that happens to be 0 is moved to 1.
    if (state.dwStart == 0) state.dwStart = 1;
    if (const ShopGradePictures* pGrade = ShopGradeOf(goods.idType))
        AddWindowEffect(&m_imgIcon[nGoods], pGrade->pszFlightEffect, 0, true);
    // The shop shows the goods as sold out at once, without waiting for the flight or for the next
    // Recompute.
    state.nState = STATE_SOLD_OUT;
    UpdateDisplay();
}

// --- buying -------------------------------------------------------------------------------------

DWORD CDlgVipShop::CheckGoods(int nGoods, std::string& strText) const {
    const Goods& goods = GOODS_TABLE[nGoods];
    char szText[256];
    const char* pszName = ShopNameOf(goods.idType);
    // The text is filled only for refusals that carry a name or a level. It stays empty for a full
    // bag and for too few stones, and BuyOne uses that to choose between a ready text and a text
    // id.
    strText.clear();
    // The order of the tests decides which reason is reported when several apply: bag, hero level,
    // toggle or VIP condition, then money. BuyAll depends on the full bag coming back as its own
    // id.
    if (ShopFreeCells() < 1) return kShopBagFull;
    if (g_objHero.GetLevel() < goods.nLevel) {
        FormatGameText(szText, sizeof szText, GameText(kShopLowLevel), {goods.nLevel, pszName});
        strText = szText;
        return kShopLowLevel;
    }
    if (!ConditionHolds(nGoods)) {
        const DWORD idText = goods.dwVip == 0 ? kShopNeedsFlag : goods.dwVip >= 4 ? kShopNeedsVip4 : kShopNeedsVip1;
        FormatGameText(szText, sizeof szText, GameText(idText), {pszName});
        strText = szText;
        return idText;
    }
    if (!g_objHero.CheckMoney(ShopPriceOf(goods.idType), FALSE)) return kShopFewStones;
    return 0;
}

void CDlgVipShop::Send(int nGoods) {
    if (m_goods[nGoods].bInFlight) return;
    // The mark alone is not enough: Recompute clears it while the goods may still wait in the
    // queue, and a second entry would make one purchase take two turns.
    if (std::find(m_deqPending.begin(), m_deqPending.end(), nGoods) != m_deqPending.end()) return;
    // The goods are queued before the request goes out, so their place in the queue matches the
    // order of the requests.
    m_deqPending.push_back(nGoods);
    m_goods[nGoods].bInFlight = TRUE;
    const Goods& goods = GOODS_TABLE[nGoods];
    if (IGameUI* pUI = GetGameUI())
        pUI->BuyVipItem(goods.idType, ShopPriceOf(goods.idType), static_cast<DWORD>(goods.nGoodsIndex));
}

void CDlgVipShop::BuyOne(int nGoods) {
    // Goods that are shown but not buyable pass this test on purpose of the checks below, which
    // find the reason to report.
    if (!Valid(nGoods) || m_goods[nGoods].nState == STATE_SOLD_OUT) return;
    std::string strText;
    if (const DWORD idRefusal = CheckGoods(nGoods, strText)) {
        if (strText.empty())
            PostCmd(kShopCmdTextBox, idRefusal);
        else
            ShowMsgBox(strText.c_str());
        return;
    }
    if (GOODS_TABLE[nGoods].nColumn != 1 && !ShopMainClient()) {
        PostCmd(kShopCmdTextBox, kShopChildClient);
        return;
    }
    Send(nGoods);
}

// Gives the hero level that BuyAll compares when it could count no goods; it only helps to choose
// the message. Columns 1 and 2 give 0 when nothing is open, so the level is then not reported as
// too low.
int CDlgVipShop::ColumnLevel(int nColumn) const {
    const auto open = [this, nColumn](int nPosition) {
        const int nGoods = FindGoods(nColumn, nPosition);
        return nGoods >= 0 && m_goods[nGoods].nState != STATE_SOLD_OUT;
    };
    if (nColumn == 1) return open(0) || open(1) ? 90 : open(2) ? 100 : open(3) ? 110 : 0;
    if (nColumn == 2) return open(4) ? 100 : open(5) ? 110 : open(0) || open(1) || open(2) || open(3) ? 90 : 0;
    return 100;
}

DWORD CDlgVipShop::ColumnVip(int nColumn) const {
    if (nColumn != 2) return 1;
    // These are the positions of column 2 that ask for VIP 1. If all of them are sold out, only
    // positions 2 and 3 can be left, and they need VIP 4.
    for (int nPosition : {0, 1, 4, 5}) {
        const int nGoods = FindGoods(2, nPosition);
        if (nGoods >= 0 && m_goods[nGoods].nState != STATE_SOLD_OUT) return 1;
    }
    return 4;
}

void CDlgVipShop::BuyAll(int nColumn) {
    if (nColumn != 1 && !ShopMainClient()) {
        PostCmd(kShopCmdTextBox, kShopChildClient);
        return;
    }
    // The purchase is all or nothing: the goods are first counted and priced, then the sum and the
    // free cells are checked, and only then is anything sent. The sum is 64 bits wide so that
    // adding several DWORD prices cannot wrap.
    std::vector<int> vecCounted;
    unsigned long long u64Sum = 0;
    std::string strIgnored;
    for (int i = 0; i < GOODS; ++i) {
        if (GOODS_TABLE[i].nColumn != nColumn || m_goods[i].nState != STATE_BUYABLE) continue;
        // The bag is counted for the whole column below.
        const DWORD idRefusal = CheckGoods(i, strIgnored);
        // Too few stones for a single item is passed over as well, because the sum is compared
        // below. Other refusals leave the goods out, since level or VIP may differ from what the
        // last Recompute saw.
        if (idRefusal != 0 && idRefusal != kShopBagFull && idRefusal != kShopFewStones) continue;
        vecCounted.push_back(i);
        u64Sum += ShopPriceOf(GOODS_TABLE[i].idType);
    }
    if (vecCounted.empty()) {
        const BOOL bLevelLow = g_objHero.GetLevel() < ColumnLevel(nColumn);
        // Later assignments win, so a missing toggle state or VIP level is reported before a low
        // hero level, and that before the message that nothing is left.
        DWORD idText = bLevelLow ? kShopColumnLowLevel : kShopNothingLeft;
        if (nColumn == 1 && g_objHero.GetToggleState() == 0) idText = kShopColumn1None;
        if (nColumn != 1 && ShopVipLevel() < ColumnVip(nColumn)) idText = kShopLowVip;
        PostCmd(kShopCmdTextBox, idText);
        return;
    }
    if (u64Sum > g_objHero.GetMagicStone()) {
        PostCmd(kShopCmdTextBox, kShopFewStones);
        return;
    }
    // Every counted item needs a cell of its own. With three goods and two free cells nothing is
    // bought.
    if (ShopFreeCells() < static_cast<int>(vecCounted.size())) {
        PostCmd(kShopCmdTextBox, kShopBagFull);
        return;
    }
    for (int nGoods : vecCounted) Send(nGoods);
}

// --- mouse, drawing ---------------------------------------------------------------------------------

void CDlgVipShop::UpdateTipRequest() {
    // Only notes which goods the tip is for and where it goes; ShowTip draws it in each frame
    // until a later mouse move changes the request.
    m_bTip = FALSE;
    for (int i = 0; i < GOODS; ++i) {
        if (m_goods[i].nState == STATE_SOLD_OUT || !IsCursorInWindow(&m_imgIcon[i])) continue;
        RECT rc{};
        m_imgIcon[i].GetWindowRect(&rc);
        m_bTip = TRUE;
        m_nTipGoods = i;
        m_ptTip = POINT{rc.right, rc.top};
    }
}

BOOL CDlgVipShop::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        if (pMsg->message == WM_MOUSEMOVE) UpdateTipRequest();
        if (pMsg->message == WM_LBUTTONUP) {
            for (int i = 0; i < GOODS; ++i) {
                // The whole rim takes the click, not just the icon. The loop stops at the first
                // hit, so one click buys at most one item, and the message still goes on to the
                // base class.
                if (!IsCursorInWindow(&m_imgRim[i])) continue;
                BuyOne(i);
                break;
            }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgVipShop::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = CKvDialog::WindowProc(message, wParam, lParam);
    // The base class handles the message first; after that, each showing begins with fresh states
    // and without a tip left from the last time.
    if (message == WM_SHOWWINDOW && wParam) {
        m_bTip = FALSE;
        Reset();
    }
    return lResult;
}

void CDlgVipShop::ShowFlights() {
    const DWORD dwNow = timeGetTime();
    bool bActive = false;
    char szTitle[32];
    CGameMap* pMap = GetGameMap();
    // Effects are placed in background coordinates, while flights are computed on the screen, so
    // the point is converted by way of the world. Without a map nothing is drawn and the effect
    // does not advance.
    const auto showAt = [pMap](CGameEffectSet& set, int x, int y) {
        if (!pMap) return;
        int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
        pMap->Screen2World(x, y, &nWorldX, &nWorldY);
        pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
        set.Process();
        set.Show(nBgX, nBgY);
    };
    for (int i = 0; i < GOODS; ++i) {
        GoodsState& state = m_goods[i];
        CGameEffectSet& effects = m_effGoods[i];
        if (state.dwStart == 0) {
            // The flight is over, but the burst added on landing goes on being drawn as long as
            // the set still holds it.
            if (effects.Test("particleblast")) showAt(effects, m_ptTarget.x, m_ptTarget.y);
            continue;
        }
        bActive = true;
        // Signed: a flight staggered into the future waits.
        const int t = static_cast<int>(dwNow - state.dwStart);
        // With a delay of 600 and a duration of 500, the icon rests up to t = 600, moves from 601
        // to 1100 and lands at 1101. Before its staggered start t is negative, for example -200
        // when the start lies 200 ms ahead.
        if (t <= static_cast<int>(m_dwDelay)) continue;
        if (t > static_cast<int>(m_dwDelay + m_dwDuration)) {
            // The trail is cleared before the burst is added, and the zero start sends the next
            // frame into the branch for finished flights above.
            effects.Clear();
            effects.Add("particleblast");
            state.dwStart = 0;
            continue;
        }
        if (!effects.Test("delaytrail")) effects.Add("delaytrail");
        DelWindowEffect(&m_imgIcon[i], nullptr);
        const float t1 = static_cast<float>(t - static_cast<int>(m_dwDelay));
        const POINT ptEnd = GOODS_TABLE[i].nColumn == 1 ? POINT{BAG_X, BAG_Y} : m_ptTarget;
        int x = static_cast<int>(state.fStartX + state.fSpeedX * t1);
        int y = static_cast<int>(state.fStartY + state.fAccelY * t1 * t1 * 0.5f);
        // The sign of the speed tells from which side the end is reached, so rounding cannot carry
        // the icon past it. The same holds for y with the acceleration.
        x = state.fSpeedX >= 0 ? std::min(x, static_cast<int>(ptEnd.x)) : std::max(x, static_cast<int>(ptEnd.x));
        y = state.fAccelY >= 0 ? std::min(y, static_cast<int>(ptEnd.y)) : std::max(y, static_cast<int>(ptEnd.y));
        std::snprintf(szTitle, sizeof szTitle, "Item%u", GOODS_TABLE[i].idType);
        platform::gui::DrawPicture(kShopItemIcons, szTitle, 0, x, y);
        showAt(effects, x, y);
    }
    // Flights still waiting for their start count as active, so the stagger begins again only
    // after the whole group has landed.
    if (!bActive) m_nStagger = 0;
}

void CDlgVipShop::ShowTip() {
    m_vecTipLines.clear();
    if (!m_bTip || !Valid(m_nTipGoods)) return;
    const Goods& goods = GOODS_TABLE[m_nTipGoods];
    const auto line = [this](const char* pszText, DWORD dwColour) { m_vecTipLines.push_back({pszText, dwColour}); };
    // The first five lines have fixed places: condition, hero level, name, price and hint. The
    // width calculation below picks out the name by its index 2, so a line inserted before it
    // would have to change that index as well.
    if (goods.dwVip == 0)
        line(GameText(kShopTipFlag), g_objHero.GetToggleState() != 0 ? kShopGreen : kShopRed);
    else if (goods.dwVip >= 4)
        line(GameText(kShopTipVip4), ShopVipLevel() >= 4 ? kShopGreen : kShopRed);
    else
        line(GameText(kShopTipVip1), ShopVipLevel() >= 1 ? kShopGreen : kShopRed);
    line(GameText(kShopTipLevel), g_objHero.GetLevel() >= goods.nLevel ? kShopGreen : kShopRed);
    line(ShopNameOf(goods.idType), kShopWhite);
    const DWORD dwPrice = ShopPriceOf(goods.idType);
    char szPrice[128];
    FormatGameText(szPrice, sizeof szPrice, GameText(kShopTipPrice), {static_cast<unsigned>(dwPrice)});
    line(szPrice, g_objHero.GetMagicStone() >= dwPrice ? kShopWhite : kShopRed);
    line(GameText(kShopTipHint), kShopYellow);

    const bool bEnglish = IsGameLanguage("English");
    // Outside English the width is fixed: 6 * 18 + 94 + 25 = 227 pixels. In English the longest
    // line apart from the name decides, so 30 characters give 6 * 32 + 94 = 286. This has to be
    // done before the description is added, because the description is wrapped to this width.
    int nCells = 18;
    if (bEnglish) {
        nCells = 0;
        for (const TipLine& tip : m_vecTipLines)
            if (&tip != &m_vecTipLines[2]) nCells = std::max(nCells, static_cast<int>(tip.strText.size()) + 2);
    }
    const int nWidth = std::max(kShopTipMin, 6 * nCells + 94 + (bEnglish ? 0 : 25));
    const ItemTypeInfo* pType = ShopTypeOf(goods.idType);
    std::string strDescription = pType ? pType->szRemark : "";
    if (bEnglish) std::replace(strDescription.begin(), strDescription.end(), '~', ' ');
    const std::vector<std::string> vecDescription =
        wrapped_text::Split(strDescription.c_str(), nWidth - kShopTipLeft - 5, 6);
    for (const std::string& strLine : vecDescription) line(strLine.c_str(), kShopYellow);
    // The 90 pixels cover the five fixed lines, 5 * 17 = 85, and the top margin of 5. Three lines
    // of description make it 141.
    const int nHeight = std::max(kShopTipMin, kShopTipLine * static_cast<int>(vecDescription.size()) + 90);

    int x = m_ptTip.x;
    const int y = m_ptTip.y;
    // A tip that would cross the right edge is pushed left until it just fits; the height is not
    // adjusted in this way.
    if (x + nWidth > CMyBitmap::GetScreenWidth()) x = CMyBitmap::GetScreenWidth() - nWidth;
    if (platform::data::IDataAni* pBack = platform::gui::FindAni(g_szControlAni, "DialogNorMsg"))
        pBack->ShowEx(0, x, y, nullptr, nWidth, nHeight, 255, 0);
    if (IRoleData* pRole = RoleDataQuery())
        if (platform::data::IDataAni* pIcon = pRole->QueryAni68(goods.idType, 1)) pIcon->Show(0, x + 5, y + 5, 255, 0);
    for (size_t n = 0; n < m_vecTipLines.size(); ++n) {
        const TipLine& tip = m_vecTipLines[n];
        CMyBitmap::ShowString(x + kShopTipLeft, y + 5 + kShopTipLine * static_cast<int>(n), 0xFF000000 | tip.dwColour,
                              tip.strText.c_str());
    }
}

void CDlgVipShop::ShowDialog() {
    if (IsWindowVisible()) {
        for (int i = 0; i < GOODS; ++i) {
            // Visibility is set before the base class draws, so it applies in the same frame. The
            // rim is tested while it may still be hidden, which is how it appears when the cursor
            // arrives.
            m_imgRim[i].ShowWindow(IsCursorInWindow(&m_imgRim[i]) ? SW_SHOW : SW_HIDE);
            const BOOL bSoldOut = m_goods[i].nState == STATE_SOLD_OUT;
            m_staSoldOut[i].ShowWindow(bSoldOut ? SW_SHOW : SW_HIDE);
            m_imgDescription[i].ShowWindow(bSoldOut ? SW_HIDE : SW_SHOW);
        }
    }
    CKvDialog::ShowDialog();
    if (!IsWindowVisible()) return;
    RECT rcTip{};
    m_staTipArea.GetWindowRect(&rcTip);
    ShowColorCodedString(rcTip.left, rcTip.top, GameText(kShopTip1), nullptr, 12);
    ShowColorCodedString(rcTip.left, rcTip.top + 14, GameText(kShopTip2), nullptr, 12);
    for (CKvButton& button : m_btnBuyAll) {
        // UpdateDisplay hides the button of a column that is sold out, and a picture is drawn in
        // its place so that the spot does not stay empty.
        if (button.IsWindowVisible()) continue;
        const POINT pt = ShopTopLeft(button);
        platform::gui::DrawPicture(g_szControlAni, "fullbuyash", 0, pt.x, pt.y);
    }
}

void CDlgVipShop::ShowCtrl() {
    CKvDialog::ShowCtrl();
    if (!IsWindowVisible()) return;
    // Over the controls: the flying icons and the tip.
    ShowFlights();
    ShowTip();
}
