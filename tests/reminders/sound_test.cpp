// The reminder sound: the program's player checks the file before it plays,
// and a file that cannot be played is reported.
#include <gtest/gtest.h>

#include <wx/ffile.h>

#include "reminders/SoundPlayer.h"
#include "tests/support/FakeSoundPlayer.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

using testsupport::Dialogs;
using testsupport::FakeSoundPlayer;
using testsupport::ProgramFolder;

namespace {

// A short, silent 8-bit mono wave file.
void WriteWave(const wxString& file)
{
    const unsigned samples = 800;
    auto le32 = [](std::string& s, unsigned v) {
        for (int i = 0; i < 4; ++i)
            s += char((v >> (8 * i)) & 0xff);
    };
    auto le16 = [](std::string& s, unsigned v) {
        s += char(v & 0xff);
        s += char((v >> 8) & 0xff);
    };
    std::string w = "RIFF";
    le32(w, 36 + samples);
    w += "WAVEfmt ";
    le32(w, 16);
    le16(w, 1);     // PCM
    le16(w, 1);     // mono
    le32(w, 8000);  // samples per second
    le32(w, 8000);  // bytes per second
    le16(w, 1);     // block align
    le16(w, 8);     // bits per sample
    w += "data";
    le32(w, samples);
    w += std::string(samples, char(0x80));
    wxFFile f(file, "wb");
    f.Write(w.data(), w.size());
}

}  // namespace

TEST(SystemSoundPlayer, PlaysOnlyFilesThatLoadAsWaveSound)
{
    ProgramFolder folder;
    WriteWave(folder.File("ring.wav"));
    folder.WriteFile("notes.wav", "this is no sound");
    struct Case {
        const char* what;
        wxString file;
        bool plays;
    };
    const Case cases[] = {
        {"wave file", folder.File("ring.wav"), true},
        {"relative name", "ring.wav", true},
        {"empty setting", "", false},
        {"missing file", folder.File("missing.wav"), false},
        {"not a wave file", folder.File("notes.wav"), false},
        {"a folder", folder.File("backup"), false},
    };
    SystemSoundPlayer player;
    for (const Case& c : cases)
        EXPECT_EQ(player.Play(c.file), c.plays) << c.what;
}

TEST(SystemSoundPlayer, DesktopPlayerGetsTheFileAsOneAbsoluteArgument)
{
    ProgramFolder folder;
    struct Case {
        const char* what;
        std::vector<const char*> installed;
        wxString file;
        std::vector<wxString> command;
    };
    const wxString dir = folder.Path();
    const Case cases[] = {
        {"none installed", {}, "ring.wav", {}},
        {"only ALSA", {"aplay"}, "ring.wav", {"/usr/bin/aplay", dir + "/ring.wav"}},
        {"PulseAudio first",
         {"aplay", "paplay", "pw-play"},
         "/snd/ring.wav",
         {"/usr/bin/paplay", "/snd/ring.wav"}},
        {"then PipeWire", {"aplay", "pw-play"}, "/snd/ring.wav", {"/usr/bin/pw-play", "/snd/ring.wav"}},
        // Not taken for an option, not split, not interpreted by a shell.
        {"awkward name", {"aplay"}, "-q; rm x $(y).wav", {"/usr/bin/aplay", dir + "/-q; rm x $(y).wav"}},
    };
    for (const Case& c : cases) {
        auto find = [&](const wxString& program) {
            for (const char* p : c.installed)
                if (program == p)
                    return wxString("/usr/bin/") + p;
            return wxString();
        };
        EXPECT_EQ(DesktopPlayerCommand(c.file, find), c.command) << c.what;
    }
}

TEST(ReminderSound, UnplayableFileIsReportedByName)
{
    FakeSoundPlayer player;
    PlayReminderSound("/snd/ring.wav");
    EXPECT_TRUE(Dialogs::Seen().empty());

    player.playable = false;
    Dialogs::Answer(wxID_OK);
    PlayReminderSound("/snd/broken.wav");
    EXPECT_EQ(player.played, (std::vector<wxString>{"/snd/ring.wav", "/snd/broken.wav"}));
    ASSERT_EQ(Dialogs::Messages(), std::vector<wxString>{wxString(L"不能播放声音文件：/snd/broken.wav")});
    EXPECT_EQ(Dialogs::Seen()[0].title, wxString(L"禄麦助理提醒您"));
}
