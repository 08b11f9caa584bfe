// The two status icon bars. The status icon bar (anchor id 1) beside the
// hero's head portrait shows the hero's lasting effects and conditions: each
// frame it brings the hero's status-icon table up to date from the hero's
// statuses and the features' conditions (Refresh), then its icons from the
// table (SyncItems). The attack-status icon bar (anchor id 5) beside the
// target head shows the watched statuses of the role that head shows.
#pragma once

#include <map>
#include <string>

#include "gui/IconBar.h"
#include "base/StatusSet.h"
#include "hero/StatusIconTable.h"
#include "role/RoleId.h"

class CPlayer;

class CStatusIconBar : public CIconBar {
public:
    enum { CTRL_ID = 1 };
    CStatusIconBar() : CIconBar(CTRL_ID, "PublicSelectD") {}

    // The hero's table from its conditions, rule by rule.
    void Refresh() override;
    // The icons from the table, in the order of the icon records.
    void SyncItems() override;

    // The icon of a record and an entry (its class by the key); null when
    // either is missing.
    CIconBarItem* CreateItem(const CIconInfo* pRecord, const CStatusIconEntry* pEntry);
    // The new icon takes the place, the order and the state of the icon of
    // the key; FALSE (the new one is not taken) when the bar has none.
    BOOL ReplaceItem(int nKey1, int nKey2, CIconBarItem* pItem);
    // The icon and the entry of one key become those of another in place;
    // nothing without the other key's icon record.
    BOOL SwitchIcon(int nOldKey1, int nOldKey2, int nNewKey1, int nNewKey2, const CStatusIconEntry& entry);
    // The hero's entry of the key; for some keys the live values of the
    // status go into the icon on the way.
    CStatusIconEntry* FindEntry(int nKey1, int nKey2);

private:
    // The rules of Refresh, in their order.
    void RefreshToggle();
    void RefreshGuard();
    void RefreshFlowerGift();
    void RefreshTeamInfo();
    void RefreshReturnState();
    void RefreshMode();
    void RefreshGuide();
    void RefreshBitRules(int nFirst, int nLast);
    // Ensure: the entry while the condition holds, none otherwise.
    void Ensure(DWORD dwKey1, DWORD dwKey2, BOOL bCondition, int nValue = 0);
    // The key whose icon is wanted among two or three of one condition:
    // switched to from the one that has an entry, else ensured.
    void Want(DWORD dwKey1, DWORD dwKey2, std::initializer_list<std::pair<DWORD, DWORD>> others);
};

// Made on first use (null only when that fails); DestroyStatusIconBar frees it.
CStatusIconBar* GetStatusIconBar();
void DestroyStatusIconBar();

// 0: the hero; 1: the role the attack-status bar follows (null when it is
// gone); any other index null.
CPlayer* SelectStatusRole(int nIndex);

// One key of the attack-status bar's table.
struct CAttackStatusEntry {
    DWORD dwTime = 0;
    int nValue = 0;
    std::string strText;
};

class CAttackStatusIconBar : public CIconBar {
public:
    enum { CTRL_ID = 5 };
    CAttackStatusIconBar() : CIconBar(CTRL_ID, "PublicSelectD") {}
    ~CAttackStatusIconBar() override { ClearEntries(); }

    // Follows the role of the player set (the hero included); an id the set
    // does not know changes nothing.
    void ShowForRole(OBJID idRole);
    void Hide();
    BOOL IsActive() const { return m_bActive; }
    OBJID GetRoleId() const { return m_idRole; }
    // The table from the bits that changed since the set seen last.
    void SetStatus(const CStatusSet& setNew);

    void Refresh() override;
    void SyncItems() override;

    CIconBarItem* CreateIcon(const CIconInfo* pRecord, const CAttackStatusEntry* pEntry);
    CAttackStatusEntry* FindEntry(int nKey1, int nKey2);
    void SetEntry(int nKey1, int nKey2, const CAttackStatusEntry& entry);
    void EraseEntry(int nKey1, int nKey2);
    void ClearEntries() { m_mapEntry.clear(); }
    int GetEntryAmount() const { return static_cast<int>(m_mapEntry.size()); }

private:
    static long long Key(int nKey1, int nKey2) {
        return static_cast<long long>((static_cast<unsigned long long>(static_cast<DWORD>(nKey2)) << 32) |
                                      static_cast<DWORD>(nKey1));
    }
    CStatusSet m_setLast{};
    BOOL m_bActive = FALSE;
    OBJID m_idRole = 0;
    std::map<long long, CAttackStatusEntry> m_mapEntry;
};

CAttackStatusIconBar* GetAttackStatusIconBar();
void DestroyAttackStatusIconBar();
