// Starts a program and prints how long it took, in milliseconds, until it
// mapped its first window on the X display, then ends it. Fails with a
// message when the program ends first or shows no window within 20 s.
// Usage: startup_probe <program> [arguments...]

#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // Top-level windows are the root's children: their mapping is reported
    // to whoever watches the root's substructure.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    // Waits for the first window, but no longer than the limit, and not for a
    // program that has ended.
    constexpr auto kLimit = std::chrono::seconds(20);
    double elapsed = -1;
    const char* failure = nullptr;
    const int connection = ConnectionNumber(display);
    while (elapsed < 0 && failure == nullptr) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                elapsed = std::chrono::duration<double, std::milli>(
                              std::chrono::steady_clock::now() - start)
                              .count();
                break;
            }
        }
        if (elapsed >= 0) {
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            failure = "ended before it showed a window";
            break;
        }
        if (std::chrono::steady_clock::now() - start > kLimit) {
            failure = "showed no window within 20 s";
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
    std::printf("%.1f\n", elapsed);
    return 0;
}
