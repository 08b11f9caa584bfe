/*
 * Applies luck-area messages to the area manager and the current map, and builds the 64-byte
 * requests. Process branches on the action word at 4. Record actions decode an AreaRecord and hand
 * it to the manager, and the single-record action also places a guardian on the map. The remaining
 * actions mostly set the manager's flags and selections, often from the value at 8, and post
 * commands.
 */
#include "messages/MsgLuckArea.h"

#include <cstring>
#include <new>

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/LuckTerraMgr.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "views/LuckAreaManager.h"

namespace {

constexpr int kGuardianKind = 220;
constexpr int kGuardianViewKind = 10;

// One decoded record, used for both the manager's area and the guardian; idArea doubles as the
// guardian's player id.
struct AreaRecord {
    DWORD idArea;
    DWORD dwOccupier;
    DWORD idKind;
    int nCellX;
    int nCellY;
    DWORD idMap;
    DWORD dwValue;
    DWORD dwDuration;
    DWORD dwRemain;
    std::string strOwner;
};

// Offsets are relative to the record. The owner text starts at 32 and takes 16 bytes, which ends
// the record at 48, the RECORD_SIZE step of the list loop.
AreaRecord ReadRecord(const CMsgReader& reader, unsigned nAt) {
    AreaRecord r;
    r.idArea = reader.U32(nAt);
    r.dwOccupier = reader.U32(nAt + 4);
    r.idKind = reader.U32(nAt + 8);
    r.nCellX = reader.U16(nAt + 12);
    r.nCellY = reader.U16(nAt + 14);
    r.idMap = reader.U32(nAt + 16);
    r.dwValue = reader.U32(nAt + 20);
    r.dwDuration = reader.U32(nAt + 24);
    r.dwRemain = reader.U32(nAt + 28);
    r.strOwner = reader.Text(nAt + 32, 16);
    return r;
}

// The record goes to the manager unless its kind has no row in the table;
// nWhich != 0 keeps it among the single areas, else among the listed ones.
void HandToManager(const AreaRecord& r, int nWhich) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CLuckAreaInfo* pRow = pData ? pData->QueryLuckAreaData()->Find(r.idKind) : nullptr;
    if (!pRow) return;
    CLuckArea area;
    area.idArea = r.idArea;
    area.idKind = r.idKind;
    area.nValue = static_cast<int>(r.dwValue);
    area.dwOccupier = r.dwOccupier;
    // Seconds to whole days, rounded down: 172800 gives 2, 172799 gives 1.
    area.nDays = static_cast<int>(r.dwDuration / 86400);
    area.nBonus = pRow->nAddition;
    // Seconds of the millisecond clock, the one the information window counts on.
    area.dwExpiry = timeGetTime() / 1000 + r.dwRemain;
    // The record holds cells of its own map; the manager's area gets show positions instead.
    // Without a current map this conversion is skipped and the area is still stored.
    if (CGameMap* pMap = GetGameMap()) pMap->GetShowPos(r.idMap, r.nCellX, r.nCellY, &area.nPosX, &area.nPosY);
    area.idMap = r.idMap;
    if (const MapInfo* pInfo = QueryMapInfo(r.idMap)) area.strMapName = pInfo->strName;
    area.strOwner = r.strOwner;
    // The owner text alone decides this; dwOccupier is not consulted.
    area.bOccupied = !r.strOwner.empty();
    GetLuckAreaManager()->UpdateArea(area, nWhich);
}

// The guardian stands on its area's cell of the current map.
void PlaceGuardian(const AreaRecord& r) {
    CGameMap* pMap = GetGameMap();
    // Only an area on the map being shown gets a guardian; the manager has its record either way.
    if (!pMap || pMap->GetID() != r.idMap) return;
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    // A player with the area's id is already there, so a repeated record does not add a second
    // guardian.
    if (!pSet || pSet->GetPlayer(r.idArea, TRUE)) return;
    CPlayer* pPlayer = new CPlayer;
    if (!pPlayer) {
        LogMsg("★ASSERT(pPlayer) in %d line of %s★", __LINE__, "MsgLuckArea");
        return;
    }
    pPlayer->SetID(r.idArea);
    // Until the set accepts the player it belongs to this function, which must delete it on
    // refusal. After that it must not be deleted here.
    if (!pSet->AddPlayer(pPlayer, r.nCellX, r.nCellY)) {
        delete pPlayer;
        return;
    }
    pPlayer->SetName(r.strOwner.c_str());
    // The view takes the last four decimal digits, so 1230045 gives 45, while idType below keeps
    // the full number.
    pPlayer->CreateRoleView(static_cast<int>(r.dwOccupier % 10000), kGuardianViewKind);
    pPlayer->m_Info.idType = r.dwOccupier;
    pPlayer->CRole::SetCellPos(r.nCellX, r.nCellY);
    pPlayer->m_Info.nRoleKind = kGuardianKind;
    // The cell is blocked only once the guardian is in the set, so the early returns above leave
    // it as it was.
    pMap->SetCellBlock(r.nCellX, r.nCellY, 1);
}

}  // namespace

BOOL CMsgLuckArea::Create(int nAction, DWORD dwValue) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, static_cast<WORD>(nAction));
    msgbuild::PutDword(m_bufMsg + 8, dwValue);
    return TRUE;
}

void CMsgLuckArea::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const DWORD dwValue = reader.U32(8);
    const WORD usRecords = reader.U16(12);
    CLuckAreaManager* pMgr = GetLuckAreaManager();
    switch (reader.U16(4)) {
        case 1:
        case 2: PostCmd(3761, 0); break;
        case 3:
            GetLuckTerraMgr()->SetOwn(LuckTerraInfo{});
            PostCmd(3761, 0);
            break;
        case 4:
        case 6: {
            // A list whose size disagrees with its count is dropped whole.
            const unsigned nSize = reader.GetSize();
            // MSG_SIZE already includes one record, hence the + 1: 160 bytes give (160 - 64) / 48
            // + 1 = 3. The size test comes first because the unsigned subtraction would wrap below
            // 64. A count of 0 can never match, so an empty list posts nothing either.
            if (nSize < MSG_SIZE || (nSize - MSG_SIZE) / RECORD_SIZE + 1 != usRecords) break;
            for (unsigned i = 0; i < usRecords; ++i) HandToManager(ReadRecord(reader, RECORD_AT + i * RECORD_SIZE), 0);
            PostCmd(3759, 0);
            break;
        }
        case 8: {
            // Needs one whole record; further ones are not read.
            if (usRecords == 0 || !reader.Has(RECORD_AT, RECORD_SIZE)) break;
            const AreaRecord record = ReadRecord(reader, RECORD_AT);
            HandToManager(record, 1);
            PlaceGuardian(record);
            break;
        }
        case 9:
            pMgr->SetOccupying(0);
            pMgr->SetChallenging(0);
            if (dwValue == 2) PostCmd(3762, 0);
            PostCmd(3761, 0);
            PostCmd(4121, 0);
            break;
        case 10:
        case 11:
            // Both flags are cleared first, so at most one is set afterwards: value 2 sets
            // occupying, 3 sets challenging, and others leave both at 0.
            pMgr->SetOccupying(0);
            pMgr->SetChallenging(0);
            if (dwValue == 2) pMgr->SetOccupying(1);
            if (dwValue == 3) {
                pMgr->SetChallenging(1);
                PostCmd(3762, 0);
            }
            PostCmd(3761, 0);
            break;
        case 12: pMgr->SetChallengedArea(dwValue); break;
        case 13: pMgr->SetOccupiedArea(dwValue); break;
        case 14:
            // The removed area is compared with both selections before it goes, so neither keeps
            // naming an area that no longer exists. Command 115 is posted only if it was the
            // occupied one.
            if (pMgr->GetOccupiedArea() == dwValue) {
                PostCmd1126(115, 0);
                pMgr->SetOccupiedArea(0);
            }
            if (pMgr->GetChallengedArea() == dwValue) pMgr->SetChallengedArea(0);
            pMgr->RemoveArea(dwValue);
            PostCmd(3759, 0);
            PostCmd(3761, 0);
            break;
        default: break;
    }
}
