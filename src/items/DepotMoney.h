// The money kept in the depot of the non-player character whose depot is
// open: a 64-bit amount the server sends as two words.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CDepotMoney {
public:
    CDepotMoney() = default;
    virtual ~CDepotMoney() = default;

    // Stores the keeper, sets the money to 0 and asks for it.
    void Open(OBJID idKeeper);
    // Item action 9 with the keeper.
    void Query();
    // Action 10, only while the hero has the amount.
    void Deposit(DWORD dwAmount);
    // Action 11.
    void Withdraw(DWORD dwAmount);
    UI64 GetMoney() const { return (static_cast<UI64>(m_dwMoneyHigh) << 32) | m_dwMoneyLow; }
    // Both words from the server; posts 1016.
    void SetMoney(DWORD dwLow, DWORD dwHigh);
    void Clear();
    OBJID GetKeeperId() const { return m_idKeeper; }

private:
    OBJID m_idKeeper = 0;
    DWORD m_dwMoneyLow = 0;
    DWORD m_dwMoneyHigh = 0;
};
