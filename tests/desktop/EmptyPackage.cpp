// A library without the package entry, for the host's loading errors.
extern "C" int NotTheEntry() {
    return 0;
}
