// An empty shared library: what the dynamic loader costs any library, the
// baseline of the load's dlopen and dlclose.

extern "C" __attribute__((visibility("default"))) int LexoBenchEmpty() { return 0; }
