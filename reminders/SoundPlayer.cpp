#include "reminders/SoundPlayer.h"

#include <unistd.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sound.h>
#include <wx/utils.h>

#include "app/Messages.h"

namespace {

SoundPlayer* g_current = nullptr;

// The toolkit sounds only through the OSS device here (its SDL plug-in is
// not built).
bool ToolkitCanSound()
{
    return access("/dev/dsp", W_OK) == 0;
}

wxString FindInPath(const wxString& program)
{
    wxPathList path;
    path.AddEnvList("PATH");
    return path.FindAbsoluteValidPath(program);
}

}  // namespace

SoundPlayer& SoundPlayer::Current()
{
    static SystemSoundPlayer system;
    return g_current ? *g_current : system;
}

void SoundPlayer::SetCurrent(SoundPlayer* player)
{
    g_current = player;
}

SystemSoundPlayer::SystemSoundPlayer() = default;
SystemSoundPlayer::~SystemSoundPlayer() = default;

std::vector<wxString> DesktopPlayerCommand(const wxString& file,
                                           const std::function<wxString(const wxString&)>& find)
{
    // PulseAudio (also served by PipeWire), PipeWire's own, then bare ALSA.
    for (const char* name : {"paplay", "pw-play", "aplay"}) {
        const wxString program = find(name);
        if (program.empty())
            continue;
        wxFileName path(file);
        path.MakeAbsolute();
        return {program, path.GetFullPath()};
    }
    return {};
}

bool SystemSoundPlayer::Play(const wxString& file)
{
    if (file.empty() || !wxFileExists(file))
        return false;
    auto sound = std::make_unique<wxSound>();
    {
        // A file that cannot be read is our answer, not a log box.
        wxLogNull quiet;
        if (!sound->Create(file) || !sound->IsOk())
            return false;
    }
    if (!ToolkitCanSound()) {
        const std::vector<wxString> command = DesktopPlayerCommand(file, FindInPath);
        if (!command.empty()) {
            std::vector<const wchar_t*> argv;
            for (const wxString& arg : command)
                argv.push_back(arg.wc_str());
            argv.push_back(nullptr);
            if (wxExecute(argv.data(), wxEXEC_ASYNC) > 0)
                return true;
        }
    }
    if (m_sound)
        m_sound->Stop();
    m_sound = std::move(sound);
    m_sound->Play(wxSOUND_ASYNC);
    return true;
}

void PlayReminderSound(const wxString& file)
{
    if (!SoundPlayer::Current().Play(file))
        ShowMessage(_(L"不能播放声音文件：") + file);
}
