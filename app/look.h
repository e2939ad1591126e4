#pragma once
// The program's look: Fusion, the popups' fixed colours, the stand-ins for the design faces
// and the windows' default font. The program, the screenshot tool, the benchmarks and the
// tests all start with it, so that what they show and measure is what a user sees.

// Once, after the QApplication is made and before any window.
void setUpLook();
