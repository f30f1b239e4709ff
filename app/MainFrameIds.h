// Command ids of the main window.  Other windows reuse the same numbers for
// their own commands; only the main window handles these.
#pragma once

enum MainFrameId {
    ID_GOTO_NOTEBOOK = 1000,
    ID_GOTO_FELLOW = 1001,
    ID_GOTO_FINANCE = 1003,
    ID_GOTO_PLAN = 1004,
    ID_SETTINGS = 1005,
    ID_TODAY_REMINDERS = 1006,
    ID_CALENDAR = 1008,
    ID_STATUS_BAR = 1009,
    ID_FULL_SCREEN = 1010,
    ID_TOOLBAR_TEXT_AND_ICONS = 1011,
    ID_TOOLBAR_TEXT = 1012,
    ID_TOOLBAR_ICONS = 1013,
    ID_TOOLBAR_NONE = 1014,
    ID_TOOLBAR = 1016,
    ID_MAIN_FRAME = 1017,
    ID_TIPS = 1018,
    ID_HELP_CONTENTS = 1019,
    ID_BACKUP = 1020,
    ID_RESTORE = 1021,
    ID_LANGUAGE_ENGLISH = 1022,
    ID_LANGUAGE_CHINESE = 1023,
    ID_CHANGE_PASSWORD = 1024,
    ID_LICENCE = 1025,
    ID_WEB_SITE = 1026,
};
