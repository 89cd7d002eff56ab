#include "store/stores.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/text_file.h"
#include "rules/call_list_file.h"
#include "rules/personal_details_file.h"
#include "rules/settings_file.h"
#include "store/terminal_folder.h"

void ReadSettings(ProgramState& state) {
    const auto bytes =
        ReadFileBytes(TerminalFolder(state.ProgramFolder).SettingsFile(), SmallFileLimit);
    state.FontSizeSetting = bytes ? FontSizeFromSettings(*bytes) : std::string(DefaultFontSize);
    // A failed write keeps the old file; the size still applies to this run.
    if (const WriteResult written = WriteSettings(state); !written.ok)
        SaySettingsNotWritten(written);
}

void SaySettingsNotWritten(const WriteResult& result) {
    // The start writes the file twice (once read, once the size is applied)
    // and every size click writes it again: one reason is said once.
    static QString said;
    if (result.error == std::exchange(said, result.error))
        return;
    std::fprintf(stderr, "bramtove: %s was not written: %s\n",
                 TerminalFolder::SettingsFileName().toLocal8Bit().constData(),
                 result.error.toLocal8Bit().constData());
}

WriteResult WriteSettings(const ProgramState& state) {
    const QString path = TerminalFolder(state.ProgramFolder).SettingsFile();
    const std::string bytes = SettingsFileBytes(state.FontSizeSetting);
    // A file that already holds exactly these lines is left as it is: the
    // result is the same, without a write to disk at every start and click.
    if (ReadFileBytes(path, SmallFileLimit) == bytes)
        return {true, {}};
    return WriteFileAtomic(state.ProgramFolder, path, bytes);
}

void LoadCallList(ProgramState& state) {
    const QString path = TerminalFolder(state.ProgramFolder).CallListFile();
    const auto bytes = ReadFileBytes(path, CallListFileLimit);
    const std::optional<qint64> tooLarge =
        bytes ? std::nullopt : SizeBeyondLimit(path, CallListFileLimit);
    state.CallListNotRead =
        tooLarge ? QStringLiteral("The File %1 Is Too Large To Be A Call List (%2 Bytes); It Was "
                                  "Left As It Is.")
                       .arg(QDir::toNativeSeparators(path))
                       .arg(*tooLarge)
                 : QString();
    CallListContents contents =
        bytes ? CallListFromFile(*bytes, CallListSlots) : CallListContents{};
    for (auto& slot : state.CallList)
        slot.clear();
    for (std::size_t i = 0; i < contents.entries.size(); ++i)
        state.CallList[i + 1] = std::move(contents.entries[i]);
    state.CallCount = static_cast<int>(contents.entries.size());
    state.CallListOverflow = std::move(contents.overflow);
}

WriteResult SaveCallList(const ProgramState& state) {
    if (!state.CallListNotRead.isEmpty())
        return {false, state.CallListNotRead};
    const int count = std::clamp(state.CallCount, 0, CallListSlots);
    const std::vector<std::string> entries(state.CallList.begin() + 1,
                                           state.CallList.begin() + 1 + count);
    return WriteFileAtomic(state.ProgramFolder, TerminalFolder(state.ProgramFolder).CallListFile(),
                           CallListFileBytes(entries, state.CallListOverflow));
}

void ReadPersonalDetails(ProgramState& state) {
    const auto bytes =
        ReadFileBytes(TerminalFolder(state.ProgramFolder).PersonalDetailsFile(), SmallFileLimit);
    state.PersonalDetails = bytes ? PersonalDetailsFromFile(*bytes) : PersonalDetailsRecord{};
}
