/*
 * Shows an offer for one creature and answers it. SetOfferItem stores the item id and fills the
 * texts, and from then on the id is the only link to the creature: Show and OnBtnAccept look the
 * item up again through FindOfferItem, so an item that disappears meanwhile is noticed. Mouse
 * presses set a turn direction that Show applies to the preview's angle on each pass. Either
 * answer hides the window.
 */
#include "ui/creatures/DlgBestionSellConfirm.h"

#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/BestionValues.h"

namespace sell_confirm {
constexpr DWORD kCmdLocked = 378, kCmdMsgBox = 1197, kCmdCounsellor = 645, kCmdAccept = 268;
constexpr DWORD kTextInUse = 127313, kTextRefused = 129014;
// A mask for ucRecordFlag, not a bit number: it tests the bit of value 8.
constexpr BYTE kLockBit = 8;
}  // namespace sell_confirm

namespace sc = sell_confirm;

void CDlgBestionSellConfirm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PORTRAIT, m_imgPortrait);
    DDX_Control(pDX, IDC_AFFINITY, m_imgAffinity);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnTurnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnTurnRight);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_NAME2, m_staName2);
    DDX_Control(pDX, IDC_PRICE, m_staPrice);
    DDX_Control(pDX, IDC_MONEY_ICON, m_imgMoney);
    DDX_Control(pDX, IDC_OWN_NAME, m_staOwnName);
    DDX_Control(pDX, IDC_QUALITY, m_staQuality);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_NAME3, m_staName3);
    DDX_Control(pDX, IDC_ASK_INFO1, m_imgAskInfo1);
    DDX_Control(pDX, IDC_ASK_INFO2, m_imgAskInfo2);
    DDX_Control(pDX, IDC_ACCEPT, m_btnAccept);
    DDX_Control(pDX, IDC_REFUSE, m_btnRefuse);
}

void CDlgBestionSellConfirm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_REFUSE, [this] { OnBtnRefuse(); });
    PushMsgMap(WM_COMMAND, IDC_ACCEPT, [this] { OnBtnAccept(); });
}

BOOL CDlgBestionSellConfirm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_imgPortrait, &m_imgAffinity, &m_btnTurnLeft, &m_btnTurnRight, &m_staName, &m_staName2, &m_staPrice,
             &m_imgMoney, &m_staOwnName, &m_staQuality, &m_staLevel, &m_staName3, &m_imgAskInfo1, &m_imgAskInfo2,
             &m_btnAccept, &m_btnRefuse})
        AddCtrl(p, 1);
    m_imgPortrait.SetIconStyle("PetVrBg", 2, -1, nullptr);
    m_imgAffinity.SetIconStyle("PetStyle01", 2, -1, nullptr);
    m_imgAskInfo1.SetIconStyle("EduPurchase-AskInfo01", 2, -1, nullptr);
    m_imgAskInfo2.SetIconStyle("EduPurchase-AskInfo02", 2, -1, nullptr);
    // Keeps the portrait's place relative to the dialog, so Show can add the current window corner
    // and the preview follows a moved window. With the dialog at x 100 and the portrait at x 130
    // the offset is 30.
    RECT rcDlg, rc;
    GetWindowRect(&rcDlg);
    m_imgPortrait.GetWindowRect(&rc);
    m_nPreviewX = rc.left - rcDlg.left;
    m_nPreviewY = rc.top - rcDlg.top;
    return TRUE;
}

// The direction holds for as long as the left button is down: 1 for the left button, 2 for the
// right one. Letting go stops the turn wherever the cursor is then. The message goes on to the
// base class in every case.
BOOL CDlgBestionSellConfirm::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        if (IsCursorInWindow(&m_btnTurnLeft)) m_nRotate = 1;
        else if (IsCursorInWindow(&m_btnTurnRight)) m_nRotate = 2;
    } else if (pMsg && pMsg->message == WM_LBUTTONUP) {
        m_nRotate = 0;
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Looks in the hero's package first, then in storage. Id 0 means no offer and gives null, and
// callers have to expect null for an item that has gone as well.
CItem* CDlgBestionSellConfirm::FindOfferItem() const {
    if (m_idItem == 0) return nullptr;
    CHero& hero = g_objHero;
    CItem* pItem = hero.FindItem(m_idItem, 1);
    return pItem ? pItem : hero.GetStorageItem(m_idItem, -1);
}

void CDlgBestionSellConfirm::SetOfferItem(DWORD idItem) {
    if (!IsWindowVisible()) return;
    // The previous creature's look and any turn still running must not carry over to the new one.
    m_objPreview.ResetLook();
    m_nRotate = 0;
    // Has to be set before FindOfferItem, which searches by this member.
    m_idItem = idItem;
    const CItem* pItem = FindOfferItem();
    const DWORD* pOffer = pItem ? pItem->GetSaleOffer() : nullptr;
    if (!pOffer) {
        ShowWindow(SW_HIDE);
        return;
    }
    const char* pszName = pItem->GetName();
    for (CKvStatic* p : {&m_staName, &m_staName2, &m_staName3}) p->SetWindowTextA(pszName);
    const int nAffinity = bestion::Affinity(*pItem);
    // Affinity counts from 1 and frames from 0, so affinity 3 shows frame 2. Affinity 0 shares
    // frame 0 with affinity 1.
    m_imgAffinity.SetFrame(nAffinity > 0 ? nAffinity - 1 : 0);
    char szText[64];
    // Element 4 of the offer is the price; element 5 below picks the money icon, nonzero for the
    // second kind.
    std::snprintf(szText, sizeof szText, "%d", static_cast<int>(pOffer[4]));
    FormatThousands(szText);
    m_staPrice.SetWindowTextA(szText);
    m_imgMoney.SetIconStyle(pOffer[5] != 0 ? "PublicBtnMoney04" : "PublicBtnMoney01", 2, 0, nullptr);
    m_staOwnName.SetWindowTextA(pItem->GetPetName());
    const ItemPetInfo* pInfo = pItem->GetPetInfo();
    std::snprintf(szText, sizeof szText, "%d", pInfo ? bestion::StarScore(*pItem) : 0);
    m_staQuality.SetWindowTextA(szText);
    std::snprintf(szText, sizeof szText, "%d", bestion::Level(*pItem));
    m_staLevel.SetWindowTextA(szText);
}

// Adds the refusal text to the chat and hides the window; no command is posted.
void CDlgBestionSellConfirm::OnBtnRefuse() {
    g_objChatMsgManager.AddRefusalById(sc::kTextRefused);
    ShowWindow(SW_HIDE);
}

// The first obstacle found decides which command is posted: a locked record, then a creature in
// use, then one holding a counsellor post. Only a creature clear of all three gets the accept
// command with its id.
void CDlgBestionSellConfirm::OnBtnAccept() {
    const CItem* pItem = FindOfferItem();
    CHero& hero = g_objHero;
    CCounsellorManager* pCounsellors = GetCounsellorManager();
    const CCounsellorRecord* pPost = pItem && pCounsellors ? pCounsellors->FindCounsellorByItem(m_idItem) : nullptr;
    // An item that has gone posts nothing, and this empty branch also keeps the tests below from
    // using a null pointer.
    if (!pItem) {
    } else if (pItem->GetPetInfo() && (pItem->GetPetInfo()->ucRecordFlag & sc::kLockBit)) {
        PostCmd(sc::kCmdLocked, 0);
    } else if (hero.IsPetItemInUse(pItem)) {
        PostCmd(sc::kCmdMsgBox, sc::kTextInUse);
    } else if (pPost) {
        // Integer division drops the last digit of the position code, so 123 is sent as 12.
        PostCmd(sc::kCmdCounsellor, static_cast<DWORD>(pPost->nPosCode / 10));
    } else {
        PostCmd(sc::kCmdAccept, m_idItem);
    }
    ShowWindow(SW_HIDE);
}

// Runs the base drawing first and stops there while the window is hidden.
BOOL CDlgBestionSellConfirm::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    m_imgPortrait.ShowWindow(SW_SHOW);
    const CItem* pItem = FindOfferItem();
    if (pItem) {
        // The angle advances once per call, so the speed of the turn depends on how often the
        // window is drawn.
        m_nAngle = bestion::TurnAngle(m_nAngle, m_nRotate);
        RECT rc;
        GetWindowRect(&rc);
        // The look is the type id's last five digits: 1234567 gives 34567. The position is the
        // window corner plus the offsets kept by OnInitDialog.
        m_objPreview.SetPetLook(DSimpleRole{static_cast<int>(pItem->GetTypeID() % 100000), rc.left + m_nPreviewX,
                                            rc.top + m_nPreviewY, m_nAngle, 0, 0, 1.0f});
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnTurnRight, &m_btnTurnLeft, &m_staName, &m_imgAffinity})
            p->ShowWindow(SW_SHOW);
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgAskInfo2, &m_imgAskInfo1, &m_staName2, &m_staOwnName,
                                                      &m_staQuality, &m_staLevel, &m_staName3, &m_staPrice, &m_imgMoney,
                                                      &m_btnAccept, &m_btnRefuse})
        p->ShowWindow(SW_SHOW);
    return TRUE;
}
