#pragma once
// A scripted user for the benchmarks and the run-time checks: it answers the question pages
// through their real widgets, offscreen, as a clinician would with the mouse.

#include "app/platform.h"

class QWidget;
class Registry;

// Answers nothing and ends nothing: every message box counts as a fault of the walk, since
// the scripted answers are always complete and in scope.
class SilentPlatform final : public Platform {
public:
    int showMessage(const MessageRequest &) override
    {
        ++messages;
        return ResultNo;
    }
    void endProgram() override { ++ends; }

    int messages = 0;
    int ends = 0;
};

// Pages 1 to 4, then the page that follows on the patient's path, then the result page.
// Each returns whether the result page came up with a recommendation.
bool walkAsa1(Registry &pages);
bool walkAsa23(Registry &pages);

// "DEBUT" on the result page: back to page 1 with every answer cleared.
bool startAgain(Registry &pages);

// Creates every page, as the first access to each does.
void createEveryPage(Registry &pages);
