/*
 * Fills and draws the parts that relation windows have in common. A record of one of four types
 * becomes a PersonCardValues through CardValuesOf, and CPersonCardFields::Fill writes that to the
 * card's controls. Bind has to connect the controls before Init, Clear or Fill can have an effect
 * on the window. The free functions serve lists and cards alike, with nobility names and insignia
 * coming from the role data by rank code.
 */
#include "ui/relations/RelationCardFields.h"

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/JxDialog.h"
#include "shell/MyShellDlg.h"
#include "social/FriendInfo.h"
#include "social/ProfessionTable.h"
#include "social/RoleListInfo.h"
#include "ui/relations/DlgPlayerCardBase.h"

namespace {

constexpr int kSystemChannel = 2005;
constexpr DWORD kRefusalColor = 0xff0000;
constexpr DWORD kTextNoNobility = 161022;
constexpr DWORD kTextCardLevel = 61122;
// The labels of every person card: spouse, profession, PK, syndicate, post.
constexpr struct {
    // Init walks these pairs, so a further fixed label needs only a new entry.
    int nCtrlId;
    DWORD idText;
} kCardLabels[] = {{5255, 230199}, {5257, 61055}, {5264, 61056}, {5259, 61057}, {5261, 61058}};

}  // namespace

// Null covers missing role data as well as an unknown rank, so callers need one check for both.
const platform::data::CNobilityInfo* FindNobilityRecord(int nRank) {
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData ? pData->QueryInfo03(nRank) : nullptr;
}

void ShowCardInsignia(CKvImage& img, int nRank) {
    // Codes of 0 and below are not looked up. They share the default picture and tip with ranks
    // that have no record.
    const platform::data::CNobilityInfo* pRecord = nRank > 0 ? FindNobilityRecord(nRank) : nullptr;
    if (pRecord) {
        img.SetIcon(pRecord->strInsignia.c_str(), 0, 0, 0, 0);
        img.SetTipShow(pRecord->strName.c_str());
    } else {
        img.SetIcon("InsigniaNoble01", 0, 0, 0, 0);
        img.SetTipShow(GameText(kTextNoNobility));
    }
}

void ShowHeroSmallInsignia(CKvImage& img) {
    // The hero's key goes to the lookup unchecked, also when it is 0; a null record gives the
    // default picture.
    const platform::data::CNobilityInfo* pRecord = FindNobilityRecord(static_cast<int>(g_objHero.GetRoleDataKey()));
    img.SetIcon(pRecord ? pRecord->strInsigniaSmall.c_str() : "InsigniaNobleSmall01", 0, 0, 0, 0);
}

// The box is sized from the font: at size 12 it is 34 * 6 + 15 = 219 wide and 6 * 12 + 10 = 82
// high. It leaves room for 34 half-width characters on a line.
void DrawGodBlessTip(const RECT& rcMark) {
    const int nFont = CMyBitmap::GetFontSize();
    const int nFontWidth = nFont / 2;
    const RECT rcBox{rcMark.right + 10, rcMark.bottom, rcMark.right + 10 + 34 * nFontWidth + 15,
                     rcMark.bottom + 6 * nFont + 10};
    platform::gui::DrawPictureStretched(g_szControlAni, "DialogNorMsg", 0, rcBox);
    // The lines are texts 160001 to 160006, which must stay consecutive. They start 10 right of
    // and 5 below the box's corner, one font height apart.
    for (int nLine = 0; nLine < 6; ++nLine)
        CMyBitmap::ShowString(rcMark.right + 20, rcMark.bottom + 5 + nLine * nFont, 0xffffffff,
                              GameText(static_cast<DWORD>(160001 + nLine)));
}

// No icon name is given; the picture is chosen by the two look values alone.
void ShowPortrait(CKvImage& img, DWORD dwFace, DWORD dwBody) { img.SetIcon(nullptr, dwFace, dwBody, 1, 0); }

void ShowHeroHeader(CKvStatic& staName, CKvImage& imgPortrait) {
    staName.SetWindowTextA(g_objHero.GetName());
    // Only the low 16 bits of face and look are passed on to the portrait.
    ShowPortrait(imgPortrait, g_objHero.GetFace() & 0xffff, g_objHero.GetLook() & 0xffff);
}

// The background mode is set before the control is added to the dialog, and it stays on the
// control afterwards.
void AddTextCtrl(CJxDialog& dlg, CJxCtrl& ctrl) {
    ctrl.m_nBgShowMode = 6;
    dlg.AddCtrl(&ctrl, FALSE);
}

void RelationRefusal(DWORD idText) {
    g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kSystemChannel, kRefusalColor, 0, 0, 0);
}

// Gives an empty string in place of null, so card values can take the result without a check.
const char* ProfessionName(const ProfessionInfo* pInfo) { return pInfo ? pInfo->szName : ""; }

void ShowTemplateLabel(CJxDialog& dlg, int nCtrlId, DWORD idText) {
    CJxCtrl* pCtrl = dlg.GetCtrl(nCtrlId);
    // A control the template lacks is skipped, so one label table can serve dialogs with different
    // layouts.
    if (!pCtrl) return;
    // With id 0 the control keeps the text it already has.
    if (idText != 0) pCtrl->SetWindowTextA(GameText(idText));
    AddTextCtrl(dlg, *pCtrl);
}

// The dialog's template must use the ids of this class, as each member is tied to its control by
// them.
void CPersonCardFields::Bind(CJxDialog& dlg, CDataExchange* pDX) {
    dlg.DDX_Control(pDX, IDC_NAME, m_staName);
    dlg.DDX_Control(pDX, IDC_SPOUSE, m_staSpouse);
    dlg.DDX_Control(pDX, IDC_PROFESSION, m_staProfession);
    dlg.DDX_Control(pDX, IDC_SYNDICATE, m_staSyndicate);
    dlg.DDX_Control(pDX, IDC_POST, m_staPost);
    dlg.DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    dlg.DDX_Control(pDX, IDC_PK, m_staPk);
    dlg.DDX_Control(pDX, IDC_PORTRAIT, m_imgPortrait);
    dlg.DDX_Control(pDX, IDC_INSIGNIA, m_imgInsignia);
}

void CPersonCardFields::PreSetParam() {
    // Both images get their style without an icon name; the icon itself comes later from Fill.
    m_imgPortrait.SetIconStyle(nullptr, 3, -1, "PublicSash96");
    m_imgInsignia.SetIconStyle(nullptr, 2, -1, nullptr);
}

void CPersonCardFields::Init(CJxDialog& dlg) {
    dlg.AddCtrl(&m_imgPortrait, FALSE);
    dlg.AddCtrl(&m_imgInsignia, FALSE);
    // These seven go through AddTextCtrl to be drawn without a background, unlike the images and
    // buttons.
    for (CKvStatic* pSta : {&m_staName, &m_staSpouse, &m_staProfession, &m_staSyndicate, &m_staPost, &m_staLevel, &m_staPk})
        AddTextCtrl(dlg, *pSta);
    for (const auto& label : kCardLabels) ShowTemplateLabel(dlg, label.nCtrlId, label.idText);
    // The buttons are not members of this class, so they are fetched by id, and a card without one
    // of them simply goes without.
    for (int nId : {CDlgPlayerCardBase::IDC_CLOSE, CDlgPlayerCardBase::IDC_VIEW, CDlgPlayerCardBase::IDC_PRIVATE_CHAT})
        if (CJxCtrl* pButton = dlg.GetCtrl(nId)) dlg.AddCtrl(pButton);
}

// Empties the values only. The fixed labels are not members and keep their texts, so a card can be
// cleared and filled again without another Init.
void CPersonCardFields::Clear() {
    for (CKvStatic* pSta : {&m_staName, &m_staSpouse, &m_staProfession, &m_staSyndicate, &m_staPost, &m_staLevel,
                            &m_staPk})
        pSta->SetWindowTextA(nullptr);
    m_imgPortrait.ClearIcon();
    m_imgInsignia.ClearIcon();
}

// Overwrites every field, so no Clear is needed between two persons.
void CPersonCardFields::Fill(const PersonCardValues& v) {
    m_staName.SetWindowTextA(v.pszName);
    m_staSpouse.SetWindowTextA(v.pszSpouse);
    m_staProfession.SetWindowTextA(v.pszProfession);
    m_staSyndicate.SetWindowTextA(v.pszSyndicate);
    m_staPost.SetWindowTextA(v.pszPost);
    char szText[64];
    // The level is put into a game text, so its wording comes from the text data, while the PK
    // value is shown as a bare number.
    FormatGameText(szText, sizeof szText, GameText(kTextCardLevel), {v.nLevel});
    m_staLevel.SetWindowTextA(szText);
    FormatGameText(szText, sizeof szText, "%d", {v.nPk});
    m_staPk.SetWindowTextA(szText);
    ShowPortrait(m_imgPortrait, v.dwFace, v.dwBody);
    ShowCardInsignia(m_imgInsignia, v.nNobility);
}

// The values are given by position, so their order must match PersonCardValues. Face and body are
// both DWORD, and swapping them would still compile. The strings are pointers the caller must not
// keep longer than the record.
PersonCardValues CardValuesOf(const CFriendInfo& info) {
    return PersonCardValues{info.name,
                            info.spouseName,
                            ProfessionName(info.GetProfessionInfo()),
                            info.GetSynName(),
                            info.GetRankName(),
                            static_cast<int>(info.level),
                            static_cast<int>(info.pkValue),
                            info.face,
                            info.body,
                            info.nobility};
}

// A contact has its body value in look, and the spouse, PK value and nobility come from getters
// instead of fields.
PersonCardValues CardValuesOf(const CContactInfo& info) {
    return PersonCardValues{info.name,
                            info.GetSpouseName(),
                            ProfessionName(info.GetProfessionInfo()),
                            info.GetSynName(),
                            info.GetRankName(),
                            static_cast<int>(info.level),
                            static_cast<int>(info.GetPkValue()),
                            info.face,
                            info.look,
                            info.GetNobilityRank()};
}

// Takes spouse, PK value and nobility from plain fields as for a friend, but the body from look as
// for a contact.
PersonCardValues CardValuesOf(const CMentorInfo& info) {
    return PersonCardValues{info.name,
                            info.spouseName,
                            ProfessionName(info.GetProfessionInfo()),
                            info.GetSynName(),
                            info.GetRankName(),
                            static_cast<int>(info.level),
                            static_cast<int>(info.pkValue),
                            info.face,
                            info.look,
                            info.nobility};
}

// The second name of a tutor record is shown as the spouse.
PersonCardValues CardValuesOf(const CRoleListInfo& info) {
    return PersonCardValues{info.szName,
                            info.szSecondName,
                            ProfessionName(info.GetProfessionInfo()),
                            info.GetSynName(),
                            info.GetRankName(),
                            info.ucLevel,
                            info.GetPkValue(),
                            info.dwFace,
                            info.dwLook,
                            info.GetNobilityRank()};
}
