// Runs one of the program's writes with the file-size limit set low and the
// signal for it ignored, so that write() fails with EFBIG part way through,
// the way it fails with ENOSPC on a full disk.
//   write_limited [--killed] LIMIT FOLDER settings|calllist|bytes|file [COUNT] [NAME]
// "file" writes COUNT bytes to FOLDER/NAME. With --killed the signal keeps its
// default action: the kernel kills the writer at the write that passes the
// limit, in the middle of the save, as a crash or a kill -9 would.
// Exit status 0: the write said it succeeded; 1: it said it failed (the
// reason on standard output); 2: wrong use.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/resource.h>

#include "store/stores.h"

int main(int argc, char* argv[]) {
    const bool killed = argc > 1 && std::strcmp(argv[1], "--killed") == 0;
    if (killed) {
        --argc;
        ++argv;
    }
    if (argc < 4)
        return 2;
    const rlim_t limit = std::strtoull(argv[1], nullptr, 10);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const std::string kind = argv[3];
    const std::size_t count = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 0;
    // A killed writer leaves no core file behind in the test's folder.
    const rlimit noCore{0, 0};
    if (!killed)
        std::signal(SIGXFSZ, SIG_IGN);
    else if (setrlimit(RLIMIT_CORE, &noCore) != 0)
        return 2;
    const rlimit low{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &low) != 0)
        return 2;

    ProgramState state;
    state.ProgramFolder = folder;
    WriteResult result;
    if (kind == "settings") {
        state.FontSizeSetting = "17";
        result = WriteSettings(state);
    } else if (kind == "calllist") {
        LoadCallList(state);
        while (static_cast<std::size_t>(state.CallCount) < count &&
               state.CallCount < CallListSlots) {
            ++state.CallCount;
            state.CallList[static_cast<std::size_t>(state.CallCount)] =
                "Q0C" + std::to_string(state.CallCount);
        }
        result = SaveCallList(state);
    } else if (kind == "bytes") {
        result = WriteFileAtomic(folder, folder + QStringLiteral("/file"), std::string(count, 'x'));
    } else if (kind == "file" && argc > 5) {
        result =
            WriteFileAtomic(folder, folder + QLatin1Char('/') + QString::fromLocal8Bit(argv[5]),
                            std::string(count, 'x'));
    } else {
        return 2;
    }
    std::fputs(result.error.toLocal8Bit().constData(), stdout);
    return result.ok ? 0 : 1;
}
