// The first start's search for terminal folders under Wine, on a home folder
// with many folders: the time of the whole search (the median of several
// runs, the disk's cache warm after the first), and how many folders it read.
//   wine_search FOLDERS RUNS
// Two homes of FOLDERS folders each: "spread", a prefix as an installed Wine
// has it (most folders in windows/ and in the applications' own trees, the
// terminal folder among the applications), and "walked", every folder inside
// the part of drive_c the search looks at, where only its bounds end it.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/wine_folders.h"
#include "rules/wine_search.h"

namespace {
int made = 0;
void Make(const std::string& path) {
    if (mkdir(path.c_str(), 0755) == 0)
        ++made;
}

// Folders under `base` in a tree `width` wide, until `count` are made.
void Tree(const std::string& base, int count, int width) {
    std::vector<std::string> level{base};
    while (count > 0) {
        std::vector<std::string> next;
        for (const std::string& folder : level)
            for (int i = 0; i < width && count > 0; ++i, --count) {
                next.push_back(folder + "/f" + std::to_string(i));
                Make(next.back());
            }
        level = std::move(next);
    }
}

void Spread(const std::string& home, int folders) {
    const std::string c = home + "/.wine/drive_c";
    for (const char* path : {"/.wine", "/.wine/drive_c", "/.wine/drive_c/windows",
                             "/.wine/drive_c/Program Files", "/.wine/drive_c/users"})
        Make(home + path);
    Tree(c + "/windows", folders * 6 / 10, 20);
    const int apps = 40;
    for (int app = 0; app < apps; ++app) {
        const std::string folder = c + "/Program Files/App" + std::to_string(app);
        Make(folder);
        Tree(folder, folders * 4 / 10 / apps, 8);
    }
    Make(c + "/Program Files/TarnVek");
    Make(c + "/Program Files/TarnVek/TEXT");
}

void Walked(const std::string& home, int folders) {
    for (const char* path : {"/.wine", "/.wine/drive_c"})
        Make(home + path);
    Tree(home + "/.wine/drive_c", folders, 18);
}

void Measure(const char* name, const std::string& home, int runs) {
    qputenv("HOME", QByteArray::fromStdString(home));
    qunsetenv("WINEPREFIX");
    std::vector<double> times;
    QStringList found;
    for (int run = 0; run <= runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        found = FindWineTerminalFolders();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (run > 0) // the first run warms the disk's cache
            times.push_back(took.count());
    }
    std::sort(times.begin(), times.end());
    const std::string c = home + "/.wine";
    const SearchResult walk = FindTerminalFolders({c}, ReadFolderEntries, {}, [] { return false; });
    std::printf(
        "%-7s %7d folders: search %.1f ms (median of %d; %.1f to %.1f), %zu folders read%s, "
        "%lld found\n",
        name, made, times[times.size() / 2], runs, times.front(), times.back(), walk.foldersRead,
        walk.stopped ? " (stopped by the bound)" : "", static_cast<long long>(found.size()));
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int folders = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 11;
    for (const char* layout : {"spread", "walked"}) {
        const QTemporaryDir dir;
        const std::string home = dir.path().toStdString();
        made = 0;
        if (std::string(layout) == "spread")
            Spread(home, folders);
        else
            Walked(home, folders);
        Measure(layout, home, runs);
    }
    return 0;
}
