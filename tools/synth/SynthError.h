#pragma once
// Every problem with a parameter file surfaces as one of these, already worded for the person who
// wrote the file: "<file>: <field>: <what is wrong>".
#include <stdexcept>
#include <string>

namespace vorn::synth {

class SynthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vorn::synth
