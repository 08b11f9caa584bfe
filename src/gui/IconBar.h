// The icon bars of the main interface: small icons drawn into the game frame
// beside an anchor button, kept in order, laid out in rows of five and
// answering clicks. So far the items with their description, the list
// operations, the two sorting passes, the layout and the click test; the
// anchor window, tooltips and expansion come with the bar's own drawing.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/data/RoleDataRecords.h"

class CGameEffectSet;

class CIconBarItem {
public:
    enum { ICON_SIZE = 24 };

    CIconBarItem();
    virtual ~CIconBarItem();
    CIconBarItem(const CIconBarItem&) = delete;
    CIconBarItem& operator=(const CIconBarItem&) = delete;

    // Draws the picture at the icon's corner.
    virtual void Show();
    virtual void Process() {}
    // The click hook; nothing here.
    virtual void OnClick() {}

    // TRUE while the cursor, in main-window client pixels, lies on the icon.
    BOOL IsMouseOver() const;

    RECT m_rcIcon{0, 0, 0, 0};
    DWORD m_dwTime = 0;
    int m_nValue = 0;
    float m_fValue = 0.0f;
    CIconInfo m_info{};
    CGameEffectSet* m_pEffects = nullptr;
};

class CIconBar {
public:
    enum { ROW_LENGTH = 5 };

    CIconBar(int nCtrlId, const char* pszAnchorPicture);
    virtual ~CIconBar();
    CIconBar(const CIconBar&) = delete;
    CIconBar& operator=(const CIconBar&) = delete;

    // The per-frame entry: the items, then the hooks.
    virtual void Show();
    virtual void ShowItems();
    virtual void SyncItems() {}
    virtual void Refresh() {}
    virtual BOOL HasItem(int nKey1, int nKey2);
    // Deletes every item with both keys (an exception of its destructor is swallowed).
    virtual void RemoveItem(int nKey1, int nKey2);

    // Takes ownership; callers follow it with Sort and Layout.
    void AddItem(CIconBarItem* pItem);
    CIconBarItem* FindItem(int nKey1, int nKey2);
    void ClearAll();
    // Two insertion passes: equal kinds by time, then all by order (stable).
    void Sort();
    // Item i at the anchor's right, 3 pixels up: (x0 + 24 (i mod 5), y0 + 24 (i div 5)).
    void Layout();
    // Moves the anchor (its top-left corner in main-window client pixels).
    void MoveTo(int nX, int nY);
    // TRUE when an item lay under the cursor; that item took the click.
    BOOL OnClick();

    int GetCtrlId() const { return m_nCtrlId; }
    const std::string& GetAnchorPicture() const { return m_strAnchorPicture; }
    int GetItemAmount() const { return static_cast<int>(m_vecItem.size()); }
    CIconBarItem* GetItem(int nIndex) const;

protected:
    std::string m_strAnchorPicture;
    int m_nCtrlId;
    std::vector<CIconBarItem*> m_vecItem;
    BOOL m_bExpanded = FALSE;
    // The anchor's place until its window exists; FALSE before the first MoveTo.
    BOOL m_bHasAnchorPos = FALSE;
    POINT m_ptAnchor{0, 0};
    // The anchor button's width.
    int m_nAnchorWidth = CIconBarItem::ICON_SIZE;
};
