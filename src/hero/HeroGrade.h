// Two small pieces of hero state: the purchase requests the hero published
// and the grade value of the login user information.
#pragma once

#include "platform/core/Types.h"

struct PurchaseRequestRecord {
    DWORD idRequest;
    DWORD dwCodeHigh;  // goods code / 100
    DWORD dwCodeLow;   // goods code % 100
    DWORD dwData;
    DWORD dwFlag;      // 1: withdrawn without the money test
    DWORD dwMoney;
};

class CHeroGrade {
public:
    virtual ~CHeroGrade() = default;
    // Stores the grade and posts command 1414 with it.
    void Set(int nGrade);
    int Get() const { return m_nGrade; }

private:
    int m_nGrade = -1;
};
