// The income and expense pane in a frame of its own, on a fresh program
// folder, with helpers that read the list and the totals back as the user
// sees them and drive the pane's editor.
#pragma once

#include <functional>
#include <string>

#include <wx/frame.h>

#include "finance/FinanceDialog.h"
#include "finance/FinancePane.h"
#include "tests/finance/FinanceFixture.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/PaneWindows.h"
#include "treelist/wxTreeListCtrl"

namespace financetest {

class PaneFixture : public FinanceFixture {
protected:
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        FinanceFixture::TearDown();
    }

    // The pane as the main window makes it, in a frame of the given size.
    FinancePane* Build(const wxSize& size = wxSize(1200, 700))
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "finance", wxDefaultPosition, size);
        m_pane = new FinancePane(m_frame);
        testsupport::ShowAtSize(m_frame, size);
        return m_pane;
    }

    wxTreeListCtrl* Tree() { return m_pane->m_tree; }

    std::vector<wxTreeItemId> Rows()
    {
        std::vector<wxTreeItemId> rows;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = Tree()->GetFirstChild(Tree()->GetRootItem(), cookie); item.IsOk();
             item = Tree()->GetNextSibling(item))
            rows.push_back(item);
        return rows;
    }

    // The descriptions of the listed rows, in list order: "a,b,c".
    std::string Listed()
    {
        std::string text;
        for (const wxTreeItemId& item : Rows())
            text += (text.empty() ? "" : ",") +
                    std::string(Tree()->GetItemText(item, FinancePane::ColumnDesc).utf8_str());
        return text;
    }

    wxTreeItemId Row(const wxString& desc)
    {
        for (const wxTreeItemId& item : Rows())
            if (Tree()->GetItemText(item, FinancePane::ColumnDesc) == desc)
                return item;
        ADD_FAILURE() << "no row " << desc.utf8_string();
        return wxTreeItemId();
    }

    wxString SelectedDesc()
    {
        const wxTreeItemId item = Tree()->GetSelection();
        return item.IsOk() ? Tree()->GetItemText(item, FinancePane::ColumnDesc) : wxString();
    }

    // The three totals as shown: income, expense, difference.
    std::vector<wxString> Totals()
    {
        return {m_pane->m_incomeValueLabel->GetLabel(), m_pane->m_expenseValueLabel->GetLabel(),
                m_pane->m_differenceValueLabel->GetLabel()};
    }

    // Enabled state of 修改 and 删除.
    std::vector<bool> SelectionButtons()
    {
        return {m_pane->m_modifyButton->IsEnabled(), m_pane->m_deleteButton->IsEnabled()};
    }

    void SendTree(wxEventType type, const wxTreeItemId& item)
    {
        testsupport::SendTreeEvent(Tree(), type, item);
    }

    std::vector<std::pair<wxString, bool>> RightClick(const wxTreeItemId& item, int choose = 0)
    {
        return testsupport::RightClick(m_pane, Tree(), item, choose);
    }

    // Sets the search fields (an empty day: the picker cleared) and clicks 查询.
    void Query(const char* from, const char* to, int type = 0, const wxString& category = wxString())
    {
        m_pane->m_fromDatePicker->SetValue(*from ? Day(from) : wxInvalidDateTime);
        m_pane->m_toDatePicker->SetValue(*to ? Day(to) : wxInvalidDateTime);
        m_pane->m_typeChoice->SetSelection(type);
        m_pane->m_categoryCombo->SetValue(category);
        testsupport::Click(m_pane->m_queryButton);
    }

    // Answers the next editor run with `drive`, which gets the editor.
    static void DriveEditor(std::function<void(FinanceDialog&)> drive)
    {
        testsupport::Dialogs::Drive([drive](wxDialog& d) {
            auto* editor = dynamic_cast<FinanceDialog*>(&d);
            ASSERT_NE(editor, nullptr) << "not the entry editor: " << d.GetName().utf8_string();
            drive(*editor);
            if (editor->IsModal())
                editor->EndModal(1);
        });
    }

    wxFrame* m_frame = nullptr;
    FinancePane* m_pane = nullptr;
};

// A day of the current month, or next to it: `offset` days from its first.
inline wxString MonthDay(int offset)
{
    wxDateTime first, last;
    FinanceTable::MonthOf(wxDateTime::Today(), &first, &last);
    return FinanceTable::FormatDay(first + wxDateSpan::Days(offset));
}

inline wxString LastDayOfMonth(int offset = 0)
{
    wxDateTime first, last;
    FinanceTable::MonthOf(wxDateTime::Today(), &first, &last);
    return FinanceTable::FormatDay(last + wxDateSpan::Days(offset));
}

} // namespace financetest
