/*
 * Shows the hero's bestions as a strip of slots that can be paged and folded, with bars, stars and
 * action buttons for each. The roster m_vecItemId holds item ids only, and slot n of the current
 * page stands for entry m_nPage * m_nSlotAmount + n. RefreshSlots decides which icons are visible
 * after a change of roster, page or fold state. Show then runs on each draw: it brings the slot
 * details up to date, makes the companion controls follow their icon, and lays effects and numbers
 * over the drawn controls. Guides and effects translate between roster index and slot by the same
 * rule.
 */
#include "ui/creatures/DlgBestionBar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/BestionBarValues.h"
#include "shell/MyShellDlg.h"

using namespace bestionbar;

namespace {

// Experience is kept in hundred-thousandths of what the level needs, and the tip multiplies by
// 0.001 to get percent: 45678 reads as 45.68%.
constexpr int kExpScale = 100000;
constexpr DWORD kTextNoExpNeeded = 100168, kTextDigitWidth = 340188;
constexpr int kDefaultDigitWidth = 10;
constexpr int kStatusNoJoin = 66;
constexpr int kStageJoined = 5;
constexpr DWORD kTypeJoinable = 1, kTypeRideable = 4;
constexpr int kJoinHeroLevel = 10;
constexpr DWORD kPurchaseLifeMs = 600000;
constexpr DWORD kReviveGlowMs = 15000;

const char* const kLowLifeEffect = "interface001";

unsigned StarScore(const CItem& item) { return static_cast<unsigned>(item.GetBstAttr(kAttrStarScore)); }
// Either sign is enough: the dead flag of the pet record or zero life. Without a record only life
// decides.
BOOL IsDead(const CItem& item) {
    const ItemPetInfo* pInfo = item.GetPetInfo();
    return (pInfo && pInfo->dwDead != 0) || Attr(item, kAttrLife) == 0;
}
// The level-data kind of the creature record, 1 without one.
int LevelDataKind(const CItem& item) {
    const ItemPetInfo* pInfo = item.GetPetInfo();
    return pInfo ? static_cast<int>(pInfo->dwResetFlag) : 1;
}
bool StarsBefore(const CItem& a, const CItem& b) { return StarScore(a) > StarScore(b); }
// Counts from 1 in the order of joining; 0 means the bestion has not joined.
int JoinOrder(DWORD idItem) {
    int nIndex = -1;
    return g_objHero.FindPetId(idItem, &nIndex) ? nIndex + 1 : 0;
}
const char* ControlAni(const CJxBaseWindow& wnd) {
    // Falls back to the standard control file when the window has no manager.
    CDiZarMgr* pMgr = wnd.GetGuiMgr();
    return pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
}
int DigitWidth() {
    const int nWidth = GameTextNumber(kTextDigitWidth);
    // A text number of 0 means no width is given, so the default applies.
    return nWidth != 0 ? nWidth : kDefaultDigitWidth;
}

}  // namespace

// Sorts by star score downwards, then identity upwards, then level downwards, then item id
// downwards. An identity of 0 goes behind the others: 3 comes before 7, and 7 before 0. An item
// compared with itself gives false at the last step, as a sort requires.
bool BestionOrderBefore(const CItem& a, const CItem& b) {
    if (StarScore(a) != StarScore(b)) return StarScore(a) > StarScore(b);
    const unsigned idA = static_cast<unsigned>(a.GetBstAttr(kAttrIdentity));
    const unsigned idB = static_cast<unsigned>(b.GetBstAttr(kAttrIdentity));
    if (idA != idB) {
        if (idA == 0 || idB == 0) return idA != 0;
        return idA < idB;
    }
    if (Attr(a, kAttrLevel) != Attr(b, kAttrLevel)) return Attr(a, kAttrLevel) > Attr(b, kAttrLevel);
    return a.GetID() > b.GetID();
}

// The index in each of these tables is the slot. Ids do not run evenly from slot to slot (the
// names go 1476, 1477, 1478, 1392), so each control needs its own table and not a base id plus n.
const int CDlgBestionBar::s_idIcon[SLOTS] = {1448, 1449, 1450, 1451};
const int CDlgBestionBar::s_idCorner[SLOTS] = {1773, 1778, 1781, 1784};
const int CDlgBestionBar::s_idName[SLOTS] = {1476, 1477, 1478, 1392};
const int CDlgBestionBar::s_idLifeBar[SLOTS] = {1523, 1526, 1529, 1532};
const int CDlgBestionBar::s_idExpBar[SLOTS] = {1524, 1527, 1530, 1533};
const int CDlgBestionBar::s_idThirdBar[SLOTS] = {1525, 1528, 1531, 1534};
const int CDlgBestionBar::s_idBarFrame[SLOTS] = {1483, 1484, 1485, 1486};
const int CDlgBestionBar::s_idLevelBox[SLOTS] = {1919, 1920, 1921, 1922};
const int CDlgBestionBar::s_idStarPic[SLOTS] = {1866, 1869, 1872, 1875};
const int CDlgBestionBar::s_idStarBox[SLOTS] = {3238, 3239, 3240, 3241};
const int CDlgBestionBar::s_idCall[SLOTS] = {1774, 1776, 1779, 1782};
const int CDlgBestionBar::s_idJoin[SLOTS] = {1775, 1777, 1780, 1783};
const int CDlgBestionBar::s_idTalent[SLOTS] = {1793, 1794, 1795, 1796};
const int CDlgBestionBar::s_idJoinOrder[SLOTS] = {1797, 1798, 1799, 1800};
const int CDlgBestionBar::s_idRide[SLOTS] = {1801, 1802, 1803, 1804};
const int CDlgBestionBar::s_idPurchase[SLOTS] = {1806, 1807, 1808, 1809};
const int CDlgBestionBar::s_idElixir[SLOTS] = {3585, 3586, 3587, 3588};
const int CDlgBestionBar::s_idSoar[SLOTS] = {5286, 5287, 5288, 1615};
const int CDlgBestionBar::s_idLand[SLOTS] = {5289, 1118, 1120, 1122};
const int CDlgBestionBar::s_idRevive[SLOTS] = {5290, 5291, 5292, 5293};

void CDlgBestionBar::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int n = 0; n < SLOTS; ++n) {
        DDX_Control(pDX, s_idIcon[n], m_imgIcon[n]);
        DDX_Control(pDX, s_idCorner[n], m_staCorner[n]);
        DDX_Control(pDX, s_idName[n], m_staName[n]);
        DDX_Control(pDX, s_idLifeBar[n], m_barLife[n]);
        DDX_Control(pDX, s_idExpBar[n], m_barExp[n]);
        DDX_Control(pDX, s_idThirdBar[n], m_barThird[n]);
        DDX_Control(pDX, s_idBarFrame[n], m_staBarFrame[n]);
        DDX_Control(pDX, s_idLevelBox[n], m_staLevelBox[n]);
        DDX_Control(pDX, s_idStarPic[n], m_imgStar[n]);
        DDX_Control(pDX, s_idStarBox[n], m_staStarBox[n]);
        DDX_Control(pDX, s_idCall[n], m_btnCall[n]);
        DDX_Control(pDX, s_idJoin[n], m_btnJoin[n]);
        DDX_Control(pDX, s_idTalent[n], m_btnTalent[n]);
        DDX_Control(pDX, s_idJoinOrder[n], m_imgJoinOrder[n]);
        DDX_Control(pDX, s_idRide[n], m_btnRide[n]);
        DDX_Control(pDX, s_idPurchase[n], m_imgPurchase[n]);
        DDX_Control(pDX, s_idElixir[n], m_staElixir[n]);
        DDX_Control(pDX, s_idSoar[n], m_btnSoar[n]);
        DDX_Control(pDX, s_idLand[n], m_btnLand[n]);
        DDX_Control(pDX, s_idRevive[n], m_btnRevive[n]);
    }
    DDX_Control(pDX, IDC_PAGE_UP, m_btnPageUp);
    DDX_Control(pDX, IDC_PAGE_DOWN, m_btnPageDown);
    DDX_Control(pDX, IDC_FOLD, m_btnFold);
}

void CDlgBestionBar::PreSetParam() {
    CKvDialog::PreSetParam();
    for (int n = 0; n < SLOTS; ++n) {
        m_imgJoinOrder[n].SetIconStyle("PetAttachNum", 2, -1, nullptr);
        m_imgIcon[n].SetIconStyle(nullptr, 10, -1, nullptr);
        m_imgPurchase[n].SetIconStyle("BstPurchase-Flag", 2, -1, nullptr);
        m_imgStar[n].SetIconStyle("Main_StarIco", 2, -1, nullptr);
        // The star picture stays empty until UpdateSlot finds at least one whole star.
        m_imgStar[n].ClearIcon();
        // A provisional range; UpdateSlot resets the life and experience bars to their own
        // maximum.
        for (CJxProgress* pBar : {&m_barLife[n], &m_barExp[n], &m_barThird[n]})
            pBar->CJxProgress::PreSetParam(0, 100, 1, 0, nullptr);
    }
}

void CDlgBestionBar::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PAGE_UP, &CDlgBestionBar::OnPageUp);
    PushMsgMap(WM_COMMAND, IDC_PAGE_DOWN, &CDlgBestionBar::OnPageDown);
    PushMsgMap(WM_COMMAND, IDC_FOLD, &CDlgBestionBar::OnFold);
    SlotMessageMap();
}

BOOL CDlgBestionBar::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int n = 0; n < SLOTS; ++n) {
        m_staName[n].SetFontFormat(1);
        m_staLevelBox[n].SetFontFormat(1);
        m_imgStar[n].SetFontFormat(1);
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
                 &m_imgIcon[n], &m_staCorner[n], &m_staName[n], &m_staLevelBox[n], &m_imgStar[n], &m_staStarBox[n],
                 &m_barLife[n], &m_barExp[n], &m_barThird[n], &m_btnCall[n], &m_btnJoin[n], &m_imgJoinOrder[n],
                 &m_btnTalent[n], &m_imgPurchase[n], &m_btnRide[n], &m_staElixir[n], &m_btnSoar[n], &m_btnLand[n],
                 &m_btnRevive[n]})
            AddCtrl(p, 1);
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnFold, &m_btnPageUp, &m_btnPageDown}) AddCtrl(p, 1);
    // Slots show only what a bestion fills in.
    for (CJxCtrl* p : GetCtrls())
        if (p != &m_btnFold) p->ShowWindow(SW_HIDE);
    m_btnPageUp.ShowWindow(SW_HIDE);
    m_btnPageDown.ShowWindow(SW_HIDE);
    m_btnFold.ShowWindow(SW_SHOW);
    for (int n = 0; n < SLOTS; ++n) {
        // Hidden once here, and not among the controls that Show makes follow the icon.
        m_barThird[n].ShowWindow(SW_HIDE);
        // The soar and land buttons wait for a ridden bestion.
        m_btnSoar[n].ShowWindow(SW_HIDE);
        m_btnLand[n].ShowWindow(SW_HIDE);
        // These are the pictures for calling out and joining; UpdateSlot swaps them for recall and
        // leaving as the bestion's state changes.
        m_btnCall[n].SetBackGroundAni("MainPetBattle");
        m_btnJoin[n].SetBackGroundAni("MainPetCostar");
    }
    return TRUE;
}

LRESULT CDlgBestionBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // Sent only on a change: a show message means it was hidden.
        if (wParam) {
            // The roster is rebuilt from the package. It has to be empty first, because AddBestion
            // takes out an id that is already listed.
            m_vecItemId.clear();
            for (int i = 0; i < g_objHero.GetPackageAmount(kPackageBestions); ++i)
                if (CItem* pItem = g_objHero.GetPackageItem(i, kPackageBestions)) AddBestion(pItem->GetID());
            m_nPage = 0;
        }
        // Hover and talent strip state is dropped on hiding as well as on showing, so nothing
        // carries over from the previous view.
        m_dwHoverTime = 0;
        m_idTalentItem = 0;
        m_nTalentSlot = 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// --- roster -------------------------------------------------------------------

void CDlgBestionBar::RemoveItem(DWORD idItem) {
    // Changes the list only; the slots keep their look until the next RefreshSlots.
    m_vecItemId.erase(std::remove(m_vecItemId.begin(), m_vecItemId.end(), idItem), m_vecItemId.end());
}

void CDlgBestionBar::AddBestion(DWORD idItem) {
    // Adding a bestion also opens the bar and unfolds it, with the fold button's picture set to
    // match.
    if (!IsWindowVisible()) ShowWindow(SW_SHOW);
    m_bExpand = 1;
    m_btnFold.SetBackGroundAni("PetIconZoomOut");
    // An id already in the list is taken out and not entered twice, so repeated calls with one id
    // alternate between the two.
    if (std::find(m_vecItemId.begin(), m_vecItemId.end(), idItem) != m_vecItemId.end()) {
        RemoveItem(idItem);
    } else {
        // When the roster is full, the entry at the front makes room for the new one at the end.
        if (m_vecItemId.size() >= ROSTER_LIMIT) m_vecItemId.erase(m_vecItemId.begin());
        m_vecItemId.push_back(idItem);
    }
    RefreshSlots();
}

void CDlgBestionBar::DropLostItems() {
    // Runs from the back so that an erase moves only entries that have already been checked.
    for (size_t i = m_vecItemId.size(); i-- > 0;)
        if (!g_objHero.FindItem(m_vecItemId[i], true)) m_vecItemId.erase(m_vecItemId.begin() + static_cast<long>(i));
}

// Keeps the present order, drops ids whose item is gone and appends package items not yet listed.
// It does not redraw the slots.
void CDlgBestionBar::SyncWithPackage() {
    DropLostItems();
    for (int i = 0; i < g_objHero.GetPackageAmount(kPackageBestions); ++i) {
        CItem* pItem = g_objHero.GetPackageItem(i, kPackageBestions);
        if (pItem && std::find(m_vecItemId.begin(), m_vecItemId.end(), pItem->GetID()) == m_vecItemId.end())
            m_vecItemId.push_back(pItem->GetID());
    }
}

void CDlgBestionBar::SortBestions() {
    DropLostItems();
    std::stable_sort(m_vecItemId.begin(), m_vecItemId.end(), [](DWORD a, DWORD b) {
        const CItem* pA = g_objHero.FindItem(a, true);
        const CItem* pB = g_objHero.FindItem(b, true);
        // An id without an item compares as not before, so the comparison never reaches through a
        // null pointer.
        return pA && pB && BestionOrderBefore(*pA, *pB);
    });
}

void CDlgBestionBar::GroupBestions() {
    // The buttons belong to slots, and the slots are about to get other bestions; UpdateSlot shows
    // again those that fit the new ones.
    for (int n = 0; n < SLOTS; ++n) {
        m_btnJoin[n].ShowWindow(SW_HIDE);
        m_btnTalent[n].ShowWindow(SW_HIDE);
    }
    if (m_vecItemId.empty()) return;
    // Sorting before the split lets the last group keep this order, since the groups are filled in
    // sequence.
    SortBestions();
    std::vector<DWORD> vecJoined, vecOut, vecRest;
    for (DWORD id : m_vecItemId) {
        // Joining is tested first, so a bestion that has joined and is also out counts as joined.
        if (g_objHero.FindPetId(id))
            vecJoined.push_back(id);
        else if (g_objHero.GetPetByItemId(id))
            vecOut.push_back(id);
        else
            vecRest.push_back(id);
    }
    std::stable_sort(vecJoined.begin(), vecJoined.end(), [](DWORD a, DWORD b) { return JoinOrder(a) < JoinOrder(b); });
    std::stable_sort(vecOut.begin(), vecOut.end(), [](DWORD a, DWORD b) {
        // SortBestions has just dropped the ids without an item, and the dereferences here rely on
        // that.
        return StarsBefore(*g_objHero.FindItem(a, true), *g_objHero.FindItem(b, true));
    });
    // The groups follow one another as joined, out, then the rest. A list of resting A, joined B
    // and called-out C becomes B, C, A.
    m_vecItemId = vecJoined;
    m_vecItemId.insert(m_vecItemId.end(), vecOut.begin(), vecOut.end());
    m_vecItemId.insert(m_vecItemId.end(), vecRest.begin(), vecRest.end());
}

// --- pages and slots --------------------------------------------------------------

int CDlgBestionBar::GetPageCount() const {
    const int nSize = static_cast<int>(m_vecItemId.size());
    // Rounds up and gives at least 1: nine entries on four slots make (9 + 3) / 4 = 3 pages, and
    // an empty roster still has one.
    return std::max(1, (nSize + m_nSlotAmount - 1) / m_nSlotAmount);
}

void CDlgBestionBar::SetSlotAmount(int nLayout) {
    // Layout 1 has three slots, any other layout four. RefreshSlots hides the slots of both
    // layouts, so the fourth disappears when the strip shrinks.
    m_nSlotAmount = nLayout == 1 ? 3 : 4;
    RefreshSlots();
}

void CDlgBestionBar::ChangePage(int nPage) {
    m_nPage = nPage;
    // Effects are stored by slot, not by bestion, so without this they would appear on whichever
    // bestion moves into the slot.
    ResetSlotEffects();
    RefreshSlots();
    if (m_bExpand) PostCmd(kCmdSlotsMoved, 0);
}

// Paging wraps around: with three pages, up from page 0 leads to page 2, and down from page 2
// leads to page 0.
void CDlgBestionBar::OnPageUp() { ChangePage(m_nPage > 0 ? m_nPage - 1 : GetPageCount() - 1); }
void CDlgBestionBar::OnPageDown() { ChangePage(m_nPage + 1 < GetPageCount() ? m_nPage + 1 : 0); }

void CDlgBestionBar::OnFold() {
    m_bExpand = m_bExpand ? 0 : 1;
    if (m_bExpand) {
        m_btnFold.SetBackGroundAni("PetIconZoomOut");
    } else {
        m_btnFold.SetBackGroundAni("PetIconZoomIn");
        m_btnPageUp.ShowWindow(SW_HIDE);
        m_btnPageDown.ShowWindow(SW_HIDE);
    }
    RefreshSlots();
    // On folding the command follows the refresh, so the slots are already hidden when it is
    // posted.
    if (!m_bExpand) PostCmd(kCmdSlotsMoved, 0);
}

void CDlgBestionBar::SetSlots(const std::vector<DWORD>& vecItemId) {
    m_vecItemId.clear();
    for (DWORD idItem : vecItemId) {
        // Zero ids and repeats are skipped and the given order is kept; entries beyond the roster
        // limit are cut off.
        if (idItem == 0 || std::find(m_vecItemId.begin(), m_vecItemId.end(), idItem) != m_vecItemId.end()) continue;
        if (static_cast<int>(m_vecItemId.size()) >= ROSTER_LIMIT) break;
        m_vecItemId.push_back(idItem);
    }
    m_nPage = 0;
    RefreshSlots();
}

void CDlgBestionBar::RefreshSlots() {
    // Goes over all slots and not just those of the layout, so nothing remains from a fuller page
    // or a wider layout.
    for (int n = 0; n < SLOTS; ++n) {
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
                 &m_btnJoin[n], &m_btnTalent[n], &m_btnCall[n], &m_btnRide[n], &m_btnRevive[n], &m_imgPurchase[n],
                 &m_imgJoinOrder[n], &m_imgIcon[n]})
            p->ShowWindow(SW_HIDE);
        m_imgIcon[n].ClearIcon();
    }
    // Lost items have to go before the page is checked, because the page count depends on the size
    // of the list.
    DropLostItems();
    if (static_cast<int>(m_vecItemId.size()) <= m_nSlotAmount) m_nPage = 0;
    // Pulls the page back when the roster has shrunk. With four slots, nine entries and page 2
    // open, losing one entry leaves two pages, and page 1 is shown.
    if (m_nPage >= GetPageCount()) m_nPage = GetPageCount() - 1;
    if (m_bExpand) {
        for (int n = 0; n < m_nSlotAmount; ++n) {
            const size_t i = static_cast<size_t>(m_nPage * m_nSlotAmount + n);
            // Entries fill the slots from the front, so the first one missing ends the page.
            if (i >= m_vecItemId.size()) break;
            CItem* pItem = g_objHero.FindItem(m_vecItemId[i], true);
            if (!pItem) continue;
            // Only icon and name are set here. The visible icon is the mark by which Show brings
            // up the rest of the slot.
            m_imgIcon[n].ShowWindow(SW_SHOW);
            m_staName[n].SetWindowTextA(pItem->GetName());
            m_imgIcon[n].SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), IsDead(*pItem) ? 3 : 2, 0);
        }
    }
    const BOOL bPages = m_bExpand && static_cast<int>(m_vecItemId.size()) > m_nSlotAmount;
    m_btnPageUp.ShowWindow(bPages ? SW_SHOW : SW_HIDE);
    m_btnPageDown.ShowWindow(bPages ? SW_SHOW : SW_HIDE);
}

void CDlgBestionBar::UpdateLowLife(int nSlot, long long nLife, long long nMaxLife) {
    CGameEffectSet& effects = m_objSlotEffect[nSlot];
    // Tested before each change because this runs with every slot update, and the effect should be
    // added only once.
    const bool bHas = effects.Test(kLowLifeEffect) != 0;
    // Without life there is no low-life warning; UpdateSlot gives the dead bestion its own bar
    // picture.
    if (nLife == 0) {
        if (bHas) effects.Del(kLowLifeEffect);
    } else if (nLife > 3 * nMaxLife / 10) {
        if (bHas) effects.Del(kLowLifeEffect);
        m_barLife[nSlot].SetBackGroundAni("ProgressPetHp");
    } else if (nLife > 2 * nMaxLife / 10) {
        // Reached above a fifth and up to three tenths of the maximum. With a maximum of 1000, a
        // life of 300 is no longer above 300 and gets the warning, while 301 does not.
        if (!bHas) effects.Add(kLowLifeEffect);
        m_barLife[nSlot].SetBackGroundAni("ProgressPetHp");
    } else if (nLife > nMaxLife / 10) {
        m_barLife[nSlot].SetBackGroundAni("ProgressPetHp");
    } else if (!bHas) {
        effects.Add(kLowLifeEffect);
    }
}

void CDlgBestionBar::UpdateSlot(int s, CItem& item) {
    const DWORD idItem = item.GetID();
    m_staName[s].SetWindowTextA(item.GetName());
    const int nLevel = static_cast<int>(Attr(item, kAttrLevel));
    const long long nNeeded = g_objHero.CheckLevelData(LevelDataKind(item), nLevel);
    // Experience comes in two attributes, the high one shifted up by 32 bits: high 1 and low 5
    // give 4294967301.
    const long long nExp = Attr(item, kAttrExp) | (Attr(item, kAttrExpHigh) << 32);
    // The need is capped because the divisor is passed as an int. A need of 0 gives 0 and skips
    // the division; 250 of 1000 gives 25000, a quarter of the bar.
    m_nExpValue[s] = nNeeded != 0 ? static_cast<int>(MulDiv64(nExp, kExpScale, static_cast<int>(std::min<long long>(
                                                                                         nNeeded, 0x7FFFFFFF))))
                                  : 0;
    const BOOL bDead = IsDead(item);
    const long long nLife = Attr(item, kAttrLife), nMaxLife = Attr(item, kAttrMaxLife);
    // A dead bestion shows its soul value on the life bar, with the maximum life still as the
    // range.
    m_nBarValue[s] = bDead ? static_cast<int>(item.m_dwSoulValue) : static_cast<int>(nLife);
    m_barLife[s].ResetValue(0, static_cast<int>(nMaxLife));
    m_barExp[s].ResetValue(0, kExpScale);

    // Another player's request to buy this bestion shows for ten minutes.
    if (const DWORD* pBlock = item.GetSaleOffer()) {
        // The third value of the offer is the time it began. Once ten minutes have passed, the
        // offer is deleted from the item and not merely hidden.
        if (pBlock[2] + kPurchaseLifeMs < timeGetTime()) {
            item.ClearSaleOffer();
            m_imgPurchase[s].ShowWindow(SW_HIDE);
        } else {
            m_imgPurchase[s].ShowWindow(SW_SHOW);
        }
    } else {
        m_imgPurchase[s].ShowWindow(SW_HIDE);
    }

    // Call, join and join-order controls.
    const int nIntimacy = static_cast<int>(Attr(item, kAttrIntimacy));
    const BOOL bJoined = g_objHero.FindPetId(idItem);
    CPet* pOut = OutRole(idItem);
    // A bestion that is not out has either joined, and can leave or show its talents, or is
    // resting and can be called.
    if (!pOut) {
        if (bJoined) {
            m_btnJoin[s].SetBackGroundAni("MainPetDisjoint");
            m_btnJoin[s].ShowWindow(SW_SHOW);
            m_btnTalent[s].ShowWindow(item.HasTalent() ? SW_SHOW : SW_HIDE);
            m_btnCall[s].ShowWindow(SW_HIDE);
            m_imgJoinOrder[s].ShowWindow(SW_SHOW);
        } else {
            m_btnJoin[s].ShowWindow(SW_HIDE);
            m_btnTalent[s].ShowWindow(SW_HIDE);
            // Calling needs an intimacy above kCallIntimacy. A button that is already visible is
            // left alone.
            if (!m_btnCall[s].IsWindowVisible() && nIntimacy > kCallIntimacy) m_btnCall[s].ShowWindow(SW_SHOW);
            m_btnCall[s].SetBackGroundAni("MainPetBattle");
            m_imgJoinOrder[s].ShowWindow(SW_HIDE);
        }
    } else {
        m_btnCall[s].SetBackGroundAni("MainPetRecall");
        const int nStage = pOut->GetStage();
        // The recall button appears only when the bestion is neither joined nor at stage 5, and
        // disappears only when it is both. In between, it keeps the visibility it had.
        if (!m_btnCall[s].IsWindowVisible() && nIntimacy > kCallIntimacy && nStage != 5 && !bJoined)
            m_btnCall[s].ShowWindow(SW_SHOW);
        else if (m_btnCall[s].IsWindowVisible() && nStage == 5 && bJoined)
            m_btnCall[s].ShowWindow(SW_HIDE);
        const BOOL bCanJoin = !pOut->TestStatusBit(kStatusNoJoin);
        // Joining is offered to a bestion that is out, of a joinable type, not yet joined and not
        // blocked by its status bit, and only from hero level 10 on.
        if (!bJoined && item.TestTypeFlag(kTypeJoinable) && g_objHero.GetLevel() >= kJoinHeroLevel && bCanJoin) {
            m_btnJoin[s].SetBackGroundAni("MainPetCostar");
            m_btnJoin[s].ShowWindow(SW_SHOW);
            m_imgJoinOrder[s].ShowWindow(SW_HIDE);
        } else if (bJoined && nStage == kStageJoined) {
            // The button for leaving waits until the joined bestion has also reached the joined
            // stage.
            m_btnJoin[s].SetBackGroundAni("MainPetDisjoint");
            m_btnJoin[s].ShowWindow(SW_SHOW);
        }
        if (bCanJoin && item.HasTalent()) m_btnTalent[s].ShowWindow(SW_SHOW);
    }

    // Has to come before the death branch: it may set the ordinary life picture, which the soul
    // picture then replaces.
    UpdateLowLife(s, nLife, nMaxLife);
    if (!bDead) {
        m_imgIcon[s].SetIcon(nullptr, idItem, item.GetTypeID(), 2, 0);
        m_btnRevive[s].ShowWindow(SW_HIDE);
        // A bestion alive again loses its glow at once, without waiting for the time to run out.
        if (m_btnRevive[s].TestFgEffect(kReviveGlow)) m_btnRevive[s].DeleteFgEffect(kReviveGlow);
    } else {
        m_imgIcon[s].SetIcon(nullptr, idItem, item.GetTypeID(), 3, 0);
        // Takes back what the call and join block may have shown, so this branch must stay after
        // it.
        m_btnJoin[s].ShowWindow(SW_HIDE);
        m_btnTalent[s].ShowWindow(SW_HIDE);
        m_barLife[s].SetBackGroundAni("ProgressPetSoul");
        m_btnRevive[s].ShowWindow(SW_SHOW);
        // The glow is added once, and only within fifteen seconds of the death.
        if (timeGetTime() < item.m_dwDeathTime + kReviveGlowMs && !m_btnRevive[s].TestFgEffect(kReviveGlow))
            m_btnRevive[s].AddFgEffect(kReviveGlow, false, true);
    }

    // Whole stars only: a score of 4700 gives 4, and anything below 1000 gives 0 and no star
    // picture.
    const int nStars = static_cast<int>(StarScore(item) / 1000);
    m_nSlotLevel[s] = nLevel;
    if (nStars >= 1)
        m_imgStar[s].SetIcon("Main_StarIco", 0, 0, 0, 0);
    else
        m_imgStar[s].ClearIcon();
    m_nSlotStar[s] = nStars;

    char szTip[64];
    std::snprintf(szTip, sizeof szTip, "%d/%d", m_nBarValue[s], static_cast<int>(nMaxLife));
    m_barLife[s].SetTipShow(szTip, static_cast<DWORD>(-1), nullptr);
    if (nNeeded != 0)
        std::snprintf(szTip, sizeof szTip, "%0.2f%%", m_nExpValue[s] * 0.001);
    else
        std::snprintf(szTip, sizeof szTip, "%s", GameText(kTextNoExpNeeded));
    m_barExp[s].SetTipShow(szTip, static_cast<DWORD>(-1), nullptr);
    // The values are entered after ResetValue has set the ranges further up.
    m_barLife[s].m_nValue = m_nBarValue[s];
    m_barExp[s].m_nValue = m_nExpValue[s];
    if (item.TestTypeFlag(kTypeRideable)) {
        // Being the hero's mount is not enough; the hero must also be riding for the button to
        // offer dismounting.
        const BOOL bRidden = g_objHero.m_idMountPet == idItem && g_objHero.IsRiding();
        m_btnRide[s].SetBackGroundAni(bRidden ? "MainPetDismount" : "MainPetrRide");
        m_btnRide[s].ShowWindow(SW_SHOW);
    } else {
        m_btnRide[s].ShowWindow(SW_HIDE);
    }
    m_staElixir[s].ShowWindow(item.IsFeedEffectActive() ? SW_SHOW : SW_HIDE);
}

void CDlgBestionBar::UpdateSlots() {
    if (!m_bExpand || m_vecItemId.empty()) return;
    // Cleared for all slots first, so a slot left without a bestion keeps 0 and Show draws no
    // number in it.
    for (int n = 0; n < SLOTS; ++n) m_nSlotLevel[n] = m_nSlotStar[n] = 0;
    for (int n = 0; n < m_nSlotAmount; ++n) {
        const size_t i = static_cast<size_t>(m_nPage * m_nSlotAmount + n);
        if (i >= m_vecItemId.size()) break;
        if (CItem* pItem = g_objHero.FindItem(m_vecItemId[i], true)) UpdateSlot(n, *pItem);
    }
}

void CDlgBestionBar::UpdateJoinOrder() {
    for (int n = 0; n < m_nSlotAmount; ++n) {
        const size_t i = static_cast<size_t>(m_nPage * m_nSlotAmount + n);
        if (i >= m_vecItemId.size()) break;
        // Picture frames count from 0 and the join order from 1, so the first to join gets frame
        // 0.
        if (g_objHero.FindItem(m_vecItemId[i], true)) m_imgJoinOrder[n].SetFrame(JoinOrder(m_vecItemId[i]) - 1);
    }
}

void CDlgBestionBar::ResetSlotEffects() {
    for (int n = 0; n < m_nSlotAmount; ++n) m_objSlotEffect[n].Clear();
}

BOOL CDlgBestionBar::SlotHasEffect(int nSlot, const char* pszEffect) const {
    return const_cast<CGameEffectSet&>(m_objSlotEffect[Clamp(nSlot)]).Test(pszEffect) != 0;
}

void CDlgBestionBar::MarkBestion(const char* pszEffect, DWORD idRole) {
    if (!m_bExpand || !pszEffect) return;
    // Role 0 means every slot of the layout, and their earlier effects are cleared first.
    if (idRole == 0) {
        ResetSlotEffects();
        for (int n = 0; n < m_nSlotAmount; ++n) m_objSlotEffect[n].Add(pszEffect);
        return;
    }
    CPet* pPet = dynamic_cast<CPet*>(g_objHero.FindPetRole(idRole, 0));
    if (!pPet) return;
    // The roster holds item ids, so the role is translated into its item before the search.
    const auto it = std::find(m_vecItemId.begin(), m_vecItemId.end(), pPet->GetItemId());
    if (it == m_vecItemId.end()) return;
    const int i = static_cast<int>(it - m_vecItemId.begin());
    // A bestion on another page gets no mark. With four slots, entry 6 lies on page 1 in slot 2.
    if (i / m_nSlotAmount != m_nPage) return;
    CGameEffectSet& effects = m_objSlotEffect[i % m_nSlotAmount];
    // MarkFighting calls this on every draw, and the test keeps the running effect from being
    // added again.
    if (!effects.Test(pszEffect)) effects.Add(pszEffect);
}

void CDlgBestionBar::ShowMood() {
    if (!m_bExpand || m_nPage != 0 || g_objHero.m_vecActivePet.empty()) return;
    // The hero's current bestion: the first one it called out.
    const CPet* pPet = dynamic_cast<const CPet*>(g_objHero.FindPetRole(g_objHero.m_vecActivePet.front(), 0));
    if (!pPet) return;
    for (int n = 0; n < m_nSlotAmount; ++n) {
        if (!m_imgIcon[n].IsWindowVisible() || m_imgIcon[n].GetIconData() != pPet->GetItemId()) continue;
        const CItem* pItem = g_objHero.FindItem(pPet->GetItemId(), true);
        if (!pItem) return;
        const long long nIntimacy = Attr(*pItem, kAttrIntimacy);
        // Intimacy from 50 to 120 shows no mood at all.
        if (nIntimacy < 50)
            m_objSlotEffect[n].Add("interface054");
        else if (nIntimacy > 120)
            m_objSlotEffect[n].Add("interface045");
        return;
    }
}

int CDlgBestionBar::SlotOfIndex(size_t nIndex) const {
    // Gives -1 for an index past the end or on another page. Callers may therefore pass the
    // distance from a failed search, which equals the list's size.
    if (nIndex >= m_vecItemId.size() || static_cast<int>(nIndex) / m_nSlotAmount != m_nPage) return -1;
    return static_cast<int>(nIndex) % m_nSlotAmount;
}

CItem* CDlgBestionBar::SlotItem(int nSlot) const {
    const size_t i = static_cast<size_t>(m_nPage * m_nSlotAmount + nSlot);
    // The slot is checked against the layout as well as the list, so a fourth slot gives nothing
    // in a layout of three.
    return nSlot >= 0 && nSlot < m_nSlotAmount && i < m_vecItemId.size() ? g_objHero.FindItem(m_vecItemId[i], true)
                                                                         : nullptr;
}

namespace {

// Gives the middle of the window, or the middle of its lower edge.
POINT Centre(const CJxBaseWindow& wnd, bool bBottom) {
    RECT rc;
    wnd.GetWindowRect(&rc);
    return POINT{(rc.left + rc.right) / 2, bBottom ? rc.bottom : (rc.top + rc.bottom) / 2};
}

}  // namespace

// Counts suitable slots from the left and stops at the one numbered nWanted. The result is the
// count reached, and pt is written only when that candidate exists, so callers compare the result
// with the number they asked for.
int CDlgBestionBar::FindGuideCandidates(int nKinds, int nWanted, POINT& pt) {
    if (g_objHero.GetLevel() <= 9) return 0;
    int nFound = 0;
    for (int n = 0; n < m_nSlotAmount; ++n) {
        CItem* pItem = SlotItem(n);
        if (!pItem || g_objHero.FindPetId(pItem->GetID()) || !pItem->TestTypeFlag(kTypeJoinable)) continue;
        const CPet* pOut = OutRole(pItem->GetID());
        // The two conditions exclude each other: joining needs the bestion to be out, calling
        // needs it not to be out and to have life left.
        const bool bJoinable = pOut && !pOut->TestStatusBit(kStatusNoJoin);
        const bool bCallable = !pOut && Attr(*pItem, kAttrLife) > 0;
        if (!((nKinds & GUIDE_JOIN) && bJoinable) && !((nKinds & GUIDE_CALL) && bCallable)) continue;
        if (++nFound == nWanted) {
            pt = bJoinable ? Centre(m_btnJoin[n], true) : Centre(m_btnCall[n], false);
            break;
        }
    }
    return nFound;
}

BOOL CDlgBestionBar::GetJoinGuidePos(POINT& pt) {
    // A bestion that can join now comes before one still to call out.
    return FindGuideCandidates(GUIDE_JOIN, 1, pt) >= 1 || FindGuideCandidates(GUIDE_CALL, 1, pt) >= 1;
}

// Looks for the second candidate of either kind. With slot 0 joined, slot 1 ready to call and slot
// 2 ready to join, the point falls on slot 2.
BOOL CDlgBestionBar::GetNextGuidePos(POINT& pt) { return FindGuideCandidates(GUIDE_JOIN | GUIDE_CALL, 2, pt) >= 2; }

BOOL CDlgBestionBar::GetIconGuidePos(DWORD idItem, POINT& pt) {
    const auto it = std::find(m_vecItemId.begin(), m_vecItemId.end(), idItem);
    const int nSlot = SlotOfIndex(static_cast<size_t>(it - m_vecItemId.begin()));
    if (nSlot < 0) return FALSE;
    pt = Centre(m_imgIcon[nSlot], true);
    // Five pixels below the icon's lower edge.
    pt.y += 5;
    return TRUE;
}

void CDlgBestionBar::PointToBestion(const char* pszEffect) {
    // Without the shell dialog the id is 0.
    const DWORD idItem = g_pShellDlg ? g_pShellDlg->m_idTutorialCreature : 0;
    const auto it = std::find(m_vecItemId.begin(), m_vecItemId.end(), idItem);
    // A bestion that is out needs no pointer to its call button.
    if (!pszEffect || it == m_vecItemId.end() || g_objHero.GetPetByItemId(idItem)) return;
    const int i = static_cast<int>(it - m_vecItemId.begin());
    CKvButton& btnCall = m_btnCall[i % m_nSlotAmount];
    // The pointer sits on the button and not in the slot's effect set, so the page change below
    // does not clear it.
    if (!btnCall.TestFgEffect(pszEffect)) btnCall.AddFgEffect(pszEffect, false, true);
    const int nPage = i / m_nSlotAmount % GetPageCount();
    if (nPage != m_nPage) ChangePage(nPage);
}

void CDlgBestionBar::ClearBestionPointer(const char* pszEffect) {
    const DWORD idItem = g_pShellDlg ? g_pShellDlg->m_idTutorialCreature : 0;
    const auto it = std::find(m_vecItemId.begin(), m_vecItemId.end(), idItem);
    if (!pszEffect || it == m_vecItemId.end()) return;
    // The slot is worked out from the roster position by the same rule that PointToBestion uses.
    CKvButton& btnCall = m_btnCall[static_cast<int>(it - m_vecItemId.begin()) % m_nSlotAmount];
    if (btnCall.TestFgEffect(pszEffect)) btnCall.DeleteFgEffect(pszEffect);
}

void CDlgBestionBar::MarkFighting() {
    if (!g_objHero.TestStatusBit(118)) return;
    for (int n = 0; n < m_nSlotAmount; ++n) {
        if (!m_imgIcon[n].IsWindowVisible()) continue;
        // A visible icon's data is the item id of its bestion, which leads to the role.
        CPet* pPet = dynamic_cast<CPet*>(g_objHero.FindPetRoleByItemId(m_imgIcon[n].GetIconData(), 0));
        if (pPet && pPet->m_nCombatMark != 0) MarkBestion("combatforbid", pPet->GetRoleId());
    }
}

void CDlgBestionBar::EndReviveGlows() {
    for (int n = 0; n < m_nSlotAmount; ++n) {
        if (!m_imgIcon[n].IsWindowVisible() || !m_btnRevive[n].TestFgEffect(kReviveGlow)) continue;
        CItem* pItem = g_objHero.FindItem(m_imgIcon[n].GetIconData(), true);
        if (!pItem) continue;
        // The opposite of the condition under which UpdateSlot adds the glow, so a glow whose time
        // is up is not started again by the next update.
        if (pItem->m_dwDeathTime == 0 || timeGetTime() >= pItem->m_dwDeathTime + kReviveGlowMs) {
            m_btnRevive[n].DeleteFgEffect(kReviveGlow);
            pItem->m_dwDeathTime = 0;
        }
    }
}

BOOL CDlgBestionBar::HitTest(POINT pt) const {
    if (m_vecItemId.empty() || !CKvDialog::HitTest(pt)) return FALSE;
    // Being inside the dialog is not enough: the point must lie on a visible control, so the gaps
    // between slots do not count as the bar.
    for (const CJxCtrl* pCtrl : GetCtrls()) {
        if (!pCtrl->IsWindowVisible()) continue;
        RECT rc;
        pCtrl->GetWindowRect(&rc);
        // Right and bottom edges are exclusive, so a point on the border of two touching controls
        // belongs to one of them.
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom) return TRUE;
    }
    return FALSE;
}

// --- drawing ------------------------------------------------------------------------

void CDlgBestionBar::ShowNumber(const CJxBaseWindow& box, int nValue, const char* pszPicture) {
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(ControlAni(*this), pszPicture, 1, 30000) : nullptr;
    if (!pAni) return;
    char szDigits[16];
    std::snprintf(szDigits, sizeof szDigits, "%d", nValue);
    const int nWidth = DigitWidth();
    RECT rcBox;
    box.GetWindowRect(&rcBox);
    // Centres the digits in the box: "12" at a digit width of 10, in a box 100 wide starting at
    // 40, begins at 40 + (100 - 20) / 2 = 80.
    int x = rcBox.left + (rcBox.right - rcBox.left - nWidth * static_cast<int>(std::strlen(szDigits))) / 2;
    for (const char* p = szDigits; *p; ++p) {
        if (*p < '0' || *p > '9') continue;
        // The picture's frame number is the digit itself.
        pAni->Show(*p - '0', x, rcBox.top, 0, 0);
        x += nWidth;
    }
}

void CDlgBestionBar::ShowPageIndicator() {
    // The same condition under which RefreshSlots shows the page buttons, so buttons and indicator
    // appear together.
    if (!m_bExpand || static_cast<int>(m_vecItemId.size()) <= m_nSlotAmount) return;
    IGameDataSet* pData = GameDataSetQuery();
    if (!pData) return;
    RECT rcBar, rcButton;
    GetWindowRect(&rcBar);
    m_btnPageUp.GetWindowRect(&rcButton);
    int x = rcButton.left - 2;
    const int y = rcButton.top + 13;
    const int nStep = DigitWidth();
    char szTitle[32];
    const auto draw = [&](const char* pszTitle) {
        if (platform::data::IDataAni* pAni = pData->GetDataAni(ControlAni(*this), pszTitle, 1, 30000)) {
            pAni->Show(0, x, y, 0, 0);
            // The position moves on only when a picture was drawn, so a missing one leaves no gap.
            x += nStep;
        }
    };
    // Picture names count pages from 1. The first of three pages draws Bst_Turn1Pic, the separator
    // and Bst_Turn3Pic.
    std::snprintf(szTitle, sizeof szTitle, "Bst_Turn%dPic", m_nPage + 1);
    draw(szTitle);
    draw("Bst_TurnProPic");
    std::snprintf(szTitle, sizeof szTitle, "Bst_Turn%dPic", GetPageCount());
    draw(szTitle);
    (void)rcBar;
}

BOOL CDlgBestionBar::Show() {
    if (!IsWindowVisible()) return TRUE;
    // A hero without bestions sees no strip: nothing of the bar is drawn
    // over the chat lines beneath it.
    if (m_vecItemId.empty()) {
        m_dwHoverTime = 0;
        return TRUE;
    }
    // Slot data and button states are settled before anything is drawn, so the base draw below
    // already shows the current state.
    UpdateSlots();
    UpdateFlyButtons();
    TrackTalentStrip();
    for (int n = 0; n < SLOTS; ++n) {
        // The icon leads: the slot's frames, bars and boxes take over its visibility.
        const int nShow = m_imgIcon[n].IsWindowVisible() ? SW_SHOW : SW_HIDE;
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
                 &m_staCorner[n], &m_staName[n], &m_staLevelBox[n], &m_imgStar[n], &m_staStarBox[n], &m_barLife[n],
                 &m_barExp[n], &m_staBarFrame[n]})
            p->ShowWindow(nShow);
        // These three have their own conditions for appearing, so a visible icon does not bring
        // them up; a hidden one only takes them away.
        if (nShow == SW_HIDE)
            for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staElixir[n], &m_btnSoar[n], &m_btnLand[n]})
                p->ShowWindow(SW_HIDE);
    }
    CKvDialog::Show();
    for (int n = 0; n < m_nSlotAmount; ++n) {
        if (!m_imgIcon[n].IsWindowVisible()) continue;
        RECT rcIcon;
        m_imgIcon[n].GetWindowRect(&rcIcon);
        // Effects are drawn after the base, so they lie over the icon at its current place.
        m_objSlotEffect[n].Process();
        m_objSlotEffect[n].Show(rcIcon.left, rcIcon.top);
    }
    ShowPageIndicator();
    // Marks added here come after the effects were drawn, so they first appear with the next draw.
    MarkFighting();
    ShowBestionTip();
    ShowJoinOrderTip();
    ShowElixirTip();
    EndReviveGlows();
    // Numbers come last and lie over their boxes. A value of 0 means nothing to show, as
    // UpdateSlots leaves it for empty slots.
    for (int n = 0; n < SLOTS; ++n) {
        if (m_staLevelBox[n].IsWindowVisible() && m_nSlotLevel[n] != 0)
            ShowNumber(m_staLevelBox[n], m_nSlotLevel[n], "Num_Bstlev");
        if (m_nSlotStar[n] != 0 && m_staStarBox[n].IsWindowVisible())
            ShowNumber(m_staStarBox[n], m_nSlotStar[n], "Num_Bststar");
    }
    return TRUE;
}
