/*
 * Shows four exclusive check pairs and carries out the choice made in each. A click reaches its
 * handler through MessageMap; the handler sets the pair with CheckPair and then applies the choice
 * to the light mode, the map and main window, the chat, or the hero and the server. OnInitDialog
 * applies the names choice through its handler, while LoadDefaults and ShowHeadwearState touch
 * nothing but the checks. The headwear pair is read from the hero, so the hero's state must be
 * current when it is shown.
 */
#include "ui/character/DlgSetupGraph.h"

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/ArmorLook.h"
#include "messages/MsgStringAction.h"
#include "platform/data/ClientDataRecords.h"

// The light handlers write LIGHT_SIMPLE (1) or LIGHT_REAL (2) here; the checks are a separate
// record of the choice.
extern int g_nShadowMode;

namespace {

constexpr int kGraphChannel = 2005;
constexpr unsigned kGraphRed = 0xFF0000;
constexpr DWORD kCmdShowNames = 114;
constexpr DWORD kTextNamesFormat = 61146;
constexpr DWORD kTextWeatherFormat = 61149;
constexpr DWORD kGraphOn = 61147;
constexpr DWORD kGraphOff = 61148;
constexpr DWORD kTextHeadwearHidden = 290076;
constexpr DWORD kTextHeadwearShown = 290075;
constexpr DWORD kGraphTipColor = 0xFFFFFFFF;

// The statics: id, text and tooltip (0 for none).
struct GraphText {
    int nId;
    DWORD idText;
    DWORD idTip;
};
// A row's position here is also its index in m_staText: DoDataExchange binds by it and
// OnInitDialog sets text and tooltip by it. A row left out would be filled with zeros and bind
// control id 0. Text ids may repeat: 310209 stands in three rows, each with its own tooltip.
constexpr GraphText kGraphTexts[CDlgSetupGraph::STATIC_COUNT] = {
    {5491, 310205, 0},      {5492, 310206, 61144},  {5493, 310207, 61145},  {5497, 310208, 0},
    {5498, 310209, 310216}, {5499, 310210, 310217}, {5494, 310211, 0},      {5495, 310209, 310218},
    {5496, 310210, 310219}, {5502, 310212, 0},      {5500, 310209, 310220}, {5501, 310210, 310221},
};

// One check of a pair on, the other off.
void CheckPair(CKvCheck& on, CKvCheck& off) {
    on.SetChecked(1);
    off.SetChecked(0);
}

}  // namespace

CDlgSetupGraph::CDlgSetupGraph(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgSetupGraph::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIGHT_REAL, m_chkLightReal);
    DDX_Control(pDX, IDC_LIGHT_SIMPLE, m_chkLightSimple);
    DDX_Control(pDX, IDC_NAMES_ON, m_chkNamesOn);
    DDX_Control(pDX, IDC_NAMES_OFF, m_chkNamesOff);
    DDX_Control(pDX, IDC_WEATHER_ON, m_chkWeatherOn);
    DDX_Control(pDX, IDC_WEATHER_OFF, m_chkWeatherOff);
    DDX_Control(pDX, IDC_HEADWEAR_HIDDEN, m_chkHeadwearHidden);
    DDX_Control(pDX, IDC_HEADWEAR_SHOWN, m_chkHeadwearShown);
    DDX_Control(pDX, IDC_BACKGROUND, m_imgBackground);
    for (int i = 0; i < STATIC_COUNT; ++i) DDX_Control(pDX, kGraphTexts[i].nId, m_staText[i]);
}

void CDlgSetupGraph::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_LIGHT_REAL, [this] { OnLightReal(); });
    PushMsgMap(WM_COMMAND, IDC_LIGHT_SIMPLE, [this] { OnLightSimple(); });
    PushMsgMap(WM_COMMAND, IDC_NAMES_ON, [this] { OnNames(TRUE); });
    PushMsgMap(WM_COMMAND, IDC_NAMES_OFF, [this] { OnNames(FALSE); });
    PushMsgMap(WM_COMMAND, IDC_WEATHER_ON, [this] { OnWeather(TRUE); });
    PushMsgMap(WM_COMMAND, IDC_WEATHER_OFF, [this] { OnWeather(FALSE); });
    // The flag means hidden for this pair, whereas TRUE means on for names and weather.
    PushMsgMap(WM_COMMAND, IDC_HEADWEAR_HIDDEN, [this] { OnHeadwear(TRUE); });
    PushMsgMap(WM_COMMAND, IDC_HEADWEAR_SHOWN, [this] { OnHeadwear(FALSE); });
}

void CDlgSetupGraph::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgBackground.SetIconStyle("DialogSetGraph", 2, -1, nullptr);
}

BOOL CDlgSetupGraph::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgBackground, FALSE);
    for (CKvCheck* pCheck : {&m_chkLightReal, &m_chkLightSimple, &m_chkNamesOn, &m_chkNamesOff, &m_chkWeatherOn,
                             &m_chkWeatherOff, &m_chkHeadwearHidden, &m_chkHeadwearShown})
        AddCtrl(pCheck);
    for (CKvStatic& sta : m_staText) AddCtrl(&sta, FALSE);
    // Names first: applying them speaks in the chat, once, here.
    OnNames(TRUE);
    m_chkLightReal.SetChecked(0);
    // Set directly, because OnWeather would also add a chat line.
    CheckPair(m_chkWeatherOn, m_chkWeatherOff);
    // The page shows simple while the value stays as it is until the player
    // chooses or a record is loaded.
    m_chkLightSimple.SetChecked(1);
    ShowHeadwearState();
    for (int i = 0; i < STATIC_COUNT; ++i) {
        m_staText[i].SetWindowTextA(GameText(kGraphTexts[i].idText));
        if (kGraphTexts[i].idTip) m_staText[i].SetTipShow(GameText(kGraphTexts[i].idTip), kGraphTipColor, nullptr);
    }
    return TRUE;
}

// Nothing is applied here: no chat line, no call to the map, no posted command and no write to
// g_nShadowMode. A caller that wants the states to take effect has to do that separately.
void CDlgSetupGraph::LoadDefaults() {
    CheckPair(m_chkNamesOn, m_chkNamesOff);
    CheckPair(m_chkWeatherOn, m_chkWeatherOff);
    CheckPair(m_chkLightSimple, m_chkLightReal);
    ShowHeadwearState();
}

// Has to run again whenever the hero's headwear state changes by a way other than OnHeadwear,
// since nothing here watches the hero.
void CDlgSetupGraph::ShowHeadwearState() {
    if (g_objHero.IsHeadwearHidden())
        CheckPair(m_chkHeadwearHidden, m_chkHeadwearShown);
    else
        CheckPair(m_chkHeadwearShown, m_chkHeadwearHidden);
}

void CDlgSetupGraph::OnLightReal() {
    if (g_nShadowMode != LIGHT_REAL) g_nShadowMode = LIGHT_REAL;
    CheckPair(m_chkLightReal, m_chkLightSimple);
}

void CDlgSetupGraph::OnLightSimple() {
    g_nShadowMode = LIGHT_SIMPLE;
    CheckPair(m_chkLightSimple, m_chkLightReal);
}

// Compares nothing with the former state, so a repeated call with the same value speaks in the
// chat and posts the command again.
void CDlgSetupGraph::OnNames(BOOL bOn) {
    if (bOn)
        CheckPair(m_chkNamesOn, m_chkNamesOff);
    else
        CheckPair(m_chkNamesOff, m_chkNamesOn);
    GetChatMsgManager().AddMsgFormat(kGraphChannel, GameText(kTextNamesFormat), {GameText(bOn ? kGraphOn : kGraphOff)});
    // Without a map, the checks, the chat line and the posted command still carry the choice.
    if (CGameMap* pMap = GetGameMap()) pMap->SetShowNames(bOn);
    PostCmd(kCmdShowNames, bOn ? 1 : 0);
}

// The state is handed to nothing but the chat, so the check pair is the only place in this class
// that holds it.
void CDlgSetupGraph::OnWeather(BOOL bOn) {
    if (bOn)
        CheckPair(m_chkWeatherOn, m_chkWeatherOff);
    else
        CheckPair(m_chkWeatherOff, m_chkWeatherOn);
    GetChatMsgManager().AddMsgFormat(kGraphChannel, GameText(kTextWeatherFormat), {GameText(bOn ? kGraphOn : kGraphOff)});
}

// Hiding sets look 0; showing finds the garment record for the hero's holy spirit look and takes
// its idHead. Only the low 16 bits of the variant enter the lookup, so 0x20003 counts as 3.
// Without a record the look stays as it was, but the checks, the chat line and the message go
// ahead.
void CDlgSetupGraph::OnHeadwear(BOOL bHidden) {
    CHero& hero = g_objHero;
    if (bHidden) {
        CheckPair(m_chkHeadwearHidden, m_chkHeadwearShown);
        GetChatMsgManager().AddMsgById(static_cast<int>(kTextHeadwearHidden), kGraphChannel, kGraphRed);
        hero.SetHeadwearLook(0);
    } else {
        CheckPair(m_chkHeadwearShown, m_chkHeadwearHidden);
        GetChatMsgManager().AddMsgById(static_cast<int>(kTextHeadwearShown), kGraphChannel, kGraphRed);
        // A look below 1,000,000 takes the form's variant as its millions.
        if (const platform::data::CGarmentInfo* pRecord =
                QueryArmorLook(hero.GetHolySpiritLook(), hero.GetHolySpiritVariant() & 0xFFFF))
            hero.SetHeadwearLook(pRecord->idHead);
    }
    CMsgStringAction msg;
    // The value sent means shown, the reverse of bHidden: hiding sends 0 and showing sends 1. It
    // goes out only if Create succeeds, and the local look is not rolled back otherwise.
    if (msg.Create(STRACT_ROLE_LOOK, static_cast<DWORD>(bHidden ? 0 : 1))) msg.Send();
}
