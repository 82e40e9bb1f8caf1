#pragma once
// The process entry of the program (the executable's main calls it).
int zeblinMain(int argc, char **argv);
