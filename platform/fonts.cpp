#include "platform/fonts.h"

#include <QFontDatabase>
#include <QHash>

#include "platform/text_font.h"
#include "platform/window_setup.h"

namespace {

QString FirstKnown(std::initializer_list<const char*> candidates, QFont::StyleHint hint) {
    for (const char* name : candidates)
        if (FaceKnown(QString::fromLatin1(name)))
            return QString::fromLatin1(name);
    QFont font;
    font.setStyleHint(hint);
    return font.defaultFamily();
}

// The free bitmap MS Sans Serif of the Windows compatibility fonts, where they
// are installed: the face the windows were laid out for. It has no bold, so
// its bold is drawn as such fonts' bold always was.
// Its sizes are registered as the windows ask for them (DesignFont).
bool RegisterBitmapSansSerif() {
    return AddFontResourceOnDemand(QStringLiteral("/usr/share/wine/fonts/sserife.fon"), 0,
                                   SimulatedBold::Yes) > 0;
}

bool& BitmapSansSerifRegistered() {
    static bool registered = false;
    return registered;
}

} // namespace

bool FaceKnown(const QString& family) {
    const QStringList families = QFontDatabase::families();
    for (const QString& known : families)
        if (known.compare(family, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString DesignFace(const QString& face) {
    static QHash<QString, QString> chosen;
    const QString key = face.toLower();
    auto it = chosen.constFind(key);
    if (it != chosen.constEnd())
        return *it;
    QString result = face;
    if (key == QLatin1String("ms sans serif") && !FaceKnown(face) && RegisterBitmapSansSerif()) {
        result = QStringLiteral("MS Sans Serif");
        BitmapSansSerifRegistered() = true;
    } else if (key == QLatin1String("ms sans serif"))
        result = FirstKnown({"MS Sans Serif", "Liberation Sans", "DejaVu Sans", "Nimbus Sans"},
                            QFont::SansSerif);
    else if (key == QLatin1String("terminal"))
        result = FirstKnown({"Terminal", "DejaVu Sans Mono", "Liberation Mono", "Noto Mono"},
                            QFont::TypeWriter);
    chosen.insert(key, result);
    return result;
}

QFont DesignFont(const QString& face, double points, bool bold) {
    const QString family = DesignFace(face);
    if (BitmapSansSerifRegistered() && family == QLatin1String("MS Sans Serif"))
        RegisterFontSize(family, PixelsOfPoints(points), bold);
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
