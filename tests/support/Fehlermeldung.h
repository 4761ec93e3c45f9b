// An operation expected to fail with an error of its type and its text.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace qvr::test {

// Whether `aktion` throws an `E` whose text is `meldung`, for EXPECT_TRUE or ASSERT_TRUE. An
// error of another type is not caught: it fails the test as well.
template <class E, class F>::testing::AssertionResult WirftMitMeldung(F&& aktion, const std::string& meldung)
{
    try {
        aktion();
    } catch (const E& fehler) {
        if (fehler.what() == meldung) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "the text is \"" << fehler.what() << "\" instead of \"" << meldung << "\"";
    }
    return ::testing::AssertionFailure() << "no error";
}

} // namespace qvr::test
