// The platform the program asks Qt for: the environment and the command line in, the
// platform out.
#include "app/platformchoice.h"

#include <QTest>

// Feeds plain values to two functions: `chosenPlatform`, which turns the environment into an
// optional platform name, and `hasPlatformArgument`, which looks for the option in an argument
// list. The `_data` tables hold the inputs and expected answers. Nothing reads the real
// environment or needs a display, so the results do not depend on the machine.
class TstPlatformChoice final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosen_data();
    void chosen();
    void platformArgument_data();
    void platformArgument();
};

void TstPlatformChoice::chosen_data()
{
    QTest::addColumn<QByteArray>("qtQpaPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("argument");
    QTest::addColumn<QByteArray>("platform"); // empty: Qt's own choice

    // An X display, of an X11 desktop or of XWayland: X11, Wayland if it does not answer.
    // clang-format off
    QTest::newRow("X display") << QByteArray() << QByteArray(":0") << false << QByteArray("xcb;wayland");
    QTest::newRow("remote X display") << QByteArray() << QByteArray("host:10.0") << false << QByteArray("xcb;wayland");
    QTest::newRow("Wayland only, no X display") << QByteArray() << QByteArray() << false << QByteArray();
    // A value the user has set wins even with a display present: the answer is no choice, not a
    // copy of "wayland".
    QTest::newRow("user's QT_QPA_PLATFORM") << QByteArray("wayland") << QByteArray(":0") << false << QByteArray();
    QTest::newRow("user's QT_QPA_PLATFORM, offscreen") << QByteArray("offscreen") << QByteArray() << false << QByteArray();
    QTest::newRow("user's -platform") << QByteArray() << QByteArray(":0") << true << QByteArray();
    QTest::newRow("both chosen by the user") << QByteArray("xcb") << QByteArray(":0") << true << QByteArray();
    // clang-format on
}

void TstPlatformChoice::chosen()
{
    QFETCH(QByteArray, qtQpaPlatform);
    QFETCH(QByteArray, display);
    QFETCH(bool, argument);
    QFETCH(QByteArray, platform);
    // The views borrow the bytes of the fetched arrays, which therefore have to live until the
    // call below is done.
    const PlatformEnvironment environment{
        std::string_view(qtQpaPlatform.constData(), qtQpaPlatform.size()),
        std::string_view(display.constData(), display.size()), argument};
    const std::optional<std::string> chosen = chosenPlatform(environment);
    QCOMPARE(QByteArray(chosen ? chosen->c_str() : ""), platform);
    // The line above treats no value and an empty string alike; this one tells them apart, so "no
    // choice" has to be `nullopt`.
    QCOMPARE(chosen.has_value(), !platform.isEmpty());
}

void TstPlatformChoice::platformArgument_data()
{
    QTest::addColumn<QByteArrayList>("arguments"); // after the program's name
    QTest::addColumn<bool>("named");
    // clang-format off
    QTest::newRow("none") << QByteArrayList{} << false;
    QTest::newRow("-platform") << QByteArrayList{"-platform", "wayland"} << true;
    QTest::newRow("--platform") << QByteArrayList{"--platform", "xcb"} << true;
    QTest::newRow("after other options") << QByteArrayList{"-style", "Fusion", "-platform", "xcb"} << true;
    // "-platformtheme" begins with "-platform", so a match on the prefix alone would fail this
    // row.
    QTest::newRow("other options only") << QByteArrayList{"-platformtheme", "gtk3", "-reverse"} << false;
    QTest::newRow("the word without a dash") << QByteArrayList{"platform"} << false;
    // clang-format on
}

void TstPlatformChoice::platformArgument()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(bool, named);
    // The program's name takes index 0, as in `main`; in the row "after other options" the list
    // has five entries and "-platform" stands at index 3.
    std::vector<const char *> argv{"examens-preoperatifs"};
    for (const QByteArray &argument : arguments)
        argv.push_back(argument.constData());
    // No null pointer closes this list, so the count is the one bound the function can rely on.
    QCOMPARE(hasPlatformArgument(int(argv.size()), argv.data()), named);
}

QTEST_APPLESS_MAIN(TstPlatformChoice)
#include "tst_platformchoice.moc"
