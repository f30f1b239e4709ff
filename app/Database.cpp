#include "app/Database.h"

#include <cstring>
#include <mutex>
#include <vector>

#include <openssl/evp.h>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/toplevel.h>

#include "app/Messages.h"

namespace {

// The database key: 11 lower-case letters and 4 digits.  Never translated.
constexpr char kDatabaseKey[] = "lumakvarnel2009";

// The key reaches SQLCipher as a raw 256-bit key derived from the text key
// once per process.  SQLCipher's own derivation runs on every open and costs
// tens of milliseconds, and every action opens the database anew.
const unsigned char kKeySalt[] = "razuzaza.db salt";
const int kKeyIterations = 64000;

// GetDatabaseHandle is protected; a pointer to member taken through a
// derived class reaches it without pretending the object is of that class.
struct HandleAccess : wxSQLite3Database {
    static sqlite3* Of(wxSQLite3Database& db)
    {
        return static_cast<sqlite3*>((db.*(&HandleAccess::GetDatabaseHandle))());
    }
};

// 11 lower-case letters and 4 digits, checked when the program is built.
constexpr bool KeyHasItsForm(const char (&key)[16])
{
    for (int i = 0; i < 11; ++i)
        if (key[i] < 'a' || key[i] > 'z')
            return false;
    for (int i = 11; i < 15; ++i)
        if (key[i] < '0' || key[i] > '9')
            return false;
    return key[15] == '\0';
}
static_assert(KeyHasItsForm(kDatabaseKey), "the database key has 11 letters and 4 digits");

const std::string& RawKey()
{
    static std::string raw;
    static std::once_flag once;
    std::call_once(once, [] {
        unsigned char out[32];
        if (PKCS5_PBKDF2_HMAC(kDatabaseKey, int(std::strlen(kDatabaseKey)), kKeySalt,
                              int(sizeof kKeySalt - 1), kKeyIterations, EVP_sha256(),
                              int(sizeof out), out) != 1)
            return;
        static const char hex[] = "0123456789abcdef";
        raw = "x'";
        for (unsigned char c : out) {
            raw += hex[c >> 4];
            raw += hex[c & 15];
        }
        raw += "'";
    });
    return raw;
}

// Hands the key to the connection right after the wrapper opened it, before
// any statement touches the file.
void KeyConnection(wxSQLite3Database& db)
{
    const std::string& raw = RawKey();
    sqlite3* handle = HandleAccess::Of(db);
    if (raw.empty() || handle == nullptr || sqlite3_key(handle, raw.data(), int(raw.size())) != SQLITE_OK) {
        db.Close();
        throw wxSQLite3Exception(WXSQLITE_ERROR, _(L"无法为数据库设置密钥"));
    }
}

wxString CheckEncryption()
{
    if (RawKey().empty())
        return _(L"数据库密钥无效");
    try {
        wxSQLite3Database db;
        db.Open(wxS(":memory:"), wxEmptyString, WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
        KeyConnection(db);
        wxSQLite3ResultSet rs = db.ExecuteQuery("PRAGMA cipher_version");
        const bool encrypting = rs.NextRow() && !rs.GetAsString(0).empty();
        rs.Finalize();
        db.Close();
        if (!encrypting)
            return _(L"数据库引擎不支持加密，程序不能运行");
    } catch (const wxSQLite3Exception& e) {
        return e.GetMessage();
    }
    return wxString();
}

} // namespace

const char* const kDatabaseTables[6] = {"TConfig", "TPlan", "TMemo", "TFellow", "TFellowContact", "TFinance"};

wxString EncryptionProblem()
{
    static const wxString problem = CheckEncryption();
    return problem;
}

wxString DatabaseFileName()
{
    return _(L"razuzaza.db");
}

namespace {

void OpenWithFlags(wxSQLite3Database* db, const wxString& fileName, int flags)
{
    const wxString problem = EncryptionProblem();
    if (!problem.empty())
        throw wxSQLite3Exception(WXSQLITE_ERROR, problem);
    const bool create = (flags & WXSQLITE_OPEN_CREATE) != 0;
    try {
        db->Open(fileName, wxEmptyString, flags);
    } catch (const wxSQLite3Exception& e) {
        // SQLite's own "unable to open" says nothing about which file; a
        // missing file is the common case worth naming.
        if (!create && !wxFileName::FileExists(fileName))
            throw wxSQLite3Exception(SQLITE_CANTOPEN,
                                     wxString::Format(_(L"数据库文件不存在：%s"), fileName));
        throw;
    }
    KeyConnection(*db);
}

} // namespace

void OpenDatabaseFile(wxSQLite3Database* db, const wxString& fileName, bool create)
{
    OpenWithFlags(db, fileName, WXSQLITE_OPEN_READWRITE | (create ? WXSQLITE_OPEN_CREATE : 0));
}

void OpenDatabaseFileReadOnly(wxSQLite3Database* db, const wxString& fileName)
{
    OpenWithFlags(db, fileName, WXSQLITE_OPEN_READONLY);
}

void AttachDatabaseFile(wxSQLite3Database& db, const wxString& fileName, const wxString& schemaName)
{
    const wxString problem = EncryptionProblem();
    if (!problem.empty())
        throw wxSQLite3Exception(WXSQLITE_ERROR, problem);
    // The raw key in the form sqlite3_key takes it, "x'...'".
    const std::string& raw = RawKey();
    wxSQLite3Statement attach = db.PrepareStatement(wxS("attach database ? as ") + schemaName + wxS(" key ?"));
    attach.Bind(1, fileName);
    attach.Bind(2, reinterpret_cast<const unsigned char*>(raw.data()), int(raw.size()));
    attach.ExecuteUpdate();
    attach.Finalize();
}

void OpenDatabase(wxSQLite3Database* db)
{
    OpenDatabaseFile(db, DatabaseFileName());
}

bool TryDatabaseAction(const std::function<void(wxSQLite3Database&)>& body, wxString* error)
{
    wxSQLite3Database db;
    bool ok = true;
    try {
        OpenDatabase(&db);
        body(db);
    } catch (const wxSQLite3Exception& e) {
        ok = false;
        if (error)
            *error = e.GetMessage();
    }
    try {
        if (db.IsOpen())
            db.Close();
    } catch (const wxSQLite3Exception& e) {
        // A close that fails (statements still alive) must not hide the
        // action's own outcome; it is reported like any other error.
        if (ok && error)
            *error = e.GetMessage();
        ok = false;
    }
    return ok;
}

bool RunDatabaseAction(const std::function<void(wxSQLite3Database&)>& body)
{
    wxString error;
    if (TryDatabaseAction(body, &error))
        return true;
    ShowMessage(error);
    return false;
}

void RunInTransaction(wxSQLite3Database& db, const std::function<void()>& body)
{
    db.Begin();
    try {
        body();
        db.Commit();
    } catch (...) {
        // A failed statement or commit may leave the transaction open (a
        // commit refused while another connection reads) or may have ended
        // it already (SQLite rolls back by itself on a full disk).
        if (!db.GetAutoCommit()) {
            try {
                db.Rollback();
            } catch (const wxSQLite3Exception&) {
                // The connection is closed next, which rolls back all the
                // same; the first error is the one to report.
            }
        }
        throw;
    }
}

wxString ColumnText(wxSQLite3ResultSet& rs, int column)
{
    // The value's bytes as SQLite holds them: the stored UTF-8 for a text
    // (the program's files hold text as UTF-8), the decimal text for a
    // number; none for NULL and for an empty text.
    int length = 0;
    const unsigned char* bytes = rs.GetBlob(column, length);
    if (!bytes || length <= 0)
        return wxString();
    wchar_t small[64];
    if (length > int(sizeof small / sizeof small[0]))
        return rs.GetAsString(column);
    for (int i = 0; i < length; ++i) {
        // Anything beyond ASCII, and a NUL (where the converter stops), is
        // left to the converter.
        if (bytes[i] == 0 || bytes[i] >= 0x80)
            return rs.GetAsString(column);
        small[i] = wchar_t(bytes[i]);
    }
    return wxString(small, size_t(length));
}

wxDEFINE_EVENT(EVT_DATABASE_REPLACED, wxCommandEvent);

void AnnounceDatabaseReplaced()
{
    // A copy: a window may come or go while another one reloads.
    const std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    for (wxWindow* window : windows) {
        if (window->IsBeingDeleted())
            continue;
        wxCommandEvent event(EVT_DATABASE_REPLACED);
        event.SetEventObject(window);
        // Each window hears it once, not again from a child dialog.
        event.StopPropagation();
        window->GetEventHandler()->ProcessEvent(event);
    }
}
