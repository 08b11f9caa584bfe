/*
 * Shows a creature's skills in a fixed row of slots: the learned ones first, then those it could
 * still learn. SetBestion records index, source and id, and Refresh clears the slots, collects the
 * learnable skills and fills both groups. Each icon keeps the skill's kind and magic id as its
 * data, and the queries, the forget button and the tip of a learnable skill read them back from
 * there. Forgetting takes two steps: the button stores the magic id and posts a command, and
 * ForgetSkill later does the unlearning.
 */
#include "ui/creatures/DlgBestionSkill.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "items/Item.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/WrappedText.h"

namespace bestion_skill {

// The same index in these four tables means the same slot. The ids have gaps and interleave, for
// example 1771 is the first level text and not the fifth icon, so they can't be computed.
constexpr int kIconId[CDlgBestionSkill::SLOT_AMOUNT] = {1767, 1768, 1769, 1770, 1772, 1773, 1774, 1775};
constexpr int kNameId[CDlgBestionSkill::SLOT_AMOUNT] = {1476, 1477, 1478, 1392, 1393, 1394, 1395, 1479};
constexpr int kLevelId[CDlgBestionSkill::SLOT_AMOUNT] = {1771, 1480, 1481, 1487, 1488, 1489, 1490, 1491};
constexpr int kForgetId[CDlgBestionSkill::SLOT_AMOUNT] = {1955, 1956, 1957, 1958, 1959, 1960, 1961, 1962};
constexpr int kHideId = 1180;
constexpr DWORD kCmdForget = 181;
constexpr DWORD kCmdHovered = 1223;
constexpr DWORD kTextForgetTip = 64011;
constexpr DWORD kTextLearnedLevel = 61003;
constexpr DWORD kTextLearnableLevel = 290413;
constexpr DWORD kTextNextUpgrade = 290300;
constexpr DWORD kTextTopLevel = 10710;
constexpr DWORD kTextLearnableTip = 290414;
constexpr DWORD kStarColour = 0xFF9600;
constexpr DWORD kPlainColour = 0xFFFFFF;
constexpr DWORD kSwapTypeA = 9024;
constexpr DWORD kSwapTypeB = 90240;
constexpr int kTipCells = 14;
constexpr int kTipRowPitch = 48;

// Returns null when there is no setup record or its font name is empty. Otherwise the pointer
// belongs to the setup record's string, so use it at once and don't keep it.
const char* FontName() {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CSetupInfo* pSetup = pData ? pData->QuerySetupData()->GetCurrent() : nullptr;
    return pSetup && !pSetup->strFontName.empty() ? pSetup->strFontName.c_str() : nullptr;
}

void TipLine(int x, int y, DWORD dwColour, const char* pszText) {
    CMyBitmap::ShowString(x, y, dwColour, pszText, FontName(), 0, 0, _TEXT_STYLE_NORMAL, 0xFF000000);
}

}  // namespace bestion_skill

namespace bsk = bestion_skill;

CDlgBestionSkill::CDlgBestionSkill() : CKvDialog(IDD) {
    // Entry i points at this object's own icon i, so both arrays name the same control.
    for (int i = 0; i < SLOT_AMOUNT; ++i) m_pImgSkill[i] = &m_imgSkillIcon[i];
}

// The types 9024 and 90240 stand in for each other on screen: hero status bit 23 picks 90240 for
// both, otherwise 9024. Other types pass unchanged. Use the result for the icon's animation name
// only; the icon data keeps the real type, which forgetting and the tips need.
DWORD CDlgBestionSkill::DisplayedType(DWORD idMagicType) {
    if (idMagicType != bsk::kSwapTypeA && idMagicType != bsk::kSwapTypeB) return idMagicType;
    return g_objHero.TestStatusBit23() ? bsk::kSwapTypeB : bsk::kSwapTypeA;
}

void CDlgBestionSkill::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BACKGROUND, m_imgBackground);
    for (int i = 0; i < SLOT_AMOUNT; ++i) {
        DDX_Control(pDX, bsk::kIconId[i], m_imgSkillIcon[i]);
        DDX_Control(pDX, bsk::kNameId[i], m_staName[i]);
        DDX_Control(pDX, bsk::kLevelId[i], m_staLevel[i]);
        DDX_Control(pDX, bsk::kForgetId[i], m_btnForget[i]);
    }
}

void CDlgBestionSkill::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgBackground.SetIconStyle("PetSkillsBG", 2, -1, nullptr);
    for (CKvImage& icon : m_imgSkillIcon) icon.SetIconStyle(nullptr, 5, 68, "PublicSash32");
}

void CDlgBestionSkill::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, bsk::kHideId, [this] { ShowWindow(SW_HIDE); });
    // The slot number is captured by value, so each button keeps its own i after the loop has
    // ended.
    for (int i = 0; i < SLOT_AMOUNT; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(bsk::kForgetId[i]), [this, i] { OnBtnForget(i); });
}

BOOL CDlgBestionSkill::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgBackground, 1);
    for (CKvStatic& name : m_staName) AddCtrl(&name, 1);
    for (CKvStatic& level : m_staLevel) AddCtrl(&level, 1);
    for (CKvButton& button : m_btnForget) {
        AddCtrl(&button, 1);
        button.SetTipShow(GameText(bsk::kTextForgetTip));
    }
    for (CKvImage& icon : m_imgSkillIcon) AddCtrl(&icon, 1);
    return TRUE;
}

LRESULT CDlgBestionSkill::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Becoming visible blanks the slots, so SetBestion or Refresh has to be called after the
    // window is shown, not before.
    if (message == WM_SHOWWINDOW && wParam) ClearSkills();
    // Keeps lParam as the hover value and replaces wParam with the hover command before passing
    // the message on, so the base class never sees the original wParam.
    if (message == WM_MY_MESSAGE) {
        m_nHoverValue = static_cast<int>(lParam);
        return CKvDialog::WindowProc(message, bsk::kCmdHovered, lParam);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The viewed source has its own item list; for the others the source number is passed on to
// GetItem.
CItem* CDlgBestionSkill::LookUp(int nIndex, int nSource) {
    if (nSource == SOURCE_VIEWED) return g_objHero.GetViewedItem(nIndex);
    return g_objHero.GetItem(nIndex, nSource);
}

// For a viewed creature m_idBestion is an index, and 0 is a valid one, so that source is handled
// before the test for 0. For the others it is an item id and 0 means none. The result is null when
// the creature has no role or the role is not a CPet.
CPet* CDlgBestionSkill::FindRole() const {
    if (m_nSource == SOURCE_VIEWED) return g_objHero.GetViewedPet(m_idBestion);
    if (m_idBestion == 0) return nullptr;
    return dynamic_cast<CPet*>(g_objHero.FindPetRoleByItemId(static_cast<DWORD>(m_idBestion), 1));
}

// Returns the number of learned and learnable skills, or 0 if the item isn't found. In that case
// index and source keep their earlier values and only the id is reset.
int CDlgBestionSkill::SetBestion(int nIndex, int nSource) {
    const CItem* pItem = LookUp(nIndex, nSource);
    if (!pItem) {
        m_idBestion = 0;
        return 0;
    }
    m_nIndex = nIndex;
    m_nSource = nSource;
    // The id's meaning depends on the source: an index for a viewed creature, the item id for the
    // rest. FindRole follows the same rule.
    m_idBestion = nSource == SOURCE_VIEWED ? nIndex : static_cast<int>(pItem->GetID());
    return Refresh();
}

int CDlgBestionSkill::Refresh() {
    if (m_nSource == SOURCE_VIEWED) return RefreshOther();
    ClearSkills();
    // The page shows the creature of its own index and source: a stored
    // creature or an egg without a role shows what it could learn, never
    // another creature's skills.
    const CItem* pItem = LookUp(m_nIndex, m_nSource);
    // The item at the stored index may have changed since SetBestion, so its id must still match;
    // if not, the page stays blank.
    if (!pItem || static_cast<int>(pItem->GetID()) != m_idBestion) return 0;
    BuildLearnableList(*pItem);
    int nLearned = 0;
    if (const CPet* pRole = FindRole()) {
        FillLearned(*pRole, FALSE);
        nLearned = pRole->GetMagicAmount(FALSE);
    }
    // Without a role nLearned is 0 and the learnable skills start at the first slot.
    ShowLearnable(nLearned);
    // This counts skills, not filled slots: 3 learned and 7 learnable return 10, although only 8
    // slots exist and 2 skills are not shown.
    return nLearned + static_cast<int>(m_setLearnable.size());
}

// Fills the page for a viewed creature, where both the item and the role come from the viewed
// lists.
int CDlgBestionSkill::RefreshOther() {
    ClearSkills();
    CPet* pRole = g_objHero.GetViewedPet(m_idBestion);
    // When the stored index has no role any more, falls back to the first viewed creature. The id
    // has to change before BuildLearnableList, because HasMagic finds the role through it.
    if (!pRole && g_objHero.GetViewedItem(0)) {
        m_idBestion = 0;
        pRole = g_objHero.GetViewedPet(0);
    }
    const CItem* pItem = g_objHero.GetViewedItem(m_idBestion);
    if (!pRole || !pItem) return 0;
    BuildLearnableList(*pItem);
    FillLearned(*pRole, TRUE);
    const int nLearned = pRole->GetMagicAmount(FALSE);
    ShowLearnable(nLearned);
    return nLearned + static_cast<int>(m_setLearnable.size());
}

// Fills slots from 0 up and stops at the first missing skill, so learned skills have to be
// contiguous by index. ClearSkills must have run, as the slots after that point are not touched.
void CDlgBestionSkill::FillLearned(const CPet& role, BOOL bOther) {
    char szText[128] = "";
    for (int n = 0; n < SLOT_AMOUNT; ++n) {
        const CMagic* pMagic = role.GetMagicByIndex(n, 0);
        if (!pMagic) break;
        const MagicTypeRecord& record = pMagic->m_infoMagicType;
        m_staName[n].SetWindowTextA(pMagic->GetName());
        // Levels are stored from 0 and shown from 1, so stored level 0 reads as 1. Experience and
        // the amount needed follow it.
        FormatGameText(szText, sizeof szText, GameText(bsk::kTextLearnedLevel),
                       {static_cast<int>(pMagic->GetLevel()) + 1, static_cast<int>(pMagic->m_dwExp),
                        static_cast<int>(record.dwNeedExp)});
        m_staLevel[n].SetWindowTextA(szText);
        int nKind = KIND_AUTO;
        // Target flag 8 is tested first and makes the skill passive, whatever its dwKind; after
        // that dwKind 1 means auto and anything else active. Skills of a viewed creature are all
        // marked auto.
        if (!bOther) nKind = pMagic->TestTargetFlags(8) ? KIND_PASSIVE : record.dwKind == 1 ? KIND_AUTO : KIND_ACTIVE;
        const DWORD idShown = bOther ? pMagic->GetType() : DisplayedType(pMagic->GetType());
        std::snprintf(szText, sizeof szText, "MagicSkillType%u", static_cast<unsigned>(idShown));
        m_imgSkillIcon[n].SetIcon(szText, static_cast<DWORD>(nKind), pMagic->GetType(), 0, 0);
        m_imgSkillIcon[n].SetFrame(0);
    }
}

// Appends to m_setLearnable, so the list must have been cleared before. It keeps the table's
// record pointers and makes no copies of the records.
void CDlgBestionSkill::BuildLearnableList(const CItem& item) {
    CMagicData* pData = GetMagicData();
    const DWORD dwKind = item.GetTypeID() / 10;
    for (int i = 0; i < pData->GetMagicTypeAmount(); ++i) {
        const MagicTypeRecord* pRecord = pData->GetMagicTypeByIndex(i);
        // Only the level 0 record of a skill counts, so a skill with several level records isn't
        // offered once per level, and skills the role already has are left out.
        if (!pRecord || HasMagic(pRecord->idMagicType) || pRecord->dwLevel != 0 || pRecord->dwLearnable != 1) continue;
        const DWORD dwFor = pRecord->dwProfession;
        // Type id and profession are compared without their last digit: item type 1234567 matches
        // profession 1234561, as both give 123456. Professions 0 and 9999 fit any creature.
        if (dwFor / 10 != dwKind && dwFor != 9999 && dwFor != 0) continue;
        if (pRecord->idMagicType == bsk::kSwapTypeA && !item.TestTypeFlag(4)) continue;
        m_setLearnable.push_back(pRecord);
    }
}

// Continues right after the learned skills: with nFirst 3 the first learnable skill goes to slot
// 3. What doesn't fit in the slots is dropped from view but stays in m_setLearnable.
void CDlgBestionSkill::ShowLearnable(int nFirst) {
    char szText[128] = "";
    for (size_t k = 0; k < m_setLearnable.size(); ++k) {
        const int nSlot = nFirst + static_cast<int>(k);
        if (nSlot >= SLOT_AMOUNT) break;
        const MagicTypeRecord& record = *m_setLearnable[k];
        m_staName[nSlot].SetWindowTextA(record.szName);
        FormatGameText(szText, sizeof szText, GameText(bsk::kTextLearnableLevel), {static_cast<int>(record.dwLevel) + 1});
        m_staLevel[nSlot].SetWindowTextA(szText);
        std::snprintf(szText, sizeof szText, "MagicSkillType%u", static_cast<unsigned>(DisplayedType(record.idMagicType)));
        m_imgSkillIcon[nSlot].SetIcon(szText, KIND_LEARNABLE, record.idMagicType, 0, 0);
        // Frame 1 sets a learnable skill apart from a learned one, which uses frame 0.
        m_imgSkillIcon[nSlot].SetFrame(1);
    }
}

// FALSE also covers a creature without a role and a source other than these three, so
// BuildLearnableList then offers every skill that fits the type.
BOOL CDlgBestionSkill::HasMagic(DWORD idMagicType) const {
    if (m_nSource != SOURCE_BAG && m_nSource != SOURCE_VIEWED && m_nSource != SOURCE_STORE) return FALSE;
    const CPet* pRole = FindRole();
    return pRole && pRole->HasMagic(idMagicType);
}

void CDlgBestionSkill::ClearSkills() {
    const CItem* pItem = LookUp(m_nIndex, m_nSource);
    // A value of 1000 or more in attribute 25 switches the whole page to the star colour and
    // frame. This is decided from the stored index and source, so both have to be set before the
    // call.
    const bool bStar = pItem && pItem->GetPetInfo() && pItem->GetBstAttr(25) >= 1000;
    for (int i = 0; i < SLOT_AMOUNT; ++i) {
        m_staName[i].SetFontColor(bStar ? bsk::kStarColour : bsk::kPlainColour);
        m_staLevel[i].SetFontColor(bStar ? bsk::kStarColour : bsk::kPlainColour);
        m_imgSkillIcon[i].SetBackGroundAni(bStar ? "SPublicSash32" : "PublicSash32");
        m_imgSkillIcon[i].ClearIcon();
        m_imgSkillIcon[i].DeleteBgEffect(nullptr);
        m_imgSkillIcon[i].SetFrame(0);
        m_staName[i].SetWindowTextA("");
        m_staLevel[i].SetWindowTextA("");
        m_btnForget[i].ShowWindow(SW_HIDE);
    }
    // Refresh builds the list anew each time; without this, skills would appear twice.
    m_setLearnable.clear();
}

// Gives -1 for a slot that is out of range or empty, which keeps it apart from the kinds stored in
// the icons.
int CDlgBestionSkill::GetSkillKind(int nSlot) const {
    return nSlot >= 0 && nSlot < SLOT_AMOUNT && m_imgSkillIcon[nSlot].HasIcon()
               ? static_cast<int>(m_imgSkillIcon[nSlot].GetIconData())
               : -1;
}

DWORD CDlgBestionSkill::GetSkillMagic(int nSlot) const {
    return nSlot >= 0 && nSlot < SLOT_AMOUNT && m_imgSkillIcon[nSlot].HasIcon() ? m_imgSkillIcon[nSlot].GetIconData2()
                                                                                 : 0;
}

// Only remembers the skill and posts a command; nothing is forgotten until ForgetSkill is called.
void CDlgBestionSkill::OnBtnForget(int nSlot) {
    if (!m_imgSkillIcon[nSlot].HasIcon()) return;
    m_idForgetMagic = m_imgSkillIcon[nSlot].GetIconData2();
    PostCmd(bsk::kCmdForget, 0);
}

void CDlgBestionSkill::ForgetSkill() {
    // A viewed creature is excluded because its m_idBestion is an index and would be taken for an
    // item id.
    if (m_idForgetMagic != 0 && m_idBestion != 0 && m_nSource != SOURCE_VIEWED)
        g_objHero.UnlearnPetMagic(static_cast<DWORD>(m_idBestion), m_idForgetMagic);
    // Cleared even when nothing was unlearned, so a repeated call can't act on an old choice.
    m_idForgetMagic = 0;
}

// Effects can be put only on a filled slot. ClearSkills removes them, so they have to be added
// again after each refresh.
BOOL CDlgBestionSkill::AddSkillEffect(int nSlot, const char* pszName) {
    if (nSlot < 0 || nSlot >= SLOT_AMOUNT || !pszName || !*pszName || !m_imgSkillIcon[nSlot].HasIcon()) return FALSE;
    m_imgSkillIcon[nSlot].AddBgEffect(pszName, 0, 1);
    return TRUE;
}

BOOL CDlgBestionSkill::DelSkillEffect(int nSlot, const char* pszName) {
    if (nSlot < 0 || nSlot >= SLOT_AMOUNT || !pszName || !*pszName || !m_imgSkillIcon[nSlot].HasIcon()) return FALSE;
    m_imgSkillIcon[nSlot].DeleteBgEffect(pszName);
    return TRUE;
}

// Returns a slot from 0, or -1 for none. The creature's id is written even when no slot is
// hovered, and for a viewed creature it is the index.
int CDlgBestionSkill::GetHoveredSkill(DWORD* pidBestion) const {
    if (pidBestion) *pidBestion = static_cast<DWORD>(m_idBestion);
    for (int i = 0; i < SLOT_AMOUNT; ++i)
        if (m_imgSkillIcon[i].IsHovered()) return i;
    return -1;
}

// Counts from 1 so that 0 can mean no slot, unlike GetHoveredSkill. Callers subtract 1 before
// indexing.
int CDlgBestionSkill::HitTestSkill() const {
    for (int i = 0; i < SLOT_AMOUNT; ++i)
        if (IsCursorInWindow(const_cast<CKvImage*>(&m_imgSkillIcon[i]))) return i + 1;
    return 0;
}

BOOL CDlgBestionSkill::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    RECT rc;
    GetWindowRect(&rc);
    DrawSkillTip(rc.left, rc.top);
    return TRUE;
}

void CDlgBestionSkill::DrawSkillTip(int x, int y) {
    // An id of 0 alone doesn't stop the tip, since it is also the index of the first viewed
    // creature.
    if (m_idBestion == 0 && m_nSource == 0) return;
    if (m_nSource != SOURCE_BAG && m_nSource != SOURCE_VIEWED) return;
    const CPet* pRole = FindRole();
    if (!pRole) return;
    const int nSlot = HitTestSkill();
    if (nSlot == 0) return;
    char szLine2[128] = "";
    // A slot below the learned count holds a learned skill; past it the lookup gives null and the
    // learnable tip further down applies.
    if (const CMagic* pMagic = pRole->GetMagicByIndex(nSlot - 1, 0)) {
        const MagicTypeRecord* pNext = GetMagicData()->FindMagicType(pMagic->GetType(), pMagic->GetLevel() + 1);
        // The upgrade line needs both a record for the next level and a nonzero dwColumn36 in the
        // current one, and it prints the next record's value. Otherwise the skill counts as being
        // at its top level.
        if (pNext && pMagic->m_infoMagicType.dwColumn36 != 0) {
            FormatGameText(szLine2, sizeof szLine2, GameText(bsk::kTextNextUpgrade), {static_cast<int>(pNext->dwColumn36)});
            DrawTip(nSlot, x, y, pMagic->GetName(), szLine2, 0xFF0080FF, pMagic->GetDescription());
        } else {
            DrawTip(nSlot, x, y, pMagic->GetName(), GameText(bsk::kTextTopLevel), 0xFFFF0000, pMagic->GetDescription());
        }
        return;
    }
    const MagicTypeRecord* pRecord = GetMagicData()->FindMagicType(m_imgSkillIcon[nSlot - 1].GetIconData2(), 0);
    if (!pRecord) return;
    DrawTip(nSlot, x, y, pRecord->szName, GameText(bsk::kTextLearnableTip), 0xFFFF0000, pRecord->szDescription);
}

// Expects the slot counted from 1, as HitTestSkill returns it, with x and y as the window's
// corner.
void CDlgBestionSkill::DrawTip(int nSlot, int x, int y, const char* pszName, const char* pszLine2,
                               DWORD dwLine2Colour, const char* pszDescription) {
    CMySize cell{};
    CMyBitmap::GetFontSize(cell);
    const int w = cell.iWidth, h = cell.iHeight;
    const int nWidth = bsk::kTipCells * w;
    const int nLines = CountWrappedLines(pszDescription, nWidth, w);
    const int nLeft = x - nWidth, nTop = y + nSlot * bsk::kTipRowPitch + 23;
    // Two heading rows plus the wrapped lines, each h + 2 high, with 5 pixels to spare on every
    // side. With w 8, h 16 and 3 lines the box is 112 + 10 = 122 wide and 5 * 18 + 10 = 100 high.
    const int nBoxWidth = nWidth + 10, nBoxHeight = (nLines + 2) * (h + 2) + 10;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pBox = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr;
    if (pBox) {
        pBox->ShowEx(0, nLeft + 28, nTop - 5, nullptr, nBoxWidth, nBoxHeight, 0, 0);
    } else if (IRoleData* pRole = RoleDataQuery()) {
        pRole->QueryInfo91(nLeft + 28, nTop - 5, nBoxWidth, nBoxHeight);
    }
    bsk::TipLine(nLeft + 33, nTop, 0xFF00FF00, pszName);
    bsk::TipLine(nLeft + 33, nTop + h + 2, dwLine2Colour, pszLine2);
    // The description starts two rows down, as 2 * h + 4 is twice the row height h + 2. Its width
    // and row height must match those used for nLines, or the text would outgrow the box.
    DrawWrappedText(nLeft + 33, nTop + 2 * h + 4, nWidth, pszDescription, 0xFFFFFFFF, w, h + 2, bsk::FontName(), 0);
}
