// Whose failure a failed start is, and what the program then says of it.
#include "app/displayfailure.h"

#include <QTest>

// Each test slot runs once for every row of the _data slot that bears its name.
class TstDisplayFailure final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void isDisplayFailure_data();
    void isDisplayFailure();
    void platformFailureLines_data();
    void platformFailureLines();
};

void TstDisplayFailure::isDisplayFailure_data()
{
    QTest::addColumn<QByteArray>("platform"); // QT_QPA_PLATFORM; empty when unset
    QTest::addColumn<bool>("platformArgument");
    // An input like the two before it; only the next column, displays, holds the expected result.
    QTest::addColumn<bool>("displayAnswers");
    QTest::addColumn<bool>("displays");

    QTest::newRow("Qt's own choice, no display answers") << QByteArray() << false << false << true;
    QTest::newRow("X11 then Wayland, no display answers")
        << QByteArray("xcb;wayland") << false << false << true;
    // Neither the suffix of the plugin's name nor the options after the colon may keep it from
    // counting as a display plugin.
    QTest::newRow("Wayland with options, no display answers")
        << QByteArray("wayland-egl:nohighdpi") << false << false << true;
    // Same plugins as in the second row: the answering display alone turns the result to false.
    QTest::newRow("a live display: the plugin failed, or its library")
        << QByteArray("xcb;wayland") << false << true << false;
    QTest::newRow("a plugin that is not there, a live display")
        << QByteArray("nosuchplugin") << false << true << false;
    QTest::newRow("a plugin that is not there, no display")
        << QByteArray("nosuchplugin") << false << false << false;
    // One plugin of another kind is enough for false, although xcb stands first in the list.
    QTest::newRow("a display plugin, then another kind")
        << QByteArray("xcb;eglfs") << false << false << false;
    QTest::newRow("-platform naming a plugin that is not there, no display")
        << QByteArray() << true << false << false;
    // The environment's xcb must not count here: the argument decides which plugin is loaded, so
    // the result is false.
    QTest::newRow("-platform outranks a display plugin of the environment, no display")
        << QByteArray("xcb") << true << false << false;
}

void TstDisplayFailure::isDisplayFailure()
{
    QFETCH(QByteArray, platform);
    QFETCH(bool, platformArgument);
    QFETCH(bool, displayAnswers);
    QFETCH(bool, displays);
    // The leading :: reaches the free function; without it the name would find this slot, which
    // takes no arguments.
    QCOMPARE(::isDisplayFailure(std::string_view(platform.constData(), platform.size()),
                                platformArgument, displayAnswers),
             displays);
}

void TstDisplayFailure::platformFailureLines_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("lines");

    // Each line with text gets the program's name in front and a line break behind; the blank one
    // yields nothing, so three lines become two.
    QTest::newRow("Qt's two lines, a blank one between")
        << QByteArray("This application failed to start.\n\nAvailable platform plugins are: xcb.")
        << QByteArray("examens-preoperatifs: This application failed to start.\n"
                      "examens-preoperatifs: Available platform plugins are: xcb.\n");
    QTest::newRow("one line") << QByteArray("no plugin")
                              << QByteArray("examens-preoperatifs: no plugin\n");
    // A message of nothing but a line break still has to give one line, so that the failed start
    // is not silent.
    QTest::newRow("nothing said") << QByteArray("\n")
                                  << QByteArray("examens-preoperatifs: échec du démarrage\n");
}

void TstDisplayFailure::platformFailureLines()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, lines);
    QCOMPARE(QByteArray::fromStdString(
                 ::platformFailureLines(std::string_view(message.constData(), message.size()))),
             lines);
}

// No application object is created, so the test itself needs no display or platform plugin.
QTEST_APPLESS_MAIN(TstDisplayFailure)
#include "tst_displayfailure.moc"
