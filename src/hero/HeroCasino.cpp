/*
 * Tracks one dice table for the hero, from joining to leaving, and sends the hero's requests to
 * it. Asking and taking a seat are separate steps: JoinTable with sending only asks, and a call
 * without sending stores the table id that the other requests use. Chip values come from
 * GetChipValue, which CanAfford, the stakes and the bet totals share, with money and emoney
 * counted apart. AddBet does not check the betting limit itself, so callers ask CanBet first.
 * Players are found by their shortened names, so each name passes through CasinoName before it is
 * compared or stored.
 */
#include "hero/HeroCasino.h"

#include <algorithm>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "messages/MsgCasino.h"
#include "messages/MsgStringAction.h"

namespace {

// At most 15 bytes, never half a GBK character.
std::string CasinoName(const char* pszName) {
    const std::string strName = pszName ? pszName : "";
    // The cut moves back if it would split a character: 14 single bytes followed by a two-byte
    // character keep 14 bytes, not 15.
    return strName.substr(0, GbkWholeLength(strName.c_str(), std::min<size_t>(strName.size(), 15)));
}

}  // namespace

int CHeroCasino::GetChipValue(int nType) {
    static const int kValue[CHIP_TYPES] = {100, 1000, 10000, 10, 50, 100};
    // Types count from 1 and the array from 0, so type 3 reads kValue[2], 10000. An unknown type
    // is worth 0.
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
        // Cleared only after the message has taken the id. Without sending, the id and the players
        // stay as they are.
        m_idTable = 0;
        m_vecPlayer.clear();
        PostCmd(1078, 0);
    }
    PostCmd(1080, 0);
    PostCmd(1079, 0);
}

BOOL CHeroCasino::CanAfford(int nType) const {
    const DWORD dwHave = IsEmoneyChip(nType) ? g_objHero.GetEMoney() : g_objHero.GetMoneyAmount();
    return dwHave >= static_cast<DWORD>(GetChipValue(nType)) ? TRUE : FALSE;
}

void CHeroCasino::GetStake(std::pair<int, int>& out, int nType) const {
    if (nType < 1 || nType > CHIP_TYPES) {
        out = {0, 0};
        return;
    }
    // The count comes first and its worth second: three chips of type 2 give 3 and 3000.
    out = {m_nStake[nType - 1], m_nStake[nType - 1] * GetChipValue(nType)};
}

void CHeroCasino::CheckTable() {
    if (m_idTable == 0) return;
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    // A missing map or player set counts as a missing table too.
    if (!pSet || !pSet->GetPlayer(m_idTable, FALSE)) LeaveTable(TRUE);
}

int CHeroCasino::FindAffordableChip(int nType) const {
    // The range has to be tested first, since an unknown type is worth 0 and CanAfford would
    // accept it.
    if (nType < 1 || nType > CHIP_TYPES) return 0;
    // Stops the search at the edge of the currency. With 60 emoney, type 6 (100) fails and type 5
    // (50) is returned; type 4 never falls through to the money chips.
    const int nLowest = IsEmoneyChip(nType) ? 4 : 1;
    for (int k = nType; k >= nLowest; --k)
        if (CanAfford(k)) return k;
    return 0;
}

BOOL CHeroCasino::GetLastBet(int* pType, int* pPosition) const {
    const std::pair<int, int> last = m_vecBet.empty() ? std::make_pair(0, 0) : m_vecBet.back();
    if (pType) *pType = last.first;
    if (pPosition) *pPosition = last.second;
    return m_vecBet.empty() ? FALSE : TRUE;
}

BOOL CHeroCasino::BuyChip(int nType, int nCount) {
    if (!CanAfford(nType)) return FALSE;
    CMsgCasino msg;
    return msg.Create(m_idTable, 0, nType, nCount) && msg.Send();
}

BOOL CHeroCasino::SendTableAction2() {
    CMsgCasino msg;
    return msg.Create(m_idTable, 2, 0, 0) && msg.Send();
}

void CHeroCasino::AddStake(int nType, int nCount) {
    if (nType >= 1 && nType <= CHIP_TYPES) m_nStake[nType - 1] += nCount;
}

void CHeroCasino::AddBet(int nType, int nPosition) {
    // A bet beyond the limit is dropped whole, so the totals keep matching the stored bets.
    if (m_vecBet.size() >= MAX_PLAYERS) return;
    m_vecBet.emplace_back(nType, nPosition);
    (IsEmoneyChip(nType) ? m_nTotalEmoney : m_nTotalMoney) += GetChipValue(nType);
}

BOOL CHeroCasino::CanBet(int nType) const {
    // The limit is inclusive and separate for each currency: a second chip of 10000 reaches
    // exactly 20000 and is allowed, a third is not.
    return GetChipValue(nType) + (IsEmoneyChip(nType) ? m_nTotalEmoney : m_nTotalMoney) <= MAX_BET_TOTAL;
}

// The table id, the round state and the listed players stay; only the players' values go to 0. The
// bets remain in m_vecBet until ClearBets.
void CHeroCasino::ResetRound() {
    m_dwTableValue[0] = m_dwTableValue[1] = 0;
    for (CPlayer& player : m_vecPlayer) player.nValue[0] = player.nValue[1] = 0;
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
    // The level only rises within a round: position 30 and then 9 leaves it at 3, because the
    // second branch needs a level below 2.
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
    // Points into the vector, so it is valid only until the next player is added or removed.
    return &m_vecPlayer.back();
}

void CHeroCasino::AddPlayer(const char* pszName, int nValue1, int nValue2) {
    CPlayer* pPlayer = FindOrAddPlayer(pszName);
    if (!pPlayer) return;
    pPlayer->nValue[0] = nValue1;
    pPlayer->nValue[1] = nValue2;
}

void CHeroCasino::SetPlayerValue(const char* pszName, int nIndex, int nValue) {
    // Tested before the lookup, so that a wrong index does not add a player.
    if (nIndex != 0 && nIndex != 1) return;
    if (CPlayer* pPlayer = FindOrAddPlayer(pszName)) pPlayer->nValue[nIndex] = nValue;
}

void CHeroCasino::RemovePlayer(const char* pszName) {
    const std::string strName = CasinoName(pszName);
    m_vecPlayer.erase(std::remove_if(m_vecPlayer.begin(), m_vecPlayer.end(),
                                     [&](const CPlayer& p) { return p.strName == strName; }),
                      m_vecPlayer.end());
}
