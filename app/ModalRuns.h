// Waiting for modal runs to unwind.
//
// The shut-down can start inside a modal run (the tray menu still works while
// a dialog is up): closing that dialog only ends its run, and the code that
// opened it (a pane's handler, the reminder timer's check) goes on once the
// run returns.  Whatever that code still uses (the dialog, the main window,
// the timer) must outlive it.
#pragma once

#include <functional>

class ModalRunWatch {
public:
    // Takes note of the dialogs that are in a modal run at this moment; make
    // it before ending them.
    ModalRunWatch();
    ~ModalRunWatch();
    ModalRunWatch(const ModalRunWatch&) = delete;
    ModalRunWatch& operator=(const ModalRunWatch&) = delete;

    // Runs `release` from the event loop once every noted run has returned to
    // its caller, and no other dialog has entered a modal run meanwhile.
    // Without any noted run it runs at the next turn of the event loop.
    void ThenRun(std::function<void()> release);

private:
    class Hook;
    Hook* m_hook;
};
