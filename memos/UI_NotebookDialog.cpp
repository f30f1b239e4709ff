#include "memos/UI_NotebookDialog.h"

#include <wx/bitmap.h>
#include <wx/intl.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"

#include "memos/res/aligncentre.xpm"
#include "memos/res/alignleft.xpm"
#include "memos/res/alignright.xpm"
#include "memos/res/bold.xpm"
#include "memos/res/copy.xpm"
#include "memos/res/cut.xpm"
#include "memos/res/font.xpm"
#include "memos/res/image.xpm"
#include "memos/res/indentless.xpm"
#include "memos/res/indentmore.xpm"
#include "memos/res/italic.xpm"
#include "memos/res/link.xpm"
#include "memos/res/paragraph.xpm"
#include "memos/res/paste.xpm"
#include "memos/res/redo.xpm"
#include "memos/res/underline.xpm"
#include "memos/res/undo.xpm"

using form::Finish;
using form::Grid;
using form::Label;
using form::Panel;

namespace {

wxSpinCtrl* Spin(wxWindow* parent, int max, int initial)
{
    return new wxSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxSP_ARROW_KEYS, 0, max, initial);
}

} // namespace

UI_NotebookDialog::UI_NotebookDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style,
                                     const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxSize(450, 500), wxDefaultSize);
    auto* main = new wxBoxSizer(wxVERTICAL);

    auto* titleRow = Grid(0, 4);
    titleRow->AddGrowableCol(1);
    titleRow->AddGrowableRow(0);
    m_titleLabel = Label(this, _(L"标题"));
    titleRow->Add(m_titleLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_titleText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(300, -1), 0);
    m_titleText->SetMaxLength(kTitleLimit);
    titleRow->Add(m_titleText, 0, wxEXPAND | wxALL, 5);
    m_categoryLabel = Label(this, _(L"分类"));
    titleRow->Add(m_categoryLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_categoryCombo = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                     0, nullptr, 0);
    m_categoryCombo->SetMinSize(wxSize(150, -1));
    titleRow->Add(m_categoryCombo, 0, wxEXPAND | wxALL, 5);
    main->Add(titleRow, 0, wxEXPAND, 5);

    // Each spin sits flush against its unit label.
    auto* timeRow = Grid(0, 10);
    m_begindayLabel = Label(this, _(L"日期"));
    timeRow->Add(m_begindayLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_begindayDate = new DatePicker(this, wxID_ANY, wxDefaultDateTime, wxDefaultPosition,
                                    wxDefaultSize, wxDP_DROPDOWN);
    timeRow->Add(m_begindayDate, 0, wxEXPAND | wxALL, 5);
    m_createtimeLabel = Label(this, _(L"时间"));
    timeRow->Add(m_createtimeLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_hourSpin = Spin(this, 23, 2);
    timeRow->Add(m_hourSpin, 0, wxTOP | wxBOTTOM | wxLEFT, 5);
    m_hourLabel = Label(this, _(L"点"));
    timeRow->Add(m_hourLabel, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);
    m_minuteSpin = Spin(this, 59, 5);
    timeRow->Add(m_minuteSpin, 0, wxTOP | wxBOTTOM | wxLEFT, 5);
    m_minuteLabel = Label(this, _(L"分"));
    timeRow->Add(m_minuteLabel, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);
    main->Add(timeRow, 0, 0, 5);

    auto* body = new wxFlexGridSizer(0, 2, 0, 5);
    body->SetFlexibleDirection(wxBOTH);
    body->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    body->AddGrowableCol(1);
    body->AddGrowableRow(0);
    m_descLabel = Label(this, _(L"描述"));
    body->Add(m_descLabel, 0, wxALL, 5);

    m_editorPanel = Panel(this);
    m_editorSizer = Grid(0, 1);
    m_editorSizer->AddGrowableCol(0);
    m_editorSizer->AddGrowableRow(1);
    m_toolBarPanel = Panel(m_editorPanel);
    BuildToolBar();
    auto* toolBarSizer = Grid(0, 20);
    toolBarSizer->Add(m_toolBar, 0, wxBOTTOM | wxLEFT | wxRIGHT, 5);
    Finish(m_toolBarPanel, toolBarSizer);
    m_editorSizer->Add(m_toolBarPanel, 0, wxEXPAND, 5);
    m_descEditor = new wxRichTextCtrl(m_editorPanel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                      wxSize(650, 350),
                                      wxVSCROLL | wxHSCROLL | wxALWAYS_SHOW_SB | wxWANTS_CHARS
                                          | wxFULL_REPAINT_ON_RESIZE);
    m_editorSizer->Add(m_descEditor, 1, wxEXPAND | wxALL, 5);
    Finish(m_editorPanel, m_editorSizer);
    body->Add(m_editorPanel, 1, wxEXPAND | wxALL, 5);

    body->Add(0, 0, 1, wxEXPAND, 5);
    m_buttonPanel = form::EditorButtons(this, &m_saveAndNewButton, &m_saveButton,
                                        &m_saveAndCloseButton, &m_closeButton);
    body->Add(m_buttonPanel, 1, wxALIGN_RIGHT | wxALL, 5);
    main->Add(body, 1, wxEXPAND, 5);

    SetSizer(main);
    Layout();
    main->Fit(this);
    Centre(wxBOTH);

    ConnectEvents(true);
}

UI_NotebookDialog::~UI_NotebookDialog()
{
    ConnectEvents(false);
}

void UI_NotebookDialog::BuildToolBar()
{
    m_toolBar = new wxToolBar(m_toolBarPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
    m_toolBar->SetToolSeparation(10);
    const auto tool = [this](int id, const wxString& label, const wxString& help,
                             const char* const* xpm, wxItemKind kind) {
        m_toolBar->AddTool(id, label, wxBitmap(xpm), wxNullBitmap, kind, help, wxEmptyString);
    };
    const wxItemKind normal = wxITEM_NORMAL;
    const wxItemKind check = wxITEM_CHECK;
    tool(wxID_UNDO, _(L"撤销"), _(L"撤销"), undo_xpm, normal);
    tool(wxID_REDO, _(L"重做"), _(L"重做"), redo_xpm, normal);
    m_toolBar->AddSeparator();
    tool(wxID_COPY, _(L"复制"), _(L"复制"), copy_xpm, normal);
    tool(wxID_CUT, _(L"剪切"), _(L"剪切"), cut_xpm, normal);
    tool(wxID_PASTE, _(L"粘贴"), _(L"粘贴"), paste_xpm, normal);
    m_toolBar->AddSeparator();
    tool(ID_BOLD, _(L"加粗"), _(L"加粗"), bold_xpm, check);
    tool(ID_ITALIC, _(L"斜体"), _(L"斜体"), italic_xpm, check);
    tool(ID_UNDERLINE, _(L"下划线"), _(L"下划线"), underline_xpm, check);
    m_toolBar->AddSeparator();
    tool(ID_ALIGN_LEFT, _(L"左对齐"), _(L"左对齐"), alignleft_xpm, check);
    tool(ID_ALIGN_CENTRE, _(L"居中"), _(L"居中"), aligncentre_xpm, check);
    tool(ID_ALIGN_RIGHT, _(L"右对齐"), _(L"右对齐"), alignright_xpm, check);
    m_toolBar->AddSeparator();
    tool(ID_INDENT_LESS, _(L"减少缩进量"), _(L"减少缩进量"), indentless_xpm, normal);
    tool(ID_INDENT_MORE, _(L"增加缩进量"), _(L"增加缩进量"), indentmore_xpm, normal);
    m_toolBar->AddSeparator();
    tool(ID_FONT, _(L"字体"), _(L"字体"), font_xpm, normal);
    tool(ID_PARAGRAPH, _(L"段落"), _(L"段落格式"), paragraph_xpm, normal);
    tool(ID_INSERT_IMAGE, _(L"图片"), _(L"插入图片"), image_xpm, normal);
    tool(ID_INSERT_LINK, _(L"插入链接"), _(L"插入链接"), link_xpm, normal);
    m_toolBar->Realize();
}

void UI_NotebookDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    const auto field = wxCommandEventHandler(UI_NotebookDialog::OnFieldChanged);
    const auto spin = wxSpinEventHandler(UI_NotebookDialog::OnSpinChanged);
    const auto menu = wxEVT_MENU;
    const auto update = wxEVT_UPDATE_UI;

    link(this, wxEVT_CLOSE_WINDOW, wxCloseEventHandler(UI_NotebookDialog::OnClose));
    link(this, wxEVT_SIZE, wxSizeEventHandler(UI_NotebookDialog::OnSize));
    link(m_titleText, wxEVT_TEXT, field);
    link(m_categoryCombo, wxEVT_COMBOBOX, field);
    link(m_categoryCombo, wxEVT_TEXT, field);
    link(m_begindayDate, wxEVT_DATE_CHANGED, wxDateEventHandler(UI_NotebookDialog::OnDateChanged));
    link(m_hourSpin, wxEVT_SPINCTRL, spin);
    link(m_hourSpin, wxEVT_TEXT, field);
    link(m_minuteSpin, wxEVT_SPINCTRL, spin);
    link(m_minuteSpin, wxEVT_TEXT, field);

    link(this, wxID_UNDO, menu, wxCommandEventHandler(UI_NotebookDialog::OnUndo));
    link(this, wxID_UNDO, update, wxUpdateUIEventHandler(UI_NotebookDialog::OnUpdateUndo));
    link(this, wxID_REDO, menu, wxCommandEventHandler(UI_NotebookDialog::OnRedo));
    link(this, wxID_REDO, update, wxUpdateUIEventHandler(UI_NotebookDialog::OnUpdateRedo));
    link(this, wxID_COPY, menu, wxCommandEventHandler(UI_NotebookDialog::OnCopy));
    link(this, wxID_COPY, update, wxUpdateUIEventHandler(UI_NotebookDialog::OnUpdateCopy));
    link(this, wxID_CUT, menu, wxCommandEventHandler(UI_NotebookDialog::OnCut));
    link(this, wxID_CUT, update, wxUpdateUIEventHandler(UI_NotebookDialog::OnUpdateCut));
    link(this, wxID_PASTE, menu, wxCommandEventHandler(UI_NotebookDialog::OnPaste));
    link(this, wxID_PASTE, update, wxUpdateUIEventHandler(UI_NotebookDialog::OnUpdatePaste));
    link(this, ID_BOLD, menu, wxCommandEventHandler(UI_NotebookDialog::OnBold));
    link(this, ID_BOLD, update, wxUpdateUIEventHandler(UI_NotebookDialog::OnUpdateBold));
    link(this, ID_ITALIC, menu, wxCommandEventHandler(UI_NotebookDialog::OnItalic));
    link(this, ID_ITALIC, update, wxUpdateUIEventHandler(UI_NotebookDialog::OnUpdateItalic));
    link(this, ID_UNDERLINE, menu, wxCommandEventHandler(UI_NotebookDialog::OnUnderline));
    link(this, ID_UNDERLINE, update, wxUpdateUIEventHandler(UI_NotebookDialog::OnUpdateUnderline));
    link(this, ID_ALIGN_LEFT, menu, wxCommandEventHandler(UI_NotebookDialog::OnAlignLeft));
    link(this, ID_ALIGN_LEFT, update, wxUpdateUIEventHandler(UI_NotebookDialog::OnUpdateAlignLeft));
    link(this, ID_ALIGN_CENTRE, menu, wxCommandEventHandler(UI_NotebookDialog::OnAlignCentre));
    link(this, ID_ALIGN_CENTRE, update,
         wxUpdateUIEventHandler(UI_NotebookDialog::OnUpdateAlignCentre));
    link(this, ID_ALIGN_RIGHT, menu, wxCommandEventHandler(UI_NotebookDialog::OnAlignRight));
    link(this, ID_ALIGN_RIGHT, update,
         wxUpdateUIEventHandler(UI_NotebookDialog::OnUpdateAlignRight));
    link(this, ID_INDENT_LESS, menu, wxCommandEventHandler(UI_NotebookDialog::OnIndentLess));
    link(this, ID_INDENT_MORE, menu, wxCommandEventHandler(UI_NotebookDialog::OnIndentMore));
    link(this, ID_FONT, menu, wxCommandEventHandler(UI_NotebookDialog::OnFont));
    link(this, ID_FONT, update, wxUpdateUIEventHandler(UI_NotebookDialog::OnUpdateFont));
    link(this, ID_PARAGRAPH, menu, wxCommandEventHandler(UI_NotebookDialog::OnParagraph));
    link(this, ID_INSERT_IMAGE, menu, wxCommandEventHandler(UI_NotebookDialog::OnInsertImage));
    link(this, ID_INSERT_LINK, menu, wxCommandEventHandler(UI_NotebookDialog::OnInsertLink));

    link(m_descEditor, wxEVT_TEXT, field);
    // Formatting (bold, alignment, indents, a picture's properties) changes
    // no text and sends no text event: these count as changes too.
    link(m_descEditor, wxEVT_RICHTEXT_STYLE_CHANGED, field);
    link(m_descEditor, wxEVT_RICHTEXT_PROPERTIES_CHANGED, field);
    link(m_descEditor, wxEVT_TEXT_URL, wxTextUrlEventHandler(UI_NotebookDialog::OnURL));
    link(m_saveAndNewButton, wxEVT_BUTTON, wxCommandEventHandler(UI_NotebookDialog::OnSaveAndNew));
    link(m_saveButton, wxEVT_BUTTON, wxCommandEventHandler(UI_NotebookDialog::OnSave));
    link(m_saveAndCloseButton, wxEVT_BUTTON,
         wxCommandEventHandler(UI_NotebookDialog::OnSaveAndClose));
    link(m_closeButton, wxEVT_BUTTON, wxCommandEventHandler(UI_NotebookDialog::OnCloseButton));
}
