#include "app/GlobalConfig.h"

#include <wx/intl.h>

wxString GlobalConfig::m_configFile = L"razuzaza.ini";
bool GlobalConfig::m_needLogin = false;
wxLocale* GlobalConfig::m_locale = nullptr;
SystemSkin* GlobalConfig::m_systemSkin = nullptr;
bool GlobalConfig::m_autoBackupDb = false;
bool GlobalConfig::m_sysStartup = false;
bool GlobalConfig::m_sysTray = false;
bool GlobalConfig::m_sysService = false;
int GlobalConfig::m_toolbarStyle = 0;
bool GlobalConfig::m_statusBar = false;
bool GlobalConfig::m_showTips = true;
wxString GlobalConfig::m_homePage;
wxString GlobalConfig::m_remindingFile;
wxString GlobalConfig::m_autoBackupDbTime;
int GlobalConfig::m_lang = 0;
int GlobalConfig::m_numOfBkFiles = 10;

// Loading, saving and the UI language are still to come; until then the
// skin is all the other windows need.
bool GlobalConfig::LoadConfig()
{
    if (!m_systemSkin)
        m_systemSkin = new SystemSkin;
    return true;
}

void GlobalConfig::SaveConfig() {}

void GlobalConfig::SetLanguage(int lang)
{
    m_lang = lang;
}

void GlobalConfig::ReleaseGlobals()
{
    delete m_locale;
    m_locale = nullptr;
    delete m_systemSkin;
    m_systemSkin = nullptr;
}
