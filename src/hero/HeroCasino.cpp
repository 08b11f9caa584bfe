#include "hero/HeroCasino.h"

#include <algorithm>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgCasino.h"
#include "messages/MsgStringAction.h"

namespace {

std::string CasinoName(const char* pszName) { return std::string(pszName ? pszName : "").substr(0, 15); }

}  // namespace

int CHeroCasino::GetChipValue(int nType) {
    static const int kValue[CHIP_TYPES] = {100, 1000, 10000, 10, 50, 100};
    return nType >= 1 && nType <= CHIP_TYPES ? kValue[nType - 1] : 0;
}

void CHeroCasino::JoinTable(OBJID idTable, BOOL bSend) {
    if (bSend) {
        CMsgStringAction msg;
        if (msg.Create(17, g_objHero.GetName(), static_cast<int>(idTable))) msg.Send();
    } else {
        m_idTable = idTable;
        PostCmd(1077, 0);
    }
    PostCmd(4004, 0);
    PostCmd(1079, 0);
}

void CHeroCasino::LeaveTable(BOOL bSend) {
    if (m_idTable == 0) return;
    if (bSend) {
        CMsgStringAction msg;
        if (msg.Create(18, g_objHero.GetName(), static_cast<int>(m_idTable))) msg.Send();
        m_idTable = 0;
        m_vecPlayer.clear();
        PostCmd(1078, 0);
    }
    PostCmd(1080, 0);
    PostCmd(1079, 0);
}

BOOL CHeroCasino::BuyChip(int nType, int nCount) {
    CMsgCasino msg;
    return msg.Create(m_idTable, 0, nType, nCount) && msg.Send();
}

BOOL CHeroCasino::SendTableAction2() {
    CMsgCasino msg;
    return msg.Create(m_idTable, 2, 0, 0) && msg.Send();
}

void CHeroCasino::AddStake(int nType, int nCount) {
    if (nType >= 1 && nType <= 5) m_nStake[nType - 1] += nCount;
}

void CHeroCasino::AddBet(int nType, int nPosition) {
    if (m_vecBet.size() >= MAX_PLAYERS) return;
    m_vecBet.emplace_back(nType, nPosition);
    (IsEmoneyChip(nType) ? m_nTotalEmoney : m_nTotalMoney) += GetChipValue(nType);
}

BOOL CHeroCasino::CanBet(int nType) const {
    return GetChipValue(nType) + (IsEmoneyChip(nType) ? m_nTotalEmoney : m_nTotalMoney) <= MAX_BET_TOTAL;
}

void CHeroCasino::ResetRound() {
    std::fill(std::begin(m_nStake), std::end(m_nStake), 0);
    std::fill(std::begin(m_nDice), std::end(m_nDice), 0);
    m_vecResult.clear();
    m_nWinLevel = 1;
    m_bDiceShown = FALSE;
    m_nTotalMoney = 0;
    m_nTotalEmoney = 0;
}

void CHeroCasino::AddResult(int nPosition) {
    if (m_vecResult.size() >= MAX_PLAYERS) return;
    m_vecResult.push_back(nPosition);
    if (nPosition >= 29 && nPosition <= 34)
        m_nWinLevel = 3;
    else if (nPosition >= 8 && nPosition <= 13 && m_nWinLevel < 2)
        m_nWinLevel = 2;
}

BOOL CHeroCasino::IsWinningPosition(int nPosition) const {
    return std::find(m_vecResult.begin(), m_vecResult.end(), nPosition) != m_vecResult.end();
}

CHeroCasino::CPlayer* CHeroCasino::FindPlayer(const std::string& strName) {
    for (CPlayer& player : m_vecPlayer)
        if (player.strName == strName) return &player;
    return nullptr;
}

const CHeroCasino::CPlayer* CHeroCasino::GetPlayer(const char* pszName) const {
    return const_cast<CHeroCasino*>(this)->FindPlayer(CasinoName(pszName));
}

CHeroCasino::CPlayer* CHeroCasino::FindOrAddPlayer(const char* pszName) {
    const std::string strName = CasinoName(pszName);
    if (CPlayer* pPlayer = FindPlayer(strName)) return pPlayer;
    if (m_vecPlayer.size() >= MAX_TABLE_PLAYERS) return nullptr;
    m_vecPlayer.push_back(CPlayer{strName, {}});
    return &m_vecPlayer.back();
}

void CHeroCasino::AddPlayer(const char* pszName, int nValue1, int nValue2) {
    CPlayer* pPlayer = FindOrAddPlayer(pszName);
    if (!pPlayer) return;
    pPlayer->nValue[0] = nValue1;
    pPlayer->nValue[1] = nValue2;
}

void CHeroCasino::SetPlayerValue(const char* pszName, int nIndex, int nValue) {
    if (nIndex != 0 && nIndex != 1) return;
    if (CPlayer* pPlayer = FindOrAddPlayer(pszName)) pPlayer->nValue[nIndex] = nValue;
}

void CHeroCasino::RemovePlayer(const char* pszName) {
    const std::string strName = CasinoName(pszName);
    m_vecPlayer.erase(std::remove_if(m_vecPlayer.begin(), m_vecPlayer.end(),
                                     [&](const CPlayer& p) { return p.strName == strName; }),
                      m_vecPlayer.end());
}
