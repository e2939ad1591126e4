// The program as a terminal and a desktop see it: its command line, answered by the real
// program with and without a display, and the names and icon by which a task bar or a shell
// ties its windows to the desktop entry that packaging/ installs.
#include "app/identity.h"
#include "app/platform.h"
#include "bmi/frmcalc.h"
#include "questionnaire/frmanemie.h"
#include "questionnaire/frmanesthesie.h"
#include "questionnaire/frmasa.h"
#include "questionnaire/frmcomorbiditeit.h"
#include "questionnaire/frmgeneesmiddelen.h"
#include "questionnaire/frmheelkunde.h"
#include "questionnaire/frmleeftijd.h"
#include "questionnaire/frmobees.h"
#include "questionnaire/registry.h"
#include "recommendation/frmonderzoeken.h"
#include "reference/frmasainfo.h"
#include "reference/frmasauitgebreid.h"
#include "reference/frmheelkundeinfo.h"
#include "reference/frmheelkundeuitgebreid.h"
#include "support/recordingplatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(CommandLineAction)

namespace {

const QString versionLine = QStringLiteral("examens-preoperatifs " PROJECT_VERSION "\n");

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

class TestIdentity : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsTheCommandLine_data();
    void readsTheCommandLine();
    void programAnswersItsCommandLine_data();
    void programAnswersItsCommandLine();
    void namesMatchTheDesktopEntry();
    void everyWindowHasTheDesktopEntrysIcon();
};

void TestIdentity::initTestCase()
{
    nameApplication();
    setApplicationIcon();
}

void TestIdentity::readsTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineAction>("action");
    QTest::addColumn<QString>("textHas");
    QTest::addColumn<bool>("unknownOption");

    using A = CommandLineAction;
    const QString help = QStringLiteral("Usage: examens-preoperatifs [options]\n");
    QTest::newRow("nothing") << QStringList{} << A::Start << QString() << false;
    QTest::newRow("end of options alone") << QStringList{"--"} << A::Start << QString() << false;
    QTest::newRow("--help") << QStringList{"--help"} << A::Help << help << false;
    QTest::newRow("-h") << QStringList{"-h"} << A::Help << help << false;
    QTest::newRow("help lists the version")
        << QStringList{"--help"} << A::Help << QStringLiteral("-v, --version") << false;
    QTest::newRow("help and version: help") << QStringList{"--version", "--help"} << A::Help
                                            << help << false;
    QTest::newRow("-hv: help") << QStringList{"-hv"} << A::Help << help << false;
    QTest::newRow("--version") << QStringList{"--version"} << A::Version << versionLine << false;
    QTest::newRow("-v") << QStringList{"-v"} << A::Version << versionLine << false;
    QTest::newRow("unknown long option")
        << QStringList{"--patient"} << A::Refuse
        << QStringLiteral("examens-preoperatifs: Unknown option 'patient'.\n"
                          "Try 'examens-preoperatifs --help' for more information.\n")
        << true;
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << A::Refuse << QStringLiteral("Unknown option 'x'") << true;
    QTest::newRow("value given to --version")
        << QStringList{"--version=2"} << A::Refuse << QStringLiteral("--version") << true;
    QTest::newRow("unknown option beside --version")
        << QStringList{"--version", "--patient"} << A::Refuse
        << QStringLiteral("Unknown option 'patient'") << true;
    QTest::newRow("a file")
        << QStringList{"patient.txt"} << A::Refuse
        << QStringLiteral("examens-preoperatifs: unexpected argument 'patient.txt': the program "
                          "takes no file or other argument.\n"
                          "Try 'examens-preoperatifs --help' for more information.\n")
        << false;
    QTest::newRow("a file after --help")
        << QStringList{"--help", "patient.txt"} << A::Refuse
        << QStringLiteral("unexpected argument 'patient.txt'") << false;
    QTest::newRow("a dash after the end of options")
        << QStringList{"--", "-h"} << A::Refuse << QStringLiteral("unexpected argument '-h'")
        << false;
}

void TestIdentity::readsTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineAction, action);
    QFETCH(QString, textHas);
    QFETCH(bool, unknownOption);

    arguments.prepend(QStringLiteral("examens-preoperatifs"));
    const CommandLineOutcome outcome = readCommandLine(arguments);
    QCOMPARE(outcome.action, action);
    QVERIFY2(outcome.text.contains(textHas), qPrintable(outcome.text));
    QCOMPARE(outcome.unknownOption, unknownOption);
    if (action == CommandLineAction::Start)
        QVERIFY(outcome.text.isEmpty());
}

void TestIdentity::programAnswersItsCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("standardOutputHas"); // empty: nothing at all
    QTest::addColumn<QString>("standardErrorHas");  // empty: nothing at all

    // Without any platform or display, the program's own arguments are answered before the
    // window system is reached; a toolkit option is only understood once it is.
    const QString offscreen = QStringLiteral("offscreen");
    QTest::newRow("version, no display") << QStringList{"--version"} << 0 << versionLine
                                         << QString();
    QTest::newRow("help, no display")
        << QStringList{"--help"} << 0
        << QStringLiteral("Usage: examens-preoperatifs [options]\n") << QString();
    QTest::newRow("a file, no display")
        << QStringList{"patient.txt"} << 2 << QString()
        << QStringLiteral("unexpected argument 'patient.txt'");
    QTest::newRow("version after a toolkit option")
        << QStringList{"-platform", offscreen, "--version"} << 0 << versionLine << QString();
    QTest::newRow("toolkit options with values")
        << QStringList{"-platform", offscreen, "-style", "Fusion", "-v"} << 0 << versionLine
        << QString();
    QTest::newRow("unknown option: nothing starts")
        << QStringList{"-platform", offscreen, "--patient"} << 2 << QString()
        << QStringLiteral("Unknown option 'patient'.\n"
                          "Try 'examens-preoperatifs --help' for more information.\n");
    QTest::newRow("unknown option beside --version")
        << QStringList{"-platform", offscreen, "--version", "--patient"} << 2 << QString()
        << QStringLiteral("Unknown option 'patient'");
}

void TestIdentity::programAnswersItsCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, standardOutputHas);
    QFETCH(QString, standardErrorHas);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // A runtime folder of its own, so that Qt has nothing to say about a missing one.
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM), arguments);
    // A refused argument ends the program at once: a window would keep it running.
    QVERIFY2(program.waitForFinished(10000), "the program did not end by itself");

    const QString standardOutput = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString standardError = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitStatus);
    if (standardOutputHas.isEmpty())
        QCOMPARE(standardOutput, QString());
    else
        QVERIFY2(standardOutput.contains(standardOutputHas), qPrintable(standardOutput));
    if (standardErrorHas.isEmpty())
        QCOMPARE(standardError, QString());
    else
        QVERIFY2(standardError.startsWith(QStringLiteral("examens-preoperatifs: "))
                     && standardError.contains(standardErrorHas),
                 qPrintable(standardError));
}

void TestIdentity::namesMatchTheDesktopEntry()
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

void TestIdentity::everyWindowHasTheDesktopEntrysIcon()
{
    // The file that packaging/ installs as the entry's icon, as Qt's SVG icon engine draws
    // it at its own size and at twice that.
    const QIcon installed(QStringLiteral(SOURCE_DIR "/resources/app-icon.svg"));
    const QList<int> sides{64, 128};
    for (const int side : sides)
        QVERIFY(!pictureOf(installed, side).isNull());

    RecordingPlatform platform;
    Registry pages(platform);
    const std::unique_ptr<QWidget> heelkundeInfo = std::make_unique<FrmHeelkundeInfo>();
    const std::unique_ptr<QWidget> heelkundeUitgebreid = std::make_unique<FrmHeelkundeUitgebreid>();
    const std::unique_ptr<QWidget> asaInfo = std::make_unique<FrmAsaInfo>();
    const std::unique_ptr<QWidget> asaUitgebreid = std::make_unique<FrmAsaUitgebreid>();
    const std::unique_ptr<QWidget> calculator = std::make_unique<FrmCalc>();
    const std::unique_ptr<QMessageBox> message = messageBox({QStringLiteral(" "),
                                                             QStringLiteral("?"),
                                                             MessageButtons::YesNo});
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
            QVERIFY2(pictureOf(window->windowIcon(), side) == pictureOf(installed, side),
                     qPrintable(QStringLiteral("%1 at %2 pixels").arg(QLatin1String(name)).arg(side)));
        }
        // The small sizes a task bar asks for are there as pixels of their own.
        QVERIFY2(window->windowIcon().availableSizes().contains(QSize(16, 16)), name);
    }
}

QTEST_MAIN(TestIdentity)
#include "tst_identity.moc"
