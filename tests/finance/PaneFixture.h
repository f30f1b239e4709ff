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
        return m_pane = testsupport::ShowPane<FinancePane>(&m_frame, "finance", size);
    }

    wxTreeListCtrl* Tree() { return m_pane->m_tree; }

    std::vector<wxTreeItemId> Rows() { return testsupport::ListRows(Tree()); }

    // The descriptions of the listed rows, in list order: "a,b,c".
    std::string Listed() { return testsupport::ListedTexts(Tree(), FinancePane::ColumnDesc); }

    wxTreeItemId Row(const wxString& desc)
    {
        return testsupport::RowWithText(Tree(), FinancePane::ColumnDesc, desc);
    }

    wxString SelectedDesc() { return testsupport::SelectedText(Tree(), FinancePane::ColumnDesc); }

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
        testsupport::DriveEditor(drive);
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
