// Distilling: the distillates of the hero's main package that still have
// running time, kept in order of their remaining time, and the creature
// items whose feeding time runs. The lists keep item ids and find the items
// in the hero's packages, so an item the packages delete is never reached.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CItem;

class CDistil {
public:
    CDistil() = default;
    CDistil(const CDistil&) = delete;
    CDistil& operator=(const CDistil&) = delete;

    virtual BOOL HasDistillate() { return FindDistillate() != nullptr; }
    // The first distillate of the main package with time left.
    virtual CItem* FindDistillate();
    virtual OBJID GetDistillateId();
    virtual BOOL HasDistilling() { return FindDistilling() != nullptr; }
    virtual OBJID GetDistillingId();
    // The first item of the creature package whose feeding time runs.
    virtual CItem* FindDistilling();
    // Asks the server to distil the item with the first distillate; 0 when refused.
    virtual int Distill(OBJID idItem);
    // 1 when the dialogs may offer the item; a refusal posts its text.
    virtual int CheckItem(OBJID idItem);
    // 1 (posting text 240258) while the item's feeding time runs.
    virtual int CheckItemTime(OBJID idItem);
    virtual void SetMode(int nMode) { m_nMode = nMode; }
    virtual int GetMode() { return m_nMode; }
    virtual BOOL HasManyDistillates() { return CountDistillates() > 4; }
    virtual int CountDistillates();
    virtual int CountDistilling();
    virtual int DistillWith(OBJID idItem, OBJID idDistillate);
    // The server changed the item: the distillate list follows its time left.
    virtual void UpdateDistillate(CItem* pItem);
    virtual void RemoveDistillate(CItem* pItem);
    // Least time left first (equal times in no particular order).
    virtual void SortDistillates();
    virtual void UpdateDistilling(CItem* pItem);
    virtual void DelDistilling(CItem* pItem);
    virtual CItem* FindDistillateById(OBJID idItem);
    virtual CItem* FindDistillingById(OBJID idItem);
    // Null outside 0 .. count - 1.
    virtual CItem* GetDistillate(int nIndex);
    virtual CItem* GetDistilling(int nIndex);
    // Empties both lists; the items stay in their packages.
    virtual void Reset() {
        m_vecDistillate.clear();
        m_vecDistilling.clear();
    }
    virtual ~CDistil() = default;

    int GetDistillateAmount() const { return static_cast<int>(m_vecDistillate.size()); }
    int GetDistillingAmount() const { return static_cast<int>(m_vecDistilling.size()); }

private:
    int Send(OBJID idItem, OBJID idDistillate);
    int m_nMode = 0;
    std::vector<OBJID> m_vecDistillate;
    std::vector<OBJID> m_vecDistilling;
};

CDistil* GetDistil();
