// The receive side of the action message: the codes handled before the role
// lookup, the lookup, the query for unknown roles and the dispatch table.
#include <array>
#include <cstdio>
#include <cstring>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMapManager.h"
#include "messages/MsgAction.h"
#include "messages/MsgActionViews.h"
#include "messages/MsgActionWorld.h"
#include "messages/MsgReader.h"

namespace {

constexpr int kActionTableSize = ACTION_CODE_LAST - ACTION_CODE_FIRST + 1;
constexpr DWORD kActionQueryChannel = 2005;
constexpr DWORD kActionQueryColour = 0xff0000;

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
};

const std::array<CMsgAction::Handler, kActionTableSize>& ActionTable() {
    static const std::array<CMsgAction::Handler, kActionTableSize> s_table = [] {
        std::array<CMsgAction::Handler, kActionTableSize> table{};
        for (const ActionEntry& entry : kActionEntries)
            if (entry.nAction >= ACTION_CODE_FIRST && entry.nAction <= ACTION_CODE_LAST)
                table[static_cast<size_t>(entry.nAction - ACTION_CODE_FIRST)] = entry.pHandler;
        return table;
    }();
    return s_table;
}

// Codes that name a role the client should know: an unknown one is asked for.
bool ActionQueriesUnknownRole(int nAction) {
    return nAction == actionFaceDir || nAction == actionSharedAction || nAction == actionEmotionRole ||
           nAction == actionRoleSign;
}

// Asks the server for a role no loaded map knows, from the hero's confirmed cell.
void ActionQueryPlayer(OBJID idUnknown) {
    const CMyPos posServer = g_objHero.GetServerPos();
    CMsgAction msg;
    if (msg.Create(g_objHero.GetID(), posServer.x, posServer.y, g_objHero.GetDir(), actionQueryPlayer, idUnknown))
        msg.Send();
    if (std::strstr(g_objHero.GetName(), "PM")) {
        char szText[64];
        std::snprintf(szText, sizeof szText, "QueryPlayer: %u", idUnknown);
        g_objChatMsgManager.AddMsg(szText, kActionQueryChannel, kActionQueryColour, 0, nullptr, nullptr);
    }
}

// Codes whose work is done before the role lookup; TRUE when it ends there.
bool ActionRunBeforeLookup(CMsgAction::Record& rec) {
    switch (rec.usAction) {
        case 9541:
            // The answer to the hero's map request: its role is the hero.
            rec.idUser = g_objHero.GetID();
            return false;
        default:
            return false;
    }
}

}  // namespace

CMsgAction::Record CMsgAction::GetRecord() const {
    const CMsgReader reader(*this);
    Record rec{};
    rec.dwTimeStamp = reader.U32(4);
    rec.idUser = reader.U32(8);
    rec.usPosX = reader.U16(12);
    rec.usPosY = reader.U16(14);
    rec.usDir = reader.U16(16);
    rec.dwData = reader.U32(20);
    rec.usAction = reader.U16(24);
    return rec;
}

CMsgAction::Handler CMsgAction::GetHandler(int nAction) {
    if (nAction < ACTION_CODE_FIRST || nAction > ACTION_CODE_LAST) return nullptr;
    return ActionTable()[static_cast<size_t>(nAction - ACTION_CODE_FIRST)];
}

void CMsgAction::Process(void*) {
    Record rec = GetRecord();
    if (ActionRunBeforeLookup(rec)) return;
    CRole* pRole = GetGameMapManager()->FindRoleInAllMaps(rec.idUser, TRUE);
    if (!pRole) {
        if (ActionQueriesUnknownRole(rec.usAction)) ActionQueryPlayer(rec.idUser);
        return;
    }
    if (Handler pHandler = GetHandler(rec.usAction)) pHandler(rec, *pRole);
}
