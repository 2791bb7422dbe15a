#pragma once

namespace zeb::scenario {

class ScenarioHost;
class Transcript;

// `dump`: every control of the shown forms and every dataset with its
// current row, for a person reading the transcript.
class Dump {
public:
    static void Write(ScenarioHost& host, Transcript& transcript);
};

} // namespace zeb::scenario
