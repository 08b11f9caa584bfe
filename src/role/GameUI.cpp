/*
 * Holds one lazily created object that keeps interface state (texts, number groups, a timed
 * notice, retainers) and turns interface requests into server messages. GetGameUI makes the object
 * and DestroyGameUI frees it. Process is the per-frame step: it runs the managers first and then
 * offers the notice. Most sends go through three local helpers that build a message and send it
 * only if Create succeeded, so FALSE can mean that nothing left the client.
 */
#include "role/GameUIImpl.h"

#include "chat/GameUtilMgr.h"

#include <cstring>
#include <new>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/PairActionManager.h"
#include "effects/MagicFieldManager.h"
#include "hero/Hero.h"
#include "messages/MsgCastle.h"
#include "messages/MsgCounsellor1040.h"
#include "messages/MsgDataArray.h"
#include "messages/MsgStringAction.h"
#include "messages/MsgUIText.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "social/SocialManagers.h"

namespace {

// Owned here: null before the first GetGameUI and again after DestroyGameUI.
CGameUI* g_pGameUI = nullptr;

constexpr DWORD kCmdTextChanged = 4140;
constexpr DWORD kNoticeShowMs = 8000;
constexpr int kNoticeChannel = 2005;
constexpr DWORD kNoticeColor = 0xff0000;

BOOL SendStringAction(int nAction, const char* pszText, int nData) {
    CMsgStringAction msg;
    if (!msg.Create(nAction, pszText, nData)) return FALSE;
    return msg.Send();
}

// The two values fill bytes 0..3 and 4..7 of the record; the rest stays zero from the initializer.
BOOL SendCounsellor(int nKind, DWORD dwFirst, DWORD dwSecond) {
    BYTE record[CMsgCounsellor1040::RECORD_SIZE] = {};
    std::memcpy(record, &dwFirst, sizeof dwFirst);
    std::memcpy(record + 4, &dwSecond, sizeof dwSecond);
    CMsgCounsellor1040 msg;
    if (!msg.Create(nKind, record)) return FALSE;
    return msg.Send();
}

BOOL SendCastle(WORD usAction, DWORD dwData) {
    CMsgCastle msg;
    if (!msg.Create(usAction, dwData)) return FALSE;
    return msg.Send();
}

}  // namespace

// Creates the object on demand, also after DestroyGameUI. A failed allocation returns null and the
// next call tries again, so callers must be ready for null.
IGameUI* GetGameUI() {
    if (!g_pGameUI) g_pGameUI = new (std::nothrow) CGameUI;
    return g_pGameUI;
}

// Unlike GetGameUI this never creates the object, so it gives null until someone has called that.
CGameUI* GetGameUIImpl() { return g_pGameUI; }

void DestroyGameUI() {
    if (!g_pGameUI) return;
    try {
        // An exception from the delete is swallowed so that the pointer is still cleared below;
        // otherwise later callers would get a dead object.
        delete g_pGameUI;
    } catch (...) {
    }
    g_pGameUI = nullptr;
}

CGameUI::CGameUI() { CGameUI::Reset(); }

CGameUI::~CGameUI() {
    // Swallowing here lets the notice list and the retainers be released even if the manager's
    // destructor throws.
    try {
        delete m_pMagicFieldMgr;
    } catch (...) {
    }
    m_pMagicFieldMgr = nullptr;
    m_listNotice.clear();
    DeleteRetainers();
}

// Also serves as the constructor's initializer. It assigns neither the three SetText slots nor the
// notice text, and it keeps the magic field manager. Note that m_ucModeByte2 starts at 1, not 0.
void CGameUI::Reset() {
    m_ucFlagByte = 0;
    m_ucModeByte1 = 0;
    m_ucModeByte2 = 1;
    m_dwMode = 0;
    m_ucPurchaseFlag = 0;
    m_vecWndValue.clear();
    m_dwPair[0] = m_dwPair[1] = 0;
    m_vecShareRank.clear();
    m_vecCandidate.clear();
    m_dwTriple[0] = m_dwTriple[1] = m_dwTriple[2] = 0;
    m_bNoticePending = FALSE;
    m_dwNoticeStart = 0;
    m_bNoticeShown = FALSE;
    DeleteRetainers();
    m_idRetainerOwner = 0;
    m_nRetainerTotal = 0;
    ClearEggSelection();
    m_dwWordA = m_dwWordB = m_dwWordC = 0;
    m_dwWordD = 0;
    m_uiText = UIText{};
    m_nConnectionLost = 0;
    m_dwWordE = 0;
    m_dwDigits = 0;
    m_ucPlayerOnlyMode = 0;
}

void CGameUI::Process() {
    if (m_pMagicFieldMgr) m_pMagicFieldMgr->Process();
    GetGameUtilMgr()->Process();
    GetPairActionManager()->Process();
    const DWORD dwNow = timeGetTime();
    // A pending notice is stamped with the time of this frame, not of the request, so a new one
    // restarts the full display time.
    if (m_bNoticePending) {
        m_bNoticePending = FALSE;
        m_dwNoticeStart = dwNow;
        m_bNoticeShown = TRUE;
    }
    // Before any notice was started there is nothing to offer.
    if (m_bNoticeShown && dwNow - m_dwNoticeStart < kNoticeShowMs)
        g_objChatMsgManager.AddMsg(m_strNotice.c_str(), kNoticeChannel, kNoticeColor, 0, 0, 0);
}

// Created at first request; until then Process skips it. Null if the allocation fails.
CMagicFieldManager* CGameUI::GetMagicFieldManager() {
    if (!m_pMagicFieldMgr) m_pMagicFieldMgr = new (std::nothrow) CMagicFieldManager;
    return m_pMagicFieldMgr;
}

BOOL CGameUI::SendStringAction174(const char* pszText, int nData) { return SendStringAction(174, pszText, nData); }

BOOL CGameUI::QueryFriendShare() {
    CMsgDataArray msg;
    if (!msg.Create(217)) return FALSE;
    return msg.Send();
}

void CGameUI::SetValuePair(DWORD dwFirst, DWORD dwSecond) {
    m_dwPair[0] = dwFirst;
    m_dwPair[1] = dwSecond;
}

unsigned long long CGameUI::GetValuePair() {
    // The second value takes the high half, so the pair (1, 2) gives 0x200000001. The cast must
    // come before the shift, as a 32-bit value cannot be shifted by 32.
    return static_cast<unsigned long long>(m_dwPair[1]) << 32 | m_dwPair[0];
}

BOOL CGameUI::SendStringAction201() { return SendStringAction(201, nullptr, 0); }

const CFriendShareInfo* CGameUI::GetFriendShareRecord(int nIndex) {
    if (nIndex < 0 || nIndex >= GetFriendShareCount()) return nullptr;
    // Points into the vector, so don't keep it across a change to the list.
    return &m_vecShareRank[nIndex];
}

BOOL CGameUI::SendText0() {
    if (m_strText[0].empty()) return FALSE;
    return SendStringAction(211, m_strText[0].c_str(), 0);
}

BOOL CGameUI::SendStringAction212() { return SendStringAction(212, nullptr, 0); }
BOOL CGameUI::SendStringAction213() { return SendStringAction(213, nullptr, 0); }
BOOL CGameUI::SendStringAction214() { return SendStringAction(214, nullptr, 0); }

BOOL CGameUI::SendStringAction215(int nData, const char* pszText) {
    // Null is refused, but an empty text is sent.
    if (!pszText) return FALSE;
    return SendStringAction(215, pszText, nData);
}

const char* CGameUI::GetText(int n) {
    if (n < 0 || n >= 3) return nullptr;
    return m_strText[n].c_str();
}

void CGameUI::SetText(int n, const char* pszText) {
    if (n < 0 || n >= 3) return;
    // Null is stored as an empty text. The command below is posted with the slot number even if
    // the text did not change.
    m_strText[n] = pszText ? pszText : "";
    PostCmd(kCmdTextChanged, static_cast<DWORD>(n));
}

void CGameUI::SetValueTriple(DWORD dw1, DWORD dw2, DWORD dw3) {
    m_dwTriple[0] = dw1;
    m_dwTriple[1] = dw2;
    m_dwTriple[2] = dw3;
}

void CGameUI::GetValueTriple(DWORD& dw1, DWORD& dw2, DWORD& dw3) {
    dw1 = m_dwTriple[0];
    dw2 = m_dwTriple[1];
    dw3 = m_dwTriple[2];
}

BOOL CGameUI::SendCounsellorAction1(DWORD dwFirst, DWORD dwSecond) { return SendCounsellor(1, dwFirst, dwSecond); }
BOOL CGameUI::SendCounsellorAction2(DWORD dwFirst, DWORD dwSecond) { return SendCounsellor(2, dwFirst, dwSecond); }
BOOL CGameUI::SendCounsellorAction3(DWORD dwFirst) { return SendCounsellor(3, dwFirst, 0); }

BOOL CGameUI::SendCreatureData227(DWORD dw1, DWORD dw2, DWORD dw3, DWORD dw4, DWORD dw5) {
    // The hero's id goes in as the second word, between the caller's first and second values.
    const DWORD words[6] = {dw1, g_objHero.GetID(), dw2, dw3, dw4, dw5};
    CMsgDataArray msg;
    if (!msg.Create(227, 6, words)) return FALSE;
    return msg.Send();
}

void CGameUI::SetUIText(int nNumber, const char* pszText, int nValue1, int nValue2) {
    m_uiText.nNumber = nNumber;
    // A null text keeps the previous one while the numbers are still replaced.
    if (pszText) m_uiText.strText = pszText;
    m_uiText.nValue1 = nValue1;
    m_uiText.nValue2 = nValue2;
}

void CGameUI::GetUIText(int& nNumber, const char*& pszText, int& nValue1, int& nValue2) {
    nNumber = m_uiText.nNumber;
    // The caller gets a pointer into the stored string, valid only until the text is next changed.
    pszText = m_uiText.strText.c_str();
    nValue1 = m_uiText.nValue1;
    nValue2 = m_uiText.nValue2;
}

BOOL CGameUI::SendUIText(int nNumber) {
    CMsgUIText msg;
    if (!msg.Create(static_cast<DWORD>(nNumber), 0, 0, nullptr)) return FALSE;
    return msg.Send();
}

BOOL CGameUI::SendStringAction275() { return SendStringAction(275, nullptr, 0); }
BOOL CGameUI::SendCastleAction140() { return SendCastle(140, 0); }

// Position 0 is the ones digit: with 4711, position 2 divides twice to 47 and returns 7. Positions
// outside 0..7 give 0.
int CGameUI::GetDigit(int nPosition) {
    if (nPosition < 0 || nPosition > 7) return 0;
    DWORD dwValue = m_dwDigits;
    for (int i = 0; i < nPosition; ++i) dwValue /= 10;
    return static_cast<int>(dwValue % 10);
}

// Adds one at the decimal position; the first argument is ignored. A 9 carries into the next
// digit: 199 at position 1 becomes 209.
void CGameUI::AddDigit(int, int nPosition) {
    // 10^10 and above do not fit 32 bits.
    if (nPosition < 0 || nPosition > 9) return;
    DWORD dwStep = 1;
    for (int i = 0; i < nPosition; ++i) dwStep *= 10;
    m_dwDigits += dwStep;
}

int CGameUI::BuyVipItem(DWORD dwValue1, DWORD, DWORD dwValue2) {
    IRoleDataEx* pData = RoleDataQueryEx();
    // Without role data the shop id falls back to 0 and the purchase is still attempted.
    const int nShop = pData ? pData->QueryInfo21(11) : 0;
    return g_objHero.BuyItemEx(dwValue1, dwValue2, static_cast<DWORD>(nShop), 2);
}

BOOL CGameUI::SendStringAction295() { return SendStringAction(295, nullptr, 0); }
BOOL CGameUI::SendStringAction288() { return SendStringAction(288, nullptr, 0); }
BOOL CGameUI::SendCastleAction54(DWORD idCelebrity) { return SendCastle(54, idCelebrity); }

BOOL CGameUI::SendFamilyRankAction287() {
    const DWORD* pWord = GetFamilyRankManager()->GetRankWord();
    // When there is no rank word, 0 is sent in its place.
    return SendStringAction(287, "", static_cast<int>(pWord ? *pWord : 0));
}
