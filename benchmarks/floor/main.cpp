// The floor that the program's start-up is measured against: the least a Qt Widgets program
// does to put a window with the same title and size on the screen.
//   startup-floor          an empty window
//   startup-floor --text   the same with one line of text, which alone brings in the font
//                          configuration and the first font: the share of the start-up that
//                          any window with text pays
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Examens préopératifs"));
    window.resize(539, 402); // the size of the program's pages
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QLabel(QStringLiteral("Age?"), &window))->move(16, 16);
    window.show();
    return QApplication::exec();
}
