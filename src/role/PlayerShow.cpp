/*
 * Draws one role for a frame in a fixed order: tests that can end the call, the body, the texts
 * and hover boxes, then the effects. The body filter and the text rules are decided separately, so
 * a role whose body is filtered out can still show texts. The inner guarded blocks hand their
 * verdict out through a flag that is tested after the catch. Effects are tested for before they
 * are added, since this code runs again for each drawing.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Player"
// The per-frame drawing of every role the interactive layer draws: whether it
// is seen, whether its body is drawn, its overhead texts and hover boxes, and
// the effects bound to its statuses.
#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/CrashGuard.h"
#include "base/FunctionHideMgr.h"
#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/NormalMsgBox.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/RoleRecordMap.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/RoleView.h"
#include "role/GameUI.h"
#include "role/Player.h"
#include "social/GuideManager.h"
#include "social/SocialManagers.h"
#include "views/CorpsWarManager.h"

namespace {

// The bits add up to 47; bit 16 is left out, so that flag alone does not keep a role shown.
constexpr DWORD kKeptRelationBits = 2 | 1 | 4 | 8 | 32;

// Both ranges include their end values.
BOOL IsHoverMonsterId(OBJID id) {
    return (id >= 400001u && id <= 599999u) || (id >= 801001u && id <= 829999u);
}
BOOL IsCastleBuildingId(OBJID id) { return id >= 4000000002u && id <= 4000079999u; }

}  // namespace

void CPlayer::Show(int /*nParam*/) {
    DEBUG_TRY
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    const OBJID id = m_Info.id;
    const BOOL bHero = this == &g_objHero;
    const BOOL bOwned = m_Info.bOwned;
    const BOOL bPlayer = IsPlayerId(id);
    const BOOL bPlayerOrOwned = bPlayer || bOwned;
    // An owned creature is grouped with the players by the filters below, not with the creatures.
    const BOOL bCreatureId = IsCreatureId(id) && !bOwned;
    const BOOL bNotPlayerLike = !IsPlayerLike();
    CFunctionHideMgr* pHide = GetFunctionHideMgr();
    IGameUI* pUI = GetGameUI();
    // Without a UI object nothing is filtered. The result limits the body and the texts alike, but
    // the hero's body is exempt.
    const BOOL bPassesPlayerOnly = !pUI || !pUI->GetPlayerOnlyMode() || bPlayerOrOwned || IsSpiritId(id);

    // Visibility.
    BOOL bStop = FALSE;
    // The hero skips the mask, hide-all and status 73 tests; only being out of view or hidden by
    // stealth stops it here.
    DEBUG_TRY
    if (!IsInView())
        bStop = TRUE;
    else if (!bHero && ((pHide->TestDisplayMask(1) && bNotPlayerLike) ||
                        (pHide->TestDisplayMask(2) && bPlayer && m_Info.nRoleKind == 11) ||
                        pHide->TestDisplayMask(4) || pHide->GetHideAll()))
        bStop = TRUE;
    else if (TestStatusBit(73) && !bHero)
        bStop = TRUE;
    else if (IsHiddenByStealth())
        bStop = TRUE;
    DEBUG_CATCH("CPlayer::Show__1")
    if (bStop)
        return;
    // A role with an owner stays undrawn until its owner switch is set, which OnActionDone does
    // for summoned avatars.
    DEBUG_TRY
    if (pHide->GetHideNonPlayers() && bNotPlayerLike)
        bStop = TRUE;
    else if (m_Info.idOwner != 0 && m_Info.nOwnerSwitch == 0)
        bStop = TRUE;
    DEBUG_CATCH("CPlayer::Show__2")
    if (bStop)
        return;

    {
        CMyPos posScreen{0, 0}, posWorld{0, 0};
        // On failure the last carried position is kept.
        if (GetCarriedPos(posScreen, posWorld))
            m_posCarriedScreen = posScreen;
    }

    // Body.
    DEBUG_TRY
    CGuideManager* pGuide = GetGuideManager();
    // One filter decides, in order of precedence: guide flags, players only, hide others. While a
    // guide flag is set, the other two do not affect the body. With both guide flags set, a player
    // eligible for either kind is drawn.
    BOOL bGoOn = FALSE;
    if (pGuide->TestFlags(4) || pGuide->TestFlags(8)) {
        if (bHero || IsCreature() || bNotPlayerLike)
            bGoOn = TRUE;
        else if (bPlayerOrOwned)
            bGoOn = (pGuide->TestFlags(4) && pGuide->CanBeGuide(this, 0)) ||
                    (pGuide->TestFlags(8) && pGuide->CanBeGuide(this, 1));
    } else if (pHide->GetPlayersOnly()) {
        bGoOn = bHero || !(bCreatureId || m_Info.nRoleKind == 13 || !bPlayerOrOwned || TestDisplayFlags(1));
    } else if (pHide->IsHideOthers()) {
        bGoOn = bHero || IsCreature() || bNotPlayerLike || TestDisplayFlags(kKeptRelationBits) ||
                g_objHero.IsOwnClientRole(id);
    } else {
        bGoOn = TRUE;
    }
    if (bGoOn && (bPassesPlayerOnly || bHero))
        CRole::Show();
    DEBUG_CATCH("CPlayer::Show__3")

    // Team members' life bars.
    if (!bHero && g_objHero.GetTeamMemberAmount() > 0 && g_objHero.GetTeamMember(id))
        ShowLife();

    // An end time of 0 means nothing is pending. The signed difference keeps working when the
    // clock wraps: an end of 0xFFFFFFF0 and a present time of 0x10 differ by 32, so the effect is
    // removed.
    if (m_dwTeamForbidEnd != 0 && static_cast<int>(timeGetTime() - m_dwTeamForbidEnd) > 0) {
        m_dwTeamForbidEnd = 0;
        m_objEffect.Del("TeamForbid");
    }

    // Texts.
    DEBUG_TRY
    const BOOL bHeroSide = bHero || IsCreature();
    // The role that is hit gets full information and perhaps a hover box; the others get at most
    // life bar, name and syndicate.
    if (HitTest(0)) {
        // While others are hidden, a player that is neither on the hero's side nor marked by a
        // kept relation shows no information, unless the map shows all.
        const BOOL bSkipInfo = pHide->IsHideOthers() && !pMap->GetShowAllInfo() && !bHeroSide && !bNotPlayerLike &&
                               !TestDisplayFlags(kKeptRelationBits);
        if (!bSkipInfo && bPassesPlayerOnly) {
            if (m_Info.bFrozen && m_dwStatueNumber != 0)
                ShowStatueNumber();
            else
                ShowInfo();
        }
        int nMouseX = 0, nMouseY = 0;
        GetMousePos(&nMouseX, &nMouseY);
        if (m_Info.nRoleKind == 140) {
            if (const RoleRecord* pRecord = GetRoleRecordMap()->GetRecord(id))
                ShowNormalMsgBox(GameText(pRecord->ucFlag ? 170091 : 170090), nMouseX, nMouseY, 12, -1, 0);
        } else if ((m_nMonsterInfoKind == 200 || m_nMonsterInfoKind == 210) && IsHoverMonsterId(id) && !bOwned) {
            char szText[512];
            FormatGameText(szText, sizeof szText, GameText(m_nMonsterInfoKind == 200 ? 170138 : 170139),
                           {static_cast<int>(m_ucMonsterInfo)});
            // The box goes 20 above the mouse, or 20 below it near the top edge: y 50 gives 30,
            // but y 15 gives 35.
            ShowNormalMsgBox(szText, nMouseX, nMouseY <= 20 ? nMouseY + 20 : nMouseY - 20, 12, -1, 0);
            if (m_nMonsterInfoKind == 200)
                SetViewPart51(m_ucMonsterInfo != 0 && GetLife() != 0 ? 1 : 0);
        } else if (GetCorpsWarManager()->IsOwnSide(m_Info.nRoleKind, GetName()) &&
                   GetCorpsWarManager()->CanDeposit()) {
            char szText[128];
            const DWORD dwMax = GetMaxLife(), dwLife = GetLife();
            // A maximum of 0 takes the other branch, which keeps the division below from dividing
            // by zero.
            if (dwMax != dwLife && dwMax != 0) {
                // The missing part of the life is applied to the base amount and cut to a whole
                // number: life 750 of 1000 with base 400 gives 100.
                const int nShare = static_cast<int>(static_cast<double>(dwMax - dwLife) / dwMax * m_nCorpsWarBase);
                FormatGameText(szText, sizeof szText, "%s%d\n%s%d",
                               {GameText(240155), static_cast<int>(dwLife), GameText(240156), nShare});
            } else {
                SafeStrCopy(szText, sizeof szText, GameText(240157));
            }
            ShowNormalMsgBox(szText, nMouseX, nMouseY, 12, -1, 0);
        }
    } else {
        BOOL bTexts = m_Info.nRoleKind == 16 || m_Info.nRoleKind == 33 || pMap->GetShowAllInfo() != 0;
        // In this id range, status 65 or 67 hides the texts even when the map shows all.
        if (bTexts && id >= 400001u && id <= 499999u && (TestStatusBit(67) || TestStatusBit(65)))
            bTexts = FALSE;
        if (bTexts) {
            if (bHero)
                ShowLife();
            else if (g_objHero.IsAllLifeBarMap(pMap->GetDocID()) && !TestStatusBit(65))
                ShowLife();
            BOOL bName = bPassesPlayerOnly;
            // An unowned castle building keeps its name hidden while castle value 5 is 0.
            if (bName && IsCastleBuildingId(id) && !bOwned && GetCastleManager()->GetCastleData(5) == 0)
                bName = FALSE;
            if (bName) {
                // For a frozen role with a statue number, the number stands in place of the name.
                if (m_Info.bFrozen && m_dwStatueNumber != 0) {
                    ShowStatueNumber();
                    ShowSyndicate(-255);
                } else {
                    ShowName(-255);
                    ShowSyndicate(-255);
                }
            }
        }
    }
    DEBUG_CATCH("CPlayer::Show__4")

    DEBUG_TRY
    ShowBoothPicture();
    DEBUG_CATCH("CPlayer::Show__5")

    // Creature look effect.
    if (bCreatureId) {
        // The id range alone does not prove the object's type, so the cast may give null.
        if (const CPet* pPet = dynamic_cast<const CPet*>(this)) {
            const CPetLookRecord* pLook = pPet->GetAppearEffectKey();
            IRoleData* pData = RoleDataQuery();
            if (pLook && pLook->c != 0 && pData) {
                // The key joins both values: a of 2 and b of 15 give 302 * 1000 + 15 = 302015.
                const platform::data::CTextListInfo* pRecord =
                    pData->QueryInfo57(static_cast<DWORD>((pLook->a + 300) * 1000 + pLook->b), 4);
                // The sixth text is read below, so shorter records are passed over.
                if (pRecord && pRecord->vecText.size() >= 6) {
                    const std::string& strName = pRecord->vecText[5];
                    if (!strName.empty() && strName != "null" && !m_objEffect.Test(strName.c_str()))
                        m_objEffect.Add(strName.c_str(), 0, 0, 0, 0);
                }
            }
        }
    }

    // Body effects of status 23.
    if (TestStatusBit(23) && m_pIRoleView) {
        for (const char* pszName : {"body_air_cyc", "foot_cloud_cyc"})
            if (!m_pIRoleView->HasPartEffect(3, pszName))
                m_pIRoleView->AddPartEffect(3, pszName);
    }

    m_objNumber[0].Show(m_Info.posScreen.x, m_Info.posScreen.y - 100, TestStatusBit(65));
    m_objNumber[1].Show(m_Info.posScreen.x, m_Info.posScreen.y - 100, TestStatusBit(65));
    DEBUG_CATCH("CPlayer::Show")
}

void CPlayer::ShowStatueNumber() {
    m_objNumberView.SetOwner(m_Info.id);
    m_objNumberView.SetValues(m_dwStatueNumber, 0);
    const CMyPos pos = GetOverheadPoint();
    // The number is lifted clear of the role: from y 200, with font size 12, height 5 and body
    // height 90, it lands at 200 - 24 - 5 - 90 = 81.
    m_objNumberView.SetPos(pos.x, pos.y - 2 * CMyBitmap::GetFontSize() - GetHeight() -
                                      GetOverheadBodyHeight(FALSE, FALSE, FALSE));
    m_objNumberView.Show();
}

#undef MY_SOURCE_FILE
// Ends the special source name set at the top.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
