// String actions of the hero's standing: the two ranking lists, the hall of
// fame and its statue challenges, the hero's values and the battle-power
// level.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "creatures/XiuzhenManager.h"
#include "hero/Hero.h"
#include "hero/RoseRecord.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Gbk.h"
#include "role/GameUI.h"
#include "social/ChallengeRepresentManager.h"
#include "views/BattlePowerManager.h"
#include "views/HallOfFame.h"

namespace {

// The event to the queue, then 3407.
void PushEvent(int nType, int nValue1, int nValue2, const char* pszText) {
    CChallengeEvent event{nType, nValue1, nValue2, {}};
    platform::CopyGbk(event.szText, sizeof event.szText, pszText ? pszText : "");
    GetHallOfFame()->Push(&event);
    PostCmd(3407);
}

}  // namespace

namespace msgstract {

void RankList(const CMsgStringAction::Record& rec) {
    CHero& hero = g_objHero;
    const int nKind = rec.usAction == STRACT_RANK_LIST1000 ? 1000 : 2000;
    hero.m_ranking[nKind == 2000 ? 1 : 0].dwValue = rec.dwData;
    std::vector<CHero::CRankingEntry> entries;
    int nPages = 0;
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        CHero::CRankingEntry entry;
        char szName[256];
        if (!rec.GetString(i, szText, sizeof szText) ||
            std::sscanf(szText, "%d %255s %d %d", &entry.nCount, szName, &entry.nValueA, &entry.nValueB) != 4)
            continue;
        entry.strName = szName;
        if (entries.empty() && entry.nCount > 0) nPages = entry.nCount / 10 + (entry.nCount % 10 ? 1 : 0);
        entries.push_back(entry);
    }
    // The rose ranking keeps the page in the answer's order (best place
    // first); the hero's ranking list takes it largest count first.
    const std::vector<CHero::CRankingEntry> rows = entries;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CHero::CRankingEntry& a, const CHero::CRankingEntry& b) { return a.nCount > b.nCount; });
    hero.SetRankingList(nKind, entries, nPages);
    // The page asked for (the answer's value) is kept for the rose ranking.
    std::vector<CRoseRecord> vecPage;
    for (const CHero::CRankingEntry& entry : rows) {
        CRoseRecord row;
        row.dwValue = static_cast<DWORD>(entry.nCount);
        platform::CopyGbk(row.szName, sizeof row.szName, entry.strName.c_str());
        row.dwValue2 = static_cast<DWORD>(entry.nValueA);
        row.dwValue3 = static_cast<DWORD>(entry.nValueB);
        vecPage.push_back(row);
    }
    hero.AddRoseRecords(rec.dwData, vecPage);
    PostCmd(1836, static_cast<DWORD>(nKind));
}

void PowerLevel(const CMsgStringAction::Record& rec) {
    GetBattlePowerManager()->SetPowerLevel(static_cast<int>(rec.dwData));
}

void HeroPair(const CMsgStringAction::Record& rec) {
    g_objHero.SetValueA(rec.usData2);
    g_objHero.SetValueB(rec.usData1);
}

void HeroText(const CMsgStringAction::Record& rec) {
    g_objHero.SetValueA(rec.dwData);
    g_objHero.SetTextA(rec.szText);
    PostCmd(3101);
}

void ChallengeAnswer(const CMsgStringAction::Record& rec) {
    if (rec.nStrings != 2) return;
    char szName[16], szValue[32];
    rec.GetString(0, szName, sizeof szName);
    rec.GetString(1, szValue, sizeof szValue);
    g_objHero.SetChallenge(rec.dwData, std::atoi(szValue), szName);
    PostCmd(3412);
}

void FamePage(const CMsgStringAction::Record& rec) {
    GetHallOfFame()->m_nPageValue = static_cast<short>(rec.usData1);
    if (rec.usAction == STRACT_FAME_PAGE296) PostCmd(3411, rec.usData1);
}

void FameEntry(const CMsgStringAction::Record& rec) {
    char szName[256];
    int nValue1 = 0, nValue2 = 0;
    if (std::sscanf(rec.szText, "%255s %d %d", szName, &nValue1, &nValue2) != 3) return;
    GetChallengeRepresentManager().Start(rec.dwData);
    PushEvent(1, nValue1, nValue2, szName);
    GetHallOfFame()->m_nPageValue = nValue1;
}

void FameText(const CMsgStringAction::Record& rec) {
    GetHallOfFame()->m_nPageValue = rec.usData1;
    // The two halves of the data, low half first, signed.
    PushEvent(3, static_cast<short>(rec.dwData & 0xffff), static_cast<short>(rec.dwData >> 16), rec.szText);
}

void FameOpen(const CMsgStringAction::Record& /*rec*/) { PostCmd(3132); }

void FameClear(const CMsgStringAction::Record& /*rec*/) { PushEvent(2, 0, 0, ""); }

void FameReset(const CMsgStringAction::Record& /*rec*/) {
    // The page is gone before the queue sees the event.
    GetHallOfFame()->m_nPageValue = -1;
    PushEvent(4, 0, 0, "");
}

void FameValue(const CMsgStringAction::Record& rec) {
    if (IGameUI* pUI = GetGameUI()) pUI->SetWordF(rec.dwData);
}

void StatueResult(const CMsgStringAction::Record& rec) {
    GetChallengeRepresentManager().SetChallengeIndex(static_cast<int>(rec.dwData));
}

void XiuzhenOpen(const CMsgStringAction::Record& /*rec*/) { GetXiuzhenManager()->OpenDialog(); }

}  // namespace msgstract
