// The main window's commands of the stall sites under the booths: the five
// site dialogs opened (240 to 243, 246, 250), the revenue drawn (239), the
// site given up (244), taken over in gold, in magic stones or for the corps
// (245, 247, 248) and a booth expelled (249); and the revenue and deposit of
// a site (1231) or of the castle land (1449) written into dialog 453.
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "role/Player.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "social/NobilityManager.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/AmountEdit.h"
#include "ui/trade/DlgInvestDeposit.h"
#include "ui/trade/GoodsHelpers.h"
#include "ui/trade/StallSiteText.h"

namespace {

constexpr DWORD kCmdAbandon = 244, kCmdStoneTakeover = 247, kCmdTakeover = 248, kCmdExpel = 249;
constexpr DWORD kTextAbandon = 141758, kTextOwnPersonal = 141801, kTextOwnSite = 141802, kTextTooFewStones = 141798,
                kTextStoneTakeover = 141768, kTextCorpsTakeover = 141795, kTextPayChoice = 141767,
                kTextExpel = 141796, kTextExpelMoney = 141806;
constexpr int kPayChoiceKind = 100077;
constexpr int kAgain = -1;
constexpr DWORD kAgainData = static_cast<DWORD>(-1);

const CStallSiteRecord& Site() { return g_objHero.m_stallSite; }

// 239: the revenue of the site (modes 1 to 4) or of the castle land (5, 6) drawn.
void OnDrawRevenue(CMyShellDlg&, DWORD dwMode) {
    if (dwMode == 5 || dwMode == 6)
        GetNobilityManager()->SendCastleAction7();
    else
        g_objHero.SendInvest9710(dwMode == 1 || dwMode == 4 ? 1 : 0);
}

// 240 and 241: the amount of a deposit drawn or added.
void OnDrawDeposit(CMyShellDlg&, DWORD dwMode) { GetDlgMain().OpenDepotPayChoice(300 + dwMode); }
void OnAddDeposit(CMyShellDlg&, DWORD dwMode) { GetDlgMain().OpenDepotPayChoice(200 + dwMode); }

// 242: the takeover; 243: the investment choice, unless the account is locked.
void OnOpenTakeover(CMyShellDlg&, DWORD) { GetDlgMain().OpenStallOccupy(); }
void OnOpenInvestChoice(CMyShellDlg&, DWORD) {
    if (g_objHero.IsAccountLocked()) {
        PostCmd(2002, 0);
        return;
    }
    GetDlgMain().OpenStallInvest();
}

// 244: giving the site up asks with its abandon amount; the answer sends it.
void OnAbandon(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) {
        char szText[256];
        cmdreply::Format(szText, sizeof szText, kTextAbandon, {GroupedUnsigned(Site().dwAbandon).c_str()});
        ShowConfirmBox(static_cast<int>(kCmdAbandon), szText, 1);
        return;
    }
    if (Site().usSiteType == 0)
        g_objHero.SendInvest9709(0);
    else if (Site().usSiteType == 2)
        g_objHero.SendInvest9709(1);
}

// A takeover of a site that is the hero's already is refused with the name of
// the role he deals with; otherwise it is sent with its side and currency.
void SendTakeover(int nSide, int nCurrency) {
    if (Site().dwOwnerFlag == 0) {
        g_objHero.SendInvest9708(nSide, nCurrency);
        return;
    }
    const CPlayer* pRole = GetPlayerSet().GetPlayer(g_objHero.GetInteractRoleId(), FALSE);
    char szText[256];
    cmdreply::Format(szText, sizeof szText, Site().usSiteType == 0 ? kTextOwnPersonal : kTextOwnSite,
                     {pRole ? pRole->GetName() : ""});
    cmdreply::SystemText(szText);
}

// The takeover price and the stones it asks for, with commas.
struct TakeoverAmounts {
    TakeoverAmounts()
        : strPrice(GroupedUnsigned(Site().u64Takeover)), strStones(GroupedUnsigned(stallsite::StonesFor(Site().u64Takeover))) {}
    std::string strPrice, strStones;
};

// 245: the personal takeover in gold.
void OnGoldTakeover(CMyShellDlg&, DWORD) { SendTakeover(0, 0); }

// 246: the magic-stone payment of a deposit.
void OnStonePayment(CMyShellDlg&, DWORD dwMode) { GetDlgMain().OpenMagicStoneDeduct(static_cast<int>(dwMode)); }

// 247: the personal takeover in magic stones: the hero needs the stones the
// question names (a part of a stone counts whole), then he is asked again.
void OnStoneTakeover(CMyShellDlg&, DWORD dwData) {
    if (dwData == kAgainData) {
        SendTakeover(0, 1);
        return;
    }
    if (dwData != 0) return;
    if (g_objHero.GetMagicStone() < stallsite::StonesFor(Site().u64Takeover)) {
        RedLine(kTextTooFewStones);
        return;
    }
    const TakeoverAmounts amounts;
    char szText[256];
    cmdreply::Format(szText, sizeof szText, kTextStoneTakeover, {amounts.strPrice.c_str(), amounts.strStones.c_str()});
    ShowConfirmBox(static_cast<int>(kCmdStoneTakeover), szText, kAgain);
}

// 248: 1 the corps takeover asks, -1 sends it; 2 the personal takeover asks
// how to pay (gold: 245, magic stones: 247).
void OnTakeover(CMyShellDlg&, DWORD dwData) {
    char szText[256];
    if (dwData == 1) {
        cmdreply::Format(szText, sizeof szText, kTextCorpsTakeover,
                         {GroupedUnsigned(Site().u64Takeover).c_str(), Site().szOwnerName});
        ShowConfirmBox(static_cast<int>(kCmdTakeover), szText, kAgain);
    } else if (dwData == 2) {
        const TakeoverAmounts amounts;
        cmdreply::Format(szText, sizeof szText, kTextPayChoice, {amounts.strPrice.c_str(), amounts.strStones.c_str()});
        cmdreply::ShowKindBox(szText, kPayChoiceKind);
    } else if (dwData == kAgainData) {
        SendTakeover(1, 0);
    }
}

// 249: expelling the booth from the site asks with the fee; the answer
// sends it when the hero's money covers the fee.
void OnExpel(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) {
        char szText[256];
        cmdreply::Format(szText, sizeof szText, kTextExpel, {GroupedUnsigned(Site().dwFee).c_str()});
        ShowConfirmBox(static_cast<int>(kCmdExpel), szText, kAgain);
        return;
    }
    if (g_objHero.GetMoneyAmount() < Site().dwFee) {
        RedLine(kTextExpelMoney);
        return;
    }
    g_objHero.SendInvest9713();
}

// 250: 1 the syndicate investment, 2 the personal one.
void OnInvestment(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1)
        GetDlgMain().OpenInvestDeposit(Site().usSiteType == 2 ? 1 : 4);
    else if (dwData == 2)
        GetDlgMain().OpenInvestDeposit(Site().usSiteType == 0 ? 2 : 3);
}

// 1449: the castle land's revenue and deposit.
void OnLandInvestInfo(CMyShellDlg&, DWORD) {
    const CNobilityManager::CLandOwnerInfo& land = GetNobilityManager()->GetLandOwnerInfo();
    GetDlgInvestDeposit().SetInfo(land.dwValue[0] | static_cast<UI64>(land.dwValue[1]) << 32,
                                  land.dwValue[2] | static_cast<UI64>(land.dwValue[3]) << 32);
}

}  // namespace

void RegisterStallSiteCommandBodies(CCommandTable& table) {
    static const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {239, OnDrawRevenue},  {240, OnDrawDeposit},   {241, OnAddDeposit},    {242, OnOpenTakeover},
        {243, OnOpenInvestChoice}, {244, OnAbandon},   {245, OnGoldTakeover},  {246, OnStonePayment},
        {247, OnStoneTakeover}, {248, OnTakeover},     {249, OnExpel},         {250, OnInvestment},
    };
    for (const auto& body : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, body.dwId, body.pBody);
    table.SetBody(CMD_STAGE_DISPATCH2, 1449, OnLandInvestInfo);
}
