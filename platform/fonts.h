#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include <future>
#include <string>
#include <vector>

#include "fonts/fnt_reader.h"

// True when a font family of this name, ignoring case, is installed or was
// registered by the program. Qt never refuses a face by itself, so this is the
// check behind every "if the face can be set".
bool FaceKnown(const QString& family);

// The fonts the program registers with the toolkit, for as long as this
// object lives: the main window owns one and hands it to the windows that
// ask for fonts by their design.
//
// A Windows bitmap font added here is read once and its strikes registered
// only as sizes are asked for, each distinct one once: every registration
// empties the toolkit's font cache, so a start registers what its windows
// show, before they set any font (PrepareSize). Bold that such a font lacks is
// drawn from its regular strike when a bold size is first asked for.
class FontRegistry {
public:
    FontRegistry() = default;
    ~FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    // Adds a font file whose strikes are registered on demand (a Windows
    // bitmap font), or at once (any other font the toolkit reads). Returns the
    // number of faces it holds, 0 when it cannot be used.
    [[nodiscard]] int AddFile(const QString& path, bool simulateBold = false);
    // Starts reading these font files, and the stand-in files of these design
    // faces (DesignFace), on a thread of their own, converting each strike of
    // a Windows bitmap font with one of these pixels of the em as it would be
    // registered: AddFile then takes what has been read, and the toolkit's
    // font database can fill meanwhile.
    void ReadAhead(const QStringList& files, const QStringList& designFaces,
                   const QList<int>& pixelSizes);
    // A face added here or known to the toolkit.
    bool Knows(const QString& family) const;
    // Registers the strikes of `family` that the toolkit would draw at
    // `pixelSize` (pixels of the em), regular or bold.
    void PrepareSize(const QString& family, int pixelSize, bool bold);

    // The installed face that stands in for one the windows were designed
    // with: "MS Sans Serif" is the free bitmap one of the Windows
    // compatibility fonts where those are installed (added here), else the
    // nearest sans face; "Terminal" the nearest fixed-pitch face; any other
    // face is itself. Decided once per face.
    QString DesignFace(const QString& face);
    // A font as the window tables give it: face, size in points, bold or not,
    // with what it needs registered. A size beyond the strikes of a bitmap
    // design face is drawn in the nearest scalable sans face.
    QFont DesignFont(const QString& face, double points, bool bold = false);
    // The same font without registering anything.
    QFont DesignFontAsIs(const QString& face, double points, bool bold = false);
    // Registers what DesignFont will need for the same arguments.
    void PrepareDesignFont(const QString& face, double points, bool bold = false);

private:
    struct Strike {
        FntStrike regular;
        QString face;
        bool simulateBold = false;
        bool registered = false;
        bool boldRegistered = false;
        std::string pcf; // the regular strike converted ahead, if it was
    };
    // A font file as read ahead: its bytes and, of a Windows bitmap font, its
    // strikes with each one's conversion.
    struct FileRead {
        std::optional<std::string> bytes;
        std::optional<std::vector<FntStrike>> strikes;
        std::vector<std::string> pcfs;
    };
    // Reads a font file, converting the strikes of these sizes.
    static FileRead ReadFile(const QString& path, const QList<int>& convert);
    void Register(const FntStrike& strike, const std::string& pcf = {});
    bool HasSize(const QString& family, int pixelSize) const;
    QString DesignFamily(const QString& face, double points);

    std::vector<Strike> strikes_;
    QHash<QString, QString> designFaces_; // by the design face, lower case
    QStringList bitmapFaces_;             // faces whose strikes come on demand
    QString scalableSans_;                // for sizes beyond their strikes
    QList<int> ids_;                      // every font registered, to remove at the end
    // The files being read ahead, and what their reading gives, in the same
    // order; a path is emptied once AddFile has taken its file.
    QStringList aheadPaths_;
    std::future<std::vector<FileRead>> reading_;
    std::vector<FileRead> readAhead_;
};
