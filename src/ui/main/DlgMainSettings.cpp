// The character's settings file: sound, display and chat choices and the two
// lists of chat partners, kept per character in "Setup.ini" and
// "ChatFriend.ini" of the character's log folder, read when the game is
// entered and written once when it is left; and the once-a-day reminder.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <string>

#include "base/PostCmd.h"
#include "base/LevelData.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/CharacterFolder.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Profile.h"
#include "platform/data/RoleData.h"
#include "shell/ClientState.h"
#include "shell/NewsTicker.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"
#include "ui/main/DlgOptions.h"
#include "ui/character/DlgSystemMenu.h"

// Loads one character's choices from profile text into the live dialogs, chat lists and globals,
// and writes them back in the same formats. LoadChatRecord comes first: it stores the path in
// m_szRecordPath, which the default record, the save and the reminder then use, and it hands over
// to CreateDefaultRecord when the character has no section yet. SaveChatRecord collects the
// current values in two writers, commits both and sets m_bChatRecordSaved, after which neither it
// nor SetNotPopToday writes again. The section comes from the hero's name, so the hero must be
// known before any of this runs.
extern int g_nShadowMode;

namespace {

// Size of a section-name buffer; RecordSection takes the array by reference, so a buffer of
// another size does not compile.
constexpr int kRecordSectionSize = 32;
// Both directions use this size and the next one, so a list cut to fit on saving also fits the
// buffer on loading.
constexpr int kBlackListBytes = 1024;
constexpr int kTalkListBytes = 432;
// Applied on loading and on saving; the count in front of the names may be higher than this.
constexpr int kMaxBlackNames = 24;
// Longest name taken from the black list, without the terminator. Buffers handed to NextPiece need
// one byte more.
constexpr int kNameBytes = 15;
// Longest talk entry without the terminator; number, underscore and name share these bytes.
constexpr int kTalkTokenBytes = 31;
constexpr int kNewsChannels = 30;
constexpr DWORD kCmdShowNames = 114;
constexpr DWORD kCmdFirstEntry = 256;
// The filters of TalkChannelRecord, in the record's order: BAN, FRIEND,
// PUB, SEC, TEAM.
constexpr int kTalkFilters[5] = {CDlgSetupChat::POS_BAN, CDlgSetupChat::POS_FRIEND, CDlgSetupChat::POS_PUB,
                                 CDlgSetupChat::POS_SEC, CDlgSetupChat::POS_TEAM};

void RecordSection(char (&szSection)[kRecordSectionSize]) {
    BuildRecordSection(szSection, kRecordSectionSize, g_objHero.GetName());
}

// The partner file beside the record file: its folder and "ChatFriend.ini".
std::string PartnerFile(const char* pszRecordPath) {
    std::string strPath = pszRecordPath;
    const size_t nSlash = strPath.find_last_of('/');
    return (nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash)) + "/ChatFriend.ini";
}

// Keeps the slash with the folder part, so "a/b/Setup.ini" and "TyroHelp.ini" give
// "a/b/TyroHelp.ini"; a path without a slash gives the bare name.
std::string SiblingFile(const char* pszRecordPath, const char* pszName) {
    std::string strPath = pszRecordPath;
    const size_t nSlash = strPath.find_last_of('/');
    return (nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash + 1)) + pszName;
}

// The profile call returns an unsigned value; the cast turns a default of -1 back into -1, which
// the callers test to recognise a missing key.
int ReadInt(const char* pszSection, const char* pszKey, int nDefault, const char* pszFile) {
    return static_cast<int>(GetPrivateProfileIntA(pszSection, pszKey, nDefault, pszFile));
}

void WriteInt(const char* pszSection, const char* pszKey, int nValue, const char* pszFile) {
    // Enough for any 32-bit int: "-2147483648" takes 11 characters and the terminator.
    char szValue[16];
    std::snprintf(szValue, sizeof szValue, "%d", nValue);
    WritePrivateProfileStringA(pszSection, pszKey, szValue, pszFile);
}

// The sound channels' records and their first-time volumes (all on).
struct SoundRecord {
    const char* pszKey;
    // Index passed to the sound page's SetChannel, GetVolume and IsChannelOn.
    int nChannel;
    // A plain volume, not the volume x 10 form that is stored in the file.
    int nDefault;
};
// Loading, saving and the first-time defaults all walk this table, so a channel added here takes
// part in all three.
const SoundRecord kSoundRecords[] = {
    {"MusicRecord", CDlgSetupSound::CHANNEL_MUSIC, 30},
    {"EffectRecord", CDlgSetupSound::CHANNEL_EFFECT, 90},
    {"EnvEffectRecord", CDlgSetupSound::CHANNEL_ENV, 80},
};

void DefaultSound(CDlgSetupSound& page) {
    for (const SoundRecord& record : kSoundRecords) page.SetChannel(record.nChannel, record.nDefault, TRUE);
}

// The next piece up to "|" (at most nMax bytes, GBK-safe); FALSE without one.
bool NextPiece(const char*& pszAt, char* pszOut, int nMax) {
    // A piece counts only when a "|" closes it. Text after the last bar is therefore dropped,
    // which also discards a final name that was cut short when the list was saved.
    const char* pszBar = std::strchr(pszAt, '|');
    if (!pszBar) return false;
    const std::string strPiece(pszAt, static_cast<size_t>(pszBar - pszAt));
    // Clears nMax + 1 bytes, so the buffer must be that large. Nothing of a longer earlier piece
    // can remain behind a shorter one.
    std::memset(pszOut, 0, static_cast<size_t>(nMax) + 1);
    CopyDBCSString(pszOut, strPiece.c_str(), nMax);
    // The position moves only on success and lands behind the bar, ready for the next call. Two
    // bars in a row give an empty piece and still count as success.
    pszAt = pszBar + 1;
    return true;
}

}  // namespace

// --- loading -------------------------------------------------------------------------

void CDlgMain::LoadChatRecord(const char* pszPath) {
    if (!pszPath) return;
    // Kept as a member because CreateDefaultRecord, SaveChatRecord and the reminder methods work
    // on this path later without being given it.
    SafeStrCopy(m_szRecordPath, sizeof m_szRecordPath, pszPath);
    const char* pszFile = m_szRecordPath;
    CHero& hero = g_objHero;
    CDlgMainMembers& m = *m_pMembers;

    const std::string strTyro = SiblingFile(pszFile, "TyroHelp.ini");
    // A missing key reads as 0 and shows the help; any other number hides it.
    m_bShowTyroHelp = ReadInt("TyroHelp", "NoShow", 0, strTyro.c_str()) == 0 ? TRUE : FALSE;

    char szSection[kRecordSectionSize];
    RecordSection(szSection);
    const std::string strPartners = PartnerFile(pszFile);

    // The names the player wrote to and the names that wrote to the player;
    // a missing name is left out.
    struct PartnerList {
        const char* pszCount;
        // Format of the numbered keys: index 2 with "Friend%d" gives "Friend2".
        const char* pszName;
        void (*pfnClear)();
        void (*pfnAdd)(const char*);
    };
    // The lambdas capture nothing, as plain function pointers require, so they reach the hero
    // through the global and not through the local reference. The key spellings must match those
    // in SaveChatRecord.
    static const PartnerList kLists[] = {
        {"FriendAcount", "Friend%d", [] { g_objHero.ClearChatFriends(); },
         [](const char* pszName) { g_objHero.AddChatFriend(pszName, TRUE); }},
        {"CurAcount", "Cur%d", [] { g_objHero.ClearRecentPartners(); },
         [](const char* pszName) { g_objHero.AddRecentPartner(pszName, TRUE); }},
    };
    for (const PartnerList& list : kLists) {
        // A missing count gives -1: the list is still cleared, but the loop below does not run.
        // That way no partners of an earlier character stay behind.
        const int nCount = ReadInt(szSection, list.pszCount, -1, strPartners.c_str());
        list.pfnClear();
        // Goes from the highest index down, so the name with index 0 is added last.
        for (int i = nCount - 1; i >= 0; --i) {
            char szKey[32], szName[32] = "";
            std::snprintf(szKey, sizeof szKey, list.pszName, i);
            // A length of 0 means a missing or an empty key; the remaining indices are still read.
            if (GetPrivateProfileStringA(szSection, szKey, "", szName, sizeof szName, strPartners.c_str()) == 0) continue;
            list.pfnAdd(szName);
        }
    }

    CDlgSystemMenu& menu = m.m_dlgSystemMenu;
    menu.LoadSettings();
    // RecordAmount serves as the mark that this character has a section. Without it the default
    // record is built and the rest of the loading is skipped; the partner lists above are already
    // in place by then.
    if (ReadInt(szSection, "RecordAmount", -1, pszFile) == -1) {
        CreateDefaultRecord();
        return;
    }

    // Sound: volume x 10 + 1 when on; an empty or missing value takes the default.
    CDlgSetupSound& sound = menu.m_dlgSetupSound;
    // For example 301 gives volume 30 and on, 300 gives volume 30 and off. A stored 0 is a real
    // value, volume 0 and off, and does not bring back the default.
    for (const SoundRecord& record : kSoundRecords) {
        const int nValue = ReadInt(szSection, record.pszKey, -1, pszFile);
        if (nValue < 0)
            sound.SetChannel(record.nChannel, record.nDefault, TRUE);
        else
            sound.SetChannel(record.nChannel, nValue / 10, nValue % 10 == 1);
    }
    // A missing key counts as 1, so the tone starts switched on.
    sound.SetMessageTone(ReadInt(szSection, "MessageSoundRecord", 1, pszFile) == 1);
    sound.RefreshState();
    sound.ShowValues();

    CDlgSetupGraph& graph = menu.m_dlgSetupGraph;
    // Without a stored value the global shadow mode and both boxes stay as they are. Mode 2 checks
    // the real-light box and clears the simple one, mode 0 clears the real-light box.
    const int nShadow = ReadInt(szSection, "ShadowRecord", -1, pszFile);
    if (nShadow >= 0) {
        g_nShadowMode = nShadow;
        if (nShadow == 2) {
            graph.m_chkLightReal.SetChecked(1);
            graph.m_chkLightSimple.SetChecked(0);
        } else if (nShadow == 0) {
            graph.m_chkLightReal.SetChecked(0);
        }
    }
    const int nShift = ReadInt(szSection, "ShiftRecord", -1, pszFile);
    // A stored 0 is posted too, so names are actively switched off; only a missing value posts
    // nothing. The two boxes below are set as opposites, and a missing value shows as off.
    if (nShift >= 0) PostCmd(kCmdShowNames, static_cast<DWORD>(nShift));
    graph.m_chkNamesOn.SetChecked(nShift > 0);
    graph.m_chkNamesOff.SetChecked(nShift <= 0);

    CDlgSetupChat& chatPage = menu.m_dlgSetupChat;
    char szColors[16] = "";
    GetPrivateProfileStringA(szSection, "ChatColorRecord", "", szColors, sizeof szColors, pszFile);
    chatPage.ApplyColorRecord(szColors);
    // The PK mode is not taken from the record: each load sets mode 1, as the default record does.
    hero.SetPkMode(1, TRUE);

    CChatMsgManager& chat = GetChatMsgManager();
    char szBlack[kBlackListBytes] = "";
    GetPrivateProfileStringA(szSection, "BlackNameRecord", "", szBlack, sizeof szBlack, pszFile);
    // The format is "2|Ann|Bob|". Without a bar, as in an empty record, the present ignore list is
    // left alone; it is cleared only once a positive count is known.
    if (const char* pszBar = std::strchr(szBlack, '|')) {
        const int nCount = std::atoi(szBlack);
        if (nCount > 0) {
            chat.ClearIgnoreList();
            const char* pszAt = pszBar + 1;
            char szName[kNameBytes + 1];
            // Stops at the stored count, at the limit or when no closed piece is left, whichever
            // comes first, so a count higher than the names that follow does no harm.
            for (int i = 0; i < nCount && i < kMaxBlackNames && NextPiece(pszAt, szName, kNameBytes); ++i)
                chat.AddIgnoreName(szName, 0);
        }
    }

    CDlgChatBar& chatBar = m.m_dlgChatBar;
    char szTalk[kTalkListBytes] = "";
    GetPrivateProfileStringA(szSection, "TalkListRecord", "", szTalk, sizeof szTalk, pszFile);
    const char* pszTalkBar = std::strchr(szTalk, '|');
    // Only an empty target list is filled, so targets already on the chat bar are neither doubled
    // nor replaced.
    if (pszTalkBar && chatBar.GetTalkTargets().empty()) {
        const int nCount = std::atoi(szTalk);
        const char* pszAt = pszTalkBar + 1;
        char szToken[kTalkTokenBytes + 1];
        for (int i = 0; i < nCount && i < CDlgChatBar::MAX_TALK_TARGETS && NextPiece(pszAt, szToken, kTalkTokenBytes); ++i) {
            // Splits at the first underscore, so "12_A_b" becomes number 12 and name "A_b"; atoi
            // stops at the underscore by itself. A piece without one is taken whole as a name with
            // number 0.
            const char* pszUnder = std::strchr(szToken, '_');
            if (pszUnder)
                chatBar.AddTalkTarget(std::atoi(szToken), pszUnder + 1);
            else
                chatBar.AddTalkTarget(0, szToken);
        }
    }

    char szChannels[16] = "";
    GetPrivateProfileStringA(szSection, "TalkChannelRecord", "", szChannels, sizeof szChannels, pszFile);
    if (szChannels[0]) {
        // Starting from zeros means that a record with fewer than five numbers switches the
        // remaining filters off. An empty record does not get here and changes no filter.
        int anValue[5] = {};
        std::sscanf(szChannels, "%d|%d|%d|%d|%d", &anValue[0], &anValue[1], &anValue[2], &anValue[3], &anValue[4]);
        for (int i = 0; i < 5; ++i) chatPage.SetFilter(kTalkFilters[i], anValue[i] != 0);
    }

    // The news channels: without the first one's key, channel 1 and the news
    // display are on.
    CDlgOptions& options = m.m_dlgOptions;
    options.Reset();
    for (int n = 1; n <= kNewsChannels; ++n) {
        char szKey[32];
        std::snprintf(szKey, sizeof szKey, "NewsChannel%d", n);
        const int nValue = ReadInt(szSection, szKey, -1, pszFile);
        // Only the first key decides whether channels were ever saved. The break leaves channels 2
        // to 30 as Reset set them; when the first key exists, a later missing key reads as -1 and
        // switches its channel off.
        if (n == 1 && nValue == -1) {
            options.SetChannel(0, 1);
            options.SetShowNews(1);
            break;
        }
        options.SetChannel(n - 1, nValue == 1 ? 1 : 0);
    }
    // Read after the loop, so a stored choice also overrides the display switched on by the
    // first-time case.
    const int nShowNews = ReadInt(szSection, "ShowNews", -1, pszFile);
    if (nShowNews != -1) options.SetShowNews(nShowNews == 1 ? 1 : 0);
    // Comes last, when the channels and the display switch hold their final values.
    GetNewsTicker().Restart();
}

void CDlgMain::CreateDefaultRecord() {
    const char* pszFile = m_szRecordPath;
    CHero& hero = g_objHero;
    // The server's and the character's folders; the log root is expected.
    const std::string strPath = pszFile;
    // CreateDirectoryA makes one level at a time, so the outer folder has to come first:
    // "log/S/Hero/Setup.ini" creates "log/S", then "log/S/Hero". A folder that already exists just
    // makes the call fail, and the result is not used.
    const size_t nFirst = strPath.find('/');
    const size_t nSecond = nFirst == std::string::npos ? std::string::npos : strPath.find('/', nFirst + 1);
    if (nSecond != std::string::npos) CreateDirectoryA(strPath.substr(0, nSecond).c_str(), nullptr);
    const size_t nLast = strPath.find_last_of('/');
    if (nLast != std::string::npos) CreateDirectoryA(strPath.substr(0, nLast).c_str(), nullptr);

    char szSection[kRecordSectionSize];
    RecordSection(szSection);
    // A null key deletes the whole section, so the block appended below does not become a second
    // section of the same name. This must happen before the file is read back.
    WritePrivateProfileStringA(szSection, nullptr, nullptr, pszFile);
    std::string strBytes;
    platform::ReadWholeFile(pszFile, strBytes);
    // The new block follows the line ends already used in the file; a new or empty file gets "\n".
    const bool bCrLf = strBytes.find("\r\n") != std::string::npos;
    const char* pszEol = bCrLf ? "\r\n" : "\n";
    // Without a line end here the section header would be glued to the last line of the file and
    // not be recognised.
    if (!strBytes.empty() && strBytes.back() != '\n') strBytes += pszEol;
    // RecordAmount=1 is what LoadChatRecord looks for; from the next load on, the stored values
    // are read instead of this method being run.
    std::string strBlock = std::string("[") + szSection + "]" + pszEol + " RecordAmount=1" + pszEol;
    // These keys are laid out without values.
    std::vector<std::string> vecKeys = {"MusicRecord", "EffectRecord", "PkModeRecord", "RunModeRecord",
                                        "MapModeRecord", "TalkModeRecord"};
    for (int i = 1; i <= 10; ++i) vecKeys.push_back("QItem" + std::to_string(i) + "Record");
    for (int i = 1; i <= 8; ++i) vecKeys.push_back("SkillHotKeyF" + std::to_string(i));
    for (const char* pszKey : {"TalkListRecord", "ShadowRecord", "LineRecord", "LogRecord", "FacWordRecord",
                               "ShiftRecord", "ChatColorRecord", "ChatChannelRecord"})
        vecKeys.push_back(pszKey);
    for (const std::string& strKey : vecKeys) strBlock += " " + strKey + "=" + pszEol;
    // The bytes read above go back in front of the block, which keeps the sections of other
    // characters.
    platform::WriteWholeFile(pszFile, strBytes + strBlock);

    m_gridQuick2.RemoveItem(0, 0, TRUE);
    // Stays 1 unless the level data supplies another value.
    int nMinLevel = 1;
    GetLevelData().GetLevel("ROLE", "MinLevel", &nMinLevel);
    if (hero.GetLevel() == nMinLevel && (hero.GetProfession() == 20 || hero.GetProfession() == 40))
        PostCmd(kCmdFirstEntry, 0);
    // The first two item-bar cells: the first potion of each kind in the bag.
    static const DWORD kDefaultItemTypes[2] = {1010000, 1011000};
    for (int nCell = 0; nCell < 2; ++nCell) {
        // The first match ends the search, so a cell gets one bag position at most; without a
        // match nothing is added to it.
        for (int i = 0; i < hero.GetPackageAmount(0); ++i) {
            CItem* pItem = hero.GetPackageItem(i, 0);
            if (!pItem || pItem->GetTypeID() != kDefaultItemTypes[nCell]) continue;
            m_gridQuick2.AddItem(0, nCell, pItem->GetTypeID(), static_cast<DWORD>(i), 8, TRUE);
            break;
        }
    }
    CDlgSystemMenu& menu = m_pMembers->m_dlgSystemMenu;
    DefaultSound(menu.m_dlgSetupSound);
    menu.m_dlgSetupSound.RefreshState();
    hero.SetPkMode(1, TRUE);
    hero.ResetMusic();
    // The same empty text that loading passes on when the colour key is missing.
    menu.m_dlgSetupChat.ApplyColorRecord("");
}

// --- saving ----------------------------------------------------------------------------

void CDlgMain::SaveChatRecord() {
    CHero& hero = g_objHero;
    // Stands before the checks below, so on exit it happens even when there is nothing to save or
    // the record was saved already.
    if (g_nStatus == _STATUS_EXIT) {
        SetPanelKind(0, -1);
        hero.ClearCombineSkills();
    }
    const char* pszFile = m_szRecordPath;
    // Without a name there is no section and without a path no file. The flag keeps a second call
    // from writing again.
    if (!hero.GetName()[0] || !pszFile[0] || m_bChatRecordSaved) return;
    char szSection[kRecordSectionSize];
    RecordSection(szSection);
    ClearQueuedItems();
    // Each file is read and written once, whatever the number of values.
    platform::ProfileWriter partners(PartnerFile(pszFile).c_str());
    platform::ProfileWriter record(pszFile);

    struct PartnerList {
        const char* pszCount;
        const char* pszName;
        int (*pfnAmount)();
        const char* (*pfnName)(int);
    };
    // Mirrors the table in LoadChatRecord; a key changed on one side only would lose that list at
    // the next load.
    static const PartnerList kLists[] = {
        {"FriendAcount", "Friend%d", [] { return g_objHero.GetChatFriendAmount(); },
         [](int i) { return g_objHero.GetChatFriend(i); }},
        {"CurAcount", "Cur%d", [] { return g_objHero.GetRecentPartnerAmount(); },
         [](int i) { return g_objHero.GetRecentPartner(i); }},
    };
    for (const PartnerList& list : kLists) {
        const int nCount = list.pfnAmount();
        // The loader reads no index at or above this count, so when five names shrink to three,
        // old keys with index 3 and 4 are ignored. A null name below is skipped, and the loader
        // skips its missing key in turn.
        partners.WriteInt(szSection, list.pszCount, nCount);
        for (int i = nCount - 1; i >= 0; --i) {
            const char* pszName = list.pfnName(i);
            if (!pszName) continue;
            char szKey[32];
            std::snprintf(szKey, sizeof szKey, list.pszName, i);
            partners.Write(szSection, szKey, pszName);
        }
    }

    CDlgSystemMenu& menu = m_pMembers->m_dlgSystemMenu;
    const CDlgSetupSound& sound = menu.m_dlgSetupSound;
    // Volume 30 switched on is stored as 301, volume 90 switched off as 900.
    for (const SoundRecord& sr : kSoundRecords)
        record.WriteInt(szSection, sr.pszKey, sound.GetVolume(sr.nChannel) * 10 + (sound.IsChannelOn(sr.nChannel) ? 1 : 0));
    record.WriteInt(szSection, "MessageSoundRecord", sound.IsMessageToneOn() ? 1 : 0);
    char szColors[CDlgSetupChat::COLOR_CHANNELS + 1];
    menu.m_dlgSetupChat.GetColorRecord(szColors);
    record.Write(szSection, "ChatColorRecord", szColors);

    CChatMsgManager& chat = GetChatMsgManager();
    // Names black-listed for this stay only are not kept.
    chat.RemoveTemporaryIgnoreNames();
    std::string strBlack;
    if (chat.GetIgnoreAmount() > 0) {
        // The count is the full length of the list even when only the first 24 names follow; the
        // loader ends at the last closed piece.
        strBlack = std::to_string(chat.GetIgnoreAmount()) + "|";
        for (int i = 0; i < chat.GetIgnoreAmount() && i < kMaxBlackNames; ++i) {
            const char* pszName = chat.GetIgnoreName(i);
            strBlack += std::string(pszName ? pszName : "") + "|";
        }
    }
    // Stays empty when nobody is ignored, which still overwrites an older list in the file.
    char szBlack[kBlackListBytes] = "";
    CopyDBCSString(szBlack, strBlack.c_str(), kBlackListBytes - 1);
    record.Write(szSection, "BlackNameRecord", szBlack);
    record.WriteInt(szSection, "ShadowRecord", g_nShadowMode);
    record.WriteInt(szSection, "ShiftRecord", menu.m_dlgSetupGraph.AreNamesShown() ? 1 : 0);

    const std::vector<CDlgChatBar::TalkTarget>& targets = m_pMembers->m_dlgChatBar.GetTalkTargets();
    std::string strTalk;
    if (!targets.empty()) {
        strTalk = std::to_string(targets.size()) + "|";
        // Each target becomes number, underscore, name and bar, for example "2|0_Ann|5_Bob|"; the
        // loader relies on the closing bar of each.
        for (size_t i = 0; i < targets.size() && i < CDlgChatBar::MAX_TALK_TARGETS; ++i)
            strTalk += std::to_string(targets[i].nNumber) + "_" + targets[i].strName + "|";
    }
    char szTalk[kTalkListBytes] = "";
    CopyDBCSString(szTalk, strTalk.c_str(), kTalkListBytes - 1);
    record.Write(szSection, "TalkListRecord", szTalk);

    const CDlgSetupChat& chatPage = menu.m_dlgSetupChat;
    char szChannels[64];
    std::snprintf(szChannels, sizeof szChannels, "%d|%d|%d|%d|%d", chatPage.IsFilterOn(kTalkFilters[0]),
                  chatPage.IsFilterOn(kTalkFilters[1]), chatPage.IsFilterOn(kTalkFilters[2]),
                  chatPage.IsFilterOn(kTalkFilters[3]), chatPage.IsFilterOn(kTalkFilters[4]));
    record.Write(szSection, "TalkChannelRecord", szChannels);
    const CDlgOptions& options = m_pMembers->m_dlgOptions;
    // Keys count from 1, channel indices from 0. Writing the first key also ends the first-time
    // case of the loader.
    for (int n = 1; n <= kNewsChannels; ++n) {
        char szKey[32];
        std::snprintf(szKey, sizeof szKey, "NewsChannel%d", n);
        record.WriteInt(szSection, szKey, options.GetChannel(static_cast<unsigned>(n - 1)));
    }
    record.WriteInt(szSection, "ShowNews", options.m_bShowNews);
    // Both files are committed only after every value has been collected.
    partners.Commit();
    record.Commit();
    // Set last; from here on SetNotPopToday refuses to write as well.
    m_bChatRecordSaved = TRUE;
}

// --- the once-a-day reminder -------------------------------------------------------------------

namespace {

// Today by the process clock's calendar.
void LocalToday(int& nYear, int& nMonth, int& nDay) {
    const std::tm local = platform::clock::LocalNow();
    // The calendar structure counts years from 1900 and months from 0, so 100 and 0 become year
    // 2000, month 1.
    nYear = local.tm_year + 1900;
    nMonth = local.tm_mon + 1;
    nDay = local.tm_mday;
}

}  // namespace

// Answers FALSE without a hero or a path, and when the player declined on the same calendar day.
// The stored refusal is not reset: once the date differs it simply stops counting.
BOOL CDlgMain::ShouldPopToday() {
    if (!g_objHero.GetName()[0] || !m_szRecordPath[0]) return FALSE;
    char szSection[kRecordSectionSize];
    RecordSection(szSection);
    if (ReadInt(szSection, "NotPopToday", 0, m_szRecordPath) == 0) return TRUE;
    int nYear = 0, nMonth = 0, nDay = 0;
    LocalToday(nYear, nMonth, nDay);
    return ReadInt(szSection, "Year", 0, m_szRecordPath) == nYear &&
                   ReadInt(szSection, "Month", 0, m_szRecordPath) == nMonth &&
                   ReadInt(szSection, "Day", 0, m_szRecordPath) == nDay
               ? FALSE
               : TRUE;
}

// Writes straight to the file, not through the writers of SaveChatRecord, and does nothing after
// the final save. The date is stored for both choices, but ShouldPopToday looks at it only when
// the switch is not 0.
void CDlgMain::SetNotPopToday(BOOL bOff) {
    if (!g_objHero.GetName()[0] || !m_szRecordPath[0] || m_bChatRecordSaved) return;
    char szSection[kRecordSectionSize];
    RecordSection(szSection);
    WritePrivateProfileStringA(szSection, "NotPopToday", bOff ? "1" : "0", m_szRecordPath);
    int nYear = 0, nMonth = 0, nDay = 0;
    LocalToday(nYear, nMonth, nDay);
    WriteInt(szSection, "Year", nYear, m_szRecordPath);
    WriteInt(szSection, "Month", nMonth, m_szRecordPath);
    WriteInt(szSection, "Day", nDay, m_szRecordPath);
}
