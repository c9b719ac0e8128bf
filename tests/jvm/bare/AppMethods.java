package com.zorvan.util;

import java.util.List;

/** An app that has none of the methods that the library calls. */
class AppMethods {
    static final List<String> calls = List.of();
}
