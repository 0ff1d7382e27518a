// A shared library that loads but exports no entry point of the engine.
extern "C" __attribute__((visibility("default"))) int korvexNotTheEngine() { return 0; }
