#include "app/identity.h"

#include "resources/pictures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int refusedStatus = 2; // wrong usage, as shells and other programs report it

QString programName()
{
    return QStringLiteral(APP_NAME);
}

QString usageHint()
{
    return QStringLiteral("Try '%1 --help' for more information.").arg(programName());
}

} // namespace

QString desktopId()
{
    return QStringLiteral(APP_DESKTOP_ID);
}

void nameApplication()
{
    QCoreApplication::setApplicationName(programName());
    QCoreApplication::setApplicationVersion(QStringLiteral(APP_VERSION));
    QGuiApplication::setDesktopFileName(desktopId());
}

void setApplicationIcon()
{
    // The file installed as the desktop entry's icon, compiled in as pixels at 64 and 128,
    // so that the windows have it whatever the icon theme, wherever the program runs from
    // and without an SVG reader. A desktop asks a window for its icon at sizes in pixels, so
    // each is there at a ratio of 1; the small ones are scaled down from the largest.
    const QIcon picture = pictureIcon(Picture::AppIcon);
    const QSize size(64, 64);
    QImage largest = picture.pixmap(size, 2.0).toImage();
    largest.setDevicePixelRatio(1.0);
    QIcon icon;
    for (const int side : {16, 24, 32, 48})
        icon.addPixmap(QPixmap::fromImage(
            largest.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    icon.addPixmap(picture.pixmap(size, 1.0));
    icon.addPixmap(QPixmap::fromImage(largest));
    QApplication::setWindowIcon(icon);
}

CommandLineOutcome readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Examens préopératifs: the pre-operative examinations to order for one patient,\n"
        "and the cardiac advice, from a short series of question pages."));
    // Not addHelpOption(): its --help-all lists the toolkit's options, which only an
    // application object knows, and the help must work before there is one.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);

    const QString name = programName();
    if (!parser.parse(arguments))
        return {CommandLineAction::Refuse,
                QStringLiteral("%1: %2\n%3\n").arg(name, parser.errorText(), usageHint()), true};
    if (!parser.positionalArguments().isEmpty())
        return {CommandLineAction::Refuse,
                QStringLiteral("%1: unexpected argument '%2': the program takes no file or "
                               "other argument.\n%3\n")
                    .arg(name, parser.positionalArguments().constFirst(), usageHint())};
    // As GNU programs do: the help wins over the version when both are asked for.
    if (parser.isSet(help)) {
        // The parser names the program from the application object, which may not exist yet.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(u'\n'), QStringLiteral("Usage: %1 [options]").arg(name));
        return {CommandLineAction::Help, text};
    }
    if (parser.isSet(version))
        return {CommandLineAction::Version,
                QStringLiteral("%1 %2\n").arg(name, QStringLiteral(APP_VERSION))};
    return {};
}

std::optional<int> carryOut(const CommandLineOutcome &outcome)
{
    switch (outcome.action) {
    case CommandLineAction::Start:
        return std::nullopt;
    case CommandLineAction::Help:
    case CommandLineAction::Version:
        QTextStream(stdout) << outcome.text;
        return 0;
    case CommandLineAction::Refuse:
        QTextStream(stderr) << outcome.text;
        return refusedStatus;
    }
    return std::nullopt;
}

std::optional<int> answerCommandLineEarly(int argc, char *argv[])
{
    nameApplication();
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineOutcome outcome = readCommandLine(arguments);
    if (outcome.unknownOption)
        return std::nullopt;
    return carryOut(outcome);
}

std::optional<int> answerCommandLine()
{
    if (const std::optional<int> status = carryOut(readCommandLine(QCoreApplication::arguments())))
        return status;
    setApplicationIcon();
    return std::nullopt;
}
