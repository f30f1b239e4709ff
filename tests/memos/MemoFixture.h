// A fresh program folder with the seed database for each test, the settings
// and skin the editor needs, the memo editors a test opened (destroyed at its
// end), and a way to read what a memo body holds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/image.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "memos/NotebookDialog.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/StoredData.h"

namespace memotest {

using testsupport::Click;
using testsupport::Pick;
using testsupport::Send;
using testsupport::SpinTo;

class MemoFixture : public testing::Test, public testsupport::StoredData {
public:
    void SetUp() override
    {
        // As start-up does; once, since each call adds the handlers again.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        ASSERT_TRUE(GlobalConfig::LoadConfig());
    }

    void TearDown() override
    {
        for (NotebookDialog* d : m_dialogs)
            d->Destroy();
        testsupport::Flush();
        GlobalConfig::ReleaseGlobals();
    }

    NotebookDialog* Open(int isEdit = 0, const wxString& pk = wxString())
    {
        auto* dialog = new NotebookDialog(nullptr, isEdit, pk);
        m_dialogs.push_back(dialog);
        return dialog;
    }

    wxString Insert(const MemoRecord& memo)
    {
        wxString pk;
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { pk = MemoTable::Insert(db, memo); }));
        return pk;
    }

    // A stored memo with a plain-text body.
    wxString InsertPlain(const wxString& title, const wxString& body)
    {
        MemoRecord m;
        m.title = title;
        m.desc = body;
        m.descText = body;
        m.beginDay = stored::ParseDay("2024-03-06");
        m.category = L"学习";
        m.createTime = {9, 5};
        return Insert(m);
    }

    // One TMemo row: column name to its text, "NULL" for NULL.
    std::map<std::string, wxString> Row(const wxString& pk)
    {
        return StoredRow("TMemo", pk);
    }

    std::vector<wxString> Keys() { return StoredKeys("TMemo"); }

    testsupport::ProgramFolder m_folder;
    std::vector<NotebookDialog*> m_dialogs;
};

// A picture whose pixels differ from their neighbours, so PNG cannot shrink
// it much and a changed pixel shows.
wxImage NoisePicture(int width, int height, unsigned seed);

// What a body holds, one line per paragraph: "[left] ", "[centre] " or
// "[right] " for an alignment it was given, "[indent N] " for a left indent
// other than 0, then its runs: text as it is, bold, italic or underlined
// text in B{...}, I{...}, U{...} (BI{...} for bold italic and so on), a link
// in L{target|text}, a picture as P{width x height #checksum}.  Adjacent runs
// of the same kind are merged, so the way the buffer splits them does not
// count.
wxString DescribeBody(wxRichTextCtrl* editor);

// Writes a word in bold, a centred paragraph, a picture and a link.
void WriteRichBody(wxRichTextCtrl* editor, const wxImage& picture);

// The minutes since midnight shown by the time spins, and of a wxDateTime.
int ShownMinutes(const NotebookDialog* d);
int Minutes(const wxDateTime& t);

} // namespace memotest
