// The translation unit that makes a shared precompiled header.
