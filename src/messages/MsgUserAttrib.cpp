// Attribute updates of one role: a list of (kind, value) entries applied in
// order to the role, the hero's own values and the interface.
#include "messages/MsgUserAttrib.h"

#include <climits>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/ArmorLook.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "role/RoleId.h"
#include "social/GuideManager.h"
#include "social/SyndicateManager.h"
#include "social/NobilityManager.h"

namespace {

// Twelve bytes come before the list, with the role id at 4 and the count at 8. Entry 2 therefore
// starts at 12 + 8 * 2 = 28.
constexpr unsigned kAttribFirstEntry = 12;
constexpr unsigned kAttribEntrySize = 8;

// The status words: word 0 kind 70, word 1 kind 71, word 2 kind 26, word 3 kind 36.
int AttribStatusWord(DWORD dwKind) {
    // The result is an index into the four words gathered by Process. The -1 sends an entry on to
    // the experience or single-value handling instead.
    switch (dwKind) {
    case _USERATTRIB_STATUS0: return 0;
    case _USERATTRIB_STATUS1: return 1;
    case _USERATTRIB_STATUS2: return 2;
    case _USERATTRIB_STATUS3: return 3;
    default: return -1;
    }
}

// Kinds after which the hero's panels need no refresh.
bool AttribKeepsPanels(DWORD dwKind) {
    // Process asks this about the last entry of a message only, not about each one.
    return dwKind == _USERATTRIB_LIFE || dwKind == _USERATTRIB_MANA || dwKind == _USERATTRIB_MONEY3 ||
           dwKind == _USERATTRIB_EXP || dwKind == _USERATTRIB_MONEY || dwKind == _USERATTRIB_48 ||
           dwKind == _USERATTRIB_MONEY2;
}

// The hero's gold (the third currency): a rise shows its size class.
void AttribMoney3(CHero& hero, DWORD dwValue) {
    // The old amount must be read before it is overwritten, since the gain is measured against it.
    const DWORD dwOld = hero.m_dwMoney3;
    hero.m_dwMoney3 = dwValue;
    // The values are unsigned, so a drop has to leave here: the subtraction below would wrap to a
    // huge gain. An equal amount also leaves, and the last gain and its time stay as they were.
    if (dwValue <= dwOld) return;
    const DWORD dwGain = dwValue - dwOld;
    // Going from 50 to 500 is a gain of 450 and picks 1090002. The bounds belong to the upper
    // class: exactly 100 gives 1090002 and exactly 1000 gives 1090003.
    PostCmd(1312, dwGain < 100 ? 1090001 : (dwGain < 1000 ? 1090002 : 1090003));
    hero.m_dwMoney3Gain = dwGain;
    hero.m_dwMoney3GainTime = timeGetTime();
}

// The pair of experience words: parked on the hero while a hold flag is set.
void AttribApplyExp(CPlayer& role, bool bHero, DWORD dwLow, DWORD dwHigh) {
    // Two holds stop at different points. Hold A parks the words before anything is computed,
    // while hold B still lets the shown gain be set and keeps back only the experience itself. The
    // words are a total and not a difference, so a later pair simply replaces a parked one.
    CHero& hero = g_objHero;
    if (bHero && hero.m_bExpHoldA) {
        hero.m_dwParkedExp[0] = dwLow;
        hero.m_dwParkedExp[1] = dwHigh;
        return;
    }
    // Both halves are widened before the shift, because shifting a 32-bit value by 32 is
    // undefined. Low 5 with high 1 gives 4294967301.
    const long long i64Exp = static_cast<long long>(static_cast<UI64>(dwLow) | (static_cast<UI64>(dwHigh) << 32));
    // A gain from a far negative experience is held at the largest one.
    long long i64Gain = 0;
    // This must run before SetExp, which would make the old and new totals equal. A fall in
    // experience leaves the previously shown gain in place.
    if (i64Exp > role.GetExp() && bHero)
        hero.m_i64ShownExpGain = __builtin_sub_overflow(i64Exp, role.GetExp(), &i64Gain) ? LLONG_MAX : i64Gain;
    if (bHero && hero.m_bExpHoldB) {
        hero.m_dwParkedExp[0] = dwLow;
        hero.m_dwParkedExp[1] = dwHigh;
        return;
    }
    role.SetExp(i64Exp);
}

// Applies a packed look value: its parts are cut out by decimal division, and the whole number is
// also stored under its own kind. Queued commands, if they are due, run first, while the role
// still has its old look.
void AttribLook(CPlayer& role, bool bHero, DWORD dwValue) {
    if (bHero) {
        GetNobilityManager()->SetValue(1013);
    } else {
        CStatusSet mask{};
        // Bit 30 of status word 3. Only roles other than the hero are tested for it.
        mask.dwData[3] = 0x40000000;
        if (role.TestStatus(mask)) role.RunQueuedCommands();
    }
    role.SetFace(static_cast<int>(dwValue / 10000 % 100));
    role.m_Info.nSex = static_cast<int>(dwValue % 10);
    if (bHero) g_objHero.m_ucSex = static_cast<BYTE>(dwValue % 10);
    role.SetUserAttrib(_USERATTRIB_LOOK, dwValue);
    const int nTransform = static_cast<int>(dwValue / 1000000);
    // The form number goes to the second form if bit 24 of word 3 is set or if such a form already
    // exists. A role that has lost the status but still has the form is thus updated there too,
    // and not transformed on top of it.
    CStatusSet secondForm{};
    secondForm.dwData[3] = 0x1000000;
    if (role.TestStatus(secondForm) || role.HasSecondForm())
        role.SetSecondForm(nTransform);
    else
        role.Transform(nTransform);
    // Told only for a role the hero owns, and only when the new form number lies outside 6 to 9; 0
    // counts as outside.
    if ((nTransform < 6 || nTransform > 9) && role.IsOwnedByHero() && !bHero) PostCmd(3417, 0);
}

// Sets the level of any role. The notices for parts 32 to 35 and the help tip are kept for a real
// rise of the hero's own level.
void AttribLevel(CPlayer& role, bool bHero, DWORD dwValue) {
    // Read before SetLevel, or the rise could no longer be detected.
    const int nOld = role.GetLevel();
    role.SetLevel(static_cast<int>(dwValue));
    // Both bounds are cleared on every level entry of the hero, even if the level is unchanged or
    // lower.
    if (bHero) g_objHero.m_dwLevelBound[0] = g_objHero.m_dwLevelBound[1] = 0;
    if (bHero && static_cast<int>(dwValue) > nOld) {
        for (DWORD dwPart : {32u, 33u, 34u, 35u}) PostCmd(4031, dwPart);
        g_objHero.RunHelpTip(static_cast<int>(dwValue));
    }
    PostCmd(1026, 0);
}

// Stores a percentage under kind 28, cut to 100, so 250 is kept as 100. Other roles just store it;
// for the hero it counts only while m_bPercentOn is set, and otherwise the entry is dropped and
// the old value stays.
void AttribPercent(CPlayer& role, bool bHero, DWORD dwValue) {
    const DWORD dwCapped = dwValue > 100 ? 100 : dwValue;
    if (!bHero) {
        role.SetUserAttrib(_USERATTRIB_28, dwCapped);
        return;
    }
    if (!g_objHero.m_bPercentOn) return;
    SendMainWndMsg(WM_MY_MESSAGE, 1039, 0);
    role.SetUserAttrib(_USERATTRIB_28, dwCapped);
    if (dwValue == 100) PostCmd(1037, 0);
    if (dwValue == 0) PostCmd(1038, 0);
}

// The guidance values: the packed progress, the guide value (its mode, and
// the query while no timer ran since the reset) and the bonus stock.
void AttribGuide(DWORD dwKind, DWORD dwValue) {
    CGuideManager* pGuide = GetGuideManager();
    const int nValue = static_cast<int>(dwValue);
    switch (dwKind) {
    case 54: pGuide->SetMaskValue(nValue); break;
    case 55: pGuide->SetDigitValue(nValue); break;
    case _USERATTRIB_GUIDE_56:
        // The mode compares the new value with the stored one, so it has to be set before
        // SetGuideValue. A rise gives mode 4; an equal or lower value gives 0.
        pGuide->SetGuideMode(dwValue > pGuide->GetGuideValue() ? 4 : 0);
        pGuide->SetGuideValue(dwValue);
        if (pGuide->GetGuideTimerSecs() == 0) pGuide->SendGuideQuery();
        break;
    case 57: pGuide->SetBonusStock(nValue); break;
    case 59: pGuide->SetNibbleValue(nValue); break;
    case 72: pGuide->SetDigitOffset(nValue); break;
    default: break;
    }
}

// A help tip of the hero, when the entry is the hero's.
void AttribHelpTip(bool bHero, int nTip) {
    if (bHero) g_objHero.RunHelpTip(nTip);
}

// Fills the hero's four activity slots, one per kind. The caller passes kinds 84, 85, 86 and 91,
// so the default branch is kind 91.
void AttribActivity(DWORD dwKind, DWORD dwValue) {
    CHero& hero = g_objHero;
    switch (dwKind) {
    case _USERATTRIB_84: hero.m_dwActivity[0] = dwValue; break;
    // Slot 1 holds twice the value sent: 30 is kept as 60. StoreUserAttrib and the world entry
    // record double it in the same way, so a change to this unit must be made in all three places.
    case _USERATTRIB_85: hero.m_dwActivity[1] = dwValue * 2; break;
    case _USERATTRIB_86:
        hero.m_dwActivity[2] = dwValue;
        PostCmd(4124, 0);
        break;
    default:
        hero.m_dwActivity[3] = dwValue;
        PostCmd(4031, 32);
        break;
    }
}

// One entry on a role found in view.
void AttribApply(CPlayer& role, bool bHero, DWORD dwKind, DWORD dwValue) {
    CHero& hero = g_objHero;
    switch (dwKind) {
    case _USERATTRIB_LIFE:
        // A held life keeps the role's own value still, but the team's record below follows the
        // server all the same.
        if (!role.m_bLifeHeld) {
            role.SetLife(dwValue);
            // Roles that are neither players nor companions refresh their view twice.
            if (!role.IsPlayerLike() && role.m_Info.idOwner == 0) role.SetLife(dwValue);
        }
        hero.GetTeam().SetMemberLife(role.GetID(), dwValue);
        break;
    case _USERATTRIB_MAXLIFE:
        role.SetMaxLife(dwValue);
        hero.GetTeam().SetMemberMaxLife(role.GetID(), dwValue);
        break;
    case _USERATTRIB_MANA:
        // Checked before SetMana because it needs the old mana. With a maximum of 400, a drop from
        // 250 to 200 starts the automatic refill, while a drop to 201 does not, nor does a rise
        // from 100 to 150.
        if (bHero && dwValue < role.GetMana() && dwValue <= role.GetMaxMana() / 2) hero.ProcessAutoMana(TRUE);
        role.SetMana(dwValue);
        break;
    case _USERATTRIB_MAXMANA: role.SetMaxMana(dwValue); break;
    case _USERATTRIB_6:
        role.SetUserAttrib(dwKind, dwValue);
        PostCmd(1027, 0);
        break;
    case _USERATTRIB_9:
        role.SetUserAttrib(dwKind, dwValue);
        PostCmd(1055, 0);
        break;
    case _USERATTRIB_LOOK: AttribLook(role, bHero, dwValue); break;
    case _USERATTRIB_LEVEL: AttribLevel(role, bHero, dwValue); break;
    // Kind 17 is stored under kind 29. It is ignored while status word 2 has bit 0 together with
    // one of bits 24 to 27 or 29. Status entries of the same message are applied after the loop,
    // so this test sees the status from before the message.
    case _USERATTRIB_17: {
        CStatusSet set{};
        role.GetStatusSet(set);
        const DWORD dwWord2 = set.dwData[2];
        if ((dwWord2 & 1) && (dwWord2 & (0x1000000 | 0x2000000 | 0x4000000 | 0x8000000 | 0x20000000))) break;
        role.SetUserAttrib(_USERATTRIB_29, dwValue);
        break;
    }
    case _USERATTRIB_SYNDICATE:
        role.SetUserAttrib(dwKind, dwValue);
        // A role may have no syndicate manager; the attribute is stored and the notice posted in
        // either case.
        if (CSyndicateManager* pSyn = role.GetSynMgr()) pSyn->SetSynId(dwValue);
        PostCmd(1034, 0);
        break;
    case _USERATTRIB_7:
        role.SetUserAttrib(dwKind, dwValue);
        AttribHelpTip(bHero, static_cast<int>(dwValue));
        break;
    case _USERATTRIB_NOBILITY:
        role.SetUserAttrib(dwKind, dwValue);
        if (bHero) {
            hero.ShowNobilityEffect(static_cast<int>(dwValue), 0);
            hero.RunHelpTip(4);
        }
        break;
    case _USERATTRIB_25:
        role.SetUserAttrib(dwKind, dwValue);
        AttribHelpTip(bHero, 6);
        break;
    case _USERATTRIB_33:
        role.SetUserAttrib(dwKind, dwValue);
        AttribHelpTip(bHero, 2);
        break;
    case _USERATTRIB_GUIDE_54: case _USERATTRIB_GUIDE_55: case _USERATTRIB_GUIDE_56: case _USERATTRIB_GUIDE_57:
    case _USERATTRIB_GUIDE_58: case _USERATTRIB_GUIDE_59: case _USERATTRIB_GUIDE_72:
        AttribGuide(dwKind, dwValue);
        break;
    case _USERATTRIB_ARMOR:
        role.SetUserAttrib(dwKind, dwValue);
        // The attribute is stored for every role, but armor is shown only on ids in the player
        // range that are not also monster ids.
        if (IsPlayerId(role.GetID()) && !IsMonsterId(role.GetID())) ShowRoleArmor(role, dwValue);
        break;
    case _USERATTRIB_HAIR: role.SetHair(static_cast<int>(dwValue & 0xffff)); break;
    case _USERATTRIB_28: AttribPercent(role, bHero, dwValue); break;
    case _USERATTRIB_ATTACHED:
        if (bHero) {
            hero.m_idHeroAttached = dwValue;
            PostCmd(1234, 0);
        }
        // Zero stands for no follower and removes the present one; other values name the one to
        // create.
        if (dwValue != 0)
            role.CreateFollower(static_cast<int>(dwValue));
        else
            role.RemoveFollower();
        break;
    case _USERATTRIB_TITLE_73:
    case _USERATTRIB_TITLE:
        role.SetUserAttrib(dwKind, dwValue);
        // Both title kinds share the storing and the notices, but only kind 74 sets the title
        // kind.
        if (dwKind == _USERATTRIB_TITLE) role.m_dwTitleKind = dwValue;
        PostCmd(3042, 0);
        PostCmd(4031, 25);
        break;
    case _USERATTRIB_78:
        // Acts only on a zero value and only outside the main client, where this hero becomes the
        // lead role. The value itself is not stored.
        if (dwValue == 0 && !GetKeyedDataMgr()->IsMainClient()) {
            GetKeyedDataMgr()->SetLeadRoleId(hero.GetID());
            PostCmd(3737, 0);
        }
        break;
    case _USERATTRIB_80:
        // The hero's path and both targets are dropped before the new value is stored. The cell is
        // refreshed afterwards, so that refresh runs with the value already in place.
        if (bHero) {
            hero.StopAutoPath();
            hero.m_idLockTarget = 0;
            hero.m_idAutoTarget = 0;
        }
        role.SetUserAttrib(dwKind, dwValue);
        if (bHero) {
            CMyPos pos{0, 0};
            hero.GetPos(pos);
            hero.RefreshCellRole(pos.x, pos.y);
            PostCmd(4120, 0);
        }
        break;
    case _USERATTRIB_90: role.SetUserAttrib(dwKind, dwValue & 0xff); break;
    // Values kept as received.
    case _USERATTRIB_11: case _USERATTRIB_14: case _USERATTRIB_15: case _USERATTRIB_16:
    case _USERATTRIB_34:
        role.SetUserAttrib(dwKind, dwValue);
        role.m_dwAttrib34Second = dwValue;
        break;
    case _USERATTRIB_24: case _USERATTRIB_29: case _USERATTRIB_30:
    case _USERATTRIB_32: case _USERATTRIB_35: case _USERATTRIB_37:
    case _USERATTRIB_40: case _USERATTRIB_69: case _USERATTRIB_TITLE_77:
        role.SetUserAttrib(dwKind, dwValue);
        break;
    default:
        // The kinds below live in the hero's own fields or are kept only for the hero, so the same
        // entry for another role is ignored.
        if (!bHero) break;
        // Hero-only kinds.
        switch (dwKind) {
        case _USERATTRIB_MONEY3: AttribMoney3(hero, dwValue); break;
        case _USERATTRIB_MONEY: hero.m_dwMoney = dwValue; break;
        case _USERATTRIB_MONEY2: hero.m_dwMoney2 = dwValue; break;
        case _USERATTRIB_84: case _USERATTRIB_85: case _USERATTRIB_86: case _USERATTRIB_91:
            AttribActivity(dwKind, dwValue);
            break;
        case _USERATTRIB_75: case _USERATTRIB_76:
            hero.SetUserAttrib(dwKind, dwValue);
            PostCmd(3043, 0);
            break;
        case _USERATTRIB_87:
            hero.SetUserAttrib(dwKind, dwValue);
            for (DWORD dwPart : {33u, 34u, 35u}) PostCmd(4031, dwPart);
            break;
        case _USERATTRIB_22: case _USERATTRIB_39: case _USERATTRIB_41: case _USERATTRIB_48: case _USERATTRIB_52:
        case _USERATTRIB_81: case _USERATTRIB_82: case _USERATTRIB_83: case _USERATTRIB_88:
            hero.SetUserAttrib(dwKind, dwValue);
            break;
        default: break;
        }
        break;
    }
}

}  // namespace

// Writes the same places as the entry handling but posts nothing and starts no help tip. Money
// kinds 4, 46 and 64 and kind 85 are fields of the hero; given for another role they are dropped
// instead of falling into the general attribute store.
void StoreUserAttrib(CPlayer& role, int nKind, DWORD dwValue) {
    CHero& hero = g_objHero;
    const bool bHero = &role == &hero;
    switch (nKind) {
    case _USERATTRIB_MONEY3: if (bHero) hero.m_dwMoney3 = dwValue; break;
    case _USERATTRIB_MONEY: if (bHero) hero.m_dwMoney = dwValue; break;
    case _USERATTRIB_MONEY2: if (bHero) hero.m_dwMoney2 = dwValue; break;
    case _USERATTRIB_85: if (bHero) hero.m_dwActivity[1] = dwValue * 2; break;
    case _USERATTRIB_34:
        role.SetUserAttrib(nKind, dwValue);
        role.m_dwAttrib34Second = dwValue;
        break;
    default: role.SetUserAttrib(nKind, dwValue); break;
    }
}

// The index is not checked here, so callers stay below GetEntryAmount. Entry 3 has its kind at 36
// and its value at 40.
CMsgUserAttrib::Entry CMsgUserAttrib::GetEntry(int nIndex) const {
    const CMsgReader reader(*this);
    const unsigned nOffset = kAttribFirstEntry + kAttribEntrySize * static_cast<unsigned>(nIndex);
    return Entry{reader.U32(nOffset), reader.U32(nOffset + 4)};
}

int CMsgUserAttrib::GetEntryAmount() const {
    const CMsgReader reader(*this);
    return static_cast<int>(reader.Count(reader.U32(8), kAttribFirstEntry, kAttribEntrySize, MAX_ENTRIES));
}

// Walks the entries once in the order sent. Single values take effect at once, experience waits
// for its second half, and status words are collected and set together after the loop.
void CMsgUserAttrib::Process(void*) {
    const CMsgReader reader(*this);
    const OBJID idRole = reader.U32(4);
    const int nAmount = GetEntryAmount();
    CHero& hero = g_objHero;
    CPlayer* pRole = GetGameMapManager()->FindRoleInAllMaps(idRole, TRUE);
    if (!pRole) {
        // A team member out of view: only its life values.
        if (!hero.GetTeamMember(idRole)) return;
        for (int i = 0; i < nAmount; ++i) {
            const Entry entry = GetEntry(i);
            if (entry.dwKind == _USERATTRIB_LIFE) hero.GetTeam().SetMemberLife(idRole, entry.dwValue);
            if (entry.dwKind == _USERATTRIB_MAXLIFE) hero.GetTeam().SetMemberMaxLife(idRole, entry.dwValue);
        }
        return;
    }
    const bool bHero = pRole == &hero;
    // SetStatus takes all four words at once, so a word that no entry carries is passed as 0.
    // Entries for the same word are combined: 1 and 4 give 5.
    DWORD dwStatus[4] = {};
    bool bStatus = false;
    DWORD dwExpLow = 0, dwExpHigh = 0;
    for (int i = 0; i < nAmount; ++i) {
        const Entry entry = GetEntry(i);
        const int nWord = AttribStatusWord(entry.dwKind);
        if (nWord >= 0) {
            dwStatus[nWord] |= entry.dwValue;
            bStatus = true;
        } else if (entry.dwKind == _USERATTRIB_EXP) {
            // The low half only starts a value and clears the high half; nothing reaches the role
            // until kind 47 arrives. The low half must therefore come first in the list.
            dwExpLow = entry.dwValue;
            dwExpHigh = 0;
        } else if (entry.dwKind == _USERATTRIB_EXP_HIGH) {
            dwExpHigh |= entry.dwValue;
            AttribApplyExp(*pRole, bHero, dwExpLow, dwExpHigh);
        } else {
            AttribApply(*pRole, bHero, entry.dwKind, entry.dwValue);
        }
    }
    // The last entry alone decides. A list of kind 6 followed by mana posts no refresh here, while
    // mana followed by kind 6 does.
    if (bHero && nAmount > 0 && !AttribKeepsPanels(GetEntry(nAmount - 1).dwKind)) PostCmd(1026, 0);
    if (!bStatus) return;
    // A companion keeps its status while it is transformed or mounted.
    const bool bCompanion = !bHero && pRole->m_Info.idOwner != 0;
    // Only the collected status words are dropped here; the other entries have already been
    // applied.
    if (bCompanion && (pRole->IsTransformed() || pRole->IsMounted())) return;
    // Taken before SetStatus, which can change the answer. The transformation is ended only when
    // the hero was transformed or mounted before and is neither afterwards.
    const bool bWasTransformed = pRole->IsTransformed() || pRole->IsMounted();
    pRole->SetStatus(dwStatus[0], dwStatus[1], dwStatus[2], dwStatus[3]);
    if (bHero && bWasTransformed && !pRole->IsTransformed() && !pRole->IsMounted()) hero.EndTransformation();
}
