// The pictures and captions of the main window's own engine-drawn controls,
// given once at start-up from the names of the window's skin table; each
// control stays disabled until a feature enables it.
#include "base/GameTextFormat.h"
#include "gui/MyButton.h"
#include "gui/MyImageButton.h"
#include "gui/MyProgress.h"
#include "gui/MyRichStatic.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kCaptionColor = 0xffffff;

// One row ties a control id to its skin name and, if it has one, the id of its caption text.
struct ButtonSkin {
    int nId;
    const char* pszSkin;
    DWORD idCaption;  // 0: no caption
};

// Two buttons may share a skin and differ in caption, as 3483 and 3484 do. The castle buttons and
// the exit's button lists look their controls up by these same ids, so an id changed here has to
// change there too.
constexpr ButtonSkin kButtonSkins[] = {
    {3244, "ChatUnAdmin-Manage", 161709},
    {2298, "DropGoods", 0},
    {2300, "CapitulateBtn", 142252},
    {2302, "ChatAdmin-ComplainOnes", 200003},
    {3245, "ChatAdmin-Freeze", 200063},
    {1617, "MindCompete_ReOpenBtn", 121014},
    {1619, "alc_but_cb", 0},
    {1620, "alc_lkcb", 0},
    {1193, "alc_zoomOut", 0},
    {3232, "path_displayornot", 0},
    {1196, "", 0},
    {1618, "", 161058},
    {1194, "CorpsW_jia_+", 0},
    {1621, "hail_fellow_fx", 0},
    {1723, "To_but_todolist", 161245},
    {3483, "BeGod_GoToMapBtn", 170109},
    {3484, "BeGod_GoToMapBtn", 230220},
    {3486, "BeGod_BeGodBtn", 230192},
    {3487, "BeGod_LeaveBtn", 0},
    {1724, "equip_thelost", 0},
    {1626, "con-antiquitymagic", 127520},
    {3511, "CorpsWar_ItemReBtn", 0},
    {2400, "BlankBtn", 0},
    {3485, "GodBaby_GodBabyIcoBtn", 240134},
    {3482, "Numen_Switch", 260124},
    {3584, "Main_ReturnBtn", 240175},
    {1628, "Celeb_MarkBtn", 0},
    {3385, "Celeb_GoldTemple02Btn", 0},
    {3386, "Celeb_WhiteTemple02Btn", 0},
    {3387, "Celeb_BlueTemple02Btn", 0},
    {3388, "Celeb_RedTemple02Btn", 0},
    {3389, "Celeb_GreylTemple02Btn", 0},
    {1624, "Celeb_Giveup", 220019},
    {1627, "Celeb_LeaveCelebBtn", 220020},
    {3597, "Main_BlastBtn", 310017},
    {3488, "Raise_Attend_Return", 0},
};

// The corps-war bars: both backgrounds are one picture of the control pictures.
constexpr const char* kWarBarBack = "CorpsW_hxBG";
// Shared by both gauges, so that the two are drawn on one scale.
constexpr int kWarBarRange = 100;

}  // namespace

// Needs the control windows to exist already: a control without a window is passed over and is not
// tried again later in this method.
void CMyShellDlg::SkinShellControls() {
    for (const ButtonSkin& row : kButtonSkins) {
        CMyButton* pBtn = GetCtrlButton(row.nId);
        // A missing button skips its own row only; the rows after it are still applied.
        if (!pBtn || !pBtn->GetSafeHwnd()) continue;
        pBtn->SetSkin(0, 0, row.pszSkin, nullptr, 0);
        // Id 0 is tested first, so a button without a caption never has a text looked up for it.
        if (row.idCaption) pBtn->SetCaption(GameText(row.idCaption), kCaptionColor);
    }
    if (m_btnLoopKill.GetSafeHwnd()) m_btnLoopKill.SetSkin(0, 0, "", 19, 0, "NULL");
    // Both backgrounds get the same picture and the same arguments, so they stay alike.
    for (CMyImageButton* pBack : {&m_imgWarBarBack, &m_imgWarBarBack2})
        if (pBack->GetSafeHwnd()) pBack->SetSkin(0, 0, kWarBarBack, 2, 0, "NULL");
    if (m_progressWar1.GetSafeHwnd())
        m_progressWar1.SetSkin(0, 0, "CorpsW_hx", 0, kWarBarRange, CMyProgress::STYLE_HORIZONTAL, FALSE, 0, 0);
    if (m_progressWar2.GetSafeHwnd())
        m_progressWar2.SetSkin(0, 0, "CorpsW_lm", 0, kWarBarRange, CMyProgress::STYLE_HORIZONTAL, FALSE, 0, 0);
    // The three texts get no picture of their own.
    for (CMyRichStatic* pText : {&m_staWarText1, &m_staWarText2, &m_staGmTitle})
        if (pText->GetSafeHwnd()) pText->SetSkin(0, 0, 0, nullptr, nullptr, 0);
    // The only one of these texts with fixed wording, text 230007; the two war texts are given
    // none here.
    if (m_staGmTitle.GetSafeHwnd()) m_staGmTitle.SetWindowText(GameText(230007), 0, 0);
}
