// A list of collapsible groups whose sub-rows can be checked; it feeds the
// base list one row per group and per sub-row of an expanded group.
#pragma once

#include <string>

#include "base/SafeVector.h"
#include "gui/KvList.h"

class CKvTreeList : public CKvList {
public:
    struct SubRow {
        std::string strText;
        BYTE bChecked = 1;
        DWORD dwData = 0;
        DWORD dwColor = 0xFFFFFFFF;  // -1: the list's own colour
        std::string strIcon;         // a picture of the control file drawn before the text
    };
    struct Group {
        std::string strText;
        BYTE bExpanded = 0;
        DWORD dwColor = 0xFFFFFFFF;
        CSafeVector<SubRow> vecRow;
    };

    CKvTreeList() = default;
    int AddGroup(const char* text, BOOL bExpanded);
    int AddGroupWithRow(const char* text, DWORD color, int, int, BOOL bExpanded, BOOL bRefresh);
    // -1 for a null text or a group outside the list.
    int AddSubRow(int nGroup, const char* text, DWORD color, int, int, BOOL bRefresh);
    int AppendSubRow(int nGroup, const char* text, DWORD color, BOOL bRefresh);
    int SetSubRow(int nGroup, int nRow, const char* text, DWORD color, BOOL bRefresh);
    void SetSubItemData(int nGroup, int nRow, DWORD value);
    void SetSubRowIcon(int nGroup, int nRow, const char* pszTitle);
    void SetGroupColor(int nGroup, DWORD color);
    DWORD GetSubItemData(int nGroup, int nRow) const;
    BOOL IsGroupExpanded(int nGroup) const;
    BOOL IsRowChecked(int nGroup, int nRow) const;
    void ClearChecks();
    void ClearGroups() { m_vecGroup.clear(); }
    // A group row gives row -1.
    BOOL RowToItem(int nListRow, int& nGroup, int& nRow) const;
    void Refresh();
    void SetSingleChoice(BOOL bSingle) { m_bSingleChoice = bSingle; }
    void SetSkin(const char* name) { m_strSkin = name ? name : ""; }
    int GetGroupCount() const { return static_cast<int>(m_vecGroup.size()); }

    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void ShowChar() override;

private:
    bool HasRow(int nGroup, int nRow) const;

    CSafeVector<Group> m_vecGroup;
    std::string m_strSkin = "News_TreeControl";
    int m_bSingleChoice = 0;
};
