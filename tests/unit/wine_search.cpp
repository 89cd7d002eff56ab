/*
 * Checks how Wine prefixes are listed and how terminal folders are found inside them, without
 * touching the disk. FakeTree holds the folders in memory and hands out a lister, which the
 * searching functions call for each folder they look into. The lister also records the paths it
 * was asked for, so the tests can check the order and bounds of a walk as well as its results. A
 * second callback tells the search when its time is up.
 */
#include <QtTest>

#include <map>
#include <set>

#include "rules/wine_search.h"

namespace {
// A file system in memory: every folder by its path, with its entries; a link
// is an entry that is neither folder nor file, so it is not listed at all.
struct FakeTree {
    std::map<std::string, std::vector<FolderEntry>> folders;
    // This list keeps growing over several searches on one tree, so a test that counts listings
    // must clear it in between.
    std::vector<std::string> read; // the folders listed, in order

    void Folder(const std::string& path) {
        if (folders.count(path))
            return;
        // Indexing the map creates an empty entry list, which keeps an empty folder distinct from
        // a missing one.
        folders[path];
        const auto slash = path.rfind('/');
        // A path such as "/h" ends the recursion, so the root itself is not part of the tree.
        if (slash == std::string::npos || slash == 0)
            return;
        const std::string parent = path.substr(0, slash);
        // The parent has to be made first. Indexing folders[parent] below would otherwise create
        // it unlinked, and a later Folder(parent) would return early without entering it in its
        // own parent.
        Folder(parent);
        folders[parent].push_back({path.substr(slash + 1), true});
    }
    void File(const std::string& path) {
        const auto slash = path.rfind('/');
        Folder(path.substr(0, slash));
        folders[path.substr(0, slash)].push_back({path.substr(slash + 1), false});
    }
    ListFolder Lister() {
        // The lister keeps a pointer to this tree, so the tree must outlive every use of it.
        return [this](const std::string& path) -> std::optional<std::vector<FolderEntry>> {
            // Noted before the lookup, so a request for a missing folder counts as a listing too.
            read.push_back(path);
            const auto it = folders.find(path);
            if (it == folders.end())
                return std::nullopt;
            return it->second;
        };
    }
};

QStringList Strings(const std::vector<std::string>& paths) {
    QStringList list;
    for (const std::string& path : paths)
        list << QString::fromStdString(path);
    return list;
}

// With this callback time never runs out, which leaves the bound on folders as the one thing that
// can stop a search.
const auto NeverLate = [] { return false; };
} // namespace

class WineSearchTest : public QObject {
    Q_OBJECT
private slots:
    void terminalFolder_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("terminal");
        QTest::newRow("TEXT folder") << QStringList{"TEXT"} << QStringList{} << true;
        QTest::newRow("scripts folder, small letters")
            << QStringList{"scripts"} << QStringList{} << true;
        QTest::newRow("Packet.INI file") << QStringList{} << QStringList{"Packet.INI"} << true;
        // The kind of an entry counts as well as its name: TEXT must be a folder, and packet.ini
        // in the next row must be a file.
        QTest::newRow("a file named TEXT") << QStringList{} << QStringList{"TEXT"} << false;
        QTest::newRow("a folder named packet.ini")
            << QStringList{"packet.ini"} << QStringList{} << false;
        QTest::newRow("bramtove.ini alone")
            << QStringList{} << QStringList{"bramtove.ini"} << false;
        QTest::newRow("near names")
            << QStringList{"TEXTS", "SCRIPT"} << QStringList{"packet.ini.bak"} << false;
        QTest::newRow("empty") << QStringList{} << QStringList{} << false;
    }
    void terminalFolder() {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        QFETCH(bool, terminal);
        std::vector<FolderEntry> entries;
        for (const QString& name : folders)
            entries.push_back({name.toStdString(), true});
        for (const QString& name : files)
            entries.push_back({name.toStdString(), false});
        QCOMPARE(LooksLikeTerminalFolder(entries), terminal);
    }

    // $WINEPREFIX first, ~/.wine, then every prefix of the collections, each once.
    void prefixes() {
        FakeTree tree;
        // Made in the order ham, games but expected as games, ham, so the prefixes within a
        // collection come sorted by name. The plain file notes.txt is left out.
        tree.Folder("/h/.local/share/wineprefixes/ham");
        tree.Folder("/h/.local/share/wineprefixes/games");
        tree.File("/h/.local/share/wineprefixes/notes.txt");
        tree.Folder("/h/.local/share/bottles/bottles/Radio");
        tree.Folder("/h/.var/app/com.usebottles.bottles/data/bottles/bottles/Packet");
        tree.Folder("/h/.PlayOnLinux/wineprefix/TarnVek");
        QCOMPARE(Strings(WinePrefixes("/h", "/p/custom/", tree.Lister())),
                 (QStringList{"/p/custom", "/h/.wine", "/h/.local/share/wineprefixes/games",
                              "/h/.local/share/wineprefixes/ham",
                              "/h/.local/share/bottles/bottles/Radio",
                              "/h/.var/app/com.usebottles.bottles/data/bottles/bottles/Packet",
                              "/h/.PlayOnLinux/wineprefix/TarnVek"}));
        // The slash after the home folder is dropped, so $WINEPREFIX and ~/.wine become one entry.
        // It is listed although the tree is empty, so these two paths are not checked for
        // existence.
        QCOMPARE(Strings(WinePrefixes("/h/", "/h/.wine", FakeTree().Lister())),
                 (QStringList{"/h/.wine"}));
        // Without a home folder the collections are not looked for, even though this tree holds
        // some.
        QCOMPARE(Strings(WinePrefixes("", "", tree.Lister())), QStringList{});
    }

    void search_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("found");
        const QString c = "/w/drive_c";
        QTest::newRow("in Program Files")
            << QStringList{} << QStringList{c + "/Program Files/TarnVek/packet.ini"}
            << QStringList{c + "/Program Files/TarnVek"};
        // Alpha and Zed lie one folder below drive_c and T4 lies four below, so T4 comes last
        // although it is given first.
        QTest::newRow("nearer first, then by name")
            << QStringList{c + "/a/b/c/T4/TEXT", c + "/Zed/SCRIPTS", c + "/Alpha/TEXT"}
            << QStringList{} << QStringList{c + "/Alpha", c + "/Zed", c + "/a/b/c/T4"};
        // The depth is that of the terminal folder itself: "4" is four folders below drive_c, and
        // "e" is five.
        QTest::newRow("four folders down, not five")
            << QStringList{c + "/1/2/3/4/TEXT", c + "/a/b/c/d/e/TEXT"} << QStringList{}
            << QStringList{c + "/1/2/3/4"};
        QTest::newRow("not inside a terminal folder")
            << QStringList{c + "/T/TEXT", c + "/T/old/TEXT"} << QStringList{}
            << QStringList{c + "/T"};
        QTest::newRow("drive_c itself is not one")
            << QStringList{c + "/TEXT"} << QStringList{c + "/packet.ini"} << QStringList{};
        // The exception covers a windows folder directly under drive_c, in either case of letters.
        // The one under Tools is an ordinary candidate.
        QTest::newRow("Wine's own windows folder is not walked")
            << QStringList{c + "/windows/TEXT/x", c + "/WINDOWS/y/TEXT", c + "/Tools/windows/TEXT"}
            << QStringList{} << QStringList{c + "/Tools/windows"};
        QTest::newRow("nothing there")
            << QStringList{c + "/users/op/Temp"} << QStringList{} << QStringList{};
    }
    void search() {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        QFETCH(QStringList, found);
        FakeTree tree;
        tree.Folder("/w/drive_c");
        for (const QString& folder : folders)
            tree.Folder(folder.toStdString());
        for (const QString& file : files)
            tree.File(file.toStdString());
        const SearchResult result = FindTerminalFolders({"/w"}, tree.Lister(), {}, NeverLate);
        QCOMPARE(Strings(result.found), found);
        QVERIFY(!result.stopped);
        // A set drops duplicates, so equal sizes prove that no folder was listed twice.
        QVERIFY(std::set<std::string>(tree.read.begin(), tree.read.end()).size() ==
                tree.read.size());
    }

    // The prefixes are walked in their order; a missing one costs one look.
    void severalPrefixes() {
        FakeTree tree;
        tree.Folder("/b/drive_c/T/TEXT");
        tree.Folder("/a/drive_c/Program Files/T/SCRIPTS");
        // The find under /a lies deeper than the one under /b yet comes first, so nearness orders
        // the finds within a prefix and not across prefixes.
        const SearchResult result =
            FindTerminalFolders({"/a", "/gone", "/b"}, tree.Lister(), {}, NeverLate);
        QCOMPARE(Strings(result.found),
                 (QStringList{"/a/drive_c/Program Files/T", "/b/drive_c/T"}));
        QVERIFY(!result.stopped);
    }

    // The walk ends at its bound of folders or when the time is up, keeping
    // what it found so far.
    void bounds() {
        FakeTree tree;
        tree.Folder("/w/drive_c/A/TEXT");
        // Starting from 1000 gives names of equal length, so their order by name is also their
        // order by number.
        for (int i = 0; i < 100; ++i)
            tree.Folder("/w/drive_c/B/" + std::to_string(1000 + i) + "/x");
        tree.Folder("/w/drive_c/C/TEXT");

        SearchResult result = FindTerminalFolders({"/w"}, tree.Lister(), {4, 50}, NeverLate);
        QVERIFY(result.stopped);
        QCOMPARE(result.foldersRead, std::size_t{50});
        QCOMPARE(tree.read.size(), std::size_t{50});
        // C is found although B comes before it and holds 100 folders. The walk therefore finishes
        // a level before going deeper; going down into B first would use up the 50 listings.
        QCOMPARE(Strings(result.found), (QStringList{"/w/drive_c/A", "/w/drive_c/C"}));

        int asked = 0;
        tree.read.clear();
        // The callback turns true at its fourth call. Three listings are expected, which means one
        // question before each listing, and C is not reached any more.
        result = FindTerminalFolders({"/w"}, tree.Lister(), {}, [&] { return ++asked > 3; });
        QVERIFY(result.stopped);
        QCOMPARE(tree.read.size(), std::size_t{3});
        QCOMPARE(Strings(result.found), (QStringList{"/w/drive_c/A"}));
    }
};

QTEST_APPLESS_MAIN(WineSearchTest)
#include "wine_search.moc"
