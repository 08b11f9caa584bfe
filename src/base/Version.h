// The client's own version text.
#pragma once

const char* ClientVersionText();
