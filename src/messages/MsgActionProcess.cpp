// The receive side of the action message: the codes handled before the role
// lookup, the lookup, the query for unknown roles and the dispatch table.
#include <array>
#include <cstdio>
#include <cstring>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMapManager.h"
#include "messages/MsgAction.h"
#include "messages/MsgActionRoles.h"
#include "messages/MsgActionViews.h"
#include "messages/MsgActionWorld.h"
#include "messages/MsgReader.h"

namespace {

// Both ends of the code range count, hence the + 1. ActionTable sizes its array with this and
// GetHandler indexes it by code minus ACTION_CODE_FIRST, so a new code outside the range needs the
// range widened first.
constexpr int kActionTableSize = ACTION_CODE_LAST - ACTION_CODE_FIRST + 1;
constexpr DWORD kActionQueryChannel = 2005;
constexpr DWORD kActionQueryColour = 0xff0000;

// One line of the dispatch list. ActionTable places entries by their code, so the order of the
// list carries no meaning. Two codes may share a handler, as actionShiftPosA and actionShiftPosB
// do.
struct ActionEntry {
    int nAction;
    CMsgAction::Handler pHandler;
};

// The codes that have a handler; every other code of the range is ignored.
constexpr ActionEntry kActionEntries[] = {
    {actionChgMap, msgaction::ChgMap},
    {actionFlyMap, msgaction::FlyMap},
    {actionEnterMap, msgaction::EnterMap},
    {actionGetItemSet, msgaction::GetItemSet},
    {actionGetGoodFriend, msgaction::GetGoodFriend},
    {actionGetWeaponSkillSet, msgaction::GetWeaponSkill},
    {actionGetMagicSet, msgaction::GetMagicSet},
    {actionGetSynAttr, msgaction::GetSynAttr},
    {actionQueryTutor, msgaction::QueryTutor},
    {actionTransPos, msgaction::TransPos},
    {actionQuerySkillSet, msgaction::QuerySkillSet},
    {actionQueryPwdState, msgaction::QueryPwdState},
    {actionQueryCard, msgaction::QueryCard},
    {actionCheckCarryStatus, msgaction::CheckCarry},
    {actionGetFamilyAttr, msgaction::GetFamilyAttr},
    {actionBattlePowerValue, msgaction::BattlePowerValue},
    {actionOnlineTimeSwitch, msgaction::OnlineTimeSwitch},
    {actionOnlineTimeValue, msgaction::OnlineTimeValue},
    {actionChgDir, msgaction::ChgDir},
    {actionJump, msgaction::Jump},
    {actionSynchro, msgaction::Synchro},
    {actionKickBack, msgaction::KickBack},
    {actionTeleportBegin, msgaction::TeleportBegin},
    {actionTeleportEnd, msgaction::TeleportEnd},
    {actionSpecialMove, msgaction::SpecialMove},
    {actionLeaveMap, msgaction::LeaveMap},
    {actionSetTarget, msgaction::SetTarget},
    {actionPosCorrect, msgaction::PosCorrect},
    {actionShiftPosA, msgaction::ShiftPos},
    {actionShiftPosB, msgaction::ShiftPos},
    {actionMoveKind114, msgaction::MoveKind114},
    {actionSkill7019, msgaction::Skill7019},
    {actionPullRole, msgaction::PullRole},
    {actionCatchInterrupt, msgaction::CatchInterrupt},
    {actionMoveKind42, msgaction::MoveKind42},
    {actionPose, msgaction::Pose},
    {actionSetRWeapon, msgaction::SetRWeapon},
    {actionClearRWeapon, msgaction::ClearRWeapon},
    {actionUpLevel, msgaction::UpLevel},
    {actionPkMode, msgaction::PkMode},
    {actionChgFace, msgaction::ChgFace},
    {actionMine, msgaction::Mine},
    {actionShowMoney, msgaction::ShowMoney},
    {actionRoleEffect, msgaction::RoleEffect},
    {actionCoolPose, msgaction::CoolPose},
    {actionBless, msgaction::Bless},
    {actionTransScroll, msgaction::TransScroll},
    {actionUltraAddition, msgaction::UltraAddition},
    {actionLotteryEffect, msgaction::LotteryEffect},
    {actionGuardian, msgaction::Guardian},
    {actionSkill305, msgaction::Skill305},
    {actionRunTrigger, msgaction::RunTrigger},
    {actionNumenCarry, msgaction::NumenCarry},
    {actionMapFlags, msgaction::MapFlags},
    {actionQueueKind190, msgaction::QueueKind190},
    {actionStateImmune, msgaction::StateImmune},
    {actionUnHitEffect, msgaction::UnHitEffect},
    {actionStopHeroMove, msgaction::StopHeroMove},
    {actionHeroStatusA, msgaction::HeroStatusA},
    {actionHeroStatusB, msgaction::HeroStatusB},
    {actionHeroFlag23, msgaction::HeroFlag23},
    {actionStopAutoAction, msgaction::StopAutoAction},
    {actionBonusTime, msgaction::BonusTime},
    {actionBonusEffect, msgaction::BonusEffect},
    {actionToggleState, msgaction::ToggleState},
    {actionOfflineTraining, msgaction::OfflineTraining},
    {actionOfflineCheck, msgaction::OfflineCheck},
    {actionTimerValue, msgaction::TimerValue},
    {actionItemPowerValue, msgaction::ItemPowerValue},
    {actionCounsellorItem, msgaction::CounsellorItem},
    {actionClientFlagNotice, msgaction::ClientFlagNotice},
    {actionClientNotice, msgaction::ClientNotice},
    {actionClearGemSlot, msgaction::ClearGemSlot},
    {actionSecurityAdvice, msgaction::SecurityAdvice},
    {actionSecurityAdvice2, msgaction::SecurityAdvice},
    {actionLuckyTurnSet, msgaction::LuckyTurnSet},
    {actionLuckyTurnResult, msgaction::LuckyTurnResult},
    {actionLuckyTurnEnd, msgaction::LuckyTurnEnd},
    {actionItemTypeNotice, msgaction::ItemTypeNotice},
    {actionTeamMemberFlag, msgaction::TeamMemberFlag},
    {actionCreateBooth, msgaction::CreateBooth},
    {actionBoothStart, msgaction::BoothStart},
    {actionTutorApply, msgaction::TutorApply},
    {actionStudentApply, msgaction::StudentApply},
    {actionTutorNotice, msgaction::TutorNotice},
    {actionRelationSet10, msgaction::RelationSet10},
    {actionRelationSet9, msgaction::RelationSet9},
    {actionSynNotice, msgaction::SynNotice},
    {actionPostCommand, msgaction::PostCommand},
    {actionSynNoop, msgaction::SynNoop},
    {actionUiNotice, msgaction::UiNotice},
    {actionContinueYes, msgaction::ContinueYes},
    {actionContinueNo, msgaction::ContinueNo},
    {actionNotice1204A, msgaction::Notice1204A},
    {actionNotice1204B, msgaction::Notice1204B},
    {actionNotice1205, msgaction::Notice1205},
    {actionRefreshItems, msgaction::RefreshItems},
    {actionEventNotice, msgaction::EventNotice},
    {actionNotice1416, msgaction::Notice1416},
    {actionCoolDown, msgaction::CoolDown},
    {actionPetTalent, msgaction::PetTalent},
    {actionPetFusion, msgaction::PetFusion},
    {actionPetFusion1, msgaction::PetFusion1},
    {actionPetFusion2, msgaction::PetFusionDone},
    {actionPetFusion3, msgaction::PetFusionDone},
    {actionPetFusion4, msgaction::PetFusionDone},
    {actionPetStarResult, msgaction::PetStarResult},
    {actionPetStarQuery2, msgaction::PetStarQuery2},
    {actionPetExchange, msgaction::PetExchange},
};

// The array is a function-local static, filled on the first call and returned by reference from
// then on. The lookup of a code is therefore a plain index and not a search through
// kActionEntries.
const std::array<CMsgAction::Handler, kActionTableSize>& ActionTable() {
    static const std::array<CMsgAction::Handler, kActionTableSize> s_table = [] {
        // The empty braces set each slot to null. A code without an entry keeps that null, which
        // is how Process knows to ignore it.
        std::array<CMsgAction::Handler, kActionTableSize> table{};
        // An entry outside the range is skipped, since its index would fall outside the array. The
        // code ACTION_CODE_FIRST lands in slot 0 and ACTION_CODE_LAST in the last slot. If a code
        // were listed twice, the later entry would win.
        for (const ActionEntry& entry : kActionEntries)
            if (entry.nAction >= ACTION_CODE_FIRST && entry.nAction <= ACTION_CODE_LAST)
                table[static_cast<size_t>(entry.nAction - ACTION_CODE_FIRST)] = entry.pHandler;
        return table;
    }();
    return s_table;
}

// Codes that name a role the client should know: an unknown one is asked for.
bool ActionQueriesUnknownRole(int nAction) {
    // Process asks this only after the lookup has failed. A code not listed here goes to
    // ActionWithoutRole instead, so adding one here also takes it away from that switch.
    return nAction == actionChgDir || nAction == actionPose || nAction == actionJump ||
           nAction == actionMine;
}

// Asks the server for a role no loaded map knows, from the hero's confirmed cell.
void ActionQueryPlayer(OBJID idUnknown) {
    const CMyPos posServer = g_objHero.GetServerPos();
    CMsgAction msg;
    // The hero is the sender and the unknown id travels in the data field, the same layout as the
    // actionQueryPlayer row of kRequestRows. Nothing is sent when Create refuses the fields.
    if (msg.Create(g_objHero.GetID(), posServer.x, posServer.y, g_objHero.GetDir(), actionQueryPlayer, idUnknown))
        msg.Send();
    // The test is case-sensitive and matches the two letters anywhere in the hero's name. Such a
    // hero gets a chat line for the query, whether or not the message could be built.
    if (std::strstr(g_objHero.GetName(), "PM")) {
        char szText[64];
        // The fixed text is 13 characters, so a ten-digit id gives 23 and a terminator, well
        // within the 64 bytes.
        std::snprintf(szText, sizeof szText, "QueryPlayer: %u", idUnknown);
        g_objChatMsgManager.AddMsg(szText, kActionQueryChannel, kActionQueryColour, 0, 0, 0);
    }
}

// Codes whose work is done before the role lookup; TRUE when it ends there.
bool ActionRunBeforeLookup(CMsgAction::Record& rec) {
    // A handler that returns its result here decides whether Process stops: true ends the message,
    // false lets it go on to the role lookup. These handlers get no role, so they must find what
    // they need from the record themselves.
    switch (rec.usAction) {
        case actionCreatePet:
            return msgaction::CreatePetBeforeLookup(rec);
        case actionPetDelMagic:
            return msgaction::PetDelMagic(rec);
        case actionPetGrade:
            return msgaction::PetGrade(rec);
        case actionDelRole:
            return msgaction::DelRole(rec);
        // This code is handled in two parts. The team's part runs here even if the role is
        // unknown, and the false sends the record on to the ChgFace entry of the table when the
        // role is found.
        case actionChgFace:
            msgaction::ChgFaceOfTeam(rec);
            return false;
        case actionTeamLeaderPos:
            return msgaction::TeamLeaderPos(rec);
        case actionTeamMark:
            return msgaction::TeamMark(rec);
        case actionAwardNotice:
            return msgaction::AwardNotice(rec);
        case 9541:
            // The answer to the hero's map request: its role is the hero.
            rec.idUser = g_objHero.GetID();
            // Process looks up rec.idUser after this call and hands the same record to the
            // handler, so both see the hero's id in place of the one received.
            return false;
        default:
            return false;
    }
}

// Codes with their own work when no loaded map knows the role.
void ActionWithoutRole(CMsgAction::Record& rec) {
    // Reached when the lookup failed and the code does not query the role. A code without a case
    // is dropped without a trace. The actionMapEffect code has no entry in kActionEntries, so its
    // work for an unknown role is done here.
    switch (rec.usAction) {
        case actionPkMode:
            msgaction::PkModeWithoutRole(rec);
            break;
        case actionMapEffect:
            msgaction::MapEffectWithoutRole(rec);
            break;
        case actionCoolDown:
            msgaction::CoolDownWithoutRole(rec);
            break;
        default:
            break;
    }
}

}  // namespace

// Copies the fields out of the message at fixed byte offsets. The result is a separate record, so
// a handler may rewrite it, as Synchro does to build its answer, without touching the message.
CMsgAction::Record CMsgAction::GetRecord() const {
    const CMsgReader reader(*this);
    Record rec{};
    // Some codes carry a second role id here and not a time: PullRole, CatchInterrupt and
    // Skill7019 look up a role by this field.
    rec.dwTimeStamp = reader.U32(4);
    rec.idUser = reader.U32(8);
    rec.usPosX = reader.U16(12);
    rec.usPosY = reader.U16(14);
    rec.usDir = reader.U16(16);
    // The direction ends at byte 17 and this field starts at byte 20; the two bytes between are
    // not read. What the value means depends on the code: a role id for SetTarget, a key of the
    // move data for SpecialMove, two packed cell coordinates for Jump.
    rec.dwData = reader.U32(20);
    rec.usAction = reader.U16(24);
    return rec;
}

// Null means either a code outside the range or one without an entry, and callers need not tell
// them apart. The range test must come before the index: the array does no check of its own, and a
// negative difference would turn into a huge size_t.
CMsgAction::Handler CMsgAction::GetHandler(int nAction) {
    if (nAction < ACTION_CODE_FIRST || nAction > ACTION_CODE_LAST) return nullptr;
    return ActionTable()[static_cast<size_t>(nAction - ACTION_CODE_FIRST)];
}

// The order is fixed: codes that need no role first, then the lookup, then either the work for a
// missing role or the table. The pointer argument is not used.
void CMsgAction::Process(void*) {
    // Kept as a changeable local because the step before the lookup may replace idUser.
    Record rec = GetRecord();
    if (ActionRunBeforeLookup(rec)) return;
    CRole* pRole = GetGameMapManager()->FindRoleInAllMaps(rec.idUser, TRUE);
    if (!pRole) {
        // Both branches end the message. The record that met an unknown role is not stored, so the
        // query brings no replay of the turn, jump, pose or mining that caused it.
        if (ActionQueriesUnknownRole(rec.usAction))
            ActionQueryPlayer(rec.idUser);
        else
            ActionWithoutRole(rec);
        return;
    }
    // The role is known to exist by now, which is why handlers take it by reference. A null
    // handler means the code is ignored.
    if (Handler pHandler = GetHandler(rec.usAction)) pHandler(rec, *pRole);
}
