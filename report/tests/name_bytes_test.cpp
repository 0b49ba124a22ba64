#include "name_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvan::report {
namespace {

// Every length up to three words, against a copy and against copies that
// differ in one byte, at every place: the loads that overlap must still see
// each byte, and none past the end.
TEST(NameBytes, SameOnlyWhenEveryByteIs) {
    for (std::size_t length = 0; length <= 24; ++length) {
        const std::string name(length, 'a');
        std::string copy = name;
        EXPECT_TRUE(same_bytes(name.data(), copy.data(), length)) << length << " bytes";
        for (std::size_t at = 0; at < length; ++at) {
            copy[at] = 'b';
            EXPECT_FALSE(same_bytes(name.data(), copy.data(), length))
                << length << " bytes, byte " << at;
            copy[at] = 'a';
        }
    }
}

}  // namespace
}  // namespace zorvan::report
