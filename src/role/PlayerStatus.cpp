/*
 * Turns a new 128-bit status set into visible and audible changes on the player. SetStatus first
 * lets ApplyStatusEffects add and remove the effects listed in the role data, then compares old
 * and new sets bit by bit and passes each gained or lost bit it visits to OnStatusChange, whose
 * branches hold the hard-coded reactions. m_status is replaced last, since both passes need the
 * old set to see what changed. The icon methods work separately: they are run when drawing, and
 * combine this player's status with the icon and status information kept by the hero.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Player"
// A player's reactions to its status bits and flags, the data-driven status
// effects, the timed statuses and the status icons over the name.
#include <cstring>
#include <new>
#include <strings.h>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "effects/RideFlySword.h"
#include "hero/Hero.h"
#include "hero/NoticePoster.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/scene3d/RoleView.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "views/TargetInfo.h"

namespace {

// Data records write "no name" either as an empty string or as exactly "NULL" in capitals, so both
// must be filtered before a name reaches an effect or sound call.
BOOL IsNullName(const std::string& str) { return str.empty() || str == "NULL"; }

// True when every bit of the mask is present. An empty mask therefore counts as held by any set,
// the opposite of Shares, which finds nothing in common with it.
BOOL Holds(const CStatusSet& have, const CStatusSet& mask) {
    for (int i = 0; i < 4; ++i)
        if ((have.dwData[i] & mask.dwData[i]) != mask.dwData[i])
            return FALSE;
    return TRUE;
}

// One common bit is enough: 0x5 and 0x4 share, 0x5 and 0x2 do not.
BOOL Shares(const CStatusSet& a, const CStatusSet& b) {
    for (int i = 0; i < 4; ++i)
        if (a.dwData[i] & b.dwData[i])
            return TRUE;
    return FALSE;
}

// Compares whole sets, so a mask with the wanted bit plus another one fails. OnStatusChange relies
// on this to choose at most one branch per mask.
BOOL IsBit(const CStatusSet& mask, int nBit) {
    const CStatusSet bit = StatusMask(nBit);
    for (int i = 0; i < 4; ++i)
        if (mask.dwData[i] != bit.dwData[i])
            return FALSE;
    return TRUE;
}

void ChatLineOfName(DWORD idText, const char* pszName) {
    char szLine[256];
    FormatGameText(szLine, sizeof szLine, GameText(idText), {pszName});
    g_objChatMsgManager.AddMsg(szLine, 2005, 0xff0000, 0, 0, 0);
}

}  // namespace

// Orders the sets like two signed 64-bit numbers, words 1 and 0 first and then words 3 and 2, with
// the upper word of each pair signed and the lower one unsigned. A set with 0x80000000 in word 1
// thus sorts before one with 0 there. All four words take part, so two sets are the same map key
// only when they are identical.
bool CPlayer::CStatusKeyLess::operator()(const CStatusSet& a, const CStatusSet& b) const {
    const int a1 = static_cast<int>(a.dwData[1]), b1 = static_cast<int>(b.dwData[1]);
    if (a1 != b1) return a1 < b1;
    if (a.dwData[0] != b.dwData[0]) return a.dwData[0] < b.dwData[0];
    const int a3 = static_cast<int>(a.dwData[3]), b3 = static_cast<int>(b.dwData[3]);
    if (a3 != b3) return a3 < b3;
    return a.dwData[2] < b.dwData[2];
}

// Creates the sword object on first use and keeps it for later calls. Callers must test the
// result, because a failed allocation gives null.
CRideFlySword* CPlayer::GetRideFlySword() {
    if (!m_pRideFlySword) {
        m_pRideFlySword = new (std::nothrow) CRideFlySword;
        if (!m_pRideFlySword) {
            ASSERT(m_pRideFlySword);
            return nullptr;
        }
    }
    // The role is set on each call, not just at creation, so the sword points at this player
    // whenever a caller gets it.
    m_pRideFlySword->SetRole(this);
    return m_pRideFlySword;
}

// Bits present in both sets or absent from both cause no call, so sending the same set twice runs
// no OnStatusChange branch the second time.
void CPlayer::SetStatus(DWORD dw0, DWORD dw1, DWORD dw2, DWORD dw3) {
    const CStatusSet setNew{{dw0, dw1, dw2, dw3}};
    ApplyStatusEffects(setNew);
    auto visit = [&](int nBit) {
        const CStatusSet mask = StatusMask(nBit);
        const BOOL bHave = Holds(m_status, mask), bWill = Holds(setNew, mask);
        if (!bHave && bWill)
            OnStatusChange(mask, 1);
        else if (bHave && !bWill)
            OnStatusChange(mask, 2);
    };
    // The order matters where branches depend on each other: the bits above 64 react first, then
    // bit 0, then 1 to 63 upwards. In a switch from bit 3 to bit 4, the loss of 3 is therefore
    // handled before the gain of 4.
    for (int n = 65; n < 128; ++n)
        visit(n);
    visit(0);
    for (int n = 1; n < 64; ++n)
        visit(n);
    // Must stay the last step. Stored earlier, the new set would equal the one it is compared with
    // and no change would be found.
    m_status = setNew;
}

// Walks the status records of the role data. A record starts when the new set shares any bit with
// its mask and the old set did not hold the whole mask; it ends when the new set shares none and
// the old set held it all. With mask 0x3, going from 0 to 0x1 starts it, 0x3 to 0x1 changes
// nothing and 0x3 to 0 ends it.
void CPlayer::ApplyStatusEffects(const CStatusSet& setNew) {
    IRoleData* pData = RoleDataQuery();
    if (!pData)
        return;
    const int nAmount = pData->QueryInfo21();
    for (int i = 0; i < nAmount; ++i) {
        const platform::data::CStatusEffectInfo* pRecord = pData->QueryInfo22(i);
        if (!pRecord)
            continue;
        if (TestStatusBit(28) && !IsBit(setNew, 28))
            ShowRoleEffect("skill_ymlchop_dis");
        const CStatusSet mask{{pRecord->dwStatus0, pRecord->dwStatus1, pRecord->dwStatus2, pRecord->dwStatus3}};
        if (Shares(setNew, mask)) {
            if (!Holds(m_status, mask)) {
                // The Test call keeps an object that is already listed from being added a second
                // time.
                if (!IsNullName(pRecord->strObject) && !m_listTimedEffect.Test(pRecord->strObject.c_str()))
                    AddTimedEffect(pRecord->strObject.c_str(), 0, 0);
                if (!IsNullName(pRecord->strEffect))
                    ShowRoleEffect(pRecord->strEffect.c_str());
            }
        } else if (Holds(m_status, mask)) {
            if (!IsNullName(pRecord->strObject))
                m_listTimedEffect.Del(pRecord->strObject.c_str());
            if (!IsNullName(pRecord->strEffect))
                DelRoleEffect(pRecord->strEffect.c_str());
        }
    }
}

// Expects a single-bit mask; one with several bits matches no branch. An nChange of 1 means the
// bit was gained, and any other value is handled as a loss.
void CPlayer::OnStatusChange(const CStatusSet& mask, int nChange) {
    const BOOL bSet = nChange == 1;
    const BOOL bHero = this == &g_objHero;
    const BOOL bHeroSide = bHero || IsCreature();
    auto command = [this](int nType, BOOL bOwnCell) {
        CommandInfo cmd = MakeCommand(nType);
        cmd.nDir = m_Info.nDir;
        if (bOwnCell)
            cmd.posTarget = m_Info.posCell;
        SetCommand(&cmd, 0);
    };
    // Flag 34 follows the command: taking off removes it and landing sets it. The position is
    // synchronized before the command is built.
    auto takeOffCommand = [this](BOOL bTakeOff) {
        SyncPos(0);
        CommandInfo cmd = MakeCommand(bTakeOff ? _COMMAND_STOP112 : _COMMAND_STOP113);
        cmd.nDir = m_Info.nDir;
        SetCommand(&cmd, 0);
        if (bTakeOff)
            DelFlag(34);
        else
            AddFlag(34);
    };
    // Filled only in the branches that need it, because GetRideFlySword creates the object when
    // there is none yet.
    CRideFlySword* pSword = nullptr;
    if (IsBit(mask, 102)) {
        if (bSet)
            g_objHero.SetCountDown(100, 0);
        else
            StopSkillTrack();
    } else if (IsBit(mask, 121)) {
        if (bSet)
            g_objHero.SetCountDown(100, 0);
    } else if (IsBit(mask, 118)) {
        if (!bHero) {
            if (bSet)
                m_objEffect.Add(g_objHero.m_idAttackTarget == m_Info.id ? "combattarget" : "combating");
            else {
                // Both names are removed because the hero may have picked another target since the
                // bit was gained, so the name chosen then can't be worked out again now.
                m_objEffect.Del("combattarget");
                m_objEffect.Del("combating");
            }
        }
    } else if (IsBit(mask, 65)) {
        if (!bSet) {
            SyncPos(0);
            PostCmd(4148, m_Info.id);
        }
    } else if (IsBit(mask, 67)) {
        if (bSet) {
            SetFadeOutStart(timeGetTime());
            IRoleData* pData = RoleDataQuery();
            if (const platform::data::CMonsterTypeInfo* pType = pData ? pData->QueryInfo10(m_Info.idType) : nullptr) {
                if (!IsNullName(pType->strEffect))
                    m_objEffect.Add(pType->strEffect.c_str());
                if (!IsNullName(pType->strSound))
                    pData->PlaySound3D(pType->strSound.c_str(), m_Info.posWorld.x, m_Info.posWorld.y, 0, 3000, 0, 100);
            }
        }
    } else if (IsBit(mask, 3) || IsBit(mask, 4)) {
        // Bits 3 and 4 share one branch as flight variants 0 and 1. Bit 12 also flies variant 0,
        // so the three have to hand the sword over to each other instead of stopping and
        // restarting it.
        const int nVariant = IsBit(mask, 3) ? 0 : 1;
        if (!(pSword = GetRideFlySword()))
            return;
        if (bSet) {
            SetSwordLook(static_cast<DWORD>(GetProfession()) * 1000);
            // ChangeFly is for a sword already in the air. With flag 32 set, a switch from bit 3
            // to bit 4 skips StopFly when 3 is lost, then calls ChangeFly(1) here, after which the
            // flag is dropped. A player with bit 12 who gains bit 4 also changes over, while one
            // who gains bit 3 needs no call, as variant 0 is already flying.
            if (TestFlag(32) || (nVariant == 1 && TestStatusBit(12)))
                pSword->ChangeFly(nVariant);
            else if (!TestStatusBit(12))
                pSword->StartFly(nVariant);
            PostCmd(3956, static_cast<DWORD>(nVariant));
            DelFlag(32);
            if (nVariant == 1 && !bHero)
                SetActionSpeed(145, TRUE);
        } else if (nVariant == 0) {
            if (!TestFlag(32) && !TestStatusBit(12)) {
                pSword->StopFly();
                ClearSwordLook();
                if (bHero)
                    PostCmd(3957, 0);
            }
        } else {
            if (!TestFlag(32)) {
                if (!TestStatusBit(12)) {
                    pSword->StopFly();
                    ClearSwordLook();
                } else {
                    // Bit 12 still needs the sword, so losing bit 4 falls back to variant 0 and
                    // keeps the sword look.
                    pSword->ChangeFly(0);
                }
            }
            if (bHero)
                PostCmd(3957, 1);
            else
                SetActionSpeed(85, TRUE);
        }
    } else if (IsBit(mask, 5)) {
        command(bSet ? _COMMAND_LIE : _COMMAND_STAND, FALSE);
    } else if (IsBit(mask, 6)) {
        SetIntValue(bSet ? 1 : 0);
    } else if (IsBit(mask, 7)) {
        if (bSet)
            m_objEffect.Add("bsteat_have");
        else
            m_objEffect.Del("bsteat_have");
    } else if (IsBit(mask, 87)) {
        command(bSet ? 28 : 29, TRUE);
    } else if (IsBit(mask, 12)) {
        // Bit 12 leaves the sword alone while bits 3, 4 or 23 or a mount are in charge of
        // movement. GetRideFlySword stands last in the chain so that no sword is created when an
        // earlier test fails.
        if (!TestStatusBit3or4() && !TestStatusBit(23) && m_Info.idMount == 0 && (pSword = GetRideFlySword())) {
            if (bSet) {
                SetSwordLook(static_cast<DWORD>(GetProfession()) * 1000);
                pSword->StartFly(0);
            } else {
                pSword->StopFly();
                ClearSwordLook();
            }
        }
    } else if (IsBit(mask, 66)) {
        if (IsPlayerId(m_Info.id) || m_Info.bOwned) {
            SetActionSpeed(bSet ? 110 : 100, TRUE);
            // If this role is the hero's current target, its life is asked for again once the bit
            // is gone.
            if (!bSet && g_objHero.m_idAttackTarget == m_Info.id && m_Info.id != 0) {
                GetTargetInfo().QueryLife(m_Info.id);
            }
        }
    } else if (IsBit(mask, 23)) {
        if (bSet) {
            if ((pSword = GetRideFlySword()))
                pSword->StartCloudFly();
            // The hero gets only the cloud flight itself. For other players the pending commands
            // are flushed and the position synchronized before the take-off command is given.
            if (!bHero) {
                FlushCommands();
                SyncPos(1);
                SetViewPart(26, 1);
                takeOffCommand(TRUE);
                SetActionSpeed(145, TRUE);
                if (m_pIRoleView) {
                    m_pIRoleView->AddPartEffect(3, "body_air_cyc");
                    m_pIRoleView->AddPartEffect(3, "foot_cloud_cyc");
                }
            }
        } else if (!m_Info.bOwned) {
            if ((pSword = GetRideFlySword()))
                pSword->StopCloudFly();
            if (!bHero) {
                FlushCommands();
                // A mounted player gets the landing command, which also sets flag 34; one without
                // a mount starts an action on the spot instead.
                if (m_Info.idMount != 0)
                    takeOffCommand(FALSE);
                else
                    StartActionHere(GetRoleData(8), m_Info.nDir);
                SetActionSpeed(85, TRUE);
                if (m_pIRoleView) {
                    m_pIRoleView->DelPartEffect(3, "body_air_cyc");
                    m_pIRoleView->DelPartEffect(3, "foot_cloud_cyc");
                }
            }
        }
    } else if (IsBit(mask, 33)) {
        if (bSet)
            ChatLineOfName(290235, GetName());
    } else if (IsBit(mask, 37)) {
        if (bSet) {
            AddPresentationFlags(16);
            if (bHeroSide)
                PostCmd(4041, 1);
        } else {
            if (bHero)
                PostCmd(4041, 0);
            RemovePresentationFlags(16);
        }
    } else if (IsBit(mask, 39)) {
        if (bSet) {
            if (bHeroSide)
                CNoticePoster().Post(113);
            // StartLineEffect adds an effect of this same name to the target of a line, so the bar
            // is removed both when bit 39 comes and when it goes.
            DelRoleEffect("skill_progress_bar");
            AddPresentationFlags(32);
        } else {
            RemovePresentationFlags(32);
            DelRoleEffect("skill_progress_bar");
        }
    } else if (IsBit(mask, 24)) {
        if (bHero)
            PostCmd(bSet ? 4245 : 4246, 0);
    } else if (IsBit(mask, 73)) {
        if (bSet) {
            if (bHero) {
                // The hero's factor is read from a game text, where text that is not a number
                // gives 0.0, the value other players get directly.
                SetDisplayFactor(static_cast<float>(std::atof(GameText(300286))));
                g_objHero.StartStealthTimer(1000);
            } else {
                SetDisplayFactor(0.0f);
                PostCmd(4260, m_Info.id);
            }
        } else {
            StartFactorChange(2000);
        }
    } else if (IsBit(mask, 31)) {
        if (bSet)
            ChatLineOfName(290234, GetName());
    } else if (IsBit(mask, 40)) {
        if (bHero) {
            if (bSet)
                g_objHero.AddFlag(8);
            else
                g_objHero.RestartTimedFlag();
        }
    } else if (IsBit(mask, 58)) {
        const BOOL bPlainHero = bHero && !g_objHero.IsGMName();
        if (bPlainHero) {
            PostCmd(3969, bSet ? 1 : 0);
            if (bSet)
                CNoticePoster().Post(133);
            ClearCounter();
            PostCmd(3970, bSet ? 1 : 0);
        }
        char szEffect[256];
        SafeStrCopy(szEffect, sizeof szEffect, GameText(290424));
        // The effect name comes from a game text; an empty text or "null" in any letter case turns
        // the effect off. The Test calls below avoid adding it twice or removing it when it isn't
        // there.
        if (szEffect[0] && strcasecmp(szEffect, "null") != 0) {
            if (bSet && !m_objEffect.Test(szEffect))
                m_objEffect.Add(szEffect);
            else if (!bSet && m_objEffect.Test(szEffect))
                m_objEffect.Del(szEffect);
        }
    } else if (IsBit(mask, 120)) {
        if (!bSet)
            SetStatus120Word(0);
    }
}

// Finds only the exact mask an entry was stored under; a mask that merely contains it gives null.
// The pointer leads into the map itself, so a later SetStatusInfo for the same mask changes what
// it shows.
const CPlayer::CStatusInfo* CPlayer::FindStatusInfo(const CStatusSet& mask) const {
    auto it = m_mapStatusInfo.find(mask);
    return it != m_mapStatusInfo.end() ? &it->second : nullptr;
}

void CPlayer::SetStatusInfo(DWORD dw0, DWORD dw1, DWORD dw2, DWORD dw3, const CStatusInfo& info) {
    m_mapStatusInfo[CStatusSet{{dw0, dw1, dw2, dw3}}] = info;
}

// Tries two routes for an icon's key pair. Pairs in the table stand for one status bit, which this
// player must have and for which the hero must hold status information. If that fails, or the pair
// is not in the table, the keys are taken as words 2 and 3 of a status mask, and the hero's icon
// set must know the pair. The pair 153 and 0 thus tests bit 22 first, then word 2 against 153.
BOOL CPlayer::HasStatusIcon(DWORD dwLow, DWORD dwHigh) {
    static const struct {
        DWORD dwLow;
        DWORD dwHigh;
        int nBit;
    } s_mapped[] = {{153, 0, 22}, {154, 0, 41}, {155, 0, 42}, {156, 0, 43}, {157, 0, 30}, {158, 0, 32},
                    {159, 0, 38}, {260, 0, 45}, {261, 0, 47}, {264, 0, 56}, {0, 0x20000000, 23}};
    for (const auto& m : s_mapped) {
        if (m.dwLow == dwLow && m.dwHigh == dwHigh) {
            const CStatusSet bit = StatusMask(m.nBit);
            if (g_objHero.FindStatusInfo(bit) && TestStatusBit(m.nBit))
                return TRUE;
            break;
        }
    }
    if (g_objHero.GetStatusIcons().Find(dwLow, dwHigh) && TestStatus(CStatusSet{{0, 0, dwLow, dwHigh}}))
        return TRUE;
    return FALSE;
}

void CPlayer::CollectStatusIcons() {
    // Cleared before the data check, so without role data the list is empty and not left over from
    // an earlier call.
    m_vecStatusIcon.clear();
    IRoleData* pData = RoleDataQuery();
    if (!pData)
        return;
    const int nAmount = pData->QueryInfo87();
    for (int i = 0; i < nAmount; ++i) {
        const CIconInfo* pIcon = pData->QueryInfo88(i);
        if (pIcon && HasStatusIcon(static_cast<DWORD>(pIcon->nKey1), static_cast<DWORD>(pIcon->nKey2)))
            m_vecStatusIcon.push_back(pIcon);
    }
}

// Rebuilds the list for each drawing and empties it afterwards, so no pointers into the role data
// are kept between calls.
void CPlayer::ShowStatusIcons(int x, int y) {
    CollectStatusIcons();
    IRoleData* pData = RoleDataQuery();
    int nX = x;
    for (const void* p : m_vecStatusIcon) {
        const CIconInfo* pIcon = static_cast<const CIconInfo*>(p);
        if (platform::data::IDataAni* pAni = pData ? pData->QueryInfo86(pIcon->strPicture.c_str(), 0) : nullptr)
            pAni->ShowEx(0, nX, y - 4, nullptr, 32, 32, 0, 0);
        // Advances even when a picture is missing, which leaves a gap: from x = 100 the slots are
        // at 100, 124 and 148.
        nX += 24;
    }
    m_vecStatusIcon.clear();
}

// Reports a kick back only for a step from a cell with a non-zero block value to one with zero,
// and only while flag 10 is set. It shows the effect and text but moves nothing; the result tells
// the caller.
BOOL CPlayer::KickBack(int x0, int y0, int x1, int y1) {
    CGameMap* pMap = GetMap();
    if (!TestFlag(10) || !pMap)
        return FALSE;
    if (pMap->GetCellBlock(x0, y0) == 0 || pMap->GetCellBlock(x1, y1) != 0)
        return FALSE;
    ShowRoleEffect("AstroctKickback");
    if (this == &g_objHero || IsCreature())
        g_objChatMsgManager.AddMsg(GameText(230290), 2005, 0xff0000, 0, 0, 0);
    return TRUE;
}

// Flag 22 mirrors flag 21. It has no branch of its own here, so setting it from this method cannot
// lead to a further change.
int CPlayer::OnFlagChange(int nFlag, BOOL bSet) {
    if (nFlag == 12 && TestFlag(15)) {
        CGamePlayerSet* pSet = GetPlayerSet();
        // Runs on either change of flag 12 while flag 15 is set, and takes this player's id out of
        // its creator's shadow trail. Without a player set or a creator id there is nothing to
        // look up.
        if (CPlayer* pCreator = pSet && m_idCreator ? pSet->GetPlayer(m_idCreator, TRUE) : nullptr)
            pCreator->GetShadowTrail().RemoveId(m_Info.id);
    } else if (nFlag == 21) {
        if (bSet)
            AddFlag(22);
        else
            DelFlag(22);
    }
    return 0;
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
