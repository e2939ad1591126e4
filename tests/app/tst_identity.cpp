// The program as a desktop sees it: the names and icon by which a task bar or a shell ties
// its windows to the desktop entry that packaging/ installs.
#include "app/identity.h"
#include "kit/platform.h"
#include "pages/frmanemie.h"
#include "pages/frmanesthesie.h"
#include "pages/frmasa.h"
#include "pages/frmcomorbiditeit.h"
#include "pages/frmgeneesmiddelen.h"
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/frmobees.h"
#include "pages/frmonderzoeken.h"
#include "pages/registry.h"
#include "support/recordingplatform.h"
#include "windows/frmasainfo.h"
#include "windows/frmasauitgebreid.h"
#include "windows/frmcalc.h"
#include "windows/frmheelkundeinfo.h"
#include "windows/frmheelkundeuitgebreid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QTest>

#include <memory>

namespace {

// The keys of the [Desktop Entry] group of the one desktop entry in packaging/, and its id.
struct DesktopEntry {
    QString id;
    QHash<QString, QString> keys;
};

DesktopEntry readDesktopEntry()
{
    const QDir packaging(QStringLiteral(SOURCE_DIR "/packaging"));
    const QStringList entries = packaging.entryList({QStringLiteral("*.desktop")}, QDir::Files);
    if (entries.size() != 1)
        return {};
    DesktopEntry entry{entries.first().chopped(int(qstrlen(".desktop"))), {}};
    QFile file(packaging.filePath(entries.first()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inMainGroup && !line.startsWith(u'#') && line.contains(u'='))
            entry.keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return entry;
}

// The icon at `side` pixels, as a desktop asks a window for it.
QImage pictureOf(const QIcon &icon, int side)
{
    return icon.pixmap(QSize(side, side), 1.0)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TstIdentity final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void namesMatchTheDesktopEntry();
    void everyWindowHasTheDesktopEntrysIcon();
};

void TstIdentity::initTestCase()
{
    nameApplication();
    setApplicationIcon();
}

void TstIdentity::namesMatchTheDesktopEntry()
{
    const DesktopEntry entry = readDesktopEntry();
    QVERIFY2(!entry.id.isEmpty(), "packaging/ holds no single readable desktop entry");

    // Wayland's application id, and the desktop entry a shell looks for.
    QCOMPARE(QGuiApplication::desktopFileName(), entry.id);
    QCOMPARE(desktopId(), entry.id);
    // X11 names the windows' class after the application; the entry claims that class.
    QCOMPARE(entry.keys.value(QStringLiteral("StartupWMClass")),
             QCoreApplication::applicationName());
    QCOMPARE(entry.keys.value(QStringLiteral("Exec")), QCoreApplication::applicationName());
    // The icon is installed under the entry's id.
    QCOMPARE(entry.keys.value(QStringLiteral("Icon")), entry.id);
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(PROJECT_VERSION));
}

void TstIdentity::everyWindowHasTheDesktopEntrysIcon()
{
    // The file that packaging/ installs as the entry's icon, as Qt's SVG icon engine draws
    // it at its own size and at twice that.
    const QIcon installed(QStringLiteral(SOURCE_DIR "/resources/app-icon.svg"));
    const QList<int> sides{64, 128};
    for (const int side : sides)
        QVERIFY(!pictureOf(installed, side).isNull());

    RecordingPlatform platform;
    Registry pages(platform);
    const std::unique_ptr<QWidget> heelkundeInfo =
        std::make_unique<FrmHeelkundeInfo>(pages.activation(), pages.heelkunde());
    const std::unique_ptr<QWidget> heelkundeUitgebreid =
        std::make_unique<FrmHeelkundeUitgebreid>(pages.activation(), pages.heelkunde());
    const std::unique_ptr<QWidget> asaInfo =
        std::make_unique<FrmAsaInfo>(pages.activation(), pages.asa());
    const std::unique_ptr<QWidget> asaUitgebreid =
        std::make_unique<FrmAsaUitgebreid>(pages.activation(), pages.asa());
    const std::unique_ptr<QWidget> calculator = std::make_unique<FrmCalc>(platform, pages.obees());
    const std::unique_ptr<QMessageBox> message =
        messageBox({QStringLiteral(" "), QStringLiteral("?"), MessageButtons::YesNo});
    const QList<std::pair<const char *, QWidget *>> windows{
        {"FrmLeeftijd", &pages.leeftijd()},
        {"FrmHeelkunde", &pages.heelkunde()},
        {"FrmAsa", &pages.asa()},
        {"FrmObees", &pages.obees()},
        {"FrmAnemie", &pages.anemie()},
        {"FrmComorbiditeit", &pages.comorbiditeit()},
        {"FrmGeneesmiddelen", &pages.geneesmiddelen()},
        {"FrmAnesthesie", &pages.anesthesie()},
        {"FrmOnderzoeken", &pages.onderzoeken()},
        {"FrmHeelkundeInfo", heelkundeInfo.get()},
        {"FrmHeelkundeUitgebreid", heelkundeUitgebreid.get()},
        {"FrmAsaInfo", asaInfo.get()},
        {"FrmAsaUitgebreid", asaUitgebreid.get()},
        {"FrmCalc", calculator.get()},
        {"message box", message.get()},
    };
    for (const auto &[name, window] : windows) {
        QVERIFY2(window->isWindow(), name);
        for (const int side : sides) {
            QVERIFY2(
                pictureOf(window->windowIcon(), side) == pictureOf(installed, side),
                qPrintable(QStringLiteral("%1 at %2 pixels").arg(QLatin1String(name)).arg(side)));
        }
        // The small sizes a task bar asks for are there as pixels of their own.
        QVERIFY2(window->windowIcon().availableSizes().contains(QSize(16, 16)), name);
    }
}

QTEST_MAIN(TstIdentity)
#include "tst_identity.moc"
