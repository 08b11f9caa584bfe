/*
 * Fills the character page from the hero and keeps it current in three ways: Refresh fills the
 * page when the window is shown, OnEvent redoes the family, the title or the mercenary level when
 * its event arrives, and Show rereads the changing values, such as life, mana and battle power,
 * each time it runs. The controls sit in arrays ordered by the id tables; Sta and Img turn an id
 * into the control at the same index, so an id has to be in its table to be found.
 */
#include "ui/character/DlgRoleDetail.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/data/ClientDataRecords.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gui/DiZarMgr.h"
#include "social/ProfessionTable.h"
#include "ui/character/DefenceTips.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "views/BattlePowerManager.h"
#include "views/MercenaryHelper.h"

namespace {

// Every bound static: the labels, then the values.
constexpr int kStaticIds[] = {
    1440, 1445, 3240, 1586, 1587, 1571, 1396, 1397, 1589, 1574, 1575, 1483, 1576, 1577, 1579, 1581, 1583, 1457, 1591,
    3606, 3608, 3482, 3598, 3599, 3602, 5503, 5471,
    1389, 1390, 3603, 1567, 1585, 1584, 1566, 1395, 1398, 1588, 1569, 1442, 1482, 1572, 1573, 1578, 1580, 1582, 1592,
    1590, 3480, 3607, 3609, 3483, 3604, 2422, 3600, 3234, 5361, 5504, 5472,
};
// The position of an id here is the index of its image in m_img, for binding and for lookup alike.
// Code that uses the result of Img does not test it for null, so an id used there must stay in
// this table.
constexpr int kImageIds[] = {1438, 1439, 1443, 1441, 1444, 3477, 3481, 2154};
constexpr int kButtonIds[] = {2155, 2156, 2157, 2158, 5493, 1504};

// The labels' texts and tips (0: none).
struct LabelText {
    int nId;
    DWORD idText, idTip;
};
// Each id here must also be in kStaticIds, because OnInitDialog uses the result of Sta without a
// null check.
constexpr LabelText kLabels[] = {
    {1440, 300388, 300351}, {3240, 300346, 0},      {1586, 61008, 0},       {1587, 61009, 300354},
    {1396, 61018, 300357},  {1397, 127025, 0},      {1589, 110015, 0},      {1574, 61014, 0},
    {1575, 61011, 0},       {1483, 61019, 0},       {1576, 61010, 0},       {1577, 61013, 0},
    {1579, 61012, 0},       {1581, 61017, 0},       {1457, 170117, 0},      {1591, 146088, 0},
    {3606, 240290, 0},      {3608, 240296, 300360}, {3482, 240121, 300359}, {3598, 129049, 300355},
    {3599, 129048, 0},      {3602, 129044, 300356}, {5503, 290405, 0},      {5471, 290379, 0},
};
struct ButtonTip {
    int nId;
    DWORD idTip;
};
constexpr ButtonTip kButtonTips[] = {{2158, 300352}, {1504, 300353}, {2157, 300362}};

constexpr DWORD kTextLevel = 300386, kTextNone = 129046, kTextNobilityTip = 300361;
constexpr DWORD kTextTutorShare = 127035, kTextTitleLength = 300384;
constexpr DWORD kTextReleaseTip = 240127;
constexpr DWORD kTextTutorNone = 230123;
// These texts hold numbers, not words: the place, width and digit step with which DrawBattlePower
// lays out the battle power. The defaults below stand in for zeros.
constexpr DWORD kTextDigitsX = 300363, kTextDigitsY = 300364, kTextDigitsWidth = 300365, kTextDigitsStep = 300366;
constexpr int kDefaultDigitsX = 500, kDefaultDigitsY = 720, kDefaultDigitsWidth = 120, kDefaultDigitsStep = 18;

// Commands the buttons post.
constexpr DWORD kCmdBattlePowerDetail = 903, kCmdTutorBlessing = 229, kDataBesideFrame = 2;
constexpr DWORD kCmdBuyLook = 515, kCmdTitles = 709, kCmdNobility = 500, kCmdMercenary = 831;
constexpr DWORD kCmdReleaseRoleButton = 191, kDataReleaseRoleButton = 192;
constexpr int kEventFamily = 24, kEventTitle = 25, kEventMercenary = 39;

// The animation file comes from the window's GUI manager; a window without one falls back to the
// fixed path.
const char* DetailControlAni(const CJxBaseWindow& wnd) {
    CDiZarMgr* pMgr = wnd.GetGuiMgr();
    return pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
}

// A percentage of experience with three decimals; 0 when either value is 0.
void FormatExpPercent(char* psz, size_t n, long long i64Exp, long long i64Need) {
    // The test for 0 also keeps the division from dividing by zero when no experience is needed.
    // 250 of 2000 gives 12.500%, and a zero on either side gives 0.000%.
    const double d = i64Exp != 0 && i64Need != 0 ? static_cast<double>(i64Exp) / static_cast<double>(i64Need) * 100.0 : 0.0;
    std::snprintf(psz, n, "%2.3f%%", d);
}

// Picks the insignia's tip by rank. Ranks 1 and 2 have none, rank 3 depends on the hero's nobility
// kind, and from rank 4 to 7 the text numbers run downwards, 300372 to 300369. A rank outside 1 to
// 7 gets the general tip.
const char* NobilityTip(int nRank) {
    switch (nRank) {
    case 1: case 2: return "";
    case 3: {
        const int nKind = g_objHero.m_nNobilityKind;
        return nKind == 1 ? GameText(300373) : nKind == 2 ? GameText(300374) : "";
    }
    case 4: return GameText(300372);
    case 5: return GameText(300371);
    case 6: return GameText(300370);
    case 7: return GameText(300369);
    default: return GameText(kTextNobilityTip);
    }
}

}  // namespace

// The level is added to a base for its kind, so kind 1 at level 1 reads text 230060 and kind 2 at
// level 1 reads 230080. The bases lie 20 apart, which keeps the kinds separate for levels up to
// 20; the upper end is not checked here.
const char* GetTutorRankText(int nKind, int nLevel) {
    if (nLevel <= 0) return GameText(kTextTutorNone);
    switch (nKind) {
    case 1: return GameText(230059 + static_cast<DWORD>(nLevel));
    case 2: return GameText(230079 + static_cast<DWORD>(nLevel));
    case 3: return GameText(230099 + static_cast<DWORD>(nLevel));
    default: return GameText(kTextTutorNone);
    }
}

// The table's index is used directly on m_sta, so a table that grows must still fit that array;
// changing the number of ids fails the build until this count is updated too.
static_assert(std::size(kStaticIds) == 58, "every bound static");

// The events registered here are the ones OnEvent answers, so a new event needs a line in both
// places.
CDlgRoleDetail::CDlgRoleDetail() : CKvDialog(IDD) {
    for (int nEvent : {kEventFamily, kEventTitle, kEventMercenary}) RegisterEvent(nEvent);
}

CKvStatic* CDlgRoleDetail::Sta(int nId) {
    for (size_t i = 0; i < std::size(kStaticIds); ++i)
        if (kStaticIds[i] == nId) return &m_sta[i];
    return nullptr;
}

CKvImage* CDlgRoleDetail::Img(int nId) {
    for (size_t i = 0; i < std::size(kImageIds); ++i)
        if (kImageIds[i] == nId) return &m_img[i];
    return nullptr;
}

void CDlgRoleDetail::SetText(int nId, const char* pszText) {
    // An id that is not bound is ignored, and a null text empties the control, so callers can pass
    // names without checking them.
    if (CKvStatic* p = Sta(nId)) p->SetWindowTextA(pszText ? pszText : "");
}

void CDlgRoleDetail::SetNumber(int nId, long long nValue) {
    // The longest 64-bit number takes 20 characters with its sign, so 32 bytes are enough.
    char sz[32];
    std::snprintf(sz, sizeof sz, "%lld", nValue);
    SetText(nId, sz);
}

void CDlgRoleDetail::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (size_t i = 0; i < std::size(kStaticIds); ++i) DDX_Control(pDX, kStaticIds[i], m_sta[i]);
    for (size_t i = 0; i < std::size(kImageIds); ++i) DDX_Control(pDX, kImageIds[i], m_img[i]);
    for (size_t i = 0; i < std::size(kButtonIds); ++i) DDX_Control(pDX, kButtonIds[i], m_btn[i]);
    DDX_Control(pDX, IDC_LONG_TITLE, m_richLongTitle);
}

void CDlgRoleDetail::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_BATTLE_POWER_DETAIL, [] { PostCmd(kCmdBattlePowerDetail, 0); });
    PushMsgMap(WM_COMMAND, IDC_TUTOR_BLESSING, [] { PostCmd(kCmdTutorBlessing, kDataBesideFrame); });
    PushMsgMap(WM_COMMAND, IDC_BUY_LOOK, [] { PostCmd(kCmdBuyLook, 0); });
    PushMsgMap(WM_COMMAND, IDC_TITLES, [] { PostCmd(kCmdTitles, 0); });
    // This id belongs to the insignia image, not to one of the buttons, so the command comes from
    // the picture itself.
    PushMsgMap(WM_COMMAND, IDC_NOBILITY, [] { PostCmd(kCmdNobility, 0); });
    PushMsgMap(WM_COMMAND, IDC_MERCENARY_DETAIL, [] { PostCmd(kCmdMercenary, 0); });
    PushMsgMap(WM_COMMAND, IDC_TUTOR, [] {});
}

BOOL CDlgRoleDetail::OnInitDialog() {
    for (CKvStatic& sta : m_sta) AddCtrl(&sta, TRUE);
    for (CKvImage& img : m_img) AddCtrl(&img, TRUE);
    for (CKvButton& btn : m_btn) AddCtrl(&btn, TRUE);
    AddCtrl(&m_richLongTitle, TRUE);
    // The value statics start empty: their template captions only name them.
    for (size_t i = 0; i < std::size(kStaticIds); ++i) m_sta[i].SetWindowTextA("");
    for (CKvImage& img : m_img) img.SetWindowTextA("");
    m_richLongTitle.SetWindowTextA("");
    // The labels are filled after all the statics were emptied; the other way round, the clearing
    // would wipe them.
    for (const LabelText& label : kLabels) {
        CKvStatic* p = Sta(label.nId);
        p->SetWindowTextA(GameText(label.idText));
        if (label.idTip) p->SetTipShow(GameText(label.idTip), 0xFFFFFFFF, nullptr);
    }
    SetText(1571, "PK:");
    SetText(1583, "");
    for (const ButtonTip& tip : kButtonTips)
        if (CJxCtrl* p = GetCtrl(tip.nId)) p->SetTipShow(GameText(tip.idTip), 0xFFFFFFFF, nullptr);
    for (int nId : {1439, 1441, 1443, 1444}) Img(nId)->SetIconKind(2);
    Img(IDC_PORTRAIT)->SetIconStyle(nullptr, 3, -1, nullptr);
    Img(IDC_EXP_BALL)->SetIconKind(0);
    Img(IDC_SOUL_RELEASE)->SetIconStyle("RoleInfo_ArmsDisPic", 2, -1, nullptr);
    Img(IDC_SOUL_RELEASE)->SetTipShow(GameText(kTextReleaseTip), 0xFFFFFFFF, nullptr);
    Img(IDC_STAGE_PICTURE)->SetIconStyle("RoleInfo_ReMomentPic", 2, -1, nullptr);
    SetTitle();
    return TRUE;
}

void CDlgRoleDetail::SetTitle() {
    // A title goes into one of two controls by its length. Both are emptied first, so a change
    // from a short title to a long one, or to none, leaves no old text in the other.
    SetText(IDC_TITLE, "");
    m_richLongTitle.SetWindowTextA("");
    const char* pszTitle = g_objHero.GetTitleText();
    if (!pszTitle || !*pszTitle) return;
    // A negative limit counts as 0; cast straight to size_t it would become huge and send every
    // title to the short control. With 0, every title goes to the long one.
    const size_t nLimit = static_cast<size_t>(GameTextNumber(kTextTitleLength) < 0 ? 0 : GameTextNumber(kTextTitleLength));
    // The length is counted in bytes, and a title exactly at the limit is already long: with a
    // limit of 20, 19 bytes go to the plain static and 20 to the rich one.
    if (std::strlen(pszTitle) < nLimit)
        SetText(IDC_TITLE, pszTitle);
    else
        m_richLongTitle.SetWindowTextA(pszTitle);
}

void CDlgRoleDetail::RefreshTips() {
    CKvStatic* pStage = Sta(IDC_STAGE_NAME);
    pStage->SetTipShow("", 0xFFFFFFFF, nullptr);
    pStage->SetTipShow(g_objHero.GetXiuZhenNextText().c_str(), 0xFFFFFFFF, nullptr);
    char szDefence[256], szMagic[256];
    // One size is passed for both buffers, so the two arrays must stay equally large.
    FormatHeroDefenceTips(szDefence, szMagic, sizeof szDefence);
    // The label and its value carry the same tip, so it appears over either of them.
    for (int nId : {IDC_DEFENCE, IDC_DEFENCE_LABEL}) Sta(nId)->SetTipShow(szDefence, 0xFFFFFFFF, nullptr);
    for (int nId : {IDC_MAGIC_DEFENCE, IDC_MAGIC_DEFENCE_LABEL}) Sta(nId)->SetTipShow(szMagic, 0xFFFFFFFF, nullptr);
}

void CDlgRoleDetail::RefreshTutorLine() {
    int nFirst = 0, nSecond = 0;
    float fThird = 0.0f;
    // Without a tutor object the zeros stay, which hides the line like a share below 1.
    if (ITutor* pTutor = GetTutor()) pTutor->GetTutorExpInfo(nFirst, nSecond, fThird);
    // Only the second number decides whether the line, its value and the blessing button appear,
    // and it is also the number put into the text.
    const int nShow = nSecond < 1 ? SW_HIDE : SW_SHOW;
    Sta(IDC_TUTOR_LINE)->ShowWindow(nShow);
    Sta(IDC_TUTOR_LINE_VALUE)->ShowWindow(nShow);
    if (CJxCtrl* pButton = GetCtrl(IDC_TUTOR_BLESSING)) pButton->ShowWindow(nShow);
    if (nSecond < 1) return;
    char sz[256];
    FormatGameText(sz, sizeof sz, GameText(kTextTutorShare), {nSecond});
    SetText(IDC_TUTOR_LINE_VALUE, sz);
}

void CDlgRoleDetail::RefreshFamily() {
    const char* pszFamily = nullptr;
    // Family id 0 means no lookup. A missing record and an empty name end the same way as no
    // family: the text for none is shown.
    if (const DWORD idFamily = g_objHero.GetFamily().idFamily)
        if (const CSynRecord* pRecord = g_objHero.FindSynRecord(idFamily, g_objHero.GetID())) pszFamily = pRecord->szName;
    SetText(IDC_FAMILY, pszFamily && *pszFamily ? pszFamily : GameText(kTextNone));
    SetText(IDC_FAMILY_RANK, g_objHero.GetSynRankText());
}

void CDlgRoleDetail::RefreshNobility() {
    const platform::data::CNobilityInfo* pInfo = nullptr;
    // The record is looked up by the hero's role data key. When there is no data or no record, the
    // first insignia and badge are shown with the general tip.
    if (IRoleDataEx* pData = RoleDataQueryEx()) pInfo = pData->QueryInfo03(static_cast<int>(g_objHero.GetRoleDataKey()));
    CKvImage* pInsignia = Img(IDC_NOBILITY);
    if (pInfo) {
        pInsignia->SetIconStyle(pInfo->strInsignia.c_str(), 2, -1, nullptr);
        Img(IDC_NOBILITY_TEXT)->SetIconStyle(pInfo->strBadge.c_str(), 2, -1, nullptr);
        pInsignia->SetTipShow(NobilityTip(pInfo->nRank), 0xFFFFFFFF, nullptr);
    } else {
        pInsignia->SetIconStyle("InsigniaNoble01", 2, -1, nullptr);
        Img(IDC_NOBILITY_TEXT)->SetIconStyle("NoblesseTxt01", 2, -1, nullptr);
        pInsignia->SetTipShow(GameText(kTextNobilityTip), 0xFFFFFFFF, nullptr);
    }
    char sz[32];
    // The troop level counts from 0 and the picture names from 1: level 0 gives Lansquenet01 and
    // level 3 gives Lansquenet04. The 0 in the format is fixed, so the names keep two digits up to
    // level 8.
    const int nTroop = g_objHero.m_nTroopLevel + 1;
    std::snprintf(sz, sizeof sz, "Lansquenet0%d", nTroop);
    Img(IDC_TROOP)->SetIconStyle(sz, 2, -1, nullptr);
    std::snprintf(sz, sizeof sz, "LansquenetTxt0%d", nTroop);
    Img(IDC_TROOP_TEXT)->SetIconStyle(sz, 2, -1, nullptr);
}

void CDlgRoleDetail::Refresh() {
    char sz[64];
    // Only the low 16 bits of the face and the look choose the portrait.
    Img(IDC_PORTRAIT)->SetIcon(nullptr, g_objHero.GetFace() & 0xFFFF, g_objHero.GetLook() & 0xFFFF, 3, 0);
    SetText(IDC_NAME, g_objHero.GetName());
    // The hero's tutor level counts from 0 while the rank text counts from 1; without the added 1,
    // level 0 would read as no tutor rank.
    SetText(IDC_TUTOR_LEVEL, GetTutorRankText(1, g_objHero.GetTutorLevel() + 1));
    FormatGameText(sz, sizeof sz, GameText(kTextLevel), {g_objHero.GetLevel()});
    SetText(IDC_LEVEL, sz);
    // The experience needed for the hero's level comes from table 0; the spirit's, further down,
    // comes from table 8.
    FormatExpPercent(sz, sizeof sz, g_objHero.GetExp(), g_objHero.CheckLevelData(0, g_objHero.GetLevel()));
    SetText(IDC_EXP, sz);
    const int nProfession = g_objHero.GetProfession();
    const ProfessionInfo* pProfession = g_objHero.GetProfessionInfo(static_cast<DWORD>(nProfession));
    SetText(IDC_PROFESSION, pProfession ? pProfession->szName : "");
    // The match is exact: profession 30 gives text 300349, while 31 gives 0 and so an empty tip.
    const DWORD idSect = nProfession == 10 ? 300347 : nProfession == 20 ? 300348 : nProfession == 30 ? 300349
                         : nProfession == 40 ? 300350 : 0;
    // Other professions have no sect: their tip is empty (text 0 is none).
    Sta(IDC_SECT)->SetTipShow(idSect ? GameText(idSect) : "", 0xFFFFFFFF, nullptr);
    SetText(IDC_SPOUSE, g_objHero.GetMateName());
    SetNumber(IDC_DODGE, g_objHero.GetDodge());
    SetNumber(IDC_ATTACK, g_objHero.GetAttack());
    SetNumber(IDC_DEFENCE, g_objHero.GetDefence());
    SetNumber(IDC_MAGIC_DEFENCE, g_objHero.GetMagicDefence());
    SetNumber(IDC_MAGIC_ATTACK, g_objHero.GetMagicAttack());
    RefreshNobility();
    SetTitle();
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    // A manager can exist while the hero is in no syndicate; its id is then 0, and both lines show
    // the text for none.
    if (pSyn && pSyn->GetSynId()) {
        SetText(IDC_SYNDICATE, pSyn->GetSynName());
        SetText(IDC_SYNDICATE_RANK, g_objHero.GetSynRankText());
    } else {
        SetText(IDC_SYNDICATE, GameText(kTextNone));
        SetText(IDC_SYNDICATE_RANK, GameText(kTextNone));
    }
    RefreshFamily();
    Img(IDC_SOUL_RELEASE)->ShowWindow(g_objHero.IsXiuzhenOpen() ? SW_SHOW : SW_HIDE);
    SetText(IDC_STAGE_NAME, g_objHero.GetXiuZhenName());
    RefreshTips();
    Img(IDC_STAGE_PICTURE)->SetFrame(g_objHero.GetXiuZhenLevel());
    SetNumber(IDC_STAGE_VALUE, g_objHero.GetXiuZhenStage());
    if (const platform::data::CXiuZhenInfo* pRecord = g_objHero.GetXiuZhenRecord())
        SetNumber(IDC_STAGE_LIMIT, pRecord->nTrainLimit);
    CPlayer* pSpirit = g_objHero.FindHolySpirit();
    // A spirit of level 0 is treated like no spirit: the level line shows 0 and the experience
    // stays empty.
    if (pSpirit && pSpirit->GetLevel() > 0) {
        FormatGameText(sz, sizeof sz, GameText(kTextLevel), {pSpirit->GetLevel()});
        SetText(IDC_SPIRIT_LEVEL, sz);
        FormatExpPercent(sz, sizeof sz, pSpirit->GetExp(), g_objHero.CheckLevelData(8, pSpirit->GetLevel()));
        SetText(IDC_SPIRIT_EXP, sz);
        SetNumber(IDC_CULTIVATION, g_objHero.m_nCultivationPoints);
        SetNumber(IDC_MERCENARY, GetMercenaryHelper() ? GetMercenaryHelper()->GetLevel() : 0);
    } else {
        FormatGameText(sz, sizeof sz, GameText(kTextLevel), {0});
        SetText(IDC_SPIRIT_LEVEL, sz);
        SetText(IDC_SPIRIT_EXP, "");
    }
}

BOOL CDlgRoleDetail::OnEvent(int nEvent) {
    // The base class handles the event first, and its result is returned whether or not the page
    // reacts to the event.
    const BOOL bResult = CKvDialog::OnEvent(nEvent);
    if (nEvent == kEventFamily) RefreshFamily();
    if (nEvent == kEventTitle) SetTitle();
    if (nEvent == kEventMercenary) SetNumber(IDC_MERCENARY, GetMercenaryHelper() ? GetMercenaryHelper()->GetLevel() : 0);
    return bResult;
}

void CDlgRoleDetail::DrawBattlePower() {
    IGameDataSet* pData = GameDataSetQuery();
    // One animation holds the digits, a frame for each. If the data set or the animation is not
    // there, nothing is drawn.
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(DetailControlAni(*this), "BattlePower", 1, 30000) : nullptr;
    if (!pAni) return;
    RECT rc{};
    GetWindowRect(&rc);
    int x = rc.left + GameTextNumber(kTextDigitsX);
    if (x == 0) x = kDefaultDigitsX;
    int y = rc.top + GameTextNumber(kTextDigitsY);
    if (y == 0) y = kDefaultDigitsY;
    int nWidth = GameTextNumber(kTextDigitsWidth);
    if (nWidth == 0) nWidth = kDefaultDigitsWidth;
    int nStep = GameTextNumber(kTextDigitsStep);
    if (nStep == 0) nStep = kDefaultDigitsStep;
    char szDigits[16];
    // The number of characters is needed for centring; a 32-bit number has at most 11 with its
    // sign, so the buffer holds it.
    const int nDigits = std::snprintf(szDigits, sizeof szDigits, "%d", m_nBattlePower);
    // Half of the unused width goes to the left of the digits. With a width of 120 and a step of
    // 18, four digits take 72 and start 24 to the right; seven take 126 and start 3 to the left of
    // the box.
    x += (nWidth - nDigits * nStep) / 2;
    for (const char* p = szDigits; *p; ++p) {
        // The digit's value is the frame number. A minus sign is not drawn but still takes up a
        // step.
        if (*p >= '0' && *p <= '9') pAni->Show(*p - '0', x, y, 0, 0);
        x += nStep;
    }
}

BOOL CDlgRoleDetail::Show() {
    CJxDialog::Show();
    // A hidden page stops here, which spares it the reading of values and the drawing of digits.
    if (!IsWindowVisible()) return TRUE;
    char sz[64];
    std::snprintf(sz, sizeof sz, "%u/%u", g_objHero.GetLife(), g_objHero.GetMaxLife());
    SetText(IDC_LIFE, sz);
    std::snprintf(sz, sizeof sz, "%u/%u", g_objHero.GetMana(), g_objHero.GetMaxMana());
    SetText(IDC_MANA, sz);
    // The division is by whole numbers and drops the remainder, so 20 shows as 3.
    SetNumber(IDC_TUTOR_EXP, g_objHero.GetTutorExp() / 6);
    // The total is kept in the member because DrawBattlePower and GetBattlePower read it from
    // there, so it has to be set before the digits are drawn below.
    m_nBattlePower = GetBattlePowerManager() ? GetBattlePowerManager()->GetTotalPower() : 0;
    SetNumber(IDC_BATTLE_POWER, m_nBattlePower);
    // The PK label and value are visible only above 0; the number is written only then.
    const bool bPk = g_objHero.m_nPkValue > 0;
    Sta(IDC_PK)->ShowWindow(bPk ? SW_SHOW : SW_HIDE);
    Sta(IDC_PK_LABEL)->ShowWindow(bPk ? SW_SHOW : SW_HIDE);
    if (bPk) SetNumber(IDC_PK, g_objHero.m_nPkValue);
    Img(IDC_PORTRAIT)->SetIcon(nullptr, g_objHero.GetFace() & 0xFFFF, g_objHero.GetLook() & 0xFFFF, 3, 0);
    // The defence values are read again here, with their tips, so that a change shows while the
    // page stays open and not only after the next Refresh.
    SetNumber(IDC_DEFENCE, g_objHero.GetDefence());
    SetNumber(IDC_MAGIC_DEFENCE, g_objHero.GetMagicDefence());
    RefreshTips();
    // The digits come last so that they lie over the page, which the base class has already drawn.
    DrawBattlePower();
    return TRUE;
}

LRESULT CDlgRoleDetail::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // The parameter is nonzero when the window is about to be shown and zero when it is about
        // to be hidden.
        if (wParam) {
            if (ITutor* pTutor = GetTutor()) pTutor->SendTutorAction107();
            // The tutor line starts hidden at each showing and Refresh does not touch it; it
            // appears once RefreshTutorLine is called and finds a share of at least 1.
            Sta(IDC_TUTOR_LINE)->ShowWindow(SW_HIDE);
            Sta(IDC_TUTOR_LINE_VALUE)->ShowWindow(SW_HIDE);
            if (CJxCtrl* pButton = GetCtrl(IDC_TUTOR_BLESSING)) pButton->ShowWindow(SW_HIDE);
            Refresh();
        } else {
            PostCmd(kCmdReleaseRoleButton, kDataReleaseRoleButton);
            // The guide is told once for each time the flag was set: hiding the page clears it, so
            // later closings stay silent until SetGuideNotify sets it again.
            if (m_bGuideNotify) GetBeginnerTaskManager().OnKindEvent(20);
            m_bGuideNotify = FALSE;
        }
    }
    // The base class still receives the message, after the page has been filled or the closing
    // steps are done.
    return CKvDialog::WindowProc(message, wParam, lParam);
}
