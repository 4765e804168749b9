// Corvalle Lyrabel — whether a program's windows answer, measured as a
// window manager does: every shown top-level window of process PID is sent
// _NET_WM_PING (which the toolkit answers from its event loop) again and
// again, until SIGTERM or SIGINT or for at most SECONDS; each answer's
// delay is kept. A window hidden or closed while asked is left out. Prints the number of pings answered, the median
// and the longest delay (an unanswered ping counts until the end); with
// LIMIT-MS, exits 1 if any delay was longer.
// Usage: window-answers PID SECONDS [LIMIT-MS]
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The process's windows that are shown, below `w` (frames of a window manager included).
void windowsOf(Display* d, Window w, unsigned long pid, Atom pidAtom, std::vector<Window>& out)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data) {
        const bool mine = count == 1 && format == 32 && *reinterpret_cast<unsigned long*>(data) == pid;
        XFree(data);
        XWindowAttributes a;
        if (mine && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) {
            out.push_back(w);
            return;
        }
    }
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return;
    for (unsigned int i = 0; i < n; ++i) windowsOf(d, children[i], pid, pidAtom, out);
    if (children) XFree(children);
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }  // a window may go while asked

volatile sig_atomic_t stopped = 0;
void stop(int) { stopped = 1; }

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: window-answers PID SECONDS [LIMIT-MS]\n");
        return 2;
    }
    const unsigned long pid = std::strtoul(argv[1], nullptr, 10);
    const double seconds = std::atof(argv[2]);
    const double limit = argc > 3 ? std::atof(argv[3]) : 0;
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "window-answers: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    signal(SIGTERM, stop);
    signal(SIGINT, stop);
    const Window root = DefaultRootWindow(d);
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    // Answers are sent to the root window, to those who listen for its
    // structure (Qt) or its children's (the specification's word).
    XSelectInput(d, root, StructureNotifyMask | SubstructureNotifyMask);

    std::vector<double> delays;
    double longest = 0;
    long stamp = 1;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(long(seconds * 1000));
    while (!stopped && Clock::now() < end) {
        // One round: a ping to each shown window, then every answer awaited.
        std::vector<Window> windows;
        windowsOf(d, root, pid, pidAtom, windows);
        std::map<Window, long> waiting;  // window -> its ping's stamp
        const Clock::time_point sent = Clock::now();
        for (Window w : windows) {
            XSelectInput(d, w, StructureNotifyMask);
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = w;
            e.xclient.message_type = protocols;
            e.xclient.format = 32;
            e.xclient.data.l[0] = long(ping);
            e.xclient.data.l[1] = ++stamp;
            e.xclient.data.l[2] = long(w);
            XSendEvent(d, w, False, NoEventMask, &e);
            waiting[w] = stamp;
        }
        XFlush(d);
        while (!waiting.empty() && !stopped && Clock::now() < end) {
            if (!XPending(d)) {
                pollfd p{ConnectionNumber(d), POLLIN, 0};
                poll(&p, 1, 5);
                continue;
            }
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == ClientMessage && e.xclient.message_type == protocols && Atom(e.xclient.data.l[0]) == ping) {
                auto it = waiting.find(Window(e.xclient.data.l[2]));
                if (it == waiting.end() || it->second != e.xclient.data.l[1]) continue;
                const double ms = msSince(sent);
                delays.push_back(ms);
                longest = std::max(longest, ms);
                waiting.erase(it);
            } else if (e.type == UnmapNotify || e.type == DestroyNotify) {
                waiting.erase(e.type == UnmapNotify ? e.xunmap.window : e.xdestroywindow.window);
            }
        }
        if (!waiting.empty()) longest = std::max(longest, msSince(sent));  // never answered
        poll(nullptr, 0, 20);
    }
    XCloseDisplay(d);
    std::sort(delays.begin(), delays.end());
    const double median = delays.empty() ? 0 : delays[delays.size() / 2];
    std::printf("%zu pings answered, median %.1f ms, longest %.1f ms\n", delays.size(), median, longest);
    if (delays.empty()) return 1;
    return limit > 0 && longest > limit ? 1 : 0;
}
