// The player information window (dialog 270): what the hero's own relation
// lists know of one player (portrait, name, level, profession, PK value,
// syndicate and post, spouse, battle power, family, identity, the god's
// blessing, a partner's remaining time), with private chat, trace and a look
// at the player's appearance; and its tutor and student layouts for a member
// of the tutor system.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"
#include "ui/relations/RelationCardFields.h"

struct CRoleListInfo;

class CDlgPlayerInfo : public CKvDialog {
public:
    enum { IDD = 270 };
    // The relation kinds: which of the hero's lists a name is looked up in.
    enum { KIND_FRIEND = 0, KIND_ENEMY = 1, KIND_TUTOR_MEMBER = 2, KIND_PARTNER = 3, KIND_CONTACT = 4, KIND_FELLOW = 5 };
    enum { LAYOUT_NONE = -1, LAYOUT_TUTOR = 0, LAYOUT_STUDENT = 1, LAYOUT_GENERAL = 3 };
    enum {
        IDC_TITLE = 1457, IDC_CLOSE = 1426, IDC_PORTRAIT = 1427, IDC_NAME = 1201, IDC_LEVEL = 1202,
        IDC_FAMILY = 3235, IDC_POWER = 3280, IDC_IDENTITY = 1205, IDC_GOD_BLESS = 1114, IDC_PARTNER_TIME = 1115,
        IDC_TRACE = 1429, IDC_PRIVATE_CHAT = 2551, IDC_VIEW = 1430,
        IDC_PROFESSION = 1203, IDC_PK = 1204, IDC_SYNDICATE = 1206, IDC_POST = 1207, IDC_SPOUSE = 1208,
        IDC_T_SPOUSE = 1213, IDC_T_PROFESSION = 1209, IDC_T_PK = 1210, IDC_T_SYNDICATE = 1211, IDC_T_POST = 1212,
        IDC_T_POWER = 1216, IDC_T_JOINED = 1214, IDC_T_SHARED_POWER = 3073, IDC_BETRAY = 1431,
        IDC_S_TUTOR_LEVEL_LABEL = 3074, IDC_S_TUTOR_LEVEL = 1219, IDC_S_JOINED = 1215, IDC_S_EXP = 1217,
        IDC_S_BLESS = 1218, IDC_S_REBIRTH = 1220, IDC_S_BALL = 1433, IDC_S_CONTRIBUTION = 1432, IDC_S_EXPEL = 2507,
        IDC_S_TIP_A = 3075, IDC_S_TIP_B = 3076, IDC_SENIOR_LABEL = 1943, IDC_SENIOR_POWER = 1944
    };

    CDlgPlayerInfo();
    ~CDlgPlayerInfo() override;

    // Fills the window from the record of the name in the list of the kind.
    virtual void SetPlayerInfo(const char* pszName, int nKind);
    void SetKind(int nKind) {
        if (m_nKind != nKind) m_nKind = nKind;
    }
    virtual void ClearFields(const char* pszName);
    // The tutor layout for the hero's tutor, the student layout for anyone else.
    void ShowTutorMember(const char* pszName);
    virtual void SetLayout(int nLayout);
    std::string GetShownName() const { return m_staName.GetWindowTextString(); }
    std::string GetTutorName() const { return m_strTutorName; }

    OBJID GetRoleId() const { return m_idRole; }
    int GetKind() const { return m_nKind; }
    int GetLayout() const { return m_nLayout; }
    BOOL HasGodBless() const { return m_bGodBless; }
    const std::string& GetIdentity() const { return m_strIdentity; }
    int GetStudentExtraHeight() const { return m_nStudentExtraHeight; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnTrace();
    void OnViewState();
    virtual void OnPrivateChat();

    CKvStatic m_staTitle, m_staName, m_staLevel, m_staFamily, m_staPower, m_staIdentity;
    CKvStatic m_staProfession, m_staPk, m_staSyndicate, m_staPost, m_staSpouse;
    CKvStatic m_staTSpouse, m_staTProfession, m_staTPk, m_staTSyndicate, m_staTPost, m_staTPower, m_staTJoined,
        m_staTSharedPower;
    CKvStatic m_staSTutorLevelLabel, m_staSTutorLevel, m_staSJoined, m_staSExp, m_staSBless, m_staSRebirth,
        m_staSTipA, m_staSTipB, m_staSeniorLabel, m_staSeniorPower;
    CKvImage m_imgPortrait, m_imgPartnerTime, m_imgBall;
    CKvButton m_btnClose, m_btnGodBless, m_btnTrace, m_btnPrivateChat, m_btnView, m_btnBetray, m_btnContribution,
        m_btnExpel;

protected:
    explicit CDlgPlayerInfo(int nTemplateId);
    // The height and view button of a layout change (both layouts alike).
    void ChangeHeightForLayout(int nLayout);
    void ShowIds(const int* pIds, bool bShow);
    // Portrait, name, profession, post, spouse, level, PK value and syndicate.
    void FillPersonFields(const PersonCardValues& v);
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

    // The window grows or shrinks by the student layout's height, and the
    // view button moves with its bottom edge.
    void ChangeHeight(int nDelta);
    // The tutor and student values emptied and the tutor buttons' frames reset.
    void ClearTutorValues();
    // The identity title of an identity number: its role-data record's, or 161022.
    void SetIdentity(int nIdentity);
    void DrawPartnerTime();
    // FALSE when the blessing's picture is missing (the rest of the frame is skipped).
    BOOL DrawGodBless();
    void DrawIdentityTip();
    void ReadStudentExtraHeight();
    // The tutor or student layout filled from the tutor member of the name
    // (the title left as it is); null, and nothing filled, for an unknown name.
    const CRoleListInfo* FillTutorMember(const char* pszName);

    OBJID m_idRole = 0;
    int m_nKind = 0;
    int m_nLayout = LAYOUT_NONE;
    BOOL m_bGodBless = FALSE;
    std::string m_strIdentity;
    std::string m_strTutorName;
    int m_nStudentExtraHeight = 40;
    // The general layout's values, the common tutor labels, the tutor and the student sets.
    static const int kGeneralSet[];
    static const int kTutorLabels[];
    static const int kTutorSet[];
    static const int kStudentSet[];
};

CDlgPlayerInfo& GetDlgPlayerInfo();
