// The limit on what is typed or pasted into an editable combo box: an edit
// keeps what fits of its insertion, while a longer value chosen from the
// list or put in by code shows whole and may only be cut down by hand.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/frame.h>

#include "app/TypedTextLimit.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/GuiTest.h"

namespace {

const size_t kLimit = 10;
const wxString kLongItem = "0123456789ABCDE";  // a stored value past the limit

class TypedTextLimit : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "limit");
        const wxString items[] = {wxString(), "short", kLongItem};
        combo = new wxComboBox(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               3, items, 0);
        LimitTypedText(combo, kLimit);
        frame->Show();
        testsupport::Flush();
    }
    void TearDown() override
    {
        frame->Destroy();
        testsupport::Flush();
    }

    wxFrame* frame = nullptr;
    wxComboBox* combo = nullptr;
};

// Text inserted at `at` as a paste or a key reaches the field on GTK.
std::function<void(wxComboBox*)> Insert(long at, const wxString& text)
{
    return [at, text](wxComboBox* c) {
        c->SetInsertionPoint(at);
        c->WriteText(text);
    };
}

void ChooseLongItem(wxComboBox* c)
{
    testsupport::Choose(c, 2);
}

// The user comes back to the field (its focus event).
void Focus(wxComboBox* c)
{
    wxFocusEvent event(wxEVT_SET_FOCUS, c->GetId());
    testsupport::Send(c, event);
}

} // namespace

TEST_F(TypedTextLimit, AnEditKeepsWhatFitsAndALongerValueNotTypedStaysWhole)
{
    struct Case {
        const char* what;
        std::vector<std::function<void(wxComboBox*)>> steps;
        wxString value;
        long caret;  // -1: not checked
    };
    const Case cases[] = {
        {"paste into the empty field", {Insert(0, "abcdefghijklmnopqrstuvwxyz")}, "abcdefghij", 10},
        {"paste between typed texts",
         {Insert(0, "abcdef"), Insert(3, "XXXXXXXX")},
         "abcXXXXdef",
         7},
        {"typed at the limit", {Insert(0, "abcdefghij"), Insert(10, "k")}, "abcdefghij", 10},
        {"a long item chosen", {ChooseLongItem}, kLongItem, -1},
        {"typed onto a long item", {ChooseLongItem, Insert(15, "x")}, kLongItem, 15},
        {"a long item cut down by hand",
         {ChooseLongItem, [](wxComboBox* c) { c->Remove(14, 15); }},
         "0123456789ABCD",
         -1},
        {"typed onto a long text set by code",
         {[](wxComboBox* c) { c->ChangeValue("abcdefghijklmno"); }, Focus, Insert(2, "x")},
         "abcdefghijklmno",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        combo->SetSelection(0);
        combo->ChangeValue(wxString());
        Focus(combo);
        for (const auto& step : c.steps) {
            step(combo);
            testsupport::Flush();
        }
        EXPECT_EQ(combo->GetValue(), c.value);
        if (c.caret >= 0) {
            EXPECT_EQ(combo->GetInsertionPoint(), c.caret);
        }
    }
}
