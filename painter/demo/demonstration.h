// The demonstration in pictor's main window: the stage over TForm1 and its workbench, and the
// player the window's first paint and "Choose me (Start demonstration)" start.
#pragma once

namespace painter {

class DemoPlayer;
class TForm1;

// Gives the window its demonstration; the window owns it. Returns the player (for tests).
DemoPlayer& installDemonstration(TForm1& window);

}  // namespace painter
