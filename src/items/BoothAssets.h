// A booth being browsed: the booth of a player in the scene, or a booth seen
// from afar through the advertisement bar. Its items are its own.
#pragma once

#include <deque>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CItem;

class CBoothAssets {
public:
    CBoothAssets() = default;
    CBoothAssets(const CBoothAssets&) = delete;
    CBoothAssets& operator=(const CBoothAssets&) = delete;
    virtual ~CBoothAssets();

    // The booth's owner (the role id of the booth in the scene); 0 when none is shown.
    OBJID GetId() const { return m_idBooth; }
    void SetId(OBJID id) { m_idBooth = id; }
    // The remote booth's number in the advertisement bar.
    WORD GetRemoteNumber() const { return m_usRemoteNumber; }
    void SetRemoteNumber(WORD us) { m_usRemoteNumber = us; }

    // Asks the server for the booth of a role (item action 21, the list emptied first).
    void Query(OBJID idRole);
    // Deletes every item; 0 when no booth was shown, else posts 1062.
    int Clear();
    // Takes the item (an item of that id goes first); posts 1062.
    void AddItem(CItem* pItem);
    // Deletes the last item of that id; posts 1062. FALSE when none.
    BOOL RemoveItem(DWORD idItem);
    // Buys an item: action 24 in the scene, 116 from afar.
    void BuyItem(DWORD idItem, BOOL bRemote);
    int GetItemAmount() const { return static_cast<int>(m_deqItem.size()); }
    CItem* GetItemByIndex(int nIndex) const;
    CItem* GetItem(DWORD idItem) const;

private:
    OBJID m_idBooth = 0;
    WORD m_usRemoteNumber = 0;
    std::deque<CItem*> m_deqItem;
};

// The booth of a player in the scene the hero browses.
CBoothAssets* GetBoothAssets();
// The booth the hero browses from afar.
CBoothAssets* GetRemoteBoothAssets();
