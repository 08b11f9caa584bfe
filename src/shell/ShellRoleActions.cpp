// What a left click on a role does: the operate mode's request to a player
// and, in the normal mode, the action of a non-player role's kind.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/Player.h"
#include "role/RoleId.h"
#include "shell/MyShellDlg.h"
#include "social/RequestFilter.h"
#include "social/SocialManagers.h"
#include "social/SyndicateManager.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"

namespace {

constexpr DWORD kRoleChannelSystem = 2005;
constexpr DWORD kRoleColorRed = 0xff0000;

void ShowRoleRefusal(DWORD idText) { g_objChatMsgManager.AddMsgById(idText, kRoleChannelSystem, kRoleColorRed, 0, 0, 0); }

bool IsModePlayer(const CPlayer* pRole) { return pRole && (IsPlayerId(pRole->GetRoleId()) || pRole->m_Info.bOwned); }

// Records the request kind and shows 170053 (the target's name and the
// kind's text) when the target refuses it.
BOOL IsRequestRefused(CPlayer* pRole, int nKind, DWORD idKindText) {
    CRequestFilter* pFilter = GetRequestFilter();
    pFilter->Record(pRole->GetRoleId(), nKind);
    if (!pFilter->IsRefused(pRole->GetRoleId(), nKind)) return FALSE;
    char szText[512];
    FormatGameText(szText, sizeof szText, GameText(170053), {pRole->GetName(), GameText(idKindText)});
    ShowMsgBox(szText);
    return TRUE;
}

// The hero's apprentice level limit: text 161244 as a number, 50 when it is none.
int ApprenticeLevelLimit() {
    const char* pszText = GameText(161244);
    char* pEnd = nullptr;
    const long nValue = std::strtol(pszText, &pEnd, 10);
    if (pEnd == pszText || nValue <= 0 || nValue > 100000) return 50;
    return static_cast<int>(nValue);
}

}  // namespace

BOOL CMyShellDlg::ClickRoleInMode(CPlayer* pRole, UINT nFlags, int, int) {
    CHero& hero = g_objHero;
    const OBJID idRole = pRole->GetRoleId();
    const bool bPlayer = IsModePlayer(pRole);
    switch (m_nOperateMode) {
    case 0:
    case 3:
    case 47:
        if (pRole->m_Info.nRoleKind == 500) return TRUE;
        if (IsMonsterId(idRole) && hero.GetHolySpiritType() == 1) {
            ShowRoleRefusal(300204);
            return TRUE;
        }
        (void)nFlags;
        hero.FollowAttack(pRole, 1, TRUE, TRUE);
        return TRUE;
    case 4:
        SetOperateMode(0);
        if (!bPlayer) {
            ShowRoleRefusal(260002);
            return TRUE;
        }
        if (IsRequestRefused(pRole, 6, 170059)) return TRUE;
        hero.ApplyAddFriend(idRole, 0);
        return TRUE;
    case 16:
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        if (pRole->m_Info.nSex == hero.m_Info.nSex) {
            ShowRoleRefusal(230189);
            return TRUE;
        }
        if (IsRequestRefused(pRole, 11, 170061)) return TRUE;
        hero.Court(pRole);
        return TRUE;
    case 20: {
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        if (hero.GetLevel() < ApprenticeLevelLimit()) {
            PostCmd(3908, 290025);
            return TRUE;
        }
        if (IsRequestRefused(pRole, 10, 170064)) return TRUE;
        hero.ApplyApprentice(idRole);
        return TRUE;
    }
    case 22: {
        if (!bPlayer) return FALSE;
        SetOperateMode(0);
        CSyndicateManager* pSyn = hero.GetSynMgr();
        if (pSyn && pSyn->GetAllyAmount() >= 5) {
            ShowRoleRefusal(160256);
            return TRUE;
        }
        CSyndicateManager* pTargetSyn = pRole->GetSynMgr();
        if (pSyn && pTargetSyn && pSyn->IsAlly(pTargetSyn->GetSynId())) {
            ShowRoleRefusal(160257);
            return TRUE;
        }
        if (!pTargetSyn || pTargetSyn->GetRank() != 1000) {
            ShowRoleRefusal(160259);
            return TRUE;
        }
        if (pSyn) pSyn->SendAllyRequest(idRole);
        ShowRoleRefusal(160295);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void CMyShellDlg::ClickRoleByKind(CPlayer* pRole) {
    CHero& hero = g_objHero;
    switch (pRole->m_Info.nRoleKind) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 15: case 27: case 29: case 30: case 32:
    case 47: case 48: case 100: case 121: case 123: case 126: case 200:
        hero.TalkToNpc(pRole->GetRoleId(), 0);
        break;
    case 9: ShowRoleRefusal(10352); break;
    case 22: ShowRoleRefusal(10354); break;
    case 21:
        if (hero.GetLevel() >= pRole->GetLevel())
            hero.FollowAttack(pRole, 1, TRUE, TRUE);
        else
            ShowRoleRefusal(64002);
        break;
    case 24: hero.FollowAttack(pRole, 1, TRUE, TRUE); break;
    case 39:
    case 40: {
        CGameMap* pMap = GetGameMap();
        const int nDir = pMap->GetDirection(pRole->GetPosX(), pRole->GetPosY(), hero.GetPosX(), hero.GetPosY());
        pRole->SetDir(((nDir + 1) % 8 + 8) % 8);
        CCastleManager* pCastle = GetCastleManager();
        pCastle->SetTargetId(pRole->GetRoleId());
        pCastle->ShowCastleInfo(1);
        break;
    }
    default: break;
    }
}
