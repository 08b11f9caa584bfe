// The image control of the dice-betting dialog: an image that keeps a chip
// amount and a pair of values for its dialog; it draws as any image control.
#pragma once

#include "gui/KvImage.h"

class CKvChipImage : public CKvImage {
public:
    void AddAmount(int nValue) { m_nAmount += nValue; }
    int GetAmount() const { return m_nAmount; }
    void SetPair(int nFirst, int nSecond) { m_nPairFirst = nFirst, m_nPairSecond = nSecond; }
    int GetPairFirst() const { return m_nPairFirst; }
    int GetPairSecond() const { return m_nPairSecond; }

private:
    int m_nAmount = 0;
    int m_nPairFirst = 10;
    int m_nPairSecond = 0;
};
