// Renders every window of the program to PNG files, offscreen, so that the whole program
// can be looked at at once: screenshots <folder>
// On a desktop screen at 96 dpi, in the light palette into <folder>, in a dark palette into
// <folder>/dark, and at twice the scale into <folder>/2x (a second run of this tool, since
// the scale is set before the application starts).
#include "app/look.h"
#include "app/translations.h"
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
#include "windows/frmasainfo.h"
#include "windows/frmasauitgebreid.h"
#include "windows/frmcalc.h"
#include "windows/frmheelkundeinfo.h"
#include "windows/frmheelkundeuitgebreid.h"
#include "windows/reasonswindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
// Writes `picture` as <folder>/<name>.png and prints the file's path.
void writePicture(const QPixmap &picture, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    picture.save(path);
    QTextStream(stdout) << path << '\n';
}

void save(QWidget &window, const QDir &folder, const QString &name)
{
    window.show();
    QApplication::processEvents();
    writePicture(window.grab(), folder, name);
}

// The page with a window that stands over it (a tooltip, a menu) drawn where it stands, on
// one picture that holds them both.
void saveWithOverlay(QWidget &page, QWidget &overlay, const QDir &folder, const QString &name)
{
    QApplication::processEvents();
    const QRect pageArea(page.mapToGlobal(QPoint()), page.size());
    const QRect overlayArea(overlay.mapToGlobal(QPoint()), overlay.size());
    const QRect both = pageArea.united(overlayArea);
    const QPixmap pageShot = page.grab();
    QPixmap shot(both.size() * pageShot.devicePixelRatio());
    shot.setDevicePixelRatio(pageShot.devicePixelRatio());
    shot.fill(Qt::transparent);
    QPainter painter(&shot);
    painter.drawPixmap(pageArea.topLeft() - both.topLeft(), pageShot);
    painter.drawPixmap(overlayArea.topLeft() - both.topLeft(), overlay.grab());
    painter.end();
    writePicture(shot, folder, name);
}

// The tooltip of the result's line `index`, as the pointer resting on it calls it up.
void saveReasonsTooltip(FrmOnderzoeken &result, int index, const QDir &folder, const QString &name)
{
    QLabel &label = *result.LblOnderzoeken;
    for (int y = 0; y < label.height(); ++y) {
        const QPoint point(label.width() / 4, y);
        if (result.lineAt(point) != index)
            continue;
        QHelpEvent help(QEvent::ToolTip, point, label.mapToGlobal(point));
        QApplication::sendEvent(&label, &help);
        QApplication::processEvents();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->inherits("QTipLabel") && window->isVisible())
                saveWithOverlay(result, *window, folder, name);
        }
        return;
    }
}

// Saves every message box the program would show, and answers it with its last button.
class PicturingPlatform final : public Platform {
public:
    explicit PicturingPlatform(const QDir &folder)
        : m_folder(folder)
    {
    }
    void pictureMessagesAs(const QString &name) { m_name = name; }
    void refuseCopies() { m_copyLasts = CopyLasts::NotAtAll; }

    MessageResult showMessage(const MessageRequest &request) override
    {
        if (m_name.isEmpty())
            return MessageResult::No;
        const std::unique_ptr<QMessageBox> box = messageBox(request);
        save(*box, m_folder, m_name);
        m_name.clear();
        return MessageResult::No;
    }
    void print(const QString &) override { }
    CopyLasts copy(const QString &, const QWidget &) override { return m_copyLasts; }
    void endProgram() override { }

private:
    QDir m_folder;
    QString m_name;
    CopyLasts m_copyLasts = CopyLasts::BeyondTheProgram;
};

void savePage(PageFrame &page, const QDir &folder, const QString &name)
{
    save(page, folder, name);
    page.showMaximized();
    QApplication::processEvents();
    save(page, folder, name + QStringLiteral("-maximised"));
    page.showNormal();
    page.hide();
}

// The popup of that kind that is open now: a button has just opened it.
template <typename Popup> Popup &openPopup()
{
    QApplication::processEvents();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *const popup = qobject_cast<Popup *>(window); popup && popup->isVisible())
            return *popup;
    }
    qFatal("no open %s", Popup::staticMetaObject.className());
}

// A "?" button's popup, then the detailed window that the popup's button opens.
template <typename Info, typename Detailed>
void savePopups(QPushButton *cmdInfo, const QDir &folder, const QString &name)
{
    cmdInfo->click();
    Info &info = openPopup<Info>();
    save(info, folder, name + QStringLiteral("-info"));
    info.CmdUitgebreid->click();
    save(openPopup<Detailed>(), folder, name + QStringLiteral("-uitgebreid"));
}
// The calculator with a result, then with each of its messages.
void saveCalculator(FrmObees &page, PicturingPlatform &platform, const QDir &folder)
{
    page.show();
    page.CmdCalc->click();
    FrmCalc &calculator = openPopup<FrmCalc>();
    const auto compute = [&](const char *weight, const char *height) {
        calculator.TxtGewicht->setText(QString::fromLatin1(weight));
        calculator.TxtLengte->setText(QString::fromLatin1(height));
        calculator.CmdBereken->click();
    };
    compute("70", "1.75");
    save(calculator, folder, QStringLiteral("4-calc"));
    const struct {
        const char *weight, *height, *name;
    } messages[] = {
        {"", "", "4-calc-message-poids-absent"},
        {"septante", "", "4-calc-message-poids-lettres"},
        {"0", "", "4-calc-message-poids-zero"},
        {"-70", "", "4-calc-message-poids-negatif"},
        {"70", "", "4-calc-message-taille-absente"},
        {"70", "un", "4-calc-message-taille-lettres"},
        {"70", "0.0", "4-calc-message-taille-zero"},
        {"70", "-1.75", "4-calc-message-taille-negative"},
    };
    for (const auto &message : messages) {
        platform.pictureMessagesAs(QString::fromLatin1(message.name));
        compute(message.weight, message.height);
    }
    calculator.close();
    page.hide();
}

// The windows in the order of a run, each in a state that shows its controls.
void saveAll(const QDir &folder)
{
    folder.mkpath(QStringLiteral("."));
    PicturingPlatform platform(folder);
    Registry pages(platform);
    // Something chosen on each page, so the controls show their checked look too.
    pages.leeftijd().OptLeeftijd->button(4)->click();
    savePage(pages.leeftijd(), folder, QStringLiteral("1-leeftijd"));
    pages.heelkunde().OptHeelkunde->button(4)->click();
    savePage(pages.heelkunde(), folder, QStringLiteral("2-heelkunde"));
    savePopups<FrmHeelkundeInfo, FrmHeelkundeUitgebreid>(pages.heelkunde().CmdInfo, folder,
                                                         QStringLiteral("2-heelkunde"));
    pages.asa().OptAsa->button(2)->click();
    savePage(pages.asa(), folder, QStringLiteral("3-asa"));
    savePopups<FrmAsaInfo, FrmAsaUitgebreid>(pages.asa().CmdInfo, folder, QStringLiteral("3-asa"));
    pages.obees().OptObees->button(1)->click();
    savePage(pages.obees(), folder, QStringLiteral("4-obees"));
    saveCalculator(pages.obees(), platform, folder);
    pages.anemie().OptAnemie->button(1)->click();
    savePage(pages.anemie(), folder, QStringLiteral("5-anemie"));
    FrmComorbiditeit &comorbiditeit = pages.comorbiditeit();
    for (QCheckBox *box : comorbiditeit.Frame1->findChildren<QCheckBox *>())
        box->click();
    comorbiditeit.OptInsuline->button(1)->click();
    comorbiditeit.OptNierlijden->button(1)->click();
    comorbiditeit.OptLonglijden->button(1)->click();
    savePage(comorbiditeit, folder, QStringLiteral("5-comorbiditeit"));
    for (QCheckBox *box : pages.geneesmiddelen().Frame1->findChildren<QCheckBox *>())
        box->click();
    savePage(pages.geneesmiddelen(), folder, QStringLiteral("6-geneesmiddelen"));
    pages.anesthesie().OptAnesthesie->button(1)->click();
    savePage(pages.anesthesie(), folder, QStringLiteral("7-anesthesie"));

    // Every answer that makes the longest result: ten lines.
    FrmOnderzoeken &result = pages.onderzoeken();
    result.show();
    QApplication::processEvents();
    result.activateWindow();
    result.setWindowState(Qt::WindowNoState);
    save(result, folder, QStringLiteral("8-onderzoeken"));
    // Its reasons: a beta-blocker line's tooltip, the menu, the reasons window.
    saveReasonsTooltip(result, 4, folder, QStringLiteral("8-onderzoeken-tooltip"));
    QMenu &menu = *result.resultMenu();
    menu.popup(result.LblOnderzoeken->mapToGlobal(QPoint(40, 60)));
    saveWithOverlay(result, menu, folder, QStringLiteral("8-onderzoeken-menu"));
    menu.hide();
    // "Copier" when the clipboard refuses the copy.
    platform.refuseCopies();
    platform.pictureMessagesAs(QStringLiteral("8-onderzoeken-message-copie-refusee"));
    menu.actions().at(0)->trigger();
    menu.actions().at(1)->trigger();
    QApplication::processEvents();
    if (ReasonsWindow *const reasons = result.reasonsWindow()) {
        save(*reasons, folder, QStringLiteral("8-onderzoeken-pourquoi"));
        reasons->close();
    }
    result.hide();
}

// A dark theme's palette, as the common dark schemes set it: light text on dark grounds.
QPalette darkPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(240, 240, 240);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Light, window.lighter(150));
    dark.setColor(QPalette::Midlight, window.lighter(125));
    dark.setColor(QPalette::Mid, window.darker(120));
    dark.setColor(QPalette::Dark, window.darker(150));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::PlaceholderText, text.darker(160));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return dark;
}

// The offscreen screen as a desktop screen, 1280 x 1024 at 96 dpi (Qt's own offscreen
// screen is 800 x 600, smaller than the detailed surgery list); at twice the scale, twice
// as many pixels for the same size.
QString desktopScreen(const QTemporaryDir &scratch, int scale)
{
    const QString path = scratch.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(QStringLiteral(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, )"
                              R"("width": %1, "height": %2, "logicalDpi": 96}]})")
                   .arg(1280 * scale)
                   .arg(1024 * scale)
                   .toUtf8());
    return path;
}
} // namespace

int main(int argc, char *argv[])
{
    const bool twiceTheScale = argc > 2 && qstrcmp(argv[2], "--2x") == 0;
    const QTemporaryDir scratch;
    const int scale = twiceTheScale ? 2 : 1;
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + desktopScreen(scratch, scale).toLocal8Bit());
    if (twiceTheScale)
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    setUpLook();
    loadQtTranslations(app);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    saveAll(folder);
    if (twiceTheScale)
        return 0;
    QApplication::setPalette(darkPalette());
    saveAll(QDir(folder.filePath(QStringLiteral("dark"))));
    return QProcess::execute(QApplication::applicationFilePath(),
                             {folder.filePath(QStringLiteral("2x")), QStringLiteral("--2x")});
}
