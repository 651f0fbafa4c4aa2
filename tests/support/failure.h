// What a piece of engine code throws, for tests that expect a limit or refusal.
#pragma once

#include <exception>
#include <string>

namespace fixture {

// The message of what `body` throws, or "" when it returns.
template <class Body>
std::string failure_of(Body&& body) {
  try {
    body();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "";
}

}  // namespace fixture
