/*
 * Defines the skip value shared by the scripted scenes, initially 0.
 */
#include "ui/system/DlgSkipAnimation.h"

int g_nSkipAnimation = 0;

