// The row of icons of the region effects (magic fields) that act on the hero:
// the icon bar of anchor id 4 and the listener of the magic-field manager,
// which tells it when a field starts and stops acting; a click on an icon
// shows that field's tip at the icon.
#pragma once

#include "effects/MagicFieldManager.h"
#include "gui/IconBar.h"

namespace platform::data {
struct CRegionEffectInfo;
}

class CInfoIconItem : public CIconBarItem {
public:
    // Filled from the region-effect record of the kind; the owner key is the
    // manager's handle of the running field.
    CInfoIconItem(const platform::data::CRegionEffectInfo& record, DWORD dwOwnerKey);
    void OnClick() override;
    DWORD GetOwnerKey() const { return m_dwOwnerKey; }

private:
    DWORD m_dwOwnerKey;
};

class CInfoIconBar : public CIconBar, public IMagicFieldListener {
public:
    enum { CTRL_ID = 4 };
    // Registers with the bridge's magic-field manager.
    CInfoIconBar();
    ~CInfoIconBar() override;

    // An icon of the effect and owner key unless one is shown; nothing for an
    // effect without a region-effect record.
    void AddIcon(DWORD idEffect, DWORD dwOwnerKey);
    // TRUE when icons of the pair were shown; they are all removed.
    BOOL RemoveIcon(DWORD idEffect, DWORD dwOwnerKey);
    void ClearIcons() { ClearAll(); }
    // The icon of (effect id, second key, owner key), or null.
    CInfoIconItem* FindIcon(DWORD idEffect, int nKey2, DWORD dwOwnerKey);

    void OnEnter(DWORD idKind, DWORD idField) override { AddIcon(idKind, idField); }
    BOOL OnLeave(DWORD idKind, DWORD idField) override { return RemoveIcon(idKind, idField); }
    void OnReset() override { ClearIcons(); }
};

// Made on first use (null only when that fails); DestroyInfoIconBar frees it.
CInfoIconBar* GetInfoIconBar();
void DestroyInfoIconBar();
