// The action codes of the team, the booth, mentor and relation requests,
// syndicate notices and the interface notices that the client turns into
// posted commands for its windows.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/BoothBusiness.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgActionKit.h"
#include "messages/MsgActionRoles.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "role/GameUI.h"
#include "role/Player.h"
#include "social/RequestMgr.h"
#include "social/RelationRequestHelper.h"
#include "social/Tutor.h"
using msgaction::IsHero;

namespace {

// The upper limit that Notice1416 puts on the number it posts.
constexpr DWORD kNoticeCap = 120;

// The commands the client itself posts for the server's notices; the file
// may name others.
constexpr DWORD kDefaultServerCommands[] = {1003, 1020, 1042, 1043, 1066, 1087, 1091, 1092, 1128, 1131,
                                            1175, 1189, 1190, 1200, 1201, 1204, 1205, 1207, 1214, 1218,
                                            1224, 1236, 1416, 1467, 1619, 1620, 1634, 1643, 1814, 1815,
                                            1822, 2002, 3933, 3964, 4031, 4305, 4306, 4307};
constexpr long long kServerCommandFileLimit = 64 * 1024;

std::set<DWORD> LoadServerCommands() {
    std::string bytes;
    // The built-in list is used only when the file cannot be read. A file that is read replaces
    // the list instead of adding to it, so an empty file allows no command at all.
    if (!platform::ReadWholeFile("ini/ServerCommands.txt", bytes, kServerCommandFileLimit))
        return std::set<DWORD>(std::begin(kDefaultServerCommands), std::end(kDefaultServerCommands));
    std::set<DWORD> setCommand;
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line)) {
        const char* psz = line.c_str();
        char* pEnd = nullptr;
        // Takes the number at the start of each line and ignores what follows it, so "1003 items"
        // allows 1003. A line without a leading number leaves pEnd at psz and is skipped.
        const unsigned long ulId = std::strtoul(psz, &pEnd, 10);
        // An id of 0 is never allowed. Where unsigned long is wider than 32 bits, the upper bound
        // stops a larger number from being cut down to some other id.
        if (pEnd != psz && ulId > 0 && ulId <= 0xffffffffUL) setCommand.insert(static_cast<DWORD>(ulId));
    }
    return setCommand;
}

}  // namespace

// The commands the server may have posted (9575); read once.
BOOL IsServerCommandAllowed(DWORD idCommand) {
    // The set is built at the first call and kept until the program ends, so a later change to the
    // file takes effect at the next start.
    static const std::set<DWORD> s_setCommand = LoadServerCommands();
    return s_setCommand.count(idCommand) ? TRUE : FALSE;
}

namespace msgaction {

bool TeamLeaderPos(const CMsgAction::Record& rec) {
    CHero& hero = g_objHero;
    // A hero who leads the team ignores the position. The arrival time is stored with it.
    if (!hero.IsTeamLeader()) hero.GetTeam().SetLeaderPos(CMyPos{rec.usPosX, rec.usPosY}, timeGetTime());
    return false;
}

bool TeamMark(const CMsgAction::Record& rec) {
    if (CGameMap* pMap = GetGameMap()) pMap->SetTeamMark(rec.usPosX, rec.usPosY, timeGetTime());
    return false;
}

void TeamMemberFlag(CMsgAction::Record& rec, CRole& /*role*/) {
    if (rec.idUser == g_objHero.GetID()) return;
    // Data above 0 is reduced to a flag of 1. The command is posted only if the team accepted the
    // change, and the hero's own id is filtered out above.
    if (g_objHero.GetTeam().SetMemberFlag(rec.idUser, rec.dwData > 0 ? 1 : 0)) PostCmd(1020, 0);
}

void CreateBooth(CMsgAction::Record& rec, CRole& role) {
    if (IsHero(role)) GetBoothBusiness()->Open(rec.dwData);
    CPlayer* pBooth = rec.dwData ? GetGameMapManager()->FindRoleInAllMaps(rec.dwData, TRUE) : nullptr;
    // The booth's own map is preferred and the current map is the fallback. The map stays null
    // when there is no booth, so the test below also covers the use of pBooth.
    CGameMap* pMap = pBooth ? (pBooth->GetMap() ? pBooth->GetMap() : GetGameMap()) : nullptr;
    if (pMap) pMap->AddMapEffect(pBooth->m_Info.posWorld, "Booth_Action_Effect", TRUE, FALSE, 0);
}

void BoothStart(CMsgAction::Record& rec, CRole& role) {
    if (IsHero(role)) GetBoothBusiness()->Open(rec.dwData);
}

// A request of the other player, unless the hero refused that kind today.
void TutorApply(CMsgAction::Record& rec, CRole& /*role*/) {
    // Kind 10 is the tutor request and kind 9 the student request. The same numbers are used by
    // RelationSet10 and RelationSet9 to remove requests.
    if (GetRelationRequestHelper()->HasRefused(rec.idUser, 10)) return;
    GetTutor()->SetRequestBFromView(rec.idUser, static_cast<int>(rec.dwData));
}

void StudentApply(CMsgAction::Record& rec, CRole& /*role*/) {
    if (GetRelationRequestHelper()->HasRefused(rec.idUser, 9)) return;
    GetTutor()->SetRequestAFromView(rec.idUser, static_cast<int>(rec.dwData));
}

void TutorNotice(CMsgAction::Record& /*rec*/, CRole& /*role*/) { PostCmd(3964, 0); }

void RelationSet10(CMsgAction::Record& rec, CRole& /*role*/) { GetRequestMgr()->RemoveRequest(rec.dwData, 10); }

void RelationSet9(CMsgAction::Record& rec, CRole& /*role*/) { GetRequestMgr()->RemoveRequest(rec.dwData, 9); }

void SynNotice(CMsgAction::Record& rec, CRole& /*role*/) { PostCmd(1634, rec.usDir); }

void PostCommand(CMsgAction::Record& rec, CRole& /*role*/) {
    // The command number comes from the server, so it is posted only if it is on the allowed list,
    // and with a parameter of 0. Others are just logged.
    if (IsServerCommandAllowed(rec.dwData))
        PostCmd(rec.dwData, 0);
    else
        LogMsg("server asked for command %u: not posted", static_cast<unsigned>(rec.dwData));
}

void SynNoop(CMsgAction::Record& /*rec*/, CRole& /*role*/) { g_objHero.GetSynMgr(); }

void UiNotice(CMsgAction::Record& rec, CRole& /*role*/) {
    // The window number is the data and the message's role id goes with it. Without an interface
    // the notice is dropped.
    if (IGameUI* pUI = GetGameUI()) pUI->OpenWindow(rec.dwData, rec.idUser);
}

void ContinueYes(CMsgAction::Record& /*rec*/, CRole& /*role*/) { PostCmd(1189, 0); }

void ContinueNo(CMsgAction::Record& /*rec*/, CRole& /*role*/) { PostCmd(1190, 0); }

// The parameter tells the two 1204 notices apart: 1 means only the value was stored, 2 means the
// id was stored too.
void Notice1204A(CMsgAction::Record& rec, CRole& /*role*/) {
    g_objHero.m_server.dwNoticeValue = rec.dwData;
    PostCmd(1204, 1);
}

void Notice1204B(CMsgAction::Record& rec, CRole& /*role*/) {
    g_objHero.m_server.dwNoticeId = rec.dwTimeStamp;
    g_objHero.m_server.dwNoticeValue = rec.dwData;
    PostCmd(1204, 2);
}

void Notice1205(CMsgAction::Record& rec, CRole& /*role*/) { PostCmd(1205, rec.dwData); }

void RefreshItems(CMsgAction::Record& /*rec*/, CRole& /*role*/) {
    PostCmd(2002, 0);
    PostCmd(1003, 0);
}

void EventNotice(CMsgAction::Record& rec, CRole& /*role*/) {
    // All four entries are filled before the two commands are posted, so whoever handles those
    // finds the new event and not the last one.
    DWORD* pEvent = g_objHero.m_server.dwEvent;
    pEvent[0] = rec.dwData;
    pEvent[1] = rec.dwTimeStamp;
    pEvent[2] = rec.usPosX;
    pEvent[3] = rec.usPosY;
    PostCmd(4031, 8);
    PostCmd(1224, 0);
}

bool AwardNotice(const CMsgAction::Record& rec) {
    DWORD* pAward = g_objHero.m_server.dwAward;
    // Both entries are cleared first so that an earlier award cannot remain. Direction 2 fills the
    // first and 0 the second; another direction leaves both at 0, yet the command is still posted.
    pAward[0] = pAward[1] = 0;
    if (rec.usDir == 2) pAward[0] = rec.dwData;
    if (rec.usDir == 0) pAward[1] = rec.dwData;
    PostCmd(1236, rec.usDir);
    return false;
}

// Data of 50 is posted unchanged, while 500 is posted as 120.
void Notice1416(CMsgAction::Record& rec, CRole& /*role*/) { PostCmd(1416, std::min(rec.dwData, kNoticeCap)); }

}  // namespace msgaction
