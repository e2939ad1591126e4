#pragma once
// What a screen reader is told about the program's windows beyond what Qt tells itself:
// Qt gives a plain widget window the role of a filler; the pages and the calculator are
// windows, the reference popups and the reasons window dialogs. The group of a question's
// answers is a group; a page's frame, whose number the page's window is named by, a filler;
// a label of the detailed list of surgeries, a list of its lines.

// Installs the program's accessibility factory; once, at start.
void installAccessibility();
