// Program entry: the program reads no command line.
#include "game/app/Program.h"

int main() { return AppMain(); }
