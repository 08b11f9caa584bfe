/*
 * Takes a carried creature through to its chosen growth triple. SetItem remembers an item id, and
 * a click on the portrait while an icon is held checks that creature, stores its look and sends
 * the start request. ShowOptions fills the three rows, clicks on them change m_nOption, and
 * SendChoice sends the result. A nonzero m_nLook marks a rebuild as begun: it opens the rows to
 * clicks and makes Show draw the creature. SetItem accepts another creature only after Clear has
 * zeroed the id.
 */
#include "ui/creatures/DlgBestionRebuild.h"

#include <cstdio>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "creatures/Pet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"

namespace creature_rebuild {

constexpr const char* kSelectPicture = "SelectSash2";
constexpr const char* kSuccessEffect = "EduNewLifeSuc";
constexpr DWORD kCmdConfirm = 1191;
// Status bit 0x4 of the role's third status word: the creature may not be rebuilt now.
constexpr int kBusyBit = 66;

// OnPortraitClick runs this when the item no longer qualifies and after a start request is sent.
// Its refusals return without it, so they leave the carried icon alone.
void EndCarry() {
    PostCmd(19, 60);
    PostCmd(1003, 0);
}

}  // namespace creature_rebuild

namespace crb = creature_rebuild;

// Index v means the same row here, in kValueId, in the title texts of OnInitDialog and in anValue
// of Show, so a new order has to be made in all four.
const int CDlgBestionRebuild::kValueTitleId[VALUES] = {1878, 1882, 1880, 1884, 1886, 1888, 1889};
const int CDlgBestionRebuild::kValueId[VALUES] = {1879, 1883, 1881, 1885, 1887, 1545, 1548};
// The second index is the column: attack, magic, life, in the order ShowOptions builds its values.
const int CDlgBestionRebuild::kGrowthTitleId[OPTIONS][3] = {{1890, 1892, 1894}, {1896, 1897, 1900}, {1902, 1903, 1906}};
const int CDlgBestionRebuild::kGrowthId[OPTIONS][3] = {{1891, 1893, 1895}, {1898, 1899, 1901}, {1904, 1905, 1907}};
const int CDlgBestionRebuild::kHighlightId[OPTIONS] = {1914, 1915, 1916};

void CDlgBestionRebuild::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PORTRAIT, m_imgPortrait);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_NAME, m_staName);
    for (int v = 0; v < VALUES; ++v) {
        DDX_Control(pDX, kValueTitleId[v], m_staValueTitle[v]);
        DDX_Control(pDX, kValueId[v], m_staValue[v]);
    }
    for (int o = 0; o < OPTIONS; ++o) {
        for (int g = 0; g < 3; ++g) {
            DDX_Control(pDX, kGrowthTitleId[o][g], m_staGrowthTitle[o][g]);
            DDX_Control(pDX, kGrowthId[o][g], m_staGrowth[o][g]);
        }
        DDX_Control(pDX, kHighlightId[o], m_imgHighlight[o]);
    }
    DDX_Control(pDX, IDC_NEWLIFE, m_btnNewLife);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionRebuild::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_NEWLIFE, &CDlgBestionRebuild::OnBtnNewLife);
    // Cancel empties the window but leaves it open and sends nothing to the keeper. Clear keeps
    // m_idNpc, so another creature can be carried in afterwards.
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgBestionRebuild::Clear);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgBestionRebuild::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgPortrait, &m_staTitle, &m_staName}) AddCtrl(p, 1);
    static const DWORD kValueTitleText[VALUES] = {50151, 50152, 50153, 50154, 50155, 50156, 50157};
    for (int v = 0; v < VALUES; ++v) {
        AddCtrl(&m_staValueTitle[v], 1);
        AddCtrl(&m_staValue[v], 1);
        m_staValueTitle[v].SetWindowTextA(GameText(kValueTitleText[v]));
    }
    static const DWORD kGrowthTitleText[3] = {50158, 50159, 50160};
    for (int o = 0; o < OPTIONS; ++o) {
        AddCtrl(&m_imgHighlight[o], 1);
        m_imgHighlight[o].SetIconStyle(crb::kSelectPicture, 2, -1, nullptr);
        for (int g = 0; g < 3; ++g) {
            AddCtrl(&m_staGrowthTitle[o][g], 1);
            AddCtrl(&m_staGrowth[o][g], 1);
            m_staGrowthTitle[o][g].SetWindowTextA(GameText(kGrowthTitleText[g]));
        }
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnNewLife, &m_btnCancel, &m_btnClose, &m_btnHelp}) AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(50150));
    m_imgPortrait.SetIconStyle("PetVrBg", 2, -1, nullptr);
    Clear();
    return TRUE;
}

LRESULT CDlgBestionRebuild::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The message comes on showing as well as on hiding, so each opening starts empty. It also
    // zeroes the keeper's id, which is why the opener must store m_idNpc after the window is shown
    // and not before.
    if (message == WM_SHOWWINDOW) {
        m_idNpc = 0;
        Clear();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgBestionRebuild::Clear() {
    m_idItem = 0;
    m_nLook = 0;
    m_nOption = 0;
    m_objEffect.Clear();
    m_staName.SetWindowTextA("");
    for (CKvStatic& value : m_staValue) value.SetWindowTextA("");
    for (auto& row : m_staGrowth)
        for (CKvStatic& growth : row) growth.SetWindowTextA("");
    m_btnNewLife.ShowWindow(SW_HIDE);
    m_btnCancel.ShowWindow(SW_HIDE);
    m_imgPortrait.ShowWindow(SW_SHOW);
    // All three highlights are visible in the empty window. Once a rebuild has begun, Show calls
    // ShowHighlights, which leaves only the chosen one.
    for (CKvImage& highlight : m_imgHighlight) highlight.ShowWindow(SW_SHOW);
}

// Looks the item up anew on each call instead of keeping a pointer, so an item that has left the
// bag gives null, as does one whose use class is not 1.
CItem* CDlgBestionRebuild::Candidate() const {
    if (m_idItem == 0) return nullptr;
    CItem* pItem = g_objHero.FindItem(m_idItem, true);
    return pItem && pItem->GetUseClass() == 1 ? pItem : nullptr;
}

void CDlgBestionRebuild::SetItem(DWORD idItem) {
    // The first accepted creature stays until Clear; later calls are ignored, and an unsuitable
    // item leaves the id at 0.
    if (m_idItem != 0) return;
    const CItem* pItem = g_objHero.FindItem(idItem, true);
    if (pItem && pItem->GetUseClass() == 1) m_idItem = idItem;
}

void CDlgBestionRebuild::ShowOptions() {
    char szText[16] = "";
    for (int o = 0; o < OPTIONS; ++o) {
        BYTE ucAttack = 0, ucLife = 0, ucMagic = 0;
        // The hero keeps each packed triple as bits 16-23, 0-7 and 8-15.
        g_objHero.GetPetSlot(o, ucAttack, ucLife, ucMagic);
        // GetPetSlot hands out attack, life, magic, but the columns run attack, magic, life. A
        // slot with attack 30, life 10 and magic 40 therefore reads 30, 40, 10.
        const int anGrowth[3] = {ucAttack, ucMagic, ucLife};
        for (int g = 0; g < 3; ++g) {
            std::snprintf(szText, sizeof szText, "%d", anGrowth[g]);
            m_staGrowth[o][g].SetWindowTextA(szText);
        }
    }
}

void CDlgBestionRebuild::ToggleOption(int nOption) {
    // Options count from 1 and 0 means none. With 2 chosen, a click on row 2 gives 0 and a click
    // on row 3 gives 3.
    m_nOption = m_nOption == nOption ? 0 : nOption;
    ShowHighlights();
}

void CDlgBestionRebuild::ShowHighlights() {
    for (int o = 0; o < OPTIONS; ++o) m_imgHighlight[o].ShowWindow(m_nOption == o + 1 ? SW_SHOW : SW_HIDE);
}

BOOL CDlgBestionRebuild::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        // The portrait is tested first and only while visible. After a start it is hidden, so
        // clicks reach the option rows, which in turn ignore them while m_nLook is 0.
        if (m_imgPortrait.IsWindowVisible() && IsPointInWindow(m_imgPortrait, pMsg->pt)) {
            OnPortraitClick();
        } else {
            // A row's highlight shows only while it is chosen; its place takes the click either way.
            for (int o = 0; o < OPTIONS && m_nLook != 0; ++o)
                if (IsPointInWindow(m_imgHighlight[o], pMsg->pt)) {
                    ToggleOption(o + 1);
                    break;
                }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBestionRebuild::OnPortraitClick() {
    // Without a held icon, without a remembered creature or with a rebuild already begun, the
    // click does nothing, so one creature cannot send the start twice.
    if (!g_bHoldingIcon || m_idItem == 0 || m_nLook != 0) return;
    CHero& hero = g_objHero;
    const CItem* pItem = Candidate();
    if (!pItem) return crb::EndCarry();
    const CPet* pPet = hero.GetPetByItemId(m_idItem);
    if (!pPet) return g_objChatMsgManager.AddRefusalById(50162);
    // Bit 66 is 2 * 32 + 2, that is bit 2 of the third 32-bit word, value 0x4.
    if (pPet->TestStatusBit(crb::kBusyBit)) return g_objChatMsgManager.AddRefusalById(50164);
    int nMinLevel = 0;
    GetLevelData().GetLevel("PET", "Rebuild_MinLevel", &nMinLevel);
    // A setting that is absent or zero falls back to 80; level 80 then passes and 79 is refused.
    if (nMinLevel == 0) nMinLevel = DEFAULT_MIN_LEVEL;
    if (bestion::Level(*pItem) < nMinLevel) return g_objChatMsgManager.AddRefusalById(50161);
    m_imgPortrait.ShowWindow(SW_HIDE);
    // Keeps the last five digits of the type id, so 1054321 gives look 54321. From here on the
    // window counts the rebuild as begun.
    m_nLook = static_cast<int>(pItem->GetTypeID() % 100000);
    m_btnNewLife.ShowWindow(SW_SHOW);
    m_btnCancel.ShowWindow(SW_SHOW);
    hero.SendRebuildStart(m_idNpc, m_idItem);
    crb::EndCarry();
}

void CDlgBestionRebuild::OnBtnNewLife() {
    // The option is not sent here: this only posts the confirm command, and SendChoice does the
    // sending. If the creature has left the bag, the window is emptied instead.
    if (Candidate())
        PostCmd(crb::kCmdConfirm, 0);
    else
        Clear();
}

void CDlgBestionRebuild::SendChoice() {
    // The flag tells no choice from the first option, since both carry index 0: m_nOption 0 sends
    // false and 0, 1 sends true and 0, 3 sends true and 2.
    g_objHero.SendRebuildChoice(m_idNpc, m_idItem, m_nOption != 0, m_nOption != 0 ? m_nOption - 1 : 0);
}

void CDlgBestionRebuild::OnRebuildSuccess() {
    m_objEffect.Clear();
    m_objEffect.Add(crb::kSuccessEffect);
    // The message needs the item's name and is skipped when the item is gone; the effect is added
    // either way.
    if (const CItem* pItem = Candidate()) {
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, GameText(50163), {pItem->GetName()});
        g_objChatMsgManager.AddMsg(szText, 2005, 0xFF0000, 0, 0, 0);
    }
    // m_nLook stays set, because Show draws the creature and the success effect only while it is
    // nonzero.
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_imgPortrait, &m_btnNewLife, &m_btnCancel,
                                                                   &m_imgHighlight[0], &m_imgHighlight[1],
                                                                   &m_imgHighlight[2]})
        p->ShowWindow(SW_HIDE);
}

BOOL CDlgBestionRebuild::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    RECT rc{0, 0, 0, 0};
    // The rectangle is valid even while the portrait is hidden, and the creature is drawn in its
    // place. The effect is centred on the bottom edge: left 100 and right 300 put it at 200.
    m_imgPortrait.GetWindowRect(&rc);
    if (m_nLook != 0) {
        m_objRole.SetPetLook(DSimpleRole{m_nLook, rc.left, rc.top, 0, 0, 0, 1.0f});
        m_objEffect.Show(rc.left + (rc.right - rc.left) / 2, rc.bottom);
    } else {
        m_btnNewLife.ShowWindow(SW_HIDE);
        m_btnCancel.ShowWindow(SW_HIDE);
    }
    const CItem* pItem = Candidate();
    if (pItem && m_nLook != 0) {
        ShowHighlights();
        char szText[64] = "";
        SafeStrCopy(szText, sizeof szText, pItem->GetName());
        m_staName.SetWindowTextA(szText);
        // Follows the row order of kValueId. The 0 in place 1 is never printed, since that row
        // shows the grade as text; the magic value is cut to its low 16 bits.
        const int anValue[VALUES] = {bestion::Level(*pItem),
                                     0,
                                     bestion::Life(*pItem),
                                     bestion::AttackFirst(*pItem),
                                     bestion::Defence(*pItem),
                                     bestion::MagicFirst(*pItem) & 0xFFFF,
                                     bestion::MagicDefence(*pItem)};
        for (int v = 0; v < VALUES; ++v) {
            // The grade picks its name by offset from text 50200, so grade 3 shows text 50203.
            if (v == 1)
                SafeStrCopy(szText, sizeof szText, GameText(50200 + pItem->m_ucGrade));
            else
                std::snprintf(szText, sizeof szText, "%d", anValue[v]);
            m_staValue[v].SetWindowTextA(szText);
        }
    }
    return TRUE;
}
