// How far the login connection has come: 0 idle, 1 key requested, 2 account
// sent, 3 failed, 4 connected.
#pragma once

extern int g_nLoginStep;
