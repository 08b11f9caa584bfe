/*
 * Asks how many goods to buy and, in a second mode, how to pay, and reports an answer by posting
 * one command whose data tells the outcome. Open starts amount mode; OK there stores the typed
 * text and posts the negated kind while the window stays open. ShowPayChoice switches the same
 * window to the payment question, using the count and gift flag set beforehand, and its answers
 * post -2 and hide the window. The quick buttons write their amount into the edit field and then
 * take the same path as OK.
 */
#include "ui/trade/DlgShopBuyConfirm.h"
#include "ui/trade/GoodsHelpers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "platform/core/Gbk.h"
#include "platform/data/RoleData.h"
#include "ui/creatures/CreatureDialogs.h"

CDlgShopBuyConfirm::CDlgShopBuyConfirm(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgShopBuyConfirm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 2339, m_btnPicture);
    DDX_Control(pDX, 2350, m_staName);
    DDX_Control(pDX, 1093, m_edtAmount);
    DDX_Control(pDX, 2349, m_btnQuick2);
    DDX_Control(pDX, 2340, m_btnQuick5);
    DDX_Control(pDX, 2341, m_btnQuick10);
    DDX_Control(pDX, 2342, m_btnQuickMax);
    DDX_Control(pDX, 2343, m_staTip1);
    DDX_Control(pDX, 2344, m_staTip2);
    DDX_Control(pDX, 2345, m_staTip3);
    DDX_Control(pDX, 2346, m_staTip4);
    DDX_Control(pDX, 2352, m_staTip5);
    DDX_Control(pDX, 2347, m_staQuestion);
    DDX_Control(pDX, 2234, m_btnOk);
    DDX_Control(pDX, 1258, m_btnCancel);
    DDX_Control(pDX, 3244, m_btnPayGift);
    DDX_Control(pDX, 3245, m_btnPayStones);
    DDX_Control(pDX, 1181, m_btnCancelPay);
}

void CDlgShopBuyConfirm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 2234, &CDlgShopBuyConfirm::OnOk);
    PushMsgMap(WM_COMMAND, 1258, &CDlgShopBuyConfirm::OnCancel);
    PushMsgMap(WM_COMMAND, 3244, &CDlgShopBuyConfirm::OnPayGift);
    PushMsgMap(WM_COMMAND, 3245, &CDlgShopBuyConfirm::OnPayStones);
    PushMsgMap(WM_COMMAND, 1181, &CDlgShopBuyConfirm::OnCancelPay);
    PushMsgMap(WM_COMMAND, 2349, &CDlgShopBuyConfirm::OnQuick2);
    PushMsgMap(WM_COMMAND, 2340, &CDlgShopBuyConfirm::OnQuick5);
    PushMsgMap(WM_COMMAND, 2341, &CDlgShopBuyConfirm::OnQuick10);
    PushMsgMap(WM_COMMAND, 2342, &CDlgShopBuyConfirm::OnQuickMax);
}

BOOL CDlgShopBuyConfirm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_edtAmount.PreSetParam(FALSE, 0, 0xFFFFFF);
    m_edtAmount.SetBackGroundAni("PublicSashName");
    // Three characters, so a typed amount is at most 999.
    m_edtAmount.SetLimitText(3);
    m_staTip1.SetWindowTextA(GameText(141501));
    m_staTip3.SetWindowTextA(GameText(141503));
    m_staTip5.SetWindowTextA(GameText(160115));
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_btnPicture, &m_staName, &m_staTip1, &m_staTip2, &m_staTip3, &m_staTip4, &m_staTip5, &m_edtAmount,
             &m_btnQuick2, &m_btnQuick5, &m_btnQuick10, &m_btnQuickMax, &m_staQuestion, &m_btnOk, &m_btnCancel,
             &m_btnPayGift, &m_btnPayStones, &m_btnCancelPay})
        AddCtrl(pCtrl);
    return TRUE;
}

LRESULT CDlgShopBuyConfirm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Commands 1 and 2 are the standard IDOK and IDCANCEL. They are swallowed so the base class
    // cannot act on them; this dialog's own buttons have other ids.
    if (message == WM_COMMAND && (wParam == 1 || wParam == 2)) return 0;
    // Return counts as OK in both modes. In the gift choice, where the OK button is hidden, it
    // therefore chooses magic stones.
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        OnOk();
        return 0;
    }
    // The gift flag lasts for one showing, so it has to be set again before the next
    // ShowPayChoice. m_nPayment is left alone, so the chosen currency can still be read after the
    // window hides.
    if (message == WM_SHOWWINDOW && !wParam) m_bGiftPay = FALSE;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Takes a show command such as SW_HIDE, not a BOOL, and applies it to all amount controls, so the
// two modes never mix their parts.
void CDlgShopBuyConfirm::ShowAmountParts(int nShow) {
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnQuick2, &m_btnQuick5, &m_btnQuick10, &m_btnQuickMax,
                                                         &m_staTip1, &m_staTip2, &m_staTip3, &m_staTip4, &m_staTip5,
                                                         &m_edtAmount})
        pCtrl->ShowWindow(nShow);
}

void CDlgShopBuyConfirm::Open(int nSource, const char* pszName, DWORD dwLimit) {
    m_nSource = nSource;
    m_dwLimit = dwLimit;
    // A null name keeps the previous one, which the limit tip below then uses.
    if (pszName) platform::CopyGbk(m_szName, sizeof m_szName, pszName);
    ShowWindow(SW_SHOW);
    // The question comes above the mall or the guide that asked it.
    BringWindowToTop();
    SetBackGroundAni("PublicInfoBG03");
    // Mode and payment are set back on each opening, as the window may have been left in the
    // payment question.
    m_nMode = MODE_AMOUNT;
    m_nPayment = PAY_STONES;
    ShowAmountParts(SW_SHOW);
    m_btnOk.ShowWindow(SW_SHOW);
    m_btnCancel.ShowWindow(SW_SHOW);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staQuestion, &m_btnPayGift, &m_btnPayStones,
                                                         &m_btnCancelPay})
        pCtrl->ShowWindow(SW_HIDE);
    m_edtAmount.SetWindowTextA("1");
    m_edtAmount.SetFocus();
    // The preset 1 is selected whole, so the first digit typed replaces it.
    m_edtAmount.SetSel(0, -1);
    // The kind is the high word of the limit: 0x00030005 means kind 3 (room) with five allowed. A
    // kind other than room or money leaves the second tip empty.
    const int nKind = Kind();
    DWORD idTip = 0;
    if (nKind == KIND_ROOM)
        idTip = nSource == SOURCE_HATCH ? 129224 : 141502;
    else if (nKind == KIND_MONEY)
        idTip = 141505;
    m_staTip2.SetWindowTextA(idTip ? GameText(idTip) : "");
    char szLimit[256];
    // The low word alone is the count; without the mask the kind would be mixed into the number
    // shown.
    FormatGameText(szLimit, sizeof szLimit, GameText(141504), {static_cast<int>(dwLimit & 0xFFFF), m_szName});
    m_staTip4.SetWindowTextA(szLimit);
}

// m_nCount and m_bGiftPay must be set before this call. With the gift flag the two payment buttons
// and their cancel button replace OK and Cancel; without it the question is a plain OK or Cancel.
void CDlgShopBuyConfirm::ShowPayChoice() {
    m_nMode = MODE_PAY;
    const int nGift = m_bGiftPay ? SW_SHOW : SW_HIDE;
    const int nPlain = m_bGiftPay ? SW_HIDE : SW_SHOW;
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnPayGift, &m_btnPayStones, &m_btnCancelPay})
        pCtrl->ShowWindow(nGift);
    m_btnOk.ShowWindow(nPlain);
    m_btnCancel.ShowWindow(nPlain);
    SetBackGroundAni(m_bGiftPay ? "SpecialBG1" : "PublicInfoBG03");
    ShowAmountParts(SW_HIDE);
    char szQuestion[256];
    FormatGameText(szQuestion, sizeof szQuestion, GameText(160164), {m_nCount, m_szName});
    m_staQuestion.SetWindowTextA(szQuestion);
    m_staQuestion.ShowWindow(SW_SHOW);
}

void CDlgShopBuyConfirm::OnOk() {
    if (m_nMode == MODE_PAY) {
        // The payment is stored before the command is posted, so whoever handles the command finds
        // it through GetPayment.
        m_nPayment = PAY_STONES;
        PostCmd(ReplyCommand(), static_cast<DWORD>(-2));
        ShowWindow(SW_HIDE);
        return;
    }
    m_nPayment = PAY_STONES;
    // The text is stored before it is tested, so GetAmountText returns the last text even if it
    // was refused. An empty field, letters or 0 all give a value of zero or less and leave the
    // window open without a reply.
    platform::CopyGbk(m_szAmount, sizeof m_szAmount, m_edtAmount.GetWindowTextString().c_str());
    if (std::atoi(m_szAmount) <= 0) return;
    // Kind 3 is posted as -3, which arrives as 0xFFFFFFFD in the unsigned data word.
    PostCmd(ReplyCommand(), static_cast<DWORD>(-Kind()));
}

void CDlgShopBuyConfirm::OnCancel() {
    // Cancelling the amount posts the kind plus 100, so 103 for room and 104 for money. Cancelling
    // the payment question just hides the window and posts nothing.
    if (m_nMode == MODE_AMOUNT) PostCmd(ReplyCommand(), static_cast<DWORD>(Kind() + 100));
    ShowWindow(SW_HIDE);
}

void CDlgShopBuyConfirm::Pay(int nPayment) {
    m_nPayment = nPayment;
    // Outside the payment question the choice is only remembered; no command is posted and the
    // window stays.
    if (m_nMode != MODE_PAY) return;
    PostCmd(ReplyCommand(), static_cast<DWORD>(-2));
    ShowWindow(SW_HIDE);
}

void CDlgShopBuyConfirm::OnQuick(int nAmount) {
    if (nAmount <= 0) return;
    CHero& hero = g_objHero;
    const BOOL bHatch = m_nSource == SOURCE_HATCH;
    // Hatching takes its free room from the storage numbered -1, any other source from package 0.
    // One free place is enough to go on; the amount itself is not cut down here.
    const int nFree = bHatch ? hero.GetStoreCapacity(-1) - hero.GetStorageAmount(-1)
                             : CHero::GetPackageCapacity(0) - hero.GetPackageAmount(0);
    if (nFree <= 0) {
        RedLine(bHatch ? 129254 : 141500);
        return;
    }
    // OnOk reads the amount from the edit field, so it has to be written there first.
    m_edtAmount.SetWindowTextA(std::to_string(nAmount).c_str());
    OnOk();
}

// Takes the smaller of what the money buys and what fits. With 1000 money, a price of 300 and five
// free places it asks for three. A result of zero or less makes OnQuick return at once, without a
// message.
void CDlgShopBuyConfirm::OnQuickMax() {
    CHero& hero = g_objHero;
    const CItem* pGoods = g_objShopList.GetItemByType(m_idItemType);
    const DWORD dwPrice = pGoods ? pGoods->GetInfo().dwPrice : 0;
    // Goods without a price, or gone from the list, give no amount.
    const DWORD dwAffordable = dwPrice ? std::min<DWORD>(hero.GetMoney(TRUE) / dwPrice, 0x7FFFFFFF) : 0;
    const int nFree = m_nSource == SOURCE_HATCH ? hero.GetStoreCapacity(-1) - hero.GetStorageAmount(-1)
                                                : CHero::GetPackageCapacity(0) - hero.GetPackageAmount(0);
    OnQuick(std::min(static_cast<int>(dwAffordable), nFree));
}

void CDlgShopBuyConfirm::ShowDialog() {
    // The base class draws first, so the goods' picture lands on top of its button. Without role
    // data, an item type or a picture, this step is skipped.
    CKvDialog::ShowDialog();
    IRoleData* pRoleData = RoleDataQuery();
    platform::data::IDataAni* pAni = pRoleData && m_idItemType ? pRoleData->QueryAni68(m_idItemType, 0) : nullptr;
    if (pAni) {
        RECT rc{};
        m_btnPicture.GetWindowRect(&rc);
        int w = 0, h = 0;
        pAni->GetSize(0, w, h);
        const RECT rcSrc{0, 0, w, h};
        pAni->ShowEx(0, rc.left, rc.top, &rcSrc, 64, 64, 0, 0);
    }
    m_staName.SetWindowTextA(m_szName);
}

CDlgShopBuyConfirm& GetDlgShopBuyConfirm() {
    static CDlgShopBuyConfirm s_dlg;
    return s_dlg;
}
