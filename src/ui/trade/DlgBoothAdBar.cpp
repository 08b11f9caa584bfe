/*
 * Shows the wares of a distant booth in a bar whose height is moved by a timer. The wares come
 * from the remote booth assets and the booth's identity from the hero's notice value, while
 * m_nFirst and m_nPage choose the part that Fill draws and must change together. Fill also notes
 * which slots are priced in stones, and OnBuy reads those notes. A purchase passes through Select
 * and then either the warnings and a direct order, or a posted command, after which BuySelected
 * can finish it from the remembered item id.
 */
#include "ui/trade/DlgBoothAdBar.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "gui/ControlPicture.h"
#include "hero/Hero.h"
#include "items/BoothAssets.h"
#include "items/BoothBusiness.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/MyShellDlg.h"
#include "ui/trade/AmountEdit.h"
#include "ui/trade/BoothPanel.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr int kAdIcon[CDlgBoothAdBar::SLOTS] = {2507, 2511, 2515, 2519, 2523, 2527};
constexpr DWORD kAdTextLabel = 127260, kAdTextOwner = 127261, kAdTextSpacing = 127266, kAdTextDigitPlace = 300271;
constexpr DWORD kAdPlainColour = 0xc69608;
constexpr int kAdDefaultSpacing = 22, kAdScreenWidth = 1024;
constexpr DWORD kAdCmdStolen = 410, kAdCmdLowPrice = 530, kAdCmdSpecialMount = 532, kAdCmdAccountLock = 3204,
                kAdCmdStonePrice = 27, kAdStonePriceData = 8, kAdCmdContestClose = 534, kAdCmdContest = 655;
constexpr DWORD kAdStolenBit = 64;

}  // namespace

// The number is the low word of the booth id: 0x00010005 gives booth 5.
WORD CDlgBoothAdBar::GetBoothNumber() { return static_cast<WORD>(g_objHero.m_dwNoticeValue & 0xffff); }

CItem* CDlgBoothAdBar::ItemAt(int nIndex) const { return GetRemoteBoothAssets()->GetItemByIndex(nIndex); }
int CDlgBoothAdBar::Count() const { return GetRemoteBoothAssets()->GetItemAmount(); }

// Compares the whole id, not just the low word that serves as the number. The test for zero keeps
// an unset id from matching when no booth is shown.
BOOL CDlgBoothAdBar::IsOwnBooth() const {
    const CBoothBusiness* pOwn = GetBoothBusiness();
    return pOwn->IsOpen() && pOwn->GetId() != 0 && pOwn->GetId() == g_objHero.m_dwNoticeValue;
}

void CDlgBoothAdBar::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < SLOTS; ++i) {
        // A slot's four controls are numbered in a row from its icon: for the first slot 2507
        // icon, 2508 sign, 2509 price and 2510 buy, with the next slot starting at 2511.
        DDX_Control(pDX, kAdIcon[i], m_imgIcon[i]);
        DDX_Control(pDX, kAdIcon[i] + 1, m_imgSign[i]);
        DDX_Control(pDX, kAdIcon[i] + 2, m_staPrice[i]);
        DDX_Control(pDX, kAdIcon[i] + 3, m_btnBuy[i]);
    }
    DDX_Control(pDX, IDC_OWNER, m_staOwner);
    DDX_Control(pDX, 2506, m_staNumberArea);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, 2538, m_staLabel);
    DDX_Control(pDX, IDC_NUMBER, m_edtNumber);
    DDX_Control(pDX, IDC_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_NEXT_BOOTH, m_btnNextBooth);
    DDX_Control(pDX, IDC_LOOK, m_btnLook);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_SECOND_CLOSE, m_btnSecondClose);
}

void CDlgBoothAdBar::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_NEXT_BOOTH, &CDlgBoothAdBar::OnNextBooth);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgBoothAdBar::OnNextPage);
    PushMsgMap(WM_COMMAND, IDC_PREVIOUS, &CDlgBoothAdBar::OnPreviousPage);
    PushMsgMap(WM_COMMAND, IDC_LOOK, &CDlgBoothAdBar::OnLook);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgBoothAdBar::OnClose);
    PushMsgMap(WM_COMMAND, IDC_SECOND_CLOSE, [] {
        PostCmd(kAdCmdContestClose, 1);
        PostCmd(kAdCmdContest, 0);
    });
    // The slot is captured by value, so each buy button keeps its own index after the loop ends.
    for (int i = 0; i < SLOTS; ++i) PushMsgMap(WM_COMMAND, kAdIcon[i] + 3, [this, i] { OnBuy(i); });
}

void CDlgBoothAdBar::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtNumber.SetFontColor(0xffffff);
}

BOOL CDlgBoothAdBar::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_edtNumber.SetLimitText(2);
    for (int i = 0; i < SLOTS; ++i) {
        m_imgIcon[i].SetIconStyle(nullptr, 8, 0, "PublicSash32");
        m_imgSign[i].SetIconStyle("PublicBtnMoney01", 2, 0, nullptr);
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgIcon[i], &m_imgSign[i], &m_staPrice[i], &m_btnBuy[i]})
            AddCtrl(pCtrl);
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staOwner, &m_staNumberArea, &m_staPage, &m_staLabel,
                                                         &m_edtNumber, &m_btnPrevious, &m_btnNext, &m_btnNextBooth,
                                                         &m_btnLook, &m_btnClose, &m_btnSecondClose})
        AddCtrl(pCtrl);
    m_staLabel.SetWindowTextA(GameText(kAdTextLabel));
    m_btnSecondClose.ShowWindow(SW_HIDE);
    SetTimer(SLIDE_TIMER, SLIDE_MS);
    // Slots stay hidden until Fill shows them.
    ResetSlots(FALSE);
    return TRUE;
}

BOOL CDlgBoothAdBar::IsEditFocused() { return IsWindowVisible() && m_edtNumber.IsFocus(); }

// From height 0 the bar needs 27 steps of 4 to reach 108, about 0.7 seconds at 26 ms a step;
// nearly open starts at 104 and needs one. Stamping the request time here makes page turns in the
// next five seconds ask the server again.
void CDlgBoothAdBar::Open(BOOL bNearlyOpen) {
    ShowWindow(SW_SHOW);
    m_nTargetHeight = FULL_HEIGHT;
    m_nHeight = bNearlyOpen ? NEARLY_OPEN_HEIGHT : 0;
    m_nSlide = 1;
    m_dwLastRequest = timeGetTime();
}

void CDlgBoothAdBar::SetOpenedFlag(BOOL bOpened) {
    m_bOpened = bOpened;
    m_btnSecondClose.ShowWindow(bOpened ? SW_SHOW : SW_HIDE);
}

// State 2 lets the timer shrink the bar. With nCollapse 1 the height drops to 1 at once, so the
// next tick brings it to 0 and the one after hides the window.
void CDlgBoothAdBar::StartClose(int nCollapse) {
    m_nSlide = 2;
    if (nCollapse == 1) m_nHeight = 1;
}

// Pins the bar to the top left corner with its width unchanged and posts the new height as a
// command.
void CDlgBoothAdBar::Place() {
    RECT rc{};
    GetWindowRect(&rc);
    MoveWindow(0, 0, rc.right - rc.left, m_nHeight);
    PostCmd(CMD_HEIGHT, static_cast<DWORD>(m_nHeight));
}

void CDlgBoothAdBar::OnTimer(UINT_PTR id) {
    CKvDialog::OnTimer(id);
    if (id != SLIDE_TIMER || !IsWindowVisible()) return;
    // State 1 is opening, 2 closing and 0 at rest after a close. A fully open bar stays in state 1
    // and simply returns here, so raising the target height later makes it grow again.
    if (m_nSlide == 1) {
        if (m_nHeight >= m_nTargetHeight) return;
        m_nHeight = std::min(m_nHeight + SLIDE_STEP, m_nTargetHeight);
        Place();
    } else if (m_nSlide == 2) {
        // Hiding waits for the tick after the height reached 0, so the zero height is still placed
        // and posted.
        if (m_nHeight < 1) {
            m_nSlide = 0;
            ShowWindow(SW_HIDE);
            return;
        }
        m_nHeight = std::max(m_nHeight - SLIDE_STEP, 0);
        Place();
    }
}

// Puts the slots back to a plain gold look. Slots are reused from page to page, so a stone price,
// its sign and colour or a ware's effect would otherwise carry over to the next ware. The buy
// buttons take a different picture on the player's own booth.
void CDlgBoothAdBar::ResetSlots(BOOL bShown) {
    const int nShow = bShown ? SW_SHOW : SW_HIDE;
    const char* pszButton = IsOwnBooth() ? "qh" : "gm";
    for (int i = 0; i < SLOTS; ++i) {
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgIcon[i], &m_imgSign[i], &m_staPrice[i], &m_btnBuy[i]})
            pCtrl->ShowWindow(nShow);
        m_imgIcon[i].ClearIcon();
        m_imgIcon[i].DeleteFgEffect(nullptr);
        m_btnBuy[i].SetBackGroundAni(pszButton);
        m_staPrice[i].SetFontColor(kAdPlainColour);
        m_imgSign[i].SetIconStyle("PublicBtnMoney01", 2, 0, nullptr);
        m_staPrice[i].SetWindowTextA("");
        m_abStones[i] = FALSE;
        m_adwStonePrice[i] = 0;
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staPage, &m_staOwner, &m_staNumberArea, &m_btnPrevious,
                                                         &m_btnNext, &m_btnNextBooth})
        pCtrl->ShowWindow(nShow);
}

void CDlgBoothAdBar::Fill() {
    ResetSlots(TRUE);
    const int nCount = Count();
    // 13 wares make 3 pages and an empty booth still counts as 1, so the text reads 1/1. The
    // minimum keeps the shown page within the count if the list has shrunk.
    const int nPages = nCount > 0 ? (nCount - 1) / SLOTS + 1 : 1;
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, "%d/%d", std::min(m_nPage + 1, nPages), nPages);
    m_staPage.SetWindowTextA(szPage);
    IRoleData* pRoleData = RoleDataQuery();
    for (int i = m_nFirst; i < nCount && i < m_nFirst + SLOTS; ++i) {
        const CItem* pItem = ItemAt(i);
        // A missing ware leaves its slot without an icon, and OnBuy ignores such a slot.
        if (!pItem) continue;
        const int nSlot = i - m_nFirst;
        char szTitle[32];
        std::snprintf(szTitle, sizeof szTitle, "Item%u", static_cast<unsigned>(pItem->GetTypeID()));
        m_imgIcon[nSlot].SetIcon(szTitle, pItem->GetID(), pItem->GetTypeID(), 1, 0);
        DWORD dwPrice = pItem->GetBoothPrice();
        // A stone price takes precedence over the gold price. The slot remembers it because OnBuy
        // handles stone wares differently.
        if (pItem->GetBoothEMoney() >= 1) {
            dwPrice = static_cast<DWORD>(pItem->GetBoothEMoney());
            m_abStones[nSlot] = TRUE;
            m_adwStonePrice[nSlot] = dwPrice;
            m_imgSign[nSlot].SetIconStyle("PublicBtnMoney04", 2, 0, nullptr);
            m_staPrice[nSlot].SetFontColor(CBoothPanel::GetPriceColor(dwPrice));
        }
        m_staPrice[nSlot].SetWindowTextA(GroupedAmount(dwPrice).c_str());
        const platform::data::CItemTypeRoleInfo* pInfo = pRoleData ? pRoleData->QueryInfo05(pItem->GetTypeID()) : nullptr;
        // The effect name may be the word NULL in any letter case, which counts as none. The last
        // test avoids adding the same effect twice.
        if (pInfo && !pInfo->strEffect.empty() && strcasecmp(pInfo->strEffect.c_str(), "NULL") != 0 &&
            !m_imgIcon[nSlot].TestFgEffect(pInfo->strEffect.c_str()))
            m_imgIcon[nSlot].AddFgEffect(pInfo->strEffect.c_str());
    }
}

void CDlgBoothAdBar::RefreshOwner() {
    char szOwner[128] = "";
    if (GetBoothNumber() != 0)
        FormatGameText(szOwner, sizeof szOwner, GameText(kAdTextOwner), {g_objHero.m_strNoticeText.c_str()});
    m_staOwner.SetWindowTextA(szOwner);
    // Only an empty booth is redrawn from here, which clears away the wares of the one before.
    if (Count() == 0) Fill();
}

// The result is an index into the booth's whole list, not a slot: the third icon on the second
// page gives 8. It is -1 when no icon is hovered.
int CDlgBoothAdBar::GetItemIndexAtCursor() const {
    for (int i = 0; i < SLOTS; ++i)
        if (m_imgIcon[i].IsHovered()) return m_nFirst + i;
    return -1;
}

// Each request restarts the five second window that the page buttons test.
void CDlgBoothAdBar::Request(WORD usNumber, BOOL bSame) {
    m_dwLastRequest = timeGetTime();
    g_objHero.RequestBoothAd(usNumber, bSame);
}

void CDlgBoothAdBar::OnNextBooth() {
    m_nFirst = 0;
    m_nPage = 0;
    m_dwLastRequest = timeGetTime();
    g_objHero.RequestBoothAds();
}

void CDlgBoothAdBar::OnLook() {
    const std::string strNumber = m_edtNumber.GetWindowTextString();
    // An empty box sends nothing. Both paging fields go back to the start before the request,
    // since the new booth's list is read from its first ware.
    if (strNumber.empty()) return;
    m_nFirst = 0;
    m_nPage = 0;
    Request(static_cast<WORD>(std::atoi(strNumber.c_str())), FALSE);
}

void CDlgBoothAdBar::OnNextPage() {
    if (Count() <= m_nFirst + SLOTS) return;
    m_nFirst += SLOTS;
    ++m_nPage;
    // Soon after a request the page is asked for again and not drawn here; later it is drawn from
    // the wares already held. The unsigned difference stays right when the millisecond clock wraps
    // round.
    if (timeGetTime() - m_dwLastRequest <= REQUEST_WINDOW_MS)
        Request(GetBoothNumber(), TRUE);
    else
        Fill();
}

void CDlgBoothAdBar::OnPreviousPage() {
    if (m_nFirst <= 0) return;
    m_nFirst -= SLOTS;
    --m_nPage;
    // Going back draws the held wares at once, and within the window also asks for them again.
    Fill();
    if (timeGetTime() - m_dwLastRequest <= REQUEST_WINDOW_MS) Request(GetBoothNumber(), TRUE);
}

void CDlgBoothAdBar::OnClose() {
    GetRemoteBoothAssets()->Clear();
    // With the opened flag set, the bar posts the same two commands as the second close button and
    // vanishes at once; otherwise it slides shut.
    if (m_bOpened) {
        PostCmd(kAdCmdContestClose, 1);
        PostCmd(kAdCmdContest, 0);
        ShowWindow(SW_HIDE);
        return;
    }
    StartClose(0);
}

void CDlgBoothAdBar::Select(const CItem& item) {
    // The warning flag belongs to one ware, so choosing another clears it while a second click on
    // the same ware keeps it. This must run before PassesWarnings.
    if (item.GetID() != m_idSelected) m_bWarned = FALSE;
    m_idSelected = item.GetID();
    m_bSpecialMount = item.IsSpecialMount();
}

BOOL CDlgBoothAdBar::PassesWarnings(const CItem& item) {
    // The first attempt on a ware with this bit only warns; the next attempt on the same ware gets
    // past this test.
    if (item.TestProperty(kAdStolenBit) && !m_bWarned) {
        m_bWarned = TRUE;
        PostCmd(kAdCmdStolen, 0);
        return FALSE;
    }
    const int nWorth = item.GetRoleDataInfo();
    unsigned long long u64Price = item.GetBoothEMoney() > 0 ? static_cast<unsigned>(item.GetBoothEMoney()) : 0;
    if (u64Price == 0) {
        IRoleDataEx* pRoleData = RoleDataQueryEx();
        // A gold price is converted so that it can be compared with the ware's worth. Without role
        // data the raw gold price is used.
        u64Price = pRoleData ? pRoleData->GoldToWorth(item.GetBoothPrice()) : item.GetBoothPrice();
    }
    if (IsFarBelowWorth(nWorth, u64Price)) {
        PostCmd(kAdCmdLowPrice, 0);
        return FALSE;
    }
    return TRUE;
}

void CDlgBoothAdBar::OnBuy(int nSlot) {
    if (!m_imgIcon[nSlot].HasIcon()) return;
    const int nIndex = m_nFirst + nSlot;
    // On the player's own booth the button takes the ware back, looked up by position in the own
    // booth's list.
    if (IsOwnBooth()) {
        if (const CItem* pOwn = GetBoothBusiness()->GetItemByIndex(nIndex)) GetBoothBusiness()->TakeBack(pOwn->GetID(), TRUE);
        return;
    }
    CItem* pItem = ItemAt(nIndex);
    if (m_abStones[nSlot]) {
        // The price is the one noted when the page was filled. No order goes out from here: only a
        // command is posted, which differs when the account is locked.
        m_dwClickedPrice = m_adwStonePrice[nSlot];
        if (!pItem) {
            m_idSelected = 0;
            return;
        }
        Select(*pItem);
        PostCmd(g_objHero.IsAccountLocked() ? kAdCmdAccountLock : kAdCmdStonePrice,
                g_objHero.IsAccountLocked() ? 0 : kAdStonePriceData);
        return;
    }
    if (!pItem) return;
    Select(*pItem);
    if (!PassesWarnings(*pItem)) return;
    // A special mount is not ordered directly; the command is posted and m_idSelected keeps the
    // choice for BuySelected.
    if (m_bSpecialMount) {
        PostCmd(kAdCmdSpecialMount, 0);
        return;
    }
    GetRemoteBoothAssets()->BuyItem(pItem->GetID(), TRUE);
}

void CDlgBoothAdBar::BuySelected() {
    if (m_idSelected == 0) return;
    // The ware is looked up again by id because the list may have changed since the click; if it
    // is gone, nothing is bought.
    CItem* pItem = GetRemoteBoothAssets()->GetItem(m_idSelected);
    if (pItem && PassesWarnings(*pItem)) GetRemoteBoothAssets()->BuyItem(pItem->GetID(), TRUE);
}

BOOL CDlgBoothAdBar::Show() {
    if (!IsWindowVisible()) return TRUE;
    RECT rc{};
    GetWindowRect(&rc);
    if (m_nHeight >= 1) {
        if (platform::data::IDataAni* pBack = ControlPicture("d")) {
            // The background is cut to the current height, so it unrolls with the bar.
            const RECT rcSource{0, 0, kAdScreenWidth, m_nHeight};
            pBack->ShowEx(0, rc.left, rc.top, &rcSource, kAdScreenWidth, m_nHeight, 255, 0);
        }
    }
    // The booth number and the controls are drawn only at full height, not during the slide.
    if (m_nHeight != m_nTargetHeight) return TRUE;
    const WORD usNumber = GetBoothNumber();
    platform::data::IDataAni* pDigits = ControlPicture("sz0");
    if (usNumber != 0 && pDigits && pDigits->GetFrameAmount() > 0) {
        int nX = 0, nY = 0;
        // Unless both coordinates can be read, both fall back to 0.
        if (std::sscanf(GameText(kAdTextDigitPlace), "%d %d", &nX, &nY) != 2) nX = nY = 0;
        // The spacing text is read as hexadecimal: 16 means 22 pixels, which is also the default
        // for a missing or zero value.
        int nSpacing = static_cast<int>(std::strtol(GameText(kAdTextSpacing), nullptr, 16));
        if (nSpacing == 0) nSpacing = kAdDefaultSpacing;
        const std::string strNumber = std::to_string(usNumber);
        // Booth 205 draws frames 2, 0 and 5 at offsets 0, 22 and 44 with the default spacing. The
        // remainder keeps the frame in range if the picture has fewer than ten.
        for (size_t i = 0; i < strNumber.size(); ++i)
            pDigits->Show((strNumber[i] - '0') % pDigits->GetFrameAmount(), rc.left + nX + static_cast<int>(i) * nSpacing,
                          rc.top + nY, 255, 0);
    }
    return CKvDialog::Show();
}

LRESULT CDlgBoothAdBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // Paging is reset before RefreshOwner, which may call Fill and so depends on it.
        m_nPage = 0;
        m_nFirst = 0;
        RefreshOwner();
        if (CDiZarMgr* pMgr = GetGuiMgr()) pMgr->BringToTop(this);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
