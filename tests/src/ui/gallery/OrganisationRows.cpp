// Gallery rows of the organisation windows: castles, the fame hall, the corps
// war, map occupation, luck areas, notices and the tutorial's abort.
#include <cstdio>

#include "chat/ChatFaceManager.h"
#include "hero/Hero.h"
#include "social/SocialManagers.h"
#include "views/HallOfFame.h"
#include "tests/support/GalleryKit.h"
#include "ui/organisation/DlgContinueAbortConfirm.h"
#include "ui/organisation/DlgFameHall.h"
#include "ui/organisation/DlgFameStatuePose.h"
#include "ui/organisation/DlgNoticeView.h"
#include "ui/tasks/BeginnerTaskManager.h"

GALLERY_ROW(CDlgAbort, "a lesson of the tutorial shows its abort button") {
    GetDlgAbort().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgAbort();
}

GALLERY_ROW(CDlgContinueAbortConfirm, "a lesson at its first step asks for the confirmation") {
    // The window shows its continue form whenever it is shown again.
    CBeginnerTask task;
    task.m_idTask = 20011;
    task.m_nTaskFlag = 1;
    GetBeginnerTaskManager().m_setTask.push_back(task);
    GetDlgContinueAbortConfirm().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgContinueAbortConfirm();
}

GALLERY_ROW(CDlgNoticeView, "a click on a notice head of the chat face row") {
    GetChatFaceManager().ClearItems();
    GetChatFaceManager().AddItem("The castle of the Ember corps opens its gates at eight o'clock tonight.", 0, 8, 5);
    kit.Command(911, 0);
    return &GetDlgNoticeView();
}

GALLERY_ROW(CDlgFameHall, "a page of ranks from the server opens the fame hall") {
    const char* const apszName[] = {"Aldric", "Brenna", "Corwin", "Delia", "Edmund", "Fenna", "Garrick", "Hilde"};
    CFamilyRankManager* pRanks = GetFamilyRankManager();
    for (int i = 0; i < 8; ++i) {
        CFamilyRankManager::CFameRecord record{};
        record.idPlayer = 1000300 + static_cast<DWORD>(i);
        std::snprintf(record.szName, sizeof record.szName, "%s", apszName[i]);
        record.nRankIndex = i;
        record.nBattlePower = 98000 - i * 3170;
        pRanks->AddRankRecord(i, &record);
    }
    kit.Command(3403, 0);
    kit.RunFrames(1);
    return &GetDlgFameHall();
}

GALLERY_ROW(CDlgFameStatuePose, "the server tells a ranked hero to choose the statue's pose") {
    g_objHero.SetName("Varn");
    GetHallOfFame()->m_nPageValue = 2;
    kit.Command(3411, 0);
    kit.RunFrames(3);
    return &GetDlgFameStatuePose();
}
