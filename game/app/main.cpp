// Program entry. The start-up sequence lands with the program's main loop.
int main() { return 0; }
