// Faults in the data that end a run. The kind of fault decides how the
// report shows it; the run then closes the report in order (END OF ANALYSIS
// and the results block).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace korvex {

// A fault whose message opens with its own heading ("ERROR -- ...",
// "ERROR STOP -- ..."): the report shows the message as it is.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A fault told in plain words (the data file ending inside a record, a value
// that is no number, a soil model's warning): the report puts "ERROR -- "
// before the message.
class PlainDataError : public DataError {
public:
    using DataError::DataError;
};

// More records or curves than the station tables hold: the report gives the
// storage message between empty lines, naming the table and its capacity.
class StorageExceeded : public DataError {
public:
    StorageExceeded(const std::string& table, std::size_t capacity)
        : DataError("TOO MUCH DATA FOR AVAILABLE STORAGE: MORE THAN " + std::to_string(capacity) + " " + table) {}
};

// The part of the analysis that stopped has written its own message to the
// report; nothing more is written. The message is empty.
class AlreadyReported : public DataError {
public:
    AlreadyReported() : DataError("") {}
};

}  // namespace korvex
