// The castle record messages (data, values, building pages and changes,
// data by kind), the nobility's land records and rank list, and the legion
// record of the corps manager.
#include <cstdlib>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgCastle.h"
#include "messages/MsgCastle1135.h"
#include "messages/MsgCastle1136.h"
#include "messages/MsgCastle1137.h"
#include "messages/MsgCastle1138.h"
#include "messages/MsgCastle1140.h"
#include "messages/MsgLegion2058.h"
#include "messages/MsgNobility1139.h"
#include "messages/MsgNobilityRank.h"
#include "messages/MsgReader.h"
#include "social/CorpsManager.h"
#include "social/NobilityManager.h"
#include "social/SocialManagers.h"

namespace {

// Castle action 2 or 3 (builder A) for the hero; x is the page asked for.
void AskCastle(WORD usAction, WORD usX) {
    // Castle data 0 goes along in the data field, so it must be stored before this call. Nothing
    // is sent while the hero's id is 0, because the builder refuses it.
    CMsgCastle msg;
    if (msg.Create(usAction, g_objHero.GetID(), usX, 0, 0, GetCastleManager()->GetCastleData(0), 0)) msg.Send();
}

enum { CASTLE1137_BUILD = 1, CASTLE1137_REMOVE = 2, CASTLE1137_MOVE = 3, CASTLE1137_CHANGE = 4 };

constexpr int kBuildingValues = 22;
constexpr unsigned kBuildingRecords = 8;
constexpr unsigned kBuildingRecord = 20;
// With 8 bytes in front and 20 a record, 50 records end at byte 1008.
constexpr unsigned kBuildingCapacity = 50;
constexpr unsigned kLandPack = 38;
constexpr unsigned kRankRecords = 22;
constexpr unsigned kRankRecord = 40;

}  // namespace

// First of three handlers that ask for more data: this one sends action 2, CMsgCastle1136 sends
// action 3 for page 0, and CMsgCastle1138 repeats action 3 until the last page.
void CMsgCastle1135::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CCastleManager* pCastle = GetCastleManager();
    // Stored first because AskCastle reads it back for the answer below.
    pCastle->SetCastleData(0, r.U32(4));
    pCastle->SetCastleState(r.U8(30));
    pCastle->SetCastleData(1, r.U32(24));
    pCastle->SetCastleData(2, r.U8(28));
    pCastle->SetCastleData(3, r.U8(29));
    // Fills data 4 to 10 from the dwords at 32 to 56; i = 6 puts offset 56 into data 10.
    // CMsgCastle1140 can later overwrite 4, 8, 9 and 10 singly.
    for (int i = 0; i < 7; ++i) pCastle->SetCastleData(4 + i, r.U32(32 + 4 * static_cast<unsigned>(i)));
    pCastle->SetCastleData(11, r.U8(60));
    char szText[16];
    r.Text(8, 16, szText, sizeof szText);
    pCastle->SetCastleText(0, szText);
    pCastle->SetCastleData(12, r.U8(31));
    AskCastle(2, 0);
    if (pCastle->IsCastleState0() || pCastle->IsCastleState1()) PostCmd(2200, 1);
    PostCmd(1849, 1);
}

void CMsgCastle1136::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    // The values are dwords from 8 on, the last (i = 21) at 92. The index goes along because it
    // tells the manager which value it is.
    for (int i = 0; i < kBuildingValues; ++i)
        GetCastleManager()->PlaceBuildingsByDigits(i, r.U32(8 + 4 * static_cast<unsigned>(i)));
    AskCastle(3, 0);
}

void CMsgCastle1138::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    const unsigned nCount = r.Count(r.U16(4), kBuildingRecords, kBuildingRecord, kBuildingCapacity);
    for (unsigned i = 0; i < nCount; ++i) {
        // Record 2 starts at 48, with its key there, its type word at 56 and two signed words at
        // 58 and 60. The casts to short matter: 0xffff must arrive as -1, not 65535.
        const unsigned nAt = kBuildingRecords + i * kBuildingRecord;
        GetCastleManager()->PlaceObject(r.U32(nAt), r.U16(nAt + 8), static_cast<short>(r.U16(nAt + 10)),
                                        static_cast<short>(r.U16(nAt + 12)));
    }
    // The byte at 6 is this page and the one at 7 the last: page 2 of 4 asks for page 3, and page
    // 4 asks for nothing.
    const BYTE ucPage = r.U8(6);
    if (ucPage != r.U8(7)) AskCastle(3, static_cast<WORD>(ucPage + 1));
}

// A build passes the whole type, while a move and a level change pass only its last decimal digit:
// type 213 gives 3.
void CMsgCastle1137::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CCastleManager* pCastle = GetCastleManager();
    const DWORD dwKey = r.U32(8);
    const WORD usType = r.U16(14);
    switch (r.U16(4)) {
    case CASTLE1137_BUILD: pCastle->ConfirmPlacement(dwKey, 0, usType, r.U16(16), r.U16(18)); break;
    case CASTLE1137_REMOVE: pCastle->RemoveObject(dwKey); break;
    case CASTLE1137_MOVE: pCastle->MoveObject(dwKey, r.U16(16), r.U16(18), usType % 10); break;
    case CASTLE1137_CHANGE: pCastle->ChangeObjectLevel(dwKey, usType % 10); break;
    default: break;
    }
}

void CMsgCastle1140::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    // Maps the kind byte to a castle data index: 1 to 4, 2 to 9, 3 to 10, 4 to 8. The -1 only
    // fills place 0, and the range check below keeps it from being used.
    static const int s_nDataOfKind[] = {-1, 4, 9, 10, 8};
    const unsigned nCount = r.Count(r.U8(8), 9, 5);
    for (unsigned i = 0; i < nCount; ++i) {
        // An entry is a kind byte and a dword without padding, so entry 1 starts at 14 and its
        // value at 15. Other kinds are skipped, and the loop goes on.
        const unsigned nAt = 9 + 5 * i;
        const BYTE ucKind = r.U8(nAt);
        if (ucKind >= 1 && ucKind <= 4) GetCastleManager()->SetCastleData(s_nDataOfKind[ucKind], r.U32(nAt + 1));
    }
    PostCmd(1860, 0);
}

// Splits one message into two records. Both take the name and the dword at 32, which is the value
// in record A and the owner id in record B.
void CMsgNobility1139::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    char szName[16], szValue[16] = {}, szSecond[16] = {};
    r.GetString(kLandPack, 0, szName, sizeof szName);
    // The further strings are optional; without them both texts stay empty and the number read
    // from szValue is 0.
    if (r.GetStrAmount(kLandPack) >= 2) {
        r.GetString(kLandPack, 1, szValue, sizeof szValue);
        r.GetString(kLandPack, 2, szSecond, sizeof szSecond);
    }
    CNobilityManager* pNobility = GetNobilityManager();
    CNobilityManager::CLandRecordA landA;
    SafeStrCopy(landA.szName, sizeof landA.szName, szName);
    SafeStrCopy(landA.szSecondName, sizeof landA.szSecondName, szSecond);
    landA.dwValue = r.U32(32);
    landA.nValue = std::atoi(szValue);
    pNobility->SetLandRecordA(&landA);
    CNobilityManager::CLandRecordB landB;
    SafeStrCopy(landB.szName, sizeof landB.szName, szName);
    landB.idOwner = r.U32(32);
    // The order is not that of the packet: values 2 and 3 come from 24 and 28, values 4 and 5 from
    // 16 and 20.
    const unsigned nOffsets[6] = {8, 12, 24, 28, 16, 20};
    for (int i = 0; i < 6; ++i) landB.dwValue[i] = r.U32(nOffsets[i]);
    landB.dwFurther = r.U32(4);
    pNobility->SetLandRecordB(&landB);
}

// The page is a dword at 6, not on a 4-byte boundary; PutDword writes it byte by byte, so that
// does no harm.
BOOL CMsgNobilityRank::Create(WORD usAction, DWORD dwPage) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, usAction);
    msgbuild::PutDword(m_bufMsg + 6, dwPage);
    return TRUE;
}

void CMsgNobilityRank::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    if (r.U16(4) != 2) return;
    CNobilityManager* pNobility = GetNobilityManager();
    pNobility->SetRankTotal(r.U32(10));
    // Each list message replaces the former list; pages are not joined.
    pNobility->ClearRankList();
    const short sCount = static_cast<short>(r.U16(16));
    // The count is signed: 0xffff is -1 and gives no records instead of 65535.
    const unsigned nCount = sCount > 0 ? r.Count(static_cast<DWORD>(sCount), kRankRecords, kRankRecord) : 0;
    for (unsigned i = 0; i < nCount; ++i) {
        const unsigned nAt = kRankRecords + i * kRankRecord;
        CNobilityManager::CRankRecord record;
        r.Text(nAt, 20, record.szName, sizeof record.szName);
        record.dwValue[0] = r.U32(nAt + 20);
        record.dwValue[1] = r.U32(nAt + 24);
        record.usValue = r.U16(nAt + 28);
        // Positions count from 0 in the packet and from 1 in the record.
        record.nPosition = static_cast<int>(r.U32(nAt + 32) + 1);
        pNobility->AddRankRecord(&record);
    }
    PostCmd(1871, 0);
    PostCmd(1435, r.U32(6));
}

void CMsgLegion2058::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    // Takes action 1 only, and only with the full 28-byte record from offset 8, before any field
    // is read.
    if (r.U16(4) != 1 || !r.Has(8, 28)) return;
    CCorpsManager::CJobRecord job;
    job.idItem = r.U32(8);
    job.dwUnused1 = r.U32(12);
    job.nAmount = static_cast<int>(r.U32(16));
    job.ucSignIn = r.U8(20);
    job.ucDone = r.U8(21);
    job.dwUnused2 = r.U32(24);
    job.nValue = static_cast<int>(r.U32(28));
    job.usRank = r.U16(32);
    CCorpsManager* pCorps = GetCorpsManager();
    if (pCorps->IsLoaded())
        pCorps->AddJobWithNotice(&job);
    else
        pCorps->AddJob(&job);
}
