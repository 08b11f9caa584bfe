/*
 * Hands out the one chat report handler, built on first use.
 */
#include "views/ChatReportHandler.h"

CChatReportHandler& GetChatReportHandler() {
    static CChatReportHandler s_handler;
    return s_handler;
}
