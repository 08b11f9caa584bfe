// Sends the two string-action requests about a cell ("x y direction").
#pragma once

#include "platform/core/Types.h"

class CCellActionSender {
public:
    BOOL SendCellAction468(int nPosX, int nPosY, int nDir);
    BOOL SendCellAction470(int nPosX, int nPosY, int nDir);

private:
    BOOL Send(int nAction, int nPosX, int nPosY, int nDir);
};

// Created on first use.
CCellActionSender* GetCellActionSender();
