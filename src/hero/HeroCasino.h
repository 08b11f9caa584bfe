// The dice table the hero sits at: the table, the other players, this round's
// stakes by chip type, the bets, the round state, the dice and the winning
// positions, and the players around it by name with their two values and the
// table's two values. The casino message and string actions fill it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"

class CHeroCasino {
public:
    enum { CHIP_TYPES = 6, MAX_BET_TOTAL = 20000, MAX_PLAYERS = 256, MAX_TABLE_PLAYERS = 1000 };
    struct CPlayer {
        std::string strName;  // 15 bytes kept
        int nValue[2] = {};
    };
    static int GetChipValue(int nType);
    static BOOL IsEmoneyChip(int nType) { return nType >= 4 && nType <= 6; }

    OBJID GetTableId() const { return m_idTable; }
    // Without sending, the hero sits at the table (command 1077); either way 4004 and 1079.
    void JoinTable(OBJID idTable, BOOL bSend);
    // Nothing without a table; with sending the hero leaves it (1078); 1080 and 1079.
    void LeaveTable(BOOL bSend);
    // The hero's money (types 1 to 3) or emoney (4 to 6) covers the chip.
    BOOL CanAfford(int nType) const;
    // Sends the purchase of chips of a type the hero can afford.
    BOOL BuyChip(int nType, int nCount);
    // The staked count of a type and its worth (0 and 0 outside 1..6).
    void GetStake(std::pair<int, int>& out, int nType) const;
    // Leaves a table whose role is gone from the map.
    void CheckTable();
    // The highest type from the given one down, in its currency, that the
    // hero can afford; 0 when none and for a type outside 1 to 6.
    int FindAffordableChip(int nType) const;
    // The last bet of the round; FALSE (and 0, 0) when none.
    BOOL GetLastBet(int* pType, int* pPosition) const;
    BOOL HasBets() const { return !m_vecBet.empty(); }
    BOOL HasValues() const { return m_dwTableValue[0] != 0 || m_dwTableValue[1] != 0; }
    int GetPlayerAmount() const { return static_cast<int>(m_vecPlayer.size()); }
    // Null outside the list.
    const CPlayer* GetPlayerAt(int nIndex) const {
        return nIndex >= 0 && nIndex < GetPlayerAmount() ? &m_vecPlayer[nIndex] : nullptr;
    }
    BOOL SendTableAction2();

    // Chip types 1 to 6; others are dropped.
    void AddStake(int nType, int nCount);
    int GetStake(int nType) const { return nType >= 1 && nType <= CHIP_TYPES ? m_nStake[nType - 1] : 0; }
    // A bet of a chip type on a position; its value goes to its currency's total.
    void AddBet(int nType, int nPosition);
    BOOL CanBet(int nType) const;
    int GetBetAmount() const { return static_cast<int>(m_vecBet.size()); }
    void ClearBets() { m_vecBet.clear(); }
    void ResetRound();
    void SetRoundState(int nState) { m_nRoundState = nState; }
    int GetRoundState() const { return m_nRoundState; }
    void SetDie(int nIndex, int nValue) {
        if (nIndex >= 0 && nIndex < 3) m_nDice[nIndex] = nValue;
    }
    int GetDie(int nIndex) const { return nIndex >= 0 && nIndex < 3 ? m_nDice[nIndex] : 0; }
    void SetDiceShown(BOOL bShown) { m_bDiceShown = bShown; }
    BOOL IsDiceShown() const { return m_bDiceShown; }
    // A winning position; 8 to 13 raise the win level to 2, 29 to 34 set it to 3.
    void AddResult(int nPosition);
    BOOL IsWinningPosition(int nPosition) const;
    int GetResultAmount() const { return static_cast<int>(m_vecResult.size()); }
    int GetWinLevel() const { return m_nWinLevel; }
    int GetTotalMoney() const { return m_nTotalMoney; }
    int GetTotalEmoney() const { return m_nTotalEmoney; }
    // Adds the player, or sets both values of one listed.
    void AddPlayer(const char* pszName, int nValue1, int nValue2);
    // One value (index 0 or 1) of the player, added first when not listed.
    void SetPlayerValue(const char* pszName, int nIndex, int nValue);
    void RemovePlayer(const char* pszName);
    const CPlayer* GetPlayer(const char* pszName) const;
    const std::vector<CPlayer>& GetPlayers() const { return m_vecPlayer; }
    // The table's values (index 0 or 1).
    void SetValue(int nIndex, DWORD dwValue) {
        if (nIndex == 0 || nIndex == 1) m_dwTableValue[nIndex] = dwValue;
    }
    DWORD GetValue(int nIndex) const { return nIndex == 0 || nIndex == 1 ? m_dwTableValue[nIndex] : 0; }
    void Reset() { *this = CHeroCasino{}; }

private:
    CPlayer* FindPlayer(const std::string& strName);
    // Null when the list is full.
    CPlayer* FindOrAddPlayer(const char* pszName);

    DWORD m_dwTableValue[2] = {};
    std::vector<CPlayer> m_vecPlayer;
    OBJID m_idTable = 0;
    int m_nStake[CHIP_TYPES] = {};
    int m_nDice[3] = {};
    std::vector<int> m_vecResult;
    BOOL m_bDiceShown = FALSE;
    int m_nWinLevel = 0;
    int m_nRoundState = 0;
    int m_nTotalMoney = 0;
    int m_nTotalEmoney = 0;
    std::vector<std::pair<int, int>> m_vecBet;
};
