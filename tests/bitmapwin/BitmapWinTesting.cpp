/*
 * Registers the bitmap binding once for the whole test program, through a gtest global environment
 * whose SetUp runs before any test.
 */
#include "BitmapWinTesting.h"

#include <gtest/gtest.h>

#include "bitmap/win/BitmapWinBinding.h"

namespace kestrune::testing {
namespace {

class TBindingEnvironment : public ::testing::Environment {
public:
  void SetUp() override { RegisterBitmapWinBinding(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TBindingEnvironment);

}  // namespace
}  // namespace kestrune::testing
