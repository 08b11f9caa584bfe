#include "ui/trade/DlgSpecialRepair.h"

#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/ui/MessageBox.h"
#include "shell/MyShellDlg.h"
#include "ui/trade/CraftHelpers.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kRepairTitle = 110012, kRepairItemCaption = 120125, kRepairOreCaption = 120124,
                kRepairNotEquipment = 110007, kRepairReady = 110010, kRepairNotBroken = 120119,
                kRepairShortMoney = 110009, kRepairItemFirst = 120118, kRepairWithOre = 120117,
                kRepairNoItem = 260035, kRepairAnyOre = 260036, kRepairLowWithOre = 260037;
// By quality 2 to 5: the text that asks for the ore and the ore's refusal.
constexpr DWORD kRepairAskOre[] = {260027, 260028, 260029, 260030};
constexpr DWORD kRepairWrongOre[] = {260031, 260032, 260033, 260034};
constexpr DWORD kRepairAnyQualityOre = 1040039;
constexpr int kRepairSoundRefused = 10110, kRepairSoundNotNow = 10350;
constexpr DWORD kRepairCmdClosed = 189;

bool NeedsOre(int nQuality) { return nQuality >= 2 && nQuality <= 5; }

// Quality q takes ores 1040000 + 10 (q - 2) + 4 to + 9, and below the top
// quality the ore of every quality as well.
bool IsOreFor(int nQuality, DWORD idOre) {
    if (!NeedsOre(nQuality)) return true;
    const DWORD idFirst = 1040004 + 10u * static_cast<DWORD>(nQuality - 2);
    if (idOre >= idFirst && idOre <= idFirst + 5) return true;
    return nQuality < 5 && idOre == kRepairAnyQualityOre;
}

void PlayRepairSound(int nSound) {
    if (g_pShellDlg) g_pShellDlg->PlayUISound(nSound);
}

std::string Formatted(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[512];
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

}  // namespace

CDlgSpecialRepair::CDlgSpecialRepair(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgSpecialRepair::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ITEM, m_imgItem);
    DDX_Control(pDX, IDC_ORE, m_imgOre);
    DDX_Control(pDX, IDC_ITEM_CAPTION, m_staItemCaption);
    DDX_Control(pDX, IDC_ORE_CAPTION, m_staOreCaption);
    DDX_Control(pDX, IDC_DESCRIPTION, m_staDescription);
    DDX_Control(pDX, IDC_PRICE, m_staPrice);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_HAMMER, m_btnHammer);
}

void CDlgSpecialRepair::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnBtnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { OnBtnCancel(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [] {
        PostCmd(19, 60);
        PostCmd(kRepairCmdClosed, 0);
    });
}

void CDlgSpecialRepair::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgItem.SetIconStyle(nullptr, 20, -1, "SmeltSash");
    m_imgOre.SetIconStyle(nullptr, 20, -1, "SmeltSash");
}

BOOL CDlgSpecialRepair::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgItem);
    AddCtrl(&m_imgOre);
    for (CKvStatic* pText : {&m_staItemCaption, &m_staOreCaption, &m_staDescription, &m_staPrice, &m_staTitle})
        AddCtrl(pText, FALSE);
    for (CKvButton* pButton : {&m_btnOk, &m_btnCancel, &m_btnClose, &m_btnHelp, &m_btnHammer}) AddCtrl(pButton);
    m_imgItem.SetKindValue(1);
    m_imgOre.SetKindValue(2);
    m_staOreCaption.SetWindowTextA(GameText(kRepairOreCaption));
    m_staItemCaption.SetWindowTextA(GameText(kRepairItemCaption));
    m_staPrice.SetFontColor(0xFF0000);
    return TRUE;
}

CItem* CDlgSpecialRepair::Item() const {
    return m_nItem > 0 ? craft::BagItem(static_cast<DWORD>(m_nItem)) : nullptr;
}

unsigned long long CDlgSpecialRepair::GetPrice() const {
    const CItem* pItem = Item();
    return pItem ? 2ULL * pItem->GetRepairCost() : 0;
}

// --- slots ---------------------------------------------------------------------------------

void CDlgSpecialRepair::ShowShortMoney() {
    const std::string strPrice = std::to_string(GetPrice());
    // The red price stands over the gap the text leaves for it.
    m_staDescription.SetWindowTextA(Formatted(kRepairShortMoney, {std::string(strPrice.size(), ' ').c_str()}).c_str());
    m_staPrice.SetWindowTextA(strPrice.c_str());
    m_staPrice.ShowWindow(SW_SHOW);
}

void CDlgSpecialRepair::PutItem() {
    if (!g_bHoldingIcon || m_nHeld <= 0 || m_nItem > 0) return;
    m_bReady = FALSE;
    const CItem* pItem = craft::BagItem(static_cast<DWORD>(m_nHeld));
    if (!pItem || !pItem->IsEquipment()) {
        PlayRepairSound(kRepairSoundRefused);
        RedLine(kRepairNotEquipment);
        PostCmd(19, 60);
        return;
    }
    m_nItem = static_cast<int>(pItem->GetID());
    m_imgItem.SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 0, 0);
    PostCmd(19, 60);
    m_staPrice.SetWindowTextA("");
    if (!NeedsOre(pItem->GetQuality())) m_bReady = TRUE;
    if (pItem->GetAmount() != 0 || g_objHero.GetMoneyAmount() < GetPrice()) PlayRepairSound(kRepairSoundNotNow);
    Describe();
}

void CDlgSpecialRepair::PutOre() {
    if (!g_bHoldingIcon || m_nHeld <= 0 || m_nItem <= 0 || m_idOre != 0) {
        if (m_nItem <= 0) m_staDescription.SetWindowTextA(GameText(kRepairItemFirst));
        return;
    }
    const CItem* pItem = Item();
    const CItem* pOre = craft::BagItem(static_cast<DWORD>(m_nHeld));
    if (!pItem || !pOre) return;
    const int nQuality = pItem->GetQuality();
    if (!IsOreFor(nQuality, pOre->GetTypeID())) return RedLine(kRepairWrongOre[nQuality - 2]);
    if (nQuality == 1) {
        // No ore is needed: the item is kept without a picture and never sent.
        RedLine(kRepairAnyOre);
        m_idOre = pOre->GetID();
        PostCmd(19, 60);
    } else if (NeedsOre(nQuality)) {
        m_idOre = pOre->GetID();
        m_imgOre.SetIcon(nullptr, m_idOre, pOre->GetTypeID(), 0, 0);
        PostCmd(19, 60);
        PostCmd(1003, 0);
        if (pItem->GetAmount() != 0 || g_objHero.GetMoneyAmount() < GetPrice()) PlayRepairSound(kRepairSoundNotNow);
    } else {
        m_idOre = 0;
    }
    m_bReady = TRUE;
    Describe();
}

// --- the buttons ---------------------------------------------------------------------------

void CDlgSpecialRepair::OnBtnOk() {
    if (m_nItem <= 0 || !m_bReady) return;
    // An item dropped on the ore slot of a quality that takes no ore only
    // changes the text: it is not offered to the server as an ore.
    const CItem* pItem = Item();
    const DWORD idOre = pItem && !NeedsOre(pItem->GetQuality()) ? 0 : m_idOre;
    g_objHero.SpecialRepair(static_cast<OBJID>(m_nItem), idOre, m_idSmith);
    Reset();
    PostCmd(kRepairCmdClosed, 0);
}

void CDlgSpecialRepair::OnBtnCancel() {
    if (m_nHeld > 0) return Reset();
    PostCmd(19, 60);
    PostCmd(kRepairCmdClosed, 0);
}

void CDlgSpecialRepair::Reset() {
    m_imgItem.ClearIcon();
    m_imgOre.ClearIcon();
    m_nItem = m_nHeld = -1;
    m_idOre = 0;
    m_bReady = FALSE;
    m_staDescription.SetWindowTextA(GameText(kRepairNoItem));
    m_staPrice.SetWindowTextA("");
}

// --- messages and drawing ------------------------------------------------------------------

void CDlgSpecialRepair::Describe() {
    if (m_nItem < 1) {
        m_staDescription.SetWindowTextA(GameText(kRepairNoItem));
        m_staPrice.ShowWindow(SW_HIDE);
        return;
    }
    const CItem* pItem = Item();
    if (!pItem) return;
    if (pItem->GetAmount() != 0) {
        m_staDescription.SetWindowTextA(GameText(kRepairNotBroken));
        m_staPrice.ShowWindow(SW_HIDE);
        return;
    }
    if (g_objHero.GetMoneyAmount() < GetPrice()) return ShowShortMoney();
    m_staPrice.ShowWindow(SW_HIDE);
    const int nQuality = pItem->GetQuality();
    // Money is 32-bit: a price beyond it was refused above.
    const unsigned nPrice = static_cast<unsigned>(GetPrice());
    if (m_idOre > 0)
        m_staDescription.SetWindowTextA(
            Formatted(nQuality <= 1 ? kRepairLowWithOre : kRepairWithOre, {nPrice}).c_str());
    else if (NeedsOre(nQuality))
        m_staDescription.SetWindowTextA(GameText(kRepairAskOre[nQuality - 2]));
    else {
        m_staDescription.SetWindowTextA(Formatted(kRepairReady, {nPrice}).c_str());
        m_bReady = TRUE;
    }
}

BOOL CDlgSpecialRepair::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        if (IsCursorInWindow(&m_imgItem)) {
            PutItem();
            return TRUE;
        }
        if (IsCursorInWindow(&m_imgOre)) {
            PutOre();
            return TRUE;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgSpecialRepair::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        m_staTitle.SetWindowTextA(GameText(kRepairTitle));
        Reset();
    }
    if (message == WM_MY_MESSAGE) {
        // The pictures' hover notices become the main shell's tooltip commands.
        switch (wParam) {
        case 12: return PostCmd(12, 0);
        case 13: return PostCmd(13, static_cast<DWORD>(lParam));
        case 15: return PostCmd(11, TIP_KIND);
        default: break;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgSpecialRepair::Show() {
    if (!IsWindowVisible()) return FALSE;
    Describe();
    return CKvDialog::Show();
}
