// Qt's own texts in the program's language.
#include "app/translations.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

class TstTranslations final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void qtTextsInFrench();
};

// The text boxes' context menu, Qt's own, speaks French as the program does.
void TstTranslations::qtTextsInFrench()
{
    QVERIFY(loadQtTranslations(*qApp));
    QLineEdit box(QStringLiteral("70"));
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
    }
    QCOMPARE(
        texts,
        (QStringList{QStringLiteral("Annuler"), QStringLiteral("Rétablir"),
                     QStringLiteral("Couper"), QStringLiteral("Copier"), QStringLiteral("Coller"),
                     QStringLiteral("Supprimer"), QStringLiteral("Tout sélectionner")}));
}

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
