// What the backup and restore tests look at in database files: their bytes,
// SQLite's integrity check under the program's key, the memos they hold,
// every row of the program's tables and the schema; and how they make files
// of several MB and files whose last write never finished.
#pragma once

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>

#include "app/Database.h"
#include "tests/support/ProgramFolder.h"

namespace backuptest {

inline std::string Bytes(const wxString& file)
{
    std::string bytes;
    if (!wxFileExists(file))
        return bytes;
    wxFFile f(file, "rb");
    if (!f.IsOpened())
        return bytes;
    bytes.resize(size_t(f.Length()));
    if (!bytes.empty())
        f.Read(&bytes[0], bytes.size());
    return bytes;
}

// "ok", or what is wrong with the database file.  Opened for writing, as the
// program opens it: a journal left beside it is rolled back first.
inline wxString Integrity(const wxString& file)
{
    wxSQLite3Database db;
    wxString result;
    try {
        OpenDatabaseFile(&db, file);
        wxSQLite3ResultSet rs = db.ExecuteQuery("PRAGMA integrity_check");
        result = rs.NextRow() ? rs.GetAsString(0) : wxString("no answer");
        rs.Finalize();
    } catch (const wxSQLite3Exception& e) {
        result = e.GetMessage();
    }
    if (db.IsOpen())
        db.Close();
    return result;
}

// The number of memos, -1 when the file cannot be read.
inline long MemoCount(const wxString& file)
{
    wxSQLite3Database db;
    long count = -1;
    try {
        OpenDatabaseFile(&db, file);
        count = db.ExecuteScalar("select count(*) from TMemo");
    } catch (const wxSQLite3Exception&) {
    }
    if (db.IsOpen())
        db.Close();
    return count;
}

// Every row of the program's tables in `file`, table by table in key order
// (the settings rows by name): each value of the seed's columns with its
// type, so that 1, '1', 1.0, x'31' and NULL all read apart.
inline std::map<wxString, std::vector<wxString>> StoredRows(const wxString& file)
{
    std::map<wxString, std::vector<wxString>> tables;
    wxSQLite3Database seed, db;
    try {
        OpenDatabaseFileReadOnly(&seed, testsupport::SeedFolder() + "/razuzaza.db");
        OpenDatabaseFileReadOnly(&db, file);
        for (const char* table : kDatabaseTables) {
            wxString values;
            wxSQLite3ResultSet info = seed.ExecuteQuery(wxString::Format("PRAGMA table_info(%s)", table));
            while (info.NextRow()) {
                const wxString column = "\"" + info.GetAsString("name") + "\"";
                values += (values.empty() ? "" : " || '|' || ") + wxString("typeof(") + column + ") || ':' || quote(" +
                          column + ")";
            }
            info.Finalize();
            const wxString order = wxString(table) == "TConfig" ? "name, value" : "pk";
            wxSQLite3ResultSet rs =
                db.ExecuteQuery(wxString::Format("select %s from %s order by %s", values, table, order));
            std::vector<wxString>& rows = tables[table];
            while (rs.NextRow())
                rows.push_back(rs.GetAsString(0));
            rs.Finalize();
        }
    } catch (const wxSQLite3Exception& e) {
        ADD_FAILURE() << file.utf8_string() << ": " << e.GetMessage().utf8_string();
    }
    for (wxSQLite3Database* d : {&seed, &db})
        if (d->IsOpen())
            d->Close();
    return tables;
}

// The schema of `file`: every table and index with its definition, by name.
inline std::vector<wxString> Schema(const wxString& file)
{
    std::vector<wxString> schema;
    wxSQLite3Database db;
    try {
        OpenDatabaseFileReadOnly(&db, file);
        wxSQLite3ResultSet rs = db.ExecuteQuery("select type, name, sql from sqlite_master order by name");
        while (rs.NextRow())
            schema.push_back(rs.GetAsString(0) + " " + rs.GetAsString(1) + ": " + rs.GetAsString(2));
        rs.Finalize();
        db.Close();
    } catch (const wxSQLite3Exception& e) {
        ADD_FAILURE() << file.utf8_string() << ": " << e.GetMessage().utf8_string();
    }
    return schema;
}

// The hidden files in `folder`: what a restore keeps beside the database
// while it runs, and must not leave behind.
inline std::vector<wxString> HiddenFiles(const wxString& folder)
{
    std::vector<wxString> hidden;
    for (const wxString& name : testsupport::FilesIn(folder))
        if (name.StartsWith("."))
            hidden.push_back(name);
    return hidden;
}

// Adds `memos` memos of 4000 random letters each: 250 make about a MB.
inline void AddMemos(const wxString& file, int memos, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> letter('a', 'z');
    wxSQLite3Database db;
    OpenDatabaseFile(&db, file);
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement("insert into TMemo(title, desc_text) values (?, ?)");
    for (int i = 0; i < memos; ++i) {
        std::string text(4000, ' ');
        for (char& c : text)
            c = char(letter(random));
        st.Bind(1, wxString::Format("memo %d", i));
        st.Bind(2, wxString(text));
        st.ExecuteUpdate();
        st.Reset();
    }
    st.Finalize();
    db.Commit();
    db.Close();
}

// Copies the database `file` (with memos in it) to `to` as it stands in the
// middle of a write that spills to disk (`write`), with its journal: what a
// program killed in that write leaves.  The file itself is left as it was.
inline void CopyHalfWritten(const wxString& file, const wxString& to,
                            const char* write = "update TMemo set desc_text = upper(desc_text)")
{
    wxSQLite3Database db;
    OpenDatabaseFile(&db, file);
    // A small cache makes the write reach the file before the commit.
    db.ExecuteUpdate("PRAGMA cache_size = 10");
    db.Begin();
    db.ExecuteUpdate(write);
    // Copied by another process: closing a descriptor of the file here
    // would drop the connection's locks on it.
    const std::string copy = "cp '" + std::string(file.utf8_str()) + "' '" + std::string(to.utf8_str()) +
                             "' && cp '" + std::string(file.utf8_str()) + "-journal' '" +
                             std::string(to.utf8_str()) + "-journal'";
    EXPECT_EQ(std::system(copy.c_str()), 0);
    db.Rollback();
    db.Close();
    EXPECT_NE(Bytes(to), Bytes(file)) << "the write never reached the file";
}

} // namespace backuptest
