// The team member messages: member records (1026), a member's or the team's
// details (1122), the members' cells (1125) and invitations and the team
// board's texts (1124).
#include "messages/MsgTeamMember.h"

#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgReader.h"
#include "messages/MsgTeam.h"
#include "messages/MsgTeamList1125.h"
#include "messages/MsgTeamMemberInfo.h"
#include "messages/MsgTeamRecruit1124.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "social/TeamRecruitManager.h"

namespace {

// Records lie back to back after the head, so the first starts at byte 8 and the second at 8 + 68
// = 76.
constexpr unsigned kMemberHead = 8;
constexpr unsigned kMemberRecord = 68;
constexpr DWORD kMemberChannel = 2005;
constexpr DWORD kMemberColour = 0xff0000;

// VIEW fills the team board and leaves the hero's team alone. LIST replaces the hero's team, while
// ADD and JOIN extend it after a chat line chosen from the first record.
enum { TEAMMEMBER_ADD = 0, TEAMMEMBER_LIST = 1, TEAMMEMBER_JOIN = 2, TEAMMEMBER_VIEW = 3 };

// Nothing reaches the chat when FormatGameText reports failure, so a bad text id or argument drops
// the line rather than showing a partial one.
void MemberFormat(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256];
    if (FormatGameText(szText, sizeof szText, GameText(idText), args))
        g_objChatMsgManager.AddMsg(szText, kMemberChannel, kMemberColour, 0, 0, 0);
}

// A member record of the message, its time never later than now.
CTeamMemberInfo ReadMember(const CMsgReader& r, unsigned nAt) {
    CTeamMemberInfo info{0, 0, 0};
    char szName[16], szSecond[16];
    r.Text(nAt, 16, szName, sizeof szName);
    r.Text(nAt + 36, 16, szSecond, sizeof szSecond);
    CTeam::CreateTeamMemberRecord(info, szName, r.U32(nAt + 16), r.U32(nAt + 20), r.U32(nAt + 24), r.U32(nAt + 28),
                            r.U16(nAt + 32), r.U16(nAt + 34), szSecond, r.U8(nAt + 52));
    // The id and name are written here too, so they are set whatever CreateTeamMemberRecord made
    // of the values; its result is not tested.
    info.idRole = r.U32(nAt + 16);
    SafeStrCopy(info.szName, sizeof info.szName, szName);
    const DWORD dwNow = static_cast<DWORD>(platform::clock::Now());
    const DWORD dwTime = r.U32(nAt + 56);
    // A time ahead of the local clock is cut back to now: 1000 read at 900 becomes 900. An
    // unsigned "now minus time" taken from here on therefore does not wrap to a huge value.
    info.dwTime = dwTime > dwNow ? dwNow : dwTime;
    info.usValue[0] = r.U16(nAt + 60);
    info.usValue[1] = r.U16(nAt + 62);
    info.ucFlag[0] = r.U8(nAt + 64);
    info.ucFlag[1] = r.U8(nAt + 65);
    info.bOnline = TRUE;
    return info;
}

bool HeroHoldsExpBall() {
    // The slot may be empty, so the pointer is tested before the item's kind.
    const CItem* pItem = g_objHero.GetEquipment(12);
    return pItem && pItem->IsKind("Expball");
}

// The line of a member added (action 0), by who it is.
void MemberAddedLine(const CTeamMemberInfo& first) {
    // The tests run from the closest relation outwards: the hero by name, then either friend list,
    // then mentor relation, then anyone else. The first match wins, so a friend who is also a
    // mentor gets the friend text. Within each pair the first id is for a hero who leads; a friend
    // added while the hero does not lead gives 61213.
    CHero& hero = g_objHero;
    const BOOL bLeader = hero.IsTeamLeader();
    DWORD idText;
    if (std::strcmp(first.szName, hero.GetName()) == 0)
        idText = bLeader ? (hero.m_ucSex == 2 ? 61208 : 61209) : (hero.m_ucSex == 2 ? 61210 : 61211);
    else if (hero.GetFriend(first.idRole, 0) || hero.GetFriend(first.idRole, 1))
        idText = bLeader ? 61212 : 61213;
    else if (hero.GetMentorRelation(first.idRole))
        idText = bLeader ? 61214 : 61215;
    else
        idText = bLeader ? 61216 : 61217;
    MemberFormat(idText, {first.szName});
    PostCmd(1179, 30);
}

void MemberJoined(const CTeamMemberInfo& first) {
    CHero& hero = g_objHero;
    // Process calls this before it adds the records, so an amount of zero means that the hero is
    // only now entering a team. The team's time is then taken from the first record.
    if (hero.GetTeamMemberAmount() == 0) {
        PostCmd(1020, 3);
        hero.SetTeamTime(first.dwTime);
    }
    // Without this flag the join stays quiet: no chat line and no further commands, though the
    // team time above has already been set.
    if (first.ucFlag[1] != 1) return;
    DWORD idText;
    // A hero whose name equals text 100021 is not recognised as the joining member here and falls
    // through to the relation tests.
    if (std::strcmp(hero.GetName(), GameText(100021)) != 0 && std::strcmp(hero.GetName(), first.szName) == 0)
        idText = hero.m_ucSex == 2 ? 61218 : 61219;
    else if (hero.GetFriend(first.idRole, 0) || hero.GetFriend(first.idRole, 1))
        idText = 61220;
    else if (hero.GetMentorRelation(first.idRole))
        idText = 61221;
    else
        idText = 61222;
    MemberFormat(idText, {first.szName});
    if (!hero.IsTeamLeader()) PostCmd(3607, 0);
    if (HeroHoldsExpBall()) PostCmd(3904, 0);
}

// Gives null when there is no map or no player set, so callers test the result before touching the
// role.
CPlayer* TeamRoleInView(OBJID id) {
    CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
    return pSet ? pSet->GetPlayer(id, FALSE) : nullptr;
}

// The rules in one line: those on, then those off.
void TeamRulesLine(BYTE ucBits) {
    struct Rule {
        BYTE ucBit;
        DWORD idName;
        DWORD dwOn, dwOff;
    };
    // Each row holds the bit, the name text and the 1179 values for on and off. Bits 0x05 post 51,
    // 80, 71, 90 and 60, in table order.
    static const Rule s_aRule[] = {
        {0x01, 61162, 51, 50}, {0x02, 10313, 81, 80}, {0x04, 61164, 71, 70}, {0x08, 61165, 91, 90},
        {0x10, 61166, 61, 60},
    };
    std::string strOn = GameText(61178), strOff = GameText(61179);
    // Both strings start with their heading and are never empty for that reason alone, so these
    // flags decide which halves are shown. With all five rules on, the "off" heading is left out.
    bool bAnyOn = false, bAnyOff = false;
    for (const Rule& rule : s_aRule) {
        const bool bOn = (ucBits & rule.ucBit) != 0;
        PostCmd(1179, bOn ? rule.dwOn : rule.dwOff);
        (bOn ? strOn : strOff) += std::string(" ") + GameText(rule.idName);
        (bOn ? bAnyOn : bAnyOff) = true;
    }
    // Each half is at most 255 bytes, cut between characters.
    char szOn[256], szOff[256];
    SafeStrCopy(szOn, sizeof szOn, strOn.c_str());
    SafeStrCopy(szOff, sizeof szOff, strOff.c_str());
    std::string strLine;
    if (bAnyOn) strLine += szOn;
    if (bAnyOff) strLine += szOff;
    g_objChatMsgManager.AddMsg(strLine.c_str(), kMemberChannel, kMemberColour, 0, 0, 0);
    PostCmd(4232, 0);
}

}  // namespace

void CMsgTeamMember::Process(void*) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    const BYTE ucAction = r.U8(4);
    // The announced amount is passed through Count, so the loops below use the number of records
    // the message really holds.
    const unsigned nAmount = r.Count(r.U8(5), kMemberHead, kMemberRecord);
    if (ucAction == TEAMMEMBER_VIEW) {
        CTeamRecruitManager* pBoard = GetTeamRecruitManager();
        pBoard->ClearMembers();
        for (unsigned i = 0; i < nAmount; ++i) {
            const CTeamMemberInfo info = ReadMember(r, kMemberHead + kMemberRecord * i);
            // The new member is handed to the board through AddMember and is not deleted here.
            CTeamRecruitMember* pMember = new CTeamRecruitMember;
            SafeStrCopy(pMember->szName, sizeof pMember->szName, info.szName);
            pMember->idRole = info.idRole;
            // The field names cross over: dwPortrait goes to nFace and dwFace to nLook. Swapping
            // them to match by name would exchange the two values.
            pMember->nFace = static_cast<int>(info.dwPortrait);
            pMember->nLook = static_cast<int>(info.dwFace);
            pMember->usValue[0] = info.usProfession;
            pMember->usValue[1] = info.usLevel;
            SafeStrCopy(pMember->szSynName, sizeof pMember->szSynName, info.szSecondName);
            pMember->ucProfession = info.ucRank;
            pMember->dwJoinTime = info.dwTime;
            SafeStrCopy(pMember->szProfession, sizeof pMember->szProfession, info.szRankName);
            pMember->ucFlag = info.ucFlag[0];
            pMember->ucFront = info.ucFlag[1];
            pBoard->AddMember(pMember);
        }
        PostCmd(1461, 0);
        return;
    }
    // Only a full list starts from an empty team; the other actions add to the members already
    // there.
    if (ucAction == TEAMMEMBER_LIST) hero.ClearTeam();
    // This must stay ahead of the adding loop, because MemberJoined tests for a team that is still
    // empty. Only the first record gets a line, even if more follow.
    if (nAmount > 0 && (ucAction == TEAMMEMBER_ADD || ucAction == TEAMMEMBER_JOIN)) {
        const CTeamMemberInfo first = ReadMember(r, kMemberHead);
        if (ucAction == TEAMMEMBER_ADD)
            MemberAddedLine(first);
        else
            MemberJoined(first);
    }
    // The loop starts at 0 again, so the record used for the chat line is added as well.
    for (unsigned i = 0; i < nAmount; ++i) hero.AddTeamMember(ReadMember(r, kMemberHead + kMemberRecord * i));
    PostCmd(1020, 0);
    PostCmd(1456, 0);
    PostCmd(1457, 0);
}

void CMsgTeamMemberInfo::Process(void*) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    const OBJID idPlayer = r.U32(8);
    switch (r.U16(4)) {
    case 0:
        // A zero id is refused first, so it cannot match a leader id that is itself zero.
        if (idPlayer != 0 && idPlayer == hero.GetTeam().GetLeaderId())
            hero.GetTeam().SetLevelNumber(static_cast<int>(r.U32(12)));
        break;
    case 1:
        // The level arrives one lower than it is stored: 4 in the packet becomes 5.
        hero.SetTeamPair(r.U32(12), static_cast<BYTE>(r.U8(16) + 1));
        PostCmd(1179, 30);
        break;
    case 2:
        if (CPlayer* pRole = TeamRoleInView(idPlayer)) pRole->m_ucTeamCount = r.U8(12);
        break;
    case 3:
        if (CPlayer* pRole = TeamRoleInView(idPlayer)) {
            // The whole byte is kept, and the display flag is set or removed each time so that it
            // follows bit 0x4.
            pRole->m_ucTeamFlags = r.U8(12);
            // The refuse-teams bit is the one team requests test.
            if (pRole->m_ucTeamFlags & 0x4)
                pRole->AddDisplayFlags(0x4);
            else
                pRole->RemoveDisplayFlags(0x4);
        }
        break;
    case 4: TeamRulesLine(r.U8(12)); break;
    case 6:
        // Levels are taken only for roles in the hero's team; for others the refresh command is
        // not posted either.
        if (hero.GetTeamMember(idPlayer)) {
            hero.GetTeam().SetMemberLevel(idPlayer, r.U16(12));
            PostCmd(1179, 30);
        }
        break;
    default: break;
    }
}

void CMsgTeamList1125::Process(void*) {
    const CMsgReader r(*this);
    CTeam& team = g_objHero.GetTeam();
    // Every member's cell is reset first, so a member whom the message leaves out ends with 0, 0
    // and FALSE instead of an old cell.
    for (int i = 0; i < team.GetAmount(); ++i) team.SetMemberPos(team.GetMemberByIndex(i)->idRole, 0, 0, FALSE);
    const unsigned nAmount = r.Count(r.U16(4), 8, 8);
    for (unsigned i = 0; i < nAmount; ++i) {
        // Id, x and y sit at 0, 4 and 6 of a record: for i = 1 they are read from 16, 20 and 22.
        const unsigned nAt = 8 + 8 * i;
        team.SetMemberPos(r.U32(nAt), r.U16(nAt + 4), r.U16(nAt + 6), TRUE);
    }
}

void CMsgTeamRecruit1124::Process(void*) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    const OBJID idRole = r.U32(8);
    // The text runs from 26 to the end of the packet.
    const unsigned nTextWidth = r.GetSize() > 26 ? r.GetSize() - 26 : 0;
    const std::string strText = r.Text(26, nTextWidth);
    switch (r.U16(4)) {
    case 0: {
        // If the hero does not take the requester, the invitation ends here with no command
        // posted.
        if (!hero.SetTeamRequester(idRole, strText.c_str())) return;
        // The requester is recorded before this point, so the automatic accept has an invitation
        // to answer. No request window command follows.
        if (hero.IsTeamAutoJoin()) {
            hero.AcceptTeamInvite();
            return;
        }
        const short sKind = static_cast<short>(r.U16(24));
        GetGameUI()->SetFlagByte(sKind == 100 ? 1 : 0);
        hero.SetTeamRequesterInfo(idRole, r.U8(21), r.U8(22), r.U32(12), r.U32(16), static_cast<BYTE>(r.U8(20) + 1),
                               strText.c_str());
        // Integer division turns the kind into the command's value: 250 gives 2, 100 gives 1 and
        // 99 gives 0. Only exactly 100 sets the flag byte above.
        PostCmd(1021, static_cast<DWORD>(sKind / 100));
        break;
    }
    case 1: {
        // The hero's new team starts empty and gets the hero as its first member, built from local
        // attributes; only the time comes from the packet.
        hero.ClearTeam();
        CTeamMemberInfo self{0, 0, 0};
        const CSyndicateManager* pSyn = hero.GetSynMgr();
        if (CTeam::CreateTeamMemberRecord(self, hero.GetName(), hero.GetID(), hero.GetUserAttrib(12), hero.GetMaxLife(),
                                    hero.GetLife(), static_cast<WORD>(hero.GetProfession()),
                                    static_cast<WORD>(hero.GetLevel()), pSyn ? pSyn->GetSynName() : "",
                                    static_cast<BYTE>(hero.GetUserAttrib(18)))) {
            self.dwTime = r.U32(12);
            hero.AddTeamMember(self);
        }
        hero.SetTeamTime(r.U32(12));
        // The hero's own XP magic, if there is one, becomes the team pair, with the level raised
        // by one as in the 1122 message.
        if (CMagic* pXp = hero.GetXpMagicByIndex(0))
            hero.SetTeamPair(pXp->GetType(), static_cast<BYTE>(pXp->GetLevel() + 1));
        PostCmd(1020, 1);
        break;
    }
    case 2:
        GetTeamRecruitManager()->SetNote(strText.c_str());
        PostCmd(1462, idRole);
        break;
    case 3:
        GetTeamRecruitManager()->SetTitle(strText.c_str());
        PostCmd(1463, idRole);
        break;
    default: break;
    }
}
