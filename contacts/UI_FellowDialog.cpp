#include "contacts/UI_FellowDialog.h"

#include <wx/intl.h>
#include <wx/statbox.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"
#include "contacts/FellowTable.h"

using form::Finish;
using form::Label;
using form::Panel;

namespace {

// The grid of a detail page: label, field, label, field; the field columns
// take the width the dialog gains.
wxFlexGridSizer* PageGrid()
{
    auto* grid = new wxFlexGridSizer(0, 4, 0, 10);
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(3);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    return grid;
}

wxTextCtrl* Text(wxWindow* parent, int maxLength, const wxSize& minSize = wxDefaultSize,
                 long style = 0)
{
    auto* text = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                style);
    // GTK's multi-line text has no limit of its own (and asserts when asked
    // for one): the behaviour class holds those fields to their length.
    if (!(style & wxTE_MULTILINE))
        text->SetMaxLength(maxLength);
    if (minSize != wxDefaultSize)
        text->SetMinSize(minSize);
    return text;
}

wxTextCtrl* LongText(wxWindow* parent, const wxSize& minSize = wxDefaultSize)
{
    return Text(parent, FellowTable::kLongTextLimit, minSize, wxTE_MULTILINE);
}

wxChoice* Choice(wxWindow* parent, const ChoiceList& items, int selection)
{
    auto* choice =
        new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, items.Displayed());
    choice->SetSelection(selection);
    return choice;
}

wxButton* Button(wxWindow* parent, wxWindowID id, const wxString& caption)
{
    return new wxButton(parent, id, caption, wxDefaultPosition, wxDefaultSize, 0);
}

// A label and its field, side by side in the page grid.
void AddField(wxSizer* grid, wxStaticText* label, wxWindow* field, int proportion, int flags,
              int border = 5)
{
    grid->Add(label, 0, wxALL, 5);
    grid->Add(field, proportion, flags, border);
}

} // namespace

UI_FellowDialog::UI_FellowDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& pos, const wxSize& size, long style,
                                 const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxSize(790, 530), wxDefaultSize);
    auto* top = form::Grid(0, 1);
    top->AddGrowableCol(0);
    top->AddGrowableRow(0);

    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    BuildBasicInfoPage();
    m_notebook->AddPage(m_basicInfoPanel, _(L"基本信息"), false);
    BuildMoreInfoPage();
    m_notebook->AddPage(m_moreInfoPanel, _(L"更多信息"), false);
    BuildContactLogPage();
    m_notebook->AddPage(m_contactLogPanel, _(L"联系记录"), true);
    top->Add(m_notebook, 1, wxEXPAND | wxALL, 5);

    BuildButtons();
    top->Add(m_buttonPanel, 0, wxALIGN_RIGHT | wxALL, 5);

    SetSizer(top);
    Layout();
    top->Fit(this);
    Centre(wxBOTH);

    ConnectEvents(true);
}

UI_FellowDialog::~UI_FellowDialog()
{
    ConnectEvents(false);
}

void UI_FellowDialog::BuildBasicInfoPage()
{
    m_basicInfoPanel = Panel(m_notebook);
    wxPanel* page = m_basicInfoPanel;
    auto* grid = PageGrid();
    const int text = wxEXPAND | wxALL;
    const wxSize wide(300, -1);

    m_nameLabel = Label(page, _(L"姓名"));
    m_nameText = Text(page, FellowTable::kTextLimit, wide);
    AddField(grid, m_nameLabel, m_nameText, 0, text);
    m_nicknameLabel = Label(page, _(L"昵称"));
    m_nicknameText = Text(page, FellowTable::kTextLimit, wide);
    AddField(grid, m_nicknameLabel, m_nicknameText, 0, text);

    m_categoryLabel = Label(page, _(L"分类"));
    m_categoryCombo = new wxComboBox(page, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxArrayString(), 0);
    // GTK sizes a combo box to its items, three characters here: a category
    // the user types needs more room.
    m_categoryCombo->SetMinSize(wxSize(200, -1));
    AddField(grid, m_categoryLabel, m_categoryCombo, 0, wxALL);
    m_importanceLabel = Label(page, _(L"重要程度"));
    m_importanceChoice = Choice(page, FellowTable::Importances(), 2);
    m_importanceChoice->SetForegroundColour(wxColour(64, 0, 64));
    AddField(grid, m_importanceLabel, m_importanceChoice, 0, wxALL);

    m_sexLabel = Label(page, _(L"性别"));
    m_sexChoice = Choice(page, FellowTable::Sexes(), 0);
    AddField(grid, m_sexLabel, m_sexChoice, 0, wxALL);
    m_birthdayLabel = Label(page, _(L"生日"));
    m_birthdayPanel = Panel(page);
    {
        auto* cell = form::Grid(1, 2);
        // The drop-down kind is the only one, at the width its date text
        // needs.
        m_birthdayDate = new DatePicker(m_birthdayPanel, wxID_ANY, wxDefaultDateTime,
                                        wxDefaultPosition, wxDefaultSize,
                                        wxDP_DROPDOWN | wxDP_ALLOWNONE);
        cell->Add(m_birthdayDate, 0, wxALL, 5);
        m_birthdaytypeCheck = new wxCheckBox(m_birthdayPanel, wxID_ANY, _(L"阴历"),
                                             wxDefaultPosition, wxDefaultSize, 0);
        cell->Add(m_birthdaytypeCheck, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        Finish(m_birthdayPanel, cell);
    }
    AddField(grid, m_birthdayLabel, m_birthdayPanel, 1, wxEXPAND | wxALL, 0);

    m_marriageLabel = Label(page, _(L"婚姻"));
    m_marriageChoice = Choice(page, FellowTable::Marriages(), 1);
    AddField(grid, m_marriageLabel, m_marriageChoice, 0, wxALL);

    struct Line {
        wxStaticText** label;
        wxTextCtrl** field;
        wxString caption;
    };
    const Line lines[] = {
        {&m_healthLabel, &m_healthText, _(L"健康")},
        {&m_mobileLabel, &m_mobileText, _(L"手机号码")},
        {&m_bkphoneLabel, &m_bkphoneText, _(L"备用号码")},
        {&m_homephoneLabel, &m_homephoneText, _(L"家庭电话")},
        {&m_corpphoneLabel, &m_corpphoneText, _(L"单位电话")},
        {&m_faxLabel, &m_faxText, _(L"传真号码")},
        {&m_otherphoneLabel, &m_otherphoneText, _(L"其他号码")},
        {&m_homeaddrLabel, &m_homeaddrText, _(L"家庭住址")},
        {&m_corpaddrLabel, &m_corpaddrText, _(L"公司地址")},
        {&m_corporationLabel, &m_corporationText, _(L"公司")},
        {&m_departmentLabel, &m_departmentText, _(L"部门")},
        {&m_headshipLabel, &m_headshipText, _(L"职务")},
        {&m_emailLabel, &m_emailText, _(L"电子邮件")},
        {&m_nativeplaceLabel, &m_nativeplaceText, _(L"籍贯")},
        {&m_qqLabel, &m_qqText, _(L"QQ")},
        {&m_msnLabel, &m_msnText, _(L"MSN")},
        {&m_gtalkLabel, &m_gtalkText, _(L"GTalk")},
    };
    for (const Line& line : lines) {
        *line.label = Label(page, line.caption);
        *line.field = Text(page, FellowTable::kTextLimit);
        AddField(grid, *line.label, *line.field, 0, text);
    }
    Finish(page, grid);
}

void UI_FellowDialog::BuildMoreInfoPage()
{
    m_moreInfoPanel = Panel(m_notebook);
    wxPanel* page = m_moreInfoPanel;
    auto* grid = PageGrid();
    grid->AddGrowableRow(5);
    const int text = wxEXPAND | wxALL;

    m_schoolLabel = Label(page, _(L"毕业院校"));
    m_schoolText = Text(page, FellowTable::kTextLimit, wxSize(300, -1));
    AddField(grid, m_schoolLabel, m_schoolText, 0, wxALL);
    m_specialityLabel = Label(page, _(L"专业"));
    m_specialityText = Text(page, FellowTable::kTextLimit, wxSize(300, -1));
    AddField(grid, m_specialityLabel, m_specialityText, 0, wxALL);

    m_trainingexpLabel = Label(page, _(L"学习经历"));
    m_trainingexpText = LongText(page, wxSize(-1, 80));
    AddField(grid, m_trainingexpLabel, m_trainingexpText, 0, text);
    m_jobexpLabel = Label(page, _(L"工作经历"));
    m_jobexpText = LongText(page);
    AddField(grid, m_jobexpLabel, m_jobexpText, 0, text);

    m_hobbyLabel = Label(page, _(L"兴趣爱好"));
    m_hobbyText = LongText(page, wxSize(-1, 80));
    AddField(grid, m_hobbyLabel, m_hobbyText, 0, text);
    m_tabooLabel = Label(page, _(L"忌讳"));
    m_tabooText = LongText(page);
    AddField(grid, m_tabooLabel, m_tabooText, 0, text);

    m_folkLabel = Label(page, _(L"民族"));
    m_folkText = Text(page, FellowTable::kTextLimit);
    AddField(grid, m_folkLabel, m_folkText, 0, text);
    m_boodtypeLabel = Label(page, _(L"血型"));
    m_boodtypeText = Text(page, FellowTable::kTextLimit);
    AddField(grid, m_boodtypeLabel, m_boodtypeText, 0, text);

    m_shengxiaoLabel = Label(page, _(L"生肖"));
    m_shengxiaoChoice = Choice(page, FellowTable::Zodiacs(), 0);
    AddField(grid, m_shengxiaoLabel, m_shengxiaoChoice, 0, text);
    m_constellationLabel = Label(page, _(L"星座"));
    m_constellationChoice = Choice(page, FellowTable::StarSigns(), 0);
    AddField(grid, m_constellationLabel, m_constellationChoice, 0, text);

    // A single line that Enter leaves for the default button, though it is
    // as long and as tall as the multi-line fields.
    m_personalityLabel = Label(page, _(L"性格"));
    m_personalityText = Text(page, FellowTable::kLongTextLimit, wxSize(-1, 100));
    AddField(grid, m_personalityLabel, m_personalityText, 1, text);
    m_remarkLabel = Label(page, _(L"备注"));
    m_remarkText = LongText(page);
    AddField(grid, m_remarkLabel, m_remarkText, 1, text);
    Finish(page, grid);
}

void UI_FellowDialog::BuildContactLogPage()
{
    m_contactLogPanel = Panel(m_notebook);
    auto* box = new wxStaticBox(m_contactLogPanel, wxID_ANY, _(L"联系记录列表"),
                                wxDefaultPosition, wxDefaultSize, 0);
    auto* boxSizer = new wxStaticBoxSizer(box, wxVERTICAL);

    m_listPanel = Panel(m_contactLogPanel);
    m_listSizer = form::Grid(2, 2);
    m_listSizer->AddGrowableCol(0);
    m_listSizer->AddGrowableRow(0);
    Finish(m_listPanel, m_listSizer);
    boxSizer->Add(m_listPanel, 1, wxEXPAND | wxALL, 0);

    m_listButtonPanel = Panel(m_contactLogPanel);
    {
        auto* row = form::Grid(1, 3);
        m_newButton = Button(m_listButtonPanel, kNewContactId, _(L"新建"));
        m_modifyButton = Button(m_listButtonPanel, kModifyContactId, _(L"修改"));
        m_deleteButton = Button(m_listButtonPanel, kDeleteContactId, _(L"删除"));
        for (wxButton* b : {m_newButton, m_modifyButton, m_deleteButton})
            row->Add(b, 0, wxALL, 5);
        Finish(m_listButtonPanel, row);
    }
    boxSizer->Add(m_listButtonPanel, 0, wxALIGN_RIGHT | wxALL, 5);
    Finish(m_contactLogPanel, boxSizer);
}

void UI_FellowDialog::BuildButtons()
{
    m_buttonPanel = Panel(this);
    auto* row = form::Grid(1, 4);
    m_saveAndNewButton = Button(m_buttonPanel, wxID_ANY, _(L"保存并新建(&N)"));
    row->Add(m_saveAndNewButton, 0, wxALL, 5);
    m_saveButton = Button(m_buttonPanel, wxID_ANY, _(L"保存(&S)"));
    row->Add(m_saveButton, 0, wxALL, 5);
    m_saveAndCloseButton = Button(m_buttonPanel, wxID_ANY, _(L"保存并关闭(&A)"));
    m_saveAndCloseButton->SetDefault();
    row->Add(m_saveAndCloseButton, 0, wxALL, 5);
    m_closeButton = Button(m_buttonPanel, wxID_ANY, _(L"关闭(&C)"));
    row->Add(m_closeButton, 0, wxALL | wxEXPAND, 5);
    Finish(m_buttonPanel, row);
}

void UI_FellowDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    const auto field = wxCommandEventHandler(UI_FellowDialog::OnFieldChanged);
    const auto clicked = [&](wxButton* button, wxObjectEventFunction handler) {
        link(button, wxEVT_BUTTON, handler);
    };

    link(this, wxEVT_CLOSE_WINDOW, wxCloseEventHandler(UI_FellowDialog::OnClose));
    link(m_nameText, wxEVT_TEXT, field);
    link(m_nicknameText, wxEVT_TEXT, field);
    link(m_categoryCombo, wxEVT_COMBOBOX, field);
    link(m_categoryCombo, wxEVT_TEXT, field);
    link(m_importanceChoice, wxEVT_CHOICE, field);
    link(m_sexChoice, wxEVT_CHOICE, field);
    link(m_birthdayDate, wxEVT_DATE_CHANGED, wxDateEventHandler(UI_FellowDialog::OnDateChanged));
    link(m_birthdaytypeCheck, wxEVT_CHECKBOX, field);
    link(m_marriageChoice, wxEVT_CHOICE, field);
    for (wxTextCtrl* text :
         {m_healthText, m_mobileText, m_bkphoneText, m_homephoneText, m_corpphoneText, m_faxText,
          m_otherphoneText, m_homeaddrText, m_corpaddrText, m_corporationText, m_departmentText,
          m_headshipText, m_emailText, m_nativeplaceText, m_qqText, m_msnText, m_gtalkText,
          m_schoolText, m_specialityText, m_trainingexpText, m_jobexpText, m_hobbyText,
          m_tabooText, m_folkText, m_boodtypeText})
        link(text, wxEVT_TEXT, field);
    link(m_shengxiaoChoice, wxEVT_CHOICE, field);
    link(m_constellationChoice, wxEVT_CHOICE, field);
    link(m_personalityText, wxEVT_TEXT, field);
    link(m_remarkText, wxEVT_TEXT, field);

    clicked(m_newButton, wxCommandEventHandler(UI_FellowDialog::OnNewContact));
    clicked(m_modifyButton, wxCommandEventHandler(UI_FellowDialog::OnModifyContact));
    clicked(m_deleteButton, wxCommandEventHandler(UI_FellowDialog::OnDeleteContact));
    clicked(m_saveAndNewButton, wxCommandEventHandler(UI_FellowDialog::OnSaveAndNew));
    clicked(m_saveButton, wxCommandEventHandler(UI_FellowDialog::OnSave));
    clicked(m_saveAndCloseButton, wxCommandEventHandler(UI_FellowDialog::OnSaveAndClose));
    clicked(m_closeButton, wxCommandEventHandler(UI_FellowDialog::OnCloseButton));
}
