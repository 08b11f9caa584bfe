/*
 * Sells one creature in two steps, with m_nSaleState telling them apart. SetSaleItem checks a
 * dropped creature and keeps its id, and the first OK asks for a quote. SetSaleState takes the
 * answer and fills in price, fee and proceeds, and a second OK sends the sale and resets the
 * window. Items are looked up by id each time instead of being kept as pointers. Show turns and
 * draws the creature and matches the visible controls to the state.
 */
#include "ui/creatures/DlgBestionSale.h"

#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"

namespace bestion_sale {
constexpr DWORD kCmdCounsellor = 645, kCmdLocked = 378, kCmdMsgBox = 1197, kCmdAccountLocked = 2002;
constexpr DWORD kTextTitle = 129075, kTextDropHint = 129091, kTextAsk = 129092, kTextNoQuote = 129093,
                kTextQuote = 129094, kTextPoor = 129095, kTextReady = 129096, kTextTotem = 143201,
                kTextNotForSale = 160163, kTextInUse = 127313;
// Selling needs this much money in hand.
constexpr DWORD kMinMoney = 10000;
// The extension's flag bit of a locked creature.
constexpr BYTE kLockBit = 8;

// An item without pet data counts as not locked. Other flag bits do not matter: 0x0A has bit 8 set
// and is locked, 0x02 is not.
BOOL IsLocked(const CItem& item) {
    const ItemPetInfo* pInfo = item.GetPetInfo();
    return pInfo && (pInfo->ucRecordFlag & kLockBit) != 0;
}
}  // namespace bestion_sale

namespace bs = bestion_sale;

DWORD CDlgBestionSale::MarketFee(DWORD dwPrice, BOOL bSecondKind) {
    // Dividing first keeps large prices from overflowing 32 bits but drops the part below 100:
    // 1,000,050 gives 10,000 * 3 = 30,000. The least fee of 24,000 applies up to a price of
    // 800,000; of the second kind, 199 costs 3 and 250 costs 6.
    const DWORD dwFee = dwPrice / 100 * 3;
    const DWORD dwLeast = bSecondKind ? 3 : 24000;
    return dwFee < dwLeast ? dwLeast : dwFee;
}

void CDlgBestionSale::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_INFO, m_staInfo);
    DDX_Control(pDX, IDC_PORTRAIT, m_staPortrait);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_AFFINITY, m_imgAffinity);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnTurnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnTurnRight);
    DDX_Control(pDX, IDC_PRICE, m_staPrice);
    DDX_Control(pDX, IDC_QUOTE_NAME, m_staQuoteName);
    DDX_Control(pDX, IDC_FEE, m_staFee);
    DDX_Control(pDX, IDC_PROCEEDS, m_staProceeds);
    DDX_Control(pDX, IDC_PRICE_ICON, m_imgPriceIcon);
    DDX_Control(pDX, IDC_FEE_ICON, m_imgFeeIcon);
    DDX_Control(pDX, IDC_PROCEEDS_ICON, m_imgProceedsIcon);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionSale::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnBtnOk(); });
    // Hiding keeps the creature and the sale state; it is ResetSale that clears both.
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBestionSale::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_staInfo, &m_staPortrait, &m_staName, &m_imgAffinity, &m_btnTurnLeft, &m_btnTurnRight,
             &m_staPrice, &m_staQuoteName, &m_staFee, &m_staProceeds, &m_imgPriceIcon, &m_imgFeeIcon,
             &m_imgProceedsIcon, &m_btnOk, &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(bs::kTextTitle));
    m_imgAffinity.SetIconStyle("PetStyle01", 2, -1, nullptr);
    m_staInfo.SetMutiLine(TRUE);
    RECT rcDlg, rc;
    GetWindowRect(&rcDlg);
    m_staPortrait.GetWindowRect(&rc);
    // Kept relative to the window so that the preview follows it when moved. A window at 200, 100
    // with the portrait at 230, 160 stores 30 and 60.
    m_nPreviewX = rc.left - rcDlg.left;
    m_nPreviewY = rc.top - rcDlg.top;
    return TRUE;
}

LRESULT CDlgBestionSale::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A finished button click carries notification code 0, so wParam equals the bare control id.
    // It ends the turn that the button press began.
    if (message == WM_COMMAND && (wParam == IDC_TURN_LEFT || wParam == IDC_TURN_RIGHT)) m_nRotate = 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgBestionSale::PreTranslateMessage(MSG* pMsg) {
    // A creature carried onto the window is dropped there.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && g_bHoldingIcon && IsWindowVisible() && IsCursorInWindow(this)) {
        // The drop is only announced here; the creature enters through SetSaleItem. Returning TRUE
        // swallows the click, so no button under the cursor reacts to it.
        PostCmd(19, DROP_KIND);
        return TRUE;
    }
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        // The creature turns for as long as the button is held: 1 and 2 are the two directions
        // passed to TurnAngle, and a release anywhere sets 0.
        if (IsCursorInWindow(&m_btnTurnLeft)) m_nRotate = 1;
        else if (IsCursorInWindow(&m_btnTurnRight)) m_nRotate = 2;
    } else if (pMsg && pMsg->message == WM_LBUTTONUP) {
        m_nRotate = 0;
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBestionSale::SetInfo(DWORD idText) {
    char szText[512];
    // Text beyond 511 characters is cut. Copying through "%s" leaves any percent signs in the text
    // for FormatText.
    std::snprintf(szText, sizeof szText, "%s", GameText(idText));
    m_staInfo.SetWindowTextA(FormatText(szText, 0));
}

// The price, fee and proceeds texts keep their old values, but Show hides them once the state is
// no longer SALE_QUOTED.
void CDlgBestionSale::ResetSale() {
    m_idItem = 0;
    m_nSaleState = SALE_NONE;
    m_nRotate = 0;
    m_nAngle = 0;
    m_objPreview.ResetLook();
    m_btnTurnLeft.ShowWindow(SW_HIDE);
    m_btnTurnRight.ShowWindow(SW_HIDE);
    m_imgAffinity.ShowWindow(SW_HIDE);
    m_staName.SetWindowTextA("");
    SetInfo(bs::kTextDropHint);
}

void CDlgBestionSale::SetSaleItem(DWORD idItem) {
    // Until an answer has come, another creature may replace the first. After a quote or a refusal
    // the creature is fixed until ResetSale.
    if (m_idItem != 0 && m_nSaleState != SALE_NONE) return;
    CHero& hero = g_objHero;
    const CItem* pItem = hero.FindItem(idItem, 1);
    if (!pItem) return;
    if (pItem->GetTotemValue() != 0) return SetInfo(bs::kTextTotem);
    CCounsellorManager* pCounsellors = GetCounsellorManager();
    if (const CCounsellorRecord* pPost = pCounsellors ? pCounsellors->FindCounsellorByItem(idItem) : nullptr) {
        // A creature that holds a counsellor post is not taken; the command gets the post code
        // without its last digit, so 123 sends 12.
        PostCmd(bs::kCmdCounsellor, static_cast<DWORD>(pPost->nPosCode / 10));
        return;
    }
    if (hero.GetMoneyAmount() < bs::kMinMoney) return SetInfo(bs::kTextPoor);
    if (bs::IsLocked(*pItem)) {
        PostCmd(bs::kCmdLocked, 0);
        return;
    }
    if (pItem->m_dwSalePermit == 0) {
        // Unlike the refusals above, this one also drops a creature accepted earlier.
        m_idItem = 0;
        return SetInfo(bs::kTextNotForSale);
    }
    m_idItem = idItem;
    m_objPreview.ResetLook();
    m_staName.SetWindowTextA(pItem->GetPetName());
    const int nAffinity = bestion::Affinity(*pItem);
    // Affinity counts from 1 and frames from 0, so 3 shows frame 2; 0 and 1 both show frame 0.
    m_imgAffinity.SetFrame(nAffinity > 0 ? nAffinity - 1 : 0);
    m_btnTurnLeft.ShowWindow(SW_SHOW);
    m_btnTurnRight.ShowWindow(SW_SHOW);
    SetInfo(bs::kTextReady);
}

void CDlgBestionSale::OnBtnOk() {
    CHero& hero = g_objHero;
    const CItem* pItem = m_idItem != 0 ? hero.FindItem(m_idItem, 1) : nullptr;
    switch (m_nSaleState) {
    case SALE_NONE:
        // The state does not change when the quote is requested. It stays SALE_NONE until
        // SetSaleState brings the answer.
        if (!pItem) return;
        if (hero.IsPetItemInUse(pItem)) {
            PostCmd(bs::kCmdMsgBox, bs::kTextInUse);
            ShowWindow(SW_HIDE);
        } else if (hero.IsAccountLocked()) {
            PostCmd(bs::kCmdAccountLocked, 0);
        } else {
            hero.SendDataArray99(m_idItem, 1);
        }
        return;
    case SALE_QUOTED:
        // The lock is tested again because it may have been set after SetSaleItem accepted the
        // creature.
        if (pItem && bs::IsLocked(*pItem)) {
            PostCmd(bs::kCmdLocked, 0);
        } else if (pItem && hero.IsPetItemInUse(pItem)) {
            PostCmd(bs::kCmdMsgBox, bs::kTextInUse);
            ShowWindow(SW_HIDE);
        } else if (hero.IsAccountLocked()) {
            PostCmd(bs::kCmdAccountLocked, 0);
        } else {
            hero.SendSaleRecord();
        }
        // Runs after a refusal as well as after a sale, so the player has to drop the creature and
        // ask for a quote again.
        ResetSale();
        return;
    // After SALE_REFUSED, OK just clears the window for another creature.
    default: ResetSale(); return;
    }
}

void CDlgBestionSale::SetSaleState(int nState) {
    // The answer codes are not the state values: 1 becomes SALE_REFUSED, which is 2, and 2 becomes
    // SALE_QUOTED, which is 1. Unknown codes change nothing.
    switch (nState) {
    case 0:
        m_nSaleState = SALE_NONE;
        SetInfo(bs::kTextAsk);
        return;
    case 1:
        m_nSaleState = SALE_REFUSED;
        SetInfo(bs::kTextNoQuote);
        return;
    case 2: break;
    default: return;
    }
    m_nSaleState = SALE_QUOTED;
    // The hero's sale record must hold the answer before this call. Entry 5 is the price, and a 1
    // in entry 4 means the second money kind, which changes both the least fee and the icons.
    const DWORD* pRecord = g_objHero.GetSaleRecord();
    const DWORD dwPrice = pRecord[5];
    const BOOL bSecondKind = pRecord[4] == 1;
    char szText[32];
    std::snprintf(szText, sizeof szText, "%u", dwPrice);
    m_staPrice.SetWindowTextA(szText);
    if (const CItem* pItem = m_idItem != 0 ? g_objHero.FindItem(m_idItem, 1) : nullptr)
        m_staQuoteName.SetWindowTextA(pItem->GetName());
    SetInfo(bs::kTextQuote);
    const DWORD dwFee = MarketFee(dwPrice, bSecondKind);
    for (CKvImage* pIcon : {&m_imgPriceIcon, &m_imgFeeIcon, &m_imgProceedsIcon})
        pIcon->SetIconStyle(bSecondKind ? "PublicBtnMoney04" : "PublicBtnMoney01", 2, 0, nullptr);
    std::snprintf(szText, sizeof szText, "%d", static_cast<int>(dwFee));
    m_staFee.SetWindowTextA(szText);
    // The difference is read as signed, so a price below the least fee shows negative proceeds:
    // 20,000 less 24,000 reads -4000.
    std::snprintf(szText, sizeof szText, "%d", static_cast<int>(dwPrice - dwFee));
    m_staProceeds.SetWindowTextA(szText);
}

void CDlgBestionSale::ShowCreatureCtrls(BOOL bShow) {
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnTurnRight, &m_btnTurnLeft, &m_staName, &m_imgAffinity})
        p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CDlgBestionSale::ShowQuoteCtrls(BOOL bShow) {
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staProceeds, &m_staFee, &m_staPrice, &m_staQuoteName,
                                                      &m_imgPriceIcon, &m_imgFeeIcon, &m_imgProceedsIcon})
        p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

BOOL CDlgBestionSale::Show() {
    CKvDialog::Show();
    if (IsWindowVisible() && m_idItem != 0) {
        const CItem* pItem = g_objHero.FindItem(m_idItem, 1);
        if (pItem) {
            // Each call moves the angle one step while a turn button is held, so the turning speed
            // follows how often Show runs.
            m_nAngle = bestion::TurnAngle(m_nAngle, m_nRotate);
            RECT rc;
            GetWindowRect(&rc);
            m_objPreview.SetPetLook(DSimpleRole{static_cast<int>(pItem->GetTypeID() % 100000), rc.left + m_nPreviewX,
                                                rc.top + m_nPreviewY, m_nAngle, 0, 0, 1.0f});
        }
        // If the creature has left the bag, its name, affinity and turn buttons disappear although
        // m_idItem is still set.
        ShowCreatureCtrls(pItem != nullptr);
    }
    // Set on every call, so the methods that change the state need not show or hide the quote
    // themselves.
    ShowQuoteCtrls(m_nSaleState == SALE_QUOTED);
    return TRUE;
}
