/*
 * Moves money and magic stones between the hero and the alternate character's storage. Direction
 * and kind must be set before Open, which zeroes the amounts and words the notice from them. Each
 * edit then stores its amount as it changes, capped by what the giving side holds, and OnOk tests
 * those stored amounts against the receiving side's limits before it hands them to the hero depot.
 * A refusal posts a message and leaves the window open with its input; a passed check sends both
 * moves and hides it.
 */
#include "ui/trade/DlgTradeMoney.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "views/HeroDepot.h"

CDlgTradeMoney::CDlgTradeMoney(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgTradeMoney::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3271, m_staTitle);
    DDX_Control(pDX, 3272, m_staNotice);
    DDX_Control(pDX, 1903, m_imgMoney);
    DDX_Control(pDX, 1904, m_imgStones);
    DDX_Control(pDX, 1093, m_edtMoney);
    DDX_Control(pDX, 1094, m_edtStones);
    DDX_Control(pDX, 3273, m_btnOk);
    DDX_Control(pDX, 3274, m_btnCancel);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgTradeMoney::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 3273, &CDlgTradeMoney::OnOk);
    PushMsgMap(WM_COMMAND, 3274, &CDlgTradeMoney::OnCancel);
    PushMsgMap(WM_COMMAND, 1180, &CDlgTradeMoney::OnCancel);
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | 1093, &CDlgTradeMoney::OnMoneyChanged);
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | 1094, &CDlgTradeMoney::OnStonesChanged);
}

BOOL CDlgTradeMoney::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA("");
    m_staNotice.SetWindowTextA("");
    m_staNotice.SetMutiLine(TRUE);
    m_imgMoney.SetIconStyle("PublicBtnMoney01", 2, 0, nullptr);
    m_imgStones.SetIconStyle("PublicBtnMoney04", 2, 0, nullptr);
    m_edtMoney.Setup(13);
    m_edtStones.Setup(12);
    m_btnHelp.ShowWindow(SW_HIDE);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staNotice, &m_imgMoney, &m_imgStones,
                                                         &m_edtMoney, &m_edtStones, &m_btnOk, &m_btnCancel,
                                                         &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

BOOL CDlgTradeMoney::IsEditFocused() { return IsWindowVisible() && (m_edtMoney.IsFocus() || m_edtStones.IsFocus()); }

void CDlgTradeMoney::Open() {
    m_i64Money = 0;
    m_i64Stones = 0;
    CHeroDepot* pDepot = GetHeroDepot();
    const char* pszHero = g_objHero.GetName();
    char szText[256];
    // The giver is named first and the receiver second, so the two names swap with the direction.
    if (m_nDirection == 0)
        FormatGameText(szText, sizeof szText, GameText(m_nKind == 0 ? 300024 : 300025), {pszHero, pDepot->GetName()});
    else
        FormatGameText(szText, sizeof szText, GameText(m_nKind == 0 ? 300147 : 300148), {pDepot->GetName(), pszHero});
    m_staNotice.SetWindowTextA(szText);
    m_edtMoney.SetWindowTextA("0");
    m_edtStones.SetWindowTextA("0");
    (m_nKind == 0 ? m_edtMoney : m_edtStones).SetFocus();
}

void CDlgTradeMoney::OnMoneyChanged() {
    if (m_edtMoney.GetWindowTextLengthA() == 0) return;
    // The cap comes from the giving side: the hero's own money in direction 0, the depot's in
    // direction 1. In the depot record GetValue2 is the money and GetValue the magic stones.
    const I64 i64Cap = m_nDirection == 0 ? g_objHero.GetMoneyAmount() : GetHeroDepot()->GetValue2();
    m_i64Money = m_edtMoney.Regroup(i64Cap);
}

void CDlgTradeMoney::OnStonesChanged() {
    if (m_edtStones.GetWindowTextLengthA() == 0) return;
    const I64 i64Cap = m_nDirection == 0 ? g_objHero.GetMagicStone() : GetHeroDepot()->GetValue();
    m_i64Stones = m_edtStones.Regroup(i64Cap);
}

void CDlgTradeMoney::OnOk() {
    CHero& hero = g_objHero;
    CHeroDepot* pDepot = GetHeroDepot();
    // The side that receives: the hero in direction 1, the alternate character in 0.
    const unsigned long long u64MoneyThere = m_nDirection == 1 ? hero.GetMoneyAmount() : pDepot->GetValue2();
    const unsigned long long u64StonesThere = m_nDirection == 1 ? hero.GetMagicStone() : pDepot->GetValue();
    // The amounts and sums are 64-bit because a 32-bit sum could wrap and pass the limit:
    // 3,900,000,000 held plus 500,000,000 moved is 4,400,000,000, which is refused here but would
    // wrap to 105,032,704.
    const unsigned long long u64Money = static_cast<unsigned long long>(m_i64Money);
    const unsigned long long u64Stones = static_cast<unsigned long long>(m_i64Stones);
    DWORD idRefusal = 0;
    // The first failed test picks the message, money before stones, and one failure stops both
    // transfers. A total exactly at a limit still passes.
    if (u64Money > MAX_AMOUNT)
        idRefusal = 120165;
    else if (u64MoneyThere + u64Money > MAX_MONEY)
        idRefusal = m_nDirection == 1 ? 120163 : 120164;
    else if (u64Stones > MAX_AMOUNT)
        idRefusal = 120165;
    else if (u64StonesThere + u64Stones > MAX_STONES)
        idRefusal = m_nDirection == 1 ? 120011 : 120012;
    if (idRefusal) {
        PostCmd(1197, idRefusal);
        return;
    }
    // The flag is the reverse of m_nDirection: 1 when the hero gives, 0 when the hero receives.
    const BYTE ucFlag = m_nDirection == 0 ? 1 : 0;
    pDepot->Move(KIND_MONEY, static_cast<DWORD>(u64Money), pDepot->GetPartnerId(), ucFlag, 0, 0);
    pDepot->Move(KIND_STONES, static_cast<DWORD>(u64Stones), pDepot->GetPartnerId(), ucFlag, 0, 0);
    ShowWindow(SW_HIDE);
}
