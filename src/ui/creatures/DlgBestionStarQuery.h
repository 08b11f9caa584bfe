// The star-score query (dialog 422): one creature's figure, name and key
// facts; OK asks the server for its star score. Mode 0 (the server opened
// it) takes a creature of the packages while the hero has 10,000 magic
// stones; mode 1 answers the server's question with its value. A creature
// of another list needs a score scroll or 38,000 magic stones.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CItem;

class CDlgBestionStarQuery : public CKvDialog {
public:
    enum { IDD = 422, IDC_OK = 2089, IDC_PORTRAIT = 2085, DROP_TARGET = 96, VALUES = 7 };
    CDlgBestionStarQuery() : CKvDialog(IDD) {}

    void SetMode(int nMode);
    int GetMode() const { return m_nMode; }
    // Finds the item by id in the list of the kind, else by index; nothing
    // while hidden or without the item.
    void SetItem(DWORD idItem, int nKind, int nIndex);
    void SetTutorialFlag(int nValue) { m_nTutorial = nValue; }
    void Clear();
    // The confirmed query of a creature outside the packages (command 330).
    void SendOutsideQuery();
    void OnBtnOk();

    int m_bLoaded = 0;
    int m_nMode = 0;
    int m_nKind = 0;
    DWORD m_idItem = 0;
    int m_nIndex = -1;
    DWORD m_idType = 0;
    int m_nTutorial = 0;

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnPortrait();

    CKvStatic m_staTitle, m_staName;
    CKvButton m_btnPortrait, m_btnOk, m_btnHide, m_btnClose, m_btnHelp;
    CKvStatic m_staCaption[VALUES - 1], m_staValue[VALUES - 1];
    POINT m_ptFigure{0, 0};
    CSimpleRole m_role;
};
