#pragma once

/// Lists the members of a record that travel as JSON, under the members' own names. See base/Json.h.
#define VERUVU_FIELDS(...)                                                                                   \
    template <class Visitor>                                                                                 \
    void visitFields(Visitor&& visit) {                                                                      \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                    \
    }                                                                                                        \
    template <class Visitor>                                                                                 \
    void visitFields(Visitor&& visit) const {                                                                \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                    \
    }
