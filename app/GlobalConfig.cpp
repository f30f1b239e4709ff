#include "app/GlobalConfig.h"

#include <climits>
#include <memory>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/ffile.h>

#include "app/ConfigTable.h"
#include "app/Database.h"
#include "app/Messages.h"
#include "app/SafeFile.h"

// Settings keys, file names and the catalog name are never translated.
wxString GlobalConfig::m_configFile = wxS("razuzaza.ini");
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

int ToolkitLanguage(int storedLanguage)
{
    switch (storedLanguage) {
    case kLangChineseSimplified:
        return wxLANGUAGE_CHINESE_SIMPLIFIED;
    case kLangEnglish:
        return wxLANGUAGE_ENGLISH;
    default:
        return wxLANGUAGE_CHINESE;
    }
}

namespace {

bool IsStoredLanguage(long value)
{
    return value == kLangChinese || value == kLangChineseSimplified || value == kLangEnglish;
}

wxString InvalidSettingsFileText()
{
    return _(L"无效的配置文件!");
}

// The settings file parsed, or null when it cannot be read.  The toolkit's
// own complaints (a missing file, a line it skips) are kept quiet: the
// callers show the one message the user needs.
std::unique_ptr<wxFileConfig> ReadSettingsFile()
{
    wxLogNull quiet;
    const wxString& name = GlobalConfig::m_configFile;
    if (!wxFileName::FileExists(name))
        return nullptr;
    // Decoded whole here: the configuration class reads its stream byte-wise
    // and stops at the first zero byte, so a file in UTF-16 (its byte-order
    // mark says so) would come out empty.  A file read only in part is no
    // file at all: the next save would drop the rest.
    wxFFile file(name, "rb");
    wxString text;
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvAuto()))
        return nullptr;
    wxStringInputStream in(text);
    auto config = std::make_unique<wxFileConfig>(in, wxConvUTF8);
    // Values are taken as written: a "$" in a file name is not a variable.
    config->SetExpandEnvVars(false);
    return config;
}

// A flag or number key holding something other than a whole number counts
// as missing.
bool ReadWholeNumber(const wxFileConfig& config, const wxString& key, int* value)
{
    wxString text;
    if (!config.Read(key, &text))
        return false;
    text.Trim(true).Trim(false);
    long number;
    if (!text.ToLong(&number) || number < INT_MIN || number > INT_MAX)
        return false;
    *value = int(number);
    return true;
}

void ReadFlag(const wxFileConfig& config, const wxString& key, bool* flag)
{
    int number;
    if (ReadWholeNumber(config, key, &number))
        *flag = number != 0;
}

void ReadNumber(const wxFileConfig& config, const wxString& key, int* member, int missing)
{
    int number;
    *member = ReadWholeNumber(config, key, &number) ? number : missing;
}

} // namespace

bool GlobalConfig::LoadConfig()
{
    // First of all, so that every window has its colours even when the rest
    // fails.
    if (!m_systemSkin)
        m_systemSkin = new SystemSkin;

    std::unique_ptr<wxFileConfig> config = ReadSettingsFile();
    if (!config) {
        ShowMessage(InvalidSettingsFileText());
        return false;
    }
    ReadFlag(*config, wxS("autobackupdb"), &m_autoBackupDb);
    ReadFlag(*config, wxS("sysstartup"), &m_sysStartup);
    ReadFlag(*config, wxS("systray"), &m_sysTray);
    int toolbarStyle;
    if (ReadWholeNumber(*config, wxS("toolbarstyle"), &toolbarStyle))
        m_toolbarStyle = toolbarStyle;
    ReadFlag(*config, wxS("statusbar"), &m_statusBar);
    ReadFlag(*config, wxS("showtips"), &m_showTips);
    config->Read(wxS("homepage"), &m_homePage, wxString());
    config->Read(wxS("remindingfile"), &m_remindingFile, wxString());
    config->Read(wxS("autobackupdb_time"), &m_autoBackupDbTime, wxString());
    ReadNumber(*config, wxS("lang"), &m_lang, kLangChinese);
    if (!IsStoredLanguage(m_lang))
        m_lang = kLangChinese;
    ReadNumber(*config, wxS("numOfBkFiles"), &m_numOfBkFiles, 10);
    config.reset();

    bool needLogin = false;
    if (!RunDatabaseAction([&](wxSQLite3Database& db) { needLogin = ConfigTable::ReadNeedLogin(db); }))
        return false;
    m_needLogin = needLogin;

    SetLanguage(m_lang);
    return true;
}

bool GlobalConfig::SaveConfig()
{
    // The existing file is read first so that its other lines (keys of other
    // versions, comments) survive the save.
    std::unique_ptr<wxFileConfig> config = ReadSettingsFile();
    if (!config) {
        ShowMessage(InvalidSettingsFileText());
        wxStringInputStream empty{wxString()};
        config = std::make_unique<wxFileConfig>(empty, wxConvAuto());
    }
    config->Write(wxS("autobackupdb"), m_autoBackupDb);
    config->Write(wxS("sysstartup"), m_sysStartup);
    config->Write(wxS("systray"), m_sysTray);
    config->Write(wxS("homepage"), m_homePage);
    config->Write(wxS("remindingfile"), m_remindingFile);
    config->Write(wxS("autobackupdb_time"), m_autoBackupDbTime);
    config->Write(wxS("lang"), long(m_lang));
    config->Write(wxS("toolbarstyle"), long(m_toolbarStyle));
    config->Write(wxS("statusbar"), m_statusBar);
    config->Write(wxS("showtips"), m_showTips);
    config->Write(wxS("numOfBkFiles"), long(m_numOfBkFiles));

    wxMemoryOutputStream out;
    bool fileSaved = config->Save(out, wxConvAuto());
    config.reset();
    if (fileSaved) {
        const size_t size = out.GetSize();
        std::string bytes(size, '\0');
        out.CopyTo(&bytes[0], size);
        wxString error;
        fileSaved = ReplaceFileContents(m_configFile, bytes, &error);
        if (!fileSaved)
            ShowMessage(wxString::Format(_(L"无法保存配置文件：%s"), error));
    } else {
        ShowMessage(wxString::Format(_(L"无法保存配置文件：%s"), m_configFile));
    }

    const bool rowSaved = RunDatabaseAction(
        [](wxSQLite3Database& db) { ConfigTable::WriteNeedLogin(db, m_needLogin); });
    return fileSaved && rowSaved;
}

void GlobalConfig::SetLanguage(int lang)
{
    if (!IsStoredLanguage(lang))
        lang = kLangChinese;
    delete m_locale;
    m_locale = new wxLocale;
    bool ok;
    {
        // The toolkit warns in a box of its own when the system lacks the
        // locale; the user gets our message instead.
        wxLogNull quiet;
        ok = m_locale->Init(ToolkitLanguage(lang), wxLOCALE_DONT_LOAD_DEFAULT);
    }
    if (!ok) {
        ShowMessage(_("This language is not supported by the system."));
        return;
    }
    m_lang = lang;
    SaveConfig();
    wxLocale::AddCatalogLookupPathPrefix(wxS("lang"));
    // The source texts are Simplified Chinese; for that language no catalog
    // is needed and none is loaded.
    wxLogNull quiet;
    m_locale->AddCatalog(wxS("messages"), wxLANGUAGE_CHINESE_SIMPLIFIED, wxS("utf-8"));
}

void GlobalConfig::ReleaseGlobals()
{
    delete m_locale;
    m_locale = nullptr;
    delete m_systemSkin;
    m_systemSkin = nullptr;
}
