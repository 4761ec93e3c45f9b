// The process image a harness hands to the code under test: one for the whole run, emptied
// before each input, so that every input starts from the image a program starts with and a
// crash found reproduces from its input alone.
#pragma once

#include "Prozessabbild.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace qvr::fuzz {

inline TProzessabbild& LeeresAbbild()
{
    static_assert(std::is_trivially_copyable_v<TProzessabbild>);
    static const auto abbild = std::make_unique<TProzessabbild>();
    std::memset(abbild.get(), 0, sizeof(TProzessabbild));
    return *abbild;
}

} // namespace qvr::fuzz
