// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and prints how long it took, in milliseconds, until it
// mapped its first window on the X display, and until it had drawn that
// window whole, then ends it. Fails with a message when the program ends
// first or does not show and draw a window within 20 s.
// Usage: startup_probe <program> [arguments...]
// Prints: <ms to map> <ms to the first full drawing>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe <program> [arguments...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the display has no DAMAGE extension\n");
        return 2;
    }
    // Top-level windows are the root's children: their creation and mapping
    // are reported to whoever watches the root's substructure. Each new one
    // is watched for drawing from its creation on, which comes before it can
    // be mapped, let alone drawn. The bounding box of what was drawn is
    // reported each time it grows: the window is drawn whole when it covers
    // the window.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    constexpr auto kLimit = std::chrono::seconds(20);
    Window shown = None;
    double mapped = -1;
    double drawn = -1;
    const char* failure = nullptr;
    const int connection = ConnectionNumber(display);
    while (drawn < 0 && failure == nullptr) {
        while (XPending(display) > 0 && drawn < 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportBoundingBox);
            } else if (event.type == MapNotify && shown == None) {
                shown = event.xmap.window;
                mapped = Since(start);
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (damage.drawable == shown && damage.area.width >= damage.geometry.width &&
                    damage.area.height >= damage.geometry.height) {
                    drawn = Since(start);
                }
            }
        }
        if (drawn >= 0) {
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            failure = "ended before it drew a window";
            break;
        }
        if (Clock::now() - start > kLimit) {
            failure = "drew no window within 20 s";
            break;
        }
        pollfd events{connection, POLLIN, 0};
        poll(&events, 1, 50);
    }
    if (failure != nullptr) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        XCloseDisplay(display);
        std::fprintf(stderr, "startup_probe: %s %s\n", argv[1], failure);
        return 1;
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f\n", mapped, drawn);
    return 0;
}
