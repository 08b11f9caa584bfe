#include "views/PkGame.h"

CPkGame* GetPkGame() {
    static CPkGame s_game;
    return &s_game;
}
