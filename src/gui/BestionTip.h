// The tooltip of a creature item: a 3D preview in a frame, the name, grade
// with a star, level and base values, a four-column attribute table, traits,
// skills and notes, filled into a tip box that places and draws itself.
#pragma once

#include "gui/TipBox.h"
#include "platform/core/Types.h"
#include "role/Dummy.h"

class CItem;

class CBestionTip {
public:
    CBestionTip() = default;
    virtual ~CBestionTip() = default;

    // Refills the box; the rows of text used.
    WORD SetBestion(CItem* pItem, BOOL bBottomRight, int nOwnerKind, OBJID idOwner);
    CMySize GetSize() const;
    void Show(int x, int y);

    CTipBox& GetBox() { return m_objBox; }
    int OffsetLeft() const { return m_nOffsetLeft; }
    int OffsetMiddle() const { return m_nOffsetMiddle; }
    int OffsetRight() const { return m_nOffsetRight; }
    int OffsetMiddleLeft() const { return m_nOffsetMiddleLeft; }

private:
    int FillHead(CItem& item);
    int FillAttributes(CItem& item, int nRow);
    int FillSpecialHeading(int nRow);
    int FillTraits(CItem& item, int nRow);
    int FillSkills(CItem& item, int nRow);
    int FillNotes(CItem& item, int nRow);
    // A new column that starts below the rows used so far, at an indent.
    void StartColumn(int nRow, int nIndent);
    void AddLine(const char* pszText, DWORD dwColor, BYTE ucFlag = 0, int nSize = 12);
    // Three columns of names at the middle-left, middle and right offsets.
    int FillNameColumns(const std::vector<std::string>& vecName, int nRow);

    CTipBox m_objBox;
    CDummy m_objPreview;
    int m_nOffsetLeft = 0;
    int m_nOffsetMiddle = 0;
    int m_nOffsetRight = 0;
    int m_nOffsetMiddleLeft = 0;
    int m_nOwnerKind = 0;
    OBJID m_idOwner = 0;
};

// Creature tip colours (ARGB).
constexpr DWORD BESTION_TIP_BROWN = 0xff876f0f;
constexpr DWORD BESTION_TIP_GREEN = 0xff1c9127;
