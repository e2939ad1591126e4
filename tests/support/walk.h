#pragma once
// A scripted user for the tests, the benchmarks and the run-time checks: it answers the pages
// through their real widgets, offscreen, as a clinician would with the mouse.

#include "kit/platform.h"

#include <vector>

class QWidget;
class Registry;

// Answers nothing and ends nothing: every message box counts as a fault of the walk, since
// the scripted answers are always complete and in scope.
class SilentPlatform final : public Platform {
public:
    MessageResult showMessage(const MessageRequest &) override
    {
        ++messages;
        return MessageResult::No;
    }
    void print(const QString &) override { }
    CopyLasts copy(const QString &, const QWidget &) override
    {
        return CopyLasts::WhileTheProgramRuns;
    }
    void endProgram() override { ++ends; }

    int messages = 0;
    int ends = 0;
};

// What a walk does besides answering the pages.
struct WalkExtras {
    // Opens every reference popup of pages 2 and 3 and its detailed window, and computes a
    // BMI in the calculator of page 4, each put away again, as a clinician looking things up.
    bool popups = false;
    // When set, gets the milliseconds from each Next click to the next page painted.
    std::vector<double> *pageChangeMs = nullptr;
};

// Pages 1 to 4, then the page that follows on the patient's path, then the result page.
// Each returns whether the result page came up with a recommendation.
bool walkAsa1(Registry &pages, const WalkExtras &extras = {});
bool walkAsa23(Registry &pages, const WalkExtras &extras = {});

// "DEBUT" on the result page: back to page 1 with every answer cleared.
bool startAgain(Registry &pages);

// Creates every page, as the first access to each does.
void createEveryPage(Registry &pages);
