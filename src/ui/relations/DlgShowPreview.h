// The show preview (dialog 741): plays personal shows one after another: a
// preview role dressed like the player fades in, performs the show action
// under the show light effect, says the words in a bubble and fades out.
#pragma once

#include <deque>
#include <string>

#include "base/MyData.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "role/Dummy.h"
#include "role/SpeechBubble.h"

class CDlgShowPreview : public CKvDialog {
public:
    enum { IDD = 741, IDC_EFFECT = 3478, IDC_ROLE = 3511, IDC_BUBBLE = 3512, IDC_NAME = 3510 };
    enum { MAX_QUEUED = 11, FADE_STEP = 3, WORDS_MS = 3000 };
    enum { PHASE_FADE_IN = 0, PHASE_SPEAK = 1, PHASE_FADE_OUT = 2 };
    struct ShowEntry {
        DWORD idAction = 0;
        DWORD idEffect = 0;
        int nLookFace = 0;
        int nHair = 0;
        int nArmorType = 0;
        int nSuit = 0;
        std::string strWords;
        std::string strName;
    };
    CDlgShowPreview() : CKvDialog(IDD) {}

    // Queues a show of a command 3041 tree; one without look code and armour type is ignored.
    void ShowPreview(CMyData& data);
    BOOL StartNext();
    BOOL PlayNextOrStop();
    void Animate();
    BOOL Show() override;

    int GetQueued() const { return static_cast<int>(m_queShow.size()); }
    BOOL IsPlaying() const { return m_bPlaying; }
    int GetPhase() const { return m_nPhase; }
    const ShowEntry& GetCurrent() const { return m_cur; }
    CDummy& GetRole() { return m_objDummy; }
    CSpeechBubble& GetBubble() { return m_objBubble; }

    CKvImage m_imgEffect;
    CKvStatic m_staRole, m_staBubble, m_staName;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    BOOL PlayFront();

    std::deque<ShowEntry> m_queShow;
    ShowEntry m_cur;
    BOOL m_bPlaying = FALSE;
    int m_nPhase = PHASE_FADE_IN;
    CDummy m_objDummy;
    CSpeechBubble m_objBubble;
};

CDlgShowPreview& GetDlgShowPreview();
