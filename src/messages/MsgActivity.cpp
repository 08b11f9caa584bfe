// The corps war: the corps taking part, the entry tables, the countdown, the
// counters and the towers, kept by the corps-war manager.
#include "messages/MsgActivity.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "messages/MsgSocialKit.h"
#include "views/CorpsWarManager.h"

namespace {

// Offset of the first record; the action at 4 and the record count at 6 come before it.
constexpr unsigned kWarRecords = 8;

struct WarRecord {
    DWORD dwId;
    char szName[16];
};

// A record is a 4-byte id followed by 16 bytes of text, 20 in all: record 2 starts at 8 + 2 * 20 =
// 48 and its text at 52.
WarRecord ReadWarRecord(const CMsgReader& r, unsigned nIndex) {
    WarRecord rec{r.U32(kWarRecords + nIndex * CMsgActivity::RECORD_SIZE), {}};
    r.Text(kWarRecords + nIndex * CMsgActivity::RECORD_SIZE + 4, 16, rec.szName, sizeof rec.szName);
    return rec;
}

// A corps of the war: its id and name; id 0 is shown as text 10840.
void WarSide(CCorpsWarManager& war, BOOL bHolder, const WarRecord& rec) {
    const char* pszName = rec.dwId == 0 ? GameText(10840) : rec.szName;
    if (bHolder) {
        war.SetHolderSynId(static_cast<int>(rec.dwId));
        war.SetHolderSynName(pszName);
    } else {
        war.SetPillarSynId(static_cast<int>(rec.dwId));
        war.SetPillarSynName(pszName);
    }
}

void WarStartHolder(CCorpsWarManager& war, const WarRecord& rec) {
    // -1 means not yet set. The first holder reported stays, so a later CORPSWAR_PAIR changes the
    // current holder but not the starting one.
    if (war.GetStartHolderId() == -1) war.SetStartHolderId(static_cast<int>(rec.dwId));
}

// A table of at most five entries: with six or more records nothing changes.
void WarTable(CCorpsWarManager& war, const CMsgReader& r, void (CCorpsWarManager::*pClear)(),
              void (CCorpsWarManager::*pSet)(int, int, const char*)) {
    // This test comes before the clearing, so an oversized table leaves the old entries in place.
    // A valid one clears them first, and a shorter table therefore keeps no rows of a longer one.
    if (r.U16(6) >= 6) return;
    (war.*pClear)();
    const unsigned nCount = r.Count(r.U16(6), kWarRecords, CMsgActivity::RECORD_SIZE);
    for (unsigned i = 0; i < nCount; ++i) {
        const WarRecord rec = ReadWarRecord(r, i);
        (war.*pSet)(static_cast<int>(i), static_cast<int>(rec.dwId), rec.szName);
    }
    war.OnTablesChanged();
}

// Works on exactly three records, one for each tower in fixed order; with another count neither
// names nor windows are touched.
void WarTowers(CCorpsWarManager& war, const CMsgReader& r) {
    if (r.U16(6) != 3 || r.Count(3, kWarRecords, CMsgActivity::RECORD_SIZE) != 3) return;
    for (unsigned i = 0; i < 3; ++i) {
        const WarRecord rec = ReadWarRecord(r, i);
        // A name that fills all 16 bytes is not a role's name.
        const bool bFits = r.U8(kWarRecords + i * CMsgActivity::RECORD_SIZE + 4 + 15) == 0;
        // The role is renamed only if it is in view and the text ends within its 16 bytes. The
        // tower names below are set in either case.
        if (CPlayer* pRole = msgsocial::PlayerInView(rec.dwId); pRole && bFits) pRole->SetName(rec.szName);
        if (i == 0) war.SetTower1Name(rec.szName);
        if (i == 1) war.SetTower2Name(rec.szName);
        if (i == 2) war.SetTower3Name(rec.szName);
    }
    PostCmd(1872, 0);
    PostCmd(4203, 0);
}

}  // namespace

BOOL CMsgActivity::Create(WORD usAction, const BYTE* pRecord) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, usAction);
    // pRecord must point to at least 20 readable bytes. They fill the message exactly: 8 + 20 =
    // 28.
    if (pRecord) std::memcpy(m_bufMsg + kWarRecords, pRecord, RECORD_SIZE);
    return TRUE;
}

// The action decides what the shared record layout means: the id field may hold a corps id, a
// countdown, a head count, experience or a ranking, and the text may be a name or a decimal
// number.
void CMsgActivity::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CCorpsWarManager& war = *GetCorpsWarManager();
    const unsigned nCount = r.Count(r.U16(6), kWarRecords, RECORD_SIZE);
    const WarRecord first = ReadWarRecord(r, 0);
    switch (r.U16(4)) {
    case CORPSWAR_START:
        if (nCount == 0) break;
        war.OnWarStart();
        WarSide(war, TRUE, first);
        // The start message gives one corps for both sides, so holder and pillar begin equal until
        // a CORPSWAR_PAIR names them separately.
        WarSide(war, FALSE, first);
        WarStartHolder(war, first);
        PostCmd(1841, 0);
        break;
    case CORPSWAR_SIDEINFO:
        PostCmd(1876, 0);
        // The text is a number here; just 1 starts the war, and empty text reads as 0.
        if (std::atoi(first.szName) == 1) war.OnWarStart();
        war.SetCountdown(static_cast<int>(first.dwId));
        break;
    case CORPSWAR_END: war.OnWarEnd(); break;
    case CORPSWAR_LISTA:
        WarTable(war, r, &CCorpsWarManager::ClearTower1Entries, &CCorpsWarManager::SetTower1Entry);
        break;
    case CORPSWAR_PAIR:
        if (nCount == 0) break;
        WarSide(war, TRUE, first);
        WarSide(war, FALSE, ReadWarRecord(r, 1));
        WarStartHolder(war, first);
        PostCmd(1882, 0);
        // Asked after both sides are set, so that the answer can reflect the new pair.
        PostCmd(3713, static_cast<DWORD>(war.CanDeposit()));
        break;
    case CORPSWAR_LISTB:
        WarTable(war, r, &CCorpsWarManager::ClearTopEntries, &CCorpsWarManager::SetTopEntry);
        break;
    case CORPSWAR_VALUE:
        // One record carries both counts: id 12 with text "7" gives SetHeadCounts(12, 7).
        war.SetHeadCounts(static_cast<int>(first.dwId), std::atoi(first.szName));
        PostCmd(1872, 0);
        break;
    case CORPSWAR_STATE: {
        war.SetWarExp(static_cast<int>(first.dwId));
        char szText[512];
        // Records 1 to 3 carry one counter each in the id field. They are joined into text because
        // ParseCounters takes a string: 5, 10 and 15 become "5 10 15".
        std::snprintf(szText, sizeof szText, "%d %d %d", static_cast<int>(ReadWarRecord(r, 1).dwId),
                      static_cast<int>(ReadWarRecord(r, 2).dwId), static_cast<int>(ReadWarRecord(r, 3).dwId));
        war.ParseCounters(szText);
        PostCmd(1872, 0);
        break;
    }
    case CORPSWAR_WORD:
        war.SetOwnRanking(static_cast<int>(first.dwId));
        PostCmd(1873, 3);
        break;
    case CORPSWAR_STOP:
        war.OnWarEnd();
        PostCmd(1870, 0);
        break;
    case CORPSWAR_TOWERS: WarTowers(war, r); break;
    case CORPSWAR_LISTC:
        WarTable(war, r, &CCorpsWarManager::ClearTower2Entries, &CCorpsWarManager::SetTower2Entry);
        break;
    case CORPSWAR_LISTD:
        WarTable(war, r, &CCorpsWarManager::ClearTower3Entries, &CCorpsWarManager::SetTower3Entry);
        break;
    case CORPSWAR_RESET: war.ClearTowerEntries(); break;
    default: break;
    }
}
