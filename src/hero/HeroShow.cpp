// The hero's drawing and its own effects: battle-power change digits,
// rise-star digits, the shadow copies, the event mark and the end of the
// carried transformation's zoom.
#include <cstdio>
#include <cstdlib>

#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "social/SocialManagers.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "platform/scene3d/Game3DEffect.h"
#include "role/GamePlayerSet.h"
#include "role/ScreenEffectManager.h"
#include "social/InvitationList.h"

namespace {

constexpr int kHeroPowerDigitStep = 25;
constexpr int kHeroStarDigitStart = 80;
constexpr int kHeroStarDigitStep = 35;
constexpr int kHeroEventMarkCells = 3;

}  // namespace

// Draws the hero, then its overlays, then one more copy for each shadow cell. A hidden hero draws
// none of these.
void CHero::Show(int nParam) {
    if (m_bHidden) return;
    CPlayer::Show(nParam);
    ShowChargeUp();
    ShowPowerDigits();
    ShowRiseStarDigits();
    GetCastleManager()->ShowEffects();
    if (m_vecShadowPos.empty()) return;
    // Drawing a copy moves the hero itself to the shadow's cell, so its cell, world and screen
    // positions are saved here and put back after the loop. Without that the hero would stay at
    // the last shadow.
    const CMyPos posCell = m_Info.posCell;
    const CMyPos posWorld = m_Info.posWorld;
    const CMyPos posScreen = m_Info.posScreen;
    for (const CMyPos& pos : m_vecShadowPos) {
        SetCellPosEx(pos.x, pos.y);
        // The base class draws the copy. Calling CHero::Show here would enter this loop again
        // without end.
        CPlayer::Show(nParam);
    }
    m_Info.posCell = posCell;
    m_Info.posWorld = posWorld;
    m_Info.posScreen = posScreen;
}

// Sets up the digits of the change since the last call; ShowPowerDigits draws them each frame.
// Going from 1200 to 1350 gives "150": three digit effects from the up set, plus the "upword"
// effect.
void CHero::ShowPowerChange() {
    const int nPower = m_nBattlePower;
    if (nPower == m_nLastBattlePower) return;
    const bool bUp = nPower > m_nLastBattlePower;
    char szDigits[16];
    std::snprintf(szDigits, sizeof szDigits, "%d", std::abs(nPower - m_nLastBattlePower));
    const size_t nDigits = std::char_traits<char>::length(szDigits);
    while (m_vecPowerDigit.size() < nDigits) m_vecPowerDigit.push_back(Game3DEffectCreate(nullptr));
    // The digit list only grows and is reused. Every slot is cleared first, so after a three-digit
    // change a one-digit change leaves slots 1 and 2 empty instead of showing old digits.
    for (size_t i = 0; i < m_vecPowerDigit.size(); ++i) {
        IGame3DEffect* pDigit = m_vecPowerDigit[i];
        if (!pDigit) continue;
        pDigit->ClearAll();
        if (i >= nDigits) continue;
        char szName[32];
        std::snprintf(szName, sizeof szName, bUp ? "upnumeber%d" : "downnumber%d", szDigits[i] - '0');
        pDigit->Add(szName, 1);
    }
    m_objEffect.Add(bUp ? "upword" : "downword");
    // Stored last, because the direction and the difference above are measured against the old
    // value.
    m_nLastBattlePower = nPower;
}

void CHero::ShowPowerDigits() {
    CGameMap* pMap = GetMap();
    if (!pMap || m_vecPowerDigit.empty()) return;
    // A copy, so stepping along the digits does not move the hero.
    CMyPos posWorld = m_Info.posWorld;
    const int nLift = GetNameOffset();
    for (IGame3DEffect* pDigit : m_vecPowerDigit) {
        // The step comes before the null check, so a digit without an effect leaves a gap and the
        // others keep their places. The first digit stands one step, 25 world units, from the
        // hero.
        posWorld.x += kHeroPowerDigitStep;
        if (!pDigit) continue;
        int nBgX = 0, nBgY = 0;
        pMap->World2Bg(posWorld.x, posWorld.y, &nBgX, &nBgY);
        pDigit->Process();
        pDigit->Show(nBgX, nBgY - nLift, -1);
    }
}

// Returns 0 when the star has no record, the result of DoAction when the record asks for an
// action, and otherwise 1. The digit effects are created on first use and kept for later calls.
int CHero::ShowRiseStar(int nStar) {
    IRoleDataEx* pData = RoleDataQueryEx();
    const platform::data::CRiseStarInfo* pRecord = pData ? pData->QueryInfo31(nStar) : nullptr;
    if (!pRecord) return 0;
    if (pRecord->dwShow != 0) {
        char szName[20];
        if (!m_pRiseStarUnit) m_pRiseStarUnit = Game3DEffectCreate(nullptr);
        // The star is split into decimal digits: 27 gives "risestar7" for the unit and "risestar2"
        // for the ten. Below 10 no ten is added.
        std::snprintf(szName, sizeof szName, "risestar%d", nStar % 10);
        if (m_pRiseStarUnit) m_pRiseStarUnit->Add(szName, 1);
        if (nStar / 10 > 0) {
            std::snprintf(szName, sizeof szName, "risestar%d", nStar / 10);
            if (!m_pRiseStarTen) m_pRiseStarTen = Game3DEffectCreate(nullptr);
            if (m_pRiseStarTen) m_pRiseStarTen->Add(szName, 1);
        }
        m_objEffect.Add("risestar");
    }
    if (pRecord->dwAction != 0) return DoAction(180, nullptr);
    return 1;
}

void CHero::ProcessRiseStar() {
    if (m_pRiseStarUnit) m_pRiseStarUnit->Process();
    if (m_pRiseStarTen) m_pRiseStarTen->Process();
}

void CHero::ShowRiseStarDigits() {
    if (!m_pRiseStarUnit && !m_pRiseStarTen) return;
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    int nBgX = 0, nBgY = 0;
    pMap->World2Bg(m_Info.posWorld.x, m_Info.posWorld.y, &nBgX, &nBgY);
    int nX = nBgX + kHeroStarDigitStart;
    // Digits are placed from right to left, so the unit comes first: it stands at 80 - 35 = 45
    // from the hero's background x, the ten at 10. A missing unit still uses up its step.
    for (IGame3DEffect* pDigit : {m_pRiseStarUnit, m_pRiseStarTen}) {
        nX -= kHeroStarDigitStep;
        if (pDigit) pDigit->Show(nX, nBgY, -1);
    }
}

void CHero::ProcessEventMark() {
    CInvitationList* pList = GetInvitationList();
    // The sender gets no mark of its own; the mark belongs to heroes near the sender.
    if (pList->IsSender(GetID())) return;
    CGameMap* pMap = GetMap();
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable70* pTable = pData ? pData->GetTable70() : nullptr;
    if (!pMap || !pTable || !pTable->Has(pMap->GetDocID(), 1)) return;
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    CPlayer* pSender = pSet ? pSet->GetPlayer(pList->GetHost(), FALSE) : nullptr;
    if (!pSender) return;
    const int nDx = std::abs(m_Info.posCell.x - pSender->m_Info.posCell.x);
    const int nDy = std::abs(m_Info.posCell.y - pSender->m_Info.posCell.y);
    if (nDx > kHeroEventMarkCells && nDy > kHeroEventMarkCells) {
        m_bEventMarkShown = FALSE;
        return;
    }
    // The flag lets the effect start once and not on every call while the sender stays near.
    if (!m_bEventMarkShown) {
        ShowRoleEffect("dayrob_godli");
        m_bEventMarkShown = TRUE;
    }
}

// Timer 6 brings the map scale back to 128 in steps of 4. From 100 it takes seven ticks to reach
// 128, and the next tick ends the zoom.
void CHero::OnTimer(int nType) {
    CPlayer::OnTimer(nType);
    if (nType != 6) return;
    CGameMap* pMap = GetMap() ? GetMap() : GetGameMap();
    const int nScale = pMap->GetBaseScale();
    if (nScale < 128) {
        pMap->SetScale(nScale + 4, 0);
        return;
    }
    // A step can pass the goal, as from 126 to 130, so the scale is set to exactly 128 before the
    // timer, flag 21 and the screen effect are removed.
    pMap->SetScale(128, 0);
    DelTimer(6);
    DelFlag(21);
    GetScreenEffectManager2()->DelEffect("numen_carr1");
}

// The cells are picked once, around where the hero stands now, and do not follow it later. A count
// of 0 or less leaves the list empty, which ends the copies in Show.
void CHero::SetShadowCount(int nCount) {
    m_vecShadowPos.clear();
    const CMyPos posCell = m_Info.posCell;
    for (int i = 0; i < nCount; ++i) {
        const int nX = posCell.x + RandomRange(-10, 10);
        const int nY = posCell.y + RandomRange(-10, 10);
        m_vecShadowPos.push_back(CMyPos{nX, nY});
    }
}

void CHero::ShowTitleStrip(const char* pszText, int nX, int nY, int nWidth, DWORD dwColor, DWORD dwBackColor) {
    SafeStrCopy(m_titleStrip.szText, sizeof(m_titleStrip.szText), pszText ? pszText : "");
    m_titleStrip.nX = nX;
    m_titleStrip.nY = nY;
    m_titleStrip.nWidth = nWidth;
    m_titleStrip.dwColor = dwColor;
    m_titleStrip.dwBackColor = dwBackColor;
}
