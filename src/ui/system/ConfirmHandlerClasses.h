// The handler classes of the confirm kinds, made by CreateConfirmHandler:
// the kinds whose answer only posts commands come from one table, the
// others are classes of their own.
#pragma once

#include <memory>

#include "ui/system/ConfirmHandler.h"

class CDlgConfirm;

// The table kinds; null for a kind the table does not hold.
std::unique_ptr<CConfirmHandler> CreateCmdTableHandler(int nKind);
// The play-time notices and the experience-ball offers.
std::unique_ptr<CConfirmHandler> CreatePlayTimeHandler(int nKind);
// The exercise question (kind 100070).
std::unique_ptr<CConfirmHandler> CreateExerciseHandler();
// The other kinds with a class of their own.
std::unique_ptr<CConfirmHandler> CreateOwnHandler(int nKind);

// Shared by the classes: the box they answer for, the hero's money and id.
CDlgConfirm& ConfirmBox();
DWORD HeroMoney();
int HeroRoleId();
// The lines of "strTextCFM" at `nColumns`; with fewer than 2 lines the free
// columns' half width moves "STextXCFM" so the line is centred.
void CentreOneLine(CMyData& data, int nColumns);
// Shows the box's amount field this frame.
void ShowAmountField();
