// The control sets the relation windows share: the tab checks that switch
// between the pages, the columns of the ten person rows and the hero's own
// header. Each window binds them to its template's numbers.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"

class CDataExchange;
class CDlgRelationListBase;
struct CRoleListInfo;

// The row controls of the relation templates, rows 0 to 9.
inline constexpr int kRelationRowPortrait[] = {1448, 1449, 1450, 1451, 1452, 1453, 1454, 1455, 1456, 1458};
inline constexpr int kRelationRowName[] = {1476, 1477, 1478, 1479, 1480, 1481, 1482, 1483, 1484, 1485};
inline constexpr int kRelationRowFrame[] = {1973, 1974, 1975, 1976, 1977, 1978, 1979, 1980, 1981, 1982};
inline constexpr int kRelationRowState[] = {3280, 3281, 3282, 3283, 3284, 3285, 3286, 3287, 3288, 3289};
// The message buttons: ten in a run, or with row 9's at 5256 (friends, enemies).
inline constexpr int kRelationRowMessage[] = {5245, 5246, 5247, 5248, 5249, 5250, 5251, 5252, 5253, 5254};
inline constexpr int kRelationRowMessage9[] = {5245, 5246, 5247, 5248, 5249, 5250, 5251, 5252, 5253, 5256};
// Texts the rows show: online, offline, and the battle power's caption.
inline constexpr DWORD kRelationTextOnline = 240196;
inline constexpr DWORD kRelationTextOffline = 230172;
inline constexpr DWORD kRelationTextPower = 140610;

// The tab checks. A tab is a page of command 836 (1..6), this window's own
// page, or the chat-friend list (command 914, then this window hides).
class CRelationTabStrip {
public:
    enum { OWN_PAGE = 0, CHAT_FRIENDS = -1, MAX_TABS = 7 };
    // (control id, tab); nOwnCtrlId is the check that shows this page.
    CRelationTabStrip(int nOwnCtrlId, std::initializer_list<std::pair<int, int>> tabs);

    void Bind(CDlgRelationListBase& dlg, CDataExchange* pDX);
    void MessageMap(CDlgRelationListBase& dlg);
    // Draws them, in the pressed look while checked, each with its page's tip.
    void AddCtrls(CDlgRelationListBase& dlg);
    // This page's check on, every other off.
    void Update();
    CKvCheck* Find(int nCtrlId);

private:
    struct Tab {
        int nCtrlId;
        int nTab;
        CKvCheck chk;
    };
    int m_nOwnCtrlId;
    std::vector<Tab> m_vecTab;
};

// The columns of the ten rows; a column whose first id is 0 is not bound.
struct RelationRowIds {
    const int* pPortrait;
    const int* pName;
    const int* pFrame;
    const int* pMessage;
    const int* pState;
};

class CRelationRows {
public:
    enum { MAX_ROWS = 10 };
    explicit CRelationRows(int nRows) : m_nRows(nRows < MAX_ROWS ? nRows : MAX_ROWS) {}

    void Bind(CDlgRelationListBase& dlg, CDataExchange* pDX, const RelationRowIds& ids);
    // Draws the bound columns; the frames take no mouse of their own.
    void AddCtrls(CDlgRelationListBase& dlg);
    // Portraits of icon kind 3 without background.
    void PreSetParam();
    // A message button runs the row action (OnRowButton in most windows).
    void MessageMap(CDlgRelationListBase& dlg, void (CDlgRelationListBase::*pfnAction)(int));

    int GetRows() const { return m_nRows; }
    // Empty names and state texts, no portrait, no message button, id 0,
    // no selection mark.
    void ClearRow(int nRow);
    void ClearAll();
    // The name, its colour and the row's role id.
    void SetPerson(int nRow, const char* pszName, OBJID idRole);
    void SetColors(int nRow, DWORD dwColor);
    // A tutor-list member: its person, its battle power while online
    // ("offline" otherwise), its portrait while online and the name colours.
    void SetMember(int nRow, const CRoleListInfo& info);
    void SetSelected(int nRow, BOOL bSelected);
    const char* GetName(int nRow) const;
    OBJID GetRoleId(int nRow) const { return nRow >= 0 && nRow < m_nRows ? m_idRole[nRow] : 0; }
    // The row of a message button id; -1 for another control.
    int MessageRow(int nCtrlId) const;
    CJxCtrl* const* Frames() const { return m_apFrame; }

    CKvImage m_imgPortrait[MAX_ROWS];
    CKvStatic m_staName[MAX_ROWS];
    CKvStatic m_staFrame[MAX_ROWS];
    CKvButton m_btnMessage[MAX_ROWS];
    CKvStatic m_staState[MAX_ROWS];

private:
    int m_nRows;
    OBJID m_idRole[MAX_ROWS] = {};
    int m_aMessageId[MAX_ROWS] = {};
    bool m_bHasMessage = false;
    bool m_bHasState = false;
    CJxCtrl* m_apFrame[MAX_ROWS] = {};
};

// The member's battle power while online, "offline" otherwise.
void ShowMemberPower(CKvStatic& sta, const CRoleListInfo& info);

// The hero's own header: portrait 5441, name 5442, small insignia 5443, and
// the status pieces 5444..5449 that these windows keep hidden.
class CRelationHeader {
public:
    void Bind(CDlgRelationListBase& dlg, CDataExchange* pDX);
    void PreSetParam();
    // Drawn, filled, and the status pieces hidden.
    void Init(CDlgRelationListBase& dlg);
    // The hero's name, portrait and small insignia as they are now.
    void Refresh();

    CKvImage m_imgPortrait;
    CKvStatic m_staName;
    CKvImage m_imgInsignia;
};
