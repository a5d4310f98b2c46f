// Holds the window libraries' precompiled header, which the libraries reuse.
