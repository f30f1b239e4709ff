// Plays the reminder sound without waiting for it.
//
// The toolkit's sound on this platform plays only through an OSS device or an
// SDL plug-in; where neither exists it reports success and stays silent.  So
// the program's player checks the file itself, uses the toolkit where it can
// sound, and otherwise hands the file to the desktop's own player.  Tests put
// a recording fake in its place.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>

class wxSound;

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Starts playing the wave file and returns at once.  False when the file
    // cannot be loaded as a sound: missing, unreadable or not a wave file.
    virtual bool Play(const wxString& file) = 0;

    // The player the program uses.
    static SoundPlayer& Current();
    // Puts `player` in place of the program's player; null puts it back.
    static void SetCurrent(SoundPlayer* player);
};

class SystemSoundPlayer : public SoundPlayer {
public:
    SystemSoundPlayer();
    ~SystemSoundPlayer() override;

    bool Play(const wxString& file) override;

private:
    // The sound last started through the toolkit; it must outlive its play.
    std::unique_ptr<wxSound> m_sound;
};

// The command line that plays `file` through the first desktop player that
// `find` locates (it returns a program's full path, or empty), with the file
// as one argument given by its absolute path, so no name is ever taken for
// an option; empty when there is no such player.
std::vector<wxString> DesktopPlayerCommand(const wxString& file,
                                           const std::function<wxString(const wxString&)>& find);

// Plays the reminder sound through the current player; a file that cannot be
// played is reported to the user ("不能播放声音文件：" and its name).
void PlayReminderSound(const wxString& file);
