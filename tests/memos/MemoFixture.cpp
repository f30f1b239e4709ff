#include "tests/memos/MemoFixture.h"

#include <wx/richtext/richtextbuffer.h>

namespace memotest {

wxImage NoisePicture(int width, int height, unsigned seed)
{
    wxImage image(width, height);
    unsigned char* data = image.GetData();
    unsigned state = seed;
    for (int i = 0; i < width * height * 3; ++i) {
        state = state * 1103515245u + 12345u;
        data[i] = static_cast<unsigned char>(state >> 16);
    }
    return image;
}

namespace {

unsigned Checksum(const wxImage& image)
{
    unsigned sum = 0;
    const unsigned char* data = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight() * 3; ++i)
        sum = sum * 31 + data[i];
    return sum;
}

// One run: its kind ("" for plain text; "B", "I", "U" and their
// combinations, in this order, for bold, italic and underlined text;
// "L|target" for a link; "P" for a picture) and its text.
struct BodyRun {
    wxString kind;
    wxString text;
};

BodyRun Run(wxRichTextObject* object)
{
    if (auto* image = dynamic_cast<wxRichTextImage*>(object)) {
        wxImage picture;
        if (!image->GetImageBlock().Load(picture))
            return {"P", "unreadable"};
        return {"P", wxString::Format("%dx%d #%08x", picture.GetWidth(), picture.GetHeight(),
                                      Checksum(picture))};
    }
    auto* text = dynamic_cast<wxRichTextPlainText*>(object);
    if (!text)
        return {"?", object->GetClassInfo()->GetClassName()};
    const wxRichTextAttr& attr = text->GetAttributes();
    if (attr.HasURL())
        return {"L|" + attr.GetURL(), text->GetText()};
    wxString kind;
    if (attr.HasFontWeight() && attr.GetFontWeight() == wxFONTWEIGHT_BOLD)
        kind += "B";
    if (attr.HasFontItalic() && attr.GetFontStyle() == wxFONTSTYLE_ITALIC)
        kind += "I";
    if (attr.HasFontUnderlined() && attr.GetFontUnderlined())
        kind += "U";
    return {kind, text->GetText()};
}

wxString Show(const BodyRun& run)
{
    if (run.kind.empty())
        return run.text;
    if (run.kind.StartsWith("L|"))
        return "L{" + run.kind.Mid(2) + "|" + run.text + "}";
    return run.kind + "{" + run.text + "}";
}

} // namespace

wxString DescribeBody(wxRichTextCtrl* editor)
{
    wxString lines;
    wxRichTextObjectList& paragraphs = editor->GetBuffer().GetChildren();
    for (wxRichTextObject* object : paragraphs) {
        auto* paragraph = dynamic_cast<wxRichTextParagraph*>(object);
        if (!paragraph)
            continue;
        wxString line;
        const wxRichTextAttr& format = paragraph->GetAttributes();
        const wxTextAttrAlignment alignment = format.GetAlignment();
        if (alignment == wxTEXT_ALIGNMENT_CENTRE)
            line = "[centre] ";
        else if (alignment == wxTEXT_ALIGNMENT_RIGHT)
            line = "[right] ";
        else if (alignment == wxTEXT_ALIGNMENT_LEFT)
            line = "[left] ";
        if (format.HasLeftIndent() && format.GetLeftIndent() != 0)
            line += wxString::Format("[indent %ld] ", format.GetLeftIndent());
        std::vector<BodyRun> runs;
        for (wxRichTextObject* child : paragraph->GetChildren()) {
            BodyRun run = Run(child);
            if (run.kind != "P" && !runs.empty() && runs.back().kind == run.kind)
                runs.back().text += run.text;
            else if (!(run.kind.empty() && run.text.empty()))
                runs.push_back(run);
        }
        for (const BodyRun& run : runs)
            line += Show(run);
        if (!lines.empty())
            lines += "\n";
        lines += line;
    }
    return lines;
}

void WriteRichBody(wxRichTextCtrl* editor, const wxImage& picture)
{
    editor->WriteText(L"普通 ");
    editor->BeginBold();
    editor->WriteText(L"加粗");
    editor->EndBold();
    editor->Newline();
    editor->BeginAlignment(wxTEXT_ALIGNMENT_CENTRE);
    editor->WriteText(L"居中");
    editor->Newline();
    editor->EndAlignment();
    editor->WriteText(L"图 ");
    editor->WriteImage(picture, wxBITMAP_TYPE_PNG);
    editor->WriteText(L" 见 ");
    editor->GetBuffer().BeginURL("https://example.com/a?b=1");
    editor->WriteText(L"链接");
    editor->GetBuffer().EndURL();
}

int ShownMinutes(const NotebookDialog* d)
{
    return d->m_hourSpin->GetValue() * 60 + d->m_minuteSpin->GetValue();
}

int Minutes(const wxDateTime& t)
{
    return t.GetHour() * 60 + t.GetMinute();
}

} // namespace memotest
