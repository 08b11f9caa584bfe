/*
 * Shows one player's details and lets the user act on that player. SetCard makes the window
 * visible, empties it through Reset, and then lets one of two fill methods copy a member record
 * that the hero object already holds. The fills also set m_bGodBless and m_strIdentity, which Show
 * and ShowFlyTip read later when drawing. The add buttons work from the name displayed in
 * m_staName, not from a stored id, so they look the player up again at each click.
 */
#include "ui/organisation/DlgPlayerCard.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gui/GuiDraw.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "ui/relations/RelationCardFields.h"

namespace {

constexpr DWORD kCardTextSystem = 2005;
constexpr DWORD kCardRed = 0xff0000;

// A null name counts as not the hero. The comparison is exact, including case.
bool IsHeroName(const char* pszName) { return pszName && std::strcmp(pszName, g_objHero.GetName()) == 0; }

// A 16-byte name field as text, whether or not it is terminated.
std::string FieldText(const char* pszField) { return std::string(pszField, strnlen(pszField, 16)); }

// Only the exact posts 100, 50 and 10 have their own text. Any other value, 99 for example, gets
// 128105.
DWORD CorpsPostText(WORD usPost) {
    switch (usPost) {
    case 100: return 128100;
    case 50: return 128101;
    case 10: return 128104;
    default: return 128105;
    }
}

}  // namespace

// The index here is the slot in m_staLabel. Slot 0 keeps the text that OnInitDialog gives it,
// while slots 1 to 5 are cleared by Reset and written again by each fill.
const int CDlgPlayerCard::kLabelIds[6] = {1927, 1928, 1929, 1930, 1931, 1932};

CDlgPlayerCard::CDlgPlayerCard() : CKvDialog(IDD) {}

void CDlgPlayerCard::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // The bound controls have different classes, so the table holds them through their common base
    // pointer.
    const struct {
        int nId;
        CJxCtrl* pCtrl;
    } kBound[] = {
        {IDC_TITLE, &m_staTitle},         {IDC_NAME, &m_staName},           {IDC_LEVEL, &m_staLevel},
        {IDC_SPOUSE, &m_staSpouse},       {IDC_PROFESSION, &m_staProfession}, {IDC_RANK, &m_staRank},
        {IDC_VALUE1, &m_staValue1},       {IDC_VALUE2, &m_staValue2},       {IDC_IDENTITY, &m_staIdentity},
        {IDC_TERM, &m_staTerm},           {IDC_PORTRAIT, &m_imgPortrait},   {IDC_CLOSE, &m_btnClose},
        {IDC_HELP, &m_btnHelp},           {IDC_GOD_BLESS, &m_btnGodBless},  {IDC_PRIVATE_CHAT, &m_btnPrivateChat},
        {IDC_ADD_CONTACT, &m_btnAddContact}, {IDC_ADD_FRIEND, &m_btnAddFriend},
        {IDC_ADD_CHAT_FRIEND, &m_btnAddChatFriend},
    };
    for (const auto& b : kBound) DDX_Control(pDX, b.nId, *b.pCtrl);
    for (int i = 0; i < 6; ++i) DDX_Control(pDX, kLabelIds[i], m_staLabel[i]);
}

void CDlgPlayerCard::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_PRIVATE_CHAT, &CDlgPlayerCard::OnPrivateChat);
    PushMsgMap(WM_COMMAND, IDC_ADD_CONTACT, &CDlgPlayerCard::OnAddContact);
    PushMsgMap(WM_COMMAND, IDC_ADD_FRIEND, &CDlgPlayerCard::OnAddFriend);
    PushMsgMap(WM_COMMAND, IDC_ADD_CHAT_FRIEND, &CDlgPlayerCard::OnAddChatFriend);
}

BOOL CDlgPlayerCard::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_imgPortrait.SetIconStyle(nullptr, 3, -1, "Nsyheadrim");
    AddCtrl(&m_imgPortrait, FALSE);
    for (CKvStatic* pSta : {&m_staTitle, &m_staName, &m_staLevel, &m_staSpouse, &m_staProfession, &m_staRank,
                            &m_staValue1, &m_staValue2, &m_staTerm})
        AddTextCtrl(*this, *pSta);
    // This control shows a picture, not text: its background is set to an insignia, and the
    // matching name appears only in the fly tip.
    AddCtrl(&m_staIdentity, FALSE);
    for (CKvStatic& sta : m_staLabel) AddTextCtrl(*this, sta);
    for (CKvButton* pBtn : {&m_btnClose, &m_btnHelp, &m_btnGodBless, &m_btnPrivateChat, &m_btnAddContact,
                            &m_btnAddFriend, &m_btnAddChatFriend})
        AddCtrl(pBtn);
    // These are the corps card's labels. The syndicate fill replaces slots 1 to 5 with its own
    // selection.
    const DWORD kLabelTexts[6] = {61053, 61054, 61055, 61072, 61056, 61058};
    for (int i = 0; i < 6; ++i) m_staLabel[i].SetWindowTextA(GameText(kLabelTexts[i]));
    // Set directly, because the Reset below returns at once while the window is hidden.
    m_bGodBless = 0;
    m_btnAddChatFriend.SetTipShow(GameText(300241));
    m_btnGodBless.ShowWindow(SW_HIDE);
    Reset();
    return TRUE;
}

void CDlgPlayerCard::Reset() {
    // On a hidden window nothing is emptied, which is why SetCard calls ShowWindow before Reset.
    if (!IsWindowVisible()) return;
    for (int i = 1; i < 6; ++i) m_staLabel[i].SetWindowTextA(nullptr);
    for (CKvStatic* pSta : {&m_staValue2, &m_staSpouse, &m_staProfession, &m_staRank, &m_staValue1, &m_staLevel,
                            &m_staTerm})
        pSta->SetWindowTextA(nullptr);
    for (CKvButton* pBtn : {&m_btnAddFriend, &m_btnPrivateChat, &m_btnAddContact}) pBtn->ShowWindow(SW_HIDE);
    m_bGodBless = 0;
    m_imgPortrait.ClearIcon();
    // GetChatName returns an empty string from here until a syndicate fill stores a name.
    std::memset(m_szChatName, 0, sizeof m_szChatName);
    m_staIdentity.SetBackGroundAni(nullptr);
    m_strIdentity.clear();
}

// Zero is shown as words instead of a digit. The largest DWORD, 4294967295, has 10 digits and so
// fits the buffer easily.
void CDlgPlayerCard::SetMemberValue(CKvStatic& sta, DWORD dwValue) {
    char szText[32];
    if (dwValue == 0)
        SafeStrCopy(szText, sizeof szText, GameText(160703));
    else
        std::snprintf(szText, sizeof szText, "%u", static_cast<unsigned>(dwValue));
    sta.SetWindowTextA(szText);
}

// Sets the button both ways on each call, since Reset does not hide it. The hero's own name never
// gets the button, whatever the stranger test says.
void CDlgPlayerCard::ShowChatFriendButton(const char* pszName) {
    const bool bStranger = g_objHero.IsStrangerByName(pszName) && !IsHeroName(pszName);
    m_btnAddChatFriend.ShowWindow(bStranger ? SW_SHOW : SW_HIDE);
}

// A null or empty name leaves the name field and the contact and friend buttons alone, but the
// fill for the type still runs. A type other than the three known ones fills nothing.
void CDlgPlayerCard::SetCard(const char* pszName, int nType) {
    // The card is shown first, so that emptying it takes.
    ShowWindow(SW_SHOW);
    Reset();
    CHero& hero = g_objHero;
    const bool bNamed = pszName && *pszName;
    if (bNamed) {
        m_staName.SetWindowTextA(pszName);
        if (!IsHeroName(pszName)) {
            // The contact button is withheld if either friend lookup succeeds, the friend button
            // only if lookup 0 does. A name found only by lookup 1 therefore gets the friend
            // button and no contact button.
            const bool bFriend = hero.GetFriendByName(pszName, 0) || hero.GetFriendByName(pszName, 1);
            if (!bFriend && !hero.GetContactByName(pszName)) m_btnAddContact.ShowWindow(SW_SHOW);
            if (!hero.GetFriendByName(pszName, 0)) m_btnAddFriend.ShowWindow(SW_SHOW);
        }
    }
    if (nType == TYPE_SYNDICATE || nType == TYPE_OTHER_SYNDICATE)
        FillSyndicateMember(bNamed ? pszName : "", nType);
    else if (nType == TYPE_CORPS)
        FillCorpsMember();
    // Has to follow the fill, because Reset cleared the blessing flag and only the fill sets it
    // again.
    m_btnGodBless.ShowWindow(HasGodBless() ? SW_SHOW : SW_HIDE);
}

// Everything displayed comes from the manager's queried member record. The name passed in serves
// only for the private chat and for recognising the hero.
void CDlgPlayerCard::FillSyndicateMember(const char* pszName, int nType) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (!pSyn) return;
    // Rank names depend on the syndicate type, so a member of another syndicate needs the type of
    // the queried one.
    const int nSynType = nType == TYPE_SYNDICATE ? pSyn->GetSynType() : pSyn->GetQueriedSynType();
    // In the hero's own syndicate the hero's own card gets no private chat button. A card from
    // another syndicate always gets it.
    if (nType == TYPE_OTHER_SYNDICATE || !IsHeroName(pszName)) {
        SafeStrCopy(m_szChatName, sizeof m_szChatName, pszName);
        m_btnPrivateChat.ShowWindow(SW_SHOW);
    }
    char szText[256];
    // Key 9999 asks for the syndicate type's word for the organisation, not for a rank title.
    FormatGameText(szText, sizeof szText, GameText(63014), {QueryRankName(9999, nSynType)});
    m_staTitle.SetWindowTextA(szText);

    const CSyndicateManager::QueriedMember& member = pSyn->GetQueriedMember();
    // Reduced to 0 or 1 because HasGodBless tests bit 0 only. Stored raw, a value of 2 would read
    // as no blessing.
    m_bGodBless = member.dwBlessing != 0 ? 1 : 0;
    m_staLabel[1].SetWindowTextA(GameText(61054));
    m_staSpouse.SetWindowTextA(FieldText(member.szSpouse).c_str());
    m_staLabel[2].SetWindowTextA(GameText(61055));
    m_staProfession.SetWindowTextA(ProfessionName(g_objHero.GetProfessionInfo(member.ucProfession)));
    m_staLabel[3].SetWindowTextA(GameText(61058));
    if (const char* pszRank = QueryRankName(member.usRank, nSynType)) m_staRank.SetWindowTextA(pszRank);

    // Identity 0 and an identity without a record both end in the default insignia and text
    // 161022.
    const platform::data::CNobilityInfo* pRecord =
        member.ucIdentity != 0 ? FindNobilityRecord(member.ucIdentity) : nullptr;
    if (pRecord) {
        m_staIdentity.SetBackGroundAni(pRecord->strInsignia.c_str());
        m_strIdentity = pRecord->strName;
    } else {
        m_staIdentity.SetBackGroundAni("InsigniaNoble01");
        m_strIdentity = GameText(161022);
    }

    m_staLabel[4].SetWindowTextA(GameText(160700));
    SetMemberValue(m_staValue1, member.dwValue1);
    m_staLabel[5].SetWindowTextA(GameText(160699));
    SetMemberValue(m_staValue2, member.dwValue2);
    std::snprintf(szText, sizeof szText, "%d", member.nLevel);
    m_staLevel.SetWindowTextA(szText);
    // The look number packs two values: 1230045 gives 123 from the upper digits and 45 from the
    // lower four.
    ShowPortrait(m_imgPortrait, member.dwLook / 10000 % 1000, member.dwLook % 10000);

    const WORD usRank = member.usRank;
    // Only these four ranks of the hero's own syndicate show a term. The value is split by decimal
    // digits: 12345678 gives 12, 34 and 56, and the last two digits are dropped.
    if (nType == TYPE_SYNDICATE && (usRank == 680 || usRank == 840 || usRank == 880 || usRank == 980)) {
        const DWORD v = pSyn->GetTermValue();
        FormatGameText(szText, sizeof szText, GameText(160418),
                       {static_cast<unsigned>(v / 1000000), static_cast<unsigned>(v % 1000000 / 10000),
                        static_cast<unsigned>(v % 10000 / 100)});
        m_staTerm.SetWindowTextA(szText);
    }
    ShowChatFriendButton(FieldText(member.szName).c_str());
}

// The title is written before the record is checked, so it appears even when there is no queried
// member. No chat name is stored here and the private chat button stays hidden.
void CDlgPlayerCard::FillCorpsMember() {
    m_staTitle.SetWindowTextA(GameText(129038));
    const CHero::QueriedMember* pMember = g_objHero.GetQueriedMember();
    if (!pMember) return;
    const DWORD kLabelTexts[5] = {61054, 61055, 61072, 61056, 61058};
    // Shifted by one slot to keep label 0. The texts must be written on every fill, as Reset
    // blanked them.
    for (int i = 0; i < 5; ++i) m_staLabel[i + 1].SetWindowTextA(GameText(kLabelTexts[i]));
    m_bGodBless = pMember->dwBlessing != 0 ? 1 : 0;
    // The corps card reuses the syndicate card's controls for other data: the post goes to
    // m_staValue2, dwValue to m_staRank and sPk to m_staValue1.
    m_staValue2.SetWindowTextA(GameText(CorpsPostText(pMember->usPost)));
    m_staSpouse.SetWindowTextA(FieldText(pMember->szSpouse).c_str());
    m_staProfession.SetWindowTextA(ProfessionName(g_objHero.GetProfessionInfo(pMember->ucProfession)));
    char szText[32];
    std::snprintf(szText, sizeof szText, "%u", static_cast<unsigned>(pMember->dwValue));
    m_staRank.SetWindowTextA(szText);
    std::snprintf(szText, sizeof szText, "%d", static_cast<int>(pMember->sPk));
    m_staValue1.SetWindowTextA(szText);
    std::snprintf(szText, sizeof szText, "%d", static_cast<int>(pMember->ucLevel));
    m_staLevel.SetWindowTextA(szText);
    ShowPortrait(m_imgPortrait, pMember->dwLook / 10000 % 1000, pMember->dwLook % 10000);
    ShowChatFriendButton(FieldText(pMember->szName).c_str());
}

// --- drawing ------------------------------------------------------------------------------------

BOOL CDlgPlayerCard::Show() {
    // The base class draws first, so the blessing picture ends up on top of the dialog.
    const BOOL bShown = CKvDialog::Show();
    if (bShown && HasGodBless()) {
        RECT rc{0, 0, 0, 0};
        // The button serves as the position marker for the animation, which starts at its upper
        // left corner.
        m_btnGodBless.GetWindowRect(&rc);
        platform::gui::DrawLoopingPicture(g_szControlAni, "GodBless", timeGetTime(), rc.left, rc.top);
    }
    return bShown;
}

void CDlgPlayerCard::ShowFlyTip() {
    if (m_btnGodBless.IsWindowVisible() && m_btnGodBless.IsMouseIntersect()) {
        RECT rc{0, 0, 0, 0};
        m_btnGodBless.GetWindowRect(&rc);
        DrawGodBlessTip(rc);
    }
    // A corps card leaves m_strIdentity empty after Reset, so it has no insignia tip.
    if (m_staIdentity.IsWindowVisible() && m_staIdentity.IsMouseIntersect() && !m_strIdentity.empty()) {
        RECT rc{0, 0, 0, 0};
        m_staIdentity.GetWindowRect(&rc);
        ShowNormalMsgBox(m_strIdentity.c_str(), rc.left, rc.top, 4, 0xffffff, 0);
    }
}

// --- the buttons ----------------------------------------------------------------------------------

void CDlgPlayerCard::OnPrivateChat() { PostCmd(472, 0); }

void CDlgPlayerCard::OnAddContact() {
    char szName[32];
    SafeStrCopy(szName, sizeof szName, m_staName.GetWindowTextString().c_str());
    g_objHero.AddContactPerson(szName);
}

void CDlgPlayerCard::OnAddFriend() {
    // The player has to be in the player set at the time of the click. If not, the click has no
    // effect.
    CPlayer* pPlayer = GetPlayerSet().GetPlayerByName(m_staName.GetWindowTextString().c_str());
    if (!pPlayer) return;
    // With a mentor relation to this player, command 3920 is posted with the id in place of the
    // friend request.
    if (g_objHero.HasMentorRelationName(pPlayer->GetName()))
        PostCmd(3920, pPlayer->GetID());
    else
        g_objHero.ApplyAddFriend(pPlayer->GetID(), 0);
}

void CDlgPlayerCard::OnAddChatFriend() {
    const std::string strName = m_staName.GetWindowTextString();
    CPlayer* pPlayer = GetPlayerSet().GetPlayerByName(strName.c_str());
    if (!pPlayer) return;
    CHero& hero = g_objHero;
    // The two refusals come first, and each puts a line in the chat. Only a player who passes both
    // is sent a query, by name and not by id.
    if (hero.IsRelationRecord(pPlayer->GetID())) {
        g_objChatMsgManager.AddMsgById(300239, kCardTextSystem, kCardRed);
    } else if (hero.IsFriend(pPlayer->GetID())) {
        char szText[64];
        FormatGameText(szText, sizeof szText, GameText(300240), {strName.c_str()});
        g_objChatMsgManager.AddMsg(szText, kCardTextSystem, kCardRed, 0, 0, 0);
    } else {
        hero.SendFriendQuery(strName.c_str());
    }
}
