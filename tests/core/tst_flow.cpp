// What Next decides on every page, and the codes the option buttons record.
#include "core/codes.h"
#include "core/flow.h"

#include <QTest>

// Makes Page known to Qt's meta-type system, which test data columns go through:
// answeredPages_data() stores std::vector<Page> values.
Q_DECLARE_METATYPE(Page)

class TstFlow final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void next_data();
    void next();
    void codes_data();
    void codes();
    void answeredPages_data();
    void answeredPages();
};

namespace {
// One entry for each decision function under test, so that a table row can name the function it
// wants. It is narrower than Page, which also has pages such as Onderzoeken that appear in this
// table only as targets.
enum class QuestionPage { Leeftijd, Heelkunde, Asa, Obees, Anemie, Anesthesie };

// Only the Obees decision takes asa; for the other pages it is ignored, and their rows pass 0.
Decision decide(QuestionPage page, Code answer, Code asa)
{
    switch (page) {
    case QuestionPage::Leeftijd:
        return nextFromLeeftijd(answer);
    case QuestionPage::Heelkunde:
        return nextFromHeelkunde(answer);
    case QuestionPage::Asa:
        return nextFromAsa(answer);
    case QuestionPage::Obees:
        return nextFromObees(answer, asa);
    case QuestionPage::Anemie:
        return nextFromAnemie(answer);
    case QuestionPage::Anesthesie:
        return nextFromAnesthesie(answer);
    }
    // Each enumerator returns above, so only a number cast to an unlisted value gets this far;
    // without a return, that case would be undefined behaviour.
    return Page::Leeftijd;
}

// Flattens the three kinds of decision into one text, each with its own first word, so a wrong
// kind and a wrong target both fail the same comparison with a readable report.
QString describe(const Decision &decision)
{
    if (const auto *target = std::get_if<Page>(&decision))
        return QStringLiteral("page %1").arg(static_cast<int>(*target));
    if (const auto *asked = std::get_if<Prompt>(&decision))
        return QStringLiteral("prompt ") + QString::fromStdString(asked->text);
    const auto &refused = std::get<Refusal>(decision);
    // Both texts are filled in by one arg() call, so a % sign in the caption cannot be taken for
    // the second placeholder.
    return QStringLiteral("refusal [%1] %2")
        .arg(QString::fromStdString(refused.caption), QString::fromStdString(refused.prompt()));
}

QString page(Page p)
{
    return describe(p);
}
QString prompt(const char *text)
{
    return QStringLiteral("prompt ") + QString::fromUtf8(text);
}
QString refusal(const char *caption, const char *firstLine)
{
    // The closing question is the same for every refusal, so the rows give only the first line;
    // refused.prompt() must equal the two joined by a line break.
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

    const auto row = [](const char *name, QuestionPage p, int answer, int asa,
                        const QString &expected) {
        QTest::newRow(name) << static_cast<int>(p) << answer << asa << expected;
    };
    // clang-format off
    row("age unanswered", QuestionPage::Leeftijd, 0, 0, prompt("Sélectionnez un âge"));
    row("age under 16", QuestionPage::Leeftijd, 1, 0, refusal("âge < 16", "Ce programme n'est pas utilisable pour cette tranche d'âge."));
    row("age 16-50", QuestionPage::Leeftijd, 2, 0, page(Page::Heelkunde));
    row("age over 70", QuestionPage::Leeftijd, 5, 0, page(Page::Heelkunde));
    row("surgery unanswered", QuestionPage::Heelkunde, 0, 0, prompt("Sélectionnez une chirurgie"));
    // Code 1 is the refused one for surgery, as it is for age; for the ASA class it is code 4.
    row("cardiothoracic", QuestionPage::Heelkunde, 1, 0, refusal("chirurgie cardiothoracique", "Ce programme n'est pas utilisable pour cette chirurgie."));
    row("minor surgery", QuestionPage::Heelkunde, 2, 0, page(Page::Asa));
    row("urogenital surgery", QuestionPage::Heelkunde, 5, 0, page(Page::Asa));
    row("ASA unanswered", QuestionPage::Asa, 0, 0, prompt("Sélectionnez une classification ASA"));
    row("ASA 1", QuestionPage::Asa, 1, 0, page(Page::Obees));
    row("ASA 3", QuestionPage::Asa, 3, 0, page(Page::Obees));
    row("ASA 4", QuestionPage::Asa, 4, 0, refusal("ASA 4", "Ce programme n'est pas utilisable pour cette classification ASA."));
    row("obesity unanswered", QuestionPage::Obees, 0, 1, prompt("Sélectionnez si le patient est obèse"));
    row("obese, ASA 1", QuestionPage::Obees, 1, 1, page(Page::Anemie));
    row("not obese, ASA 1", QuestionPage::Obees, 2, 1, page(Page::Anemie));
    // Once obesity is answered, the ASA class picks the page: 1 leads to Anemie, 2 and 3 to
    // Comorbiditeit. The two rows above show that oui and non make no difference within class 1.
    row("not obese, ASA 2", QuestionPage::Obees, 2, 2, page(Page::Comorbiditeit));
    row("obese, ASA 3", QuestionPage::Obees, 1, 3, page(Page::Comorbiditeit));
    row("anaemia unanswered", QuestionPage::Anemie, 0, 0, prompt("Sélectionnez si le patient a un antécédent d'anémie ou une perte de sang récente"));
    // Yes and no lead to the same page: this decision only asks that an answer was given.
    row("anaemia yes", QuestionPage::Anemie, 1, 0, page(Page::Onderzoeken));
    row("anaemia no", QuestionPage::Anemie, 2, 0, page(Page::Onderzoeken));
    row("anaesthesia unanswered", QuestionPage::Anesthesie, 0, 0, prompt("Sélectionnez une anesthésie"));
    row("general anaesthesia", QuestionPage::Anesthesie, 1, 0, page(Page::Onderzoeken));
    row("anaesthesia not known", QuestionPage::Anesthesie, 3, 0, page(Page::Onderzoeken));
    // clang-format on
}

void TstFlow::next()
{
    // The fetched int hides the helper page() within this function.
    QFETCH(int, page);
    QFETCH(int, answer);
    QFETCH(int, asa);
    QFETCH(QString, expected);
    QCOMPARE(describe(decide(static_cast<QuestionPage>(page), static_cast<Code>(answer),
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
    // clang-format off
    row("age first", CodedGroup::Leeftijd, 0, 1);
    row("age last", CodedGroup::Leeftijd, 4, 5);
    row("age past the end", CodedGroup::Leeftijd, 5, -1);
    row("surgery urogenital", CodedGroup::Heelkunde, 4, 5);
    row("ASA 4", CodedGroup::Asa, 3, 4);
    row("ASA past the end", CodedGroup::Asa, 4, -1);
    // The order of the options does not match the codes: index 0 is non with code 2, index 1 is
    // oui with code 1. Adding 1 to the index, which fits the age, surgery, ASA and anaesthesia
    // rows, would swap the two answers.
    row("obesity non (upper)", CodedGroup::Obees, 0, 2);
    row("obesity oui (lower)", CodedGroup::Obees, 1, 1);
    row("obesity past the end", CodedGroup::Obees, 2, -1);
    row("anaemia non", CodedGroup::Anemie, 0, 2);
    row("anaemia oui", CodedGroup::Anemie, 1, 1);
    row("anaesthesia not known", CodedGroup::Anesthesie, 2, 3);
    row("anaesthesia past the end", CodedGroup::Anesthesie, 3, -1);
    row("negative index", CodedGroup::Anesthesie, -1, -1);
    // clang-format on
}

void TstFlow::codes()
{
    QFETCH(int, group);
    QFETCH(int, index);
    QFETCH(int, code);
    const std::optional<Code> actual = codeForIndex(static_cast<CodedGroup>(group), index);
    // An empty result is written as -1, which stays unambiguous as long as no option has a
    // negative code.
    QCOMPARE(actual ? int(*actual) : -1, code);
}

// The pages whose answers the result was computed from: the path of the patient's class.
void TstFlow::answeredPages_data()
{
    QTest::addColumn<int>("asa");
    QTest::addColumn<std::vector<Page>>("pages");
    const std::vector<Page> firstFour{Page::Leeftijd, Page::Heelkunde, Page::Asa, Page::Obees};
    // Appends to a copy, so the tail of one row does not end up in the next, and firstFour stays
    // as it is for the last two rows.
    auto withTail = [&](std::initializer_list<Page> tail) {
        std::vector<Page> pages = firstFour;
        pages.insert(pages.end(), tail);
        return pages;
    };
    const auto asa23 = withTail({Page::Comorbiditeit, Page::Geneesmiddelen, Page::Anesthesie});
    // clang-format off
    QTest::newRow("ASA 1: the anaemia page last") << 1 << withTail({Page::Anemie});
    QTest::newRow("ASA 2: comorbidities, medications, anaesthesia") << 2 << asa23;
    QTest::newRow("ASA 3: as ASA 2") << 3 << asa23;
    QTest::newRow("not answered: the first four") << 0 << firstFour;
    QTest::newRow("ASA 4, refused: the first four") << 4 << firstFour;
    // clang-format on
}

void TstFlow::answeredPages()
{
    QFETCH(int, asa);
    QFETCH(std::vector<Page>, pages);
    // The leading :: reaches the function under test, since the slot of the same name hides it.
    // QVERIFY reports only that the lists differ, not at which page; the row name tells the class.
    QVERIFY(::answeredPages(static_cast<Code>(asa)) == pages);
}

QTEST_APPLESS_MAIN(TstFlow)
#include "tst_flow.moc"
