// The executable is a thin entry point; the process start-up is zeblinMain beside it.
#include "app/main/ZeblinMain.h"

int main(int argc, char **argv)
{
    return zeblinMain(argc, argv);
}
