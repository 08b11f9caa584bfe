// The relation and team windows' road in the sample client: the player's
// clicks, the commands, questions, packets and sounds that follow, the sample
// people (RelationPeople.h) and a clean slate afterwards.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/gui/JxDialog.h"
#include "platform/data/RoleData.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/RelationPeople.h"
#include "ui/relations/DlgRelationListBase.h"

namespace testkit {

// Every list emptied and the relation windows' shared place forgotten.
inline void ClearRelations() {
    CHero& hero = g_objHero;
    hero.ClearFriendLists();
    hero.ClearRelationRecords();
    hero.ClearContacts();
    hero.ClearMentorRelations();
    // Emptying a team shows the team column: only when there is one.
    if (hero.GetTeamMemberAmount() > 0) hero.ClearTeam();
    GetTutor()->Reset();
    GetTutor()->ClearMembers();
    GetTutor()->ClearSect();
    GetTutor()->ClearInvites();
    g_nRelationWndX = 0;
    g_nRelationWndY = 0;
    g_dwRelationOnlineColor = 0;
    g_dwRelationOfflineColor = 0;
}

// The game started in the sample client with the relation lists empty: the
// player's clicks on the windows, the commands the main window received and
// the packets the client sent since the last look.
class RelationRoad {
public:
    explicit RelationRoad(const GalleryKitSetup& setup = GalleryKitSetup{}) : m_kit(setup) {
        ClearRelations();
        g_objHero.SetName("Varn");
        platform::data::SetSoundPlayer([this](const platform::data::CSoundRequest& r) { m_sounds.push_back(r.file); });
        Take();
    }
    ~RelationRoad() {
        platform::data::SetSoundPlayer(nullptr);
        ClearRelations();
    }

    GalleryKit& Kit() { return m_kit; }
    void Frames(int n = 2) { m_kit.RunFrames(n); }
    // A command posted as a window posts it, and the frames that run it.
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        PostCmd(dwCmd, dwData);
        Frames();
    }
    POINT Centre(CJxDialog& dlg, int nCtrlId) {
        RECT rc{0, 0, 0, 0};
        if (CJxCtrl* pCtrl = dlg.GetCtrl(nCtrlId)) pCtrl->GetWindowRect(&rc);
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    void Click(CJxDialog& dlg, int nCtrlId) {
        const POINT pt = Centre(dlg, nCtrlId);
        m_kit.Shell().ClickAsApplication(pt.x, pt.y);
        Frames();
    }
    void RightClick(CJxDialog& dlg, int nCtrlId) {
        const POINT pt = Centre(dlg, nCtrlId);
        m_kit.Shell().RightClickAsApplication(pt.x, pt.y);
        Frames();
    }
    void DoubleClick(CJxDialog& dlg, int nCtrlId) {
        const POINT pt = Centre(dlg, nCtrlId);
        m_kit.Shell().DoubleClickAsApplication(pt.x, pt.y);
        Frames();
    }
    void MoveTo(CJxDialog& dlg, int nCtrlId) {
        const POINT pt = Centre(dlg, nCtrlId);
        m_kit.Shell().MoveAsApplication(pt.x, pt.y);
    }

    // The commands (message 1124) the main window received since the last take.
    std::vector<WindowMessage> TakeCommands() { return TakeMessages(WM_MY_MESSAGE); }
    // The questions (message 1128) put to the player since the last take:
    // their kinds, and for the newest what the confirm box shows of it.
    struct Question {
        DWORD dwKind = 0;
        std::string strText;
        int nOkCmd = 0;
        int nOkData = 0;
    };
    std::vector<Question> TakeQuestions() {
        std::vector<Question> out;
        for (const WindowMessage& m : TakeMessages(WM_MY_CONFIRM)) {
            Question question;
            question.dwKind = static_cast<DWORD>(m.wParam);
            out.push_back(question);
        }
        if (!out.empty()) {
            out.back().strText = BoxText("strTextCFM");
            out.back().nOkCmd = BoxInt("PostCmdOkIdCFM");
            out.back().nOkData = BoxInt("PostCmdOkDataCFM");
        }
        return out;
    }
    // The player's OK on the confirm box.
    void AnswerOk() { Click(Box(), Box().OkButton().GetID()); }
    void AnswerCancel() { Click(Box(), Box().CancelButton().GetID()); }
    std::vector<DWORD> TakeCommandIds() {
        std::vector<DWORD> out;
        for (const WindowMessage& m : TakeCommands()) out.push_back(static_cast<DWORD>(m.wParam));
        return out;
    }
    // The ids of the commands that carried a data tree (message WM_MY_DATA).
    std::vector<DWORD> TakeDataCommandIds() {
        std::vector<DWORD> out;
        for (const WindowMessage& m : TakeMessages(WM_MY_DATA)) out.push_back(static_cast<DWORD>(m.wParam));
        return out;
    }
    // The packets of one type (0: every type) the client sent since they
    // were last taken, in order; packets of other types wait for their take.
    std::vector<std::string> TakeSent(uint16_t usType = 0) {
        Frames(1);
        m_raw += m_kit.Peer().ReceiveAvailable();
        // Whole packets only; a packet's first word is its length.
        while (m_raw.size() >= 4) {
            const size_t nLength = static_cast<unsigned char>(m_raw[0]) | static_cast<unsigned char>(m_raw[1]) << 8;
            if (nLength < 4 || m_raw.size() < nLength) break;
            m_sent.push_back(m_raw.substr(0, nLength));
            m_raw.erase(0, nLength);
        }
        std::vector<std::string> out, kept;
        for (const std::string& packet : m_sent)
            (usType == 0 || PacketReader(packet).Type() == usType ? out : kept).push_back(packet);
        m_sent = kept;
        return out;
    }
    // The numbered sounds played since the last take.
    std::vector<DWORD> TakeSounds() {
        std::vector<DWORD> out;
        for (const std::string& file : m_sounds) {
            unsigned int n = 0;
            if (std::sscanf(file.c_str(), "sound/%u.wav", &n) == 1) out.push_back(n);
        }
        m_sounds.clear();
        return out;
    }
    // Commands, packets and sounds of the road so far are forgotten.
    void Take() {
        TakeCommands();
        TakeQuestions();
        m_messages.clear();
        TakeSent();
        m_sounds.clear();
    }

    // The main window's messages of a kind since they were last taken; the
    // others wait for their take.
    std::vector<WindowMessage> TakeMessages(UINT message) {
        for (const WindowMessage& m : m_kit.Shell().Dlg().received) m_messages.push_back(m);
        m_kit.Shell().Dlg().received.clear();
        std::vector<WindowMessage> out, kept;
        for (const WindowMessage& m : m_messages) (m.message == message ? out : kept).push_back(m);
        m_messages = kept;
        return out;
    }

private:

    GalleryKit m_kit;
    std::vector<WindowMessage> m_messages;
    std::string m_raw;
    std::vector<std::string> m_sent;
    std::vector<std::string> m_sounds;
};

// Little-endian fields of a packet.
inline uint16_t Word(const std::string& packet, size_t nAt) {
    PacketReader r(packet);
    r.Seek(nAt);
    return r.U16();
}
inline uint32_t Dword(const std::string& packet, size_t nAt) {
    PacketReader r(packet);
    r.Seek(nAt);
    return r.U32();
}
// The row of a page that shows the name; -1 for none.
inline int RowOf(CDlgRelationListBase& dlg, const char* pszName) {
    for (int nRow = 0; nRow < dlg.GetRowsPerPage(); ++nRow) {
        const char* pszRow = dlg.GetRowName(nRow);
        if (pszRow && std::string(pszRow) == pszName) return nRow;
    }
    return -1;
}

// The data of the commands of an id among those taken, in order.
inline std::vector<DWORD> CommandData(const std::vector<WindowMessage>& commands, DWORD dwCmd) {
    std::vector<DWORD> out;
    for (const WindowMessage& m : commands)
        if (m.wParam == dwCmd) out.push_back(static_cast<DWORD>(m.lParam));
    return out;
}

// A setup with game texts over the sample's.
inline GalleryKitSetup WithTexts(const std::string& texts) {
    GalleryKitSetup setup;
    setup.strTexts = texts;
    return setup;
}

inline int CountOf(const std::vector<DWORD>& ids, DWORD id) {
    int n = 0;
    for (DWORD d : ids) n += d == id;
    return n;
}

// The action codes (offset 24) of action messages.
inline std::vector<uint16_t> ActionCodes(const std::vector<std::string>& packets) {
    std::vector<uint16_t> out;
    for (const std::string& p : packets) out.push_back(Word(p, 24));
    return out;
}

}  // namespace testkit
