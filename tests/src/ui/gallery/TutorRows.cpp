// Gallery rows of the tutor relation cards, the students' sub-list and the
// online show settings.
#include <cstdio>

#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgOnlineShowSetup.h"
#include "ui/relations/DlgPlayerInfoCards.h"
#include "ui/relations/DlgRelationListChild.h"
#include "ui/relations/DlgStudentPanel.h"
#include "ui/relations/DlgTutorBoard.h"
#include "ui/relations/DlgTutorBoardCard.h"
#include "ui/relations/DlgTutorExp.h"
#include "views/ComeGoTable.h"

namespace {

using testkit::RelationPerson;

// Posts the command and then runs two frames, so the window a caller returns next has had time to
// take the command in. Two frames rather than one leave room for a change that shows a frame after
// the command.
void PostTutor(testkit::GalleryKit& kit, DWORD dwCmd, DWORD dwData) {
    PostCmd(dwCmd, dwData);
    kit.RunFrames(2);
}

// A chat line's name opens a card: data command 839 with the name and the card.
void OpenCard(testkit::GalleryKit& kit, const char* pszName, int nCard) {
    CMyData data;
    // The number at the head of the key tells the two values apart: 0 carries the name, 1 the
    // card. For the student row that is "Perrin" under 0 and 4 under 1.
    data["0_MY_DATA_INT_INDEX"].SetString(pszName);
    data["1_MY_DATA_INT_INDEX"].SetInt(nCard);
    PostCmdData(839, data);
    kit.RunFrames(2);
}

// Clears nothing itself, so its callers run testkit::ClearRelations() first. Called the other way
// round, the clearing would come after the people had been added.
void AddCardPeople() {
    g_objHero.SetName("Varn");
    testkit::AddTutorSystem();
}

}  // namespace

GALLERY_ROW(CDlgPlayerInfo744, "a student's name in a chat line (data command 839 with 4)") {
    testkit::ClearRelations();
    AddCardPeople();
    // The name has to belong to someone AddCardPeople has put in, because the command carries no
    // id. The card number decides which window comes up: 4 goes with CDlgPlayerInfo744, and 5 with
    // CDlgPlayerInfo745 in the next row.
    OpenCard(kit, "Perrin", 4);
    return &GetDlgPlayerInfo744();
}

GALLERY_ROW(CDlgPlayerInfo745, "a school fellow's name in a chat line (data command 839 with 5)") {
    testkit::ClearRelations();
    AddCardPeople();
    OpenCard(kit, testkit::kFenn.pszName, 5);
    return &GetDlgPlayerInfo745();
}

GALLERY_ROW(CDlgPlayerInfo746, "the main bar's tutor portrait") {
    testkit::ClearRelations();
    AddCardPeople();
    CDlgPlayerInfo746& card = GetDlgPlayerInfo746();
    // No command is posted here. The window is shown directly and then told by name whose card to
    // fill, and the two frames run by hand take the place of those in PostTutor.
    card.ShowWindow(SW_SHOW);
    card.ShowPlayer(testkit::kIlex.pszName);
    kit.RunFrames(2);
    return &card;
}

GALLERY_ROW(CDlgRelationListChild, "a student's list button (command 860), then the server's answer") {
    testkit::ClearRelations();
    AddCardPeople();
    // The request goes out before any member of the sub-list exists, in the order of a real
    // exchange: the question with the student's id, then the data, then command 1881 as the
    // answer.
    PostTutor(kit, 860, testkit::kPerrin.id);
    // Eleven students: the first comes from the kit's own constants, so it agrees with whatever
    // else uses kLark, and the other ten have consecutive ids from 2000602 to 2000611. Keep the
    // ids distinct when adding a row.
    const struct {
        OBJID id;
        const char* pszName;
        BOOL bOnline;
        int nLevel;
        DWORD dwLook;
        int nPower;
    } kGrandStudents[] = {
        {testkit::kLark.id, testkit::kLark.pszName, TRUE, testkit::kLark.nLevel, testkit::kLark.dwLook, testkit::kLarkPower},
        {2000602, "Tansy", FALSE, 19, 30003, 310},
        {2000603, "Hollis", TRUE, 25, 20002, 520}, {2000604, "Bramble", TRUE, 18, 50005, 280},
        {2000605, "Quill", FALSE, 21, 40004, 350}, {2000606, "Moss", TRUE, 24, 70005, 460},
        {2000607, "Fennel", TRUE, 20, 20002, 300}, {2000608, "Rue", FALSE, 17, 30003, 220},
        {2000609, "Yarrow", TRUE, 26, 60006, 610}, {2000610, "Sedge", TRUE, 23, 40004, 380},
        {2000611, "Teasel", TRUE, 22, 50005, 330},
    };
    // RelationPerson takes five of the six columns; the power is handed over as a separate
    // argument. KIND_INVITE is the kind under which these people are filed.
    for (const auto& g : kGrandStudents)
        testkit::AddTutorMember(RelationPerson{g.id, g.pszName, g.bOnline, g.nLevel, g.dwLook},
                                CRoleListInfo::KIND_INVITE, g.nPower);
    // Must follow the loop, so that the members are in place when the answer is handled.
    PostTutor(kit, 1881, 0);
    GetDlgRelationListChild().SetSelectedRow(2);
    return &GetDlgRelationListChild();
}

GALLERY_ROW(CDlgOnlineShowSetup, "a show button (command 3038) with both moments chosen") {
    // The sample's show catalogue ("ini/SpecialComeGo.ini", read as the game
    // set-up reads it at start-up): Wave and Glow to arrive with,
    // Salute to leave with.
    GetSpecialComeGoTable()->Load();
    // A reference to the hero's own setting, so the calls below change the hero at once, and the
    // clean-up has to undo them. Setters ending in 1 hold the arrival, those ending in 2 the
    // leaving: action 2 and effect 1 are Wave and Glow, action 4 is Salute.
    CHeroComeGoSetting& show = g_objHero.GetComeGoSetting();
    show.SetAction1(2, FALSE);
    show.SetEffect1(1, FALSE);
    show.SetText1("Hello everyone, I am back!", FALSE);
    show.SetAction2(4, FALSE);
    show.SetText2("Off to rest, see you soon.", FALSE);
    // The setting and the catalogue are both reached through globals and outlive the row, so they
    // are emptied when it ends. The lambda needs no captures for the same reason.
    kit.AtEnd([] {
        g_objHero.GetComeGoSetting().Reset();
        GetSpecialComeGoTable()->Clear();
    });
    PostTutor(kit, 3038, 0);
    return &GetDlgOnlineShowSetup();
}

GALLERY_ROW(CDlgTutorBoard, "the board answer (command 1109) with four notices, the second picked") {
    ITutor* pTutor = GetTutor();
    // The titles are added one by one to a shared object, so without this call any left from
    // earlier would stand before the four.
    pTutor->ClearBoardTitles();
    pTutor->AddBoardTitle(5001, "Students wanted");
    pTutor->AddBoardTitle(5002, "Learn the blade");
    pTutor->AddBoardTitle(5003, "Hunting lessons");
    pTutor->AddBoardTitle(5004, "A patient tutor");
    PostTutor(kit, 1109, 0);
    // The index counts from zero: 1 is the second notice, 5002, "Learn the blade". It is set after
    // the command's frames, when the window has its list.
    GetDlgTutorBoard().m_lstNotices.SetCurSel(1);
    return &GetDlgTutorBoard();
}

GALLERY_ROW(CDlgTutorBoardPublish, "the server's open request for the publish window (command 1105), a notice typed") {
    PostTutor(kit, 1105, 0);
    CDlgTutorBoardPublish& publish = GetDlgTutorBoardPublish();
    // Typed after the command and its two frames, so that the opening cannot come later and touch
    // the texts. The single frame afterwards lets the window take them up.
    publish.m_edtTitle.SetWindowTextA("Students wanted");
    publish.m_edtContent.SetWindowTextA("A patient tutor takes students of any profession. Whisper Varn.");
    kit.RunFrames(1);
    return &publish;
}

GALLERY_ROW(CDlgTutorBoardMine, "a picked notice's answer (command 1108): another tutor's notice") {
    CTutorInfo& info = *GetTutor()->GetTutorInfo();
    // The reference leads to the shared record, so this assignment wipes what an earlier use left
    // there. Fields not set below keep their default values.
    info = CTutorInfo{};
    info.dwWord[CTutorInfo::WORD_NOTICE] = 5002;
    // Hawthorn, a Warrior tutor of grade II, not the hero's own tutor.
    info.dwWord[CTutorInfo::WORD_OWNER] = 2000701;
    info.dwWord[CTutorInfo::WORD_LEVEL] = 88;
    info.dwWord[CTutorInfo::WORD_TUTOR_LEVEL] = 2;
    info.dwWord[CTutorInfo::WORD_PROFESSION] = 10;
    SafeStrCopy(info.szName, sizeof info.szName, "Hawthorn");
    SafeStrCopy(info.szTitle, sizeof info.szTitle, "Learn the blade");
    SafeStrCopy(info.szText, sizeof info.szText, "A patient tutor takes students of any profession. Whisper me.");
    // The command carries 0, not the notice's number, so the record has to be complete before it
    // is posted.
    PostTutor(kit, 1108, 0);
    return &GetDlgTutorBoardMine();
}

GALLERY_ROW(CDlgTutorBoardCard, "command 826 for the hero's tutor") {
    testkit::ClearRelations();
    AddCardPeople();
    PostTutor(kit, 826, testkit::kIlex.id);
    return &GetDlgTutorBoardCard();
}

GALLERY_ROW(CDlgStudentPanel, "registered only; shown by its template id, a student picked") {
    testkit::ClearRelations();
    g_objHero.SetLevel(60);
    g_objHero.SetNobilityRank(2);
    kit.AtEnd([] { g_objHero.SetNobilityRank(0); });
    testkit::AddTutorSystem();
    GetTutor()->SetTutorExpInfo(0, 2, 0);
    CDlgStudentPanel& panel = GetDlgStudentPanel();
    panel.ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    // Both commands are posted while the panel is already visible and has had a frame.
    PostTutor(kit, 1892, 0);
    PostTutor(kit, 1897, 0);
    kit.ClickCtrl(panel, CDlgStudentPanel::kNameIds[0]);
    kit.RunFrames(2);
    // The student's card is put away after the click on the name, so that it does not stand beside
    // or over the panel being shown. One more frame lets the hiding take effect.
    GetDlgPlayerInfo744().ShowWindow(SW_HIDE);
    kit.RunFrames(1);
    return &panel;
}

GALLERY_ROW(CDlgTutorExp, "the contribution view (command 622) of a tutor of level 2 with practice experience") {
    testkit::ClearRelations();
    g_objHero.SetLevel(60);
    g_objHero.SetNobilityRank(1);
    g_objHero.SetTutorExp(1500);
    g_objHero.m_nToggleState = 1;
    g_objHero.SetMentorAmountA(1800);
    g_objHero.SetMentorAmountB(0);
    // The hero is shared between rows, so these values go back to zero when this one ends.
    kit.AtEnd([] {
        g_objHero.SetNobilityRank(0);
        g_objHero.SetTutorExp(0);
        g_objHero.m_nToggleState = 0;
        g_objHero.SetMentorAmountA(0);
    });
    // The middle value is the tutor level of 2 that the row's title speaks of.
    GetTutor()->SetTutorExpInfo(123000, 2, 150);
    PostTutor(kit, 622, 0);
    return &GetDlgTutorExp(1);
}
