// What Next decides on every page, and the codes the option buttons record.
#include "core/codes.h"
#include "core/flow.h"

#include <QTest>

Q_DECLARE_METATYPE(Pagina)

class TstFlow final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void next_data();
    void next();
    void codes_data();
    void codes();
};

namespace {
enum class Page { Leeftijd, Heelkunde, Asa, Obees, Anemie, Anesthesie };

Decision decide(Page page, Code answer, Code asa)
{
    switch (page) {
    case Page::Leeftijd:
        return nextFromLeeftijd(answer);
    case Page::Heelkunde:
        return nextFromHeelkunde(answer);
    case Page::Asa:
        return nextFromAsa(answer);
    case Page::Obees:
        return nextFromObees(answer, asa);
    case Page::Anemie:
        return nextFromAnemie(answer);
    case Page::Anesthesie:
        return nextFromAnesthesie(answer);
    }
    return Pagina::Leeftijd;
}

QString describe(const Decision &decision)
{
    if (const auto *target = std::get_if<Pagina>(&decision))
        return QStringLiteral("page %1").arg(static_cast<int>(*target));
    if (const auto *asked = std::get_if<Prompt>(&decision))
        return QStringLiteral("prompt ") + QString::fromStdString(asked->text);
    const auto &refused = std::get<Refusal>(decision);
    return QStringLiteral("refusal [%1] %2")
        .arg(QString::fromStdString(refused.caption), QString::fromStdString(refused.prompt()));
}

QString page(Pagina p)
{
    return describe(p);
}
QString prompt(const char *text)
{
    return QStringLiteral("prompt ") + QString::fromUtf8(text);
}
QString refusal(const char *caption, const char *firstLine)
{
    return QStringLiteral("refusal [%1] %2\r\nVoulez-vous fermer le programme?")
        .arg(QString::fromUtf8(caption), QString::fromUtf8(firstLine));
}
} // namespace

void TstFlow::next_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asa");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *name, Page p, int answer, int asa, const QString &expected) {
        QTest::newRow(name) << static_cast<int>(p) << answer << asa << expected;
    };
    row("age unanswered", Page::Leeftijd, 0, 0, prompt("Sélectionnez un âge"));
    row("age under 16", Page::Leeftijd, 1, 0,
        refusal("âge < 16", "Ce programme n'est pas utilisable pour cette tranche d'âge."));
    row("age 16-50", Page::Leeftijd, 2, 0, page(Pagina::Heelkunde));
    row("age over 70", Page::Leeftijd, 5, 0, page(Pagina::Heelkunde));
    row("surgery unanswered", Page::Heelkunde, 0, 0, prompt("Sélectionnez une chirurgie"));
    row("cardiothoracic", Page::Heelkunde, 1, 0,
        refusal("chirurgie cardiothoracique",
                "Ce programme n'est pas utilisable pour cette chirurgie."));
    row("minor surgery", Page::Heelkunde, 2, 0, page(Pagina::Asa));
    row("urogenital surgery", Page::Heelkunde, 5, 0, page(Pagina::Asa));
    row("ASA unanswered", Page::Asa, 0, 0, prompt("Sélectionnez une classification ASA"));
    row("ASA 1", Page::Asa, 1, 0, page(Pagina::Obees));
    row("ASA 3", Page::Asa, 3, 0, page(Pagina::Obees));
    row("ASA 4", Page::Asa, 4, 0,
        refusal("ASA 4", "Ce programme n'est pas utilisable pour cette classification ASA."));
    row("obesity unanswered", Page::Obees, 0, 1, prompt("Sélectionnez si le patient est obèse"));
    row("obese, ASA 1", Page::Obees, 1, 1, page(Pagina::Anemie));
    row("not obese, ASA 1", Page::Obees, 2, 1, page(Pagina::Anemie));
    row("not obese, ASA 2", Page::Obees, 2, 2, page(Pagina::Comorbiditeit));
    row("obese, ASA 3", Page::Obees, 1, 3, page(Pagina::Comorbiditeit));
    row("anaemia unanswered", Page::Anemie, 0, 0,
        prompt("Sélectionnez si le patient a un antécédent d'anémie ou une perte de sang récente"));
    row("anaemia yes", Page::Anemie, 1, 0, page(Pagina::Onderzoeken));
    row("anaemia no", Page::Anemie, 2, 0, page(Pagina::Onderzoeken));
    row("anaesthesia unanswered", Page::Anesthesie, 0, 0, prompt("Sélectionnez une anesthésie"));
    row("general anaesthesia", Page::Anesthesie, 1, 0, page(Pagina::Onderzoeken));
    row("anaesthesia not known", Page::Anesthesie, 3, 0, page(Pagina::Onderzoeken));
}

void TstFlow::next()
{
    QFETCH(int, page);
    QFETCH(int, answer);
    QFETCH(int, asa);
    QFETCH(QString, expected);
    QCOMPARE(describe(decide(static_cast<Page>(page), static_cast<Code>(answer),
                             static_cast<Code>(asa))),
             expected);
}

void TstFlow::codes_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code"); // -1: no code
    const auto row = [](const char *name, CodedGroup group, int index, int code) {
        QTest::newRow(name) << static_cast<int>(group) << index << code;
    };
    row("age first", CodedGroup::Leeftijd, 0, 1);
    row("age last", CodedGroup::Leeftijd, 4, 5);
    row("age past the end", CodedGroup::Leeftijd, 5, -1);
    row("surgery urogenital", CodedGroup::Heelkunde, 4, 5);
    row("ASA 4", CodedGroup::Asa, 3, 4);
    row("ASA past the end", CodedGroup::Asa, 4, -1);
    row("obesity non (upper)", CodedGroup::Obees, 0, 2);
    row("obesity oui (lower)", CodedGroup::Obees, 1, 1);
    row("obesity past the end", CodedGroup::Obees, 2, -1);
    row("anaemia non", CodedGroup::Anemie, 0, 2);
    row("anaemia oui", CodedGroup::Anemie, 1, 1);
    row("anaesthesia not known", CodedGroup::Anesthesie, 2, 3);
    row("anaesthesia past the end", CodedGroup::Anesthesie, 3, -1);
    row("negative index", CodedGroup::Anesthesie, -1, -1);
}

void TstFlow::codes()
{
    QFETCH(int, group);
    QFETCH(int, index);
    QFETCH(int, code);
    const std::optional<Code> actual = codeForIndex(static_cast<CodedGroup>(group), index);
    QCOMPARE(actual ? int(*actual) : -1, code);
}

QTEST_APPLESS_MAIN(TstFlow)
#include "tst_flow.moc"
