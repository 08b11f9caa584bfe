/*
 * Fills and draws two cards for one creature: a detail card and a brief card built on a shared
 * base. A card holds an item id and a source and looks the creature up again whenever it needs it.
 * Refresh writes the texts and splits the description into lines; Show then draws the figure, the
 * status icons and those lines, and the tips follow the pointer. Refresh has to run after the
 * creature changes, since Show does not rewrite the texts. Both cards share the turning state,
 * which mouse messages set and ShowFigure uses up.
 */
#include "ui/creatures/DlgBestionDetail.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/NormalMsgBox.h"
#include "gui/PageMouse.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/BestionStarTip.h"
#include "ui/creatures/BestionValues.h"

namespace bestion_card {

namespace bv = bestion;

constexpr DWORD kCommonColour = 0xFF9600;
constexpr size_t kDescribeSize = 256;
constexpr int kDescribeLimit = 255;

// The attack text and the period icon have different control ids in the two dialogs; the shared
// base binds them through these pairs.
constexpr BestionCardIds kDetailIds = {CDlgBestionDetail::IDC_ATTACK, CDlgBestionDetail::IDC_PERIOD};
constexpr BestionCardIds kBriefIds = {CDlgBestionBrief::IDC_ATTACK, CDlgBestionBrief::IDC_PERIOD};

// The format must take exactly one %d, and the overload below exactly two. Results are cut at 255
// characters.
void SetText(CJxCtrl& ctrl, const char* pszFormat, int a) {
    char szText[256] = "";
    std::snprintf(szText, sizeof szText, pszFormat, a);
    ctrl.SetWindowTextA(szText);
}
void SetText(CJxCtrl& ctrl, const char* pszFormat, int a, int b) {
    char szText[256] = "";
    std::snprintf(szText, sizeof szText, pszFormat, a, b);
    ctrl.SetWindowTextA(szText);
}

RECT Rect(const CJxBaseWindow& wnd) {
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    return rc;
}
// Visibility is tested as well as the pointer, so an icon that is switched off gives neither tip
// nor click.
bool Hovered(CJxBaseWindow& wnd) { return wnd.IsWindowVisible() && IsCursorInWindow(&wnd); }

// The affinity tip: text 160081 for affinity 5, else text 160082 with the
// affinity's name (texts 140120 to 140123 for 1 to 4).
void FormatAffinityTip(int nAffinity, char* pszText, int nSize) {
    if (nAffinity == 5) {
        SafeStrCopy(pszText, nSize, GameText(160081));
        return;
    }
    char szName[64] = "";
    // An affinity outside 1 to 5 leaves the name empty, and the tip is still formatted.
    if (nAffinity >= 1 && nAffinity <= 4) SafeStrCopy(szName, sizeof szName, GameText(140119 + nAffinity));
    FormatGameText(pszText, nSize, GameText(160082), {szName});
}

}  // namespace bestion_card

namespace bc = bestion_card;

// --- the shared card --------------------------------------------------------

CItem* CDlgBestionCardBase::GetBestion() const {
    // Looked up on every call rather than kept as a pointer, so a creature that has left the
    // source gives null instead of a stale item. Callers test for it.
    return g_objHero.GetItem(static_cast<int>(m_idBestion), m_nSource);
}

// Later tests override earlier ones: the dead flag beats being able to evolve, which beats
// intimacy. A living creature with intimacy 79 that cannot evolve gives 1, with 80 it gives 5; if
// it can evolve, both give 3.
int CDlgBestionCardBase::DescribeKind(const CItem& item) {
    int nKind = bestion::Intimacy(item) < 80 ? 1 : 5;
    if (bestion::CanEvolve(item)) nKind = 3;
    if (bestion::DeadFlag(item)) nKind = 2;
    return nKind;
}

// Breaks the text at each backslash followed by the letter b and drops both characters: one\btwo
// becomes the lines "one" and "two". At most 255 characters are read. Null or empty text still
// gives one empty line, and a trailing mark adds an empty last line.
std::vector<std::string> CDlgBestionCardBase::SplitDescription(const char* pszText) {
    std::vector<std::string> vecLine;
    std::string strLine;
    for (int i = 0; pszText && i < bc::kDescribeLimit && pszText[i]; ++i) {
        if (pszText[i] == '\\' && i + 1 < bc::kDescribeLimit && pszText[i + 1] == 'b') {
            vecLine.push_back(strLine);
            strLine.clear();
            ++i;
            continue;
        }
        strLine += pszText[i];
    }
    vecLine.push_back(strLine);
    return vecLine;
}

// The experience in thousandths of a percent of what the level needs; -1
// when the level needs none.
long long CDlgBestionCardBase::ExperienceShare(const CItem& item) {
    // The need is looked up by the creature's level data kind and its current level. Zero need is
    // caught before the division, and the callers treat -1 as a case of its own.
    const long long nNeed = g_objHero.CheckLevelData(bestion::LevelDataKind(item), bestion::Level(item));
    return nNeed == 0 ? -1 : MulDiv64(bestion::Experience(item), nNeed, 100000);
}

// Whole percent for the bar, rounded down and capped at 100: a share of 45678 gives 45, and 123456
// gives 100. A level that needs no experience gives 0.
int CDlgBestionCardBase::ExperiencePercent(const CItem& item) {
    const long long nShare = ExperienceShare(item);
    return nShare < 0 ? 0 : static_cast<int>(std::min<long long>(nShare / 1000, 100));
}

// Unlike the bar value, the text keeps two decimals and has no cap: a share of 45678 prints 45.68%
// and 123456 prints 123.46%. A level that needs nothing shows a fixed text instead.
void CDlgBestionCardBase::FormatExperience(const CItem& item, char* pszText, int nSize) {
    const long long nShare = ExperienceShare(item);
    if (nShare < 0)
        SafeStrCopy(pszText, nSize, GameText(100168));
    else
        std::snprintf(pszText, static_cast<size_t>(nSize), "%0.2f%%", static_cast<double>(nShare) * 0.001);
}

// With a positive ATTR_41 the three numbers go through a game text; otherwise the plain form is
// used, such as 2/5 for two rebirths out of five.
void CDlgBestionCardBase::FormatRebirths(const CItem& item, char* pszText, int nSize) {
    const int nRebirths = bestion::Rebirths(item), nMax = bestion::MaxRebirths(item);
    const int n41 = bestion::ExtValue(item, bestion::ATTR_41);
    if (n41 > 0)
        FormatGameText(pszText, nSize, GameText(160729), {nRebirths, nMax, n41});
    else
        std::snprintf(pszText, static_cast<size_t>(nSize), "%u/%u", static_cast<unsigned>(nRebirths),
                      static_cast<unsigned>(nMax));
}

void CDlgBestionCardBase::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_IDENTITY, m_staIdentity);
    DDX_Control(pDX, IDC_LIFE, m_staLife);
    // This id and the period id below come from m_ids, which the derived card's constructor
    // supplies; the other controls use the same id in both dialogs.
    DDX_Control(pDX, m_ids.attack, m_staAttack);
    DDX_Control(pDX, IDC_DEFENCE, m_staDefence);
    DDX_Control(pDX, IDC_MAGIC_ATTACK, m_staMagicAttack);
    DDX_Control(pDX, IDC_MAGIC_DEFENCE, m_staMagicDefence);
    DDX_Control(pDX, IDC_EXP, m_staExp);
    DDX_Control(pDX, IDC_COMMAND, m_staCommand);
    DDX_Control(pDX, IDC_INIT_LIFE, m_staInitLife);
    DDX_Control(pDX, IDC_INIT_ATTACK, m_staInitAttack);
    DDX_Control(pDX, IDC_INIT_MAGIC, m_staInitMagic);
    DDX_Control(pDX, IDC_INIT_DEFENCE, m_staInitDefence);
    DDX_Control(pDX, IDC_INIT_MAGIC_DEFENCE, m_staInitMagicDefence);
    DDX_Control(pDX, IDC_DESCRIPTION, m_staDescription);
    DDX_Control(pDX, IDC_MODEL, m_staModel);
    DDX_Control(pDX, IDC_EXP_BACK, m_imgExpBack);
    DDX_Control(pDX, IDC_EXP_BAR, m_barExp);
    DDX_Control(pDX, IDC_AFFINITY, m_imgAffinity);
    DDX_Control(pDX, IDC_INTIMACY, m_imgIntimacy);
    DDX_Control(pDX, IDC_LOCK, m_imgLock);
    DDX_Control(pDX, IDC_TOTEM, m_btnTotem);
    DDX_Control(pDX, IDC_CONTRACT, m_imgContract);
    DDX_Control(pDX, m_ids.period, m_imgPeriod);
    DDX_Control(pDX, IDC_UNTRADABLE, m_imgUntradable);
    DDX_Control(pDX, IDC_SUSPICIOUS, m_imgSuspicious);
    DDX_Control(pDX, IDC_RANKING, m_btnRanking);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnTurnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnTurnRight);
    DDX_Control(pDX, IDC_RENAME, m_btnRename);
    DDX_Control(pDX, IDC_ALBUM_LOGIN, m_btnAlbumLogin);
}

void CDlgBestionCardBase::PreSetParam() {
    CKvDialog::PreSetParam();
    const struct {
        CKvImage* pImage;
        const char* pszStyle;
    } kStyles[] = {{&m_imgExpBack, "PetExpBg"},       {&m_imgAffinity, "PetStyle01"},
                   {&m_imgIntimacy, "Mood"},          {&m_imgLock, "PetLock"},
                   {&m_imgContract, "PetAnimalocked"},
                   {&m_imgPeriod, m_szNewLockStyle},  {&m_imgUntradable, "Petespecialbuy"},
                   {&m_imgSuspicious, "PetSuspicious"}};
    for (const auto& style : kStyles) style.pImage->SetIconStyle(style.pszStyle, 2, -1, nullptr);
    // The bar runs from 0 to 100, matching what ExperiencePercent returns.
    m_barExp.PreSetParam(0, 100, 1, 0, nullptr);
}

void CDlgBestionCardBase::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_RENAME, [this] { OnBtnRename(); });
    PushMsgMap(WM_COMMAND, IDC_RANKING, [this] { OnBtnRanking(); });
    // The totem button leads to OnBtnBind.
    PushMsgMap(WM_COMMAND, IDC_TOTEM, [this] { OnBtnBind(); });
}

BOOL CDlgBestionCardBase::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // Walks the dialog's own template, so the controls added are those this card's layout lists,
    // and both cards can share the code.
    for (const platform::gui::CtrlTemplate& entry : GetTemplate().vecCtrl) AddCtrl(GetCtrl(entry.nId), 1);
    // Blanked because ShowDescription draws the description itself at this control's position.
    m_staDescription.SetWindowTextA("");
    return TRUE;
}

LRESULT CDlgBestionCardBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each time the window is shown the figure faces forward again and stands still, so no turn
    // carries over from the last creature.
    if (message == WM_SHOWWINDOW && wParam) {
        m_nRotate = 0;
        m_nAngle = 0;
        m_roleModel.ResetLook();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Pressing a turn button starts the turn and releasing the mouse button ends it, wherever the
// pointer is by then; in between, ShowFigure advances the angle. The message always goes on to the
// base class, so the buttons still get their clicks.
BOOL CDlgBestionCardBase::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        if (pMsg->message == WM_LBUTTONDOWN) {
            if (IsCursorInWindow(&m_btnTurnLeft))
                m_nRotate = 1;
            else if (IsCursorInWindow(&m_btnTurnRight))
                m_nRotate = 2;
            const CItem* pItem = GetBestion();
            // Clicking the figure posts command 80 and clicking the contract icon posts 616, both
            // with the creature's item id.
            if (pItem && IsCursorInWindow(&m_staModel)) PostCmd(80, pItem->GetID());
            if (pItem && bc::Hovered(m_imgContract)) PostCmd(616, pItem->GetID());
        } else if (pMsg->message == WM_LBUTTONUP) {
            m_nRotate = 0;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// The value texts that Refresh shows, hides or colours as a group. The detail card inserts its own
// entries by position, so a change of order here shifts where they land.
std::vector<CJxCtrl*> CDlgBestionCardBase::ValueStatics() {
    return {&m_staCommand,   &m_staInitMagicDefence, &m_staMagicDefence, &m_staInitMagic,  &m_staMagicAttack,
            &m_staLevel,     &m_staIdentity,         &m_staLife,         &m_staInitLife,   &m_staAttack,
            &m_staInitDefence, &m_staDefence,        &m_staInitAttack,   &m_staExp,        &m_staModel,
            &m_staName};
}

// Brings the card to a known state before the derived Refresh fills it, so anything that must stay
// hidden has to be hidden after this call. Returns the creature, or null when the source no longer
// has it; the window state is reset either way.
CItem* CDlgBestionCardBase::BeginRefresh(int nSource) {
    m_nSource = nSource;
    m_barExp.ShowWindow(SW_SHOW);
    for (CJxCtrl* p : ValueStatics()) p->ShowWindow(SW_SHOW);
    m_imgAffinity.ShowWindow(SW_SHOW);
    m_imgIntimacy.ShowWindow(SW_SHOW);
    // Dropped here so that a missing creature does not leave the previous one's description on the
    // card.
    m_setDescLine.clear();
    // These start hidden; ShowStatusIcons brings back the ones that apply on the next Show.
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_imgLock, &m_btnTotem, &m_imgContract,
                                                                   &m_imgPeriod, &m_imgUntradable})
        p->ShowWindow(SW_HIDE);
    // Renaming is offered only for creatures from source 0.
    m_btnRename.ShowWindow(nSource == 0 ? SW_SHOW : SW_HIDE);
    m_btnAlbumLogin.ShowWindow(SW_HIDE);
    return GetBestion();
}

void CDlgBestionCardBase::ShowRanking(const CItem& item) {
    const ItemPetInfo* pInfo = item.GetPetInfo();
    // Only the low 16 bits decide whether there is a rank: 0x30002 shows the button, 0x30000 hides
    // it.
    if (pInfo && (pInfo->dwRankCode & 0xFFFF) != 0) {
        m_btnRanking.ShowWindow(SW_SHOW);
        IRoleData* pRole = RoleDataQuery();
        // The effect name is the first text of the record. Without a record the button appears
        // with no effect added; a record without texts passes an empty name.
        if (const platform::data::CTextListInfo* pRecord = pRole ? pRole->QueryInfo57(pInfo->dwRankEffect, 0) : nullptr)
            AddWindowEffect(&m_btnRanking, pRecord->vecText.empty() ? "" : pRecord->vecText.front().c_str(), 1, true);
    } else {
        m_btnRanking.ShowWindow(SW_HIDE);
        // The effect is removed along with the button, so a ranked creature's effect does not stay
        // on for the next one.
        DelWindowEffect(&m_btnRanking, nullptr);
    }
}

// Writes the texts both cards have in common. The derived Refresh adds its own around this call,
// after BeginRefresh has made the controls visible.
void CDlgBestionCardBase::FillShared(const CItem& item) {
    m_staName.SetWindowTextA(item.GetName());
    char szText[256] = "";
    bestion::IdentityText(item, szText, sizeof szText);
    m_staIdentity.SetWindowTextA(szText);
    bc::SetText(m_staInitLife, "%d", bestion::ExtValue(item, bestion::ATTR_INIT_LIFE));
    // Each of these words carries two numbers. Attack and magic print both halves as high/low; the
    // defence word splits into defence in the high half and magic defence in the low half.
    const unsigned uAttack = bestion::Packed(item, bestion::ATTR_INIT_ATTACK);
    const unsigned uMagic = bestion::Packed(item, bestion::ATTR_INIT_MAGIC);
    const unsigned uDefence = bestion::Packed(item, bestion::ATTR_INIT_DEFENCE);
    bc::SetText(m_staInitAttack, "%d/%d", bestion::PackedHigh(uAttack), bestion::PackedLow(uAttack));
    bc::SetText(m_staInitMagic, "%d/%d", bestion::PackedHigh(uMagic), bestion::PackedLow(uMagic));
    bc::SetText(m_staInitDefence, "%d", bestion::PackedHigh(uDefence));
    bc::SetText(m_staInitMagicDefence, "%d", bestion::PackedLow(uDefence));
    m_imgIntimacy.SetFrame(bestion::MoodFrame(bestion::Intimacy(item)));
    // Set before GetPetDescribe, which takes the kind as its argument.
    m_nDescribeKind = static_cast<BYTE>(DescribeKind(item));
    bc::SetText(m_staLevel, "%d", bestion::Level(item));
    FormatExperience(item, szText, sizeof szText);
    m_staExp.SetWindowTextA(szText);
    m_barExp.ResetValue(0, 100);
    m_barExp.m_nValue = ExperiencePercent(item);
    bc::SetText(m_staLife, "%d/%d", bestion::Life(item), bestion::Value(item, bestion::ATTR_MAX_LIFE));
    bc::SetText(m_staAttack, "%d/%d", bestion::AttackFirst(item), bestion::AttackSecond(item));
    bc::SetText(m_staDefence, "%d", bestion::Defence(item));
    bc::SetText(m_staMagicAttack, "%d/%d", bestion::MagicFirst(item), bestion::MagicSecond(item));
    bc::SetText(m_staMagicDefence, "%d", bestion::MagicDefence(item));
    char szDescribe[bc::kDescribeSize] = "";
    item.GetPetDescribe(m_nDescribeKind, szDescribe);
    // GetPetDescribe is not told the buffer size, so the last byte is set to zero to make sure
    // SplitDescription gets a terminated string.
    szDescribe[bc::kDescribeSize - 1] = '\0';
    m_setDescLine = SplitDescription(szDescribe);
}

// Moves the angle on by one step according to m_nRotate and passes the look to the model. The
// position is read from the control each time, so the figure follows the window when it moves.
void CDlgBestionCardBase::ShowFigure(const CItem& item) {
    m_nAngle = bestion::TurnAngle(m_nAngle, m_nRotate);
    const RECT rc = bc::Rect(m_staModel);
    // The look is the last five digits of the type id: type 1052345 gives 52345.
    m_roleModel.SetPetLook(
        DSimpleRole{static_cast<int>(item.GetTypeID() % 100000), rc.left, rc.top, m_nAngle, 0, 0, 1.0f});
}

// Called from Show rather than Refresh, so a lock, totem or contract that changes while the card
// is open appears without refilling the texts.
void CDlgBestionCardBase::ShowStatusIcons(const CItem& item) {
    const ItemPetInfo* pInfo = item.GetPetInfo();
    m_imgLock.ShowWindow(item.TestPetBits(2) ? SW_SHOW : SW_HIDE);
    m_btnTotem.ShowWindow(item.GetTotemValue() != 0 ? SW_SHOW : SW_HIDE);
    m_imgContract.ShowWindow(item.TestPetBits(8) ? SW_SHOW : SW_HIDE);
    m_imgPeriod.ShowWindow(pInfo && pInfo->dwContractEnd != 0 ? SW_SHOW : SW_HIDE);
    m_imgUntradable.ShowWindow(bestion::Untradable(item) != 0 ? SW_SHOW : SW_HIDE);
}

// Draws the lines downwards from the top of the description control, one font height apart. They
// are neither wrapped nor clipped here, so the line breaks come only from SplitDescription.
void CDlgBestionCardBase::ShowDescription(DWORD dwColour) {
    const RECT rc = bc::Rect(m_staDescription);
    CMySize font;
    CMyBitmap::GetFontSize(font);
    int y = rc.top;
    for (const std::string& strLine : m_setDescLine) {
        CMyBitmap::ShowString(rc.left, y, dwColour, strLine.c_str());
        y += font.iHeight;
    }
}

void CDlgBestionCardBase::ShowSharedTips(const CItem& item) {
    if (IsCursorInWindow(&m_imgIntimacy)) {
        const RECT rc = bc::Rect(m_imgIntimacy);
        char szText[16] = "";
        std::snprintf(szText, sizeof szText, "%d", bestion::Intimacy(item));
        // The number is drawn beside the icon, 32 to the right and 4 down, rather than in a
        // message box.
        CMyBitmap::ShowString(rc.left + 32, rc.top + 4, 0xFFFFFF, szText);
    }
    if (bestion::Untradable(item) != 0 && bc::Hovered(m_imgUntradable)) {
        const RECT rc = bc::Rect(m_imgUntradable);
        char szText[512] = "";
        SafeStrCopy(szText, sizeof szText, item.GetFlagText(7));
        // The flag text can contain # characters, which are taken out before it is shown.
        RemoveChar(szText, '#');
        ShowNormalMsgBox(szText, rc.left, rc.top, 10, 0xFFFFFF, 0);
    }
    if (bc::Hovered(m_imgAffinity)) {
        const RECT rc = bc::Rect(m_imgAffinity);
        char szText[256] = "";
        bc::FormatAffinityTip(bestion::Affinity(item), szText, sizeof szText);
        // The tip colour is a game text read as hexadecimal: FF9600 would give 0xFF9600. Text that
        // does not start with a hexadecimal number gives 0, which is black.
        ShowNormalMsgBox(szText, rc.left, rc.top, 21, static_cast<DWORD>(std::strtoul(GameText(160118), nullptr, 16)),
                         0);
    }
    if (bc::Hovered(m_imgContract)) {
        const RECT rc = bc::Rect(m_imgContract);
        ShowNormalMsgBox(GameText(160240), rc.left, rc.top, 21, 0xFFFFFF, 0);
    }
    if (bc::Hovered(m_imgPeriod)) {
        const RECT rc = bc::Rect(m_imgPeriod);
        const ItemPetInfo* pInfo = item.GetPetInfo();
        const DWORD dwEnd = pInfo ? pInfo->dwContractEnd : 0;
        char szText[256] = "";
        // The end value is cut into pairs of decimal digits: 12345678 gives 12, 34 and 56, and the
        // last two digits are not shown.
        FormatGameText(szText, sizeof szText, GameText(160310),
                       {item.GetName(), static_cast<int>(dwEnd / 1000000), static_cast<int>(dwEnd % 1000000 / 10000),
                        static_cast<int>(dwEnd % 10000 / 100)});
        ShowNormalMsgBox(szText, rc.left, rc.top, 21, 0xFFFFFF, 0);
    }
}

void CDlgBestionCardBase::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    if (const CItem* pItem = IsWindowVisible() ? GetBestion() : nullptr) ShowSharedTips(*pItem);
}

// The cards sit in the egg dialogs, not in the bestion main window, so the
// ranking and bind buttons act on the card's own creature rather than on a
// main-window selection the owner does not have.
void CDlgBestionCardBase::OnBtnRanking() {
    if (!GetParentWnd()) return;
    if (const CItem* pItem = GetBestion()) g_objHero.SendAction9764(pItem->GetID());
}

void CDlgBestionCardBase::OnBtnBind() {
    // Without a parent window the button does nothing; the ranking button has the same guard.
    if (!GetParentWnd()) return;
    if (const CItem* pItem = GetBestion()) PostCmd(1423, pItem->GetID());
}

// --- the detail card ----------------------------------------------------------

CDlgBestionDetail::CDlgBestionDetail() : CDlgBestionCardBase(IDD, bc::kDetailIds) {}

void CDlgBestionDetail::DoDataExchange(CDataExchange* pDX) {
    CDlgBestionCardBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LUCK, m_staLuck);
    DDX_Control(pDX, IDC_QUALITY, m_staQuality);
    DDX_Control(pDX, IDC_REBIRTHS, m_staRebirths);
    DDX_Control(pDX, IDC_BIG_BACK, m_imgBigBack);
    DDX_Control(pDX, IDC_REBIRTH_BACK, m_imgRebirthBack);
    // The order pairs with kRightStyles in PreSetParam: entry i here receives style i there, so
    // both arrays have to change together.
    const int kRightBacks[] = {2048, 2053, 2049, 2050, 2052};
    for (int i = 0; i < 5; ++i) DDX_Control(pDX, kRightBacks[i], m_imgRightBack[i]);
}

void CDlgBestionDetail::PreSetParam() {
    CDlgBestionCardBase::PreSetParam();
    // No style yet, because the background depends on the creature; Show picks it.
    m_imgBigBack.SetIconStyle(nullptr, 2, -1, nullptr);
    m_imgRebirthBack.SetIconStyle("PetDatum07", 2, -1, nullptr);
    const char* const kRightStyles[] = {"PetDatum05", "PetDatum03", "PetDatum02", "PetDatum01", "PetDatum04"};
    for (int i = 0; i < 5; ++i) m_imgRightBack[i].SetIconStyle(kRightStyles[i], 2, -1, nullptr);
}

BOOL CDlgBestionDetail::OnInitDialog() { return CDlgBestionCardBase::OnInitDialog(); }

// Adds the three texts that only this card has. The positions count the entries already inserted:
// rebirths goes in at 1, luck then lands before the level, and quality before the attack.
std::vector<CJxCtrl*> CDlgBestionDetail::ValueStatics() {
    std::vector<CJxCtrl*> vec = CDlgBestionCardBase::ValueStatics();
    vec.insert(vec.begin() + 1, &m_staRebirths);
    vec.insert(vec.begin() + 6, &m_staLuck);
    vec.insert(vec.begin() + 11, &m_staQuality);
    return vec;
}

// Star creatures get black value texts and another rebirth background; the others use the common
// colour. If the creature is gone, only the reset from BeginRefresh has taken place.
void CDlgBestionDetail::Refresh(int nSource) {
    const CItem* pItem = BeginRefresh(nSource);
    if (!pItem) return;
    const bool bStar = pItem->IsStarBestion();
    m_imgRebirthBack.SetIcon(bStar ? "PetDatum06" : "PetDatum07", 0, 0, 0, 0);
    // The name is left out because it keeps the common colour for both kinds, and the model
    // control because it carries the figure.
    for (CJxCtrl* p : ValueStatics())
        if (p != &m_staName && p != &m_staModel) p->SetFontColor(bStar ? 0 : bc::kCommonColour);
    SetWindowBackGround(&m_staModel, "");
    m_staName.SetFontColor(bc::kCommonColour);
    ShowRanking(*pItem);
    // BeginRefresh has just shown the rebirth text with the other values, so a creature without
    // rebirths has it hidden again here, together with its background.
    const int nShowRebirth = bestion::Rebirths(*pItem) != 0 ? SW_SHOW : SW_HIDE;
    m_staRebirths.ShowWindow(nShowRebirth);
    m_imgRebirthBack.ShowWindow(nShowRebirth);
    m_imgSuspicious.ShowWindow(pItem->TestProperty(64) ? SW_SHOW : SW_HIDE);
    // Affinity counts from 1 and frames from 0, so affinity 1 uses frame 0.
    m_imgAffinity.SetFrame(bestion::Affinity(*pItem) - 1);
    FillShared(*pItem);
    char szText[256] = "";
    ItemTypeInfo info;
    // The required level comes from the item type, not from the creature itself. A type that
    // requires none shows a fixed text; if the type lookup fails, the earlier text stays.
    if (GetItemTypeData()->GetItemType(pItem->GetTypeID(), info)) {
        if (info.ucReqLevel != 0)
            bc::SetText(m_staCommand, "%d", info.ucReqLevel);
        else
            m_staCommand.SetWindowTextA(GameText(10075));
    }
    m_staQuality.SetWindowTextA(pItem->GetStarText());
    bc::SetText(m_staLuck, "%d", bestion::Luck(*pItem));
    FormatRebirths(*pItem, szText, sizeof szText);
    m_staRebirths.SetWindowTextA(szText);
}

// The base class goes first, so the figure and the description are drawn over the dialog. With no
// creature, only the plain background is set.
BOOL CDlgBestionDetail::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    const CItem* pItem = GetBestion();
    if (!pItem) {
        m_imgBigBack.SetIcon("PetAttributeBG", 0, 0, 0, 0);
        return TRUE;
    }
    const bool bStar = pItem->IsStarBestion();
    m_imgBigBack.SetIcon(bStar ? "SPetAttributeBG" : "PetAttributeBG", 0, 0, 0, 0);
    // The five right-hand backgrounds belong to the ordinary look and are hidden for a star
    // creature, whose large background replaces the plain one.
    for (CKvImage& back : m_imgRightBack) back.ShowWindow(bStar ? SW_HIDE : SW_SHOW);
    m_barExp.ResetValue(0, 100);
    ShowFigure(*pItem);
    ShowStatusIcons(*pItem);
    // Drawn with the card rather than with the tips: the GUI library asks
    // only the page under the pointer for its tips.
    ShowDescription(bStar ? 0 : bc::kCommonColour);
    return TRUE;
}

void CDlgBestionDetail::ShowFlyTip() {
    // Calls CKvDialog directly and not the shared card's version, which would show the shared tips
    // a second time.
    CKvDialog::ShowFlyTip();
    const CItem* pItem = IsWindowVisible() ? GetBestion() : nullptr;
    if (!pItem) return;
    ShowSharedTips(*pItem);
    if (m_staQuality.IsWindowVisible() && IsCursorInWindow(&m_staQuality)) ShowStarPanel(*pItem);
}

// The panel is anchored at the left edge of the quality text and 20 above it.
void CDlgBestionDetail::ShowStarPanel(const CItem& item) {
    const RECT rc = bc::Rect(m_staQuality);
    bestion::ShowStarTip(*this, item, rc.left, rc.top - 20);
}

// Sent as this dialog's own command, whereas the brief card posts the same number to its parent.
void CDlgBestionDetail::OnBtnRename() { SendCmd(1125, 0); }

// --- the brief card -----------------------------------------------------------

CDlgBestionBrief::CDlgBestionBrief() : CDlgBestionCardBase(IDD, bc::kBriefIds) {}

void CDlgBestionBrief::DoDataExchange(CDataExchange* pDX) {
    CDlgBestionCardBase::DoDataExchange(pDX);
    // Entry i takes style i from kStyles in PreSetParam. The order and the styles differ from
    // those of the detail card, so the tables cannot be shared.
    const int kBacks[] = {2053, 2048, 2049, 2050, 2052};
    for (int i = 0; i < 5; ++i) DDX_Control(pDX, kBacks[i], m_imgBack[i]);
}

void CDlgBestionBrief::PreSetParam() {
    CDlgBestionCardBase::PreSetParam();
    const char* const kStyles[] = {"PetAttributeBG", "PetDatum05", "PetDatum04", "PetDatum02", "PetDatum01"};
    for (int i = 0; i < 5; ++i) m_imgBack[i].SetIconStyle(kStyles[i], 2, -1, nullptr);
}

// This card has no separate star colours, so the text colour is set once here instead of on every
// Refresh. The name gets its colour in Refresh.
BOOL CDlgBestionBrief::OnInitDialog() {
    CDlgBestionCardBase::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_staIdentity, &m_staLevel, &m_staLife, &m_staExp, &m_staInitLife, &m_staInitAttack, &m_staInitMagic,
             &m_staInitDefence, &m_staInitMagicDefence, &m_staDefence, &m_staAttack, &m_staMagicAttack,
             &m_staMagicDefence, &m_staDescription})
        p->SetFontColor(bc::kCommonColour);
    return TRUE;
}

LRESULT CDlgBestionBrief::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const UINT nId = LOWORD(wParam);
        // A click command from either turn button also stops the turn, in addition to the mouse
        // release handled in PreTranslateMessage.
        if (nId == IDC_TURN_LEFT || nId == IDC_TURN_RIGHT) m_nRotate = 0;
    }
    return CDlgBestionCardBase::WindowProc(message, wParam, lParam);
}

// Unlike the detail card, this one empties its texts before filling them, so nothing of the
// previous creature remains. The hiding has to follow BeginRefresh, which shows those controls.
void CDlgBestionBrief::Refresh(int nSource) {
    const CItem* pItem = BeginRefresh(nSource);
    m_staCommand.ShowWindow(SW_HIDE);
    m_imgUntradable.ShowWindow(SW_HIDE);
    for (CJxCtrl* p : ValueStatics())
        if (p != &m_staModel) p->SetWindowTextA("");
    // Without a creature the values, icons, experience bar and rename button disappear; Show hides
    // the turn buttons and the description control.
    if (!pItem) {
        for (CJxCtrl* p : ValueStatics()) p->ShowWindow(SW_HIDE);
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_imgAffinity, &m_imgIntimacy, &m_barExp,
                                                                       &m_btnRename})
            p->ShowWindow(SW_HIDE);
        return;
    }
    m_staCommand.ShowWindow(SW_HIDE);
    SetWindowBackGround(&m_staModel, "");
    m_staName.SetFontColor(bc::kCommonColour);
    ShowRanking(*pItem);
    m_imgSuspicious.ShowWindow(pItem->TestProperty(64) ? SW_SHOW : SW_HIDE);
    m_imgAffinity.SetFrame(bestion::Affinity(*pItem) - 1);
    FillShared(*pItem);
}

// Turn buttons and description follow whether the creature still exists, checked on every call, so
// they vanish when it leaves the source even without a Refresh.
BOOL CDlgBestionBrief::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    const CItem* pItem = GetBestion();
    const int nShow = pItem ? SW_SHOW : SW_HIDE;
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnTurnLeft, &m_btnTurnRight, &m_staDescription})
        p->ShowWindow(nShow);
    if (!pItem) return TRUE;
    const ItemPetInfo* pInfo = pItem->GetPetInfo();
    // Brings the ranking button back if it was hidden while the creature still has a rank; the
    // effect itself is added only by ShowRanking.
    if (pInfo && (pInfo->dwRankCode & 0xFFFF) != 0 && !m_btnRanking.IsWindowVisible())
        m_btnRanking.ShowWindow(SW_SHOW);
    ShowFigure(*pItem);
    ShowStatusIcons(*pItem);
    ShowDescription(bc::kCommonColour);
    return TRUE;
}

void CDlgBestionBrief::OnBtnRename() {
    // Posted to the parent rather than handled here; a card without a parent ignores the click.
    if (CJxBaseWindow* pParent = GetParentWnd()) pParent->PostMessageA(1125, 0, 0);
}

// The page mouse helper sees the message first. If it takes it, the base class never does, and
// TRUE reports it as handled.
BOOL CDlgBestionCardBase::OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (PreTranslatePageMouse(*this, message, wParam, lParam)) return TRUE;
    return CKvDialog::OnMouseMsg(message, wParam, lParam);
}
