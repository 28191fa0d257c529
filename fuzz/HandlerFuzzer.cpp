// Fuzz target: the thirteen calculations of the weight and development pages on arbitrary
// field texts, each run as its button runs it (texts → readers → core operation → result
// text).
//
// Input: byte 0 picks the calculation ('A' sheet, 'B' bar, 'C' hexagon bar, 'D' pipe,
// 'E' the arc alone, 'F' one bend, 'G' channel, 'H' offset, 'I' three bends, 'J' hat,
// 'K' box 1, 'L' box 2, 'M' ring; any byte counts modulo 13), byte 1 the separator ('.' the
// point, ',' the comma, otherwise odd bytes the point and even ones the comma), and the
// rest is split at line feeds into the field texts in reading order (missing fields are
// empty, surplus ones unused).
//
// Every run must end in a result text or in one of the four calculation errors, and:
//  - fields are read in reading order, each at most once, and all of them for a result;
//  - a conversion error comes from the last field read and quotes exactly its text; no
//    other outcome follows an unreadable field;
//  - the outcome, the number of fields read, the warnings in their order, the result's
//    value to the last bit and its text (or the error's message) are those of the
//    calculation evaluated a second time from the written rules by the test harness's
//    model (CalculationModel.h), for either neighbouring row's K where the ratio lies in a
//    gap of the table;
//  - the bend warnings come after S is read and before any dimension;
//  - the result text reads back with TextToNumber to a value that renders the same.
// The run and its record are in HandlerRun.h, the checks in HandlerChecks.h.
#include "support/core/Calculations.h"
#include "HandlerChecks.h"
#include "HandlerRun.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using gibomer::harness::Calculation;
    namespace fuzz = gibomer::fuzz;
    if (size < 2)
        return 0;
    fuzz::Run run;
    run.input.calculation =
        static_cast<Calculation>(static_cast<std::uint8_t>(data[0] - 'A') % gibomer::harness::Calculations().size());
    const bool point = data[1] == '.' || (data[1] != ',' && (data[1] & 1) != 0);
    run.separator = point ? U'.' : U',';
    run.input.separator = point ? "." : ",";

    const std::size_t fieldCount = gibomer::harness::Info(run.input.calculation).fields.size();
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    while (run.input.fields.size() < fieldCount) {
        const std::size_t end = rest.find('\n');
        run.input.fields.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }

    fuzz::Execute(run);
    fuzz::CheckReads(run);
    fuzz::CheckResultText(run);
    fuzz::CheckAgainstModel(run);
    return 0;
}
