// What a screen reader gets from the pages, read through Qt's accessibility interface.
#include "questionnaire/frmasa.h"
#include "questionnaire/frmcomorbiditeit.h"
#include "questionnaire/frmgeneesmiddelen.h"
#include "questionnaire/frmheelkunde.h"
#include "questionnaire/frmleeftijd.h"
#include "questionnaire/frmobees.h"
#include "questionnaire/registry.h"
#include "recommendation/frmonderzoeken.h"
#include "support/recordingplatform.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QTest>

class TstAccessibility final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pictureButtonsHaveNames_data();
    void pictureButtonsHaveNames();
    void answersDescribedByTheirQuestion();
    void resultLabelReadable();
};

namespace {
QString accessibleText(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(what) : QStringLiteral("<no interface>");
}
} // namespace

void TstAccessibility::pictureButtonsHaveNames_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("next") << QStringLiteral("CmdVolgende") << QStringLiteral("Suivant");
    QTest::newRow("previous") << QStringLiteral("CmdVorige") << QStringLiteral("Précédent");
    QTest::newRow("calculator") << QStringLiteral("CmdCalc") << QStringLiteral("Calculateur BMI");
    QTest::newRow("print") << QStringLiteral("CmdPrint") << QStringLiteral("Imprimer");
}

void TstAccessibility::pictureButtonsHaveNames()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    RecordingPlatform platform;
    Registry pages(platform);
    QWidget *const page = button == QStringLiteral("CmdPrint")
                              ? static_cast<QWidget *>(&pages.onderzoeken())
                              : static_cast<QWidget *>(&pages.obees());
    auto *const widget = page->findChild<QAbstractButton *>(button);
    QVERIFY(widget);
    QCOMPARE(accessibleText(widget, QAccessible::Name), name);
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(iface->role(), QAccessible::Button);
    QVERIFY(iface->actionInterface()); // can be pressed
}

void TstAccessibility::answersDescribedByTheirQuestion()
{
    RecordingPlatform platform;
    Registry pages(platform);
    const QList<PageFrame *> questionPages{&pages.leeftijd(), &pages.heelkunde(), &pages.asa(),
                                           &pages.obees(), &pages.comorbiditeit(),
                                           &pages.geneesmiddelen()};
    for (PageFrame *page : questionPages) {
        const auto answers = page->findChildren<QAbstractButton *>();
        int described = 0;
        for (QAbstractButton *answer : answers) {
            if (!answer->isCheckable())
                continue;
            QCOMPARE(accessibleText(answer, QAccessible::Description), page->Label1->text());
            QCOMPARE(accessibleText(answer, QAccessible::Name), answer->text());
            ++described;
        }
        QVERIFY2(described >= 2, qPrintable(page->Label1->text()));
    }
}

void TstAccessibility::resultLabelReadable()
{
    RecordingPlatform platform;
    Registry pages(platform);
    FrmOnderzoeken &result = pages.onderzoeken();
    result.LblOnderzoeken->setText(QStringLiteral("\r\n- faire un Cofo"));
    QVERIFY(accessibleText(result.LblOnderzoeken, QAccessible::Name).contains(QStringLiteral("- faire un Cofo")));
    QCOMPARE(accessibleText(result.Label1, QAccessible::Name), QStringLiteral("Management recommandé:"));
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
