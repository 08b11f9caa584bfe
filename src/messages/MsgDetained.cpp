// Detained items: the four lists of records and the steps of a redemption.
#include "messages/MsgDetained.h"

#include "base/PostCmd.h"
#include "items/DetainedManager.h"
#include "items/Item.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace {

constexpr unsigned kDetainedHead = CMsgDetained::HEAD_SIZE;
constexpr unsigned kDetainedRecord = CMsgDetained::RECORD_SIZE;

// The item of the record at nOffset; null when its type is unknown.
CItem* DetainedItem(const CMsgReader& r, unsigned nOffset) {
    // The new item belongs to this function until it is returned. A failed Create releases it
    // here, and on success the caller takes over the duty to release it.
    CItem* pItem = new CItem;
    if (!pItem->Create(r.U32(nOffset + 4), r.U32(nOffset + 8))) {
        pItem->Release();
        return nullptr;
    }
    pItem->SetAmount(static_cast<short>(r.U16(nOffset + 12)));
    pItem->m_dwAmountLimit = r.U16(nOffset + 14);
    r.Bytes(nOffset + 17, 5, pItem->m_ucAttr);
    // The last of the five attribute bytes is also the addition level, so the two are kept equal.
    pItem->m_ucAdditionLevel = pItem->m_ucAttr[4];
    pItem->m_nStoredExp = r.I32(nOffset + 24);
    pItem->m_nData1 = r.I32(nOffset + 24);
    pItem->m_dwLock = r.U32(nOffset + 28);
    pItem->m_dwData2 = r.U32(nOffset + 32);
    pItem->m_dwData3 = r.U32(nOffset + 36);
    pItem->m_dwData4 = r.U32(nOffset + 40);
    for (int i = 0; i < 4; ++i) pItem->m_dwValue[i] = r.U8(nOffset + 44 + static_cast<unsigned>(i));
    pItem->m_ucData10 = r.U8(nOffset + 48);
    pItem->m_dwFlags = r.U8(nOffset + 49);
    char szText[16];
    r.Text(nOffset + 50, 16, szText, sizeof szText);
    pItem->SetEngrave(szText);
    r.Text(nOffset + 66, 16, szText, sizeof szText);
    // An empty field leaves the name as Create set it.
    if (szText[0]) pItem->SetName(szText);
    return pItem;
}

DetainedRecord ReadDetainedRecord(const CMsgReader& r, unsigned nOffset, CItem* pItem) {
    DetainedRecord record;
    record.idRecord = r.U32(nOffset);
    record.pItem = pItem;
    record.dwSecondValue = r.U32(nOffset + 84);
    r.Text(nOffset + 88, 16, record.szName, sizeof record.szName);
    record.dwFirstValue = r.U32(nOffset + 104);
    record.dwPrice = r.U32(nOffset + 108);
    record.nState = r.I32(nOffset + 112);
    // State -10 marks a record that has no item, though pItem is still filled in.
    record.bNoItem = record.nState == -10;
    return record;
}

// The redemption answer: the manager's two values, then a notice by the third.
void DetainedAnswer(DWORD dwFirst, DWORD dwSecond, DWORD dwThird) {
    GetDetainedManager()->SetFirstCounter(dwFirst);
    GetDetainedManager()->SetSecondCounter(dwSecond);
    // The third value chooses which counter matters: 2 looks at the first and 3 at the second,
    // each posting when it is 0, while 0 and 1 post when either is not 0. Both counters are stored
    // before this, whatever the third value is.
    switch (dwThird) {
    case 2: if (dwFirst == 0) PostCmd(3210, 0); break;
    case 3: if (dwSecond == 0) PostCmd(3211, 0); break;
    case 0:
    case 1: if (dwFirst != 0 || dwSecond != 0) PostCmd(3207, 0); break;
    default: break;
    }
}

void DetainedList(const CMsgReader& r, int nAction) {
    CDetainedManager* pMgr = GetDetainedManager();
    // Process sends every action it does not know here. This test and the switch below keep
    // numbers outside 1 to 4 from adding records or posting commands.
    const bool bListed = nAction >= 1 && nAction <= 4;
    // The count comes from the server: only the records inside the message are read.
    const unsigned nCount = r.Count(r.U16(16), kDetainedHead, kDetainedRecord);
    for (unsigned i = 0; bListed && i < nCount; ++i) {
        const unsigned nOffset = kDetainedHead + i * kDetainedRecord;
        CItem* pItem = DetainedItem(r, nOffset);
        // A record of unknown type is dropped by itself; the ones after it are still read, since
        // offsets depend on i alone.
        if (!pItem) continue;
        pItem->m_nDetainedList = nAction;
        // A record that was taken leaves its item with the manager. When it is refused, nobody
        // else holds the item, so it is released here.
        if (!pMgr->AddRecord(nAction, ReadDetainedRecord(r, nOffset, pItem))) pItem->Release();
    }
    // Posted after the loop and also for an empty list, so the receiver hears of a list without
    // records.
    switch (nAction) {
    case 1: PostCmd(3206, 0); break;
    case 2: PostCmd(3205, 0); break;
    case 3: PostCmd(3207, 1); break;
    case 4: PostCmd(3207, 0); break;
    default: break;
    }
}

}  // namespace

BOOL CMsgDetained::Create(short sAction, DWORD dwSecond) { return Create(sAction, 0, dwSecond); }

// The third value comes before the second in the arguments, but the second is written at offset 12
// and the third at 16.
BOOL CMsgDetained::Create(short sAction, DWORD dwThird, DWORD dwSecond) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 8, static_cast<WORD>(sAction));
    msgbuild::PutDword(m_bufMsg + 12, dwSecond);
    msgbuild::PutDword(m_bufMsg + 16, dwThird);
    return TRUE;
}

BOOL CMsgDetained::CreateAnswer(BOOL bFirst, BOOL bSecond) {
    // Packs two flags into one code: both set give 1, only the second 0, only the first 3, and
    // neither 2.
    const DWORD dwSecond = bSecond ? (bFirst ? 1u : 0u) : (bFirst ? 3u : 2u);
    return Create(5, 0, dwSecond);
}

void CMsgDetained::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    // The cast through short restores the sign, so 0xffff is read as -1 and not as 65535.
    const int nAction = static_cast<short>(r.U16(8));
    const DWORD dwFirst = r.U32(4);
    const DWORD dwSecond = r.U32(12);
    switch (nAction) {
    case 5: DetainedAnswer(dwFirst, dwSecond, r.U32(16)); break;
    case 6:
        PostCmd1126(17, 0);
        PostCmd(3208, 0);
        break;
    case 7:
        // For this action the value at offset 4 is an outcome: 0 selects 14 and anything else 15.
        PostCmd1126(dwFirst == 0 ? 14 : 15, 0);
        PostCmd(3209, 0);
        break;
    default: DetainedList(r, nAction); break;
    }
}
