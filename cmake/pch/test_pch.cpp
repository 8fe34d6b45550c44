// The target whose precompiled header every test program reuses.
int main() { return 0; }
