// The executable is a thin entry point: the process start-up lives in the core library.
int zeblinMain(int argc, char **argv);

int main(int argc, char **argv)
{
    return zeblinMain(argc, argv);
}
