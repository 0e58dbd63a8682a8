#pragma once

// The program's entry: the application object, the windows of the whole run in their
// order, then the message loop. Returns the program's exit code.
int ProgramMain(int argc, char **argv);
