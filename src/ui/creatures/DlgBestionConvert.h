// The bestion conversion dialog (dialog 1416): a bestion dropped on the
// portrait shows its old and new name and twelve rows comparing its initial
// and growth values with those after the conversion into its counterpart
// type; confirm asks, and the main window carries the conversion out. When
// the server has answered, the portrait plays "bst_conversion" and the
// dialog closes at its end.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CItem;
struct BestionConvertRecord;

class CDlgBestionConvert : public CKvDialog {
public:
    enum {
        IDD = 1416,
        IDC_INTRO = 3237,
        IDC_NAME = 1389,
        IDC_ARROW = 5584,
        IDC_NEW_NAME = 1476,
        IDC_PORTRAIT = 2063,
        IDC_CONFIRM = 1114,
        IDC_CANCEL = 1258,
        ROWS = 12
    };
    static const int ROW_IDS[ROWS];

    CDlgBestionConvert() : CKvDialog(IDD) {}

    // Whether the bestion of an item id may be converted; a refusal is told
    // in a red chat line (dead, no counterpart or wild, attached to the hero).
    BOOL CanConvert(DWORD idItem);
    // The bestion the main window's pick-up offers for the portrait.
    void SetCandidate(DWORD idItem) { m_idCandidate = idItem; }
    // The server converted the bestion: the line, then the portrait's effect.
    void OnConvertDone();
    const char* GetConfirmText() const { return m_strConfirm.c_str(); }
    DWORD GetBestion() const { return m_idBestion; }
    // The twelve rows comparing a bestion with its conversion record.
    void FillRows(const CItem& item, const BestionConvertRecord& record);

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    BOOL TryPlace();
    void Fill();
    void Clear();
    void OnBtnConfirm();

    DWORD m_idBestion = 0;
    DWORD m_idCandidate = 0;
    std::string m_strName;
    std::string m_strNewName;
    std::string m_strConfirm;
    BOOL m_bEffectRunning = FALSE;
    DWORD m_dwEffectEnd = 0;
    CKvStatic* m_pRow[ROWS] = {};

    CKvStatic m_staIntro, m_staName, m_staArrow, m_staNewName, m_staRow[ROWS];
    CKvImage m_imgPortrait;
    CKvButton m_btnConfirm, m_btnCancel;
};
