// The login screen's movie: the whole login window (the server lists, the
// fields and the buttons) is this scene, so a client folder without a
// playable one cannot log in.
#pragma once

#include <string>

constexpr const char* LOGIN_MOVIE_FILE = "data2/main/login.dat";

// Empty when the movie of the client folder can be the login screen;
// otherwise why not ("is missing (No such file or directory)", "is empty" ...).
std::string LoginMovieProblem();
