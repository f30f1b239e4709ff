// What keeps a save of the settings from storing the settings file or the
// 'needlogin' row, each made in the current program folder: a save must
// then store neither.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <wx/filename.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "app/SafeFile.h"

namespace settingstest {

struct SaveFailure {
    const char* what;
    // What the message shown says.
    const wchar_t* message;
    // Makes the failure; the function returned undoes it.
    std::function<std::function<void()>()> make;
    // The save waits out the database's busy timeout (a minute) before it
    // fails: a test makes this one once.
    bool slow = false;
};

inline std::vector<SaveFailure> SaveFailures()
{
    return {
        // Something that cannot be replaced stands where the new file is
        // written.
        {"the settings file cannot be replaced", L"无法保存配置文件：",
         [] {
             const wxString blocker = TemporaryFileFor(GlobalConfig::m_configFile);
             EXPECT_TRUE(wxFileName::Mkdir(blocker + "/inside", 0755, wxPATH_MKDIR_FULL));
             return [=] { EXPECT_TRUE(wxFileName::Rmdir(blocker, wxPATH_RMDIR_RECURSIVE)); };
         }},
        // As a full disk refuses the write.
        {"the row cannot be written", L"disk is full",
         [] {
             EXPECT_TRUE(RunDatabaseAction([](wxSQLite3Database& db) {
                 db.ExecuteUpdate("create trigger full_update before update on TConfig "
                                  "begin select raise(abort, 'disk is full'); end");
                 db.ExecuteUpdate("create trigger full_insert before insert on TConfig "
                                  "begin select raise(abort, 'disk is full'); end");
             }));
             return [] {
                 EXPECT_TRUE(RunDatabaseAction([](wxSQLite3Database& db) {
                     db.ExecuteUpdate("drop trigger full_update; drop trigger full_insert");
                 }));
             };
         }},
        // Another program reading the file: the row is written, the file
        // replaced, and only the commit fails, once the wait for the reader
        // is over.
        {"the row cannot be committed", L"database is locked",
         [] {
             auto reader = std::make_shared<wxSQLite3Database>();
             OpenDatabase(reader.get());
             reader->Begin();
             reader->ExecuteScalar("select count(*) from TConfig");
             return [reader] {
                 reader->Rollback();
                 reader->Close();
             };
         },
         true},
    };
}

} // namespace settingstest
