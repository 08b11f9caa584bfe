// The tutor card (dialog 1224): the hero's tutor with battle power, nobility
// title and the tutor's relation level; and the fields that the tutor
// system's cards (tutor, student, grand-student) show alike.
#pragma once

#include "gui/KvStatic.h"
#include "ui/relations/DlgPlayerCardBase.h"
#include "ui/relations/RelationCardFields.h"

struct CRoleListInfo;

// The person fields, then battle power (5268), the nobility title (its own
// control in each card) and the relation level text (5273).
class CTutorCardFields : public CPersonCardFields {
public:
    enum { IDC_POWER = 5268, IDC_RELATION_LEVEL = 5273 };
    void Bind(CJxDialog& dlg, CDataExchange* pDX, int nTitleCtrlId);
    // The labels of battle power (340043) and nobility (340044) with the person's.
    void Init(CJxDialog& dlg);
    // nClass: 1 tutor, 2 student, 3 grand-student (the relation level's texts).
    void Fill(const CRoleListInfo& info, int nClass);

    CKvStatic m_staPower, m_staNobilityTitle, m_staRelationLevel;
};

class CDlgTutorCard : public CDlgPlayerCardBase {
public:
    enum { IDD = 1224, IDC_NOBILITY_TITLE = 5274, GUI_EVENT_TUTOR = 3 };
    explicit CDlgTutorCard(CJxBaseWindow* pParent = nullptr);

    const char* GetPlayerName() override { return m_fields.GetName(); }
    DWORD GetPortraitCode() override;
    // Command 862: the tutor of that id.
    void ShowRelation(OBJID idRole);
    BOOL OnEvent(int nEvent) override;

    CTutorCardFields m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
};

CDlgTutorCard& GetDlgTutorCard();
