/*
 * Shows what a new castle costs and sends the chosen name to the server once the hero meets the
 * conditions. OnInitDialog reads the costs from the game texts into members, Refresh displays
 * those same texts, and OnOk compares the members with the hero's level and holdings.
 */
#include "ui/organisation/DlgCreateCastle.h"

#include <cstdlib>

#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "social/CastleManager.h"
#include "ui/organisation/CastleWindowKit.h"

namespace {

constexpr DWORD kTextTitle = 160758, kTextGold = 160759, kTextStone = 160760, kTextWood = 160761;
constexpr DWORD kTextCostHint = 160762, kTextNameHint = 160767;
constexpr DWORD kTextSelected = 160874, kTextCannotPay = 160763, kTextNoName = 160764;
constexpr int kDefaultMinLevel = 70;

}  // namespace

void CDlgCreateCastle::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_COST_HINT, m_staCostHint);
    DDX_Control(pDX, IDC_GOLD_PIC, m_imgGold);
    DDX_Control(pDX, IDC_GOLD, m_staGold);
    DDX_Control(pDX, IDC_STONE_PIC, m_imgStone);
    DDX_Control(pDX, IDC_STONE, m_staStone);
    DDX_Control(pDX, IDC_WOOD_PIC, m_imgWood);
    DDX_Control(pDX, IDC_WOOD, m_staWood);
    DDX_Control(pDX, IDC_NAME_HINT, m_staNameHint);
    DDX_Control(pDX, IDC_NAME, m_edtName);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgCreateCastle::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgGold.SetBackGroundAni("PublicBtnMoney01");
    m_imgStone.SetBackGroundAni("PublicBtnMoney04");
    m_imgWood.SetBackGroundAni("alc_mt");
}

BOOL CDlgCreateCastle::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : {static_cast<CJxCtrl*>(&m_staTitle), static_cast<CJxCtrl*>(&m_staCostHint),
                       static_cast<CJxCtrl*>(&m_imgGold), static_cast<CJxCtrl*>(&m_staGold),
                       static_cast<CJxCtrl*>(&m_imgStone), static_cast<CJxCtrl*>(&m_staStone),
                       static_cast<CJxCtrl*>(&m_imgWood), static_cast<CJxCtrl*>(&m_staWood),
                       static_cast<CJxCtrl*>(&m_staNameHint), static_cast<CJxCtrl*>(&m_edtName),
                       static_cast<CJxCtrl*>(&m_btnOk), static_cast<CJxCtrl*>(&m_btnCancel)})
        AddCtrl(p);
    // The text shown to the player is also the number checked, so it must begin with plain digits:
    // "1,000" would be read as 1, and a text without digits as 0. Gold is parsed as 64 bits so
    // that large costs fit.
    m_nGoldCost = std::strtoll(GameText(kTextGold), nullptr, 10);
    m_dwStoneCost = static_cast<DWORD>(GameTextNumber(kTextStone));
    m_dwWoodCost = static_cast<DWORD>(GameTextNumber(kTextWood));
    m_edtName.SetLimitText(NAME_LIMIT);
    m_staTitle.SetWindowTextA(GameText(kTextTitle));
    m_staCostHint.SetWindowTextA(GameText(kTextCostHint));
    m_staNameHint.SetWindowTextA(GameText(kTextNameHint));
    Clear();
    return TRUE;
}

void CDlgCreateCastle::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgCreateCastle::OnOk);
    // Hides the window without sending anything; the typed name stays until Clear next empties the
    // field.
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}

// Does nothing while the window is hidden, so Refresh empties the name field only if the window is
// already visible when it is called.
void CDlgCreateCastle::Clear() {
    if (!IsWindowVisible()) return;
    m_edtName.SetWindowTextA("");
    m_staGold.SetWindowTextA("");
    m_staStone.SetWindowTextA("");
    m_staWood.SetWindowTextA("");
}

void CDlgCreateCastle::Refresh() {
    Clear();
    m_staGold.SetWindowTextA(GameText(kTextGold));
    m_staStone.SetWindowTextA(GameText(kTextStone));
    m_staWood.SetWindowTextA(GameText(kTextWood));
}

// The level starts at 70 and is the limit used if the lookup leaves it unchanged. Each amount may
// equal its cost exactly: level 70 passes a limit of 70.
bool CDlgCreateCastle::HeroCanPay() const {
    int nMinLevel = kDefaultMinLevel;
    GetLevelData().GetLevel("ROLE", "CreateCastle_MinLevel", &nMinLevel);
    return g_objHero.GetLevel() >= nMinLevel && static_cast<long long>(castlewnd::HeroGold()) >= m_nGoldCost &&
           g_objHero.GetMoney() >= m_dwStoneCost && castlewnd::HeroWood() >= m_dwWoodCost;
}

// The checks run in order and the first that fails reports and returns, leaving the window open
// with the name as typed. A selected castle blocks the creation before level and costs are looked
// at.
void CDlgCreateCastle::OnOk() {
    CCastleManager* pCastle = GetCastleManager();
    if (pCastle->GetSelectedId() != 0) {
        castlewnd::SystemLine(kTextSelected);
        return;
    }
    if (!HeroCanPay()) {
        PostCmd(castlewnd::kCmdMessageBox, kTextCannotPay);
        return;
    }
    char szName[256] = "";
    m_edtName.GetWindowText(szName, sizeof szName);
    if (szName[0] == '\0') {
        PostCmd(castlewnd::kCmdMessageBox, kTextNoName);
        return;
    }
    // The window closes as soon as the query is sent; the answer isn't awaited here.
    pCastle->SendNameQuery146(szName);
    ShowWindow(SW_HIDE);
}
