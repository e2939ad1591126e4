// Starts as the program does, then walks both paths through the pages and back to page 1,
// offscreen, and exits: the scripted run that the run-time checks watch (for instance which
// files the program touches). Exit status 0 when both walks reached their result.
#include "app/look.h"
#include "pages/registry.h"
#include "support/walk.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpLook();

    SilentPlatform platform;
    Registry pages(platform);
    const bool walked =
        walkAsa1(pages) && startAgain(pages) && walkAsa23(pages) && startAgain(pages);
    const bool clean = platform.messages == 0 && platform.ends == 0;
    std::fprintf(stderr, "walk of both paths: %s\n", walked && clean ? "ok" : "FAILED");
    return walked && clean ? 0 : 1;
}
