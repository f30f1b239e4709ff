// The user's settings for the whole process, as static members: read from
// the settings file and the database at start-up, written back whole on
// every change.
#pragma once

#include <wx/string.h>

#include "app/SystemSkin.h"

class wxLocale;

class GlobalConfig {
public:
    virtual ~GlobalConfig() = default;

    static bool LoadConfig();
    static void SaveConfig();
    static void SetLanguage(int lang);
    static void ReleaseGlobals();

    static wxString m_configFile;
    static bool m_needLogin;
    static wxLocale* m_locale;
    static SystemSkin* m_systemSkin;
    static bool m_autoBackupDb;
    static bool m_sysStartup;
    static bool m_sysTray;
    static bool m_sysService;
    static int m_toolbarStyle;
    static bool m_statusBar;
    static bool m_showTips;
    static wxString m_homePage;
    static wxString m_remindingFile;
    static wxString m_autoBackupDbTime;
    static int m_lang;
    static int m_numOfBkFiles;
};
