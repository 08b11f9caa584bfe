/*
 * Keeps the hero's purchase requests readable by index and sends the player's changes and
 * withdrawals to the server. Both look up the record first, then send its id and goods code in a
 * data array; the local list is not altered here. The hero's grade is also set here, with a
 * command to announce it.
 */
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "messages/MsgDataArray.h"

namespace {
constexpr int kActionPurchaseRequest = 9783;
constexpr int kDataArrayChangeRequest = 102;
constexpr int kDataArrayWithdrawRequest = 103;
constexpr DWORD kTextMoneyWouldOverflow = 129205;
constexpr UI64 kHeroMoneyLimit = 4000000000ull;
constexpr DWORD kCmdGradeChanged = 1414;

// Joins the two parts in decimal: high 12 and low 5 give 1205.
DWORD PurchaseGoodsCode(const PurchaseRequestRecord& record) { return record.dwCodeHigh * 100 + record.dwCodeLow; }
}  // namespace

void CHeroGrade::Set(int nGrade) {
    m_nGrade = nGrade;
    PostCmd(kCmdGradeChanged, static_cast<DWORD>(nGrade));
}

// The pointer leads into the list itself, so it must not be kept once the list changes.
const PurchaseRequestRecord* CHero::GetPurchaseRequest(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetPurchaseRequestAmount()) return nullptr;
    return &m_vecPurchaseRequest[static_cast<size_t>(nIndex)];
}

void CHero::SendRequestAction(DWORD a, DWORD b, DWORD c) {
    CMsgAction msg;
    // Note the order: c travels before the action number and b after it.
    if (msg.Create(GetID(), static_cast<int>(a), static_cast<int>(c), 0, kActionPurchaseRequest, b)) msg.Send();
}

void CHero::ChangePurchaseRequest(int nIndex, DWORD dwValue) {
    const PurchaseRequestRecord* pRecord = GetPurchaseRequest(nIndex);
    if (!pRecord) return;
    const DWORD dwData[4] = {pRecord->idRequest, 1, PurchaseGoodsCode(*pRecord), dwValue};
    CMsgDataArray msg;
    if (msg.Create(kDataArrayChangeRequest, 4, dwData)) msg.Send();
}

void CHero::WithdrawPurchaseRequest(int nIndex) {
    const PurchaseRequestRecord* pRecord = GetPurchaseRequest(nIndex);
    if (!pRecord) return;
    // In 64 bits: the money coming back must leave the hero below the limit.
    if (pRecord->dwFlag != 1 && static_cast<UI64>(GetMoneyAmount()) + pRecord->dwMoney >= kHeroMoneyLimit) {
        GetChatMsgManager().AddMsgById(kTextMoneyWouldOverflow, 2005, 0xff0000, 0, 0, 0);
        return;
    }
    const DWORD dwData[3] = {pRecord->idRequest, 1, PurchaseGoodsCode(*pRecord)};
    CMsgDataArray msg;
    if (msg.Create(kDataArrayWithdrawRequest, 3, dwData)) msg.Send();
}
