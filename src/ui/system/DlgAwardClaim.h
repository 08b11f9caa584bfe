// The award claim (dialog 458): the player drops a creature item on the model
// area; an item of the creature class that is not masked by "ini/AwardMask.ini"
// shows its name, type and a turning model of its creature, and OK claims
// its award from the server.
#pragma once

#include <set>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "role/SimpleRole.h"

class CDlgAwardClaim : public CKvDialog {
public:
    enum {
        IDD = 458,
        IDC_MODEL = 2293,
        IDC_TITLE = 2287,
        IDC_NAME = 2288,
        IDC_NAME_LINE = 2289,
        IDC_TYPE_LINE = 2291,
        IDC_HINT_EMPTY = 2290,
        IDC_HINT_CHOSEN = 2292,
        IDC_TURN_DOWN = 2175,
        IDC_TURN_UP = 2182,
        IDC_OK = 2234,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        CREATURE_CLASS = 107,
        DROP_TARGET = 118,
    };
    enum { TURN_NONE, TURN_DOWN, TURN_UP };

    CDlgAwardClaim() : CKvDialog(IDD) {}

    // The dropped item, once a showing.
    void SetItem(OBJID idItem);
    BOOL IsChosen() const { return m_bChosen; }
    OBJID GetChosenItem() const { return m_idItem; }
    int GetAngle() const { return m_nAngle; }
    const CSimpleRole& GetPreview() const { return m_rolePreview; }
    const std::set<DWORD>& GetMaskedTypes() const { return m_setMasked; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvImage m_imgModel;
    CKvStatic m_staTitle, m_staName, m_staNameLine, m_staTypeLine, m_staHintEmpty, m_staHintChosen;
    CKvButton m_btnTurnDown, m_btnTurnUp, m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    void LoadMaskedTypes();
    void OnOk();
    // Lines of texts from the top left corner of a static.
    void ShowHintLines(CKvStatic& anchor, DWORD idFirst, int nLines);

    OBJID m_idItem = 0;
    BOOL m_bChosen = FALSE;
    CSimpleRole m_rolePreview;
    int m_nTurn = TURN_NONE;
    int m_nAngle = 0;
    POINT m_ptModel{0, 0};
    std::set<DWORD> m_setMasked;
};
