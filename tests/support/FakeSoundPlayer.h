// A sound player for tests: takes the program's player's place for its
// lifetime and records every file it is asked to play.  Link the reminders
// library to use it.
#pragma once

#include <vector>

#include <wx/string.h>

#include "reminders/SoundPlayer.h"

namespace testsupport {

class FakeSoundPlayer : public SoundPlayer {
public:
    FakeSoundPlayer() { SoundPlayer::SetCurrent(this); }
    ~FakeSoundPlayer() override { SoundPlayer::SetCurrent(nullptr); }
    FakeSoundPlayer(const FakeSoundPlayer&) = delete;
    FakeSoundPlayer& operator=(const FakeSoundPlayer&) = delete;

    bool Play(const wxString& file) override
    {
        played.push_back(file);
        return playable;
    }

    std::vector<wxString> played;  // every request, in order
    bool playable = true;          // what Play answers
};

}  // namespace testsupport
