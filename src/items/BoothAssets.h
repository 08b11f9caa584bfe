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

    // The booth of a role in the scene: FALSE when the role is not there;
    // else cleared, asked for (item action 21; a kind-34 role is first asked
    // about with action 9707) and titled with the owner's name.
    BOOL Open(OBJID idRole);
    // 0 when no booth is shown; else deletes every item, empties the title
    // and posts 1062.
    int Clear();
    const char* GetTitle() const { return m_szTitle; }
    // Takes the item (an item of that id goes first); posts 1062.
    void AddItem(CItem* pItem);
    // Deletes the last item of that id; posts 1062. FALSE when none.
    BOOL RemoveItem(DWORD idItem);
    // Buys an item the hero can pay for: action 24 in the scene, 116 from afar
    // (the price at 16, the emoney flag at 10, the booth id's low half at 8).
    void BuyItem(DWORD idItem, BOOL bRemote);
    int GetItemAmount() const { return static_cast<int>(m_deqItem.size()); }
    CItem* GetItemByIndex(int nIndex) const;
    CItem* GetItem(DWORD idItem) const;

private:
    OBJID m_idBooth = 0;
    WORD m_usRemoteNumber = 0;
    std::deque<CItem*> m_deqItem;
    char m_szTitle[32] = {};
};

// The booth of a player in the scene the hero browses.
CBoothAssets* GetBoothAssets();
// The booth the hero browses from afar.
CBoothAssets* GetRemoteBoothAssets();
