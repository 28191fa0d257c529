#pragma once
// The program's own loop, as start-up runs it, for a test that ends the program as a user
// does ("Закрыть", the close box).
#include <functional>

namespace gibomer::test {

// Runs the application's loop with the action a moment after it starts; the loop's status,
// or 2 where the loop still runs after ten seconds (the action did not end the program).
int ProgramLoopStatusAfter(const std::function<void()>& action);

} // namespace gibomer::test
