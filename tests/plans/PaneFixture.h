// The plan pane in a frame of its own, on a fresh program folder, with
// helpers that read the task tree back as the user sees it and drive the
// pane's buttons, tree events and pop-up menu.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "plans/PlanPanel.h"
#include "tests/plans/PlanFixture.h"
#include "tests/support/PaneWindows.h"
#include "treelist/wxTreeListCtrl"

namespace plantest {

inline wxString DayFromToday(int days)
{
    return PlanTable::FormatDay(wxDateTime::Today() + wxDateSpan::Days(days));
}

class PaneFixture : public PlanFixture {
protected:
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        PlanFixture::TearDown();
    }

    // The pane as the main window makes it, in a frame of the given size.
    PlanPanel* Build(const wxSize& size = wxSize(1100, 700))
    {
        return m_pane = testsupport::ShowPane<PlanPanel>(&m_frame, "plans", size);
    }

    // A plan as the editor stores it, with what the tree shows of it.
    wxString AddPlan(const wxString& title, const wxString& beginDay,
                     const wxString& parent = wxString(), const wxString& status = L"进行中",
                     bool repeat = false)
    {
        PlanRecord p = StoredPlan();
        p.title = title;
        p.beginDay = PlanTable::ParseDay(beginDay);
        p.endDay = p.beginDay;
        p.status = status;
        p.progress = status == L"已完成" ? L"100%" : L"0%";
        p.parent = parent;
        p.repeat = repeat;
        p.repeatType = 0;
        return Insert(p);
    }

    wxTreeListCtrl* Tree() { return m_pane->m_tree; }

    // The tree as the user reads it: titles, sub-tasks in brackets, "~"
    // after a title drawn in the completed grey; e.g. "A[B~,C],D".
    std::string Outline() { return Outline(Tree()->GetRootItem()); }

    std::string Outline(const wxTreeItemId& parent)
    {
        std::string text;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = Tree()->GetFirstChild(parent, cookie); item.IsOk();
             item = Tree()->GetNextSibling(item)) {
            if (!text.empty())
                text += ",";
            text += Tree()->GetItemText(item, PlanPanel::ColumnTitle).utf8_string();
            if (Tree()->GetItemTextColour(item) == PlanPanel::CompletedColour())
                text += "~";
            if (Tree()->GetChildrenCount(item, false) > 0)
                text += "[" + Outline(item) + "]";
        }
        return text;
    }

    wxTreeItemId TreeRow(const wxString& title)
    {
        for (wxTreeItemId item = Tree()->GetNext(Tree()->GetRootItem()); item.IsOk();
             item = Tree()->GetNext(item))
            if (Tree()->GetItemText(item, PlanPanel::ColumnTitle) == title)
                return item;
        ADD_FAILURE() << "no row " << title.utf8_string();
        return wxTreeItemId();
    }

    wxString SelectedTitle() { return testsupport::SelectedText(Tree(), PlanPanel::ColumnTitle); }

    void Select(const wxString& title) { Tree()->SelectItem(TreeRow(title)); }

    // A tree event as the control sends it: its id, the control as object.
    void SendTree(wxEventType type, const wxTreeItemId& item)
    {
        testsupport::SendTreeEvent(Tree(), type, item);
    }

    // Enabled state of 修改, 删除, 新建子任务, 完成.
    std::vector<bool> SelectionButtons()
    {
        return {m_pane->m_modifyButton->IsEnabled(), m_pane->m_deleteButton->IsEnabled(),
                m_pane->m_newSubTaskButton->IsEnabled(), m_pane->m_completeButton->IsEnabled()};
    }

    // Opens the pop-up menu by a right click on `item` (null: empty space)
    // and chooses `choose` from it (0: nothing).
    std::vector<std::pair<wxString, bool>> RightClick(const wxTreeItemId& item, int choose = 0)
    {
        return testsupport::RightClick(m_pane, Tree(), item, choose);
    }

    // Answers the next editor run with `drive`, which gets the editor.
    static void DriveEditor(std::function<void(PlanDialog&)> drive)
    {
        testsupport::DriveEditor(drive);
    }

    wxFrame* m_frame = nullptr;
    PlanPanel* m_pane = nullptr;
};

} // namespace plantest
