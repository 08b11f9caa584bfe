// Character creation (dialog 1303), opened when the registration movie asks
// to register: step 1 chooses hair and clothes (dialog 1302), step 2 the
// head and the two names (dialog 1301), each a child dialog inside the
// window, over turning previews of the character and of the creature that
// comes with the faction. The last step checks the names and sends the
// registration, or in a child client hands it to the main client. Every
// choice lives in the creation data; the dialogs keep list positions only.
#pragma once

#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "role/Dummy.h"

// The command the look rows post to the creation window when a choice changed.
constexpr DWORD CMD_CREATE_ROLE_LOOK = 756;

// Step 1: a row of hair styles and a row of clothes, five images each.
class CDlgCreateRoleLook : public CKvDialog {
public:
    enum { IDD = 1302, ROWS = 2, SHOWN = 5, IDC_RANDOM = 1459 };
    static const int kImageIds[ROWS][SHOWN];
    static const int kLeftIds[ROWS];
    static const int kRightIds[ROWS];

    explicit CDlgCreateRoleLook(CJxBaseWindow* pParent = nullptr) : CKvDialog(IDD, pParent) {}

    // A random entry of each row that has one, scrolled into view.
    void SelectRandom();
    // Row 0 hair, row 1 clothes.
    void ScrollRow(int nRow, int nStep);
    void SelectShown(int nRow, int nImage);
    int GetFirst(int nRow) const { return m_row[nRow].nFirst; }
    int GetSelected(int nRow) const { return m_row[nRow].nSelected; }
    const std::vector<int>& GetList(int nRow) const { return m_row[nRow].vecIds; }

    CKvImage m_img[ROWS][SHOWN];
    CKvButton m_btnLeft[ROWS], m_btnRight[ROWS];
    CKvButton m_btnRandom;
    // The rows' captions.
    CKvStatic m_staCaption[ROWS];

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    struct Row {
        std::vector<int> vecIds;
        int nFirst = 0;
        int nSelected = 0;
    };
    void Refill();
    void Clamp(int nRow);
    void DrawRow(int nRow);
    void MarkSelection();
    // The entry as the player's choice (no notice).
    void Apply(int nRow, int nIndex);
    void NotifyParent();

    Row m_row[ROWS];
};

// Step 2: the head portrait and the character's and the creature's names.
class CDlgCreateRoleName : public CKvDialog {
public:
    enum {
        IDD = 1301,
        IDC_HEAD = 1611,
        IDC_PET_HEAD = 1448,
        IDC_ROLE_NAME = 5212,
        IDC_PET_NAME = 1615,
        IDC_PREV_HEAD = 1463,
        IDC_NEXT_HEAD = 1115,
        IDC_RANDOM_NAME = 1616,
        IDC_PET_PLACE = 5221,
        NAME_LIMIT = 15,
    };

    explicit CDlgCreateRoleName(CJxBaseWindow* pParent = nullptr) : CKvDialog(IDD, pParent) {}

    // The two typed names into the creation data.
    void StoreNames();
    void StepHead(int nStep);
    void RandomPetName();
    int GetHeadIndex() const { return m_nHeadIndex; }

    CKvImage m_imgHead, m_imgPetHead;
    CKvEdit m_edtRoleName, m_edtPetName;
    CKvButton m_btnPrevHead, m_btnNextHead, m_btnRandomName;
    CKvStatic m_staPetPlace;
    // Captions of the heads and the two names.
    CKvStatic m_staCaption[4];

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ApplyHead();

    std::vector<int> m_vecHeads;
    int m_nHeadIndex = 0;
};

class CDlgCreateRole : public CKvDialog {
public:
    enum {
        IDD = 1303,
        IDC_ROLE_VIEW = 5221,
        IDC_PET_VIEW = 5227,
        IDC_TURN_LEFT = 1463,
        IDC_TURN_RIGHT = 1115,
        IDC_PREV = 5222,
        IDC_NEXT = 5223,
        IDC_FACTION = 1461,
        IDC_LINE = 5226,
        IDC_ROLE_BACK = 5224,
        PREVIEW_VIEW = -35,
        PREVIEW_FOOT = 20,
    };
    // Refusals of a name, in the order they are checked.
    enum { TEXT_NAME_EMPTY = 10037, TEXT_NAME_REFUSED = 141409, TEXT_NAME_IS_ACCOUNT = 110082 };
    enum { CMD_BACK_TO_REGIST = 3757, CMD_EXIT_CONFIRMED = 3758, CMD_MESSAGE_BOX = 1197 };
    enum { RECORD_SIZE = 324 };

    CDlgCreateRole();

    // Opens step 1 on fresh choices (command 3756).
    void Reset();
    // Asks through the confirm box (kind 100001, text 10111) whether to end
    // the client; its OK posts command 3758.
    void ConfirmExit();
    void SetStep(int nStep);
    int GetStep() const { return m_nStep; }
    void OnBtnPrev();
    void OnBtnNext();
    float GetAngle() const { return m_fAngle; }

    CDlgCreateRoleLook m_dlgLook;
    CDlgCreateRoleName m_dlgName;
    CDummy m_objRoleDummy;
    CDummy m_objPetDummy;
    CKvStatic m_staRoleView, m_staPetView, m_staFaction, m_staLine, m_staRoleBack;
    CKvButton m_btnTurnLeft, m_btnTurnRight, m_btnPrev, m_btnNext;

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    // The checks of step 2 and the registration; FALSE after a refusal.
    BOOL CreateRole();
    void TakeLook();

    int m_nStep = 1;
    int m_nRoleZoom = 150;
    int m_nPetZoom = 100;
    float m_fAngle = 0.0F;
    DWORD m_dwLastTick = 0;
};

// The 324-byte record a child client hands to the main client for its
// registration, from the creation data and the two values of the process manager.
void BuildCreateRoleRecord(BYTE* pRecord, DWORD dwValue1, DWORD dwValue2);

// The main window's creation window.
CDlgCreateRole& GetDlgCreateRole();
