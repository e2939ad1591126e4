// The program's copy and close, as a clinician makes them, for the clipboard test on X11:
//   examens-copy-close copy FILE [--after-read]
//       starts as the program does (the desktop's platform), walks the ASA 1 path to the
//       result, copies it with Ctrl+C, writes the copied text to FILE and the confirmation
//       on standard output; with --after-read, waits until a clipboard manager has the copy
//       (taken over, or its text read), five seconds at most, else closes at once; then
//       closes the result page and, once the application is gone, writes the milliseconds
//       from the close to then
//   examens-copy-close paste     writes the clipboard's text on standard output
//   examens-copy-close manager   exits 0 when a clipboard manager runs
#include "kit/clipboard.h"
#include "pages/frmonderzoeken.h"
#include "pages/registry.h"
#include "print/desktopplatform.h"
#include "support/walk.h"
#include "windows/spokennotice.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>

namespace {
// Sees the requests other clients make for the selections the program holds: whether the
// text has been asked for.
class ReadWatch final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *const event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
            return false;
        const auto *const request = static_cast<const xcb_selection_request_event_t *>(message);
        const QByteArray target = atomName(request->target);
        if (request->target == XCB_ATOM_STRING || target == "UTF8_STRING" || target == "MULTIPLE"
            || target.startsWith("text/"))
            read = true;
        return false;
    }

    bool read = false;

private:
    static QByteArray atomName(xcb_atom_t atom)
    {
        const auto *const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *const connection = x11->connection();
        xcb_get_atom_name_reply_t *const reply =
            xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
        if (!reply)
            return {};
        const QByteArray name(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
        return name;
    }
};

// A manager has its copy: it took the clipboard over, or it was given the text.
bool managerHasTheCopy(const ReadWatch &watch)
{
    return !QGuiApplication::clipboard()->ownsClipboard() || watch.read;
}

int copyAndClose(int argc, char *argv[], const QString &file, bool afterRead)
{
    QElapsedTimer closing;
    {
        QApplication app(argc, argv);
        ReadWatch watch;
        app.installNativeEventFilter(&watch);
        DesktopPlatform platform;
        Registry pages(platform);
        if (!walkAsa1(pages)) {
            std::fputs("the walk did not reach the result\n", stderr);
            return 1;
        }
        FrmOnderzoeken &result = pages.onderzoeken();
        QTest::keyClick(&result, Qt::Key_C, Qt::ControlModifier);
        if (QGuiApplication::clipboard()->text() != result.copiedText()) {
            std::fputs("Ctrl+C copied nothing\n", stderr);
            return 1;
        }
        QFile copied(file);
        if (!copied.open(QIODevice::WriteOnly) || copied.write(result.copiedText().toUtf8()) < 0)
            return 1;
        copied.close();
        std::printf("%s\n", qPrintable(result.findChild<SpokenNotice *>()->message()));
        std::fflush(stdout);
        // A manager that has not taken its copy by then gets it at the close, if at all.
        const QDeadlineTimer deadline(5000);
        while (afterRead && !managerHasTheCopy(watch) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Closed from the event loop, as a click on the close box is.
        QMetaObject::invokeMethod(
            &result,
            [&closing, &result] {
                closing.start();
                result.close();
            },
            Qt::QueuedConnection);
        if (QApplication::exec() != 0)
            return 1;
    } // the pages, the platform and then the application go, as at the program's end
    std::printf("close: %lld ms\n", closing.elapsed());
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "copy" && argc > 2)
        return copyAndClose(argc, argv, QString::fromLocal8Bit(argv[2]),
                            argc > 3 && std::strcmp(argv[3], "--after-read") == 0);
    QApplication app(argc, argv);
    if (mode == "paste") {
        std::fputs(QGuiApplication::clipboard()->text().toUtf8().constData(), stdout);
        return 0;
    }
    if (mode == "manager")
        return clipboardManagerRuns() ? 0 : 1;
    std::fputs("usage: examens-copy-close copy FILE [--after-read] | paste | manager\n", stderr);
    return 2;
}
