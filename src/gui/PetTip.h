// The tooltip of a pet's rebirth record: face, name, type, level values,
// attribute values in two columns and up to six skill icons in a tip box.
#pragma once

#include "gui/TipBox.h"
#include "platform/core/Types.h"

class CRebornRecord;

class CPetTip {
public:
    CPetTip() = default;
    virtual ~CPetTip() = default;

    // Refills the box; the rows of text used.
    int SetPet(CRebornRecord* pRecord, BOOL bBottomRight);
    CMySize GetSize() const;
    void Show(int x, int y);

    CTipBox& GetBox() { return m_objBox; }

private:
    CTipBox m_objBox;
};
