// Handlers of the action codes that move, place and remove roles in view
// and of the codes that change how a role looks or what it plays (the
// dispatch table of MsgActionProcess.cpp routes them).
#pragma once

#include "messages/MsgAction.h"

namespace msgaction {

// Role position, movement and removal (MsgActionRoles.cpp).
void ChgDir(CMsgAction::Record& rec, CRole& role);          // 9528
void Jump(CMsgAction::Record& rec, CRole& role);            // 9546
void Synchro(CMsgAction::Record& rec, CRole& role);         // 9559
void KickBack(CMsgAction::Record& rec, CRole& role);        // 9584
void TeleportBegin(CMsgAction::Record& rec, CRole& role);   // 9618
void TeleportEnd(CMsgAction::Record& rec, CRole& role);     // 9619
void SpecialMove(CMsgAction::Record& rec, CRole& role);     // 9620
void LeaveMap(CMsgAction::Record& rec, CRole& role);        // 9545
void SetTarget(CMsgAction::Record& rec, CRole& role);       // 9807
void PosCorrect(CMsgAction::Record& rec, CRole& role);      // 9869
void ShiftPos(CMsgAction::Record& rec, CRole& role);        // 9877, 9878
void MoveKind114(CMsgAction::Record& rec, CRole& role);     // 9891
void Skill7019(CMsgAction::Record& rec, CRole& role);       // 9893
void PullRole(CMsgAction::Record& rec, CRole& role);        // 9901
void CatchInterrupt(CMsgAction::Record& rec, CRole& role);  // 9903
void MoveKind42(CMsgAction::Record& rec, CRole& role);      // 9919
// 9624 before the role lookup; TRUE when processing ends there (always).
bool DelRole(CMsgAction::Record& rec);

// Poses, appearance and role effects (MsgActionLooks.cpp).
void Pose(CMsgAction::Record& rec, CRole& role);            // 9530
void SetRWeapon(CMsgAction::Record& rec, CRole& role);      // 9548
void ClearRWeapon(CMsgAction::Record& rec, CRole& role);    // 9549
void UpLevel(CMsgAction::Record& rec, CRole& role);         // 9550
void PkMode(CMsgAction::Record& rec, CRole& role);          // 9556
void ChgFace(CMsgAction::Record& rec, CRole& role);         // 9562
void Mine(CMsgAction::Record& rec, CRole& role);            // 9563
void ShowMoney(CMsgAction::Record& rec, CRole& role);       // 9580
void RoleEffect(CMsgAction::Record& rec, CRole& role);      // 9587
void CoolPose(CMsgAction::Record& rec, CRole& role);        // 9677
void Bless(CMsgAction::Record& rec, CRole& role);           // 9690
void TransScroll(CMsgAction::Record& rec, CRole& role);     // 9750
void UltraAddition(CMsgAction::Record& rec, CRole& role);   // 9768
void LotteryEffect(CMsgAction::Record& rec, CRole& role);   // 9769
void Guardian(CMsgAction::Record& rec, CRole& role);        // 9828
void Skill305(CMsgAction::Record& rec, CRole& role);        // 9843
void RunTrigger(CMsgAction::Record& rec, CRole& role);      // 9863
void NumenCarry(CMsgAction::Record& rec, CRole& role);      // 9872
void MapFlags(CMsgAction::Record& rec, CRole& role);        // 9892
void QueueKind190(CMsgAction::Record& rec, CRole& role);    // 9906
void StateImmune(CMsgAction::Record& rec, CRole& role);     // 9920
void UnHitEffect(CMsgAction::Record& rec, CRole& role);     // 9921
// 9562 before the role lookup: the team member's face.
void ChgFaceOfTeam(const CMsgAction::Record& rec);
// Without a role in view: 9556 through its owner, 9567 on the current map.
void PkModeWithoutRole(CMsgAction::Record& rec);
void MapEffectWithoutRole(const CMsgAction::Record& rec);

// Hero state, timers, offline training and items (MsgActionHero.cpp).
void StopHeroMove(CMsgAction::Record& rec, CRole& role);      // 9566
void HeroStatusA(CMsgAction::Record& rec, CRole& role);       // 9622
void HeroStatusB(CMsgAction::Record& rec, CRole& role);       // 9626
void HeroFlag23(CMsgAction::Record& rec, CRole& role);        // 9676
void StopAutoAction(CMsgAction::Record& rec, CRole& role);    // 9682
void BonusTime(CMsgAction::Record& rec, CRole& role);         // 9688
void BonusEffect(CMsgAction::Record& rec, CRole& role);       // 9689
void ToggleState(CMsgAction::Record& rec, CRole& role);       // 9757
void OfflineTraining(CMsgAction::Record& rec, CRole& role);   // 9758
void OfflineCheck(CMsgAction::Record& rec, CRole& role);      // 9759
void TimerValue(CMsgAction::Record& rec, CRole& role);        // 9773
void ItemPowerValue(CMsgAction::Record& rec, CRole& role);    // 9788
void CounsellorItem(CMsgAction::Record& rec, CRole& role);    // 9789
void ClientFlagNotice(CMsgAction::Record& rec, CRole& role);  // 9797
void ClientNotice(CMsgAction::Record& rec, CRole& role);      // 9798
void ClearGemSlot(CMsgAction::Record& rec, CRole& role);      // 9844
void SecurityAdvice(CMsgAction::Record& rec, CRole& role);    // 9851, 9853
void LuckyTurnSet(CMsgAction::Record& rec, CRole& role);      // 9923
void LuckyTurnResult(CMsgAction::Record& rec, CRole& role);   // 9925
void LuckyTurnEnd(CMsgAction::Record& rec, CRole& role);      // 9926
void ItemTypeNotice(CMsgAction::Record& rec, CRole& role);    // 9928

// Team, booth, relations, syndicate and interface notices
// (MsgActionNotices.cpp). The three before the role lookup answer FALSE:
// processing goes on.
bool TeamLeaderPos(const CMsgAction::Record& rec);                 // 9564
bool TeamMark(const CMsgAction::Record& rec);                      // 9569
bool AwardNotice(const CMsgAction::Record& rec);                   // 9827
void TeamMemberFlag(CMsgAction::Record& rec, CRole& role);         // 9751
void CreateBooth(CMsgAction::Record& rec, CRole& role);            // 9570
void BoothStart(CMsgAction::Record& rec, CRole& role);             // 9572
void TutorApply(CMsgAction::Record& rec, CRole& role);             // 9599
void StudentApply(CMsgAction::Record& rec, CRole& role);           // 9600
void TutorNotice(CMsgAction::Record& rec, CRole& role);            // 9621
void RelationSet10(CMsgAction::Record& rec, CRole& role);          // 9861
void RelationSet9(CMsgAction::Record& rec, CRole& role);           // 9862
void SynNotice(CMsgAction::Record& rec, CRole& role);              // 9854
void PostCommand(CMsgAction::Record& rec, CRole& role);            // 9575
void SynNoop(CMsgAction::Record& rec, CRole& role);                // 9578
void UiNotice(CMsgAction::Record& rec, CRole& role);               // 9596
void ContinueYes(CMsgAction::Record& rec, CRole& role);            // 9629
void ContinueNo(CMsgAction::Record& rec, CRole& role);             // 9630
void Notice1204A(CMsgAction::Record& rec, CRole& role);            // 9747
void Notice1204B(CMsgAction::Record& rec, CRole& role);            // 9748
void Notice1205(CMsgAction::Record& rec, CRole& role);             // 9749
void RefreshItems(CMsgAction::Record& rec, CRole& role);           // 9755
void EventNotice(CMsgAction::Record& rec, CRole& role);            // 9770
void Notice1416(CMsgAction::Record& rec, CRole& role);             // 9836

// The hero's creatures (MsgActionCreatures.cpp). The three before the role
// lookup answer TRUE when processing ends there.
bool CreatePetBeforeLookup(const CMsgAction::Record& rec);         // 9737
bool PetDelMagic(const CMsgAction::Record& rec);                   // 9585
bool PetGrade(const CMsgAction::Record& rec);                      // 9765
void CoolDown(CMsgAction::Record& rec, CRole& role);               // 9907
void CoolDownWithoutRole(const CMsgAction::Record& rec);
void PetTalent(CMsgAction::Record& rec, CRole& role);              // 9752
void PetFusion(CMsgAction::Record& rec, CRole& role);              // 9742
void PetFusion1(CMsgAction::Record& rec, CRole& role);             // 9745
void PetFusionDone(CMsgAction::Record& rec, CRole& role);          // 9746, 9761, 9762
void PetStarResult(CMsgAction::Record& rec, CRole& role);          // 9753
void PetStarQuery2(CMsgAction::Record& rec, CRole& role);          // 9754
void PetExchange(CMsgAction::Record& rec, CRole& role);            // 9760

}  // namespace msgaction

// TRUE for a command the server may post through 9575: the ids of
// "ini/ServerCommands.txt", else the refresh commands the client posts itself.
BOOL IsServerCommandAllowed(DWORD idCommand);
