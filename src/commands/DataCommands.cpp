// The commands that carry a value tree (message 1127): each reads the entries
// it needs from the tree, numbered ("<n>_MY_DATA_INT_INDEX") or named, and
// acts. A read never fails: a missing entry reads as 0 or as an empty text.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/MyData.h"
#include "base/MyDataParser.h"
#include "chat/ChatFaceManager.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/DlgContinuePrompt.h"
#include "gui/DlgMovieWindows.h"
#include "gui/SmallPrompts.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/MultiInfoManager.h"
#include "map/LeaveMsg.h"
#include "platform/core/Shell.h"
#include "platform/data/ClientData.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxBaseWindow.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "shell/MyShellDlg.h"
#include "social/LeaveMsgManager.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgNumenSelect.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgLightEffect.h"
#include "ui/main/DlgTimedNotice.h"
#include "ui/main/MainPanelDialogs.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/TradeDialogs.h"
#include "views/MissionManager.h"

namespace {

// --- reading the tree ------------------------------------------------------

CMyData& Entry(CMyData& data, int nIndex) {
    // Index 3 gives the key "3_MY_DATA_INT_INDEX". The longest int has 11 characters with its
    // sign, so with the 18 of the suffix and the end mark the key takes at most 30 of the 32
    // bytes.
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, "%d%s", nIndex, MY_DATA_INT_INDEX_SUFFIX);
    data.Item(nIndex);
    // The reference is writable, so the same helper serves to fill a tree: AskAboutName stores its
    // name through it.
    return data[szKey];
}
// The type is tested before the value is taken, so a text entry holding "5" reads as 0 and is not
// converted. A result of 0 therefore does not tell a stored 0 from a missing or wrongly typed
// entry; a caller that must know checks the type itself.
int IntOf(const CMyData& node) { return node.GetType() == CMyData::TYPE_INT ? node.GetInt() : 0; }
// The text is copied into a string of its own, so callers may keep it after the tree changes. An
// integer entry gives an empty text, not its digits.
std::string TextOf(const CMyData& node) {
    return node.GetType() == CMyData::TYPE_STRING ? std::string(node.GetString().c_str()) : std::string();
}
// The tree is taken as non-const because Entry looks its keys up through a non-const reference; a
// caller holding a const tree has to work on a copy, as SetCreatureState does.
int ReadInt(CMyData& data, int nIndex) { return IntOf(Entry(data, nIndex)); }
std::string ReadText(CMyData& data, int nIndex) { return TextOf(Entry(data, nIndex)); }
BOOL IsIntEntry(CMyData& data, int nIndex) { return Entry(data, nIndex).GetType() == CMyData::TYPE_INT; }
// Named entries are looked up by the bare name, without the index suffix, but follow the same type
// rule as the numbered ones.
int ReadNamedInt(CMyData& data, const char* pszName) { return IntOf(data[pszName]); }
std::string ReadNamedText(CMyData& data, const char* pszName) { return TextOf(data[pszName]); }

// --- the commands ----------------------------------------------------------

void OpenPlayerInfo(CMyData& data) {
    // Entry 0 is the player's name and entry 1 picks the window: 4 and 5 each have their own, and
    // another value, or a missing one read as 0, opens nothing.
    const std::string strName = ReadText(data, 0);
    switch (ReadInt(data, 1)) {
    case 4:
        GetDlgPlayerInfo744().ShowWindow(SW_SHOW);
        GetDlgPlayerInfo744().ShowPlayer(strName.c_str());
        break;
    case 5:
        GetDlgPlayerInfo745().ShowWindow(SW_SHOW);
        GetDlgPlayerInfo745().ShowPlayer(strName.c_str(), 5);
        break;
    default: break;
    }
}

void ShowMapDocument(CMyData& data) {
    ReadText(data, 0);
    const int nHandle = ReadInt(data, 1);
    // Nothing is touched unless entry 2 is exactly 1, so a missing entry leaves both windows as
    // they were.
    if (ReadInt(data, 2) != 1) return;
    CDlgMapDocInfo& doc = GetDlgMapDocInfo();
    doc.SetMapHandle(nHandle);
    // The document window is enabled here but not shown; the one visibility change is the hiding
    // of the other window below.
    doc.EnableWindow(TRUE);
    GetDlgNumenSelect().ShowWindow(SW_HIDE);
}

void MarkFriendInvited(OBJID idFriend) {
    // An id that is not among the hero's friends is passed over silently, so callers need not
    // check it first.
    if (CFriendInfo* pFriend = g_objHero.GetFriend(idFriend, 0)) pFriend->inviteMark = 1;
}

void ShowPartnerFace(CMyData& data) {
    const std::string strName = ReadNamedText(data, "name");
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    // Without a manager this is false by short circuit, so a true bKnown also proves pChater is
    // not null, which the call at the end relies on.
    const BOOL bKnown = pChater && pChater->IsPartnerKnown(strName.c_str(), 0);
    CChatHeadItem* pFace = GetChatFaceManager().FindItemByName(strName.c_str(), 0, 0);
    // A known partner is activated even when a face for the name exists. The face's state changes
    // only for a name that is not known, and a name with neither face nor partner does nothing.
    if (pFace && !bKnown) {
        pFace->SetState(1);
        return;
    }
    if (bKnown) pChater->ActivatePartner(strName.c_str());
}

void MarkBagCell(CMyData& data) {
    // Ids travel in the tree as signed ints; the cast brings back the large ones, so a stored -1
    // becomes 4294967295.
    const DWORD idItem = static_cast<DWORD>(ReadNamedInt(data, "itemID"));
    const BOOL bStone = ReadNamedInt(data, "bStone") != 0;
    const BOOL bDisable = ReadNamedInt(data, "bDisable") != 0;
    CDlgItemBag& bag = GetDlgItemBag();
    // bStone picks which of the bag's two selections is set, and bDisable is handed on to either.
    // Commands 787 and 788 reach the same two calls with numbered entries.
    if (bStone)
        bag.SelectItem2(idItem, bDisable);
    else
        bag.SelectItem1(idItem, bDisable);
}

void ShowMissionEntryTip(CMyData& data) {
    const BOOL bPay = ReadNamedInt(data, "bPay") != 0;
    CMyData& mission = data["mission_id"];
    CMissionManager* pMissions = GetMissionManager();
    // The sign-up held is given up first, then the new one asked for.
    pMissions->SendTeleportAccept();
    // An id that is 0, missing or not an integer asks for no new mission, so such a command has
    // just the effect of the call above.
    if (mission.GetType() == CMyData::TYPE_INT && mission.GetInt() != 0)
        pMissions->SendJoinRequest(mission.GetInt(), bPay);
}

void WalkToMissionTarget(CMyData& data) {
    const int nX = ReadNamedInt(data, "targetX");
    const int nY = ReadNamedInt(data, "targetY");
    const std::string strName = ReadNamedText(data, "targetName");
    // The query goes out before the walk starts, whichever of the two ways of walking is taken.
    GetMissionManager()->SendSignQuery();
    // The target's name decides the route: with one, the path manager leads the hero to it;
    // without one, the hero goes straight to the coordinates. Missing coordinates read as 0.
    if (!strName.empty())
        GetAutoPathManager()->MoveTo(nX, nY, strName.c_str(), 1, 0, 1);
    else
        g_objHero.GoTo(nX, nY, 0);
}

void ChooseCreatureSkill(CMyData& data) {
    const DWORD idType = static_cast<DWORD>(ReadNamedInt(data, "IDMagicType"));
    const OBJID idOwner = static_cast<OBJID>(ReadNamedInt(data, "IDOwner"));
    // The owner must be found among the hero's creature roles and the skill among the creature
    // skills; otherwise the command ends before any state changes.
    if (!g_objHero.FindPetRole(idOwner, 0)) return;
    CMagic* pMagic = g_objHero.GetPetMagic(idType);
    if (!pMagic || pMagic->TestTargetFlags(8)) return;
    CDlgBestionMain& main = GetDlgBestionMain();
    // A choice counts as pending while both values are non-zero, and a further command is then
    // dropped rather than replacing it. With skill 0 and owner 12, for example, the new choice is
    // taken.
    if (main.GetChosenMagic() != 0 && main.GetChosenOwner() != 0) return;
    main.SetChosenMagic(idType);
    main.SetChosenOwner(idOwner);
    g_objHero.m_bSkillChoice = TRUE;
    // Posted last, once the skill, its owner and the hero's flag are all set, so that whoever
    // handles it finds the choice complete.
    PostCmd(3755, 0);
}

void NoteCreatureSkillUse(CMyData& data) {
    const OBJID idPet = static_cast<OBJID>(ReadNamedInt(data, "iduser"));
    const DWORD idType = static_cast<DWORD>(ReadNamedInt(data, "usType"));
    if (!g_objHero.GetPetById(idPet)) return;
    CMagic* pMagic = g_objHero.GetPetMagic(idType);
    // The use counts for the beginner task only when the skill is the one ChooseCreatureSkill
    // stored in the dialog. The stored choice is not cleared here.
    if (pMagic && pMagic->GetType() == GetDlgBestionMain().GetChosenMagic())
        GetBeginnerTaskManager().OnEvent(1207, 0);
}

// The dialog is shown when hidden; a shown one gets the event instead.
void ShowOrNotify(CKvDialog& dlg, int nEvent) {
    // Callers set the dialog's data before coming here, so the new values are in place both when
    // it opens and when it receives the event.
    if (!dlg.IsWindowVisible())
        dlg.ShowWindow(SW_SHOW);
    else
        dlg.OnEvent(nEvent);
}

// The notice id under 3, the number of values under 2, the values from 0.
void ShowTimedNotice(CMyData& data) {
    const int nNotice = ReadInt(data, 3);
    const int nCount = ReadInt(data, 2);
    std::vector<std::string> vecText;
    // The count comes from the tree and missing entries read as empty texts, so without the limit
    // a huge count would keep adding empty strings. A count of 0 or less gives a notice with no
    // values.
    for (int i = 0; i < nCount && i < 1024; ++i) vecText.push_back(ReadText(data, i));
    GetDlgTimedNotice().AddNotice(static_cast<DWORD>(nNotice), vecText);
}

void PlayFlashWindow(CMyData& data) {
    const std::string strName = ReadText(data, 0);
    // The entries run x, y, width, height from 1 to 4, the order PlayMovie takes them in, though
    // they are read here from the last to the first.
    const int nHeight = ReadInt(data, 4), nWidth = ReadInt(data, 3), nY = ReadInt(data, 2), nX = ReadInt(data, 1);
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::CMovieTable* pTable = pClient ? pClient->GetMovieTable() : nullptr;
    const platform::data::CMovieInfo* pMovie = pTable ? pTable->Find(strName) : nullptr;
    // The name is a key into the movie table, not a file to play: an unknown name, or a missing
    // table, plays nothing.
    if (pMovie) GetDlgMovieWindow().PlayMovie(pMovie->strMovie.c_str(), nX, nY, nWidth, nHeight);
}

void PlaceWindow(CMyData& data) {
    // Commands 4033, 4034 and 4035 share one numbering: 6 and 7 are the position, 8 the text, 9
    // the show flag, 10 the portrait and 11 the duration. Changing a number here must keep to that
    // layout.
    const int idWindow = ReadInt(data, 5), nX = ReadInt(data, 6), nY = ReadInt(data, 7), nShow = ReadInt(data, 9);
    IDiZarMgr* pGui = QueryGuiMgr();
    CJxBaseWindow* pWnd = pGui ? pGui->QueryWindow(idWindow) : nullptr;
    if (!pWnd) return;
    if (nShow) {
        // The window is held by its base type, and the guard is reached through CKvDialog; a
        // window of another kind gives null from the cast and is shown without this step.
        if (CKvDialog* pDlg = dynamic_cast<CKvDialog*>(pWnd)) pDlg->SetShowGuard(FALSE);
        pWnd->ShowWindow(SW_SHOW);
        pWnd->SetWindowPos(nX, nY);
        return;
    }
    // Before hiding, the window returns to the position its GUI data gives, so a place set by an
    // earlier show does not stay with it.
    const POINT ptHome = pWnd->GetPosGUI();
    pWnd->SetWindowPos(ptHome.x, ptHome.y);
    pWnd->ShowWindow(SW_HIDE);
}

// Creature state codes 1 to 8 give levels 1 to 4, two codes a level.
int CreatureStateLevel(int nCode) { return nCode >= 1 && nCode <= 8 ? (nCode + 1) / 2 : 0; }

void SetCreatureState(const CMyData& data) {
    // The numbered reads need a writable tree and this one is const, so they work on a copy.
    CMyData copy;
    copy.CopyString(data);
    const int nCode = ReadInt(copy, 1);
    const OBJID idCreature = static_cast<OBJID>(ReadInt(copy, 0));
    // Codes 5 and 6 both give level 3, as (5 + 1) / 2 and 7 / 2 rounded down; codes 0 and 9 lie
    // outside the range and give level 0.
    GetDlgBestionBar().SetCreatureState(idCreature, CreatureStateLevel(nCode));
}

// 4008: the name question of command 694 at once; the name travels in a
// registered tree as entry 0, as every poster of 694 sends it.
void AskAboutName(CMyShellDlg& dlg, const std::string& strName) {
    // The body is looked up before the tree is registered, so no registry slot is taken when there
    // is nobody to use it.
    CommandBody pBody = GetCommandTable().FindBody(CMD_STAGE_WINDOWPROC, 694);
    if (!pBody) return;
    CMyData name;
    Entry(name, 0).SetString(strName.c_str());
    CMultiInfoManager* pRegistry = GetMultiInfoManager();
    // Handle 0 is a handle like any other (the registry's first slot).
    const DWORD dwHandle = pRegistry->AddMyData(name);
    if (dwHandle == CMultiInfoManager::INVALID_ID) return;
    // The body is called directly instead of being posted, and gets the handle in place of the
    // tree.
    pBody(dlg, dwHandle);
}

}  // namespace

// Picks the action by command number and hands it the tree; the longer actions are the helpers
// above, the short ones stand in their case. A null tree or an unknown number does nothing.
void CMyShellDlg::OnDataCommand(DWORD dwCmd, CMyData* pData) {
    if (!pData) return;
    CMyData& data = *pData;
    switch (dwCmd) {
    case 86: OnLeaveMsgName(data); break;
    // The braces are needed: C++ does not let a jump to a later case label pass over initialised
    // locals in the same scope.
    case 838: {
        const std::string strName = ReadText(data, 0);
        const int n1 = ReadInt(data, 1), n2 = ReadInt(data, 2), n3 = ReadInt(data, 3);
        OpenChatWithFace(strName.c_str(), n1, n2, n3);
        break;
    }
    case 839: OpenPlayerInfo(data); break;
    // The temporary string lives until the end of this statement, so its pointer holds for the
    // length of the call.
    case 854: GetDlgChatBar().SetTarget(ReadText(data, 0).c_str(), 5000); break;
    case 864: ShowMapDocument(data); break;
    case 3041: GetDlgShowPreview().ShowPreview(data); break;
    case 3433: {
        const std::string strInvitee = ReadNamedText(data, "InviteeName");
        const OBJID idInviter = static_cast<OBJID>(ReadNamedInt(data, "InviterID"));
        // The inviter is marked without condition here, while 4017 marks the friend only when its
        // flag is not 0.
        MarkFriendInvited(idInviter);
        GetDlgGoNowNotice().Open(idInviter, strInvitee.c_str(), 20000);
        break;
    }
    case 3712: ShowPartnerFace(data); break;
    case 787: GetDlgItemBag().SelectItem1(static_cast<DWORD>(ReadInt(data, 0)), ReadInt(data, 1) != 0); break;
    case 788: GetDlgItemBag().SelectItem2(static_cast<DWORD>(ReadInt(data, 0)), ReadInt(data, 1) != 0); break;
    case 3719: MarkBagCell(data); break;
    case 3770: {
        const int nLook = ReadNamedInt(data, "look"), nHair = ReadNamedInt(data, "hair");
        GetDlgViewEquip().SetLookHair(nLook, nHair);
        break;
    }
    case 3822: ShowMissionEntryTip(data); break;
    case 3827: WalkToMissionTarget(data); break;
    case 3953: ChooseCreatureSkill(data); break;
    case 3954: NoteCreatureSkillUse(data); break;
    case 3962: {
        const int n2 = ReadInt(data, 2), n1 = ReadInt(data, 1), n0 = ReadInt(data, 0);
        // Both setters run before the prompt is shown or notified; moving them after it would let
        // the prompt open on the previous offer.
        GetDlgAgreePrompt().SetData(n0, n1, n2);
        // The offer's text is built from the skill, its level and the cost.
        GetDlgAgreePrompt().SetOffer(static_cast<DWORD>(n0), static_cast<DWORD>(n1), static_cast<DWORD>(n2));
        ShowOrNotify(GetDlgAgreePrompt(), 31);
        break;
    }
    case 3971: {
        const std::string strName = ReadNamedText(data, "name");
        const int nHurt = ReadNamedInt(data, "Hurt"), nExp = ReadNamedInt(data, "Exp");
        GetDlgDamageNotice().SetData(strName.c_str(), nHurt, nExp);
        ShowOrNotify(GetDlgDamageNotice(), 41);
        break;
    }
    case 3972: {
        const std::string strName = ReadNamedText(data, "name");
        GetDlgSandbagNotice().SetData(strName.c_str(), ReadNamedInt(data, "Exp"));
        ShowOrNotify(GetDlgSandbagNotice(), 42);
        break;
    }
    case 4007: {
        const std::string strName = ReadText(data, 0);
        const int nValue = IsIntEntry(data, 1) ? ReadInt(data, 1) : 0;
        AddChatFace(strName.c_str(), nValue, 0, 0);
        break;
    }
    case 4008: AskAboutName(*this, ReadText(data, 0)); break;
    case 4017: {
        const int nFlag = ReadInt(data, 5);
        const std::string strName = ReadText(data, 0);
        const OBJID idFriend = static_cast<OBJID>(ReadInt(data, 1));
        if (nFlag != 0) MarkFriendInvited(idFriend);
        GetDlgGoNowPrompt().Open(idFriend, strName.c_str(), nFlag, 20000);
        break;
    }
    case 4022: ShowTimedNotice(data); break;
    case 4023: {
        const int n2 = ReadInt(data, 2), n3 = ReadInt(data, 3), n4 = ReadInt(data, 4);
        // The mode is set ahead of Start, so the effect begins with the mode of this command and
        // not of the last one.
        GetDlgLightEffect().SetMode(n4);
        GetDlgLightEffect().Start(static_cast<DWORD>(n2), n3);
        break;
    }
    case 4027: {
        const int idRole = ReadInt(data, 1);
        OnTriggerEvent(static_cast<DWORD>(ReadInt(data, 0)), static_cast<DWORD>(idRole));
        break;
    }
    case 4032: PlayFlashWindow(data); break;
    case 4033: PlaceWindow(data); break;
    case 4034: {
        CMyData& text = Entry(data, 8);
        // The type is tested directly instead of using ReadText, so a missing entry keeps the
        // prompt's present text rather than blanking it. The guard below is lifted in either case.
        if (text.GetType() == CMyData::TYPE_STRING) GetDlgContinuePrompt().SetText(text.GetString().c_str());
        GetDlgPortraitMessage().SetShowGuard(FALSE);
        break;
    }
    case 4035: {
        const int nX = ReadInt(data, 6), nY = ReadInt(data, 7), nPortrait = ReadInt(data, 10);
        const std::string strText = ReadText(data, 8);
        const int nDuration = ReadInt(data, 11);
        GetDlgPortraitMessage().ShowMessage(nX, nY, strText.c_str(), nPortrait, static_cast<DWORD>(nDuration));
        GetDlgPortraitMessage().SetShowGuard(FALSE);
        break;
    }
    case 4037: {
        const std::string strText = ReadText(data, 0);
        GetDlgNpcTalkConfirm().Show(strText.c_str(), static_cast<DWORD>(ReadInt(data, 1)));
        break;
    }
    case 4042: {
        const int nDuration = ReadInt(data, 1);
        GetDlgIntoneProgress().Start(ReadText(data, 0).c_str(), nDuration);
        break;
    }
    // Ends what 4042 starts; its value has an index of its own, 2, apart from the text and
    // duration under 0 and 1. Commands 4049 and 4050 pair up the same way with 3, 4 and 6.
    case 4043: GetDlgIntoneProgress().Finish(ReadInt(data, 2)); break;
    case 4049: {
        const int nValue = ReadInt(data, 4);
        GetDlgExploreProgress().Start(ReadText(data, 3).c_str(), nValue);
        break;
    }
    case 4050: GetDlgExploreProgress().Finish(ReadInt(data, 6)); break;
    case 4119: {
        // Only web addresses open (the browser refuses other schemes).
        const std::string strAddress = ReadText(data, 0);
        OpenWebPopup(-1, 0, strAddress.c_str());
        break;
    }
    case 4143: SetCreatureState(data); break;
    case 4262: {
        const std::string strWords = ReadNamedText(data, "szWords");
        // A missing entry or one that is not a text reads as empty and adds no item.
        if (!strWords.empty()) GetChatFaceManager().AddItem(strWords.c_str(), 0, 8, 5);
        break;
    }
    default: break;
    }
}
