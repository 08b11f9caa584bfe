// The tutor board card (dialog 1515): a member of the hero's tutor relations
// with the person fields and the member's tutor level. Commands 826 and 3958
// show it for a role id; view and private chat are the card base's.
#pragma once

#include "gui/KvStatic.h"
#include "ui/relations/DlgPlayerCardBase.h"
#include "ui/relations/RelationCardFields.h"

class CDlgTutorBoardCard : public CDlgPlayerCardBase {
public:
    enum { IDD = 1515, IDC_TITLE = 1457, IDC_TUTOR_LEVEL = 5273, IDC_HELP = 1113 };
    explicit CDlgTutorBoardCard(CJxBaseWindow* pParent = nullptr);

    const char* GetPlayerName() override { return m_fields.GetName(); }
    DWORD GetPortraitCode() override;
    // Hides the card, then shows it for a member of the tutor manager; id 0
    // or a stranger leaves it hidden.
    void ShowMember(OBJID idRole);

    CPersonCardFields m_fields;
    CKvStatic m_staTutorLevel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
};

CDlgTutorBoardCard& GetDlgTutorBoardCard();
