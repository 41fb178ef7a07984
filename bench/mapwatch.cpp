// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the current X display and measures, from outside:
// the time from exec to its first mapped window, its resident and
// proportional memory a fixed time after the start (also by where it lies:
// see Groups below), and its share of one core over the seconds after
// that. Prints one line of key=value pairs, then ends the program.
//
//   mapwatch [-s SETTLE_S] [-c CPU_S] [-t FILE] [-v] -- PROGRAM [ARGS...]
//
// A window counts as the program's when its _NET_WM_PID is the child's
// process id, so the window manager's frames never count. -t samples the
// memory as soon as FILE exists (a script that plays the game touches it
// when it is done), at the latest after SETTLE_S. -v keeps the program's
// own output.
#include <xcb/xcb.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

class Display {
public:
    Display()
    {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) {
            std::fprintf(stderr, "mapwatch: no X display\n");
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        pidAtom_ = atom(c_, "_NET_WM_PID");
        nameAtom_ = atom(c_, "_NET_WM_NAME");
        utf8Atom_ = atom(c_, "UTF8_STRING");
        // CreateNotify for every new top-level window.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }
    ~Display() { xcb_disconnect(c_); }

    int fd() const { return xcb_get_file_descriptor(c_); }
    xcb_connection_t* conn() const { return c_; }
    xcb_window_t root() const { return root_; }

    // Follows a new top-level window's own map events.
    void watch(xcb_window_t w)
    {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }

    bool isViewable(xcb_window_t w) const
    {
        Reply<xcb_get_window_attributes_reply_t> r(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
        return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    long pidOf(xcb_window_t w) const
    {
        Reply<xcb_get_property_reply_t> r(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!r || xcb_get_property_value_length(r.get()) < 4)
            return -1;
        return long(*static_cast<uint32_t*>(xcb_get_property_value(r.get())));
    }

    std::string nameOf(xcb_window_t w) const
    {
        for (auto [prop, type] : {std::pair{nameAtom_, utf8Atom_},
                                  std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_STRING)}}) {
            Reply<xcb_get_property_reply_t> r(
                xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, prop, type, 0, 256), nullptr));
            if (r && xcb_get_property_value_length(r.get()) > 0)
                return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                                   size_t(xcb_get_property_value_length(r.get())));
        }
        return {};
    }

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = 0;
    xcb_atom_t nameAtom_ = 0;
    xcb_atom_t utf8Atom_ = 0;
};

// Clock ticks of user and system time of all the process's threads.
long long cpuTicks(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t close = s.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(s.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    // Fields 3..13 come before utime (14) and stime (15).
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::atoll(field.c_str());
        if (i == 15)
            stime = std::atoll(field.c_str());
    }
    return utime + stime;
}

// A "Key:   123 kB" line of a file under /proc/PID.
long procKb(pid_t pid, const char* file, const std::string& key)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/" + file);
    for (std::string line; std::getline(f, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::atol(line.c_str() + key.size() + 1);
    return -1;
}

// Where resident memory lies, by the mapping's name in /proc/PID/smaps:
// the heap of the main thread; anonymous memory (the other threads' heaps,
// large allocations, stacks); the X server's image of the windows, which
// it shares with the program; Qt's libraries; the other libraries; the
// program's own files (the program and what it loads from its folder);
// and every other file (fonts, translations, caches).
const char* groupOf(const std::string& name, const std::string& programDir)
{
    if (name == "[heap]")
        return "heap";
    if (name.empty() || name[0] == '[')
        return "anon";
    if (name.find("memfd:xorg") != std::string::npos || name.rfind("/SYSV", 0) == 0)
        return "ximage";
    if (!programDir.empty() && name.rfind(programDir + "/", 0) == 0)
        return "program";
    const size_t slash = name.rfind('/');
    const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    if (file.rfind("libQt6", 0) == 0 || name.find("/qt6/plugins/") != std::string::npos)
        return "qt";
    if (file.find(".so") != std::string::npos)
        return "libs";
    return "files";
}

// Resident and proportional kB of each group.
std::map<std::string, std::pair<long, long>> memoryGroups(pid_t pid, const std::string& programDir)
{
    std::map<std::string, std::pair<long, long>> groups;
    std::ifstream f("/proc/" + std::to_string(pid) + "/smaps");
    const char* group = "anon";
    for (std::string line; std::getline(f, line);) {
        const size_t dash = line.find('-');
        const size_t space = line.find(' ');
        if (dash != std::string::npos && space != std::string::npos && dash < space
            && line.find_first_not_of("0123456789abcdef") == dash) {
            // address perms offset dev inode [name]
            std::istringstream in(line);
            std::string range, perms, offset, dev, inode, name;
            in >> range >> perms >> offset >> dev >> inode;
            std::getline(in, name);
            name.erase(0, name.find_first_not_of(' '));
            group = groupOf(name, programDir);
        } else if (line.rfind("Rss:", 0) == 0) {
            groups[group].first += std::atol(line.c_str() + 4);
        } else if (line.rfind("Pss:", 0) == 0) {
            groups[group].second += std::atol(line.c_str() + 4);
        }
    }
    return groups;
}

// The folder the program runs from, as the process sees it.
std::string programDirOf(pid_t pid)
{
    char buf[4096];
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    const ssize_t n = readlink(link.c_str(), buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    std::string exe(buf, size_t(n));
    return exe.substr(0, exe.rfind('/'));
}

// Milliseconds all the process's threads have run on a core so far; a
// steadier figure than wall time on a busy machine.
double cpuMs(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(dir.c_str()), closedir);
    while (dirent* e = d ? readdir(d.get()) : nullptr) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream f(dir + "/" + e->d_name + "/schedstat");
        double runNs = 0;
        if (f >> runNs)
            ns += runNs;
    }
    return ns / 1e6;
}

// The names of the process's threads, to see whether an audio thread runs.
std::string threadNames(pid_t pid)
{
    std::set<std::string> names;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(dir.c_str()), closedir);
    while (dirent* e = d ? readdir(d.get()) : nullptr) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream comm(dir + "/" + e->d_name + "/comm");
        std::string name;
        std::getline(comm, name);
        if (!name.empty())
            names.insert(name);
    }
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ",") + n;
    return out;
}

void usage()
{
    std::fprintf(stderr, "usage: mapwatch [-s SETTLE_S] [-c CPU_S] [-t FILE] [-v] -- PROGRAM [ARGS...]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    double settleS = 10, cpuS = 10;
    bool verbose = false;
    std::string trigger;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "-s" && i + 1 < argc)
            settleS = std::atof(argv[++i]);
        else if (a == "-c" && i + 1 < argc)
            cpuS = std::atof(argv[++i]);
        else if (a == "-t" && i + 1 < argc)
            trigger = argv[++i];
        else if (a == "-v")
            verbose = true;
        else
            usage();
    }
    if (i >= argc)
        usage();

    Display x;
    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        if (!verbose) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
        }
        execvp(argv[i], argv + i);
        _exit(127);
    }

    std::vector<xcb_window_t> windows;
    double firstMapMs = -1;
    double firstMapCpuMs = -1;
    const double latestSampleAt = t0 + settleS * 1e3;
    double endAt = latestSampleAt + cpuS * 1e3;
    long rssKb = -1, pssKb = -1, anonKb = -1;
    long long ticks0 = -1;
    std::string shown, threads, groups;
    bool sampled = false;
    int status = 0;
    bool exited = false;

    auto mine = [&](xcb_window_t w) { return x.pidOf(w) == long(pid); };
    auto noteMap = [&](xcb_window_t w) {
        if (firstMapMs < 0 && mine(w)) {
            firstMapMs = nowMs() - t0;
            firstMapCpuMs = cpuMs(pid);
        }
    };

    for (;;) {
        const double now = nowMs();
        if (!exited && waitpid(pid, &status, WNOHANG) == pid)
            exited = true;
        if (exited)
            break;
        if (!sampled && (now >= latestSampleAt || (!trigger.empty() && access(trigger.c_str(), F_OK) == 0))) {
            endAt = now + cpuS * 1e3;
            rssKb = procKb(pid, "status", "VmRSS");
            anonKb = procKb(pid, "status", "RssAnon");
            pssKb = procKb(pid, "smaps_rollup", "Pss");
            for (const auto& [name, kb] : memoryGroups(pid, programDirOf(pid)))
                groups += " rss_" + name + "_kb=" + std::to_string(kb.first) + " pss_" + name
                    + "_kb=" + std::to_string(kb.second);
            ticks0 = cpuTicks(pid);
            threads = threadNames(pid);
            for (xcb_window_t w : windows)
                if (x.isViewable(w) && mine(w))
                    shown += (shown.empty() ? "" : "|") + x.nameOf(w);
            sampled = true;
        }
        if (sampled && now >= endAt)
            break;

        pollfd p{x.fd(), POLLIN, 0};
        poll(&p, 1, 20);
        while (xcb_generic_event_t* e = xcb_poll_for_event(x.conn())) {
            const int type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (c->parent == x.root()) {
                    windows.push_back(c->window);
                    x.watch(c->window);
                    // Mapped before the watch took hold.
                    if (x.isViewable(c->window))
                        noteMap(c->window);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                noteMap(reinterpret_cast<xcb_map_notify_event_t*>(e)->window);
            }
            std::free(e);
        }
    }

    double cpuPct = -1;
    if (!exited && sampled) {
        const long long ticks1 = cpuTicks(pid);
        if (ticks0 >= 0 && ticks1 >= 0)
            cpuPct = double(ticks1 - ticks0) / double(sysconf(_SC_CLK_TCK)) / cpuS * 100;
    }
    if (!exited) {
        kill(pid, SIGTERM);
        for (int k = 0; k < 100 && waitpid(pid, &status, WNOHANG) == 0; ++k)
            usleep(20000);
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }

    std::printf("first_window_ms=%.1f first_window_cpu_ms=%.1f rss_kb=%ld pss_kb=%ld anon_kb=%ld cpu_pct=%.2f "
                "ended_early=%d%s"
                " threads=%s shown=%s\n",
                firstMapMs, firstMapCpuMs, rssKb, pssKb, anonKb, cpuPct, exited ? 1 : 0, groups.c_str(),
                threads.c_str(), shown.c_str());
    return exited || firstMapMs < 0 ? 1 : 0;
}
