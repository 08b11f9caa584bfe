// The hero's own booth: the items on sale (out of the packages, owned by
// the booth while on sale) with their prices, the booth id and its number in
// the advertisement bar.
#pragma once

#include <deque>

#include "platform/core/Types.h"

class CItem;
class CBoothSaleRecords;

class CBoothBusiness {
public:
    CBoothBusiness() = default;
    CBoothBusiness(const CBoothBusiness&) = delete;
    CBoothBusiness& operator=(const CBoothBusiness&) = delete;
    virtual ~CBoothBusiness();

    // Settles the pending entries; called at map entry.
    void Process() { ++m_nSteps; }
    int GetStepCount() const { return m_nSteps; }

    // 0 while the hero has no booth.
    DWORD GetId() const { return m_idBooth; }
    void SetId(DWORD id) { m_idBooth = id; }
    // The hero's booth opens under the id the server gives, in a mode.
    void Start(DWORD idBooth, int nMode) {
        m_idBooth = idBooth;
        m_nMode = nMode;
    }
    int GetMode() const { return m_nMode; }
    DWORD GetRemoteNumber() const { return m_dwAdvert; }
    void SetRemoteNumber(DWORD dw) { m_dwAdvert = dw; }
    // The booth advertisements the bar lists (the server's answers refill
    // it) and the first word of the hero's own advertisement record.
    void AddAd(DWORD idBooth) { m_deqAd.push_back(idBooth); }
    void ClearAdList() { m_deqAd.clear(); }
    int GetAdAmount() const { return static_cast<int>(m_deqAd.size()); }
    DWORD GetOwnAdWord() const { return m_dwOwnAdWord; }
    void SetOwnAdWord(DWORD dwWord) { m_dwOwnAdWord = dwWord; }

    // With bRequest the server is asked (action 22, or 52 for a price in
    // magic stones); without it the server's confirmation is applied: the
    // hero's item goes on sale with the price and leaves the packages.
    void AddItem(DWORD idItem, DWORD dwPrice, BOOL bRequest, BOOL bStones);
    // Asks for an item back: action 23, or 117 from afar.
    void TakeBack(DWORD idItem, BOOL bRemote);
    // The server removed or sold the item: it goes back to the packages (a
    // full package releases it); posts 1063 and 1003. FALSE when not on sale.
    // The sales record forgets it for modes 0 and 2 and marks it sold (1 for
    // mode 1, 0 for the others) otherwise.
    BOOL RemoveItem(DWORD idItem, int nMode);
    // The shared sales record; the booth holds one reference from its first
    // use until it is destroyed.
    CBoothSaleRecords* GetSaleRecords();
    // Deletes every item on sale.
    void DeleteAll();
    int GetItemAmount() const { return static_cast<int>(m_deqItem.size()); }
    CItem* GetItemByIndex(int nIndex) const;
    CItem* GetItem(DWORD idItem) const;

private:
    int m_nSteps = 0;
    DWORD m_dwAdvert = 0;
    DWORD m_idBooth = 0;
    int m_nMode = 0;
    std::deque<CItem*> m_deqItem;
    std::deque<DWORD> m_deqAd;
    DWORD m_dwOwnAdWord = 0;
    CBoothSaleRecords* m_pSaleRecords = nullptr;
};

CBoothBusiness* GetBoothBusiness();
