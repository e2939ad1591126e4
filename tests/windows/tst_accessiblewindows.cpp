// What a screen reader gets from the popups and the calculator, read through Qt's
// accessibility interface.
#include "kit/activation.h"
#include "support/recordingplatform.h"
#include "windows/frmasainfo.h"
#include "windows/frmasauitgebreid.h"
#include "windows/frmcalc.h"
#include "windows/frmheelkundeinfo.h"
#include "windows/frmheelkundeuitgebreid.h"
#include "windows/spokenlists.h"
#include "windows/surgerylists.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {
using PopupMaker = std::function<ReferencePopup *(ActivationTracker &, QWidget &)>;

template <typename Popup> PopupMaker maker()
{
    return [](ActivationTracker &activation, QWidget &page) { return new Popup(activation, page); };
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// What a screen reader's own reading of a dialog says of its labels: the name of every label
// of three words or more (its text when it has no name of its own), in the order of the grid.
QString dialogReading(const QWidget &popup)
{
    QStringList said;
    for (QLabel *label : popup.findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QString name = accessibleName(label);
        if (name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3)
            said.append(name);
    }
    return said.join(QLatin1Char(' '));
}

// The notifications a screen reader was told of as they showed, by name.
QStringList shownNotifications;

void recordShownNotification(QAccessibleEvent *event)
{
    QAccessibleInterface *const iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface
        && iface->role() == QAccessible::Notification)
        shownNotifications.append(iface->text(QAccessible::Name));
}

// The popup's labels in the order a screen reader reads them: by line, then from the left.
QList<QLabel *> labelsInReadingOrder(const QWidget &popup)
{
    QList<QLabel *> labels = popup.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    std::stable_sort(labels.begin(), labels.end(), [](const QLabel *a, const QLabel *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return labels;
}
} // namespace

Q_DECLARE_METATYPE(PopupMaker)

class TstAccessibleWindows final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void cellsNamedWithHeadings_data();
    void cellsNamedWithHeadings();
    void everyCellSpoken_data();
    void everyCellSpoken();
    void listsNamedWithTheirItems();
    void listAskedAboutBeforeItIsSet_data();
    void listAskedAboutBeforeItIsSet();
    void listItemsReadByTheArrows_data();
    void listItemsReadByTheArrows();
    void bmiResultSpokenOnTheButton();

private:
    ReferencePopup *open(const PopupMaker &make);

    ActivationTracker m_activation;
    QWidget m_page;
};

// The program's factory hands Qt the lists' interfaces; this floor's part of it.
void TstAccessibleWindows::initTestCase()
{
    QAccessible::installFactory(
        [](const QString &, QObject *object) { return spokenListInterface(object); });
}

void TstAccessibleWindows::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != &m_page)
            delete window;
    }
}

ReferencePopup *TstAccessibleWindows::open(const PopupMaker &make)
{
    return make(m_activation, m_page);
}

void TstAccessibleWindows::cellsNamedWithHeadings_data()
{
    QTest::addColumn<PopupMaker>("make");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("grade: minor") << maker<FrmHeelkundeInfo>() << "Label3" << "mineure : p.e. excision d'une lésion cutanée";
    QTest::newRow("grade: major") << maker<FrmHeelkundeInfo>() << "Label6" << "majeure : p.e. HRT abdominale, thyroïdectomie, laminectomie, résection endoscopique de la prostate";
    QTest::newRow("ASA class 1") << maker<FrmAsaInfo>() << "Label4" << "ASA 1 : en bonne santé";
    QTest::newRow("ASA class 3") << maker<FrmAsaInfo>() << "Label6" << "ASA 3 : affection majeure; avec répercussion sur la vie journalière";
    QTest::newRow("table: a two-word cell") << maker<FrmAsaUitgebreid>() << "Label12" << "Exercise tolerance, ASA GRADE 3 : Limiting activity";
    QTest::newRow("table: row with a sub-heading") << maker<FrmAsaUitgebreid>() << "Label13" << "Cardiovascular (CVD), Current angina, ASA GRADE 3 : Regular use of GTN spray (two or three times per week) or unstable angina";
    QTest::newRow("table: last row, grade 2") << maker<FrmAsaUitgebreid>() << "Label22" << "Renal disease, ASA GRADE 2 : Elevated  creatinine (creatinine > 100 µmol/L and < 200 µmol/L), some dietary restrictions";
    QTest::newRow("table: the definition row") << maker<FrmAsaUitgebreid>() << "Label7" << "ASA definition, ASA GRADE 3 : A patient with severe systemic disease";
    // A heading is read with its cells, and an empty cell says nothing.
    QTest::newRow("table: a row heading") << maker<FrmAsaUitgebreid>() << "Label14" << "Hypertension";
    QTest::newRow("table: the empty cell") << maker<FrmAsaUitgebreid>() << "Label28" << "";
    // clang-format on
}

void TstAccessibleWindows::cellsNamedWithHeadings()
{
    QFETCH(PopupMaker, make);
    QFETCH(QString, cell);
    QFETCH(QString, name);
    ReferencePopup *const popup = open(make);
    QLabel *const label = popup->findChild<QLabel *>(cell);
    QVERIFY(label);
    QCOMPARE(accessibleName(label), name);
}

void TstAccessibleWindows::everyCellSpoken_data()
{
    QTest::addColumn<PopupMaker>("make");
    // clang-format off
    QTest::newRow("grades of surgery") << maker<FrmHeelkundeInfo>();
    QTest::newRow("ASA classes") << maker<FrmAsaInfo>();
    QTest::newRow("ASA table") << maker<FrmAsaUitgebreid>();
    // clang-format on
}

// Every line of every cell is in what a screen reader reads of the window by itself, in the
// order of the grid: the short headings too, carried by the cells they head.
void TstAccessibleWindows::everyCellSpoken()
{
    QFETCH(PopupMaker, make);
    ReferencePopup *const popup = open(make);
    const QString reading = dialogReading(*popup);
    qsizetype from = 0;
    for (QLabel *label : labelsInReadingOrder(*popup)) {
        for (QString line : label->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            line = line.trimmed();
            if (line.endsWith(QLatin1Char(':')))
                line.chop(1);
            QVERIFY2(reading.contains(line),
                     qPrintable(label->objectName() + QStringLiteral(": ") + line));
        }
        // A cell of three words or more comes after the cells before it in the grid.
        const QString name = accessibleName(label);
        if (name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3) {
            const qsizetype at = reading.indexOf(name, from);
            QVERIFY2(at >= from, qPrintable(label->objectName()));
            from = at + name.size();
        }
    }
}

// The detailed list is three lists for a screen reader, each named by its grade, with an
// item for each line shown.
void TstAccessibleWindows::listsNamedWithTheirItems()
{
    auto *const popup =
        static_cast<FrmHeelkundeUitgebreid *>(open(maker<FrmHeelkundeUitgebreid>()));
    const struct {
        QLabel *list;
        QString heading;
        std::span<const char *const> items;
    } lists[] = {
        {popup->LblMinor, QStringLiteral("MINOR"), minorItems()},
        {popup->LblIntermediate, QStringLiteral("INTERMEDIATE"), intermediateItems()},
        {popup->LblMajor, QStringLiteral("MAJOR"), majorItems()},
    };
    QCOMPARE(QAccessible::queryAccessibleInterface(popup)->text(QAccessible::Description),
             QStringLiteral("Les flèches lisent les exemples un à un."));
    for (const auto &[list, heading, items] : lists) {
        QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(list);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::List);
        QCOMPARE(iface->text(QAccessible::Name), heading);
        QCOMPARE(iface->childCount(), int(items.size()));
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *const item = iface->child(i);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->text(QAccessible::Name),
                     QString::fromUtf8(items[std::size_t(i)]).trimmed());
            QCOMPARE(item->parent(), iface);
            QCOMPARE(iface->indexOfChild(item), i);
        }
    }
}

void TstAccessibleWindows::listAskedAboutBeforeItIsSet_data()
{
    QTest::addColumn<QStringList>("first"); // the items of a list set before, if any
    QTest::newRow("a label never set") << QStringList();
    QTest::newRow("a label set anew") << QStringList{QStringLiteral("old")};
}

// A screen reader may ask about a label as soon as it is made: its view is then a list all
// the same, and tells the list set afterwards.
void TstAccessibleWindows::listAskedAboutBeforeItIsSet()
{
    QFETCH(QStringList, first);
    QWidget window;
    auto *const label = new SpokenListLabel(&window);
    if (!first.isEmpty())
        label->setSpokenList(QStringLiteral("OLD"), first);
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(label);
    QVERIFY(iface);
    QCOMPARE(iface->childCount(), int(first.size()));
    if (!first.isEmpty())
        QVERIFY(iface->child(0));

    const QStringList items{QStringLiteral("one"), QStringLiteral("two")};
    label->setSpokenList(QStringLiteral("GRADE"), items);
    label->setCurrent(1);
    QCOMPARE(QAccessible::queryAccessibleInterface(label), iface);
    QCOMPARE(iface->role(), QAccessible::List);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("GRADE"));
    QCOMPARE(iface->childCount(), int(items.size()));
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *const item = iface->child(i);
        QVERIFY(item && item->isValid());
        QCOMPARE(item->text(QAccessible::Name), items[i]);
        QCOMPARE(item->parent(), iface);
        QCOMPARE(iface->indexOfChild(item), i);
        QCOMPARE(item->state().focused, i == 1);
    }
    QCOMPARE(iface->focusChild(), iface->child(1));
    QVERIFY(!iface->child(int(items.size())));
}

// The item of the detailed list that a screen reader is told has the focus, as "GRADE: item";
// empty for none.
QString focusedListItem(const FrmHeelkundeUitgebreid &popup)
{
    QString focused;
    for (QLabel *list : {popup.LblMinor, popup.LblIntermediate, popup.LblMajor}) {
        QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(list);
        for (int i = 0; i < iface->childCount(); ++i) {
            if (iface->child(i)->state().focused)
                focused += iface->text(QAccessible::Name) + QStringLiteral(": ")
                    + iface->child(i)->text(QAccessible::Name);
        }
    }
    return focused;
}

void TstAccessibleWindows::listItemsReadByTheArrows_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("focused");
    using K = QList<int>;
    // clang-format off
    QTest::newRow("none before a key") << K{} << QString();
    QTest::newRow("Down: the first item") << K{Qt::Key_Down} << QStringLiteral("MINOR: Release of entrapment of peripheral nerve at wrist");
    QTest::newRow("Up first: the first item too") << K{Qt::Key_Up} << QStringLiteral("MINOR: Release of entrapment of peripheral nerve at wrist");
    QTest::newRow("Down again: the second") << K{Qt::Key_Down, Qt::Key_Down} << QStringLiteral("MINOR: Clearance of external auditory canal");
    QTest::newRow("Up at the first stays") << K{Qt::Key_Down, Qt::Key_Up} << QStringLiteral("MINOR: Release of entrapment of peripheral nerve at wrist");
    QTest::newRow("Right: the next list's first") << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right} << QStringLiteral("INTERMEDIATE: Extracranial extirpation of vagus nerve");
    QTest::newRow("Right at the last list stays in it") << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << QStringLiteral("MAJOR: Excision of thyroid gland");
    QTest::newRow("Left: the previous list's first") << K{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left} << QStringLiteral("INTERMEDIATE: Extracranial extirpation of vagus nerve");
    QTest::newRow("Down past a list's last: the next list's first") << K(19, Qt::Key_Down) << QStringLiteral("INTERMEDIATE: Extracranial extirpation of vagus nerve");
    QTest::newRow("Up before a list's first: the previous list's last") << K{Qt::Key_Down, Qt::Key_Right, Qt::Key_Up} << QStringLiteral("MINOR: Incision of skin or subcutaneous tissue");
    QTest::newRow("Down past the last item stays on it") << K(90, Qt::Key_Down) << QStringLiteral("MAJOR: Corrections of congenital deformity of limb");
    // clang-format on
}

// The arrows move the item a screen reader is told of, one at a time, across the lists; the
// window keeps the focus and shows the same pixels.
void TstAccessibleWindows::listItemsReadByTheArrows()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, focused);
    auto *const popup =
        static_cast<FrmHeelkundeUitgebreid *>(open(maker<FrmHeelkundeUitgebreid>()));
    popup->showFor(m_page);
    QVERIFY(QTest::qWaitForWindowActive(popup));
    QWidget *const focus = QApplication::focusWidget();
    const QImage shown = popup->grab().toImage();
    for (const int key : keys)
        QTest::keyClick(popup, Qt::Key(key));
    QCOMPARE(focusedListItem(*popup), focused);
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->grab().toImage(), shown);
}

// A result appears in its box while the focus stays on "calculer BMI": a notification in the
// calculator tells it, again when it is the same; a failure tells none (its message box speaks).
void TstAccessibleWindows::bmiResultSpokenOnTheButton()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    RecordingPlatform platform;
    QPointer<FrmCalc> open;
    FrmCalc::openFor(open, m_page, platform);
    QVERIFY(open);
    FrmCalc &calc = *open;
    QVERIFY(QTest::qWaitForWindowActive(&calc));
    calc.CmdBereken->setFocus();
    const QAccessible::UpdateHandler before =
        QAccessible::installUpdateHandler(recordShownNotification);
    shownNotifications.clear();
    const auto pressButton = [&] { QTest::keyClick(calc.CmdBereken, Qt::Key_Space); };

    calc.TxtGewicht->setText(QStringLiteral("70"));
    calc.TxtLengte->setText(QStringLiteral("1.75"));
    pressButton();
    pressButton();
    QCOMPARE(QApplication::focusWidget(), calc.CmdBereken);
    calc.TxtGewicht->clear();
    pressButton();
    QAccessible::installUpdateHandler(before);
    QLocale::setDefault(QLocale::system());

    QCOMPARE(platform.messages.size(), 1);
    // The notification a screen reader finds in the calculator window.
    QObject *const notice = calc.findChild<QObject *>(QStringLiteral("SpokenNotice"));
    QVERIFY(notice);
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(notice);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("BMI : 22.85"));
    QVERIFY(iface->parent());
    QCOMPARE(iface->parent()->object(), &calc);
    // Its showing, which a screen reader speaks, is raised only while one listens.
    if (!QAccessible::isActive())
        QSKIP("Qt's accessibility is off here (no accessibility bus)");
    QCOMPARE(shownNotifications, QStringList(2, QStringLiteral("BMI : 22.85")));
}

QTEST_MAIN(TstAccessibleWindows)
#include "tst_accessiblewindows.moc"
