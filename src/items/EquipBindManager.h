// The equipment binding manager: equipment that reached the binding
// standard, equipment being unbound (with held copies of pieces no longer
// with the hero), the business partners in probation, a confirmation per
// entry and the reminder bits (1 bindable, 2 unbinding, 4 partners).
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/core/Types.h"

class CItem;
struct CFriendInfo;

class CEquipBindManager {
public:
    CEquipBindManager() { Reset(); }
    CEquipBindManager(const CEquipBindManager&) = delete;
    CEquipBindManager& operator=(const CEquipBindManager&) = delete;
    virtual ~CEquipBindManager();

    virtual void ClearBindable() { m_vecBindable.clear(); }
    // Lists an item that reached the standard, drops one that did not;
    // 1922 only when the list changed. Null is ignored.
    virtual void UpdateBindable(CItem* pItem);
    // The packages' and then the ten positions' qualifying equipment, once
    // each; TRUE when any.
    virtual BOOL CollectBindable();
    // Nothing for an empty list; else drops the id and posts 1934.
    virtual void RemoveBindable(DWORD idItem);
    virtual int GetBindableAmount() const { return static_cast<int>(m_vecBindable.size()); }
    virtual DWORD GetBindable(int nIndex) const;
    virtual void ClearReminder() { m_dwReminder = 0; }
    virtual DWORD TestReminder(DWORD dwMask) const { return m_dwReminder & dwMask; }
    virtual void AddBindable(DWORD idItem) { m_vecBindable.push_back(idItem); }
    virtual void SetReminder(DWORD dwBits) { m_dwReminder = dwBits; }
    virtual void SendAction120(DWORD idItem, DWORD dwData);
    virtual void SendAction121(DWORD idItem, DWORD dwData);
    // String action 235 with an empty string.
    virtual void QueryData();
    virtual void ClearConfirmations();
    // The unbinding ids, both confirmation maps and the held copies.
    virtual void ClearUnbinding();
    // Sets bits 2, 4 and 1 as they apply (set bits stay); 1912 when any is set.
    virtual void UpdateReminder();
    // Mode 0 keeps a copy of the item, mode 1 deletes the held copy of the
    // id; then rebuilds the unbinding ids and posts 1913.
    virtual void UpdateHeldItem(const CItem* pItem, DWORD idItem, int nMode);
    virtual void RebuildUnbinding();
    // The manager takes the item (null ignored).
    virtual void AddHeldItem(CItem* pItem);
    virtual int GetUnbindingAmount() const { return static_cast<int>(m_dqUnbinding.size()); }
    // Searched in the packages, the ten positions and the held copies; an
    // id found nowhere leaves the list (null).
    virtual CItem* GetUnbindingItem(int nIndex);
    virtual CItem* GetUnbindingItemById(DWORD idItem);
    virtual void RemoveUnbinding(DWORD idItem);
    virtual void RebuildConfirmations();
    // Kind 0 the unbinding map, 1 the partner map; only existing entries change.
    virtual void SetConfirmation(int nKind, DWORD id, DWORD dwValue);
    virtual DWORD GetConfirmation(int nKind, DWORD id) const;
    virtual void EraseConfirmation(int nKind, DWORD id);
    virtual BOOL AllConfirmed() const;
    // The hero's partners of positive grade, on-line ones first.
    virtual void RebuildPartners();
    virtual void RemovePartner(DWORD idRole);
    virtual int GetPartnerAmount() const { return static_cast<int>(m_dqPartner.size()); }
    // The partner's record in the hero's list, null out of range or when the
    // list no longer holds it.
    virtual const CFriendInfo* GetPartner(int nIndex) const;
    virtual void RemovePartnerAndRefresh(DWORD idRole);
    // 1914 with each pending id, in order; they stay listed.
    virtual void AnnouncePending();
    virtual void AddPending(DWORD idItem) {
        if (m_vecPending.size() < MAX_PENDING) m_vecPending.push_back(idItem);
    }
    // Reminder, bindable ids, partners, pending ids, held copies (deleted)
    // and unbinding ids emptied.
    virtual void Reset();

    enum { MAX_PENDING = 1024 };
    // The old names the item messages use.
    CItem* GetListItem(int nIndex) const;
    CItem* FindHeldItem(DWORD idItem) const;
    int GetHeldAmount() const { return static_cast<int>(m_dqHeld.size()); }
    void ClearHeld();
    const std::vector<DWORD>& GetPending() const { return m_vecPending; }

private:
    std::map<DWORD, DWORD>& ConfirmMap(int nKind) { return nKind == 1 ? m_mapPartnerConfirm : m_mapUnbindConfirm; }
    const std::map<DWORD, DWORD>& ConfirmMap(int nKind) const {
        return nKind == 1 ? m_mapPartnerConfirm : m_mapUnbindConfirm;
    }
    CItem* FindUnbinding(DWORD idItem) const;

    std::vector<DWORD> m_vecBindable;
    DWORD m_dwReminder = 0;
    std::map<DWORD, DWORD> m_mapUnbindConfirm;
    std::map<DWORD, DWORD> m_mapPartnerConfirm;
    // Partners by role id: the records belong to the hero's list, which may
    // delete them at any message.
    std::deque<DWORD> m_dqPartner;
    std::vector<DWORD> m_vecPending;
    std::deque<CItem*> m_dqHeld;
    std::deque<DWORD> m_dqUnbinding;
};

CEquipBindManager* GetEquipBindManager();
