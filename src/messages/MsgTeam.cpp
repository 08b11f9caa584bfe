/*
 * Applies team messages to the hero's team and builds the outgoing ones. Process picks a branch by
 * the action at offset 4; most branches change the team held by g_objHero, write a line to the
 * team channel and post commands for the rest of the client. Leaving and kicking split on whether
 * the player at offset 8 is the hero, whose whole team is then cleared, or another member, who
 * alone is removed. The position records are a separate queue that Process does not touch.
 */
#include "messages/MsgTeam.h"

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgBuild.h"
#include "messages/MsgItem.h"
#include "messages/MsgReader.h"

namespace {

constexpr DWORD kTeamChannel = 2005;
constexpr DWORD kTeamColour = 0xff0000;
constexpr int kExpBallPosition = 12;
constexpr DWORD kTeamItemType = 810011;
constexpr int kTeamItemLevel = 70;
constexpr WORD kTeamItemAction = 57;

void TeamText(DWORD idText) {
    g_objChatMsgManager.AddMsg(GameText(idText), kTeamChannel, kTeamColour, 0, 0, 0);
}

void TeamFormat(DWORD idText, std::initializer_list<GameTextArg> args) {
    // The finished line has to fit 256 bytes; when formatting reports failure, nothing is shown.
    char szText[256];
    if (FormatGameText(szText, sizeof szText, GameText(idText), args))
        g_objChatMsgManager.AddMsg(szText, kTeamChannel, kTeamColour, 0, 0, 0);
}

// The rule switches: the text of the rule, on and off, and the command data.
void TeamSwitch(DWORD idText, BOOL bOn, DWORD dwCmdBase) {
    TeamFormat(idText, {GameText(bOn ? 61202 : 61201)});
    // The last digit of the command data carries the state: base 70 gives 70 for off and 71 for
    // on. No team state is changed here.
    PostCmd(1179, dwCmdBase + (bOn ? 1 : 0));
}

void TeamExpBallCheck() {
    const CItem* pItem = g_objHero.GetEquipment(kExpBallPosition);
    if (pItem && pItem->IsKind("Expball")) PostCmd(3905, 0);
}

void TeamLeft(const CMsgReader& r, BOOL bLeader) {
    CHero& hero = g_objHero;
    const OBJID idPlayer = r.U32(8);
    if (idPlayer == hero.GetID()) {
        hero.ClearTeam();
        hero.ClearMapMarks();
        TeamText(100107);
        PostCmd(1801, 0);
        TeamExpBallCheck();
        return;
    }
    // The name is copied out because the member is removed before the leader texts below need it.
    // For an id not in the team it stays empty.
    char szName[16] = {};
    if (const CTeamMemberInfo* pMember = hero.GetTeamMember(idPlayer)) {
        SafeStrCopy(szName, sizeof szName, pMember->szName);
        TeamFormat(100108, {szName});
        hero.RemoveTeamMember(idPlayer);
    }
    PostCmd(1020, 0);
    PostCmd(3921, 0);
    if (bLeader) {
        // With the old leader removed, the member at index 0 is taken as the new one. The hero
        // gets a text of his own, and a team with nobody left gets none.
        if (const CTeamMemberInfo* pLeader = hero.GetTeam().GetMemberByIndex(0)) {
            if (pLeader->idRole == hero.GetID())
                TeamFormat(61196, {szName});
            else
                TeamFormat(61197, {szName, pLeader->szName});
            hero.ClearTeamState();
            PostCmd(1175, 30);
        }
    }
    PostCmd(1179, 30);
}

void TeamKicked(const CMsgReader& r) {
    CHero& hero = g_objHero;
    const OBJID idPlayer = r.U32(8);
    if (idPlayer == hero.GetID()) {
        TeamText(61198);
        hero.ClearTeam();
        TeamExpBallCheck();
    } else {
        // The text has to come before the removal, as it reads the name from the member's own
        // record.
        if (const CTeamMemberInfo* pMember = hero.GetTeamMember(idPlayer)) TeamFormat(61199, {pMember->szName});
        hero.RemoveTeamMember(idPlayer);
        PostCmd(1020, 0);
    }
    PostCmd(1179, 30);
    PostCmd(3921, 0);
}

void TeamMemberValues(const CMsgReader& r) {
    CHero& hero = g_objHero;
    CTeam& team = hero.GetTeam();
    if (team.GetTeamTotal() == 0) return;
    // The team gain is set to 0xFFFFFFFF in both values before the members' records are shown one
    // by one.
    team.SetTeamGain(static_cast<DWORD>(-1), static_cast<DWORD>(-1), TRUE);
    const unsigned nAmount = r.Count(r.U16(6), CMsgTeam::VALUE_HEAD, CMsgTeam::VALUE_RECORD);
    for (unsigned i = 0; i < nAmount; ++i) {
        const unsigned nAt = CMsgTeam::VALUE_HEAD + CMsgTeam::VALUE_RECORD * i;
        team.ShowMemberGain(r.U32(nAt), r.U32(nAt + 4), r.U32(nAt + 8));
    }
    // From here on the message only serves as a trigger for the item. Level 70 itself qualifies,
    // 69 does not, and a set status bit 65 stops it.
    if (hero.GetTeamMemberAmount() == 0 || hero.GetLevel() < kTeamItemLevel || hero.TestStatusBit(65)) return;
    for (int i = 0; i < hero.GetPackageAmount(0); ++i) {
        const CItem* pItem = hero.GetPackageItem(i, 0);
        if (!pItem || pItem->GetTypeID() != kTeamItemType) continue;
        CMsgItem msg;
        if (msg.Create(hero.GetID(), kTeamItemAction)) msg.Send();
        // Stops at the first matching item, so a message leads to at most one item request however
        // many the package holds.
        return;
    }
}

}  // namespace

// Only the action and the player id are filled in; the other fields keep what Init leaves there.
BOOL CMsgTeam::Create(OBJID idPlayer, WORD usAction) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, usAction);
    msgbuild::PutDword(m_bufMsg + 8, idPlayer);
    return TRUE;
}

void CMsgTeam::Process(void*) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    // Read ahead of the switch for every action, though for TEAMACT_TEAMVALUE the same offset
    // holds a gain value and not an id.
    const OBJID idPlayer = r.U32(8);
    switch (r.U16(4)) {
    case TEAMACT_APPLYJOIN:
        // The requester is stored first because AcceptTeamApply takes no id. If he is refused
        // here, neither the automatic answer nor the command follows.
        if (!hero.SetTeamRequester(idPlayer)) return;
        if (hero.IsTeamAutoAccept())
            hero.AcceptTeamApply();
        else
            PostCmd(1022, 0);
        break;
    case TEAMACT_LEAVE: TeamLeft(r, FALSE); break;
    case TEAMACT_LEADERLEAVE: TeamLeft(r, TRUE); break;
    // The id is not compared with the hero's: a dismissal clears his team whoever is named.
    case TEAMACT_DISMISS:
        hero.ClearTeam();
        hero.ClearMapMarks();
        TeamText(100109);
        PostCmd(1300, 0);
        TeamExpBallCheck();
        break;
    case TEAMACT_KICK: TeamKicked(r); break;
    case TEAMACT_DEFSHARE_ON:
        hero.OnTeamDefenceShareOn();
        TeamText(100112);
        PostCmd(1179, 40);
        break;
    case TEAMACT_DEFSHARE_OFF:
        hero.OnTeamDefenceShareOff();
        TeamText(100113);
        PostCmd(1179, 41);
        break;
    // Each rule's off and on codes share a case, and the comparison turns the code into the switch
    // state. The bases lie ten apart, so the command data of the rules cannot overlap.
    case TEAMACT_RULE1_OFF: case TEAMACT_RULE1_ON: TeamSwitch(61203, r.U16(4) == TEAMACT_RULE1_ON, 50); break;
    case TEAMACT_RULE2_OFF: case TEAMACT_RULE2_ON: TeamSwitch(61204, r.U16(4) == TEAMACT_RULE2_ON, 60); break;
    case TEAMACT_RULE3_OFF: case TEAMACT_RULE3_ON: TeamSwitch(61205, r.U16(4) == TEAMACT_RULE3_ON, 70); break;
    case TEAMACT_RULE4_OFF: case TEAMACT_RULE4_ON: TeamSwitch(61206, r.U16(4) == TEAMACT_RULE4_ON, 80); break;
    case TEAMACT_RULE5_OFF: case TEAMACT_RULE5_ON: TeamSwitch(61207, r.U16(4) == TEAMACT_RULE5_ON, 90); break;
    case TEAMACT_AUTOACCEPT_OFF: case TEAMACT_AUTOACCEPT_ON:
        // Only reports the new setting; the flag that IsTeamAutoAccept reads for join requests is
        // not set here.
        TeamSwitch(61200, r.U16(4) == TEAMACT_AUTOACCEPT_ON, 10);
        break;
    case TEAMACT_NEWLEADER:
        hero.ClearTeamState();
        hero.SetTeamLeader(idPlayer);
        PostCmd(1020, 0);
        PostCmd(1179, 30);
        break;
    case TEAMACT_TEAMVALUE:
        hero.GetTeam().SetTeamGain(r.U32(8), r.U32(12), FALSE);
        break;
    case TEAMACT_MEMBERVALUES: TeamMemberValues(r); break;
    case TEAMACT_STATUSCMD3: case TEAMACT_STATUSCMD4:
        // Counts only when the message names the hero and his status bit 102 is set; the data is
        // then 3 or 4, after the action.
        if (idPlayer == hero.GetID() && hero.TestStatusBit(102)) PostCmd(1192, r.U16(4) == TEAMACT_STATUSCMD3 ? 3 : 4);
        break;
    default: break;
    }
}

std::deque<CTeamPosRecord>& CMsgTeam::GetPosRecords() {
    // Created on the first call and then shared: callers get a reference, so their changes stay in
    // the one queue.
    static std::deque<CTeamPosRecord> s_deqRecord;
    return s_deqRecord;
}
