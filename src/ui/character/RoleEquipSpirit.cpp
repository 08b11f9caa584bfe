// The spirit page of the role panel: the companion spirit's level, its
// experience and energy with the speed the luck area and a status add, the
// cultivation row, the bottleneck marks, the luck-area line and the buttons
// that send the spirit out, call it back and open the luck-area window.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/LuckTerraMgr.h"
#include "role/HolySpirit.h"
#include "social/GuideManager.h"
#include "ui/character/DlgRoleEquip.h"
#include "ui/organisation/LuckAreaWindows.h"

namespace {

constexpr DWORD kSpiritTextLevel = 230286, kSpiritTextEnergy = 230287, kSpiritTextSpeed = 230288;
constexpr DWORD kSpiritTextSpeedBonus = 300280, kSpiritTextExp = 340100, kSpiritTextBottleneck = 280101;
constexpr DWORD kSpiritTextOwnArea = 300305, kSpiritTextOtherArea = 300304, kSpiritTextReviving = 300274;
constexpr DWORD kSpiritTextBaseSpeed = 230289, kSpiritTextSoulRelease = 240127;
constexpr int kDefaultBaseSpeed = 10;
// Status 25 adds its own share to the energy speed.
constexpr int kStatusEnergyBonus = 25;
constexpr DWORD kCmdLuckAreaWindow = 4249;
constexpr int kEventLevel = 9, kEventEnergy = 10, kEventBottleneck = 7, kEventSpeed = 16;
constexpr int kEventAreaLink = 18, kEventArea = 19;
constexpr int kBottleneckPerson = 1, kBottleneckSpirit = 2;
constexpr int kActionResting = 8, kActionAbsorbing = 245, kPreviewDirection = 7;
const char* const kEffectAbsorb = "vigourabsorb";
const char* const kEffectSpeed = "skd_su";
const char* const kEffectArea = "lucky_terra";

// Tests first, so that a refresh which runs again while the effect is up does not add it a second
// time.
void AddEffectOnce(CJxBaseWindow& wnd, const char* pszName) {
    if (!wnd.TestFgEffect(pszName)) wnd.AddFgEffect(pszName, FALSE, TRUE);
}

void RemoveEffect(CJxBaseWindow& wnd, const char* pszName) {
    if (wnd.TestFgEffect(pszName)) wnd.DeleteFgEffect(pszName);
}

}  // namespace

// The base is read from the guide data on the first call and kept until the program ends. A
// missing text, or one that atoi reads as 0, gives 10, and that value then stays too, so the guide
// data has to be loaded before the first call.
int CDlgRoleEquip::GetBaseEnergySpeed() {
    static const int s_nBase = [] {
        const char* pszBase = GetGuideManager()->GetStrData(static_cast<int>(kSpiritTextBaseSpeed));
        const int nBase = pszBase ? std::atoi(pszBase) : 0;
        return nBase != 0 ? nBase : kDefaultBaseSpeed;
    }();
    return s_nBase;
}

// InitSpiritPage works on these members, so the binding has to come first. The effect carrier
// m_staTopEffect is bound here as well, although InitSpiritPage leaves it out of the controls it
// adds.
void CDlgRoleEquip::BindSpiritPage(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_SPIRIT_BG, m_imgSpiritBack);
    DDX_Control(pDX, IDC_SPIRIT_STAGE_BACK, m_staSpiritStageBack);
    DDX_Control(pDX, IDC_SPIRIT_STAGE_NAME, m_staSpiritStageName);
    DDX_Control(pDX, IDC_SPIRIT_STAGE_PICTURE, m_imgSpiritStagePicture);
    DDX_Control(pDX, IDC_SPIRIT_SOUL_RELEASE, m_imgSpiritSoulRelease);
    DDX_Control(pDX, IDC_SPIRIT_LEVEL, m_staSpiritLevel);
    DDX_Control(pDX, IDC_SPIRIT_EXP, m_staSpiritExp);
    DDX_Control(pDX, IDC_ENERGY_SPEED, m_staEnergySpeed);
    DDX_Control(pDX, IDC_ENERGY_TEXT, m_staEnergyText);
    DDX_Control(pDX, IDC_ENERGY_BAR, m_prgEnergy);
    DDX_Control(pDX, IDC_LUCK_AREA, m_btnLuckArea);
    DDX_Control(pDX, IDC_LUCK_AREA_TEXT, m_staLuckArea);
    DDX_Control(pDX, IDC_BOTTLENECK_PERSON, m_imgBottleneckPerson);
    DDX_Control(pDX, IDC_BOTTLENECK_SPIRIT, m_imgBottleneckSpirit);
    DDX_Control(pDX, IDC_TOP_EFFECT, m_staTopEffect);
}

void CDlgRoleEquip::InitSpiritPage() {
    m_nEnergySpeed = GetBaseEnergySpeed();
    // The background first, so that the page draws over it; it takes no clicks.
    AddCtrl(&m_imgSpiritBack, FALSE);
    // Added with TRUE, unlike the background above, which must not take the clicks meant for these
    // controls.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staSpiritStageBack, &m_imgSpiritStagePicture, &m_staSpiritStageName,
             &m_imgSpiritSoulRelease, &m_staSpiritLevel, &m_staSpiritExp, &m_staEnergySpeed, &m_prgEnergy,
             &m_staEnergyText, &m_btnLuckArea, &m_staLuckArea, &m_imgBottleneckPerson, &m_imgBottleneckSpirit})
        AddCtrl(pCtrl, TRUE);
    // The effect carrier is drawn by Show, after the others, and takes no clicks.
    m_imgSpiritBack.SetIconStyle(nullptr, 2, -1, nullptr);
    m_staSpiritStageBack.SetBackGroundAni("RoleInfo_ReMoment2BG");
    m_imgSpiritStagePicture.SetIconStyle("RoleInfo_ReMomentPic", 2, -1, nullptr);
    m_imgSpiritSoulRelease.SetIconStyle("RoleInfo_ArmsDisPic", 2, -1, nullptr);
    m_imgSpiritSoulRelease.SetTipShow(GameText(kSpiritTextSoulRelease), 0xFFFFFFFF, nullptr);
    m_prgEnergy.PreSetParam(0, 100, 1, 0, nullptr);
    for (CKvImage* pMark : {&m_imgBottleneckPerson, &m_imgBottleneckSpirit}) {
        pMark->SetIconStyle(nullptr, 2, -1, "RoleInfo_Bottleneck");
        pMark->SetTipShow(GameText(kSpiritTextBottleneck), 0xFFFFFFFF, nullptr);
    }
    // Their template captions only name them.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_imgSpiritBack, &m_staSpiritStageBack, &m_staSpiritStageName, &m_imgSpiritStagePicture,
             &m_imgSpiritSoulRelease, &m_staSpiritLevel, &m_staSpiritExp, &m_staEnergySpeed, &m_staEnergyText,
             &m_prgEnergy, &m_staLuckArea, &m_imgBottleneckPerson, &m_imgBottleneckSpirit, &m_staTopEffect})
        pCtrl->SetWindowTextA("");
    // ShowSpiritPage does not touch the bottleneck marks, so they are hidden separately here and
    // wait for UpdateBottleneck.
    ShowSpiritPage(SW_HIDE);
    m_imgBottleneckPerson.ShowWindow(SW_HIDE);
    m_imgBottleneckSpirit.ShowWindow(SW_HIDE);
}

// The controls in the list follow nShow as it is. The others have conditions of their own: the
// luck-area line can be hidden here but comes back through UpdateLuckArea, the two spirit buttons
// go through ShowSpiritButtons, and the bottleneck marks are left to UpdateBottleneck.
void CDlgRoleEquip::ShowSpiritPage(int nShow) {
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{
             &m_imgSpiritBack, &m_staSpiritStageBack, &m_staSpiritStageName, &m_imgSpiritStagePicture,
             &m_staSpiritLevel, &m_staSpiritExp, &m_staEnergySpeed, &m_staEnergyText, &m_prgEnergy, &m_btnLuckArea})
        pWnd->ShowWindow(nShow);
    // Needs both SW_SHOW and an open Xiuzhen; any other show value hides the picture.
    m_imgSpiritSoulRelease.ShowWindow(nShow == SW_SHOW && g_objHero.IsXiuzhenOpen() ? SW_SHOW : SW_HIDE);
    // The luck-area line shows only with an area.
    if (nShow == SW_HIDE) m_staLuckArea.ShowWindow(SW_HIDE);
    ShowSpiritButtons(nShow);
}

// Refreshes just the part of the page an event concerns. Level and energy read the spirit and do
// nothing without one, while the other events work from the hero and the luck area and so need no
// spirit. Unknown events are ignored.
void CDlgRoleEquip::OnSpiritEvent(int nEvent) {
    CHolySpirit* pSpirit = HeroSpirit();
    char sz[256];
    switch (nEvent) {
    case kEventLevel:
        if (!pSpirit) return;
        FormatGameText(sz, sizeof sz, GameText(kSpiritTextLevel), {pSpirit->GetLevel()});
        m_staSpiritLevel.SetWindowTextA(sz);
        UpdateBottleneck();
        break;
    case kEventEnergy: {
        if (!pSpirit) return;
        // The ratio is a fraction of 1 and the cast cuts instead of rounding: 0.456 becomes 45.6
        // and then 45. The text and the bar take the same number, so they cannot disagree.
        const int nPercent = static_cast<int>(pSpirit->GetExpRatio() * 100.0);
        FormatGameText(sz, sizeof sz, GameText(kSpiritTextEnergy), {nPercent});
        m_staEnergyText.SetWindowTextA(sz);
        m_prgEnergy.m_nValue = nPercent;
        m_staTopEffect.AddFgEffect(kEffectAbsorb, FALSE, TRUE);
        break;
    }
    case kEventBottleneck: UpdateBottleneck(); break;
    case kEventSpeed: UpdateEnergySpeed(); break;
    case kEventAreaLink:
    case kEventArea:
        // The area's bonus is part of the energy speed, so an area change has to refresh both.
        UpdateLuckArea();
        UpdateEnergySpeed();
        break;
    default: break;
    }
}

// The speed is the base plus a percentage of it. On the spirit page with status 25 the area's
// bonus and the status value are summed before they are applied: base 10, area 20 and status 30
// give 10 + 10 * 50 / 100 = 15. The division is whole, so base 10 with 25 percent gives 12.
// m_nEnergySpeed holds the last speed written, which spares rewriting an unchanged text.
void CDlgRoleEquip::UpdateEnergySpeed() {
    const LuckTerraInfo* pArea = GetLuckTerraMgr()->GetCurrentArea();
    const int nBonus = pArea ? pArea->GetBonusPercent() : 0;
    const int nBase = GetBaseEnergySpeed();
    char sz[128];
    if (m_bSpiritMode && g_objHero.TestStatusBit(kStatusEnergyBonus)) {
        const int nExtra = g_objHero.GetStatusIconValueB();
        const int nSpeed = nBase + nBase * (nBonus + nExtra) / 100;
        if (nSpeed != m_nEnergySpeed && nExtra != 0) {
            // The tip names what is added to the base, the area's share included: 15 over a base
            // of 10 shows 5.
            FormatGameText(sz, sizeof sz, GameText(kSpiritTextSpeedBonus), {nSpeed - nBase});
            m_staEnergySpeed.SetTipShow(sz, 0xFFFFFFFF, nullptr);
            m_nEnergySpeed = nSpeed;
            FormatGameText(sz, sizeof sz, GameText(kSpiritTextSpeed), {nSpeed});
            m_staEnergySpeed.SetWindowTextA(sz);
        }
        AddEffectOnce(m_staTopEffect, kEffectSpeed);
        return;
    }
    // Here the area's bonus counts alone; without an area it is 0 and the speed is the base.
    const int nSpeed = nBase + nBase * nBonus / 100;
    if (nSpeed != m_nEnergySpeed) {
        m_staEnergySpeed.SetTipShow("", 0xFFFFFFFF, nullptr);
        m_nEnergySpeed = nSpeed;
        FormatGameText(sz, 64, GameText(kSpiritTextSpeed), {nSpeed});
        m_staEnergySpeed.SetWindowTextA(sz);
    }
    // The speed effect belongs to the status case, so it goes even when the number has not
    // changed.
    RemoveEffect(m_staTopEffect, kEffectSpeed);
}

void CDlgRoleEquip::UpdateBottleneck() {
    // Both marks go first, so that a state back at 0 or a change between the person and spirit
    // pages leaves no old mark behind. At most one is shown again, chosen by m_bSpiritMode.
    m_imgBottleneckPerson.ShowWindow(SW_HIDE);
    m_imgBottleneckSpirit.ShowWindow(SW_HIDE);
    const int nState = g_objHero.GetXiuZhenState();
    if (nState != 0) (m_bSpiritMode ? m_imgBottleneckSpirit : m_imgBottleneckPerson).ShowWindow(SW_SHOW);
    // At the bottleneck the spirit rests; otherwise it absorbs, with its effect.
    if (!m_bSpiritMode || (nState & kBottleneckSpirit)) {
        // Off the spirit page the figure takes this resting action whatever the state, and loses
        // the absorbing effect.
        m_dummy.SetAction(g_objHero.GetRoleData(kActionResting), kPreviewDirection);
        RemoveEffect(m_staTopEffect, kEffectAbsorb);
    } else {
        // This sets the action alone; OnSpiritEvent adds the effect when an energy event arrives.
        m_dummy.SetAction(kActionAbsorbing, kPreviewDirection);
    }
}

// Does nothing off the spirit page, so leaving the page relies on ShowSpiritPage(SW_HIDE) to take
// the line away.
void CDlgRoleEquip::UpdateLuckArea() {
    if (!m_bSpiritMode) return;
    CLuckTerraMgr* pLuck = GetLuckTerraMgr();
    if (const LuckTerraInfo* pArea = pLuck->GetCurrentArea()) {
        char sz[1024];
        const char* pszFirst = pArea->strText1.c_str();
        const char* pszSecond = pArea->strText2.c_str();
        // The two texts take their arguments in different layouts: the one for another's area has
        // strText3 in front of the four values both share. A change to either text must keep its
        // own order.
        if (pLuck->IsOwnArea())
            FormatGameText(sz, sizeof sz, GameText(kSpiritTextOwnArea),
                           {pszSecond, pArea->nPosX, pArea->nPosY, pszFirst});
        else
            FormatGameText(sz, sizeof sz, GameText(kSpiritTextOtherArea),
                           {pArea->strText3.c_str(), pszSecond, pArea->nPosX, pArea->nPosY, pszFirst});
        m_staLuckArea.SetWindowTextA(sz);
        m_staLuckArea.ShowWindow(SW_SHOW);
        AddEffectOnce(m_staTopEffect, kEffectArea);
    } else {
        RemoveEffect(m_staTopEffect, kEffectArea);
        m_staLuckArea.ShowWindow(SW_HIDE);
    }
    // Reached with or without an area, and with m_bSpiritMode set, because of the return at the
    // top.
    m_dummy.ShowHeroForm(m_bSpiritMode);
}

// Professions 10 and 20 share one picture, 30 and 40 another, and the rest keep "RoleVrBG". This
// pairing differs from MasterWorkEffect, which puts 10 with 30 and 20 with 40. The old icon is
// cleared before the new one is set.
void CDlgRoleEquip::UpdateSpiritBackground() {
    if (!m_bSpiritMode) return;
    if (m_imgSpiritBack.HasIcon()) m_imgSpiritBack.ClearIcon();
    const int nProfession = g_objHero.GetProfession();
    const char* pszBack = "RoleVrBG";
    if (nProfession == 10 || nProfession == 20)
        pszBack = "Equip_Baby3BG";
    else if (nProfession == 30 || nProfession == 40)
        pszBack = "Equip_Baby4BG";
    m_imgSpiritBack.SetIcon(pszBack, 0, 0, 0, 0);
}

// A null stage name becomes an empty caption, and the Xiuzhen level serves directly as the frame
// number, so the frames of the picture must follow the levels.
void CDlgRoleEquip::RefreshSpiritStage() {
    m_imgSpiritSoulRelease.ShowWindow(g_objHero.IsXiuzhenOpen() ? SW_SHOW : SW_HIDE);
    const char* pszStage = g_objHero.GetXiuZhenName();
    m_staSpiritStageName.SetWindowTextA(pszStage ? pszStage : "");
    m_imgSpiritStagePicture.SetFrame(g_objHero.GetXiuZhenLevel());
}

// Works while the experience text is visible, so on opening the page ShowSpiritPage has to run
// before this.
void CDlgRoleEquip::RefreshSpiritExp() {
    CHolySpirit* pSpirit = HeroSpirit();
    if (!m_bSpiritMode || !pSpirit || !m_staSpiritExp.IsWindowVisible()) return;
    const long long nExp = pSpirit->GetExp();
    const long long nLevelExp = g_objHero.CheckLevelData(8, pSpirit->GetLevel());
    // The test for 0 avoids a division by zero when there is no level figure. The cast makes the
    // division a floating one: 250 of 1000 gives 25.0, where whole numbers would give 0.
    const double dPercent = nExp != 0 && nLevelExp != 0 ? static_cast<double>(nExp) / nLevelExp * 100.0 : 0.0;
    char sz[128];
    FormatGameText(sz, sizeof sz, GameText(kSpiritTextExp), {dPercent});
    m_staSpiritExp.SetWindowTextA(sz);
}

// Shows at most one of the two buttons, by m_bSpiritOut, and neither without a spirit. Show values
// other than SW_HIDE and SW_SHOW leave both as they are.
void CDlgRoleEquip::ShowSpiritButtons(int nShow) {
    if (nShow == SW_HIDE) {
        m_btnSpiritOut.ShowWindow(SW_HIDE);
        m_btnSpiritBack.ShowWindow(SW_HIDE);
        return;
    }
    if (nShow != SW_SHOW) return;
    const bool bSpirit = HeroSpirit() != nullptr;
    m_btnSpiritBack.ShowWindow(bSpirit && g_objHero.m_bSpiritOut ? SW_SHOW : SW_HIDE);
    m_btnSpiritOut.ShowWindow(bSpirit && !g_objHero.m_bSpiritOut ? SW_SHOW : SW_HIDE);
}

// Status 66 is refused with a text before anything is sent. The buttons are not swapped here; they
// follow m_bSpiritOut at the next ShowSpiritButtons.
void CDlgRoleEquip::OnBtnSpiritOut() {
    if (g_objHero.TestStatusBit66()) return g_objChatMsgManager.AddRefusalById(kSpiritTextReviving);
    g_objHero.SendHolySpiritOut();
}

// Calling back is refused under the same status as sending out, so the two checks should change
// together.
void CDlgRoleEquip::OnBtnSpiritBack() {
    if (g_objHero.TestStatusBit66()) return g_objChatMsgManager.AddRefusalById(kSpiritTextReviving);
    g_objHero.SendHolySpiritBack();
}

// The use data is asked for on each press, so the window does not depend on an earlier answer.
void CDlgRoleEquip::OnBtnLuckArea() {
    PostCmd(kCmdLuckAreaWindow, 1);
    luckarea::QueryUseData();
}
