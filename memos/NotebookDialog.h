// The memo editor: a new memo or one stored memo, its title, category, day,
// time of day and rich-text body; saving it, save-and-new, and the question
// before changes are thrown away; the formatting toolbar, pictures, links
// and the space key of the body (NotebookCommands.cpp).
#pragma once

#include "app/TextLimit.h"
#include "memos/MemoTable.h"
#include "memos/UI_NotebookDialog.h"

class NotebookDialog : public UI_NotebookDialog {
public:
    // isEdit 0 with an empty pk for a new memo, 1 with the key of a stored
    // one, which is loaded here.
    NotebookDialog(wxWindow* parent, int isEdit, const wxString& pk);
    ~NotebookDialog() override;

    void ApplySkin();
    // Writes the memo (update or insert).  False when nothing was stored
    // (already reported to the user): the fields keep their edits and stay
    // unsaved.
    bool Save();
    // Ends the modal run, asking first when there are unsaved changes; false
    // when the editor stays open.
    bool ConfirmClose();

    // False for a stored memo that could not be read, which must never be
    // saved over.
    bool IsLoaded() const { return m_loaded; }
    // The stored memo to edit was not there when the editor read it
    // (deleted since the list was read): the editor must not be run.
    bool RecordGone() const { return m_recordGone; }

    // One indent step of the indent tools, in tenths of a millimetre.
    static const int kIndentStep = 100;

    // The picture tool in two halves, so that a path can be given without
    // the file dialog.  AskPicturePath is empty when the user cancelled;
    // InsertPicture puts the picture at the caret, or says it cannot read it
    // and returns false.
    wxString AskPicturePath();
    bool InsertPicture(const wxString& path);
    // The link tool likewise: the text the user typed (empty: cancelled), and
    // a link run at the caret whose text and target are `link`.
    wxString AskLink();
    void InsertLink(const wxString& link);
    // What a click on a link does: opens its target in the browser when it is
    // a web or mail address, else nothing.
    void OpenLink(const wxString& link);

    int m_isEdit;
    wxString m_pk;
    // Set by every change the user makes to the fields, formatting included.
    bool m_modified = false;

protected:
    void OnClose(wxCloseEvent& event) override;
    void OnSize(wxSizeEvent& event) override;
    void OnFieldChanged(wxCommandEvent& event) override;
    void OnDateChanged(wxDateEvent& event) override;
    void OnSpinChanged(wxSpinEvent& event) override;
    void OnSaveAndNew(wxCommandEvent& event) override;
    void OnSave(wxCommandEvent& event) override;
    void OnSaveAndClose(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;

    void OnUndo(wxCommandEvent& event) override;
    void OnUpdateUndo(wxUpdateUIEvent& event) override;
    void OnRedo(wxCommandEvent& event) override;
    void OnUpdateRedo(wxUpdateUIEvent& event) override;
    void OnCopy(wxCommandEvent& event) override;
    void OnUpdateCopy(wxUpdateUIEvent& event) override;
    void OnCut(wxCommandEvent& event) override;
    void OnUpdateCut(wxUpdateUIEvent& event) override;
    void OnPaste(wxCommandEvent& event) override;
    void OnUpdatePaste(wxUpdateUIEvent& event) override;
    void OnBold(wxCommandEvent& event) override;
    void OnUpdateBold(wxUpdateUIEvent& event) override;
    void OnItalic(wxCommandEvent& event) override;
    void OnUpdateItalic(wxUpdateUIEvent& event) override;
    void OnUnderline(wxCommandEvent& event) override;
    void OnUpdateUnderline(wxUpdateUIEvent& event) override;
    void OnAlignLeft(wxCommandEvent& event) override;
    void OnUpdateAlignLeft(wxUpdateUIEvent& event) override;
    void OnAlignCentre(wxCommandEvent& event) override;
    void OnUpdateAlignCentre(wxUpdateUIEvent& event) override;
    void OnAlignRight(wxCommandEvent& event) override;
    void OnUpdateAlignRight(wxUpdateUIEvent& event) override;
    void OnIndentLess(wxCommandEvent& event) override;
    void OnIndentMore(wxCommandEvent& event) override;
    void OnFont(wxCommandEvent& event) override;
    void OnUpdateFont(wxUpdateUIEvent& event) override;
    void OnParagraph(wxCommandEvent& event) override;
    void OnInsertImage(wxCommandEvent& event) override;
    void OnInsertLink(wxCommandEvent& event) override;
    void OnURL(wxTextUrlEvent& event) override;
    void OnRichTextChar(wxKeyEvent& event);

private:
    void Load();
    void ShowMemo(const MemoRecord& memo);
    void ShowBody(const MemoRecord& memo);
    void ShowNow();
    // Every field but the body.
    MemoRecord ReadFields() const;
    // The fields, and with `withBody` the body too (`ok`: false when it
    // could not be written as a document).
    MemoRecord ReadForm(bool withBody, bool* ok);

    void Indent(int step);
    void ShowFormattingDialog(long pages, int applyFlags);

    bool m_loaded = true;
    bool m_recordGone = false;
    // The user has edited the body since it was loaded or last saved: only
    // then does a save of a stored memo write it.  A body the editor shows
    // differently from what is stored (a damaged document shown as its
    // plain text) is thus never written over unasked.
    bool m_bodyEdited = false;
    // The stored memo's columns as the form showed them at load, or as the
    // last save wrote them: a save writes only the columns that differ
    // (what the user changed), so a day or a time of day the fields cannot
    // show (none, or not in its stored form, or with seconds) stays as
    // stored.  The body is left out: it is written when edited, and
    // turning a large body into its document only to compare it would
    // double the time the editor takes to open.
    RowValues m_shown;
    TextLengthLimit m_titleLimit;
};
