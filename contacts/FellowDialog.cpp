#include "contacts/FellowDialog.h"

#include <wx/intl.h>

#include "app/Database.h"
#include "app/DialogKeys.h"
#include "app/EditorClose.h"
#include "app/EventLinks.h"
#include "app/ListPane.h"
#include "app/Messages.h"
#include "app/SystemSkin.h"
#include "contacts/FellowTouchDialog.h"
#include "treelist/wxTreeListCtrl"

namespace {

// Positions in the choice lists that a fresh contact starts with.
const int kImportanceMiddle = 2;
const int kSexMale = 0;
const int kMarriageSingle = 0;

// The text fields, the column each one edits and the length typing may
// reach in it.
struct TextColumn {
    wxTextCtrl* UI_FellowDialog::*control;
    wxString FellowRecord::*column;
    int limit;
};
const TextColumn kTextColumns[] = {
    {&UI_FellowDialog::m_nameText, &FellowRecord::name, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_nicknameText, &FellowRecord::nickname, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_healthText, &FellowRecord::health, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_mobileText, &FellowRecord::mobile, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_bkphoneText, &FellowRecord::bkphone, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_homephoneText, &FellowRecord::homephone, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_corpphoneText, &FellowRecord::corpphone, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_faxText, &FellowRecord::fax, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_otherphoneText, &FellowRecord::otherphone, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_homeaddrText, &FellowRecord::homeaddr, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_corpaddrText, &FellowRecord::corpaddr, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_corporationText, &FellowRecord::corporation, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_departmentText, &FellowRecord::department, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_headshipText, &FellowRecord::headship, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_emailText, &FellowRecord::email, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_nativeplaceText, &FellowRecord::nativeplace, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_qqText, &FellowRecord::qq, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_msnText, &FellowRecord::msn, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_gtalkText, &FellowRecord::gtalk, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_schoolText, &FellowRecord::school, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_specialityText, &FellowRecord::speciality, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_trainingexpText, &FellowRecord::trainingexp, FellowTable::kLongTextLimit},
    {&UI_FellowDialog::m_jobexpText, &FellowRecord::jobexp, FellowTable::kLongTextLimit},
    {&UI_FellowDialog::m_hobbyText, &FellowRecord::hobby, FellowTable::kLongTextLimit},
    {&UI_FellowDialog::m_tabooText, &FellowRecord::taboo, FellowTable::kLongTextLimit},
    {&UI_FellowDialog::m_folkText, &FellowRecord::folk, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_boodtypeText, &FellowRecord::boodtype, FellowTable::kTextLimit},
    {&UI_FellowDialog::m_personalityText, &FellowRecord::personality, FellowTable::kLongTextLimit},
    {&UI_FellowDialog::m_remarkText, &FellowRecord::remark, FellowTable::kLongTextLimit},
};

} // namespace

// The log list's pop-up menu; the page's buttons with the same ids reach the
// same handlers through their own connections.
// clang-format off
wxBEGIN_EVENT_TABLE(FellowDialog, UI_FellowDialog)
    EVT_MENU(UI_FellowDialog::kNewContactId, FellowDialog::OnNewContact)
    EVT_MENU(UI_FellowDialog::kModifyContactId, FellowDialog::OnModifyContact)
    EVT_MENU(UI_FellowDialog::kDeleteContactId, FellowDialog::OnDeleteContact)
wxEND_EVENT_TABLE()
// clang-format on

FellowDialog::FellowDialog(wxWindow* parent, int isEdit, const wxString& pk)
    : UI_FellowDialog(parent, wxID_ANY, _(L"人脉"), wxDefaultPosition, wxDefaultSize,
                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER |
                          wxFULL_REPAINT_ON_RESIZE,
                      wxS("wn_fellow")),
      m_isEdit(isEdit), m_pk(pk), m_importance(m_importanceChoice, FellowTable::Importances()),
      m_sex(m_sexChoice, FellowTable::Sexes()), m_marriage(m_marriageChoice, FellowTable::Marriages()),
      m_shengxiao(m_shengxiaoChoice, FellowTable::Zodiacs()),
      m_constellation(m_constellationChoice, FellowTable::StarSigns())
{
    for (const TextColumn& field : kTextColumns)
        m_textLimits.push_back(
            std::make_unique<TextLengthLimit>(this->*field.control, field.limit));

    CloseOnEscape(this);
    m_notebook->SetSelection(kBasicInfoPage);
    m_categoryCombo->Set(FellowTable::CategoryDefaults().Displayed());
    // A new contact has no log yet: its page goes, and stays gone after the
    // first save.
    if (!m_isEdit)
        RemoveContactLogPage();
    BuildContactList();
    ConnectListEvents(true);
    // The picker shows today, not "no date", until it is told.
    ShowBirthday(DayNumbers(), false);
    Load();
    ApplySkin();
    // Filling the fields raised change events; what they show now is what is
    // stored.
    m_modified = false;
}

FellowDialog::~FellowDialog()
{
    // The list outlives this part of the editor; nothing it sends while it
    // goes may reach the handlers here.
    ConnectListEvents(false);
}

void FellowDialog::BuildContactList()
{
    m_contactList = listpane::CreateList(m_listPanel, m_listSizer,
                                         {{_(L"序号"), 0},
                                          {_(L"pk"), 0},
                                          {_(L"联系日期"), 100},
                                          {_(L"联系类型"), 200},
                                          {_(L"联系描述"), 300}});
    m_contactList->SetSize(m_listPanel->GetSize());
}

void FellowDialog::ConnectListEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_contactList, wxEVT_TREE_ITEM_ACTIVATED, wxTreeEventHandler(FellowDialog::OnItemActivated));
    link(m_contactList, wxEVT_TREE_ITEM_RIGHT_CLICK,
         wxTreeEventHandler(FellowDialog::OnItemRightClick));
    link(m_contactList, wxEVT_TREE_SEL_CHANGED, wxTreeEventHandler(FellowDialog::OnSelChanged));
}

void FellowDialog::RemoveContactLogPage()
{
    if (m_notebook->GetPageCount() > kContactLogPage)
        m_notebook->RemovePage(kContactLogPage);
}

void FellowDialog::ApplySkin()
{
    PaintSkin({this, m_notebook, m_basicInfoPanel, m_moreInfoPanel, m_contactLogPanel},
              {m_nameText,       m_nicknameText,    m_healthText,          m_mobileText,
               m_bkphoneText,    m_homephoneText,   m_corpphoneText,       m_faxText,
               m_otherphoneText, m_homeaddrText,    m_corpaddrText,        m_corporationText,
               m_departmentText, m_headshipText,    m_emailText,           m_nativeplaceText,
               m_qqText,         m_msnText,         m_gtalkText,           m_schoolText,
               m_specialityText, m_trainingexpText, m_jobexpText,          m_hobbyText,
               m_tabooText,      m_folkText,        m_boodtypeText,        m_personalityText,
               m_remarkText,     m_categoryCombo,   m_importanceChoice,    m_sexChoice,
               m_marriageChoice, m_shengxiaoChoice, m_constellationChoice, m_birthdayDate,
               m_contactList});
}

void FellowDialog::Load()
{
    FellowRecord fellow;
    bool found = false;
    wxArrayString categories;
    std::vector<FellowContactRow> log;
    const bool ok = RunDatabaseAction([&](wxSQLite3Database& db) {
        if (m_isEdit)
            found = FellowTable::Load(db, m_pk, &fellow);
        categories = FellowTable::Categories(db);
        if (found)
            FellowTable::ListContacts(db, m_pk, &log);
    });
    if (!categories.empty())
        m_categoryCombo->Set(categories);
    if (!m_isEdit)
        return;
    // Only a contact read whole may be written back: a save after a failed
    // load would overwrite it with empty fields.
    m_loaded = found;
    if (found) {
        ShowRecord(fellow);
        // Read back from the fields, not taken from the record: a value the
        // fields show otherwise than stored (a NULL choice, a text with a
        // time after its date) counts as unchanged until the user changes it.
        m_read = ReadForm();
        ShowContacts(log);
        return;
    }
    // Nor does it get a log page: an empty list would claim it has no
    // entries, and entries added to a contact that is gone would belong to
    // nobody and never be seen again.
    RemoveContactLogPage();
    // Read, and not there: the window that opens the editor says so
    // (RecordGone) instead of running it.
    m_gone = ok;
}

void FellowDialog::LoadContacts()
{
    std::vector<FellowContactRow> rows;
    // A failed read keeps the rows read before it.
    RunDatabaseAction(
        [&](wxSQLite3Database& db) { FellowTable::ListContacts(db, m_pk, &rows); });
    ShowContacts(rows);
}

void FellowDialog::ShowContacts(const std::vector<FellowContactRow>& rows)
{
    m_contactList->DeleteRoot();
    const wxTreeItemId root = m_contactList->AddRoot(_(L"0"));
    m_contactList->SetItemText(root, ContactColumnRow, _(L"联系记录"));
    for (size_t i = 0; i < rows.size(); ++i) {
        const FellowContactRow& row = rows[i];
        const wxTreeItemId item = listpane::AppendNumberedRow(m_contactList, root, i);
        m_contactList->SetItemText(item, ContactColumnKey, row.pk);
        m_contactList->SetItemText(item, ContactColumnDay, row.contactDay);
        m_contactList->SetItemText(item, ContactColumnType, row.contactType);
        m_contactList->SetItemText(item, ContactColumnDesc, row.contactDesc);
        if (i == 0)
            listpane::SelectRow(m_contactList, item);
    }
    m_contactList->ExpandAll(root);
    UpdateContactButtons();
}

wxString FellowDialog::SelectedContactKey() const
{
    return listpane::SelectedKey(m_contactList, ContactColumnKey);
}

void FellowDialog::UpdateContactButtons()
{
    listpane::EnableForSelectedRecord(m_contactList, ContactColumnKey,
                                      {m_modifyButton, m_deleteButton});
}

void FellowDialog::EditContact()
{
    const wxString key = SelectedContactKey();
    if (key.empty())
        return;
    // The entry is read afresh, not taken from the row: the row shows what
    // was stored when the log was read, and text that is no UTF-8 as
    // something else.
    listpane::RunEditorOnce(new FellowTouchDialog(this, m_pk, 1, key));
    LoadContacts();
}

void FellowDialog::OnNewContact(wxCommandEvent& event)
{
    listpane::RunEditorOnce(new FellowTouchDialog(this, m_pk, 0, wxString()));
    LoadContacts();
}

void FellowDialog::OnModifyContact(wxCommandEvent& event)
{
    EditContact();
}

void FellowDialog::OnItemActivated(wxTreeEvent& event)
{
    EditContact();
}

void FellowDialog::OnDeleteContact(wxCommandEvent& event)
{
    const wxTreeItemId item = m_contactList->GetSelection();
    const wxString key = SelectedContactKey();
    if (key.empty())
        return;
    if (!listpane::ConfirmDelete(m_contactList->GetItemText(item, ContactColumnDay), this))
        return;
    if (!RunDatabaseAction([&](wxSQLite3Database& db) { FellowTable::DeleteContact(db, key); }))
        return;
    // Only this row goes; the rest keep their numbers and shading until the
    // next load.
    m_contactList->Delete(item);
    UpdateContactButtons();
}

void FellowDialog::OnItemRightClick(wxTreeEvent& event)
{
    listpane::PopupCommands(this,
                            {
                                {kNewContactId, L"新建", false},
                                {kModifyContactId, L"修改", true},
                                {kDeleteContactId, L"删除", true},
                            },
                            !SelectedContactKey().empty());
}

void FellowDialog::OnSelChanged(wxTreeEvent& event)
{
    UpdateContactButtons();
}

void FellowDialog::ShowRecord(const FellowRecord& f)
{
    for (size_t i = 0; i < m_textLimits.size(); ++i)
        m_textLimits[i]->Show(f.*kTextColumns[i].column);
    m_importance.Show(f.importance);
    m_sex.Show(f.sex);
    ShowBirthday(f.birthday, f.lunarBirthday, f.unreadBirthday);
    m_marriage.Show(f.marriage);
    m_shengxiao.Show(f.shengxiao);
    m_constellation.Show(f.constellation);
    m_categoryCombo->SetValue(f.category);
}

void FellowDialog::ShowBirthday(const DayNumbers& birthday, bool lunar, const wxString& unread)
{
    // Lunar numbers are entered as if they were a Gregorian date; those that
    // form none cannot be held by the picker (and make no date: the toolkit
    // asserts), which shows them as text, as it does a text that is no day.
    if (!birthday.IsSet())
        m_birthdayDate->ShowUnheldText(unread);
    else if (birthday.day <= wxDateTime::GetNumberOfDays(wxDateTime::Month(birthday.month - 1),
                                                         birthday.year))
        m_birthdayDate->SetValue(wxDateTime(wxDateTime::wxDateTime_t(birthday.day),
                                            wxDateTime::Month(birthday.month - 1), birthday.year));
    else
        m_birthdayDate->ShowUnheldDay(birthday.year, birthday.month, birthday.day);
    m_birthdaytypeCheck->SetValue(lunar);
    m_storedBirthday = birthday;
    m_storedUnreadBirthday = birthday.IsSet() ? wxString() : unread;
    m_storedLunar = lunar;
}

FellowRecord FellowDialog::ReadForm() const
{
    FellowRecord f;
    for (const TextColumn& field : kTextColumns)
        f.*field.column = (this->*field.control)->GetValue();
    f.importance = m_importance.Value();
    f.sex = m_sex.Value();
    // A day the picker cannot hold goes back as stored, with its kind, until
    // the user replaces or clears it: the check box alone cannot make a
    // lunar 2-30 solar.
    if (m_birthdayDate->ShowsUnheldDay()) {
        f.birthday = m_storedBirthday;
        f.unreadBirthday = m_storedUnreadBirthday;
        f.lunarBirthday = m_storedLunar;
    } else {
        f.birthday = DayNumbers::FromDate(m_birthdayDate->GetValue());
        f.lunarBirthday = m_birthdaytypeCheck->GetValue();
    }
    f.marriage = m_marriage.Value();
    f.shengxiao = m_shengxiao.Value();
    f.constellation = m_constellation.Value();
    f.category = m_categoryCombo->GetValue();
    return f;
}

bool FellowDialog::Save()
{
    TakeTypedDates(this);
    if (m_isEdit && !m_loaded) {
        ShowMessage(_(L"这个联系人没有从数据库中读出，不能保存。"));
        return false;
    }
    const FellowRecord fellow = ReadForm();
    // The field offers Gregorian days; a lunar month has 29 or 30, and a
    // lunar 31st would be stored but never come due.  One already stored is
    // no entry of the user's and does not stop a save of other fields.
    const bool birthdayKept =
        fellow.birthday == m_storedBirthday && fellow.lunarBirthday == m_storedLunar;
    if (!birthdayKept && fellow.lunarBirthday && fellow.birthday.IsSet()
        && fellow.birthday.day > 30) {
        ShowMessage(_(L"农历的月份没有三十一日，请重新选择生日。"));
        return false;
    }
    bool updated = false;
    int changed = 0;
    const bool ok = RunDatabaseAction([&](wxSQLite3Database& db) {
        if (m_isEdit) {
            updated = true;
            changed = FellowTable::Update(db, m_read, fellow, m_pk, wxDateTime::Today());
        } else {
            m_pk = FellowTable::Insert(db, fellow, wxDateTime::Today());
            // The row exists from here on: saving again updates it.
            m_isEdit = 1;
        }
    });
    if (!ok)
        return false;
    if (updated && changed == 0) {
        ShowMessage(_(L"这个联系人已从数据库中删除，更改没有保存。"));
        return false;
    }
    m_read = fellow;
    m_storedBirthday = fellow.birthday;
    m_storedUnreadBirthday = fellow.unreadBirthday;
    m_storedLunar = fellow.lunarBirthday;
    // A kept day the picker cannot hold kept its kind whatever the box said.
    if (m_birthdayDate->ShowsUnheldDay())
        m_birthdaytypeCheck->SetValue(fellow.lunarBirthday);
    m_modified = false;
    return true;
}

void FellowDialog::ResetForm()
{
    for (StoredChoice* choice : {&m_importance, &m_sex, &m_marriage, &m_shengxiao, &m_constellation})
        choice->Forget();
    for (const TextColumn& field : kTextColumns)
        (this->*field.control)->Clear();
    m_categoryCombo->SetValue(wxEmptyString);
    m_importanceChoice->SetSelection(kImportanceMiddle);
    m_sexChoice->SetSelection(kSexMale);
    // No date: a contact saved without touching it must not get a birthday,
    // and with it a reminder, of today.
    ShowBirthday(DayNumbers(), false);
    m_marriageChoice->SetSelection(kMarriageSingle);
    m_shengxiaoChoice->SetSelection(0);
    m_constellationChoice->SetSelection(0);
}

bool FellowDialog::ConfirmClose()
{
    TakeTypedDates(this);
    return ConfirmEditorClose(*this, m_modified, [this] { return Save(); });
}

void FellowDialog::OnClose(wxCloseEvent& event)
{
    if (!ConfirmClose() && event.CanVeto())
        event.Veto();
}

void FellowDialog::OnFieldChanged(wxCommandEvent& event)
{
    m_modified = true;
}

void FellowDialog::OnDateChanged(wxDateEvent& event)
{
    m_modified = true;
}

void FellowDialog::OnSaveAndNew(wxCommandEvent& event)
{
    if (!Save())
        return;
    ResetForm();
    // The next save inserts a new contact, so the log page of the one just
    // saved goes, as for any new contact: entries made there would attach to
    // the contact saved, not the one being typed.
    RemoveContactLogPage();
    m_isEdit = 0;
    // No stored contact is shown any more: the editor is no longer the one
    // of the contact saved (the reminders window opens that one anew).
    m_pk.clear();
    m_loaded = true;
    m_modified = false;
}

void FellowDialog::OnSave(wxCommandEvent& event)
{
    Save();
}

void FellowDialog::OnSaveAndClose(wxCommandEvent& event)
{
    if (Save())
        EndEditorRun(*this, 0);
}

void FellowDialog::OnCloseButton(wxCommandEvent& event)
{
    ConfirmClose();
}
