#pragma once
// A table of file lookups and what each must answer, for both platforms' tests;
// the presence query must give every row the same answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zorvan/file_lookup.h"

namespace zorvan::testing {

struct LookupCase {
    const char* name;
    std::string path;
    Lookup::Answer answer;
    std::string found_name = {};
};

inline void expect_lookups(const std::vector<LookupCase>& cases) {
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Lookup lookup = file_lookup(c.path);
        EXPECT_EQ(lookup.answer, c.answer) << c.path;
        EXPECT_EQ(lookup.name, c.found_name);
        EXPECT_EQ(file_presence(c.path), c.answer) << "presence of " << c.path;
    }
}

}  // namespace zorvan::testing
