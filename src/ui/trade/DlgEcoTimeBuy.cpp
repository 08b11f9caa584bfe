/*
 * Shows the result of finished offline training and offers more time for magic stones, with the
 * levels that time would bring. Open stores the minutes, writes the result lines and requests the
 * training values; it does not draw the levels. ShowSettlement draws price, time and levels from
 * the values held by the hero, and asks again if the hero's own value is not there yet. OnOk buys
 * the same total of minutes that the price was worked out from.
 */
#include "ui/trade/DlgEcoTimeBuy.h"

#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/IniGet.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "creatures/RebornBestionItem.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellApp.h"
#include "social/CastleManager.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kEcoTime = 141120, kEcoHero = 141118, kEcoLevels = 141122, kEcoClosed = 141129;
constexpr DWORD kEcoRechargePage = 141128, kEcoTrained = 141131, kEcoBlessing = 141132, kEcoResult3 = 143530;
constexpr DWORD kEcoCmdOfferHidden = 493, kEcoCmdLeave = 129;
constexpr int kEcoTrainingSettle = 1, kEcoTrainingBuy = 2;

// A text with the hours and minutes of a number of minutes.
void ShowHoursMinutes(CKvStatic& label, DWORD idText, int nMinutes) {
    // 135 minutes give 135 / 60 = 2 hours and 135 % 60 = 15 minutes.
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(idText), {nMinutes / 60, nMinutes % 60});
    label.SetWindowTextA(szText);
}

// A level with its fraction cut to three decimals.
float CutLevel(double dLevel) { return static_cast<float>(static_cast<long long>(dLevel * 1000.0)) * 0.001f; }

void ShowLevels(CKvStatic& label, float fBefore, float fAfter) {
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(kEcoLevels), {static_cast<double>(fBefore), static_cast<double>(fAfter)});
    label.SetWindowTextA(szText);
}

void ShowNumber(CKvStatic& label, int nValue) {
    // Sixteen characters are enough for any 32-bit int, which needs at most eleven and the closing
    // null.
    char szText[16];
    std::snprintf(szText, sizeof szText, "%d", nValue);
    label.SetWindowTextA(szText);
}

}  // namespace

CDlgEcoTimeBuy::CDlgEcoTimeBuy(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgEcoTimeBuy::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, 2235, m_staTimeLabel);
    DDX_Control(pDX, IDC_TIME, m_staTime);
    DDX_Control(pDX, 2237, m_imgClock);
    DDX_Control(pDX, 2238, m_staBalanceLabel);
    DDX_Control(pDX, IDC_BALANCE, m_staBalance);
    DDX_Control(pDX, 2240, m_imgStone);
    DDX_Control(pDX, 2241, m_staAdjustLabel);
    DDX_Control(pDX, 2247, m_sldAdjust);
    DDX_Control(pDX, 2274, m_imgSliderBack);
    DDX_Control(pDX, 2245, m_btnLess);
    DDX_Control(pDX, 2246, m_btnMore);
    DDX_Control(pDX, 2242, m_staPriceLabel);
    DDX_Control(pDX, IDC_PRICE, m_staPrice);
    DDX_Control(pDX, 2244, m_imgStone2);
    DDX_Control(pDX, 2270, m_staBlessingLabel);
    DDX_Control(pDX, IDC_BLESSING_PRICE, m_staBlessingPrice);
    DDX_Control(pDX, 2272, m_imgStone3);
    DDX_Control(pDX, IDC_RESULT1, m_staResult1);
    DDX_Control(pDX, IDC_RESULT2, m_staResult2);
    DDX_Control(pDX, IDC_RESULT3, m_staResult3);
    DDX_Control(pDX, IDC_HERO, m_staHero);
    DDX_Control(pDX, IDC_HERO_LEVEL, m_staHeroLevel);
    for (int i = 0; i < CREATURES; ++i) {
        // The ids of the twelve creatures lie in two blocks, so they come from the helpers: the
        // name of creature 7 is 2257, that of creature 8 is 2276.
        DDX_Control(pDX, CreatureNameId(i), m_staCreatureName[i]);
        DDX_Control(pDX, CreatureLevelId(i), m_staCreatureLevel[i]);
    }
    DDX_Control(pDX, 2269, m_imgSeparator);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CONTINUE, m_btnContinue);
    DDX_Control(pDX, IDC_RECHARGE, m_btnRecharge);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgEcoTimeBuy::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CONTINUE, [this] { OnContinue(); });
    PushMsgMap(WM_COMMAND, IDC_RECHARGE, [this] { OnRecharge(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { OnClose(); });
}

BOOL CDlgEcoTimeBuy::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_staTimeLabel, &m_staTime, &m_imgClock, &m_staBalanceLabel, &m_staBalance, &m_imgStone,
             &m_staPriceLabel, &m_staPrice, &m_imgStone2, &m_staBlessingLabel, &m_staBlessingPrice, &m_imgStone3,
             &m_staResult1, &m_staResult2, &m_staResult3, &m_staHero, &m_staHeroLevel, &m_imgSeparator})
        AddCtrl(pCtrl, FALSE);
    for (int i = 0; i < CREATURES; ++i) {
        AddCtrl(&m_staCreatureName[i], FALSE);
        AddCtrl(&m_staCreatureLevel[i], FALSE);
    }
    for (CKvButton* pButton : {&m_btnOk, &m_btnContinue, &m_btnRecharge, &m_btnClose, &m_btnHelp}) AddCtrl(pButton);
    m_staTitle.SetWindowTextA("");
    m_staBalance.SetWindowTextA("");
    // The time is offered as a whole: the adjustment row stays hidden.
    m_sldAdjust.PreSetParam(100, 0);
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{&m_staAdjustLabel, &m_sldAdjust, &m_imgSliderBack,
                                                                      &m_btnLess, &m_btnMore})
        pWnd->ShowWindow(SW_HIDE);
    m_staBlessingPrice.SetWindowTextA("0");
    m_staHero.SetWindowTextA(GameText(kEcoHero));
    m_staResult3.SetWindowTextA(GameText(kEcoResult3));
    return TRUE;
}

void CDlgEcoTimeBuy::Open(int nTrainedMinutes, int nOfferedMinutes) {
    ShowWindow(SW_SHOW);
    m_nTrainedMinutes = nTrainedMinutes;
    m_nOfferedMinutes = nOfferedMinutes;
    // Must be cleared before the request below, because GetTotalMinutes adds it to the offered
    // minutes.
    m_nExtraMinutes = 0;
    m_nBlessing = g_objHero.m_server.nOfflineY;
    g_objHero.RequestOfflineTraining(kEcoTrainingSettle, GetTotalMinutes());
    // The level lines are emptied because they may still hold the values of an earlier opening;
    // ShowSettlement fills them again.
    m_staHeroLevel.SetWindowTextA("");
    for (int i = 0; i < CREATURES; ++i) {
        m_staCreatureName[i].SetWindowTextA("");
        m_staCreatureLevel[i].SetWindowTextA("");
    }
    // The window has lines for twelve creatures, so further items are left out.
    const int nCreatures = std::min(static_cast<int>(CREATURES), g_objHero.GetItemAmountIn(0));
    for (int i = 0; i < nCreatures; ++i)
        if (CItem* pItem = g_objHero.GetItem(i, 0)) m_staCreatureName[i].SetWindowTextA(pItem->GetName());
    // Each blessing counts as 10 minutes. With 120 trained minutes and a blessing of 3 this line
    // shows 150 minutes, or 2 hours 30, and the next one shows the 30 minutes alone.
    ShowHoursMinutes(m_staResult1, kEcoTrained, m_nTrainedMinutes + 10 * m_nBlessing);
    ShowHoursMinutes(m_staResult2, kEcoBlessing, 10 * m_nBlessing);
}

// Price and time follow the window's own total, while nMinutes only chooses which training values
// are looked up. With 0 minutes no value is looked up and each level is shown unchanged.
void CDlgEcoTimeBuy::ShowSettlement(int nMinutes) {
    const int nTotal = GetTotalMinutes();
    // Whole division: 120 minutes cost 8 stones, and a rest of less than 15 minutes adds nothing
    // to the number shown.
    ShowNumber(m_staPrice, nTotal / MINUTES_PER_STONE);
    ShowNumber(m_staBlessingPrice, m_nExtraMinutes / MINUTES_PER_STONE);
    ShowHoursMinutes(m_staTime, kEcoTime, nTotal);

    CHero& hero = g_objHero;
    const int nLevel = hero.GetLevel();
    const long long i64Need = hero.CheckLevelData(0, nLevel);
    // The share of the current level already earned. At level 45 with 300 of 1200 points it is
    // 0.25, which gives 45.25; a need of 0 counts as no share, which avoids a division by zero.
    const double dShare = i64Need != 0 ? static_cast<double>(hero.GetExp()) / static_cast<double>(i64Need) : 0.0;
    const float fBefore = CutLevel(nLevel + dShare);
    float fAfter = fBefore;
    if (nMinutes > 0) {
        // The hero is looked up with id 0 and kind 0, the creatures below with their item id and
        // kind 1.
        const CHero::COfflineTraining* pResult = hero.FindOfflineTraining(static_cast<DWORD>(nMinutes), 0, 0);
        if (!pResult) {
            // Without the hero's value the levels cannot be drawn, so it is requested and the
            // level lines are left as they are. This method has to be called again once the value
            // is there.
            hero.RequestOfflineTraining(kEcoTrainingSettle, nMinutes);
            return;
        }
        // The values are in thousandths of a level: 46250 stands for 46.25.
        fAfter = pResult->fValue * 0.001f;
    }
    ShowLevels(m_staHeroLevel, fBefore, fAfter);

    const int nCreatures = std::min(static_cast<int>(CREATURES), hero.GetItemAmountIn(0));
    CRebornBestionItem* pRecords = GetRebornBestionItem();
    for (int i = 0; i < nCreatures; ++i) {
        CItem* pItem = hero.GetItem(i, 0);
        // A missing item leaves its own line alone; the index is also the line number, so the
        // others keep their places.
        if (!pItem) continue;
        const CRebornRecord* pRecord = pRecords ? pRecords->GetRecordOf(pItem->GetID()) : nullptr;
        // A creature with a reborn record takes level, level kind and experience from it. One
        // without a record uses the item's attribute 10, kind 1 and no experience, so it starts
        // from a whole level.
        const int nPetLevel = pRecord ? pRecord->GetAmount() : static_cast<int>(pItem->GetBstAttr(10));
        const long long i64PetNeed = hero.CheckLevelData(pRecord ? pRecord->GetLevelKind() : 1, nPetLevel);
        const long long i64PetExp = pRecord ? pRecord->GetExp() : 0;
        const double dFraction = i64PetNeed != 0 ? MulDiv64(i64PetExp, i64PetNeed, 100000) * 0.00001 : 0.0;
        const float fPetBefore = CutLevel(nPetLevel + dFraction);
        float fPetAfter = fPetBefore;
        // Unlike the hero, a creature without a value is not requested again; it shows the same
        // level before and after.
        if (nMinutes > 0)
            if (const CHero::COfflineTraining* pResult = hero.FindOfflineTraining(static_cast<DWORD>(nMinutes), pItem->GetID(), 1))
                fPetAfter = pResult->fValue * 0.001f;
        ShowLevels(m_staCreatureLevel[i], fPetBefore, fPetAfter);
    }
}

void CDlgEcoTimeBuy::OnOk() {
    g_objHero.RequestOfflineTraining(kEcoTrainingBuy, GetTotalMinutes());
    PostCmd(kEcoCmdOfferHidden, 0);
    ShowWindow(SW_HIDE);
}

void CDlgEcoTimeBuy::OnContinue() {
    // The window stays open here, unlike after the other buttons' handlers.
    if (CCastleManager* pCastle = GetCastleManager()) {
        pCastle->SendCastleAction29();
        pCastle->SetTargetId(2);
    }
}

void CDlgEcoTimeBuy::OnRecharge() {
    int nType = 0;
    IniDataGet("ini/oem.dat", "AccountSetup", "Type", &nType, FALSE);
    // A type other than 0 takes the page address from the ini file, and type 0 takes it from the
    // game texts. If no address is found no page opens, but the leave command is still posted and
    // the window hidden.
    if (nType != 0) {
        char szUrl[256] = "";
        if (IniStringGetEx("./ini/oem.dat", "VipLink", "URL", szUrl, sizeof szUrl, FALSE) && szUrl[0] != 0)
            OpenWebPage(szUrl);
    } else if (const char* pszPage = GameText(kEcoRechargePage); pszPage[0] != 0) {
        OpenWebPage(pszPage);
    }
    PostCmd(kEcoCmdLeave, 3);
    ShowWindow(SW_HIDE);
}

void CDlgEcoTimeBuy::OnClose() {
    ShowWindow(SW_HIDE);
    RedLine(kEcoClosed);
}

LRESULT CDlgEcoTimeBuy::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Dialogs send command 1 for Enter and 2 for Escape. Enter is swallowed so that it neither
    // buys nor closes; Escape acts as the close button, with its red line. The buy button has an
    // id of its own and still reaches the message map.
    if (message == WM_COMMAND && wParam == 1) return 0;
    if (message == WM_COMMAND && wParam == 2) {
        OnClose();
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
