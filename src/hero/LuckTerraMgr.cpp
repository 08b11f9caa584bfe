/*
 * Turns each luck-area request into one message 2518 and works out answers from the records,
 * progress values and members held in the manager. A request names its code and the hero's id, and
 * leaves only when Create reports success. The look-ups never send anything: they read what the
 * setters stored last, so a caller queries first and reads once the answer has been stored.
 */
#include "hero/LuckTerraMgr.h"

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "messages/MsgMagicConfirm2518.h"

namespace {

constexpr BYTE kRecordRequest = 11;
constexpr DWORD kOwnLink = static_cast<DWORD>(-1);
constexpr DWORD kTargetLink = static_cast<DWORD>(-2);
constexpr int kLevelKind = 8;

void Send(CMsgMagicConfirm2518& msg, BOOL bBuilt) {
    if (bBuilt) msg.Send();
}

}  // namespace

void CLuckTerraMgr::Reset() {
    for (LuckTerraInfo* pInfo : {&m_infoOwn, &m_infoTarget, &m_infoOwnLink, &m_infoTargetLink}) {
        pInfo->strText1.clear();
        pInfo->strText2.clear();
        pInfo->strText3.clear();
    }
    m_nLevel = 0;
    m_nPoints = 0;
    m_nBonusPercent = 0;
    m_bAbsorbed = 0;
    m_setMember.clear();
}

void CLuckTerraMgr::SendValue(BYTE ucCode, DWORD dwValue) {
    CMsgMagicConfirm2518 msg;
    Send(msg, msg.Create(ucCode, g_objHero.GetID(), dwValue, 0, 0, 0));
}

// The area must be non-zero as well, or an unset area would count as the hero's own while the
// hero's id is still 0.
BOOL CLuckTerraMgr::IsOwnArea() const {
    const LuckTerraInfo* pArea = GetCurrentArea();
    return pArea && pArea->idArea != 0 && pArea->idArea == g_objHero.GetID();
}

void CLuckTerraMgr::QueryRecord(DWORD idRole) { SendValue(kRecordRequest, idRole); }

void CLuckTerraMgr::QueryLinkRecord(BOOL bOwn, DWORD idRole) {
    CMsgMagicConfirm2518 msg;
    // Both forms share request code 11, and the third argument tells them apart. The role id
    // matters only for the target form, where it travels in the fifth argument.
    if (bOwn)
        Send(msg, msg.Create(kRecordRequest, g_objHero.GetID(), kOwnLink, 0, 0, 0));
    else
        Send(msg, msg.Create(kRecordRequest, g_objHero.GetID(), kTargetLink, 0, idRole, 0));
}

void CLuckTerraMgr::SendNameRequest4(const char* pszText) {
    if (!pszText) return;
    CMsgMagicConfirm2518 msg;
    Send(msg, msg.Create(4, g_objHero.GetID(), pszText));
}

void CLuckTerraMgr::SendNameRequest1(const char* pszText) {
    CMsgMagicConfirm2518 msg;
    Send(msg, msg.Create(1, g_objHero.GetID(), pszText));
}

void CLuckTerraMgr::SendRequest8(DWORD dwValue) {
    CMsgMagicConfirm2518 msg;
    Send(msg, msg.Create(8, g_objHero.GetID(), 0, 0, dwValue, 0));
}

// With 50 points and a level value of 200 this gives 25. The product is taken in 64 bits, since
// the points times 100 can pass the range of an int.
int CLuckTerraMgr::GetPointsPercent() const {
    const long long i64Level = g_objHero.CheckLevelData(kLevelKind, m_nLevel);
    if (i64Level == 0) return 0;
    const long long i64Divisor = i64Level < 2 ? 1 : i64Level;
    return static_cast<int>(static_cast<long long>(m_nPoints) * 100 / i64Divisor);
}

// The text lives in one static string, so the returned pointer holds good only until the next
// call.
const char* CLuckTerraMgr::GetTypeText(int nType) {
    static std::string s_strText;
    s_strText.clear();
    const DWORD idText = nType == 3 ? 300311 : nType == 5 ? 300312 : nType == 7 ? 300313 : 0;
    if (idText != 0) {
        const char* pszText = GameText(idText);
        s_strText = pszText ? pszText : "";
    }
    return s_strText.c_str();
}

// Removes the first entry with the id and leaves at once, because the erase invalidates the
// iterator. AddMember does not look for duplicates, so a second entry with the same id would
// remain.
BOOL CLuckTerraMgr::RemoveMember(DWORD id) {
    for (auto it = m_setMember.begin(); it != m_setMember.end(); ++it) {
        if (it->id != id) continue;
        m_setMember.erase(it);
        return TRUE;
    }
    return FALSE;
}

const LuckTerraMember* CLuckTerraMgr::GetMemberByIndex(int nIndex) const {
    return nIndex >= 0 && nIndex < GetMemberAmount() ? &m_setMember[static_cast<size_t>(nIndex)] : nullptr;
}

CLuckTerraMgr* GetLuckTerraMgr() {
    static CLuckTerraMgr s_objMgr;
    return &s_objMgr;
}
