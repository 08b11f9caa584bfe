// The player information window with friendliness (dialog 749): the friend
// panel with friendliness shows a friend or partner here, with the
// friendliness between the hero and a friend and the identity's insignia.
#pragma once

#include "gui/KvStatic.h"
#include "ui/relations/DlgPlayerInfo.h"

class CDlgPlayerInfoAmity : public CDlgPlayerInfo {
public:
    enum { IDD = 749 };
    enum { IDC_AMITY_PICTURE = 3488, IDC_AMITY_LABEL = 3489, IDC_AMITY_TEXT = 3490, IDC_AMITY_VALUE = 3491 };
    CDlgPlayerInfoAmity();

    // The kind is this window's own (friends unless set); the argument is not used.
    void SetPlayerInfo(const char* pszName, int nKind) override;
    void ClearFields(const char* pszName) override;
    void SetLayout(int nLayout) override;

    CKvStatic m_staAmityPicture, m_staAmityLabel, m_staAmityText, m_staAmityValue;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
};

CDlgPlayerInfoAmity& GetDlgPlayerInfoAmity();
