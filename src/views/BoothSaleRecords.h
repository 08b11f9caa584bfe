// The record of the goods the hero's booth put up and of what became of
// them, for the booth sales dialog. A reference-counted object: every
// GetBoothSaleRecords is paired with one Release.
#pragma once

#include <vector>

#include "platform/core/Types.h"

struct BoothSaleRecord {
    DWORD idItem;
    DWORD idType;
    DWORD dwPrice;
    DWORD dwSuffix;    // the item's addition level, shown after its name
    DWORD dwCurrency;  // 1 gold, 0 magic stones
    DWORD dwPlace;     // 1 sold at the booth (and while for sale), 0 from afar
};

class CBoothSaleRecords {
public:
    virtual ~CBoothSaleRecords() = default;

    // Each posts command 1630 (Settle also when the item is not on sale).
    virtual void Add(DWORD idItem, DWORD idType, DWORD dwPrice, DWORD dwSuffix, DWORD dwCurrency);
    virtual void Remove(DWORD idItem);
    virtual void Settle(DWORD idItem, DWORD dwPlace);
    // The prices of the sold records of that currency and place, in 64 bits.
    virtual UI64 SumPrice(DWORD dwCurrency, DWORD dwPlace) const;
    virtual void IncCounter(BOOL b) { ++m_nCounter[b ? 0 : 1]; }
    virtual int GetCounter(BOOL b) const { return m_nCounter[b ? 0 : 1]; }
    virtual int GetAmount(BOOL bSettled) const;
    // Null for an index outside the list.
    virtual const BoothSaleRecord* GetRecord(int nIndex, BOOL bSettled) const;
    virtual void Clear();
    // Drops one reference; the last frees the object. Without a reference
    // held, nothing happens.
    virtual void Release();

private:
    friend CBoothSaleRecords* GetBoothSaleRecords();
    CBoothSaleRecords() = default;

    std::vector<BoothSaleRecord> m_vecOpen;
    std::vector<BoothSaleRecord> m_vecSettled;
    int m_nCounter[2] = {0, 0};
};

// Adds one reference; creates the object (empty) when none is held.
CBoothSaleRecords* GetBoothSaleRecords();
// The references held (for tests).
int GetBoothSaleRecordsReferences();
