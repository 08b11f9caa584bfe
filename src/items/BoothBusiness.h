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

    enum { MAX_HAWK_TEXT = 128 };

    // The booth has no frame step.
    void Process() {}

    // 0 while the hero has no booth.
    DWORD GetId() const { return m_idBooth; }
    void SetId(DWORD id) { m_idBooth = id; }
    BOOL IsOpen() const { return m_bOpen; }
    // FALSE, nothing done, while the hero moves. Booth 0 asks the server for
    // a booth on the cell before the hero (FALSE with the refusal shown when
    // the hero may not); another id is the server's answer and opens it.
    // Items still on sale go back to the packages first.
    BOOL Open(DWORD idBooth);
    // Every item on sale goes back to the packages; no booth any more.
    void Close();
    // How long the last opening lasted (up to now while a booth is open), ms.
    DWORD GetOpenDuration();
    // A text of at most 128 bytes: said to everyone on channel 2104 and shown
    // over the hero; a longer or null text is ignored.
    void Hawk(const char* pszText);
    void StopHawking();
    const char* GetHawkText() const { return m_szHawk; }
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
    void ReturnItems();

    DWORD m_dwAdvert = 0;
    DWORD m_idBooth = 0;
    BOOL m_bOpen = FALSE;
    char m_szHawk[512] = {};
    DWORD m_dwOpenTime = 0;
    DWORD m_dwLastTime = 0;
    std::deque<CItem*> m_deqItem;
    std::deque<DWORD> m_deqAd;
    DWORD m_dwOwnAdWord = 0;
    CBoothSaleRecords* m_pSaleRecords = nullptr;
};

CBoothBusiness* GetBoothBusiness();
