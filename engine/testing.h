#pragma once
// Test helpers of the engine layer (include from tests only: needs GoogleTest).
#include <gtest/gtest.h>

#include "engine/strict.h"

namespace engine::testing {

// Strict mode for the life of the scope: every content error (missing name,
// missing component, unhandled animation event, refused scene) fails the
// current test. Use engine::StrictScope with a handler of your own to collect
// the failures instead.
class StrictScope : public engine::StrictScope {
public:
    StrictScope() : engine::StrictScope([](const std::string& line) { ADD_FAILURE() << "content error: " << line; }) {
        engine::clear_strict_failures();
    }
};

}  // namespace engine::testing
