// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the X clipboard holds, as a program that pastes receives it:
//   clipboard_text            the text (the UTF8_STRING target)
//   clipboard_text TARGET     the bytes of one target as they come, such as
//                             text/plain, STRING, text/html or image/png
//   clipboard_text TARGETS    the targets the owner offers, one a line
// The end-to-end tests read back what the program copied. Exits 1 when the
// clipboard is empty or the owner refuses the target.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdio>
#include <ctime>
#include <string>

namespace {

// Waits up to five seconds for the owner's answer.
bool WaitForSelection(Display* display, Window window, XEvent& event) {
    const std::time_t end = std::time(nullptr) + 5;
    while (std::time(nullptr) < end) {
        if (XCheckTypedWindowEvent(display, window, SelectionNotify, &event)) {
            return true;
        }
        struct timespec pause = {0, 10'000'000};
        nanosleep(&pause, nullptr);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "clipboard_text: no display\n");
        return 1;
    }
    const std::string name = argc > 1 ? argv[1] : "UTF8_STRING";
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom target = XInternAtom(display, name.c_str(), False);
    const Atom property = XInternAtom(display, "CLIPBOARD_TEXT", False);
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(display, clipboard, target, property, window, CurrentTime);
    XFlush(display);
    XEvent event;
    if (!WaitForSelection(display, window, event) || event.xselection.property == None) {
        std::fprintf(stderr, "clipboard_text: no %s on the clipboard\n", name.c_str());
        XCloseDisplay(display);
        return 1;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // Large enough for an image of the working (the length is in 32-bit
    // units); larger answers come in parts (INCR), which this does not read.
    XGetWindowProperty(display, window, property, 0, 64L * 1024 * 1024, True, AnyPropertyType,
                       &type, &format, &count, &left, &data);
    if (name == "TARGETS" && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            char* atom = XGetAtomName(display, atoms[i]);
            std::printf("%s\n", atom);
            XFree(atom);
        }
    } else if (data != nullptr) {
        std::fwrite(data, static_cast<size_t>(format / 8), count, stdout);
    }
    if (data != nullptr) {
        XFree(data);
    }
    XCloseDisplay(display);
    return 0;
}
