// Renders every window of the program to PNG files, offscreen, so that the whole program
// can be looked at at once: screenshots <folder>
#include "app/fonts.h"
#include "app/platform.h"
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

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QTextStream>

namespace {
class SilentPlatform final : public Platform {
public:
    int showMessage(const MessageRequest &) override { return ResultNo; }
    void endProgram() override {}
};

void save(QWidget &window, const QDir &folder, const QString &name)
{
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    window.grab().save(path);
    QTextStream(stdout) << path << '\n';
}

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
template <typename Info, typename Uitgebreid>
void savePopups(QPushButton *cmdInfo, const QDir &folder, const QString &name)
{
    cmdInfo->click();
    Info &info = openPopup<Info>();
    save(info, folder, name + QStringLiteral("-info"));
    info.CmdUitgebreid->click();
    save(openPopup<Uitgebreid>(), folder, name + QStringLiteral("-uitgebreid"));
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFontSubstitutes();
    QApplication::setFont(msSansSerif(8.25));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    folder.mkpath(QStringLiteral("."));

    SilentPlatform platform;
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
    savePopups<FrmAsaInfo, FrmAsaUitgebreid>(pages.asa().CmdInfo, folder,
                                             QStringLiteral("3-asa"));
    pages.obees().OptObees->button(1)->click();
    savePage(pages.obees(), folder, QStringLiteral("4-obees"));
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
    return 0;
}
