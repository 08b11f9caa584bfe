// The tutor sect page of the relation window (dialog 1222): the hero's own
// header, the hero's tutor with the message, grand-tutor and break buttons
// (or, without a tutor, the button that asks for one), and the tutor's other
// students nine a page; and the sect card (dialog 1223) of one of them.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/relations/DlgPlayerCardBase.h"
#include "ui/relations/DlgRelationTab.h"
#include "ui/relations/RelationCardFields.h"
#include "ui/relations/RelationRows.h"

struct CRoleListInfo;

class CDlgSectTab : public CDlgRelationTab {
public:
    enum { IDD = 1222, ROWS = 9, GUI_EVENT_TUTOR = 3 };
    enum {
        IDC_ASK_TUTOR = 1636, IDC_BREAK = 1115, IDC_BOOK = 5268, IDC_MESSAGE_TUTOR = 5255, IDC_GRAND_TUTOR = 5468,
        IDC_TUTOR_PORTRAIT = 5276, IDC_TUTOR_NAME = 5277, IDC_TUTOR_TITLE = 5272, IDC_TUTOR_TEXT = 5273,
        IDC_TUTOR_POWER = 1439, IDC_TUTOR_FRAME = 5278, IDC_OWN_TAB = 3592
    };
    explicit CDlgSectTab(CJxBaseWindow* pParent = nullptr);

    void RefreshList() override;
    BOOL IsRowOnline(int nRow) override;
    void QueryRowInfo(int nRow) override;
    int GetTotalCount() override;

    void FillRow(int nRow, const CRoleListInfo* pInfo);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvStatic m_staTutorName, m_staTutorTitle, m_staTutorText, m_staTutorPower, m_staTutorFrame;
    CKvImage m_imgTutor;
    CKvButton m_btnAskTutor, m_btnBreak, m_btnMessageTutor, m_btnGrandTutor, m_btnBook;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ClearRows();
    void OnAskTutor() { PostCmd(146, 0); }
    void OnBreak();
    void OnBook() { PostCmd(835, 0); }
    void OnMessageTutor();
    void OnGrandTutor();
    // A double click on the tutor's frame: the chat, or the leave-message question.
    void OnTutorDoubleClick();

    CRelationHeader m_header;
};

class CDlgSectCard : public CDlgPlayerCardBase {
public:
    enum { IDD = 1223 };
    explicit CDlgSectCard(CJxBaseWindow* pParent = nullptr);

    const char* GetPlayerName() override { return m_fields.GetName(); }
    DWORD GetPortraitCode() override;
    // Command 861: a fellow student's card.
    void ShowRelation(OBJID idRole);
    BOOL OnEvent(int nEvent) override;

    CPersonCardFields m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
};

CDlgSectTab& GetDlgSectTab();
CDlgSectCard& GetDlgSectCard();
