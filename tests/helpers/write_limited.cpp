// Runs one of the program's writes with the file-size limit set low and the
// signal for it ignored, so that write() fails with EFBIG part way through,
// the way it fails with ENOSPC on a full disk.
//   write_limited LIMIT FOLDER settings|calllist|bytes [COUNT]
//   write_limited LIMIT FOLDER cut COUNT NAME
// Exit status 0: the write said it succeeded; 1: it said it failed (the
// reason on standard output); 2: wrong use. "cut" writes COUNT bytes to the
// file NAME with the signal left as it is, so the program is killed in the
// middle of the write, as a crash or a power cut stops it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/resource.h>

#include "store/stores.h"

int main(int argc, char* argv[]) {
    if (argc < 4)
        return 2;
    const rlim_t limit = std::strtoull(argv[1], nullptr, 10);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const std::string kind = argv[3];
    const std::size_t count = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 0;
    if (kind == "cut") {
        const rlimit noCore{0, 0};
        if (argc < 6 || setrlimit(RLIMIT_CORE, &noCore) != 0)
            return 2;
    } else {
        std::signal(SIGXFSZ, SIG_IGN);
    }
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
    } else if (kind == "bytes" || kind == "cut") {
        const QString name =
            kind == "cut" ? QString::fromLocal8Bit(argv[5]) : QStringLiteral("file");
        result = WriteFileAtomic(folder, folder + QLatin1Char('/') + name, std::string(count, 'x'));
    } else {
        return 2;
    }
    std::fputs(result.error.toLocal8Bit().constData(), stdout);
    return result.ok ? 0 : 1;
}
