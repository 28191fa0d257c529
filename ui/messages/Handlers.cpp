#include "messages/Handlers.h"

#include "CalcErrors.h"
#include "Extended.h"
#include "messages/Messages.h"

#include <exception>

namespace gibomer {

void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const CalcError& error) {
        // The next calculation must start from a clean arithmetic unit.
        EstablishArithmeticMode();
        ShowError(std::string_view(error.message())); // the whole text, a quoted NUL included
    } catch (const std::exception& error) {
        ShowError(std::string_view(error.what()));
    } catch (...) {
        ShowError(QStringLiteral("Unknown error"));
    }
}

} // namespace gibomer
