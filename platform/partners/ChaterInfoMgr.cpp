#include "platform/partners/ChaterInfoMgr.h"

#include <cstdio>
#include <string>

#include "platform/partners/PartnerCalls.h"
#include "platform/ui/Messages.h"

using platform::partners::detail::NotePartnerCall;

namespace {

class CChaterInfoMgr final : public IChaterInfoMgr {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override {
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
    void SetUserFolder(const char* pszFolder) override {
        m_strPendingFolder = pszFolder ? pszFolder : "";
        if (m_strPendingFolder.size() > 255) m_strPendingFolder.resize(255);
        NotePartnerCall("Chater SetUserFolder " + m_strPendingFolder);
    }
    void ApplyUserFolder() override {
        m_strFolder = m_strPendingFolder;
        NotePartnerCall("Chater ApplyUserFolder");
    }
    const char* GetUserFolder() override { return m_strFolder.c_str(); }
    void OnTalk(const char* pszSender, const char* pszReceiver, const char* pszText, DWORD dwExtra,
                int nKind) override {
        char szExtra[32];
        std::snprintf(szExtra, sizeof szExtra, " %u %d", static_cast<unsigned>(dwExtra), nKind);
        NotePartnerCall(std::string("Chater OnTalk ") + (pszSender ? pszSender : "") + "|" +
                        (pszReceiver ? pszReceiver : "") + "|" + (pszText ? pszText : "") + szExtra);
    }

    void ShowPlayerCard(const char* pszName, DWORD idRole, int nA, int nB, int nC, int nNobility,
                        const char* pszText1, const char* pszText2, const char* pszText3, int nInView, int nFriend,
                        int nD, int nE, DWORD dwData, int nStranger) override {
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
        if (!m_bHasSecond) return;
        m_bSecondShown = !m_bSecondShown;
        NotePartnerCall(m_bSecondShown ? "Chater SecondWindow on" : "Chater SecondWindow off");
    }

    std::string m_strPendingFolder;
    std::string m_strFolder;
    BOOL m_bHoldsKeyboard = FALSE;
    BOOL m_bShown = FALSE;
    BOOL m_bHasSecond = FALSE;
    BOOL m_bSecondShown = FALSE;

    HWND m_hMainWnd = nullptr;
    CHATER_EVENT_CALLBACK m_callback = nullptr;
    CHATER_EVENT_CALLBACK m_callback2 = nullptr;
    unsigned m_uConsumed = 0;
};

CChaterInfoMgr& Chater() {
    static CChaterInfoMgr s_manager;
    return s_manager;
}

}  // namespace

IChaterInfoMgr* ChaterInfoMgrQuery() { return &Chater(); }

namespace platform::partners {
void SetChaterConsumes(unsigned message) { Chater().m_uConsumed = message; }
void SetChaterHoldsKeyboard(bool bHolds) { Chater().m_bHoldsKeyboard = bHolds ? TRUE : FALSE; }
void SetChaterSecondWindow(bool bHas) { Chater().m_bHasSecond = bHas ? TRUE : FALSE; }
namespace detail {
void ResetChater() { Chater() = CChaterInfoMgr{}; }
}  // namespace detail
}  // namespace platform::partners
