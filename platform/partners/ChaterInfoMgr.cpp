/*
 * Keeps one chat partner manager for the whole process, which writes client calls to the shared
 * call list and answers queries from plain fields. Null strings are written to that list as empty
 * ones, so a call may leave out a text. The functions in platform::partners set the fields that
 * the queries read, which lets a test choose the answers beforehand. Events run the other way: the
 * client registers a sink, and RaiseChaterEvent passes each event straight to it on the caller's
 * thread.
 */
#include "platform/partners/ChaterInfoMgr.h"

#include <cstdio>
#include <set>
#include <string>

#include "platform/partners/PartnerCalls.h"
#include "platform/ui/Messages.h"

using platform::partners::detail::NotePartnerCall;

namespace {

class CChaterInfoMgr final : public IChaterInfoMgr {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override {
        // Zero in m_uConsumed means that nothing is taken, so it is tested first; otherwise a
        // message numbered 0 would match the default. After SetChaterConsumes(256), only messages
        // numbered 256 give TRUE.
        return pMsg && m_uConsumed != 0 && pMsg->message == m_uConsumed ? TRUE : FALSE;
    }
    void SetMainWnd(HWND hWnd) override {
        m_hMainWnd = hWnd;
        NotePartnerCall("Chater SetMainWnd");
    }
    void SetEventCallback(CHATER_EVENT_CALLBACK callback) override {
        m_callback = callback;
        NotePartnerCall("Chater SetEventCallback");
    }
    void SetEventCallback2(CHATER_EVENT_CALLBACK callback) override {
        m_callback2 = callback;
        NotePartnerCall("Chater SetEventCallback2");
    }
    void Reset() override { NotePartnerCall("Chater Reset"); }
    void Slot49(int nValue) override { NotePartnerCall(nValue == 1 ? "Chater Slot49 1" : "Chater Slot49"); }
    // The folder changes in two steps: this call fills only the pending name, and GetUserFolder
    // keeps giving the old one until ApplyUserFolder copies it over. Null counts as an empty name.
    void SetUserFolder(const char* pszFolder) override {
        m_strPendingFolder = pszFolder ? pszFolder : "";
        // The cut comes before the recording, so a 300-character folder is both kept and recorded
        // as its first 255 characters.
        if (m_strPendingFolder.size() > 255) m_strPendingFolder.resize(255);
        NotePartnerCall("Chater SetUserFolder " + m_strPendingFolder);
    }
    void ApplyUserFolder() override {
        m_strFolder = m_strPendingFolder;
        NotePartnerCall("Chater ApplyUserFolder");
    }
    // The pointer leads into m_strFolder, so it holds only until the next ApplyUserFolder or
    // ResetChater; a caller that needs the name longer must copy it.
    const char* GetUserFolder() override { return m_strFolder.c_str(); }
    void OnTalk(const char* pszSender, const char* pszReceiver, const char* pszText, DWORD dwExtra,
                int nKind) override {
        // Only the two numbers go through the fixed buffer, at most 23 characters with their
        // spaces. The texts are joined as std::string, so their length has no limit here.
        char szExtra[32];
        std::snprintf(szExtra, sizeof szExtra, " %u %d", static_cast<unsigned>(dwExtra), nKind);
        // The bars stay even when a text is null, which keeps the positions readable: sender "a",
        // no receiver, text "hi", extra 5 and kind 1 give "Chater OnTalk a||hi 5 1".
        NotePartnerCall(std::string("Chater OnTalk ") + (pszSender ? pszSender : "") + "|" +
                        (pszReceiver ? pszReceiver : "") + "|" + (pszText ? pszText : "") + szExtra);
    }

    void ShowPlayerCard(const char* pszName, DWORD idRole, int nA, int nB, int nC, int nNobility,
                        const char* pszText1, const char* pszText2, const char* pszText3, int nInView, int nFriend,
                        int nD, int nE, DWORD dwData, int nStranger) override {
        // The numbers are formatted in two groups because the three texts stand between them in
        // the record. Even with every number at its longest, each group stays well below 160
        // characters.
        char szValues[160];
        std::snprintf(szValues, sizeof szValues, "%u %d %d %d %d|", static_cast<unsigned>(idRole), nA, nB, nC,
                      nNobility);
        char szFlags[160];
        std::snprintf(szFlags, sizeof szFlags, "|%d %d %d %d %u %d", nInView, nFriend, nD, nE,
                      static_cast<unsigned>(dwData), nStranger);
        NotePartnerCall(std::string("Chater ShowPlayerCard ") + (pszName ? pszName : "") + "|" + szValues +
                        (pszText1 ? pszText1 : "") + "|" + (pszText2 ? pszText2 : "") + "|" +
                        (pszText3 ? pszText3 : "") + szFlags);
    }
    void SetCardPower(int nPower) override { NotePartnerCall("Chater SetCardPower " + std::to_string(nPower)); }
    void SetCardMark(int nMark) override { NotePartnerCall("Chater SetCardMark " + std::to_string(nMark)); }
    void SetCardFlag(int nFlag) override { NotePartnerCall("Chater SetCardFlag " + std::to_string(nFlag)); }

    BOOL HoldsKeyboard() override { return m_bHoldsKeyboard; }
    BOOL IsChaterShown() override { return m_bShown; }
    void ShowChater() override {
        m_bShown = TRUE;
        NotePartnerCall("Chater Show");
    }
    BOOL HasSecondWindow() override { return m_bHasSecond; }
    void ToggleSecondWindow() override {
        // Without a second window the call changes nothing and leaves no record.
        if (!m_bHasSecond) return;
        // Flipped before recording, so the record names the new state: the first toggle after a
        // reset gives "on".
        m_bSecondShown = !m_bSecondShown;
        NotePartnerCall(m_bSecondShown ? "Chater SecondWindow on" : "Chater SecondWindow off");
    }

    void SetSink(IChaterEventSink* pSink) override {
        m_pSink = pSink;
        NotePartnerCall("Chater SetSink");
    }
    void RemoveSink(IChaterEventSink* pSink) override {
        // Clears only the sink that is registered now, so an old owner that signs off late does
        // not unhook the one that replaced it.
        if (m_pSink == pSink) m_pSink = nullptr;
        NotePartnerCall("Chater RemoveSink");
    }
    // The stand-in shows a partner by name, with the chat type in brackets
    // for the types that are not private chats; a bulletin (type 8) is its
    // text as it stands.
    const char* FormatText(const char* pszName, int nType) override {
        m_strFormatted = pszName ? pszName : "";
        // The name is cut before the type is added, so the bracketed type survives on long names:
        // 300 characters with type 4 become 255 plus "[4]", 258 in all.
        if (m_strFormatted.size() > 255) m_strFormatted.resize(255);
        if (nType != 0 && nType != 3 && nType != 8) m_strFormatted += "[" + std::to_string(nType) + "]";
        return m_strFormatted.c_str();
    }
    // The library's button opens and closes the partner list.
    void OnClick() override {
        // The same flag is set by ShowChater and SetChaterListOpen and read by IsChaterShown and
        // Slot16, so a click changes what both queries answer.
        m_bShown = !m_bShown;
        NotePartnerCall("Chater OnClick");
    }
    int Slot16() override { return m_bShown ? 0 : 1; }
    void OnTradeStart() override { NotePartnerCall("Chater OnTradeStart"); }
    void OnEnterWorld() override { NotePartnerCall("Chater OnEnterWorld"); }
    void SetRelationData(const char* pszTitle, int nKind, const char* pszText) override {
        NotePartnerCall(std::string("Chater SetRelationData ") + (pszTitle ? pszTitle : "") + " " +
                        std::to_string(nKind) + " " + (pszText ? pszText : ""));
    }
    int GetNoticeType() override { return m_nNoticeType; }
    // Null tells the caller that there is no notice partner, which differs from a partner with an
    // empty name; m_bNoticeName keeps the two apart.
    const char* GetNoticeName() override { return m_bNoticeName ? m_strNoticeName.c_str() : nullptr; }
    const char* GetNoticeText(const char* pszName, int nType) override {
        // Built from the arguments alone, not from the notice set by SetChaterNotice: "bob" and 4
        // give "bob:4". The next call overwrites the buffer.
        m_strNoticeText = std::string(pszName ? pszName : "") + ":" + std::to_string(nType);
        return m_strNoticeText.c_str();
    }
    void NotePartner(const char* pszName, int nValue) override {
        NotePartnerCall(std::string("Chater NotePartner ") + (pszName ? pszName : "") + " " + std::to_string(nValue));
    }
    // The type is ignored: a partner is known exactly when its name is in m_setOpen.
    BOOL IsPartnerKnown(const char* pszName, int) override { return IsPartnerOpen(pszName); }
    void ActivatePartner(const char* pszName) override {
        NotePartnerCall(std::string("Chater ActivatePartner ") + (pszName ? pszName : ""));
    }
    void SetSelfInfo(const char* pszName, int nValue) override {
        NotePartnerCall(std::string("Chater SetSelfInfo ") + (pszName ? pszName : "") + " " + std::to_string(nValue));
    }
    void ShowListAt(int x, int y) override {
        NotePartnerCall("Chater ShowListAt " + std::to_string(x) + " " + std::to_string(y));
    }
    BOOL IsButtonFlashing() override { return m_bFlashing; }
    BOOL IsChatShown(const char* pszName, int nType) override {
        // The key must be built just as in SetChaterChatShown, name, bar, type: "bob" with type 3
        // is looked up as "bob|3", so the same name under type 4 is a separate chat.
        return pszName && m_setShown.count(std::string(pszName) + "|" + std::to_string(nType)) ? TRUE : FALSE;
    }
    void OpenChat(const char* pszName, int nValue, int nType, int x, int y) override {
        NotePartnerCall(std::string("Chater OpenChat ") + (pszName ? pszName : "") + " " + std::to_string(nValue) +
                        " " + std::to_string(nType) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void SetStranger(int nFlag) override { NotePartnerCall("Chater SetStranger " + std::to_string(nFlag)); }
    void SetAdminMode(int nMode) override { NotePartnerCall("Chater SetAdminMode " + std::to_string(nMode)); }
    void SetDataTable(const void* pTable) override {
        // Only the address is kept and nothing here reads through it; HasDataTable just tests it
        // for null.
        m_pDataTable = pTable;
        NotePartnerCall("Chater SetDataTable");
    }
    BOOL HasDataTable() override { return m_pDataTable ? TRUE : FALSE; }
    void AddChatLine(const char* pszName, const char* pszText, int nType) override {
        NotePartnerCall(std::string("Chater AddChatLine ") + (pszName ? pszName : "") + "|" + (pszText ? pszText : "") +
                        " " + std::to_string(nType));
    }
    void SetPartnerState(const char* pszName, int nType, int nState) override {
        NotePartnerCall(std::string("Chater SetPartnerState ") + (pszName ? pszName : "") + " " +
                        std::to_string(nType) + " " + std::to_string(nState));
    }
    BOOL IsPartnerOpen(const char* pszName) override {
        return pszName && m_setOpen.count(pszName) ? TRUE : FALSE;
    }
    void SetReportName(const char* pszName, int nValue) override {
        NotePartnerCall(std::string("Chater SetReportName ") + (pszName ? pszName : "") + " " + std::to_string(nValue));
    }

    // Borrowed, not owned: the client must call RemoveSink before it destroys the sink, since
    // RaiseChaterEvent calls through this pointer.
    IChaterEventSink* m_pSink = nullptr;
    std::string m_strFormatted;
    BOOL m_bFlashing = FALSE;
    std::set<std::string> m_setShown;
    std::set<std::string> m_setOpen;
    const void* m_pDataTable = nullptr;
    std::string m_strPendingFolder;
    std::string m_strFolder;
    BOOL m_bHoldsKeyboard = FALSE;
    BOOL m_bShown = FALSE;
    BOOL m_bHasSecond = FALSE;
    BOOL m_bSecondShown = FALSE;
    int m_nNoticeType = 0;
    BOOL m_bNoticeName = FALSE;
    std::string m_strNoticeName;
    std::string m_strNoticeText;

    HWND m_hMainWnd = nullptr;
    CHATER_EVENT_CALLBACK m_callback = nullptr;
    CHATER_EVENT_CALLBACK m_callback2 = nullptr;
    unsigned m_uConsumed = 0;
};

CChaterInfoMgr& Chater() {
    // Built on the first call, so the manager is ready whichever function comes first.
    static CChaterInfoMgr s_manager;
    return s_manager;
}

}  // namespace

// The manager is a static object, so callers must never delete the pointer.
IChaterInfoMgr* ChaterInfoMgrQuery() { return &Chater(); }

namespace platform::partners {
void SetChaterConsumes(unsigned message) { Chater().m_uConsumed = message; }
void SetChaterHoldsKeyboard(bool bHolds) { Chater().m_bHoldsKeyboard = bHolds ? TRUE : FALSE; }
void SetChaterSecondWindow(bool bHas) { Chater().m_bHasSecond = bHas ? TRUE : FALSE; }
void SetChaterButtonFlashing(bool bFlashing) { Chater().m_bFlashing = bFlashing ? TRUE : FALSE; }
void SetChaterChatShown(const char* pszName, int nType, bool bShown) {
    const std::string key = std::string(pszName ? pszName : "") + "|" + std::to_string(nType);
    if (bShown)
        Chater().m_setShown.insert(key);
    else
        Chater().m_setShown.erase(key);
}
void SetChaterListOpen(bool bOpen) { Chater().m_bShown = bOpen ? TRUE : FALSE; }
void SetChaterNotice(int nType, const char* pszName) {
    Chater().m_nNoticeType = nType;
    Chater().m_bNoticeName = pszName ? TRUE : FALSE;
    Chater().m_strNoticeName = pszName ? pszName : "";
}
void SetChaterPartnerOpen(const char* pszName, bool bOpen) {
    if (bOpen)
        Chater().m_setOpen.insert(pszName ? pszName : "");
    else
        Chater().m_setOpen.erase(pszName ? pszName : "");
}
// TRUE says only that a sink was called, not what it did with the event. pData is passed on
// unchanged, null included.
BOOL RaiseChaterEvent(int nEvent, int nParam, ChaterEventData* pData) {
    IChaterEventSink* pSink = Chater().m_pSink;
    if (!pSink) return FALSE;
    pSink->OnChaterEvent(nEvent, nParam, pData);
    return TRUE;
}
namespace detail {
void ResetChater() {
    IChaterEventSink* pSink = Chater().m_pSink;
    // Assigning a fresh object resets every field, the callbacks, window handle and hero face
    // included, while the address stays the same, so pointers from ChaterInfoMgrQuery remain
    // valid. The sink is saved before and put back after.
    Chater() = CChaterInfoMgr{};
    Chater().m_pSink = pSink;
}
}  // namespace detail
}  // namespace platform::partners
