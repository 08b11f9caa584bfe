/*
 * Runs the trade window between the hero and another player: an item grid and amounts for each
 * side, and the consent of both. The trade itself lives in g_objHero; the dialog keeps the pages,
 * the stones last typed and what has been offered. Showing fills in both parties; the player then
 * confirms the amounts in OnConfirmAmounts and agrees in OnAgreeClicked, while the partner's moves
 * come in through the methods for the main window's commands. Hiding resets the controls and
 * leaves a trade that is still running.
 */
#include "ui/trade/DlgTrade.h"
#include "ui/trade/GoodsHelpers.h"

#include <cstdio>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/core/Gbk.h"
#include "platform/data/RoleData.h"
#include "platform/gui/GuiMessages.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "social/FriendInfo.h"
#include "social/NobilityManager.h"
#include "ui/trade/DlgTradeTip.h"

namespace {

constexpr int kChannel = 2005;
constexpr DWORD kRed = 0xFF0000;
constexpr DWORD kStoneColorText = 241004;
// Compared with the type id divided by 100000, so it covers ids 10700000 to 10799999.
constexpr DWORD kCreatureClass = 107;

// Gives null when the trade has no partner id, and a caller has to expect null from the player set
// as well.
CPlayer* Partner() {
    const OBJID idPartner = g_objHero.GetTrade().GetPartnerId();
    return idPartner ? GetPlayerSet().GetPlayer(idPartner, FALSE) : nullptr;
}

// The picture of a nobility record of the role data; null when none.
const char* NobilityPicture(int nKey) {
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    const platform::data::CNobilityInfo* pInfo = pRoleData && nKey > 0 ? pRoleData->QueryInfo03(nKey) : nullptr;
    return pInfo && !pInfo->strInsignia.empty() ? pInfo->strInsignia.c_str() : nullptr;
}

std::string Decimal(int n) { return std::to_string(n); }

}  // namespace

CDlgTrade::CDlgTrade(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgTrade::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, 1146, m_staOtherName);
    DDX_Control(pDX, 1148, m_staMyName);
    DDX_Control(pDX, 1905, m_staOtherLevelLabel);
    DDX_Control(pDX, 1907, m_staMyLevelLabel);
    DDX_Control(pDX, 1906, m_staOtherLevel);
    DDX_Control(pDX, 1908, m_staMyLevel);
    DDX_Control(pDX, 1154, m_staProfession);
    DDX_Control(pDX, 1142, m_staOtherMoney);
    DDX_Control(pDX, 1143, m_staOtherStones);
    DDX_Control(pDX, 2208, m_staOtherPage);
    DDX_Control(pDX, 2209, m_staMyPage);
    DDX_Control(pDX, 1901, m_imgOtherHead);
    DDX_Control(pDX, 1902, m_imgMyHead);
    DDX_Control(pDX, 3067, m_imgOtherNobility);
    DDX_Control(pDX, 3068, m_imgMyNobility);
    DDX_Control(pDX, 1903, m_imgOtherMoney);
    DDX_Control(pDX, 1904, m_imgMyMoney);
    DDX_Control(pDX, 1909, m_imgOtherStones);
    DDX_Control(pDX, 1910, m_imgMyStones);
    DDX_Control(pDX, 1139, m_imgAgree);
    DDX_Control(pDX, 1140, m_gridOther);
    DDX_Control(pDX, 1141, m_gridMine);
    DDX_Control(pDX, 2202, m_btnOtherUp);
    DDX_Control(pDX, 2203, m_btnOtherDown);
    DDX_Control(pDX, 2204, m_sldOther);
    DDX_Control(pDX, 2205, m_btnMyUp);
    DDX_Control(pDX, 2206, m_btnMyDown);
    DDX_Control(pDX, 2207, m_sldMine);
    DDX_Control(pDX, 1094, m_edtMoney);
    DDX_Control(pDX, 1095, m_edtStones);
    DDX_Control(pDX, 1145, m_chkOffer);
    DDX_Control(pDX, 1149, m_chkReceived);
    DDX_Control(pDX, 1150, m_chkOtherAgreed);
    DDX_Control(pDX, 1144, m_btnCancel);
    DDX_Control(pDX, 1258, m_btnClose);
    DDX_Control(pDX, 1259, m_btnHelp);
    DDX_Control(pDX, 1153, m_btnAppraise);
    DDX_Control(pDX, 1152, m_btnAddPartner);
    DDX_Control(pDX, 1155, m_btnProbation);
    DDX_Control(pDX, 1156, m_btnFormal);
    DDX_Control(pDX, 5241, m_btnAddChatFriend);
    DDX_Control(pDX, 5242, m_btnAddFriend);
    DDX_Control(pDX, 1189, m_btnFriends);
}

void CDlgTrade::PreSetParam() {
    CKvDialog::PreSetParam();
    m_gridOther.PreSetParam(6, 2, GRID_OTHER);
    m_gridMine.PreSetParam(6, 2, GRID_MINE);
    m_sldOther.PreSetParam(PAGE_AMOUNT, 1);
    m_sldMine.PreSetParam(PAGE_AMOUNT, 1);
}

void CDlgTrade::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1145, &CDlgTrade::OnConfirmAmounts);
    PushMsgMap(WM_LBUTTONUP, 1139, &CDlgTrade::OnAgreeClicked);
    PushMsgMap(WM_COMMAND, 1144, &CDlgTrade::CloseTrade);
    PushMsgMap(WM_COMMAND, 1258, &CDlgTrade::CloseTrade);
    PushMsgMap(WM_COMMAND, 2202, &CDlgTrade::OnOtherPageUp);
    PushMsgMap(WM_COMMAND, 2203, &CDlgTrade::OnOtherPageDown);
    PushMsgMap(WM_COMMAND, 2205, &CDlgTrade::OnMyPageUp);
    PushMsgMap(WM_COMMAND, 2206, &CDlgTrade::OnMyPageDown);
    PushMsgMap(WM_COMMAND, 1153, &CDlgTrade::OnAppraise);
    PushMsgMap(WM_COMMAND, 1152, &CDlgTrade::OnAddPartner);
    PushMsgMap(WM_COMMAND, 5242, &CDlgTrade::OnAddFriend);
    PushMsgMap(WM_COMMAND, 5241, &CDlgTrade::OnAddChatFriend);
    // The high word is the notification code and the low word the control id, as in the wParam of
    // WM_COMMAND, so these two run on text changes.
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | 1094, &CDlgTrade::OnMoneyChanged);
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | 1095, &CDlgTrade::OnStonesChanged);
}

BOOL CDlgTrade::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CAmountEdit* pEdit : {&m_edtMoney, &m_edtStones}) {
        pEdit->Setup(pEdit == &m_edtMoney ? 13 : 10);
        pEdit->SetOffset(1, 0);
    }
    for (CKvGrid* pGrid : {&m_gridOther, &m_gridMine}) {
        pGrid->SetContentOffset(4, 4);
        pGrid->SetGridMode(1);
    }
    // The partner's side never takes a click.
    m_gridOther.SetCellValue(0, -1);
    m_sldOther.SetSliderValue(0, FALSE);
    m_sldMine.SetSliderValue(0, FALSE);
    m_imgOtherHead.SetIconStyle(nullptr, 3, 0, "TradeIcon");
    m_imgMyHead.SetIconStyle(nullptr, 3, 0, "TradeIcon");
    m_imgOtherNobility.SetIconStyle(nullptr, 2, 0, nullptr);
    m_imgMyNobility.SetIconStyle(nullptr, 2, 0, nullptr);
    for (CKvImage* pImage : {&m_imgOtherMoney, &m_imgMyMoney}) pImage->SetIconStyle("PublicBtnMoney01", 2, 0, nullptr);
    for (CKvImage* pImage : {&m_imgOtherStones, &m_imgMyStones}) pImage->SetIconStyle("PublicBtnMoney04", 2, 0, nullptr);
    m_imgAgree.SetIconStyle("TradeBtn", 2, 0, nullptr);
    const struct {
        CJxCtrl* pCtrl;
        DWORD idText;
    } kTips[] = {{&m_btnAddChatFriend, 300241}, {&m_btnAddFriend, 310231}, {&m_btnAddPartner, 310232},
                 {&m_btnProbation, 310233},     {&m_btnFormal, 310234},    {&m_btnCancel, 310235},
                 {&m_imgAgree, 310236}};
    for (const auto& tip : kTips) tip.pCtrl->SetTipShow(GameText(tip.idText));
    DWORD dwColor[4] = {};
    // All four colours have to parse; a text with only three leaves m_dwStoneColor as it was.
    if (std::sscanf(GameText(kStoneColorText), "%x %x %x %x", &dwColor[0], &dwColor[1], &dwColor[2], &dwColor[3]) == 4)
        for (int i = 0; i < 4; ++i) m_dwStoneColor[i] = dwColor[i];
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_staOtherName, &m_staMyName, &m_staOtherLevelLabel, &m_staMyLevelLabel, &m_staOtherLevel,
             &m_staMyLevel, &m_staProfession, &m_staOtherMoney, &m_staOtherStones, &m_staOtherPage, &m_staMyPage,
             &m_imgOtherHead, &m_imgMyHead, &m_imgOtherNobility, &m_imgMyNobility, &m_imgOtherMoney, &m_imgMyMoney,
             &m_imgOtherStones, &m_imgMyStones, &m_imgAgree, &m_gridOther, &m_gridMine, &m_btnOtherUp,
             &m_btnOtherDown, &m_sldOther, &m_btnMyUp, &m_btnMyDown, &m_sldMine, &m_edtMoney, &m_edtStones,
             &m_chkOffer, &m_chkReceived, &m_chkOtherAgreed, &m_btnCancel, &m_btnClose, &m_btnHelp, &m_btnAppraise,
             &m_btnAddPartner, &m_btnProbation, &m_btnFormal, &m_btnAddChatFriend, &m_btnAddFriend, &m_btnFriends})
        AddCtrl(pCtrl);
    return TRUE;
}

// The showing and hiding work is done before the base class handles the message.
LRESULT CDlgTrade::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam)
            OnShown();
        else
            OnHidden();
    } else if (message == WM_VSCROLL && wParam == GUI_SLIDER_DRAG) {
        OnSlider();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgTrade::PreTranslateMessage(MSG* pMsg) {
    // A right click while an item is carried: the shell puts it back.
    if (pMsg && pMsg->message == WM_RBUTTONDOWN && g_bHoldingIcon) PostCmd(19, 60);
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgTrade::IsEditFocused() {
    return IsWindowVisible() && (m_edtMoney.IsFocus() || m_edtStones.IsFocus());
}

// --- showing and hiding -----------------------------------------------------------

void CDlgTrade::OnShown() {
    m_dwKeptStones = 0;
    // ResetControls does not touch the highlights, so marks of consent from the last trade would
    // still show without these two calls.
    m_gridOther.SetHighlight(FALSE);
    m_gridMine.SetHighlight(FALSE);
    m_bKeepBag = FALSE;
    m_staTitle.SetWindowTextA(GameText(61025));
    m_staOtherLevelLabel.SetWindowTextA(GameText(61015));
    m_staMyLevelLabel.SetWindowTextA(GameText(61015));
    CHero& hero = g_objHero;
    // The trade record keeps the partner's name in 16 bytes.
    char szName[16];
    platform::CopyGbk(szName, sizeof szName, hero.GetPartnerName());
    m_staOtherName.SetWindowTextA(szName);
    m_staOtherLevel.SetWindowTextA("");
    // Both nobility pictures start disabled and are enabled only when a picture is found below, so
    // one from an earlier trade is not taken for the new partner's.
    m_imgOtherNobility.EnableWindow(FALSE);
    m_imgMyNobility.EnableWindow(FALSE);
    if (CPlayer* pPartner = Partner()) {
        m_imgOtherHead.SetIcon(nullptr, pPartner->m_Info.usFace, pPartner->m_Info.usLook, 0, 0);
        m_staOtherLevel.SetWindowTextA(Decimal(pPartner->GetLevel()).c_str());
        const char* pszProfession = pPartner->GetProfessionName();
        m_staProfession.SetWindowTextA(pszProfession ? pszProfession : "");
        RefreshRelationButtons();
        if (const char* pszPicture = NobilityPicture(static_cast<int>(pPartner->GetRoleDataKey()))) {
            m_imgOtherNobility.SetIconStyle(pszPicture, 2, 0, nullptr);
            m_imgOtherNobility.EnableWindow(TRUE);
        }
        if (const char* pszPicture = NobilityPicture(GetNobilityManager()->GetNobilityInfo()->nRank)) {
            m_imgMyNobility.SetIconStyle(pszPicture, 2, 0, nullptr);
            m_imgMyNobility.EnableWindow(TRUE);
        }
        // This has the last word on a button that RefreshRelationButtons has just set, so it must
        // come after that call.
        m_btnAddChatFriend.ShowWindow(hero.IsStranger(pPartner->GetRoleId()) ? SW_SHOW : SW_HIDE);
    } else {
        // Without a partner the trade is given up, but the method runs on and still fills in the
        // hero's own side.
        CloseTrade();
        hero.EndTrade(FALSE);
    }
    m_staMyName.SetWindowTextA(hero.GetName());
    m_imgMyHead.SetIcon(nullptr, hero.GetFace(), hero.GetLook(), 0, 0);
    m_staMyLevel.SetWindowTextA(Decimal(hero.GetLevel()).c_str());
    // The pages have to be back at 0 before RefreshOtherGrid below, because FillGrid starts from
    // the current page.
    m_nOtherPage = m_nMyPage = m_nOtherTopPage = m_nMyTopPage = 0;
    m_staOtherPage.SetWindowTextA("");
    m_staMyPage.SetWindowTextA("");
    m_btnAppraise.EnableWindow(FALSE);
    // What the partner offered between the opening and this showing (the
    // window shows 100 ms after the trade opened) is shown, not lost.
    if (hero.GetPartnerMoney() != 0 || hero.GetPartnerEMoney() != 0) ShowOtherAmounts();
    if (hero.GetOtherTradeItemAmount() > 0) RefreshOtherGrid();
}

void CDlgTrade::OnHidden() {
    ResetControls();
    PostCmd(33, 0);
    // A trade that ended (completed or failed) is not left a second time.
    if (g_objHero.GetTradeStatus()) CloseTrade();
}

void CDlgTrade::Reset() {
    if (IsWindowVisible()) ResetControls();
}

// Puts the controls back to the state before any offer: edits and offer box open, agree picture
// clickable. The record of the offer is only forgotten here; giving money back is the work of
// OnMoneyRefused.
void CDlgTrade::ResetControls() {
    m_gridOther.RemoveItem(0, 0, TRUE);
    m_gridMine.RemoveItem(0, 0, TRUE);
    // Opens the hero's grid again after OnMyItemsChanged or Agree has shut it with the value 0.
    m_gridMine.SetCellValue(1, -1);
    m_imgAgree.EnableWindow(TRUE);
    m_imgAgree.SetFrame(0);
    m_chkOtherAgreed.SetChecked(0);
    m_chkOtherAgreed.EnableWindow(FALSE);
    m_chkOffer.SetChecked(0);
    m_chkOffer.EnableWindow(TRUE);
    m_chkReceived.SetChecked(0);
    m_chkReceived.EnableWindow(FALSE);
    m_edtMoney.EnableWindow(TRUE);
    m_edtStones.EnableWindow(TRUE);
    m_edtMoney.SetWindowTextA("0");
    m_edtStones.SetWindowTextA("0");
    m_staOtherMoney.SetWindowTextA("");
    m_staOtherStones.SetWindowTextA("");
    m_bMoneyOffered = FALSE;
    m_bStonesOffered = FALSE;
    m_dwOfferedMoney = 0;
}

void CDlgTrade::CloseTrade() {
    CHero& hero = g_objHero;
    // CancelTrade comes first and the status is read after it: EndTrade follows only if the trade
    // is no longer running by then.
    hero.CancelTrade();
    if (!hero.GetTradeStatus()) hero.EndTrade(FALSE);
}

// --- the main window's commands -------------------------------------------------

void CDlgTrade::ShowOtherMoney() {
    if (!IsWindowVisible()) return;
    // Money and stones can arrive in either order; the first of them ticks the box.
    if (!m_chkReceived.GetCheckValue()) m_chkReceived.SetChecked(1);
    m_staOtherMoney.SetWindowTextA(GroupedAmount(g_objHero.GetPartnerMoney()).c_str());
}

void CDlgTrade::ShowOtherStones() {
    if (!IsWindowVisible()) return;
    if (!m_chkReceived.GetCheckValue()) m_chkReceived.SetChecked(1);
    m_staOtherStones.SetWindowTextA(GroupedAmount(g_objHero.GetPartnerEMoney()).c_str());
}

// Has no visibility test, unlike the two methods above, because OnShown calls it while
// WM_SHOWWINDOW is being handled, when the window may not count as visible yet.
void CDlgTrade::ShowOtherAmounts() {
    m_chkReceived.SetChecked(1);
    m_staOtherMoney.SetWindowTextA(GroupedAmount(g_objHero.GetPartnerMoney()).c_str());
    m_staOtherStones.SetWindowTextA(GroupedAmount(g_objHero.GetPartnerEMoney()).c_str());
}

void CDlgTrade::RefreshOtherGrid() { FillGrid(false); }
void CDlgTrade::RefreshMyGrid() { FillGrid(true); }

void CDlgTrade::OnMyItemsChanged() {
    // At the limit the hero's grid is shut with the same call that closes the partner's grid in
    // OnInitDialog; the items are still redrawn.
    if (g_objHero.GetMyTradeItemAmount() >= MAX_ITEMS) {
        RedLine(10390);
        m_gridMine.SetCellValue(0, -1);
    }
    RefreshMyGrid();
}

// Marks the partner's consent on his side only; the hero's own consent is set in Agree.
void CDlgTrade::OnOtherAgreed() {
    if (g_pShellDlg) g_pShellDlg->PlayUISound(10032);
    m_gridOther.SetHighlight(TRUE);
    m_chkOtherAgreed.SetChecked(1);
}

void CDlgTrade::OnMoneyRefused() {
    if (!IsWindowVisible()) return;
    // The amount that was offered comes back, whatever the edit shows now.
    if (m_bMoneyOffered) g_objHero.AddMoney(m_dwOfferedMoney);
    m_dwOfferedMoney = 0;
    m_edtMoney.SetWindowTextA("0");
    m_edtMoney.EnableWindow(TRUE);
    m_edtMoney.SetFocus();
    m_chkOffer.SetChecked(0);
    m_chkOffer.EnableWindow(TRUE);
    m_bMoneyOffered = FALSE;
}

// The agree picture has to be enabled again, since OnAgreeClicked ignores clicks on a disabled
// one.
void CDlgTrade::OnAgreeWithdrawn() {
    m_gridMine.SetHighlight(FALSE);
    m_imgAgree.SetFrame(0);
    m_imgAgree.EnableWindow(TRUE);
}

// Gives the hero's consent and then closes the grid and both edits, so that the offer cannot be
// changed behind it. OnAgreeClicked calls it directly when there is nothing to warn about.
void CDlgTrade::Agree() {
    m_gridMine.SetHighlight(TRUE);
    g_objHero.ConfirmTrade();
    m_imgAgree.SetFrame(1);
    m_imgAgree.EnableWindow(FALSE);
    m_gridMine.SetCellValue(0, -1);
    m_edtMoney.EnableWindow(FALSE);
    m_edtStones.EnableWindow(FALSE);
}

// Sets two separate groups of buttons. Each group is hidden first and then shows at most one
// button, so a changed relation leaves no old button behind.
void CDlgTrade::RefreshRelationButtons() {
    CHero& hero = g_objHero;
    const OBJID idPartner = hero.GetTrade().GetPartnerId();
    m_btnFriends.ShowWindow(SW_HIDE);
    m_btnAddFriend.ShowWindow(SW_HIDE);
    m_btnAddChatFriend.ShowWindow(SW_HIDE);
    // A friend gets the friends button, and someone without a relation record the chat friend
    // button. With a record it depends on friendliness: 300 shows the add friend button, 299 shows
    // none of the three.
    if (hero.GetFriend(idPartner, 0)) {
        m_btnFriends.ShowWindow(SW_SHOW);
    } else if (!hero.IsRelationRecord(idPartner)) {
        m_btnAddChatFriend.ShowWindow(SW_SHOW);
    } else if (const CFriendInfo* pRecord = hero.GetRelationRecord(idPartner); pRecord && pRecord->friendliness >= 300) {
        m_btnAddFriend.ShowWindow(SW_SHOW);
    }
    m_btnFormal.ShowWindow(SW_HIDE);
    m_btnProbation.ShowWindow(SW_HIDE);
    m_btnAddPartner.ShowWindow(SW_HIDE);
    // List 1 holds the trade partners, list 0 the friends. A player missing from it can be added;
    // a grade above 0 shows as probation, otherwise as formal.
    const CFriendInfo* pPartner = hero.GetFriend(idPartner, 1);
    if (!pPartner)
        m_btnAddPartner.ShowWindow(SW_SHOW);
    else if (pPartner->partnerGrade > 0)
        m_btnProbation.ShowWindow(SW_SHOW);
    else
        m_btnFormal.ShowWindow(SW_SHOW);
}

// --- the player's buttons --------------------------------------------------------

void CDlgTrade::OnConfirmAmounts() {
    // The box is ticked again only at the end, so each refusal below leaves it off. All tests for
    // both amounts come before the first change, so wrong stones do not leave the money offered
    // alone.
    m_chkOffer.SetChecked(0);
    CHero& hero = g_objHero;
    const I64 i64Money = m_edtMoney.GetAmount();
    // Taken from the value OnStonesChanged keeps, not read from the edit again.
    const I64 i64Stones = m_dwKeptStones;
    if (i64Money > MAX_OFFER) {
        g_objChatMsgManager.AddMsgFormat(kChannel, GameText(120161));
        return;
    }
    if (i64Money < 0) {
        RedLine(10028);
        return;
    }
    if (i64Money > hero.GetMoneyAmount()) {
        RedLine(10045);
        return;
    }
    if (i64Stones < 0) {
        RedLine(10028);
        return;
    }
    if (i64Stones > MAX_OFFER) {
        g_objChatMsgManager.AddMsgFormat(kChannel, GameText(120161));
        return;
    }
    if (i64Stones > hero.GetMagicStone()) {
        RedLine(140501);
        return;
    }
    m_edtMoney.EnableWindow(FALSE);
    // The offer is measured by what really left the hero's money: with 1000 before and 700 after
    // the call, 300 is recorded. OnMoneyRefused returns exactly this amount.
    const DWORD dwMoneyBefore = hero.GetMoneyAmount();
    hero.AddTradeMoney(static_cast<DWORD>(i64Money));
    m_dwOfferedMoney = dwMoneyBefore - hero.GetMoneyAmount();
    m_bMoneyOffered = TRUE;
    m_edtStones.EnableWindow(FALSE);
    m_chkOffer.SetChecked(1);
    m_chkOffer.EnableWindow(FALSE);
    hero.AddTradeEMoney(static_cast<DWORD>(i64Stones));
    m_bStonesOffered = TRUE;
}

void CDlgTrade::OnAgreeClicked() {
    if (!m_imgAgree.IsWindowEnabled()) return;
    const I64 i64Money = m_edtMoney.GetAmount();
    const I64 i64Stones = m_edtStones.GetAmount();
    // Amounts that were typed but not confirmed stop the consent with a tip. The number from text
    // 310237 is added to the current time in milliseconds.
    if ((i64Money != 0 || i64Stones != 0) && !m_chkOffer.GetCheckValue()) {
        GetDlgTradeTip().ShowTip(GameText(310238), timeGetTime() + static_cast<DWORD>(GameTextNumber(310237)));
        return;
    }
    const BOOL bWarn = i64Money != 0 && !m_bMoneyOffered;
    // Command 35 says what has not been offered: 1 for money, 2 for stones, 3 for both. The
    // consent is not given on these paths.
    if (!m_bStonesOffered && m_dwKeptStones > 0) {
        PostCmd(35, bWarn ? 3 : 2);
        return;
    }
    if (bWarn) {
        PostCmd(35, 1);
        return;
    }
    Agree();
}

// --- typing the amounts ------------------------------------------------------------

void CDlgTrade::OnMoneyChanged() {
    // An emptied edit is left alone, so that the player can clear it and type a new amount.
    if (m_edtMoney.GetWindowTextLengthA() == 0) return;
    m_edtMoney.Regroup();
}

void CDlgTrade::OnStonesChanged() {
    char szText[12];
    m_edtStones.GetWindowText(szText, sizeof szText);
    const std::string strText = szText;
    const std::string strDigits = AmountDigits(strText);
    const I64 i64Value = AmountOfDigits(strDigits);
    // The upper bounds belong to the lower band: 100 gives colour 0, 101 and 1000 give 1, 1001 and
    // 10000 give 2, and 10001 gives 3.
    const int nColor = i64Value <= 100 ? 0 : i64Value <= 1000 ? 1 : i64Value <= 10000 ? 2 : 3;
    m_edtStones.SetFontColor(m_dwStoneColor[nColor]);
    if (strText == "0") {
        m_dwKeptStones = 0;
        return;
    }
    // Kept before the returns below, so that short amounts without a comma count for the offer
    // too.
    m_dwKeptStones = static_cast<DWORD>(i64Value);
    if (strText.size() < 3) return;
    // Text that already has a comma is grouped anew after each change: 1,2345 becomes 12,345. The
    // selection at 12 lies past the longest text szText can hold, which puts the caret at the end.
    if (strText.find(',') != std::string::npos) {
        m_edtStones.SetWindowTextA(GroupedAmount(i64Value).c_str());
        m_edtStones.SetSel(12, 12);
    } else if (strText.size() == 4) {
        m_edtStones.SetWindowTextA(GroupedAmount(i64Value).c_str());
        m_edtStones.SetSel(5, 5);
    }
}

void CDlgTrade::ShowDialog() {
    const std::string& strStones = m_edtStones.GetWindowTextString();
    // A leading zero is dropped before the base class runs, so 05 becomes 5; a single 0 is left as
    // it is.
    if (strStones.size() > 1 && strStones[0] == '0') {
        m_edtStones.SetWindowTextA(std::to_string(m_edtStones.GetAmount()).c_str());
        m_edtStones.SetSel(-1, -1);
    }
    CKvDialog::ShowDialog();
}

// --- the item sides ----------------------------------------------------------------

void CDlgTrade::FillGrid(bool bMine) {
    CHero& hero = g_objHero;
    CKvGrid& grid = bMine ? m_gridMine : m_gridOther;
    const int nPage = bMine ? m_nMyPage : m_nOtherPage;
    // The grid is emptied and rebuilt, so the method can be called after any change of items or
    // page.
    grid.RemoveItem(0, 0, TRUE);
    const int nAmount = bMine ? hero.GetMyTradeItemAmount() : hero.GetOtherTradeItemAmount();
    bool bCreature = false;
    // Page p covers the trade items from p * PAGE_CELLS up to the next page's start, or to the end
    // of the list if that comes first.
    for (int i = nPage * PAGE_CELLS; i < nPage * PAGE_CELLS + PAGE_CELLS && i < nAmount; ++i) {
        CItem* pItem = bMine ? hero.GetMyTradeItem(i) : hero.GetOtherTradeItem(i);
        if (!pItem) continue;
        // The cell carries the item's index in the whole trade list, not its place on the page.
        grid.AddItem(0, 0, pItem->GetTypeID(), static_cast<DWORD>(i), CELL_TRADE, TRUE);
        bCreature = bCreature || pItem->GetTypeID() / 100000 == kCreatureClass;
    }
    char szPage[32] = "";
    // The page text stays blank on page 0 until that page is full. Pages count from 0 here and
    // from 1 on the screen.
    if (nPage != 0 || nAmount >= PAGE_CELLS) std::snprintf(szPage, sizeof szPage, "%d/%d", nPage + 1, PAGE_AMOUNT);
    (bMine ? m_staMyPage : m_staOtherPage).SetWindowTextA(szPage);
    // Appraising depends on the page in view: the button is on only if a creature is among the
    // partner's items shown there.
    if (!bMine) m_btnAppraise.EnableWindow(bCreature);
}

// A step up stops at page 0, and a step down is refused while the current page still has free
// cells. The slider is moved along before the grid is filled.
void CDlgTrade::TurnPage(bool bMine, int nDelta) {
    int& nPage = bMine ? m_nMyPage : m_nOtherPage;
    int& nTop = bMine ? m_nMyTopPage : m_nOtherTopPage;
    CHero& hero = g_objHero;
    const int nAmount = bMine ? hero.GetMyTradeItemAmount() : hero.GetOtherTradeItemAmount();
    if (nDelta < 0) {
        if (nPage <= 0) return;
        --nPage;
    } else {
        if (nAmount >= MAX_ITEMS || nAmount < (nPage + 1) * PAGE_CELLS) return;
        ++nPage;
        // The top page only grows here; it is the furthest page that OnSlider will let the slider
        // reach.
        if (nTop < nPage) nTop = nPage;
    }
    (bMine ? m_sldMine : m_sldOther).SetSliderValue(nPage, FALSE);
    FillGrid(bMine);
}

void CDlgTrade::OnOtherPageUp() { TurnPage(false, -1); }
void CDlgTrade::OnOtherPageDown() { TurnPage(false, 1); }
void CDlgTrade::OnMyPageUp() { TurnPage(true, -1); }
void CDlgTrade::OnMyPageDown() { TurnPage(true, 1); }

void CDlgTrade::OnSlider() {
    CHero& hero = g_objHero;
    // The handler does not learn which slider moved, so it looks at both sides and refills only
    // the one whose page differs.
    for (bool bMine : {false, true}) {
        int& nPage = bMine ? m_nMyPage : m_nOtherPage;
        int& nTop = bMine ? m_nMyTopPage : m_nOtherTopPage;
        const int nAmount = bMine ? hero.GetMyTradeItemAmount() : hero.GetOtherTradeItemAmount();
        // The top page rises to match the items: with PAGE_CELLS + 3 of them the division gives 1,
        // so page 1 can be reached by dragging alone.
        if (nAmount >= (nPage + 1) * PAGE_CELLS && nAmount <= MAX_ITEMS && nTop < nAmount / PAGE_CELLS)
            nTop = nAmount / PAGE_CELLS;
        int nValue = (bMine ? m_sldMine : m_sldOther).GetSliderValue();
        // A drag past the top page counts as the top page.
        if (nValue > nTop) nValue = nTop;
        if (nValue == nPage) continue;
        nPage = nValue;
        FillGrid(bMine);
    }
}

// --- the partner buttons -----------------------------------------------------------

void CDlgTrade::OnAppraise() { PostCmd(525, 0); }

// The 1 asks for a trade partner and the 0 in OnAddFriend for a friend, the same numbers that
// GetFriend takes in RefreshRelationButtons.
void CDlgTrade::OnAddPartner() { g_objHero.ApplyAddFriend(g_objHero.GetTrade().GetPartnerId(), 1); }

void CDlgTrade::OnAddFriend() { g_objHero.ApplyAddFriend(g_objHero.GetTrade().GetPartnerId(), 0); }

void CDlgTrade::OnAddChatFriend() {
    CHero& hero = g_objHero;
    const OBJID idPartner = hero.GetTrade().GetPartnerId();
    // A relation record is tested before the friend list, so someone found in both gets the red
    // line and not the chat message. The request is made only for a partner in neither, and never
    // for id 0.
    if (hero.IsRelationRecord(idPartner)) {
        RedLine(300239);
    } else if (hero.GetFriend(idPartner, 0)) {
        char szText[256];
        FormatGameText(szText, sizeof szText, GameText(300240), {hero.GetPartnerName()});
        g_objChatMsgManager.AddMsg(szText, kChannel, kRed, 0, 0, 0);
    } else if (idPartner) {
        hero.AddRelationById(idPartner);
    }
}
