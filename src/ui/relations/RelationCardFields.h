// The pieces the relation lists and cards fill alike: the nobility insignia of
// a card and the hero's small insignia, a portrait from two look values, the
// hero's own header and the red refusal line of the system channel.
#pragma once

#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDataExchange;
class CJxCtrl;
class CJxDialog;
struct CContactInfo;
struct CFriendInfo;
struct CMentorInfo;
struct CRoleListInfo;
struct ProfessionInfo;

namespace platform::data {
struct CNobilityInfo;
}

// The nobility record of a rank code; null for a code without one.
const platform::data::CNobilityInfo* FindNobilityRecord(int nRank);
// A card's insignia: a ranked record's insignia with its title as tip, else
// "InsigniaNoble01" with tip text 161022.
void ShowCardInsignia(CKvImage& img, int nRank);
// The hero's small insignia: the record of the hero's key, else "InsigniaNobleSmall01".
void ShowHeroSmallInsignia(CKvImage& img);
// The portrait of two look values (face and body).
void ShowPortrait(CKvImage& img, DWORD dwFace, DWORD dwBody);
// The hero's name and portrait in the header of a list.
void ShowHeroHeader(CKvStatic& staName, CKvImage& imgPortrait);
// Draws a static as its text alone, without the block behind it.
void AddTextCtrl(CJxDialog& dlg, CJxCtrl& ctrl);
// The six lines of the god's blessing in a box below and right of its mark.
void DrawGodBlessTip(const RECT& rcMark);
// A refusal: the numbered text on the system channel in red.
void RelationRefusal(DWORD idText);

// The name of a profession record; empty for none.
const char* ProfessionName(const ProfessionInfo* pInfo);
// Draws a template control the window does not bind (a label), with a text
// when one is given.
void ShowTemplateLabel(CJxDialog& dlg, int nCtrlId, DWORD idText = 0);

// What every person card shows: name, spouse, profession, syndicate and
// post, level, PK value, portrait and nobility insignia.
struct PersonCardValues {
    const char* pszName;
    const char* pszSpouse;
    const char* pszProfession;
    const char* pszSyndicate;
    const char* pszPost;
    int nLevel;
    int nPk;
    DWORD dwFace;
    DWORD dwBody;
    int nNobility;
};

// The card values of each kind of relation record.
PersonCardValues CardValuesOf(const CFriendInfo& info);
PersonCardValues CardValuesOf(const CContactInfo& info);
PersonCardValues CardValuesOf(const CMentorInfo& info);
PersonCardValues CardValuesOf(const CRoleListInfo& info);

class CPersonCardFields {
public:
    enum {
        IDC_NAME = 1389, IDC_SPOUSE = 5256, IDC_PROFESSION = 5258, IDC_SYNDICATE = 5260, IDC_POST = 5262,
        IDC_LEVEL = 1390, IDC_PK = 5265, IDC_PORTRAIT = 1438, IDC_INSIGNIA = 1205
    };
    void Bind(CJxDialog& dlg, CDataExchange* pDX);
    // The portrait of icon kind 3 on the sash background, the insignia kind 2.
    void PreSetParam();
    // Draws the fields, the buttons of the shared card map and the five labels.
    void Init(CJxDialog& dlg);
    void Clear();
    // Level is text 61122 with the level, PK "%d".
    void Fill(const PersonCardValues& v);
    const char* GetName() const { return m_staName.GetWindowTextString().c_str(); }

    CKvStatic m_staName, m_staSpouse, m_staProfession, m_staSyndicate, m_staPost, m_staLevel, m_staPk;
    CKvImage m_imgPortrait, m_imgInsignia;
};
