// The hero's requests of the windows: each builds one message and sends it,
// with the few that carry logic of their own (the PK mode, the energy skill,
// the investment session, the broadcast words, the text command and the
// money cap of the sales).
#include <cstdio>

#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"

#include "creatures/Pet.h"
#include "creatures/PetDetail.h"
#include "items/BoothBusiness.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "messages/MsgBstPackage.h"
#include "messages/MsgCastle.h"
#include "messages/MsgCombat.h"
#include "messages/MsgDataArray.h"
#include "messages/MsgFamily.h"
#include "messages/MsgHeroRequest1119.h"
#include "messages/MsgHeroTask2031.h"
#include "messages/MsgInvite.h"
#include "messages/MsgItem.h"
#include "messages/MsgRoleAction2241.h"
#include "messages/MsgStringAction.h"

namespace {

// Turns calls on the hero into outgoing messages. The file-local helpers build a message on the
// stack and send it if its Create succeeded, so a refused build comes back as 0. Most methods just
// pick the helper, the action code and the slot each argument travels in, and those slots often
// differ from the parameter order. Several read state that an earlier call must have left: the
// role the hero interacts with, the invest session, the relay words, the chosen energy skill or
// the wheel value. A few test status, money, region or input first and return without sending.
constexpr BYTE kBstPackageKind = 120;
// Fits an unsigned 32-bit word (at most 4294967295) but not a signed one, so it needs the u suffix
// and an unsigned type.
constexpr DWORD kMoneyCap = 4000000000u;
// Must agree with the width written in the sscanf format of UseTextCommand, whose buffer adds one
// byte for the terminator.
constexpr int kTextCommandWord = 196;
constexpr int kAnswerTextChars = 255;

// The callers pass the result of Create as the second argument, so the message is already filled
// when this body runs.
template <typename Msg>
int SendBuilt(Msg& msg, BOOL bBuilt) {
    return bBuilt ? msg.Send() : 0;
}

// Form A: the clock, the user, a cell, a direction, the code and its data.
int SendActionA(OBJID idUser, int nPosX, int nPosY, int nDir, int nAction, DWORD dwData) {
    CMsgAction msg;
    return SendBuilt(msg, msg.Create(idUser, nPosX, nPosY, nDir, nAction, dwData));
}
// Form B: the clock, the user and the code.
int SendActionB(OBJID idUser, int nAction) {
    CMsgAction msg;
    return SendBuilt(msg, msg.Create(idUser, nAction));
}
// Form C: leading word, user, data; refused for a leading word or user of 0.
int SendActionC(DWORD dwLead, OBJID idUser, DWORD dwData, int nAction) {
    CMsgAction msg;
    return SendBuilt(msg, msg.CreateValued(dwLead, idUser, dwData, nAction));
}
// Form D: leading word, user, data; refused for a user of 0.
int SendActionD(DWORD dwLead, OBJID idUser, DWORD dwData, int nAction) {
    CMsgAction msg;
    return SendBuilt(msg, msg.CreateValuedMarked(dwLead, idUser, dwData, nAction));
}
// Form E: leading word and user; refused when either is 0.
int SendActionE(DWORD dwLead, OBJID idUser, int nAction) {
    CMsgAction msg;
    return SendBuilt(msg, msg.CreateValuedMarked(dwLead, idUser, nAction));
}
// Form F: user, leading word, data, direction; refused when one of the three is 0.
int SendActionF(OBJID idUser, DWORD dwLead, DWORD dwData, int nDir, int nAction) {
    CMsgAction msg;
    return SendBuilt(msg, msg.CreateValuedDirMarked(idUser, dwLead, dwData, nDir, nAction));
}
// Form G: leading word, cell, direction, data, no user; refused for a leading word of 0.
int SendActionG(DWORD dwLead, int nPosX, int nPosY, int nDir, int nAction, DWORD dwData) {
    CMsgAction msg;
    return SendBuilt(msg, msg.CreateValuedCellDir(dwLead, nPosX, nPosY, nDir, nAction, dwData));
}

int SendItem(OBJID id, DWORD dwData, WORD usAction) {
    CMsgItem msg;
    return SendBuilt(msg, msg.Create(id, dwData, usAction));
}
// For requests that carry a second word, such as the interact role in SendItem60.
int SendItem(OBJID id, DWORD dwData, WORD usAction, DWORD dwSecond) {
    CMsgItem msg;
    return SendBuilt(msg, msg.Create(id, dwData, usAction, dwSecond));
}
// The third word is 0 unless given; RequestEggIdentify gives it, for the owner.
int SendBstPackage(BYTE ucAction, OBJID idStore, DWORD dwFirst, DWORD dwSecond, DWORD dwThird = 0) {
    CMsgBstPackage msg;
    return SendBuilt(msg, msg.Create(ucAction, kBstPackageKind, idStore, dwFirst, dwSecond, dwThird));
}
int SendStringAction(int nAction, const char* pszText, DWORD dwData) {
    CMsgStringAction msg;
    return SendBuilt(msg, msg.Create(nAction, pszText, static_cast<int>(dwData)));
}
// The order of the list is the order of the words in the message, and its length becomes the
// count.
int SendDataArray(int nAction, std::initializer_list<DWORD> values) {
    const std::vector<DWORD> vec(values);
    CMsgDataArray msg;
    return SendBuilt(msg, msg.Create(nAction, static_cast<int>(vec.size()), vec.data()));
}
int SendCombat(DWORD dwData, WORD usAction) {
    CMsgCombat msg;
    return SendBuilt(msg, msg.Create(g_objHero.GetID(), dwData, usAction));
}

}  // namespace

// Sends whatever skill UseEnergySkill stored last, in the data word.
int CHero::SendEnergySkill() { return SendActionA(GetID(), 0, 0, 0, 9622, static_cast<DWORD>(m_nEnergySkill)); }

void CHero::UseEnergySkill(int nSkill) {
    // With this status bit set the call ends here, so the earlier choice of skill is kept as well.
    if (TestStatusBit(65)) return;
    // Stored before the energy test: a skill chosen with too little energy is remembered, and a
    // later SendEnergySkill sends it.
    m_nEnergySkill = nSkill;
    if (m_nEnergy < GetEnergyLimit()) return;
    SendEnergySkill();
}

int CHero::SendAction9553() { return SendActionA(GetID(), m_Info.posCell.x, m_Info.posCell.y, GetDir(), 9553, 0); }

// With bSend the mode is just asked for, and g_nPkMode keeps its old value until a call without
// bSend stores the new one and posts the command. The mode already in force does nothing either
// way.
void CHero::SetPkMode(int nMode, BOOL bSend) {
    if (nMode == g_nPkMode) return;
    if (bSend) {
        SendActionA(GetID(), 0, 0, 0, 9556, static_cast<DWORD>(nMode));
        return;
    }
    g_nPkMode = nMode;
    PostCmd(1024, 0);
}

int CHero::SendAction9628() { return SendActionA(GetID(), m_Info.posCell.x, m_Info.posCell.y, GetDir(), 9628, 0); }
int CHero::SendAction9629() { return SendActionB(GetID(), 9629); }
int CHero::SendStringAction31(const char* pszText) {
    if (!pszText) return 0;
    char szText[256] = "";
    // The limit is 255 while the buffer has 256 bytes, all zero at the start, so there is room for
    // the terminator.
    CopyDBCSString(szText, pszText, sizeof szText - 1);
    return SendStringAction(31, szText, 0);
}
void CHero::ToggleFlightHeight() {
    // Bit 4 is tested first: with both bits set 494 goes out, and with neither nothing is sent.
    if (TestStatusBit(4))
        SendStringAction(494, "", 0);
    else if (TestStatusBit(3))
        SendStringAction(495, "", 0);
}

int CHero::SendAction9630() { return SendActionB(GetID(), 9630); }
int CHero::SendAction9633(DWORD dwValue) { return SendActionE(dwValue, GetID(), 9633); }

// Opens a session with the role the hero interacts with, in mode 1; OpenInvestSessionWith takes a
// given id and mode 0. Both store id and mode before sending, because the SendInvest calls that
// follow put them into the leading word and the direction.
int CHero::OpenInvestSession() {
    m_nInvestMode = 1;
    m_idInvestSession = m_idInteractRole;
    return SendActionG(m_idInteractRole, 0, 0, 1, 9707, 0);
}

int CHero::OpenInvestSessionWith(OBJID id) {
    m_nInvestMode = 0;
    m_idInvestSession = id;
    return SendActionG(id, 0, 0, 0, 9707, 0);
}

// Needs a session opened before: while the stored id is 0, form G refuses the message.
int CHero::SendInvest9708(int nPosX, int nPosY) { return SendActionG(m_idInvestSession, nPosX, nPosY, m_nInvestMode, 9708, 0); }
int CHero::SendInvest9709(int nPosX) { return SendActionG(m_idInvestSession, nPosX, 0, m_nInvestMode, 9709, 0); }
int CHero::SendInvest9710(int nPosX) { return SendActionG(m_idInvestSession, nPosX, 0, m_nInvestMode, 9710, 0); }
int CHero::SendInvest9714(int nPosX) { return SendActionG(m_idInvestSession, nPosX, 0, m_nInvestMode, 9714, 0); }
// The data word sits between the two cell values in the parameters but goes last in the message.
int CHero::SendInvest9711(int nPosX, DWORD dwData, int nPosY) {
    return SendActionG(m_idInvestSession, nPosX, nPosY, m_nInvestMode, 9711, dwData);
}
int CHero::SendInvest9712(int nPosX, DWORD dwData) { return SendActionG(m_idInvestSession, nPosX, 0, m_nInvestMode, 9712, dwData); }
int CHero::SendInvest9713() { return SendActionG(m_idInvestSession, 0, 0, m_nInvestMode, 9713, 0); }
int CHero::SendAction9715() { return SendActionB(GetID(), 9715); }

int CHero::SendFusionAction(OBJID idUser, DWORD dwData, int nMode) {
    static const int kCodes[] = {9742, 9745, 9746, 9761, 9762};
    // Nothing goes out without the main bestion's role (nor, for the
    // requirement query, without the hero's id).
    if (idUser == 0) return 0;
    // The range test guards the table lookup; mode 2, for example, sends 9746. Mode 5 has no code
    // and ends in the final return.
    if (nMode >= 0 && nMode <= 4) return SendActionD(m_idInteractRole, idUser, dwData, kCodes[nMode]);
    // The ids change places here: idUser becomes the leading word and the hero the user.
    if (nMode == 6 && GetID() != 0) return SendActionE(idUser, GetID(), 9756);
    return 0;
}

// SendAction9760 sends the same code in form C, which refuses a leading word of 0; form D used
// here accepts it.
int CHero::SendLuckCompose(DWORD idBestion, DWORD idItem) {
    return SendActionD(m_idInteractRole, idBestion, idItem, 9760);
}

const PetDetailRecord* CHero::GetScoreDetail(DWORD idItem) {
    // Item id 0 selects the viewed pet's record, so this path does not return null; the path below
    // can.
    if (idItem == 0) return &GetViewedPetDetail();
    // The cast gives null both for a role that was not found and for one that is not a CPet, so a
    // single test covers both.
    const CPet* pPet = dynamic_cast<CPet*>(FindPetRoleByItemId(idItem, 1));
    return pPet ? pPet->GetPetData() : nullptr;
}

int CHero::SendAction9747(DWORD dwFirst, DWORD dwData) { return SendActionF(GetID(), dwFirst, dwData, 0, 9747); }

int CHero::SendRelayAction(int nDir) {
    // Form F would refuse a 0 in either word too; testing here avoids building the message.
    if (m_nRelayFirst == 0 || m_nRelayData == 0) return 0;
    return SendActionF(GetID(), m_nRelayFirst, m_nRelayData, nDir, 9748);
}

int CHero::SendAction9749(DWORD dwFirst, DWORD dwData) { return SendActionD(dwFirst, GetID(), dwData, 9749); }

int CHero::SetToggleState(DWORD dwValue) {
    const int nSent = SendActionC(GetID(), GetID(), dwValue, 9757);
    // Follows the requested value, not the result of the send; other values leave the flag as it
    // was.
    if (dwValue == 1) m_bToggleSent = TRUE;
    return nSent;
}

int CHero::RequestOfflineTraining(int nKind, int nValue) {
    // Leaves before the record below is touched, so kind 0 is neither remembered nor counted.
    if (nKind == 0) return 0;
    m_lastTraining.nKind = nKind;
    m_lastTraining.nValue1 = nValue;
    ++m_lastTraining.nCount;
    const int nSent = SendActionC(static_cast<DWORD>(nKind), GetID(), static_cast<DWORD>(nValue), 9758);
    // Runs after the send, with the result already kept in nSent.
    if (nKind == 3) ClearOfflineTraining();
    return nSent;
}

int CHero::SendAction9760(OBJID idUser, DWORD dwData) { return SendActionC(m_idInteractRole, idUser, dwData, 9760); }
int CHero::SendAction9764(DWORD dwValue) { return SendActionD(1, GetID(), dwValue, 9764); }
// Sends 1 as the user instead of the hero's id, which still passes form D's test for a user of 0.
int CHero::SendAction9764Anon(DWORD dwValue) { return SendActionD(1, 1, dwValue, 9764); }
int CHero::SendAction9766(DWORD dwValue) { return SendActionC(GetID(), GetID(), dwValue, 9766); }
int CHero::SendAction9767(DWORD dwValue) { return SendActionC(GetID(), GetID(), dwValue, 9767); }
int CHero::SendAction9774(DWORD dwValue) { return SendActionE(dwValue, GetID(), 9774); }

// An index below 0 or past the end gives null, so callers must test the result. The pointer leads
// into the hero's own list and is good only while that entry stays there.
const CHero::CPigeonRecord* CHero::GetPigeonRecord1(int nIndex) const {
    return nIndex >= 0 && nIndex < GetPigeonAmount1() ? &m_dqPigeon1[static_cast<size_t>(nIndex)] : nullptr;
}

const CHero::CPigeonRecord* CHero::GetPigeonRecord2(int nIndex) const {
    return nIndex >= 0 && nIndex < GetPigeonAmount2() ? &m_dqPigeon2[static_cast<size_t>(nIndex)] : nullptr;
}

int CHero::SendPigeon9777(DWORD dwKey, WORD usLength, int nDir, DWORD dwFirst) {
    const CPigeonRecord* pRecord = GetPigeonRecord1(static_cast<int>(dwKey));
    if (!pRecord) return 0;
    // Integer division rounds down before the 1 is added: lengths 0 to 19 give 1, 20 gives 2 and
    // 45 gives 3.
    return SendActionF(pRecord->id, dwFirst, static_cast<DWORD>(usLength / 20 + 1), nDir, 9777);
}

// The cast keeps the low 16 bits of the value, so 65537 would go out as 1.
int CHero::SendPigeon9778(DWORD dwValue, DWORD dwFirst) { return SendActionC(dwFirst, 1, static_cast<WORD>(dwValue), 9778); }
int CHero::SendPigeon9779(DWORD dwValue, DWORD dwFirst) { return SendActionC(dwFirst, 1, static_cast<WORD>(dwValue), 9779); }

int CHero::SendPigeon9780(DWORD dwKey, DWORD dwFirst, DWORD idValue) {
    // An id of 0 means "take it from the record at dwKey". Without such a record it stays 0, which
    // form C does not refuse in the data word.
    if (idValue == 0) {
        const CPigeonRecord* pRecord = GetPigeonRecord1(static_cast<int>(dwKey));
        idValue = pRecord ? pRecord->id : 0;
    }
    return SendActionC(dwFirst, 1, idValue, 9780);
}

// Takes an item id but sends the id of the pet's role, so a pet without a role in reach of the
// search sends nothing.
int CHero::SendPetAction9784(DWORD idItem) {
    CPlayer* pPet = FindPetRoleByItemId(idItem, 0);
    return pPet ? SendActionB(pPet->GetID(), 9784) : 0;
}

// Answers 1 whatever the send returned.
int CHero::SendAction9827(OBJID idUser) {
    SendActionB(idUser, 9827);
    return 1;
}

// The kind travels in the direction slot and the page in the data word.
int CHero::QueryBestionRank(OBJID idCreature, DWORD dwKind, DWORD dwPage) {
    return SendActionA(idCreature, 0, 0, static_cast<int>(dwKind), 9835, dwPage);
}
// The leading word of 0 is why this uses form D; form C would refuse it.
int CHero::SendAction9837(DWORD dwValue) { return SendActionD(0, 1, dwValue, 9837); }

int CHero::SendItem28(OBJID id, DWORD dwData) { return SendItem(id, dwData, 28); }
int CHero::SendItem29(OBJID id, DWORD dwData) { return SendItem(id, dwData, 29); }
int CHero::SendItem30(OBJID id, DWORD dwData) { return SendItem(id, dwData, 30); }

int CHero::SendItem54(int nKind, OBJID id, DWORD dwSecond) {
    if (nKind != 1 && nKind != 2) return 0;
    // Kind 1 goes out as 0 and kind 2 as 1.
    return SendItem(id, nKind == 1 ? 0 : 1, 54, dwSecond);
}

int CHero::SendItem56(OBJID id) { return SendItem(id, 0, 56, m_idInteractRole); }
int CHero::SendItem59(OBJID id, DWORD dwData) { return SendItem(id, dwData, 59); }
int CHero::SendItem60(OBJID id, DWORD dwData) { return SendItem(id, dwData, 60, m_idInteractRole); }

int CHero::SendPackageItem61(OBJID id, DWORD dwData, BOOL bPackage) {
    // The package message names the item and the interact role; dwData is not part of it.
    if (bPackage) return SendBstPackage(5, m_idInteractRole, id, 0);
    return SendItem(id, dwData, 61, m_idInteractRole);
}

// A creature put into the placing prompt: checked by the server (60) or
// confirmed (61), with where it came from and the role the hero talks to.
int CHero::SendPlaceBestion(OBJID id, int nSource) {
    return SendItem(id, static_cast<DWORD>(nSource), 60, m_idInteractRole);
}

// Builds the same message as SendPackageItem61 does without bPackage.
int CHero::SendConfirmPlaceBestion(OBJID id, int nSource, DWORD /*dwUnused*/) {
    return SendItem(id, static_cast<DWORD>(nSource), 61, m_idInteractRole);
}

int CHero::RequestEggExchange(OBJID id, BOOL bPackage) {
    if (bPackage) return SendBstPackage(6, m_idInteractRole, id, 0);
    return SendItem(id, 0, 100);
}

// The second word comes first in the parameters, and the item id is fixed at 1, as in SendItem103.
int CHero::SendItem101(DWORD dwSecond, DWORD dwData) { return SendItem(1, dwData, 101, dwSecond); }
int CHero::SendItem103(DWORD dwSecond, DWORD dwData) { return SendItem(1, dwData, 103, dwSecond); }
int CHero::SendItem105(OBJID id, DWORD dwData) { return SendItem(id, dwData, 105); }
int CHero::SendItem106(OBJID id, DWORD dwData) { return SendItem(id, dwData, 106); }

int CHero::SendHeroRequest1() {
    CMsgHeroRequest1119 msg;
    return SendBuilt(msg, msg.Create(GetID(), 1, 0, 0));
}

int CHero::SendHeroRequest2() {
    CMsgHeroRequest1119 msg;
    return SendBuilt(msg, msg.Create(GetID(), 2, 0, 0));
}

int CHero::SendCastle131() {
    CMsgCastle msg;
    // The typed zero makes the argument a DWORD; a plain 0 is an int and could also convert to a
    // null pointer.
    return SendBuilt(msg, msg.Create(131, DWORD{0}));
}

int CHero::SendTask2031(DWORD dwData) {
    CMsgHeroTask2031 msg;
    return SendBuilt(msg, msg.Create(3, dwData, 0, 0));
}

int CHero::SendText24(const char* pszText, DWORD dwData) { return SendStringAction(24, pszText, dwData); }
int CHero::SendText29(const char* pszText, DWORD dwData) { return SendStringAction(29, pszText, dwData); }

int CHero::UseTextCommand(const char* pszLine) {
    if (!pszLine) return 0;
    char szWord[kTextCommandWord + 1] = {};
    int nData = 0;
    // Both fields must be read: "abc 5" sends "abc" with 5, while "abc" alone gives 0. %s stops at
    // white space, so the word cannot contain a space.
    if (std::sscanf(pszLine, "%196s %d", szWord, &nData) != 2) return 0;
    return SendStringAction(30, szWord, static_cast<DWORD>(nData));
}

int CHero::SendText462() { return SendStringAction(462, nullptr, GetID()); }
int CHero::SendText464() { return SendStringAction(464, nullptr, GetID()); }

int CHero::SendPackage4(DWORD dwFirst, DWORD dwSecond) {
    const int nSent = SendBstPackage(4, m_idInteractRole, dwFirst, dwSecond);
    // Asks for the free right again after the package request; that call returns 0, so the first
    // result is kept in nSent.
    QueryHatchFreeRight(1);
    return nSent;
}

int CHero::RequestEggIdentify(DWORD idItem, DWORD dwSub, DWORD idOwner) {
    const int nSent = SendBstPackage(4, m_idInteractRole, idItem, dwSub, idOwner);
    QueryHatchFreeRight(1);
    return nSent;
}

// Has two uses. With FALSE it returns the stored right and sends nothing; with TRUE it sends the
// query and returns 0, which must not be read as the right.
int CHero::QueryHatchFreeRight(BOOL bSend) {
    if (!bSend) return m_nHatchFreeRight;
    SendBstPackage(8, m_idInteractRole, 0, 0);
    return 0;
}

// The store id is a fixed 1 here, where the other package requests send the interact role.
int CHero::SendIdentifyCount(DWORD dwCount) { return SendBstPackage(11, 1, 1, dwCount); }

int CHero::RequestCombat(OBJID id) { return SendCombat(id, COMBAT_REQUEST); }
int CHero::ReplyCombat(OBJID id, BOOL bRefuse) { return SendCombat(id, bRefuse ? 2 : 3); }
int CHero::SendCombat5(OBJID id) { return SendCombat(id, COMBAT_HERO); }

int CHero::SendDataArray96(DWORD v1, DWORD v2, DWORD v3, DWORD v4, DWORD v5, DWORD v6) {
    return SendDataArray(96, {v1, v2, v3, v4, v5, v6});
}

void CHero::SendTitleAction(int nTitle, int nValue1, int nValue2) {
    // The title takes the x slot, nValue2 the y slot and nValue1 the data word: (7, 1, 2) sends x
    // 7, y 2, data 1.
    SendActionA(GetID(), nTitle, nValue2, 0, 9783, static_cast<DWORD>(nValue1));
}

// The two words go out in reverse order, b first.
int CHero::SendDataArray99(DWORD a, DWORD b) { return SendDataArray(99, {b, a}); }

// Reaching the cap exactly is refused as well: with 3999999000 in hand a price of 999 passes and
// 1000 does not. On TRUE the refusal has already been shown, so callers just return.
BOOL CHero::RefusedByMoneyCap(DWORD dwPrice) {
    // Summed in 64 bits: a price above the cap itself is refused too.
    if (static_cast<unsigned long long>(GetMoneyAmount()) + dwPrice < kMoneyCap) return FALSE;
    ShowRefusal(129206);
    return TRUE;
}

int CHero::SendItemSaleRecord(DWORD idItem) {
    CItem* pItem = FindItem(idItem, 1);
    // Storage is searched only when the first lookup finds nothing.
    if (!pItem) pItem = GetStorageItem(idItem, -1);
    const DWORD* pRecord = pItem ? pItem->GetSaleOffer() : nullptr;
    if (!pRecord) return 0;
    // Word 4 is the price, word 5 its money kind.
    if (pRecord[5] != 1 && RefusedByMoneyCap(pRecord[4])) return 0;
    // The item id goes out in the place of the record's word 2.
    return SendDataArray(98, {pRecord[0], pRecord[1], idItem, pRecord[3]});
}

int CHero::SendSaleRecord() {
    const DWORD* w = m_dwSaleRecord;
    // In this record word 5 is the price and word 4 decides whether the cap applies, the reverse
    // of the offer read in SendItemSaleRecord.
    if (w[4] != 1 && RefusedByMoneyCap(w[5])) return 0;
    return SendDataArray(101, {w[0], w[1], w[2], w[3]});
}

// The dialogs' requests.

int CHero::RequestAction9838(DWORD dwLead, DWORD dwData) { return SendActionD(dwLead, GetID(), dwData, 9838); }

int CHero::SendBookReward(DWORD dwKind, int nMilestone) {
    const int nState = GetSpecialState();
    // States 1 and 2 block the request: each posts its own text id and the caller gets 0. In other
    // states the answer is 1, whatever the send returned.
    if (nState == 1 || nState == 2) {
        PostCmd(1197, nState == 1 ? 170107 : 170108);
        return 0;
    }
    // The milestone travels in the direction slot, the kind in the data word, and the user is a
    // fixed 1.
    SendActionA(1, 0, 0, nMilestone, 9843, dwKind);
    return 1;
}

int CHero::RequestPetAsk() { return SendActionD(m_idPetAsk, 1, m_idPetAskItem, 9844); }
int CHero::RequestCoatChange(DWORD dwLead, DWORD dwData) { return SendActionD(dwLead, GetID(), dwData, 9847); }
int CHero::RequestSecurityAdvice() { return SendActionA(1, 1, 1, 1, 9852, 0); }
int CHero::RequestSecurityAdviceClose() { return SendActionA(1, 0, 0, 0, 9853, 0); }

int CHero::RequestRemoteBrowse(int nCount) {
    if (nCount <= 0) return 0;
    return SendActionA(GetID(), 0, 0, nCount, 9855, 0);
}

BOOL CHero::SendSoulForm(DWORD dwHair, DWORD dwForm) {
    CMsgInvite msg;
    // Send runs only after a successful Create, and the two results shrink to TRUE or FALSE.
    // RequestSoulForm uses the same action but leaves the second argument 0 and fills the fifth.
    return msg.Create(107, dwForm, 0, dwHair, 0, nullptr) && msg.Send();
}

int CHero::RequestAction9789(DWORD dwData) {
    CMsgAction msg;
    return SendBuilt(msg, msg.CreateUnstamped(GetID(), dwData, 9789));
}

int CHero::Turn(int nDir) {
    // The remainder of a negative number is negative in C++, so 8 is added and the remainder taken
    // again: -1 becomes 7, and 9 becomes 1.
    const int nFace = (nDir % 8 + 8) % 8;
    // The hero turns locally at once, without waiting for an answer to the message.
    SetDir(nFace);
    CMyPos posCell{0, 0};
    GetPos(posCell);
    return SendActionA(GetID(), posCell.x, posCell.y, nFace, actionChgDir, 0);
}

int CHero::RequestWheel() {
    CMsgAction msg;
    // The key is the value last stored by SetWheelValue.
    return SendBuilt(msg, msg.CreateKeyed(GetID(), m_server.dwLuckyTurn, 9924));
}

void CHero::SetWheelValue(DWORD dwValue, DWORD dwData) {
    m_server.dwLuckyTurn = dwValue;
    PostCmd(4305, dwData);
}

int CHero::RequestItem108(OBJID id, DWORD dwData) { return SendItem(id, dwData, 108); }
int CHero::RequestItem109(OBJID id) { return SendItem(id, 0, 109); }
int CHero::RequestItem119(OBJID id) { return SendItem(id, 0, 119); }
int CHero::RequestOffer(DWORD dwData) { return SendItem(1, dwData, 112); }

int CHero::RequestItem113() {
    CGameMap* pMap = GetMap();
    // Without a map, or on one that fails the region test, a chat message is shown and nothing is
    // sent.
    if (!pMap || !pMap->IsRegion8192OrFlag()) {
        g_objChatMsgManager.AddMsgById(160537, 2005, 0xff0000);
        return 0;
    }
    return SendItem(1, 0, 113);
}

int CHero::RequestBoothAds() {
    CBoothBusiness* pBooth = GetBoothBusiness();
    // The old ads are dropped before the request, whatever becomes of the send.
    pBooth->ClearAdList();
    // Only the low 16 bits of the own ad word are sent.
    return SendItem(GetID(), pBooth->GetOwnAdWord() & 0xffff, 115);
}

int CHero::RequestBoothAd(DWORD dwData, BOOL bMine) {
    GetBoothBusiness()->ClearAdList();
    return SendItem(GetID(), dwData, bMine ? 118 : 114);
}

int CHero::SendAnswerText(const char* pszText) {
    if (!pszText) return 0;
    char szAnswer[kAnswerTextChars + 1];
    SafeStrCopy(szAnswer, sizeof szAnswer, pszText);
    return SendStringAction(31, szAnswer, 0);
}

int CHero::RequestRoseRank(int nKind, DWORD dwData) {
    // Lets just two kinds through, so the choice below may take everything but 1000 as 2000.
    if (nKind != 1000 && nKind != 2000) return 0;
    return SendStringAction(nKind == 1000 ? 130 : 131, nullptr, dwData);
}

int CHero::RequestString290() { return SendStringAction(290, nullptr, 0); }

namespace {

int SendFamily(WORD usAction, DWORD dwValue, DWORD dwSecond) {
    CMsgFamily msg;
    return SendBuilt(msg, msg.Create(usAction, dwValue, dwSecond));
}

}  // namespace

int CHero::RequestOccupyInfo() {
    const int nSent = SendFamily(24, m_idOccupyMap, 0);
    // Cleared whether or not the request went out.
    m_bOccupyNotice = 0;
    return nSent;
}

int CHero::RequestFamilyRole(OBJID idRole) {
    QueryServerTime(1);
    // Set before the send, so the interact role changes even if the message is refused.
    SetInteractRoleId(idRole);
    return SendFamily(25, idRole, 0);
}

// Applying and cancelling share action 26; the last word, 1 or 0, tells them apart.
int CHero::RequestOccupyApply() { return SendFamily(26, m_idOccupyMap, 1); }
int CHero::RequestOccupyCancel() { return SendFamily(26, m_idOccupyMap, 0); }
int CHero::RequestFamilyList() { return SendFamily(28, 0, 0); }
int CHero::RequestOccupyChallenge() { return SendFamily(29, m_idOccupyMap, 0); }

int CHero::ResetJump(int bNotify) {
    // The count and cell are read before the base class does its own reset, so this block must
    // stay ahead of that call. A count of 0 or 1 sends nothing.
    if (m_nJumpCount > 1) {
        CMsgRoleAction2241 msg;
        if (msg.Create(GetID(), static_cast<WORD>(m_Info.posCell.x), static_cast<WORD>(m_Info.posCell.y))) msg.Send();
        if (bNotify) PostCmd(4044, 0);
    }
    CPlayer::ResetJump(bNotify);
    return 0;
}

int CHero::RequestSoulForm(DWORD dwFirst, DWORD dwSecond) {
    CMsgInvite msg;
    return SendBuilt(msg, msg.Create(107, 0, 0, dwSecond, dwFirst, nullptr));
}

int CHero::RequestArray240() {
    CMsgDataArray msg;
    return SendBuilt(msg, msg.Create(240));
}

int CHero::RequestArray241() {
    CMsgDataArray msg;
    return SendBuilt(msg, msg.Create(241));
}

void CHero::TalkTo(const char* pszName, const char* pszText) {
    if (!pszName || !pszText) return;
    Talk(pszName, pszText, "", 0xffffff, 2001, 0);
}

BOOL CHero::QueryPlayerCard(const char* pszText) {
    char szName[CMsgStringAction::FIRST_TEXT_SIZE];
    int nValue = 0;
    // %255s writes up to 256 bytes with the terminator, so FIRST_TEXT_SIZE must not fall below
    // that. The text needs a name without spaces and then a number; otherwise nothing is sent.
    if (!pszText || std::sscanf(pszText, "%255s %d", szName, &nValue) != 2) return FALSE;
    CMsgStringAction msg;
    return msg.Create(STRACT_PLAYER_CARD, szName, nValue) && msg.Send();
}

void CHero::ShowPlayerCard(const char* pszText, int nValue) {
    if (!pszText) return;
    CMyData data;
    // Whoever handles command 4007 has to read the text and the number under these same two keys.
    data["0_MY_DATA_INT_INDEX"].SetString(pszText);
    data["1_MY_DATA_INT_INDEX"].SetInt(nValue);
    PostCmdData(4007, data);
}
