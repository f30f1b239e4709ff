// The user's settings for the whole process, as static members: read from
// the settings file and the database at start-up, written back whole on
// every change.
#pragma once

#include <wx/string.h>

#include "app/SystemSkin.h"

class wxLocale;

// The UI language as the settings file stores it.  These numbers come from an
// older numbering of the toolkit's languages and no longer match it; files
// in use rely on them, so they stay and are mapped where a locale is made.
enum StoredLanguage {
    kLangChinese = 43,            // the value when the key is missing
    kLangChineseSimplified = 44,  // the language menu's Chinese item
    kLangEnglish = 56,            // the language menu's English item
};

// The toolkit's language for a stored value; an unknown value counts as 43.
int ToolkitLanguage(int storedLanguage);

class GlobalConfig {
public:
    virtual ~GlobalConfig() = default;

    // Reads the settings file and the 'needlogin' row, creates the skin and
    // applies the UI language.  False (the cause already shown) when the
    // settings cannot be read; start-up then ends.
    static bool LoadConfig();
    // Takes the settings kept in the database (the 'needlogin' row) from the
    // database file as it is now: at start-up, and once a restore has put
    // another file in its place, so that the next save writes back what that
    // file holds.  False, the error shown, when the row cannot be read; the
    // flag then stays as it was.
    static bool ReadDatabaseSettings();
    // Writes every setting back: the settings file (replaced whole, never
    // left half-written) and the 'needlogin' row (inserted when missing),
    // both or neither.  False when either could not be written: the failure
    // has been shown, and the file and the row are as they were.
    static bool SaveConfig();
    // Installs the UI locale for a stored language value (43, 44, 56) and
    // its message catalog; on success stores the value and saves.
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
