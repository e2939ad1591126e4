#pragma once
// How the program presents itself outside its windows: its name, version, desktop entry id
// and icon, which a task bar or a Wayland shell uses to tie its windows to the menu entry,
// and its command line, which has only --help and --version.

#include <QString>
#include <QStringList>

#include <optional>

// The desktop entry's id, which also names the icon and the metainfo.
QString desktopId();

// Names the program: its name (which X11 makes the windows' class), its version, and its
// desktop entry (which Wayland makes the windows' application id). Needs no application.
void nameApplication();
// Gives every window the program's icon, the picture that the desktop entry names.
void setApplicationIcon();

enum class CommandLineAction { Start, Help, Version, Refuse };

struct CommandLineOutcome {
    CommandLineAction action = CommandLineAction::Start;
    QString text; // the help or the version for standard output, or why the arguments are refused
    // Refused for an option that the program does not know, which before QApplication may
    // still be one of the toolkit's own.
    bool unknownOption = false;
};

// What `arguments` (the program's name first) ask for. Pure: prints nothing, ends nothing.
CommandLineOutcome readCommandLine(const QStringList &arguments);

// Prints what `outcome` asks for and returns the exit status for it: 0 after the help or the
// version, 2 after a refusal; nothing when the program is to start.
std::optional<int> carryOut(const CommandLineOutcome &outcome);

// Before QApplication: names the program (name, version, desktop entry) and answers the
// command line when it holds the program's own options only, so that --help and --version
// work without a display. An unknown option waits for answerCommandLine(): it may be one of
// the toolkit's own (-platform, -style, ...), which only QApplication knows and takes out.
std::optional<int> answerCommandLineEarly(int argc, char *argv[]);

// After QApplication: refuses whatever the toolkit left that is not the program's, answers
// --help and --version, or sets the program's icon and lets it start.
std::optional<int> answerCommandLine();
