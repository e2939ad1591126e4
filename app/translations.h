#pragma once
// The texts that Qt itself shows (the text boxes' context menu, the standard buttons) in
// French, as the program's own.

class QCoreApplication;

// Loads Qt's French translations from Qt's own folder into `app`; without them installed
// Qt's texts stay as they are. Returns whether they were loaded.
bool loadQtTranslations(QCoreApplication &app);
