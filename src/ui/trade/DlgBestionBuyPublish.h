// Creature purchase requests prepared (dialog 473): a creature kind, chosen
// by hand (the kind chooser or a three-column drop-down list) or found from
// one of the hero's own creatures, with its fifteen attribute rows; a row's
// value is set by typing or by holding "+" and "-", its publish button opens
// the purchase request detail for the row and its similar button asks the
// server for the requests of the same kind and attribute.
#pragma once

#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "ui/trade/DlgBlankPopup.h"

namespace platform::data {
struct CBuyRequestRecord;
}

class CDlgBestionBuyPublish : public CKvDialog {
public:
    enum {
        IDD = 473, ROWS = 15, COLUMNS = 3, TITLE = 1457, CREATURE_NAME = 1458, KIND_NAME = 2398, MARKER = 2399,
        PORTRAIT = 1448, BTN_DROP = 1438, BTN_CHOOSE = 1259, BTN_CHOOSE_AGAIN = 1260, BTN_OK = 1114, BTN_AUTO = 1115,
        BTN_CANCEL = 1258, BTN_CLOSE = 1180, BTN_HELP = 1113
    };
    enum : DWORD { CMD_DETAIL = 304, CMD_KINDS = 305, CMD_DETAIL_REFRESH = 704, CMD_PLATFORM = 1410 };
    // The controls of row r (0 to 14; row 14 has numbers of its own).
    static int LabelId(int r) { return r < 14 ? 2338 + r : 2394; }
    static int EditId(int r) { return r < 14 ? 2352 + r : 2395; }
    static int PlusId(int r) { return r < 14 ? 1636 + r : 1664; }
    static int MinusId(int r) { return r < 14 ? 2366 + r : 2396; }
    static int PublishId(int r) { return r < 14 ? 1650 + r : 1665; }
    static int SimilarId(int r) { return r < 14 ? 2380 + r : 2397; }
    // The drop-down entry's place: column and entry within the list's rectangle.
    struct CDropEntry {
        WORD usKind;
        const platform::data::CBuyRequestRecord* pKind;
    };

    explicit CDlgBestionBuyPublish(CJxBaseWindow* pParent = nullptr);

    // Empties the rows for manual mode (0) or for one of the hero's creatures.
    void Open(DWORD idCreature);
    // The rows of a kind (a row of the kinds table); nothing while hidden.
    void SetKind(int nKind);
    // The rows of the own creature: its values, the edits one step above.
    void ShowOwnCreature();
    DWORD GetCreatureItemId() const { return m_idCreature; }
    int GetKindIndex() const { return m_nKind; }
    // The row's edit text (at most 31 characters); null outside rows 0 to 14.
    const char* GetRowText(int nRow);
    BOOL IsDropDownOpen() const { return m_bDropOpen; }
    const std::vector<CDropEntry>& GetColumn(int nColumn) const { return m_vecColumn[nColumn % COLUMNS]; }
    // The drop-down list's rectangle in main-window client coordinates.
    RECT GetDropRect() const { return m_rcDrop; }

    BOOL IsEditFocused() override { return IsWindowVisible(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ShowDialog() override;

    CDlgBlankPopup m_dlgBlankPopup;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void ShowBackGround() override;

private:
    BOOL HasKindOrCreature() const { return m_nKind != -1 || m_bOwnCreature; }
    void ShowRow(int nRow, BOOL bShow);
    // The row of a missing maximum: only its background picture.
    void MarkMissingRow(int nRow, DWORD dwMax);
    // The maximum a row's value may reach, in the row's own unit.
    float RowMaximum(int nRow) const;
    void SetRowValue(int nRow, float fValue);
    void ClampDirtyRow();
    void StepHeldButton();
    void OnButtonUp();
    void ToggleDropDown();
    void FillColumns();
    void PlaceDropDown();
    void ShowDropDown();
    // The entry under the cursor, or FALSE.
    BOOL HitDropEntry(int& nColumn, int& nEntry) const;
    void OnDropClick();
    void OnPlatform();
    void OnChooseKind();
    void OnHide() { ShowWindow(SW_HIDE); }

    CKvStatic m_staTitle, m_staCreature, m_staKind, m_staMarker;
    CKvImage m_imgPortrait;
    CKvButton m_btnDrop, m_btnChoose, m_btnChooseAgain, m_btnOk, m_btnAuto, m_btnCancel, m_btnClose, m_btnHelp;
    CKvStatic m_staLabel[ROWS];
    CKvEdit m_edtRow[ROWS];
    CKvButton m_btnPlus[ROWS], m_btnMinus[ROWS], m_btnPublish[ROWS], m_btnSimilar[ROWS];

    std::vector<CDropEntry> m_vecColumn[COLUMNS];
    BYTE m_aucDecimal[ROWS] = {};
    float m_afOwnMax[ROWS] = {};
    DWORD m_idCreature = 0;
    BOOL m_bOwnCreature = FALSE;
    int m_nKind = -1;
    int m_nHeld = -1;
    int m_nDirty = -1;
    BYTE m_bDropOpen = 0;
    int m_nHoverColumn = -1, m_nHoverEntry = -1;
    int m_nLongestColumn = 0;
    RECT m_rcDrop{0, 0, 0, 0};
    BOOL m_bTabulation = FALSE;
    char m_szRowText[32] = {};
};

CDlgBestionBuyPublish& GetDlgBestionBuyPublish();
