// The pick-up icons: the icon of gained money or a gained item shows above
// the item-bag button, drops into it and lights the button for a second; a
// gained creature item does the same over the creature button. The messages
// leave the gains on the hero (money, item type, creature item type and
// their ticks); the panel draws them once a frame.
#include "hero/Hero.h"
#include "messages/MsgSocialKit.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"

namespace {

constexpr int kPickUpIconSize = 32;
constexpr int kPickUpRise = 50;
constexpr DWORD kFadeInEndMs = 250;
constexpr DWORD kHoldEndMs = 350;
constexpr DWORD kDropEndMs = 750;
constexpr DWORD kLitEndMs = 1750;

platform::data::IDataAni* MoneyIcon(DWORD dwAmount) {
    const char* pszTitle = dwAmount < 100 ? "1090000" : (dwAmount < 1000 ? "1090010" : "1090020");
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni("ani/MapItemIcon.Ani", pszTitle, 0, 30000) : nullptr;
}

platform::data::IDataAni* TypeIcon(DWORD idType) {
    IRoleData* pRoleData = RoleDataQuery();
    return pRoleData ? pRoleData->QueryAni68(idType, 0) : nullptr;
}

// One track's icon at time t of its animation over a button (screen rectangle).
void ShowDroppingIcon(platform::data::IDataAni* pAni, const RECT& rcButton, DWORD t) {
    IMyBitmap* pFrame = pAni ? pAni->GetFrame(0) : nullptr;
    if (!pFrame || t > kDropEndMs) return;
    const int nX = rcButton.left;
    const int nY = rcButton.top - kPickUpRise;
    if (t <= kFadeInEndMs) {
        // Fades in from half to full strength.
        const int nAlpha = static_cast<int>((1.0 - (kFadeInEndMs - t) * 0.002) * 255);
        pFrame->ShowEx(nX, nY, nullptr, kPickUpIconSize, kPickUpIconSize, nAlpha, 0);
        pFrame->SetColor(255, 255, 255, 255);
    } else if (t <= kHoldEndMs) {
        pFrame->ShowEx(nX, nY, nullptr, kPickUpIconSize, kPickUpIconSize, 0, 0);
    } else {
        const int k = static_cast<int>((t - kHoldEndMs) / 30);
        const int nAlpha = static_cast<int>((1.0 - 30 * k * 0.001) * 255);
        pFrame->ShowEx(nX, nY + k * k / 4, nullptr, kPickUpIconSize, kPickUpIconSize, nAlpha, 0);
        pFrame->SetColor(255, 255, 255, 255);
    }
}

}  // namespace

void CDlgMain::ShowPickUpIcons() {
    if (!msgsocial::WorldEntered()) return;
    CHero& hero = g_objHero;
    CHeroItemValues& gains = hero.GetItemValues();
    const DWORD dwNow = timeGetTime();

    // The bag: an item gained, else money.
    DWORD& idItemType = gains.idLastGainType[0];
    if (idItemType != 0 || hero.m_dwMoney3Gain != 0) {
        DWORD& dwStart = idItemType != 0 ? gains.dwLastGainTime[0] : hero.m_dwMoney3GainTime;
        const DWORD t = dwNow - dwStart;
        CKvHoverButton* pBag = GetMainButton(1007);
        if (pBag) {
            RECT rc{0, 0, 0, 0};
            pBag->GetWindowRect(&rc);
            ShowDroppingIcon(idItemType != 0 ? TypeIcon(idItemType) : MoneyIcon(hero.m_dwMoney3Gain), rc, t);
            if (t > kDropEndMs) pBag->SetChecked(1);
            if (t > kLitEndMs && !m_pMembers->m_dlgItemBag.IsWindowVisible()) pBag->SetChecked(0);
        }
        if (t > kLitEndMs) {
            idItemType = 0;
            hero.m_dwMoney3Gain = 0;
            dwStart = dwNow;
        }
    }

    // The creature button: a creature item gained.
    DWORD& idCreature = gains.idLastGainType[1];
    if (idCreature != 0) {
        DWORD& dwStart = gains.dwLastGainTime[1];
        const DWORD t = dwNow - dwStart;
        CKvHoverButton* pPet = GetMainButton(1009);
        if (pPet) {
            RECT rc{0, 0, 0, 0};
            pPet->GetWindowRect(&rc);
            ShowDroppingIcon(TypeIcon(idCreature), rc, t);
            if (t > kDropEndMs) pPet->SetChecked(1);
            if (t > kLitEndMs && !m_pMembers->m_dlgBestionMain.IsWindowEnabled()) pPet->SetChecked(0);
        }
        if (t > kLitEndMs) {
            idCreature = 0;
            dwStart = dwNow;
        }
    }
}
