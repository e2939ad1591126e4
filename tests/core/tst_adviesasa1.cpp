// The ASA 1 rules: answers in, result text out.
#include "core/adviesasa1.h"

#include <QStringList>
#include <QTest>

// Runs a table of answer codes through `adviesAsa1` and compares the whole text, so wording,
// order, line breaks and repeated items all count. `rules_data` gives four codes and the expected
// lines per row; `rules` joins those lines and checks the result. No application object is needed,
// as the rules work on plain values.
class TstAdviesAsa1 final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rules_data();
    void rules();
};

void TstAdviesAsa1::rules_data()
{
    QTest::addColumn<int>("leeftijd");
    QTest::addColumn<int>("heelkunde");
    QTest::addColumn<int>("obees");
    QTest::addColumn<int>("anemie");
    QTest::addColumn<QStringList>("lines");

    const QString ecg = QStringLiteral("- faire  un ECG"); // two blanks, as it stands
    const QString renal = QStringLiteral("- faire une fonction rénale, K+ et ECG");
    const QString glyc = QStringLiteral("- faire une glycémie");
    const QString cofo = QStringLiteral("- faire un Cofo");
    const QString urine = QStringLiteral("- faire un sédiment urinaire");
    const QString none = QStringLiteral("pas d'examens exigés");

    // clang-format off
    QTest::newRow("young, minor, nothing") << 2 << 2 << 2 << 2 << QStringList{none};
    // Three answers add to the age's ECG: obesity the glycaemia, anaemia the blood count,
    // urogenital surgery the urine test, in that order.
    QTest::newRow("51-60, obese, anaemia, urogenital") << 3 << 5 << 1 << 1 << QStringList{ecg, glyc, cofo, urine};
    QTest::newRow("over 70, major") << 5 << 4 << 2 << 2 << QStringList{renal, cofo};
    QTest::newRow("61-70, intermediate: no separate ECG") << 4 << 3 << 2 << 2 << QStringList{renal};
    QTest::newRow("major and anaemia: blood count once") << 2 << 4 << 2 << 1 << QStringList{cofo};
    QTest::newRow("anaemia alone") << 2 << 2 << 2 << 1 << QStringList{cofo};
    QTest::newRow("obese alone") << 2 << 2 << 1 << 2 << QStringList{glyc};
    QTest::newRow("under 16 matches no age rule") << 1 << 2 << 2 << 2 << QStringList{none};
    // Zero stands for no answer; it matches no rule, so the text falls back to the "none" line.
    QTest::newRow("every field unanswered") << 0 << 0 << 0 << 0 << QStringList{none};
    QTest::newRow("codes outside the table") << 6 << 6 << 3 << 3 << QStringList{none};
    // Major surgery and anaemia both ask for the blood count, yet four answers give three lines.
    QTest::newRow("everything at once") << 5 << 4 << 1 << 1 << QStringList{renal, glyc, cofo};
    // clang-format on
}

void TstAdviesAsa1::rules()
{
    QFETCH(int, leeftijd);
    QFETCH(int, heelkunde);
    QFETCH(int, obees);
    QFETCH(int, anemie);
    QFETCH(QStringList, lines);

    // The casts let rows pass codes outside the answers, such as 0 or 6. The text is read as UTF-8
    // below, which matters for the accented letters.
    const std::string text =
        adviesAsa1({static_cast<Code>(leeftijd)}, {static_cast<Code>(heelkunde)},
                   {static_cast<Code>(obees)}, {static_cast<Code>(anemie)});
    // Every item follows a line break; the text never ends with one.
    QCOMPARE(QString::fromStdString(text),
             QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")));
}

QTEST_APPLESS_MAIN(TstAdviesAsa1)
#include "tst_adviesasa1.moc"
