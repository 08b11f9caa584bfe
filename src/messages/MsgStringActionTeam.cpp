// String actions of the hero's team: the members' states and the team
// recruitment board's applicants and entries.
#include <cstdio>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "social/TeamRecruitManager.h"

namespace msgstract {

// Each string is parsed as "id state name": "1001 2 Bob" gives SetTeamMemberState(1001, 2). The
// name is not passed on, but it must be there for the scan to reach 3; a string that falls short
// is skipped and the rest still count.
void TeamMemberState(const CMsgStringAction::Record& rec) {
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        unsigned idRole = 0;
        int nState = 0;
        char szName[256];
        if (rec.GetString(i, szText, sizeof szText) && std::sscanf(szText, "%u %d %255s", &idRole, &nState, szName) == 3)
            g_objHero.SetTeamMemberState(idRole, static_cast<BYTE>(nState));
    }
    PostCmd(1042);
}

void RecruitApply(const CMsgStringAction::Record& rec) {
    const WORD usPages = rec.usData1, usPage = rec.usData2;
    // A page number beyond the page total, or a total of 0, drops the whole message before the
    // board is touched.
    if (usPages == 0 || usPages < usPage) return;
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    // Page 1 starts a new list, so older applicants go first; later pages add to what page 1
    // brought.
    if (usPage == 1 && pBoard->GetApplyAmount() > 0) pBoard->ClearApplies();
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        unsigned idRole = 0;
        int nValue = 0, nFlag = 0;
        char szName[256];
        if (!rec.GetString(i, szText, sizeof szText) ||
            std::sscanf(szText, "%u %255s %d %d", &idRole, szName, &nValue, &nFlag) != 4)
            continue;
        // Only a flag of exactly 1 is kept as 1; 2 or -1 becomes 0.
        pBoard->AddApply(new CTeamApply{idRole, szName, nValue, static_cast<BYTE>(nFlag == 1 ? 1 : 0)});
    }
    // With 3 pages, pages 1 and 2 only fill the board; page 3 posts the command and raises the
    // notice.
    if (usPages == usPage) {
        PostCmd(1457, 1);
        g_objHero.m_bRecruitNotice = TRUE;
    }
}

void RecruitList(const CMsgStringAction::Record& rec) {
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        CTeamRecruit entry;
        unsigned idRole = 0;
        int nFlag = 0;
        char szName[256];
        if (!rec.GetString(i, szText, sizeof szText) ||
            std::sscanf(szText, "%u %255s %d %d %d %d", &idRole, szName, &entry.nValueA, &entry.nValueB, &entry.nValueC,
                        &nFlag) != 6)
            continue;
        entry.idRole = idRole;
        entry.strName = szName;
        entry.bFlag = static_cast<BYTE>(nFlag == 1 ? 1 : 0);
        // The board gets a heap copy because entry is gone at the end of each pass.
        pBoard->SetRecruit(new CTeamRecruit(entry));
    }
    // The list is built only when usData2 is 0 and the board holds exactly usData1 entries, so the
    // entries of earlier messages count towards the total.
    if (rec.usData2 == 0 && pBoard->GetRecruitAmount() == rec.usData1) {
        pBoard->BuildRecruitList();
        PostCmd(1456, 1);
    }
}

void RecruitDel(const CMsgStringAction::Record& rec) { GetTeamRecruitManager()->RemoveRecruit(rec.dwData); }

void RecruitRefused(const CMsgStringAction::Record& rec) {
    g_objChatMsgManager.AddMsgById(127356, 2005, 0xff0000);
    GetTeamRecruitManager()->RemoveApply(rec.dwData);
}

}  // namespace msgstract
