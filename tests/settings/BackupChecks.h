// What the backup and restore tests look at in database files: their bytes,
// SQLite's integrity check under the program's key, the memos they hold;
// and how they make files of several MB and files whose last write never
// finished.
#pragma once

#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>

#include "app/Database.h"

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
// middle of a write that spills to disk, with its journal: what a program
// killed in that write leaves.  The file itself is left as it was.
inline void CopyHalfWritten(const wxString& file, const wxString& to)
{
    wxSQLite3Database db;
    OpenDatabaseFile(&db, file);
    // A small cache makes the write reach the file before the commit.
    db.ExecuteUpdate("PRAGMA cache_size = 10");
    db.Begin();
    db.ExecuteUpdate("update TMemo set desc_text = upper(desc_text)");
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
